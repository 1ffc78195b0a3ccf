// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawing/drawingcanvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "drawing/sheet/drawingsheet.h"
#include "qt/drawingpainter.h"

namespace veldrin::ui {
namespace {

constexpr double kSmallestZoom = 0.25;
constexpr double kLargestZoom = 40;
// Room round the fitted sheet, as a share of the widget.
constexpr double kFitShare = 0.96;
constexpr double kZoomPerNotch = 1.25;
constexpr double kPixelsPerNotch = 60;

}  // namespace

DrawingCanvas::DrawingCanvas(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("DrawingCanvas"));
    setMinimumSize(200, 150);
    setFocusPolicy(Qt::StrongFocus);
    fit();
}

void DrawingCanvas::showSheet(drawing::Picture sheet, const drawing::SheetFormat& format) {
    sheet_ = std::move(sheet);
    if (format.width != format_.width || format.height != format_.height) {
        format_ = format;
        fit();
    }
    reason_.clear();
    update();
}

void DrawingCanvas::showReason(const QString& reason) {
    sheet_.reset();
    reason_ = reason;
    update();
}

void DrawingCanvas::fit() {
    zoom_ = 1;
    centre_ = QPointF(format_.width / 2, format_.height / 2);
    update();
}

double DrawingCanvas::pixelsPerMm() const {
    return kFitShare * zoom_ * std::min(width() / format_.width, height() / format_.height);
}

// The sheet's point under `at` stays where it is.
void DrawingCanvas::zoomAt(double factor, QPointF at) {
    const double before = pixelsPerMm();
    const QPointF middle = rect().center();
    const QPointF underMouse(centre_.x() + (at.x() - middle.x()) / before,
                             centre_.y() - (at.y() - middle.y()) / before);
    zoom_ = std::clamp(zoom_ * factor, kSmallestZoom, kLargestZoom);
    const double after = pixelsPerMm();
    centre_ = QPointF(underMouse.x() - (at.x() - middle.x()) / after, underMouse.y() + (at.y() - middle.y()) / after);
    update();
}

void DrawingCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    if (!sheet_) {
        painter.setPen(palette().color(QPalette::BrightText));
        painter.drawText(rect().adjusted(20, 20, -20, -20), Qt::AlignCenter | Qt::TextWordWrap, reason_);
        return;
    }
    const double k = pixelsPerMm();
    const QPointF middle = rect().center();
    const qt::PictureMapping mapping{QPointF(middle.x() - centre_.x() * k, middle.y() + centre_.y() * k), k};
    const QPointF corner = mapping.map({0, format_.height});
    painter.fillRect(QRectF(corner, QSizeF(format_.width * k, format_.height * k)), Qt::white);
    qt::paintPicture(painter, *sheet_, mapping, 1);
}

// A wheel's notch is 120 eighths of a degree; a touchpad sends the same scale in small
// parts, and each part zooms its share, so that many small steps add up to one notch's.
// A device that sends only pixels counts kPixelsPerNotch of them as a notch.
void DrawingCanvas::wheelEvent(QWheelEvent* event) {
    const double notches =
        event->angleDelta().y() != 0 ? event->angleDelta().y() / 120.0 : event->pixelDelta().y() / kPixelsPerNotch;
    if (notches != 0) zoomAt(std::pow(kZoomPerNotch, notches), event->position());
    event->accept();
}

void DrawingCanvas::mousePressEvent(QMouseEvent* event) { dragFrom_ = event->pos(); }

void DrawingCanvas::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton)) return;
    const QPoint moved = event->pos() - dragFrom_;
    dragFrom_ = event->pos();
    const double k = pixelsPerMm();
    centre_ -= QPointF(moved.x() / k, -moved.y() / k);
    update();
}

}  // namespace veldrin::ui
