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
    const int columns = drawing.blocks.requirementColumns;
    const double requirements = requirementsHeight(drawing.requirementLines, columns);
    b.requirements = {{frame.high.x - requirementsWidth(drawing.requirementLines, columns), b.title.high.y + kBlockGap},
                      {frame.high.x, b.title.high.y + kBlockGap + requirements}};
    const double table = threadTableHeight(drawing.threadTable);
    if (drawing.blocks.tableBesideTitle)
        b.threadTable = {{b.title.low.x - kBlockGap - kThreadTableWidth, frame.low.y},
                         {b.title.low.x - kBlockGap, frame.low.y + table}};
    else
        b.threadTable = {{frame.high.x - kThreadTableWidth, b.requirements.high.y + kBlockGap},
                         {frame.high.x, b.requirements.high.y + kBlockGap + table}};
    return b;
}

// The views in the free field between the frame and the blocks, each block kept a margin
// away as the frame is.
std::optional<std::vector<Point>> laidOutOnSheet(const TapDrawing& drawing, const std::vector<Box>& views) {
    const SheetBlocks blocks = sheetBlocks(drawing);
    const Box frame = drawing.format.frame();
    FreeField free;
    free.field = shrunk(frame, kMargin);
    for (const Box& block : {blocks.title, blocks.requirements, blocks.threadTable})
        free.blocks.push_back(shrunk(block, -kMargin));
    // Under a column of the requirements left of the title block no view stands: the text
    // and the title block keep nothing between them (ГОСТ 2.316, clause 4.10).
    if (blocks.requirements.low.x < blocks.title.low.x)
        free.blocks.push_back(shrunk(
            {{blocks.requirements.low.x, frame.low.y}, {blocks.title.low.x, blocks.requirements.low.y}}, -kMargin));
    free.gap = kViewGap;
    return laidOut(views, free);
}

namespace {

std::optional<std::vector<Picture>> shownInPlace(const TapDrawing& drawing, const std::vector<Picture>& views) {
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

}  // namespace

std::optional<std::vector<Picture>> viewsInPlace(const TapDrawing& drawing) {
    return shownInPlace(drawing, drawing.viewsOnSheet());
}

std::optional<Picture> placedViews(const TapDrawing& drawing, const std::vector<Picture>& shown) {
    const std::optional<std::vector<Picture>> views = shownInPlace(drawing, shown);
    if (!views) return std::nullopt;
    Picture placed;
    for (const Picture& view : *views) placed.add(view);
    return placed;
}

std::optional<Picture> placedViews(const TapDrawing& drawing) { return placedViews(drawing, drawing.viewsOnSheet()); }

std::optional<Picture> placedViews(const TapDrawing& drawing, const std::vector<ShownView>& shown) {
    std::vector<Box> extents;
    extents.reserve(shown.size());
    for (const ShownView& view : shown) extents.push_back(view.extent);
    const std::optional<std::vector<Point>> origins = laidOutOnSheet(drawing, extents);
    if (!origins) return std::nullopt;
    Picture placed;
    for (std::size_t i = 0; i < shown.size(); ++i) placed.add(transformed(*shown[i].picture, 1, (*origins)[i]));
    return placed;
}

Picture sheetBlocksPicture(const TapDrawing& drawing) {
    Picture p;
    rectangle(p, drawing.format.frame(), LineType::Outline);
    const SheetBlocks blocks = sheetBlocks(drawing);
    p.add(titleBlockPicture(drawing.title, {blocks.title.high.x, blocks.title.low.y}));
    p.add(requirementsPicture(drawing.requirementLines, {blocks.requirements.high.x, blocks.requirements.low.y},
                              drawing.blocks.requirementColumns));
    p.add(threadTablePicture(drawing.threadTable, blocks.threadTable.high));
    return p;
}

Picture sheetPicture(const TapDrawing& drawing) {
    Picture p = sheetBlocksPicture(drawing);
    if (const std::optional<Picture> views = placedViews(drawing)) p.add(*views);
    return p;
}

}  // namespace veldrin::drawing
