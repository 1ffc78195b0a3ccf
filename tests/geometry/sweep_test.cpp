// SPDX-License-Identifier: GPL-3.0-or-later
// The model's invariants over every design of the standard series.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iostream>
#include <map>
#include <numbers>
#include <string>

#include "base/refusal.h"
#include "calc/numbertext.h"
#include "geometry/tapgeometry.h"
#include "tests/geometry/seriesdesigns.h"

namespace veldrin::geometry {
namespace {

using sheet::Field;

constexpr double kDegree = std::numbers::pi / 180;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
double angleOf(Point a) { return std::atan2(a.y, a.x) / kDegree; }
double wrapped(double degrees) { return std::remainder(degrees, 360.0); }
double counterClockwise(double degrees) { return std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0); }

// Each curve starts where the one before it ends; a closed path also returns to its start.
void expectChained(const Path& path, bool closed, const std::string& name) {
    for (std::size_t i = 1; i < path.size(); ++i)
        ASSERT_LT(distance(endOf(path[i - 1]), startOf(path[i])), 1e-9) << name << " curve " << i;
    if (closed) {
        ASSERT_LT(distance(endOf(path.back()), startOf(path.front())), 1e-9) << name;
    }
}

// Where the flute's rake face, the line from its cutting edge, stands on the outline.
std::size_t faceIndex(const CrossSection& s, const Flute& f) {
    for (std::size_t i = 0; i < s.outline.size(); ++i)
        if (const Line* line = std::get_if<Line>(&s.outline[i]); line && distance(line->from, f.edge) < 1e-12) return i;
    return s.outline.size();
}

void expectSectionInvariants(const TapGeometry& g, const std::string& name) {
    const TapSizes& t = g.sizes;
    const CrossSection& s = g.section;
    expectChained(s.outline, true, name);
    double farthest = 0, nearest = s.outerRadius;
    for (const Curve& c : s.outline) {
        farthest = std::max(farthest, farthestFromOrigin(c));
        nearest = std::min(nearest, nearestToOrigin(c));
    }
    EXPECT_LE(farthest, t.d / 2 + 0.001) << name << ": the section leaves d";
    EXPECT_NEAR(nearest, t.coreDiameter / 2, 1e-9) << name << ": the flutes reach the core and no further";
    ASSERT_EQ(s.flutes.size(), static_cast<std::size_t>(t.z)) << name;
    for (std::size_t k = 0; k < s.flutes.size(); ++k) {
        const Flute& f = s.flutes[k];
        const Flute& next = s.flutes[(k + 1) % s.flutes.size()];
        EXPECT_NEAR(distance(f.heel, next.edge), t.landWidth, 1e-9) << name << ": land " << k << " is F wide at d";
        EXPECT_NEAR(std::hypot(f.heel.x, f.heel.y), t.d / 2, 1e-9) << name;
        EXPECT_NEAR(counterClockwise(angleOf(next.edge) - angleOf(f.edge)), 360.0 / t.z, 1e-9)
            << name << ": lands equally spaced";
        EXPECT_NEAR(std::hypot(f.bottom.x, f.bottom.y), t.coreDiameter / 2, 1e-9) << name;
        // The rake face is the flute's first curve: the angle between it and the radius
        // through the edge, measured on the path itself.
        const std::size_t at = faceIndex(s, f);
        ASSERT_LT(at + 1, s.outline.size()) << name << ": flute " << k << " has its face on the outline";
        const Line& face = std::get<Line>(s.outline[at]);
        const double faceDegrees = angleOf({face.to.x - face.from.x, face.to.y - face.from.y});
        const double inwardDegrees = angleOf({-face.from.x, -face.from.y});
        EXPECT_NEAR(std::abs(wrapped(faceDegrees - inwardDegrees)), std::abs(t.gamma), 0.1)
            << name << ": the rake angle at the cutting edge";
        // The base radius is tangent to the face and to the back where they meet it.
        const Arc& base = std::get<Arc>(s.outline[at + 1]);
        EXPECT_NEAR(distance(base.centre, f.faceEnd), t.baseRadius, 1e-9) << name;
        EXPECT_NEAR(nearestToOrigin(base), t.coreDiameter / 2, 1e-9) << name << ": flute " << k << " bottom";
    }
}

void expectProfileInvariants(const TapGeometry& g, const std::string& name) {
    const TapSizes& t = g.sizes;
    const Path& p = g.profile.outline;
    expectChained(p, false, name);
    ASSERT_GE(p.size(), 3u);
    const Line& cone = std::get<Line>(p[1]);
    EXPECT_NEAR(std::atan2(cone.to.y - cone.from.y, cone.to.x - cone.from.x), t.fi, 1e-12)
        << name << ": the lead cone's generatrix makes fi with the axis";
    EXPECT_DOUBLE_EQ(cone.from.y, t.endDiameter / 2) << name;
    const Line& calibrating = std::get<Line>(p[2]);
    EXPECT_DOUBLE_EQ(calibrating.from.x - cone.from.x, t.leadConeLength) << name;
    const long double cutting = calc::textToNumber(t.textOf(Field::Edit15), ',');
    EXPECT_NEAR(calibrating.to.x, static_cast<double>(cutting), 1e-9) << name << ": L1 + Lk = Lр along the axis";
    EXPECT_DOUBLE_EQ(endOf(p.back()).x, t.overallLength.value) << name;
    EXPECT_DOUBLE_EQ(endOf(p.back()).y, 0) << name;
    EXPECT_DOUBLE_EQ(startOf(p.front()).y, 0) << name;
}

// A design the model refuses is one whose calculated values make no tap: an end diameter
// of 0 or less (the smallest fine sizes), or a base radius R too large for the room
// between two lands (the fine sizes from M48, z = 6). Each refusal names its quantities.
bool isAKnownRefusal(const std::string& why) {
    return why.starts_with("при dт = ") || why.starts_with("Метчик не строится: канавка с R = ");
}

TEST(EverySeriesDesign, KeepsTheModelsInvariants) {
    int built = 0;
    std::map<std::string, int> refusals;
    test::forEachSeriesDesign([&](const test::SeriesDesign& design) {
        TapGeometry g;
        try {
            g = tapGeometry(design.sheet, design.state, ',');
        } catch (const base::Refusal& e) {
            EXPECT_TRUE(isAKnownRefusal(e.what())) << design.name << ": " << e.what();
            // Counted by the kind of reason, its numbers left out.
            std::string kind = e.what();
            kind.erase(std::remove_if(kind.begin(), kind.end(), [](char c) { return std::isdigit(c) || c == ','; }),
                       kind.end());
            ++refusals[kind];
            return;
        }
        ++built;
        expectSectionInvariants(g, design.name);
        expectProfileInvariants(g, design.name);
    });
    std::cout << built << " designs built; refused:\n";
    for (const auto& [why, count] : refusals) std::cout << "  " << count << " " << why << "\n";
    EXPECT_GT(built, 10000);
}

}  // namespace
}  // namespace veldrin::geometry
