// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing on its sheet: the frame; in the lower right corner the title block
// (ГОСТ 2.104), the technical requirements above it and the table of the thread's
// parameters above them; the views where the rest of the field leaves room. Sheet
// millimetres, the origin at the sheet's lower left corner.

#include <optional>
#include <vector>

#include "drawing/picture.h"
#include "drawing/tapdrawing.h"

namespace veldrin::drawing {

// Sheet millimetres between the general view and the section.
inline constexpr double kViewGap = 20;

// The widest the views may stand together on this sheet: the frame less the room kept
// round them. A scale at which the tap alone is wider is not worth building.
double widestViews(const SheetFormat& format);

// Where the blocks stand on the drawing's sheet.
struct SheetBlocks {
    Box title;
    Box requirements;
    Box threadTable;
};
SheetBlocks sheetBlocks(const TapDrawing& drawing);

// Where views of these extents, each round its own origin in sheet millimetres, stand on
// the drawing's sheet clear of the blocks; nothing when one of them finds no place.
std::optional<std::vector<Point>> laidOutOnSheet(const TapDrawing& drawing, const std::vector<Box>& views);

// The views placed on the sheet clear of the blocks, each on its own or all in one
// picture, or nothing when they do not fit.
std::optional<std::vector<Picture>> viewsInPlace(const TapDrawing& drawing);
std::optional<Picture> placedViews(const TapDrawing& drawing);
// The same for the views drawn already as the sheet shows them (TapDrawing::viewsOnSheet),
// for candidates that share some of them.
std::optional<Picture> placedViews(const TapDrawing& drawing, const std::vector<Picture>& shown);
// The same for views drawn and measured already: the candidate layouts share them, so
// a candidate whose views find no place costs only their layout.
struct ShownView {
    const Picture* picture = nullptr;
    Box extent;
};
std::optional<Picture> placedViews(const TapDrawing& drawing, const std::vector<ShownView>& shown);

// The sheet without its views: the frame, the title block, the requirements and the
// thread's table.
Picture sheetBlocksPicture(const TapDrawing& drawing);
// The whole sheet: the blocks and the views in place.
Picture sheetPicture(const TapDrawing& drawing);

}  // namespace veldrin::drawing
