#include "platecalc/engine/PackLevel.h"

#include "platecalc/engine/CellGridStages.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/FrostStart.h"
#include "platecalc/engine/GridEvaluation.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/Psychro.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

constexpr double kCapacity = 0.288; // kcal/(h K) per m3/h
constexpr double kMass = 1.2;       // kg/h per m3/h
constexpr short kMaxStages = 10;    // the stage tables hold stages 1 to 10

// The cross-flow search may need a long approach before its bracket holds
// the target (the bracket grows by 5 transfer units at a time, each growth
// taking some fifty passes); effectivenesses up to about 0.9993 settle within
// this many passes.
constexpr int kCrossFlowPasses = 100000;

double Kw(double q) {
    return q * 1.16222 / 1000.0;
}

// Both flows carry air and every inlet is a number.
bool UsableInlets(double q1, double t1, double phi1, double q2, double t2, double phi2) {
    return q1 > 0.0 && q2 > 0.0 && std::isfinite(q1) && std::isfinite(q2) && std::isfinite(t1) &&
           std::isfinite(t2) && std::isfinite(phi1) && std::isfinite(phi2);
}

// A value written for a refused call: the inlet itself when it is a number.
double FiniteOrZero(double x) {
    return std::isfinite(x) ? x : 0.0;
}

// A plate side, a plate pitch and a pressure that give the pack's pressure
// drop a figure: each a positive number.
bool UsableSizes(double p, double plateSide, double pitchMm) {
    return p > 0.0 && plateSide > 0.0 && pitchMm > 0.0 && std::isfinite(p) && std::isfinite(plateSide) &&
           std::isfinite(pitchMm);
}

void InletsAsOutlets(double t1, double phi1, double t2, double phi2, double& t1Out, double& phi1Out,
                     double& t2Out, double& phi2Out) {
    t1Out = FiniteOrZero(t1);
    phi1Out = FiniteOrZero(phi1);
    t2Out = FiniteOrZero(t2);
    phi2Out = FiniteOrZero(phi2);
}

} // namespace

double CounterFlowNtuFromEffectiveness(double e, double c) {
    if (c < 1.0) {
        return std::log((e - 1.0) / (e * c - 1.0)) / (c - 1.0);
    }
    return e / (1.0 - e);
}

double CounterFlowEffectivenessFromNtu(double ntu, double c) {
    if (c < 1.0) {
        const double x = -(1.0 - c) * ntu;
        return (1.0 - std::exp(x)) / (1.0 - c * std::exp(x));
    }
    return ntu / (ntu + 1.0);
}

double CrossFlowNtuFromEffectiveness(double e, double c) {
    // Outside 0 < e < 1 the relation never reaches e (and e = 0 leaves the
    // stop test undefined).
    if (!(e > 0.0 && e < 1.0) || !(c >= 0.0) || !std::isfinite(c)) {
        return -1.0;
    }
    double n = 10.0;
    double lower = 0.0;
    double upper = 10.0;
    for (int pass = 0; pass < kCrossFlowPasses; ++pass) {
        const double ex = CrossFlowEffectiveness(c, n);
        if (std::fabs(ex - e) / e <= 5e-6) {
            return n;
        }
        if (ex > e) {
            upper = n;
            n = (lower + n) / 2.0;
        } else {
            const double next = (upper + n) / 2.0;
            if (n == upper) {
                // The bracket does not hold e yet: widen it and evaluate the
                // same trial against the wider bracket.
                upper += 5.0;
            }
            lower = n;
            n = next;
        }
    }
    return -1.0;
}

double SegmentedCrossFlowEffectiveness(double e, double c, short k) {
    if (c > 1.0) {
        c = 1.0 / c;
    }
    const double ntu = CounterFlowNtuFromEffectiveness(e, c);
    const double d = k + 1;
    const double segment = CounterFlowEffectivenessFromNtu(ntu / d, c);
    const double nx = CrossFlowNtuFromEffectiveness(segment, c);
    if (nx < 0.0) {
        return -1.0;
    }
    return CrossFlowEffectiveness(c, d * nx);
}

double DryPackEffectiveness(double v, double n, double x, double r) {
    // 0/0 at a ratio of exactly 1; the callers' convention moves it off 1.
    if (r == 1.0) {
        r = 1.0001;
    }
    const double ntu = std::pow(v, n - 1.0) * x / (std::pow(r, n) + 1.0);
    const double a = ntu * (1.0 - r);
    return (std::exp(a) - 1.0) / (std::exp(a) - r);
}

