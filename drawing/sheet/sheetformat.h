// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheets a drawing is made on (ГОСТ 2.301): A4 upright and A3 across, each with its
// frame 20 mm from the binding edge on the left and 5 mm from the others. Sheet
// millimetres, the origin at the sheet's lower left corner.

#include <span>
#include <string_view>

#include "drawing/picture.h"

namespace veldrin::drawing {

struct SheetFormat {
    std::string_view name;  // "А4", Cyrillic А as the standard writes it
    double width;
    double height;
    // The smallest scale this format is used at: a drawing goes on A4 only when it fits
    // there at twice natural size or more; below that its sizes crowd, and A3 gives
    // them the room of a larger scale.
    double smallestScale;

    Box frame() const { return {{20, 5}, {width - 5, height - 5}}; }
};

inline constexpr SheetFormat kA4{"А4", 210, 297, 2};
inline constexpr SheetFormat kA3{"А3", 420, 297, 0};

// In the order they are tried: the smaller first.
inline constexpr SheetFormat kSheetFormats[] = {kA4, kA3};
inline std::span<const SheetFormat> sheetFormats() { return kSheetFormats; }

}  // namespace veldrin::drawing
