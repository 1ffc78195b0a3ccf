// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/calculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "calc/arithmetic.h"
#include "calc/errors.h"
#include "calc/numbertext.h"
#include "sheet/choices.h"
#include "tests/support/workedexamples.h"

namespace veldrin::calc {
namespace {

using sheet::Field;
namespace choice = sheet::choice;

using testsupport::sheetWith;
using testsupport::WorkedExample;
using Texts = testsupport::FieldTexts;

class WorkedExampleTest : public testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleTest, WritesEveryResultField) {
    const WorkedExample& ex = GetParam();
    sheet::DesignSheet s = sheetWith(ex.inputs);
    s.acceptUserCheck(true);  // the calculation sets the flag again
    CalculationState state;
    calculate(s, state, ',');
    for (const auto& [field, text] : ex.results) EXPECT_EQ(s.text(field), text) << sheet::nameOf(field);
    EXPECT_FALSE(s.checked());
    EXPECT_EQ(state.passes, ex.passes);
    EXPECT_EQ(state.d, ex.d);
    EXPECT_EQ(state.outcome, CalculationOutcome::Complete);
    EXPECT_EQ(numberToText(state.d, ','), s.text(Field::Edit34));
}

INSTANTIATE_TEST_SUITE_P(Examples, WorkedExampleTest, testing::ValuesIn(testsupport::workedExamples()),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureRow {
    const char* name;
    Texts inputs;
    std::string message;
    std::vector<Field> written;  // in the order the calculation writes them
};

void PrintTo(const FailureRow& r, std::ostream* os) { *os << r.name; }

const std::vector<Field> kUpToFlute{Field::Memo1, Field::CheckBox1, Field::Edit8, Field::Edit31};

class FailureTest : public testing::TestWithParam<FailureRow> {};

// A failure ends the command at its step; the writes made before it stay, nothing else
// is touched.
TEST_P(FailureTest, StopsWithTheMessageAfterExactlyTheEarlierWrites) {
    const FailureRow& row = GetParam();
    sheet::DesignSheet s = sheetWith(row.inputs);
    std::vector<Field> written;
    s.setWriteObserver([&](Field f) { written.push_back(f); });
    CalculationState state;
    state.d = 42;
    state.outcome = CalculationOutcome::Complete;
    try {
        calculate(s, state, ',');
        FAIL() << "no failure";
    } catch (const Failure& e) {
        EXPECT_EQ(std::string(e.what()), row.message);
    }
    EXPECT_EQ(written, row.written);
    const bool reachedOffset = std::find(written.begin(), written.end(), Field::Edit31) != written.end();
    if (!reachedOffset) {
        EXPECT_EQ(state.d, 42);
    }
    // An earlier complete calculation no longer counts: the values are now a mix.
    EXPECT_EQ(state.outcome, CalculationOutcome::Failed);
}

const std::vector<FailureRow> kFailures{
    {"bad_strength", {{Field::Edit3, "abc"}}, "'abc' is not a valid floating point value", {Field::Memo1}},
    {"empty_strength", {{Field::Edit3, ""}}, "'' is not a valid floating point value", {Field::Memo1}},
    {"bad_pitch", {{Field::ComboBox3, "1.4"}}, "'1.4' is not a valid floating point value", {Field::Memo1}},
    {"empty_diameter", {{Field::Edit2, ""}}, "'' is not a valid floating point value", {Field::Memo1}},
    {"bad_azmin", {{Field::Edit4, "0,06 мм"}}, "'0,06 мм' is not a valid floating point value", kUpToFlute},
    {"zero_pitch", {{Field::ComboBox3, "0"}}, "Floating point division by zero", kUpToFlute},
    {"zero_diameter", {{Field::Edit2, "0"}}, "Invalid floating point operation", kUpToFlute},
    {"relief_beyond_int64", {{Field::Edit2, "1E300"}}, "Invalid floating point operation", kUpToFlute},
    {"end_diameter_beyond_int64",
     {{Field::ComboBox3, "1E20"}},
     "Invalid floating point operation",
     {Field::Memo1, Field::CheckBox1, Field::Edit8, Field::Edit31, Field::Edit24, Field::Edit16, Field::Edit25,
      Field::Edit15, Field::Edit17, Field::Edit18, Field::Edit19}},
    {"diameter_overflows_double", {{Field::Edit2, "1E400"}}, "Floating point overflow", {Field::Memo1}},
    {"first_bad_text_is_strength",
     {{Field::Edit3, "a"}, {Field::ComboBox3, "b"}, {Field::Edit2, "c"}, {Field::Edit4, "d"}},
     "'a' is not a valid floating point value",
     {Field::Memo1}},
    {"then_pitch",
     {{Field::ComboBox3, "b"}, {Field::Edit2, "c"}, {Field::Edit4, "d"}},
     "'b' is not a valid floating point value",
     {Field::Memo1}},
    {"then_diameter",
     {{Field::Edit2, "c"}, {Field::Edit4, "d"}},
     "'c' is not a valid floating point value",
     {Field::Memo1}},
    {"azmin_out_of_reach",
     {{Field::Edit4, "0,2"}, {Field::ComboBox3, "0,5"}},
     "azmin = 0,2 мм не достигается: наибольшая толщина среза на перо az = 0,167 мм",
     kUpToFlute},
    {"azmin_out_of_reach_negative_pitch",
     {{Field::Edit4, "1"}, {Field::ComboBox3, "-2,5"}},
     "azmin = 1 мм не достигается: наибольшая толщина среза на перо az = 0,833 мм",
     kUpToFlute},
};

INSTANTIATE_TEST_SUITE_P(Failures, FailureTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Calculation, AzminAtOrBelowZeroNeedsNoPass) {
    for (const char* azmin : {"0", "-1"}) {
        sheet::DesignSheet s = sheetWith({{Field::Edit4, azmin}, {Field::ComboBox8, std::string(choice::kSingleTap)}});
        CalculationState state;
        calculate(s, state, ',');
        EXPECT_EQ(state.passes, 0) << azmin;
    }
}

TEST(Calculation, SoftMaterialTicksTheFlagAndNegativePitchStillEnds) {
    sheet::DesignSheet s =
        sheetWith({{Field::ComboBox6, std::string(choice::kSilumin)}, {Field::Edit2, "10"}, {Field::ComboBox3, "-1"}});
    CalculationState state;
    calculate(s, state, ',');
    EXPECT_TRUE(s.checked());
    EXPECT_EQ(s.text(Field::Edit22), "2");
    EXPECT_GT(state.passes, 45);  // az turns positive only past 180 degrees
    EXPECT_GE(state.az, state.azmin);
}

TEST(Calculation, PointSeparatorReadsAndWritesPoints) {
    sheet::DesignSheet s = sheetWith({{Field::ComboBox3, "2.5"}, {Field::Edit4, "0.06"}});
    CalculationState state;
    calculate(s, state, '.');
    EXPECT_EQ(s.text(Field::Edit18), "16.73");
    EXPECT_EQ(s.text(Field::Edit37), "14.37625");
    sheet::DesignSheet defaults;
    EXPECT_THROW(calculate(defaults, state, '.'), ConversionError);  // "2,5" under a point
}

TEST(Rounding, TiesGoToEven) {
    EXPECT_EQ(roundToStep(0.125L, 100), 0.12L);
    EXPECT_EQ(roundToStep(0.375L, 100), 0.38L);
    EXPECT_EQ(roundToStep(1.25L, 2), 1);
    EXPECT_EQ(roundToStep(1.75L, 2), 2);
    EXPECT_EQ(roundToStep(-1.25L, 2), -1);
    EXPECT_THROW(roundToStep(1e17L, 100), FloatingPointError);
    EXPECT_EQ(roundToStep(-0x1p63L, 1), -0x1p63L);  // the least 64-bit integer still fits
    EXPECT_THROW(roundToStep(0x1p63L, 1), FloatingPointError);
}

}  // namespace
}  // namespace veldrin::calc
