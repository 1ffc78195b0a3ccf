// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/collisions.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veldrin::drawing {
namespace {

constexpr double kDegree = std::numbers::pi / 180;
// Arcs are checked as chords this many degrees long.
constexpr double kArcStep = 2;

// A text's box in its own frame: x along the baseline from the box's start, y up.
struct LocalBox {
    Point origin;
    double cosine = 1, sine = 0;
    double width = 0, height = 0;

    Point local(Point p) const {
        const double dx = p.x - origin.x, dy = p.y - origin.y;
        return {dx * cosine + dy * sine, -dx * sine + dy * cosine};
    }
};

LocalBox localBox(const Text& t) {
    const double width = approximateTextWidth(t.text, t.height);
    const double start = t.anchor == TextAnchor::Start ? 0 : t.anchor == TextAnchor::Middle ? -width / 2 : -width;
    LocalBox b;
    b.cosine = std::cos(t.angleDegrees * kDegree);
    b.sine = std::sin(t.angleDegrees * kDegree);
    b.origin = {t.at.x + start * b.cosine, t.at.y + start * b.sine};
    b.width = width;
    b.height = t.height;
    return b;
}

// Whether the segment passes through the box's inside (Liang-Barsky clipping): a line
// that only touches an edge does not count.
bool crosses(const LocalBox& box, Point from, Point to) {
    const Point a = box.local(from), b = box.local(to);
    const double dx = b.x - a.x, dy = b.y - a.y;
    double low = 0, high = 1;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {a.x, box.width - a.x, a.y, box.height - a.y};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) low = std::max(low, t);
        else high = std::min(high, t);
        if (low >= high) return false;
    }
    return high - low > 1e-9;
}

bool crossesArc(const LocalBox& box, const Arc& arc) {
    // A circle that passes wholly inside or wholly outside the box's distances from its
    // centre cannot cross it.
    const Point c = box.local(arc.centre);
    const double nearX = std::clamp(c.x, 0.0, box.width), nearY = std::clamp(c.y, 0.0, box.height);
    const double nearest = std::hypot(c.x - nearX, c.y - nearY);
    const double farthest = std::hypot(std::max(std::abs(c.x), std::abs(c.x - box.width)),
                                       std::max(std::abs(c.y), std::abs(c.y - box.height)));
    if (arc.radius < nearest || arc.radius > farthest) return false;
    const int steps = std::max(1, static_cast<int>(std::ceil(arc.sweepDegrees / kArcStep)));
    const auto at = [&](int i) {
        const double degrees = (arc.startDegrees + arc.sweepDegrees * i / steps) * kDegree;
        return Point{arc.centre.x + arc.radius * std::cos(degrees), arc.centre.y + arc.radius * std::sin(degrees)};
    };
    for (int i = 0; i < steps; ++i)
        if (crosses(box, at(i), at(i + 1))) return true;
    return false;
}

// Two numbers closer than this along their baselines read as one ("10 60*"), so a text's
// box is held apart from other texts by it: about a blank and a half of the font.
constexpr double kTextSpacing = 0.4;
// Across the baselines, two lines of text need less: the line spacing of a text block.
constexpr double kLineSpacing = 0.15;

LocalBox spacedBox(const Text& t) {
    LocalBox b = localBox(t);
    const double along = kTextSpacing * t.height, across = kLineSpacing * t.height;
    b.origin = {b.origin.x - along * b.cosine + across * b.sine, b.origin.y - along * b.sine - across * b.cosine};
    b.width += 2 * along;
    b.height += 2 * across;
    return b;
}

bool crossesPolygon(const LocalBox& box, const std::vector<Point>& corners) {
    for (std::size_t i = 0; i < corners.size(); ++i)
        if (crosses(box, corners[i], corners[(i + 1) % corners.size()])) return true;
    // A polygon wholly inside the box crosses none of its edges.
    const Point inside = box.local(corners.front());
    return inside.x > 0 && inside.x < box.width && inside.y > 0 && inside.y < box.height;
}

// Whether either text, held apart by the spacing, meets the other.
bool tooClose(const Text& a, const Text& b) {
    return crossesPolygon(spacedBox(a), textBox(b)) || crossesPolygon(spacedBox(b), textBox(a));
}

std::string named(const Text& t) { return "\u00AB" + t.text + "\u00BB"; }

}  // namespace

std::vector<Point> textBox(const Text& text) {
    const LocalBox b = localBox(text);
    const auto global = [&](double x, double y) {
        return Point{b.origin.x + x * b.cosine - y * b.sine, b.origin.y + x * b.sine + y * b.cosine};
    };
    return {global(0, 0), global(b.width, 0), global(b.width, b.height), global(0, b.height)};
}

std::vector<std::string> collisionsIn(const Picture& picture) {
    std::vector<std::string> found;
    for (std::size_t i = 0; i < picture.texts.size(); ++i) {
        const Text& text = picture.texts[i];
        const LocalBox box = localBox(text);
        for (const Segment& s : picture.segments)
            if (crosses(box, s.from, s.to)) {
                found.push_back(named(text) + " crossed by a line");
                break;
            }
        for (const Arc& a : picture.arcs)
            if (crossesArc(box, a)) {
                found.push_back(named(text) + " crossed by an arc");
                break;
            }
        for (const FilledPolygon& f : picture.fills)
            if (!f.points.empty() && crossesPolygon(box, f.points)) {
                found.push_back(named(text) + " over an arrowhead");
                break;
            }
        for (std::size_t j = i + 1; j < picture.texts.size(); ++j)
            if (tooClose(text, picture.texts[j]))
                found.push_back(named(text) + " over " + named(picture.texts[j]));
    }
    return found;
}

namespace {

// Whether the text's box meets any line, arc, arrowhead or other text of the picture.
bool meets(const Text& text, const Picture& picture) {
    const LocalBox box = localBox(text);
    for (const Segment& s : picture.segments)
        if (crosses(box, s.from, s.to)) return true;
    for (const Arc& a : picture.arcs)
        if (crossesArc(box, a)) return true;
    for (const FilledPolygon& f : picture.fills)
        if (!f.points.empty() && crossesPolygon(box, f.points)) return true;
    for (const Text& other : picture.texts)
        if (tooClose(text, other)) return true;
    return false;
}

}  // namespace

bool collidesWith(const Picture& drawn, const Picture& added) {
    Picture addedLines = added;
    addedLines.texts.clear();
    for (const Text& text : added.texts)
        if (meets(text, drawn) || meets(text, addedLines)) return true;
    for (const Text& text : drawn.texts)
        if (meets(text, addedLines)) return true;
    // Texts of the addition over each other.
    for (std::size_t i = 0; i < added.texts.size(); ++i)
        for (std::size_t j = i + 1; j < added.texts.size(); ++j)
            if (tooClose(added.texts[i], added.texts[j])) return true;
    return false;
}

}  // namespace veldrin::drawing
