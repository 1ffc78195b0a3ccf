// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts as a DXF file of the Windows-1251 code page carries them.

#include <string>

namespace veldrin::drawing {

// A UTF-8 text as a DXF text in the Windows-1251 code page: the diameter sign as the
// control code %%c that every reader knows, a character the code page lacks (′, □, ×)
// as \U+XXXX, which LibreCAD, ezdxf and AutoCAD decode.
std::string dxfText(const std::string& utf8);

}  // namespace veldrin::drawing
