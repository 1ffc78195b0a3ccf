// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The solid's OpenCASCADE shape, for this library and for the tests that measure it.

#include <TopoDS_Shape.hxx>

#include "model/tapsolid.h"

namespace veldrin::model {

struct TapSolid::Shape {
    TopoDS_Shape shape;
    // Where the cutting part (the lead and the calibrating part) ends along the axis, in
    // mm from the tip: the STEP file names and colours the faces on either side apart.
    double cuttingPartEnd = 0;
};

}  // namespace veldrin::model
