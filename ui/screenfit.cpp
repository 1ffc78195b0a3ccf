// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/screenfit.h"

#include <QEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace veldrin::ui {
namespace {

const QString kAreaName = QStringLiteral("ScreenFitArea");

// The frame the window manager has put round the window; none before it has framed it.
QMargins frameOf(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle ? handle->frameMargins() : QMargins();
}

bool fits(const QSize& size, const QSize& room) {
    return size.width() <= room.width() && size.height() <= room.height();
}

// A laid-out window can shrink to its layout's minimum; a window of placed controls needs
// the size it was given.
QSize needs(const QWidget& window) {
    return window.layout() ? window.minimumSizeHint().expandedTo(window.minimumSize()) : window.size();
}

// What the contents of a scroll area need, with room for a scroll bar across each side
// that room cuts short, since each bar takes the room it stands in from the other side.
QSize withScrollBars(const QScrollArea& area, const QSize& room) {
    const QWidget& contents = *area.widget();
    QSize size = contents.minimumSize().expandedTo(contents.minimumSizeHint());
    const int bar = area.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &area);
    if (size.height() > room.height()) size.rwidth() += bar;
    if (size.width() > room.width()) size.rheight() += bar;
    return size;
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

// Again once the window manager has framed the window, as the frame takes room too.
bool ScreenFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) return false;
    const bool framedAnew = (event->type() == QEvent::Move || event->type() == QEvent::Resize) && window_.isVisible() &&
                            frameOf(window_) != fittedFrame_;
    if (event->type() == QEvent::Show || framedAnew) fit();
    return false;
}

void ScreenFit::fit() {
    fittedFrame_ = frameOf(window_);
    const QScreen* screen = window_.screen();
    if (!screen) return;
    const QRect freeArea = screen->availableGeometry();
    const QSize room = freeArea.size().shrunkBy(fittedFrame_);
    if (!fits(window_.size(), room)) {
        auto* area = window_.findChild<QScrollArea*>(kAreaName, Qt::FindDirectChildrenOnly);
        if (!area && !fits(needs(window_), room)) area = &scrollContents(window_);
        if (area) {
            // Never larger than the contents with their scroll bars, so no empty border shows.
            const QSize size = withScrollBars(*area, room).boundedTo(room);
            window_.setMaximumSize(size);
            window_.resize(size);
        } else {
            window_.resize(window_.size().boundedTo(room));
        }
    }
    if (!freeArea.contains(window_.frameGeometry())) window_.move(placeWithin(window_.frameGeometry(), freeArea));
}

}  // namespace veldrin::ui
