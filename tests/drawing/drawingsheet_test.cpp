// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sheet/drawingsheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/refusal.h"
#include "calc/numbertext.h"
#include "designs.h"
#include "drawing/drawnnumber.h"
#include "drawing/export/textmeasure.h"
#include "drawing/sheet/fittedtext.h"
#include "drawing/sheet/manufacturing.h"
#include "drawing/sheet/requirements.h"
#include "drawing/sheet/threadtable.h"
#include "drawing/sheet/titleblock.h"
#include "drawing/tapdrawing.h"
#include "geometry/tapsizes.h"
#include "sheet/choices.h"
#include "standards/metricseries.h"

namespace veldrin::drawing {
namespace {

using sheet::Field;
using test::calculated;
using test::Design;
using test::Inputs;
using test::kDate;

bool inside(Box inner, Box outer) {
    constexpr double kTolerance = 1e-9;
    return inner.low.x >= outer.low.x - kTolerance && inner.low.y >= outer.low.y - kTolerance &&
           inner.high.x <= outer.high.x + kTolerance && inner.high.y <= outer.high.y + kTolerance;
}

bool overlap(Box a, Box b) {
    return a.low.x < b.high.x && b.low.x < a.high.x && a.low.y < b.high.y && b.low.y < a.high.y;
}

bool contains(const std::vector<std::string>& lines, const std::string& part) {
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(TitleBlock, NamesTheTypeAndSetThatTheLastCalculationTookNotWhatWasPickedLater) {
    Design design = calculated({{Field::ComboBox1, "машинный"}, {Field::ComboBox8, "3х шт/средний"}});
    design.sheet.acceptUserText(Field::ComboBox1, "гаечный");
    design.sheet.acceptUserText(Field::ComboBox8, "1 шт");
    const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', kDate);
    EXPECT_EQ(drawing.title.name, "Метчик M16\u00D72,5");
    EXPECT_EQ(drawing.title.designation, "M16\u00D72,5-2/3");
    EXPECT_EQ(drawing.title.tapType, "машинный");
    EXPECT_EQ(drawing.title.setPlace, "3х шт/средний");
    EXPECT_EQ(drawing.title.date, kDate);
    EXPECT_EQ(drawing.title.scale, drawing.scale.text);
}

TEST(TitleBlock, MaterialsWithTheirStandardWhereOneIsKnown) {
    struct Row {
        const char* cutting;
        const char* shank;
        const char* cuttingShown;
        const char* shankShown;
    };
    const Row rows[] = {
        {"Р6М5", "Сталь 40X", "Реж. часть: Р6М5 ГОСТ 19265-73", "Хвостовик: Сталь 40X ГОСТ 4543-2016"},
        {"Р9К10", "Сталь 45", "Реж. часть: Р9К10", "Хвостовик: Сталь 45"},
        // A Latin X where the list has the Latin X, a Cyrillic Х where it does not.
        {"Р6М5К5", "Сталь 40Х", "Реж. часть: Р6М5К5 ГОСТ 19265-73", "Хвостовик: Сталь 40Х"},
    };
    for (const Row& r : rows) {
        const Design design = calculated({{Field::ComboBox2, r.cutting}, {Field::ComboBox7, r.shank}});
        const TitleBlock title = titleBlockOf(design.sheet, design.state);
        EXPECT_EQ(title.cuttingMaterial, r.cuttingShown);
        EXPECT_EQ(title.shankMaterial, r.shankShown);
    }
}

TEST(TitleBlock, EveryTextStaysInsideTheBlockHoweverLong) {
    TitleBlock title;
    title.name = "Метчик M16\u00D72,5";
    title.tapType = "машинно-ручной";
    title.setPlace = "3х шт/чистовой";
    title.designation = "M100\u00D71,5-3/3 очень длинное обозначение документа для проверки";
    title.cuttingMaterial =
        "Реж. часть: " + std::string(40, 'x') + " " + std::string(40, 'y') + " " + std::string(40, 'z');
    title.shankMaterial = "Хвостовик: Сталь";
    title.scale = "2,5:1";
    title.date = kDate;
    const Point corner{415, 5};
    const Picture block = titleBlockPicture(title, corner);
    const Box frame{{corner.x - kTitleBlockWidth, corner.y}, {corner.x, corner.y + kTitleBlockHeight}};
    for (const Text& t : block.texts) {
        Picture one;
        one.texts.push_back(t);
        EXPECT_TRUE(inside(extentOf(one), frame)) << t.text;
    }
    const auto shown = [&](const std::string& part) {
        return std::any_of(block.texts.begin(), block.texts.end(),
                           [&](const Text& t) { return t.text.find(part) != std::string::npos; });
    };
    for (const char* label : {"Изм.", "№ докум.", "Разраб.", "Пров.", "Т.контр.", "Н.контр.", "Утв.", "Лит.", "Масса",
                              "Масштаб", "Лист 1", "Листов 1", "2,5:1", "Метчик M16"})
        EXPECT_TRUE(shown(label)) << label;
    EXPECT_TRUE(shown("\u2026")) << "a text too long for its cell is cut short";
}

// M10×1,5 of class 2: ISO 2857's d2 limits 9,068 to 9,096 (as Iscar 2022, p. 56 prints
// them) and alfa/2 ±25′ (Amd 1, Table 3); the least d, the largest d1 and TP/2 no public
// source gives, and the note names them.
TEST(ThreadTable, LimitsFromTheStandardsAndNotFoundWhereNoSourceGivesThem) {
    Design design = calculated({{Field::Edit2, "10"}, {Field::ComboBox3, "1,5"}, {Field::Edit1, "2"}});
    const std::vector<ThreadTableRow> rows = threadTable(design.sheet, design.state);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].nominal, "M10\u00D71,5");
    EXPECT_EQ(rows[1].nominal, design.sheet.text(Field::Edit34));
    EXPECT_EQ(rows[1].upper, kNoLimit) << "the form bounds a tap's d from above";
    EXPECT_EQ(rows[1].lower, kNotFound);
    EXPECT_EQ(rows[2].upper, "9,096");
    EXPECT_EQ(rows[2].lower, "9,068");
    EXPECT_EQ(rows[3].nominal, "8,376") << "d1 = 10 - 1,0825 * 1,5 = 8,37625, to the micrometre";
    EXPECT_EQ(rows[3].upper, kNotFound);
    EXPECT_EQ(rows[3].lower, kNoLimit);
    EXPECT_EQ(rows[4].upper, kNotFound);
    EXPECT_EQ(rows[5].upper, "30\u00B025\u2032");
    EXPECT_EQ(rows[5].lower, "29\u00B035\u2032");
    EXPECT_EQ(notFoundNote(rows, design.state), "Нет в открытых источниках: наименьший d, наибольший d1, TP/2.");
}

TEST(ThreadTable, TheSheetsNumbersBeforeTheStandardsAndAlfaAsTransferred) {
    Design design = calculated({{Field::Edit2, "10"}, {Field::ComboBox3, "1,5"}, {Field::Edit1, "2"}});
    design.sheet.acceptUserText(Field::Edit35, "0,05");
    design.sheet.acceptUserText(Field::Edit36, "0.02");
    design.sheet.acceptUserText(Field::Edit38, "esd2");
    design.sheet.acceptUserText(Field::Edit39, "-0,004");
    design.sheet.acceptUserText(Field::Edit41, "0,008");
    design.sheet.acceptUserText(Field::Edit42, "\u00B120");
    const std::vector<ThreadTableRow> rows = threadTable(design.sheet, design.state);
    EXPECT_EQ(rows[1].upper, "10,05");
    EXPECT_EQ(rows[1].lower, "10,02");
    EXPECT_EQ(rows[2].upper, "9,096") << "a deviation that is no number leaves the standard's limit";
    EXPECT_EQ(rows[2].lower, "9,022");
    EXPECT_EQ(rows[4].upper, "1,508");
    EXPECT_EQ(rows[4].lower, "1,492");
    EXPECT_EQ(rows[5].upper, "30\u00B020\u2032") << "\"±20\" as \"Перенести в лист\" writes it";
    EXPECT_EQ(notFoundNote(rows, design.state), "Нет в открытых источниках: наибольший d1.");
}

// No public source gives the limits of a roughing or middle tap: none is claimed, in the
// table, the accuracy line or the marking.
TEST(ThreadTable, ARoughingTapOfASetClaimsNoClass) {
    Design design = calculated({{Field::Edit2, "10"},
                                {Field::ComboBox3, "1,5"},
                                {Field::Edit1, "2"},
                                {Field::ComboBox8, std::string(sheet::choice::kSetOfThreeRoughing)}});
    const std::vector<ThreadTableRow> rows = threadTable(design.sheet, design.state);
    EXPECT_EQ(rows[2].upper, kNotFound);
    EXPECT_EQ(rows[2].lower, kNotFound);
    EXPECT_NE(notFoundNote(rows, design.state).find("(черновой и средний метчики комплекта)"), std::string::npos);
    const std::vector<std::string> lines =
        technicalRequirements(design.sheet, design.state, geometry::tapSizes(design.sheet, design.state, ','), false);
    EXPECT_FALSE(contains(lines, "класс")) << "the accuracy line names no class";
    const std::vector<ManufacturingRequirement> proposed = manufacturingRequirements(design.sheet, design.state);
    EXPECT_EQ(proposed[4].text, "Маркировать: M10\u00D71,5, одна риска, Р6М5.") << "nor does the marking";
}

TEST(Requirements, FromWhatTheSheetKnowsThenTheDesignersOwnLines) {
    Design design = calculated({{Field::ComboBox6, "медь, цинк"}, {Field::ComboBox4, "6H,7H,8H"}});
    ASSERT_TRUE(design.sheet.checked());
    design.sheet.acceptUserText(Field::Edit43, "0,02");
    design.sheet.setDrawingNotes("HRC 63...65 по данным завода\n\n  \nМаркировать: M16\u00D72,5\r\n");
    const geometry::TapSizes sizes = geometry::tapSizes(design.sheet, design.state, ',');
    const std::vector<std::string> lines = technicalRequirements(design.sheet, design.state, sizes, true);
    EXPECT_EQ(lines.front(), "* Размеры для справок.");
    EXPECT_TRUE(
        contains(lines, "Обратная конусность калибрующей части по диаметру 0,04\u20260,08 мм на 100 мм длины."));
    EXPECT_TRUE(contains(lines, "Kр = " + design.sheet.text(Field::Edit24) + " мм"));
    EXPECT_TRUE(contains(lines, "Калибрующие зубья расположить в шахматном порядке."));
    EXPECT_TRUE(contains(lines, "Метчик класса точности 4 для резьбы с полями допусков 6H, 7H, 8H."));
    EXPECT_TRUE(contains(lines, "\u03B42 = 0,02 мм"));
    EXPECT_TRUE(contains(lines, "Материал режущей части \u2014 Р6М5 ГОСТ 19265-73, хвостовика \u2014 Сталь 45."));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "HRC 63...65 по данным завода");
    EXPECT_EQ(lines.back(), "Маркировать: M16\u00D72,5");
    // The manufacturing requirements leave an empty place where no source gives the value,
    // and the designer's wording stands in its place.
    const std::vector<ManufacturingRequirement> proposed = manufacturingRequirements(design.sheet, design.state);
    EXPECT_EQ(proposed[3].text, "Твердость рабочей части ___ HRC, хвостовика ___ HRC.");
    EXPECT_EQ(proposed[4].text, "Маркировать: M16\u00D72,5, класс 4, Р6М5.");
    EXPECT_EQ(proposed[5].text, "Общие допуски по ГОСТ 30893.1-m.");
    // Every drawing carries the whole block, the empty places as they are, before the
    // designer's own lines.
    for (const ManufacturingRequirement& r : proposed) {
        const auto at = std::find(lines.begin(), lines.end(), r.proposed);
        ASSERT_NE(at, lines.end()) << r.proposed;
        EXPECT_LT(at - lines.begin(), static_cast<std::ptrdiff_t>(lines.size()) - 2) << r.proposed;
    }
    design.sheet.setDrawingRequirement("hardness", "Твердость рабочей части 63...66 HRC.");
    const std::vector<std::string> worded = technicalRequirements(design.sheet, design.state, sizes, false);
    EXPECT_TRUE(contains(worded, "Твердость рабочей части 63...66 HRC."));
    EXPECT_FALSE(contains(worded, "___ HRC"));
}

