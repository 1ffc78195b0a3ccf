// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing measures its texts from a table of its font made once from the font file;
// Qt paints them with the font itself. The two must agree on the texts the drawing writes,
// or a box the collision check passes is not the box the PDF fills.

#include "drawing/export/textmeasure.h"

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <string>

#include "qt/qtext.h"

namespace veldrin::qt {
namespace {

// At this capital height the em is 2048 pixels, the font's own units: Qt's advances are
// then the font's, free of rounding to whole pixels.
constexpr double kHeight = 2048 / drawing::kFontSizePerCapitalHeight;

QFont drawingFont() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setItalic(true);
    font.setPixelSize(2048);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

TEST(TextMeasure, IsTheFontsOwnWidthAndInk) {
    const QFont font = drawingFont();
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("DejaVu Sans"));
    ASSERT_TRUE(QFontInfo(font).italic());
    const QFontMetricsF metrics(font);
    // Sizes with their signs, a thread, angles, the Cyrillic of the blocks, and Latin
    // capitals that kern ("AV", "T.", "Y,").
    const char* const texts[] = {
        "M16×1,5",
        "⌀13,29",
        "□2,1",
        "R4,09",
        "16°44′",
        "30° ±25′",
        "Lр+Lx",
        "0,04-0,08:100",
        "Метчик M16×2,5",
        "Не заполнено: Длина L, мм; Диаметр dx, мм.",
        "Р6М5К5 ГОСТ 19265-73",
        "AVATAR",
        "T. Y, LT",
        "«Б–Б (5:1)» — …",
        "№ 1 ± 0,5 × 2",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const QString shown = toQString(text);
        const drawing::TextExtent measured = drawing::measureText(text, kHeight);
        EXPECT_NEAR(measured.advance, metrics.horizontalAdvance(shown), 1);
        const QRectF ink = metrics.tightBoundingRect(shown);
        // Qt's tight box of a text that mixes scripts strays from the glyphs' own by up
        // to 22 units (0,04 mm at 3,5 mm), though its advance is exact.
        EXPECT_NEAR(measured.inkStart, ink.left(), 25);
        EXPECT_NEAR(measured.inkEnd, ink.right(), 25);
    }
}

}  // namespace
}  // namespace veldrin::qt
