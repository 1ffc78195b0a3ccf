// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/designfilecommands.h"

#include <ostream>

#include "base/refusal.h"
#include "designfile/designio.h"

namespace veldrin::cli {

bool loadDesignFile(const std::string& path, sheet::DesignSheet& sheet, calc::CalculationState& state,
                    std::ostream& err) {
    try {
        designfile::loadDesign(path, sheet, state);
        return true;
    } catch (const base::Refusal& e) {
        err << "veldrin-cli: " << e.what() << '\n';
        return false;
    }
}

bool saveDesignFile(const std::string& path, const sheet::DesignSheet& sheet, const calc::CalculationState& state,
                    std::ostream& err) {
    try {
        designfile::saveDesign(path, sheet, state);
        return true;
    } catch (const base::Refusal& e) {
        err << "veldrin-cli: " << e.what() << '\n';
        return false;
    }
}

}  // namespace veldrin::cli
