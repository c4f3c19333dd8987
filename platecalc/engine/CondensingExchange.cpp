#include "platecalc/engine/CondensingExchange.h"

#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/Psychro.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

constexpr int kPasses = 1000;   // passes of the effectiveness search
constexpr int kHalvings = 300;  // halvings of one onset test
constexpr int kMarchSteps = 80; // 2 K steps of one condensing march
// Increments 1 to 81: up to 80 march steps and the entry after the last.
constexpr int kIncrements = kMarchSteps + 2;

// A trial times 1000, truncated; -1 (never a noted value) outside the range
// of a count.
int Milli(double trial) {
    const double scaled = std::trunc(trial * 1000.0);
    return std::fabs(scaled) < 2.0e9 ? static_cast<int>(scaled) : -1;
}

double SaturationTemperature(double h) {
    double a0 = 0.0;
    double a1 = 0.0;
    double a2 = 0.0;
    double a3 = 0.0;
    SaturationTemperatureCoefficients(h, a0, a1, a2, a3);
    return a0 + a1 * h + a2 * h * h + a3 * h * h * h;
}

} // namespace

void SaturationTemperatureCoefficients(double h, double& a0, double& a1, double& a2, double& a3) {
    if (h > 913.0) {
        a0 = 81.5165;
        a1 = 0.011832742299;
        a2 = -3.01789740593e-6;
        a3 = 2.5730810942e-10;
    } else if (h > 143.0) {
        a0 = 45.24469;
        a1 = 0.171179532585;
        a2 = -0.00024903115846;
        a3 = 1.26211462605e-7;
    } else if (h > 65.0) {
        a0 = 20.8538;
        a1 = 0.623589962704;
        a2 = -0.00314499592424;
        a3 = 6.59490021777e-6;
    } else if (h > 14.0) {
        a0 = 1.081;
        a1 = 1.65202835297;
        a2 = -0.0213694018154;
        a3 = 0.000115507798587;
    } else {
        a0 = -5.85329;
        a1 = 2.79501676118;
        a2 = -0.084145852054;
        a3 = 0.00130472049866;
    }
}

