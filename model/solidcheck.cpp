// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/solidcheck.h"

#include <BOPAlgo_ArgumentAnalyzer.hxx>
#include <BOPTools_AlgoTools.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepLib.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dAPI_Interpolate.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <OSD_Parallel.hxx>
#include <ShapeAnalysis_Surface.hxx>
#include <ShapeFix_Shape.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace veldrin::model {
namespace {

// The largest edge tolerance the healing may set, in mm: far below anything the drawing
// dimensions, far above the tenth of a micrometre the booleans leave.
constexpr double kLargestTolerance = 1e-3;

const char* faultName(BOPAlgo_CheckStatus status) {
    switch (status) {
        case BOPAlgo_BadType: return "неподходящий тип";
        case BOPAlgo_SelfIntersect: return "самопересечение";
        case BOPAlgo_TooSmallEdge: return "слишком короткое ребро";
        case BOPAlgo_NonRecoverableFace: return "грань не восстанавливается";
        case BOPAlgo_IncompatibilityOfVertex: return "совпадающие вершины";
        case BOPAlgo_IncompatibilityOfEdge: return "совпадающие ребра";
        case BOPAlgo_IncompatibilityOfFace: return "совпадающие грани";
        case BOPAlgo_OperationAborted: return "проверка прервана";
        case BOPAlgo_GeomAbs_C0: return "разрыв кривизны";
        case BOPAlgo_InvalidCurveOnSurface: return "кривая ребра отходит от грани";
        case BOPAlgo_NotValid: return "тело неправильное";
        default: return "неизвестная ошибка";
    }
}

// An edge on one of its faces, and how far the edge's curve strays from the face.
struct EdgeOnFace {
    TopoDS_Edge edge;
    TopoDS_Face face;
    double distance = 0;
};

// How far the edge's curve strays from the face, as the argument analyser measures it: a
// search for the greatest distance along the whole edge.
double distanceOffTheFace(const EdgeOnFace& pair) {
    double distance = 0, where = 0;
    return BOPTools_AlgoTools::ComputeTolerance(pair.face, pair.edge, distance, where) ? distance : 0;
}

std::vector<EdgeOnFace> measuredEdgesOnFaces(const TopoDS_Shape& shape) {
    std::vector<EdgeOnFace> pairs;
    for (TopExp_Explorer f(shape, TopAbs_FACE); f.More(); f.Next())
        for (TopExp_Explorer e(f.Current(), TopAbs_EDGE); e.More(); e.Next())
            pairs.push_back({TopoDS::Edge(e.Current()), TopoDS::Face(f.Current())});
    OSD_Parallel::For(0, static_cast<int>(pairs.size()), [&](int i) {
        EdgeOnFace& pair = pairs[static_cast<std::size_t>(i)];
        pair.distance = distanceOffTheFace(pair);
    });
    return pairs;
}

// A STEP reader sets each edge's tolerance afresh, to the greatest distance it finds at a
// couple of dozen evenly spaced points of the edge and no less than a tenth of a
// micrometre; the argument analyser searches the whole edge. The booleans' curves on
// their faces stray by up to a few micrometres in narrow humps between such points (the
// edge's curve in space lies far closer), so an edge came back from a STEP file with a
// tolerance short of its real distance, faulty in a CAD program's check. Such a curve on
// its face is fitted again to the edge's curve in space, knot span by knot span (across a
// span's end the curve in space may turn sharply, and one smooth fit rang there), with
// twice the points until it lies within kFineDistance, and kept if it lies closer.
constexpr double kFineDistance = 5e-8;

// The knots of the edge's curve at which it may turn sharply, with its ends.
std::vector<double> spanEnds(const Handle(Geom_Curve) & curve, double first, double last) {
    std::vector<double> ends{first};
    const Handle(Geom_BSplineCurve) spline = Handle(Geom_BSplineCurve)::DownCast(curve);
    const double margin = 1e-9 * (last - first);
    if (!spline.IsNull())
        for (int i = 1; i <= spline->NbKnots(); ++i)
            if (spline->Knot(i) > first + margin && spline->Knot(i) < last - margin &&
                spline->Multiplicity(i) >= spline->Degree() - 2)
                ends.push_back(spline->Knot(i));
    ends.push_back(last);
    return ends;
}

// The parameters of a point of a periodic surface (a torus, a cylinder) moved by whole
// periods next to `near`: the projection may answer a period away (u = 0 for the
// curve's u = 2π), and a curve fitted through that would cross the whole surface.
gp_Pnt2d onTheSamePeriod(gp_Pnt2d uv, gp_Pnt2d near, const Geom_Surface& surface) {
    const auto shifted = [](double value, double towards, double period) {
        return value + std::round((towards - value) / period) * period;
    };
    if (surface.IsUPeriodic()) uv.SetX(shifted(uv.X(), near.X(), surface.UPeriod()));
    if (surface.IsVPeriodic()) uv.SetY(shifted(uv.Y(), near.Y(), surface.VPeriod()));
    return uv;
}

// The interpolation and spline types of curves on a surface and in space.
struct OnSurface {
    using Point = gp_Pnt2d;
    using Points = TColgp_Array1OfPnt2d;
    using HPoints = TColgp_HArray1OfPnt2d;
    using Interpolate = Geom2dAPI_Interpolate;
    using Spline = Geom2d_BSplineCurve;
};
struct InSpace {
    using Point = gp_Pnt;
    using Points = TColgp_Array1OfPnt;
    using HPoints = TColgp_HArray1OfPnt;
    using Interpolate = GeomAPI_Interpolate;
    using Spline = Geom_BSplineCurve;
};

// A cubic spline through `pointAt` at `perSpan` evenly spaced parameters of each span
// between `ends`, at those same parameters, so that it keeps the edge's parametrisation;
// the spans join with no more than a common point, as the edge's curve in space may
// there. Null where a point or a span's interpolation fails.
template <class Kind, class PointAt>
Handle(typename Kind::Spline) splineThroughSpans(const std::vector<double>& ends, int perSpan, PointAt pointAt) {
    constexpr int kDegree = 3;
    std::vector<typename Kind::Point> poles;
    std::vector<double> knots;
    std::vector<int> multiplicities;
    typename Kind::Point previous;
    for (std::size_t span = 0; span + 1 < ends.size(); ++span) {
        const Handle(typename Kind::HPoints) points = new typename Kind::HPoints(1, perSpan + 1);
        const Handle(TColStd_HArray1OfReal) parameters = new TColStd_HArray1OfReal(1, perSpan + 1);
        for (int k = 0; k <= perSpan; ++k) {
            const double t = k == perSpan ? ends[span + 1] : ends[span] + (ends[span + 1] - ends[span]) * k / perSpan;
            if (k > 0 || span == 0) {
                const std::optional<typename Kind::Point> point = pointAt(t);
                if (!point) return {};
                previous = *point;
            }
            points->SetValue(k + 1, previous);
            parameters->SetValue(k + 1, t);
        }
        typename Kind::Interpolate interpolation(points, parameters, false, 1e-12);
        interpolation.Perform();
        if (!interpolation.IsDone()) return {};
        const Handle(typename Kind::Spline) piece = interpolation.Curve();
        if (piece->Degree() != kDegree) return {};
        for (int i = span == 0 ? 1 : 2; i <= piece->NbPoles(); ++i) poles.push_back(piece->Pole(i));
        for (int i = 1; i <= piece->NbKnots(); ++i) {
            if (i == 1 && span > 0) {
                multiplicities.back() = kDegree;
                continue;
            }
            knots.push_back(piece->Knot(i));
            multiplicities.push_back(piece->Multiplicity(i));
        }
    }
    typename Kind::Points allPoles(1, static_cast<int>(poles.size()));
    for (std::size_t i = 0; i < poles.size(); ++i) allPoles.SetValue(static_cast<int>(i + 1), poles[i]);
    TColStd_Array1OfReal allKnots(1, static_cast<int>(knots.size()));
    TColStd_Array1OfInteger allMultiplicities(1, static_cast<int>(knots.size()));
    for (std::size_t i = 0; i < knots.size(); ++i) {
        allKnots.SetValue(static_cast<int>(i + 1), knots[i]);
        allMultiplicities.SetValue(static_cast<int>(i + 1), multiplicities[i]);
    }
    return new typename Kind::Spline(allPoles, allKnots, allMultiplicities, kDegree);
}

// A curve on the surface through the points of the surface nearest to the curve in space.
Handle(Geom2d_Curve) fittedOnSurface(const Handle(Geom_Curve) & curve, const std::vector<double>& ends,
                                     ShapeAnalysis_Surface& surface, gp_Pnt2d start, int perSpan) {
    gp_Pnt2d previous = start;
    return splineThroughSpans<OnSurface>(ends, perSpan, [&](double t) {
        previous =
            onTheSamePeriod(surface.NextValueOfUV(previous, curve->Value(t), 1e-10), previous, *surface.Surface());
        return std::optional(previous);
    });
}

void fitAgainWhereOff(EdgeOnFace& pair) {
    if (pair.distance <= kFineDistance || BRep_Tool::IsClosed(pair.edge, pair.face)) return;
    double first = 0, last = 0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(pair.edge, first, last);
    double onFaceFirst = 0, onFaceLast = 0;
    const Handle(Geom2d_Curve) before = BRep_Tool::CurveOnSurface(pair.edge, pair.face, onFaceFirst, onFaceLast);
    if (curve.IsNull() || before.IsNull()) return;
    const std::vector<double> ends = spanEnds(curve, first, last);
    ShapeAnalysis_Surface surface(BRep_Tool::Surface(pair.face));
    const BRep_Builder builder;
    const double tolerance = BRep_Tool::Tolerance(pair.edge);
    Handle(Geom2d_Curve) best = before;
    // 8 to 512 points a span: far more only when the curve in space itself strays.
    for (int perSpan = 8; perSpan <= 512 && pair.distance > kFineDistance; perSpan *= 2) {
        const Handle(Geom2d_Curve) fitted = fittedOnSurface(curve, ends, surface, before->Value(first), perSpan);
        if (fitted.IsNull()) continue;
        builder.UpdateEdge(pair.edge, fitted, pair.face, tolerance);
        if (const double distance = distanceOffTheFace(pair); distance < pair.distance) {
            pair.distance = distance;
            best = fitted;
        }
    }
    builder.UpdateEdge(pair.edge, best, pair.face, tolerance);
}

// Fits the curves on faces again where they stray, an edge at a time on the threads of
// OpenCASCADE's pool: an edge's curves on its two faces are fitted one after the other,
// and no two threads touch the same edge. Done one pair after another, the fits took a
// tenth of the whole build.
void fitEdgesAgainWhereOff(std::vector<EdgeOnFace>& pairs) {
    TopTools_IndexedMapOfShape edges;
    std::vector<std::vector<std::size_t>> pairsOfEdge;
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].distance <= kFineDistance) continue;
        const int index = edges.Add(pairs[i].edge);
        if (static_cast<std::size_t>(index) > pairsOfEdge.size()) pairsOfEdge.emplace_back();
        pairsOfEdge[static_cast<std::size_t>(index) - 1].push_back(i);
    }
    OSD_Parallel::For(0, static_cast<int>(pairsOfEdge.size()), [&](int edge) {
        for (const std::size_t i : pairsOfEdge[static_cast<std::size_t>(edge)]) fitAgainWhereOff(pairs[i]);
    });
}

