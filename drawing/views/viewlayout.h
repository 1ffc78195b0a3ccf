// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The views laid out on the sheet's free field one after another: each is a box round its
// own origin, set at the first free place clear of the blocks and of the views before it.
// The first view takes the field's top left corner; a later one stands beside the first
// on its axis where it can (a section beside the view it is taken from), else at the
// highest free place, leftmost. The laid-out group is then centred in the room it leaves.

#include <optional>
#include <vector>

#include "drawing/picture.h"

namespace veldrin::drawing {

struct FreeField {
    Box field;                // where the views may stand: the frame less a margin
    std::vector<Box> blocks;  // the blocks with their own margin round them
    double gap = 0;           // kept between two views
};

// Where each view's origin goes, in the views' order; nothing when one of them finds no
// place.
std::optional<std::vector<Point>> laidOut(const std::vector<Box>& views, const FreeField& free);

}  // namespace veldrin::drawing
