// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Points as plane vectors and directions in degrees: the one vocabulary the model and the
// drawing build their curves and dimensions with. Angles are in degrees, counter-clockwise
// from the x axis, as the curves keep them.

#include <cmath>
#include <numbers>

#include "geometry/curves.h"

namespace veldrin::geometry {

inline constexpr double kDegree = std::numbers::pi / 180;

inline Point plus(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
inline Point minus(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
inline Point times(Point a, double k) { return {a.x * k, a.y * k}; }
inline double dot(Point a, Point b) { return a.x * b.x + a.y * b.y; }
inline double length(Point a) { return std::hypot(a.x, a.y); }
inline Point unitOf(Point a) { return times(a, 1 / length(a)); }
// The direction turned a quarter counter-clockwise.
inline Point leftNormal(Point direction) { return {-direction.y, direction.x}; }

// The point at this distance from the origin in this direction.
inline Point polar(double radius, double degrees) {
    return {radius * std::cos(degrees * kDegree), radius * std::sin(degrees * kDegree)};
}
// The unit vector in this direction.
inline Point atAngle(double degrees) { return {std::cos(degrees * kDegree), std::sin(degrees * kDegree)}; }
// The direction of the point from the origin, in (-180, 180].
inline double angleOf(Point a) { return std::atan2(a.y, a.x) / kDegree; }
// The angle brought into [-180, 180].
inline double wrapped(double degrees) { return std::remainder(degrees, 360.0); }

}  // namespace veldrin::geometry
