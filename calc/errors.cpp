// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc/errors.h"

namespace veldrin::calc {

namespace {

std::string conversionMessage(std::string_view text) {
    constexpr std::string_view kTail = "' is not a valid floating point value";
    std::string message;
    message.reserve(text.size() + kTail.size() + 1);
    message += '\'';
    message.append(text);
    message.append(kTail);
    return message;
}

}  // namespace

ConversionError::ConversionError(std::string_view text) : Failure(conversionMessage(text)) {}

FloatingPointError FloatingPointError::divisionByZero() {
    return FloatingPointError("Floating point division by zero");
}

FloatingPointError FloatingPointError::invalidOperation() {
    return FloatingPointError("Invalid floating point operation");
}

FloatingPointError FloatingPointError::overflow() { return FloatingPointError("Floating point overflow"); }

std::string errorBoxText(std::string_view message) {
    std::string shown(message);
    if (!message.empty()) {
        const auto last = static_cast<unsigned char>(message.back());
        // A UTF-8 sequence ends in a byte of 0x80 or more, so any non-ASCII last
        // character is caught by the same comparison as an ASCII one after '.'.
        if (last > static_cast<unsigned char>('.')) shown += '.';
    }
    return shown;
}

}  // namespace veldrin::calc
