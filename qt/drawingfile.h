// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing written to a file, as the window's "save" and the tool's drawing-svg,
// drawing-dxf and drawing-pdf write it: the views at true size as SVG or DXF for other
// programs, or the whole sheet as a PDF to print.

#include <string>

#include "drawing/tapdrawing.h"

namespace veldrin::qt {

enum class DrawingFileFormat { Pdf, Svg, Dxf };

// A PDF needs a Qt Gui application for its fonts; SVG and DXF need none. Raises
// std::runtime_error with a message for the user when the file cannot be written.
void writeDrawingFile(const drawing::TapDrawing& drawing, DrawingFileFormat format, const std::string& path);

}  // namespace veldrin::qt
