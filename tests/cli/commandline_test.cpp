// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commandline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "sheet/field.h"
#include "tests/cli/inprocessrun.h"
#include "tests/cli/printedfields.h"
#include "tests/support/workedexamples.h"

namespace veldrin::cli {
namespace {

using test::CliRun;
using test::expectPrinted;
using test::printedFields;
using test::run;
using testsupport::workedExample;
using testsupport::WorkedExample;

// Every field once, in the sheet's order, with its default text; the flag as 0 or 1.
TEST(CommandLine, SheetListsEveryFieldInOrder) {
    const CliRun r = run({"sheet"});
    EXPECT_EQ(r.status, 0);
    const auto lines = test::printedLines(r.out);
    ASSERT_EQ(lines.size(), sheet::allFields().size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const sheet::FieldSpec& spec = sheet::allFields()[i];
        EXPECT_EQ(lines[i].first, spec.name) << "line " << i + 1;
        if (spec.kind != sheet::FieldKind::Flag) {
            EXPECT_EQ(lines[i].second, spec.defaultText) << spec.name;
        }
    }
    expectPrinted(printedFields(r.out), {{"Edit1", "4"},
                                         {"Edit2", "16"},
                                         {"Edit44", "D2max-esd2"},
                                         {"ComboBox1", ""},
                                         {"ComboBox9", ""},
                                         {"CheckBox1", "0"},
                                         {"Memo1", "Memo1"}});
}

class WorkedExampleTest : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(WorkedExampleTest, PrintsEveryResultFieldAndTheState) {
    const CliRun r = run(test::argumentsFor(GetParam()), '.');
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    expectPrinted(printedFields(r.out), test::printedResultsOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(CommandLineExamples, WorkedExampleTest, ::testing::ValuesIn(testsupport::workedExamples()),
                         [](const auto& info) { return std::string(info.param.name); });

// A failing handler reports and the tool goes on with the next argument, from the
// sheet the failure left.
TEST(CommandLine, RunsHandlersInOrderAndKeepsGoingAfterAFailure) {
    std::vector<std::string> args = test::argumentsFor(workedExample("D_rough_tap_of_three"));
    ASSERT_EQ(args[0], "--separator");
    args.insert(args.begin() + 2, {"Edit2=", "Button1Click"});
    const CliRun r = run(args);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'' is not a valid floating point value.\n");
    const auto printed = printedFields(r.out);
    expectPrinted(printed, test::printedResultsOf(workedExample("D_rough_tap_of_three")));
    expectPrinted(printed, {{"z", "3"}, {"P", "1"}, {"D", "10"}});
}

TEST(CommandLine, SeparatorFromTheLocaleUnlessGiven) {
    EXPECT_EQ(run({"Button1Click"}, '.').err, "'2,5' is not a valid floating point value.\n");
    expectPrinted(printedFields(run({"ComboBox3=2.5", "Edit4=0.06", "Button1Click", "sheet", "state"}, '.').out),
                  {{"Edit18", "16.73"}, {"Edit37", "14.37625"}, {"P", "2.5"}, {"azmin", "0.06"}});
    EXPECT_EQ(run({"--separator", ",", "Button1Click"}, '.').status, 0);
}

// A backslash is escaped too: the text "a\n" typed with a backslash and the one with a line
// break must not print alike.
TEST(CommandLine, LineBreaksAndBackslashesInTextsAreEscaped) {
    expectPrinted(printedFields(run({"Edit6=a\nb\rc", "Edit7=a\\nb\\", "sheet"}).out),
                  {{"Edit6", "a\\nb\\rc"}, {"Edit7", "a\\\\nb\\\\"}});
}

TEST(CommandLine, AssistsAndTheFlag) {
    const CliRun r = run({"ComboBox6=сталь легированная", "Edit3=900", "ComboBox6Change", "ComboBox4=4H,4H5H,5H",
                          "ComboBox4Change", "Edit4Click", "CheckBox1=1", "sheet"});
    EXPECT_EQ(r.status, 0);
    expectPrinted(printedFields(r.out),
                  {{"ComboBox2", "P6M5K5"},
                   {"Edit1", "1"},
                   {"CheckBox1", "1"},
                   {"Memo1", "az=0,02..0,15 мм; для стали azmin=0,02..0,05 мм; для чугуна azmin=0,06..0,07 мм"}});
}

TEST(CommandLine, UsageErrorsRunNothing) {
    const std::vector<std::vector<std::string>> bad{
        {"Edit45=1"},
        {"sheet", "ComboBox6=Сталь углеродистая"},  // not an item
        {"ComboBox8=2x шт/черновой"},               // Latin x
        {"CheckBox1=yes"},
        {"Button9Click"},
        {"--separator"},
        {"--separator", ",,"},
        {"sheet", "--separator", ","},
        {"sheet", "report-pdf"},
    };
    for (const auto& args : bad) {
        const CliRun r = run(args);
        EXPECT_EQ(r.status, 2) << args.back();
        EXPECT_EQ(r.out, "") << args.back();
        EXPECT_NE(r.err.find("veldrin-cli: "), std::string::npos);
    }
    EXPECT_EQ(run({"ComboBox6="}).status, 0);     // the empty text is every choice list's start
    EXPECT_EQ(run({"ComboBox3=1,4"}).status, 0);  // an editable list takes any text
}

// The neck and undercut lines follow the d of the last calculation, not the typed D.
TEST(CommandLine, ReportPrintsTheLinesForTheLastCalculation) {
    const CliRun before = run({"report"});
    EXPECT_EQ(before.status, 0);
    EXPECT_EQ(std::count(before.out.begin(), before.out.end(), '\n'), 59);
    EXPECT_EQ(before.out.rfind("                             Велдрин\n                     Исходные данные\n", 0), 0u);
    EXPECT_NE(before.out.find("\n     Длина выточки Lв, мм:   2*dv\n"), std::string::npos);

    const CliRun after = run({"Button1Click", "Edit2=3", "report"});
    EXPECT_NE(after.out.find("\n     Наружный диаметр  D, мм:   3\n"), std::string::npos);
    EXPECT_NE(after.out.find("\n     Диаметр шейки dш, мм:   "), std::string::npos);
    EXPECT_EQ(after.out.find("выточки"), std::string::npos);
}

TEST(CommandLine, ReportPdfHandsTheReportToTheWriterAndGoesOnAfterAFailure) {
    std::vector<std::string> written;
    const auto writer = [&](std::span<const std::string> lines, const std::string& path) {
        if (path == "unwritable.pdf") throw std::runtime_error("cannot write unwritable.pdf");
        written.push_back(path + ": " + lines[10]);
    };
    const CliRun r = run({"Edit2=10", "report-pdf", "unwritable.pdf", "report-pdf", "report.pdf"}, ',', writer);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "veldrin-cli: cannot write unwritable.pdf\n");
    EXPECT_EQ(written, std::vector<std::string>{"report.pdf:      Наружный диаметр  D, мм:   10"});
}

TEST(CommandLine, HelpExplains) {
    const CliRun r = run({"--help"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("--separator C"), std::string::npos);
    EXPECT_NE(r.out.find("Button1Click"), std::string::npos);
}

}  // namespace
}  // namespace veldrin::cli
