// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/tapdrawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <set>
#include <string>
#include <variant>

#include "base/refusal.h"
#include "calc/errors.h"
#include "designs.h"
#include "drawing/drawnnumber.h"
#include "drawing/sheet/requirements.h"
#include "geometry/standardbody.h"

namespace veldrin::drawing {
namespace {

using sheet::Field;
using test::calculated;
using test::Case;
using test::Design;
using test::Inputs;
using test::kDate;

// The window's defaults (d 16), a rough tap of a set of two with the two-radius flute
// (d 15,125), D 10 of a set of three (d 9,5), and two small taps: d 3 with the undercut
// and d 4, where neither neck nor undercut is drawn; the copper rule staggers the teeth.
const Case kCases[] = {
    {"defaults", {}},
    {"two_radius_rough", test::kTwoRadiusRough},
    {"d10_set_of_three", {{Field::Edit2, "10"}, {Field::ComboBox3, "1"}, {Field::ComboBox8, "3х шт/черновой"}}},
    {"d3_undercut", {{Field::Edit2, "3"}, {Field::ComboBox3, "0,5"}, {Field::ComboBox6, "медь, цинк"}}},
    {"d4_plain", {{Field::Edit2, "4"}, {Field::ComboBox3, "0,7"}, {Field::ComboBox8, "1 шт"}}},
};

class EveryDesign : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        design_ = calculated(GetParam().inputs);
        ASSERT_EQ(design_.state.outcome, calc::CalculationOutcome::Complete);
        drawing_ = tapDrawing(design_.sheet, design_.state, ',', kDate);
        dimensions_ = drawing_.dimensions();
    }
    const Dimension* find(Field field) const {
        for (const Dimension& d : dimensions_)
            if (d.field == field) return &d;
        return nullptr;
    }
    const DimensionLine* lineOf(Field field) const {
        const Dimension* d = find(field);
        return d ? straightLineOf(*d) : nullptr;
    }

    Design design_;
    TapDrawing drawing_;
    std::vector<Dimension> dimensions_;
};

TEST_P(EveryDesign, LeadConeEdgeMakesTheAngleFiWithTheAxisAndIsDrawn) {
    const Segment edge = drawing_.general.leadConeEdge;
    EXPECT_NEAR(std::atan2(edge.to.y - edge.from.y, edge.to.x - edge.from.x), design_.state.fi, 1e-12);
    EXPECT_DOUBLE_EQ(edge.from.x, 0);
    EXPECT_DOUBLE_EQ(edge.from.y, design_.state.endDiameter / 2);
    EXPECT_DOUBLE_EQ(edge.to.y, design_.state.d / 2);
    const auto& lines = drawing_.general.picture.segments;
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const Segment& s) {
        return s.type == LineType::Outline && s.from.x == edge.from.x && s.from.y == edge.from.y &&
               s.to.x == edge.to.x && s.to.y == edge.to.y;
    }));
}

TEST_P(EveryDesign, LeadConeAndCalibratingPartAddUpToTheCuttingPartAlongTheAxis) {
    const DimensionLine* lead = lineOf(Field::Edit17);
    const DimensionLine* calibrating = lineOf(Field::Edit19);
    const DimensionLine* cutting = lineOf(Field::Edit15);
    ASSERT_TRUE(lead && calibrating && cutting);
    EXPECT_DOUBLE_EQ(lead->from.x, 0);
    EXPECT_DOUBLE_EQ(cutting->from.x, 0);
    EXPECT_DOUBLE_EQ(lead->to.x, calibrating->from.x);
    EXPECT_DOUBLE_EQ(calibrating->to.x, cutting->to.x);
    EXPECT_DOUBLE_EQ(lead->to.x - lead->from.x, design_.state.leadConeLength);
    EXPECT_NEAR(cutting->to.x - cutting->from.x, design_.state.leadConeLength + design_.state.calibratingLength, 1e-12);
    // Section А-А is taken through the calibrating part.
    EXPECT_GT(drawing_.general.sectionX, lead->to.x);
    EXPECT_LT(drawing_.general.sectionX, cutting->to.x);
}