// The point nearest p where two surfaces meet: steps onto the line where their tangent
// planes at their points nearest p meet. None where the surfaces meet at a grazing angle,
// where that line is ill-defined.
std::optional<gp_Pnt> whereTheyMeet(gp_Pnt p, ShapeAnalysis_Surface& a, gp_Pnt2d& onA, ShapeAnalysis_Surface& b,
                                    gp_Pnt2d& onB) {
    const auto nearest = [&p](ShapeAnalysis_Surface& surface, gp_Pnt2d& uv, gp_Pnt& point, gp_Vec& normal) {
        uv = onTheSamePeriod(surface.NextValueOfUV(uv, p, 1e-12), uv, *surface.Surface());
        gp_Vec du, dv;
        surface.Surface()->D1(uv.X(), uv.Y(), point, du, dv);
        normal = du.Crossed(dv);
        if (normal.Magnitude() < 1e-12) return false;
        normal.Normalize();
        return true;
    };
    for (int step = 0; step < 12; ++step) {
        gp_Pnt pointA, pointB;
        gp_Vec normalA, normalB;
        if (!nearest(a, onA, pointA, normalA) || !nearest(b, onB, pointB, normalB)) return {};
        const double cosine = normalA.Dot(normalB);
        const double determinant = 1 - cosine * cosine;
        if (determinant < 1e-4) return {};
        const double offA = normalA.Dot(gp_Vec(p, pointA));
        const double offB = normalB.Dot(gp_Vec(p, pointB));
        const gp_Vec move =
            normalA * ((offA - cosine * offB) / determinant) + normalB * ((offB - cosine * offA) / determinant);
        p.Translate(move);
        if (move.Magnitude() < 1e-12) break;
    }
    return p;
}

