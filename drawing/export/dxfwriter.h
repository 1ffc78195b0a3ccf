// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing as a DXF file (AutoCAD 2000, through dxflib) for CAD programs: the views at
// natural size in model space with DIMENSION and HATCH entities, and the sheet in paper
// space with a viewport for each view at its scale. One layer per line type, colour 7
// (black on a white sheet, white on a dark model space); the texts in Windows-1251 as
// the file's code page says.

#include <string>

#include "drawing/sheet/cadsheet.h"

namespace veldrin::drawing {

// The layers: one per line type of ГОСТ 2.303, and those of the texts, the dimensions,
// the hatching and the viewports.
inline constexpr const char* kOutlineLayer = "OUTLINE";
inline constexpr const char* kThinLayer = "THIN";
inline constexpr const char* kCentreLayer = "CENTRE";
inline constexpr const char* kTextLayer = "TEXT";
inline constexpr const char* kDimensionLayer = "DIMENSIONS";
inline constexpr const char* kHatchLayer = "HATCH";
inline constexpr const char* kViewportLayer = "VIEWPORTS";

// The text style. LibreCAD takes a style's name for the name of one of its own stroke
// fonts, and this one (ГОСТ 2.304 type B) has the Cyrillic letters and the drawing's
// signs; other programs take the TrueType font the style names, DejaVu Sans Oblique, as
// the PDF and SVG are set in.
inline constexpr const char* kTextStyle = "lc_opengost-br";
inline constexpr const char* kTextFont = "DejaVuSans-Oblique.ttf";

// The whole DXF file. Raises base::Refusal with the reason when it cannot be made.
std::string dxfDocument(const CadSheet& sheet);

}  // namespace veldrin::drawing
