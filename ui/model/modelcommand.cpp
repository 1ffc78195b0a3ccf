// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/modelcommand.h"

#include <QKeySequence>
#include <QPushButton>

#include "ui/model/modelwindow.h"
#include "ui/servicemenu.h"
#include "ui/tform1.h"

namespace veldrin::ui {
namespace {

// One window for the main window's life, made on first use and hidden, not destroyed,
// when it is closed; a hidden window builds nothing.
ModelWindow& modelWindowOf(TForm1& form) {
    if (auto* existing = form.findChild<ModelWindow*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    auto* window = new ModelWindow(form);
    const auto rebuildIfShown = [window] {
        if (window->isVisible()) window->rebuild();
    };
    // Connected after the window's own binding of "Расчет", so it runs once the
    // calculation has ended, whether it succeeded or not.
    QObject::connect(form.findChild<QPushButton*>(QStringLiteral("Button1")), &QPushButton::clicked, window,
                     rebuildIfShown);
    QObject::connect(&form, &TForm1::designReplaced, window, rebuildIfShown);
    return *window;
}

}  // namespace

void installModelCommand(TForm1& form) {
    form.serviceMenu().addCommand("Модель метчика…", QKeySequence(Qt::CTRL | Qt::Key_M), [&form] {
        ModelWindow& window = modelWindowOf(form);
        if (!window.isVisible() || (!window.solidVolume() && !window.building())) window.rebuild();
        window.show();
        window.raise();
        window.activateWindow();
    });
}

}  // namespace veldrin::ui
