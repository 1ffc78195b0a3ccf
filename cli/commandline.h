// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// veldrin-cli: the main window's handlers driven by arguments, one at a time, in order.

#include <functional>
#include <iosfwd>
#include <span>
#include <string>

#include "cli/drawingoutput.h"
#include "cli/modeloutput.h"

namespace veldrin::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitHandlerFailed = 1;
inline constexpr int kExitUsage = 2;

// Writes the report's lines as a laid-out PDF file at the path; raises std::runtime_error
// with a message for the user when it cannot. The tool's Qt part supplies it.
using ReportPdfWriter = std::function<void(std::span<const std::string> lines, const std::string& path)>;

// Runs the arguments (without the program name). localeSeparator is used unless the
// first arguments are "--separator C". Returns the exit status.
int runCommandLine(std::span<const std::string> args, char localeSeparator, std::ostream& out, std::ostream& err,
                   const ReportPdfWriter& writeReportPdf = {}, const ModelWriter& writeModel = {});

}  // namespace veldrin::cli
