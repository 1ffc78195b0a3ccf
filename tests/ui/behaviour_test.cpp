// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a user meets it: the sheet's texts on screen, "Расчет", the input
// assists through real picks and clicks, the error box, the locale's separator, "Инфо".

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <map>
#include <memory>

#include "sheet/field.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestcase.h"
#include "tests/support/workedexamples.h"
#include "ui/errorbox.h"
#include "ui/servicemenu.h"

using veldrin::testsupport::WorkedExample;
using veldrin::ui::TForm1;
using veldrin::ui::TForm2;
using veldrin::ui::test::control;
using veldrin::ui::test::shownText;
using veldrin::ui::test::typeInto;
using veldrin::ui::test::whenModalOpens;

namespace {

const QString kAzminHint =
    QStringLiteral("az=0,02..0,15 мм; для стали azmin=0,02..0,05 мм; для чугуна azmin=0,06..0,07 мм");
const QString kNutTapWarning = QStringLiteral("Гаечные метчики только для сквозных отверстий");

// Opens the list with a click on its arrow and clicks the item.
void pickWithMouse(QComboBox* combo, const QString& item) {
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, combo);
    QTest::mouseClick(combo, Qt::LeftButton, {}, arrow.center());
    QAbstractItemView* view = combo->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = combo->model()->index(combo->findText(item), 0);
    QVERIFY(index.isValid());
    // The list follows the mouse: the item under it becomes current, the click takes it.
    const QPoint itemCentre = view->visualRect(index).center();
    QTest::mouseMove(view->viewport(), itemCentre);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, itemCentre);
    QTRY_VERIFY(!view->isVisible());
}

// Moves through the closed list with the arrow key, as far as the item.
void pickWithKeyboard(QComboBox* combo, const QString& item) {
    combo->setFocus(Qt::TabFocusReason);
    const int target = combo->findText(item);
    QVERIFY(target >= 0);
    while (combo->currentIndex() != target)
        QTest::keyClick(combo, combo->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
}

// A click delivered as the window system delivers it, so that a modal window blocks it.
void clickThroughTheWindowSystem(TForm1& form, const char* name) {
    auto* target = control<QWidget>(form, name);
    QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, target->mapTo(&form, target->rect().center()));
}

void showPage(TForm1& form, int index) { control<QTabWidget>(form, "PageControl1")->setCurrentIndex(index); }

QString fieldName(veldrin::sheet::Field field) {
    const std::string_view name = veldrin::sheet::nameOf(field);
    return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

// Types into an edit box or an editable list, picks from a fixed list, on the field's page.
void enterText(TForm1& form, veldrin::sheet::Field field, const QString& text) {
    auto* target = control<QWidget>(form, fieldName(field));
    auto* pages = control<QTabWidget>(form, "PageControl1");
    for (int i = 0; i < pages->count(); ++i)
        if (pages->widget(i)->isAncestorOf(target)) pages->setCurrentIndex(i);
    if (auto* edit = qobject_cast<QLineEdit*>(target)) typeInto(edit, text);
    else if (auto* combo = qobject_cast<QComboBox*>(target); combo && combo->isEditable())
        typeInto(combo->lineEdit(), text);
    else pickWithKeyboard(qobject_cast<QComboBox*>(target), text);
    QCOMPARE(shownText(form, fieldName(field)), text);
}

std::map<QString, QString> everyShownText(const TForm1& form) {
    std::map<QString, QString> texts;
    for (const auto& spec : veldrin::sheet::allFields()) {
        const QString name = QString::fromUtf8(spec.name.data(), static_cast<qsizetype>(spec.name.size()));
        texts[name] = shownText(form, name);
    }
    return texts;
}

}  // namespace

