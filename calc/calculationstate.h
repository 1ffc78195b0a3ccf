// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The values the "Расчет" command keeps between commands: 0 at start, never reset,
// each overwritten at its step. Reals are kept as doubles: a value is rounded to double
// when its step stores it, and every later step and command works from the rounded value.

#include <cstdint>

namespace veldrin::calc {

// How the last "Расчет" ended. A failed one leaves a mix of new and old values, which
// nothing may take for one design.
enum class CalculationOutcome : std::uint8_t { NotRun, Failed, Complete };

struct CalculationState {
    double strength = 0;         // Sв, MPa
    double gamma = 0;            // rake angle, degrees
    double alfa = 0;             // relief angle, degrees: table value, then recomputed
    double pitch = 0;            // P, mm
    double nominalDiameter = 0;  // D, mm
    std::uint8_t z = 0;          // number of lands
    double coreDiameter = 0;     // dсер, mm
    double landWidth = 0;        // F, mm
    double neckRadius = 0;       // Rш, mm; 0 for no neck
    double d1 = 0;               // inner diameter, mm
    double d2 = 0;               // pitch diameter, mm
    double d = 0;                // outer diameter of this tap, after the set offset; the report reads it
    double cosGamma = 0;
    double baseRadius = 0;         // R, mm
    double ny = 0;                 // angle of the non-working edge, degrees
    double backRadius = 0;         // r, mm; assigned only when the flute profile has one
    double calibratingLength = 0;  // Lk, mm
    double leadConeLength = 0;     // L1, mm
    double endDiameter = 0;        // dт, mm
    double fi = 0;                 // lead-cone angle, radians
    double az = 0;                 // chip thickness per land, mm
    double azmin = 0;              // least chip thickness, mm
    double relief = 0;             // Kр, mm, in steps of 0.5
    int passes = 0;                // passes of the last lead-cone iteration
    // The type of tap (ComboBox1) and the set (ComboBox8) as this "Расчет" read them: the
    // item's place in its list from 1, 0 for an empty choice. The drawing's title block
    // names them from here, so a choice changed after the calculation never shows over
    // the geometry of the old one.
    std::uint8_t tapTypeItem = 0;
    std::uint8_t setItem = 0;
    CalculationOutcome outcome = CalculationOutcome::NotRun;
};

}  // namespace veldrin::calc
