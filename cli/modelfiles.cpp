// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/modelfiles.h"

#include <QCoreApplication>
#include <optional>
#include <stdexcept>

#include "designfile/designformat.h"
#include "qt/modelprocess.h"
#include "qt/qtext.h"

namespace veldrin::cli {

void writeModel(const ModelOutput& output, const sheet::DesignSheet& sheet, const calc::CalculationState& state,
                char separator) {
    // The process needs an application object; the tool makes one for this run when it has
    // none, as for its PDF files.
    char name[] = "veldrin-cli";
    char* argv[] = {name, nullptr};
    int argc = 1;
    std::optional<QCoreApplication> app;
    if (!QCoreApplication::instance()) app.emplace(argc, argv);

    modelio::HelperRequest request;
    request.output =
        output.format == ModelOutput::Format::Step ? modelio::HelperOutput::Step : modelio::HelperOutput::Stl;
    request.path = output.path;
    request.separator = separator;
    qt::ModelProcess process(request, designfile::formatDesign(sheet, state), {}, {});
    const qt::ModelProcess::Outcome outcome = process.run();
    if (!outcome.done) throw std::runtime_error(qt::toStdString(outcome.message));
}

}  // namespace veldrin::cli
