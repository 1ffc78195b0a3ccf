// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawings of the series whose numbers are still crowded: a number crossed by a line or
// touching another, measured with the text widths of DejaVu Sans Oblique: the two flute
// radii of large two-radius sections, and one square's side. The sweep holds every other drawing clear and fails
// when one of these becomes clear, so that the list only ever shrinks.

#include <array>
#include <string_view>

namespace veldrin::test {

inline constexpr std::array<std::string_view, 3> kCrowdedDrawings{{
    "M33x3,5 2х-радиусная гаечный сквозное",
    "M36x2 2х-радиусная гаечный сквозное",
    "M36x3 2х-радиусная гаечный сквозное",
}};

}  // namespace veldrin::test
