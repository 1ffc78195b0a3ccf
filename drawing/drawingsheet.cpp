// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/drawingsheet.h"

#include <algorithm>
#include <array>

#include "drawing/freeroom.h"
#include "drawing/requirements.h"
#include "drawing/threadtable.h"
#include "drawing/titleblock.h"

namespace veldrin::drawing {
namespace {

// Room kept round the views inside the frame and between the blocks.
constexpr double kMargin = 8;
constexpr double kBlockGap = 4;

void rectangle(Picture& p, Box b, LineType type) {
    p.segments.push_back({b.low, {b.high.x, b.low.y}, type});
    p.segments.push_back({{b.high.x, b.low.y}, b.high, type});
    p.segments.push_back({b.high, {b.low.x, b.high.y}, type});
    p.segments.push_back({{b.low.x, b.high.y}, b.low, type});
}

Box shrunk(Box b, double by) { return {{b.low.x + by, b.low.y + by}, {b.high.x - by, b.high.y - by}}; }

// Places the general view (g) and the section (s), each a picture round its own origin,
// in the region: beside each other with their axes on one line, or the section centred
// under the general view.
std::optional<Picture> placedIn(const Picture& general, const Picture& section, Box region, bool below) {
    const Box g = extentOf(general);
    const Box s = extentOf(section);
    if (!below) {
        const double width = g.width() + kViewGap + s.width();
        const double high = std::max(g.high.y, s.high.y);
        const double low = std::min(g.low.y, s.low.y);
        if (width > region.width() || high - low > region.height()) return std::nullopt;
        const double left = (region.low.x + region.high.x - width) / 2;
        const double axis = (region.low.y + region.high.y) / 2 - (high + low) / 2;
        Picture placed = transformed(general, 1, {left - g.low.x, axis});
        placed.add(transformed(section, 1, {left + g.width() + kViewGap - s.low.x, axis}));
        return placed;
    }
    const double height = g.height() + kViewGap + s.height();
    if (std::max(g.width(), s.width()) > region.width() || height > region.height()) return std::nullopt;
    const double top = (region.low.y + region.high.y + height) / 2;
    const double middle = (region.low.x + region.high.x) / 2;
    Picture placed = transformed(general, 1, {middle - (g.low.x + g.high.x) / 2, top - g.high.y});
    placed.add(transformed(section, 1, {middle - (s.low.x + s.high.x) / 2, top - g.height() - kViewGap - s.high.y}));
    return placed;
}

}  // namespace

double widestViews(const SheetFormat& format) { return format.frame().width() - 2 * kMargin; }

SheetBlocks sheetBlocks(const TapDrawing& drawing) {
    const Box frame = drawing.format.frame();
    SheetBlocks b;
    b.title = {{frame.high.x - kTitleBlockWidth, frame.low.y}, {frame.high.x, frame.low.y + kTitleBlockHeight}};
    const double requirements = requirementsHeight(drawing.requirementLines);
    b.requirements = {{frame.high.x - kRequirementsWidth, b.title.high.y + kBlockGap},
                      {frame.high.x, b.title.high.y + kBlockGap + requirements}};
    const double table = threadTableHeight(drawing.threadTable);
    b.threadTable = {{frame.high.x - kThreadTableWidth, b.requirements.high.y + kBlockGap},
                     {frame.high.x, b.requirements.high.y + kBlockGap + table}};
    return b;
}

// The views go above the column of blocks across the whole field, or beside it at the
// field's full height; side by side first, as a tool's drawing reads best.
std::optional<Picture> placedViews(const TapDrawing& drawing) {
    const Box frame = drawing.format.frame();
    const SheetBlocks blocks = sheetBlocks(drawing);
    const double column = std::min({blocks.title.low.x, blocks.requirements.low.x, blocks.threadTable.low.x});
    const std::array<Box, 2> regions{
        shrunk(Box{{frame.low.x, blocks.threadTable.high.y}, frame.high}, kMargin),
        shrunk(Box{frame.low, {column, frame.high.y}}, kMargin),
    };
    const Picture general = drawing.generalOnSheet();
    const Picture section = drawing.sectionOnSheet();
    const std::optional<Picture> lead = drawing.leadOnSheet();
    for (bool below : {false, true})
        for (const Box& region : regions)
            if (region.width() > 0 && region.height() > 0)
                if (std::optional<Picture> placed = placedIn(general, section, region, below))
                    // Section Б-Б takes the room the other two leave.
                    if (!lead || placeInFreeRoom(*placed, *lead, {blocks.title, blocks.requirements, blocks.threadTable},
                                                 shrunk(frame, kMargin), kMargin))
                        return placed;
    return std::nullopt;
}

Picture sheetPicture(const TapDrawing& drawing) {
    Picture p;
    rectangle(p, drawing.format.frame(), LineType::Outline);
    const SheetBlocks blocks = sheetBlocks(drawing);
    p.add(titleBlockPicture(drawing.title, {blocks.title.high.x, blocks.title.low.y}));
    p.add(requirementsPicture(drawing.requirementLines, {blocks.requirements.high.x, blocks.requirements.low.y}));
    p.add(threadTablePicture(drawing.threadTable, blocks.threadTable.high));
    if (const std::optional<Picture> views = placedViews(drawing)) p.add(*views);
    return p;
}

}  // namespace veldrin::drawing
