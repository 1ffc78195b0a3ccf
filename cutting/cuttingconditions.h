// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cutting conditions and the strength of the tap that the last complete "Расчет" made:
// the torque this tap of its set takes, the cutting speed, spindle speed, feed and power,
// and the shear stress in the core under the torque. Every coefficient comes from a tool
// maker's published table (cutting/handbooktables.h); where none covers the design, the
// program refuses with the reason rather than guess, and where a figure has no public
// source at all it is left empty with a note.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "calc/calculationstate.h"
#include "cutting/handbooktables.h"
#include "geometry/tapsizes.h"
#include "sheet/designsheet.h"

namespace veldrin::cutting {

struct StrengthCheck;

struct SpeedRange {
    double low = 0;   // m/min
    double high = 0;  // m/min
};

// Why the second source gives no torque for a design, if it does not.
enum class YamawaGap { None, NoMaterial, PitchNotInSeries, NoCorrection };

struct CuttingFigures {
    // The inputs as taken from the design.
    double nominalDiameter = 0;   // D, mm
    double pitch = 0;             // P, mm
    double outerDiameter = 0;     // d of this tap, mm
    double holeDiameter = 0;      // Do = d1, the hole the first tap enters, mm
    double previousDiameter = 0;  // d of the tap before this one in its set; Do for the first
    double coreDiameter = 0;      // dсер, mm
    double strength = 0;          // Sв, MPa
    std::string group;            // ComboBox6
    std::string set;              // ComboBox8 (empty: a single tap)
    bool bottoming = false;       // the lead is 2P or shorter: the bottoming row of the makers' table
    bool finePitch = false;

    // This tap's share of the profile, from the tap's own geometry: the part of the thread's
    // cross-section between previousDiameter and outerDiameter, weighted by the radius.
    double share = 1;
    double kcLubero = 0;                 // N/mm²
    double torqueWhole = 0;              // kc·P²·D / 8000, N·m, the whole thread by one tap
    double torque = 0;                   // Mкр of this tap: torqueWhole × share, N·m
    std::optional<double> kcYamawa;      // N/mm², where Table 1 has the group
    std::optional<double> correction;    // K of Table 2
    std::optional<double> torqueYamawa;  // tanθ·kc·K·(…)/24000 for this tap, N·m
    std::string_view luberoRow;          // the kc table's row
    std::string_view yamawaRow;          // Table 1's material, where it has one
    YamawaGap yamawaGap = YamawaGap::None;
    SpeedRow speedRow;  // the speed table's row, in SFM

    SpeedRange speedRange;    // from the HSS tap table
    double speed = 0;         // chosen v, m/min
    double spindleSpeed = 0;  // n, rpm
    double feed = 0;          // mm per revolution, = P
    double feedRate = 0;      // mm/min
    double power = 0;         // N, kW, from torque and n

    double polarMoment = 0;     // Ip of the real section, mm⁴
    double modulusSection = 0;  // Wp = Ip / (d/2), mm³
    double modulusCore = 0;     // π dсер³ / 16, mm³
    double shearSection = 0;    // τ = Mкр / Wp, MPa
    double shearCore = 0;       // τ over the core circle, MPa
};

// Raises base::Refusal with the reason when no "Расчет" completed, the tap makes no
// section, or the design's workpiece group, Sв or tap material is outside the tables.
// speed, when given, is the chosen cutting speed in m/min and must lie in the table's
// range; without it the range's low end is taken, as the table advises to start there.
CuttingFigures cuttingFigures(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator,
                              std::optional<double> speed = std::nullopt);

// The same from the tap's sizes that geometry::tapSizes read for this sheet and state,
// for a caller that has them already.
CuttingFigures cuttingFigures(const sheet::DesignSheet& sheet, const calc::CalculationState& state,
                              const geometry::TapSizes& sizes, char separator, std::optional<double> speed);

// The sources of the figures and why an empty one is empty, one sentence each; check is the
// strength check against the designer's [τ], where one was given.
std::vector<std::string> cuttingNotes(const CuttingFigures& figures, char separator,
                                      const StrengthCheck* check = nullptr);

// The figures as KEY=VALUE pairs in the order veldrin-cli prints them; an empty value for a
// figure no source gives, with a note saying so. With a check, tau.allowed and the safety
// factors are filled, and a warning naming the remedies comes before the notes when the tap
// is too weak.
std::vector<std::pair<std::string, std::string>> cuttingValues(const CuttingFigures& figures, char separator,
                                                               const StrengthCheck* check = nullptr);

// value rounded to hundredths, as the figures are shown.
std::string toHundredths(double value, char separator);

}  // namespace veldrin::cutting
