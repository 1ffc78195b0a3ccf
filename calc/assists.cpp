// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/assists.h"

#include <array>
#include <string_view>

#include "calc/numbertext.h"
#include "sheet/choices.h"
#include "sheet/fields.h"

namespace veldrin::calc {
namespace {

namespace choice = sheet::choice;

// The suggested grades are written in Latin letters (P, M, K), unlike the Cyrillic
// items of ComboBox2's own list: they look alike but are other texts.
constexpr std::string_view kP6M5 = "P6M5";
constexpr std::string_view kP6M5K5 = "P6M5K5";
constexpr std::string_view kP9K10 = "P9K10";

struct AccuracyRow {
    std::string_view toleranceField;
    std::string_view accuracyClass;
};
constexpr std::array<AccuracyRow, 3> kAccuracyRows{{
    {choice::kTolerance4H, "1"},
    {choice::kTolerance5G, "2"},
    {choice::kTolerance6G, "3"},
}};
constexpr std::string_view kOtherAccuracyClass = "4";

}  // namespace

void suggestCuttingMaterial(sheet::DesignSheet& sheet, char separator) {
    const std::string& material = sheet.text(fields::workpieceMaterial);
    std::string_view grade = kP6M5;
    if (material == choice::kHardAlloy) {
        grade = kP9K10;
    } else if (material == choice::kStainlessSteel) {
        grade = kP6M5K5;
    } else if (material == choice::kAlloySteel) {
        // Compared in extended precision, as read, without rounding to a double first.
        grade = textToNumber(sheet.text(fields::tensileStrength), separator) >= 900 ? kP6M5K5 : kP6M5;
    }
    sheet.write(fields::cuttingMaterial, grade);
}

void setAccuracyClass(sheet::DesignSheet& sheet) {
    const std::string& tolerance = sheet.text(fields::toleranceField);
    std::string_view accuracyClass = kOtherAccuracyClass;
    for (const AccuracyRow& row : kAccuracyRows)
        if (row.toleranceField == tolerance) {
            accuracyClass = row.accuracyClass;
            break;
        }
    sheet.write(fields::accuracyClass, accuracyClass);
}

// Written in two steps: replacing the text puts the caret at the start, so the general
// range inserted there comes first, and the hint box's caret is left after it, between
// the general range and the advice for cast iron.
void showAzminHint(sheet::DesignSheet& sheet) {
    sheet.write(fields::hint, "для чугуна azmin=0,06..0,07 мм");
    sheet.insertAtHintCaret("az=0,02..0,15 мм; для стали azmin=0,02..0,05 мм; ");
}

void warnNutTap(sheet::DesignSheet& sheet) {
    if (sheet.text(fields::tapType) == choice::kNutTap)
        sheet.write(fields::hint, "Гаечные метчики только для сквозных отверстий");
}

}  // namespace veldrin::calc
