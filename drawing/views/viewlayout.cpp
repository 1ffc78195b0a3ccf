// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/views/viewlayout.h"

#include <algorithm>
#include <cmath>

namespace veldrin::drawing {
namespace {

// Placing works in sheet millimetres: a hundredth of a micrometre is the same place.
constexpr double kTolerance = 1e-9;

Box moved(Box b, Point by) { return {{b.low.x + by.x, b.low.y + by.y}, {b.high.x + by.x, b.high.y + by.y}}; }

bool overlap(Box a, Box b) {
    return a.low.x < b.high.x - kTolerance && b.low.x < a.high.x - kTolerance && a.low.y < b.high.y - kTolerance &&
           b.low.y < a.high.y - kTolerance;
}

bool inside(Box inner, Box outer) {
    return inner.low.x >= outer.low.x - kTolerance && inner.low.y >= outer.low.y - kTolerance &&
           inner.high.x <= outer.high.x + kTolerance && inner.high.y <= outer.high.y + kTolerance;
}

Box grown(Box b, double by) { return {{b.low.x - by, b.low.y - by}, {b.high.x + by, b.high.y + by}}; }

class Layout {
public:
    explicit Layout(const FreeField& free) : free_(free) {}

    bool fits(Box placed) const {
        if (!inside(placed, free_.field)) return false;
        for (const Box& block : free_.blocks)
            if (overlap(placed, block)) return false;
        for (const Box& other : placed_)
            if (overlap(placed, grown(other, free_.gap))) return false;
        return true;
    }

    // The view's origin at the first free place, or nothing.
    std::optional<Point> place(const Box& view, const std::vector<Point>& origins) {
        std::vector<Point> offers;
        if (!placed_.empty()) offers.push_back({placed_.back().high.x + free_.gap - view.low.x, origins.front().y});
        std::vector<double> lefts{free_.field.low.x};
        std::vector<double> tops{free_.field.high.y};
        for (const Box& other : placed_) {
            lefts.push_back(other.high.x + free_.gap);
            tops.push_back(other.low.y - free_.gap);
        }
        for (const Box& block : free_.blocks) {
            lefts.push_back(block.high.x);
            tops.push_back(block.low.y);
        }
        std::sort(tops.begin(), tops.end(), std::greater<>());
        std::sort(lefts.begin(), lefts.end());
        for (double top : tops)
            for (double left : lefts) offers.push_back({left - view.low.x, top - view.high.y});
        for (Point origin : offers)
            if (fits(moved(view, origin))) {
                placed_.push_back(moved(view, origin));
                return origin;
            }
        return std::nullopt;
    }

    // How far every placed view may move right, or down, and stay clear.
    double roomRight() const {
        return room([](Box b) { return Box{{b.low.x, b.low.y}, {b.high.x + 1e6, b.high.y}}; });
    }
    double roomDown() const {
        return room([](Box b) { return Box{{b.low.x, b.low.y - 1e6}, {b.high.x, b.high.y}}; });
    }

    void shift(Point by) {
        for (Box& b : placed_) b = moved(b, by);
    }

private:
    // The least room over the views along the swept box that `sweep` makes of each.
    template <typename Sweep>
    double room(Sweep sweep) const {
        double least = 1e6;
        for (const Box& b : placed_) {
            const Box path = sweep(b);
            const bool right = path.high.x > b.high.x;
            least = std::min(least, right ? free_.field.high.x - b.high.x : b.low.y - free_.field.low.y);
            for (const Box& block : free_.blocks)
                if (overlap(path, block))
                    least = std::min(least, right ? block.low.x - b.high.x : b.low.y - block.high.y);
        }
        return std::max(least, 0.0);
    }

    const FreeField& free_;
    std::vector<Box> placed_;
};

}  // namespace

std::optional<std::vector<Point>> laidOut(const std::vector<Box>& views, const FreeField& free) {
    Layout layout(free);
    std::vector<Point> origins;
    for (const Box& view : views) {
        const std::optional<Point> origin = layout.place(view, origins);
        if (!origin) return std::nullopt;
        origins.push_back(*origin);
    }
    // Centred across the room the group leaves to its right, then in the room below it.
    const Point across{layout.roomRight() / 2, 0};
    layout.shift(across);
    const Point down{0, -layout.roomDown() / 2};
    layout.shift(down);
    for (Point& origin : origins) origin = {origin.x + across.x + down.x, origin.y + across.y + down.y};
    return origins;
}

}  // namespace veldrin::drawing
