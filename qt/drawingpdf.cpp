// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/drawingpdf.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

#include <algorithm>

#include "base/refusal.h"
#include "drawing/sheet/drawingsheet.h"
#include "qt/drawingpainter.h"
#include "qt/qtext.h"

namespace veldrin::qt {

QPageLayout sheetPageLayout(const drawing::SheetFormat& format) {
    const bool upright = format.width < format.height;
    const QSizeF portrait(std::min(format.width, format.height), std::max(format.width, format.height));
    return QPageLayout(QPageSize(portrait, QPageSize::Millimeter),
                       upright ? QPageLayout::Portrait : QPageLayout::Landscape, QMarginsF());
}

void paintDrawingPage(QPainter& painter, const drawing::TapDrawing& drawing, double dotsPerInch) {
    const double pixelsPerMm = dotsPerInch / 25.4;
    paintPicture(painter, drawing::sheetPicture(drawing),
                 {QPointF(0, drawing.format.height * pixelsPerMm), pixelsPerMm}, 1);
}

std::string drawingPdf(const drawing::TapDrawing& drawing) {
    constexpr int kDotsPerInch = 1200;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(kDotsPerInch);
    writer.setTitle(toQString(drawing.title.name));
    writer.setCreator(QStringLiteral("Велдрин"));
    writer.setPageLayout(sheetPageLayout(drawing.format));
    QPainter painter;
    if (!painter.begin(&writer)) throw base::Refusal("PDF: Qt не смог начать страницу эскиза");
    paintDrawingPage(painter, drawing, kDotsPerInch);
    painter.end();
    buffer.close();
    return bytes.toStdString();
}

}  // namespace veldrin::qt
