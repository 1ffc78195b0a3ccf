// SPDX-License-Identifier: GPL-3.0-or-later
// The "Стандарты" window as a user meets it: opened from "Сервис" by its shortcut, the
// values and notes it shows, the body choice, "Перенести в лист" with and without the
// question, the set-type refusal and the class-4 item.

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cmath>

#include "document/designdocument.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestcase.h"
#include "ui/standards/standardswindow.h"
#include "ui/tolerancepicturewidget.h"
#include "ui/usersettings.h"

using veldrin::ui::StandardsWindow;
using veldrin::ui::TForm1;
using veldrin::ui::test::control;
using veldrin::ui::test::shownText;
using veldrin::ui::test::typeInto;
using veldrin::ui::test::whenModalOpens;

namespace {

void pick(TForm1& form, const char* list, const QString& item) {
    auto* combo = control<QComboBox>(form, list);
    const int index = combo->findText(item);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// The value column of the row whose first column reads label.
QString shownValue(StandardsWindow& window, const QString& label) {
    auto* table = control<QTableWidget>(window, "ValuesTable");
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == label) return table->item(row, 1)->text();
    return QStringLiteral("<no row>");
}

// The thread D×P in a document of its own, for a window opened on it without the main window.
void writeThread(veldrin::document::DesignDocument& document, const char* d, const char* p) {
    document.sheet().write(veldrin::sheet::Field::Edit2, d);
    document.sheet().write(veldrin::sheet::Field::ComboBox3, p);
}

char comma() { return ','; }

}  // namespace

class StandardsWindowTest : public veldrin::ui::test::WindowTestCase {
    Q_OBJECT

private slots:
    void init() {
        WindowTestCase::init();
        // M16x2, class 2 for "5G,5H6H,6H" (the assist sets it), a single tap.
        typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("16"));
        typeInto(control<QComboBox>(form(), "ComboBox3")->lineEdit(), QStringLiteral("2"));
        pick(form(), "ComboBox4", QStringLiteral("5G,5H6H,6H"));
        pick(form(), "ComboBox8", QStringLiteral("1 шт"));
    }

    void showsTheLimitsOfTheChosenNutFieldAndTheTap();
    void transferWritesTheFieldsWithoutAQuestionOverDefaults();
    void transferAsksBeforeReplacingTheDesignersTexts();
    void roughTapOfASetShowsTheNutAndWritesNothing();
    void bodyChoiceFillsPageFourOfM10();
    void bodyAsksBeforeReplacingTheDesignersShank();
    void classFourTransfersTheMakersClassOnlyWhenAsked();
    void gostOnlyPitchIsMarkedByItsStandard();
    void aThreadChangedSinceATransferIsPointedOut();
    void followsItsDocumentWithoutTheMainWindow();
    void worksFromTheKeyboard();
    void remembersTheNutField();
    void classFourWithNoFieldOpensOnSixH();
    void thePictureShowsTheListedLimitsAndFollowsFieldAndClass();

private:
    // The shortcut works while the main window is the active one, as after a modal window.
    void openByShortcut() {
        form().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form()));
        QTest::keyClick(&form(), Qt::Key_T, Qt::ControlModifier);
    }
};

