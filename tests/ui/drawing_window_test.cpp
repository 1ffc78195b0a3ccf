// SPDX-License-Identifier: GPL-3.0-or-later
// The window "Эскиз метчика" as a user meets it: opened from the "Сервис" menu by its
// shortcut, the reason shown before any "Расчет", the drawing after one and again after
// the next, zoom from the keyboard, the wheel and a touchpad, "Сохранить…" to SVG, DXF
// and PDF without replacing a file unasked, printing, the clipboard, the designer's
// notes, and closing from the keyboard.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>
#include <memory>

#include "base/refusal.h"
#include "calc/calculationstate.h"
#include "calc/handlers.h"
#include "designfile/designio.h"
#include "document/designdocument.h"
#include "sheet/designsheet.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/windowtest.h"
#include "tests/support/windowtestcase.h"
#include "ui/designfilecommands.h"
#include "ui/drawing/drawingcanvas.h"
#include "ui/drawing/drawingexport.h"
#include "ui/drawing/drawingwindow.h"

using veldrin::ui::DrawingWindow;
using veldrin::ui::TForm1;
using veldrin::ui::test::answerFileDialog;
using veldrin::ui::test::control;
using veldrin::ui::test::typeInto;
using veldrin::ui::test::whenModalOpens;

class DrawingWindowTest : public veldrin::ui::test::WindowTestCase {
    Q_OBJECT

private slots:
    void opensFromTheServiceMenuAndSaysWhyThereIsNoDrawingYet();
    void redrawsAfterEveryCalculationWhileOpen();
    void redrawsWhenADesignFileIsOpened();
    void followsItsDocumentWithoutTheMainWindow();
    void zoomsWithCtrlPlusMinusAndTheWheel();
    void savesSvgOrPdfByTheNamesExtension_data();
    void savesSvgOrPdfByTheNamesExtension();
    void asksBeforeSavingADrawingThatLacksSizes();
    void aManufacturingRequirementWordedInTheWindowIsKeptWithTheDesign();
    void commandsThatNeedADrawingAreDisabledWithoutOne();
    void closesWithEscapeAndCtrlW_data();
    void closesWithEscapeAndCtrlW();
    void smoothWheelStepsOfATouchpadAddUpToANotch();
    void asksBeforeReplacingAFileThatTheAppendedExtensionNames_data();
    void asksBeforeReplacingAFileThatTheAppendedExtensionNames();
    void printsTheSheetOnItsOwnPaperSize();
    void copiesTheSheetAsSvgAndAsAnImage();
    void theDesignersNotesGoIntoTheSheetAndTheDrawing();

private:
    DrawingWindow* openWindow() {
        QTest::keyClick(&form(), Qt::Key_R, Qt::ControlModifier);
        auto* window = form().findChild<DrawingWindow*>(QStringLiteral("DrawingWindow"));
        if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
        return window;
    }
    void calculate() { QTest::mouseClick(control<QPushButton>(form(), "Button1"), Qt::LeftButton); }
    // M5×0,8 with the DIN 371 body typed has no neck: nothing is missing, so saving and
    // printing ask nothing first.
    void calculateACompleteDesign() {
        using veldrin::sheet::Field;
        for (const auto& [field, text] :
             {std::pair{Field::Edit2, "5"}, std::pair{Field::ComboBox3, "0,8"}, std::pair{Field::Edit14, "70"},
              std::pair{Field::Edit6, "6"}, std::pair{Field::Edit11, "4,9"}, std::pair{Field::Edit10, "8"}})
            form().sheet().write(field, text);
        calculate();
    }
};

void DrawingWindowTest::opensFromTheServiceMenuAndSaysWhyThereIsNoDrawingYet() {
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral("Эскиз метчика"));
    QVERIFY(!window->isModal());
    QVERIFY(window->isWindow());
    QVERIFY(!window->drawing());
    QCOMPARE(window->reason(), QStringLiteral("Нет эскиза: «Расчет» еще не выполнялся"));
    // Not modal: the main window still takes a click.
    calculate();
    QVERIFY(window->drawing());
    // Resizable.
    window->resize(500, 400);
    QTRY_COMPARE(window->size(), QSize(500, 400));
}

