// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The standard body a drawing takes: the one the designer chose in the "Корпус" list and
// transferred ("Перенести в лист" writes its sizes into the sheet, and they are recognised
// by their values), else the first of the bodies
// the list offers (DIN 371, DIN 376, DIN 374, ISO 529, in its order) that has the thread's
// size and whose thread length holds the cutting part Lр. None of the tables at hand
// prints the neck or the undercut: those stay the designer's.

#include <optional>
#include <string_view>

#include "standards/tapbody.h"

namespace veldrin::geometry {

// The tolerance fields of the body's sizes, as ISO 529:2017 prints them in its column heads
// ("d1 h9", "a h11", "L h16": the shank, the square's side and the overall length), read
// on the copy at 123doc.top/document/13417592-tieu-chuan-iso-00529-2017.htm; the makers'
// DIN 371 and 376 bodies are dimensioned with the same fields, the shank after ISO 237.
inline constexpr std::string_view kShankFit = "h9";
inline constexpr std::string_view kSquareFit = "h11";
inline constexpr std::string_view kOverallLengthFit = "h16";

struct StandardBody {
    standards::BodyStandard standard;
    standards::BodyRow row;
};

// The body's sizes the designer typed, in mm; absent where the field holds no number.
struct TypedBodySizes {
    std::optional<double> overall, shank, square, squareLength;
};

// Whether a typed size (mm) is a table's printed one (µm), within half its last digit.
bool isPrintedSize(double typed, long printedMicrometres);

// The first body of D×P that prints at least one of the typed sizes and agrees with every
// typed size it prints: the body the designer transferred. Failing that, the first whose
// thread holds Lр (mm); it gives the sizes not typed, and its fields to the typed sizes
// that are its own. Absent when neither is found.
std::optional<StandardBody> standardBodyFor(double diameter, double pitch, double cuttingLength,
                                            const TypedBodySizes& typed = {});

}  // namespace veldrin::geometry