void StandardsWindowTest::showsTheLimitsOfTheChosenNutFieldAndTheTap() {
    QStringList seen;
    bool childOfForm1 = false;
    whenModalOpens<StandardsWindow>([&](StandardsWindow& w) {
        childOfForm1 = w.parentWidget() == &form();
        seen << w.windowTitle() << control<QLabel>(w, "SeriesLabel")->text();
        // The list opens on the item's first field with a hole: 5H6H, since ГОСТ 19257 has no 5G.
        auto* nut = control<QComboBox>(w, "NutFieldBox");
        seen << nut->currentText() << shownValue(w, "Отв. под резьбу") << shownValue(w, "D2 гайки наиб.");
        nut->setCurrentIndex(nut->findText("5G"));
        seen << shownValue(w, "D2 гайки наиб.") << shownValue(w, "Верх. откл. esd2")
             << shownValue(w, "Нижн. откл. eid2") << shownValue(w, "Разбивка б2") << shownValue(w, "Шага TP/2")
             << shownValue(w, "Отв. под резьбу") << control<QPlainTextEdit>(w, "NotesBox")->toPlainText();
        nut->setCurrentIndex(nut->findText("6H"));
        seen << shownValue(w, "D2 гайки наиб.") << shownValue(w, "Разбивка б2") << shownValue(w, "Отв. под резьбу")
             << shownValue(w, "Класс метчика") << shownValue(w, "Сверло");
    });
    openByShortcut();
    QVERIFY(childOfForm1);
    QCOMPARE(seen.size(), 17);
    QCOMPARE(seen[0], QStringLiteral("Стандарты"));
    QVERIFY(seen[1].startsWith(QStringLiteral("Стандартная резьба, крупный шаг")));
    // ГОСТ 19257-73, Table 1 (ajdocs.ru/gsp/23833/2): M16x2 "4H5H; 5H; 5H6H; 6H; 7H" 13,90.
    QCOMPARE(seen[2], QStringLiteral("5H6H"));
    QCOMPARE(seen[3], QStringLiteral("13,9"));
    QCOMPARE(seen[4], QStringLiteral("14,871"));
    // 5G: D2 14,701 + EI 0,038 + TD2(5) 0,170; class 2: +0,3t..+0,5t of t = 0,170.
    QCOMPARE(seen[5], QStringLiteral("14,909"));
    QCOMPARE(seen[6], QStringLiteral("0,085"));
    QCOMPARE(seen[7], QStringLiteral("0,051"));
    QCOMPARE(seen[8], QStringLiteral("0,123"));
    QCOMPARE(seen[9], QStringLiteral("—"));
    QCOMPARE(seen[10], QStringLiteral("—"));
    QVERIFY(seen[11].contains(QStringLiteral("Поле 5G: отверстия под резьбу нет")));
    QVERIFY(seen[11].contains(QStringLiteral("TP/2 метчика")));
    QCOMPARE(seen[12], QStringLiteral("14,913"));
    QCOMPARE(seen[13], QStringLiteral("0,127"));
    QCOMPARE(seen[14], QStringLiteral("13,9"));
    QCOMPARE(seen[15], QStringLiteral("ISO2"));
    // The makers' drill charts read stop at M12.
    QCOMPARE(seen[16], QStringLiteral("—"));
}

void StandardsWindowTest::transferWritesTheFieldsWithoutAQuestionOverDefaults() {
    bool questionAsked = false;
    whenModalOpens<StandardsWindow>([&](StandardsWindow& w) {
        QTest::mouseClick(control<QPushButton>(w, "TransferButton"), Qt::LeftButton);
        questionAsked = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
    });
    openByShortcut();
    QVERIFY(!questionAsked);
    QCOMPARE(shownText(form(), "Edit38"), QStringLiteral("0,085"));
    QCOMPARE(shownText(form(), "Edit39"), QStringLiteral("0,051"));
    QCOMPARE(shownText(form(), "Edit42"), QStringLiteral("±20"));
    QCOMPARE(shownText(form(), "Edit43"), QStringLiteral("0,034"));
    QCOMPARE(shownText(form(), "Edit44"), QStringLiteral("0,085"));  // 5H6H: 14,871 - 14,786
    QCOMPARE(shownText(form(), "Edit35"), QString());
    QCOMPARE(shownText(form(), "Edit14"), QStringLiteral("Lр+Lx"));  // no body chosen
}

void StandardsWindowTest::transferAsksBeforeReplacingTheDesignersTexts() {
    typeInto(control<QLineEdit>(form(), "Edit39"), QStringLiteral("0,05"));
    QString question;
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        whenModalOpens<StandardsWindow>([&](StandardsWindow& w) {
            whenModalOpens<QMessageBox>([&](QMessageBox& box) {
                question = box.text();
                box.button(answer)->click();
            });
            QTest::mouseClick(control<QPushButton>(w, "TransferButton"), Qt::LeftButton);
        });
        openByShortcut();
        QVERIFY2(question.startsWith(QStringLiteral("Поля eid2 содержат ваши тексты.")), qPrintable(question));
        QVERIFY(!question.contains(QStringLiteral("Edit")));
        if (answer == QMessageBox::No) {
            QCOMPARE(shownText(form(), "Edit39"), QStringLiteral("0,05"));
            QCOMPARE(shownText(form(), "Edit38"), QString());
        } else {
            QCOMPARE(shownText(form(), "Edit39"), QStringLiteral("0,051"));
            QCOMPARE(shownText(form(), "Edit38"), QStringLiteral("0,085"));
        }
    }
}

