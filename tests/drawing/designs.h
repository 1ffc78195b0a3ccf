// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Designs calculated for the drawing's tests: the sheet after "Расчет" on a few inputs,
// with the decimal comma.

#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/calculation.h"
#include "calc/calculationstate.h"
#include "sheet/designsheet.h"

namespace veldrin::drawing::test {

struct Design {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
};

using Inputs = std::vector<std::pair<sheet::Field, std::string>>;

// A design of a table of cases, by its inputs and the name a failure shows.
struct Case {
    const char* name;
    Inputs inputs;
};
inline void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Worked example B's inputs: a rough tap of a set of two, for carbon steel, with the
// two-radius flute.
inline const Inputs kTwoRadiusRough{{sheet::Field::ComboBox6, "сталь углеродистая"},
                                    {sheet::Field::ComboBox8, "2х шт/черновой"},
                                    {sheet::Field::ComboBox9, "2х-радиусная"},
                                    {sheet::Field::ComboBox1, "машинный"}};

// The title block's date in every drawing the tests make.
inline const std::string kDate = "17.12.2026";

// A thread by its diameter and pitch as typed, with the flute profile picked (the
// window's own when empty).
inline Inputs thread(const std::string& diameter, const std::string& pitch, std::string_view flute = {}) {
    Inputs inputs{{sheet::Field::Edit2, diameter}, {sheet::Field::ComboBox3, pitch}};
    if (!flute.empty()) inputs.push_back({sheet::Field::ComboBox9, std::string(flute)});
    return inputs;
}

inline Design calculated(const Inputs& inputs) {
    Design design;
    for (const auto& [field, text] : inputs) design.sheet.acceptUserText(field, text);
    calc::calculate(design.sheet, design.state, ',');
    return design;
}

}  // namespace veldrin::drawing::test
