// SPDX-License-Identifier: GPL-3.0-or-later
// The axial profile: the outline a lathe turns before the flutes are ground.

#include <cmath>

#include "geometry/planevectors.h"
#include "geometry/tapgeometry.h"

namespace veldrin::geometry {
namespace {

// A groove of radius `radius` with its bottom at height `bottom` and its middle at x,
// turned between surfaces of heights leftSurface and rightSurface. Deeper than its radius
// the groove's side runs on as a straight riser.
struct Groove {
    double x = 0;
    double bottom = 0;
    double radius = 0;
    double leftSurface = 0;
    double rightSurface = 0;

    double centreY() const { return bottom + radius; }
    double reach(double surface) const {
        const double depth = surface - bottom;
        if (depth <= 0) return 0;
        if (depth >= radius) return radius;
        return std::sqrt(radius * radius - (radius - depth) * (radius - depth));
    }
    // The direction from the centre to where the arc meets a surface on one side.
    double endDegrees(double surface, double side) const {
        return std::atan2(std::min(surface, centreY()) - centreY(), side * reach(surface)) / kDegree;
    }
};

class Builder {
public:
    explicit Builder(const TapSizes& sizes) : t_(sizes) {}

    AxialProfile build() {
        const double L1 = t_.leadConeLength;
        const double Lr = t_.cuttingLength();
        // The calibrating part narrows towards the shank by the back taper, taken in the
        // middle of the range the sheet gives, per 100 mm of length.
        const double taper = t_.backTaper ? t_.backTaper->middle() * t_.calibratingLength / 100 : 0;
        p_.leadConeEnd = L1;
        p_.threadEnd = Lr;
        p_.backTaper = {L1, Lr, taper};
        p_.diameterAtThreadEnd = t_.d - taper;
        lineTo({0, 0}, {0, t_.endDiameter / 2});
        lineTo({L1, t_.d / 2});
        lineTo({Lr, p_.diameterAtThreadEnd / 2});
        shoulder();
        const double L = t_.overallLength.value;
        lineTo({p_.shankStart, t_.shankDiameter.value / 2});
        lineTo({L, t_.shankDiameter.value / 2});
        lineTo({L, 0});
        return p_;
    }

private:
    void lineTo(Point from, Point to) {
        if (from.x == to.x && from.y == to.y) return;
        p_.outline.push_back(Line{from, to});
        last_ = to;
    }
    void lineTo(Point to) { lineTo(last_, to); }

    void shoulder() {
        const double Lr = t_.cuttingLength();
        const double dx = t_.shankDiameter.value;
        switch (t_.shoulder) {
            case Shoulder::Neck: {
                const Groove g{t_.neckDistance.value, t_.neckDiameter.value / 2, t_.neckRadius.value,
                               p_.diameterAtThreadEnd / 2, dx / 2};
                lineTo({g.x - g.reach(g.leftSurface), g.leftSurface});
                lineTo({g.x - g.reach(g.leftSurface), std::min(g.leftSurface, g.centreY())});
                const double from = g.endDegrees(g.leftSurface, -1);
                const double to = g.endDegrees(g.rightSurface, 1);
                const Arc arc{{g.x, g.centreY()}, g.radius, from, std::fmod(to - from + 720, 360.0)};
                p_.outline.push_back(arc);
                last_ = endOf(arc);
                p_.shankStart = g.x + g.reach(g.rightSurface);
                return;
            }
            case Shoulder::Undercut: {
                const double end = Lr + t_.undercutLength.value;
                lineTo({Lr, t_.undercutDiameter.value / 2});
                lineTo({end, t_.undercutDiameter.value / 2});
                p_.shankStart = end;
                return;
            }
            case Shoulder::None: p_.shankStart = Lr; return;
        }
    }

    const TapSizes& t_;
    AxialProfile p_;
    Point last_;
};

}  // namespace

AxialProfile axialProfile(const TapSizes& sizes) { return Builder(sizes).build(); }

TapGeometry tapGeometry(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator) {
    TapGeometry g;
    g.sizes = tapSizes(sheet, state, separator);
    g.profile = axialProfile(g.sizes);
    // The first cutting edge straight up; the drawing turns the section as it needs.
    g.section = crossSection(g.sizes, 90);
    g.relief = {g.sizes.leadRelief, 360.0 / g.sizes.z, g.sizes.alfa, g.sizes.calibratingRelief,
                g.sizes.calibratingReliefExtent};
    const double L = g.sizes.overallLength.value;
    g.square = {L - g.sizes.squareLength.value, g.sizes.squareLength.value, g.sizes.squareSide.value};
    return g;
}

}  // namespace veldrin::geometry
