// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/ruletables.h"

#include <array>
#include <limits>

#include "sheet/choices.h"

namespace veldrin::calc {
namespace {

namespace choice = sheet::choice;
constexpr double kInf = std::numeric_limits<double>::infinity();

// An interval of the ultimate strength in MPa, each end open or closed.
struct StrengthBand {
    double low = -kInf;
    bool lowClosed = false;
    double high = kInf;
    bool highClosed = false;
    bool contains(double s) const { return (lowClosed ? s >= low : s > low) && (highClosed ? s <= high : s < high); }
};
constexpr StrengthBand kAnyStrength{};

struct RakeReliefRow {
    std::string_view material;
    StrengthBand band;
    RakeRelief angles;
};

// Tested top to bottom, first match wins. Carbon steel changes band at exactly 400 and
// 700 (each belongs to the higher band); alloy steel keeps 7.5 up to and including 900.
constexpr std::array<RakeReliefRow, 13> kRakeReliefRows{{
    {choice::kCarbonSteel, {-kInf, false, 400, false}, {13.5L, 11}},
    {choice::kCarbonSteel, {400, true, 700, false}, {10, 11}},
    {choice::kCarbonSteel, {700, true, kInf, false}, {7, 11}},
    {choice::kAlloySteel, {-kInf, false, 900, true}, {7.5L, 6}},
    {choice::kAlloySteel, {900, false, kInf, false}, {4.5L, 6}},
    {choice::kStainlessSteel, kAnyStrength, {9, 7}},
    {choice::kHardAlloy, kAnyStrength, {2, 6}},
    {choice::kGreyIronSoft, kAnyStrength, {2.5L, 6}},
    {choice::kGreyIronHard, kAnyStrength, {1, 6}},
    {choice::kMalleableIron, kAnyStrength, {7, 6}},
    {choice::kCopperZinc, kAnyStrength, {17.5L, 18}},
    {choice::kLightAlloy, kAnyStrength, {16, 7}},
    {choice::kSilumin, kAnyStrength, {10, 11}},
}};
constexpr RakeRelief kOtherMaterial{7, 7};  // bronze, and no choice

constexpr std::array<std::string_view, 3> kSoftMaterials{choice::kCopperZinc, choice::kLightAlloy, choice::kSilumin};

struct SetOffsetRow {
    std::string_view setType;
    SetOffset offset;
};
constexpr std::array<SetOffsetRow, 3> kSetOffsetRows{{
    {choice::kSetOfTwoRoughing, {0.35L, 0.135L}},
    {choice::kSetOfThreeRoughing, {0.5L, 0.15L}},
    {choice::kSetOfThreeIntermediate, {0.15L, 0.07L}},
}};

struct FluteRow {
    std::uint8_t z = 0;  // 0: any other z (only 6 occurs)
    FluteProfile profile;
};
constexpr std::array<FluteRow, 4> kTwoRadiusRows{{
    {2, {68, std::nullopt, "не сущ-ет"}},
    {3, {84, 0.768L, ""}},
    {4, {84, 0.8165L, ""}},
    {0, {88, std::nullopt, "прямая"}},
}};
constexpr std::array<FluteRow, 4> kOtherFluteRows{{
    {2, {68, std::nullopt, ""}},
    {3, {69, std::nullopt, ""}},
    {4, {76, std::nullopt, ""}},
    {0, {88, std::nullopt, ""}},
}};

}  // namespace

RakeRelief rakeAndRelief(std::string_view material, double strength) {
    for (const RakeReliefRow& row : kRakeReliefRows)
        if (row.material == material && row.band.contains(strength)) return row.angles;
    return kOtherMaterial;
}

Lands lands(double nominalDiameter) {
    if (nominalDiameter < 23) return {3, 0.375L, 0.3L};
    if (nominalDiameter <= 45) return {4, 0.45L, 0.2L};
    return {6, 0.525L, 0.16L};
}

SoftMaterialRule softMaterialRule(std::string_view material, double nominalDiameter) {
    for (std::string_view soft : kSoftMaterials) {
        if (soft != material) continue;
        if (nominalDiameter < 11) return {true, std::uint8_t{2}};
        return {true, std::nullopt};
    }
    return {false, std::nullopt};
}

std::optional<long double> neckRadius(double nominalDiameter) {
    if (nominalDiameter < 7) return std::nullopt;
    if (nominalDiameter < 16) return 4.5L;
    return 6.0L;
}

SetOffset setOffset(std::string_view setType) {
    for (const SetOffsetRow& row : kSetOffsetRows)
        if (row.setType == setType) return row.offset;
    return {0, 0};
}

FluteProfile fluteProfile(std::string_view fluteShape, std::uint8_t z) {
    const auto& rows = fluteShape == choice::kTwoRadiusFlute ? kTwoRadiusRows : kOtherFluteRows;
    for (const FluteRow& row : rows)
        if (row.z == z || row.z == 0) return row.profile;
    return rows.back().profile;
}

long double leadConeFactor(std::string_view holeKind, std::string_view tapType, std::string_view setType) {
    if (holeKind == choice::kBlindHole) return 2;
    if (tapType == choice::kNutTap) return 12;
    if (setType == choice::kSingleTap) return 8;
    if (setType == choice::kSetOfTwoRoughing || setType == choice::kSetOfThreeRoughing) return 6;
    if (setType == choice::kSetOfThreeIntermediate) return 4;
    return 2;
}

long double calibratingFactor(std::string_view holeKind) { return holeKind == choice::kBlindHole ? 6 : 12; }

}  // namespace veldrin::calc
