// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Design files on disk. Both raise base::Refusal with a message that names the file.

#include <cstddef>
#include <string>

#include "calc/calculationstate.h"
#include "designfile/designformat.h"
#include "designfile/filestamp.h"
#include "sheet/designsheet.h"

namespace veldrin::designfile {

// A design is a few kilobytes; anything past this is not one, and is not read into memory.
inline constexpr std::size_t kMaxFileSize = std::size_t{1024} * 1024;

// All or nothing: on any error the sheet and the state stay as they were. Only a regular
// file is read; a pipe, a device or a socket is refused before anything waits on it.
// Returns the stamp of the file as it was read. A damaged file raises DamagedFile, unless
// checksum is Ignore (the user's word to open it anyway).
FileStamp loadDesign(const std::string& path, sheet::DesignSheet& sheet, calc::CalculationState& state,
                     Checksum checksum = Checksum::Verify);

// Never loses the old file, and keeps what the system attached to it (see
// replaceFileContents); a file that no one may write is refused. A symbolic link stays a
// link: its target takes the design. Returns the stamp of the file as it was written.
FileStamp saveDesign(const std::string& path, const sheet::DesignSheet& sheet, const calc::CalculationState& state);

}  // namespace veldrin::designfile
