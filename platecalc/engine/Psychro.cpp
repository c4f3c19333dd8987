#include "platecalc/engine/Psychro.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace ostrel {

namespace {

constexpr double kT0 = 273.16;

// The decimal step search: from the start the trial moves by the step, at
// most ten times a pass, and stops at the first trial that meets the
// condition; it then moves back one step and the step is divided by ten for
// the next pass. The last pass keeps its trial (no step back). After every
// pass but the last, done(v, step, passesLeft) may end the search early (its
// caller then no longer needs the answer); the figure is that of the trial
// reached.
template <typename Condition, typename Done>
double DecimalSearch(double start, double step, int passes, double direction, Condition met, Done done) {
    double v = start;
    for (int pass = 0; pass < passes; ++pass) {
        for (int i = 0; i < 10; ++i) {
            v += direction * step;
            if (met(v)) {
                break;
            }
        }
        if (pass + 1 < passes) {
            v -= direction * step;
            step /= 10.0;
            if (done(v, step, passes - pass - 1)) {
                return v;
            }
        }
    }
    return v;
}

template <typename Condition>
double DecimalSearch(double start, double step, int passes, double direction, Condition met) {
    return DecimalSearch(start, step, passes, direction, met, [](double, double, int) { return false; });
}

double ComputeSatPressureAtm(double t) {
    const double T = t + kT0;
    const double b = kT0 / T;
    if (t <= 0.0) {
        const double l =
            -9.096936 * (b - 1.0) - 3.56654 * std::log10(b) + 0.876817 * (1.0 - 1.0 / b) - 2.2195983;
        return std::pow(10.0, l);
    }
    if (t <= 100.0) {
        const double l = 10.79586 * (1.0 - b) + 5.02808 * std::log10(b) +
                         1.50474e-4 * (1.0 - std::pow(10.0, -8.29692 * (1.0 / b - 1.0))) +
                         0.42873e-3 * (std::pow(10.0, 4.76955 * (1.0 - b)) - 1.0) - 2.2195983;
        return std::pow(10.0, l);
    }
    static constexpr double kF[8] = {-741.924, -29.721,  -11.5529, -0.868564,
                                     0.10941,  0.439993, 0.252066, 0.0521868};
    const double y = 0.65 - 0.01 * t;
    double s = 0.0;
    double power = 1.0;
    for (double f : kF) {
        s += f * power;
        power *= y;
    }
    return 217.99 * std::exp((0.01 / T) * (374.136 - t) * s);
}

// Humidity ratio of air at relative humidity phi (fraction) whose
// saturation pressure is ps, and enthalpy of air at t with humidity ratio x.
double RatioFromSatPressure(double p, double ps, double phi) {
    return 0.622 * phi * ps / (p - phi * ps);
}

double EnthalpyFromRatio(double t, double x) {
    return 0.24 * t + x * (597.35 + 0.435 * t);
}

// The cell routines ask again and again for what they have computed a moment
// before (a humidity ratio and then an enthalpy of one state, the dew point
// of the warm air in the condensation test and again in the wet step, the
// inlet air met by every cell of a first row). Recent answers are kept in
// small tables keyed on the exact bits of the arguments, so a repeated call
// returns the very figure the computation gives. The trial temperatures of
// the searches below are not asked for again and bypass the table.
struct SatPressureMemo {
    bool valid = false;
    std::uint64_t t = 0;
    double value = 0.0;
};

// The exact bits of a dew point's arguments.
struct DewPointKey {
    std::uint64_t p = 0;
    std::uint64_t t = 0;
    std::uint64_t x = 0;

