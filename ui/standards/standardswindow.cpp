// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/standards/standardswindow.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "calc/numbertext.h"
#include "document/designdocument.h"
#include "qt/qtext.h"
#include "standards/millimetres.h"
#include "standards/tolerancepicture.h"
#include "ui/documentfollower.h"
#include "ui/screenfit.h"
#include "ui/servicemenu.h"
#include "ui/standards/standardslayout.h"
#include "ui/tform1.h"
#include "ui/tolerancepicturewidget.h"
#include "ui/usersettings.h"
#include "ui/windowmemory.h"

namespace veldrin::ui {
namespace {

using namespace standardswindow;
using sheet::Field;

constexpr std::string_view kNotFound = "не найдено в открытых источниках";
constexpr std::string_view kNoBody = "Корпус не выбран («Корпус»): L, l, dx, A, H и Lx не показаны";
const QString kNutFieldKey = QStringLiteral("standards/nutField");

// One line of the table: "*" in a key stands for the chosen nut field.
struct ValueRow {
    std::string_view label;
    std::string_view key;
    std::string_view unit;
    std::string_view source;
};
constexpr std::array kValueRows{
    ValueRow{"Класс метчика", "tap.iso", "", standards::kTapSource},
    ValueRow{"D2 гайки наиб.", "nut.*.D2.max", "мм", standards::kNutSource},
    ValueRow{"D2 гайки наим.", "nut.*.D2.min", "мм", standards::kNutSource},
    ValueRow{"D1 гайки наиб.", "nut.*.D1.max", "мм", standards::kNutSource},
    ValueRow{"D1 гайки наим.", "nut.*.D1.min", "мм", standards::kNutSource},
    ValueRow{"D гайки наим.", "nut.*.D.min", "мм", standards::kNutSource},
    ValueRow{"d2 метчика наиб.", "tap.d2.max", "мм", standards::kTapSource},
    ValueRow{"d2 метчика наим.", "tap.d2.min", "мм", standards::kTapSource},
    ValueRow{"Верх. откл. esd2", "tap.esd2", "мм", standards::kTapSource},
    ValueRow{"Нижн. откл. eid2", "tap.eid2", "мм", standards::kTapSource},
    ValueRow{"d метчика наим.", "tap.d.min", "мм", standards::kMajorDiameterSource},
    ValueRow{"d1 метчика наиб.", "tap.d1.max", "мм", kNotFound},
    ValueRow{"Верх. откл. esd", "tap.esd", "мм", kNotFound},
    ValueRow{"Нижн. откл. eid", "tap.eid", "мм", standards::kMajorDiameterSource},
    ValueRow{"Шага TP/2", "tap.TP2", "мм", kNotFound},
    ValueRow{"Пол. угла alfa/2", "tap.alfa2", "мин", standards::kHalfAngleSource},
    ValueRow{"Запас delta2", "delta2", "мм", standards::kFormulaSource},
    ValueRow{"Разбивка б2", "b2.*", "мм", standards::kFormulaSource},
    ValueRow{"Отв. под резьбу", "hole", "мм", standards::kHoleSource},
    ValueRow{"Верх. откл. отв.", "hole.upper", "мм", standards::kHoleSource},
    ValueRow{"Сверло", "drill", "мм", standards::kChartDrillSource},
    ValueRow{"Длина L", "body.L", "мм", standards::kBodySource},
    ValueRow{"Длина резьбы l", "body.l", "мм", standards::kBodySource},
    ValueRow{"Хвостовик dx", "body.d1", "мм", standards::kBodySource},
    ValueRow{"Квадрат A", "body.a", "мм", standards::kBodySource},
    ValueRow{"Длина квадрата H", "body.l3", "мм", standards::kBodySource},
    ValueRow{"Хвостовик Lx", "body.Lx", "мм", standards::kLxSource},
};

// A row's source as this design has it: the tap's limits and the body each come from one of
// several tables, and a value left blank has none.
std::string_view sourceOf(const ValueRow& row, const standards::DesignStandards& found, const standards::TapLimits* tap,
                          const std::string& value) {
    const std::string_view key = row.key;
    if (value.empty() && row.source == standards::kMajorDiameterSource) return kNotFound;
    if (key.starts_with("tap.") && row.source == standards::kTapSource && tap != nullptr &&
        tap->source == standards::TapLimitsSource::MakersTable)
        return standards::kMakersTapSource;
    if (key.starts_with("tap.") && row.source == standards::kTapSource && found.tapClass == 4)
        return standards::kMakersClassSource;
    if (key.starts_with("body.") && key != "body.Lx" && found.body == standards::BodyStandard::Iso529)
        return standards::kIso529Source;
    return row.source;
}

// How the question names a field: by its quantity, as the designer knows it.
std::string fieldTitle(Field f) {
    static const std::map<Field, std::string_view> titles{
        {Field::Edit35, "esd"},  {Field::Edit36, "eid"},    {Field::Edit38, "esd2"},   {Field::Edit39, "eid2"},
        {Field::Edit41, "TP/2"}, {Field::Edit42, "alfa/2"}, {Field::Edit43, "delta2"}, {Field::Edit44, "б2"},
        {Field::Edit14, "L"},    {Field::Edit6, "dx"},      {Field::Edit11, "A"},      {Field::Edit10, "H"},
        {Field::Edit5, "Lx"},
    };
    return std::string(titles.at(f));
}

std::string joined(const std::vector<std::string>& parts, std::string_view glue) {
    std::string text;
    for (const std::string& part : parts) {
        if (!text.empty()) text += glue;
        text += part;
    }
    return text;
}

// Whether D×P is a standard thread, and if not, the standard pitches for D.
std::string seriesText(const standards::DesignStandards& found, const std::string& pitches) {
    if (!found.error.empty()) return {};
    std::string text;
    if (found.kind == standards::PitchKind::Coarse) text = "Стандартная резьба, крупный шаг";
    else if (found.kind == standards::PitchKind::Fine) text = "Стандартная резьба, мелкий шаг";
    else if (pitches.empty()) text = "Нестандартная резьба: диаметра D нет в ряду";
    else text = "Нестандартная резьба; стандартные шаги для D: " + pitches;
    const bool gostOnly =
        found.kind != standards::PitchKind::None && found.listedBy == standards::SeriesStandard::Gost8724;
    return text + " (" + std::string(gostOnly ? standards::kGostSeriesSource : standards::kSeriesSource) + ")";
}

// Said when the thread has changed since the standards' values were last transferred: those
// values stay in the sheet, and belong to the old thread.
std::string staleTransferNote(const document::DesignDocument& document) {
    const std::optional<document::TransferredStandards>& last = document.lastTransfer();
    if (!last || *last == document::threadOf(document.sheet())) return {};
    return "В листе значения стандарта для D " + last->diameter + " мм, P " + last->pitch + " мм, класса " +
           last->toleranceClass + ", поля «" + last->toleranceField +
           "»: резьба с тех пор изменена, перенесите их заново.";
}

}  // namespace

StandardsWindow::StandardsWindow(document::DesignDocument& document, std::function<char()> separator, QWidget* parent)
    : QDialog(parent), document_(document), separator_(std::move(separator)) {
    setObjectName(QStringLiteral("StandardsWindow"));
    setWindowTitle(qt::toQString(kCaption));
    setFont(qt::fontOf(kFont));
    resize(kClient.width, kClient.height);
    for (const Control& c : kControls) {
        QWidget* widget = nullptr;
        switch (c.kind) {
            case Kind::Label: {
                auto* label = new QLabel(qt::toQString(c.text), this);
                label->setTextFormat(Qt::PlainText);
                label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
                widget = label;
                break;
            }
            case Kind::Notes: {
                auto* notes = new QPlainTextEdit(this);
                notes->setReadOnly(true);
                widget = notes;
                break;
            }
            case Kind::NutList:
            case Kind::BodyList: widget = new QComboBox(this); break;
            case Kind::Table: widget = new QTableWidget(this); break;
            case Kind::Picture: widget = new TolerancePictureWidget(this); break;
            case Kind::Button: widget = new QPushButton(qt::toQString(c.text), this); break;
        }
        widget->setObjectName(qt::toQString(c.name));
        widget->setGeometry(c.place.left, c.place.top, c.place.width, c.place.height);
    }
    threadLabel_ = findChild<QLabel*>(QStringLiteral("ThreadLabel"));
    seriesLabel_ = findChild<QLabel*>(QStringLiteral("SeriesLabel"));
    notesBox_ = findChild<QPlainTextEdit*>(QStringLiteral("NotesBox"));
    nutBox_ = findChild<QComboBox*>(QStringLiteral("NutFieldBox"));
    bodyBox_ = findChild<QComboBox*>(QStringLiteral("BodyBox"));
    table_ = findChild<QTableWidget*>(QStringLiteral("ValuesTable"));
    transferButton_ = findChild<QPushButton*>(QStringLiteral("TransferButton"));
    picture_ = findChild<TolerancePictureWidget*>(QStringLiteral("TolerancePicture"));

    table_->setColumnCount(static_cast<int>(kColumnTitles.size()));
    table_->setRowCount(static_cast<int>(kValueRows.size()));
    for (std::size_t i = 0; i < kColumnTitles.size(); ++i) {
        table_->setHorizontalHeaderItem(static_cast<int>(i), new QTableWidgetItem(qt::toQString(kColumnTitles[i])));
        table_->setColumnWidth(static_cast<int>(i), kColumnWidths[i]);
    }
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setMinimumSectionSize(kRowHeight);
    table_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    table_->horizontalHeader()->setFixedHeight(kHeaderHeight);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // From the keyboard: Tab leaves the table for the buttons, the current row shows where
    // the focus is, and Return closes the window rather than writing into the sheet.
    table_->setTabKeyNavigation(false);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    findChild<QPushButton*>(QStringLiteral("CloseButton"))->setDefault(true);

    for (const standards::BodyName& body : standards::kBodyNames) bodyBox_->addItem(qt::toQString(body.shown));
    readDesign();
    connect(nutBox_, &QComboBox::currentIndexChanged, this, &StandardsWindow::showValues);
    connect(nutBox_, &QComboBox::activated, this,
            [this] { userSettings().setValue(kNutFieldKey, nutBox_->currentText()); });
    connect(bodyBox_, &QComboBox::currentIndexChanged, this, [this] {
        lookUp();
        showValues();
    });
    connect(transferButton_, &QPushButton::clicked, this, &StandardsWindow::transfer);
    connect(findChild<QPushButton*>(QStringLiteral("CloseButton")), &QPushButton::clicked, this, &QDialog::accept);
    table_->setCurrentCell(0, 0);
    // The stored layout keeps its size inside a scroll area, so the window can be made
    // smaller, as on a small screen, and never needs to be larger.
    scrollContents(*this);
    setMaximumSize(kClient.width, kClient.height);
    keepOnScreen(*this, "standards", Remembered::Size);
    followDocument(*this, document_, [this](document::DesignDocument::Change change) {
        if (change != document::DesignDocument::Change::ModifiedChanged) readDesign();
    });
}

// The thread, the standards' values for it and the nut fields they list, from the sheet as
// it stands.
void StandardsWindow::readDesign() {
    const sheet::DesignSheet& sheet = document_.sheet();
    threadLabel_->setText(qt::toQString("D " + sheet.text(Field::Edit2) + " мм, P " + sheet.text(Field::ComboBox3) +
                                        " мм; класс " + sheet.text(Field::Edit1) + "; поле «" +
                                        sheet.text(Field::ComboBox4) + "»; «" + sheet.text(Field::ComboBox8) + "»"));
    lookUp();
    const QSignalBlocker quiet(nutBox_);
    nutBox_->clear();
    // The list opens on the field the values are shown for by default, the first with a
    // hole, unless the user chose another before.
    for (const standards::NutFieldLimits& nut : found_.nuts) nutBox_->addItem(qt::toQString(nut.field.name));
    if (const standards::NutFieldLimits* nut = standards::chosenNut(found_, {}))
        nutBox_->setCurrentText(qt::toQString(nut->field.name));
    if (const int remembered = nutBox_->findText(userSettings().value(kNutFieldKey).toString()); remembered >= 0)
        nutBox_->setCurrentIndex(remembered);
    showValues();
}

void StandardsWindow::lookUp() {
    const auto body = standards::kBodyNames[static_cast<std::size_t>(std::max(0, bodyBox_->currentIndex()))].standard;
    found_ = standards::lookUpStandards(document_.sheet(), separator_(), body);
}

std::string StandardsWindow::chosenNut() const { return qt::toStdString(nutBox_->currentText()); }

void StandardsWindow::showValues() {
    const char separator = separator_();
    const std::string nut = chosenNut();
    std::map<std::string, std::string> values;
    if (found_.error.empty())
        for (auto& [key, value] : standards::standardsPairs(found_, nut, separator)) values[key] = value;

    seriesLabel_->setText(qt::toQString(seriesText(found_, values["series.pitches"])));

    for (std::size_t i = 0; i < kValueRows.size(); ++i) {
        const ValueRow& row = kValueRows[i];
        std::string key(row.key);
        if (const std::size_t star = key.find('*'); star != std::string::npos) key.replace(star, 1, nut);
        const std::string value = values[key];
        const std::array<std::string_view, 4> cells{
            row.label, value.empty() ? std::string_view("—") : value, row.unit,
            sourceOf(row, found_, standards::tapFor(found_, standards::chosenNut(found_, nut)), value)};
        for (std::size_t c = 0; c < cells.size(); ++c)
            table_->setItem(static_cast<int>(i), static_cast<int>(c), new QTableWidgetItem(qt::toQString(cells[c])));
    }
    std::vector<std::string> notes;
    if (found_.error.empty()) notes = standards::notesFor(found_, nut, separator);
    else notes.push_back(found_.error);
    if (found_.error.empty() && found_.body == standards::BodyStandard::None) notes.emplace_back(kNoBody);
    if (const std::string stale = staleTransferNote(document_); !stale.empty()) notes.insert(notes.begin(), stale);
    notesBox_->setPlainText(qt::toQString(joined(notes, "\n")));
    showPicture(values);
    transferButton_->setEnabled(found_.error.empty() && !standards::fieldWrites(found_, nut, separator).empty());
}

// The figure of the tap classes for the design's D×P, the chosen nut field and the tap's
// class; its title names them, with the basic D2 the deviations are measured from.
void StandardsWindow::showPicture(std::map<std::string, std::string>& values) {
    if (!found_.error.empty()) {
        picture_->show(std::nullopt, {});
        return;
    }
    const std::string nut = chosenNut();
    std::optional<standards::TolerancePicture> picture = standards::tolerancePicture(found_, nut);
    std::string title = "M" + calc::numberToText(found_.diameter, separator_()) + "×" +
                        calc::numberToText(found_.pitch, separator_()) + ", поле " + nut;
    if (!values["tap.iso"].empty()) title += ", метчик " + values["tap.iso"];
    if (picture)
        title += "; мкм от D2 = " + standards::millimetresText(picture->basicPitchDiameterUm, separator_()) + " мм";
    picture_->show(std::move(picture), title);
}

void StandardsWindow::transfer() {
    sheet::DesignSheet& sheet = document_.sheet();
    const char separator = separator_();
    const std::string nut = chosenNut();
    const std::vector<standards::FieldWrite> writes = standards::fieldWrites(found_, nut, separator);
    if (writes.empty()) return;
    // One question covers what the designer must agree to: the makers' class for class 4, a
    // body whose thread is shorter than Lр, and the texts of the designer's own.
    std::vector<std::string> asks;
    if (standards::writesMakersClass(found_, nut)) {
        const standards::TapLimits* tap = standards::tapFor(found_, standards::chosenNut(found_, nut));
        asks.push_back("Класса точности 4 нет в ISO 2857: будут перенесены пределы ISO" +
                       std::to_string(tap->tapClass) + ", которые таблицы изготовителей дают для поля " + nut + ".");
    }
    if (const std::string warning = standards::bodyWarning(found_, separator); !warning.empty())
        asks.push_back(warning + ".");
    std::vector<std::string> own;
    for (Field f : standards::fieldsHoldingWork(sheet, writes)) own.push_back(fieldTitle(f));
    if (!own.empty()) asks.push_back("Поля " + joined(own, ", ") + " содержат ваши тексты.");
    if (!asks.empty()) {
        const QString question = qt::toQString(joined(asks, "\n") + "\nПеренести значения стандарта в лист?");
        if (QMessageBox::question(this, qt::toQString(kCaption), question, QMessageBox::Yes | QMessageBox::No,
                                  QMessageBox::No) != QMessageBox::Yes)
            return;
    }
    standards::applyWrites(sheet, writes);
    document_.noteTransfer(document::threadOf(sheet));
    document_.noteEdit();
    std::vector<std::string> written;
    written.reserve(writes.size());
    for (const standards::FieldWrite& w : writes) written.push_back(fieldTitle(w.field));
    std::string said = "Перенесено в лист: " + joined(written, ", ");
    if (const std::string lx = standards::untransferredShankLength(found_); !lx.empty()) said += "\n" + lx;
    notesBox_->setPlainText(qt::toQString(said));
}

void installStandardsCommand(TForm1& form, document::DesignDocument& document) {
    form.serviceMenu().addCommand("Стандарты…", QKeySequence(Qt::CTRL | Qt::Key_T), [&form, &document] {
        StandardsWindow window(
            document, [&form] { return form.decimalSeparator(); }, &form);
        window.exec();
    });
}

}  // namespace veldrin::ui