void DrawingWindowTest::redrawsAfterEveryCalculationWhileOpen() {
    calculate();
    DrawingWindow* window = openWindow();
    QVERIFY(window && window->drawing());
    QCOMPARE(window->drawing()->title.name, std::string("Метчик M16\u00D72,5"));

    typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("10"));
    calculate();
    QVERIFY(window->drawing());
    QCOMPARE(window->drawing()->title.name, std::string("Метчик M10\u00D72,5"));

    // A failed "Расчет" takes the drawing away; the error box comes first.
    typeInto(control<QLineEdit>(form(), "Edit2"), QStringLiteral("abc"));
    whenModalOpens<QMessageBox>([](QMessageBox&) {});
    calculate();
    QVERIFY(!window->drawing());
    QCOMPARE(window->reason(), QStringLiteral("Нет эскиза: последний «Расчет» завершился ошибкой"));
}

// Opening a file replaces the design without a "Расчет": the open window follows the file,
// here one saved before any calculation, which has no drawing.
void DrawingWindowTest::redrawsWhenADesignFileIsOpened() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fresh.veldrin"));
    const veldrin::sheet::DesignSheet freshSheet;
    veldrin::designfile::saveDesign(path.toStdString(), freshSheet, veldrin::calc::CalculationState{});
    calculate();
    DrawingWindow* window = openWindow();
    QVERIFY(window && window->drawing());

    // Opening over the calculated design asks first; the design is let go.
    whenModalOpens<QMessageBox>([](QMessageBox& box) {
        for (QAbstractButton* button : box.buttons())
            if (button->text() == QStringLiteral("Не сохранять")) QTest::mouseClick(button, Qt::LeftButton);
    });
    QVERIFY(veldrin::ui::DesignFileCommands::of(form()).open(path));
    QTRY_VERIFY(!window->drawing());
    QCOMPARE(window->reason(), QStringLiteral("Нет эскиза: «Расчет» еще не выполнялся"));
}

// The window shows the document it was given: a calculation and a new design reach it
// from the document itself, with no main window to pass them on.
void DrawingWindowTest::followsItsDocumentWithoutTheMainWindow() {
    veldrin::document::DesignDocument document;
    DrawingWindow window(
        document, [] { return ','; }, nullptr);
    window.show();
    window.refresh();
    QVERIFY(!window.drawing());
    veldrin::calc::runHandler(veldrin::calc::Handler::Button1Click, document.sheet(), document.state(), ',');
    document.noteCalculationEnded();
    QVERIFY(window.drawing());
    document.startNew();
    QVERIFY(!window.drawing());
    // A hidden window draws nothing until it is shown again.
    window.hide();
    veldrin::calc::runHandler(veldrin::calc::Handler::Button1Click, document.sheet(), document.state(), ',');
    document.noteCalculationEnded();
    QVERIFY(!window.drawing());
}

void DrawingWindowTest::zoomsWithCtrlPlusMinusAndTheWheel() {
    calculate();
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    auto& canvas = window->canvas();
    QCOMPARE(canvas.zoom(), 1.0);
    QTest::keyClick(window, Qt::Key_Plus, Qt::ControlModifier);
    const double zoomedIn = canvas.zoom();
    QVERIFY(zoomedIn > 1);
    QTest::keyClick(window, Qt::Key_Minus, Qt::ControlModifier);
    QVERIFY(canvas.zoom() < zoomedIn);
    const double before = canvas.zoom();
    const QPointF at = canvas.rect().center();
    QWheelEvent wheel(at, canvas.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&canvas, &wheel);
    QVERIFY(canvas.zoom() > before);
    QTest::mouseClick(control<QPushButton>(*window, "FitButton"), Qt::LeftButton);
    QCOMPARE(canvas.zoom(), 1.0);
}

void DrawingWindowTest::savesSvgOrPdfByTheNamesExtension_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("start");
    QTest::newRow("svg") << "tap.svg" << QByteArray("<?xml");
    QTest::newRow("pdf") << "tap.pdf" << QByteArray("%PDF");
    QTest::newRow("upper-case svg") << "TAP.SVG" << QByteArray("<?xml");
    QTest::newRow("dxf") << "tap.dxf" << QByteArray("999\ndxflib");
}

void DrawingWindowTest::savesSvgOrPdfByTheNamesExtension() {
    QFETCH(QString, name);
    QFETCH(QByteArray, start);
    calculateACompleteDesign();
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    answerFileDialog(path);
    QTest::mouseClick(control<QPushButton>(*window, "SaveButton"), Qt::LeftButton);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(start.size()) == start);
}

