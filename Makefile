# The two commands a newcomer needs: `make run` and `make test`.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps build run test bench screenshot clean

deps:
	@bash scripts/install-deps.sh

$(BUILD)/CMakeCache.txt: | deps
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: deps $(BUILD)/CMakeCache.txt
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/ui/veldrin

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/bench/veldrin-bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
	bash bench/startup.sh $(BUILD)

# The five pages of the main window and the information window as docs/*.png, under Xvfb.
screenshot: build
	bash scripts/screenshots.sh $(BUILD)/ui/veldrin docs

clean:
	rm -rf $(BUILD)
