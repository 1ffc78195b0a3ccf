// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenfit.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace veldrin::ui {
namespace {

const QString kAreaName = QStringLiteral("ScreenFitArea");

// The room a window's client area has on its screen: the free area less the frame. Before
// the window manager has framed the window its frame is not known, and counts as none.
QSize clientRoom(const QWidget& window, const QRect& freeArea) {
    const QWindow* handle = window.windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    return freeArea.size().shrunkBy(frame);
}

bool fits(const QSize& size, const QSize& room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// A laid-out window can shrink to its layout's minimum; a window of placed controls needs
// the size it was given.
QSize needs(const QWidget& window) {
    return window.layout() ? window.minimumSizeHint().expandedTo(window.minimumSize()) : window.size();
}

// The nearest place where the whole frame lies in the free area, or its top-left corner
// where the frame is larger.
QPoint placeWithin(const QRect& frame, const QRect& freeArea) {
    const int x = std::max(freeArea.left(), std::min(frame.left(), freeArea.right() + 1 - frame.width()));
    const int y = std::max(freeArea.top(), std::min(frame.top(), freeArea.bottom() + 1 - frame.height()));
    return {x, y};
}

}  // namespace

QScrollArea& scrollContents(QWidget& window) {
    const QSize size = window.size();
    // Moving a widget takes the focus from it; the control that had it gets it back.
    const QPointer<QWidget> focus = window.focusWidget();
    auto* contents = new QWidget(&window);
    contents->setObjectName(QStringLiteral("ScreenFitContents"));
    if (QLayout* layout = window.layout()) contents->setLayout(layout);  // with the widgets it lays out
    else contents->setMinimumSize(size);
    const QObjectList children = window.children();
    for (QObject* child : children) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != contents && !widget->isWindow()) widget->setParent(contents);
    }
    auto* area = new QScrollArea(&window);
    area->setObjectName(kAreaName);
    area->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control, and the area scrolls to the one that takes the focus.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(true);
    area->setWidget(contents);
    auto* layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(area);
    area->show();
    window.resize(size);
    if (focus) focus->setFocus();
    return *area;
}

ScreenFit::ScreenFit(QWidget& window) : QObject(&window), window_(window) { window.installEventFilter(this); }

bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Show) fit();
    return false;
}

void ScreenFit::fit() {
    const QScreen* screen = window_.screen();
    if (!screen) return;
    const QRect freeArea = screen->availableGeometry();
    const QSize room = clientRoom(window_, freeArea);
    if (fits(window_.size(), room) && freeArea.contains(window_.frameGeometry())) return;
    const bool scrolls = window_.findChild<QScrollArea*>(kAreaName, Qt::FindDirectChildrenOnly) != nullptr;
    if (!scrolls && !fits(needs(window_), room)) scrollContents(window_);
    window_.setMaximumSize(window_.maximumSize().boundedTo(room));
    window_.resize(window_.size().boundedTo(room));
    window_.move(placeWithin(window_.frameGeometry(), freeArea));
}

}  // namespace veldrin::ui
