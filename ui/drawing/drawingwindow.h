// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window "Эскиз метчика": the tap's working drawing from the sheet and the last
// "Расчет" on its sheet, beside the main window (not modal). "Сохранить…" to an SVG,
// DXF or PDF file, "Печать…" through the system's printing, "Копировать" to the
// clipboard; under the drawing the designer's own lines of the technical requirements and
// the manufacturing requirements to fill in, kept with the design. Esc and Ctrl+W close it. While it is shown it
// follows the design document: each calculation and each other design draws anew.

#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "document/designdocument.h"
#include "drawing/tapdrawing.h"

class QPlainTextEdit;
class QPushButton;
class QTableWidget;
class QTableWidgetItem;

namespace veldrin::ui {

class DrawingCanvas;

class DrawingWindow : public QWidget {
    Q_OBJECT
public:
    // A window of its own beside parent; separator gives the decimal separator of the sizes.
    DrawingWindow(document::DesignDocument& document, std::function<char()> separator, QWidget* parent);

    // Builds the drawing again from the sheet and the calculation state as they stand.
    void refresh();

    const std::optional<drawing::TapDrawing>& drawing() const { return drawing_; }
    const QString& reason() const { return reason_; }
    DrawingCanvas& canvas() { return *canvas_; }

private:
    void takeNotes();
    void showRequirements();
    void takeRequirement(QTableWidgetItem* item);

    document::DesignDocument& document_;
    std::function<char()> separator_;
    DrawingCanvas* canvas_;
    QPlainTextEdit* notes_;
    QTableWidget* requirements_;
    // What needs a drawing: disabled while there is none.
    std::array<QPushButton*, 3> drawingCommands_{};
    std::optional<drawing::TapDrawing> drawing_;
    QString reason_;
};

}  // namespace veldrin::ui
