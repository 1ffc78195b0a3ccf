// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The calculation state's values by name, in the order veldrin-cli's `state` prints them
// and a design file lists them (there each name follows "state.").

#include <array>
#include <cstdint>
#include <string_view>
#include <variant>

#include "calc/calculationstate.h"

namespace veldrin::calc {

using StateMember = std::variant<double CalculationState::*, std::uint8_t CalculationState::*, int CalculationState::*>;

struct StateValue {
    std::string_view name;
    StateMember member;
};

inline constexpr std::array<StateValue, 26> kStateValues{{
    {"Sv", &CalculationState::strength},
    {"gamma", &CalculationState::gamma},
    {"alfa", &CalculationState::alfa},
    {"P", &CalculationState::pitch},
    {"D", &CalculationState::nominalDiameter},
    {"z", &CalculationState::z},
    {"dcore", &CalculationState::coreDiameter},
    {"F", &CalculationState::landWidth},
    {"Rsh", &CalculationState::neckRadius},
    {"d1", &CalculationState::d1},
    {"d2", &CalculationState::d2},
    {"d", &CalculationState::d},
    {"cosgamma", &CalculationState::cosGamma},
    {"R", &CalculationState::baseRadius},
    {"ny", &CalculationState::ny},
    {"r", &CalculationState::backRadius},
    {"Lk", &CalculationState::calibratingLength},
    {"L1", &CalculationState::leadConeLength},
    {"dt", &CalculationState::endDiameter},
    {"fi", &CalculationState::fi},
    {"az", &CalculationState::az},
    {"azmin", &CalculationState::azmin},
    {"Kr", &CalculationState::relief},
    {"passes", &CalculationState::passes},
    {"type", &CalculationState::tapTypeItem},
    {"set", &CalculationState::setItem},
}};

}  // namespace veldrin::calc
