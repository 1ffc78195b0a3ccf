// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/model/modelcommand.h"

#include <QKeySequence>

#include "ui/documentfollower.h"
#include "ui/model/modelwindow.h"
#include "ui/servicemenu.h"
#include "ui/tform1.h"
#include "ui/windowmemory.h"

namespace veldrin::ui {
namespace {

// One window for the main window's life, made on first use and hidden, not destroyed,
// when it is closed; a hidden window builds nothing.
ModelWindow& modelWindowOf(TForm1& form, document::DesignDocument& document) {
    if (auto* existing = form.findChild<ModelWindow*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    auto* window = new ModelWindow(
        document, [&form] { return form.decimalSeparator(); }, &form);
    keepOnScreen(*window, "model", Remembered::Size);
    followDocument(*window, document, [window](document::DesignDocument::Change change) {
        if (change != document::DesignDocument::Change::ModifiedChanged && window->isVisible()) window->rebuild();
    });
    return *window;
}

}  // namespace

void installModelCommand(TForm1& form, document::DesignDocument& document) {
    form.serviceMenu().addCommand("Модель метчика…", QKeySequence(Qt::CTRL | Qt::Key_M), [&form, &document] {
        ModelWindow& window = modelWindowOf(form, document);
        if (!window.isVisible() || (!window.solidVolume() && !window.building())) window.rebuild();
        window.show();
        window.raise();
        window.activateWindow();
    });
}

}  // namespace veldrin::ui