class BehaviourTest : public veldrin::ui::test::WindowTestCase {
    Q_OBJECT

private slots:
    void startsWithTheSheetsDefaultTexts();
    void calculateFillsTheWorkedExample_data();
    void calculateFillsTheWorkedExample();
    void workpieceMaterialPickedWithTheMouseSuggestsTheCuttingMaterial();
    void toleranceFieldPickedWithTheKeyboardSetsTheAccuracyClass();
    void nutTapWarningStaysAfterAnotherPick();
    void onlyTheUsersPickRunsAHandler();
    void otherActionsChangeOnlyTheirOwnField_data();
    void otherActionsChangeOnlyTheirOwnField();
    void azminHintComesWithAMouseClickNotWithTheTabKey();
    void failureShowsTheErrorBoxAndKeepsEarlierWrites_data();
    void failureShowsTheErrorBoxAndKeepsEarlierWrites();
    void aHugeTextIsTakenWholeAndItsErrorBoxFitsTheScreen();
    void aLongMessageIsShownByItsStartAndEnd();
    void returnOrEnterPressesTheFocusedButton_data();
    void returnOrEnterPressesTheFocusedButton();
    void returnInAFieldPressesNoButton();
    void localeChangeEventRereadsTheSeparator();
    void informationWindowIsModalAtItsPlaceAndDestroyedAfterwards();
    void hiddenForm2IsNeverShownAndGivesTheReportFont();
    void aWindowOnItsOwnMakesItsHiddenForm2ForTheReportFont();
    void applicationTitleComesFromTheProgramFile_data();
    void applicationTitleComesFromTheProgramFile();
};

void BehaviourTest::startsWithTheSheetsDefaultTexts() {
    for (const auto& spec : veldrin::sheet::allFields()) {
        const QString name = QString::fromUtf8(spec.name.data(), static_cast<qsizetype>(spec.name.size()));
        const QString expected =
            spec.kind == veldrin::sheet::FieldKind::Flag
                ? QStringLiteral("off")
                : QString::fromUtf8(spec.defaultText.data(), static_cast<qsizetype>(spec.defaultText.size()));
        QCOMPARE(shownText(form(), name), expected);
    }
    QCOMPARE(shownText(form(), "ComboBox3"), QStringLiteral("2,5"));
    QCOMPARE(shownText(form(), "ComboBox2"), QStringLiteral("Р6М5"));
    QCOMPARE(shownText(form(), "Edit1"), QStringLiteral("4"));
    QCOMPARE(shownText(form(), "Memo1"), QStringLiteral("Memo1"));
    for (const char* choice : {"ComboBox1", "ComboBox4", "ComboBox5", "ComboBox6", "ComboBox8", "ComboBox9"}) {
        QCOMPARE(control<QComboBox>(form(), choice)->currentIndex(), -1);
        QVERIFY(!control<QComboBox>(form(), choice)->isEditable());
    }
    for (const char* editable : {"ComboBox2", "ComboBox3", "ComboBox7"})
        QVERIFY(control<QComboBox>(form(), editable)->isEditable());
    auto* pitches = control<QComboBox>(form(), "ComboBox3");
    QCOMPARE(pitches->count(), 16);
    QCOMPARE(pitches->itemText(0), QStringLiteral("0,5"));  // in list order, not sorted
    QCOMPARE(pitches->itemText(15), QStringLiteral("5"));
}

void BehaviourTest::calculateFillsTheWorkedExample_data() {
    QTest::addColumn<QString>("example");
    for (const WorkedExample& example : veldrin::testsupport::workedExamples())
        QTest::newRow(example.name) << QString::fromUtf8(example.name);
}

// The example's inputs typed and picked as a user does, then a click on "Расчет".
void BehaviourTest::calculateFillsTheWorkedExample() {
    QFETCH(QString, example);
    const WorkedExample& ex = veldrin::testsupport::workedExample(example.toStdString());
    for (const auto& [field, text] : ex.inputs) enterText(form(), field, QString::fromStdString(text));
    showPage(form(), 2);
    QTest::mouseClick(control<QCheckBox>(form(), "CheckBox1"), Qt::LeftButton);  // the calculation clears it again
    QCOMPARE(shownText(form(), "CheckBox1"), QStringLiteral("on"));
    showPage(form(), 0);

    QTest::mouseClick(control<QPushButton>(form(), "Button1"), Qt::LeftButton);

    for (const auto& [field, text] : ex.results)
        QCOMPARE(shownText(form(), fieldName(field)), QString::fromStdString(text));
    QCOMPARE(shownText(form(), "CheckBox1"), QStringLiteral("off"));
    QCOMPARE(form().state().d, ex.d);
    QCOMPARE(form().state().passes, ex.passes);
}

