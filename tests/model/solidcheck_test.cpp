// SPDX-License-Identifier: GPL-3.0-or-later
// The healing and the boolean argument check on a box one of whose edges strays off its
// faces: a hair is healed and passes, a stray edge is caught with or without the healing.

#include <gtest/gtest.h>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_Curve.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <iterator>
#include <string>

#include "model/solidcheck.h"

namespace veldrin::model {
namespace {

// A 10 mm box whose first edge's curve swings off both faces it bounds, its ends still on
// its vertices and its curves on the faces intact: a spline through the edge's points with
// one lifted by `lift` mm at 0,47 of its length, which swings out between its points by
// about 120 times the lift, in humps that lie between the few points at which
// OpenCASCADE's own tolerance updates measure an edge.
TopoDS_Shape boxWithAStrayingEdge(double lift) {
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
    const TopoDS_Edge edge = TopoDS::Edge(TopExp_Explorer(box, TopAbs_EDGE).Current());
    double first = 0, last = 0;
    TopLoc_Location location;
    const Handle(Geom_Curve) line = BRep_Tool::Curve(edge, location, first, last);
    const auto at = [&](double share) { return first + (last - first) * share; };
    // Away from the box's centre, across the edge.
    const gp_Vec along(line->Value(first), line->Value(last));
    gp_Vec outward(gp_Pnt(5, 5, 5), line->Value(at(0.5)));
    outward -= along.Normalized() * outward.Dot(along.Normalized());
    outward.Normalize();
    constexpr double kShares[] = {0, 0.45, 0.465, 0.47, 0.475, 0.49, 1};
    const int count = static_cast<int>(std::size(kShares));
    const Handle(TColgp_HArray1OfPnt) points = new TColgp_HArray1OfPnt(1, count);
    const Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, count);
    for (int i = 1; i <= count; ++i) {
        const double share = kShares[i - 1];
        const double off = share == 0.47 ? lift : share == 0.465 || share == 0.475 ? lift / 2 : 0;
        points->SetValue(i, line->Value(at(share)).Translated(outward * off));
        parameters->SetValue(i, at(share));
    }
    GeomAPI_Interpolate straying(points, parameters, false, 1e-9);
    straying.Perform();
    EXPECT_TRUE(straying.IsDone());
    BRep_Builder().UpdateEdge(edge, straying.Curve(), location, BRep_Tool::Tolerance(edge));
    return box;
}

// The check names an edge off its faces, or, as a CAD program's check does first, calls
// the whole shape invalid for it.
bool offItsFace(const std::string& faults) {
    return faults.find("кривая ребра отходит от грани") != std::string::npos ||
           faults.find("тело неправильное") != std::string::npos;
}

TEST(SolidCheck, AnUntouchedBoxHasNoFaults) {
    const TopoDS_Shape box = BRepPrimAPI_MakeBox(10, 10, 10).Shape();
    EXPECT_EQ(argumentFaults(box, ArgumentCheck::Full), "");
    EXPECT_EQ(toleranceFaults(healed(box)), "");
    EXPECT_EQ(argumentFaults(healed(box), ArgumentCheck::Full), "");
}

// A third of a micrometre, as the booleans leave on their spline edges: the check finds
// it, and the healing widens the edge's tolerance just enough to cover it.
TEST(SolidCheck, AnEdgeAHairOffItsFacesIsHealed) {
    const TopoDS_Shape box = boxWithAStrayingEdge(2.5e-9);
    EXPECT_TRUE(offItsFace(argumentFaults(box, ArgumentCheck::WithoutSelfIntersection)));
    const TopoDS_Shape cured = healed(box);
    EXPECT_EQ(toleranceFaults(cured), "");
    EXPECT_EQ(argumentFaults(cured, ArgumentCheck::WithoutSelfIntersection), "");
    double widest = 0;
    for (TopExp_Explorer e(cured, TopAbs_EDGE); e.More(); e.Next())
        widest = std::max(widest, BRep_Tool::Tolerance(TopoDS::Edge(e.Current())));
    EXPECT_GE(widest, 2e-7);
    EXPECT_LT(widest, 1e-6);
}

// An edge that strays a twentieth or a tenth of a millimetre is a fault that no healing
// may hide behind a tolerance as wide.
TEST(SolidCheck, AnEdgeStrayingFarOffItsFacesIsCaughtAfterTheHealing) {
    for (const double lift : {4e-4, 8e-4}) {
        const TopoDS_Shape box = boxWithAStrayingEdge(lift);
        EXPECT_TRUE(offItsFace(argumentFaults(box, ArgumentCheck::WithoutSelfIntersection))) << lift;
        const TopoDS_Shape cured = healed(box);
        const std::string faults =
            toleranceFaults(cured) + argumentFaults(cured, ArgumentCheck::WithoutSelfIntersection);
        EXPECT_NE(faults, "") << lift;
        EXPECT_NE(toleranceFaults(cured).find("допуск ребра больше 0.001 мм: 1"), std::string::npos)
            << lift << ": " << faults;
    }
}

}  // namespace
}  // namespace veldrin::model
