// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the model program veldrin-model is, for the programs that start it.

#include <string>

namespace veldrin::modelio {

// The environment variable that names the model program instead, for tests.
inline constexpr const char* kHelperVariable = "VELDRIN_MODEL_HELPER";

// VELDRIN_MODEL_HELPER when it is set; otherwise the model program's place relative to
// the running program's folder, which is the same installed (/usr/bin to
// /usr/libexec/veldrin) and in the build tree. The file may be missing: the package
// veldrin-model is only recommended.
std::string modelHelperPath();

// What the user reads when the model program is missing.
inline constexpr const char* kHelperMissing =
    "Трехмерную модель строит программа veldrin-model, а она не установлена: установите пакет veldrin-model";

}  // namespace veldrin::modelio
