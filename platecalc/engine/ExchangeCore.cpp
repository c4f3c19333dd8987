#include "platecalc/engine/ExchangeCore.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

double CounterFlowEffectiveness(double c, double ntu) {
    const double r = (c == 1.0) ? 1.0001 : c;
    const double y = std::exp(-(1.0 - r) * ntu);
    return (1.0 - y) / (1.0 - r * y);
}

double CrossFlowEffectiveness(double c, double ntu) {
    if (c == 0.0) {
        // (exp(-C N^0.78) - 1) / C tends to -N^0.78.
        return 1.0 - std::exp(-ntu);
    }
    return 1.0 - std::exp((std::pow(ntu, 0.22) / c) * (std::exp(-c * std::pow(ntu, 0.78)) - 1.0));
}

double SeriesPairEffectiveness(double e, double c) {
    const double e2 = (2.0 * e - e * e * (c + 1.0)) / (1.0 - e * e * c);
    // A quotient that is not a number (e = C = 1) leaves the single exchanger.
    return e2 > e ? e2 : e;
}

double CappedEfficiency(short sideFlag, double q1, double t1, double t1Out, double q2, double t2,
                        double t2Out, double& ratio) {
    const double span = t2 - t1;
    if (span == 0.0) {
        ratio = 0.0;
        return 0.0;
    }
    const double qmin = std::min(q1, q2);
    const double h = qmin > 0.0 ? (t1Out - t1) * q1 / (span * qmin) : 0.0;
    const bool capped = h > 0.965;
    if (sideFlag == 1) {
        ratio = capped ? 0.965 * qmin / q1 : (t1Out - t1) / span;
    } else {
        ratio = (t2 - t2Out) / span;
    }
    return capped ? 0.965 : h;
}

} // namespace ostrel
