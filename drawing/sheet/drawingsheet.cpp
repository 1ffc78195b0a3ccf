// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sheet/drawingsheet.h"

#include <algorithm>

#include "drawing/sheet/requirements.h"
#include "drawing/sheet/threadtable.h"
#include "drawing/sheet/titleblock.h"
#include "drawing/views/viewlayout.h"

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

// The views in the free field between the frame and the blocks, each block kept a margin
// away as the frame is.
std::optional<std::vector<Point>> laidOutOnSheet(const TapDrawing& drawing, const std::vector<Box>& views) {
    const SheetBlocks blocks = sheetBlocks(drawing);
    FreeField free;
    free.field = shrunk(drawing.format.frame(), kMargin);
    for (const Box& block : {blocks.title, blocks.requirements, blocks.threadTable})
        free.blocks.push_back(shrunk(block, -kMargin));
    free.gap = kViewGap;
    return laidOut(views, free);
}

std::optional<std::vector<Picture>> viewsInPlace(const TapDrawing& drawing) {
    const std::vector<Picture> views = drawing.viewsOnSheet();
    std::vector<Box> extents;
    extents.reserve(views.size());
    for (const Picture& view : views) extents.push_back(extentOf(view));
    const std::optional<std::vector<Point>> origins = laidOutOnSheet(drawing, extents);
    if (!origins) return std::nullopt;
    std::vector<Picture> placed;
    placed.reserve(views.size());
    for (std::size_t i = 0; i < views.size(); ++i) placed.push_back(transformed(views[i], 1, (*origins)[i]));
    return placed;
}

std::optional<Picture> placedViews(const TapDrawing& drawing) {
    const std::optional<std::vector<Picture>> views = viewsInPlace(drawing);
    if (!views) return std::nullopt;
    Picture placed;
    for (const Picture& view : *views) placed.add(view);
    return placed;
}

Picture sheetBlocksPicture(const TapDrawing& drawing) {
    Picture p;
    rectangle(p, drawing.format.frame(), LineType::Outline);
    const SheetBlocks blocks = sheetBlocks(drawing);
    p.add(titleBlockPicture(drawing.title, {blocks.title.high.x, blocks.title.low.y}));
    p.add(requirementsPicture(drawing.requirementLines, {blocks.requirements.high.x, blocks.requirements.low.y}));
    p.add(threadTablePicture(drawing.threadTable, blocks.threadTable.high));
    return p;
}

Picture sheetPicture(const TapDrawing& drawing) {
    Picture p = sheetBlocksPicture(drawing);
    if (const std::optional<Picture> views = placedViews(drawing)) p.add(*views);
    return p;
}

}  // namespace veldrin::drawing
