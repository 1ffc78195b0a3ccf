// SPDX-License-Identifier: GPL-3.0-or-later
// The strength check against the designer's [τ]: the safety factors, the bound at one, the
// warning with the remedies for a small tap in a hard steel, and the [τ] it refuses.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <string_view>

#include "base/refusal.h"
#include "cutting/cuttingconditions.h"
#include "cutting/strengthcheck.h"
#include "sheet/choices.h"
#include "sheet/designsheet.h"
#include "tests/cutting/calculateddesign.h"

namespace veldrin::cutting {
namespace {

namespace choice = sheet::choice;

using test::Design;
using test::figuresOf;

// A single tap in carbon steel of Sв = strength.
Design calculated(std::string_view diameter, std::string_view pitch, std::string_view strength) {
    return test::calculated(diameter, pitch, choice::kCarbonSteel, strength);
}

std::map<std::string, std::string> valuesOf(const CuttingFigures& f, const StrengthCheck* check) {
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : cuttingValues(f, ',', check))
        if (key != "note") values[key] = value;
    return values;
}

TEST(StrengthCheck, SafetyIsTheAllowedStressOverEachShear) {
    // M10×1,5 in carbon steel of 600 MPa: Mкр 6,469 N·m on a core of 3,75 mm, τ = 624,7 MPa.
    const CuttingFigures f = figuresOf(calculated("10", "1,5", "600"));
    const StrengthCheck check = checkStrength(f, 1000);
    EXPECT_DOUBLE_EQ(check.allowedShear, 1000);
    EXPECT_NEAR(check.safetyCore, 1000 / (6468.75 / (std::numbers::pi * 3.75 * 3.75 * 3.75 / 16)), 1e-9);
    EXPECT_NEAR(check.safetySection, 1000 / f.shearSection, 1e-12);
    EXPECT_GT(check.safetySection, check.safetyCore);  // the section's Ip/(d/2) is the kinder figure
    EXPECT_FALSE(check.tooWeak);
    const std::map<std::string, std::string> values = valuesOf(f, &check);
    EXPECT_EQ(values.at("tau.allowed"), "1000");
    EXPECT_EQ(values.at("safety"), "1,6");
    EXPECT_EQ(values.count("warning"), 0u);
    // Without a [τ] the figures stay empty, as no source gives one.
    const std::map<std::string, std::string> unchecked = valuesOf(f, nullptr);
    EXPECT_EQ(unchecked.at("tau.allowed"), "");
    EXPECT_EQ(unchecked.at("safety"), "");
    EXPECT_EQ(unchecked.at("safety.section"), "");
    EXPECT_NE(strengthVerdict(f, std::nullopt, ',').find("Запас прочности не рассчитан"), std::string::npos);
}

TEST(StrengthCheck, ACoreStressedJustToTheAllowedStressPasses) {
    const CuttingFigures f = figuresOf(calculated("10", "1,5", "600"));
    EXPECT_FALSE(checkStrength(f, f.shearCore).tooWeak);
    EXPECT_TRUE(checkStrength(f, std::nextafter(f.shearCore, 0.0)).tooWeak);
}

// A small single tap in a hard steel is weaker than a large one in a mild steel: τ goes with
// P²/D² and the hard steel's kc; against the same [τ] only the small one is warned about.
TEST(StrengthCheck, TheWarningNamesTheRemediesForASmallTapInHardSteel) {
    const CuttingFigures small = figuresOf(calculated("3", "0,5", "1300"));
    const CuttingFigures large = figuresOf(calculated("36", "4", "600"));
    const StrengthCheck weak = checkStrength(small, 600);
    EXPECT_TRUE(weak.tooWeak);
    EXPECT_FALSE(checkStrength(large, 600).tooWeak);
    const std::string verdict = strengthVerdict(small, weak, ',');
    EXPECT_NE(verdict.find("Метчик слаб"), std::string::npos);
    for (std::string_view remedy : {"комплект из большего числа метчиков", "больший диаметр сердцевины dсер",
                                    "меньше перьев", "меньшая скорость машинного метчика"})
        EXPECT_NE(verdict.find(remedy), std::string::npos) << remedy;
    EXPECT_EQ(valuesOf(small, &weak).at("warning"), verdict);
}

TEST(StrengthCheck, SafetyFallsAsTheCoreShrinks) {
    Design design = calculated("16", "2", "600");
    const double wide = checkStrength(figuresOf(design), 500).safetyCore;
    design.state.coreDiameter = 5;
    const double narrow = checkStrength(figuresOf(design), 500).safetyCore;
    EXPECT_LT(narrow, wide);
    EXPECT_NEAR(narrow / wide, 5.0 * 5 * 5 / (6.0 * 6 * 6), 1e-12);
}

TEST(StrengthCheck, RefusesAnAllowedStressThatIsNotPositive) {
    const CuttingFigures f = figuresOf(calculated("10", "1,5", "600"));
    for (double allowed :
         {0.0, -300.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()})
        EXPECT_THROW(checkStrength(f, allowed), base::Refusal) << allowed;
}

}  // namespace
}  // namespace veldrin::cutting
