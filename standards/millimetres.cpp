// SPDX-License-Identifier: GPL-3.0-or-later
#include "standards/millimetres.h"

#include <array>

namespace veldrin::standards {

std::string millimetresText(long micrometres, char separator) {
    if (micrometres == 0) return "0";
    const unsigned long magnitude =
        micrometres < 0 ? 0UL - static_cast<unsigned long>(micrometres) : static_cast<unsigned long>(micrometres);
    unsigned long whole = magnitude / 1000;
    unsigned long decimals = magnitude % 1000;
    // Written from the last character backwards into one buffer, then copied once.
    std::array<char, 32> buffer{};
    char* const end = buffer.data() + buffer.size();
    char* first = end;
    if (decimals != 0) {
        int count = 3;  // trailing zeros of the decimals are dropped
        while (decimals % 10 == 0) {
            decimals /= 10;
            --count;
        }
        for (; count > 0; --count) {
            *--first = static_cast<char>('0' + decimals % 10);
            decimals /= 10;
        }
        *--first = separator;
    }
    do {
        *--first = static_cast<char>('0' + whole % 10);
        whole /= 10;
    } while (whole > 0);
    if (micrometres < 0) *--first = '-';
    return {first, end};
}

}  // namespace veldrin::standards
