#include "calc/numbertext.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "calc/errors.h"

namespace veldrin::calc {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Significant decimal digits of a positive finite value, with its exponent E such that
// value = 0.d1d2d3... x 10^E. At least 16 digits are given, all exact: the sixteenth
// decides the rounding, and the digits after it must not leak into it.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
};

void appendUint128(std::string& out, unsigned __int128 v) {
    char buf[40];
    int n = 0;
    do {
        buf[n++] = static_cast<char>('0' + static_cast<int>(v % 10));
        v /= 10;
    } while (v != 0);
    while (n > 0) out += buf[--n];
}

// Exact digits by printf, which expands a long double exactly at any precision. Used
// for values too large or too small for the 128-bit path; slow, but rare.
DecimalDigits exactDigitsByPrintf(long double value) {
    int binaryExponent = 0;
    std::frexp(value, &binaryExponent);
    // A value m x 2^-s has at most s decimal places; integers have at most 4933 digits.
    const int precision = binaryExponent > 0 ? 5000 : 5000 - binaryExponent + 64;
    std::string buf(static_cast<std::size_t>(precision) + 32, '\0');
    const int len = std::snprintf(buf.data(), buf.size(), "%.*Le", precision, value);
    buf.resize(static_cast<std::size_t>(len));
    DecimalDigits out;
    const std::size_t e = buf.find('e');
    out.digits.reserve(e);
    for (std::size_t i = 0; i < e; ++i)
        if (isDigit(buf[i])) out.digits += buf[i];
    out.exponent = std::atoi(buf.c_str() + e + 1) + 1;
    return out;
}

DecimalDigits exactDigits(long double value) {
    int binaryExponent = 0;
    const long double fraction = std::frexp(value, &binaryExponent);  // value = fraction x 2^exp
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = binaryExponent - 64;  // value = mantissa x 2^shift, exactly

    unsigned __int128 scaled = 0;
    int decimalShift = 0;  // scaled = floor(value x 10^decimalShift)
    if (shift >= 0) {
        if (shift > 64) return exactDigitsByPrintf(value);
        scaled = static_cast<unsigned __int128>(mantissa) << shift;
    } else {
        // value x 10^t = mantissa x 5^t / 2^(s - t): exact in 128 bits for t <= 27.
        const int s = -shift;
        decimalShift = s < 27 ? s : 27;
        if (s - decimalShift >= 128) return exactDigitsByPrintf(value);
        unsigned __int128 power5 = 1;
        for (int i = 0; i < decimalShift; ++i) power5 *= 5;
        scaled = (static_cast<unsigned __int128>(mantissa) * power5) >> (s - decimalShift);
    }
    DecimalDigits out;
    appendUint128(out.digits, scaled);
    if (out.digits.size() < 17) return exactDigitsByPrintf(value);
    out.exponent = static_cast<int>(out.digits.size()) - decimalShift;
    return out;
}

}  // namespace

long double textToNumber(std::string_view text, char separator) {
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n && text[i] == ' ') ++i;

    std::string normal;  // the same number with a point, for strtold
    normal.reserve(n + 2);
    if (i < n && (text[i] == '+' || text[i] == '-')) normal += text[i++];

    bool mantissaSeen = false;
    normal += '0';  // "-,5" and "," must still be numbers for strtold
    while (i < n && isDigit(text[i])) { normal += text[i++]; mantissaSeen = true; }
    if (i < n && text[i] == separator) {
        ++i;
        mantissaSeen = true;
        normal += '.';
        while (i < n && isDigit(text[i])) normal += text[i++];
    }
    if (!mantissaSeen) throw ConversionError(text);

    if (i < n && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        std::string exponent = "e";
        if (i < n && (text[i] == '+' || text[i] == '-')) exponent += text[i++];
        bool exponentDigits = false;
        while (i < n && isDigit(text[i])) { exponent += text[i++]; exponentDigits = true; }
        if (exponentDigits) normal += exponent;
    }
    while (i < n && text[i] == ' ') ++i;
    if (i != n) throw ConversionError(text);

    const long double value = std::strtold(normal.c_str(), nullptr);
    // Beyond the extended range is invalid; an underflow quietly becomes 0 or a denormal.
    if (std::isinf(value)) throw ConversionError(text);
    return value;
}

std::string numberToText(long double value, char separator) {
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    if (value == 0) return "0";

    const DecimalDigits exact = exactDigits(std::fabs(value));
    std::uint64_t kept = 0;
    for (int k = 0; k < 15; ++k) kept = kept * 10 + static_cast<std::uint64_t>(exact.digits[k] - '0');
    int exponent = exact.exponent;
    if (exact.digits[15] >= '5') {
        if (++kept == 1'000'000'000'000'000ULL) {
            kept /= 10;
            ++exponent;
        }
    }
    std::string digits = std::to_string(kept);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out;
    out.reserve(24);
    if (value < 0) out += '-';
    const int count = static_cast<int>(digits.size());
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            out += '0';
            out += separator;
            out.append(static_cast<std::size_t>(-exponent), '0');
            out += digits;
        } else if (count <= exponent) {
            out += digits;
            out.append(static_cast<std::size_t>(exponent - count), '0');
        } else {
            out.append(digits, 0, static_cast<std::size_t>(exponent));
            out += separator;
            out.append(digits, static_cast<std::size_t>(exponent));
        }
    } else {
        out += digits[0];
        if (count > 1) {
            out += separator;
            out.append(digits, 1);
        }
        out += 'E';
        out += std::to_string(exponent - 1);
    }
    return out;
}

}  // namespace veldrin::calc
