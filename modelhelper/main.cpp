// SPDX-License-Identifier: GPL-3.0-or-later
// veldrin-model: builds the tap's solid for the window and the tool (see
// modelio/helperprotocol.h for its arguments and answers).

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "modelhelper/helperrun.h"

int main(int argc, char** argv) {
    // stdout carries the solid's bytes alone: a library that prints there prints to
    // nowhere instead.
    const int meshOutput = ::dup(STDOUT_FILENO);
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (meshOutput < 0 || nowhere < 0 || ::dup2(nowhere, STDOUT_FILENO) < 0) return 1;
    ::close(nowhere);
    return veldrin::modelhelper::runHelper(std::vector<std::string>(argv + 1, argv + argc), meshOutput);
}
