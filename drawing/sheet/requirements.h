// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing's technical requirements (ГОСТ 2.316): a numbered block above the title
// block. First what the sheet knows (the reference sizes, the back taper, the relief,
// the staggered teeth, the accuracy class and the tolerance field, the wear allowance,
// the materials with their standards, the standard the body was taken from), then the
// manufacturing requirements (drawing/sheet/manufacturing.h), then the designer's own lines as
// they typed them. Above the numbered lines, unnumbered, what the drawing lacks: the sizes
// nothing gives and the limits no source gives.

#include <string>
#include <vector>

#include "calc/calculationstate.h"
#include "drawing/picture.h"
#include "drawing/sheet/threadtable.h"
#include "geometry/tapsizes.h"
#include "sheet/designsheet.h"

namespace veldrin::drawing {

// Unnumbered: the block numbers them. withReferenceSizes adds the reference sizes' note.
std::vector<std::string> technicalRequirements(const sheet::DesignSheet& sheet, const calc::CalculationState& state,
                                               const geometry::TapSizes& sizes, bool withReferenceSizes);

// "Не заполнено: Длина L, мм; Диаметр dx, мм.": the hand-filled sizes nothing gives,
// named by their labels; empty when there are none.
std::string missingSizesNote(const geometry::TapSizes& sizes);

// The unnumbered lines above the requirements: the missing sizes and the limits not found.
std::vector<std::string> drawingGaps(const geometry::TapSizes& sizes, const std::vector<ThreadTableRow>& table,
                                     const calc::CalculationState& state);

// ГОСТ 2.316 (clause 4.10): a column of the text part is at most 185 mm wide, and on a
// sheet larger than A4 the text may stand in two or more columns.
inline constexpr double kRequirementsWidth = 185;
inline constexpr double kRequirementsColumnGap = 4;

// The gaps unnumbered, then the requirements numbered, each wrapped to the block's width.
std::vector<std::string> requirementLines(const std::vector<std::string>& requirements,
                                          const std::vector<std::string>& gaps = {});

// The lines in `columns` columns (one or two) as even as a break between two requirements
// makes them, the first column on the left; one column where the lines do not divide.
std::vector<std::vector<std::string>> requirementColumns(const std::vector<std::string>& lines, int columns);
double requirementsHeight(const std::vector<std::string>& lines, int columns = 1);
double requirementsWidth(const std::vector<std::string>& lines, int columns = 1);

// The block with its lower right corner at `corner`, in sheet millimetres, its columns
// side by side with their first lines on one level.
Picture requirementsPicture(const std::vector<std::string>& lines, Point corner, int columns = 1);

}  // namespace veldrin::drawing
