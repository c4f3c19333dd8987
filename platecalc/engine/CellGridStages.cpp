#include "platecalc/engine/CellGridStages.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Psychro.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

double GridStageMean(short q, short n) {
    if (q < 0 || q > 5 || n < 1 || n > 9) {
        return 0.0;
    }
    const EngineState& st = State();
    double sum = 0.0;
    for (short k = 1; k <= n; ++k) {
        sum += st.StageMeans[q][k];
    }
    return sum / n;
}

double DryEfficiency(double q1, double t1, double t1x, double q2, double t2, double /*t2x*/, double& ratio) {
    const double d1 = std::fabs(t1x - t1);
    const double d = std::fabs(t2 - t1);
    const double c1 = 0.288 * q1;
    const double cmin = std::min(c1, 0.288 * q2);
    if (!(d > 0.0) || !(cmin > 0.0)) {
        ratio = 0.0;
        return 0.0;
    }
    ratio = 100.0 * d1 / d;
    return 100.0 * d1 * c1 / (cmin * d);
}

double CondensateFlow(double q1, double t1, double phi1, double t1o, double phi1o, double q2, double t2,
                      double phi2, double t2o, double phi2o, double p) {
    const bool freshWarm = t1 > t2;
    const double q = freshWarm ? q1 : q2;
    const double dx = freshWarm ? HumidityRatio(p, t1, phi1 / 100.0) - HumidityRatio(p, t1o, phi1o / 100.0)
                                : HumidityRatio(p, t2, phi2 / 100.0) - HumidityRatio(p, t2o, phi2o / 100.0);
    return dx > 0.00001 ? 1.2 * q * dx : 0.0;
}

} // namespace ostrel
