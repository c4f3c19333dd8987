#include "airprops/gas/Gas.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Coefficients of the saturation-pressure curve ln(ps / Pa) = a t / (t + b) + c.
constexpr double kSatA = 16.826686;
constexpr double kSatB = 228.73733;
constexpr double kSatC = 6.4075;
// The inverse curve uses this constant as the catalogue was validated with it;
// it is not exactly kSatA + kSatC (23.234186), which shifts dew points by about
// 1e-4 K.
constexpr double kDewD = 23.2344186;

// Dew-point bisection: starting point, bounds and tolerances.
constexpr double kDewStart = 15.0;
constexpr double kDewUpper = 80.0;
constexpr double kDewLower = -50.0;
constexpr double kDewRatioTolerance = 0.01; // g/kg
constexpr double kDewWidth = 0.001;         // K
// The fixed 130 K bracket halves below kDewWidth within 18 steps; the cap only
// guards the loop against arithmetic that would never shrink it.
constexpr int kDewMaxIterations = 64;

// Process-line bisection.
constexpr double kLineMargin = 30.0; // K above the warmer state
constexpr double kLineLower = -30.0;
constexpr double kLineEnthalpyTolerance = 5.0; // J/kg
constexpr double kLineWidth = 1e-5;            // K
// Ordinary brackets shrink below kLineWidth within 40 halvings. Temperatures so
// large that neighbouring doubles lie farther apart than kLineWidth never get
// there; the cap ends those searches.
constexpr int kLineMaxIterations = 200;

bool allFinite(std::initializer_list<double> values) {
    return std::all_of(values.begin(), values.end(), [](double v) { return std::isfinite(v); });
}

} // namespace

double CGas::GetMolarMass() const {
    return 29.8;
}

double CGas::GetConductivity(double t) const {
    const double T = t + 273.16;
    if (T > 600.0) return (0.05227 * T + 15.27) * 0.001;
    return 9.814e-5 * T - 3.381e-8 * T * T - 1.308e-4;
}

double CGas::GetSpecificHeat(double t, double rh, double p) const {
    const double T = t + 273.15;
    double cpd;
    if (T > 450.0)
        cpd = ((t - 200.0) * 0.00022 + 1.0) * 1022.0;
    else
        cpd = 0.00417 * T * T - 3.798e-6 * T * T * T - 1.45 * T + 1168.8;
    if (rh == 0.0) return cpd;
    const double xk = GetHumidityRatio(t, rh, p) / 1000.0;
    return ((1835.0 - 3.67e-7 * t) * xk + cpd) / (xk + 1.0);
}

double CGas::GetDensity(double t, double rh, double p) const {
    const double rhoDry = 100.0 * p * 3.485 / (t + 273.15);
    if (rh == 0.0) return rhoDry;
    const double xk = GetHumidityRatio(t, rh, p) / 1000.0;
    if (xk < 0.0) return kImpossible;
    const double ratio = GetMolarMassRatio();
    return ratio * rhoDry * (1.0 + xk) / (ratio + xk);
}

double CGas::GetViscosity(double t) const {
    const double T = t + 273.15;
    if (T < 600.0) return 6.605e-8 * T - 2.858e-11 * T * T + 1.2e-6;
    return 2.717e-8 * T + 1.4277e-5;
}

double CGas::GetEnthalpy(double t, double xk, double p) const {
    const double cpd = GetSpecificHeat(t, 0.0, p);
    return cpd * t + (0.46 * t + 595.0) * xk * 4185.0;
}

double CGas::GetSaturationPressure(double t) const {
    return std::exp(kSatA * t / (t + kSatB) + kSatC) / 1000.0;
}

double CGas::GetSaturationTemperature(double) const {
    return kUndefined;
}

double CGas::GetHumidityRatio(double t, double rh, double p) const {
    if (rh == 0.0) return 0.0;
    if (rh < 0.0) return kUndefined;
    const double pv = GetSaturationPressure(t) * rh / 100.0;
    return GetMolarMassRatio() * pv / (100.0 * p - pv) * 1000.0;
}

