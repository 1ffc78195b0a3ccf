// SPDX-License-Identifier: GPL-3.0-or-later
// Hand-filled sizes that no tap can have are refused by their field's label.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/refusal.h"
#include "calc/calculation.h"
#include "geometry/tapgeometry.h"

namespace veldrin::geometry {
namespace {

using sheet::Field;
using Inputs = std::vector<std::pair<Field, std::string>>;

// The window's defaults (M16×2,5: d 16, Lр 35, the neck's Rш 6) with the inputs typed
// over them; what the model says, or "" when it builds.
std::string refusalFor(const Inputs& inputs) {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
    for (const auto& [field, text] : inputs) sheet.acceptUserText(field, text);
    calc::calculate(sheet, state, ',');
    try {
        tapGeometry(sheet, state, ',');
    } catch (const base::Refusal& e) {
        return e.what();
    }
    return "";
}

struct Row {
    const char* name;
    Inputs inputs;
    const char* reason;
};

const Row kRows[] = {
    {"L shorter than the cutting part",
     {{Field::Edit14, "30"}},
     "Метчик не строится: «Длина L, мм» = 30: нужно больше Lр = 35 мм"},
    {"negative L",
     {{Field::Edit14, "-5"}},
     "Метчик не строится: «Длина L, мм» = -5: размер должен быть больше 0 и не больше 10 000 мм"},
    {"L beyond a drawable size",
     {{Field::Edit14, "1e308"}},
     "Метчик не строится: «Длина L, мм» = 1e308: размер должен быть больше 0 и не больше 10 000 мм"},
    {"L of nan",
     {{Field::Edit14, "nan"}},
     "Метчик не строится: «Длина L, мм» = nan: размер должен быть конечным числом"},
    {"zero dx",
     {{Field::Edit6, "0"}},
     "Метчик не строится: «Диаметр dx, мм» = 0: размер должен быть больше 0 и не больше 10 000 мм"},
    {"Lx longer than L - Lр",
     {{Field::Edit14, "100"}, {Field::Edit5, "200"}},
     "Метчик не строится: «Длина Lx, мм» = 200: хвостовик длиннее L - Lр = 65 мм"},
    {"H longer than the shank",
     {{Field::Edit10, "1000"}},
     "Метчик не строится: «Длина квадрата H, мм» = 1000: квадрат H = 1000 мм не помещается между шейкой "
     "(кончается в 44,86 мм от торца) и концом метчика L = 102 мм"},
    // The square's proportion does not fit a 0,001 mm shank: the typed Lx is named, with
    // its value, never an empty H.
    {"tiny Lx",
     {{Field::Edit5, "0,001"}},
     "Метчик не строится: «Длина Lx, мм» = 0,001: квадрат H = 12,8 мм не помещается между шейкой "
     "(кончается в 44,86 мм от торца) и концом метчика L = 35 мм"},
    {"neck inside the thread",
     {{Field::Edit9, "0,5"}},
     "Метчик не строится: «Расст. до шейки Lш, мм» = 0,5: шейка врезается в резьбу (нужно Lш не меньше "
     "40,46 мм)"},
    {"neck as wide as the tap",
     {{Field::Edit7, "16"}},
     "Метчик не строится: «Диаметр dш, мм» = 16: шейка должна быть тоньше d = 16 мм и dx = 12,8 мм"},
    {"square wider than the shank",
     {{Field::Edit6, "10"}, {Field::Edit11, "12"}},
     "Метчик не строится: «Сторона квадрата A, мм» = 12: квадрат со стороной A = 12 мм не помещается на "
     "хвостовике dx = 10 мм"},
    // M3×0,5 takes DIN 371's shank of 3,5 mm.
    {"undercut as wide as the tap",
     {{Field::Edit2, "3"}, {Field::ComboBox3, "0,5"}, {Field::Edit13, "3"}},
     "Метчик не строится: «Диаметр dв, мм» = 3: выточка должна быть тоньше d = 3 мм и dx = 3,5 мм"},
    {"sizes within reason",
     {{Field::Edit14, "100"}, {Field::Edit5, "60"}, {Field::Edit10, "20"}, {Field::Edit9, "45"}},
     ""},
    {"words are drawn to proportion", {{Field::Edit14, "Lр+Lx"}, {Field::Edit6, "по ГОСТ"}}, ""},
};

TEST(HandFilledSizes, ThatCannotBeAreRefusedByTheirLabel) {
    for (const Row& row : kRows) EXPECT_EQ(refusalFor(row.inputs), row.reason) << row.name;
}

}  // namespace
}  // namespace veldrin::geometry
