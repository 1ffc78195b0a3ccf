// SPDX-License-Identifier: GPL-3.0-or-later
// The section through the calibrating part.
//
// Each flute is ground by a wheel whose profile is the rake face, the base radius R and
// the back. The rake face leaves the cutting edge at gamma to the radius; R touches the
// face and the core circle dсер, so the flute is exactly as deep as the core allows; the
// land is the chord F on d ahead of the next flute's edge, and the back joins its heel
// to R. A straight back is the tangent from the heel to R. The two-radius profile's back
// is a convex arc of r through the heel touching R from outside: the land's back is
// rounded, as on a tooth that is to stay strong, and the curve turns inward from the heel
// so that the section keeps within d, where a hollow r (R inside r) would bulge past d.

#include <algorithm>
#include <cmath>
#include <string>

#include "base/refusal.h"
#include "calc/numbertext.h"
#include "geometry/planevectors.h"
#include "geometry/tapgeometry.h"
#include "sheet/fields.h"

namespace veldrin::geometry {
namespace {

// Relative slack for the checks that the section stays between the core and d.
constexpr double kSlack = 1e-9;

// The turn from one direction to another, counter-clockwise, in [0, 360).
double turnTo(double from, double to) { return std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0); }

class Builder {
public:
    explicit Builder(const TapSizes& sizes) : t_(sizes) {}

    CrossSection build(double firstEdgeDegrees) {
        section_.outerRadius = t_.d / 2;
        section_.coreRadius = t_.coreDiameter / 2;
        section_.landDegrees = landDegrees(t_);
        for (int k = 0; k < t_.z; ++k) addFlute(firstEdgeDegrees + k * pitch());
        for (const Curve& c : section_.outline) {
            if (farthestFromOrigin(c) > rho() * (1 + kSlack))
                fail("выходит за наружный диаметр d = " + t_.textOf(fields::majorDiameter) + " мм");
            if (nearestToOrigin(c) < section_.coreRadius * (1 - kSlack))
                fail("врезается в сердцевину dсер = " + t_.textOf(fields::coreDiameter) + " мм");
        }
        return section_;
    }

private:
    double rho() const { return t_.d / 2; }
    double pitch() const { return 360.0 / t_.z; }

    std::string shown(double value) const {
        return calc::numberToText(std::nearbyint(static_cast<long double>(value) * 100) / 100, t_.separator);
    }

    [[noreturn]] void fail(const std::string& why) const {
        std::string flute = "R = " + t_.textOf(fields::baseRadius) + " мм";
        if (t_.backRadius) flute += " и r = " + t_.textOf(fields::backRadius) + " мм";
        throw base::Refusal("Метчик не строится: канавка с " + flute + " между перьями шириной F = " +
                            t_.textOf(fields::landWidth) + " мм (z = " + t_.textOf(fields::landCount) + ") " + why);
    }

    void addFlute(double edgeDegrees) {
        Flute f;
        f.edgeDegrees = edgeDegrees;
        const double g = t_.gamma * kDegree;
        const double R = t_.baseRadius;
        const double core = section_.coreRadius;
        f.edge = polar(rho(), edgeDegrees);
        // The face leans back from the radius by gamma, towards the land behind the edge.
        const Point inward = polar(-1, edgeDegrees);
        const Point towardLand = polar(1, edgeDegrees - 90);
        const Point face = plus(times(inward, std::cos(g)), times(towardLand, std::sin(g)));
        const Point intoFlute = minus(times(inward, std::sin(g)), times(towardLand, std::cos(g)));
        // R's centre lies R off the face on the flute's side and R + dсер/2 from the axis.
        const Point start = plus(f.edge, times(intoFlute, R));
        const double b = dot(start, face);
        const double disc = b * b - (dot(start, start) - (core + R) * (core + R));
        if (disc < 0) fail("не достает до сердцевины dсер = " + t_.textOf(fields::coreDiameter) + " мм");
        const double s = -b - std::sqrt(disc);
        if (s <= 0) fail("не помещается под передней гранью");
        f.faceEnd = plus(f.edge, times(face, s));
        f.baseCentre = plus(start, times(face, s));
        f.bottom = times(f.baseCentre, core / length(f.baseCentre));
        f.heel = polar(rho(), edgeDegrees + pitch() - section_.landDegrees);

        Path back{t_.backRadius ? roundBack(f) : straightBack(f)};
        Arc base = baseArc(f);
        if (!reachesBottom(base, f)) {
            if (t_.backRadius)
                fail("не касается сердцевины dсер = " + t_.textOf(fields::coreDiameter) +
                     " мм: спинка r отходит от R раньше дна");
            back = backAlongCore(f);
            base = baseArc(f);
        }

        // The back arrives at the heel in the direction `arrival`; the land leaves it along
        // the outer circle's counter-clockwise tangent.
        const std::vector<Point> backPoints = sampled(back.back(), 1);
        const Point beforeHeel = backPoints[backPoints.size() - 2];
        const Point arrival = minus(f.heel, beforeHeel);
        const Point alongLand = polar(1, angleOf(f.heel) + 90);
        f.heelDegrees = std::acos(std::clamp(-dot(arrival, alongLand) / length(arrival), -1.0, 1.0)) / kDegree;

        section_.outline.push_back(Line{f.edge, f.faceEnd});
        section_.outline.push_back(base);
        section_.outline.insert(section_.outline.end(), back.begin(), back.end());
        section_.outline.push_back(Arc{{}, rho(), angleOf(f.heel), section_.landDegrees});
        section_.flutes.push_back(f);
    }

