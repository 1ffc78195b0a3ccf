// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The blank: the axial profile turned about the axis, before anything is cut from it.

#include <TopoDS_Shape.hxx>

#include "geometry/tapgeometry.h"

namespace veldrin::model {

// Each curve of the profile becomes a face on its own analytic surface (a plane, a
// cylinder, a cone or a torus), sewn into one solid about the z axis, the tip at z = 0.
// Turning the whole outline in one sweep leaves the calibrating part's slender back-taper
// cone and the neck as general surfaces of revolution, and every boolean against the
// thread's helical faces then costs several times as much as against the analytic ones.
TopoDS_Shape blankOf(const geometry::AxialProfile& profile);

}  // namespace veldrin::model
