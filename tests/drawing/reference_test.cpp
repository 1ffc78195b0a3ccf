// SPDX-License-Identifier: GPL-3.0-or-later
// The SVG of each worked example's sheet against the one stored beside the tests, so that
// any change in placement shows as a difference in review. Run with
// VELDRIN_UPDATE_REFERENCES=1 to write the stored files anew from the drawings as they
// are now.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "drawing/export/svgwriter.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/tapdrawing.h"
#include "tests/drawing/designs.h"

namespace veldrin::drawing {
namespace {

using test::Case;

const Case kExamples[] = {
    {"default_m16", {}},
    {"example_b", test::kTwoRadiusRough},
    {"m4", test::thread("4", "0,7")},
    {"m52", test::thread("52", "5")},
};

std::string fileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// The first line where the two differ, for the failure's message.
std::string firstDifference(const std::string& stored, const std::string& made) {
    std::istringstream a(stored), b(made);
    std::string x, y;
    for (int line = 1;; ++line) {
        const bool moreA = static_cast<bool>(std::getline(a, x));
        const bool moreB = static_cast<bool>(std::getline(b, y));
        if (!moreA && !moreB) return "same lines";
        if (x != y || moreA != moreB)
            return "line " + std::to_string(line) + ":\n  stored: " + (moreA ? x : "(end)") +
                   "\n  made:   " + (moreB ? y : "(end)");
    }
}

class ReferenceDrawing : public testing::TestWithParam<Case> {};

TEST_P(ReferenceDrawing, IsTheStoredSvg) {
    const test::Design design = test::calculated(GetParam().inputs);
    const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', test::kDate);
    const std::string made = svgSheet(sheetPicture(drawing), drawing.format);
    const std::string path = std::string(VELDRIN_REFERENCE_DIR) + "/" + GetParam().name + ".svg";
    const char* update = std::getenv("VELDRIN_UPDATE_REFERENCES");
    if (update && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << made;
        GTEST_SKIP() << "wrote " << path;
    }
    const std::string stored = fileText(path);
    ASSERT_FALSE(stored.empty()) << path << " is missing: run with VELDRIN_UPDATE_REFERENCES=1";
    EXPECT_TRUE(stored == made)
        << path << " differs at " << firstDifference(stored, made)
        << "\nIf the change is meant, run with VELDRIN_UPDATE_REFERENCES=1 and review the diff.";
}

INSTANTIATE_TEST_SUITE_P(WorkedExamples, ReferenceDrawing, testing::ValuesIn(kExamples),
                         [](const testing::TestParamInfo<Case>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace veldrin::drawing
