#include "cli/commandline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace veldrin::cli {
namespace {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

CliRun run(std::vector<std::string> args, char localeSeparator = ',', const ReportPdfWriter& writer = {}) {
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(args, localeSeparator, out, err, writer);
    return {status, out.str(), err.str()};
}

TEST(CommandLine, SheetListsEveryFieldInOrder) {
    const CliRun r = run({"sheet"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out.rfind("Edit1=4\nEdit2=16\n", 0), 0u);
    EXPECT_NE(r.out.find("Edit44=D2max-esd2\nComboBox1=\n"), std::string::npos);
    EXPECT_NE(r.out.find("ComboBox9=\nCheckBox1=0\nMemo1=Memo1\n"), std::string::npos);
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 55);
}

TEST(CommandLine, RunsHandlersInOrderAndKeepsGoingAfterAFailure) {
    const CliRun r = run({"--separator", ",", "Edit2=", "Button1Click", "Edit2=10", "ComboBox3=1",
                       "ComboBox8=3х шт/черновой", "Button1Click", "sheet", "state"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "'' is not a valid floating point value.\n");
    EXPECT_NE(r.out.find("Edit34=9,5\n"), std::string::npos);
    EXPECT_NE(r.out.find("Edit18=12,21\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nd=9,5\n"), std::string::npos);
    EXPECT_NE(r.out.find("\nz=3\n"), std::string::npos);
    EXPECT_NE(r.out.find("\npasses=4\n"), std::string::npos);
}

TEST(CommandLine, SeparatorFromTheLocaleUnlessGiven) {
    EXPECT_EQ(run({"Button1Click"}, '.').err, "'2,5' is not a valid floating point value.\n");
    EXPECT_EQ(run({"ComboBox3=2.5", "Edit4=0.06", "Button1Click", "sheet"}, '.').out.find("Edit18=16.73\n") !=
                  std::string::npos,
              true);
    EXPECT_EQ(run({"--separator", ",", "Button1Click"}, '.').status, 0);
}

TEST(CommandLine, LineBreaksInTextsAreEscaped) {
    const CliRun r = run({"Edit6=a\nb", "sheet"});
    EXPECT_NE(r.out.find("Edit6=a\\nb\n"), std::string::npos);
}

TEST(CommandLine, AssistsAndTheFlag) {
    const CliRun r = run({"ComboBox6=сталь легированная", "Edit3=900", "ComboBox6Change", "ComboBox4=4H,4H5H,5H",
                       "ComboBox4Change", "Edit4Click", "CheckBox1=1", "sheet"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("ComboBox2=P6M5K5\n"), std::string::npos);
    EXPECT_NE(r.out.find("Edit1=1\n"), std::string::npos);
    EXPECT_NE(r.out.find("CheckBox1=1\nMemo1=az=0,02..0,15 мм; для стали"), std::string::npos);
}

TEST(CommandLine, UsageErrorsRunNothing) {
    const std::vector<std::vector<std::string>> bad{
        {"Edit45=1"},
        {"sheet", "ComboBox6=Сталь углеродистая"},  // not an item
        {"ComboBox8=2x шт/черновой"},                  // Latin x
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
    EXPECT_EQ(run({"ComboBox6="}).status, 0);  // the empty text is every choice list's start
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
