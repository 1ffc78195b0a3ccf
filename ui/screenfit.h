// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows that fit the screen they open on: on a small screen, or at a large scale factor,
// a window that needs more room than the screen's free area gets a scroll area round its
// contents, which keep their layout and size; a window that fits is left as it is.

#include <QMargins>
#include <QObject>

class QScrollArea;
class QWidget;

namespace veldrin::ui {

// Checks window each time it is shown. The object is owned by window.
class ScreenFit : public QObject {
    Q_OBJECT
public:
    explicit ScreenFit(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fit();

    QWidget& window_;
    QMargins fittedFrame_;
};

// Moves what window shows into a scroll area that fills it: the laid-out contents keep
// their layout, the placed ones their places and the window's present size. Returns the
// area, whose widget holds the contents.
QScrollArea& scrollContents(QWidget& window);

}  // namespace veldrin::ui
