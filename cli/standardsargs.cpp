// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/standardsargs.h"

#include <ostream>

#include "base/refusal.h"
#include "cli/sizeseries.h"
#include "standards/designstandards.h"

namespace veldrin::cli {
namespace {

bool fill(const standards::DesignStandards& result, const std::string& nut, sheet::DesignSheet& sheet, char separator,
          std::ostream& err) {
    if (!result.error.empty()) {
        err << "veldrin-cli: " << result.error << '\n';
        return false;
    }
    if (!nut.empty() && standards::chosenNut(result, nut) == nullptr) {
        err << "veldrin-cli: " << nut << " is not a field of ComboBox4's item\n";
        return false;
    }
    // The makers' class of an item of class 4 is written only for a field named in so many words.
    const bool unaskedClassFour = nut.empty() && standards::writesMakersClass(result, nut);
    if (unaskedClassFour)
        err << "veldrin-cli: class 4: name the nut field with nut=FIELD to write the makers' class of its limits\n";
    const std::vector<standards::FieldWrite> writes =
        unaskedClassFour ? standards::bodyWrites(result, separator) : standards::fieldWrites(result, nut, separator);
    if (writes.empty()) {
        for (const std::string& note : standards::notesFor(result, nut, separator))
            err << "veldrin-cli: " << note << '\n';
        return false;
    }
    if (const std::string warning = standards::bodyWarning(result, separator); !warning.empty())
        err << "veldrin-cli: " << warning << '\n';
    const std::vector<sheet::Field> replaced = standards::fieldsHoldingWork(sheet, writes);
    if (!replaced.empty()) {
        err << "veldrin-cli: replaced";
        for (sheet::Field f : replaced) err << ' ' << sheet::nameOf(f);
        err << '\n';
    }
    standards::applyWrites(sheet, writes);
    if (const std::string lx = standards::untransferredShankLength(result); !lx.empty())
        err << "veldrin-cli: " << lx << '\n';
    return true;
}

}  // namespace

std::optional<StandardsStep> parseStandardsArgument(std::span<const std::string> args, std::size_t& i) {
    const std::string& arg = args[i];
    if (arg == "standards") return StandardsStep{StandardsStep::Kind::Print, {}};
    if (arg == "StandardsFill") return StandardsStep{StandardsStep::Kind::Fill, {}};
    if (arg.starts_with("nut=")) {
        std::string name = arg.substr(4);
        if (!standards::parseNutField(name)) throw base::Refusal("'" + name + "' is not a nut tolerance field");
        return StandardsStep{StandardsStep::Kind::ChooseNut, std::move(name)};
    }
    if (arg.starts_with("body=")) {
        const std::optional<standards::BodyStandard> body = standards::bodyStandardNamed(arg.substr(5));
        if (!body)
            throw base::Refusal("'" + arg.substr(5) + "' is not a tap body: none, DIN371, DIN376, DIN374 or ISO529");
        StandardsStep step{StandardsStep::Kind::ChooseBody, {}};
        step.body = *body;
        return step;
    }
    if (arg != "series") return std::nullopt;
    StandardsStep step{StandardsStep::Kind::Series, {}};
    while (i + 1 < args.size() && (args[i + 1] == "--fine" || args[i + 1] == "--csv")) {
        if (args[++i] == "--fine") step.fine = true;
        else step.csv = true;
    }
    return step;
}

bool StandardsSession::run(const StandardsStep& step, sheet::DesignSheet& sheet, calc::CalculationState& state,
                           char separator, std::ostream& out, std::ostream& err) {
    switch (step.kind) {
        case StandardsStep::Kind::ChooseNut: nut_ = step.nut; return true;
        case StandardsStep::Kind::ChooseBody: body_ = step.body; return true;
        case StandardsStep::Kind::Fill:
            return fill(standards::lookUpStandards(sheet, separator, body_), nut_, sheet, separator, err);
        case StandardsStep::Kind::Series:
            printSizeSeries(sheet, state, separator, step.fine, step.csv, out);
            return true;
        case StandardsStep::Kind::Print: break;
    }
    const standards::DesignStandards result = standards::lookUpStandards(sheet, separator, body_);
    if (!result.error.empty()) {
        err << "veldrin-cli: " << result.error << '\n';
        return false;
    }
    for (const auto& [key, value] : standards::standardsPairs(result, nut_, separator))
        out << key << '=' << value << '\n';
    if (!nut_.empty() && standards::chosenNut(result, nut_) == nullptr) {
        err << "veldrin-cli: " << nut_ << " is not a field of ComboBox4's item\n";
        return false;
    }
    for (const std::string& note : standards::notesFor(result, nut_, separator)) out << "note=" << note << '\n';
    return true;
}

}  // namespace veldrin::cli
