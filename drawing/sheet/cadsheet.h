// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The drawing as a CAD program keeps it: each view at natural size in model space with
// its dimensions as dimensions and its cut surfaces as hatch boundaries, and the sheet
// (frame, title block, requirements, thread table) in sheet millimetres, with one
// viewport per view showing it at its scale where the sheet places it.

#include <vector>

#include "drawing/picture.h"
#include "drawing/sheet/sheetformat.h"
#include "drawing/tapdrawing.h"
#include "drawing/views/dimension.h"

namespace veldrin::drawing {

struct CadView {
    Picture picture;                          // outlines, axes, titles, notes; no dimensions
    std::vector<Dimension> dimensions;        // in model space, where the view stands there
    std::vector<std::vector<Point>> hatched;  // the cut surfaces' boundaries
    double unit = 1;                          // model millimetres per sheet millimetre
    Box model;                                // the view with its dimensions, in model space
    Box viewport;                             // where the sheet shows it, in sheet millimetres
};

struct CadSheet {
    SheetFormat format = kA3;
    Picture blocks;  // the sheet without its views
    std::vector<CadView> views;
};

CadSheet cadSheet(const TapDrawing& drawing);

// The label of a dimension as the drawing shows it, and the centre of its text, in the
// dimension's units; unit as Annotation's.
struct PlacedLabel {
    std::string text;
    Point centre;
    double angleDegrees = 0;
    double height = 0;
};
PlacedLabel placedLabel(const Dimension& dimension, double unit);

}  // namespace veldrin::drawing