TEST_P(EveryDesign, SectionHasZLandsOnTheOuterDiameter) {
    int lands = 0;
    for (const Arc& a : drawing_.section.picture.arcs)
        if (a.type == LineType::Outline && a.centre.x == 0 && a.centre.y == 0 && a.radius == design_.state.d / 2)
            ++lands;
    EXPECT_EQ(lands, design_.state.z);
    const std::string zText = "z = " + design_.sheet.text(Field::Edit22);
    const auto& texts = drawing_.section.picture.texts;
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const Text& t) { return t.text == zText; }));
}

// A hand-filled size that nothing gives, or nothing: the size it was drawn from.
const geometry::FieldSize* handFilled(const geometry::TapSizes& t, Field field) {
    for (const geometry::FieldSize* f :
         {&t.overallLength, &t.shankLength, &t.shankDiameter, &t.squareLength, &t.squareSide, &t.neckDiameter,
          &t.neckRadius, &t.neckDistance, &t.undercutLength, &t.undercutDiameter})
        if (f->field == field) return f;
    return nullptr;
}

// Every dimension shows its field's text, or for a hand-filled size the number the
// standard body or the chain gives, or nothing (its symbol) when nothing gives it; d1 is
// given once, in the thread table.
TEST_P(EveryDesign, EveryDimensionShowsItsFieldsTextAndTheRequiredOnesAreThere) {
    std::set<Field> fields;
    for (const Dimension& d : dimensions_) {
        const geometry::FieldSize* hand = handFilled(drawing_.sizes, d.field);
        if (hand == nullptr || hand->source == geometry::SizeSource::Typed)
            EXPECT_EQ(d.text, design_.sheet.text(d.field)) << sheet::nameOf(d.field);
        else if (hand->source == geometry::SizeSource::Missing) EXPECT_EQ(d.text, "") << sheet::nameOf(d.field);
        else EXPECT_EQ(d.text, drawnNumber(hand->value)) << sheet::nameOf(d.field);
        fields.insert(d.field);
    }
    for (Field required : {Field::Edit17, Field::Edit19, Field::Edit15, Field::Edit18, Field::Edit21, Field::Edit34,
                           Field::Edit23, Field::Edit26, Field::Edit30, Field::Edit14, Field::Edit5, Field::Edit6,
                           Field::Edit10, Field::Edit11, Field::Edit27})
        EXPECT_TRUE(fields.count(required)) << sheet::nameOf(required);
    EXPECT_FALSE(fields.count(Field::Edit40)) << "d1 stands in the thread table only";
    const bool twoRadius = design_.sheet.text(Field::ComboBox9) == "2х-радиусная";
    EXPECT_EQ(fields.count(Field::Edit31) == 1, twoRadius);
}

// ГОСТ 2.109: every size a number, the standard body's with its tolerance field; a size
// nothing gives shows its symbol and is named in the list of what is not filled in, never
// a reminder text such as "Lр+Lx" or "2*dv".
TEST_P(EveryDesign, NoLetterWhereASizeBelongsButTheMissingOnesListed) {
    const std::vector<Field> missing = drawing_.sizes.missing();
    const std::string note = missingSizesNote(drawing_.sizes);
    for (const Dimension& d : dimensions_) {
        const auto* diameter = std::get_if<DiameterDimension>(&d.shape);
        if ((diameter && !diameter->designation.empty()) || std::holds_alternative<AngleDimension>(d.shape)) continue;
        if (std::find(missing.begin(), missing.end(), d.field) != missing.end()) {
            EXPECT_NE(note.find(geometry::labelOf(d.field)), std::string::npos) << d.label();
            continue;
        }
        std::string label = d.label();
        for (std::string_view sign : {"\u2300", "\u25A1", "R"})
            if (label.starts_with(sign)) label.erase(0, sign.size());
        if (label.ends_with("*")) label.pop_back();
        // The standard body's sizes end in their tolerance fields ("⌀10h9").
        if (const geometry::FieldSize* hand = handFilled(drawing_.sizes, d.field); hand && !hand->fit.empty()) {
            EXPECT_TRUE(label.ends_with(hand->fit)) << d.label();
            label.erase(label.size() - std::min(label.size(), hand->fit.size()));
        }
        EXPECT_TRUE(numberIn(label)) << d.label() << " of " << sheet::nameOf(d.field);
    }
}

