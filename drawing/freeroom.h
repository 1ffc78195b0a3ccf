// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Room on a sheet for one more view: the free places left between the views and the
// blocks already there.

#include <optional>
#include <vector>

#include "drawing/picture.h"

namespace veldrin::drawing {

// The sheet is searched in squares of this many millimetres.
inline constexpr double kFreeRoomStep = 2;

// The lower left corner of the highest place in the field, and of the leftmost at that
// height, where a box of this width and height keeps `clearance` from every line, arc,
// arrowhead and text drawn and from the blocked boxes, its top no higher than `ceiling`;
// nothing when there is none.
std::optional<Point> freeRoom(const Picture& drawn, const std::vector<Box>& blocked, Box field, double width,
                              double height, double clearance, double ceiling);

// The view, a picture round its own origin, added to `drawn` in the free room found for
// its extent: below everything drawn, where the views read top down, or else wherever
// there is room; false, and nothing added, when there is none.
bool placeInFreeRoom(Picture& drawn, const Picture& view, const std::vector<Box>& blocked, Box field,
                     double clearance);

}  // namespace veldrin::drawing