double CGas::GetDewPointFromEnthalpy(double t, double h, double p) const {
    const double cpd = GetSpecificHeat(t, 0.0, p);
    const double xk = (h - cpd * t) / ((0.46 * t + 595.0) * 4185.0);
    const double pv = xk * 100.0 * p / (GetMolarMassRatio() + xk) * 1000.0; // Pa
    if (pv < 1e-5) return kDryDewPoint;
    const double L = std::log(pv);
    const double td = (kSatC - L) * kSatB / (L - kDewD);
    if (std::fabs(td - t) < 0.001) return t;
    return td;
}

double CGas::GetDewPoint(double x, double p) const {
    // A non-finite input would end the search at a plausible temperature.
    if (!allFinite({x, p})) return kImpossible;
    double mid = kDewStart;
    double upper = kDewUpper;
    double lower = kDewLower;
    for (int i = 0; i < kDewMaxIterations; ++i) {
        const double xs = GetHumidityRatio(mid, 100.0, p);
        if (std::fabs(xs - x) < kDewRatioTolerance) return mid;
        if (upper - lower < kDewWidth) return mid;
        if (xs > x)
            upper = mid;
        else
            lower = mid;
        mid = (upper + lower) / 2.0;
    }
    return kImpossible;
}

double CGas::GetLatentHeat() const {
    return kUndefined;
}

double CGas::GetRelativeHumidityFromEnthalpy(double h, double t, double p) const {
    const double cpd = GetSpecificHeat(t, 0.0, p);
    const double xk = (h - cpd * t) / ((0.46 * t + 595.0) * 4185.0);
    return xk * 100.0 * p / (GetMolarMassRatio() + xk) * 100.0 / GetSaturationPressure(t);
}

double CGas::GetBoilingPoint() const {
    return 100.0;
}

double CGas::GetMolarMassRatio() const {
    return 0.622;
}

double CGas::GetRelativeHumidity(double t, double x, double p) const {
    const double xk = x / 1000.0;
    return 100.0 * p * xk / (GetMolarMassRatio() + xk) / GetSaturationPressure(t) * 100.0;
}

double CGas::GetEnthalpyFromRH(double t, double rh, double p) const {
    return GetEnthalpy(t, GetHumidityRatio(t, rh, p) / 1000.0, p);
}

double CGas::GetHumidityRatioFromWetBulb(double twb, double tdb, double p) const {
    const double pws = GetSaturationPressure(twb);
    if (pws > 100.0 * p) return kImpossible;
    return (GetMolarMassRatio() * pws / (100.0 * p - pws) * (2501.0 - 2.364 * twb) + 1.006 * (twb - tdb)) /
           (2501.0 + 1.83 * tdb - 4.195 * twb) * 1000.0;
}

double CGas::GetTemperatureOnLine(double h, double t1, double t2, double x1, double x2, double p) const {
    if (!allFinite({h, t1, t2, x1, x2, p})) return kImpossible;
    // Equal temperatures: the line is one of constant temperature, so every
    // state on it, the one with enthalpy h included, is at t1.
    if (t1 == t2) return t1;
    double upper = std::max(t1, t2) + kLineMargin;
    double lower = kLineLower;
    // Whether the upper bound was set by a state of the line (non-negative
    // humidity ratio, enthalpy above h) rather than being the initial bound.
    bool upperIsState = false;
    for (int i = 0; i < kLineMaxIterations; ++i) {
        const double mid = (upper + lower) / 2.0;
        const double x = (mid - t1) / (t2 - t1) * (x2 - x1) + x1;
        const double rh = GetRelativeHumidity(mid, x, p);
        if (std::isnan(rh)) return kImpossible;
        if (rh < 0.0) {
            // Below the line's zero humidity: skip upwards. When nothing is
            // left, the nearest state is the upper bound if it is one.
            lower = mid;
            if (upper - lower < kLineWidth) return upperIsState ? upper : kImpossible;
            continue;
        }
        const double hm = GetEnthalpyFromRH(mid, std::min(100.0, rh), p);
        if (std::fabs(hm - h) < kLineEnthalpyTolerance) return mid;
        if (upper - lower < kLineWidth) return mid;
        if (hm > h) {
            upper = mid;
            upperIsState = true;
        } else {
            lower = mid;
        }
    }
    return kImpossible;
}
