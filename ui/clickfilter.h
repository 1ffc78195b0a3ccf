#pragma once
// A click as the original's edit boxes knew it: the left mouse button pressed and
// released inside the control. Keyboard focus is no click.

#include <QObject>

namespace veldrin::ui {

class LeftClickFilter : public QObject {
    Q_OBJECT
public:
    // Watches target's mouse events; the filter is owned by target.
    explicit LeftClickFilter(QWidget& target);

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& target_;
    bool pressedInside_ = false;
};

}  // namespace veldrin::ui
