// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/assists.h"

#include <gtest/gtest.h>

#include "calc/errors.h"
#include "sheet/choices.h"

namespace veldrin::calc {
namespace {

using sheet::Field;
namespace choice = sheet::choice;

std::string suggestionFor(std::string_view material, std::string_view strength) {
    sheet::DesignSheet s;
    s.acceptUserText(Field::ComboBox6, material);
    s.acceptUserText(Field::Edit3, strength);
    suggestCuttingMaterial(s, ',');
    return s.text(Field::ComboBox2);
}

TEST(Assists, CuttingMaterialInLatinLetters) {
    EXPECT_EQ(suggestionFor(choice::kHardAlloy, "300"), "P9K10");
    EXPECT_EQ(suggestionFor(choice::kStainlessSteel, "300"), "P6M5K5");
    EXPECT_EQ(suggestionFor(choice::kAlloySteel, "900"), "P6M5K5");
    EXPECT_EQ(suggestionFor(choice::kAlloySteel, "899,999"), "P6M5");
    EXPECT_EQ(suggestionFor(choice::kAlloySteel, "-1000"), "P6M5");
    EXPECT_EQ(suggestionFor(choice::kAlloySteel, " 1000 "), "P6M5K5");
    // Compared as read, before any rounding to a double: this is below 900 in extended
    // precision but would round up to 900 as a double.
    EXPECT_EQ(suggestionFor(choice::kAlloySteel, "899,9999999999999999"), "P6M5");
    EXPECT_EQ(suggestionFor(choice::kCarbonSteel, "abc"), "P6M5");
    EXPECT_EQ(suggestionFor("", "abc"), "P6M5");
    for (std::string_view m : choice::kWorkpieceMaterials) {
        const std::string grade = suggestionFor(m, "300");
        EXPECT_FALSE(sheet::isItemOf(Field::ComboBox2, grade)) << grade;
        EXPECT_EQ(grade.find_first_not_of("PMK0123456789"), std::string::npos) << grade;
    }
}

TEST(Assists, AlloySteelWithABadStrengthFailsAndKeepsTheMaterial) {
    sheet::DesignSheet s;
    s.acceptUserText(Field::ComboBox2, "my grade");
    s.acceptUserText(Field::ComboBox6, choice::kAlloySteel);
    s.acceptUserText(Field::Edit3, "");
    try {
        suggestCuttingMaterial(s, ',');
        FAIL();
    } catch (const ConversionError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid floating point value");
    }
    EXPECT_EQ(s.text(Field::ComboBox2), "my grade");
}

TEST(Assists, AccuracyClassByToleranceField) {
    const std::pair<std::string_view, const char*> rows[] = {{choice::kTolerance4H, "1"},
                                                             {choice::kTolerance5G, "2"},
                                                             {choice::kTolerance6G, "3"},
                                                             {choice::kTolerance6H, "4"},
                                                             {"", "4"}};
    for (const auto& [tolerance, accuracy] : rows) {
        sheet::DesignSheet s;
        s.acceptUserText(Field::ComboBox4, tolerance);
        setAccuracyClass(s);
        EXPECT_EQ(s.text(Field::Edit1), accuracy) << tolerance;
    }
}

TEST(Assists, AzminHintReplacesWhateverWasThere) {
    sheet::DesignSheet s;
    s.acceptUserText(Field::ComboBox1, choice::kNutTap);
    warnNutTap(s);
    EXPECT_EQ(s.text(Field::Memo1), "Гаечные метчики только для сквозных отверстий");
    const std::string hint = "az=0,02..0,15 мм; для стали azmin=0,02..0,05 мм; для чугуна azmin=0,06..0,07 мм";
    showAzminHint(s);
    EXPECT_EQ(s.text(Field::Memo1), hint);
    showAzminHint(s);
    EXPECT_EQ(s.text(Field::Memo1), hint);
    EXPECT_EQ(s.text(Field::Edit4), "0,06");
}

TEST(Assists, NutTapWarningOnlyForNutTaps) {
    sheet::DesignSheet s;
    s.acceptUserText(Field::ComboBox1, choice::kNutTap);
    warnNutTap(s);
    s.acceptUserText(Field::ComboBox1, choice::kMachineTap);
    warnNutTap(s);
    EXPECT_EQ(s.text(Field::Memo1), "Гаечные метчики только для сквозных отверстий");
    EXPECT_EQ(s.text(Field::ComboBox5), "");
    sheet::DesignSheet fresh;
    warnNutTap(fresh);
    EXPECT_EQ(fresh.text(Field::Memo1), "Memo1");
}

}  // namespace
}  // namespace veldrin::calc