// An edge the booleans left with its curve in space off one of its two faces, which no
// fit of its curve on that face can mend (on M16 the curve where the thread's groove
// meets the lead's relief strayed 1,5e-7 mm from the groove's face): its curve in space is
// fitted again through the points where the two faces' surfaces meet, at the same
// parameters, and its curves on the faces after it, and all kept if they lie closer.
void fitInSpaceWhereOff(std::vector<EdgeOnFace>& pairs, std::size_t index) {
    const TopoDS_Edge edge = pairs[index].edge;
    std::vector<EdgeOnFace*> onFaces;
    for (EdgeOnFace& pair : pairs)
        if (pair.edge.IsSame(edge)) onFaces.push_back(&pair);
    if (onFaces.size() != 2 || onFaces[0]->face.IsSame(onFaces[1]->face)) return;
    EdgeOnFace& first = *onFaces[0];
    EdgeOnFace& second = *onFaces[1];
    if (BRep_Tool::IsClosed(edge, first.face) || BRep_Tool::IsClosed(edge, second.face)) return;
    double from = 0, to = 0, unused0 = 0, unused1 = 0;
    Handle(Geom_Curve) bestCurve = BRep_Tool::Curve(edge, from, to);
    Handle(Geom2d_Curve) bestOnFirst = BRep_Tool::CurveOnSurface(edge, first.face, unused0, unused1);
    Handle(Geom2d_Curve) bestOnSecond = BRep_Tool::CurveOnSurface(edge, second.face, unused0, unused1);
    if (bestCurve.IsNull() || bestOnFirst.IsNull() || bestOnSecond.IsNull()) return;
    const Handle(Geom_Curve) given = bestCurve;
    std::pair<double, double> best{first.distance, second.distance};
    // One smooth fit over the whole edge, as many points as 8 to 256 a span: joined at the
    // spans' ends with no more than a common point, the curve in space would break the
    // continuity a CAD program's check asks of it.
    const int spans = static_cast<int>(spanEnds(given, from, to).size()) - 1;
    const std::vector<double> whole{from, to};
    ShapeAnalysis_Surface surfaceA(BRep_Tool::Surface(first.face));
    ShapeAnalysis_Surface surfaceB(BRep_Tool::Surface(second.face));
    const BRep_Builder builder;
    const double tolerance = BRep_Tool::Tolerance(edge);
    for (int perSpan = 8; perSpan <= 256 && std::max(best.first, best.second) > kFineDistance; perSpan *= 2) {
        gp_Pnt2d onA = bestOnFirst->Value(from);
        gp_Pnt2d onB = bestOnSecond->Value(from);
        const Handle(Geom_Curve) fitted = splineThroughSpans<InSpace>(whole, perSpan * spans, [&](double t) {
            return whereTheyMeet(given->Value(t), surfaceA, onA, surfaceB, onB);
        });
        if (fitted.IsNull()) continue;
        builder.UpdateEdge(edge, fitted, tolerance);
        for (EdgeOnFace* pair : onFaces) {
            pair->distance = distanceOffTheFace(*pair);
            fitAgainWhereOff(*pair);
        }
        if (std::max(first.distance, second.distance) < std::max(best.first, best.second)) {
            best = {first.distance, second.distance};
            bestCurve = fitted;
            bestOnFirst = BRep_Tool::CurveOnSurface(edge, first.face, unused0, unused1);
            bestOnSecond = BRep_Tool::CurveOnSurface(edge, second.face, unused0, unused1);
        }
    }
    builder.UpdateEdge(edge, bestCurve, tolerance);
    builder.UpdateEdge(edge, bestOnFirst, first.face, tolerance);
    builder.UpdateEdge(edge, bestOnSecond, second.face, tolerance);
    first.distance = best.first;
    second.distance = best.second;
}

