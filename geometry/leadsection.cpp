// SPDX-License-Identifier: GPL-3.0-or-later
#include "geometry/leadsection.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "base/refusal.h"
#include "geometry/planevectors.h"
#include "sheet/fields.h"

namespace veldrin::geometry {
namespace {

// Halvings of a curve's parameter that place the heel far below a micrometre.
constexpr int kBisections = 60;

double turnTo(double from, double to) { return std::fmod(std::fmod(to - from, 360.0) + 360.0, 360.0); }

Point pointAt(const Curve& curve, double t) {
    if (const Line* line = std::get_if<Line>(&curve))
        return {line->from.x + t * (line->to.x - line->from.x), line->from.y + t * (line->to.y - line->from.y)};
    const Arc& arc = std::get<Arc>(curve);
    return pointOnArc(arc, arc.startDegrees + t * arc.sweepDegrees);
}

Curve cutAt(const Curve& curve, double t) {
    if (const Line* line = std::get_if<Line>(&curve)) return Line{line->from, pointAt(curve, t)};
    Arc arc = std::get<Arc>(curve);
    arc.sweepDegrees *= t;
    return arc;
}

// The section's curves flute by flute: the rake face, the base radius, the back (one or
// two curves) and last the land on d, which alone is an arc of d round the axis.
std::vector<Path> byFlute(const CrossSection& section) {
    std::vector<Path> flutes(1);
    for (const Curve& c : section.outline) {
        flutes.back().push_back(c);
        const Arc* arc = std::get_if<Arc>(&c);
        if (arc && arc->centre.x == 0 && arc->centre.y == 0 && arc->radius == section.outerRadius)
            flutes.emplace_back();
    }
    flutes.pop_back();
    return flutes;
}

}  // namespace

Point LeadSection::spiralPoint(std::size_t tooth, double degreesBehind) const {
    return polar(relief.leadRadius(outerRadius, degreesBehind), teeth[tooth].edgeDegrees - degreesBehind);
}

LeadSection leadSection(const TapSizes& sizes, const Relief& relief, double firstEdgeDegrees) {
    LeadSection s;
    s.flutes = crossSection(sizes, firstEdgeDegrees);
    s.relief = relief;
    s.outerRadius = s.flutes.outerRadius;
    for (const Flute& f : s.flutes.flutes) s.teeth.push_back({f.edgeDegrees, f.edge, f.edge});
    const std::vector<Path> flutes = byFlute(s.flutes);
    for (std::size_t k = 0; k < flutes.size(); ++k) {
        const Path& flute = flutes[k];
        RelievedTooth& tooth = s.teeth[(k + 1) % s.teeth.size()];
        // Above the spiral of the tooth ahead (positive), or below it.
        const auto aboveCrest = [&](Point p) {
            return std::hypot(p.x, p.y) - relief.leadRadius(s.outerRadius, turnTo(angleOf(p), tooth.edgeDegrees));
        };
        // From the heel on d back down the flute, the first curve that starts below the
        // spiral holds the point where the crest meets it.
        std::size_t met = flute.size();
        for (std::size_t i = flute.size() - 2; i >= 1 && met == flute.size(); --i)
            if (aboveCrest(startOf(flute[i])) < 0) met = i;
        if (met == flute.size())
            throw base::Refusal("Метчик не строится: затылование Kр = " + sizes.textOf(fields::leadRelief) +
                                " мм не сходится с канавкой за зубом");
        double below = 0, above = 1;
        for (int n = 0; n < kBisections; ++n) {
            const double t = (below + above) / 2;
            (aboveCrest(pointAt(flute[met], t)) < 0 ? below : above) = t;
        }
        s.outline.insert(s.outline.end(), flute.begin(), flute.begin() + static_cast<std::ptrdiff_t>(met));
        s.outline.push_back(cutAt(flute[met], above));
        tooth.heel = pointAt(flute[met], above);
        // The crest from the heel up to the edge, chord by chord along the spiral.
        const double span = turnTo(angleOf(tooth.heel), tooth.edgeDegrees);
        const int chords = std::max(1, static_cast<int>(std::ceil(span / kCrestStepDegrees)));
        Point from = tooth.heel;
        for (int j = 1; j <= chords; ++j) {
            const double behind = span * (chords - j) / chords;
            const Point to =
                j == chords ? tooth.edge : polar(relief.leadRadius(s.outerRadius, behind), tooth.edgeDegrees - behind);
            s.outline.push_back(Line{from, to});
            from = to;
        }
    }
    return s;
}

}  // namespace veldrin::geometry
