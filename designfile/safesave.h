// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Replacing a file's contents the way a careful editor does: the user's file keeps its
// name, links, owner, group, mode, ACL and extended attributes, and is never left half
// written by a failure or a crash.

#include <string>
#include <string_view>

#include "designfile/filestamp.h"

namespace veldrin::designfile {

// The name of the temporary file that a save of fileName writes first: hidden, beside the
// file, recognisably the program's, unique by the last part, and within the system's
// 255-byte limit for a name however long fileName is.
std::string temporaryNameFor(std::string_view fileName, std::string_view unique);

// The file a path finally names once its symbolic links are followed; path itself when
// it is not a link. A link to a file that does not exist yet names where it would be.
std::string finalTarget(const std::string& path);

// Whether a save refuses the existing file at path as read-only ("файл только для
// чтения"): one the user may not write, and for root, whom the system lets write anything,
// one whose mode lets nobody write, the user's way of marking it read-only. False for a
// file yet to be made. The window's title asks the same, so that it marks exactly the
// files a save refuses.
bool isReadOnlyForSave(const std::string& path);

// Writes text as the whole contents of the file at path, raising base::Refusal with a
// message that names path; returns the stamp of the file written.
//
// Normally a new file is written beside the old one, flushed, given the old one's owner,
// group, permissions, ACL and extended attributes, and renamed over it. When that copy
// would differ from the old file (more than one hard link to it, an owner or group the
// user may not give away, attributes the system refuses to copy), the new file is kept
// only as a safety copy while the old file is rewritten in place, as trusted editors do.
FileStamp replaceFileContents(const std::string& path, std::string_view text);

}  // namespace veldrin::designfile
