// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The manufacturing requirements of the drawing's block: the centre holes as the datum,
// the radial runout, the roughness, the hardness, the marking and the general tolerances.
// Each is worded by the program from the sources it names, with an empty place ("___")
// where no public source at hand gives the value, for the designer to fill; the designer's
// own wording, kept in the design by the requirement's key, stands in its place.

#include <string>
#include <string_view>
#include <vector>

#include "calc/calculationstate.h"
#include "sheet/designsheet.h"

namespace veldrin::drawing {

// Where the designer fills in what no source gave.
inline constexpr std::string_view kEmptyPlace = "___";

struct ManufacturingRequirement {
    std::string_view key;    // the design file's name for it: "hardness"
    std::string_view title;  // as the drawing window lists it: "Твердость"
    std::string proposed;    // the program's wording
    std::string text;        // the designer's wording where there is one, else the program's
};

// In the order the block numbers them.
std::vector<ManufacturingRequirement> manufacturingRequirements(const sheet::DesignSheet& sheet,
                                                                const calc::CalculationState& state);

}  // namespace veldrin::drawing
