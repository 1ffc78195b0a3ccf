// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windowmemory.h"

#include <QEvent>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include "qt/qtext.h"
#include "ui/screenfit.h"
#include "ui/usersettings.h"

namespace veldrin::ui {
namespace {

// How much of the title bar must be on a screen for a user to take hold of the window.
constexpr int kGrip = 40;

}  // namespace

bool showsOnAScreen(const QRect& frame) {
    const QRect grip(frame.topLeft(), QSize(kGrip, kGrip));
    for (const QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(grip)) return true;
    return false;
}

WindowMemory::WindowMemory(QWidget& window, std::string_view name, Remembered what)
    : QObject(&window), window_(window), key_(QStringLiteral("windows/") + qt::toQString(name)), what_(what) {
    restore();
    window.installEventFilter(this);
}

void WindowMemory::restore() {
    const QVariant noted = userSettings().value(key_);
    if (!noted.isValid()) return;
    if (what_ == Remembered::Place) {
        const QPoint place = noted.toPoint();
        if (showsOnAScreen(QRect(place, window_.frameGeometry().size()))) window_.move(place);
        return;
    }
    // Never larger than its screen's free area, so that the whole window shows.
    QSize size = noted.toSize();
    if (const QScreen* screen = window_.screen()) size = size.boundedTo(screen->availableGeometry().size());
    if (size.isValid()) window_.resize(size);
}

void keepOnScreen(QWidget& window, std::string_view name, Remembered what) {
    new WindowMemory(window, name, what);
    new ScreenFit(window);
}

bool WindowMemory::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &window_ && event->type() == QEvent::Hide) {
        if (what_ == Remembered::Place) userSettings().setValue(key_, window_.pos());
        else userSettings().setValue(key_, window_.size());
    }
    return false;
}

}  // namespace veldrin::ui
