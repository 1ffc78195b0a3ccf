#pragma once
// veldrin-cli: the main window's handlers driven by arguments, one at a time, in order.

#include <iosfwd>
#include <span>
#include <string>

namespace veldrin::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitHandlerFailed = 1;
inline constexpr int kExitUsage = 2;

// Runs the arguments (without the program name). localeSeparator is used unless the
// first arguments are "--separator C". Returns the exit status.
int runCommandLine(std::span<const std::string> args, char localeSeparator, std::ostream& out, std::ostream& err);

}  // namespace veldrin::cli
