// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The DXF entities of the drawing, written through dxflib: a picture's lines, arcs,
// arrowheads and texts; a cut surface as HATCH; a dimension as DIMENSION; a view's
// viewport on the sheet.

#include <string>
#include <vector>

#include "drawing/sheet/cadsheet.h"

class DL_Dxf;
class DL_WriterA;

namespace veldrin::drawing {

// Hundredths of a millimetre, from the values DXF allows: 0.7 and 0.3 mm.
int lineWeight(LineType type);
const char* layerOf(LineType type);

class EntityWriter {
public:
    EntityWriter(DL_Dxf& dxf, DL_WriterA& out, bool paperSpace) : dxf_(dxf), out_(out), paperSpace_(paperSpace) {}

    void picture(const Picture& picture);
    // The metal's hatching (ГОСТ 2.306): lines at 45°, 2 sheet millimetres apart.
    void hatch(const std::vector<Point>& boundary, double unit);
    // A dimension's graphics as the drawing shows them, as the anonymous block that its
    // DIMENSION entity names; the sizes of its text and arrows scaled by unit, the view's
    // model millimetres per sheet millimetre.
    void dimensionBlock(const Dimension& dimension, double unit, const std::string& name);
    // The dimension with its number as the drawing writes it, standing where the drawing
    // puts it.
    void dimension(const Dimension& dimension, double unit, const std::string& block);
    void viewport(const CadView& view, int id);

private:
    void text(const Text& text);

    DL_Dxf& dxf_;
    DL_WriterA& out_;
    bool paperSpace_;
};

}  // namespace veldrin::drawing
