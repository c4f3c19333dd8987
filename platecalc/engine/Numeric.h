#pragma once
// Small numeric routines of the engine.
//
// The rounding rules keep their "integer part" as a double (std::trunc), so
// an out-of-range or non-finite amount never meets an integer conversion.
// Every truncation to a 16-bit count goes through ShortIntegerPart, the one
// place where a double becomes a short.

#include <cmath>
#include <initializer_list>
#include <optional>

namespace ostrel {

// Two decimals: trunc(100 x) / 100, plus 0.01 when the rest is above one half
// (an exact half rounds down; negative values are truncated toward zero).
double RoundTo2(double x);

// Whole units: the integer part, toward zero, of (100 x + 50) / 100.
double RoundPrice(double x);

// 10^k times the integer part, toward zero, of x / 10^k + 0.5.
double RoundToPowerOfTen(double x, short k);

// s times the integer part, toward zero, of (x + s / 2) / s.
double RoundToStep(double x, double s);

// The integer part of x, toward zero, as a 16-bit value. An infinite x
// (the quotient of a division by zero) has the integer part 0. A NaN, or an
// integer part outside -32768..32767, is refused: the result is empty and
// the caller decides what the failure means.
std::optional<short> ShortIntegerPart(double x);

// Checks of an input before it enters a formula.

// A number: neither infinite nor a NaN.
inline bool Finite(double x) {
    return std::isfinite(x);
}

// Every value a number.
inline bool AllFinite(std::initializer_list<double> values) {
    for (double v : values) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    return true;
}

// A number above 0.
inline bool Positive(double x) {
    return std::isfinite(x) && x > 0.0;
}

// A number not below 0 (a length or an amount that may be 0).
inline bool NonNegative(double x) {
    return std::isfinite(x) && x >= 0.0;
}

// A code among the listed ones.
inline bool IsOneOf(short v, std::initializer_list<short> set) {
    for (short s : set) {
        if (v == s) {
            return true;
        }
    }
    return false;
}

} // namespace ostrel
