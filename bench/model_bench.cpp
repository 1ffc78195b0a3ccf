// SPDX-License-Identifier: GPL-3.0-or-later
// Timing of the 3D solid: the build (checks included) for the defaults, M16×2, the size
// with the most turns of thread on its working part and a helical design, with the CPU
// time of all threads; its triangles for the view, and its STEP file; the peak memory of
// the process so far as a counter.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculation.h"
#include "geometry/tapgeometry.h"
#include "model/solidoutput.h"
#include "model/tapsolid.h"

namespace {

using veldrin::sheet::Field;

veldrin::geometry::TapGeometry tapOf(const std::vector<std::pair<Field, std::string>>& inputs) {
    veldrin::sheet::DesignSheet sheet;
    veldrin::calc::CalculationState state;
    for (const auto& [field, text] : inputs) sheet.acceptUserText(field, text);
    veldrin::calc::calculate(sheet, state, ',');
    return veldrin::geometry::tapGeometry(sheet, state, ',');
}

void countPeakMemory(benchmark::State& st) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    st.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// The CPU time of all the process's threads so far, in s: the booleans and the checks run
// on OpenCASCADE's thread pool, which the benchmark's own CPU time (the main thread's)
// leaves out.
double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Builds the solid once, with its wall time as the benchmark's and the CPU time of all
// threads as a counter.
void buildOnce(benchmark::State& st, const std::vector<std::pair<Field, std::string>>& inputs) {
    const auto tap = tapOf(inputs);
    const double cpuBefore = processCpuSeconds();
    for (auto _ : st) benchmark::DoNotOptimize(veldrin::model::buildTapSolid(tap).volume());
    st.counters["cpu_all_threads_s"] = processCpuSeconds() - cpuBefore;
    countPeakMemory(st);
}

const std::vector<std::pair<Field, std::string>> kM16x2{{Field::ComboBox3, "2"}};
// The roughing tap of a set of three has the longest lead; at the finest pitch its
// working part holds the most turns: 18 of M16×1 (the calculation gives no size 30).
const std::vector<std::pair<Field, std::string>> kM16x1Roughing{{Field::ComboBox3, "1"},
                                                                {Field::ComboBox8, "3х шт/черновой"}};

// The design the program starts with, untouched (M16×2,5).
void SolidOfTheDefaults(benchmark::State& st) { buildOnce(st, {}); }
BENCHMARK(SolidOfTheDefaults)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void SolidOfM16x2(benchmark::State& st) { buildOnce(st, kM16x2); }
BENCHMARK(SolidOfM16x2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void SolidOfM16x1Roughing(benchmark::State& st) { buildOnce(st, kM16x1Roughing); }
BENCHMARK(SolidOfM16x1Roughing)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// Helical flutes, whose swept walls are spline faces for every boolean: the slowest kind
// of design.
void SolidOfM24HelicalW25(benchmark::State& st) {
    buildOnce(st, {{Field::Edit2, "24"}, {Field::ComboBox3, "3"}, {Field::Edit33, "25"}});
}
BENCHMARK(SolidOfM24HelicalW25)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void ViewTrianglesOfM16x2(benchmark::State& st) {
    const auto tap = tapOf(kM16x2);
    for (auto _ : st) {
        st.PauseTiming();
        const veldrin::model::TapSolid solid = veldrin::model::buildTapSolid(tap);
        st.ResumeTiming();
        benchmark::DoNotOptimize(veldrin::model::meshOf(solid, 0.02).triangles.size());
    }
}
BENCHMARK(ViewTrianglesOfM16x2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void StepFileOfM16x2(benchmark::State& st) {
    const veldrin::model::TapSolid solid = veldrin::model::buildTapSolid(tapOf(kM16x2));
    const std::string path = (std::filesystem::temp_directory_path() / "veldrin-bench.step").string();
    for (auto _ : st) veldrin::model::writeStep(solid, path, "Метчик M16×2");
    st.counters["STEP_MB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    std::filesystem::remove(path);
}
BENCHMARK(StepFileOfM16x2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
