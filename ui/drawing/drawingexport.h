// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window "Эскиз метчика" does with its drawing: save it to a file (SVG, DXF or
// PDF by the name's extension), print it through the system's print dialog, copy it to
// the clipboard.

#include <QPrinter>
#include <QString>

#include "drawing/tapdrawing.h"

class QMimeData;
class QWidget;

namespace veldrin::ui {

// The file dialog's filters, the first the default.
inline constexpr const char* kPdfFilter = "PDF, лист чертежа (*.pdf)";
inline constexpr const char* kSvgFilter = "SVG, виды в натуральную величину (*.svg)";
inline constexpr const char* kDxfFilter = "DXF, виды в натуральную величину (*.dxf)";

// Writes the drawing to path: SVG for ".svg", DXF for ".dxf", PDF otherwise. Raises
// base::Refusal with the reason, in Russian, when it cannot.
void writeDrawingFile(const drawing::TapDrawing& drawing, const QString& path);

// A drawing that lacks sizes ("Не заполнено: ...") is saved or printed only after the
// user says so. Asks for a file and writes it. A name typed without an extension takes the chosen
// filter's; a file of that name that exists already is replaced only when the user says
// so, as the dialog itself asks for the name as typed.
void saveDrawingWithDialog(QWidget& parent, const drawing::TapDrawing& drawing);

// The system's print dialog set to the drawing's sheet (A4 upright, A3 or A2 across), then
// the sheet at true size on the chosen printer. A failure is shown in a message box, as a
// failed save is.
void printDrawingWithDialog(QWidget& parent, const drawing::TapDrawing& drawing);
// Raises base::Refusal with the reason, in Russian, when the printer takes no page.
void printDrawing(QPrinter& printer, const drawing::TapDrawing& drawing);

// The sheet as SVG (image/svg+xml) and as an image, for pasting into other programs.
QMimeData* drawingMimeData(const drawing::TapDrawing& drawing);

}  // namespace veldrin::ui
