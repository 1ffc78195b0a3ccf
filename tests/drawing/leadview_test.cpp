// SPDX-License-Identifier: GPL-3.0-or-later
// Section Б-Б: the lead's relief as the grinding of the lead is made from it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <variant>

#include "designs.h"
#include "drawing/drawnnumber.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/tapdrawing.h"

namespace veldrin::drawing {
namespace {

using sheet::Field;
using test::calculated;
using test::Case;
using test::Inputs;

constexpr double kDegree = std::numbers::pi / 180;
const std::string kDate = "17.12.2026";

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

const Dimension& dimensionFor(const LeadView& view, Field field) {
    const auto found = std::find_if(view.dimensions.begin(), view.dimensions.end(),
                                    [field](const Dimension& d) { return d.field == field; });
    if (found == view.dimensions.end()) throw std::logic_error("no dimension for the field");
    return *found;
}

int textsHolding(const Picture& picture, const std::string& part) {
    return static_cast<int>(std::count_if(picture.texts.begin(), picture.texts.end(),
                                          [&](const Text& t) { return t.text.find(part) != std::string::npos; }));
}

// The defaults (Kр 2 on d 16, z 3), the rough two-radius tap (Kр 3 on d 15,125), a small
// tap (Kр 0,5 on d 4) and a large one with six lands (Kр 3,5 on d 52).
const Case kRelieved[] = {
    {"defaults", {}},
    {"two_radius_rough", test::kTwoRadiusRough},
    {"m4", {{Field::Edit2, "4"}, {Field::ComboBox3, "0,7"}}},
    {"m52", {{Field::Edit2, "52"}, {Field::ComboBox3, "5"}}},
};

TEST(LeadView, ShowsTheSheetsKpOverAPitchAndTheSheetsAlfaAtTheEdge) {
    for (const Case& c : kRelieved) {
        SCOPED_TRACE(c.name);
        const test::Design design = calculated(c.inputs);
        const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', kDate);
        ASSERT_TRUE(drawing.lead && drawing.sheetLead);
        const LeadView& view = *drawing.lead;
        const double rho = design.state.d / 2;
        const double pitch = 360.0 / design.state.z;
        const geometry::RelievedTooth& tooth = view.model.teeth.front();

        // Kр: from the outer circle a pitch behind the edge straight down to the spiral.
        const Dimension& dropDimension = dimensionFor(view, Field::Edit24);
        const LinearDimension& drop = std::get<LinearDimension>(dropDimension.shape);
        EXPECT_NEAR(distance(drop.from, drop.to), design.state.relief, 1e-9);
        EXPECT_NEAR(std::hypot(drop.from.x, drop.from.y), rho, 1e-9);
        EXPECT_NEAR(std::remainder(std::atan2(drop.to.y, drop.to.x) / kDegree - (tooth.edgeDegrees - pitch), 360.0), 0,
                    1e-9);
        EXPECT_EQ(dropDimension.label(), drawnSizeText(design.sheet.text(Field::Edit24)));
        // The thin spiral drawn on past the heel ends at the dimension's foot.
        const auto ending = std::find_if(view.picture.segments.begin(), view.picture.segments.end(),
                                         [&](const Segment& s) { return distance(s.to, drop.to) < 1e-9; });
        ASSERT_NE(ending, view.picture.segments.end());
        EXPECT_EQ(ending->type, LineType::Thin);

        // alfa: the angle drawn at the edge is the sheet's, as its label says.
        const Dimension& alfaDimension = dimensionFor(view, Field::Edit28);
        const AngleDimension& alfa = std::get<AngleDimension>(alfaDimension.shape);
        const std::optional<double> sheetAlfa = numberIn(design.sheet.text(Field::Edit28));
        ASSERT_TRUE(sheetAlfa);
        EXPECT_NEAR(alfa.sweepDegrees, *sheetAlfa, 0.005 + 1e-9);
        EXPECT_EQ(alfaDimension.label(), degreesAndMinutes(*sheetAlfa));
        EXPECT_LT(distance(alfa.vertex, tooth.edge), 1e-12);
        // Its first ray follows the crest out of the edge: the last chord before the edge.
        const auto intoEdge = std::find_if(view.model.outline.begin(), view.model.outline.end(), [&](const auto& c) {
            const geometry::Line* line = std::get_if<geometry::Line>(&c);
            return line && distance(line->to, tooth.edge) < 1e-12;
        });
        ASSERT_NE(intoEdge, view.model.outline.end());
        const geometry::Line chord = std::get<geometry::Line>(*intoEdge);
        const double chordOut = std::atan2(chord.from.y - chord.to.y, chord.from.x - chord.to.x) / kDegree;
        EXPECT_NEAR(std::remainder(chordOut - alfa.startDegrees, 360.0), 0, geometry::kCrestStepDegrees);

        // gamma stands at the same edge, with the sheet's text.
        EXPECT_EQ(dimensionFor(view, Field::Edit27).text, design.sheet.text(Field::Edit27));

        // On the sheet: the section's title with its own scale, and the plane's letters.
        const Picture sheet = sheetPicture(drawing);
        const std::string title = drawing.leadScale.factor == drawing.scale.factor
                                      ? "Б\u2013Б"
                                      : "Б\u2013Б (" + std::string(drawing.leadScale.text) + ")";
        EXPECT_EQ(textsHolding(sheet, title), 1);
        EXPECT_EQ(textsHolding(drawing.general.picture, "Б"), 2);
        // Enlarged up to twice section А-А where the room allows, never below half the
        // general view's scale.
        EXPECT_LE(drawing.leadScale.factor, 2 * drawing.sectionScale.factor);
        EXPECT_GE(drawing.leadScale.factor, drawing.scale.factor / 2);
    }
}

// d 1,8 with three lands: tan 7° × π × 1,8 / 3 rounds to a Kр of 0. No relief, no
// section Б-Б, and no letter of it anywhere on the sheet.
TEST(LeadView, IsAbsentWhenTheLeadIsNotRelieved) {
    const test::Design design = calculated({{Field::Edit2, "1,8"}, {Field::ComboBox3, "0,35"}});
    ASSERT_EQ(design.state.relief, 0);
    const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', kDate);
    EXPECT_FALSE(drawing.lead);
    EXPECT_FALSE(drawing.sheetLead);
    EXPECT_FALSE(drawing.leadOnSheet());
    EXPECT_EQ(textsHolding(sheetPicture(drawing), "Б"), 0);
    EXPECT_EQ(textsHolding(drawing.views(), "Б"), 0);
    EXPECT_EQ(textsHolding(sheetPicture(drawing), "А\u2013А"), 1);
}

}  // namespace
}  // namespace veldrin::drawing
