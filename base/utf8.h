// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Reading UTF-8 texts one character at a time: the drawing's measure and its DXF code
// page, and the STEP file's escaped strings.

#include <cstddef>
#include <string_view>

namespace veldrin::base {

// The code point of the UTF-8 sequence at text[i], moving i past it; a byte that starts
// no valid sequence stands for itself, so a stray byte never swallows its neighbours.
inline char32_t nextCodePoint(std::string_view text, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (length == 1 || i + length > text.size()) return byte(i++);
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) return byte(i++);
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return code;
}

}  // namespace veldrin::base
