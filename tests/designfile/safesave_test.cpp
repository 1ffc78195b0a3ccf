// SPDX-License-Identifier: GPL-3.0-or-later
// Saving and opening as a careful user tries an editor's files: links, owners, ACLs,
// extended attributes, read-only files, pipes and very long names. The tests run as root,
// so a user's save runs in a child process that has given up root.

#include <acl/libacl.h>
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/acl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "base/refusal.h"
#include "designfile/designformat.h"
#include "designfile/designio.h"
#include "designfile/safesave.h"
#include "designfile/utf8.h"
#include "tests/designfile/designfilefolder.h"

namespace veldrin::designfile {
namespace {

namespace fs = std::filesystem;
using sheet::Field;

using test::contentsOf;
using test::writeFile;

struct stat statOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::lstat(path.c_str(), &info), 0) << path;
    return info;
}

std::string aclText(const fs::path& path, acl_type_t type = ACL_TYPE_ACCESS) {
    acl_t acl = acl_get_file(path.c_str(), type);
    if (!acl) return "no ACL";
    char* text = acl_to_any_text(acl, nullptr, ',', 0);
    std::string result = text ? text : "";
    acl_free(text);
    acl_free(acl);
    return result;
}

void setAcl(const fs::path& path, const char* text, acl_type_t type = ACL_TYPE_ACCESS) {
    acl_t acl = acl_from_text(text);
    ASSERT_NE(acl, nullptr) << text;
    ASSERT_EQ(acl_set_file(path.c_str(), type, acl), 0) << path;
    acl_free(acl);
}

