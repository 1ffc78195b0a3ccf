// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfile/safesave.h"

#include <acl/libacl.h>
#include <attr/libattr.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <random>

#include "base/refusal.h"
#include "designfile/filedescriptor.h"
#include "designfile/systemreason.h"
#include "designfile/utf8.h"

namespace veldrin::designfile {
namespace {

namespace fs = std::filesystem;

// The longest name one folder entry may have on the usual Linux file systems.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::string_view kTemporaryMark = ".veldrin-save-";
// The kernel gives up after 40 links in a row; so does the program.
constexpr int kMaxLinksFollowed = 40;

[[noreturn]] void raise(const std::string& path, const std::string& what) {
    throw base::Refusal(displayName(path) + ": не удалось сохранить: " + what);
}

// False with errno set when a write fails.
bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t put = ::write(fd, data.data(), data.size());
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) return false;
        data.remove_prefix(static_cast<std::size_t>(put));
    }
    return true;
}

std::string uniquePart() {
    constexpr std::string_view letters = "abcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, letters.size() - 1);
    std::string part(6, ' ');
    for (char& c : part) c = letters[pick(random)];
    return part;
}

// Root may write any file, so for root a file whose mode lets nobody write is the user's
// way of marking it read-only, and a save refuses it as editors do; anyone else is asked
// about exactly as the system would decide (ACLs, read-only mounts, who the user is).
bool isReadOnly(const std::string& path, const struct stat& info) {
    if (::geteuid() == 0) return (info.st_mode & 0222) == 0;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0;
}

// Gives the new file everything the system attached to the old one; false when the copy
// would differ from the old file in any of it.
bool takeAttributesOf(const std::string& oldPath, const struct stat& old, const std::string& newPath, int newFd) {
    if (old.st_nlink > 1) return false;  // a renamed copy would split the hard links
    // A user may give a file away only to a group of their own; root may give it to anyone.
    if (::fchown(newFd, old.st_uid, old.st_gid) != 0) {
        // The group alone, then; whether that took too, the check below tells.
        [[maybe_unused]] const int groupOnly = ::fchown(newFd, static_cast<uid_t>(-1), old.st_gid);
    }
    struct stat now {};
    if (::fstat(newFd, &now) != 0 || now.st_uid != old.st_uid || now.st_gid != old.st_gid) return false;
    // After the owner, whose change may clear the set-id bits: the mode and the ACL.
    if (::perm_copy_file(oldPath.c_str(), newPath.c_str(), nullptr) != 0) return false;
    return ::attr_copy_file(oldPath.c_str(), newPath.c_str(), nullptr, nullptr) == 0;
}

// The disk space for length bytes of the file, taken before anything is written, so that a
// full disk or a file size limit fails here while the old contents are still whole. The
// file's size stays as it is, so a reader meanwhile sees the old design, not one followed
// by zeros. A file system that cannot reserve (EOPNOTSUPP) is written as before. 0, or the
// errno of the failure.
int reserveSpace(int fd, std::size_t length) {
    // A reservation that keeps the size is not held to the limit, so the limit is asked.
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY && length > limit.rlim_cur)
        return EFBIG;
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(length)) == 0) return 0;
    return errno == EOPNOTSUPP ? 0 : errno;
}

// The old file itself takes the new contents: the one way that keeps every hard link and
// whatever the system would not let a copy have. Written before it is cut to length, so
// that the file is never shorter than its new contents. 0, or the errno of the failure.
int rewriteInPlace(const std::string& target, std::string_view text, struct stat& written) {
    const FileDescriptor file(::open(target.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (file.get() < 0) return errno;
    if (const int error = reserveSpace(file.get(), text.size()); error != 0) return error;
    if (!writeAll(file.get(), text)) return errno;
    if (::ftruncate(file.get(), static_cast<off_t>(text.size())) != 0) return errno;
    if (::fsync(file.get()) != 0) return errno;
    if (::fstat(file.get(), &written) != 0) return errno;
    return 0;
}

}  // namespace

std::string temporaryNameFor(std::string_view fileName, std::string_view unique) {
    const std::size_t room = kMaxNameBytes - 1 - kTemporaryMark.size() - unique.size();
    std::string name = ".";
    name += prefixWithin(fileName, room);
    name += kTemporaryMark;
    name += unique;
    return name;
}

std::string finalTarget(const std::string& path) {
    fs::path current(path);
    for (int followed = 0; followed < kMaxLinksFollowed; ++followed) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error))) break;
        const fs::path next = fs::read_symlink(current, error);
        if (error) break;
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return current.string();
}

bool isReadOnlyForSave(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && isReadOnly(path, info);
}

FileStamp replaceFileContents(const std::string& path, std::string_view text) {
    const std::string target = finalTarget(path);
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (!exists && errno != ENOENT) raise(path, systemReason(errno));
    if (exists && S_ISDIR(old.st_mode)) raise(path, systemReason(EISDIR));
    if (exists && !S_ISREG(old.st_mode)) raise(path, "это не обычный файл");
    if (exists && isReadOnly(target, old)) raise(path, "файл только для чтения");

    const fs::path targetPath(target);
    const fs::path folder = targetPath.has_parent_path() ? targetPath.parent_path() : fs::path(".");
    const std::string fileName = targetPath.filename().string();

    // A new file is made with the mode that the umask and the folder's default ACL give it;
    // over an old file it is private until it has taken the old one's attributes.
    std::string temporary;
    int fd = -1;
    while (fd < 0) {
        temporary = (folder / temporaryNameFor(fileName, uniquePart())).string();
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) {
            const int error = errno;
            struct stat written {};
            // A folder the user may not write to still lets a writable file be saved, as
            // editors do: in place, since no copy can be made beside it.
            if (exists && error == EACCES && rewriteInPlace(target, text, written) == 0) return stampOf(written);
            raise(path, systemReason(error));
        }
    }
    FileDescriptor file(fd);
    const auto fail = [&](int error) {
        ::unlink(temporary.c_str());
        raise(path, systemReason(error));
    };
    if (!writeAll(file.get(), text)) fail(errno);
    if (::fsync(file.get()) != 0) fail(errno);
    const bool copyIsTheSame = !exists || takeAttributesOf(target, old, temporary, file.get());
    // A safety copy that outlives a failed rewrite is read as the old file was; should the
    // mode not take, it stays private, which loses nothing.
    if (!copyIsTheSame) {
        [[maybe_unused]] const int modeTaken = ::fchmod(file.get(), old.st_mode & 0777);
    }
    if (file.release() != 0) fail(errno);

    struct stat written {};
    if (copyIsTheSame) {
        if (::rename(temporary.c_str(), target.c_str()) != 0) fail(errno);
        // The rename itself is on the disk only once the folder is flushed.
        const FileDescriptor folderFd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (folderFd.get() >= 0) ::fsync(folderFd.get());
        if (::stat(target.c_str(), &written) != 0) raise(path, systemReason(errno));
        return stampOf(written);
    }
    if (const int error = rewriteInPlace(target, text, written); error != 0)
        raise(path, systemReason(error) + "; проект целиком сохранён в " +
                        displayName(fs::path(temporary).filename().string()));
    ::unlink(temporary.c_str());
    return stampOf(written);
}

}  // namespace veldrin::designfile
