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

// The effectiveness search of the condensing exchange (set-up, onset of
// condensation, condensing march and convergence), and the frost share of
// the march it converged on.
class CondensingSearch {
public:
    CondensingSearch(short mode, double p, const AirState& cold, const AirState& warm,
                     const TransferTerms& terms);

    // The effectiveness the search settles on.
    double Run();
    // The frost share (percent) of the last completed march: 0, or 206 when
    // the wall cannot be placed (the share is then left as it was).
    short FrostShare(double& frostShare) const;

private:
    // The march of one trial: its increments, where it ended and how.
    struct March {
        double work[kIncrements] = {};
        double wall = 0.0;
        double j = 0.0;
        double hw0 = 0.0;
        int last = 0;
        bool abandoned = false;
        bool bounded = false;
    };
    enum class Onset { Found, Converged, RanOut };

    void Widen();
    void UpwardStep();
    bool DownwardStep();
    Onset FindOnset(double& j, double& warmT, double& tw);
    March CondensingMarch(double j, double warmT, double tw) const;
    void AfterAbandonedMarch();
    bool Converges(const March& march, double warmT);

    const short mode_;
    const double p_;
    const double t1_;
    const double t2_;
    const TransferTerms terms_;
    // 1, 2. Set-up and tolerances.
    double td_ = 0.0;
    double eps_ = 0.0;
    double dT_ = 0.0;
    double k_ = 0.0;
    double c8_ = 0.0;
    double tolT_ = 0.0;
    double tMin_ = 0.0;
    double rn_ = 0.0;
    double xw_ = 0.0;
    // The increments of the last completed march, and where it started.
    double inc_[kIncrements] = {};
    double marchJ_ = 0.0;
    double marchWarmEnthalpy_ = 0.0;
    double marchWarmTemp_ = 0.0;
    // 3. The search state.
    double trial_ = 0.0;
    double lower_ = 0.0;
    double upper_ = 0.0;
    int bracketed_ = 0;
    int noted_ = -1;
    double effectiveness_ = 0.0;
    double tco_ = 0.0;
    bool pending_ = false;
};

CondensingSearch::CondensingSearch(short mode, double p, const AirState& cold, const AirState& warm,
                                   const TransferTerms& terms)
    : mode_(mode), p_(p), t1_(cold.temp), t2_(warm.temp), terms_(terms) {
    td_ = DewPointFromRelHumidity(p, t2_, warm.umid / 100.0);
    eps_ = DryPackEffectiveness(terms.v, terms.n, terms.x, terms.r);
    dT_ = t2_ - t1_;
    const double hn = std::pow(terms.r, -terms.n);
    k_ = 1.0 / terms.r + hn;
    c8_ = (t2_ - td_) * hn;
    tolT_ = 0.025 * dT_;
    tMin_ = t1_ - tolT_ - 2.0;
    rn_ = std::pow(terms.r, terms.n);
    xw_ = HumidityRatio(p, t2_, warm.umid / 100.0);
    marchWarmTemp_ = t2_;
    trial_ = eps_;
    // The first widening takes eps as its lower bound.
    upper_ = eps_;
    tco_ = t1_ + dT_ * trial_;
}

// A pass without a pending move widens: the lower bound takes the upper
// bound, the new upper bound and trial are 1.3 times it, capped.
void CondensingSearch::Widen() {
    lower_ = upper_;
    upper_ = std::min(1.3 * lower_, 0.999999);
    trial_ = upper_;
    tco_ = t1_ + dT_ * trial_;
}

void CondensingSearch::UpwardStep() {
    effectiveness_ = trial_;
    lower_ = trial_;
    trial_ = (trial_ + upper_) / 2.0;
    tco_ = t1_ + dT_ * trial_;
}

// The downward step; true when it reports the search converged.
bool CondensingSearch::DownwardStep() {
    return ostrel::DownwardStep(t1_, t2_, bracketed_, upper_, effectiveness_, trial_, lower_, mode_, noted_,
                                tco_) == 2;
}

