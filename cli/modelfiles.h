// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tool's model writer for model-step and model-stl: the model program veldrin-model
// builds the solid and writes the file.

#include "cli/modeloutput.h"

namespace veldrin::cli {

void writeModel(const ModelOutput& output, const sheet::DesignSheet& sheet, const calc::CalculationState& state,
                char separator);

}  // namespace veldrin::cli
