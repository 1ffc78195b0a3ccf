// SPDX-License-Identifier: GPL-3.0-or-later
// The constructions the method leaves open, and the refusals with their numbers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "base/refusal.h"
#include "calc/calculation.h"
#include "geometry/tapgeometry.h"
#include "tests/support/workedexamples.h"

namespace veldrin::geometry {
namespace {

using sheet::Field;

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }
double norm(Point a) { return std::hypot(a.x, a.y); }

struct Design {
    sheet::DesignSheet sheet;
    calc::CalculationState state;
};

Design calculated(const testsupport::FieldTexts& inputs) {
    Design design{testsupport::sheetWith(inputs), {}};
    calc::calculate(design.sheet, design.state, ',');
    return design;
}

std::string refusalFor(const Design& design) {
    try {
        tapGeometry(design.sheet, design.state, ',');
    } catch (const base::Refusal& e) {
        return e.what();
    }
    return "";
}

// Worked example B, whose hollow back of r once met R 8,86 mm from the axis against
// d/2 = 7,56 mm: the back is a convex arc of r through the heel touching R from outside.
TEST(TwoRadiusFlute, BackIsAConvexArcOfRThroughTheHeelTouchingR) {
    const Design b = calculated(testsupport::workedExample("B_carbon_steel_two_radius").inputs);
    const TapGeometry g = tapGeometry(b.sheet, b.state, ',');
    ASSERT_TRUE(g.sizes.backRadius);
    const double r = *g.sizes.backRadius;
    const double R = g.sizes.baseRadius;
    for (const Flute& f : g.section.flutes) {
        ASSERT_TRUE(f.backCentre);
        EXPECT_NEAR(distance(*f.backCentre, f.heel), r, 1e-9);
        EXPECT_NEAR(distance(*f.backCentre, f.baseCentre), r + R, 1e-9);
        EXPECT_NEAR(distance(*f.backCentre, f.backStart), r, 1e-9);
        EXPECT_NEAR(distance(f.baseCentre, f.backStart), R, 1e-9);
        EXPECT_LT(norm(f.backStart), g.sizes.d / 2);
    }
    // Convex: each back runs counter-clockwise round its centre, the tap's body inside r.
    int backs = 0;
    for (const Curve& c : g.section.outline)
        if (const Arc* arc = std::get_if<Arc>(&c); arc && arc->radius == r) {
            EXPECT_GT(arc->sweepDegrees, 0);
            ++backs;
        }
    EXPECT_EQ(backs, g.sizes.z);
}

// A copper tap of d 3 has two lands and flutes 145° wide: the straight back from the
// heel would touch R short of its bottom and pass through the core. The flute's floor
// follows the core instead, and the back is the tangent from the heel to the core.
TEST(WideFlute, FloorFollowsTheCoreAndTheBackIsTangentToIt) {
    const Design copper =
        calculated({{Field::Edit2, "3"}, {Field::ComboBox3, "0,5"}, {Field::ComboBox6, "медь, цинк"}});
    const TapGeometry g = tapGeometry(copper.sheet, copper.state, ',');
    ASSERT_EQ(g.sizes.z, 2);
    const double core = g.sizes.coreDiameter / 2;
    int floors = 0;
    for (std::size_t i = 0; i + 1 < g.section.outline.size(); ++i) {
        const Arc* floor = std::get_if<Arc>(&g.section.outline[i]);
        if (!floor || floor->radius != core || norm(floor->centre) != 0) continue;
        ++floors;
        const Line& back = std::get<Line>(g.section.outline[i + 1]);
        const Point along{back.to.x - back.from.x, back.to.y - back.from.y};
        EXPECT_NEAR(std::abs(back.from.x * along.y - back.from.y * along.x) / norm(along), core, 1e-9);
        EXPECT_NEAR(norm(back.to), g.sizes.d / 2, 1e-9);
    }
    EXPECT_EQ(floors, 2);
}

TEST(CalculatedValuesThatMakeNoTap, AreRefusedWithTheirNumbers) {
    struct Row {
        const char* name;
        testsupport::FieldTexts inputs;
        const char* reason;
    };
    const Row rows[] = {
        {"end diameter below 0",
         {{Field::Edit2, "1"}, {Field::ComboBox3, "0,2"}},
         "при dт = -0,7 мм метчик не строится (нужно dт > 0)"},
        // M48×1,5: six lands 7,68 mm wide leave 41,6° for each flute, and R = 10,15 mm
        // around a centre 22,75 mm from the axis needs more: the next heel lies inside R.
        {"base radius wider than the flute",
         {{Field::Edit2, "48"}, {Field::ComboBox3, "1,5"}},
         "Метчик не строится: канавка с R = 10,15 мм между перьями шириной F = 7,68 мм (z = 6) не помещается: "
         "пятка пера лежит в 6,65 мм от центра R, ближе R"},
        {"the same with the two-radius profile",
         {{Field::Edit2, "68"}, {Field::ComboBox3, "4"}, {Field::ComboBox9, "2х-радиусная"}},
         "Метчик не строится: канавка с R = 12,8 мм между перьями шириной F = 10,88 мм (z = 6) не помещается: "
         "пятка пера лежит в 10,73 мм от центра R, ближе R"},
        {"the coarse M48 fits", {{Field::Edit2, "48"}, {Field::ComboBox3, "5"}}, ""},
    };
    for (const Row& row : rows) EXPECT_EQ(refusalFor(calculated(row.inputs)), row.reason) << row.name;
}

TEST(NoCompleteCalculation, IsRefused) {
    const Design fresh;
    EXPECT_EQ(refusalFor(fresh), "«Расчет» еще не выполнялся");
}

}  // namespace
}  // namespace veldrin::geometry
