// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/dimension.h"

#include <cmath>

#include "drawing/drawnnumber.h"
#include "drawing/textmeasure.h"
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

Picture linear(const Dimension& d, const Annotation& a) {
    Picture p;
    const Point along = unitOf(minus(d.to, d.from));
    const Point normal = leftNormal(along);
    const Point shift = times(normal, d.offset);
    const Point start = plus(d.from, shift);
    const Point end = plus(d.to, shift);
    if (std::abs(d.offset) > 0) {
        const Point overshoot = times(normal, d.offset > 0 ? 1.5 * a.unit : -1.5 * a.unit);
        p.segments.push_back({d.fromFoot.value_or(d.from), plus(start, overshoot), LineType::Thin});
        p.segments.push_back({d.toFoot.value_or(d.to), plus(end, overshoot), LineType::Thin});
    }
    const double span = length(minus(end, start));
    const bool inside = span >= 3 * a.arrowLength();
    if (d.oneArrow) {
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
        const double width = textWidth(d.label(), a.textHeight()) + 2 * a.gap();
        const Point shelfEnd{d.shelfAt->x + (d.shelfToTheLeft ? -width : width), d.shelfAt->y};
        p.segments.push_back({middle, *d.shelfAt, LineType::Thin});
        p.segments.push_back({*d.shelfAt, shelfEnd, LineType::Thin});
        const Point textAt{(d.shelfAt->x + shelfEnd.x) / 2, d.shelfAt->y + a.gap()};
        p.texts.push_back({textAt, d.label(), a.textHeight(), 0, TextAnchor::Middle});
        return p;
    }
    const double angle = readableAngle(along);
    const Point up = leftNormal(atAngle(angle));
    p.texts.push_back({plus(middle, times(up, a.gap())), d.label(), a.textHeight(), angle, TextAnchor::Middle});
    return p;
}

// The leader runs from the arc towards the centre and on, as far as the label needs;
// the label stands on it past the arrow, so a small radius keeps its text readable.
Picture radius(const Dimension& d, const Annotation& a) {
    Picture p;
    const Point inward = times(unitOf(minus(d.centre, d.onArc)), d.leaderOutside ? -1 : 1);
    const std::string label = d.label();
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

Picture angle(const Dimension& d, const Annotation& a) {
    Picture p;
    const Point first = plus(d.centre, times(atAngle(d.startDegrees), d.arcRadius));
    const Point second = plus(d.centre, times(atAngle(d.startDegrees + d.sweepDegrees), d.arcRadius));
    const Point firstTangent = leftNormal(atAngle(d.startDegrees));
    const Point secondTangent = leftNormal(atAngle(d.startDegrees + d.sweepDegrees));
    if (d.arcRadius * d.sweepDegrees * kDegree >= 2.2 * a.arrowLength()) {
        p.arcs.push_back({d.centre, d.arcRadius, d.startDegrees, d.sweepDegrees, LineType::Thin});
        p.fills.push_back(arrowhead(first, times(firstTangent, -1), a));
        p.fills.push_back(arrowhead(second, secondTangent, a));
    } else {
        // A small angle: the arc runs on past both rays and the arrows point in.
        const double extra = 2 * a.arrowLength() / d.arcRadius / kDegree;
        p.arcs.push_back({d.centre, d.arcRadius, d.startDegrees - extra, d.sweepDegrees + 2 * extra, LineType::Thin});
        p.fills.push_back(arrowhead(first, firstTangent, a));
        p.fills.push_back(arrowhead(second, times(secondTangent, -1), a));
    }
    if (d.labelAt) {
        p.texts.push_back({*d.labelAt, d.label(), a.textHeight(), 0, TextAnchor::End});
        return p;
    }
    const Point middleDirection = atAngle(d.startDegrees + d.sweepDegrees / 2);
    const Point at = plus(d.centre, times(middleDirection, d.arcRadius + 2 * a.gap()));
    const TextAnchor anchor = middleDirection.x < -0.3  ? TextAnchor::End
                              : middleDirection.x > 0.3 ? TextAnchor::Start
                                                        : TextAnchor::Middle;
    const double drop = middleDirection.y < 0 ? a.textHeight() : 0;
    p.texts.push_back({{at.x, at.y - drop}, d.label(), a.textHeight(), 0, anchor});
    return p;
}

}  // namespace

FilledPolygon arrowhead(Point tip, Point pointing, const Annotation& a) {
    const Point back = times(unitOf(pointing), -a.arrowLength());
    const Point side = times(leftNormal(unitOf(pointing)), a.arrowLength() / 6);
    return {{tip, plus(plus(tip, back), side), minus(plus(tip, back), side)}};
}

std::string Dimension::label() const {
    if (formattedLabel) return *formattedLabel;
    if (!designation.empty()) return designation;
    const std::string& given = text.empty() ? symbol : text;
    std::string shown =
        (kind == DimensionKind::Angle ? drawnAngleText(given) : drawnSizeText(given)) + (reference ? "*" : fit);
    switch (kind) {
        case DimensionKind::Linear:
        case DimensionKind::Angle: return shown;
        case DimensionKind::Diameter: return "\u2300" + shown;
        case DimensionKind::Square: return "\u25A1" + shown;
        case DimensionKind::Radius: return "R" + shown;
    }
    return shown;
}

Picture graphicsOf(const Dimension& dimension, const Annotation& annotation) {
    switch (dimension.kind) {
        case DimensionKind::Linear:
        case DimensionKind::Diameter:
        case DimensionKind::Square: return linear(dimension, annotation);
        case DimensionKind::Radius: return radius(dimension, annotation);
        case DimensionKind::Angle: return angle(dimension, annotation);
    }
    return {};
}

}  // namespace veldrin::drawing