void BehaviourTest::workpieceMaterialPickedWithTheMouseSuggestsTheCuttingMaterial() {
    typeInto(control<QLineEdit>(form(), "Edit3"), "1000");
    pickWithMouse(control<QComboBox>(form(), "ComboBox6"), QStringLiteral("сталь легированная"));

    auto* cuttingMaterial = control<QComboBox>(form(), "ComboBox2");
    QCOMPARE(cuttingMaterial->currentText().toLatin1(), QByteArray("P6M5K5"));  // Latin letters
    QCOMPARE(cuttingMaterial->findText(cuttingMaterial->currentText()), -1);    // no item of the list
    QCOMPARE(cuttingMaterial->currentIndex(), -1);

    // Picking from the list puts the item's own (Cyrillic) text back.
    pickWithMouse(cuttingMaterial, QStringLiteral("Р6М5К5"));
    QCOMPARE(cuttingMaterial->currentText(), QStringLiteral("Р6М5К5"));
    QVERIFY(cuttingMaterial->currentText().toUtf8() != QByteArray("P6M5K5"));
    QCOMPARE(QString::fromStdString(form().sheet().text(veldrin::sheet::Field::ComboBox2)), QStringLiteral("Р6М5К5"));
}

void BehaviourTest::toleranceFieldPickedWithTheKeyboardSetsTheAccuracyClass() {
    auto* tolerance = control<QComboBox>(form(), "ComboBox4");
    pickWithKeyboard(tolerance, QStringLiteral("4H,4H5H,5H"));
    QCOMPARE(shownText(form(), "Edit1"), QStringLiteral("1"));
    pickWithKeyboard(tolerance, QStringLiteral("6G,6H,7H,8H"));
    QCOMPARE(shownText(form(), "Edit1"), QStringLiteral("3"));
    QTest::keyClick(tolerance, Qt::Key_End);
    QCOMPARE(tolerance->currentText(), QStringLiteral("6H,7H,8H"));
    QCOMPARE(shownText(form(), "Edit1"), QStringLiteral("4"));
}

void BehaviourTest::nutTapWarningStaysAfterAnotherPick() {
    auto* tapType = control<QComboBox>(form(), "ComboBox1");
    pickWithMouse(tapType, QStringLiteral("гаечный"));
    QCOMPARE(shownText(form(), "Memo1"), kNutTapWarning);
    pickWithKeyboard(tapType, QStringLiteral("машинный"));
    QCOMPARE(shownText(form(), "Memo1"), kNutTapWarning);
    QCOMPARE(shownText(form(), "ComboBox5"), QString());
}

// A list changed by the program, not picked by the user, runs no assist.
void BehaviourTest::onlyTheUsersPickRunsAHandler() {
    control<QComboBox>(form(), "ComboBox1")->setCurrentIndex(2);
    control<QComboBox>(form(), "ComboBox4")->setCurrentIndex(0);
    control<QComboBox>(form(), "ComboBox6")->setCurrentIndex(3);
    QCOMPARE(shownText(form(), "Memo1"), QStringLiteral("Memo1"));
    QCOMPARE(shownText(form(), "Edit1"), QStringLiteral("4"));
    QCOMPARE(shownText(form(), "ComboBox2"), QStringLiteral("Р6М5"));
}

void BehaviourTest::otherActionsChangeOnlyTheirOwnField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("input");  // an item to pick, a text to type, or "tick"
    QTest::newRow("pick ComboBox2") << "ComboBox2" << 0 << "Р9К10";
    QTest::newRow("pick ComboBox3") << "ComboBox3" << 0 << "1,25";
    QTest::newRow("pick ComboBox5") << "ComboBox5" << 0 << "глухое";
    QTest::newRow("pick ComboBox7") << "ComboBox7" << 0 << "Сталь 40X";
    QTest::newRow("pick ComboBox8") << "ComboBox8" << 0 << "3х шт/средний";
    QTest::newRow("pick ComboBox9") << "ComboBox9" << 0 << "2х-радиусная";
    QTest::newRow("type a pitch no item has") << "ComboBox3" << 0 << "1,4";
    QTest::newRow("type Edit2") << "Edit2" << 0 << "abc";
    QTest::newRow("type Edit3") << "Edit3" << 0 << "900";
    QTest::newRow("type Edit14") << "Edit14" << 1 << "120";
    QTest::newRow("type Edit8") << "Edit8" << 3 << "2,5";
    QTest::newRow("tick CheckBox1") << "CheckBox1" << 2 << "tick";
}

