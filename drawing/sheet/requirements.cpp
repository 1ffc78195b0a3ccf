// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sheet/requirements.h"

#include <algorithm>
#include <optional>

#include "drawing/drawnnumber.h"
#include "drawing/export/textmeasure.h"
#include "drawing/sheet/fittedtext.h"
#include "drawing/sheet/manufacturing.h"
#include "drawing/sheet/materialstandards.h"
#include "drawing/sheet/placeinset.h"
#include "sheet/fieldlabels.h"
#include "sheet/fields.h"

namespace veldrin::drawing {
namespace {

using sheet::Field;

constexpr double kTextHeight = 3.5;
constexpr double kLineStep = 6;
// Continuation lines start under the first line's text, past its number.
constexpr std::string_view kIndent = "     ";

// fields::backTaper as "a-b:100" (a range per 100 mm of length), "a:100", "a-b" or "a": the back taper
// written out in words; anything else as the sheet holds it.
std::string backTaper(const std::string& text) {
    std::string_view rest = text;
    std::string per;
    if (const std::size_t colon = rest.find(':'); colon != std::string_view::npos) {
        const std::optional<double> length = numberIn(rest.substr(colon + 1));
        if (!length) return "Обратная конусность калибрующей части " + text + ".";
        per = " на " + drawnNumber(*length) + " мм длины";
        rest = rest.substr(0, colon);
    }
    std::string amount;
    const std::size_t dash = rest.find('-', 1);
    if (dash != std::string_view::npos) {
        const std::optional<double> low = numberIn(rest.substr(0, dash));
        const std::optional<double> high = numberIn(rest.substr(dash + 1));
        if (low && high) amount = drawnNumber(*low, kThreadDecimals) + "\u2026" + drawnNumber(*high, kThreadDecimals);
    } else if (const std::optional<double> value = numberIn(rest)) {
        amount = drawnNumber(*value, kThreadDecimals);
    }
    if (amount.empty()) return "Обратная конусность калибрующей части " + text + ".";
    return "Обратная конусность калибрующей части по диаметру " + amount + " мм" + per + ".";
}

std::string spacedList(const std::string& items) {
    std::string out;
    for (char c : items) {
        out += c;
        if (c == ',') out += ' ';
    }
    return out;
}

// A roughing or middle tap of a set claims no class: no public source gives its limits.
std::string accuracy(const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    const std::string& tapClass = isRoughOrMiddle(state) ? std::string() : sheet.text(fields::accuracyClass);
    const std::string& toleranceFields = sheet.text(fields::toleranceField);
    if (tapClass.empty() && toleranceFields.empty()) return {};
    std::string line = "Метчик";
    if (!tapClass.empty()) line += " класса точности " + tapClass;
    if (!toleranceFields.empty()) line += " для резьбы с полями допусков " + spacedList(toleranceFields);
    return line + ".";
}

std::string materials(const sheet::DesignSheet& sheet) {
    const std::string& cutting = sheet.text(fields::cuttingMaterial);
    const std::string& shank = sheet.text(fields::shankMaterial);
    if (cutting == shank) return "Материал \u2014 " + materialWithStandard(cutting) + ".";
    return "Материал режущей части \u2014 " + materialWithStandard(cutting) + ", хвостовика \u2014 " +
           materialWithStandard(shank) + ".";
}

// The sizes of the standard body, taken from it or typed as it prints them, by their
// symbols: "Размеры L, dx, A, H по DIN 371." Their tolerance fields stand after their
// numbers on the view.
std::string bodyStandard(const geometry::TapSizes& sizes) {
    std::string symbols;
    for (const geometry::FieldSize* size :
         {&sizes.overallLength, &sizes.shankDiameter, &sizes.squareSide, &sizes.squareLength})
        if (size->ofStandardBody) symbols += (symbols.empty() ? "" : ", ") + size->symbol;
    if (symbols.empty()) return {};
    return "Размеры " + symbols + " по " + std::string(sizes.bodyStandard) + ".";
}

}  // namespace

std::string missingSizesNote(const geometry::TapSizes& sizes) {
    std::string labels;
    for (Field field : sizes.missing()) labels += (labels.empty() ? "" : "; ") + sheet::labelOf(field);
    return labels.empty() ? std::string() : "Не заполнено: " + labels + ".";
}

std::vector<std::string> drawingGaps(const geometry::TapSizes& sizes, const std::vector<ThreadTableRow>& table,
                                     const calc::CalculationState& state) {
    std::vector<std::string> gaps;
    for (std::string gap : {missingSizesNote(sizes), notFoundNote(table, state)})
        if (!gap.empty()) gaps.push_back(std::move(gap));
    return gaps;
}

std::vector<std::string> technicalRequirements(const sheet::DesignSheet& sheet, const calc::CalculationState& state,
                                               const geometry::TapSizes& sizes, bool withReferenceSizes) {
    std::vector<std::string> out;
    const auto add = [&out](std::string line) {
        if (!line.empty()) out.push_back(std::move(line));
    };
    if (withReferenceSizes) add("* Размеры для справок.");
    if (!sheet.text(fields::backTaper).empty()) add(backTaper(sheet.text(fields::backTaper)));
    // A relief that rounds to 0 is none: the teeth are not relieved.
    if (drawnNumber(state.relief) != "0")
        add("Затылование зубьев режущей части по архимедовой спирали, Kр = " + drawnNumber(state.relief) + " мм.");
    if (!sheet.text(fields::calibratingRelief).empty()) {
        std::string calibrating =
            "Затылование калибрующей части Кк = " + drawnSizeText(sheet.text(fields::calibratingRelief)) + " мм";
        if (!sheet.text(fields::calibratingReliefExtent).empty())
            calibrating += " " + sheet.text(fields::calibratingReliefExtent);
        add(calibrating + ".");
    }
    if (sheet.checked()) add("Калибрующие зубья расположить в шахматном порядке.");
    add(accuracy(sheet, state));
    if (const std::optional<double> wear = numberIn(sheet.text(fields::wearAllowance)))
        add("Запас на износ по среднему диаметру \u03B42 = " + drawnNumber(*wear, kThreadDecimals) + " мм.");
    add(materials(sheet));
    add(bodyStandard(sizes));
    // The whole block on every drawing, the empty places as they are until the designer
    // fills them in the window: a drawing never guesses a value no source gives.
    for (const ManufacturingRequirement& r : manufacturingRequirements(sheet, state)) add(r.text);
    std::size_t start = 0;
    const std::string& notes = sheet.drawingNotes();
    while (start < notes.size()) {
        std::size_t end = notes.find('\n', start);
        if (end == std::string::npos) end = notes.size();
        std::string line = notes.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.find_first_not_of(' ') != std::string::npos) add(line);
        start = end + 1;
    }
    return out;
}

