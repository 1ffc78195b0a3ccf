// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/runsteps.h"

#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "base/refusal.h"
#include "calc/calculationstate.h"
#include "calc/errors.h"
#include "calc/numbertext.h"
#include "calc/statevalues.h"
#include "cli/designfilecommands.h"
#include "cli/drawingoutput.h"
#include "designfile/textescape.h"
#include "report/reportlines.h"
#include "sheet/designsheet.h"
#include "sheet/fields.h"

namespace veldrin::cli {
namespace {

void printSheet(const sheet::DesignSheet& sheet, std::ostream& out) {
    for (const sheet::FieldSpec& spec : sheet::allFields()) {
        out << spec.name << '=';
        if (spec.kind == sheet::FieldKind::Flag) out << (sheet.checked() ? '1' : '0');
        else out << designfile::escapeText(sheet.text(spec.field));
        out << '\n';
    }
}

void printState(const calc::CalculationState& s, char separator, std::ostream& out) {
    for (const calc::StateValue& entry : calc::kStateValues)
        std::visit([&](auto member) { out << entry.name << '=' << calc::numberToText(s.*member, separator) << '\n'; },
                   entry.member);
}

// One call operator a kind of step; each returns false when the step failed and has said why.
struct StepRunner {
    char separator = '.';
    std::ostream& out;
    std::ostream& err;
    const ReportPdfWriter& writeReportPdf;
    const ModelWriter& writeModel;
    sheet::DesignSheet sheet{};
    calc::CalculationState state{};
    StandardsSession standardsSession{};
    std::optional<double> allowedShear{};  // the designer's [τ] for the cutting steps, MPa

    bool operator()(const Assignment& a) {
        if (a.field == fields::staggeredTeeth) sheet.acceptUserCheck(a.text == "1");
        else sheet.acceptUserText(a.field, a.text);
        return true;
    }
    bool operator()(calc::Handler handler) {
        try {
            calc::runHandler(handler, sheet, state, separator);
            return true;
        } catch (const calc::Failure& e) {
            err << calc::errorBoxText(e.what()) << '\n';
            return false;
        }
    }
    bool operator()(PrintSheet) {
        printSheet(sheet, out);
        return true;
    }
    bool operator()(PrintState) {
        printState(state, separator, out);
        return true;
    }
    bool operator()(PrintReport) {
        for (const std::string& line : report::reportLines(sheet, state)) out << line << '\n';
        return true;
    }
    bool operator()(const StandardsStep& step) { return standardsSession.run(step, sheet, state, separator, out, err); }
    bool operator()(const PrintCutting& step) {
        return printCutting(step, allowedShear, sheet, state, separator, out, err);
    }
    bool operator()(const SetCuttingAllowance& allowance) {
        allowedShear = allowance.allowedShear;
        return true;
    }
    bool operator()(const DrawingOutput& output) {
        try {
            // The window asks before a drawing that lacks sizes goes out; the tool says so.
            if (const std::string missing = writeDrawing(output, sheet, state, separator); !missing.empty())
                err << "veldrin-cli: " << missing << '\n';
            return true;
        } catch (const NoDrawing& e) {
            err << e.what() << '\n';
        } catch (const base::Refusal& e) {
            err << "veldrin-cli: " << e.what() << '\n';
        }
        return false;
    }
    bool operator()(const ModelOutput& output) {
        try {
            if (!writeModel) throw std::runtime_error("veldrin-cli: this build cannot write 3D models");
            writeModel(output, sheet, state, separator);
            return true;
        } catch (const std::runtime_error& e) {
            err << e.what() << '\n';
            return false;
        }
    }
    bool operator()(const LoadDesign& load) { return loadDesignFile(load.path, sheet, state, err); }
    bool operator()(const SaveDesign& save) { return saveDesignFile(save.path, sheet, state, err); }
    bool operator()(const WriteReportPdf& pdf) {
        try {
            if (!writeReportPdf) throw std::runtime_error("this build cannot write PDF files");
            writeReportPdf(report::reportLines(sheet, state), pdf.path);
            return true;
        } catch (const std::runtime_error& e) {
            err << "veldrin-cli: " << e.what() << '\n';
            return false;
        }
    }
};

}  // namespace

int runSteps(std::span<const Step> steps, char separator, std::ostream& out, std::ostream& err,
             const ReportPdfWriter& writeReportPdf, const ModelWriter& writeModel) {
    StepRunner runner{separator, out, err, writeReportPdf, writeModel};
    int status = kExitOk;
    for (const Step& step : steps)
        if (!std::visit(runner, step)) status = kExitHandlerFailed;
    return status;
}

}  // namespace veldrin::cli