void BehaviourTest::otherActionsChangeOnlyTheirOwnField() {
    QFETCH(QString, field);
    QFETCH(int, page);
    QFETCH(QString, input);
    showPage(form(), page);
    std::map<QString, QString> expected = everyShownText(form());

    QWidget* c = control<QWidget>(form(), field);
    if (input == "tick") {
        QTest::mouseClick(c, Qt::LeftButton);
        expected[field] = "on";
        QVERIFY(form().sheet().checked());
    } else if (auto* combo = qobject_cast<QComboBox*>(c); combo && combo->findText(input) >= 0) {
        pickWithMouse(combo, input);
        expected[field] = input;
    } else if (auto* combo = qobject_cast<QComboBox*>(c)) {
        const int items = combo->count();
        typeInto(combo->lineEdit(), input);
        QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        QCOMPARE(combo->count(), items);  // the lists are fixed: Enter adds no item
        expected[field] = input;
    } else {
        typeInto(qobject_cast<QLineEdit*>(c), input);
        expected[field] = input;
    }
    QCOMPARE(everyShownText(form()), expected);
    if (input != "tick") {
        const auto f = veldrin::sheet::fieldNamed(field.toStdString());
        QCOMPARE(QString::fromStdString(form().sheet().text(*f)), input);  // what the next command reads
    }
}

void BehaviourTest::azminHintComesWithAMouseClickNotWithTheTabKey() {
    auto* strength = control<QLineEdit>(form(), "Edit3");
    auto* azmin = control<QLineEdit>(form(), "Edit4");
    strength->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(strength, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), azmin);
    QTest::mouseClick(azmin, Qt::RightButton);
    QTest::qWait(20);
    QCOMPARE(shownText(form(), "Memo1"), QStringLiteral("Memo1"));

    QTest::mouseClick(azmin, Qt::LeftButton);
    QTRY_COMPARE(shownText(form(), "Memo1"), kAzminHint);
    QTest::mouseClick(azmin, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::qWait(20);
    QCOMPARE(shownText(form(), "Memo1"), kAzminHint);  // the same hint, not a doubled one
    QCOMPARE(shownText(form(), "Edit4"), QStringLiteral("0,06"));
}

void BehaviourTest::failureShowsTheErrorBoxAndKeepsEarlierWrites_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("memo");  // the hint box afterwards
    QTest::newRow("Расчет with a diameter that is no number") << "diameter"
                                                              << "'abc' is not a valid floating point value."
                                                              << "";
    QTest::newRow("alloy steel with an empty strength") << "alloy steel"
                                                        << "'' is not a valid floating point value."
                                                        << "Memo1";
}

void BehaviourTest::failureShowsTheErrorBoxAndKeepsEarlierWrites() {
    QFETCH(QString, action);
    QFETCH(QString, message);
    QFETCH(QString, memo);
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    whenModalOpens<QMessageBox>([&](QMessageBox& box) {
        title = box.windowTitle();
        text = box.text();
        icon = box.icon();
        buttons = box.standardButtons();
    });
    if (action == "diameter") {
        typeInto(control<QLineEdit>(form(), "Edit2"), "abc");
        QTest::mouseClick(control<QPushButton>(form(), "Button1"), Qt::LeftButton);
    } else {
        typeInto(control<QLineEdit>(form(), "Edit3"), "");
        pickWithMouse(control<QComboBox>(form(), "ComboBox6"), QStringLiteral("сталь легированная"));
    }
    QTRY_COMPARE(text, message);
    QCOMPARE(title, QStringLiteral("ui_behaviour_test"));  // the test program's file name
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(shownText(form(), "Memo1"), memo);
    QCOMPARE(shownText(form(), "Edit15"), QString());  // nothing after the failure was written
    QCOMPARE(shownText(form(), "ComboBox2"), QStringLiteral("Р6М5"));
    QVERIFY(form().isVisible());
}