// A relief that rounds to 0 is none, and the drawing states none.
TEST(Requirements, NoReliefStatedWhereKrRoundsToZero) {
    const Design design = calculated({{Field::Edit2, "1,6"}, {Field::ComboBox3, "0,35"}});
    ASSERT_EQ(drawnNumber(design.state.relief), "0");
    const std::vector<std::string> lines =
        technicalRequirements(design.sheet, design.state, geometry::tapSizes(design.sheet, design.state, ','), false);
    EXPECT_FALSE(contains(lines, "Kр"));
}

TEST(Requirements, BackTaperAsTypedWhenItIsNoNumberOrRangeAndNoLineForTheFlagOff) {
    Design design = calculated({});
    design.sheet.acceptUserText(Field::Edit20, "по ГОСТ");
    design.sheet.acceptUserCheck(false);
    const geometry::TapSizes sizes = geometry::tapSizes(design.sheet, design.state, ',');
    const std::vector<std::string> lines = technicalRequirements(design.sheet, design.state, sizes, false);
    EXPECT_TRUE(contains(lines, "Обратная конусность калибрующей части по ГОСТ."));
    EXPECT_FALSE(contains(lines, "шахматном"));
    EXPECT_FALSE(contains(lines, "справок"));
    design.sheet.acceptUserText(Field::Edit20, "0,05:100");
    EXPECT_TRUE(contains(technicalRequirements(design.sheet, design.state, sizes, false),
                         "по диаметру 0,05 мм на 100 мм длины."));
}

