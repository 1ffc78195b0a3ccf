// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/recoveryfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "base/refusal.h"
#include "designfile/designformat.h"
#include "designfile/designio.h"
#include "designfile/safesave.h"
#include "designfile/systemreason.h"
#include "designfile/textescape.h"
#include "document/designdocument.h"

namespace veldrin::document {
namespace {

constexpr std::string_view kHeader = "veldrin-recovery 1";
constexpr std::string_view kFileKey = "file=";
constexpr std::string_view kStampKey = "stamp=";
constexpr std::string_view kRecoverySuffix = ".recovery";
constexpr std::string_view kLockSuffix = ".lock";

[[noreturn]] void refuse(std::string_view fileName, const std::string& what) {
    throw base::Refusal(std::string(fileName) + ": " + what);
}

// The next line of text from pos, without its line feed; nothing past the end.
std::optional<std::string_view> nextLine(std::string_view text, std::size_t& pos) {
    if (pos >= text.size()) return std::nullopt;
    const std::size_t end = text.find('\n', pos);
    const std::size_t stop = end == std::string_view::npos ? text.size() : end;
    const std::string_view line = text.substr(pos, stop - pos);
    pos = stop + 1;
    return line;
}

std::string readSmallFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) refuse(path, "не удалось открыть: " + designfile::systemReason(errno));
    std::string text;
    // The design's limit and room for the lines before it.
    const std::size_t limit = designfile::kMaxFileSize + std::size_t{64} * 1024;
    text.resize(limit + 1);
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit) refuse(path, "файл слишком велик для копии проекта");
    return text;
}

bool endsWith(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

std::string recoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/') return std::string(state) + "/veldrin";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/') return std::string(home) + "/.local/state/veldrin";
    return {};
}

std::string formatRecovery(const RecoveryContent& content) {
    std::string text(kHeader);
    text += '\n';
    text += kFileKey;
    text += designfile::escapeText(content.designPath);
    text += '\n';
    if (content.designStamp) {
        const designfile::FileStamp& s = *content.designStamp;
        std::ostringstream stamp;
        stamp << kStampKey << s.device << ' ' << s.inode << ' ' << s.size << ' ' << s.modifiedSeconds << ' '
              << s.modifiedNanoseconds << '\n';
        text += stamp.str();
    }
    return text + content.designText;
}

RecoveryContent parseRecovery(std::string_view text, std::string_view fileName) {
    std::size_t pos = 0;
    if (nextLine(text, pos) != kHeader) refuse(fileName, "это не копия проекта Велдрина");
    RecoveryContent content;
    const std::optional<std::string_view> fileLine = nextLine(text, pos);
    if (!fileLine || !fileLine->starts_with(kFileKey)) refuse(fileName, "нет строки file=");
    const std::optional<std::string> designPath = designfile::unescapeText(fileLine->substr(kFileKey.size()));
    if (!designPath) refuse(fileName, "строка file= испорчена");
    content.designPath = *designPath;
    const std::size_t afterFile = pos;
    if (const std::optional<std::string_view> stampLine = nextLine(text, pos);
        stampLine && stampLine->starts_with(kStampKey)) {
        designfile::FileStamp stamp;
        std::istringstream in{std::string(stampLine->substr(kStampKey.size()))};
        if (!(in >> stamp.device >> stamp.inode >> stamp.size >> stamp.modifiedSeconds >> stamp.modifiedNanoseconds))
            refuse(fileName, "строка stamp= испорчена");
        content.designStamp = stamp;
    } else {
        pos = afterFile;
    }
    content.designText = std::string(text.substr(std::min(pos, text.size())));
    return content;
}

RecoverySlot::RecoverySlot(std::string folder) : folder_(std::move(folder)) {}

RecoverySlot::~RecoverySlot() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

