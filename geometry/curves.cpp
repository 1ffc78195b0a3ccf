// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/curves.h"

#include <algorithm>
#include <cmath>

#include "geometry/planevectors.h"

namespace veldrin::geometry {
namespace {

// Whether the direction `degrees` from the arc's centre lies on its drawn part.
bool passes(const Arc& arc, double degrees) {
    const double along = arc.sweepDegrees >= 0 ? degrees - arc.startDegrees : arc.startDegrees - degrees;
    return std::fmod(std::fmod(along, 360.0) + 360.0, 360.0) <= std::abs(arc.sweepDegrees);
}

Bounds pointBounds(Point a, Point b) {
    return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
}

}  // namespace

Point pointOnArc(const Arc& arc, double degrees) { return plus(arc.centre, polar(arc.radius, degrees)); }

Point startOf(const Curve& curve) {
    if (const Line* line = std::get_if<Line>(&curve)) return line->from;
    const Arc& arc = std::get<Arc>(curve);
    return pointOnArc(arc, arc.startDegrees);
}

Point endOf(const Curve& curve) {
    if (const Line* line = std::get_if<Line>(&curve)) return line->to;
    const Arc& arc = std::get<Arc>(curve);
    return pointOnArc(arc, arc.startDegrees + arc.sweepDegrees);
}

Bounds boundsOf(const Arc& arc) {
    Bounds b = pointBounds(startOf(arc), endOf(arc));
    for (double quadrant : {0.0, 90.0, 180.0, 270.0}) {
        if (!passes(arc, quadrant)) continue;
        const Point p = pointOnArc(arc, quadrant);
        b = {{std::min(b.low.x, p.x), std::min(b.low.y, p.y)}, {std::max(b.high.x, p.x), std::max(b.high.y, p.y)}};
    }
    return b;
}

Bounds boundsOf(const Curve& curve) {
    if (const Line* line = std::get_if<Line>(&curve)) return pointBounds(line->from, line->to);
    return boundsOf(std::get<Arc>(curve));
}

double nearestToOrigin(const Curve& curve) {
    double nearest = std::min(length(startOf(curve)), length(endOf(curve)));
    if (const Line* line = std::get_if<Line>(&curve)) {
        const Point along{line->to.x - line->from.x, line->to.y - line->from.y};
        const double span = along.x * along.x + along.y * along.y;
        if (span == 0) return nearest;
        const double t = -(line->from.x * along.x + line->from.y * along.y) / span;
        if (t > 0 && t < 1)
            nearest = std::min(nearest, length({line->from.x + t * along.x, line->from.y + t * along.y}));
        return nearest;
    }
    const Arc& arc = std::get<Arc>(curve);
    const double towardOrigin = angleOf({-arc.centre.x, -arc.centre.y});
    if (passes(arc, towardOrigin)) nearest = std::min(nearest, std::abs(length(arc.centre) - arc.radius));
    return nearest;
}

double farthestFromOrigin(const Curve& curve) {
    double farthest = std::max(length(startOf(curve)), length(endOf(curve)));
    if (const Arc* arc = std::get_if<Arc>(&curve)) {
        const double awayFromOrigin = angleOf(arc->centre);
        if (passes(*arc, awayFromOrigin)) farthest = std::max(farthest, length(arc->centre) + arc->radius);
    }
    return farthest;
}

std::vector<Point> sampled(const Curve& curve, double stepDegrees) {
    if (const Line* line = std::get_if<Line>(&curve)) return {line->from, line->to};
    const Arc& arc = std::get<Arc>(curve);
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(arc.sweepDegrees) / stepDegrees)));
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(steps) + 1);
    for (int i = 0; i <= steps; ++i) points.push_back(pointOnArc(arc, arc.startDegrees + arc.sweepDegrees * i / steps));
    return points;
}

std::vector<Point> sampled(const Path& path, double stepDegrees) {
    std::vector<Point> points;
    for (const Curve& curve : path) {
        std::vector<Point> part = sampled(curve, stepDegrees);
        points.insert(points.end(), part.begin() + (points.empty() ? 0 : 1), part.end());
    }
    return points;
}

}  // namespace veldrin::geometry
