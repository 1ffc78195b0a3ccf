// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table of the thread's parameters on the sheet (ГОСТ 2.311 lets a thread's limits
// stand in a table): the designation; d with its least size, d2 with both limits, d1 with
// its largest (a tap's d is bounded above by its form, its d1 below); the pitch with
// ±TP/2 and the half profile angle with ±alfa/2, each as limit sizes.

#include <string>
#include <vector>

#include "calc/calculationstate.h"
#include "drawing/picture.h"
#include "sheet/designsheet.h"

namespace veldrin::drawing {

// A limit that no public source at hand gives: the cell says so, and the note names it.
inline constexpr std::string_view kNotFound = "не найдено";
// A limit the tap does not have: its form bounds it.
inline constexpr std::string_view kNoLimit = "\u2014";

struct ThreadTableRow {
    std::string parameter;
    std::string nominal;
    std::string upper;    // the largest size, kNotFound or kNoLimit
    std::string lower;    // the least size
    std::string missing;  // what the note names when a limit is not found, "наименьший d"
};

// The diameters from the last "Расчет". Each limit from the sheet where its field holds a
// number (the deviations of d and d2, fields::majorDiameterUpperDeviation to
// fields::pitchDiameterLowerDeviation, in mm; fields::pitchDeviation TP/2, mm;
// fields::halfAngleDeviation alfa/2, minutes, also as "±25" as "Перенести в лист" writes
// it), else from the standards built in for a single or finishing tap of class 1 to 3
// (ISO 2857: d2, alfa/2; d and d1 where a source prints them), else not found. A roughing
// or middle tap takes no class's limits: no public source gives them.
std::vector<ThreadTableRow> threadTable(const sheet::DesignSheet& sheet, const calc::CalculationState& state);

// The note under the table's limits that no source gives, "Не найдено в открытых
// источниках: наименьший d, TP/2."; empty when every limit is there.
std::string notFoundNote(const std::vector<ThreadTableRow>& rows, const calc::CalculationState& state);

inline constexpr double kThreadTableWidth = 120;

// Its height on the sheet, with its heading row.
double threadTableHeight(const std::vector<ThreadTableRow>& rows);

// The table with its upper right corner at `corner`, in sheet millimetres.
Picture threadTablePicture(const std::vector<ThreadTableRow>& rows, Point corner);

}  // namespace veldrin::drawing
