// SPDX-License-Identifier: GPL-3.0-or-later
// No number crossed by a line and no text over another, over the whole series.

#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <tuple>
#include <utility>

#include "base/refusal.h"
#include "drawing/export/textmeasure.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/tapdrawing.h"
#include "drawing/views/collisions.h"
#include "standards/designstandards.h"
#include "tests/geometry/seriesdesigns.h"

namespace veldrin::drawing {
namespace {

TEST(CollisionCheck, FindsALineThroughANumberAndTextsOverEachOther) {
    Picture p;
    p.texts.push_back({{0, 0}, "16", 3.5, 0, TextAnchor::Start});
    EXPECT_TRUE(collisionsIn(p).empty());
    // A line a label's gap under the text's baseline, or past its end, does not touch it;
    // one along the baseline does, as it reads as the text's shelf (Lш's line along the
    // baseline of "M10×1,5").
    p.segments.push_back({{-5, -1}, {20, -1}, LineType::Thin});
    p.segments.push_back({{7.5, -5}, {7.5, 5}, LineType::Thin});
    EXPECT_TRUE(collisionsIn(p).empty());
    Picture alongTheBaseline = p;
    alongTheBaseline.segments.push_back({{-5, 0}, {20, 0}, LineType::Thin});
    EXPECT_EQ(collisionsIn(alongTheBaseline).size(), 1u);
    p.segments.push_back({{2, -5}, {2, 5}, LineType::Outline});
    EXPECT_EQ(collisionsIn(p).size(), 1u);
    // An arc counts by its drawn part: the quarter that passes the text, not the rest.
    Picture arcs;
    arcs.texts = p.texts;
    arcs.arcs.push_back({{2, 1}, 1, 180, 90, LineType::Outline});
    EXPECT_EQ(collisionsIn(arcs).size(), 1u);
    arcs.arcs.front().startDegrees = 100;
    arcs.arcs.front().sweepDegrees = 20;
    arcs.arcs.front().radius = 3.5;
    EXPECT_TRUE(collisionsIn(arcs).empty());
    // A turned text over another.
    Picture texts;
    texts.texts.push_back({{0, 0}, "⌀13,29", 3.5, 0, TextAnchor::Start});
    texts.texts.push_back({{5, -1}, "А", 3.5, 90, TextAnchor::Start});
    EXPECT_EQ(collisionsIn(texts).size(), 1u);
    texts.texts.back().at = {40, -5};
    EXPECT_TRUE(collisionsIn(texts).empty());
}

// A line touches a text where its drawn width does: a thick outline (0,7 mm) whose centre
// passes 0,25 mm under the text's box reaches into it, a thin line (0,3 mm) there does
// not; in the part's millimetres of a view drawn at 2:1 the outline is half as wide.
TEST(CollisionCheck, CountsEachLineAtItsDrawnWidth) {
    Picture p;
    p.texts.push_back({{0, 0}, "16", 3.5, 0, TextAnchor::Start});
    const double under = textBox(p.texts.front(), 0.15 * 3.5).origin.y - 0.25;
    for (const auto& [type, unit, touches] :
         {std::tuple{LineType::Outline, 1.0, true}, std::tuple{LineType::Thin, 1.0, false},
          std::tuple{LineType::Centre, 1.0, false}, std::tuple{LineType::Outline, 0.5, false}}) {
        Picture q = p;
        q.segments.push_back({{-5, under}, {20, under}, type});
        EXPECT_EQ(collisionsIn(q, unit).size(), touches ? 1u : 0u) << static_cast<int>(type) << " " << unit;
        Picture arc = p;
        arc.arcs.push_back({{2, under - 10}, 10, 60, 60, type});
        EXPECT_EQ(collisionsIn(arc, unit).size(), touches ? 1u : 0u) << static_cast<int>(type) << " " << unit;
        Picture line;
        line.segments = q.segments;
        EXPECT_EQ(collidesWith(line, p, unit), touches);
        EXPECT_EQ(DrawnIndex(line, unit).collidesWith(p), touches);
    }
}

// Two numbers on one line a blank apart read as one number ("10 60*"); they are held
// apart by about a blank and a half of the font.
TEST(CollisionCheck, NumbersOnOneLineKeepApart) {
    const double height = 3.5;
    const double width = textWidth("10", height);
    for (const auto& [gap, tooClose] : {std::pair{0.3 * height, true}, std::pair{1.2 * height, false}}) {
        Picture p;
        p.texts.push_back({{0, 0}, "10", height, 0, TextAnchor::Start});
        p.texts.push_back({{width + gap, 0}, "60*", height, 0, TextAnchor::Start});
        EXPECT_EQ(collisionsIn(p).size(), tooClose ? 1u : 0u) << gap;
        // Whether the second is added to the first or stands with it from the start.
        Picture first = p;
        first.texts.pop_back();
        Picture second = p;
        second.texts.erase(second.texts.begin());
        EXPECT_EQ(collidesWith(first, second), tooClose) << gap;
    }
}

// Every drawing of the series keeps its numbers clear, and no text of its sheet is under
// the 2.5 mm of ГОСТ 2.304.
TEST(EverySeriesDrawing, HasNoCollisions) {
    int drawn = 0, refused = 0, crowded = 0, onA4 = 0, onA2 = 0;
    test::forEachSeriesShape([&](const test::SeriesDesign& design) {
        TapDrawing drawing;
        try {
            drawing = tapDrawing(design.sheet, design.state, ',', "17.12.2026");
        } catch (const base::Refusal&) {
            ++refused;
            return;
        }
        ++drawn;
        onA4 += drawing.format.width < drawing.format.height;
        onA2 += drawing.format.name == kA2.name;
        const std::optional<Picture> views = placedViews(drawing);
        ASSERT_TRUE(views) << design.name;
        const std::vector<std::string> collisions = collisionsIn(*views);
        crowded += !collisions.empty();
        for (const std::string& collision : collisions) ADD_FAILURE() << design.name << ": " << collision;
        for (const Text& t : sheetBlocksPicture(drawing).texts)
            if (t.height < 2.5 - 1e-9)
                ADD_FAILURE() << design.name << ": \"" << t.text << "\" " << t.height << " mm high";
        for (const Text& t : views->texts)
            if (t.height < 2.5 - 1e-9)
                ADD_FAILURE() << design.name << ": \"" << t.text << "\" " << t.height << " mm high";
    });
    std::cout << drawn << " drawn, " << refused << " refused, " << crowded << " crowded, " << onA4 << " on A4, " << onA2
              << " on A2\n";
    EXPECT_GT(drawn, 1000);
}

// The bodies "Перенести в лист" writes give numbers where the defaults give symbols, and
// a small square's "□2,1" is longer than its side: every size of the series with each
// standard body typed in, as the designer transfers it, keeps its numbers clear too.
TEST(EverySeriesDrawing, WithATransferredStandardBodyHasNoCollisions) {
    using standards::BodyStandard;
    int drawn = 0;
    for (BodyStandard body : {BodyStandard::Din371, BodyStandard::Din376, BodyStandard::Iso529})
        test::forEachSize([&](const standards::SeriesSize& size) {
            for (std::string_view flute : sheet::choice::kFluteShapes)
                test::visitDesign(size, {flute, "", "", "", ""}, [&](const test::SeriesDesign& calculated) {
                    test::SeriesDesign design = calculated;
                    const standards::DesignStandards found = standards::lookUpStandards(design.sheet, ',', body);
                    if (!found.bodyRow) return;
                    for (const standards::FieldWrite& write : standards::bodyWrites(found, ','))
                        design.sheet.acceptUserText(write.field, write.text);
                    TapDrawing drawing;
                    try {
                        drawing = tapDrawing(design.sheet, design.state, ',', "17.12.2026");
                    } catch (const base::Refusal&) {
                        return;
                    }
                    ++drawn;
                    const std::optional<Picture> views = placedViews(drawing);
                    ASSERT_TRUE(views) << design.name;
                    for (const std::string& collision : collisionsIn(*views))
                        ADD_FAILURE() << design.name << " " << static_cast<int>(body) << ": " << collision;
                });
        });
    EXPECT_GT(drawn, 60);
}

}  // namespace
}  // namespace veldrin::drawing
