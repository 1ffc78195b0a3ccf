// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows remember between runs as a user expects: the main window's place and
// the added windows' sizes, never where no screen shows them.

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSettings>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <optional>

#include "tests/support/windowtest.h"
#include "ui/model/modelcommand.h"
#include "ui/usersettings.h"

using namespace veldrin::ui::test;
using veldrin::ui::TForm1;

namespace {

// Opens an added window by its shortcut and gives back the size it opened at; then gives
// it the size resizeTo, if any, as a user would, and closes it. A modal window is handled
// while its own loop runs.
QSize openedSize(TForm1& form, Qt::Key shortcut, const QString& name, std::optional<QSize> resizeTo = {}) {
    QSize opened;
    bool closed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() != name || !window->isVisible()) continue;
            poll.stop();
            opened = window->size();
            if (resizeTo) window->resize(*resizeTo);
            window->close();
            closed = true;
        }
    });
    poll.start(10);
    // The window closed last hands the activation back a moment later.
    form.activateWindow();
    if (!QTest::qWaitFor([&form] { return QApplication::activeWindow() == &form; }))
        qFatal("the main window did not become active");
    QTest::keyClick(&form, shortcut, Qt::ControlModifier);
    if (!QTest::qWaitFor([&closed] { return closed; })) qFatal("%s did not open", qPrintable(name));
    return opened;
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
public slots:
    // Stands for the user's browser.
    void takeUrl(const QUrl& url) { opened_ << url; }

private:
    QList<QUrl> opened_;

private slots:
    void init() { veldrin::ui::userSettings().clear(); }
    void theMainWindowOpensWhereItWasClosed();
    void aPlaceNoScreenShowsIsForgotten();
    void addedWindowsKeepTheirSizeWithinTheScreen_data();
    void addedWindowsKeepTheirSizeWithinTheScreen();
    void f1InAnEntryFieldOpensTheManual();
};

void DesktopTest::theMainWindowOpensWhereItWasClosed() {
    QPoint designed;
    {
        Windows windows;
        designed = windows.form1->pos();
        windows.form1->move(designed + QPoint(40, 30));
        QVERIFY(windows.form1->close());
    }
    Windows windows;
    QCOMPARE(windows.form1->pos(), designed + QPoint(40, 30));
}

void DesktopTest::aPlaceNoScreenShowsIsForgotten() {
    QPoint designed;
    {
        Windows windows;
        designed = windows.form1->pos();
    }
    // As after a second monitor was taken away.
    const QRect screens = QGuiApplication::primaryScreen()->virtualGeometry();
    veldrin::ui::userSettings().setValue(QStringLiteral("windows/main"), screens.bottomRight() + QPoint(100, 100));
    Windows windows;
    QCOMPARE(windows.form1->pos(), designed);
}

void DesktopTest::addedWindowsKeepTheirSizeWithinTheScreen_data() {
    QTest::addColumn<int>("shortcut");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("setting");
    QTest::newRow("Стандарты") << int(Qt::Key_T) << "StandardsWindow"
                               << "windows/standards";
    QTest::newRow("Эскиз метчика") << int(Qt::Key_R) << "DrawingWindow"
                                   << "windows/drawing";
    QTest::newRow("Модель метчика") << int(Qt::Key_M) << "ModelWindow"
                                    << "windows/model";
}

void DesktopTest::addedWindowsKeepTheirSizeWithinTheScreen() {
    QFETCH(int, shortcut);
    QFETCH(QString, window);
    QFETCH(QString, setting);
    const auto key = static_cast<Qt::Key>(shortcut);
    const QSize chosen(410, 320);
    {
        Windows windows;
        veldrin::ui::installModelCommand(*windows.form1, windows.form1->document());
        QVERIFY(openedSize(*windows.form1, key, window) != chosen);
        openedSize(*windows.form1, key, window, chosen);
    }
    {
        Windows windows;
        veldrin::ui::installModelCommand(*windows.form1, windows.form1->document());
        QCOMPARE(openedSize(*windows.form1, key, window), chosen);
    }
    // As after a move to a smaller screen.
    const QSize screen = QGuiApplication::primaryScreen()->availableGeometry().size();
    veldrin::ui::userSettings().setValue(setting, screen * 3);
    Windows windows;
    veldrin::ui::installModelCommand(*windows.form1, windows.form1->document());
    const QSize size = openedSize(*windows.form1, key, window);
    QVERIFY(size.width() <= screen.width() && size.height() <= screen.height());
}

void DesktopTest::f1InAnEntryFieldOpensTheManual() {
    QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "takeUrl");
    Windows windows;
    typeInto(control<QLineEdit>(*windows.form1, "Edit2"), QStringLiteral("16"));
    pressShortcut(*windows.form1, Qt::Key_F1, Qt::NoModifier);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    QCOMPARE(opened_.size(), 1);
    QFile manual(opened_.first().toLocalFile());
    QVERIFY(manual.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(manual.readAll());
    for (const char* section : {"Первый проект шаг за шагом", "Стандарты", "Файлы проектов", "Эскиз метчика", "Печать",
                                "Утилита командной строки"})
        QVERIFY2(html.contains(QString::fromUtf8(section)), section);
    QVERIFY(html.contains(QStringLiteral("data:image/png;base64")));  // the pictures inside
}

QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