void StandardsWindowTest::roughTapOfASetShowsTheNutAndWritesNothing() {
    pick(form(), "ComboBox8", QStringLiteral("3х шт/черновой"));
    bool transferEnabled = true;
    QString notes, nutD2, tapEsd2;
    whenModalOpens<StandardsWindow>([&](StandardsWindow& w) {
        auto* transfer = control<QPushButton>(w, "TransferButton");
        transferEnabled = transfer->isEnabled();
        QTest::mouseClick(transfer, Qt::LeftButton);
        notes = control<QPlainTextEdit>(w, "NotesBox")->toPlainText();
        nutD2 = shownValue(w, "D2 гайки наиб.");
        tapEsd2 = shownValue(w, "Верх. откл. esd2");
    });
    openByShortcut();
    QVERIFY(!transferEnabled);
    QVERIFY(notes.contains(QStringLiteral("Для чернового и среднего метчиков")));
    QCOMPARE(nutD2, QStringLiteral("14,871"));
    QCOMPARE(tapEsd2, QStringLiteral("—"));
    QCOMPARE(shownText(form(), "Edit38"), QString());
    QCOMPARE(shownText(form(), "Edit43"), QStringLiteral("esd2-eid2"));
}

void StandardsWindowTest::bodyChoiceFillsPageFourOfM10() {
    // M10x1,5, a single tap: "Расчет" gives Lр 30; a DIN 371 body (Yamawa 2016-17, p. 123)
    // is L 100, l 23, shank 10, square 8 by 11, so Lx = 100 - 30, and its thread is shorter
    // than Lр: the window warns and writes only when the designer agrees.
    typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("10"));
    typeInto(control<QComboBox>(form(), "ComboBox3")->lineEdit(), QStringLiteral("1,5"));
    QTest::mouseClick(control<QPushButton>(form(), "Button1"), Qt::LeftButton);
    QCOMPARE(shownText(form(), "Edit15"), QStringLiteral("30"));
    QStringList seen;
    QString question;
    whenModalOpens<StandardsWindow>([&](StandardsWindow& w) {
        seen << shownValue(w, "Длина L");
        auto* body = control<QComboBox>(w, "BodyBox");
        body->setCurrentIndex(body->findText("DIN 371"));
        seen << shownValue(w, "Длина L") << shownValue(w, "Длина резьбы l") << shownValue(w, "Хвостовик Lx");
        body->setCurrentIndex(body->findText("DIN 376"));
        seen << shownValue(w, "Длина L") << control<QPlainTextEdit>(w, "NotesBox")->toPlainText();
        body->setCurrentIndex(body->findText("DIN 371"));
        seen << control<QPlainTextEdit>(w, "NotesBox")->toPlainText();
        whenModalOpens<QMessageBox>([&](QMessageBox& box) {
            question = box.text();
            box.button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(control<QPushButton>(w, "TransferButton"), Qt::LeftButton);
    });
    openByShortcut();
    QCOMPARE(seen.size(), 7);
    QCOMPARE(seen[0], QStringLiteral("—"));
    QCOMPARE(seen[1], QStringLiteral("100"));
    QCOMPARE(seen[2], QStringLiteral("23"));
    QCOMPARE(seen[3], QStringLiteral("70"));
    QCOMPARE(seen[4], QStringLiteral("—"));
    QVERIFY(seen[5].contains(QStringLiteral("Корпус DIN 376: размера 10×1,5 нет в таблице")));
    QVERIFY(!seen[5].contains(QStringLiteral("Корпус не выбран")));
    QVERIFY(seen[6].contains(QStringLiteral("l = 23 мм меньше Lр = 30 мм")));
    QVERIFY(question.contains(QStringLiteral("l = 23 мм меньше Lр = 30 мм")));
    QCOMPARE(shownText(form(), "Edit14"), QStringLiteral("100"));
    QCOMPARE(shownText(form(), "Edit5"), QStringLiteral("70"));
    QCOMPARE(shownText(form(), "Edit6"), QStringLiteral("10"));
    QCOMPARE(shownText(form(), "Edit11"), QStringLiteral("8"));
    QCOMPARE(shownText(form(), "Edit10"), QStringLiteral("11"));
    QCOMPARE(shownText(form(), "Edit38"), QStringLiteral("0,07"));
}

void StandardsWindowTest::bodyAsksBeforeReplacingTheDesignersShank() {
    typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("10"));
    typeInto(control<QComboBox>(form(), "ComboBox3")->lineEdit(), QStringLiteral("1,5"));
    typeInto(control<QLineEdit>(form(), "Edit6"), QStringLiteral("9"));
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question;
        QString said;
        whenModalOpens<StandardsWindow>([&](StandardsWindow& w) {
            auto* body = control<QComboBox>(w, "BodyBox");
            body->setCurrentIndex(body->findText("DIN 371"));
            whenModalOpens<QMessageBox>([&](QMessageBox& box) {
                question = box.text();
                box.button(answer)->click();
            });
            QTest::mouseClick(control<QPushButton>(w, "TransferButton"), Qt::LeftButton);
            said = control<QPlainTextEdit>(w, "NotesBox")->toPlainText();
        });
        openByShortcut();
        QVERIFY(question.contains(QStringLiteral("dx")));
        QVERIFY(!question.contains(QStringLiteral("Edit")));  // fields are named as the designer knows them
        QCOMPARE(shownText(form(), "Edit6"), answer == QMessageBox::Yes ? QStringLiteral("10") : QStringLiteral("9"));
        // No "Расчет" yet, so no Lр and no Lx, and the window says so after the transfer.
        QCOMPARE(shownText(form(), "Edit5"), QStringLiteral("Lр+X"));
        if (answer == QMessageBox::Yes)
            QVERIFY2(said.contains(QStringLiteral("Lx не перенесена: нет Lр")), qPrintable(said));
    }
}

