// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sheets a drawing is made on (ГОСТ 2.301): A4 upright, A3 and A2 across, each with its
// frame 20 mm from the binding edge on the left and 5 mm from the others. Sheet
// millimetres, the origin at the sheet's lower left corner.

#include <span>
#include <string_view>

#include "drawing/picture.h"

namespace veldrin::drawing {

// The blocks over the title block: the technical requirements in one column or two (ГОСТ
// 2.316, clause 4.10: two or more on a sheet larger than A4, each at most 185 mm wide),
// and the thread's table above them or, where their column leaves the views too little
// room, on the free field beside the title block (never between the text and the title
// block, which the same clause forbids).
struct BlockArrangement {
    int requirementColumns = 1;
    bool tableBesideTitle = false;
};

inline constexpr BlockArrangement kOneColumn[] = {{1, false}};
inline constexpr BlockArrangement kOneColumnOrRoomBeside[] = {{1, false}, {2, false}, {1, true}};

struct SheetFormat {
    std::string_view name;  // "А4", Cyrillic А as the standard writes it
    double width;
    double height;
    // The smallest scale this format is used at: a drawing goes on A4 only when it fits
    // there at twice natural size or more; below that its sizes crowd, and A3 gives
    // them the room of a larger scale.
    double smallestScale;
    // How the blocks above the title block may stand, the preferred first.
    std::span<const BlockArrangement> arrangements;

    Box frame() const { return {{20, 5}, {width - 5, height - 5}}; }
};

inline constexpr SheetFormat kA4{"А4", 210, 297, 2, kOneColumn};
inline constexpr SheetFormat kA3{"А3", 420, 297, 0, kOneColumnOrRoomBeside};
// The next format, for the drawing whose numbers crowd at every scale A3 leaves room for
// beside the technical requirements.
inline constexpr SheetFormat kA2{"А2", 594, 420, 0, kOneColumnOrRoomBeside};

// In the order they are tried: the smaller first.
inline constexpr SheetFormat kSheetFormats[] = {kA4, kA3, kA2};
inline std::span<const SheetFormat> sheetFormats() { return kSheetFormats; }

}  // namespace veldrin::drawing