// Raises each edge's tolerance to the farthest its curve strays from each of its faces,
// as the argument analyser measures it. OpenCASCADE's own tolerance updates measure at a
// few points of the edge and can fall short of that by a hair on the booleans' spline
// edges, and the analyser then calls the edge faulty by as little as a tenth of a
// micrometre. An edge that strays beyond the largest tolerance gets that wider tolerance
// too, which toleranceFaults then names: so every edge's tolerance covers its curves,
// and the analyser's own search of the curves on the faces finds nothing new on the
// healed shape (ArgumentCheck::AfterHealing leaves it out).
void coverCurvesOffTheirFaces(const std::vector<EdgeOnFace>& pairs) {
    const BRep_Builder builder;
    for (const EdgeOnFace& pair : pairs)
        if (pair.distance > BRep_Tool::Tolerance(pair.edge)) builder.UpdateEdge(pair.edge, pair.distance);
}

}  // namespace

TopoDS_Shape healed(const TopoDS_Shape& shape) {
    ShapeFix_Shape fix(shape);
    fix.SetPrecision(1e-7);
    fix.SetMaxTolerance(kLargestTolerance);
    fix.Perform();
    TopoDS_Shape result = fix.Shape();
    // Only the edges not yet same-parameter: forced on every edge, it projects the
    // booleans' exact curves on their faces again, and the new ones strayed farther from
    // the faces than the tolerances it then set.
    BRepLib::SameParameter(result, 1e-7, false);
    const TopTools_IndexedMapOfShape nothingToAvoid;
    BOPTools_AlgoTools::CorrectCurveOnSurface(result, nothingToAvoid, kLargestTolerance, true);
    BOPTools_AlgoTools::CorrectPointOnCurve(result, nothingToAvoid, kLargestTolerance, true);
    std::vector<EdgeOnFace> pairs = measuredEdgesOnFaces(result);
    fitEdgesAgainWhereOff(pairs);
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (pairs[i].distance > kFineDistance) fitInSpaceWhereOff(pairs, i);
    coverCurvesOffTheirFaces(pairs);
    // The vertices' tolerances follow their edges'.
    BRepLib::UpdateTolerances(result, false);
    return result;
}