TEST(Requirements, NumberedAndWrappedToTheBlocksWidth) {
    const std::vector<std::string> lines =
        requirementLines({"Первое.", std::string(35, 'x') + " " + std::string(35, 'y') + " " + std::string(35, 'z')});
    ASSERT_EQ(lines.size(), 4u) << "three words too wide to share a line";
    EXPECT_EQ(lines[0], "1. Первое.");
    EXPECT_EQ(lines[1], "2. " + std::string(35, 'x'));
    EXPECT_EQ(lines[3], "     " + std::string(35, 'z')) << "continuation lines start under the text";
    for (const std::string& line : lines) EXPECT_LE(textWidth(line, 3.5), kRequirementsWidth - 2);
}

// The wrap measures each line as it grows word by word: at every width each line fits
// and the next line's first word would not, as the whole line measures, its kerned pairs
// ("AV", "Ту", "LT") included.
TEST(Requirements, WrapBreaksWhereTheWholeLineMeasuresTooWide) {
    const std::string text = "AVA VA. Т. Ту ТАV 1,5 V Ø12,5 LTA AY. Y A Г. ГА";
    for (double width = 4; width < 60; width += 0.05) {
        const std::vector<std::string> lines = wrappedLines(text, width, 3.5);
        for (std::size_t k = 0; k < lines.size(); ++k) {
            if (lines[k].find(' ') != std::string::npos) {
                EXPECT_LE(textWidth(lines[k], 3.5), width) << lines[k];
            }
            if (k + 1 == lines.size()) continue;
            const std::string next = lines[k + 1].substr(0, lines[k + 1].find(' '));
            EXPECT_GT(textWidth(lines[k] + " " + next, 3.5), width) << lines[k] << " | " << next;
        }
    }
}

