// SPDX-License-Identifier: GPL-3.0-or-later
// The lead's relieved section over every shape of the standard series.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/refusal.h"
#include "geometry/leadsection.h"
#include "tests/geometry/seriesdesigns.h"

namespace veldrin::geometry {
namespace {

constexpr double kDegree = std::numbers::pi / 180;

double radiusOf(Point p) { return std::hypot(p.x, p.y); }
double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
double behind(Point p, double edgeDegrees) {
    return std::fmod(std::fmod(edgeDegrees - std::atan2(p.y, p.x) / kDegree, 360.0) + 360.0, 360.0);
}

// Every crest falls from its edge on d at the rate the sheet's relief angle gives,
// tan(alfa) = Kр / (d/2 × pitch), so that it drops by Kр over a whole pitch; it meets
// its flute's back below d and the section stays closed, inside d and outside the core.
TEST(EverySeriesShape, RelievesTheLeadsTeethByKpOverAPitchAtTheSheetsAlfa) {
    int relieved = 0;
    test::forEachSeriesShape([&](const test::SeriesDesign& design) {
        TapGeometry g;
        try {
            g = tapGeometry(design.sheet, design.state, ',');
        } catch (const base::Refusal&) {
            return;
        }
        if (g.relief.leadDrop <= 0) return;
        ++relieved;
        const LeadSection s = leadSection(g.sizes, g.relief, 90);
        const double rho = s.outerRadius;
        std::string alfaText = design.sheet.text(sheet::Field::Edit28);
        std::replace(alfaText.begin(), alfaText.end(), ',', '.');
        const std::string& name = design.name;
        const double pitch = 360.0 / g.sizes.z;
        const double rate = g.relief.leadDrop / (rho * pitch * kDegree);
        EXPECT_NEAR(std::atan(rate) / kDegree, g.sizes.alfa, 1e-9) << name;
        EXPECT_NEAR(std::atan(rate) / kDegree, std::stod(alfaText), 0.005 + 1e-9) << name << ": the sheet's alfa";
        ASSERT_EQ(s.teeth.size(), static_cast<std::size_t>(g.sizes.z)) << name;
        for (std::size_t k = 0; k < s.teeth.size(); ++k) {
            const RelievedTooth& tooth = s.teeth[k];
            EXPECT_NEAR(radiusOf(tooth.edge), rho, 1e-9) << name;
            EXPECT_LT(radiusOf(tooth.heel), rho) << name << ": the heel stays on d";
            EXPECT_NEAR(radiusOf(s.spiralPoint(k, pitch)), rho - g.relief.leadDrop, 1e-9) << name;
        }
        for (std::size_t i = 0; i < s.outline.size(); ++i) {
            const Curve& c = s.outline[i];
            ASSERT_LT(distance(endOf(s.outline[(i + s.outline.size() - 1) % s.outline.size()]), startOf(c)), 1e-9)
                << name << " curve " << i;
            EXPECT_LE(farthestFromOrigin(c), rho * (1 + 1e-12)) << name;
            EXPECT_GE(nearestToOrigin(c), s.flutes.coreRadius * (1 - 1e-12)) << name;
        }
        // The crest's chord ends, tooth by tooth: every point on the spiral of its edge.
        std::size_t checked = 0;
        for (const Curve& c : s.outline) {
            const Line* chord = std::get_if<Line>(&c);
            if (!chord) continue;
            for (const RelievedTooth& tooth : s.teeth) {
                const double back = behind(chord->to, tooth.edgeDegrees);
                // The rake face leaves the edge too, backwards and down into the flute.
                if (distance(chord->from, tooth.edge) < 1e-12 || distance(chord->to, tooth.edge) < 1e-12 ||
                    back > behind(tooth.heel, tooth.edgeDegrees) + 1e-9)
                    continue;
                EXPECT_NEAR(rho - radiusOf(chord->to), rho * back * kDegree * rate, 1e-9) << name;
                ++checked;
            }
        }
        EXPECT_GT(checked, s.teeth.size()) << name;
    });
    EXPECT_GT(relieved, 1000);
}

}  // namespace
}  // namespace veldrin::geometry
