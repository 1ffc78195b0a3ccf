// SPDX-License-Identifier: GPL-3.0-or-later
#include "designfile/designio.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "base/refusal.h"
#include "designfile/designformat.h"
#include "designfile/filedescriptor.h"
#include "designfile/safesave.h"
#include "designfile/systemreason.h"
#include "designfile/utf8.h"

namespace veldrin::designfile {
namespace {

[[noreturn]] void raise(const std::string& path, const std::string& what) {
    throw base::Refusal(displayName(path) + ": " + what);
}

void refuseAnythingButAFile(const std::string& path, const struct stat& info) {
    if (S_ISDIR(info.st_mode)) raise(path, systemReason(EISDIR));
    if (!S_ISREG(info.st_mode)) raise(path, "это не обычный файл, а канал, устройство или сокет");
}

struct FileText {
    std::string text;
    FileStamp stamp;
};

FileText readWhole(const std::string& path) {
    // Looked at before it is opened: opening a pipe for reading waits for a writer, and
    // opening a device may already do something.
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) raise(path, "не удалось открыть: " + systemReason(errno));
    refuseAnythingButAFile(path, info);
    // Without blocking, for a file swapped for a pipe in between; looked at again once open.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) raise(path, "не удалось открыть: " + systemReason(errno));
    if (::fstat(file.get(), &info) != 0) raise(path, "не удалось прочитать: " + systemReason(errno));
    refuseAnythingButAFile(path, info);
    // Read one byte past the limit, so that a file growing meanwhile is caught too.
    std::vector<char> buffer(kMaxFileSize + 1);
    std::size_t size = 0;
    while (size < buffer.size()) {
        const ssize_t got = ::read(file.get(), buffer.data() + size, buffer.size() - size);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) raise(path, "не удалось прочитать: " + systemReason(errno));
        if (got == 0) break;
        size += static_cast<std::size_t>(got);
    }
    if (size > kMaxFileSize) raise(path, "файл больше 1 МиБ, это не проект Велдрина");
    return FileText{std::string(buffer.data(), size), stampOf(info)};
}

}  // namespace

FileStamp loadDesign(const std::string& path, sheet::DesignSheet& sheet, calc::CalculationState& state,
                     Checksum checksum) {
    const FileText file = readWhole(path);
    parseDesign(file.text, displayName(path), sheet, state, checksum);
    return file.stamp;
}

FileStamp saveDesign(const std::string& path, const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    // A file that could not be opened again is not written at all.
    const std::string text = formatDesign(sheet, state);
    if (text.size() > kMaxFileSize) raise(path, "не удалось сохранить: проект больше 1 МиБ");
    return replaceFileContents(path, text);
}

}  // namespace veldrin::designfile