// Two columns as even as a break between two requirements makes them, the first on the
// left, their first lines on one level, each at most 185 mm wide.
TEST(Requirements, TwoColumnsBreakBetweenRequirements) {
    const std::string wide = std::string(35, 'x') + " " + std::string(35, 'y') + " " + std::string(35, 'z');
    const std::vector<std::string> lines = requirementLines({"Первое.", wide, "Третье.", "Четвертое."});
    ASSERT_EQ(lines.size(), 6u);
    const std::vector<std::vector<std::string>> columns = requirementColumns(lines, 2);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[0].size(), 4u) << "the second requirement's three lines stay together";
    EXPECT_EQ(columns[1].front(), "3. Третье.");
    EXPECT_EQ(requirementsHeight(lines, 2), requirementsHeight(columns[0]));
    EXPECT_EQ(requirementColumns({"1. Одно."}, 2).size(), 1u) << "one line does not divide";
    const Picture block = requirementsPicture(lines, {400, 60}, 2);
    const Box extent = extentOf(block);
    EXPECT_GE(extent.low.x, 400 - requirementsWidth(lines, 2));
    EXPECT_LE(extent.high.y, 60 + requirementsHeight(lines, 2));
    const auto first =
        std::find_if(block.texts.begin(), block.texts.end(), [](const Text& t) { return t.text == "3. Третье."; });
    ASSERT_NE(first, block.texts.end());
    EXPECT_EQ(first->at.y, block.texts.front().at.y);
    EXPECT_NEAR(first->at.x - block.texts.front().at.x, kRequirementsWidth + kRequirementsColumnGap, 1e-9);
}

