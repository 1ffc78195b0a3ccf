// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the design file suites share: a fresh folder of their own for each test, a design
// to save, and the messages of saves and loads that must fail.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/refusal.h"
#include "calc/calculationstate.h"
#include "designfile/designio.h"
#include "sheet/designsheet.h"

namespace veldrin::designfile::test {

namespace fs = std::filesystem;

inline std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

inline void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

class DesignFileFolder : public testing::Test {
protected:
    // The folder is named after the suite and the process, so suites run side by side.
    explicit DesignFileFolder(const std::string& suite)
        : folder_(fs::temp_directory_path() / ("veldrin-" + suite + "-" + std::to_string(::getpid()))) {}

    void SetUp() override {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The message of the base::Refusal that saving to path raises.
    std::string failedSave(const fs::path& path) {
        try {
            saveDesign(path.string(), sheet_, state_);
        } catch (const base::Refusal& e) {
            return e.what();
        }
        ADD_FAILURE() << "saved to " << path;
        return {};
    }
    // The message of the base::Refusal that opening path raises.
    std::string failedLoad(const fs::path& path) {
        try {
            loadDesign(path.string(), sheet_, state_);
        } catch (const base::Refusal& e) {
            return e.what();
        }
        ADD_FAILURE() << "loaded " << path;
        return {};
    }
    // Only the files the test made itself: a failed save leaves no temporary file behind.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()));
    }

    fs::path folder_;
    sheet::DesignSheet sheet_;
    calc::CalculationState state_;
};

}  // namespace veldrin::designfile::test