// The exit status of run in a child process running as user 1000 in groups 1000 and 1001:
// 0 when run returned true.
int asUser(const std::function<bool()>& run) {
    const pid_t child = ::fork();
    if (child == 0) {
        const gid_t groups[] = {1000, 1001};
        const bool dropped = ::setgroups(2, groups) == 0 && ::setgid(1000) == 0 && ::setuid(1000) == 0;
        ::_exit(dropped && run() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

// The exit status of run in a child process that has a file system of its own, a tmpfs of
// kibibytes, at mountPoint; kNoMount when the system lets the tests mount none.
constexpr int kNoMount = 77;
int onSmallDisk(const fs::path& mountPoint, std::size_t kibibytes, const std::function<int()>& run) {
    const pid_t child = ::fork();
    if (child == 0) {
        // Private, so the mount leaves with the child and is never seen outside it.
        const std::string size = "size=" + std::to_string(kibibytes) + "k";
        const bool mounted = ::unshare(CLONE_NEWNS) == 0 &&
                             ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
                             ::mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, size.c_str()) == 0;
        ::_exit(mounted ? run() : kNoMount);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
}

class SafeSaves : public test::DesignFileFolder {
protected:
    SafeSaves() : DesignFileFolder("safesave") {}
    void SetUp() override {
        DesignFileFolder::SetUp();
        sheet_.write(Field::Edit2, "16");
        state_.d = 16.1;
    }

    std::string design() const { return formatDesign(sheet_, state_); }
};

TEST_F(SafeSaves, ASymbolicLinkStaysALinkAndItsTargetTakesTheDesign) {
    fs::create_directory(folder_ / "real");
    writeFile(folder_ / "real" / "tap.veldrin", "old");
    fs::create_symlink("real/tap.veldrin", folder_ / "link.veldrin");
    fs::create_symlink("link.veldrin", folder_ / "link-to-link.veldrin");
    saveDesign((folder_ / "link-to-link.veldrin").string(), sheet_, state_);
    EXPECT_TRUE(fs::is_symlink(folder_ / "link.veldrin"));
    EXPECT_TRUE(fs::is_symlink(folder_ / "link-to-link.veldrin"));
    EXPECT_EQ(contentsOf(folder_ / "real" / "tap.veldrin"), design());
    EXPECT_EQ(fs::read_symlink(folder_ / "link.veldrin"), "real/tap.veldrin");

    // A link to a file not made yet: the file is made where the link points.
    fs::create_symlink("real/new.veldrin", folder_ / "dangling.veldrin");
    saveDesign((folder_ / "dangling.veldrin").string(), sheet_, state_);
    EXPECT_TRUE(fs::is_symlink(folder_ / "dangling.veldrin"));
    EXPECT_EQ(contentsOf(folder_ / "real" / "new.veldrin"), design());
    EXPECT_EQ(filesInFolder(), 4u);
}

TEST_F(SafeSaves, HardLinksStayOneFile) {
    const fs::path path = folder_ / "tap.veldrin";
    writeFile(path, "old");
    fs::create_hard_link(path, folder_ / "other name.veldrin");
    const ino_t inode = statOf(path).st_ino;
    saveDesign(path.string(), sheet_, state_);
    EXPECT_EQ(statOf(path).st_ino, inode);
    EXPECT_EQ(statOf(path).st_nlink, 2u);
    EXPECT_EQ(contentsOf(folder_ / "other name.veldrin"), design());
    EXPECT_EQ(filesInFolder(), 2u);  // the safety copy is gone
}

// A disk that fills during the in-place rewrite of a hard-linked file: the space is
// reserved first, so the old file stays whole, and the safety copy holds the design with
// the old file's mode. The checks run in the child; its exit status names the one that failed.
TEST_F(SafeSaves, AFullDiskStopsAnInPlaceRewriteBeforeTheOldFileIsTouched) {
    const fs::path disk = folder_ / "disk";
    fs::create_directory(disk);
    sheet_.write(Field::Memo1, std::string(24 * 1024, 'x'));
    const std::string oldDesign = "veldrin-design 2\nEdit2=10\nend\n";
    const int status = onSmallDisk(disk, 64, [&] {
        const fs::path path = disk / "tap.veldrin";
        writeFile(path, oldDesign);
        ::chmod(path.c_str(), 0644);
        fs::create_hard_link(path, disk / "other name.veldrin");
        // Room for the safety copy and a little more, not for a second design.
        struct statvfs space {};
        ::statvfs(disk.c_str(), &space);
        const std::size_t room = space.f_bavail * space.f_frsize;
        writeFile(disk / "filler", std::string(room - design().size() - 8 * 1024, 'f'));
        std::string message;
        try {
            saveDesign(path.string(), sheet_, state_);
        } catch (const base::Refusal& e) {
            message = e.what();
        }
        if (message.find(
                "не удалось сохранить: на диске нет места; проект целиком сохранён в .tap.veldrin.veldrin-save-") ==
            std::string::npos)
            return 1;
        if (contentsOf(path) != oldDesign || statOf(path).st_nlink != 2) return 2;
        for (const fs::directory_entry& entry : fs::directory_iterator(disk)) {
            if (!entry.path().filename().string().starts_with(".tap.veldrin.veldrin-save-")) continue;
            if (contentsOf(entry.path()) != design()) return 3;
            return (statOf(entry.path()).st_mode & 07777) == 0644 ? 0 : 4;
        }
        return 5;
    });
    if (status == kNoMount) GTEST_SKIP() << "no tmpfs may be mounted here";
    EXPECT_EQ(status, 0) << "1 message, 2 old file, 3 copy's contents, 4 copy's mode, 5 no copy";
}

TEST_F(SafeSaves, RootKeepsTheOwnerGroupModeAclAndAttributes) {
    const fs::path path = folder_ / "tap.veldrin";
    writeFile(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 1000, 1001), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    setAcl(path, "u::rw-,u:1234:rw-,g::r--,m::rw-,o::---");
    ASSERT_EQ(::setxattr(path.c_str(), "user.veldrin.note", "kept", 4, 0), 0);
    const std::string acl = aclText(path);

    saveDesign(path.string(), sheet_, state_);
    const struct stat saved = statOf(path);
    EXPECT_EQ(saved.st_uid, 1000u);
    EXPECT_EQ(saved.st_gid, 1001u);
    EXPECT_EQ(aclText(path), acl);
    EXPECT_NE(acl.find("user:1234:rw-"), std::string::npos) << acl;
    char value[16] = {};
    EXPECT_EQ(::getxattr(path.c_str(), "user.veldrin.note", value, sizeof value), 4);
    EXPECT_EQ(std::string(value), "kept");
    EXPECT_EQ(contentsOf(path), design());
}

// A user who shares a group-writable file may not give a copy its owner: the file itself
// takes the design, and keeps its owner and group, so the group keeps its write access.
TEST_F(SafeSaves, AUsersSaveOfASharedFileKeepsItsOwnerAndGroup) {
    ASSERT_EQ(::chmod(folder_.c_str(), 0777), 0);
    const fs::path path = folder_ / "shared.veldrin";
    writeFile(path, "old");
    ASSERT_EQ(::chown(path.c_str(), 2000, 1001), 0);
    ASSERT_EQ(::chmod(path.c_str(), 0664), 0);
    EXPECT_EQ(asUser([&] {
                  saveDesign(path.string(), sheet_, state_);
                  return true;
              }),
              0);
    const struct stat saved = statOf(path);
    EXPECT_EQ(saved.st_uid, 2000u);
    EXPECT_EQ(saved.st_gid, 1001u);
    EXPECT_EQ(saved.st_mode & 07777, 0664u);
    EXPECT_EQ(contentsOf(path), design());
    EXPECT_EQ(filesInFolder(), 1u);
}

// A folder's default ACL decides a new file's rights only for a file created with the
// mode a program asks for, not one changed afterwards.
TEST_F(SafeSaves, ANewFileTakesTheFoldersDefaultAcl) {
    setAcl(folder_, "u::rwx,u:1234:rw-,g::r-x,m::rwx,o::r-x", ACL_TYPE_DEFAULT);
    const fs::path path = folder_ / "new.veldrin";
    saveDesign(path.string(), sheet_, state_);
    const std::string acl = aclText(path);
    EXPECT_NE(acl.find("user:1234:rw-"), std::string::npos) << acl;
    EXPECT_NE(acl.find("mask::rw-"), std::string::npos) << acl;
}

TEST_F(SafeSaves, AFileNoOneMayWriteIsRefusedAndKept) {
    const fs::path path = folder_ / "read-only.veldrin";
    writeFile(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    EXPECT_EQ(failedSave(path), path.string() + ": не удалось сохранить: файл только для чтения");
    EXPECT_EQ(contentsOf(path), "old");
    EXPECT_EQ(filesInFolder(), 1u);

    // As the user who owns it too.
    ASSERT_EQ(::chown(path.c_str(), 1000, 1000), 0);
    EXPECT_EQ(asUser([&] {
                  try {
                      saveDesign(path.string(), sheet_, state_);
                  } catch (const base::Refusal&) {
                      return true;
                  }
                  return false;
              }),
              0);
    EXPECT_EQ(contentsOf(path), "old");
}

TEST_F(SafeSaves, APipeIsRefusedWithoutWaitingForAWriter) {
    const fs::path pipe = folder_ / "pipe.veldrin";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0644), 0);
    EXPECT_EQ(failedLoad(pipe), pipe.string() + ": это не обычный файл, а канал, устройство или сокет");
    EXPECT_EQ(failedSave(pipe), pipe.string() + ": не удалось сохранить: это не обычный файл");
    EXPECT_TRUE(fs::is_fifo(pipe));
    EXPECT_EQ(failedLoad("/dev/zero"), "/dev/zero: это не обычный файл, а канал, устройство или сокет");
}

TEST_F(SafeSaves, TheTemporaryNameIsTheProgramsAndWithinTheNameLimit) {
    EXPECT_EQ(temporaryNameFor("tap.veldrin", "abc123"), ".tap.veldrin.veldrin-save-abc123");
    std::string longName;
    while (longName.size() < 250) longName += "д";  // two bytes each: a cut could split one
    longName += ".veldrin";
    const std::string name = temporaryNameFor(longName, "abc123");
    EXPECT_LE(name.size(), 255u);
    EXPECT_TRUE(isValidUtf8(name));
    EXPECT_TRUE(name.ends_with(".veldrin-save-abc123")) << name;
}

TEST_F(SafeSaves, ANameNearTheLimitSavesAndOpens) {
    const fs::path path = folder_ / (std::string(240, 'n') + ".veldrin");
    saveDesign(path.string(), sheet_, state_);
    saveDesign(path.string(), sheet_, state_);
    sheet::DesignSheet opened;
    calc::CalculationState openedState;
    loadDesign(path.string(), opened, openedState);
    EXPECT_EQ(opened.text(Field::Edit2), "16");
    EXPECT_EQ(filesInFolder(), 1u);
}

TEST_F(SafeSaves, MessagesNameAnyFileReadablyAndGiveReasonsInRussian) {
    const fs::path latin1 = folder_ / "caf\xE9.veldrin";
    EXPECT_EQ(failedLoad(latin1), folder_.string() + "/café.veldrin: не удалось открыть: нет такого файла или папки");
    const fs::path tooLong = folder_ / (std::string(300, 'n') + ".veldrin");
    EXPECT_EQ(failedSave(tooLong), tooLong.string() + ": не удалось сохранить: слишком длинное имя файла");
    fs::create_symlink("loop.veldrin", folder_ / "loop.veldrin");
    EXPECT_EQ(failedLoad(folder_ / "loop.veldrin"),
              (folder_ / "loop.veldrin").string() + ": не удалось открыть: слишком много символических ссылок подряд");
}

TEST_F(SafeSaves, TheStampChangesWhenAnotherProgramWritesTheFile) {
    const fs::path path = folder_ / "tap.veldrin";
    const FileStamp saved = saveDesign(path.string(), sheet_, state_);
    EXPECT_EQ(currentStamp(path.string()), saved);
    EXPECT_EQ(loadDesign(path.string(), sheet_, state_), saved);
    sheet_.write(Field::Edit2, "10");
    saveDesign(path.string(), sheet_, state_);  // another writer, with its own rename
    EXPECT_NE(currentStamp(path.string()), saved);
    EXPECT_EQ(currentStamp((folder_ / "missing").string()), std::nullopt);
}

}  // namespace
}  // namespace veldrin::designfile
