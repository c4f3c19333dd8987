// Moist-air properties in SI units (ASHRAE Hyland-Wexler saturation pressure).
#include "wheelsel/Internal.h"

#include <cmath>
#include <vector>

namespace wendrix {

namespace {

// Bounds of the step searches: far beyond any state the wheel sees, so that
// they only stop input that would otherwise never end.
constexpr int kWetBulbSteps = 40000;     // 400 K below the start
constexpr int kSaturationSteps = 200000; // 200 K above the start

double SatHumidityRatio(double p, double t) {
    const double ps = SatPressureHylandWexler(t);
    return 622 * ps / (p - ps);
}

// The wet-bulb condition: true while the search must go on.
bool WetBulbAbove(double p, double h, double tw) {
    return SatHumidityRatio(p, tw) - (h - 1.006 * tw) * 1000 / (2501 + 1.86 * tw) >= 1e-5;
}

// Whether the search that raises T stops at T: hB no longer exceeds hs(T).
// At or above the boiling point (ps >= p) the saturated enthalpy has no
// finite value; the search always stops there.
bool SaturationReached(double p, double t, double hB) {
    if (SatPressureHylandWexler(t) >= p) return true;
    return !(hB > SaturatedEnthalpy(p, t));
}

// The chain of search temperatures start, start + step, ... (each from the one
// before, as the step search forms them), kept per thread.
std::vector<double>& ChainBuffer() {
    thread_local std::vector<double> chain;
    return chain;
}

// First index k (0 <= k < cap) of the chain at which done(chain[k]) holds, found
// by doubling and halving; done is monotone along the chain. cap when none.
template <class Done> int FirstDone(double start, double step, int first, int cap, Done done) {
    std::vector<double>& chain = ChainBuffer();
    chain.clear();
    chain.push_back(start);
    auto at = [&](int k) {
        while (int(chain.size()) <= k)
            chain.push_back(chain.back() + step);
        return chain[std::size_t(k)];
    };
    int lo = first - 1; // the last index known not done (or before the first)
    int hi = first;
    int stride = 1;
    while (true) {
        if (hi >= cap) {
            hi = cap;
            if (done(at(cap - 1))) {
                hi = cap - 1;
                break;
            }
            return cap;
        }
        if (done(at(hi))) break;
        lo = hi;
        hi += stride;
        stride *= 2;
    }
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (done(at(mid)))
            hi = mid;
        else
            lo = mid;
    }
    at(hi);
    return hi;
}

} // namespace

double SatPressureHylandWexler(double t) {
    const double T = t + 273.15;
    double lnPs;
    if (t < 0) {
        lnPs = -5674.5359 / T + 6.3925247 + -0.009677843 * T + 6.2215701e-07 * T * T +
               2.0747825e-09 * T * T * T + -9.484024e-13 * T * T * T * T + 4.1635019 * std::log(T);
    } else {
        lnPs = -5800.2206 / T + 1.3914993 + -0.048640239 * T + 4.1764768e-05 * T * T +
               -1.4452093e-08 * T * T * T + 6.5459673 * std::log(T);
    }
    return std::exp(lnPs);
}

double DewPointHylandWexler(double pv) {
    double lo, hi, T;
    if (pv > SatPressureHylandWexler(50)) {
        lo = 50;
        hi = 200;
        T = 125;
    } else {
        lo = -100;
        hi = 50;
        T = -25;
    }
    // Halving ends after some 20 passes; the bound only guards against NaN.
    for (int i = 0; i < 200 && std::fabs(lo - T) >= 0.001; ++i) {
        if (pv > SatPressureHylandWexler(T)) {
            lo = T;
            T = (T + hi) / 2;
        } else {
            hi = T;
            T = (lo + T) / 2;
        }
    }
    return T;
}

double WetBulbLiteral(double p, double h, double t, bool* bounded) {
    double tw = t + 0.01;
    for (int k = 0; k < kWetBulbSteps; ++k) {
        if (!WetBulbAbove(p, h, tw)) return tw;
        if (k + 1 < kWetBulbSteps) tw -= 0.01;
    }
    if (bounded) *bounded = true;
    return tw;
}

double WetBulb(double p, double h, double t, bool* bounded) {
    if (!std::isfinite(t) || !std::isfinite(h) || !std::isfinite(p)) return WetBulbLiteral(p, h, t, bounded);
    const int k =
        FirstDone(t + 0.01, -0.01, 0, kWetBulbSteps, [&](double tw) { return !WetBulbAbove(p, h, tw); });
    std::vector<double>& chain = ChainBuffer();
    if (k >= kWetBulbSteps) {
        if (bounded) *bounded = true;
        while (int(chain.size()) < kWetBulbSteps)
            chain.push_back(chain.back() - 0.01);
        return chain[kWetBulbSteps - 1];
    }
    return chain[std::size_t(k)];
}

double SaturatedEnthalpy(double p, double t) {
    const double x = SatHumidityRatio(p, t);
    return 1.006 * t + (x / 1000) * (2501 + 1.86 * t);
}

double RaiseToSaturatedEnthalpyLiteral(double p, double t0, double hB, bool* bounded) {
    double T = t0;
    for (int k = 1; k < kSaturationSteps; ++k) {
        T += 0.001;
        if (SaturationReached(p, T, hB)) return T;
    }
    if (bounded) *bounded = true;
    return T;
}

double RaiseToSaturatedEnthalpy(double p, double t0, double hB, bool* bounded) {
    if (!std::isfinite(t0) || !std::isfinite(hB) || !std::isfinite(p))
        return RaiseToSaturatedEnthalpyLiteral(p, t0, hB, bounded);
    const int k =
        FirstDone(t0, 0.001, 1, kSaturationSteps, [&](double T) { return SaturationReached(p, T, hB); });
    std::vector<double>& chain = ChainBuffer();
    if (k >= kSaturationSteps) {
        if (bounded) *bounded = true;
        while (int(chain.size()) < kSaturationSteps)
            chain.push_back(chain.back() + 0.001);
        return chain[kSaturationSteps - 1];
    }
    return chain[std::size_t(k)];
}

AirState AirStateFromRH(double p, double phi, double t) {
    AirState s;
    const double pv = phi * SatPressureHylandWexler(t);
    s.x = 622 * pv / (p - pv);
    s.h = 1.006 * t + (s.x / 1000) * (2501 + 1.86 * t);
    s.dewPoint = DewPointHylandWexler(pv);
    s.wetBulb = WetBulb(p, s.h, t, &s.bounded);
    s.rh = 100 * phi;
    return s;
}

AirState AirStateFromHumidityRatio(double p, double xKgKg, double t) {
    AirState s;
    s.x = 1000 * xKgKg;
    s.h = 1.006 * t + (s.x / 1000) * (2501 + 1.86 * t);
    const double pv = s.x * p / (s.x + 622);
    s.dewPoint = DewPointHylandWexler(pv);
    s.wetBulb = WetBulb(p, s.h, t, &s.bounded);
    s.rh = 100 * pv / SatPressureHylandWexler(t);
    return s;
}

} // namespace wendrix
