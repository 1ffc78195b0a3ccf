// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Windows that open where the user left them: the place of the main window, the size of
// the added ones, kept in the user's settings and given back only where a screen that
// exists now shows them.

#include <QObject>
#include <QString>
#include <string_view>

class QRect;
class QWidget;

namespace veldrin::ui {

enum class Remembered { Place, Size };

// Gives window the place or size noted under name, if any and if it is on a screen, and
// notes it again each time the window is hidden: closed, whether by the user or by a
// dialog's own button, or put away with the program. The object is owned by window.
class WindowMemory : public QObject {
    Q_OBJECT
public:
    WindowMemory(QWidget& window, std::string_view name, Remembered what);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void restore();

    QWidget& window_;
    QString key_;
    Remembered what_;
};

// What every window of the program gets: the place (the main window) or the size (the
// added ones) the user left it at, under name, and a scroll area where the screen cannot
// hold it.
void keepOnScreen(QWidget& window, std::string_view name, Remembered what);

// Whether a window with this outer frame would show on one of the screens there are now:
// its title bar's start, where a user takes hold of it, lies in a screen's free area.
bool showsOnAScreen(const QRect& frame);

}  // namespace veldrin::ui
