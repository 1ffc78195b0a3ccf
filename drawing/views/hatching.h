// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Section hatching (ГОСТ 2.306, metals): thin parallel lines at 45 degrees, clipped to
// the cut surface.

#include <vector>

#include "drawing/picture.h"

namespace veldrin::drawing {

// Lines at 45 degrees, `spacing` apart, inside the closed polygon (even-odd rule).
std::vector<Segment> hatching(const std::vector<Point>& polygon, double spacing);

// The hatching broken under the texts (ГОСТ 2.306: a number on a section interrupts the
// hatching), clear of each text's box by margin.
std::vector<Segment> brokenUnder(const std::vector<Segment>& lines, const std::vector<Text>& texts, double margin);

}  // namespace veldrin::drawing