// 3. Onset of condensation for the current trial, halving it downwards
// while the onset lies beyond the pack.
CondensingSearch::Onset CondensingSearch::FindOnset(double& j, double& warmT, double& tw) {
    const double r = terms_.r;
    const double n = terms_.n;
    for (int halving = 0; halving <= kHalvings; ++halving) {
        double s = std::max(0.0, (tco_ - td_ + c8_) / k_);
        warmT = t2_ - s;
        s = s / r;
        tw = tco_ - s;
        if (tw < t1_) {
            tw = t1_;
            s = tco_ - t1_;
        }
        bool down = false;
        if (s == 0.0) {
            j = -terms_.ntot;
        } else {
            double y = (t2_ - tw) / s;
            y = (y - r) / (y - 1.0);
            if (y < 0.0) {
                down = true;
            } else {
                j = std::log(y) * (rn_ + 1.0) / (1.0 - r) / terms_.u / std::pow(terms_.v, n - 1.0) -
                    terms_.ntot;
            }
        }
        if (!down && j < 0.001) {
            return Onset::Found;
        }
        if (halving == kHalvings) {
            break;
        }
        if (DownwardStep()) {
            return Onset::Converged;
        }
    }
    return Onset::RanOut;
}

// 4. Condensing march down the wall in 2 K steps from the onset.
CondensingSearch::March CondensingSearch::CondensingMarch(double j, double warmT, double tw) const {
    const double r = terms_.r;
    const double v = terms_.v;
    March m;
    m.j = j;
    const double phiW = RelHumidityFromHumidityRatio(p_, warmT, xw_);
    m.hw0 = Enthalpy(p_, warmT, phiW / 100.0);
    m.wall = tw;
    double hsPrev = Enthalpy(p_, m.wall, 1.0);
    double dPrev = m.hw0 - hsPrev;
    for (int i = 1;; ++i) {
        if (i > kMarchSteps) {
            m.bounded = true;
            break;
        }
        m.wall -= 2.0;
        const double hw = m.hw0 - 0.48 * r * i;
        if (m.wall < tMin_) {
            m.abandoned = true;
            break;
        }
        const double hs = Enthalpy(p_, m.wall, 1.0);
        const double dI = hw - hs;
        const double q = dI / dPrev;
        if (q < 0.0) {
            m.wall += 2.0;
            break;
        }
        const double logMean = (dI - dPrev) / std::log(q);
        const double qs = 0.48 / (hsPrev - hs);
        const double step =
            (rn_ * qs + 1.0) * v * 508.0 / qs / std::pow(v, terms_.n) / terms_.alpha / logMean;
        m.work[i] = step;
        m.last = i;
        m.j += step;
        hsPrev = hs;
        dPrev = dI;
        if (m.j >= 0.0) {
            break;
        }
    }
    return m;
}

// 4. A march abandoned below the lowest wall temperature: an upward step
// when the search is bracketed, noting the trial.
void CondensingSearch::AfterAbandonedMarch() {
    if (bracketed_ == 0) {
        return;
    }
    UpwardStep();
    const int milli = Milli(trial_);
    if (milli == noted_) {
        effectiveness_ = trial_;
    } else {
        noted_ = milli;
    }
    pending_ = true;
}

// 5. Where J reaches 0, kept with the march's increments for the frost
// step; true when the search ends there.
bool CondensingSearch::Converges(const March& march, double warmT) {
    std::copy(march.work, march.work + kIncrements, inc_);
    const double j = march.j;
    const int last = march.last;
    const double lastStep = inc_[last];
    const double tz = j / lastStep * 2.0 + march.wall;
    if (j >= 0.0) {
        if (last > 0) {
            inc_[last] -= j;
        }
    } else {
        inc_[last + 1] = -j;
    }
    marchJ_ = j;
    marchWarmEnthalpy_ = march.hw0;
    marchWarmTemp_ = warmT;

    if (std::fabs(tz - t1_) <= tolT_ || march.bounded) {
        // Converged, or the march ran out of steps: the trial stands.
        effectiveness_ = trial_;
        return true;
    }
    if (tz > t1_) {
        if (DownwardStep()) {
            return true;
        }
        pending_ = true;
    } else if (bracketed_ != 0) {
        UpwardStep();
        pending_ = true;
    }
    return false;
}