std::vector<std::string> requirementLines(const std::vector<std::string>& requirements,
                                          const std::vector<std::string>& gaps) {
    std::vector<std::string> lines;
    const double indent = textWidth(std::string(kIndent), kTextHeight);
    for (const std::string& gap : gaps)
        for (const std::string& line : wrappedLines(gap, kRequirementsWidth - 2, kTextHeight)) lines.push_back(line);
    for (std::size_t i = 0; i < requirements.size(); ++i) {
        const std::string numbered = std::to_string(i + 1) + ". " + requirements[i];
        const std::vector<std::string> wrapped = wrappedLines(numbered, kRequirementsWidth - 2 - indent, kTextHeight);
        for (std::size_t k = 0; k < wrapped.size(); ++k)
            lines.push_back(k == 0 ? wrapped[k] : std::string(kIndent) + wrapped[k]);
    }
    return lines;
}

namespace {

// Where the second column starts, or 0 for one column: the break that leaves the taller
// column the shortest, between two requirements (a requirement's continuation lines stay
// with its first). The sheet's layout asks for the block's size once per candidate, so
// the lines are not copied to find it.
std::size_t columnBreak(const std::vector<std::string>& lines, int columns) {
    if (columns < 2 || lines.size() < 2) return 0;
    std::size_t best = 0;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        if (lines[k].starts_with(kIndent)) continue;
        if (best == 0 || std::max(k, lines.size() - k) < std::max(best, lines.size() - best)) best = k;
    }
    return best;
}

}  // namespace

std::vector<std::vector<std::string>> requirementColumns(const std::vector<std::string>& lines, int columns) {
    const std::size_t best = columnBreak(lines, columns);
    if (best == 0) return {lines};
    return {std::vector<std::string>(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(best)),
            std::vector<std::string>(lines.begin() + static_cast<std::ptrdiff_t>(best), lines.end())};
}

double requirementsHeight(const std::vector<std::string>& lines, int columns) {
    const std::size_t best = columnBreak(lines, columns);
    const std::size_t tallest = best == 0 ? lines.size() : std::max(best, lines.size() - best);
    return kLineStep * static_cast<double>(tallest);
}

double requirementsWidth(const std::vector<std::string>& lines, int columns) {
    const double count = columnBreak(lines, columns) == 0 ? 1 : 2;
    return count * kRequirementsWidth + (count - 1) * kRequirementsColumnGap;
}

Picture requirementsPicture(const std::vector<std::string>& lines, Point corner, int columns) {
    Picture p;
    const std::vector<std::vector<std::string>> split = requirementColumns(lines, columns);
    const double top = corner.y + requirementsHeight(lines, columns) - kLineStep + (kLineStep - kTextHeight) / 2;
    // The columns read from the left; their first lines on one level.
    double left = corner.x - requirementsWidth(lines, columns);
    for (const std::vector<std::string>& column : split) {
        double baseline = top;
        for (const std::string& line : column) {
            p.texts.push_back({{left + 1, baseline}, line, kTextHeight, 0, TextAnchor::Start});
            baseline -= kLineStep;
        }
        left += kRequirementsWidth + kRequirementsColumnGap;
    }
    return p;
}

}  // namespace veldrin::drawing
