// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tap's place in its set as the last "Расчет" read it (`state.set`): the thread's
// limits and accuracy class belong to the finishing or single tap; the marking counts the
// rough ones by risks (ГОСТ 3449-84).

#include "calc/calculationstate.h"

namespace veldrin::drawing {

enum class PlaceInSet { Single, Roughing, Middle, Finishing };

// The items of `fields::setType` in order: single; of two roughing, finishing; of three
// roughing, middle, finishing.
inline PlaceInSet placeInSet(const calc::CalculationState& state) {
    switch (state.setItem) {
        case 2:
        case 4: return PlaceInSet::Roughing;
        case 5: return PlaceInSet::Middle;
        case 3:
        case 6: return PlaceInSet::Finishing;
        default: return PlaceInSet::Single;
    }
}

inline bool isRoughOrMiddle(const calc::CalculationState& state) {
    const PlaceInSet place = placeInSet(state);
    return place == PlaceInSet::Roughing || place == PlaceInSet::Middle;
}

}  // namespace veldrin::drawing