    DewPointKey(double pressure, double temperature, double ratio)
        : p(std::bit_cast<std::uint64_t>(pressure)), t(std::bit_cast<std::uint64_t>(temperature)),
          x(std::bit_cast<std::uint64_t>(ratio)) {}
    bool operator==(const DewPointKey&) const = default;
};

struct DewPointMemo {
    bool valid = false;
    DewPointKey key{0.0, 0.0, 0.0};
    double value = 0.0;
};

constexpr std::uint64_t kHashFactor = 0x9E3779B97F4A7C15ULL;

thread_local SatPressureMemo satPressureMemo[256];
thread_local DewPointMemo dewPointMemo[64];

SatPressureMemo& SatPressureSlot(std::uint64_t t) {
    return satPressureMemo[(t * kHashFactor) >> 56];
}

DewPointMemo& DewPointSlot(const DewPointKey& k) {
    const std::uint64_t h = (k.t ^ (k.x * kHashFactor) ^ (k.p * 0xC2B2AE3D27D4EB4FULL)) * kHashFactor;
    return dewPointMemo[h >> 58];
}

void KeepDewPoint(DewPointMemo& m, const DewPointKey& k, double td) {
    m.valid = true;
    m.key = k;
    m.value = td;
}

// Enthalpy of saturated air at t, without the table.
double SaturatedEnthalpyOf(double p, double t) {
    return EnthalpyFromRatio(t, RatioFromSatPressure(p, ComputeSatPressureAtm(t), 1.0));
}

} // namespace

double SatPressureAtm(double t) {
    const std::uint64_t key = std::bit_cast<std::uint64_t>(t);
    SatPressureMemo& m = SatPressureSlot(key);
    if (!m.valid || m.t != key) {
        m.value = ComputeSatPressureAtm(t);
        m.t = key;
        m.valid = true;
    }
    return m.value;
}

double HumidityRatio(double p, double t, double phi) {
    return RatioFromSatPressure(p, SatPressureAtm(t), phi);
}

double Enthalpy(double p, double t, double phi) {
    return EnthalpyFromRatio(t, HumidityRatio(p, t, phi));
}

double HumidityRatioFromWetBulb(double p, double t, double tw) {
    const double psw = SatPressureAtm(tw);
    const double xs = 0.622 * psw / (p - psw);
    const double hw = 0.99967 * tw + 0.06451;
    const double d = 597.35 + 0.435 * t - hw;
    return xs * (597.35 + 0.435 * tw - hw) / d - (0.24 * t - 0.24 * tw) / d;
}

double EnthalpyFromWetBulb(double p, double t, double tw) {
    const double x = HumidityRatioFromWetBulb(p, t, tw);
    return 0.24 * t + x * (597.35 + 0.435 * t);
}

double RelHumidityFromHumidityRatio(double p, double t, double x) {
    const double ps = SatPressureAtm(t);
    if (ps >= p) {
        const double xs = 0.622 * ps / (p - ps);
        const double mu = x / xs;
        const double phi = mu / (1.0 - (ps / p) * (1.0 - mu));
        return 100.0 * phi;
    }
    // Down from saturation on a decimal grid, raised back one step after
    // every pass: the smallest value of the 1e-6 grid whose humidity ratio
    // is not below x.
    double phi = 1.0;
    double step = 1.0;
    for (int pass = 0; pass < 6; ++pass) {
        step /= 10.0;
        for (int i = 0; i < 10; ++i) {
            phi -= step;
            const double g = phi * ps;
            if (g < p && 0.622 * g / (p - g) < x) {
                break;
            }
        }
        phi += step;
    }
    return 100.0 * phi;
}

double RelHumidityFromEnthalpy(double p, double t, double h) {
    const double ps = SatPressureAtm(t);
    return 100.0 / ((ps / p) * (0.622 * (597.35 + 0.435 * t) / (h - 0.24 * t) + 1.0));
}

namespace {

constexpr int kDewPointPasses = 6;

double DewPointStep(double t) {
    return (std::fabs(t) + 100.0) / 10.0;
}

// Down from t to the first temperature whose saturation pressure is not above
// the air's vapour pressure.
template <typename Done> double DewPointSearch(double p, double t, double x, Done done) {
    const double pv = p * x / (x + 0.622);
    return DecimalSearch(
        t, DewPointStep(t), kDewPointPasses, -1.0, [pv](double v) { return pv >= ComputeSatPressureAtm(v); },
        done);
}

} // namespace

double DewPoint(double p, double t, double x) {
    const DewPointKey k(p, t, x);
    DewPointMemo& m = DewPointSlot(k);
    if (m.valid && m.key == k) {
        return m.value;
    }
    KeepDewPoint(m, k, DewPointSearch(p, t, x, [](double, double, int) { return false; }));
    return m.value;
}

