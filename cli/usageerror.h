// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A command line the tool will not run: an unknown argument, a bad value, a missing file
// name. The message names the argument at fault; the tool prints it after its own name,
// points to --help and exits with status 2 before it runs any argument.

#include <stdexcept>

namespace veldrin::cli {

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace veldrin::cli
