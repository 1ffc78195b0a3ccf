// SPDX-License-Identifier: GPL-3.0-or-later
// The cutting figures against hand-worked values from the makers' formulas, the two
// sources side by side, the figures' trends over size, pitch, set and core, and the
// designs the tables do not cover.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <string_view>

#include "base/refusal.h"
#include "cutting/cuttingconditions.h"
#include "cutting/polarmoment.h"
#include "sheet/choices.h"
#include "sheet/designsheet.h"
#include "tests/cutting/calculateddesign.h"

namespace veldrin::cutting {
namespace {

namespace choice = sheet::choice;
using sheet::Field;

using test::calculated;
using test::Design;
using test::figuresOf;

// Worked by hand from MD = kc·P²·D/8000 (Lubero) and Tc = tg30°·kc·K·(D-Do)²(D+2Do)/24000
// (Yamawa) with Do = D - 1,0825 P, for a single machine tap (chamfer 8P: the plug row of K).
struct HandRow {
    const char* name;
    std::string_view diameter, pitch, group, strength;
    double torque, yamawa;
};
const HandRow kHandRows[] = {
    {"M3 steel", "3", "0,5", choice::kCarbonSteel, "600", 0.2156, 0.2938},
    {"M6 steel", "6", "1", choice::kCarbonSteel, "600", 1.725, 2.3502},
    {"M10 steel", "10", "1,5", choice::kCarbonSteel, "600", 6.4688, 8.9337},
    {"M16x2 steel", "16", "2", choice::kCarbonSteel, "600", 18.4, 25.9254},
    {"M24x3 steel", "24", "3", choice::kCarbonSteel, "600", 62.1, 87.4982},
    {"M36x4 steel", "36", "4", choice::kCarbonSteel, "600", 165.6, 235.8992},
    {"M6 cast iron", "6", "1", choice::kGreyIronHard, "250", 0.9375, 1.6181},
    {"M16x2 cast iron", "16", "2", choice::kGreyIronHard, "250", 10.0, 17.8499},
    {"M36x4 cast iron", "36", "4", choice::kGreyIronHard, "250", 90.0, 162.4187},
    {"M3 silumin", "3", "0,5", choice::kSilumin, "200", 0.0638, 0.0907},
    {"M10 silumin", "10", "1,5", choice::kSilumin, "200", 1.9125, 2.7573},
    {"M24x3 silumin", "24", "3", choice::kSilumin, "200", 18.36, 27.0056},
};

TEST(CuttingFigures, SingleTapsMatchTheHandWorkedTorques) {
    for (const HandRow& row : kHandRows) {
        SCOPED_TRACE(row.name);
        const CuttingFigures f = figuresOf(calculated(row.diameter, row.pitch, row.group, row.strength));
        EXPECT_DOUBLE_EQ(f.share, 1);
        EXPECT_NEAR(f.torque, row.torque, 5e-5);
        ASSERT_TRUE(f.torqueYamawa);
        EXPECT_NEAR(*f.torqueYamawa, row.yamawa, 5e-5);
        // The makers' factors make the second source the larger by 1,3 to 1,9 in these groups.
        EXPECT_GT(*f.torqueYamawa / f.torque, 1.3);
        EXPECT_LT(*f.torqueYamawa / f.torque, 1.9);
    }
}

// M16×2 in steel: each tap of a set cuts the part of the groove between its predecessor's
// d and its own (d = D - k·P from the set's offsets); the finishing taps, with a 2P chamfer,
// take the bottoming row's K of 1,43.
struct SetRow {
    std::string_view set;
    double share, torque, yamawa;
};
const SetRow kSetRows[] = {
    {choice::kSetOfTwoRoughing, 0.45055, 8.2901, 11.6807},
    {choice::kSetOfTwoFinishing, 0.54945, 10.1099, 15.0889},
    {choice::kSetOfThreeRoughing, 0.28293, 5.2059, 7.3350},
    {choice::kSetOfThreeIntermediate, 0.45404, 8.3543, 11.7712},
    {choice::kSetOfThreeFinishing, 0.26303, 4.8398, 7.2233},
};

TEST(CuttingFigures, EachTapOfASetTakesItsShareOfTheProfile) {
    const double single = figuresOf(calculated("16", "2", choice::kCarbonSteel, "600")).torque;
    double sumOfTwo = 0, sumOfThree = 0;
    for (const SetRow& row : kSetRows) {
        SCOPED_TRACE(std::string(row.set));
        const CuttingFigures f = figuresOf(calculated("16", "2", choice::kCarbonSteel, "600", row.set));
        EXPECT_NEAR(f.share, row.share, 5e-6);
        EXPECT_NEAR(f.torque, row.torque, 5e-5);
        ASSERT_TRUE(f.torqueYamawa);
        EXPECT_NEAR(*f.torqueYamawa, row.yamawa, 5e-5);
        EXPECT_LT(f.torque, single);
        (row.set.starts_with("2") ? sumOfTwo : sumOfThree) += f.share;
    }
    EXPECT_NEAR(sumOfTwo, 1, 1e-12);
    EXPECT_NEAR(sumOfThree, 1, 1e-12);
}

TEST(CuttingFigures, TorqueGrowsWithDiameterAndPitch) {
    double previous = 0;
    for (const HandRow& row : kHandRows) {
        if (row.group != choice::kCarbonSteel) continue;
        const double torque = figuresOf(calculated(row.diameter, row.pitch, row.group, row.strength)).torque;
        EXPECT_GT(torque, previous) << row.name;
        previous = torque;
    }
    const double fine = figuresOf(calculated("16", "1,5", choice::kCarbonSteel, "600")).torque;
    const double coarse = figuresOf(calculated("16", "2", choice::kCarbonSteel, "600")).torque;
    EXPECT_LT(fine, coarse);
    // A larger D at the same pitch.
    EXPECT_LT(figuresOf(calculated("12", "1,5", choice::kCarbonSteel, "600")).torque, fine);
}

TEST(CuttingFigures, SpeedSpindleAndPowerFollowTheChosenSpeed) {
    const Design design = calculated("10", "1,5", choice::kCarbonSteel, "600");
    const CuttingFigures low = figuresOf(design);
    // 50-60 SFM for plain carbon steel: 15,24-18,288 m/min.
    EXPECT_DOUBLE_EQ(low.speedRange.low, 15.24);
    EXPECT_DOUBLE_EQ(low.speedRange.high, 18.288);
    EXPECT_DOUBLE_EQ(low.speed, 15.24);
    EXPECT_NEAR(low.spindleSpeed, 1000 * 15.24 / (std::numbers::pi * 10), 1e-9);
    EXPECT_DOUBLE_EQ(low.feed, 1.5);
    EXPECT_NEAR(low.power, 6.46875 * 2 * std::numbers::pi * low.spindleSpeed / 60000, 1e-12);
    const CuttingFigures high = cuttingFigures(design.sheet, design.state, ',', 18);
    EXPECT_GT(high.spindleSpeed, low.spindleSpeed);
    EXPECT_GT(high.power, low.power);
    EXPECT_THROW(cuttingFigures(design.sheet, design.state, ',', 30), base::Refusal);
}

TEST(CuttingFigures, PolarMomentOfACircleAndOfTheFlutedSection) {
    const geometry::Path circle{geometry::Arc{{0, 0}, 5, 0, 360}};
    EXPECT_NEAR(polarMoment(circle), circlePolarMoment(10), circlePolarMoment(10) * 1e-9);
    // Off the origin, against closed forms: the square 2×2 with its
    // corner at (1, 1) has Ip = Ix + Iy = 2·(2·(3³ - 1³)/3) = 104/3.
    const geometry::Path square{geometry::Line{{1, 1}, {3, 1}}, geometry::Line{{3, 1}, {3, 3}},
                                geometry::Line{{3, 3}, {1, 3}}, geometry::Line{{1, 3}, {1, 1}}};
    EXPECT_NEAR(polarMoment(square), 104.0 / 3, 1e-12);
    // Half a disc of radius 2 about (1, 0), bounded by its arc and its diameter: Ip about
    // the origin = Ic + A·1² = π·2⁴/4 + 2π = 6π.
    const geometry::Path halfDisc{geometry::Arc{{1, 0}, 2, 0, 180}, geometry::Line{{-1, 0}, {3, 0}}};
    EXPECT_NEAR(polarMoment(halfDisc), 6 * std::numbers::pi, 1e-9);
    const CuttingFigures f = figuresOf(calculated("16", "2", choice::kCarbonSteel, "600"));
    EXPECT_GT(f.polarMoment, circlePolarMoment(f.coreDiameter));
    EXPECT_LT(f.polarMoment, circlePolarMoment(f.outerDiameter));
    EXPECT_NEAR(f.modulusCore, std::numbers::pi * 6 * 6 * 6 / 16, 1e-9);  // dсер = 0,375 D = 6
    EXPECT_NEAR(f.shearCore, f.torque * 1000 / f.modulusCore, 1e-9);
    EXPECT_LT(f.shearSection, f.shearCore);
}

TEST(CuttingFigures, StressRisesAsTheCoreShrinks) {
    Design design = calculated("16", "2", choice::kCarbonSteel, "600");
    const CuttingFigures wide = figuresOf(design);
    design.state.coreDiameter = 5;
    const CuttingFigures narrow = figuresOf(design);
    EXPECT_LT(narrow.polarMoment, wide.polarMoment);
    EXPECT_GT(narrow.shearSection, wide.shearSection);
    EXPECT_GT(narrow.shearCore, wide.shearCore);
}

TEST(CuttingFigures, NoSourceLeavesFiguresEmptyWithTheirReasons) {
    const CuttingFigures f = figuresOf(calculated("10", "1,5", choice::kCarbonSteel, "600"));
    std::string notes;
    for (const auto& [key, value] : cuttingValues(f, ',')) {
        if (key == "force" || key == "tau.allowed" || key == "safety") {
            EXPECT_EQ(value, "") << key;
        }
        if (key == "torque") {
            EXPECT_EQ(value, "6,47");
        }
        if (key == "note") notes += value + "\n";
    }
    EXPECT_NE(notes.find("осевая сила"), std::string::npos);
    EXPECT_NE(notes.find("допускаемое напряжение"), std::string::npos);
    EXPECT_NE(notes.find("стойкость T"), std::string::npos);
    // A group that only one source has: the second figure is empty, with the reason.
    const CuttingFigures malleable = figuresOf(calculated("10", "1,5", choice::kMalleableIron, "400"));
    EXPECT_FALSE(malleable.torqueYamawa);
    EXPECT_GT(malleable.torque, 0);
}

// Each refused design: the message names what is missing or outside, and no figure is made.
TEST(CuttingFigures, RefusesDesignsOutsideTheTables) {
    const auto refusal = [](const Design& design) {
        try {
            figuresOf(design);
        } catch (const base::Refusal& e) {
            return std::string(e.what());
        }
        return std::string("no refusal");
    };
    EXPECT_EQ(refusal(Design{}), "«Расчет» еще не выполнялся");
    EXPECT_NE(refusal(calculated("10", "1,5", choice::kBronze, "300")).find("«бронза»"), std::string::npos);
    EXPECT_NE(refusal(calculated("10", "1,5", choice::kHardAlloy, "300")).find("вне таблицы"), std::string::npos);
    EXPECT_NE(refusal(calculated("10", "1,5", choice::kCarbonSteel, "1500")).find("Sв = 1500"), std::string::npos);
    EXPECT_NE(refusal(calculated("10", "1,5", "", "600")).find("не выбрана"), std::string::npos);
    Design typedTool = calculated("10", "1,5", choice::kCarbonSteel, "600");
    typedTool.sheet.acceptUserText(Field::ComboBox2, "ВК8");
    EXPECT_NE(refusal(typedTool).find("«ВК8»"), std::string::npos);
    // The assist's grade, in Latin letters, is the same steel.
    typedTool.sheet.acceptUserText(Field::ComboBox2, "P6M5K5");
    EXPECT_EQ(refusal(typedTool), "no refusal");
}

}  // namespace
}  // namespace veldrin::cutting
