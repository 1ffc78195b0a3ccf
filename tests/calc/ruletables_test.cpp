// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ruletables.h"

#include <gtest/gtest.h>

#include "sheet/choices.h"

namespace veldrin::calc {
namespace {

namespace choice = sheet::choice;

TEST(RuleTables, RakeAndReliefBandBorders) {
    struct Row {
        std::string_view material;
        double strength;
        long double gamma, alfa;
    } rows[] = {
        {choice::kCarbonSteel, 399.99, 13.5L, 11},
        {choice::kCarbonSteel, 400, 10, 11},
        {choice::kCarbonSteel, 699.99, 10, 11},
        {choice::kCarbonSteel, 700, 7, 11},
        {choice::kAlloySteel, 900, 7.5L, 6},
        {choice::kAlloySteel, 900.01, 4.5L, 6},
        {choice::kStainlessSteel, 0, 9, 7},
        {choice::kHardAlloy, 0, 2, 6},
        {choice::kGreyIronSoft, 0, 2.5L, 6},
        {choice::kGreyIronHard, 0, 1, 6},
        {choice::kMalleableIron, 0, 7, 6},
        {choice::kCopperZinc, 0, 17.5L, 18},
        {choice::kLightAlloy, 0, 16, 7},
        {choice::kSilumin, 0, 10, 11},
        {choice::kBronze, 5000, 7, 7},
        {"", 300, 7, 7},
        {"Сталь углеродистая", 300, 7, 7},  // case matters
    };
    for (const Row& r : rows) {
        const RakeRelief a = rakeAndRelief(r.material, r.strength);
        EXPECT_EQ(a.gamma, r.gamma) << r.material << ' ' << r.strength;
        EXPECT_EQ(a.alfa, r.alfa) << r.material << ' ' << r.strength;
    }
}

TEST(RuleTables, LandsByNominalDiameter) {
    EXPECT_EQ(lands(22.99).z, 3);
    EXPECT_EQ(lands(23).z, 4);
    EXPECT_EQ(lands(23).coreFactor, 0.45L);
    EXPECT_EQ(lands(45).landFactor, 0.2L);
    EXPECT_EQ(lands(45.01).z, 6);
    EXPECT_EQ(lands(45.01).coreFactor, 0.525L);
    EXPECT_EQ(lands(45.01).landFactor, 0.16L);
}

TEST(RuleTables, SoftMaterials) {
    EXPECT_EQ(softMaterialRule(choice::kSilumin, 10.99).zOverride, std::optional<std::uint8_t>(2));
    EXPECT_TRUE(softMaterialRule(choice::kSilumin, 10.99).staggeredTeeth);
    EXPECT_FALSE(softMaterialRule(choice::kSilumin, 11).zOverride);
    EXPECT_TRUE(softMaterialRule(choice::kSilumin, 11).staggeredTeeth);
    EXPECT_TRUE(softMaterialRule(choice::kCopperZinc, 30).staggeredTeeth);
    EXPECT_TRUE(softMaterialRule(choice::kLightAlloy, 5).zOverride);
    EXPECT_FALSE(softMaterialRule(choice::kBronze, 5).staggeredTeeth);
    EXPECT_FALSE(softMaterialRule("", 5).zOverride);
}

TEST(RuleTables, NeckRadius) {
    EXPECT_FALSE(neckRadius(6.99));
    EXPECT_EQ(neckRadius(7), 4.5L);
    EXPECT_EQ(neckRadius(15.99), 4.5L);
    EXPECT_EQ(neckRadius(16), 6.0L);
}

TEST(RuleTables, SetOffsets) {
    EXPECT_EQ(setOffset(choice::kSetOfTwoRoughing).outer, 0.35L);
    EXPECT_EQ(setOffset(choice::kSetOfTwoRoughing).pitch, 0.135L);
    EXPECT_EQ(setOffset(choice::kSetOfThreeRoughing).outer, 0.5L);
    EXPECT_EQ(setOffset(choice::kSetOfThreeIntermediate).pitch, 0.07L);
    for (std::string_view none :
         {choice::kSingleTap, choice::kSetOfTwoFinishing, choice::kSetOfThreeFinishing, std::string_view{}}) {
        EXPECT_EQ(setOffset(none).outer, 0) << none;
        EXPECT_EQ(setOffset(none).pitch, 0) << none;
    }
}

TEST(RuleTables, FluteProfiles) {
    const FluteProfile two = fluteProfile(choice::kTwoRadiusFlute, 2);
    EXPECT_EQ(two.ny, 68);
    EXPECT_FALSE(two.backFactor);
    EXPECT_EQ(two.backText, "не сущ-ет");
    EXPECT_EQ(fluteProfile(choice::kTwoRadiusFlute, 3).backFactor, 0.768L);
    EXPECT_EQ(fluteProfile(choice::kTwoRadiusFlute, 4).backFactor, 0.8165L);
    EXPECT_EQ(fluteProfile(choice::kTwoRadiusFlute, 4).ny, 84);
    EXPECT_EQ(fluteProfile(choice::kTwoRadiusFlute, 6).ny, 88);
    EXPECT_EQ(fluteProfile(choice::kTwoRadiusFlute, 6).backText, "прямая");
    for (std::string_view other : {choice::kStraightFlute, std::string_view{}}) {
        EXPECT_EQ(fluteProfile(other, 2).ny, 68);
        EXPECT_EQ(fluteProfile(other, 3).ny, 69);
        EXPECT_EQ(fluteProfile(other, 4).ny, 76);
        EXPECT_EQ(fluteProfile(other, 6).ny, 88);
        EXPECT_EQ(fluteProfile(other, 3).backText, "");
        EXPECT_FALSE(fluteProfile(other, 3).backFactor);
    }
}

TEST(RuleTables, LeadConeAndCalibratingLengths) {
    EXPECT_EQ(leadConeFactor(choice::kBlindHole, choice::kNutTap, choice::kSingleTap), 2);
    EXPECT_EQ(calibratingFactor(choice::kBlindHole), 6);
    EXPECT_EQ(leadConeFactor(choice::kThroughHole, choice::kNutTap, choice::kSetOfThreeRoughing), 12);
    EXPECT_EQ(leadConeFactor("", choice::kNutTap, ""), 12);
    EXPECT_EQ(leadConeFactor("", "", choice::kSingleTap), 8);
    EXPECT_EQ(leadConeFactor("", choice::kMachineTap, choice::kSetOfTwoRoughing), 6);
    EXPECT_EQ(leadConeFactor("", "", choice::kSetOfThreeRoughing), 6);
    EXPECT_EQ(leadConeFactor("", "", choice::kSetOfThreeIntermediate), 4);
    EXPECT_EQ(leadConeFactor("", "", choice::kSetOfThreeFinishing), 2);
    EXPECT_EQ(leadConeFactor("", "", ""), 2);
    EXPECT_EQ(calibratingFactor(choice::kThroughHole), 12);
    EXPECT_EQ(calibratingFactor(""), 12);
}

}  // namespace
}  // namespace veldrin::calc
