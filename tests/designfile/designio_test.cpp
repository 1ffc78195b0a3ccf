// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfile/designio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/refusal.h"
#include "designfile/designformat.h"
#include "tests/designfile/designfilefolder.h"
#include "tests/designfile/designsnapshot.h"
#include "tests/support/filesizelimit.h"

namespace veldrin::designfile {
namespace {

namespace fs = std::filesystem;
using sheet::Field;
using test::snapshotOf;

using test::contentsOf;
using test::writeFile;

class DesignFiles : public test::DesignFileFolder {
protected:
    DesignFiles() : DesignFileFolder("designio") {}
    void SetUp() override {
        DesignFileFolder::SetUp();
        sheet_.write(Field::Edit2, "10");
        sheet_.write(Field::Memo1, "две\nстроки");
        state_.d = 10.02;
    }
};

TEST_F(DesignFiles, SaveThenLoadGivesTheDesignBackAndReplacesAnOldFile) {
    const fs::path path = folder_ / "tap.veldrin";
    writeFile(path, "old");
    saveDesign(path.string(), sheet_, state_);
    EXPECT_EQ(contentsOf(path), formatDesign(sheet_, state_));
    EXPECT_EQ(filesInFolder(), 1u);

    sheet::DesignSheet opened;
    calc::CalculationState openedState;
    loadDesign(path.string(), opened, openedState);
    EXPECT_EQ(snapshotOf(opened, openedState), snapshotOf(sheet_, state_));
}

TEST_F(DesignFiles, ASaveWithoutAFolderGoesToTheWorkingFolder) {
    const fs::path before = fs::current_path();
    fs::current_path(folder_);
    saveDesign("here.veldrin", sheet_, state_);
    fs::current_path(before);
    EXPECT_EQ(contentsOf(folder_ / "here.veldrin"), formatDesign(sheet_, state_));
}

TEST_F(DesignFiles, SavingOntoAFolderFailsAndLeavesItAsItWas) {
    const fs::path path = folder_ / "a folder.veldrin";
    fs::create_directory(path);
    EXPECT_EQ(failedSave(path), path.string() + ": не удалось сохранить: это папка, а не файл");
    EXPECT_TRUE(fs::is_directory(path));
    EXPECT_EQ(filesInFolder(), 1u);
}

// The tests run as root, whom a folder's missing write permission does not stop; sysfs
// lets nobody create a file, root included, so it stands for a read-only folder.
TEST_F(DesignFiles, SavingIntoAFolderWithoutWritePermissionFails) {
    EXPECT_EQ(failedSave("/sys/design.veldrin"), "/sys/design.veldrin: не удалось сохранить: нет прав доступа");
}

TEST_F(DesignFiles, ADesignTooBigToOpenAgainIsNotSaved) {
    sheet_.write(Field::Memo1, std::string(kMaxFileSize, 'x'));
    const fs::path path = folder_ / "big.veldrin";
    EXPECT_EQ(failedSave(path), path.string() + ": не удалось сохранить: проект больше 1 МиБ");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DesignFiles, SavingUnderAFileFails) {
    writeFile(folder_ / "plain", "x");
    const fs::path path = folder_ / "plain" / "design.veldrin";
    EXPECT_EQ(failedSave(path), path.string() + ": не удалось сохранить: часть пути не папка");
}

// A full disk shows itself when the data is written. A file size limit fails the write the
// same way, for root too, without filling a real disk.
TEST_F(DesignFiles, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile) {
    const fs::path path = folder_ / "tap.veldrin";
    writeFile(path, "the old design");
    sheet_.write(Field::Memo1, std::string(64 * 1024, 'x'));

    const std::string message = testsupport::underFileSizeLimit(1024, [&] { return failedSave(path); });

    EXPECT_EQ(message, path.string() + ": не удалось сохранить: файл больше, чем позволено записать");
    EXPECT_EQ(contentsOf(path), "the old design");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(DesignFiles, LoadFailuresNameTheFileAndChangeNothing) {
    const fs::path big = folder_ / "big.veldrin";
    writeFile(big, "veldrin-design 1\nMemo1=" + std::string(kMaxFileSize, 'x') + "\n");
    const fs::path missing = folder_ / "missing.veldrin";
    const struct {
        fs::path path;
        std::string message;
    } cases[] = {
        {big, big.string() + ": файл больше 1 МиБ, это не проект Велдрина"},
        {missing, missing.string() + ": не удалось открыть: нет такого файла или папки"},
        {folder_, folder_.string() + ": это папка, а не файл"},
    };
    const auto before = snapshotOf(sheet_, state_);
    for (const auto& c : cases) {
        try {
            loadDesign(c.path.string(), sheet_, state_);
            ADD_FAILURE() << "loaded " << c.path;
        } catch (const base::Refusal& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        EXPECT_EQ(snapshotOf(sheet_, state_), before) << c.path;
    }
}

TEST_F(DesignFiles, AFileOfExactlyTheLimitIsRead) {
    const fs::path path = folder_ / "limit.veldrin";
    const std::string head = "veldrin-design 1\nMemo1=";
    writeFile(path, head + std::string(kMaxFileSize - head.size() - 1, 'x') + "\n");
    loadDesign(path.string(), sheet_, state_);
    EXPECT_EQ(sheet_.text(Field::Memo1).size(), kMaxFileSize - head.size() - 1);
}

}  // namespace
}  // namespace veldrin::designfile
