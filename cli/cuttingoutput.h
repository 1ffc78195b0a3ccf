// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's "cutting" argument: what the "Режимы резания и прочность" window shows, as
// KEY=VALUE lines.

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "calc/calculationstate.h"
#include "sheet/designsheet.h"

namespace veldrin::cli {

inline constexpr std::string_view kCuttingHelp =
    R"(  cutting[=V]      prints the cutting conditions and the strength of the tap that the
                   last "Расчет" made, as KEY=VALUE lines: torque (Mкр of this tap of its
                   set, N·m), torque.whole (the whole thread by one tap), torque.yamawa
                   (the second source's figure for this tap), share (this tap's share of
                   the profile), force (empty: no source gives it), v, v.min, v.max (m/min),
                   n (rpm), feed (mm/rev), power (kW), Wp and Wp.core (mm³), tau and
                   tau.core (MPa), tau.allowed, safety and safety.section (empty
                   without cutting-tau: no source), then note
                   lines with the sources and the reasons for empty values. V picks the
                   cutting speed in m/min inside v.min..v.max; by default v.min. A design
                   not calculated, or outside the tables, prints why on stderr instead
  cutting-tau=T    the allowable shear stress [τ] of the tap's steel, T MPa, for the
                   cutting arguments after it (no source gives one, so the tool has
                   none of its own); they then print tau.allowed, safety ([τ] over tau
                   of the core circle), safety.section, and, when safety is below 1, a
                   warning line naming the remedies. cutting-tau= forgets it again
)";

struct PrintCutting {
    std::optional<double> speed;
};
// The designer's [τ] for the PrintCutting steps after it, up to the next one; an empty one
// forgets it.
struct SetCuttingAllowance {
    std::optional<double> allowedShear;
};
using CuttingStep = std::variant<PrintCutting, SetCuttingAllowance>;

// "cutting", "cutting=V" or "cutting-tau=T"; raises base::Refusal for a V that is not a
// number or a T that is not a positive one.
std::optional<CuttingStep> parseCuttingArgument(const std::string& arg, char separator);

// Prints the figures, checked against allowedShear where there is one, or the reason on err
// and returns false.
bool printCutting(const PrintCutting& step, std::optional<double> allowedShear, const sheet::DesignSheet& sheet,
                  const calc::CalculationState& state, char separator, std::ostream& out, std::ostream& err);

}  // namespace veldrin::cli
