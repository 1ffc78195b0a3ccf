// SPDX-License-Identifier: GPL-3.0-or-later
// veldrin-cli: the calculation without a window.

#include <iostream>
#include <string>
#include <vector>

#include "cli/commandline.h"
#include "cli/modelfiles.h"
#include "cli/qtmessages.h"
#include "cli/reportpdf.h"
#include "qt/localeseparator.h"

int main(int argc, char** argv) {
    veldrin::cli::keepQtMessagesOffStderr();
    std::vector<std::string> args(argv + 1, argv + argc);
    return veldrin::cli::runCommandLine(args, veldrin::qt::systemDecimalSeparator(), std::cout, std::cerr,
                                        veldrin::cli::writeReportPdf, veldrin::cli::writeModel);
}