struct SheetCase {
    const char* name;
    Inputs inputs;
    const char* format;
};

void PrintTo(const SheetCase& c, std::ostream* os) { *os << c.name; }

class EverySheet : public ::testing::TestWithParam<SheetCase> {};

// Small taps fit A4 at twice natural size or larger; M8 and larger taps go on A3.
TEST_P(EverySheet, FormatByTheTapsSizeAndNothingOverlapsTheBlocks) {
    const Design design = calculated(GetParam().inputs);
    ASSERT_EQ(design.state.outcome, calc::CalculationOutcome::Complete);
    const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', kDate);
    EXPECT_EQ(std::string_view(drawing.format.name), std::string_view(GetParam().format));
    EXPECT_GE(drawing.scale.factor, drawing.format.smallestScale);
    const SheetBlocks blocks = sheetBlocks(drawing);
    const Box frame = drawing.format.frame();
    const std::optional<std::vector<Picture>> views = viewsInPlace(drawing);
    ASSERT_TRUE(views);
    for (const Picture& view : *views) {
        const Box viewBox = extentOf(view);
        EXPECT_TRUE(inside(viewBox, frame));
        for (Box block : {blocks.title, blocks.requirements, blocks.threadTable}) EXPECT_FALSE(overlap(viewBox, block));
    }
    for (Box block : {blocks.title, blocks.requirements, blocks.threadTable}) EXPECT_TRUE(inside(block, frame));
    EXPECT_FALSE(overlap(blocks.title, blocks.requirements));
    EXPECT_FALSE(overlap(blocks.requirements, blocks.threadTable));
    // Every text of the requirements keeps to its block.
    const Picture requirements =
        requirementsPicture(drawing.requirementLines, {blocks.requirements.high.x, blocks.requirements.low.y},
                            drawing.blocks.requirementColumns);
    EXPECT_TRUE(inside(extentOf(requirements), blocks.requirements));
}

// L1 + Lk = Lр always closes; L = Lр + Lx closes when L and Lx are both numbers, here
// where the standard body gives L and Lx follows from it.
TEST_P(EverySheet, EachClosedChainHasOneReferenceSize) {
    const Design design = calculated(GetParam().inputs);
    const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', kDate);
    int cutting = 0;
    int overall = 0;
    for (const Dimension& d : drawing.general.dimensions) {
        if (!isReference(d)) continue;
        EXPECT_EQ(d.label().back(), '*');
        if (d.field == Field::Edit19) ++cutting;
        else if (d.field == Field::Edit5) ++overall;
        else ADD_FAILURE() << d.label() << " is no chain's reference size";
    }
    EXPECT_EQ(cutting, 1);
    const geometry::TapSizes& t = drawing.sizes;
    const bool closed = t.overallLength.known() && t.shankLength.known() &&
                        std::abs(t.overallLength.value - t.cuttingLength() - t.shankLength.value) < 0.005;
    EXPECT_EQ(overall, closed ? 1 : 0);
    const auto first = std::find_if(drawing.requirementLines.begin(), drawing.requirementLines.end(),
                                    [](const std::string& l) { return l.starts_with("1. "); });
    ASSERT_NE(first, drawing.requirementLines.end());
    EXPECT_EQ(*first, "1. * Размеры для справок.");
}

TEST_P(EverySheet, TheThreadIsDimensionedByItsDesignationOnTheOuterDiameter) {
    const Design design = calculated(GetParam().inputs);
    const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', kDate);
    const auto& dims = drawing.general.dimensions;
    const auto outer =
        std::find_if(dims.begin(), dims.end(), [](const Dimension& d) { return d.field == Field::Edit34; });
    ASSERT_NE(outer, dims.end());
    EXPECT_EQ(outer->label(), drawing.threadTable.front().nominal);
    EXPECT_EQ(outer->label().rfind("M", 0), 0u);
    EXPECT_EQ(outer->text, design.sheet.text(Field::Edit34)) << "the field's own text stays with the dimension";
}

