// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/commandline.h"
#include "tests/cli/inprocessrun.h"

namespace veldrin::cli {
namespace {

using test::CliRun;
using test::run;

namespace fs = std::filesystem;

class LoadAndSave : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("veldrin-cli-designfile-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }

    fs::path folder_;
};

// The report's conditional lines read the last calculation's d, so the state must travel
// with the file: a design calculated at D 10 then retyped to D 3 reports as before.
TEST_F(LoadAndSave, AReportAfterLoadingEqualsTheOneBeforeSaving) {
    const std::vector<std::string> design{"Edit2=10",     "ComboBox3=1,5", "ComboBox5=глухое",
                                          "Button1Click", "Edit2=3",       "Memo1=a\nb\\"};
    std::vector<std::string> saving = design;
    saving.insert(saving.end(), {"report", "sheet", "save", path("x.veldrin")});
    const CliRun before = run(saving);
    ASSERT_EQ(before.status, 0) << before.err;

    const CliRun after = run({"Edit2=99", "load", path("x.veldrin"), "report", "sheet"});
    EXPECT_EQ(after.status, 0) << after.err;
    EXPECT_EQ(after.out, before.out);
}

// The tool saves as the window does: through a link to its target, never over a file no one
// may write, never into a pipe, whose open would wait forever.
TEST_F(LoadAndSave, SavesKeepLinksAndRefuseReadOnlyFilesAndPipes) {
    std::ofstream(path("real.veldrin")) << "veldrin-design 1\n";
    fs::create_symlink("real.veldrin", path("link.veldrin"));
    ASSERT_EQ(run({"Edit2=12", "save", path("link.veldrin")}).status, 0);
    EXPECT_TRUE(fs::is_symlink(path("link.veldrin")));
    EXPECT_NE(run({"load", path("real.veldrin"), "sheet"}).out.find("\nEdit2=12\n"), std::string::npos);

    std::ofstream(path("read-only.veldrin")) << "veldrin-design 1\n";
    fs::permissions(path("read-only.veldrin"), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const CliRun readOnly = run({"Edit2=12", "save", path("read-only.veldrin")});
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_EQ(readOnly.err,
              "veldrin-cli: " + path("read-only.veldrin") + ": не удалось сохранить: файл только для чтения\n");

    ASSERT_EQ(::mkfifo(path("pipe.veldrin").c_str(), 0644), 0);
    const CliRun pipe = run({"load", path("pipe.veldrin")});
    EXPECT_EQ(pipe.status, 1);
    EXPECT_EQ(pipe.err,
              "veldrin-cli: " + path("pipe.veldrin") + ": это не обычный файл, а канал, устройство или сокет\n");
}

// The drawing is made only from a complete "Расчет"; how the last one ended travels with the
// file, so what was open before a load decides nothing.
TEST_F(LoadAndSave, TheDrawingFollowsTheOutcomeTheFileBrings) {
    ASSERT_EQ(run({"Edit2=10", "ComboBox3=1,5", "Button1Click", "save", path("done.veldrin")}).status, 0);
    ASSERT_EQ(run({"Edit2=10", "save", path("fresh.veldrin")}).status, 0);

    const CliRun complete = run({"load", path("done.veldrin"), "drawing-svg", path("done.svg")});
    EXPECT_EQ(complete.status, 0) << complete.err;
    EXPECT_TRUE(fs::exists(path("done.svg")));

    const CliRun notRun = run(
        {"Edit2=10", "ComboBox3=1,5", "Button1Click", "load", path("fresh.veldrin"), "drawing-svg", path("fresh.svg")});
    EXPECT_EQ(notRun.status, 1);
    EXPECT_FALSE(notRun.err.empty());
    EXPECT_FALSE(fs::exists(path("fresh.svg")));
}

TEST_F(LoadAndSave, AFailedLoadLeavesTheSheetAndGoesOnWithStatusOne) {
    std::ofstream(path("bad.veldrin")) << "veldrin-design 1\nEdit2=12\nComboBox5=круглое\n";
    const CliRun expected = run({"Edit2=10", "sheet", "state"});
    const CliRun r = run({"Edit2=10", "load", path("bad.veldrin"), "sheet", "state"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "veldrin-cli: " + path("bad.veldrin") + ", строка 3: «круглое» нет в списке ComboBox5\n");
    EXPECT_EQ(r.out, expected.out);
}

TEST_F(LoadAndSave, AFailedSaveReportsAndKeepsTheOldFile) {
    std::ofstream(path("plain")) << "old";
    const CliRun r = run({"save", folder_.string(), "save", path("plain/x.veldrin"), "sheet"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "veldrin-cli: " + folder_.string() + ": не удалось сохранить: это папка, а не файл\n" +
                         "veldrin-cli: " + path("plain/x.veldrin") + ": не удалось сохранить: часть пути не папка\n");
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 55);
}

TEST_F(LoadAndSave, APathIsRequired) {
    EXPECT_EQ(run({"sheet", "load"}).status, kExitUsage);
    EXPECT_EQ(run({"save"}).err, "veldrin-cli: save takes a file name\nTry 'veldrin-cli --help'.\n");
}

TEST(CommandLineHelp, NamesTheFileArgumentsAndThePrinterLikePage) {
    const CliRun r = run({"--help"});
    EXPECT_NE(r.out.find("\n  load PATH "), std::string::npos);
    EXPECT_NE(r.out.find("\n  save PATH "), std::string::npos);
    EXPECT_NE(r.out.find("margins 6.35 mm left and right, 12.7 mm top and\n"), std::string::npos);
    EXPECT_EQ(r.out.find("laid out as the printer lays"), std::string::npos);
}

}  // namespace
}  // namespace veldrin::cli
