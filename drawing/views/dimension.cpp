// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/views/dimension.h"

#include <cmath>
#include <string_view>
#include <type_traits>

#include "drawing/drawnnumber.h"
#include "drawing/export/textmeasure.h"
#include "geometry/planevectors.h"

namespace veldrin::drawing {
namespace {

using geometry::angleOf;
using geometry::atAngle;
using geometry::kDegree;
using geometry::leftNormal;
using geometry::length;
using geometry::minus;
using geometry::plus;
using geometry::times;
using geometry::unitOf;

// Text runs along a line but never upside down: directions to the left turn round, and
// a vertical or nearly vertical text reads from the bottom up (ГОСТ 2.307: from the
// right).
double readableAngle(Point direction) {
    double angle = angleOf(direction);
    if (angle > 90.0001) angle -= 180;
    if (angle <= -85) angle += 180;
    return angle;
}

Picture straight(const DimensionLine& d, const std::string& label, Point fromFoot, Point toFoot, bool oneArrow,
                 const Annotation& a) {
    Picture p;
    const Point along = unitOf(minus(d.to, d.from));
    const Point normal = leftNormal(along);
    const Point shift = times(normal, d.offset);
    const Point start = plus(d.from, shift);
    const Point end = plus(d.to, shift);
    if (std::abs(d.offset) > 0) {
        const Point overshoot = times(normal, d.offset > 0 ? 1.5 * a.unit : -1.5 * a.unit);
        p.segments.push_back({fromFoot, plus(start, overshoot), LineType::Thin});
        p.segments.push_back({toFoot, plus(end, overshoot), LineType::Thin});
    }
    const double span = length(minus(end, start));
    const bool inside = span >= 3 * a.arrowLength();
    if (oneArrow) {
        p.segments.push_back({start, end, LineType::Thin});
        p.fills.push_back(arrowhead(start, times(along, -1), a));
    } else if (inside) {
        p.segments.push_back({start, end, LineType::Thin});
        p.fills.push_back(arrowhead(start, times(along, -1), a));
        p.fills.push_back(arrowhead(end, along, a));
    } else {
        // Too short for arrows inside: they point in from outside, on an extended line.
        const Point reach = times(along, 2 * a.arrowLength());
        p.segments.push_back({minus(start, reach), plus(end, reach), LineType::Thin});
        p.fills.push_back(arrowhead(start, along, a));
        p.fills.push_back(arrowhead(end, times(along, -1), a));
    }
    const Point middle = plus(start, times(minus(end, start), d.labelAlong));
    if (d.shelfAt) {
        const double width = textWidth(label, a.textHeight()) + 2 * a.gap();
        const Point shelfEnd{d.shelfAt->x + (d.shelfToTheLeft ? -width : width), d.shelfAt->y};
        p.segments.push_back({middle, *d.shelfAt, LineType::Thin});
        p.segments.push_back({*d.shelfAt, shelfEnd, LineType::Thin});
        const Point textAt{(d.shelfAt->x + shelfEnd.x) / 2, d.shelfAt->y + a.gap()};
        p.texts.push_back({textAt, label, a.textHeight(), 0, TextAnchor::Middle});
        return p;
    }
    const double angle = readableAngle(along);
    const Point up = leftNormal(atAngle(angle));
    p.texts.push_back({plus(middle, times(up, a.gap())), label, a.textHeight(), angle, TextAnchor::Middle});
    return p;
}

Picture graphics(const LinearDimension& d, const std::string& label, const Annotation& a) {
    return straight(d, label, d.fromFoot.value_or(d.from), d.toFoot.value_or(d.to), false, a);
}

Picture graphics(const DiameterDimension& d, const std::string& label, const Annotation& a) {
    return straight(d, label, d.from, d.to, d.oneArrow, a);
}

Picture graphics(const SquareDimension& d, const std::string& label, const Annotation& a) {
    return straight(d, label, d.from, d.to, false, a);
}

// The leader runs from the arc towards the centre and on, as far as the label needs;
// the label stands on it past the arrow, so a small radius keeps its text readable.
Picture graphics(const RadiusDimension& d, const std::string& label, const Annotation& a) {
    Picture p;
    const Point inward = times(unitOf(minus(d.centre, d.onArc)), d.leaderOutside ? -1 : 1);
    const double reach = textWidth(label, a.textHeight()) + a.arrowLength() + 2 * a.gap();
    const Point end = plus(d.onArc, times(inward, reach + d.leaderBeyond));
    p.segments.push_back({d.onArc, end, LineType::Thin});
    p.fills.push_back(arrowhead(d.onArc, times(inward, -1), a));
    const double angle = readableAngle(inward);
    const Point up = leftNormal(atAngle(angle));
    const Point middle =
        plus(d.onArc, times(inward, a.arrowLength() + a.gap() + d.leaderBeyond + (reach - a.arrowLength()) / 2));
    p.texts.push_back({plus(middle, times(up, a.gap())), label, a.textHeight(), angle, TextAnchor::Middle});
    return p;
}

Picture graphics(const AngleDimension& d, const std::string& label, const Annotation& a) {
    Picture p;
    const Point first = plus(d.vertex, times(atAngle(d.startDegrees), d.arcRadius));
    const Point second = plus(d.vertex, times(atAngle(d.startDegrees + d.sweepDegrees), d.arcRadius));
    const Point firstTangent = leftNormal(atAngle(d.startDegrees));
    const Point secondTangent = leftNormal(atAngle(d.startDegrees + d.sweepDegrees));
    if (d.arcRadius * d.sweepDegrees * kDegree >= 2.2 * a.arrowLength()) {
        p.arcs.push_back({d.vertex, d.arcRadius, d.startDegrees, d.sweepDegrees, LineType::Thin});
        p.fills.push_back(arrowhead(first, times(firstTangent, -1), a));
        p.fills.push_back(arrowhead(second, secondTangent, a));
    } else {
        // A small angle: the arc runs on past both rays and the arrows point in.
        const double extra = 2 * a.arrowLength() / d.arcRadius / kDegree;
        p.arcs.push_back({d.vertex, d.arcRadius, d.startDegrees - extra, d.sweepDegrees + 2 * extra, LineType::Thin});
        p.fills.push_back(arrowhead(first, firstTangent, a));
        p.fills.push_back(arrowhead(second, times(secondTangent, -1), a));
    }
    if (d.labelAt) {
        p.texts.push_back({*d.labelAt, label, a.textHeight(), 0, TextAnchor::End});
        return p;
    }
    const Point middleDirection = atAngle(d.startDegrees + d.sweepDegrees / 2);
    const Point at = plus(d.vertex, times(middleDirection, d.arcRadius + 2 * a.gap()));
    const TextAnchor anchor = middleDirection.x < -0.3  ? TextAnchor::End
                              : middleDirection.x > 0.3 ? TextAnchor::Start
                                                        : TextAnchor::Middle;
    const double drop = middleDirection.y < 0 ? a.textHeight() : 0;
    p.texts.push_back({{at.x, at.y - drop}, label, a.textHeight(), 0, anchor});
    return p;
}

// The number after the sign of its kind, built up in place (GCC 12 reports a false overlap
// in the copy of a short literal joined to a string with +).
std::string afterSign(std::string_view sign, const std::string& number) {
    std::string out(sign);
    out += number;
    return out;
}

// The number of each kind, from the field's text or, when it is empty, the symbol.
std::string labelOf(const LinearDimension& d, const std::string& given) {
    return drawnSizeText(given) + (d.reference ? "*" : d.fit);
}
std::string labelOf(const DiameterDimension& d, const std::string& given) {
    if (!d.designation.empty()) return d.designation;
    return afterSign("\u2300", drawnSizeText(given) + d.fit);
}
std::string labelOf(const SquareDimension& d, const std::string& given) {
    return afterSign("\u25A1", drawnSizeText(given) + d.fit);
}
std::string labelOf(const RadiusDimension&, const std::string& given) { return afterSign("R", drawnSizeText(given)); }
std::string labelOf(const AngleDimension&, const std::string& given) { return drawnAngleText(given); }

// The shape's straight dimension line, const or not as the shape is.
template <typename Line, typename Shape>
Line* straightLineIn(Shape& shape) {
    return std::visit(
        [](auto& s) -> Line* {
            if constexpr (std::is_base_of_v<DimensionLine, std::decay_t<decltype(s)>>) return &s;
            else return nullptr;
        },
        shape);
}

// Each point a shape is drawn from, for a function that moves them all.
template <typename Function>
void eachPoint(DimensionShape& shape, Function f) {
    const auto maybe = [&f](std::optional<Point>& p) {
        if (p) f(*p);
    };
    const auto line = [&](DimensionLine& l) {
        f(l.from);
        f(l.to);
        maybe(l.shelfAt);
    };
    std::visit(
        [&](auto& s) {
            using Shape = std::decay_t<decltype(s)>;
            if constexpr (std::is_base_of_v<DimensionLine, Shape>) line(s);
            if constexpr (std::is_same_v<Shape, LinearDimension>) {
                maybe(s.fromFoot);
                maybe(s.toFoot);
            }
            if constexpr (std::is_same_v<Shape, RadiusDimension>) {
                f(s.centre);
                f(s.onArc);
            }
            if constexpr (std::is_same_v<Shape, AngleDimension>) {
                f(s.vertex);
                maybe(s.labelAt);
            }
        },
        shape);
}

}  // namespace

FilledPolygon arrowhead(Point tip, Point pointing, const Annotation& a) {
    const Point back = times(unitOf(pointing), -a.arrowLength());
    const Point side = times(leftNormal(unitOf(pointing)), a.arrowLength() / 6);
    return {{tip, plus(plus(tip, back), side), minus(plus(tip, back), side)}};
}

std::string Dimension::label() const {
    if (formattedLabel) return *formattedLabel;
    const std::string& given = text.empty() ? symbol : text;
    return std::visit([&given](const auto& s) { return labelOf(s, given); }, shape);
}

const DimensionLine* straightLineOf(const Dimension& dimension) {
    return straightLineIn<const DimensionLine>(dimension.shape);
}

DimensionLine* straightLineOf(Dimension& dimension) { return straightLineIn<DimensionLine>(dimension.shape); }

bool isReference(const Dimension& dimension) {
    const LinearDimension* length = std::get_if<LinearDimension>(&dimension.shape);
    return length && length->reference;
}

Dimension moved(Dimension dimension, Point by) {
    eachPoint(dimension.shape, [by](Point& p) { p = {p.x + by.x, p.y + by.y}; });
    return dimension;
}

Picture graphicsOf(const Dimension& dimension, const Annotation& annotation) {
    const std::string label = dimension.label();
    return std::visit([&](const auto& s) { return graphics(s, label, annotation); }, dimension.shape);
}

}  // namespace veldrin::drawing
