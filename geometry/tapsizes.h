// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sizes the tap is built from: the last complete calculation's values, and the
// hand-filled fields read as numbers where they hold one. A hand-filled field that is
// empty or holds a word (such as its default "Lр+Lx") takes its size from the standard
// body of the thread's size (geometry/standardbody.h), or from the chain L = Lр + Lx and
// the sheet's own rule Lв = 2 dв; where neither gives one it is missing: drawn to a fixed
// proportion (docs/drawing.md lists them), named in the drawing's list of what is not
// filled in. A field that holds a number no tap can have (0 or less, beyond 10 m, "nan")
// is refused by name.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculationstate.h"
#include "sheet/designsheet.h"
#include "sheet/fieldlabels.h"

namespace veldrin::geometry {

// Where a hand-filled size's value comes from.
enum class SizeSource : std::uint8_t {
    Typed,     // the field's own number
    Standard,  // the standard body of the thread's size
    Derived,   // the chain L = Lр + Lx or the sheet's rule Lв = 2 dв, from sizes that are numbers
    Missing,   // nothing gives it: drawn to a proportion, listed as not filled in
};

struct FieldSize {
    sheet::Field field = sheet::Field::Edit1;
    std::string symbol;
    std::string text;    // the field's text, exactly
    double value = 0;    // mm: the field's number, the standard's or derived size, or the proportion
    bool given = false;  // whether value is the field's own number
    SizeSource source = SizeSource::Missing;
    std::string fit;              // the tolerance field the standard body prints with the size ("h9")
    bool ofStandardBody = false;  // the standard body's size, taken from it or typed as it prints it
    bool reference = false;       // the closed chain's reference size, marked with "*"
    bool known() const { return source != SizeSource::Missing; }
};

enum class Shoulder {
    Neck,      // a groove of radius Rш behind the thread, for d of 7 and more
    Undercut,  // a plain groove behind the thread, for d under 4
    None,      // the thread runs straight into the shank
};

enum class FluteProfile {
    Straight,   // rake face, base radius R, straight back
    TwoRadius,  // rake face, base radius R, back of radius r
};

// A closed range of a hand-filled or suggested value, as "0,04-0,08" or "0,01..0,02".
struct ValueRange {
    double low = 0;
    double high = 0;
    double middle() const { return (low + high) / 2; }
};

struct TapSizes {
    char separator = ',';  // the decimal separator the texts were read with, for messages
    // Every field's text as the sheet held it, for the dimensions' labels.
    std::array<std::string, sheet::kFieldCount> texts;
    const std::string& textOf(sheet::Field f) const { return texts[static_cast<std::size_t>(f)]; }

    // From the calculation state, in mm; fi in radians, the other angles in degrees.
    double nominalDiameter = 0, pitch = 0;
    double d = 0, d1 = 0, d2 = 0, endDiameter = 0, leadConeLength = 0, calibratingLength = 0, fi = 0;
    int z = 0;
    double landWidth = 0, coreDiameter = 0, baseRadius = 0, gamma = 0, alfa = 0, ny = 0;
    FluteProfile profile = FluteProfile::Straight;
    std::optional<double> backRadius;  // the two-radius flute's r, when the sheet shows one
    bool staggeredTeeth = false;
    double leadRelief = 0;                        // Kр, mm, over one land pitch
    std::optional<ValueRange> calibratingRelief;  // Кк, mm, from `Edit16` when it holds a range
    std::string calibratingReliefExtent;          // `Edit25`: how far over the tooth
    std::optional<ValueRange> backTaper;          // mm of diameter per 100 mm, from `Edit20`
    double cuttingLength() const { return leadConeLength + calibratingLength; }

    FieldSize overallLength, shankLength, shankDiameter, squareLength, squareSide;
    Shoulder shoulder = Shoulder::None;
    FieldSize neckDiameter, neckRadius, neckDistance;  // Neck only
    FieldSize undercutLength, undercutDiameter;        // Undercut only
    std::string_view bodyStandard;                     // the standard of the body's sizes, "DIN 371"; empty when none

    // The hand-filled sizes of this tap's shape that nothing gives, in the window's order.
    std::vector<sheet::Field> missing() const;
};

// The field's label as the window shows it, such as "Расст. до шейки Lш, мм", from the
// sheet's one table of labels: the refusals below and the drawing's list of what is not
// filled in name a field by it.
using sheet::labelOf;

// Reads "a-b:100", "a..b", "a:100" or "a" (a single value is a range of one) with either
// decimal separator, as the drawing labels it; nothing for any other text.
std::optional<ValueRange> rangeIn(const std::string& text);

// Raises base::Refusal with the reason when the last "Расчет" did not complete, left values
// no tap can have (an end diameter of 0 or less, a core wider than the tap, ...), or
// when a hand-filled size cannot be (Lш inside the thread, dш of d or more, Lx longer
// than L - Lр, a length of 0 or less, ...), naming the field by its label.
TapSizes tapSizes(const sheet::DesignSheet& sheet, const calc::CalculationState& state, char separator);

}  // namespace veldrin::geometry
