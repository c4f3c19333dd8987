#include "components/hxselect/MotoriCatalogoFisica.h"

#include "airprops/gas/Gas.h"

#include <algorithm>
#include <cmath>

namespace zan::hxselect::catalogo {

namespace {

const CGas& gas() {
    static const CGas g;
    return g;
}

// Bisection steps of the temperature searches: 300 K halved 60 times is far
// below any figure the records show.
constexpr int kSteps = 60;
constexpr double kTMin = -100.0, kTMax = 200.0;

} // namespace

double EpsCrossFlow(double ntu, double cr) {
    if (!(ntu > 0)) return 0;
    if (!(cr > 1e-9)) return 1 - std::exp(-ntu);
    return 1 - std::exp(std::pow(ntu, 0.22) / cr * (std::exp(-cr * std::pow(ntu, 0.78)) - 1));
}

double EpsCounterFlow(double ntu, double cr) {
    if (!(ntu > 0)) return 0;
    if (std::fabs(1 - cr) < 1e-9) return ntu / (1 + ntu);
    const double e = std::exp(-ntu * (1 - cr));
    return (1 - e) / (1 - cr * e);
}

double EpsWheel(double ntu, double cr, double crr) {
    const double base = EpsCounterFlow(ntu, cr);
    if (!(crr > 0)) return 0;
    return base * std::max(0.0, 1 - 1 / (9 * std::pow(crr, 1.93)));
}

double Conductance(double area, double h1, double h2) {
    if (!(area > 0) || !(h1 > 0) || !(h2 > 0)) return 0;
    return area / (1 / h1 + 1 / h2);
}

double PowerLaw(double k, double v, double n) {
    return v > 0 ? k * std::pow(v, n) : 0;
}

double Entalpia(const Aria& a, double p) {
    return gas().GetEnthalpy(a.t, a.x / 1000.0, p);
}

double UmiditaRelativa(const Aria& a, double p) {
    return gas().GetRelativeHumidity(a.t, a.x, p);
}

double XSaturazione(double t, double p) {
    return gas().GetHumidityRatio(t, 100.0, p);
}

Aria DaUmidita(double t, double rh, double p) {
    return {t, std::max(0.0, gas().GetHumidityRatio(t, std::max(0.0, rh), p))};
}

double Densita(const Aria& a, double p) {
    // Dry-air density times (1 + x) / (1 + x / 0.622): the moist air's.
    const double xk = a.x / 1000.0;
    return 100.0 * p * 3.485 / (a.t + 273.15) * 0.622 * (1 + xk) / (0.622 + xk);
}

double CalorePerGrado(double massFlow, const Aria& a) {
    // Dry air and its vapour, per kg of dry air.
    return massFlow * (1006.0 + 1860.0 * a.x / 1000.0);
}

double TemperaturaDaEntalpia(double h, double x, double p) {
    // Newton on the enthalpy's slope (the specific heat), then bisection
    // should it ever fail to settle.
    double t = (h - 2501000.0 * x / 1000.0) / (1006.0 + 1.86 * x);
    for (int i = 0; i < 8; ++i) {
        const double slope = (Entalpia({t + 0.01, x}, p) - Entalpia({t, x}, p)) / 0.01;
        const double step = (h - Entalpia({t, x}, p)) / slope;
        t += step;
        if (std::fabs(step) < 1e-10) return t;
    }
    double lo = kTMin, hi = kTMax;
    for (int i = 0; i < kSteps; ++i) {
        const double mid = (lo + hi) / 2;
        if (Entalpia({mid, x}, p) < h)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

Aria StatoLimitato(double h, double x, double p) {
    const double t0 = TemperaturaDaEntalpia(h, x, p);
    if (x <= XSaturazione(t0, p)) return {t0, x};
    // Above saturation: the saturated state of the same enthalpy lies between
    // t0 and the dew point of x; Newton inside that bracket, bisection when a
    // step leaves it.
    auto g = [&](double t) { return Entalpia({t, XSaturazione(t, p)}, p) - h; };
    double lo = t0, hi = t0;
    while (hi < kTMax && XSaturazione(hi, p) < x)
        hi += 1.0;
    double t = lo;
    for (int i = 0; i < kSteps; ++i) {
        const double gt = g(t);
        if (gt < 0)
            lo = t;
        else
            hi = t;
        const double slope = (g(t + 0.001) - gt) / 0.001;
        double next = slope > 0 ? t - gt / slope : (lo + hi) / 2;
        if (!(next > lo && next < hi)) next = (lo + hi) / 2;
        if (std::fabs(next - t) < 1e-10 || hi - lo < 1e-10) {
            t = next;
            break;
        }
        t = next;
    }
    return {t, std::min(x, XSaturazione(t, p))};
}

EsitoPiastra ScambioPiastra(const Flusso& s1, const Flusso& s2, double ua, Disposizione d, double p) {
    const bool firstWarm = s1.in.t >= s2.in.t;
    const Flusso& w = firstWarm ? s1 : s2;
    const Flusso& c = firstWarm ? s2 : s1;
    const double dT = w.in.t - c.in.t;
    const double cw = CalorePerGrado(w.massa, w.in), cc = CalorePerGrado(c.massa, c.in);
    auto eps = [&](double cWarm) {
        const double cmin = std::min(cWarm, cc), cmax = std::max(cWarm, cc);
        const double ntu = cmin > 0 ? ua / cmin : 0;
        const double cr = cmax > 0 ? cmin / cmax : 0;
        return std::pair{d == Disposizione::CrossFlow ? EpsCrossFlow(ntu, cr) : EpsCounterFlow(ntu, cr),
                         cmin};
    };
    EsitoPiastra r;
    Aria wOut = w.in, cOut = c.in;
    double q = 0, e = eps(cw).first;
    if (dT > 1e-9 && w.massa > 0 && c.massa > 0) {
        const double hwIn = Entalpia(w.in, p), hcIn = Entalpia(c.in, p);
        // The heat q is the root of F(q) = eps(C*) Cmin(C*) dT - q, C* the warm
        // side's effective capacity at q (its enthalpy drop per kelvin, above
        // the dry one while it condenses); secant steps from the dry heat.
        auto F = [&](double qq) {
            wOut = StatoLimitato(hwIn - qq / w.massa, w.in.x, p);
            const double drop = w.in.t - wOut.t;
            const double cStar = drop > 1e-9 ? std::max(cw, qq / drop) : cw;
            const auto [ei, cmin] = eps(cStar);
            e = ei;
            return ei * cmin * dT - qq;
        };
        double q0 = eps(cw).first * std::min(cw, cc) * dT;
        double f0 = F(q0);
        q = q0;
        if (std::fabs(f0) > 1e-9 * q0) {
            double q1 = q0 + f0, f1 = F(q1);
            for (int i = 0; i < 50 && std::fabs(f1) > 1e-9 * q1; ++i) {
                const double den = f1 - f0;
                const double next = std::fabs(den) > 0 ? q1 - f1 * (q1 - q0) / den : q1 + 0.5 * f1;
                q0 = q1;
                f0 = f1;
                q1 = std::max(0.0, next);
                f1 = F(q1);
            }
            q = q1;
            F(q); // the outlet and effectiveness of the heat answered
        }
        cOut = {TemperaturaDaEntalpia(hcIn + q / c.massa, c.in.x, p), c.in.x};
        r.condensa = w.massa * (w.in.x - wOut.x) / 1000.0;
    }
    r.eps = e;
    r.out1 = firstWarm ? wOut : cOut;
    r.out2 = firstWarm ? cOut : wOut;
    r.potenza = firstWarm ? q : -q;
    return r;
}

EsitoRuota ScambioRuota(const Flusso& s1, const Flusso& s2, double ua, double matrixRate,
                        double moistureFactor, double p) {
    EsitoRuota r;
    r.out1 = s1.in;
    r.out2 = s2.in;
    if (!(s1.massa > 0) || !(s2.massa > 0)) return r;
    const double c1 = CalorePerGrado(s1.massa, s1.in), c2 = CalorePerGrado(s2.massa, s2.in);
    const double cmin = std::min(c1, c2), cmax = std::max(c1, c2);
    r.eps = EpsWheel(ua / cmin, cmin / cmax, matrixRate / cmin);
    r.epsUmidita = std::clamp(moistureFactor, 0.0, 1.0) * r.eps;
    // Sensible heat from 1 to 2 and water from 1 to 2 (g/s), each on the
    // smaller stream's figures.
    const double qs = r.eps * cmin * (s1.in.t - s2.in.t);
    const double mmin = std::min(s1.massa, s2.massa);
    const double water = r.epsUmidita * mmin * (s1.in.x - s2.in.x);
    const double x1 = s1.in.x - water / s1.massa, x2 = s2.in.x + water / s2.massa;
    const double t1 = s1.in.t - qs / c1;
    // Stream 1's enthalpy after the exchange; stream 2 takes exactly what 1
    // gave, then each outlet is held at saturation at its own enthalpy.
    const double h1In = Entalpia(s1.in, p), h2In = Entalpia(s2.in, p);
    const double h1 = Entalpia({t1, x1}, p);
    const double q = s1.massa * (h1In - h1);
    const double h2 = h2In + q / s2.massa;
    r.out1 = StatoLimitato(h1, x1, p);
    r.out2 = StatoLimitato(h2, x2, p);
    r.potenza = q;
    r.potenzaSensibile = qs;
    return r;
}

} // namespace zan::hxselect::catalogo
