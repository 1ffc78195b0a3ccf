// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/freeroom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "drawing/collisions.h"

namespace veldrin::drawing {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

// The field as squares, each marked taken when anything drawn comes within the
// clearance of it; a table of sums over the squares below and left of each answers for
// any box at once.
class Occupancy {
public:
    Occupancy(Box field, double clearance)
        : field_(field), clearance_(clearance),
          columns_(std::max(0, static_cast<int>(std::floor(field.width() / kFreeRoomStep)))),
          rows_(std::max(0, static_cast<int>(std::floor(field.height() / kFreeRoomStep)))),
          taken_(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), 0) {}

    void take(Box b) {
        const int c0 = std::max(0, column(b.low.x));
        const int c1 = std::min(columns_ - 1, column(b.high.x));
        const int r0 = std::max(0, row(b.low.y));
        const int r1 = std::min(rows_ - 1, row(b.high.y));
        for (int r = r0; r <= r1; ++r)
            for (int c = c0; c <= c1; ++c) taken_[index(c, r)] = 1;
    }
    void take(Point p) { take(Box{p, p}); }
    // A line marked by points a square apart: the clearance round a box covers the squares
    // it passes between them.
    void take(Point a, Point b) {
        const int steps = 1 + static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / kFreeRoomStep);
        for (int i = 0; i <= steps; ++i)
            take(Point{a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps});
    }

    // The squares are marked where something is; a box is free when no square within
    // the clearance round it is marked.
    std::optional<Point> freeCorner(double width, double height, double ceiling) const {
        const int w = static_cast<int>(std::ceil(width / kFreeRoomStep));
        const int h = static_cast<int>(std::ceil(height / kFreeRoomStep));
        const int margin = static_cast<int>(std::ceil(clearance_ / kFreeRoomStep));
        if (w > columns_ || h > rows_) return std::nullopt;
        std::vector<int> sums(static_cast<std::size_t>(columns_ + 1) * static_cast<std::size_t>(rows_ + 1), 0);
        const auto sum = [&](int c, int r) -> int& {
            return sums[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_ + 1) + static_cast<std::size_t>(c)];
        };
        for (int r = 0; r < rows_; ++r)
            for (int c = 0; c < columns_; ++c)
                sum(c + 1, r + 1) = taken_[index(c, r)] + sum(c, r + 1) + sum(c + 1, r) - sum(c, r);
        const auto takenIn = [&](int c0, int r0, int c1, int r1) {
            c0 = std::max(c0, 0), r0 = std::max(r0, 0), c1 = std::min(c1, columns_), r1 = std::min(r1, rows_);
            return sum(c1, r1) - sum(c0, r1) - sum(c1, r0) + sum(c0, r0);
        };
        const int highest = std::min(rows_, static_cast<int>(std::floor((ceiling - field_.low.y) / kFreeRoomStep)));
        for (int r = highest - h; r >= 0; --r)
            for (int c = 0; c + w <= columns_; ++c)
                if (takenIn(c - margin, r - margin, c + w + margin, r + h + margin) == 0)
                    return Point{field_.low.x + c * kFreeRoomStep, field_.low.y + r * kFreeRoomStep};
        return std::nullopt;
    }

private:
    int column(double x) const { return static_cast<int>(std::floor((x - field_.low.x) / kFreeRoomStep)); }
    int row(double y) const { return static_cast<int>(std::floor((y - field_.low.y) / kFreeRoomStep)); }
    std::size_t index(int c, int r) const {
        return static_cast<std::size_t>(r) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(c);
    }

    Box field_;
    double clearance_;
    int columns_;
    int rows_;
    std::vector<unsigned char> taken_;
};

}  // namespace

std::optional<Point> freeRoom(const Picture& drawn, const std::vector<Box>& blocked, Box field, double width,
                              double height, double clearance, double ceiling) {
    Occupancy room(field, clearance);
    for (const Box& b : blocked) room.take(b);
    for (const Segment& s : drawn.segments) room.take(s.from, s.to);
    for (const Arc& a : drawn.arcs) {
        const int steps = 1 + static_cast<int>(a.radius * a.sweepDegrees * kDegree / kFreeRoomStep);
        for (int i = 0; i < steps; ++i) {
            const double from = (a.startDegrees + a.sweepDegrees * i / steps) * kDegree;
            const double to = (a.startDegrees + a.sweepDegrees * (i + 1) / steps) * kDegree;
            room.take(Point{a.centre.x + a.radius * std::cos(from), a.centre.y + a.radius * std::sin(from)},
                      Point{a.centre.x + a.radius * std::cos(to), a.centre.y + a.radius * std::sin(to)});
        }
    }
    for (const FilledPolygon& f : drawn.fills)
        for (const Point& p : f.points) room.take(p);
    for (const Text& t : drawn.texts) {
        const std::vector<Point> corners = textBox(t);
        Box b{corners.front(), corners.front()};
        for (const Point& p : corners) {
            b.low = {std::min(b.low.x, p.x), std::min(b.low.y, p.y)};
            b.high = {std::max(b.high.x, p.x), std::max(b.high.y, p.y)};
        }
        room.take(b);
    }
    return room.freeCorner(width, height, ceiling);
}

bool placeInFreeRoom(Picture& drawn, const Picture& view, const std::vector<Box>& blocked, Box field,
                     double clearance) {
    const Box extent = extentOf(view);
    std::optional<Point> corner = freeRoom(drawn, blocked, field, extent.width(), extent.height(), clearance,
                                           extentOf(drawn).low.y - clearance);
    if (!corner) corner = freeRoom(drawn, blocked, field, extent.width(), extent.height(), clearance, field.high.y);
    if (!corner) return false;
    drawn.add(transformed(view, 1, {corner->x - extent.low.x, corner->y - extent.low.y}));
    return true;
}

}  // namespace veldrin::drawing
