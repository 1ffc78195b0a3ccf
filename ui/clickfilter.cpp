// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/clickfilter.h"

#include <QMouseEvent>
#include <QWidget>

namespace veldrin::ui {

LeftClickFilter::LeftClickFilter(QWidget& target) : QObject(&target), target_(target) {
    target.installEventFilter(this);
}

bool LeftClickFilter::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &target_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                pressedInside_ = target_.rect().contains(mouse->position().toPoint());
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) break;
            const bool click = pressedInside_ && target_.rect().contains(mouse->position().toPoint());
            pressedInside_ = false;
            // After the control has handled the release, so a handler sees the caret
            // and selection that the click made.
            if (click) QMetaObject::invokeMethod(this, &LeftClickFilter::clicked, Qt::QueuedConnection);
            break;
        }
        default: break;
    }
    return false;
}

}  // namespace veldrin::ui
