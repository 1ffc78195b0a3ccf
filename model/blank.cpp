// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/blank.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepLib.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Circ.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Torus.hxx>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace veldrin::model {
namespace {

using geometry::Arc;
using geometry::Line;
using geometry::Point;

constexpr double kPi = std::numbers::pi;
constexpr double kDegree = kPi / 180;
// The faces' common circles are computed from different surfaces; they agree to far
// better than this.
constexpr double kSewingTolerance = 1e-6;

gp_Ax3 axisAt(double z) { return gp_Ax3(gp_Pnt(0, 0, z), gp::DZ()); }

TopoDS_Wire circle(double z, double radius) {
    return BRepBuilderAPI_MakeWire(BRepBuilderAPI_MakeEdge(gp_Circ(axisAt(z).Ax2(), radius)));
}

// A shoulder across the axis at z: a disc, or a ring where the profile steps between radii.
TopoDS_Face across(double z, double r0, double r1) {
    const double inner = std::min(r0, r1);
    const double outer = std::max(r0, r1);
    BRepBuilderAPI_MakeFace face(gp_Pln(axisAt(z)), circle(z, outer));
    if (inner > Precision::Confusion()) face.Add(TopoDS::Wire(circle(z, inner).Reversed()));
    return face.Face();
}

TopoDS_Face turned(const Line& line) {
    if (line.from.x == line.to.x) return across(line.from.x, line.from.y, line.to.y);
    const Point a = line.from.x < line.to.x ? line.from : line.to;
    const Point b = line.from.x < line.to.x ? line.to : line.from;
    if (a.y == b.y) return BRepBuilderAPI_MakeFace(gp_Cylinder(axisAt(0), a.y), 0, 2 * kPi, a.x, b.x);
    // The cone's generatrix runs from a to b; its parameter is the length along it.
    const double slope = std::atan2(b.y - a.y, b.x - a.x);
    return BRepBuilderAPI_MakeFace(gp_Cone(axisAt(a.x), slope, a.y), 0, 2 * kPi, 0, std::hypot(b.x - a.x, b.y - a.y));
}

// An arc of the axial plane about a centre off the axis turns into a piece of a torus.
// The torus's minor angle v runs from the outward radius towards the tip's side of the
// axis, so the arc's direction theta (x along the axis, y the radius) is v = 90° - theta.
TopoDS_Face turned(const Arc& arc) {
    double v0 = (90 - arc.startDegrees - std::max(arc.sweepDegrees, 0.0)) * kDegree;
    const double v1 = v0 + std::abs(arc.sweepDegrees) * kDegree;
    const double shift = std::floor(v0 / (2 * kPi)) * 2 * kPi;
    v0 -= shift;
    const gp_Torus torus(axisAt(arc.centre.x).Ax2(), arc.centre.y, arc.radius);
    return BRepBuilderAPI_MakeFace(torus, 0, 2 * kPi, v0, v1 - shift);
}

bool tooShort(const geometry::Curve& c) {
    const Point a = geometry::startOf(c);
    const Point b = geometry::endOf(c);
    return std::hypot(a.x - b.x, a.y - b.y) <= Precision::Confusion();
}

}  // namespace

TopoDS_Shape blankOf(const geometry::AxialProfile& profile) {
    BRepBuilderAPI_Sewing sewing(kSewingTolerance);
    for (const geometry::Curve& c : profile.outline) {
        if (tooShort(c)) continue;
        sewing.Add(std::visit([](const auto& curve) { return turned(curve); }, c));
    }
    sewing.Perform();
    TopExp_Explorer shells(sewing.SewedShape(), TopAbs_SHELL);
    if (!shells.More()) throw Standard_Failure("the blank's faces do not close");
    TopoDS_Solid solid = BRepBuilderAPI_MakeSolid(TopoDS::Shell(shells.Current()));
    BRepLib::OrientClosedSolid(solid);
    return solid;
}

}  // namespace veldrin::model