void StandardsWindowTest::classFourTransfersTheMakersClassOnlyWhenAsked() {
    pick(form(), "ComboBox4", QStringLiteral("6H,7H,8H"));
    QCOMPARE(shownText(form(), "Edit1"), QStringLiteral("4"));
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        QString question, tapClass;
        whenModalOpens<StandardsWindow>([&](StandardsWindow& w) {
            auto* nut = control<QComboBox>(w, "NutFieldBox");
            nut->setCurrentIndex(nut->findText("7H"));
            tapClass = shownValue(w, "Класс метчика");
            whenModalOpens<QMessageBox>([&](QMessageBox& box) {
                question = box.text();
                box.button(answer)->click();
            });
            QTest::mouseClick(control<QPushButton>(w, "TransferButton"), Qt::LeftButton);
        });
        openByShortcut();
        QCOMPARE(tapClass, QStringLiteral("ISO3"));
        QVERIFY(question.contains(QStringLiteral("Класса точности 4 нет в ISO 2857")));
        // M16x2, ISO3 of t = 0,170: +0,085..+0,119.
        QCOMPARE(shownText(form(), "Edit38"), answer == QMessageBox::Yes ? QStringLiteral("0,119") : QString());
        QCOMPARE(shownText(form(), "Edit1"), QStringLiteral("4"));
    }
}

void StandardsWindowTest::gostOnlyPitchIsMarkedByItsStandard() {
    // M36x1 is in ГОСТ 8724-81's Table 1 but not in ISO 261's selection.
    typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("36"));
    typeInto(control<QComboBox>(form(), "ComboBox3")->lineEdit(), QStringLiteral("1"));
    QString series;
    whenModalOpens<StandardsWindow>([&](StandardsWindow& w) { series = control<QLabel>(w, "SeriesLabel")->text(); });
    openByShortcut();
    QCOMPARE(series, QStringLiteral("Стандартная резьба, мелкий шаг (ГОСТ 8724-81, табл. 1 (нет в ISO 261))"));
}

// The M16x2 tolerances stay in the sheet after the thread becomes M10x1,5: the window says
// so when it opens again, and says nothing while the thread is the one transferred for.
void StandardsWindowTest::aThreadChangedSinceATransferIsPointedOut() {
    QString notesAfterTransfer;
    whenModalOpens<StandardsWindow>(
        [&](StandardsWindow& w) { QTest::mouseClick(control<QPushButton>(w, "TransferButton"), Qt::LeftButton); });
    openByShortcut();
    whenModalOpens<StandardsWindow>(
        [&](StandardsWindow& w) { notesAfterTransfer = control<QPlainTextEdit>(w, "NotesBox")->toPlainText(); });
    openByShortcut();
    QVERIFY(!notesAfterTransfer.contains(QStringLiteral("перенесите их заново")));

    typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("10"));
    typeInto(control<QComboBox>(form(), "ComboBox3")->lineEdit(), QStringLiteral("1,5"));
    QString notes;
    whenModalOpens<StandardsWindow>(
        [&](StandardsWindow& w) { notes = control<QPlainTextEdit>(w, "NotesBox")->toPlainText(); });
    openByShortcut();
    QVERIFY2(notes.startsWith(QStringLiteral("В листе значения стандарта для D 16 мм, P 2 мм, класса 2, поля "
                                             "«5G,5H6H,6H»: резьба с тех пор изменена, перенесите их заново.")),
             qPrintable(notes));
}

