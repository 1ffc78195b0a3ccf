// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main title block of a drawing, ГОСТ 2.104 form 1: 185 by 55 mm in the frame's lower
// right corner, every cell drawn, the cells the program knows filled in.

#include <string>

#include "calc/calculationstate.h"
#include "drawing/picture.h"
#include "sheet/designsheet.h"

namespace veldrin::drawing {

inline constexpr double kTitleBlockWidth = 185;
inline constexpr double kTitleBlockHeight = 55;

struct TitleBlock {
    std::string name;     // graph 1, first line: "Метчик M16×2,5"
    std::string tapType;  // graph 1, second line with the set: as "Расчет" took them
    std::string setPlace;
    std::string designation;      // graph 2: the thread and the tap's place in its set, "M16×2,5-2/3"
    std::string cuttingMaterial;  // graph 3, each with its standard where one is known
    std::string shankMaterial;
    std::string scale;  // graph 6
    int sheet = 1;      // graph 7
    int sheets = 1;     // graph 8
    std::string date;   // beside "Разраб."
};

// The thread's designation from the last "Расчет"'s D and P: "M16×2,5", the decimal comma
// whatever the locale.
std::string threadDesignation(const calc::CalculationState& state);

// Everything but the scale and the date. The type and the set are those the last
// "Расчет" read, never what the choices hold now; the materials are the sheet's.
TitleBlock titleBlockOf(const sheet::DesignSheet& sheet, const calc::CalculationState& state);

// The block with its lower right corner at `corner`, in sheet millimetres.
Picture titleBlockPicture(const TitleBlock& title, Point corner);

}  // namespace veldrin::drawing