double DryExchangeOutlets(short a, short b, double p, double q1, double t1, double phi1, double q2, double t2,
                          double phi2, double v, double n, double x, double r, double& t1Out, double& phi1Out,
                          double& t2Out, double& phi2Out, double& efficiency, double& totalPower,
                          double& sensiblePower, double& zero1, double& zero2) {
    zero1 = 0.0;
    zero2 = 0.0;
    const double c1 = kCapacity * q1;
    const double c2 = kCapacity * q2;
    const double cmin = std::min(c1, c2);
    const double dT = t2 - t1;
    double power = 0.0;
    double e = 0.0;
    double d = 0.0;
    if (dT != 0.0 && UsableInlets(q1, t1, phi1, q2, t2, phi2)) {
        e = DryPackEffectiveness(v, n, x, r);
        if (a == 1) {
            e = SegmentedCrossFlowEffectiveness(e, r, 1);
        }
        if (std::isfinite(e) && e >= 0.0) {
            power = e * dT * c1;
            const double ref = b == 1 ? e : e * r;
            d = (b == 1 ? c1 : c2) * ref / cmin;
            e = ref;
        } else {
            e = 0.0;
        }
    }
    if (power == 0.0) {
        InletsAsOutlets(t1, phi1, t2, phi2, t1Out, phi1Out, t2Out, phi2Out);
        efficiency = 100.0 * e;
        totalPower = 0.0;
        sensiblePower = 0.0;
        return 100.0 * d;
    }
    t1Out = t1 + power / c1;
    phi1Out = OutletRelHumidity(1, 1, p, t1, phi1, t1Out, power, q1);
    t2Out = t2 - power / c2;
    phi2Out = OutletRelHumidity(1, 2, p, t2, phi2, t2Out, power, q2);
    if (phi2Out > 100.0) {
        const double h = Enthalpy(p, t2, phi2 / 100.0) - power / (kMass * q2);
        t2Out = SatTempAboveEnthalpy(p, t1, t2, h);
        phi2Out = 100.0;
    }
    totalPower = Kw(power);
    sensiblePower = Kw(power);
    efficiency = 100.0 * e;
    return 100.0 * d;
}

short CondensationCheck(double p, double t1, double /*phi1*/, double t2, double phi2, double v, double n,
                        double x, double r, double ntot, double u) {
    if (phi2 == 0.0) {
        return 201;
    }
    const double td = DewPointFromRelHumidity(p, t2, phi2 / 100.0);
    if (t1 >= td) {
        return 201;
    }
    const double e = DryPackEffectiveness(v, n, x, r);
    const double tco = t1 + e * (t2 - t1);
    const double hn = std::pow(r, -n);
    const double s = std::max(0.0, (tco - td + (t2 - td) * hn) / (1.0 / r + hn)) / r;
    if (t1 >= tco - s) {
        return 201;
    }
    double j = 0.0;
    if (s == 0.0) {
        j = -ntot;
    } else {
        double y = (t2 - t1) / s;
        y = (y - r) / (y - 1.0);
        if (y < 0.0) {
            return 203;
        }
        j = std::log(y) * (std::pow(r, n) + 1.0) / (1.0 - r) / u / std::pow(v, n - 1.0) - ntot;
    }
    return j >= 0.0 ? 204 : 0;
}

