// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/drawingpainter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QVector>

#include "drawing/export/linestyle.h"
#include "drawing/export/textmeasure.h"
#include "qt/qtext.h"

namespace veldrin::qt {
namespace {

using drawing::LineType;

QPen penFor(LineType type, double sheetMm) {
    const double width = drawing::lineWidth(type) * sheetMm;
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    const std::span<const double> dashes = drawing::dashPattern(type);
    if (!dashes.empty()) {
        // Qt counts dashes in pen widths.
        QVector<qreal> pattern;
        for (double d : dashes) pattern.push_back(d * sheetMm / width);
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(pattern);
    }
    return pen;
}

void paintText(QPainter& painter, const drawing::Text& text, const PictureMapping& mapping) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setItalic(true);
    font.setPixelSize(std::max(
        1, static_cast<int>(std::lround(text.height * mapping.pixelsPerMm * drawing::kFontSizePerCapitalHeight))));
    painter.setFont(font);
    const QString shown = toQString(text.text);
    const double width = QFontMetricsF(font).horizontalAdvance(shown);
    const double shift = text.anchor == drawing::TextAnchor::Start    ? 0
                         : text.anchor == drawing::TextAnchor::Middle ? width / 2
                                                                      : width;
    painter.save();
    painter.translate(mapping.map(text.at));
    painter.rotate(-text.angleDegrees);
    painter.scale(text.widthFactor, 1);
    painter.drawText(QPointF(-shift, 0), shown);
    painter.restore();
}

}  // namespace

void paintPicture(QPainter& painter, const drawing::Picture& picture, const PictureMapping& mapping, double unit) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const double sheetMm = unit * mapping.pixelsPerMm;
    painter.setBrush(Qt::NoBrush);
    for (const drawing::Segment& s : picture.segments) {
        painter.setPen(penFor(s.type, sheetMm));
        painter.drawLine(mapping.map(s.from), mapping.map(s.to));
    }
    for (const drawing::Arc& a : picture.arcs) {
        painter.setPen(penFor(a.type, sheetMm));
        const double r = a.radius * mapping.pixelsPerMm;
        const QPointF c = mapping.map(a.centre);
        const QRectF box(c.x() - r, c.y() - r, 2 * r, 2 * r);
        QPainterPath path;
        path.arcMoveTo(box, a.startDegrees);
        path.arcTo(box, a.startDegrees, a.sweepDegrees);
        painter.drawPath(path);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    for (const drawing::FilledPolygon& f : picture.fills) {
        QPolygonF polygon;
        for (drawing::Point p : f.points) polygon << mapping.map(p);
        painter.drawPolygon(polygon);
    }
    painter.setPen(Qt::black);
    for (const drawing::Text& t : picture.texts) paintText(painter, t, mapping);
    painter.restore();
}

}  // namespace veldrin::qt
