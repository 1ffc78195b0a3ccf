// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing's sheet on screen: scaled to fit the widget, zoomed with the wheel or a
// touchpad (about the point under the mouse) or from the keyboard, moved by dragging. Without a
// drawing it shows why there is none.

#include <QPoint>
#include <QPointF>
#include <QString>
#include <QWidget>
#include <optional>

#include "drawing/picture.h"
#include "drawing/sheet/sheetformat.h"

namespace veldrin::ui {

class DrawingCanvas : public QWidget {
    Q_OBJECT
public:
    explicit DrawingCanvas(QWidget* parent = nullptr);

    // The sheet to show, or the reason there is none.
    void showSheet(drawing::Picture sheet, const drawing::SheetFormat& format);
    void showReason(const QString& reason);

    // 1 is the whole sheet fitted into the widget.
    double zoom() const { return zoom_; }
    void zoomBy(double factor) { zoomAt(factor, rect().center()); }
    void fit();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    double pixelsPerMm() const;
    void zoomAt(double factor, QPointF at);

    std::optional<drawing::Picture> sheet_;
    drawing::SheetFormat format_ = drawing::kA3;
    QString reason_;
    double zoom_ = 1;
    QPointF centre_;  // the sheet's point, in mm, shown at the widget's centre
    QPoint dragFrom_;
};

}  // namespace veldrin::ui
