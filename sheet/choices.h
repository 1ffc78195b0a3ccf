// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The item texts of the nine combo boxes, in list order.
//
// The texts mix Cyrillic and Latin letters on purpose, and the mix is part of the text:
// the steel grades are Cyrillic except the Latin X of "Сталь 40X"; "НВ" of the cast irons
// is Cyrillic; H and G of the tolerance fields are Latin; "2х" of the set and flute items
// has a Cyrillic х. tests/sheet checks the bytes, since an editor does not show them.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace veldrin::sheet::choice {

// ComboBox1, type of tap.
inline constexpr std::string_view kMachineHandTap = "машинно-ручной";
inline constexpr std::string_view kMachineTap = "машинный";
inline constexpr std::string_view kNutTap = "гаечный";
inline constexpr std::array<std::string_view, 3> kTapTypes{kMachineHandTap, kMachineTap, kNutTap};

// ComboBox2, material of the cutting part (Cyrillic Р, М, К).
inline constexpr std::array<std::string_view, 3> kCuttingMaterials{"Р6М5", "Р6М5К5", "Р9К10"};

// ComboBox7, material of the shank.
inline constexpr std::array<std::string_view, 6> kShankMaterials{"Р6М5",     "Р6М5К5",    "Р9К10",
                                                                 "Сталь 45", "Сталь 40X", "Сталь У7"};

// ComboBox8, the set and this tap's place in it.
inline constexpr std::string_view kSingleTap = "1 шт";
inline constexpr std::string_view kSetOfTwoRoughing = "2х шт/черновой";
inline constexpr std::string_view kSetOfTwoFinishing = "2х шт/чистовой";
inline constexpr std::string_view kSetOfThreeRoughing = "3х шт/черновой";
inline constexpr std::string_view kSetOfThreeIntermediate = "3х шт/средний";
inline constexpr std::string_view kSetOfThreeFinishing = "3х шт/чистовой";
inline constexpr std::array<std::string_view, 6> kSetTypes{
    kSingleTap,          kSetOfTwoRoughing,       kSetOfTwoFinishing,
    kSetOfThreeRoughing, kSetOfThreeIntermediate, kSetOfThreeFinishing};

// ComboBox9, profile of the chip flute.
inline constexpr std::string_view kStraightFlute = "прямолин.";
inline constexpr std::string_view kTwoRadiusFlute = "2х-радиусная";
inline constexpr std::array<std::string_view, 2> kFluteShapes{kStraightFlute, kTwoRadiusFlute};

// ComboBox3, thread pitch in mm, written with a decimal comma.
inline constexpr std::array<std::string_view, 16> kPitches{"0,5",  "0,6", "0,7", "0,75", "0,8", "1", "1,25", "1,5",
                                                           "1,75", "2",   "2,5", "3",    "3,5", "4", "4,5",  "5"};

// ComboBox4, tolerance field of the thread (Latin H and G).
inline constexpr std::string_view kTolerance4H = "4H,4H5H,5H";
inline constexpr std::string_view kTolerance5G = "5G,5H6H,6H";
inline constexpr std::string_view kTolerance6G = "6G,6H,7H,8H";
inline constexpr std::string_view kTolerance6H = "6H,7H,8H";
inline constexpr std::array<std::string_view, 4> kToleranceFields{kTolerance4H, kTolerance5G, kTolerance6G,
                                                                  kTolerance6H};

// ComboBox5, kind of hole.
inline constexpr std::string_view kThroughHole = "сквозное";
inline constexpr std::string_view kBlindHole = "глухое";
inline constexpr std::array<std::string_view, 2> kHoleKinds{kThroughHole, kBlindHole};

// ComboBox6, material group of the workpiece.
inline constexpr std::string_view kCarbonSteel = "сталь углеродистая";
inline constexpr std::string_view kAlloySteel = "сталь легированная";
inline constexpr std::string_view kStainlessSteel = "сталь кор.-стойкая";
inline constexpr std::string_view kHardAlloy = "твердый сплав и т.п.";
inline constexpr std::string_view kGreyIronSoft = "чугун серый НВ<=180";
inline constexpr std::string_view kGreyIronHard = "чугун серый НВ>180";
inline constexpr std::string_view kMalleableIron = "чугун ковкий";
inline constexpr std::string_view kCopperZinc = "медь, цинк";
inline constexpr std::string_view kLightAlloy = "легкий сплав";
inline constexpr std::string_view kSilumin = "силумин";
inline constexpr std::string_view kBronze = "бронза";
inline constexpr std::array<std::string_view, 11> kWorkpieceMaterials{
    kCarbonSteel,   kAlloySteel, kStainlessSteel, kHardAlloy, kGreyIronSoft, kGreyIronHard,
    kMalleableIron, kCopperZinc, kLightAlloy,     kSilumin,   kBronze};

// A choice's place in its list from 1, or 0 when the text is none of the items.
template <std::size_t N>
std::uint8_t itemNumber(const std::array<std::string_view, N>& items, std::string_view text) {
    const auto found = std::find(items.begin(), items.end(), text);
    return found == items.end() ? 0 : static_cast<std::uint8_t>(found - items.begin() + 1);
}

// The item at a place from 1, or the empty text for 0 or a place past the list.
template <std::size_t N>
std::string_view itemAt(const std::array<std::string_view, N>& items, std::size_t number) {
    return number >= 1 && number <= N ? items[number - 1] : std::string_view();
}

}  // namespace veldrin::sheet::choice
