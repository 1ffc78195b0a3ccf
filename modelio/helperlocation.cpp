// SPDX-License-Identifier: GPL-3.0-or-later
#include "modelio/helperlocation.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace veldrin::modelio {

std::string modelHelperPath() {
    if (const char* named = std::getenv(kHelperVariable); named && *named) return named;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return (program.parent_path() / VELDRIN_MODEL_HELPER_FROM_PROGRAMS).lexically_normal().string();
}

}  // namespace veldrin::modelio