std::string toleranceFaults(const TopoDS_Shape& shape) {
    TopTools_IndexedMapOfShape edges;
    TopExp::MapShapes(shape, TopAbs_EDGE, edges);
    int count = 0;
    double widest = 0;
    for (int i = 1; i <= edges.Extent(); ++i) {
        const double tolerance = BRep_Tool::Tolerance(TopoDS::Edge(edges(i)));
        if (tolerance <= kLargestTolerance) continue;
        ++count;
        widest = std::max(widest, tolerance);
    }
    if (count == 0) return {};
    char line[160];
    std::snprintf(line, sizeof line, "допуск ребра больше %.2g мм: %d (до %.2g мм)", kLargestTolerance, count, widest);
    return line;
}

std::string argumentFaults(const TopoDS_Shape& shape, ArgumentCheck check) {
    // As FreeCAD's check(True) runs it: the shape's validity first, then the analyser on a
    // copy of the shape with every check it offers for one shape.
    if (!BRepCheck_Analyzer(shape).IsValid()) return faultName(BOPAlgo_NotValid);
    BOPAlgo_ArgumentAnalyzer analyzer;
    analyzer.SetShape1(BRepBuilderAPI_Copy(shape).Shape());
    analyzer.ArgumentTypeMode() = true;
    analyzer.SelfInterMode() = check == ArgumentCheck::Full;
    analyzer.SmallEdgeMode() = true;
    analyzer.RebuildFaceMode() = true;
    analyzer.ContinuityMode() = true;
    analyzer.TangentMode() = true;
    analyzer.MergeVertexMode() = true;
    analyzer.MergeEdgeMode() = true;
    analyzer.CurveOnSurfaceMode() = check != ArgumentCheck::AfterHealing;
    analyzer.SetRunParallel(true);
    analyzer.Perform();
    if (!analyzer.HasFaulty()) return {};
    std::map<std::string, std::pair<int, double>> faults;  // name: how many, the largest distance
    for (const BOPAlgo_CheckResult& result : analyzer.GetCheckResult()) {
        auto& [count, distance] = faults[faultName(result.GetCheckStatus())];
        ++count;
        distance = std::max(distance, result.GetMaxDistance1());
    }
    std::string text;
    for (const auto& [name, found] : faults) {
        char line[160];
        if (found.second > 0)
            std::snprintf(line, sizeof line, "%s: %d (до %.2g мм)", name.c_str(), found.first, found.second);
        else std::snprintf(line, sizeof line, "%s: %d", name.c_str(), found.first);
        text += (text.empty() ? "" : "; ") + std::string(line);
    }
    return text;
}

}  // namespace veldrin::model
