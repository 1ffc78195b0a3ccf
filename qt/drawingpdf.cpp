// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/drawingpdf.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <stdexcept>

#include "drawing/drawingsheet.h"
#include "qt/drawingpainter.h"
#include "qt/qtext.h"

namespace veldrin::qt {

QPageLayout sheetPageLayout(const drawing::SheetFormat& format) {
    const bool a4 = format.width < format.height;
    return QPageLayout(QPageSize(a4 ? QPageSize::A4 : QPageSize::A3),
                       a4 ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF());
}

void paintDrawingPage(QPainter& painter, const drawing::TapDrawing& drawing, double dotsPerInch) {
    const double pixelsPerMm = dotsPerInch / 25.4;
    paintPicture(painter, drawing::sheetPicture(drawing),
                 {QPointF(0, drawing.format.height * pixelsPerMm), pixelsPerMm}, 1);
}

void writeDrawingPdf(const drawing::TapDrawing& drawing, const std::string& path) {
    constexpr int kDotsPerInch = 1200;
    QPdfWriter writer(toQString(path));
    writer.setResolution(kDotsPerInch);
    writer.setTitle(toQString(drawing.title.name));
    writer.setCreator(QStringLiteral("Велдрин"));
    writer.setPageLayout(sheetPageLayout(drawing.format));
    QPainter painter;
    if (!painter.begin(&writer)) throw std::runtime_error("cannot write '" + path + "'");
    paintDrawingPage(painter, drawing, kDotsPerInch);
    painter.end();
}

}  // namespace veldrin::qt
