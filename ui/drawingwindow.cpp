// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawingwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <utility>

#include "calc/refusal.h"
#include "drawing/drawingsheet.h"
#include "drawing/nodrawing.h"
#include "qt/qtext.h"
#include "ui/documentfollower.h"
#include "ui/drawingcanvas.h"
#include "ui/drawingexport.h"

namespace veldrin::ui {
namespace {

constexpr double kZoomStep = 1.25;
constexpr int kNotesHeight = 72;

QPushButton* button(const QString& text, const QString& name) {
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    return b;
}

}  // namespace

DrawingWindow::DrawingWindow(document::DesignDocument& document, std::function<char()> separator, QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(document),
      separator_(std::move(separator)),
      canvas_(new DrawingCanvas),
      notes_(new QPlainTextEdit) {
    setObjectName(QStringLiteral("DrawingWindow"));
    setWindowTitle(QStringLiteral("Эскиз метчика"));
    resize(900, 760);

    QPushButton* save = button(QStringLiteral("Сохранить…"), QStringLiteral("SaveButton"));
    connect(save, &QPushButton::clicked, this, [this] {
        if (drawing_) saveDrawingWithDialog(*this, *drawing_);
    });
    QPushButton* print = button(QStringLiteral("Печать…"), QStringLiteral("PrintButton"));
    connect(print, &QPushButton::clicked, this, [this] {
        if (drawing_) printDrawingWithDialog(*this, *drawing_);
    });
    QPushButton* copy = button(QStringLiteral("Копировать"), QStringLiteral("CopyButton"));
    connect(copy, &QPushButton::clicked, this, [this] {
        if (drawing_) QApplication::clipboard()->setMimeData(drawingMimeData(*drawing_));
    });
    drawingCommands_ = {save, print, copy};
    QPushButton* fitButton = button(QStringLiteral("По размеру окна"), QStringLiteral("FitButton"));
    connect(fitButton, &QPushButton::clicked, canvas_, &DrawingCanvas::fit);

    notes_->setObjectName(QStringLiteral("DrawingNotes"));
    notes_->setFixedHeight(kNotesHeight);
    notes_->setTabChangesFocus(true);
    connect(notes_, &QPlainTextEdit::textChanged, this, &DrawingWindow::takeNotes);
    auto* notesLabel = new QLabel(
        QStringLiteral("Свои пункты технических требований (твердость, покрытие, маркировка), по пункту в строке:"));
    notesLabel->setBuddy(notes_);
    notesLabel->setWordWrap(true);

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {save, print, copy, fitButton}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(canvas_, 1);
    layout->addWidget(notesLabel);
    layout->addWidget(notes_);

    // Ctrl and plus with or without Shift, as keyboards place the plus sign differently.
    for (const QKeySequence& in : {QKeySequence(QKeySequence::ZoomIn), QKeySequence(Qt::CTRL | Qt::Key_Equal)})
        connect(new QShortcut(in, this), &QShortcut::activated, this, [this] { canvas_->zoomBy(kZoomStep); });
    connect(new QShortcut(QKeySequence::ZoomOut, this), &QShortcut::activated, this,
            [this] { canvas_->zoomBy(1 / kZoomStep); });
    connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_0), this), &QShortcut::activated, canvas_,
            &DrawingCanvas::fit);
    for (const QKeySequence& close : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)})
        connect(new QShortcut(close, this), &QShortcut::activated, this, &QWidget::close);
    // A hidden window draws nothing; the command that shows it draws first.
    followDocument(*this, document_, [this](document::DesignDocument::Change change) {
        if (change != document::DesignDocument::Change::ModifiedChanged && isVisible()) refresh();
    });
}

void DrawingWindow::refresh() {
    const QString notes = qt::toQString(document_.sheet().drawingNotes());
    if (notes_->toPlainText() != notes) {
        const QSignalBlocker quiet(notes_);
        notes_->setPlainText(notes);
    }
    try {
        const std::string date = qt::toStdString(QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
        drawing_ = drawing::tapDrawing(document_.sheet(), document_.state(), separator_(), date);
        reason_.clear();
        canvas_->showSheet(drawing::sheetPicture(*drawing_), drawing_->format);
    } catch (const calc::Refusal& e) {
        drawing_.reset();
        reason_ = qt::toQString(drawing::noDrawingMessage(e.what()));
        canvas_->showReason(reason_);
    }
    for (QPushButton* command : drawingCommands_) command->setEnabled(drawing_.has_value());
}

// The designer's lines belong to the design, as the fields do; the drawing shows them at once.
void DrawingWindow::takeNotes() {
    document_.sheet().setDrawingNotes(qt::toStdString(notes_->toPlainText()));
    document_.noteEdit();
    refresh();
}

}  // namespace veldrin::ui
