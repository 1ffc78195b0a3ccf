// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing's font as numbers: each character's advance and ink, and the kerning pairs,
// in the font's units. drawing/export/fontmetricstable.cpp is generated from the font file by
// scripts/font-metrics.py and names the font and its version.

#include <cstddef>
#include <cstdint>

namespace veldrin::drawing::font {

inline constexpr int kUnitsPerEm = 2048;

// The pen moves by advance; the ink runs from inkLeft to inkRight of the pen's place (an
// oblique letter may lean past its advance, or start before the pen).
struct GlyphMetrics {
    char32_t codePoint;
    std::int16_t advance;
    std::int16_t inkLeft;
    std::int16_t inkRight;
};

// The advance between first and second changes by adjustment.
struct KerningPair {
    char32_t first;
    char32_t second;
    std::int16_t adjustment;
};

// Both sorted by code point(s).
extern const GlyphMetrics kGlyphs[];
extern const std::size_t kGlyphCount;
extern const KerningPair kKerning[];
extern const std::size_t kKerningCount;

}  // namespace veldrin::drawing::font
