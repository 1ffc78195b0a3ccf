// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/sizeseries.h"

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "calc/errors.h"
#include "calc/handlers.h"
#include "calc/numbertext.h"
#include "sheet/fields.h"
#include "standards/designstandards.h"
#include "standards/metricseries.h"

namespace veldrin::cli {
namespace {

using sheet::Field;

// The fields "Расчет" writes, in the order it writes them (the hint box, which it only
// empties, left out).
constexpr std::array kResultFields{
    fields::neckRadius,
    fields::backRadius,
    fields::leadRelief,
    fields::calibratingRelief,
    fields::calibratingReliefExtent,
    fields::cuttingLength,
    fields::leadConeLength,
    fields::leadConeAngle,
    fields::calibratingLength,
    fields::endDiameter,
    fields::landCount,
    fields::landWidth,
    fields::coreDiameter,
    fields::rakeAngle,
    fields::clearanceAngle,
    fields::baseRadius,
    fields::heelAngle,
    fields::majorDiameter,
    fields::pitchDiameter,
    fields::minorDiameter,
    fields::staggeredTeeth,
};

std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void printRow(const std::vector<std::string>& cells, bool csv, std::ostream& out) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0) out << (csv ? ',' : '\t');
        out << (csv ? csvField(cells[i]) : cells[i]);
    }
    out << (csv ? "\r\n" : "\n");
}

}  // namespace

void printSizeSeries(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator, bool fine,
                     bool csv, std::ostream& out) {
    bool headerPrinted = false;
    for (const standards::SeriesSize& size : standards::seriesSizes(fine)) {
        sheet::DesignSheet design = sheet;
        calc::CalculationState designState = state;
        design.setWriteObserver({});
        design.acceptUserText(fields::nominalDiameter, calc::numberToText(size.diameter, separator));
        design.acceptUserText(fields::pitch, calc::numberToText(size.pitch, separator));
        std::string error;
        try {
            calc::runHandler(calc::Handler::Button1Click, design, designState, separator);
        } catch (const calc::Failure& e) {
            error = calc::errorBoxText(e.what());
        }
        const standards::DesignStandards found = standards::lookUpStandards(design, separator);
        const auto pairs = standards::standardsPairs(found, {}, separator);
        if (!headerPrinted) {
            std::vector<std::string> header{"D", "P"};
            for (Field f : kResultFields) header.emplace_back(sheet::nameOf(f));
            for (const auto& pair : pairs) header.push_back(pair.first);
            header.emplace_back("error");
            printRow(header, csv, out);
            headerPrinted = true;
        }
        std::vector<std::string> row{design.text(fields::nominalDiameter), design.text(fields::pitch)};
        for (Field f : kResultFields)
            row.push_back(f == fields::staggeredTeeth ? (design.checked() ? "1" : "0") : design.text(f));
        for (const auto& pair : pairs) row.push_back(pair.second);
        row.push_back(error);
        printRow(row, csv, out);
    }
}

}  // namespace veldrin::cli
