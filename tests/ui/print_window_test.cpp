// SPDX-License-Identifier: GPL-3.0-or-later
// "Печать" in the window, end to end: the user's typing and "Расчет" on screen, the print
// dialog confirmed, and the job completed by the real CUPS server.

#include <gtest/gtest.h>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <string>

#include "report/reportlines.h"
#include "tests/print/cupsjobs.h"
#include "tests/print/printedreport.h"
#include "tests/support/dialogdriver.h"
#include "tests/support/windowtest.h"

namespace veldrin::ui::test {
namespace {

using veldrin::testsupport::DialogDriver;

// D 10 calculated, then a note in Edit14 long enough to be cut over several report lines;
// returns the note.
QString calculateWithALongNote(TForm1& form) {
    form.setSeparatorSource([] { return ','; });  // the default texts' comma
    typeInto(control<QLineEdit>(form, "Edit2"), QStringLiteral("10"));
    QTest::mouseClick(control<QPushButton>(form, "Button1"), Qt::LeftButton);
    QString note;
    for (int i = 1; i <= 40; ++i) note += QStringLiteral("note%1 ").arg(i);
    typeInto(control<QLineEdit>(form, "Edit14"), note);
    return note;
}

TEST(PrintFromTheWindow, ConfirmedDialogPrintsTheSheetAsOneJob) {
    Windows windows;
    QWidget& form = *windows.form1;
    const QString note = calculateWithALongNote(*windows.form1);

    const QList<int> before = veldrin::testing::jobIds();
    DialogDriver driver(DialogDriver::Answer::Print);
    QTest::mouseClick(control<QPushButton>(form, "Button2"), Qt::LeftButton);

    EXPECT_EQ(driver.dialogsAnswered(), 1);
    const QList<int> jobs = veldrin::testing::jobsSince(before);
    ASSERT_EQ(jobs.size(), 1);
    ASSERT_TRUE(veldrin::testing::waitForCompletedJob(jobs[0]));
    const std::vector<std::string> lines = report::reportLines(windows.form1->sheet(), windows.form1->state());
    ASSERT_NE(std::find(lines.begin(), lines.end(), "     Длина L, мм:   " + note.toStdString()), lines.end());
    veldrin::testing::expectPrintedInOrder(veldrin::testing::printedText(veldrin::testing::kDefaultQueue), lines, 1);
}

// "Отчёт в PDF…" lays the report out as the A4 queue prints it: the same text on the same
// lines of the same pages, with a long note cut into continuation lines and a page break.
TEST(PrintFromTheWindow, ReportPdfEqualsThePrintedReportLineForLine) {
    Windows windows;
    QWidget& form = *windows.form1;
    calculateWithALongNote(*windows.form1);

    const QList<int> before = veldrin::testing::jobIds();
    {
        DialogDriver driver(DialogDriver::Answer::Print);
        QTest::mouseClick(control<QPushButton>(form, "Button2"), Qt::LeftButton);
        ASSERT_EQ(driver.dialogsAnswered(), 1);
    }
    const QList<int> jobs = veldrin::testing::jobsSince(before);
    ASSERT_EQ(jobs.size(), 1);
    ASSERT_TRUE(veldrin::testing::waitForCompletedJob(jobs[0]));
    const QString printed = veldrin::testing::printedText(veldrin::testing::kDefaultQueue);

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("report.pdf"));
    answerFileDialog(pdf);
    chooseFromServiceMenu(form, QStringLiteral("Отчёт в PDF…"));
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString written =
        veldrin::testing::runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});

    EXPECT_GE(printed.count(QLatin1Char('\f')), 2) << "a report of more than one page";
    const QStringList printedLines = printed.split(QLatin1Char('\n'));
    EXPECT_GE(printedLines.filter(QStringLiteral("note")).size(), 3) << "the note cut into continuation lines";
    const QStringList writtenLines = written.split(QLatin1Char('\n'));
    ASSERT_EQ(writtenLines.size(), printedLines.size()) << written.toStdString();
    for (qsizetype i = 0; i < printedLines.size(); ++i)
        EXPECT_EQ(writtenLines[i].toStdString(), printedLines[i].toStdString()) << "line " << i + 1;
}

TEST(PrintFromTheWindow, CancelledDialogPrintsNothing) {
    Windows windows;
    const QList<int> before = veldrin::testing::jobIds();
    DialogDriver driver(DialogDriver::Answer::Cancel);
    QTest::mouseClick(control<QPushButton>(*windows.form1, "Button2"), Qt::LeftButton);
    EXPECT_EQ(driver.dialogsAnswered(), 1);
    EXPECT_EQ(veldrin::testing::jobsSince(before), QList<int>{});
}

TEST(PrintFromTheWindow, NoDefaultPrinterShowsTheErrorBox) {
    qputenv("PRINTER", "nosuchqueue");
    Windows windows;
    QString text;
    whenModalOpens<QMessageBox>([&](QMessageBox& box) { text = box.text(); });
    QTest::mouseClick(control<QPushButton>(*windows.form1, "Button2"), Qt::LeftButton);
    qunsetenv("PRINTER");
    EXPECT_EQ(text.toStdString(), "There is no default printer currently selected.");
}

}  // namespace
}  // namespace veldrin::ui::test