// Qt's line edit would cut a pasted text at 32767 characters; the field takes it whole, and
// the error box about it keeps to the screen.
void BehaviourTest::aHugeTextIsTakenWholeAndItsErrorBoxFitsTheScreen() {
    QString huge;
    for (int i = 0; i < 5000; ++i) huge += QStringLiteral("12,5 abc");
    QApplication::clipboard()->setText(huge);
    auto* diameter = control<QLineEdit>(form(), "Edit2");
    diameter->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(diameter, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(diameter, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(diameter->text().size(), huge.size());
    QCOMPARE(QString::fromStdString(form().sheet().text(veldrin::sheet::Field::Edit2)), huge);

    QString text;
    QRect frame, screen;
    whenModalOpens<QMessageBox>([&](QMessageBox& box) {
        text = box.text();
        frame = box.frameGeometry();
        screen = box.screen()->availableGeometry();
    });
    QTest::mouseClick(control<QPushButton>(form(), "Button1"), Qt::LeftButton);
    QTRY_VERIFY(!text.isEmpty());
    QVERIFY(text.startsWith(QLatin1Char('\'') + huge.left(200)));
    QVERIFY(text.endsWith(huge.right(50) + QStringLiteral("' is not a valid floating point value.")));
    QVERIFY(text.size() < 1000);
    QVERIFY2(frame.width() <= screen.width() && frame.height() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2").arg(frame.width()).arg(frame.height())));
}

void BehaviourTest::aLongMessageIsShownByItsStartAndEnd() {
    using veldrin::ui::shownMessage;
    const QString fits = QString(400, QLatin1Char('a'));
    QCOMPARE(shownMessage(fits), fits);
    const QString longer =
        QString(300, QLatin1Char('a')) + QString(100, QLatin1Char('b')) + QString(100, QLatin1Char('c'));
    QCOMPARE(shownMessage(longer), QString(300, QLatin1Char('a')) + QChar(0x2026) + QString(100, QLatin1Char('c')));
    // A character outside the basic plane (two UTF-16 units) across either cut stays whole
    // or goes whole.
    const QString clef = QString::fromUtf8("\xF0\x9D\x84\x9E");
    const QString across =
        QString(299, QLatin1Char('a')) + clef + QString(99, QLatin1Char('b')) + clef + QString(99, QLatin1Char('c'));
    const QString shown = shownMessage(across);
    QCOMPARE(shown, QString(299, QLatin1Char('a')) + QChar(0x2026) + QString(99, QLatin1Char('c')));
}

void BehaviourTest::returnOrEnterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    for (const char* button : {"Button1", "Button2", "Button3", "ServiceButton"}) {
        QTest::addRow("%s Return", button) << QString::fromLatin1(button) << int(Qt::Key_Return);
        QTest::addRow("%s Enter", button) << QString::fromLatin1(button) << int(Qt::Key_Enter);
    }
}

void BehaviourTest::returnOrEnterPressesTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    auto* pressed = control<QPushButton>(form(), button);
    QSignalSpy clicks(pressed, &QPushButton::clicked);
    // "Печать" and "Инфо" open a modal window, closed again at once.
    bool modalOpened = false;
    if (button == "Button2" || button == "Button3") whenModalOpens<QDialog>([&](QDialog&) { modalOpened = true; });
    pressed->setFocus(Qt::TabFocusReason);
    QTest::keyClick(pressed, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

    QCOMPARE(clicks.count(), 1);
    if (button == "Button1") QCOMPARE(shownText(form(), "Edit15"), QStringLiteral("35"));
    if (button == "Button2" || button == "Button3") QTRY_VERIFY(modalOpened);
    if (button == "ServiceButton") {
        QMenu& menu = form().serviceMenu().menu();
        QTRY_VERIFY(menu.isVisible());
        menu.close();
    }
}

// No button is the window's default: Return in a field presses none.
void BehaviourTest::returnInAFieldPressesNoButton() {
    QList<std::shared_ptr<QSignalSpy>> spies;
    for (QPushButton* button : form().findChildren<QPushButton*>())
        spies << std::make_shared<QSignalSpy>(button, &QPushButton::clicked);
    auto* strength = control<QLineEdit>(form(), "Edit3");
    strength->setFocus(Qt::TabFocusReason);
    QTest::keyClick(strength, Qt::Key_Return);
    QTest::keyClick(strength, Qt::Key_Enter, Qt::KeypadModifier);
    QTest::qWait(20);
    for (const auto& spy : spies) QCOMPARE(spy->count(), 0);
    QCOMPARE(shownText(form(), "Edit15"), QString());
    QVERIFY(!QApplication::activeModalWidget());
}

void BehaviourTest::localeChangeEventRereadsTheSeparator() {
    char separator = ',';
    form().setSeparatorSource([&separator] { return separator; });
    separator = '.';  // the system's setting changes; the window hears of it only by the event

    auto* calculate = control<QPushButton>(form(), "Button1");
    QTest::mouseClick(calculate, Qt::LeftButton);
    QCOMPARE(shownText(form(), "Edit37"), QStringLiteral("14,37625"));

    QEvent localeChange(QEvent::LocaleChange);
    QApplication::sendEvent(&form(), &localeChange);
    QCOMPARE(form().decimalSeparator(), '.');
    QString text;
    whenModalOpens<QMessageBox>([&](QMessageBox& box) { text = box.text(); });
    QTest::mouseClick(calculate, Qt::LeftButton);
    QTRY_COMPARE(text, QStringLiteral("'2,5' is not a valid floating point value."));
    form().setSeparatorSource([] { return ','; });
}

void BehaviourTest::informationWindowIsModalAtItsPlaceAndDestroyedAfterwards() {
    QPointer<TForm2> opened;
    QRect frame;
    QString caption, memoWhileOpen;
    bool ownedByForm1 = false;
    bool dialogOfForm1 = false;
    whenModalOpens<TForm2>([&](TForm2& information) {
        opened = &information;
        // A dialog transient for the main window: the window system keeps it with its owner
        // and gives it no task-bar entry of its own.
        dialogOfForm1 = information.windowType() == Qt::Dialog &&
                        information.windowHandle()->transientParent() == form().windowHandle();
        frame = information.frameGeometry();
        caption = information.windowTitle();
        ownedByForm1 = information.parentWidget() == &form();
        // The main window takes no input meanwhile: a click on "Расчет" runs nothing.
        clickThroughTheWindowSystem(form(), "Button1");
        memoWhileOpen = shownText(form(), "Memo1");
    });
    clickThroughTheWindowSystem(form(), "Button3");

    QVERIFY(ownedByForm1);
    QVERIFY(dialogOfForm1);
    QCOMPARE(caption, QStringLiteral("Информация"));
    QCOMPARE(frame, QRect(226, 145, 345, 387));
    QCOMPARE(memoWhileOpen, QStringLiteral("Memo1"));
    QTRY_VERIFY(opened.isNull());  // destroyed once the modal showing ended
    QVERIFY(form().findChildren<TForm2*>().isEmpty());
    QCOMPARE(shownText(form(), "Memo1"), QStringLiteral("Memo1"));
}

void BehaviourTest::hiddenForm2IsNeverShownAndGivesTheReportFont() {
    struct ShowCounter : QObject {
        int shows = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Show) ++shows;
            return false;
        }
    } counter;
    form2().installEventFilter(&counter);
    const QFont before = form().reportFont();

    for (int i = 0; i < 2; ++i) {
        whenModalOpens<TForm2>([](TForm2& information) { information.move(10, 10); });
        QTest::mouseClick(control<QPushButton>(form(), "Button3"), Qt::LeftButton);
    }

    QCOMPARE(counter.shows, 0);
    QVERIFY(!form2().isVisible());
    const QFont font = form().reportFont();
    QCOMPARE(font, before);
    QCOMPARE(font.family(), QStringLiteral("MS Sans Serif"));
    QCOMPARE(font.pixelSize(), 16);
    QVERIFY(font.bold());
}

