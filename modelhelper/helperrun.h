// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One run of the model program: the design read, the solid built and sent or written.

#include <string>
#include <vector>

namespace veldrin::modelhelper {

// Runs the program on its arguments (modelio/helperprotocol.h) and returns its exit
// status. meshOutput is the descriptor the built solid goes to: the program's stdout as
// it was started, before anything a library prints there was sent elsewhere.
int runHelper(const std::vector<std::string>& args, int meshOutput);

}  // namespace veldrin::modelhelper
