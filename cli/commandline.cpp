// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/commandline.h"

#include <optional>
#include <ostream>
#include <string_view>
#include <vector>

#include "base/refusal.h"
#include "calc/handlers.h"
#include "cli/cuttingoutput.h"
#include "cli/runsteps.h"
#include "cli/standardsargs.h"

namespace veldrin::cli {
namespace {

using sheet::Field;

const std::string kHelp =
    R"(Usage: veldrin-cli [--separator C] ARGUMENT...

Runs the handlers of Велдрин, the tap design calculator, on a design sheet that starts
with the window's default texts. The arguments are taken in order:

  NAME=TEXT        sets field NAME (Edit1..Edit44, ComboBox1..ComboBox9, Memo1) to TEXT as
                   a user would type or pick it; CheckBox1=1 ticks the flag, CheckBox1=0
                   clears it. A choice list takes only one of its items or the empty text.
  Button1Click     "Расчет": the calculation
  ComboBox1Change  the hint for the tap type
  ComboBox4Change  the accuracy class for the tolerance field
  ComboBox6Change  the cutting-part material for the workpiece material
  Edit4Click       the azmin hint
  sheet            prints every field as NAME=TEXT, one a line (a line break as \n, a
                   carriage return as \r, a backslash as \\, as design files write them)
  state            prints the calculation state as NAME=VALUE, one a line
  report           prints the lines of the printed report ("Печать"), one a line
  report-pdf PATH  writes the report to the PDF file PATH as an A4 printer prints it:
                   an A4 page whose text starts at the printable area of the Generic
                   PDF printer (margins 6.35 mm left and right, 12.7 mm top and
                   bottom), 1200 dpi, the report font; the same lines, cut lines and
                   page breaks as "Печать" on such a printer
  drawing-svg PATH writes the working drawing's whole sheet (views with their sizes and
                   limits, frame, title block, thread table, technical requirements)
                   to the SVG file PATH, in millimetres at true size
  drawing-dxf PATH the same drawing to the DXF file PATH (AutoCAD 2000) for CAD
                   programs: the views at true size in model space with DIMENSION and
                   HATCH entities, the sheet in paper space with a viewport a view
  drawing-pdf PATH the same sheet, A4, A3 or A2, to the PDF file PATH;
                   all three need a "Расчет" that succeeded, else they print why on
                   stderr and write no file
  model-step PATH  writes the tap's 3D solid (thread, lead cone, flutes, neck, shank and
                   square) to the STEP file PATH, for CAD
  model-stl PATH   writes the solid's surface as triangles to the binary STL file PATH;
                   both need a "Расчет" that succeeded, else they print why on stderr
                   and write no file
  load PATH        replaces the sheet and the calculation state with the design file
                   PATH (.veldrin); a file that cannot be read changes nothing
  save PATH        writes the sheet and the calculation state to the design file PATH;
                   a failed save leaves any old file as it was
)" + std::string(kStandardsHelp) +
    std::string(kCuttingHelp) +
    R"(
  --separator C    (first) the decimal separator; by default the one of the user's
                   locale (LC_ALL, LC_NUMERIC, LANG), a point where it gives none
  --help           this text

A handler that fails prints the error box's message on stderr and the tool goes on with
the next argument; so does a file that cannot be read or written. Exit status: 0 when
every handler and file succeeded, 1 when one failed, 2 for a usage error (nothing is run
then).

Example: veldrin-cli --separator , Edit2=10 ComboBox3=1 "ComboBox8=3х шт/черновой" Button1Click sheet
)";

// The arguments that take the next argument as a file name.
std::optional<Step> pathStep(const std::string& arg, std::string path) {
    if (arg == "report-pdf") return WriteReportPdf{std::move(path)};
    if (arg == "load") return LoadDesign{std::move(path)};
    if (arg == "save") return SaveDesign{std::move(path)};
    if (const std::optional<qt::DrawingFileFormat> format = drawingFormatNamed(arg))
        return DrawingOutput{*format, std::move(path)};
    if (const std::optional<ModelOutput::Format> format = modelFormatNamed(arg))
        return ModelOutput{*format, std::move(path)};
    return std::nullopt;
}

Step parseStep(const std::string& arg) {
    const std::size_t eq = arg.find('=');
    if (eq != std::string::npos) {
        const std::string_view name(arg.data(), eq);
        std::string text = arg.substr(eq + 1);
        const std::optional<Field> field = sheet::fieldNamed(name);
        if (!field) throw base::Refusal("unknown field '" + std::string(name) + "'");
        const sheet::FieldKind kind = sheet::specOf(*field).kind;
        if (kind == sheet::FieldKind::Flag && text != "0" && text != "1")
            throw base::Refusal("CheckBox1 takes 0 or 1, not '" + text + "'");
        if (kind == sheet::FieldKind::ChoiceList && !text.empty() && !sheet::isItemOf(*field, text))
            throw base::Refusal("'" + text + "' is not an item of " + std::string(name));
        return Assignment{*field, std::move(text)};
    }
    if (arg == "sheet") return PrintSheet{};
    if (arg == "state") return PrintState{};
    if (arg == "report") return PrintReport{};
    if (const std::optional<calc::Handler> handler = calc::handlerNamed(arg)) return *handler;
    throw base::Refusal("unknown argument '" + arg + "'");
}

}  // namespace

int runCommandLine(std::span<const std::string> args, char localeSeparator, std::ostream& out, std::ostream& err,
                   const ReportPdfWriter& writeReportPdf, const ModelWriter& writeModel) {
    char separator = localeSeparator;
    std::vector<Step> steps;
    try {
        std::size_t i = 0;
        if (!args.empty() && args[0] == "--help") {
            out << kHelp;
            return kExitOk;
        }
        if (!args.empty() && args[0] == "--separator") {
            if (args.size() < 2 || args[1].size() != 1) throw base::Refusal("--separator takes one character");
            separator = args[1][0];
            i = 2;
        }
        for (; i < args.size(); ++i) {
            if (std::optional<StandardsStep> standardsStep = parseStandardsArgument(args, i)) {
                steps.emplace_back(std::move(*standardsStep));
                continue;
            }
            if (std::optional<CuttingStep> cuttingStep = parseCuttingArgument(args[i], separator)) {
                std::visit([&steps](const auto& c) { steps.emplace_back(c); }, *cuttingStep);
                continue;
            }
            if (!pathStep(args[i], {})) {
                steps.push_back(parseStep(args[i]));
                continue;
            }
            if (i + 1 == args.size()) throw base::Refusal(args[i] + " takes a file name");
            steps.push_back(*pathStep(args[i], args[i + 1]));
            ++i;
        }
    } catch (const base::Refusal& e) {
        // Refused while reading the arguments, before any has run: a usage error.
        err << "veldrin-cli: " << e.what() << "\nTry 'veldrin-cli --help'.\n";
        return kExitUsage;
    }

    return runSteps(steps, separator, out, err, writeReportPdf, writeModel);
}

}  // namespace veldrin::cli
