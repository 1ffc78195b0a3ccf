// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/cli/printedfields.h"

#include <gtest/gtest.h>

#include <sstream>

#include "calc/numbertext.h"
#include "sheet/field.h"

namespace veldrin::cli::test {

std::vector<std::pair<std::string, std::string>> printedLines(const std::string& out) {
    std::vector<std::pair<std::string, std::string>> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) {
            ADD_FAILURE() << "not a NAME=TEXT line: '" << line << "'";
            continue;
        }
        lines.emplace_back(line.substr(0, equals), line.substr(equals + 1));
    }
    return lines;
}

std::map<std::string, std::string> printedFields(const std::string& out) {
    std::map<std::string, std::string> fields;
    for (auto& [name, text] : printedLines(out))
        if (!fields.emplace(name, text).second) ADD_FAILURE() << name << " printed twice";
    return fields;
}

void expectPrinted(const std::map<std::string, std::string>& printed,
                   const std::map<std::string, std::string>& expected) {
    for (const auto& [name, text] : expected) {
        const auto it = printed.find(name);
        if (it == printed.end()) ADD_FAILURE() << name << " not printed";
        else EXPECT_EQ(it->second, text) << name;
    }
}

std::vector<std::string> argumentsFor(const testsupport::WorkedExample& example) {
    std::vector<std::string> args{"--separator", ","};
    for (const auto& [field, text] : example.inputs) {
        std::string& arg = args.emplace_back(sheet::nameOf(field));
        arg.append("=").append(text);
    }
    for (const char* command : {"Button1Click", "sheet", "state"}) args.emplace_back(command);
    return args;
}

std::map<std::string, std::string> printedResultsOf(const testsupport::WorkedExample& example) {
    std::map<std::string, std::string> expected;
    for (const auto& [field, text] : example.results) expected.emplace(sheet::nameOf(field), text);
    expected.emplace("CheckBox1", "0");
    expected.emplace("d", calc::numberToText(example.d, ','));
    expected.emplace("passes", std::to_string(example.passes));
    return expected;
}

}  // namespace veldrin::cli::test
