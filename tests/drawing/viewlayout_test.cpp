// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/views/viewlayout.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace veldrin::drawing {
namespace {

// A 200 × 100 field with a 100 × 60 block in its lower right corner: an L-shaped room,
// 40 high above the block and 100 wide beside it.
FreeField lShapedField() {
    FreeField free;
    free.field = {{0, 0}, {200, 100}};
    free.blocks = {{{100, 0}, {200, 60}}};
    free.gap = 10;
    return free;
}

Box around(double width, double height) { return {{-width / 2, -height / 2}, {width / 2, height / 2}}; }

Box placedAt(Box view, Point origin) {
    return {{view.low.x + origin.x, view.low.y + origin.y}, {view.high.x + origin.x, view.high.y + origin.y}};
}

TEST(ViewLayout, TheSecondViewStandsBesideTheFirstOnItsAxisWhereThereIsRoom) {
    const std::vector<Box> views{around(100, 30), around(40, 30)};
    const std::optional<std::vector<Point>> origins = laidOut(views, lShapedField());
    ASSERT_TRUE(origins);
    EXPECT_DOUBLE_EQ((*origins)[0].y, (*origins)[1].y) << "one axis";
    const Box first = placedAt(views[0], (*origins)[0]);
    const Box second = placedAt(views[1], (*origins)[1]);
    EXPECT_DOUBLE_EQ(second.low.x - first.high.x, 10);
    // Centred in the room left across and below: 200 - 150 wide, 40 - 30 high above the block.
    EXPECT_DOUBLE_EQ(first.low.x, 25);
    EXPECT_DOUBLE_EQ(first.low.y, 65);
}

TEST(ViewLayout, AViewWithNoRoomBesideGoesBelowBesideTheBlock) {
    const std::vector<Box> views{around(150, 30), around(60, 40)};
    const std::optional<std::vector<Point>> origins = laidOut(views, lShapedField());
    ASSERT_TRUE(origins);
    const Box first = placedAt(views[0], (*origins)[0]);
    const Box second = placedAt(views[1], (*origins)[1]);
    EXPECT_LE(second.high.y, first.low.y - 10 + 1e-9);
    EXPECT_LE(second.high.x, 100 + 1e-9) << "clear of the block";
    EXPECT_GE(second.low.y, 0);
}

TEST(ViewLayout, NothingWhenAViewFindsNoPlace) {
    EXPECT_FALSE(laidOut({around(210, 10)}, lShapedField()));
    EXPECT_FALSE(laidOut({around(150, 30), around(110, 50)}, lShapedField()));
}

}  // namespace
}  // namespace veldrin::drawing
