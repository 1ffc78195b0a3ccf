// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery files as the next start finds them: a running window's copy is never offered,
// a gone window's copy comes back as the design it was, belonging to its old file.

#include "document/recoveryfile.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "base/refusal.h"
#include "designfile/designformat.h"
#include "designfile/designio.h"
#include "document/designdocument.h"

namespace veldrin::document {
namespace {

namespace fs = std::filesystem;
using sheet::Field;

class Recovery : public testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("veldrin-recovery-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string copies() const { return (folder_ / "state" / "veldrin").string(); }
    static void typeInto(DesignDocument& document, Field field, std::string_view text) {
        document.sheet().acceptUserText(field, text);
        document.noteEdit();
    }

    fs::path folder_;
};

TEST(RecoveryFolder, FollowsXdgStateHomeElseHome) {
    const std::string savedState = getenv("XDG_STATE_HOME") ? getenv("XDG_STATE_HOME") : "";
    const std::string savedHome = getenv("HOME") ? getenv("HOME") : "";
    struct Row {
        const char* state;
        const char* home;
        const char* folder;
    };
    // A relative XDG_STATE_HOME is invalid by the base directory rules and is ignored.
    for (const Row& row : {Row{"/s", "/h", "/s/veldrin"}, Row{nullptr, "/h", "/h/.local/state/veldrin"},
                           Row{"relative", "/h", "/h/.local/state/veldrin"}, Row{nullptr, nullptr, ""}}) {
        row.state ? setenv("XDG_STATE_HOME", row.state, 1) : unsetenv("XDG_STATE_HOME");
        row.home ? setenv("HOME", row.home, 1) : unsetenv("HOME");
        EXPECT_EQ(recoveryFolder(), row.folder) << (row.state ? row.state : "-") << " " << (row.home ? row.home : "-");
    }
    savedState.empty() ? unsetenv("XDG_STATE_HOME") : setenv("XDG_STATE_HOME", savedState.c_str(), 1);
    savedHome.empty() ? unsetenv("HOME") : setenv("HOME", savedHome.c_str(), 1);
}

// Any bytes a file name may hold, a line feed and a Latin-1 "é" among them.
TEST(RecoveryFormat, KeepsTheFileNameAndStampByteForByte) {
    const RecoveryContent written{"/home/u/\xe9t\n%1\\.veldrin", designfile::FileStamp{1, 2, 3, 4, 5},
                                  "veldrin-design 2\nEdit2=27\nend\n"};
    const std::string text = formatRecovery(written);
    EXPECT_TRUE(text.starts_with("veldrin-recovery 1\nfile=/home/u/\xe9t\\n%1\\\\.veldrin\nstamp=1 2 3 4 5\n"));
    const RecoveryContent read = parseRecovery(text, "copy");
    EXPECT_EQ(read.designPath, written.designPath);
    EXPECT_EQ(read.designStamp, written.designStamp);
    EXPECT_EQ(read.designText, written.designText);

    const RecoveryContent withoutFile = parseRecovery(formatRecovery({"", std::nullopt, "veldrin-design 2\n"}), "c");
    EXPECT_EQ(withoutFile.designPath, "");
    EXPECT_FALSE(withoutFile.designStamp);
    EXPECT_EQ(withoutFile.designText, "veldrin-design 2\n");

    for (const char* bad : {"veldrin-design 2\nend\n", "veldrin-recovery 1\n", "veldrin-recovery 1\nfile=a\\x\n",
                            "veldrin-recovery 1\nfile=a\nstamp=1 x\n"})
        EXPECT_THROW(parseRecovery(bad, "c"), base::Refusal) << bad;
}

TEST_F(Recovery, ARunningWindowsCopyIsNeverOfferedAndAGoneOnesComesBack) {
    const std::string file = (folder_ / "tap.veldrin").string();
    DesignDocument original;
    original.saveAs(file);
    typeInto(original, Field::Edit2, "27");
    ASSERT_TRUE(original.isModified());

    auto window = std::make_unique<RecoverySlot>(copies());
    RecoverySlot otherWindow(copies());
    window->write(original);
    otherWindow.write(original);
    EXPECT_NE(window->path(), otherWindow.path());
    EXPECT_TRUE(leftRecoveries(copies()).empty());

    const std::string copy = window->path();
    window.reset();  // as the kernel lets go of the lock of a killed process
    std::vector<LeftRecovery> left = leftRecoveries(copies());
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].path(), copy);
    // While one start holds it, another does not offer it too.
    EXPECT_TRUE(leftRecoveries(copies()).empty());

    DesignDocument next;
    const RecoveryContent content = left[0].read();
    next.recover(content.designText, left[0].path(), content.designPath, content.designStamp);
    EXPECT_EQ(next.sheet().text(Field::Edit2), "27");
    EXPECT_EQ(next.path(), file);
    EXPECT_TRUE(next.isModified());
    EXPECT_FALSE(next.fileChangedOnDisk());  // so "Сохранить" writes without a question
    next.save();
    EXPECT_FALSE(next.isModified());

    left[0].remove();
    EXPECT_FALSE(fs::exists(copy));
    left.clear();
    EXPECT_TRUE(leftRecoveries(copies()).empty());
}

TEST_F(Recovery, ACopyRemovedByItsWindowLeavesNothing) {
    DesignDocument document;
    typeInto(document, Field::Edit2, "27");
    RecoverySlot slot(copies());
    slot.write(document);
    slot.remove();
    EXPECT_TRUE(fs::is_empty(copies()));
}

// The recovered design is read as a design file is: all or nothing.
TEST_F(Recovery, ADamagedCopyChangesNothing) {
    DesignDocument document;
    typeInto(document, Field::Edit2, "27");
    EXPECT_THROW(document.recover("veldrin-design 2\nEdit2=1\n", "copy", "/x.veldrin", std::nullopt), base::Refusal);
    EXPECT_EQ(document.sheet().text(Field::Edit2), "27");
    EXPECT_EQ(document.path(), "");
}

TEST_F(Recovery, AnUnwritableFolderIsARefusal) {
    fs::create_directories(folder_ / "state");
    std::ofstream(folder_ / "state" / "veldrin") << "a file where the folder should be";
    DesignDocument document;
    RecoverySlot slot(copies());
    EXPECT_THROW(slot.write(document), base::Refusal);
    EXPECT_TRUE(leftRecoveries(copies()).empty());
}

}  // namespace
}  // namespace veldrin::document