double DryPackExchange(const DryPackInput& in, double& t1Out, double& phi1Out, double& t2Out, double& phi2Out,
                       double& power, double& ratio) {
    const double c1 = kCapacity * in.q1;
    const double c2 = kCapacity * in.q2;
    const double cmin = std::min(c1, c2);
    const double dT = (in.t2 - in.t1) * in.direction;
    const bool coldIsSide1 = in.direction == 1;
    const double e1 =
        dT != 0.0 && std::isfinite(in.p) && UsableInlets(in.q1, in.t1, in.phi1, in.q2, in.t2, in.phi2)
            ? PackEffectiveness(in.series, in.model, in.pitch, in.plateSide, in.packLength, in.q1 / in.q2,
                                in.q1, in.releaseCode)
            : 0.0;
    if (!(e1 > 0.0)) {
        InletsAsOutlets(in.t1, in.phi1, in.t2, in.phi2, t1Out, phi1Out, t2Out, phi2Out);
        power = 0.0;
        ratio = 0.0;
        return 0.0;
    }
    const double u = e1 * c1 / cmin;

    const double qc = coldIsSide1 ? in.q1 : in.q2;
    const double tc = coldIsSide1 ? in.t1 : in.t2;
    const double phic = coldIsSide1 ? in.phi1 : in.phi2;
    const double qw = coldIsSide1 ? in.q2 : in.q1;
    const double tw = coldIsSide1 ? in.t2 : in.t1;
    const double phiw = coldIsSide1 ? in.phi2 : in.phi1;
    double tcOut = 0.0;
    double twOut = 0.0;
    double p = 0.0;
    if (u > 0.965) {
        double phicOut = 0.0;
        double phiwOut = 0.0;
        double condensate = 0.0;
        double efficiency = 0.0;
        const double kw = CappedExchange(0, in.p, qc, tc, phic, tcOut, phicOut, qw, tw, phiw, twOut, phiwOut,
                                         condensate, efficiency);
        p = kw * 1000.0 / 1.16222;
    } else {
        p = u * cmin * dT;
        tcOut = tc + p / (kCapacity * qc);
        twOut = tw - p / (kCapacity * qw);
    }
    t1Out = coldIsSide1 ? tcOut : twOut;
    t2Out = coldIsSide1 ? twOut : tcOut;
    phi1Out = in.phi1 > 0.0 ? OutletRelHumidity(in.direction, 1, in.p, in.t1, in.phi1, t1Out, p, in.q1) : 0.0;
    phi2Out = in.phi2 > 0.0 ? OutletRelHumidity(in.direction, 2, in.p, in.t2, in.phi2, t2Out, p, in.q2) : 0.0;

    power = Kw(p);
    const double g = (t1Out - in.t1) * in.direction / dT;
    ratio = 100.0 * g;
    return 100.0 * g * c1 / cmin;
}

double PackExchange(const DryPackInput& in, bool wet, double& t1Out, double& phi1Out, double& t2Out,
                    double& phi2Out, double& condensate, double& frostShare, double& ratio,
                    double& totalPower, double& sensiblePower) {
    if (wet) {
        return WetPackExchange(in.p, in.series, in.model, in.pitch, in.q1, in.t1, in.phi1, in.q2, in.t2,
                               in.phi2, in.alpha1, in.alpha2, in.plateSide, in.packLength, in.plates,
                               in.releaseCode, in.direction, t1Out, phi1Out, t2Out, phi2Out, condensate,
                               frostShare, ratio, totalPower, sensiblePower);
    }
    double power = 0.0;
    const double efficiency = DryPackExchange(in, t1Out, phi1Out, t2Out, phi2Out, power, ratio);
    totalPower = power;
    sensiblePower = power;
    condensate = 0.0;
    frostShare = 0.0;
    return efficiency;
}

void StageInlets(short k, bool freshInSeries, double t1, double phi1, double t2, double phi2, double& freshT,
                 double& freshPhi, double& exhT, double& exhPhi) {
    EngineState& st = State();
    freshT = t1;
    freshPhi = phi1;
    exhT = t2;
    exhPhi = phi2;
    if (k > 1) {
        if (freshInSeries) {
            freshT = st.StageOut[0][k - 1];
            freshPhi = st.StageOut[1][k - 1];
        } else {
            exhT = st.StageOut[2][k - 1];
            exhPhi = st.StageOut[3][k - 1];
        }
    }
    st.StageInTempRinnovo[k - 1] = freshT;
    st.StageInUmidRinnovo[k - 1] = freshPhi;
    st.StageInTempEspulsa[k - 1] = exhT;
    st.StageInUmidEspulsa[k - 1] = exhPhi;
}

