// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A top-level window whose outer frame, not its client area, has the designed place and
// size, without letting a thick frame clip the controls.

#include <QMargins>
#include <QObject>

#include "ui/geometry.h"

class QWidget;

namespace veldrin::ui {

class OuterFrame : public QObject {
    Q_OBJECT
public:
    // Places the window's frame at outer's corner and sizes the client area to outer's
    // size less the frame the platform draws, but never below minimumClient. The frame is
    // known only once the window manager has framed the window, so the size follows it
    // then. The object is owned by window.
    OuterFrame(QWidget& window, Rect outer, Size minimumClient);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitClientToFrame();

    QWidget& window_;
    Rect outer_;
    Size minimumClient_;
    QMargins fittedTo_;
};

}  // namespace veldrin::ui
