// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing as an SVG document in millimetres: width, height and viewBox in mm, so a
// vector editor or a CAD import opens it at true size.

#include <string>

#include "drawing/picture.h"
#include "drawing/sheet/sheetformat.h"

namespace veldrin::drawing {

// unit: how many of the picture's millimetres make one sheet millimetre, for the line
// widths and dashes (1 / scale for the views in the part's own millimetres).
std::string svgDocument(const Picture& picture, double unit);

// The whole sheet as its page: width and height those of the sheet's format.
std::string svgSheet(const Picture& sheet, const SheetFormat& format);

}  // namespace veldrin::drawing
