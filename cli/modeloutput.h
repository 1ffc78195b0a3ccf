// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// model-step PATH and model-stl PATH: the tap's 3D solid from the sheet and the last
// "Расчет", as a STEP or STL file. The solid is built by the model program veldrin-model,
// which the tool's main part starts, so that the rest of the tool does not need it.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "calc/calculationstate.h"
#include "sheet/designsheet.h"

namespace veldrin::cli {

struct ModelOutput {
    enum class Format { Step, Stl };
    Format format;
    std::string path;
};

// The format an argument names ("model-step", "model-stl"), if it names one.
std::optional<ModelOutput::Format> modelFormatNamed(std::string_view argument);

// Builds the solid and writes it; raises std::runtime_error with the message for the
// user when there is no solid or the file cannot be written, and leaves no file then.
using ModelWriter = std::function<void(const ModelOutput& output, const sheet::DesignSheet& sheet,
                                       const calc::CalculationState& state, char separator)>;

}  // namespace veldrin::cli
