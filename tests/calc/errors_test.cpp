// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/errors.h"

#include <gtest/gtest.h>

namespace veldrin::calc {
namespace {

TEST(ErrorBoxText, AppendsAPeriodAfterCharactersThatSortAfterIt) {
    struct Row {
        const char* message;
        const char* shown;
    } rows[] = {
        {"'abc' is not a valid floating point value", "'abc' is not a valid floating point value."},
        {"Floating point overflow", "Floating point overflow."},
        {"ends in a period.", "ends in a period."},
        {"ends in a quote'", "ends in a quote'"},  // ' is 0x27
        {"ends in a blank ", "ends in a blank "},
        {"ends in a slash/", "ends in a slash/."},  // / is 0x2F
        {"ends in a digit 5", "ends in a digit 5."},
        {"az = 0,167 мм", "az = 0,167 мм."},        // Cyrillic sorts high in Windows-1251
        {"ends in a sign ∞", "ends in a sign ∞."},  // not in the code page: '?' there
        {"", ""},
    };
    for (const Row& r : rows) EXPECT_EQ(errorBoxText(r.message), r.shown);
}

}  // namespace
}  // namespace veldrin::calc
