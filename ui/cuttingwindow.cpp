// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/cuttingwindow.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <array>
#include <map>
#include <string>
#include <string_view>

#include "base/refusal.h"
#include "calc/numbertext.h"
#include "cutting/cuttingconditions.h"
#include "cutting/handbooktables.h"
#include "cutting/strengthcheck.h"
#include "qt/qtext.h"
#include "ui/documentfollower.h"
#include "ui/servicemenu.h"
#include "ui/tform1.h"
#include "ui/windowmemory.h"

namespace veldrin::ui {
namespace {

constexpr std::string_view kCaption = "Режимы резания и прочность";
constexpr std::string_view kNoSource = "нет открытого источника";
constexpr std::string_view kByDesigner = "[τ] задает пользователь: открытого источника нет";

// One line of the table: the figure's key in cutting::cuttingValues, its label, unit and source.
struct FigureRow {
    std::string_view key;
    std::string_view label;
    std::string_view unit;
    std::string_view source;
};
constexpr std::array kFigureRows{
    FigureRow{"torque", "Крутящий момент Mкр (этот метчик)", "Н·м", cutting::kLuberoSource},
    FigureRow{"share", "Доля профиля", "", "геометрия метчиков комплекта"},
    FigureRow{"torque.whole", "Mкр одним метчиком на всю нитку", "Н·м", cutting::kLuberoSource},
    FigureRow{"torque.yamawa", "Mкр по второму источнику", "Н·м", cutting::kYamawaSource},
    FigureRow{"force", "Осевая сила", "Н", kNoSource},
    FigureRow{"n", "Частота вращения n", "об/мин", "n = 1000 v / (π d)"},
    FigureRow{"feed", "Подача (= P)", "мм/об", "шаг резьбы"},
    FigureRow{"power", "Мощность резания N", "кВт", "N = Mкр · 2π n / 60"},
    FigureRow{"Wp", "Wp сечения с канавками", "мм³", cutting::kPolarModulusSource},
    FigureRow{"tau", "τ = Mкр / Wp сечения", "МПа", cutting::kPolarModulusSource},
    FigureRow{"Wp.core", "Wp круга dсер", "мм³", "π dсер³ / 16"},
    FigureRow{"tau.core", "τ по кругу dсер", "МПа", "π dсер³ / 16"},
    FigureRow{"tau.allowed", "Допускаемое [τ] материала метчика", "МПа", kByDesigner},
    FigureRow{"safety", "Запас прочности [τ] / τ по кругу dсер", "", kByDesigner},
    FigureRow{"safety.section", "Запас прочности [τ] / τ по сечению", "", kByDesigner},
};

}  // namespace

CuttingWindow::CuttingWindow(document::DesignDocument& document, std::function<char()> separator, QWidget* parent)
    : QDialog(parent), document_(document), separator_(std::move(separator)) {
    setObjectName(QStringLiteral("CuttingWindow"));
    setWindowTitle(qt::toQString(kCaption));
    auto* layout = new QVBoxLayout(this);
    designLabel_ = new QLabel(this);
    designLabel_->setObjectName(QStringLiteral("DesignLabel"));
    designLabel_->setWordWrap(true);
    layout->addWidget(designLabel_);
    auto* speedLabel = new QLabel(QStringLiteral("Скорость резания v, м/мин:"), this);
    speedBox_ = new QDoubleSpinBox(this);
    speedBox_->setObjectName(QStringLiteral("SpeedBox"));
    speedBox_->setDecimals(2);
    speedLabel->setBuddy(speedBox_);
    layout->addWidget(speedLabel);
    layout->addWidget(speedBox_);
    auto* allowedLabel =
        new QLabel(QStringLiteral("Свое допускаемое напряжение [τ] стали метчика, МПа (пусто — без проверки):"), this);
    allowedBox_ = new QLineEdit(this);
    allowedBox_->setObjectName(QStringLiteral("AllowedBox"));
    allowedBox_->setPlaceholderText(QStringLiteral("не задано"));
    allowedLabel->setBuddy(allowedBox_);
    layout->addWidget(allowedLabel);
    layout->addWidget(allowedBox_);
    table_ = new QTableWidget(static_cast<int>(kFigureRows.size()), 3, this);
    table_->setObjectName(QStringLiteral("FiguresTable"));
    table_->setHorizontalHeaderLabels(
        {QStringLiteral("Величина"), QStringLiteral("Значение"), QStringLiteral("Источник")});
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setStretchLastSection(true);
    for (std::size_t i = 0; i < kFigureRows.size(); ++i) {
        const int row = static_cast<int>(i);
        table_->setItem(row, 0, new QTableWidgetItem(qt::toQString(kFigureRows[i].label)));
        table_->setItem(row, 1, new QTableWidgetItem);
        table_->setItem(row, 2, new QTableWidgetItem(qt::toQString(kFigureRows[i].source)));
    }
    table_->resizeColumnToContents(0);
    layout->addWidget(table_, 1);
    strengthLabel_ = new QLabel(this);
    strengthLabel_->setObjectName(QStringLiteral("StrengthLabel"));
    strengthLabel_->setWordWrap(true);
    layout->addWidget(strengthLabel_);
    notesBox_ = new QPlainTextEdit(this);
    notesBox_->setObjectName(QStringLiteral("NotesBox"));
    notesBox_->setReadOnly(true);
    layout->addWidget(notesBox_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Закрыть"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(760, 680);

    connect(speedBox_, &QDoubleSpinBox::valueChanged, this, [this](double v) { showFigures(v); });
    connect(allowedBox_, &QLineEdit::textEdited, this,
            [this] { showFigures(speedBox_->isEnabled() ? std::optional<double>(speedBox_->value()) : std::nullopt); });
    showFigures(std::nullopt);
    speedBox_->setFocus();
    keepOnScreen(*this, "cutting", Remembered::Size);
    followDocument(*this, document_, [this](document::DesignDocument::Change change) {
        if (change != document::DesignDocument::Change::ModifiedChanged) showFigures(std::nullopt);
    });
}

// The figures for the design as it stands; a new design starts again from the low end of
// its speed range.
void CuttingWindow::showFigures(std::optional<double> speed) {
    const char separator = separator_();
    std::map<std::string, std::string> values;
    std::string notes;
    strengthLabel_->setStyleSheet({});
    try {
        const cutting::CuttingFigures f =
            cutting::cuttingFigures(document_.sheet(), document_.state(), separator, speed);
        std::optional<cutting::StrengthCheck> check;
        std::string allowedProblem;
        if (const std::string allowed = qt::toStdString(allowedBox_->text().trimmed()); !allowed.empty()) {
            try {
                check = cutting::checkStrength(f, static_cast<double>(calc::textToNumber(allowed, separator)));
            } catch (const std::exception&) {
                allowedProblem = "[τ] «" + allowed + "» — не положительное число МПа; проверки нет. ";
            }
        }
        for (const auto& [key, value] : cutting::cuttingValues(f, separator, check ? &*check : nullptr)) {
            if (key == "note") notes.append("• ").append(value).append("\n");
            else values[key] = value;
        }
        const QSignalBlocker block(speedBox_);
        speedBox_->setEnabled(true);
        speedBox_->setRange(f.speedRange.low, f.speedRange.high);
        speedBox_->setValue(f.speed);
        // Built by appending: a chain of + here trips a false -Wrestrict of GCC 12.
        std::string design = "M";
        design.append(calc::numberToText(f.nominalDiameter, separator))
            .append("×")
            .append(calc::numberToText(f.pitch, separator))
            .append(", ")
            .append(f.set.empty() ? std::string("1 шт") : f.set)
            .append(", d = ")
            .append(calc::numberToText(f.outerDiameter, separator))
            .append(" мм, dсер = ")
            .append(calc::numberToText(f.coreDiameter, separator))
            .append(" мм; ")
            .append(f.group)
            .append(", Sв = ")
            .append(calc::numberToText(f.strength, separator))
            .append(" МПа; подача ")
            .append(values["feed"])
            .append(" мм/об");
        designLabel_->setText(qt::toQString(design));
        strengthLabel_->setText(
            qt::toQString("Проверка прочности: " + allowedProblem + cutting::strengthVerdict(f, check, separator)));
        // Red for a tap the check finds too weak, green for one it passes; no colour without a check.
        if (check)
            strengthLabel_->setStyleSheet(check->tooWeak ? QStringLiteral("color: #b00000; font-weight: bold")
                                                         : QStringLiteral("color: #006400"));
    } catch (const base::Refusal& refusal) {
        speedBox_->setEnabled(false);
        designLabel_->setText(qt::toQString("Нет режимов резания: " + std::string(refusal.what())));
        strengthLabel_->clear();
    }
    for (std::size_t i = 0; i < kFigureRows.size(); ++i) {
        const auto found = values.find(std::string(kFigureRows[i].key));
        std::string shown = found == values.end() ? "" : found->second;
        if (!shown.empty() && !kFigureRows[i].unit.empty()) shown.append(" ").append(kFigureRows[i].unit);
        table_->item(static_cast<int>(i), 1)->setText(qt::toQString(shown));
    }
    notesBox_->setPlainText(qt::toQString(notes));
}

void installCuttingCommand(TForm1& form, document::DesignDocument& document) {
    form.serviceMenu().addCommand("Режимы резания и прочность…", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_R),
                                  [&form, &document] {
                                      CuttingWindow window(
                                          document, [&form] { return form.decimalSeparator(); }, &form);
                                      window.exec();
                                  });
}

}  // namespace veldrin::ui
