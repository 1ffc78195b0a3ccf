// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The handbook rules of tap design as eight pure lookups. Keys are the exact texts of
// choice lists (byte for byte; the empty text of an unset list matches no item) and
// numbers already read by the calculation. Factors are long double literals: each is
// the extended-precision value nearest its decimal, as the calculation's extended
// intermediates need (a double literal would give the nearest double, another value).

#include <cstdint>
#include <optional>
#include <string_view>

namespace veldrin::calc {

struct RakeRelief {
    long double gamma;  // rake angle, degrees
    long double alfa;   // relief angle, degrees
};
// By workpiece material and, for the two steels, by bands of the ultimate strength.
RakeRelief rakeAndRelief(std::string_view material, double strength);

struct Lands {
    std::uint8_t z;
    long double coreFactor;  // core diameter = factor x D
    long double landFactor;  // land width = factor x D
};
// By the nominal diameter D.
Lands lands(double nominalDiameter);

struct SoftMaterialRule {
    bool staggeredTeeth = false;
    std::optional<std::uint8_t> zOverride;
};
// Soft workpieces get staggered calibrating teeth, and two lands below D 11.
SoftMaterialRule softMaterialRule(std::string_view material, double nominalDiameter);

// Neck radius of the shank; no neck below D 7.
std::optional<long double> neckRadius(double nominalDiameter);

struct SetOffset {
    long double outer;  // d = D - outer x P
    long double pitch;  // d2 lowered by pitch x P
};
SetOffset setOffset(std::string_view setType);

struct FluteProfile {
    long double ny;                         // angle of the non-working edge, degrees
    std::optional<long double> backFactor;  // back radius r = factor x d, where it exists
    std::string_view backText;              // the text of the back-radius field otherwise
};
FluteProfile fluteProfile(std::string_view fluteShape, std::uint8_t z);

// k of the lead-cone length L1 = k x P.
long double leadConeFactor(std::string_view holeKind, std::string_view tapType, std::string_view setType);

// k of the calibrating length Lk = k x P.
long double calibratingFactor(std::string_view holeKind);

}  // namespace veldrin::calc
