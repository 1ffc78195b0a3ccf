// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a picture's texts collide: a text crossed by a line or an arc, a text over
// another text, or over an arrowhead. Each text takes its box in the drawing's font (its
// advance and ink along the baseline, baselineSpan, and the capital height), turned with
// the text.

#include <array>
#include <string>
#include <vector>

#include "drawing/picture.h"

namespace veldrin::drawing {

// A text's box in its own frame: x along the baseline from the box's start, y up.
struct LocalBox {
    Point origin;
    double cosine = 1, sine = 0;
    double width = 0, height = 0;

    Point local(Point p) const {
        const double dx = p.x - origin.x, dy = p.y - origin.y;
        return {dx * cosine + dy * sine, -dx * sine + dy * cosine};
    }
    Point global(double x, double y) const {
        return {origin.x + x * cosine - y * sine, origin.y + x * sine + y * cosine};
    }
    std::array<Point, 4> corners() const {
        return {global(0, 0), global(width, 0), global(width, height), global(0, height)};
    }
};

// A text measured once for all the checks it takes part in: its box, the box that holds
// other texts apart from it, and the square bounds of each, which rule out at a glance
// what lies far from it.
struct TextShape {
    LocalBox box;
    LocalBox spaced;
    std::array<Point, 4> corners;
    std::array<Point, 4> spacedCorners;
    Box bounds;
    Box spacedBounds;

    explicit TextShape(const Text& t);
};

// What is drawn, its texts measured once, for trying candidates against it one after
// another: each check measures only what the candidate adds.
class DrawnIndex {
public:
    explicit DrawnIndex(const Picture& drawn);
    // The same as collidesWith(picture(), added).
    bool collidesWith(const Picture& added) const;
    void add(const Picture& added);
    const Picture& picture() const { return drawn_; }

private:
    Picture drawn_;
    std::vector<TextShape> shapes_;
    std::vector<Box> arcBounds_;
};

// One line per collision, naming the text and what it meets; empty when there is none.
std::vector<std::string> collisionsIn(const Picture& picture);

// Whether adding `added` to `drawn` makes a collision that `drawn` alone does not have.
bool collidesWith(const Picture& drawn, const Picture& added);

}  // namespace veldrin::drawing
