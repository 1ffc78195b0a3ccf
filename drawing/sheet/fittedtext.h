// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts that keep to a box: a title block's cell, a table's cell, the width of the
// technical requirements. Measured with the width the renderers' font is allowed
// (textWidth), so a fitted text stays inside on screen, in PDF and in SVG.

#include <string>
#include <vector>

#include "drawing/picture.h"

namespace veldrin::drawing {

// The text heights of ГОСТ 2.304 that the sheet uses, largest first: none under 2.5 mm,
// the smallest a drawing's text may have (1.8 mm the standard keeps for other than
// drawings); a text that needs less is narrowed instead.
inline constexpr double kFontHeights[] = {7, 5, 3.5, 2.5};

// The text in the cell: the largest standard height up to `largest` at which it fits on
// one line, else on two lines split at a blank, else at the smallest height with its
// letters narrowed to fit, down to half their width, and past that cut short with "…". Centred across the cell's
// height; along it as the anchor says, half a millimetre in from the cell's side.
std::vector<Text> fittedText(const std::string& text, Box cell, double largest, TextAnchor anchor);

// The text broken at blanks into lines no wider than width at this height.
std::vector<std::string> wrappedLines(const std::string& text, double width, double height);

}  // namespace veldrin::drawing
