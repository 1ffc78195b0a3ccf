// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Recovery files: while a window's design has changes that no file holds, the window keeps
// a copy of it in the user's state folder, so that a crash, a kill or a logout loses at
// most the last few seconds of typing. The next start offers back the copies of windows
// that no longer run.
//
// Each window has two files there, named by its process and the moment it first wrote:
//
//   PID-TIME.recovery   the copy, written by the same safe save as a design file:
//                         veldrin-recovery 1
//                         file=NAME         the design's file, escaped as a design
//                                           file's texts are (\n, \r, \\); empty for none
//                         stamp=D I S M N   that file as the window last read or wrote it
//                                           (device, inode, size, modification time)
//                         veldrin-design …  the design, as its file would hold it
//   PID-TIME.lock       held locked (flock) for as long as the window runs: the kernel
//                       lets go of it however the process ends, so a lock that can be
//                       taken marks a copy whose window is gone, whatever became of its
//                       process id.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "designfile/filestamp.h"

namespace veldrin::document {

class DesignDocument;

// $XDG_STATE_HOME/veldrin, or ~/.local/state/veldrin when that variable is unset or not
// an absolute path; empty when neither gives a folder.
std::string recoveryFolder();

// What a recovery file holds besides its time.
struct RecoveryContent {
    std::string designPath;  // bytes, as the system names the file; empty for a design without one
    std::optional<designfile::FileStamp> designStamp;
    std::string designText;  // a design file's text
};

std::string formatRecovery(const RecoveryContent& content);
// Raises base::Refusal naming fileName when text is no recovery file.
RecoveryContent parseRecovery(std::string_view text, std::string_view fileName);

// The copy of this window's design. Nothing is written before the first write().
class RecoverySlot {
public:
    explicit RecoverySlot(std::string folder);
    RecoverySlot(const RecoverySlot&) = delete;
    RecoverySlot& operator=(const RecoverySlot&) = delete;
    // Lets go of the lock and leaves the files: a window that ends with unsaved changes on
    // purpose calls remove() first.
    ~RecoverySlot();

    // Raises base::Refusal when the folder or the file cannot be written.
    void write(const DesignDocument& document);
    void remove();
    // The copy's name once written; empty before.
    const std::string& path() const { return recoveryPath_; }

private:
    void takeNames();

    std::string folder_;
    std::string recoveryPath_;
    std::string lockPath_;
    int lockFd_ = -1;
};

// A copy left by a window that no longer runs. It stays locked for as long as this object
// lives, so that no other window starting meanwhile offers it too.
class LeftRecovery {
public:
    LeftRecovery(std::string path, std::string lockPath, int lockFd, std::int64_t writtenAt);
    LeftRecovery(LeftRecovery&& other) noexcept;
    LeftRecovery& operator=(LeftRecovery&& other) noexcept;
    LeftRecovery(const LeftRecovery&) = delete;
    LeftRecovery& operator=(const LeftRecovery&) = delete;
    ~LeftRecovery();

    const std::string& path() const { return path_; }
    // Seconds since 1970, as the file's modification time says.
    std::int64_t writtenAt() const { return writtenAt_; }
    // Raises base::Refusal when the file is unreadable or no recovery file.
    RecoveryContent read() const;
    // Both files go.
    void remove();

private:
    std::string path_;
    std::string lockPath_;
    int lockFd_;
    std::int64_t writtenAt_;
};

// The copies in folder whose windows no longer run, the newest first.
std::vector<LeftRecovery> leftRecoveries(const std::string& folder);

}  // namespace veldrin::document