double PackPerformance(double p, short series, short model, double plateSide, short pitch, double pitchMm,
                       short u, double packLength, double q1, double t1, double phi1, double q2, double t2,
                       double phi2, short releaseCode, double& ratio, double& t1Out, double& phi1Out,
                       double& t2Out, double& phi2Out, double& drop1, double& drop2, double& totalPower,
                       double& sensiblePower, double& condensate, double& frostShare, double& dryEfficiency,
                       double& dryRatio) {
    // A pack without plates (a pitch code the model does not have) exchanges
    // nothing and has no pressure drop to report.
    const short plates = PackPlateCount(packLength, series, model, pitch);
    if (u < 1 || plates < 1 || !UsableSizes(p, plateSide, pitchMm) ||
        !UsableInlets(q1, t1, phi1, q2, t2, phi2)) {
        InletsAsOutlets(t1, phi1, t2, phi2, t1Out, phi1Out, t2Out, phi2Out);
        ratio = drop1 = drop2 = totalPower = sensiblePower = condensate = frostShare = 0.0;
        dryEfficiency = dryRatio = 0.0;
        return 0.0;
    }
    const double q1u = q1 / u;
    const double q2u = q2 / u;
    const double alpha1 = HeatTransferCoefficient(series, model, pitch, q1u, plateSide, packLength);
    const double alpha2 = HeatTransferCoefficient(series, model, pitch, q2u, plateSide, packLength);
    const short s = t2 > t1 ? 1 : -1;

    const DryPackInput in{p,         series,     model,  pitch,       s,   t2,  phi2,   t1,    phi1,
                          plateSide, packLength, plates, releaseCode, q1u, q2u, alpha1, alpha2};
    const bool wet = WarmStreamHumid(t1, phi1, t2, phi2);
    double efficiency = PackExchange(in, wet, t1Out, phi1Out, t2Out, phi2Out, condensate, frostShare, ratio,
                                     totalPower, sensiblePower);
    if (!wet) {
        dryEfficiency = efficiency;
        dryRatio = ratio;
    } else {
        DryPackInput dry = in;
        dry.phi1 = 0.0;
        dry.phi2 = 0.0;
        double dryT1 = 0.0;
        double dryPhi1 = 0.0;
        double dryT2 = 0.0;
        double dryPhi2 = 0.0;
        double dryPower = 0.0;
        dryEfficiency = DryPackExchange(dry, dryT1, dryPhi1, dryT2, dryPhi2, dryPower, dryRatio);
    }

    if (State().OrigineCliente840 == 1) {
        const double factor = 0.98;
        const double value = efficiency / 100.0;
        if (s == 1) {
            totalPower = CorrectedExchange(s, p, q1u, t1, phi1, t1Out, phi1Out, q2u, t2, phi2, t2Out, phi2Out,
                                           condensate, efficiency, ratio, value, factor);
        } else {
            totalPower = CorrectedExchange(s, p, q2u, t2, phi2, t2Out, phi2Out, q1u, t1, phi1, t1Out, phi1Out,
                                           condensate, efficiency, ratio, value, factor);
        }
        dryEfficiency *= 0.98;
        dryRatio *= 0.98;
    }

    drop1 = ConvertPressureUnit(1, PackPressureDrop(series, model, plateSide, pitchMm, q1u, packLength, p,
                                                    (t1 + t1Out) / 2.0, releaseCode));
    drop2 = ConvertPressureUnit(1, PackPressureDrop(series, model, plateSide, pitchMm, q2u, packLength, p,
                                                    (t2 + t2Out) / 2.0, releaseCode));
    return efficiency;
}