bool BelowDewPoint(double p, double t, double x, double ts) {
    const DewPointKey k(p, t, x);
    DewPointMemo& m = DewPointSlot(k);
    if (m.valid && m.key == k) {
        return ts < m.value;
    }
    // Where the passes left can still carry the search: each pass but the
    // last moves from 0 to 9 steps down, the last from 1 to 10, whatever the
    // trials meet. The margin covers the rounding of the trials' sums, far
    // below it.
    bool settled = false;
    bool below = false;
    const double margin = 1e-9 * (1.0 + std::fabs(t) + 10.0 * DewPointStep(t));
    auto done = [&](double v, double step, int passesLeft) {
        double reach = 0.0;
        double s = step;
        for (int pass = 1; pass < passesLeft; ++pass) {
            reach += 9.0 * s;
            s /= 10.0;
        }
        reach += 10.0 * s;
        const double lowest = v - reach;
        const double highest = v - s;
        if (ts < lowest - margin) {
            settled = true;
            below = true;
        } else if (ts > highest + margin) {
            settled = true;
            below = false;
        }
        return settled;
    };
    const double td = DewPointSearch(p, t, x, done);
    if (settled) {
        return below;
    }
    KeepDewPoint(m, k, td);
    return ts < td;
}

double DewPointFromRelHumidity(double p, double t, double phi) {
    return DewPoint(p, t, HumidityRatio(p, t, phi));
}

bool IsBelowDewPoint(double p, double t, double phi, double ts) {
    return BelowDewPoint(p, t, HumidityRatio(p, t, phi), ts);
}

double WetBulbFromEnthalpy(double p, double t, double h) {
    return DecimalSearch(t, (std::fabs(t) + 100.0) / 10.0, 6, -1.0, [p, t, h](double v) {
        return SatPressureAtm(v) < p && EnthalpyFromWetBulb(p, t, v) < h;
    });
}

double SatTempBelowEnthalpy(double p, double start, double lower, double h) {
    return DecimalSearch(start, (start - lower) / 10.0, 3, -1.0, [p, h](double v) {
        const double x = RatioFromSatPressure(p, ComputeSatPressureAtm(v), 1.0);
        return x > 0.0 && EnthalpyFromRatio(v, x) < h;
    });
}

double SatTempAboveEnthalpy(double p, double start, double upper, double h) {
    return DecimalSearch(start, (upper - start) / 10.0, 5, 1.0,
                         [p, h](double v) { return SaturatedEnthalpyOf(p, v) > h; });
}

double SaturationBoundedHumidity(double p, double& tOut, double h, double lower, double upper) {
    const double phi = RelHumidityFromEnthalpy(p, tOut, h);
    if (!(phi > 100.0)) {
        return phi;
    }
    tOut = SatTempAboveEnthalpy(p, lower, upper, h);
    return 100.0;
}

double MoistAirDensity(double p, double t, double phi) {
    const double x = HumidityRatio(p, t, phi);
    return 1.0 / ((1.0 + x / 0.622) * 0.00283 * (t + kT0) / p);
}

double SensibleShareOfSaturation(double p, double t) {
    const double h1 = Enthalpy(p, t, 1.0);
    const double x1 = HumidityRatio(p, t, 1.0);
    const double h2 = Enthalpy(p, t + 0.1, 1.0);
    const double x2 = HumidityRatio(p, t + 0.1, 1.0);
    const double r = 60.23 * std::pow(418.28 - t, 0.38);
    return 1.0 - r * (x2 - x1) / (h2 - h1);
}

double AdiabaticCoolingState(double p, double e, double t, double phi, double& phiOut) {
    if (e > 0.0 && e <= 100.0) {
        const double h = Enthalpy(p, t, phi / 100.0);
        const double tw = WetBulbFromEnthalpy(p, t, h);
        const double tOut = t - (t - tw) * e / 100.0;
        phiOut = RelHumidityFromEnthalpy(p, tOut, h);
        return tOut;
    }
    phiOut = phi;
    return t;
}

double AirSpecificHeat(double t) {
    return 0.985 * std::exp(6.7194e-5 * (t + kT0)) / 4.184;
}

double AirConductivity(double t) {
    return 0.2017 * std::pow(t + kT0, 0.8525) / 1163.0;
}

double AirViscosity(double t) {
    return 0.2342 * std::pow(t + kT0, 0.7659) / 1000.0;
}

double AirPrandtl(double t) {
    return AirViscosity(t) * AirSpecificHeat(t) * 3.6 / AirConductivity(t);
}

} // namespace ostrel
