// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sheet/fittedtext.h"

#include <algorithm>
#include <string_view>

#include "drawing/export/textmeasure.h"

namespace veldrin::drawing {
namespace {

// Room between a text and its cell's sides: across, and along (half a millimetre, or
// "Изм." would not fit the 7 mm column of the title block).
constexpr double kPadding = 1;
constexpr double kSidePadding = 0.5;
constexpr double kLineGap = 0.6;  // between lines, as a share of the text height
constexpr std::string_view kEllipsis = "\u2026";
// Letters narrowed to no less than this before a text is cut short: half of the
// drawing font's width is about the width of ГОСТ 2.304's type B, as the date
// "17.12.26" in its 10 mm cell needs.
constexpr double kNarrowest = 0.5;

double heightOf(std::size_t lines, double textHeight) {
    return textHeight * (static_cast<double>(lines) + kLineGap * static_cast<double>(lines - 1)) + kPadding;
}

bool fits(const std::vector<std::string>& lines, Box cell, double height) {
    if (heightOf(lines.size(), height) > cell.height()) return false;
    return std::all_of(lines.begin(), lines.end(), [&](const std::string& line) {
        return textWidth(line, height) <= cell.width() - 2 * kSidePadding;
    });
}

// The split at the blank nearest the middle, which balances the two lines.
std::vector<std::string> twoLines(const std::string& text) {
    std::size_t best = std::string::npos;
    for (std::size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
        if (best == std::string::npos || std::max(i, text.size() - i) < std::max(best, text.size() - best)) best = i;
    if (best == std::string::npos) return {text};
    return {text.substr(0, best), text.substr(best + 1)};
}

// Whole UTF-8 characters from the front, as many as fit with the ellipsis after them.
std::string cutShort(const std::string& text, double width, double height) {
    std::string kept;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t next = i + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
        const std::string longer = kept + text.substr(i, next - i);
        if (textWidth(longer + std::string(kEllipsis), height) > width) break;
        kept = longer;
        i = next;
    }
    return i < text.size() ? kept + std::string(kEllipsis) : kept;
}

std::vector<Text> placed(const std::vector<std::string>& lines, Box cell, double height, TextAnchor anchor,
                         double widthFactor = 1) {
    const double x = anchor == TextAnchor::Start    ? cell.low.x + kSidePadding
                     : anchor == TextAnchor::Middle ? (cell.low.x + cell.high.x) / 2
                                                    : cell.high.x - kSidePadding;
    const double block = heightOf(lines.size(), height) - kPadding;
    double baseline = (cell.low.y + cell.high.y) / 2 + block / 2 - height;
    std::vector<Text> texts;
    for (const std::string& line : lines) {
        texts.push_back({{x, baseline}, line, height, 0, anchor, widthFactor});
        baseline -= height * (1 + kLineGap);
    }
    return texts;
}

}  // namespace

std::vector<Text> fittedText(const std::string& text, Box cell, double largest, TextAnchor anchor) {
    if (text.empty()) return {};
    for (double height : kFontHeights) {
        if (height > largest) continue;
        if (fits({text}, cell, height)) return placed({text}, cell, height, anchor);
        const std::vector<std::string> split = twoLines(text);
        if (split.size() == 2 && fits(split, cell, height)) return placed(split, cell, height, anchor);
    }
    const double smallest = kFontHeights[std::size(kFontHeights) - 1];
    const double room = cell.width() - 2 * kSidePadding;
    const double narrowing = room / textWidth(text, smallest);
    if (narrowing >= kNarrowest && heightOf(1, smallest) <= cell.height())
        return placed({text}, cell, smallest, anchor, narrowing);
    return placed({cutShort(text, room / kNarrowest, smallest)}, cell, smallest, anchor, kNarrowest);
}

namespace {

// Where the last character of a text starts: a byte that no UTF-8 sequence continues.
std::size_t lastCharacter(const std::string& text) {
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    return at;
}

}  // namespace

// The line's width grows by each word's join, measured from the line's last character
// (whose kerning with the blank counts) rather than over the whole line again: the
// requirements' long lines are wrapped for every drawing.
std::vector<std::string> wrappedLines(const std::string& text, double width, double height) {
    std::vector<std::string> lines;
    std::string line;
    int lineUnits = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string::npos) end = text.size();
        const std::string word = text.substr(start, end - start);
        int longerUnits = advanceUnits(word);
        if (!line.empty()) {
            const std::string_view last = std::string_view(line).substr(lastCharacter(line));
            longerUnits = lineUnits + advanceUnits(std::string(last) + ' ' + word) - advanceUnits(last);
        }
        if (!line.empty() && widthOfUnits(longerUnits, height) > width) {
            lines.push_back(line);
            line = word;
            lineUnits = advanceUnits(word);
        } else {
            if (!line.empty()) line += ' ';
            line += word;
            lineUnits = longerUnits;
        }
        start = end + 1;
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace veldrin::drawing