TEST_P(EveryDesign, NeckAndUndercutExactlyOnTheReportsConditions) {
    const double d = design_.state.d;
    for (Field neck : {Field::Edit7, Field::Edit8, Field::Edit9}) EXPECT_EQ(find(neck) != nullptr, d >= 7);
    for (Field undercut : {Field::Edit12, Field::Edit13}) EXPECT_EQ(find(undercut) != nullptr, d < 4);
}

// The staggered teeth are said once, as a technical requirement, and not again in a note
// under the section.
TEST_P(EveryDesign, StaggeredTeethAreARequirementOnly) {
    for (const Picture& view : drawing_.viewsOnSheet())
        for (const Text& t : view.texts) EXPECT_EQ(t.text.find("ахматн"), std::string::npos) << t.text;
    const auto& lines = drawing_.requirementLines;
    const bool required = std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("Калибрующие зубья расположить в шахматном порядке.") != std::string::npos;
    });
    EXPECT_EQ(required, design_.sheet.checked());
}

INSTANTIATE_TEST_SUITE_P(Designs, EveryDesign, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An arc counts by its drawn part: a quarter circle's box is its quarter, so a flute's
// large back radius no longer shrinks the scale as if its whole circle were drawn.
TEST(Extent, CountsAnArcByItsDrawnPart) {
    Picture p;
    p.arcs.push_back({{0, 0}, 10, 10, 70, LineType::Outline});
    const Box box = extentOf(p);
    EXPECT_NEAR(box.low.x, 10 * std::cos(80 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(box.low.y, 10 * std::sin(10 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(box.high.x, 10 * std::cos(10 * std::numbers::pi / 180), 1e-12);
    EXPECT_NEAR(box.high.y, 10 * std::sin(80 * std::numbers::pi / 180), 1e-12);
    p.arcs.front().startDegrees = 350;
    p.arcs.front().sweepDegrees = 20;
    EXPECT_NEAR(extentOf(p).high.x, 10, 1e-12);
}

// The smaller sheet first (ГОСТ 2.301), at the largest standard scale whose views fit its
// free field beside the blocks, for both flute profiles (they differ only by the flute's
// back). The whole block of technical requirements fills A3's right-hand column up to the
// thread's table, so M12×1,75 and M16×2,5, which stood at 2:1 along the top beside a
// shorter block, are drawn at 1:1 with their sections at 2:1; M24×3 is 1:1 and M52×5 1:2.
// No drawing fits A4 beside the whole block: M4×0,5, which no body table gives, goes on A3
// at 5:1 as M4×0,7 with its DIN 371 body (63 mm long) does.
TEST(Scale, LargestStandardScaleThatFits) {
    struct Row {
        const char* size;
        const char* pitch;
        const char* profile;  // "" for straight flutes, nullptr for both profiles alike
        const char* format;
        const char* scale;
        const char* sectionScale;
    };
    const Row rows[] = {
        {"4", "0,7", "2х-радиусная", "А3", "5:1", "10:1"}, {"4", "0,7", "", "А3", "5:1", "5:1"},
        {"4", "0,5", nullptr, "А3", "5:1", "10:1"},        {"6", "1", nullptr, "А3", "4:1", "5:1"},
        {"12", "1,75", nullptr, "А3", "1:1", "2:1"},       {"16", "2,5", nullptr, "А3", "1:1", "2:1"},
        {"24", "3", nullptr, "А3", "1:1", "2:1"},          {"52", "5", nullptr, "А3", "1:2", "1:1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string("M") + row.size + "x" + row.pitch);
        for (const char* profile : {"2х-радиусная", ""}) {
            if (row.profile && std::string(row.profile) != profile) continue;
            SCOPED_TRACE(profile);
            const Design design = calculated(test::thread(row.size, row.pitch, profile));
            const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', kDate);
            EXPECT_EQ(drawing.format.name, row.format);
            EXPECT_EQ(drawing.scale.text, row.scale);
            EXPECT_EQ(drawing.sectionScale.text, row.sectionScale);
        }
    }
}

TEST(NeckAndUndercut, BoundariesOfD) {
    struct Row {
        const char* name;
        Inputs inputs;
        double d;
        bool neck, undercut;
    };
    const Row rows[] = {
        {"d 7 exactly", {{Field::Edit2, "7"}, {Field::ComboBox3, "1"}, {Field::ComboBox8, "1 шт"}}, 7, true, false},
        {"D 7 of a rough pair",
         {{Field::Edit2, "7"}, {Field::ComboBox3, "1"}, {Field::ComboBox8, "2х шт/черновой"}},
         6.65,
         false,
         false},
        {"d 4 exactly", {{Field::Edit2, "4"}, {Field::ComboBox3, "0,7"}}, 4, false, false},
        {"d 3,825",
         {{Field::Edit2, "4"}, {Field::ComboBox3, "0,5"}, {Field::ComboBox8, "2х шт/черновой"}},
         3.825,
         false,
         true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Design design = calculated(row.inputs);
        ASSERT_DOUBLE_EQ(design.state.d, row.d);
        const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', kDate);
        std::set<Field> fields;
        for (const Dimension& dim : drawing.dimensions()) fields.insert(dim.field);
        EXPECT_EQ(fields.count(Field::Edit9) == 1, row.neck);
        EXPECT_EQ(fields.count(Field::Edit12) == 1, row.undercut);
        EXPECT_EQ(drawing.sizes.shoulder == Shoulder::Neck, row.neck);
        EXPECT_EQ(drawing.sizes.shoulder == Shoulder::Undercut, row.undercut);
    }
}

Dimension dimensionOf(const TapDrawing& drawing, Field field) {
    for (const Dimension& d : drawing.dimensions())
        if (d.field == field) return d;
    throw std::logic_error("no dimension for the field");
}

double spanOf(const Dimension& d) {
    const DimensionLine& line = *straightLineOf(d);
    return std::hypot(line.to.x - line.from.x, line.to.y - line.from.y);
}

// The geometry and the label read a typed size by one rule: "12.5" and "12,5" under either
// locale's separator are both drawn 12,5 mm wide and labelled so; a text that mixes the
// separators is no number: drawn to its proportion, labelled by its symbol as every size
// nothing gives, and listed as not filled, never shown as a size.
TEST(HandFilledFields, EitherSeparatorIsDrawnAndLabelledAlike) {
    for (const char* typedText : {"12.5", "12,5"})
        for (const char separator : {',', '.'}) {
            const Design typed = calculated({{Field::Edit6, typedText}});
            const TapDrawing drawing = tapDrawing(typed.sheet, typed.state, separator, kDate);
            const Dimension shank = dimensionOf(drawing, Field::Edit6);
            const std::string where = std::string(typedText) + " under '" + separator + "'";
            EXPECT_TRUE(drawing.sizes.shankDiameter.given) << where;
            EXPECT_DOUBLE_EQ(spanOf(shank), 12.5) << where;
            EXPECT_EQ(shank.label(), "\u230012,5") << where;
        }
    const Design mixed = calculated({{Field::Edit6, "12.5,1"}});
    const TapDrawing drawing = tapDrawing(mixed.sheet, mixed.state, ',', kDate);
    const Dimension shank = dimensionOf(drawing, Field::Edit6);
    EXPECT_FALSE(drawing.sizes.shankDiameter.given);
    EXPECT_DOUBLE_EQ(spanOf(shank), 0.8 * 16);
    EXPECT_EQ(shank.label(), "\u2300dx");
    EXPECT_NE(missingSizesNote(drawing.sizes).find("Диаметр dx, мм"), std::string::npos);
}

TEST(HandFilledFields, NumbersAreDrawnToSizeAndTextsToTheirProportionWithTheirText) {
    const Design typed = calculated({{Field::Edit14, "102"}, {Field::Edit6, "12,5"}, {Field::Edit10, "13"}});
    const TapDrawing drawing = tapDrawing(typed.sheet, typed.state, ',', kDate);
    EXPECT_DOUBLE_EQ(spanOf(dimensionOf(drawing, Field::Edit14)), 102);
    EXPECT_DOUBLE_EQ(spanOf(dimensionOf(drawing, Field::Edit6)), 12.5);
    EXPECT_DOUBLE_EQ(spanOf(dimensionOf(drawing, Field::Edit10)), 13);
    EXPECT_TRUE(drawing.sizes.overallLength.given);

    // The defaults "Lр+Lx" and "Lр+X" are texts and M16×2,5 has no standard body: both are
    // drawn to the proportion of Lx (Lр + 2d), show their symbols and are listed as missing.
    const Design defaults = calculated({});
    const TapDrawing sketch = tapDrawing(defaults.sheet, defaults.state, ',', kDate);
    const Dimension overall = dimensionOf(sketch, Field::Edit14);
    EXPECT_EQ(overall.label(), "L");
    EXPECT_EQ(dimensionOf(sketch, Field::Edit5).label(), "Lx");
    EXPECT_FALSE(sketch.sizes.overallLength.given);
    const double cutting = 35;
    EXPECT_DOUBLE_EQ(spanOf(overall), cutting + cutting + 2 * 16);
    EXPECT_DOUBLE_EQ(spanOf(dimensionOf(sketch, Field::Edit5)), cutting + 2 * 16);
    EXPECT_EQ(missingSizesNote(sketch.sizes),
              "Не заполнено: Длина Lx, мм; Диаметр dx, мм; Диаметр dш, мм; Расст. до шейки Lш, мм; Длина квадрата "
              "H, мм; Сторона квадрата A, мм; Длина L, мм.");
    EXPECT_EQ(sketch.requirementLines.front().rfind("Не заполнено: Длина Lx, мм;", 0), 0u);
}

// The standard body where one fits: M10×1,5 in DIN 371 (Yamawa 2016-17, p. 123: L 100,
// shank 10, square 8 by 11), M14×2 in DIN 376 before ISO 529, none whose thread is shorter
// than Lр, unless the designer transferred it. Lx typed with no body gives L by the chain,
// marked as the reference size.
TEST(HandFilledFields, TheStandardBodyAndTheChainGiveTheSizesNobodyTyped) {
    const std::optional<geometry::StandardBody> m10 = geometry::standardBodyFor(10, 1.5, 20);
    ASSERT_TRUE(m10);
    EXPECT_EQ(m10->standard, standards::BodyStandard::Din371);
    EXPECT_EQ(m10->row.overall, 100000);
    EXPECT_EQ(m10->row.shank, 10000);
    EXPECT_EQ(m10->row.square, 8000);
    EXPECT_EQ(m10->row.squareLength, 11000);
    EXPECT_EQ(geometry::standardBodyFor(14, 2, 20)->standard, standards::BodyStandard::Din376);
    EXPECT_FALSE(geometry::standardBodyFor(10, 1.5, 30)) << "DIN 371's thread of 23 mm is shorter than Lр";
    EXPECT_FALSE(geometry::standardBodyFor(16, 2.5, 20));
    // The body the designer transferred is known by its sizes: ISO 529's M14×2 (L 95, shank
    // 11,2) is taken though DIN 376's comes first in the list; a size neither prints leaves
    // the first that fits, which gives its fields to the typed sizes that are its own.
    EXPECT_EQ(geometry::standardBodyFor(14, 2, 20, {95, 11.2, 9, 12})->standard, standards::BodyStandard::Iso529);
    EXPECT_EQ(geometry::standardBodyFor(14, 2, 30, {{}, 11.2, {}, {}})->standard, standards::BodyStandard::Iso529)
        << "chosen even where its thread is shorter than Lр: the transfer warned of it";
    EXPECT_EQ(geometry::standardBodyFor(14, 2, 20, {120, 11, {}, {}})->standard, standards::BodyStandard::Din376);

    // On the drawing the body's sizes are numbers with their fields, Lx follows from L by the
    // chain as the reference size, and the requirements name the standard.
    const Design m10Design = calculated({{Field::Edit2, "10"}, {Field::ComboBox3, "1,5"}});
    const TapDrawing m10Drawing = tapDrawing(m10Design.sheet, m10Design.state, ',', kDate);
    EXPECT_EQ(dimensionOf(m10Drawing, Field::Edit14).label(), "100h16");
    EXPECT_EQ(dimensionOf(m10Drawing, Field::Edit6).label(), "\u230010h9");
    EXPECT_EQ(dimensionOf(m10Drawing, Field::Edit11).label(), "\u25A18h11");
    EXPECT_EQ(dimensionOf(m10Drawing, Field::Edit10).label(), "11") << "no source prints the square length's field";
    const double m10Cutting = m10Design.state.leadConeLength + m10Design.state.calibratingLength;
    EXPECT_EQ(dimensionOf(m10Drawing, Field::Edit5).label(), drawnNumber(100 - m10Cutting) + "*");
    const std::vector<std::string>& m10Lines = m10Drawing.requirementLines;
    EXPECT_TRUE(std::any_of(m10Lines.begin(), m10Lines.end(),
                            [](const std::string& l) { return l.ends_with("Размеры L, dx, A, H по DIN 371."); }));
    EXPECT_EQ(missingSizesNote(m10Drawing.sizes), "Не заполнено: Диаметр dш, мм; Расст. до шейки Lш, мм.")
        << "no table at hand prints the neck";
    // The body transferred before "Расчет": L, dx, A and H typed, Lx still "Lр+X". Once
    // "Расчет" has run, Lx follows from the chain.
    const Design transferredEarly = calculated({{Field::Edit2, "10"},
                                                {Field::ComboBox3, "1,5"},
                                                {Field::Edit14, "100"},
                                                {Field::Edit6, "10"},
                                                {Field::Edit11, "8"},
                                                {Field::Edit10, "11"}});
    ASSERT_EQ(transferredEarly.sheet.text(Field::Edit5), "Lр+X");
    const TapDrawing early = tapDrawing(transferredEarly.sheet, transferredEarly.state, ',', kDate);
    EXPECT_EQ(dimensionOf(early, Field::Edit5).label(), drawnNumber(100 - m10Cutting) + "*");
    EXPECT_EQ(dimensionOf(early, Field::Edit14).label(), "100h16");

    const Design typedLx = calculated({{Field::Edit5, "60"}});
    const TapDrawing chained = tapDrawing(typedLx.sheet, typedLx.state, ',', kDate);
    EXPECT_EQ(dimensionOf(chained, Field::Edit14).label(), "95*") << "Lр 35 + Lx 60";
    EXPECT_EQ(dimensionOf(chained, Field::Edit5).label(), "60");

    // The undercut's length by the sheet's own rule "2*dv" once dв is a number.
    const Design m3 = calculated({{Field::Edit2, "3"}, {Field::ComboBox3, "0,5"}, {Field::Edit13, "2"}});
    const TapDrawing small = tapDrawing(m3.sheet, m3.state, ',', kDate);
    EXPECT_EQ(dimensionOf(small, Field::Edit12).label(), "4");
}

std::string refusal(const Design& design) {
    try {
        tapDrawing(design.sheet, design.state, ',', kDate);
    } catch (const base::Refusal& e) {
        return e.what();
    }
    return "";
}

TEST(NoDrawingWithoutAGoodCalculation, SaysWhy) {
    const Design fresh;
    EXPECT_EQ(refusal(fresh), "«Расчет» еще не выполнялся");

    // A good calculation, then one that fails after it changed d: no drawing from the
    // mix of old and new values.
    Design failed = calculated({});
    failed.sheet.acceptUserText(Field::ComboBox3, "0");
    EXPECT_THROW(calc::calculate(failed.sheet, failed.state, ','), calc::Failure);
    EXPECT_EQ(refusal(failed), "последний «Расчет» завершился ошибкой");

    // Worked example E ends with a negative end diameter: no tap to draw.
    const Design negative = calculated({{Field::Edit2, "1"}, {Field::ComboBox3, "0,25"}});
    EXPECT_EQ(refusal(negative), "при dт = -0,1 мм метчик не строится (нужно dт > 0)");
}

}  // namespace
}  // namespace veldrin::drawing
