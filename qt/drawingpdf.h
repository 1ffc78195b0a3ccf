// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing on its sheet (A4 upright, A3 or A2 across) as a one-page PDF file: the frame,
// the blocks and the views at the drawing's scale, in true sheet millimetres.

#include <QPageLayout>
#include <QPainter>
#include <string>

#include "drawing/tapdrawing.h"

namespace veldrin::qt {

// The page of the drawing's sheet, without margins: the frame is part of the drawing.
QPageLayout sheetPageLayout(const drawing::SheetFormat& format);

// The drawing's sheet painted on a page whose top left corner is the painter's origin, at
// dotsPerInch device pixels to the inch: the one painting behind the PDF file and the
// printer.
void paintDrawingPage(QPainter& painter, const drawing::TapDrawing& drawing, double dotsPerInch);

// The PDF file's contents. Needs a Qt Gui application for its fonts. Raises
// base::Refusal with the reason when Qt cannot paint it.
std::string drawingPdf(const drawing::TapDrawing& drawing);

}  // namespace veldrin::qt
