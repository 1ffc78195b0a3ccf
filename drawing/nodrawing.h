// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the window and the tool say when there is no drawing: the drawing is built from
// the tap's geometry, so the geometry's refusal (base::Refusal) is the drawing's too, and
// the drawing adds its own (a tap too long for the sheet); the reason follows the words
// that say the sketch is missing.

#include <string>
#include <string_view>

namespace veldrin::drawing {

inline std::string noDrawingMessage(std::string_view reason) { return "Нет эскиза: " + std::string(reason); }

}  // namespace veldrin::drawing
