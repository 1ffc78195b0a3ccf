// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/export/dxfentities.h"

#include <dl_dxf.h>

#include <cmath>
#include <type_traits>
#include <variant>

#include "drawing/export/dxftext.h"
#include "drawing/export/dxfwriter.h"
#include "geometry/planevectors.h"

namespace veldrin::drawing {
namespace {

using geometry::atAngle;
using geometry::kDegree;
using geometry::leftNormal;
using geometry::minus;
using geometry::plus;
using geometry::times;
using geometry::unitOf;

// DIMENSION's type codes (group 70), with the flag of a text placed by the writer.
constexpr int kRotated = 0;
constexpr int kRadius = 4;
constexpr int kAngular3Points = 5;
constexpr int kOwnBlock = 32;
constexpr int kTextPlaced = 128;
// The middle of the text is its attachment point.
constexpr int kMiddleCentre = 5;
// ANSI31's lines are 3.175 drawing units apart at scale 1.
constexpr double kAnsi31Spacing = 3.175;
constexpr double kHatchSpacing = 2;

double degreesOf(Point v) { return std::atan2(v.y, v.x) / kDegree; }

}  // namespace

int lineWeight(LineType type) { return type == LineType::Outline ? 70 : 30; }

const char* layerOf(LineType type) {
    switch (type) {
        case LineType::Outline: return kOutlineLayer;
        case LineType::Thin: return kThinLayer;
        case LineType::Centre: return kCentreLayer;
    }
    return kThinLayer;
}

namespace {

DL_Attributes attributes(const char* layer, bool paperSpace) {
    DL_Attributes a(layer, DL_Codes::bylayer, -1, "BYLAYER", 1.0);
    a.setInPaperSpace(paperSpace);
    return a;
}

}  // namespace

void EntityWriter::picture(const Picture& picture) {
    for (const Segment& s : picture.segments)
        dxf_.writeLine(out_, DL_LineData(s.from.x, s.from.y, 0, s.to.x, s.to.y, 0),
                       attributes(layerOf(s.type), paperSpace_));
    for (const Arc& a : picture.arcs) {
        if (a.sweepDegrees >= 359.999)
            dxf_.writeCircle(out_, DL_CircleData(a.centre.x, a.centre.y, 0, a.radius),
                             attributes(layerOf(a.type), paperSpace_));
        else
            dxf_.writeArc(
                out_, DL_ArcData(a.centre.x, a.centre.y, 0, a.radius, a.startDegrees, a.startDegrees + a.sweepDegrees),
                attributes(layerOf(a.type), paperSpace_));
    }
    for (const FilledPolygon& f : picture.fills) {
        if (f.points.size() < 3) continue;
        const Point& p = f.points[0];
        const Point& q = f.points[1];
        const Point& r = f.points[2];
        const Point& s = f.points.size() > 3 ? f.points[3] : r;
        // SOLID's corners go zigzag: the third and fourth are swapped against the outline.
        dxf_.writeSolid(out_, DL_SolidData(p.x, p.y, 0, q.x, q.y, 0, s.x, s.y, 0, r.x, r.y, 0),
                        attributes(kThinLayer, paperSpace_));
    }
    for (const Text& t : picture.texts) text(t);
}

void EntityWriter::text(const Text& t) {
    const int horizontal = t.anchor == TextAnchor::Start ? 0 : t.anchor == TextAnchor::Middle ? 1 : 2;
    dxf_.writeText(out_,
                   DL_TextData(t.at.x, t.at.y, 0, t.at.x, t.at.y, 0, t.height, t.widthFactor, 0, horizontal, 0,
                               dxfText(t.text), kTextStyle, t.angleDegrees * kDegree),
                   attributes(kTextLayer, paperSpace_));
}

void EntityWriter::hatch(const std::vector<Point>& boundary, double unit) {
    if (boundary.size() < 3) return;
    dxf_.writeHatch1(out_, DL_HatchData(1, false, kHatchSpacing * unit / kAnsi31Spacing, 0, "ANSI31"),
                     attributes(kHatchLayer, paperSpace_));
    dxf_.writeHatchLoop1(out_, DL_HatchLoopData(static_cast<int>(boundary.size())));
    for (std::size_t i = 0; i < boundary.size(); ++i) {
        const Point& p = boundary[i];
        const Point& q = boundary[(i + 1) % boundary.size()];
        dxf_.writeHatchEdge(out_, DL_HatchEdgeData(p.x, p.y, q.x, q.y));
    }
    dxf_.writeHatchLoop2(out_, DL_HatchLoopData(static_cast<int>(boundary.size())));
    dxf_.writeHatch2(out_, DL_HatchData(1, false, kHatchSpacing * unit / kAnsi31Spacing, 0, "ANSI31"),
                     attributes(kHatchLayer, paperSpace_));
}

void EntityWriter::dimensionBlock(const Dimension& d, double unit, const std::string& name) {
    dxf_.writeBlock(out_, DL_BlockData(name, 1, 0.0, 0.0, 0.0));
    picture(graphicsOf(d, Annotation{unit}));
    dxf_.writeEndBlock(out_, name);
}

// dxflib's own dimensions name no block, and a reader that does not draw dimensions
// itself (ezdxf, many viewers) then drops them: the entity is written here with the
// block of its graphics as the drawing shows them.
void EntityWriter::dimension(const Dimension& d, double unit, const std::string& block) {
    const PlacedLabel label = placedLabel(d, unit);
    const auto start = [&](int type, Point definition) {
        out_.entity("DIMENSION");
        out_.dxfString(100, "AcDbEntity");
        out_.dxfString(8, kDimensionLayer);
        out_.dxfString(100, "AcDbDimension");
        out_.dxfString(2, block);
        out_.coord(10, definition.x, definition.y, 0);
        out_.coord(11, label.centre.x, label.centre.y, 0);
        out_.dxfInt(70, type | kOwnBlock | kTextPlaced);
        out_.dxfInt(71, kMiddleCentre);
        out_.dxfString(1, dxfText(label.text));
        out_.dxfString(3, "Standard");
    };
    std::visit(
        [&](const auto& shape) {
            using Shape = std::decay_t<decltype(shape)>;
            if constexpr (std::is_base_of_v<DimensionLine, Shape>) {
                Point first = shape.from;
                Point second = shape.to;
                if constexpr (std::is_same_v<Shape, LinearDimension>) {
                    first = shape.fromFoot.value_or(shape.from);
                    second = shape.toFoot.value_or(shape.to);
                }
                const Point along = unitOf(minus(shape.to, shape.from));
                start(kRotated, plus(shape.to, times(leftNormal(along), shape.offset)));
                out_.dxfString(100, "AcDbAlignedDimension");
                out_.coord(13, first.x, first.y, 0);
                out_.coord(14, second.x, second.y, 0);
                out_.dxfReal(50, degreesOf(along));
                out_.dxfString(100, "AcDbRotatedDimension");
            } else if constexpr (std::is_same_v<Shape, RadiusDimension>) {
                start(kRadius, shape.centre);
                out_.dxfString(100, "AcDbRadialDimension");
                out_.coord(15, shape.onArc.x, shape.onArc.y, 0);
                out_.dxfReal(40, std::hypot(label.centre.x - shape.onArc.x, label.centre.y - shape.onArc.y));
            } else {
                static_assert(std::is_same_v<Shape, AngleDimension>);
                const auto onRay = [&](double degrees) {
                    return plus(shape.vertex, times(atAngle(degrees), shape.arcRadius));
                };
                start(kAngular3Points, onRay(shape.startDegrees + shape.sweepDegrees / 2));
                out_.dxfString(100, "AcDb3PointAngularDimension");
                const Point first = onRay(shape.startDegrees);
                const Point second = onRay(shape.startDegrees + shape.sweepDegrees);
                out_.coord(13, first.x, first.y, 0);
                out_.coord(14, second.x, second.y, 0);
                out_.coord(15, shape.vertex.x, shape.vertex.y, 0);
            }
        },
        d.shape);
    // The view's scale as an override of DIMSCALE (group 40) in the dimension style.
    out_.dxfString(1001, "ACAD");
    out_.dxfString(1000, "DSTYLE");
    out_.dxfString(1002, "{");
    out_.dxfInt(1070, 40);
    out_.dxfReal(1040, unit);
    out_.dxfString(1002, "}");
}

// A paper space viewport: its centre and size on the sheet, the model point at its
// centre and the model height it shows, which together give the view's scale.
void EntityWriter::viewport(const CadView& view, int id) {
    if (view.viewport.width() <= 0 || view.viewport.height() <= 0) return;
    out_.entity("VIEWPORT");
    out_.dxfString(100, "AcDbEntity");
    out_.dxfInt(67, 1);
    out_.dxfString(8, kViewportLayer);
    out_.dxfString(100, "AcDbViewport");
    const Point centre{(view.viewport.low.x + view.viewport.high.x) / 2,
                       (view.viewport.low.y + view.viewport.high.y) / 2};
    const Point modelCentre{(view.model.low.x + view.model.high.x) / 2, (view.model.low.y + view.model.high.y) / 2};
    out_.coord(10, centre.x, centre.y, 0);
    out_.dxfReal(40, view.viewport.width());
    out_.dxfReal(41, view.viewport.height());
    out_.dxfInt(68, id);
    out_.dxfInt(69, id);
    out_.dxfReal(12, modelCentre.x);
    out_.dxfReal(22, modelCentre.y);
    out_.coord(16, 0, 0, 1);
    out_.dxfReal(45, view.viewport.height() * view.unit);
    out_.dxfInt(90, 0);
}

}  // namespace veldrin::drawing