// As the program starts: no Form2 handed over. The window makes a hidden one when the
// report first asks for its font, and keeps it.
void BehaviourTest::aWindowOnItsOwnMakesItsHiddenForm2ForTheReportFont() {
    const auto hiddenForm2s = [] {
        int count = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<TForm2*>(w) && !w->isVisible()) ++count;
        return count;
    };
    const int before = hiddenForm2s();
    {
        TForm1 alone;
        QCOMPARE(hiddenForm2s(), before);
        const QFont font = alone.reportFont();
        QCOMPARE(font, form().reportFont());
        QCOMPARE(font.pixelSize(), 16);
        QVERIFY(font.bold());
        QCOMPARE(hiddenForm2s(), before + 1);
        QCOMPARE(alone.reportFont(), font);
        QCOMPARE(hiddenForm2s(), before + 1);
    }
    QCOMPARE(hiddenForm2s(), before);
}

void BehaviourTest::applicationTitleComesFromTheProgramFile_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("installed") << "/usr/bin/veldrin"
                               << "veldrin";
    QTest::newRow("upper case") << "C:/Program Files/VELDRIN.EXE"
                                << "Veldrin";
    QTest::newRow("first letter kept") << "/opt/vELDRIN"
                                       << "veldrin";
    QTest::newRow("cut at the first point") << "/opt/Veldrin.tar.gz"
                                            << "Veldrin";
    QTest::newRow("Cyrillic") << "/opt/ВЕЛДРИН"
                              << "Велдрин";
}

void BehaviourTest::applicationTitleComesFromTheProgramFile() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(veldrin::ui::applicationTitle(path), title);
}

QTEST_MAIN(BehaviourTest)
#include "behaviour_test.moc"