    // R runs clockwise round its centre, from the face towards the back.
    Arc baseArc(const Flute& f) const {
        const double from = angleOf(minus(f.faceEnd, f.baseCentre));
        const double to = angleOf(minus(f.backStart, f.baseCentre));
        return Arc{f.baseCentre, t_.baseRadius, from, -turnTo(to, from)};
    }

    static bool reachesBottom(const Arc& base, const Flute& f) {
        return turnTo(angleOf(minus(f.bottom, f.baseCentre)), base.startDegrees) <= -base.sweepDegrees * (1 + kSlack);
    }

    // A flute so wide that the straight back from the heel would leave R before its
    // bottom (the two-land taps of soft metals) would cut through the core. Its floor then
    // follows the core circle from R's bottom to where the tangent from the heel touches
    // the core, and the back is that tangent: the flute is as deep as the core allows and
    // no deeper, and its floor is the core, as a wheel ground down to it leaves it.
    Path backAlongCore(Flute& f) const {
        const double core = section_.coreRadius;
        const double turn = std::acos(core / rho()) / kDegree;
        for (double sign : {1.0, -1.0}) {
            const double at = angleOf(f.heel) + sign * turn;
            if (dot(minus(f.heel, polar(core, at)), polar(1, at + 90)) <= 0) continue;
            const double bottom = angleOf(f.bottom);
            f.backStart = f.bottom;
            f.backCentre = std::nullopt;
            return {Arc{{}, core, bottom, turnTo(bottom, at)}, Line{polar(core, at), f.heel}};
        }
        fail("не помещается: пятка пера лежит за дном канавки");
    }

    // The tangent from the heel to R, on the side that R, run clockwise, leaves along.
    Curve straightBack(Flute& f) const {
        const double R = t_.baseRadius;
        const Point v = minus(f.heel, f.baseCentre);
        const double distance = length(v);
        if (distance <= R) fail("не помещается: пятка пера лежит в " + shown(distance) + " мм от центра R, ближе R");
        const double turn = std::acos(R / distance) / kDegree;
        for (double sign : {1.0, -1.0}) {
            const double at = angleOf(v) + sign * turn;
            const Point touch = plus(f.baseCentre, polar(R, at));
            if (dot(minus(f.heel, touch), polar(1, at - 90)) > 0) {
                f.backStart = touch;
                return Line{touch, f.heel};
            }
        }
        fail("не сходится с пяткой пера");
    }

    // The convex back: r's centre lies r from the heel and r + R from R's centre. Of the
    // two such centres the one whose arc reaches the heel by the shorter way, inside d, is
    // the back; the arc runs counter-clockwise from R to the heel.
    Curve roundBack(Flute& f) const {
        const double r = *t_.backRadius;
        const double R = t_.baseRadius;
        const Point between = minus(f.baseCentre, f.heel);
        const double span = length(between);
        const double a = (r * r - (r + R) * (r + R) + span * span) / (2 * span);
        const double h2 = r * r - a * a;
        if (h2 < 0) fail("не сходится с пяткой пера");
        const Point along = times(between, 1 / span);
        const Point foot = plus(f.heel, times(along, a));
        const Point side{-along.y, along.x};
        std::optional<Arc> best;
        for (double sign : {1.0, -1.0}) {
            const Point centre = plus(foot, times(side, sign * std::sqrt(h2)));
            const Point touch = plus(f.baseCentre, times(minus(centre, f.baseCentre), R / (r + R)));
            const double from = angleOf(minus(touch, centre));
            const Arc arc{centre, r, from, turnTo(from, angleOf(minus(f.heel, centre)))};
            if (farthestFromOrigin(arc) > rho() * (1 + kSlack)) continue;
            if (!best || arc.sweepDegrees < best->sweepDegrees) best = arc;
        }
        if (!best) fail("выходит за наружный диаметр d = " + t_.textOf(fields::majorDiameter) + " мм");
        f.backCentre = best->centre;
        f.backStart = startOf(*best);
        return *best;
    }

    const TapSizes& t_;
    CrossSection section_;
};

}  // namespace

double landDegrees(const TapSizes& sizes) { return 2 * std::asin(sizes.landWidth / sizes.d) / kDegree; }

double fluteHalfWidthDegrees(const TapSizes& sizes) { return (360.0 / sizes.z - landDegrees(sizes)) / 2; }

CrossSection crossSection(const TapSizes& sizes, double firstEdgeDegrees) {
    return Builder(sizes).build(firstEdgeDegrees);
}

}  // namespace veldrin::geometry
