/*
 * Rounds by truncating doubles and narrows to 16 bits only after a range check.
 */
#include "platecalc/engine/Numeric.h"

#include <cmath>
#include <limits>

namespace ostrel {

double RoundTo2(double x) {
    const double a = std::trunc(100.0 * x);
    if (100.0 * x - a > 0.5) {
        return a / 100.0 + 0.01;
    }
    return a / 100.0;
}

double RoundPrice(double x) {
    // 12.5 becomes 1300 / 100 = 13, but -12.5 becomes -12.
    return std::trunc((100.0 * x + 50.0) / 100.0);
}

double RoundToPowerOfTen(double x, short k) {
    const double p = std::pow(10.0, static_cast<double>(k));
    return p * std::trunc(x / p + 0.5);
}

double RoundToStep(double x, double s) {
    return s * std::trunc((x + s / 2.0) / s);
}

std::optional<short> ShortIntegerPart(double x) {
    if (std::isnan(x)) {
        return std::nullopt;
    }
    if (std::isinf(x)) {
        return static_cast<short>(0);
    }
    const double t = std::trunc(x);
    // Tested after truncation, so 32767.9 still passes as 32767; converting a double outside the
    // range would be undefined behaviour.
    if (t < static_cast<double>(std::numeric_limits<short>::min()) ||
        t > static_cast<double>(std::numeric_limits<short>::max())) {
        return std::nullopt;
    }
    return static_cast<short>(t);
}

} // namespace ostrel
