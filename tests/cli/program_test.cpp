// SPDX-License-Identifier: GPL-3.0-or-later
// The real veldrin-cli program, as a script runs it, on every worked example: its sheet
// and state read back field by field.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "tests/cli/printedfields.h"
#include "tests/support/workedexamples.h"

namespace veldrin::cli {
namespace {

using testsupport::WorkedExample;

struct ProgramRun {
    int status;
    std::string out;
};

// Appends arg to a shell command line in single quotes, a quote inside it as '\''.
void appendQuoted(std::string& command, std::string_view arg) {
    command.append(" '");
    for (char c : arg) {
        if (c == '\'') command.append("'\\''");
        else command.push_back(c);
    }
    command.push_back('\'');
}

// The program of this build tree, or the one VELDRIN_CLI_PROGRAM names (the package test
// runs these cases on the installed program).
const char* programUnderTest() {
    const char* named = std::getenv("VELDRIN_CLI_PROGRAM");
    return named && *named ? named : VELDRIN_CLI_PROGRAM;
}

// Runs the program with args under a locale whose separator is the point, so that only
// the "--separator ," of the arguments gives the comma.
ProgramRun runProgram(const std::vector<std::string>& args) {
    std::string command = "LC_ALL=C";
    appendQuoted(command, programUnderTest());
    for (const std::string& arg : args) appendQuoted(command, arg);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return {-1, {}};
    std::string out;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) out.append(buffer, n);
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

class ProgramTest : public ::testing::TestWithParam<WorkedExample> {};

TEST_P(ProgramTest, PrintsEveryResultFieldAndTheState) {
    const ProgramRun r = runProgram(test::argumentsFor(GetParam()));
    EXPECT_EQ(r.status, 0);
    test::expectPrinted(test::printedFields(r.out), test::printedResultsOf(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Examples, ProgramTest, ::testing::ValuesIn(testsupport::workedExamples()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace veldrin::cli
