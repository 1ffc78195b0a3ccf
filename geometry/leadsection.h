// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The section through the lead where its cone reaches d, at the lead's last, full-height
// tooth: the flutes are those of the calibrating part's section, ground straight through,
// and each tooth's crest is relieved. Behind the cutting edge on d the crest falls along
// an Archimedean spiral, Kр over one land pitch, until it meets the back of the flute
// behind the tooth. The relief angle between the outer circle and the spiral at the edge
// is then the alfa that the calculation recomputed from the rounded Kр, since both are
// taken on d.

#include <vector>

#include "geometry/curves.h"
#include "geometry/tapgeometry.h"
#include "geometry/tapsizes.h"

namespace veldrin::geometry {

struct RelievedTooth {
    double edgeDegrees = 0;  // the cutting edge's direction from the axis
    Point edge;              // the cutting edge, on d
    Point heel;              // where the relieved crest meets the back of the flute behind
};

struct LeadSection {
    // Closed and counter-clockwise like the calibrating part's section; each crest is
    // a chain of chords of its spiral, at most kCrestStepDegrees apart.
    Path outline;
    std::vector<RelievedTooth> teeth;  // tooth k is cut by flute k of `flutes`
    CrossSection flutes;               // the unrelieved section the flutes are taken from
    Relief relief;
    double outerRadius = 0;  // d / 2

    // The point of the relief spiral `degreesBehind` behind tooth k's cutting edge; the
    // spiral runs on past the heel, over the flute, as far as a pitch behind the edge.
    Point spiralPoint(std::size_t tooth, double degreesBehind) const;
};

inline constexpr double kCrestStepDegrees = 0.5;

// Raises base::Refusal, naming Kр, when the relieved crest meets no part of the flute behind
// the tooth.
LeadSection leadSection(const TapSizes& sizes, const Relief& relief, double firstEdgeDegrees);

}  // namespace veldrin::geometry
