// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/export/svgwriter.h"

#include <gtest/gtest.h>

#include <string>

#include "designs.h"
#include "drawing/sheet/drawingsheet.h"
#include "drawing/tapdrawing.h"

namespace veldrin::drawing {
namespace {

using sheet::Field;

std::string escaped(std::string text) {
    std::string out;
    for (char c : text) {
        if (c == '<') out += "&lt;";
        else if (c == '>') out += "&gt;";
        else if (c == '&') out += "&amp;";
        else out += c;
    }
    return out;
}

// The value of the first attribute NAME="..." in the text; empty when there is none.
std::string attribute(const std::string& svg, const std::string& name) {
    const std::string opening = " " + name + "=\"";
    const std::size_t start = svg.find(opening);
    if (start == std::string::npos) return {};
    const std::size_t from = start + opening.size();
    return svg.substr(from, svg.find('"', from) - from);
}

TEST(SvgDocument, MillimetreSizeAndEveryDimensionsLabelEscaped) {
    // d 3, with the undercut; a line of the designer's with markup characters must come out
    // escaped on the whole sheet, as every dimension's label in the views.
    test::Design design = test::calculated({{Field::Edit2, "3"}, {Field::ComboBox3, "0,5"}});
    design.sheet.setDrawingNotes("Твердость <HRC 63> & выше");
    const TapDrawing drawing = tapDrawing(design.sheet, design.state, ',', "01.02.2027");
    const std::string svg = svgDocument(drawing.views(), 1 / drawing.scale.factor);

    const std::string width = attribute(svg, "width");
    const std::string height = attribute(svg, "height");
    ASSERT_TRUE(width.ends_with("mm")) << width;
    ASSERT_TRUE(height.ends_with("mm")) << height;
    const std::string widthMm = width.substr(0, width.size() - 2);
    const std::string heightMm = height.substr(0, height.size() - 2);
    // The user unit is the millimetre: the view box spans exactly the width and height.
    EXPECT_EQ(attribute(svg, "viewBox"), "0 0 " + widthMm + " " + heightMm);
    // True size: the picture is as wide as the tap plus its dimensions, in the part's mm.
    EXPECT_GT(std::stod(widthMm), drawing.sizes.overallLength.value);
    EXPECT_LT(std::stod(widthMm), 4 * drawing.sizes.overallLength.value);

    for (const Dimension& d : drawing.dimensions()) {
        std::string element(1, '>');
        element.append(escaped(d.label())).append("</text>");
        EXPECT_NE(svg.find(element), std::string::npos) << d.label();
    }
    const std::string sheet = svgSheet(sheetPicture(drawing), drawing.format);
    EXPECT_NE(sheet.find("Твердость &lt;HRC 63&gt; &amp; выше"), std::string::npos);
    EXPECT_EQ(sheet.find("<HRC"), std::string::npos);
}

// The text element's content of a picture that holds one text.
std::string writtenText(const std::string& text) {
    Picture picture;
    picture.segments.push_back({{0, 0}, {10, 0}, LineType::Outline});
    picture.texts.push_back({{0, 0}, text});
    const std::string svg = svgDocument(picture, 1);
    const std::size_t open = svg.find("<text ");
    const std::size_t from = svg.find('>', open) + 1;
    return svg.substr(from, svg.find("</text>", from) - from);
}

// XML 1.0 allows tab, line feed and carriage return among the control characters, and no
// surrogate, U+FFFE or U+FFFF; a reader would read a literal carriage return as a line feed.
TEST(SvgDocument, TextKeepsOnlyWhatXmlAllows) {
    struct Case {
        const char* name;
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"Cyrillic and the diameter sign", "\u041C\u0435\u0442\u0447\u0438\u043A \u23008",
         "\u041C\u0435\u0442\u0447\u0438\u043A \u23008"},
        {"markup characters", "a<b & \"c\">", "a&lt;b &amp; &quot;c&quot;&gt;"},
        {"control characters dropped",
         std::string("a\x01"
                     "b\x1B[0mc\x0B\x0C\0"
                     "d",
                     12),
         "ab[0mcd"},
        {"tab and line feed kept, carriage return as a reference", "a\tb\nc\rd", "a\tb\nc&#13;d"},
        {"bytes that are not UTF-8 and surrogates dropped",
         "a\xFF\xC0\x80"
         "b\xE2\x8C"
         "c\xED\xA0\x80"
         "d",
         "abcd"},
        {"non-characters U+FFFE and U+FFFF dropped",
         "a\xEF\xBF\xBE"
         "b\xEF\xBF\xBF"
         "c",
         "abc"},
        {"a four-byte character kept",
         "a\xF0\x9F\x94\xA9"
         "b",
         "a\xF0\x9F\x94\xA9"
         "b"},
        {"a cut-off sequence at the end dropped", "ab\xD0", "ab"},
    };
    for (const Case& c : cases) EXPECT_EQ(writtenText(c.text), c.written) << c.name;
}

}  // namespace
}  // namespace veldrin::drawing