// The window shows the document it was given, and shows it anew when the document holds
// another design, with no main window to tell it.
void StandardsWindowTest::followsItsDocumentWithoutTheMainWindow() {
    veldrin::document::DesignDocument document;
    writeThread(document, "10", "1,25");
    StandardsWindow window(document, comma, nullptr);
    QVERIFY(control<QLabel>(window, "ThreadLabel")->text().startsWith(QStringLiteral("D 10 мм, P 1,25 мм")));
    QVERIFY(
        control<QLabel>(window, "SeriesLabel")->text().startsWith(QStringLiteral("Стандартная резьба, мелкий шаг")));
    document.startNew();  // D 16, P 2,5
    QVERIFY(control<QLabel>(window, "ThreadLabel")->text().startsWith(QStringLiteral("D 16 мм, P 2,5 мм")));
    QVERIFY(!control<QLabel>(window, "SeriesLabel")->text().contains(QStringLiteral("мелкий шаг")));
}

void StandardsWindowTest::worksFromTheKeyboard() {
    QStringList focusPath;
    bool tableShowsItsCurrentRow = false;
    bool notesFit = false;
    whenModalOpens<StandardsWindow>([&](StandardsWindow& w) {
        // The keys go where the focus is, in this window once the system has activated it
        // (qWaitForWindowActive would count the main window's activation as this one's).
        QTRY_COMPARE(QApplication::activeWindow(), &w);
        auto* table = control<QTableWidget>(w, "ValuesTable");
        table->setFocus(Qt::TabFocusReason);
        tableShowsItsCurrentRow = table->currentRow() == 0 && table->selectionModel()->isRowSelected(0);
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            focusPath << QApplication::focusWidget()->objectName();
        }
        // Notes longer than their place can be scrolled to the end.
        auto* notes = control<QPlainTextEdit>(w, "NotesBox");
        notes->setPlainText(QString(40, QLatin1Char('x')).append(QStringLiteral(" слово")).repeated(20));
        QApplication::processEvents();
        notesFit = notes->verticalScrollBar()->maximum() > 0;
        table->setFocus(Qt::TabFocusReason);
        QTest::keyClick(table, Qt::Key_Return);
    });
    openByShortcut();
    QVERIFY(tableShowsItsCurrentRow);
    QVERIFY2(focusPath.contains(QStringLiteral("TransferButton")) && focusPath.contains(QStringLiteral("CloseButton")),
             qPrintable(focusPath.join(QLatin1Char(' '))));
    QVERIFY(notesFit);
    QCOMPARE(shownText(form(), "Edit38"), QString());  // Return closed the window, wrote nothing
    QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
}

void StandardsWindowTest::remembersTheNutField() {
    whenModalOpens<StandardsWindow>([](StandardsWindow& w) {
        auto* nut = control<QComboBox>(w, "NutFieldBox");
        const int index = nut->findText(QStringLiteral("6H"));
        nut->setCurrentIndex(index);
        emit nut->activated(index);
    });
    openByShortcut();
    QString shown;
    whenModalOpens<StandardsWindow>(
        [&shown](StandardsWindow& w) { shown = control<QComboBox>(w, "NutFieldBox")->currentText(); });
    openByShortcut();
    QCOMPARE(shown, QStringLiteral("6H"));
}

// A design whose field is not chosen yet, with the class at its default 4, opens on 6H of
// the class-4 item with the makers' ISO2, and says so; the sheet keeps its empty field.
void StandardsWindowTest::classFourWithNoFieldOpensOnSixH() {
    veldrin::document::DesignDocument document;
    writeThread(document, "16", "2");
    StandardsWindow window(document, comma, nullptr);
    QCOMPARE(control<QComboBox>(window, "NutFieldBox")->currentText(), QStringLiteral("6H"));
    QCOMPARE(control<QComboBox>(window, "NutFieldBox")->count(), 3);
    QCOMPARE(shownValue(window, "Класс метчика"), QStringLiteral("ISO2"));
    QVERIFY(control<QPlainTextEdit>(window, "NotesBox")
                ->toPlainText()
                .contains(QStringLiteral("Поле допуска (ComboBox4) не выбрано")));
    QCOMPARE(QString::fromStdString(document.sheet().text(veldrin::sheet::Field::ComboBox4)), QString());
}

