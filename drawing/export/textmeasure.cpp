// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/export/textmeasure.h"

#include <algorithm>
#include <array>
#include <optional>

#include "base/utf8.h"
#include "drawing/export/fontmetricstable.h"

namespace veldrin::drawing {
namespace {

using font::GlyphMetrics;
using font::KerningPair;

// ASCII, Latin-1, Greek and Cyrillic are looked up directly: nearly every character the
// drawing writes. The rest by a binary search.
constexpr char32_t kDirectEnd = 0x460;
constexpr GlyphMetrics kUnknown{0, font::kUnitsPerEm, 0, font::kUnitsPerEm};

struct DirectIndex {
    // 1 + the glyph's place in the table, 0 where the font table has no such character.
    std::array<std::uint16_t, kDirectEnd> glyph{};
    // Whether a kerning pair starts with the character.
    std::array<bool, kDirectEnd> kernsFirst{};
};

const DirectIndex& directIndex() {
    static const DirectIndex index = [] {
        DirectIndex d;
        for (std::size_t i = 0; i < font::kGlyphCount; ++i)
            if (font::kGlyphs[i].codePoint < kDirectEnd)
                d.glyph[font::kGlyphs[i].codePoint] = static_cast<std::uint16_t>(i + 1);
        for (std::size_t i = 0; i < font::kKerningCount; ++i)
            if (font::kKerning[i].first < kDirectEnd) d.kernsFirst[font::kKerning[i].first] = true;
        return d;
    }();
    return index;
}

const GlyphMetrics& glyphOf(char32_t c) {
    if (c < kDirectEnd) {
        const std::uint16_t place = directIndex().glyph[c];
        return place == 0 ? kUnknown : font::kGlyphs[place - 1];
    }
    const GlyphMetrics* end = font::kGlyphs + font::kGlyphCount;
    const GlyphMetrics* found = std::lower_bound(
        font::kGlyphs, end, c, [](const GlyphMetrics& g, char32_t code) { return g.codePoint < code; });
    return found != end && found->codePoint == c ? *found : kUnknown;
}

int kerning(char32_t first, char32_t second) {
    if (first < kDirectEnd && !directIndex().kernsFirst[first]) return 0;
    const KerningPair* end = font::kKerning + font::kKerningCount;
    const KerningPair* found = std::lower_bound(font::kKerning, end, std::pair{first, second},
                                                [](const KerningPair& k, std::pair<char32_t, char32_t> pair) {
                                                    return std::pair{k.first, k.second} < pair;
                                                });
    return found != end && found->first == first && found->second == second ? found->adjustment : 0;
}

}  // namespace

TextExtent measureText(std::string_view text, double height) {
    int pen = 0, inkStart = 0, inkEnd = 0;
    bool inked = false;
    std::optional<char32_t> previous;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = base::nextCodePoint(text, i);
        if (previous) pen += kerning(*previous, c);
        const GlyphMetrics& g = glyphOf(c);
        if (g.inkLeft < g.inkRight) {
            inkStart = inked ? std::min(inkStart, pen + g.inkLeft) : pen + g.inkLeft;
            inkEnd = inked ? std::max(inkEnd, pen + g.inkRight) : pen + g.inkRight;
            inked = true;
        }
        pen += g.advance;
        previous = c;
    }
    const double scale = height * kFontSizePerCapitalHeight / font::kUnitsPerEm;
    return {pen * scale, inkStart * scale, inkEnd * scale};
}

double textWidth(std::string_view text, double height) { return widthOfUnits(advanceUnits(text), height); }

int advanceUnits(std::string_view text) {
    int pen = 0;
    std::optional<char32_t> previous;
    for (std::size_t i = 0; i < text.size();) {
        const char32_t c = base::nextCodePoint(text, i);
        if (previous) pen += kerning(*previous, c);
        pen += glyphOf(c).advance;
        previous = c;
    }
    return pen;
}

double widthOfUnits(int units, double height) {
    const double scale = height * kFontSizePerCapitalHeight / font::kUnitsPerEm;
    return units * scale;
}

}  // namespace veldrin::drawing
