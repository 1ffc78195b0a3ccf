// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing written to a file, as the window's "save" and the tool's drawing-svg,
// drawing-dxf and drawing-pdf write it: the whole sheet as a PDF to print, as an SVG for
// a vector editor, or as a DXF for CAD programs.

#include <string>

#include "drawing/tapdrawing.h"

namespace veldrin::qt {

enum class DrawingFileFormat { Pdf, Svg, Dxf };

// The file's contents: the whole sheet in each format, the DXF with the views in model
// space and the sheet in paper space. A PDF needs a Qt Gui application for its fonts;
// SVG and DXF need none. Raises base::Refusal with the reason.
std::string drawingDocument(const drawing::TapDrawing& drawing, DrawingFileFormat format);

// Raises base::Refusal with the reason when the file cannot be written, and leaves the
// file that was there as it was.
void writeDrawingFile(const drawing::TapDrawing& drawing, DrawingFileFormat format, const std::string& path);

}  // namespace veldrin::qt
