// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The scales a drawing may be made in (ГОСТ 2.302-68).

#include <span>
#include <string_view>

namespace veldrin::drawing {

struct DrawingScale {
    double factor;          // sheet millimetres per millimetre of the part
    std::string_view text;  // as the title block writes it
};

// Largest first. ГОСТ 2.302-68, the list of scales (enlargement, natural size,
// reduction), as reproduced at http://3-net.ru/sign/sign-330682.php ("МАСШТАБЫ (по
// ГОСТ 2.302-68)"); the reductions stop at 1:10, well below any tap the sheet allows.
inline constexpr DrawingScale kDrawingScales[] = {
    {100, "100:1"}, {50, "50:1"},   {40, "40:1"},   {20, "20:1"}, {10, "10:1"},
    {5, "5:1"},     {4, "4:1"},     {2.5, "2,5:1"}, {2, "2:1"},   {1, "1:1"},
    {0.5, "1:2"},   {0.4, "1:2,5"}, {0.25, "1:4"},  {0.2, "1:5"}, {0.1, "1:10"},
};

inline std::span<const DrawingScale> drawingScales() { return kDrawingScales; }

}  // namespace veldrin::drawing
