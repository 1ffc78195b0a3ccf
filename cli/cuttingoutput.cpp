// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cuttingoutput.h"

#include <cmath>
#include <ostream>

#include "base/refusal.h"
#include "calc/numbertext.h"
#include "cutting/cuttingconditions.h"
#include "cutting/strengthcheck.h"

namespace veldrin::cli {

namespace {

// The number text is for, or nothing where it is not a finite number.
std::optional<double> finiteNumber(const std::string& text, char separator) {
    try {
        const long double value = calc::textToNumber(text, separator);
        if (std::isfinite(value)) return static_cast<double>(value);
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

}  // namespace

std::optional<CuttingStep> parseCuttingArgument(const std::string& arg, char separator) {
    if (arg == "cutting") return PrintCutting{};
    if (arg.starts_with("cutting=")) {
        const std::string text = arg.substr(8);
        if (const std::optional<double> speed = finiteNumber(text, separator)) return PrintCutting{speed};
        throw base::Refusal("cutting takes a cutting speed in m/min, not '" + text + "'");
    }
    if (arg.starts_with("cutting-tau=")) {
        const std::string text = arg.substr(12);
        if (text.empty()) return SetCuttingAllowance{};
        if (const std::optional<double> allowed = finiteNumber(text, separator); allowed && *allowed > 0)
            return SetCuttingAllowance{allowed};
        throw base::Refusal("cutting-tau takes a positive allowable shear stress in MPa, not '" + text + "'");
    }
    return std::nullopt;
}

bool printCutting(const PrintCutting& step, std::optional<double> allowedShear, const sheet::DesignSheet& sheet,
                  const calc::CalculationState& state, char separator, std::ostream& out, std::ostream& err) {
    try {
        const cutting::CuttingFigures figures = cutting::cuttingFigures(sheet, state, separator, step.speed);
        std::optional<cutting::StrengthCheck> check;
        if (allowedShear) check = cutting::checkStrength(figures, *allowedShear);
        for (const auto& [key, value] : cutting::cuttingValues(figures, separator, check ? &*check : nullptr))
            out << key << '=' << value << '\n';
        return true;
    } catch (const base::Refusal& e) {
        err << "veldrin-cli: Нет режимов резания: " << e.what() << '\n';
        return false;
    }
}

}  // namespace veldrin::cli
