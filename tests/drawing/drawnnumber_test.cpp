// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/drawnnumber.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace veldrin::drawing {
namespace {

TEST(DrawnNumber, RoundsHalfAwayFromZeroWithTheCommaAndNoTrailingZeros) {
    struct Row {
        double value;
        int decimals;
        const char* shown;
    };
    const Row rows[] = {
        {15.875638, 2, "15,88"}, {2.675, 2, "2,68"},     {16, 2, "16"},          {2.5, 3, "2,5"}, {0.0004, 3, "0"},
        {-0.0004, 3, "0"},       {-0.0125, 3, "-0,013"}, {14.7016, 3, "14,702"}, {0.1, 2, "0,1"}, {1234.5, 0, "1235"},
    };
    for (const Row& r : rows) EXPECT_EQ(drawnNumber(r.value, r.decimals), r.shown) << r.value;
}

// A Qt program runs under the user's locale, whose decimal comma printf would take.
TEST(DrawnNumber, TheSameUnderALocaleWithADecimalComma) {
    const std::string before = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "ru_RU.UTF-8"), nullptr) << "scripts/install-deps.sh generates this locale";
    const std::string sixteen = drawnNumber(16, kThreadDecimals);
    const std::string pitch = drawnNumber(2.5, kThreadDecimals);
    std::setlocale(LC_ALL, before.c_str());
    EXPECT_EQ(sixteen, "16");
    EXPECT_EQ(pitch, "2,5");
}

TEST(DrawnNumber, DeviationsCarryTheirSign) {
    EXPECT_EQ(drawnDeviation(0.038), "+0,038");
    EXPECT_EQ(drawnDeviation(-0.012), "-0,012");
    EXPECT_EQ(drawnDeviation(0), "0");
    EXPECT_EQ(drawnDeviation(-0.0001), "0");
}

TEST(DrawnNumber, AnglesInDegreesAndMinutes) {
    struct Row {
        double degrees;
        const char* shown;
    };
    const Row rows[] = {
        {16.7333333, "16\u00B044\u2032"}, {30, "30\u00B0"},    {29.99999, "30\u00B0"},        {0.5, "0\u00B030\u2032"},
        {-5.5, "-5\u00B030\u2032"},       {7.9999, "8\u00B0"}, {82.5167, "82\u00B031\u2032"},
    };
    for (const Row& r : rows) EXPECT_EQ(degreesAndMinutes(r.degrees), r.shown) << r.degrees;
}

TEST(DrawnNumber, SheetTextsReadWithEitherSeparatorAndShownRoundedOrAsTheyAre) {
    EXPECT_EQ(numberIn("0,05"), 0.05);
    EXPECT_EQ(numberIn("0.05"), 0.05);
    EXPECT_EQ(numberIn(" -3 "), -3);
    for (const char* notANumber : {"", "Lр+Lx", "до 82,5", "nan", "inf", "1e308", "0x10"})
        EXPECT_FALSE(numberIn(notANumber)) << notANumber;
    EXPECT_EQ(drawnSizeText("13,6567"), "13,66");
    EXPECT_EQ(drawnSizeText("Lр+X"), "Lр+X");
    EXPECT_EQ(drawnAngleText("16,7333"), "16\u00B044\u2032");
    EXPECT_EQ(drawnAngleText("до 82,5"), "до 82,5\u00B0");
}

}  // namespace
}  // namespace veldrin::drawing