double RunPackStages(short mode, double p, short series, short model, double plateSide, short pitch,
                     double pitchMm, short n, double packLength, double q1, double t1, double phi1, double q2,
                     double t2, double phi2, short releaseCode, double& ratio, double& t1Out, double& phi1Out,
                     double& t2Out, double& phi2Out, double& drop1, double& drop2, double& power1,
                     double& power2, double& condensate, double& frostShare, double& dryEfficiency,
                     double& dryRatio) {
    const short plates = PackPlateCount(packLength, series, model, pitch);
    if (n < 1 || n > kMaxStages || plates < 1 || !UsableSizes(p, plateSide, pitchMm) ||
        !UsableInlets(q1, t1, phi1, q2, t2, phi2)) {
        InletsAsOutlets(t1, phi1, t2, phi2, t1Out, phi1Out, t2Out, phi2Out);
        ratio = drop1 = drop2 = power1 = power2 = condensate = frostShare = 0.0;
        dryEfficiency = dryRatio = 0.0;
        return 0.0;
    }
    EngineState& st = State();
    const bool freshInSeries = mode == 3;
    const short s = t2 > t1 ? 1 : -1;
    const double q1s = freshInSeries ? q1 : q1 / n;
    const double q2s = freshInSeries ? q2 / n : q2;
    const double alpha1 = HeatTransferCoefficient(series, model, pitch, q1s, plateSide, packLength);
    const double alpha2 = HeatTransferCoefficient(series, model, pitch, q2s, plateSide, packLength);

    double seriesDrop = 0.0;
    for (short k = 1; k <= n; ++k) {
        double freshT = 0.0;
        double freshPhi = 0.0;
        double exhT = 0.0;
        double exhPhi = 0.0;
        StageInlets(k, freshInSeries, t1, phi1, t2, phi2, freshT, freshPhi, exhT, exhPhi);
        // The dry reference runs through the stages on its own outlets.
        const double dryFreshT = k > 1 && freshInSeries ? st.StageOut[6][k - 1] : t1;
        const double dryExhT = k > 1 && !freshInSeries ? st.StageOut[7][k - 1] : t2;

        double outFreshT = 0.0;
        double outFreshPhi = 0.0;
        double outExhT = 0.0;
        double outExhPhi = 0.0;
        double stageCondensate = 0.0;
        double stageFrost = 0.0;
        double stageRatio = 0.0;
        double total = 0.0;
        double sensible = 0.0;
        const DryPackInput in{p,         series,     model,  pitch,       s,   exhT, exhPhi, freshT, freshPhi,
                              plateSide, packLength, plates, releaseCode, q1s, q2s,  alpha1, alpha2};
        const bool wet = WarmStreamHumid(freshT, freshPhi, exhT, exhPhi);
        PackExchange(in, wet, outFreshT, outFreshPhi, outExhT, outExhPhi, stageCondensate, stageFrost,
                     stageRatio, total, sensible);
        double outDryFreshT = outFreshT;
        double outDryExhT = outExhT;
        if (wet) {
            DryPackInput dry = in;
            dry.t1 = dryFreshT;
            dry.phi1 = 0.0;
            dry.t2 = dryExhT;
            dry.phi2 = 0.0;
            double phiA = 0.0;
            double phiB = 0.0;
            double power = 0.0;
            double dryStageRatio = 0.0;
            DryPackExchange(dry, outDryFreshT, phiA, outDryExhT, phiB, power, dryStageRatio);
        }
        st.StageOut[0][k] = outFreshT;
        st.StageOut[1][k] = outFreshPhi;
        st.StageOut[2][k] = outExhT;
        st.StageOut[3][k] = outExhPhi;
        st.StageOut[4][k] = stageCondensate;
        st.StageOut[5][k] = stageFrost;
        st.StageOut[6][k] = outDryFreshT;
        st.StageOut[7][k] = outDryExhT;

        if (freshInSeries) {
            seriesDrop += PackPressureDrop(series, model, plateSide, pitchMm, q1s, packLength, p,
                                           (freshT + outFreshT) / 2.0, releaseCode);
        } else {
            seriesDrop += PackPressureDrop(series, model, plateSide, pitchMm, q2s, packLength, p,
                                           (exhT + outExhT) / 2.0, releaseCode);
        }
    }

    double dryFreshOut = 0.0;
    double dryExhOut = 0.0;
    if (freshInSeries) {
        t1Out = st.StageOut[0][n];
        phi1Out = st.StageOut[1][n];
        t2Out = StageMean(2, n);
        phi2Out = StageMean(3, n);
        dryFreshOut = st.StageOut[6][n];
        dryExhOut = StageMean(7, n);
        drop1 = ConvertPressureUnit(1, seriesDrop);
        drop2 = ConvertPressureUnit(1, PackPressureDrop(series, model, plateSide, pitchMm, q2s, packLength, p,
                                                        (t2 + t2Out) / 2.0, releaseCode));
    } else {
        t1Out = StageMean(0, n);
        phi1Out = StageMean(1, n);
        t2Out = st.StageOut[2][n];
        phi2Out = st.StageOut[3][n];
        dryFreshOut = StageMean(6, n);
        dryExhOut = st.StageOut[7][n];
        drop1 = ConvertPressureUnit(1, PackPressureDrop(series, model, plateSide, pitchMm, q1s, packLength, p,
                                                        (t1 + t1Out) / 2.0, releaseCode));
        drop2 = ConvertPressureUnit(1, seriesDrop);
    }

    condensate = StageSum(4, n);
    double heat1 = 0.0;
    double heat2 = 0.0;
    double efficiency = EfficiencyFromTemperatures(s, t1, t1Out, q1, t2, t2Out, q2, ratio, heat1, heat2);
    power1 = Kw(heat1);
    if (efficiency > 96.5) {
        // The capped outlets are those of the whole installation: the whole
        // flows, on which the efficiency above is referred (with one stream's
        // share of the flow the two streams' heat would not balance).
        const short condensing = condensate > 0.0 ? 1 : 0;
        if (s == 1) {
            power1 = CappedExchange(condensing, p, q1, t1, phi1, t1Out, phi1Out, q2, t2, phi2, t2Out, phi2Out,
                                    condensate, efficiency);
        } else {
            power1 = CappedExchange(condensing, p, q2, t2, phi2, t2Out, phi2Out, q1, t1, phi1, t1Out, phi1Out,
                                    condensate, efficiency);
        }
    }
    power2 = Kw(heat2);
    frostShare = StageMean(5, n);
    dryEfficiency = DryEfficiency(q1, t1, dryFreshOut, q2, t2, dryExhOut, dryRatio);
    return efficiency;
}

} // namespace ostrel