// The defaults' M16×2,5 has no standard body: the question names what is missing, and No
// leaves without asking for a file.
void DrawingWindowTest::asksBeforeSavingADrawingThatLacksSizes() {
    calculate();
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    QString question;
    whenModalOpens<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        box.button(QMessageBox::No)->click();
    });
    QTest::mouseClick(control<QPushButton>(*window, "SaveButton"), Qt::LeftButton);
    QVERIFY2(question.contains(QStringLiteral("Не заполнено: Длина Lx, мм;")), qPrintable(question));
    QVERIFY(question.endsWith(QStringLiteral("Сохранить все равно?")));
}

void DrawingWindowTest::aManufacturingRequirementWordedInTheWindowIsKeptWithTheDesign() {
    calculateACompleteDesign();
    DrawingWindow* window = openWindow();
    QVERIFY(window && window->drawing());
    auto* table = window->findChild<QTableWidget*>(QStringLiteral("ManufacturingRequirements"));
    QVERIFY(table);
    int hardness = -1;
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0)->text() == QStringLiteral("Твердость")) hardness = row;
    QVERIFY(hardness >= 0);
    QVERIFY(table->item(hardness, 1)->text().contains(QStringLiteral("___")));
    table->item(hardness, 1)->setText(QStringLiteral("Твердость рабочей части 63...66 HRC."));
    QCOMPARE(form().sheet().drawingRequirements().at("hardness"), std::string("Твердость рабочей части 63...66 HRC."));
    const auto& lines = window->drawing()->requirementLines;
    QVERIFY(std::any_of(lines.begin(), lines.end(), [](const std::string& l) {
        return l.find("Твердость рабочей части 63...66 HRC.") != std::string::npos;
    }));
    table->item(hardness, 1)->setText(QString());
    // An emptied text gives the wording back to the drawing.
    QVERIFY(form().sheet().drawingRequirements().empty());
    QVERIFY(table->item(hardness, 1)->text().contains(QStringLiteral("___")));
}

void DrawingWindowTest::commandsThatNeedADrawingAreDisabledWithoutOne() {
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    for (const char* name : {"SaveButton", "PrintButton", "CopyButton"})
        QVERIFY(!control<QPushButton>(*window, name)->isEnabled());
    calculate();
    for (const char* name : {"SaveButton", "PrintButton", "CopyButton"})
        QVERIFY(control<QPushButton>(*window, name)->isEnabled());
}

void DrawingWindowTest::closesWithEscapeAndCtrlW_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Esc") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    QTest::newRow("Ctrl+W") << int(Qt::Key_W) << int(Qt::ControlModifier);
}

