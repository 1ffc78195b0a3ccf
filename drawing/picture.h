// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture as plain data: lines, arcs, filled arrowheads and texts, in millimetres, with
// y pointing up. Every renderer (SVG, PDF, the window) draws exactly these.

#include <string>
#include <vector>

#include "geometry/curves.h"

namespace veldrin::drawing {

using geometry::Point;

// The line types of the drawing standard (ГОСТ 2.303) that a sketch of a tap needs.
enum class LineType {
    Outline,  // thick continuous: visible outlines, the thread's crest, section outline
    Thin,     // thin continuous: the thread's root, dimension and extension lines, hatching
    Centre,   // thin dash-dot: axes and centre lines
};

struct Segment {
    Point from;
    Point to;
    LineType type = LineType::Outline;
};

// Counter-clockwise from startDegrees through sweepDegrees (positive).
struct Arc {
    Point centre;
    double radius = 0;
    double startDegrees = 0;
    double sweepDegrees = 0;
    LineType type = LineType::Outline;
};

// A filled polygon: the arrowheads of the dimensions.
struct FilledPolygon {
    std::vector<Point> points;
};

enum class TextAnchor { Start, Middle, End };

// The text's baseline starts, centres or ends at `at`, running at angleDegrees
// counter-clockwise from the x axis; height is the capital letters' height. A width
// factor below 1 narrows the letters, as a title block's small cells need.
struct Text {
    Point at;
    std::string text;
    double height = 3.5;
    double angleDegrees = 0;
    TextAnchor anchor = TextAnchor::Start;
    double widthFactor = 1;
};

struct Box {
    Point low;
    Point high;
    double width() const { return high.x - low.x; }
    double height() const { return high.y - low.y; }
};

struct Picture {
    std::vector<Segment> segments;
    std::vector<Arc> arcs;
    std::vector<FilledPolygon> fills;
    std::vector<Text> texts;

    void add(const Picture& other);
};

// Where a text's box starts and ends along its baseline, measured from its anchor point
// in the drawing's font (drawing/export/textmeasure.h): its advance placed as the anchor says,
// widened to any ink that leans past it, narrowed by the width factor.
struct BaselineSpan {
    double start = 0;
    double end = 0;
};
BaselineSpan baselineSpan(const Text& text);

// The bounding box of every segment, arc (by its drawn part only) and arrowhead, and of
// each text's box.
Box extentOf(const Picture& picture);

// The picture moved by offset after scaling by factor about the origin.
Picture transformed(const Picture& picture, double factor, Point offset);

}  // namespace veldrin::drawing
