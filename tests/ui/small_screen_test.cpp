// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a 1366×768 screen at a scale factor of 2, which leaves 683×384 for them:
// each one lies on the screen, and every button can be reached from the keyboard and is
// then shown; the main window keeps its controls where they always are, in a scroll area.

#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>

#include "tests/support/windowtest.h"
#include "tests/support/windowtestcase.h"
#include "ui/drawing/drawingwindow.h"
#include "ui/form1layout.h"
#include "ui/model/modelcommand.h"
#include "ui/model/modelwindow.h"
#include "ui/standards/standardswindow.h"

using namespace veldrin::ui;
using namespace veldrin::ui::test;

namespace {

void pick(QWidget& form, const char* list, const QString& item) {
    auto* combo = control<QComboBox>(form, list);
    const int index = combo->findText(item);
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Whether the whole of widget shows inside its window.
bool shownInItsWindow(const QWidget& widget) {
    const QWidget& window = *widget.window();
    return window.rect().contains(QRect(widget.mapTo(&window, QPoint()), widget.size()));
}

// Presses Tab from where the focus is until it reaches the button named name; false if it
// never does.
bool tabTo(QWidget& window, const QString& name) {
    for (int presses = 0; presses < 120; ++presses) {
        QWidget* focus = QApplication::focusWidget();
        if (focus && focus->objectName() == name) return true;
        QTest::keyClick(focus && focus->window() == &window ? focus : &window, Qt::Key_Tab);
    }
    return false;
}

// The window lies on the free area of its screen, and each of the buttons, once Tab has
// brought the focus to it, shows whole.
void checkFitsAndReaches(QWidget& window, const QStringList& buttons) {
    const QRect freeArea = window.screen()->availableGeometry();
    QVERIFY2(freeArea.contains(window.frameGeometry()), qPrintable(window.objectName()));
    for (const QString& name : buttons) {
        QVERIFY2(tabTo(window, name), qPrintable(name));
        QVERIFY2(shownInItsWindow(*control<QPushButton>(window, name)), qPrintable(name));
    }
}

}  // namespace

class SmallScreenTest : public WindowTestCase {
    Q_OBJECT

private slots:
    void theScreenIsSmall();
    void theMainWindowScrollsWithItsLayoutUnchanged();
    void bothStandardsButtonsCanBeReached();
    void theDrawingWindowFits();
    void theModelWindowFits();
};

// The premise of the suite: the environment gives the small screen.
void SmallScreenTest::theScreenIsSmall() {
    const QSize free = QGuiApplication::primaryScreen()->availableGeometry().size();
    QCOMPARE(free, QSize(683, 384));
}

void SmallScreenTest::theMainWindowScrollsWithItsLayoutUnchanged() {
    QVERIFY(form().findChild<QScrollArea*>());
    for (const form1::WindowControl& c : form1::kWindowControls) {
        auto* widget =
            control<QWidget>(form(), QString::fromUtf8(c.name.data(), static_cast<qsizetype>(c.name.size())));
        QCOMPARE(widget->geometry(), QRect(c.place.left, c.place.top, c.place.width, c.place.height));
    }
    control<QWidget>(form(), "Edit2")->setFocus(Qt::TabFocusReason);
    checkFitsAndReaches(form(), {"Button1", "Button3", "Button2", "ServiceButton"});
}

void SmallScreenTest::bothStandardsButtonsCanBeReached() {
    // M16×2 for a single tap, whose values can be transferred.
    typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("16"));
    typeInto(control<QComboBox>(form(), "ComboBox3")->lineEdit(), QStringLiteral("2"));
    pick(form(), "ComboBox4", QStringLiteral("5G,5H6H,6H"));
    pick(form(), "ComboBox8", QStringLiteral("1 шт"));
    bool checked = false;
    whenModalOpens<StandardsWindow>([&checked](StandardsWindow& window) {
        // The keys go where the focus is, in this window once the system has activated it
        // (qWaitForWindowActive would count the main window's activation as this one's).
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        control<QTableWidget>(window, "ValuesTable")->setFocus(Qt::TabFocusReason);
        checkFitsAndReaches(window, {"TransferButton", "CloseButton"});
        checked = !QTest::currentTestFailed();
    });
    pressShortcut(form(), Qt::Key_T, Qt::ControlModifier);
    QVERIFY(checked);
}

void SmallScreenTest::theDrawingWindowFits() {
    QTest::mouseClick(control<QPushButton>(form(), "Button1"), Qt::LeftButton);  // a drawing to save, print, copy
    pressShortcut(form(), Qt::Key_R, Qt::ControlModifier);
    auto* window = form().findChild<DrawingWindow*>();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    checkFitsAndReaches(*window, {"SaveButton", "PrintButton", "CopyButton", "FitButton"});
}

void SmallScreenTest::theModelWindowFits() {
    installModelCommand(form(), form().document());
    pressShortcut(form(), Qt::Key_M, Qt::ControlModifier);
    auto* window = form().findChild<ModelWindow*>();
    QVERIFY(window && QTest::qWaitForWindowExposed(window));
    const QRect freeArea = window->screen()->availableGeometry();
    QVERIFY(freeArea.contains(window->frameGeometry()));
    // Its one button shows at once, wherever the build has got to.
    QVERIFY(shownInItsWindow(*control<QPushButton>(*window, "SaveButton")));
}

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