double CondensingSearch::Run() {
    for (int pass = 0; pass < kPasses; ++pass) {
        if (!pending_) {
            Widen();
        }
        pending_ = false;
        double j = 0.0;
        double warmT = t2_;
        double tw = t1_;
        const Onset onset = FindOnset(j, warmT, tw);
        if (onset == Onset::Converged) {
            break;
        }
        if (onset == Onset::RanOut) {
            // The halvings ran out: the last trial stands.
            effectiveness_ = trial_;
            break;
        }
        const March march = CondensingMarch(j, warmT, tw);
        if (march.abandoned) {
            AfterAbandonedMarch();
            continue;
        }
        if (Converges(march, warmT)) {
            break;
        }
    }
    return effectiveness_;
}

// 7. The march replayed over its increments.
short CondensingSearch::FrostShare(double& frostShare) const {
    const double r = terms_.r;
    const double n = terms_.n;
    const double g = terms_.u / std::pow(terms_.v / r, 1.0 - n);
    const double dh = 0.48 * r;
    int count = 0;
    while (count + 1 < kIncrements && inc_[count + 1] != 0.0) {
        ++count;
    }
    double hw = marchWarmEnthalpy_;
    double warmT = marchWarmTemp_;
    double sumFrost = 0.0;
    double sumZ = 0.0;
    bool frosting = false;
    for (int m = 1; m <= count; ++m) {
        double fraction = 1.0;
        if (m == count) {
            if (count == 1 || marchJ_ >= 0.0) {
                fraction = inc_[m] / (inc_[m] + marchJ_);
            } else {
                fraction = -marchJ_ / inc_[m - 1];
            }
        }
        const double hWall = dh * fraction / (std::exp(-g * inc_[m]) - 1.0) + hw;
        if (hWall > 5440.0) {
            return 206;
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
            sumFrost += inc_[m];
            sumZ += 1.0 - z;
        }
        hw -= dh;
        warmT -= 2.0 * r * z;
    }
    // A degenerate last step (a zone of no length) leaves the second sum
    // undefined; it is then not 0 and the share stands.
    const double share = sumZ != 0.0 ? sumFrost / terms_.ntot * 100.0 : 0.0;
    if (!std::isfinite(share)) {
        // Increments without a finite sum: the wall cannot be placed.
        return 206;
    }
    frostShare = share;
    return 0;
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
    CondensingSearch search(mode, p, cold, warm, terms);
    const double effectiveness = search.Run();

    // 6. Outlet states and efficiencies.
    CondensingOutcome out;
    const ExchangeOutlets x = OutletStates(p, effectiveness, cold, warm, terms);
    out.t1Out = x.t1Out;
    out.rh1Out = x.rh1Out;
    out.t2Out = x.t2Out;
    out.rh2Out = x.rh2Out;
    out.condensate = x.condensate;
    out.totalPower = x.power;
    out.sensiblePower = x.sensiblePower;
    double sideRatio = 0.0;
    out.efficiency = CappedEfficiency(side, cold.portata, cold.temp, out.t1Out, warm.portata, warm.temp,
                                      out.t2Out, sideRatio) *
                     100.0;
    out.ratio = sideRatio * 100.0;

    // 7. Frost share.
    out.frostShare = 0.0;
    if (!(cold.temp < 0.0) || out.condensate == 0.0) {
        out.code = 0;
        return out;
    }
    out.code = search.FrostShare(out.frostShare);
    return out;
}

} // namespace ostrel