// Every standard size of the coarse and fine series with both flute profiles: the views
// keep clear of the blocks and inside the frame, and every text of the blocks keeps to its
// block, whichever format and scale the size gets.
TEST(SheetSweep, TheBlocksAndTheViewsKeepApartOverTheWholeSeries) {
    int drawn = 0;
    int onA4 = 0;
    for (bool fine : {false, true})
        for (const standards::SeriesSize& size : standards::seriesSizes(fine))
            for (std::string_view flute : sheet::choice::kFluteShapes) {
                const Design design = calculated(
                    test::thread(calc::numberToText(size.diameter, ','), calc::numberToText(size.pitch, ','), flute));
                if (design.state.outcome != calc::CalculationOutcome::Complete) continue;
                std::optional<TapDrawing> drawing;
                try {
                    drawing = tapDrawing(design.sheet, design.state, ',', kDate);
                } catch (const base::Refusal&) {
                    continue;
                }
                ++drawn;
                onA4 += drawing->format.name == kA4.name;
                const std::string name = "M" + calc::numberToText(size.diameter, ',') + "x" +
                                         calc::numberToText(size.pitch, ',') + " " + std::string(flute);
                const SheetBlocks blocks = sheetBlocks(*drawing);
                const Box frame = drawing->format.frame();
                const std::optional<std::vector<Picture>> views = viewsInPlace(*drawing);
                ASSERT_TRUE(views) << name;
                std::vector<Box> viewBoxes;
                for (const Picture& view : *views) viewBoxes.push_back(extentOf(view));
                for (Box viewBox : viewBoxes) EXPECT_TRUE(inside(viewBox, frame)) << name;
                const std::array<std::pair<Box, Picture>, 3> parts{{
                    {blocks.title, titleBlockPicture(drawing->title, {blocks.title.high.x, blocks.title.low.y})},
                    {blocks.requirements, requirementsPicture(drawing->requirementLines,
                                                              {blocks.requirements.high.x, blocks.requirements.low.y},
                                                              drawing->blocks.requirementColumns)},
                    {blocks.threadTable, threadTablePicture(drawing->threadTable, blocks.threadTable.high)},
                }};
                EXPECT_FALSE(overlap(blocks.threadTable, blocks.title)) << name;
                EXPECT_FALSE(overlap(blocks.threadTable, blocks.requirements)) << name;
                for (const auto& [box, picture] : parts) {
                    for (Box viewBox : viewBoxes) EXPECT_FALSE(overlap(viewBox, box)) << name;
                    EXPECT_TRUE(inside(box, frame)) << name;
                    EXPECT_TRUE(inside(extentOf(picture), box)) << name;
                }
            }
    RecordProperty("drawn", drawn);
    RecordProperty("on_A4", onA4);
    EXPECT_GT(drawn, 200);
    EXPECT_LT(onA4, drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, EverySheet,
    // A4 leaves the views too little room above the whole block of technical requirements
    // (title block, requirements and thread table take about 230 of its 287 mm), so even
    // the short M1,6 and the fine M5×0,5 go on A3.
    ::testing::Values(
        SheetCase{"m1_6", {{Field::Edit2, "1,6"}, {Field::ComboBox3, "0,35"}}, "А3"},
        SheetCase{"m5x0_5_blind", {{Field::Edit2, "5"}, {Field::ComboBox3, "0,5"}, {Field::ComboBox5, "глухое"}}, "А3"},
        SheetCase{"m5_blind", {{Field::Edit2, "5"}, {Field::ComboBox3, "0,8"}, {Field::ComboBox5, "глухое"}}, "А3"},
        SheetCase{"m3", {{Field::Edit2, "3"}, {Field::ComboBox3, "0,5"}}, "А3"},
        SheetCase{"m4", {{Field::Edit2, "4"}, {Field::ComboBox3, "0,7"}}, "А3"},
        SheetCase{"m8", {{Field::Edit2, "8"}, {Field::ComboBox3, "1,25"}}, "А3"}, SheetCase{"m16", {}, "А3"},
        SheetCase{"m16_long", {{Field::Edit14, "260"}, {Field::Edit5, "180"}}, "А3"},
        SheetCase{"m52", {{Field::Edit2, "52"}, {Field::ComboBox3, "5"}}, "А3"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrin::drawing
