// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawing/drawingcommand.h"

#include <QKeySequence>

#include "ui/drawing/drawingwindow.h"
#include "ui/servicemenu.h"
#include "ui/tform1.h"
#include "ui/windowmemory.h"

namespace veldrin::ui {
namespace {

// One window for the main window's life, made the first time the command asks for it (so
// that start-up builds none of it) and hidden, not destroyed, when it is closed.
DrawingWindow& drawingWindowOf(TForm1& form, document::DesignDocument& document) {
    if (auto* existing = form.findChild<DrawingWindow*>(QString(), Qt::FindDirectChildrenOnly)) return *existing;
    auto* window = new DrawingWindow(
        document, [&form] { return form.decimalSeparator(); }, &form);
    keepOnScreen(*window, "drawing", Remembered::Size);
    return *window;
}

}  // namespace

void installDrawingCommand(TForm1& form, document::DesignDocument& document) {
    form.serviceMenu().addCommand("Эскиз метчика…", QKeySequence(Qt::CTRL | Qt::Key_R), [&form, &document] {
        DrawingWindow& window = drawingWindowOf(form, document);
        window.refresh();
        window.show();
        window.raise();
        window.activateWindow();
    });
}

}  // namespace veldrin::ui
