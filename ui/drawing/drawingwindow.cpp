// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/drawing/drawingwindow.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeySequence>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <utility>

#include "base/refusal.h"
#include "drawing/nodrawing.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/sheet/manufacturing.h"
#include "qt/qtext.h"
#include "ui/documentfollower.h"
#include "ui/drawing/drawingcanvas.h"
#include "ui/drawing/drawingexport.h"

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
      notes_(new QPlainTextEdit),
      requirements_(new QTableWidget) {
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

    // The field's instruction stands in the empty field and its tooltip, not in a label
    // above it: the tab bar takes the label's height, and the window keeps its least size.
    const QString notesHint =
        QStringLiteral("Свои пункты технических требований (твердость, покрытие, маркировка), по пункту в строке");
    notes_->setObjectName(QStringLiteral("DrawingNotes"));
    notes_->setFixedHeight(kNotesHeight);
    notes_->setTabChangesFocus(true);
    notes_->setPlaceholderText(notesHint);
    notes_->setToolTip(notesHint);
    notes_->setAccessibleName(notesHint);
    connect(notes_, &QPlainTextEdit::textChanged, this, &DrawingWindow::takeNotes);

    // The manufacturing requirements as the drawing words them; a text the designer
    // changes is kept in the design, an emptied one goes back to the drawing's wording.
    requirements_->setObjectName(QStringLiteral("ManufacturingRequirements"));
    requirements_->setColumnCount(2);
    requirements_->setHorizontalHeaderLabels({QStringLiteral("Требование"), QStringLiteral("Текст (___ заполнить)")});
    requirements_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    requirements_->horizontalHeader()->setStretchLastSection(true);
    requirements_->verticalHeader()->setVisible(false);
    requirements_->setFixedHeight(kNotesHeight);
    requirements_->setTabKeyNavigation(false);
    connect(requirements_, &QTableWidget::itemChanged, this, &DrawingWindow::takeRequirement);
    auto* pages = new QTabWidget;
    pages->setObjectName(QStringLiteral("RequirementPages"));
    pages->addTab(notes_, QStringLiteral("Свои пункты"));
    pages->addTab(requirements_, QStringLiteral("Требования к изготовлению"));

    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {save, print, copy, fitButton}) buttons->addWidget(b);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(canvas_, 1);
    layout->addWidget(pages);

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
    showRequirements();
    try {
        const std::string date = qt::toStdString(QDate::currentDate().toString(QStringLiteral("dd.MM.yy")));
        drawing_ = drawing::tapDrawing(document_.sheet(), document_.state(), separator_(), date);
        reason_.clear();
        canvas_->showSheet(drawing::sheetPicture(*drawing_), drawing_->format);
    } catch (const base::Refusal& e) {
        drawing_.reset();
        reason_ = qt::toQString(drawing::noDrawingMessage(e.what()));
        canvas_->showReason(reason_);
    }
    for (QPushButton* command : drawingCommands_) command->setEnabled(drawing_.has_value());
}

void DrawingWindow::showRequirements() {
    const QSignalBlocker quiet(requirements_);
    const std::vector<drawing::ManufacturingRequirement> all =
        drawing::manufacturingRequirements(document_.sheet(), document_.state());
    requirements_->setRowCount(static_cast<int>(all.size()));
    for (std::size_t i = 0; i < all.size(); ++i) {
        const int row = static_cast<int>(i);
        if (!requirements_->item(row, 0)) {
            auto* title = new QTableWidgetItem(qt::toQString(std::string(all[i].title)));
            title->setFlags(Qt::ItemIsEnabled);
            title->setData(Qt::UserRole, qt::toQString(std::string(all[i].key)));
            requirements_->setItem(row, 0, title);
            requirements_->setItem(row, 1, new QTableWidgetItem);
        }
        QTableWidgetItem* text = requirements_->item(row, 1);
        if (text->text() != qt::toQString(all[i].text)) text->setText(qt::toQString(all[i].text));
        text->setData(Qt::UserRole, qt::toQString(all[i].proposed));
    }
}

// The drawing's own wording is not kept: the design keeps only what the designer changed.
void DrawingWindow::takeRequirement(QTableWidgetItem* item) {
    if (item->column() != 1) return;
    const std::string key = qt::toStdString(requirements_->item(item->row(), 0)->data(Qt::UserRole).toString());
    const QString proposed = item->data(Qt::UserRole).toString();
    const QString text = item->text().trimmed();
    document_.sheet().setDrawingRequirement(key, text == proposed ? std::string() : qt::toStdString(text));
    document_.noteEdit();
    refresh();
}

// The designer's lines belong to the design, as the fields do; the drawing shows them at once.
void DrawingWindow::takeNotes() {
    document_.sheet().setDrawingNotes(qt::toStdString(notes_->toPlainText()));
    document_.noteEdit();
    refresh();
}

}  // namespace veldrin::ui
