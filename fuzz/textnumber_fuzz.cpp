// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as a field's text, under both separators: either a number or the conversion
// error naming the whole text; a number's text form reads back as the same text; and
// the quick path agrees with strtold on a normalised copy.

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calc/errors.h"
#include "calc/numbertext.h"

namespace {

using veldrin::calc::ConversionError;
using veldrin::calc::numberToText;
using veldrin::calc::textToNumber;

[[noreturn]] void fail(const char* what) {
    std::fputs(what, stderr);
    std::fputc('\n', stderr);
    std::abort();
}

// The same number written for strtold, or empty when the text is no number. Written
// apart from the scanner it checks, from the accepted form: blanks, sign, digits,
// separator, digits, E with an optional sign and digits, blanks.
std::string reference(std::string_view text, char separator) {
    std::size_t b = text.find_first_not_of(' ');
    if (b == std::string_view::npos) return "";
    std::size_t e = text.find_last_not_of(' ');
    std::string_view core = text.substr(b, e - b + 1);
    std::string out = "0";
    std::size_t i = 0;
    if (i < core.size() && (core[i] == '+' || core[i] == '-')) out.insert(0, 1, core[i++]);
    std::size_t digits = 0;
    bool sep = false;
    for (; i < core.size(); ++i) {
        const char c = core[i];
        if (c >= '0' && c <= '9') {
            out += c;
            ++digits;
        } else if (c == separator && !sep) {
            out += '.';
            sep = true;
        } else break;
    }
    if (digits == 0 && !sep) return "";
    if (i < core.size() && (core[i] == 'E' || core[i] == 'e')) {
        std::string exponent = "e";
        ++i;
        if (i < core.size() && (core[i] == '+' || core[i] == '-')) exponent += core[i++];
        std::size_t expDigits = 0;
        for (; i < core.size() && core[i] >= '0' && core[i] <= '9'; ++i) {
            exponent += core[i];
            ++expDigits;
        }
        if (expDigits > 0) out += exponent;
    }
    if (i != core.size()) return "";
    return out;
}

void check(std::string_view text, char separator) {
    const std::string expected = reference(text, separator);
    long double value = 0;
    try {
        value = textToNumber(text, separator);
    } catch (const ConversionError& e) {
        const std::string message = "'" + std::string(text) + "' is not a valid floating point value";
        // what() is a C string: a text holding a NUL byte shows up to it.
        if (std::strcmp(message.c_str(), e.what()) != 0) fail("conversion error with another text");
        if (!expected.empty() && std::isfinite(std::strtold(expected.c_str(), nullptr))) fail("a number was rejected");
        return;
    }
    if (expected.empty()) fail("a text that is no number was accepted");
    const long double byStrtold = std::strtold(expected.c_str(), nullptr);
    if (std::memcmp(&value, &byStrtold, 10) != 0 && !(value == 0 && byStrtold == 0)) fail("value differs from strtold");
    if (!std::isfinite(value)) fail("a value beyond the range was accepted");
    const std::string shown = numberToText(value, separator);
    if (numberToText(textToNumber(shown, separator), separator) != shown) fail("text form does not read back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    check(text, ',');
    check(text, '.');
    return 0;
}
