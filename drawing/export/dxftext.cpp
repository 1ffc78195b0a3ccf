// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/export/dxftext.h"

#include <array>
#include <cstdio>
#include <optional>
#include <utility>

#include "base/utf8.h"

namespace veldrin::drawing {
namespace {

// Characters outside Cyrillic that Windows-1251 holds and a drawing uses.
constexpr std::array<std::pair<char32_t, unsigned char>, 12> kCodePageSigns{{
    {0x00B0, 0xB0},  // °
    {0x00B1, 0xB1},  // ±
    {0x00AB, 0xAB},  // «
    {0x00BB, 0xBB},  // »
    {0x00B7, 0xB7},  // ·
    {0x00A7, 0xA7},  // §
    {0x2013, 0x96},  // –
    {0x2014, 0x97},  // —
    {0x2026, 0x85},  // …
    {0x2116, 0xB9},  // №
    {0x0401, 0xA8},  // Ё
    {0x0451, 0xB8},  // ё
}};

std::optional<unsigned char> codePageByte(char32_t c) {
    if (c >= 0x0410 && c <= 0x044F) return static_cast<unsigned char>(0xC0 + (c - 0x0410));
    for (const auto& [code, byte] : kCodePageSigns)
        if (code == c) return byte;
    return std::nullopt;
}

}  // namespace

std::string dxfText(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = base::nextCodePoint(utf8, i);
        if (c == 0x2300) {
            out += "%%c";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (const std::optional<unsigned char> byte = codePageByte(c)) {
            out += static_cast<char>(*byte);
        } else {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\U+%04X", static_cast<unsigned>(c));
            out += escape;
        }
    }
    return out;
}

}  // namespace veldrin::drawing
