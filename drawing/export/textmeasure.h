// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How wide a text is on the sheet, from the font every output sets it in: DejaVu Sans
// Oblique, which the PDF and the window paint with, the SVG names as its font-family and
// the DXF's text style names as its TrueType file. The measure reads the font's own
// advances, ink and kerning (drawing/export/fontmetricstable.cpp, generated from the font file),
// so a box built from it is the box the renderers fill.

#include <string_view>

namespace veldrin::drawing {

// The font's size (its em) for a capital height of 1, as every renderer sets it: DejaVu
// Sans's capitals are 0.73 of the em, so the capitals come out a little over the height.
inline constexpr double kFontSizePerCapitalHeight = 1 / 0.72;

// Along the baseline from the text's start, in the units of the height: where the pen
// ends (the width a renderer anchors the text by) and where the ink begins and ends.
struct TextExtent {
    double advance = 0;
    double inkStart = 0;
    double inkEnd = 0;
};

// The text (UTF-8) at this capital height, kerned as the shapers kern a Latin run. A
// character the font table lacks counts as an em wide, as wide as the widest letters.
TextExtent measureText(std::string_view text, double height);

// The text's advance: the width the renderers centre or end an anchored text by.
double textWidth(std::string_view text, double height);

// The advance in the font's own units, whole numbers: a text that grows word by word adds
// the advance of each join to the one before, and its width in these units is exactly the
// one textWidth gives.
int advanceUnits(std::string_view text);
double widthOfUnits(int units, double height);

}  // namespace veldrin::drawing
