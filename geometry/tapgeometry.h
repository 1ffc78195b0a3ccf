// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tap as exact curves in millimetres, built once from the design sheet and the last
// complete "Расчет": the axial profile that a body of revolution sweeps, the cross-section
// through the calibrating part, the relief of the lead, and the driving square. The
// drawing and the solid are both built from this one model.

#include <optional>
#include <vector>

#include "calc/calculationstate.h"
#include "geometry/curves.h"
#include "geometry/tapsizes.h"
#include "sheet/designsheet.h"

namespace veldrin::geometry {

// The upper half of the tap's outline in a plane through the axis: x along the axis from
// the tip, y the radius. It runs from the axis at the tip (0, 0) up the end face, along
// the lead cone, the calibrating part with its back taper, the neck or the undercut and
// the shank to the axis at the end (L, 0); with the axis it closes the body of revolution
// before the flutes and the square are cut. The thread itself is shown by its diameters.
// The back taper of the calibrating part: its whole thread profile, d, d2 and d1 alike,
// sinks towards the shank, so that only the teeth next to the lead cut and the rest
// guide without rubbing. It starts at the lead cone's end (L1), where the thread is
// d, d2 and d1, and falls evenly by `drop` in diameter to the calibrating part's end (Lр).
struct BackTaper {
    double start = 0;  // x of L1
    double end = 0;    // x of Lр
    double drop = 0;   // mm of diameter over the calibrating part: the sheet's rate × Lk / 100
    // How much the diameters have fallen at x: nothing over the lead, `drop` from Lр on.
    double dropAt(double x) const {
        if (x <= start || end <= start) return 0;
        return x >= end ? drop : drop * (x - start) / (end - start);
    }
};

struct AxialProfile {
    Path outline;
    double leadConeEnd = 0;          // x of the lead cone's end: L1
    double threadEnd = 0;            // x of the calibrating part's end: L1 + Lk = Lр
    double diameterAtThreadEnd = 0;  // d less the back taper over Lk
    double shankStart = 0;           // x where the shank's cylinder of dx begins
    BackTaper backTaper;             // of d on the outline, and of d2 and d1 on the thread
};

// One flute of the section, from the cutting edge on d to the heel of the next land.
struct Flute {
    double edgeDegrees = 0;           // direction of the cutting edge from the axis
    Point edge;                       // the cutting edge, on d
    Point faceEnd;                    // where the straight rake face meets the base radius
    Point baseCentre;                 // the base radius R's centre
    Point bottom;                     // the flute's deepest point, on the core circle
    Point backStart;                  // where the base radius meets the back (a line or an arc)
    std::optional<Point> backCentre;  // the back radius r's centre, two-radius profile only
    Point heel;                       // the heel of the next land, on d
    // The angle at the heel between the back and the outer circle's tangent, inside the
    // land: the non-working edge's angle, which the sheet's ny is the limit of.
    double heelDegrees = 0;
};

// The section through the calibrating part, centred on the axis: a closed path,
// counter-clockwise with the tap's body on its left. Per flute it holds the rake face
// (a line), the base radius (an arc round R's centre), the back (a line or an arc of
// r) and then the land on d up to the next flute's cutting edge.
struct CrossSection {
    Path outline;
    std::vector<Flute> flutes;  // in order round the axis, counter-clockwise
    double outerRadius = 0;     // d / 2
    double coreRadius = 0;      // dсер / 2
    double landDegrees = 0;     // the angle a land of chord F takes on d
};

// The angle a land of chord F takes on d, and half the angle a flute takes between two
// lands: the one measure of a flute's width that the section and the general view share.
double landDegrees(const TapSizes& sizes);
double fluteHalfWidthDegrees(const TapSizes& sizes);

// The relief of the lead's teeth: behind each cutting edge the crest falls along an
// Archimedean spiral by Kр over one land pitch; the calibrating part's teeth are relieved
// by Кк where the sheet gives it, over the extent the sheet names.
struct Relief {
    double leadDrop = 0;                        // Kр, mm
    double pitchDegrees = 0;                    // 360 / z
    double alfaDegrees = 0;                     // the relief angle the rounded Kр gives
    std::optional<ValueRange> calibratingDrop;  // Кк, mm
    std::string calibratingExtent;
    // The crest's radius `degreesBehindEdge` behind a cutting edge of radius edgeRadius.
    double leadRadius(double edgeRadius, double degreesBehindEdge) const {
        return edgeRadius - leadDrop * degreesBehindEdge / pitchDegrees;
    }
};

// The driving square at the shank's end: four flats, side A, over the last H of the tap.
struct Square {
    double start = 0;   // x where it begins: L - H
    double length = 0;  // H
    double side = 0;    // A
};

struct TapGeometry {
    TapSizes sizes;  // every number the curves are built from, with the fields' texts
    AxialProfile profile;
    CrossSection section;
    Relief relief;
    Square square;
};

// Raises base::Refusal with the reason when the sheet and the state make no tap: no complete
// "Расчет", values no tap can have, hand-filled sizes that cannot be, or a flute that
// does not fit between two lands.
TapGeometry tapGeometry(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator);

// The section with the first cutting edge at firstEdgeDegrees from the x axis; the
// others follow counter-clockwise, 360 / z apart.
CrossSection crossSection(const TapSizes& sizes, double firstEdgeDegrees);

AxialProfile axialProfile(const TapSizes& sizes);

}  // namespace veldrin::geometry
