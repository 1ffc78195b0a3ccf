// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sheet/titleblock.h"

#include <array>
#include <string_view>
#include <vector>

#include "drawing/drawnnumber.h"
#include "drawing/sheet/fittedtext.h"
#include "drawing/sheet/materialstandards.h"
#include "sheet/choices.h"
#include "sheet/fields.h"

namespace veldrin::drawing {
namespace {

// The tap's place in its set over the set's size, as the designation ends, by
// fields::setType's items in list order; a single tap adds nothing.
constexpr std::array<std::string_view, sheet::choice::kSetTypes.size()> kPlacesInSet{"",     "-1/2", "-2/2",
                                                                                     "-1/3", "-2/3", "-3/3"};

// Form 1's grid, in mm from the block's lower left corner (ГОСТ 2.104-2006, form 1, as
// reproduced at studfile.net/preview/16701015/page:3): on the left five columns of 7, 10,
// 23, 15 and 10 mm in eleven rows of 5 mm; graph 2 (designation) 120 by 15 mm at the top;
// graph 1 (name) 70 by 25 mm and graph 3 (material) 70 by 15 mm below it; on the right
// "Лит." (three cells of 5 mm), "Масса" 17 mm and "Масштаб" 18 mm, under them "Лист" and
// "Листов", and the organisation's graph 9, 50 by 15 mm, at the bottom.
constexpr double kLeftColumns[] = {0, 7, 17, 40, 55, 65};
constexpr double kSignatures = 65;
constexpr double kRightColumn = 135;
constexpr double kMassColumn = 150;
constexpr double kScaleColumn = 167;
constexpr double kSheetsColumn = 155;
constexpr double kHeaderRowTop = 35;  // "Изм. Лист № докум. Подп. Дата" from 30 to 35
constexpr double kHeaderRowBottom = 30;

struct Cell {
    Box box;
    std::string text;
    double height;
    TextAnchor anchor = TextAnchor::Middle;
};

class BlockPainter {
public:
    explicit BlockPainter(Point lowerLeft) : origin_(lowerLeft) {}

