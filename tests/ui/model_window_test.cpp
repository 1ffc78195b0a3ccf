// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Модель метчика" as a user meets it: opened from the "Сервис" menu by its
// shortcut after "Расчет", the solid built off the window's thread and shown, built
// again after the next "Расчет", saved as STEP and STL, and a build cancelled. Offscreen
// it says why there is no view; under a real X server it draws the solid.

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "tests/support/windowtest.h"
#include "ui/application.h"
#include "ui/model/modelcommand.h"
#include "ui/model/modelview.h"
#include "ui/model/modelwindow.h"

using veldrin::ui::ModelWindow;
using veldrin::ui::TForm1;
using veldrin::ui::test::control;
using veldrin::ui::test::typeInto;
using veldrin::ui::test::Windows;

namespace {
// A build takes seconds on a quiet machine; a loaded one may take many times longer.
constexpr int kBuildWaitMs = 300000;
}  // namespace

class ModelWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { veldrin::ui::prepareApplication(); }
    void init() {
        windows_ = std::make_unique<Windows>();
        form().setSeparatorSource([] { return ','; });
        veldrin::ui::installModelCommand(form(), form().document());
    }
    void cleanup() { windows_.reset(); }

    void showsTheSolidAfterCalculationAndRebuildsAfterTheNext();
    void savesStepOrStlByTheNamesExtension();
    void cancelsABuildAndSaysSo();

private:
    TForm1& form() { return *windows_->form1; }
    ModelWindow* openWindow() {
        QTest::keyClick(&form(), Qt::Key_M, Qt::ControlModifier);
        auto* window = form().findChild<ModelWindow*>(QStringLiteral("ModelWindow"));
        if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
        return window;
    }
    void calculate() { QTest::mouseClick(control<QPushButton>(form(), "Button1"), Qt::LeftButton); }
    static bool waitForBuild(ModelWindow& window) {
        if (!window.building()) return true;
        QSignalSpy ended(&window, &ModelWindow::buildEnded);
        return ended.wait(kBuildWaitMs);
    }

    std::unique_ptr<Windows> windows_;
};

void ModelWindowTest::showsTheSolidAfterCalculationAndRebuildsAfterTheNext() {
    calculate();
    ModelWindow* window = openWindow();
    QVERIFY(window);
    QVERIFY(window->building());
    QVERIFY(control<QProgressBar>(*window, "BuildProgress")->isVisible());
    QVERIFY(!control<QPushButton>(*window, "SaveButton")->isEnabled());
    QVERIFY(waitForBuild(*window));
    QVERIFY2(window->solid(), qPrintable(window->status()));
    QVERIFY(control<QPushButton>(*window, "SaveButton")->isEnabled());
    QVERIFY(!control<QProgressBar>(*window, "BuildProgress")->isVisible());
    if (QGuiApplication::platformName() == QStringLiteral("offscreen")) {
        QVERIFY(!window->view());
        QVERIFY(control<QLabel>(*window, "NoViewMessage")->text().contains(QStringLiteral("нет OpenGL")));
    } else {
        QVERIFY(window->view());
        QSignalSpy drawn(window->view(), &veldrin::ui::ModelView::frameDrawn);
        QVERIFY(window->view()->firstFrameMilliseconds() || drawn.wait(10000));
        QVERIFY(window->view()->firstFrameMilliseconds());
        qInfo("first frame %lld ms after the solid was ready", *window->view()->firstFrameMilliseconds());
    }
    const double m16 = window->solid()->volume();

    typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("10"));
    auto* pitch = control<QComboBox>(form(), "ComboBox3");
    pitch->setCurrentText(QStringLiteral("1,5"));
    calculate();
    QVERIFY(window->building());
    QVERIFY(waitForBuild(*window));
    QVERIFY2(window->solid(), qPrintable(window->status()));
    QVERIFY(window->solid()->volume() < m16 / 2);
}

void ModelWindowTest::savesStepOrStlByTheNamesExtension() {
    calculate();
    ModelWindow* window = openWindow();
    QVERIFY(window);
    QVERIFY(waitForBuild(*window));
    QTemporaryDir dir;
    for (const auto& [name, start] : {std::pair{"tap.step", QByteArray("ISO-10303-21;")}, std::pair{"tap.STL", QByteArray()}}) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        window->saveTo(path);
        QFile file(path);
        QVERIFY2(file.open(QIODevice::ReadOnly), name);
        const QByteArray head = file.read(84);
        if (!start.isEmpty()) QVERIFY2(head.startsWith(start), name);
        else QCOMPARE(file.size(), 84 + 50 * qint64(*reinterpret_cast<const quint32*>(head.constData() + 80)));
    }
}

void ModelWindowTest::cancelsABuildAndSaysSo() {
    ModelWindow* window = openWindow();
    QVERIFY(window);
    QVERIFY(waitForBuild(*window));
    QVERIFY(!window->solid());
    QVERIFY2(window->status().startsWith(QStringLiteral("Нет модели: ")), qPrintable(window->status()));

    calculate();
    QVERIFY(window->building());
    QTest::mouseClick(control<QPushButton>(*window, "CancelButton"), Qt::LeftButton);
    QVERIFY(!window->building());
    QVERIFY(!window->solid());
    QCOMPARE(window->status(), QStringLiteral("Построение модели отменено"));
    QVERIFY(!control<QPushButton>(*window, "SaveButton")->isEnabled());
    // The cancelled thread ends on its own and changes nothing shown.
    QTest::qWait(500);
    QCOMPARE(window->status(), QStringLiteral("Построение модели отменено"));
}

QTEST_MAIN(ModelWindowTest)
#include "model_window_test.moc"