CondensingOutcome CondensingExchange(short mode, short side, double p, const AirState& cold,
                                     const AirState& warm, const TransferTerms& terms) {
    const double q1 = cold.portata;
    const double t1 = cold.temp;
    const double rh1 = cold.umid;
    const double q2 = warm.portata;
    const double t2 = warm.temp;
    const double rh2 = warm.umid;
    const double v = terms.v;
    const double alpha = terms.alpha;
    const double n = terms.n;
    const double x = terms.x;
    const double r = terms.r;
    const double ntot = terms.ntot;
    const double u = terms.u;
    const double vs = terms.vs;
    CondensingOutcome out;
    double& t1Out = out.t1Out;
    double& rh1Out = out.rh1Out;
    double& t2Out = out.t2Out;
    double& rh2Out = out.rh2Out;
    double& condensate = out.condensate;
    double& ratio = out.ratio;
    double& efficiency = out.efficiency;
    double& frostShare = out.frostShare;
    double& totalPower = out.totalPower;
    double& sensiblePower = out.sensiblePower;
    const auto finished = [&out](short code) {
        out.code = code;
        return out;
    };
    // Set-up and tolerances.
    const double td = DewPointFromRelHumidity(p, t2, rh2 / 100.0);
    const double eps = DryPackEffectiveness(v, n, x, r);
    const double dT = t2 - t1;
    const double hn = std::pow(r, -n);
    const double k = 1.0 / r + hn;
    const double c8 = (t2 - td) * hn;
    const double tolT = 0.025 * dT;
    const double tMin = t1 - tolT - 2.0;
    const double rn = std::pow(r, n);
    const double xw = HumidityRatio(p, t2, rh2 / 100.0);

    // The increments of the last completed march, and where it started.
    double inc[kIncrements] = {};
    double marchJ = 0.0;
    double marchWarmEnthalpy = 0.0;
    double marchWarmTemp = t2;

    // Effectiveness search.
    double trial = eps;
    double lower = 0.0;
    double upper = eps; // the first widening takes eps as its lower bound
    int bracketed = 0;
    int noted = -1;
    double effectiveness = 0.0;
    double tco = t1 + dT * trial;
    bool pending = false;
    bool done = false;

    const auto upwardStep = [&]() {
        effectiveness = trial;
        lower = trial;
        trial = (trial + upper) / 2.0;
        tco = t1 + dT * trial;
    };
    // The downward step; true when it reports the search converged.
    const auto downwardStep = [&]() {
        return DownwardStep(t1, t2, bracketed, upper, effectiveness, trial, lower, mode, noted, tco) == 2;
    };

    for (int pass = 0; pass < kPasses && !done; ++pass) {
        if (!pending) {
            lower = upper;
            upper = std::min(1.3 * lower, 0.999999);
            trial = upper;
            tco = t1 + dT * trial;
        }
        pending = false;

        // Onset of condensation for the current trial.
        double j = 0.0;
        double warmT = t2;
        double tw = t1;
        bool onset = false;
        for (int halving = 0; halving <= kHalvings; ++halving) {
            double s = std::max(0.0, (tco - td + c8) / k);
            warmT = t2 - s;
            s = s / r;
            tw = tco - s;
            if (tw < t1) {
                tw = t1;
                s = tco - t1;
            }
            bool down = false;
            if (s == 0.0) {
                j = -ntot;
            } else {
                double y = (t2 - tw) / s;
                y = (y - r) / (y - 1.0);
                if (y < 0.0) {
                    down = true;
                } else {
                    j = std::log(y) * (rn + 1.0) / (1.0 - r) / u / std::pow(v, n - 1.0) - ntot;
                }
            }
            if (!down && j < 0.001) {
                onset = true;
                break;
            }
            if (halving == kHalvings) {
                break;
            }
            if (downwardStep()) {
                done = true;
                break;
            }
        }
        if (done) {
            break;
        }
        if (!onset) {
            // The halvings ran out: the last trial stands.
            effectiveness = trial;
            break;
        }

        // Condensing march down the wall in 2 K steps.
        const double phiW = RelHumidityFromHumidityRatio(p, warmT, xw);
        const double hw0 = Enthalpy(p, warmT, phiW / 100.0);
        double work[kIncrements] = {};
        double wall = tw;
        double hsPrev = Enthalpy(p, wall, 1.0);
        double dPrev = hw0 - hsPrev;
        int last = 0;
        bool abandoned = false;
        bool bounded = false;
        for (int i = 1;; ++i) {
            if (i > kMarchSteps) {
                bounded = true;
                break;
            }
            wall -= 2.0;
            const double hw = hw0 - 0.48 * r * i;
            if (wall < tMin) {
                abandoned = true;
                break;
            }
            const double hs = Enthalpy(p, wall, 1.0);
            const double dI = hw - hs;
            const double q = dI / dPrev;
            if (q < 0.0) {
                wall += 2.0;
                break;
            }
            const double logMean = (dI - dPrev) / std::log(q);
            const double qs = 0.48 / (hsPrev - hs);
            const double step = (rn * qs + 1.0) * v * 508.0 / qs / std::pow(v, n) / alpha / logMean;
            work[i] = step;
            last = i;
            j += step;
            hsPrev = hs;
            dPrev = dI;
            if (j >= 0.0) {
                break;
            }
        }
        if (abandoned) {
            if (bracketed != 0) {
                upwardStep();
                const int milli = Milli(trial);
                if (milli == noted) {
                    effectiveness = trial;
                } else {
                    noted = milli;
                }
                pending = true;
            }
            continue;
        }

        // Where J reaches 0, and the list of the march for the frost step.
        std::copy(work, work + kIncrements, inc);
        const double lastStep = inc[last];
        const double tz = j / lastStep * 2.0 + wall;
        if (j >= 0.0) {
            if (last > 0) {
                inc[last] -= j;
            }
        } else {
            inc[last + 1] = -j;
        }
        marchJ = j;
        marchWarmEnthalpy = hw0;
        marchWarmTemp = warmT;

        if (std::fabs(tz - t1) <= tolT || bounded) {
            // Converged, or the march ran out of steps: the trial stands.
            effectiveness = trial;
            break;
        }
        if (tz > t1) {
            if (downwardStep()) {
                break;
            }
            pending = true;
        } else if (bracketed != 0) {
            upwardStep();
            pending = true;
        }
    }

    // Outlet states and efficiencies.
    OutletStates(p, effectiveness, q1, t1, rh1, q2, t2, rh2, v, alpha, n, vs, r, t1Out, rh1Out, t2Out, rh2Out,
                 condensate, totalPower, sensiblePower);
    double sideRatio = 0.0;
    efficiency = CappedEfficiency(side, q1, t1, t1Out, q2, t2, t2Out, sideRatio) * 100.0;
    ratio = sideRatio * 100.0;

    // Frost share: the march replayed over its increments.
    frostShare = 0.0;
    if (!(t1 < 0.0) || condensate == 0.0) {
        return finished(0);
    }
    const double g = u / std::pow(v / r, 1.0 - n);
    const double dh = 0.48 * r;
    int count = 0;
    while (count + 1 < kIncrements && inc[count + 1] != 0.0) {
        ++count;
    }
    double hw = marchWarmEnthalpy;
    double warmT = marchWarmTemp;
    double sumFrost = 0.0;
    double sumZ = 0.0;
    bool frosting = false;
    for (int m = 1; m <= count; ++m) {
        double fraction = 1.0;
        if (m == count) {
            if (count == 1 || marchJ >= 0.0) {
                fraction = inc[m] / (inc[m] + marchJ);
            } else {
                fraction = -marchJ / inc[m - 1];
            }
        }
        const double hWall = dh * fraction / (std::exp(-g * inc[m]) - 1.0) + hw;
        if (hWall > 5440.0) {
            return finished(206);
        }
        const double tWall = SaturationTemperature(hWall);
        double z = (tWall - warmT) / (hWall - hw) * 0.24;
        if (m == count) {
            z *= fraction;
        }
        if (tWall < 0.0) {
            frosting = true;
        }
        if (frosting) {
            sumFrost += inc[m];
            sumZ += 1.0 - z;
        }
        hw -= dh;
        warmT -= 2.0 * r * z;
    }
    // A degenerate last step (a zone of no length) leaves the second sum
    // undefined; it is then not 0 and the share stands.
    const double share = sumZ != 0.0 ? sumFrost / ntot * 100.0 : 0.0;
    if (!std::isfinite(share)) {
        // Increments without a finite sum: the wall cannot be placed.
        return finished(206);
    }
    frostShare = share;
    return finished(0);
}

} // namespace ostrel