    void line(double x1, double y1, double x2, double y2, LineType type) {
        picture_.segments.push_back({at(x1, y1), at(x2, y2), type});
    }
    void cell(const Cell& c) {
        const Box box{at(c.box.low.x, c.box.low.y), at(c.box.high.x, c.box.high.y)};
        for (const Text& t : fittedText(c.text, box, c.height, c.anchor)) picture_.texts.push_back(t);
    }
    Picture take() { return std::move(picture_); }

private:
    Point at(double x, double y) const { return {origin_.x + x, origin_.y + y}; }
    Point origin_;
    Picture picture_;
};

void drawGrid(BlockPainter& p) {
    const double w = kTitleBlockWidth;
    const double h = kTitleBlockHeight;
    // The outline and the lines between the graphs are thick, the rows inside them thin.
    for (const auto& [x1, y1, x2, y2] :
         std::array<std::array<double, 4>, 4>{{{0, 0, w, 0}, {w, 0, w, h}, {w, h, 0, h}, {0, h, 0, 0}}})
        p.line(x1, y1, x2, y2, LineType::Outline);
    for (double x : kLeftColumns) p.line(x, kHeaderRowBottom, x, h, LineType::Outline);
    for (double x : {kLeftColumns[2], kLeftColumns[3], kLeftColumns[4]})
        p.line(x, 0, x, kHeaderRowBottom, LineType::Outline);
    for (double y = 5; y < h; y += 5) {
        const bool header = y == kHeaderRowBottom || y == kHeaderRowTop;
        p.line(0, y, kSignatures, y, header ? LineType::Outline : LineType::Thin);
    }
    p.line(kSignatures, 40, w, 40, LineType::Outline);
    p.line(kSignatures, 15, w, 15, LineType::Outline);
    p.line(kRightColumn, 0, kRightColumn, 40, LineType::Outline);
    p.line(kRightColumn, 35, w, 35, LineType::Outline);
    p.line(kRightColumn, 20, w, 20, LineType::Outline);
    p.line(kMassColumn, 20, kMassColumn, 40, LineType::Outline);
    p.line(kScaleColumn, 20, kScaleColumn, 40, LineType::Outline);
    for (double x : {140.0, 145.0}) p.line(x, 20, x, 35, LineType::Thin);
    p.line(kSheetsColumn, 15, kSheetsColumn, 20, LineType::Outline);
}

void drawLabels(BlockPainter& p) {
    constexpr double kLabel = 2.5;
    const std::array<std::string_view, 5> header{"Изм.", "Лист", "№ докум.", "Подп.", "Дата"};
    for (std::size_t i = 0; i < header.size(); ++i)
        p.cell({{{kLeftColumns[i], kHeaderRowBottom}, {kLeftColumns[i + 1], kHeaderRowTop}},
                std::string(header[i]),
                kLabel});
    // The rows of signatures, from the top: developer, checker, technical control, a free
    // row, standards control, approval.
    const std::array<std::string_view, 6> roles{"Разраб.", "Пров.", "Т.контр.", "", "Н.контр.", "Утв."};
    for (std::size_t i = 0; i < roles.size(); ++i) {
        const double top = kHeaderRowBottom - 5 * static_cast<double>(i);
        p.cell({{{0, top - 5}, {kLeftColumns[2], top}}, std::string(roles[i]), kLabel, TextAnchor::Start});
    }
    p.cell({{{kRightColumn, 35}, {kMassColumn, 40}}, "Лит.", kLabel});
    p.cell({{{kMassColumn, 35}, {kScaleColumn, 40}}, "Масса", kLabel});
    p.cell({{{kScaleColumn, 35}, {kTitleBlockWidth, 40}}, "Масштаб", kLabel});
}

void fill(BlockPainter& p, const TitleBlock& t) {
    p.cell({{{kSignatures, 40}, {kTitleBlockWidth, 55}}, t.designation, 7});
    p.cell({{{kSignatures, 27}, {kRightColumn, 40}}, t.name, 5});
    std::string kind = t.tapType;
    if (!t.setPlace.empty()) kind += (kind.empty() ? "" : ", ") + std::string("комплект ") + t.setPlace;
    p.cell({{{kSignatures, 15}, {kRightColumn, 27}}, kind, 3.5});
    p.cell({{{kSignatures, 7.5}, {kRightColumn, 15}}, t.cuttingMaterial, 3.5});
    p.cell({{{kSignatures, 0}, {kRightColumn, 7.5}}, t.shankMaterial, 3.5});
    p.cell({{{kScaleColumn, 20}, {kTitleBlockWidth, 35}}, t.scale, 5});
    p.cell({{{kRightColumn, 15}, {kSheetsColumn, 20}}, "Лист " + std::to_string(t.sheet), 2.5, TextAnchor::Start});
    p.cell(
        {{{kSheetsColumn, 15}, {kTitleBlockWidth, 20}}, "Листов " + std::to_string(t.sheets), 2.5, TextAnchor::Start});
    p.cell({{{kLeftColumns[4], 25}, {kLeftColumns[5], 30}}, t.date, 2.5});
}

}  // namespace

std::string threadDesignation(const calc::CalculationState& state) {
    // Appended piece by piece: g++ 12 warns falsely on the temporaries of a + chain here.
    std::string designation = "M";
    designation += drawnNumber(state.nominalDiameter, kThreadDecimals);
    designation += "\u00D7";
    designation += drawnNumber(state.pitch, kThreadDecimals);
    return designation;
}

TitleBlock titleBlockOf(const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    TitleBlock t;
    const std::string thread = threadDesignation(state);
    t.name = "Метчик " + thread;
    t.tapType = std::string(sheet::choice::itemAt(sheet::choice::kTapTypes, state.tapTypeItem));
    t.setPlace = std::string(sheet::choice::itemAt(sheet::choice::kSetTypes, state.setItem));
    t.designation = thread;
    t.designation += sheet::choice::itemAt(kPlacesInSet, state.setItem);
    t.cuttingMaterial = "Реж. часть: " + materialWithStandard(sheet.text(fields::cuttingMaterial));
    t.shankMaterial = "Хвостовик: " + materialWithStandard(sheet.text(fields::shankMaterial));
    return t;
}

Picture titleBlockPicture(const TitleBlock& title, Point corner) {
    BlockPainter p({corner.x - kTitleBlockWidth, corner.y});
    drawGrid(p);
    drawLabels(p);
    fill(p, title);
    return p.take();
}

}  // namespace veldrin::drawing
