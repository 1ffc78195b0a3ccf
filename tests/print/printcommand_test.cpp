// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/print/printcommand.h"

#include <gtest/gtest.h>
#include <QComboBox>
#include <QWidget>

#include <optional>
#include <string>
#include <vector>

#include "calc/handlers.h"
#include "qt/reportfont.h"
#include "report/reportlines.h"
#include "tests/print/cupsjobs.h"
#include "tests/print/printedreport.h"
#include "tests/support/dialogdriver.h"
#include "ui/print/printererror.h"

namespace veldrin::print {
namespace {

using testsupport::DialogDriver;
using Answer = testsupport::DialogDriver::Answer;
using qt::defaultReportFont;
using qt::printingCopyOf;

// A text long enough to be cut twice on any page.
std::string longText() {
    std::string text;
    for (int i = 1; i <= 45; ++i) text += "слово" + std::to_string(i) + " ";
    return text + "конец";
}

struct Design {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
};

// A calculated 10 mm tap with a two-radius flute and a long note in the overall length.
Design calculatedDesign() {
    Design design;
    design.sheet.acceptUserText(sheet::Field::Edit2, "10");
    design.sheet.acceptUserText(sheet::Field::ComboBox3, "1,5");
    design.sheet.acceptUserText(sheet::Field::ComboBox9, "2х-радиусная");
    calc::runHandler(calc::Handler::Button1Click, design.sheet, design.state, ',');
    design.sheet.acceptUserText(sheet::Field::Edit14, longText());
    return design;
}

class ScopedPrinterVariable {
public:
    explicit ScopedPrinterVariable(const char* value) { qputenv("PRINTER", value); }
    ~ScopedPrinterVariable() { qunsetenv("PRINTER"); }
};

QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

TEST(PrintCommand, CancelledDialogLeavesNoJob) {
    QWidget window;
    PrintCommand command(&window);
    const Design design = calculatedDesign();
    const QList<int> before = testing::jobIds();

    QString name, printer;
    QStringList printers;
    bool printToFile = true;
    std::vector<std::pair<QString, bool>> rangeControls;
    DialogDriver driver(Answer::Cancel, [&](QPrintDialog& dialog) {
        name = dialog.objectName();
        printToFile = dialog.testOption(QAbstractPrintDialog::PrintToFile);
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        printers = itemsOf(*box);
        printer = box->currentText();
        for (const char* control : {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit"})
            if (auto* w = dialog.findChild<QWidget*>(QLatin1String(control)))
                rangeControls.emplace_back(QLatin1String(control), w->isEnabled());
    });
    command.run(design.sheet, design.state, defaultReportFont());

    EXPECT_EQ(driver.dialogsAnswered(), 1);
    EXPECT_EQ(name, QStringLiteral("PrintDialog1"));
    EXPECT_EQ(printer, testing::kDefaultQueue);
    EXPECT_FALSE(printToFile);
    EXPECT_TRUE(printers.contains(testing::kOtherQueue));
    EXPECT_FALSE(printers.contains(QStringLiteral("Print to File (PDF)"))) << printers.join(' ').toStdString();
    // Qt shows these with CUPS whatever the options say; the dialog must switch them off.
    EXPECT_EQ(rangeControls.size(), 5u);
    for (const auto& [control, enabled] : rangeControls) EXPECT_FALSE(enabled) << control.toStdString();
    EXPECT_EQ(testing::jobsSince(before), QList<int>{});
}

TEST(PrintCommand, PrintsTheReportAsOneJobInTheReportFont) {
    QWidget window;
    PrintCommand command(&window);
    const Design design = calculatedDesign();
    const QList<int> before = testing::jobIds();

    DialogDriver driver(Answer::Print);
    command.run(design.sheet, design.state, defaultReportFont());

    EXPECT_EQ(driver.dialogsAnswered(), 1);
    const QList<int> jobs = testing::jobsSince(before);
    ASSERT_EQ(jobs.size(), 1);
    ASSERT_TRUE(testing::waitForCompletedJob(jobs[0]));
    testing::expectPrintedInOrder(testing::printedText(testing::kDefaultQueue),
                                  report::reportLines(design.sheet, design.state), 2);
    EXPECT_TRUE(testing::pdfInfo(testing::kDefaultQueue).contains(QRegularExpression("Title: *\\n")));
    const QString fonts = testing::runTool("pdffonts", {testing::outputFileOf(testing::kDefaultQueue)});
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSans-Bold"))) << fonts.toStdString();
}

TEST(PrintCommand, ThePrinterChosenInTheDialogStaysForLaterPrints) {
    QWidget window;
    PrintCommand command(&window);
    const Design design = calculatedDesign();

    QString openedOn;
    QList<int> before = testing::jobIds();
    {
        DialogDriver choose(Answer::Print, [&](QPrintDialog& dialog) {
            auto* box = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
            openedOn = box->currentText();
            box->setCurrentIndex(box->findText(testing::kOtherQueue));
        });
        command.run(design.sheet, design.state, defaultReportFont());
    }
    EXPECT_EQ(openedOn, testing::kDefaultQueue);
    QList<int> jobs = testing::jobsSince(before);
    ASSERT_EQ(jobs.size(), 1);
    ASSERT_TRUE(testing::waitForCompletedJob(jobs[0]));
    EXPECT_TRUE(testing::printedText(testing::kOtherQueue).contains(QStringLiteral("Велдрин")));

    // Once a printer is chosen, the system's default no longer matters.
    const ScopedPrinterVariable noDefault("nosuchqueue");
    DialogDriver again(Answer::Print, [&](QPrintDialog& dialog) {
        openedOn = dialog.findChild<QComboBox*>(QStringLiteral("printers"))->currentText();
    });
    before = testing::jobIds();
    command.run(design.sheet, design.state, defaultReportFont());
    EXPECT_EQ(again.dialogsAnswered(), 1);
    EXPECT_EQ(openedOn, testing::kOtherQueue);
    jobs = testing::jobsSince(before);
    ASSERT_EQ(jobs.size(), 1);
    ASSERT_TRUE(testing::waitForCompletedJob(jobs[0]));
}

TEST(PrintCommand, NoDefaultPrinterFailsBeforeAnyDialog) {
    const ScopedPrinterVariable noDefault("nosuchqueue");
    QWidget window;
    PrintCommand command(&window);
    const Design design = calculatedDesign();
    const QList<int> before = testing::jobIds();

    DialogDriver driver(Answer::Print);
    try {
        command.run(design.sheet, design.state, defaultReportFont());
        ADD_FAILURE() << "no error";
    } catch (const calc::Failure& e) {
        EXPECT_STREQ(e.what(), "There is no default printer currently selected");
    }
    EXPECT_EQ(driver.dialogsAnswered(), 0);
    EXPECT_EQ(testing::jobsSince(before), QList<int>{});
}

TEST(PrintCommand, APrinterGoneBeforeTheJobBeginsIsNotValid) {
    const QString gone = QStringLiteral("veldrin-test-gone");
    testing::runTool("lpadmin", {"-p", gone, "-v", "file:///dev/null", "-E", "-m", "raw"});
    QWidget window;
    PrintCommand command(&window);
    const Design design = calculatedDesign();
    const QList<int> before = testing::jobIds();

    DialogDriver driver(Answer::Print, [&](QPrintDialog& dialog) {
        auto* box = dialog.findChild<QComboBox*>(QStringLiteral("printers"));
        box->setCurrentIndex(box->findText(gone));
        testing::runTool("lpadmin", {"-x", gone});
    });
    try {
        command.run(design.sheet, design.state, defaultReportFont());
        ADD_FAILURE() << "no error";
    } catch (const calc::Failure& e) {
        EXPECT_STREQ(e.what(), "Printer selected is not valid");
    }
    EXPECT_EQ(driver.dialogsAnswered(), 1);
    EXPECT_EQ(testing::jobsSince(before), QList<int>{});
}

// The window handles events while the job is sent. A calculation then must not reach
// the report being printed, and a second "Печать" is refused without touching the job.
TEST(PrintCommand, TheJobPrintsTheSheetAsItWasWhenItBeganAndRefusesASecondPrint) {
    QWidget window;
    PrintCommand command(&window);
    Design design = calculatedDesign();
    const std::vector<std::string> asBegun = report::reportLines(design.sheet, design.state);
    const QList<int> before = testing::jobIds();

    std::optional<std::string> secondPrint;
    {
        DialogDriver driver(Answer::Print);
        driver.afterPrintClicked([&] {
            QTimer::singleShot(0, [&] {
                try {
                    command.run(design.sheet, design.state, defaultReportFont());
                    secondPrint = "no error";
                } catch (const calc::Failure& e) {
                    secondPrint = e.what();
                }
                design.sheet.write(sheet::Field::Edit2, "3");
                design.sheet.write(sheet::Field::Edit34, "2,75");
                design.state.d = 2.75;
            });
        });
        command.run(design.sheet, design.state, defaultReportFont());
        EXPECT_EQ(driver.dialogsAnswered(), 1);
    }
    EXPECT_EQ(secondPrint, "Printing in progress");
    const QList<int> jobs = testing::jobsSince(before);
    ASSERT_EQ(jobs.size(), 1);
    ASSERT_TRUE(testing::waitForCompletedJob(jobs[0]));
    testing::expectPrintedInOrder(testing::printedText(testing::kDefaultQueue), asBegun, 2);

    // The job is over: the command prints again.
    DialogDriver cancel(Answer::Cancel);
    EXPECT_NO_THROW(command.run(design.sheet, design.state, defaultReportFont()));
    EXPECT_EQ(cancel.dialogsAnswered(), 1);
}

TEST(ReportFont, APixelSizedLabelFontPrintsAtItsPointSize) {
    QFont label(QStringLiteral("MS Sans Serif"));
    label.setPixelSize(16);
    label.setBold(true);
    const QFont copy = printingCopyOf(label);
    EXPECT_DOUBLE_EQ(copy.pointSizeF(), 12.0);
    EXPECT_TRUE(copy.bold());
    EXPECT_EQ(printingCopyOf(defaultReportFont()).pointSizeF(), 12.0);
}

}  // namespace
}  // namespace veldrin::print
