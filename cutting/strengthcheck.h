// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tap's strength against an allowable shear stress [τ] that the designer gives. No public
// source for the allowable stress of a tap's high-speed steel was found (docs/cutting.md lists
// where it was looked for), so the program has no [τ] of its own and never assumes one: with
// the designer's [τ] it gives the safety factor n = [τ] / τ, and a factor below one, a core
// stressed beyond [τ], is a warning that names what the designer can change.

#include <optional>
#include <string>
#include <string_view>

#include "cutting/cuttingconditions.h"

namespace veldrin::cutting {

// [τ] already holds the designer's margin, so τ may reach it but not pass it.
inline constexpr double kLeastSafety = 1;

// What a designer can do about a tap too weak for its torque, in the order the window names
// them: share the profile among more taps, thicken the core, leave more metal between fewer
// flutes, or run the machine tap slower.
inline constexpr std::string_view kRemedies =
    "комплект из большего числа метчиков, больший диаметр сердцевины dсер, меньше перьев (канавок), "
    "меньшая скорость машинного метчика";

struct StrengthCheck {
    double allowedShear = 0;   // [τ], MPa, as the designer gave it
    double safetyCore = 0;     // [τ] / τ over the core circle: the conservative factor the check uses
    double safetySection = 0;  // [τ] / τ over the section's Ip / (d/2), for comparison
    bool tooWeak = false;      // safetyCore below kLeastSafety
};

// Raises base::Refusal when allowedShear is not a positive finite number of MPa.
StrengthCheck checkStrength(const CuttingFigures& figures, double allowedShear);

// The strength check in words, as the window shows it and the tool notes it: the stresses,
// and either why there is no safety factor, or the factor, or the warning with kRemedies.
std::string strengthVerdict(const CuttingFigures& figures, const std::optional<StrengthCheck>& check, char separator);

}  // namespace veldrin::cutting
