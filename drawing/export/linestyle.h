// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How each line type looks on the sheet, in sheet millimetres (ГОСТ 2.303: the thick
// line s from 0.5 to 1.4 mm, thin lines s/3 to s/2; dash-dot dashes 5 to 30 mm with gaps
// of 3 to 5 mm).

#include <array>
#include <span>

#include "drawing/picture.h"

namespace veldrin::drawing {

inline constexpr double kThickLine = 0.7;
inline constexpr double kThinLine = 0.3;

inline double lineWidth(LineType type) { return type == LineType::Outline ? kThickLine : kThinLine; }

// Dash, gap, dot, gap for the centre lines; empty for continuous lines.
inline constexpr std::array<double, 4> kCentreDashes{12, 3, 1, 3};
inline std::span<const double> dashPattern(LineType type) {
    return type == LineType::Centre ? std::span<const double>(kCentreDashes) : std::span<const double>();
}

}  // namespace veldrin::drawing