// Names unique to this window: the process id alone could be a dead window's too, whose
// copy still waits to be offered.
void RecoverySlot::takeNames() {
    if (folder_.empty()) throw base::Refusal("нет папки для копий проекта: не задана переменная HOME");
    std::string folder;
    // The folder and its parents, as mkdir -p makes them; the copies are only the user's.
    for (std::size_t slash = folder_.find('/', 1);; slash = folder_.find('/', slash + 1)) {
        folder = folder_.substr(0, slash);
        if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
            refuse(folder, "не удалось создать папку: " + designfile::systemReason(errno));
        if (slash == std::string::npos) break;
    }
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const std::string stem = folder_ + "/" + std::to_string(::getpid()) + "-" +
                             std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count());
    lockPath_ = stem + std::string(kLockSuffix);
    const int fd = ::open(lockPath_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0) refuse(lockPath_, "не удалось создать: " + designfile::systemReason(errno));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        refuse(lockPath_, "не удалось запереть: " + designfile::systemReason(error));
    }
    lockFd_ = fd;
    recoveryPath_ = stem + std::string(kRecoverySuffix);
}

void RecoverySlot::write(const DesignDocument& document) {
    if (lockFd_ < 0) takeNames();
    RecoveryContent content{document.path(), document.fileStamp(),
                            designfile::formatDesign(document.sheet(), document.state())};
    designfile::replaceFileContents(recoveryPath_, formatRecovery(content));
}

// The copy first: a window starting meanwhile that finds the lock gone finds no copy.
void RecoverySlot::remove() {
    if (lockFd_ < 0) return;
    ::unlink(recoveryPath_.c_str());
    ::unlink(lockPath_.c_str());
    ::close(lockFd_);
    lockFd_ = -1;
    recoveryPath_.clear();
    lockPath_.clear();
}

LeftRecovery::LeftRecovery(std::string path, std::string lockPath, int lockFd, std::int64_t writtenAt)
    : path_(std::move(path)), lockPath_(std::move(lockPath)), lockFd_(lockFd), writtenAt_(writtenAt) {}

LeftRecovery::LeftRecovery(LeftRecovery&& other) noexcept
    : path_(std::move(other.path_)),
      lockPath_(std::move(other.lockPath_)),
      lockFd_(std::exchange(other.lockFd_, -1)),
      writtenAt_(other.writtenAt_) {}

LeftRecovery& LeftRecovery::operator=(LeftRecovery&& other) noexcept {
    if (this != &other) {
        if (lockFd_ >= 0) ::close(lockFd_);
        path_ = std::move(other.path_);
        lockPath_ = std::move(other.lockPath_);
        lockFd_ = std::exchange(other.lockFd_, -1);
        writtenAt_ = other.writtenAt_;
    }
    return *this;
}

LeftRecovery::~LeftRecovery() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

RecoveryContent LeftRecovery::read() const { return parseRecovery(readSmallFile(path_), path_); }

void LeftRecovery::remove() {
    ::unlink(path_.c_str());
    ::unlink(lockPath_.c_str());
}

std::vector<LeftRecovery> leftRecoveries(const std::string& folder) {
    std::vector<LeftRecovery> left;
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir) return left;
    std::vector<std::string> names;
    while (const dirent* entry = ::readdir(dir))
        if (endsWith(entry->d_name, kRecoverySuffix)) names.emplace_back(entry->d_name);
    ::closedir(dir);
    for (const std::string& name : names) {
        std::string path = folder;
        path += '/';
        path += name;
        const std::string lockPath = path.substr(0, path.size() - kRecoverySuffix.size()) + std::string(kLockSuffix);
        // Made anew when the window that wrote the copy had already let go of it.
        const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd < 0) continue;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {  // its window still runs
            ::close(fd);
            continue;
        }
        struct stat info {};
        if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            // Its window removed it meanwhile, with the lock.
            ::unlink(lockPath.c_str());
            ::close(fd);
            continue;
        }
        left.emplace_back(path, lockPath, fd, static_cast<std::int64_t>(info.st_mtime));
    }
    std::sort(left.begin(), left.end(),
              [](const LeftRecovery& a, const LeftRecovery& b) { return a.writtenAt() > b.writtenAt(); });
    return left;
}

}  // namespace veldrin::document
