// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "drawing/export/textmeasure.h"
#include "geometry/planevectors.h"

namespace veldrin::drawing {
namespace {

class BoxBuilder {
public:
    void include(Point p) {
        low_.x = std::min(low_.x, p.x);
        low_.y = std::min(low_.y, p.y);
        high_.x = std::max(high_.x, p.x);
        high_.y = std::max(high_.y, p.y);
    }
    Box box() const { return low_.x <= high_.x ? Box{low_, high_} : Box{}; }

private:
    static constexpr double kHuge = std::numeric_limits<double>::max();
    Point low_{kHuge, kHuge};
    Point high_{-kHuge, -kHuge};
};

Point moved(Point p, double factor, Point offset) { return {p.x * factor + offset.x, p.y * factor + offset.y}; }

}  // namespace

BaselineSpan baselineSpan(const Text& text) {
    const TextExtent e = measureText(text.text, text.height);
    const double shift = text.anchor == TextAnchor::Start    ? 0
                         : text.anchor == TextAnchor::Middle ? -e.advance / 2
                                                             : -e.advance;
    return {(shift + std::min(0.0, e.inkStart)) * text.widthFactor,
            (shift + std::max(e.advance, e.inkEnd)) * text.widthFactor};
}

void Picture::add(const Picture& other) {
    segments.insert(segments.end(), other.segments.begin(), other.segments.end());
    arcs.insert(arcs.end(), other.arcs.begin(), other.arcs.end());
    fills.insert(fills.end(), other.fills.begin(), other.fills.end());
    texts.insert(texts.end(), other.texts.begin(), other.texts.end());
}

Box extentOf(const Picture& picture) {
    BoxBuilder b;
    for (const Segment& s : picture.segments) {
        b.include(s.from);
        b.include(s.to);
    }
    for (const Arc& a : picture.arcs) {
        const geometry::Bounds drawn =
            geometry::boundsOf(geometry::Arc{a.centre, a.radius, a.startDegrees, a.sweepDegrees});
        b.include(drawn.low);
        b.include(drawn.high);
    }
    for (const FilledPolygon& f : picture.fills)
        for (Point p : f.points) b.include(p);
    for (const Text& t : picture.texts) {
        const BaselineSpan span = baselineSpan(t);
        const Point direction = geometry::atAngle(t.angleDegrees);
        const double c = direction.x, s = direction.y;
        for (double along : {span.start, span.end})
            for (double across : {-0.3 * t.height, 1.3 * t.height})
                b.include({t.at.x + along * c - across * s, t.at.y + along * s + across * c});
    }
    return b.box();
}

Picture transformed(const Picture& picture, double factor, Point offset) {
    Picture out = picture;
    for (Segment& s : out.segments) {
        s.from = moved(s.from, factor, offset);
        s.to = moved(s.to, factor, offset);
    }
    for (Arc& a : out.arcs) {
        a.centre = moved(a.centre, factor, offset);
        a.radius *= factor;
    }
    for (FilledPolygon& f : out.fills)
        for (Point& p : f.points) p = moved(p, factor, offset);
    for (Text& t : out.texts) {
        t.at = moved(t.at, factor, offset);
        t.height *= factor;
    }
    return out;
}

}  // namespace veldrin::drawing