// The figure's numbers are the lists' values less the basic D2, and it is drawn anew for
// every field and class: M16x2, D2 14,701, t = 0,170.
void StandardsWindowTest::thePictureShowsTheListedLimitsAndFollowsFieldAndClass() {
    veldrin::document::DesignDocument document;
    writeThread(document, "16", "2");
    auto& sheet = document.sheet();
    sheet.write(veldrin::sheet::Field::ComboBox4, "5G,5H6H,6H");
    sheet.write(veldrin::sheet::Field::ComboBox8, "1 шт");
    sheet.write(veldrin::sheet::Field::Edit1, "2");
    StandardsWindow window(document, comma, nullptr);
    auto* picture = control<veldrin::ui::TolerancePictureWidget>(window, "TolerancePicture");
    const auto micrometres = [&](const QString& label) {
        return std::lround(shownValue(window, label).replace(QLatin1Char(','), QLatin1Char('.')).toDouble() * 1000);
    };
    const auto writtenOf = [&](const QString& band) {
        const std::vector<std::string> texts = picture->writtenTexts();
        for (std::size_t i = 0; i + 2 < texts.size(); i += 3)
            if (QString::fromStdString(texts[i]) == band)
                return QStringList{QString::fromStdString(texts[i + 1]), QString::fromStdString(texts[i + 2])};
        return QStringList{};
    };
    auto* nut = control<QComboBox>(window, "NutFieldBox");
    for (const char* field : {"5H6H", "5G", "6H"}) {
        nut->setCurrentIndex(nut->findText(QString::fromLatin1(field)));
        QVERIFY(picture->picture());
        const long basic = picture->picture()->basicPitchDiameterUm;
        QCOMPARE(basic, 14701L);
        const QStringList nutBand = writtenOf(QString::fromLatin1(field));
        QCOMPARE(nutBand.size(), 2);
        QCOMPARE(nutBand[0],
                 QString::fromStdString(veldrin::ui::micrometreText(micrometres("D2 гайки наиб.") - basic)));
        QCOMPARE(nutBand[1],
                 QString::fromStdString(veldrin::ui::micrometreText(micrometres("D2 гайки наим.") - basic)));
        QCOMPARE(writtenOf(QStringLiteral("ISO2")), (QStringList{QStringLiteral("+85"), QStringLiteral("+51")}));
        QCOMPARE(writtenOf(QStringLiteral("ISO2"))[0],
                 QString::fromStdString(veldrin::ui::micrometreText(micrometres("Верх. откл. esd2"))));
    }
    QCOMPARE(writtenOf(QStringLiteral("5G")).size(), 0);  // the figure shows the chosen field only
    QCOMPARE(writtenOf(QStringLiteral("6H")), (QStringList{QStringLiteral("+212"), QStringLiteral("0")}));
    QCOMPARE(writtenOf(QStringLiteral("ISO1")), (QStringList{QStringLiteral("+51"), QStringLiteral("+17")}));
    QCOMPARE(writtenOf(QStringLiteral("ISO3")), (QStringList{QStringLiteral("+119"), QStringLiteral("+85")}));

    // A change of class, as a handler makes it, marks another zone as the tap's.
    const auto chosenBand = [&] {
        for (const auto& band : picture->picture()->tapClasses)
            if (band.chosen) return QString::fromStdString(band.label);
        return QString();
    };
    QCOMPARE(chosenBand(), QStringLiteral("ISO2"));
    sheet.write(veldrin::sheet::Field::Edit1, "3");
    document.noteCalculationEnded();
    QCOMPARE(chosenBand(), QStringLiteral("ISO3"));
    QCOMPARE(shownValue(window, "Класс метчика"), QStringLiteral("ISO3"));
    sheet.write(veldrin::sheet::Field::ComboBox4, "4H,4H5H,5H");
    sheet.write(veldrin::sheet::Field::Edit1, "1");
    document.noteCalculationEnded();
    QCOMPARE(chosenBand(), QStringLiteral("ISO1"));
    // 4H5H: D2 +0 to +TD2(4) = +132, the item's first field with a hole.
    QCOMPARE(writtenOf(QStringLiteral("4H5H")), (QStringList{QStringLiteral("+132"), QStringLiteral("0")}));
}

QTEST_MAIN(StandardsWindowTest)
#include "standards_window_test.moc"