void DrawingWindowTest::closesWithEscapeAndCtrlW() {
    QFETCH(int, key);
    QFETCH(int, modifiers);
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    QTest::keyClick(&window->canvas(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QTRY_VERIFY(!window->isVisible());
}

// A touchpad sends a notch's 120 eighths of a degree in small parts; eight parts of 15 zoom
// as far as one notch of the wheel.
void DrawingWindowTest::smoothWheelStepsOfATouchpadAddUpToANotch() {
    calculate();
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    auto& canvas = window->canvas();
    const QPointF at = canvas.rect().center();
    const auto turn = [&](int eighths) {
        QWheelEvent wheel(at, canvas.mapToGlobal(at), QPoint(0, eighths), QPoint(0, eighths), Qt::NoButton,
                          Qt::NoModifier, Qt::ScrollUpdate, false);
        QApplication::sendEvent(&canvas, &wheel);
    };
    for (int i = 0; i < 8; ++i) turn(15);
    const double smooth = canvas.zoom();
    QVERIFY(smooth > 1);
    QTest::mouseClick(control<QPushButton>(*window, "FitButton"), Qt::LeftButton);
    turn(120);
    QVERIFY(qAbs(canvas.zoom() - smooth) < 1e-9);
}

void DrawingWindowTest::asksBeforeReplacingAFileThatTheAppendedExtensionNames_data() {
    QTest::addColumn<bool>("replace");
    QTest::newRow("kept") << false;
    QTest::newRow("replaced") << true;
}

void DrawingWindowTest::asksBeforeReplacingAFileThatTheAppendedExtensionNames() {
    QFETCH(bool, replace);
    calculateACompleteDesign();
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    QTemporaryDir dir;
    QFile existing(dir.filePath(QStringLiteral("tap1.pdf")));
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.write("old");
    existing.close();
    QString question;
    answerFileDialog(dir.filePath(QStringLiteral("tap1")));
    whenModalOpens<QMessageBox>([&](QMessageBox& box) {
        question = box.text();
        box.button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
    });
    QTest::mouseClick(control<QPushButton>(*window, "SaveButton"), Qt::LeftButton);
    QCOMPARE(question, QStringLiteral("Файл «tap1.pdf» уже существует. Заменить его?"));
    QVERIFY(existing.open(QIODevice::ReadOnly));
    QCOMPARE(existing.read(4) == QByteArray("%PDF"), replace);
}

void DrawingWindowTest::printsTheSheetOnItsOwnPaperSize() {
    calculateACompleteDesign();
    DrawingWindow* window = openWindow();
    QVERIFY(window && window->drawing());
    QVERIFY(window->drawing()->sizes.missing().empty());
    // The print dialog offers the drawing's sheet: A3 across for M5 with its requirements.
    QPageLayout offered;
    veldrin::testsupport::DialogDriver driver(veldrin::testsupport::DialogDriver::Answer::Cancel,
                                              [&](QPrintDialog& dialog) { offered = dialog.printer()->pageLayout(); });
    QTest::mouseClick(control<QPushButton>(*window, "PrintButton"), Qt::LeftButton);
    QCOMPARE(driver.dialogsAnswered(), 1);
    QCOMPARE(offered.pageSize().id(), QPageSize::A3);
    QCOMPARE(offered.orientation(), QPageLayout::Landscape);
    // What the dialog's Print runs, on a printer that writes a PDF file.
    QTemporaryDir dir;
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("printed.pdf")));
    printer.setFullPage(true);
    printer.setPageLayout(offered);
    veldrin::ui::printDrawing(printer, *window->drawing());
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {printer.outputFileName()});
    QVERIFY(info.waitForFinished());
    const QString pages = QString::fromUtf8(info.readAllStandardOutput());
    QVERIFY2(pages.contains(QRegularExpression(QStringLiteral("Page size: +1191 x 842 pts"))), qPrintable(pages));
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {printer.outputFileName(), QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    QVERIFY(QString::fromUtf8(text.readAllStandardOutput()).contains(QStringLiteral("Метчик M5×0,8")));

    // A printer that takes no page: the refusal says, in the window's language, where the
    // sheet was going. Root may write anywhere, so the file's folder is a regular file.
    QFile plain(dir.filePath(QStringLiteral("plain")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    const QString unwritable = dir.filePath(QStringLiteral("plain/printed.pdf"));
    printer.setOutputFileName(unwritable);
    QString refusal;
    try {
        veldrin::ui::printDrawing(printer, *window->drawing());
    } catch (const veldrin::base::Refusal& e) {
        refusal = QString::fromStdString(e.what());
    }
    QCOMPARE(refusal, QStringLiteral("не удалось начать печать в файл «%1»").arg(unwritable));
}

void DrawingWindowTest::copiesTheSheetAsSvgAndAsAnImage() {
    calculate();
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    QApplication::clipboard()->clear();
    QTest::mouseClick(control<QPushButton>(*window, "CopyButton"), Qt::LeftButton);
    const QMimeData* data = QApplication::clipboard()->mimeData();
    QVERIFY(data);
    const QString svg = QString::fromUtf8(data->data(QStringLiteral("image/svg+xml")));
    QVERIFY(svg.startsWith(QStringLiteral("<?xml")));
    QVERIFY(svg.contains(QStringLiteral("Метчик M16×2,5")));
    QVERIFY(data->hasImage());
    const QImage image = qvariant_cast<QImage>(data->imageData());
    QVERIFY2(image.width() > image.height(), "A3 across");
}

void DrawingWindowTest::theDesignersNotesGoIntoTheSheetAndTheDrawing() {
    calculate();
    DrawingWindow* window = openWindow();
    QVERIFY(window);
    auto* notes = window->findChild<QPlainTextEdit*>(QStringLiteral("DrawingNotes"));
    QVERIFY(notes);
    QTemporaryDir dir;
    form().document().saveAs(dir.filePath(QStringLiteral("notes.veldrin")).toStdString());
    QVERIFY(!form().isWindowModified());
    // Typed key by key as a keyboard sends Cyrillic: key events that carry the text.
    for (const QChar c : QStringLiteral("Маркировать M16")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(notes, &press);
    }
    QCOMPARE(form().sheet().drawingNotes(), std::string("Маркировать M16"));
    QVERIFY(form().isWindowModified());  // the notes are the design's, unsaved as yet
    QVERIFY(window->drawing());
    const auto& lines = window->drawing()->requirementLines;
    QVERIFY(lines.back().find("Маркировать M16") != std::string::npos);
}

QTEST_MAIN(DrawingWindowTest)
#include "drawing_window_test.moc"
