// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/sheet/threadtable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

#include "drawing/drawnnumber.h"
#include "drawing/sheet/fittedtext.h"
#include "drawing/sheet/placeinset.h"
#include "drawing/sheet/titleblock.h"
#include "sheet/fields.h"
#include "standards/taplimits.h"

namespace veldrin::drawing {
namespace {

using sheet::Field;

constexpr double kRowHeight = 7;
// Parameter, nominal, largest and least size.
constexpr std::array<double, 5> kColumns{0, 54, 76, 98, kThreadTableWidth};

std::optional<double> numberOf(const sheet::DesignSheet& sheet, Field field) {
    std::string_view text = sheet.text(field);
    // "±25", as "Перенести в лист" writes alfa/2.
    if (text.starts_with("\u00B1")) text.remove_prefix(std::string_view("\u00B1").size());
    return numberIn(text);
}

std::string size(double millimetres) { return drawnNumber(millimetres, kThreadDecimals); }
std::string micrometres(long um) { return size(static_cast<double>(um) / 1000); }

// One limit: the sheet's deviation from the nominal, else the standard's size, else not found.
struct Limit {
    std::string text;
    bool found = true;
};
Limit limitOf(const sheet::DesignSheet& sheet, Field deviation, double nominal, std::optional<long> standard) {
    if (const std::optional<double> value = numberOf(sheet, deviation)) return {size(nominal + *value)};
    if (standard) return {micrometres(*standard)};
    return {std::string(kNotFound), false};
}
Limit standardOnly(std::optional<long> standard) {
    if (standard) return {micrometres(*standard)};
    return {std::string(kNotFound), false};
}

ThreadTableRow row(std::string parameter, std::string nominal, const Limit& upper, const Limit& lower,
                   std::string_view what) {
    std::string missing;
    if (!upper.found && !lower.found) missing = std::string(what);
    else if (!upper.found) missing = "наибольший " + std::string(what);
    else if (!lower.found) missing = "наименьший " + std::string(what);
    return {std::move(parameter), std::move(nominal), upper.text, lower.text, std::move(missing)};
}

// The class's limits for a single or finishing tap of class 1 to 3.
std::optional<standards::TapLimits> classLimits(const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    if (isRoughOrMiddle(state)) return std::nullopt;
    const std::optional<double> tapClass = numberIn(sheet.text(fields::accuracyClass));
    if (!tapClass || *tapClass != std::round(*tapClass)) return std::nullopt;
    return standards::tapLimits(state.nominalDiameter, state.pitch, static_cast<int>(*tapClass));
}

}  // namespace

std::vector<ThreadTableRow> threadTable(const sheet::DesignSheet& sheet, const calc::CalculationState& state) {
    const std::optional<standards::TapLimits> limits = classLimits(sheet, state);
    const auto member = [&](std::optional<long> standards::TapLimits::*m) {
        return limits ? (*limits).*m : std::nullopt;
    };
    const auto sizeOf = [&](long standards::TapLimits::*m) {
        return limits ? std::optional<long>((*limits).*m) : std::nullopt;
    };
    const Limit none{std::string(kNoLimit)};
    std::vector<ThreadTableRow> rows;
    rows.push_back({"Резьба", threadDesignation(state), "", "", ""});
    const Limit dUpper = numberOf(sheet, fields::majorDiameterUpperDeviation)
                             ? limitOf(sheet, fields::majorDiameterUpperDeviation, state.d, {})
                             : none;
    rows.push_back(
        row("Наружный диаметр d", size(state.d), dUpper,
            limitOf(sheet, fields::majorDiameterLowerDeviation, state.d, member(&standards::TapLimits::dMin)), "d"));
    rows.push_back(
        row("Средний диаметр d2", size(state.d2),
            limitOf(sheet, fields::pitchDiameterUpperDeviation, state.d2, sizeOf(&standards::TapLimits::d2Max)),
            limitOf(sheet, fields::pitchDiameterLowerDeviation, state.d2, sizeOf(&standards::TapLimits::d2Min)), "d2"));
    rows.push_back(
        row("Внутренний диаметр d1", size(state.d1), standardOnly(member(&standards::TapLimits::d1Max)), none, "d1"));
    Limit pitchUp{std::string(kNotFound), false}, pitchDown = pitchUp;
    if (const std::optional<double> half = numberOf(sheet, fields::pitchDeviation)) {
        pitchUp = {size(state.pitch + std::abs(*half))};
        pitchDown = {size(state.pitch - std::abs(*half))};
    }
    rows.push_back(row("Шаг P", size(state.pitch), pitchUp, pitchDown, "TP/2"));
    std::optional<double> minutes = numberOf(sheet, fields::halfAngleDeviation);
    if (!minutes && limits && limits->halfAngleMinutes) minutes = *limits->halfAngleMinutes;
    Limit angleUp{std::string(kNotFound), false}, angleDown = angleUp;
    if (minutes) {
        angleUp = {degreesAndMinutes(30 + std::abs(*minutes) / 60)};
        angleDown = {degreesAndMinutes(30 - std::abs(*minutes) / 60)};
    }
    rows.push_back(row("Половина угла профиля \u03B1/2", "30\u00B0", angleUp, angleDown, "\u03B1/2"));
    return rows;
}

std::string notFoundNote(const std::vector<ThreadTableRow>& rows, const calc::CalculationState& state) {
    std::string names;
    for (const ThreadTableRow& r : rows) {
        if (r.missing.empty()) continue;
        if (!names.empty()) names += ", ";
        names += r.missing;
    }
    if (names.empty()) return {};
    // ГОСТ 16925-93 and ГОСТ 3266-81 are not in any public copy found; ISO 2857's pitch
    // tolerance (Amd 2) is not legible in the one found.
    const std::string whose = isRoughOrMiddle(state) ? " (черновой и средний метчики комплекта)" : "";
    return "Нет в открытых источниках" + whose + ": " + names + ".";
}

double threadTableHeight(const std::vector<ThreadTableRow>& rows) {
    return kRowHeight * static_cast<double>(rows.size() + 1);
}

// Every cell in the one text height that the tightest of them allows, as a table reads
// best when its rows look alike.
Picture threadTablePicture(const std::vector<ThreadTableRow>& rows, Point corner) {
    Picture p;
    const double left = corner.x - kThreadTableWidth;
    const double bottom = corner.y - threadTableHeight(rows);
    std::vector<std::array<std::string, 4>> cells{{"Параметр", "Номинал", "Наиб.", "Наим."}};
    for (const ThreadTableRow& row : rows) cells.push_back({row.parameter, row.nominal, row.upper, row.lower});
    const auto boxOf = [&](std::size_t row, std::size_t column) {
        const double top = corner.y - kRowHeight * static_cast<double>(row);
        return Box{{left + kColumns[column], top - kRowHeight}, {left + kColumns[column + 1], top}};
    };
    double height = kFontHeights[2];
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < 4; ++c)
            for (const Text& t : fittedText(cells[r][c], boxOf(r, c), height, TextAnchor::Start))
                height = std::min(height, t.height);
    for (std::size_t r = 0; r < cells.size(); ++r)
        for (std::size_t c = 0; c < 4; ++c) {
            const TextAnchor anchor = r > 0 && c == 0 ? TextAnchor::Start : TextAnchor::Middle;
            for (const Text& t : fittedText(cells[r][c], boxOf(r, c), height, anchor)) p.texts.push_back(t);
        }
    // ГОСТ 2.303: the table's outline and heading rule thick, the other rules thin.
    for (std::size_t i = 0; i <= rows.size() + 1; ++i) {
        const double y = corner.y - kRowHeight * static_cast<double>(i);
        const bool thick = i == 0 || i == 1 || i == rows.size() + 1;
        p.segments.push_back({{left, y}, {corner.x, y}, thick ? LineType::Outline : LineType::Thin});
    }
    for (double x : kColumns) p.segments.push_back({{left + x, bottom}, {left + x, corner.y}, LineType::Outline});
    return p;
}

}  // namespace veldrin::drawing
