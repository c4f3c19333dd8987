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

bool UsableInlets(const Duty& d) {
    return UsableInlets(d.rinnovo.portata, d.rinnovo.temp, d.rinnovo.umid, d.espulsa.portata, d.espulsa.temp,
                        d.espulsa.umid);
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

// The rating of a pack that exchanges nothing: the inlets as outlets, every
// other figure 0.
void InletsAsOutlets(const Duty& d, PackRating& out) {
    InletsAsOutlets(d.rinnovo.temp, d.rinnovo.umid, d.espulsa.temp, d.espulsa.umid, out.t1Out, out.rh1Out,
                    out.t2Out, out.rh2Out);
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

DryOutlets DryExchangeOutlets(short a, short b, double p, const AirState& s1, const AirState& s2,
                              const TransferTerms& terms) {
    const double q1 = s1.portata;
    const double t1 = s1.temp;
    const double phi1 = s1.umid;
    const double q2 = s2.portata;
    const double t2 = s2.temp;
    const double phi2 = s2.umid;
    const double v = terms.v;
    const double n = terms.n;
    const double x = terms.x;
    const double r = terms.r;
    DryOutlets out;
    double& t1Out = out.t1Out;
    double& phi1Out = out.rh1Out;
    double& t2Out = out.t2Out;
    double& phi2Out = out.rh2Out;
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
        out.efficiency = 100.0 * e;
        out.referredEfficiency = 100.0 * d;
        return out;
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
    out.power = Kw(power);
    out.sensiblePower = Kw(power);
    out.efficiency = 100.0 * e;
    out.referredEfficiency = 100.0 * d;
    return out;
}

short CondensationCheck(double p, const AirState& cold, const AirState& warm, const TransferTerms& terms) {
    const double t1 = cold.temp;
    const double t2 = warm.temp;
    const double phi2 = warm.umid;
    const double v = terms.v;
    const double n = terms.n;
    const double x = terms.x;
    const double r = terms.r;
    const double ntot = terms.ntot;
    const double u = terms.u;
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

PackRating DryPackExchange(const Duty& duty, const PackGeometry& pack, short direction, short releaseCode) {
    const double p = duty.pressure;
    const AirState& s1 = duty.rinnovo;
    const AirState& s2 = duty.espulsa;
    PackRating out;
    const double c1 = kCapacity * s1.portata;
    const double c2 = kCapacity * s2.portata;
    const double cmin = std::min(c1, c2);
    const double dT = (s2.temp - s1.temp) * direction;
    const bool coldIsSide1 = direction == 1;
    const double e1 = dT != 0.0 && std::isfinite(p) && UsableInlets(duty)
                          ? PackEffectiveness(pack, s1.portata / s2.portata, s1.portata, releaseCode)
                          : 0.0;
    if (!(e1 > 0.0)) {
        InletsAsOutlets(duty, out);
        return out;
    }
    const double u = e1 * c1 / cmin;

    const AirState& cold = coldIsSide1 ? s1 : s2;
    const AirState& warm = coldIsSide1 ? s2 : s1;
    double tcOut = 0.0;
    double twOut = 0.0;
    double q = 0.0;
    if (u > 0.965) {
        const ExchangeOutlets x = CappedExchange(false, p, cold, warm);
        tcOut = x.t1Out;
        twOut = x.t2Out;
        q = x.power * 1000.0 / 1.16222;
    } else {
        q = u * cmin * dT;
        tcOut = cold.temp + q / (kCapacity * cold.portata);
        twOut = warm.temp - q / (kCapacity * warm.portata);
    }
    out.t1Out = coldIsSide1 ? tcOut : twOut;
    out.t2Out = coldIsSide1 ? twOut : tcOut;
    out.rh1Out =
        s1.umid > 0.0 ? OutletRelHumidity(direction, 1, p, s1.temp, s1.umid, out.t1Out, q, s1.portata) : 0.0;
    out.rh2Out =
        s2.umid > 0.0 ? OutletRelHumidity(direction, 2, p, s2.temp, s2.umid, out.t2Out, q, s2.portata) : 0.0;

    out.power1 = Kw(q);
    out.power2 = out.power1;
    const double g = (out.t1Out - s1.temp) * direction / dT;
    out.ratio = 100.0 * g;
    out.efficiency = 100.0 * g * c1 / cmin;
    return out;
}

PackRating PackExchange(const Duty& duty, const PackGeometry& pack, short direction, short releaseCode,
                        bool wet) {
    if (wet) {
        return WetPackExchange(duty, pack, releaseCode, direction);
    }
    return DryPackExchange(duty, pack, direction, releaseCode);
}

Duty StageInlets(short k, bool freshInSeries, const Duty& stage) {
    EngineState& st = State();
    Duty in = stage;
    if (k > 1) {
        if (freshInSeries) {
            in.rinnovo.temp = st.StageOut[0][k - 1];
            in.rinnovo.umid = st.StageOut[1][k - 1];
        } else {
            in.espulsa.temp = st.StageOut[2][k - 1];
            in.espulsa.umid = st.StageOut[3][k - 1];
        }
    }
    st.StageInTempRinnovo[k - 1] = in.rinnovo.temp;
    st.StageInUmidRinnovo[k - 1] = in.rinnovo.umid;
    st.StageInTempEspulsa[k - 1] = in.espulsa.temp;
    st.StageInUmidEspulsa[k - 1] = in.espulsa.umid;
    return in;
}

PackRating PackPerformance(const Duty& duty, const PackGeometry& pack, short u, short releaseCode) {
    const double p = duty.pressure;
    const double t1 = duty.rinnovo.temp;
    const double phi1 = duty.rinnovo.umid;
    const double t2 = duty.espulsa.temp;
    const double phi2 = duty.espulsa.umid;
    PackRating out;
    // A pack without plates (a pitch code the model does not have) exchanges
    // nothing and has no pressure drop to report.
    const short plates = PackPlateCount(pack.length, pack.series, pack.model, pack.pitchCode);
    if (u < 1 || plates < 1 || !UsableSizes(p, pack.plateSide, pack.pitchMm) || !UsableInlets(duty)) {
        InletsAsOutlets(duty, out);
        return out;
    }
    // The flows of one of the u packs.
    const Duty one = SharedBy(duty, u);
    const short s = t2 > t1 ? 1 : -1;

    const bool wet = WarmStreamHumid(t1, phi1, t2, phi2);
    out = PackExchange(one, pack, s, releaseCode, wet);
    if (!wet) {
        out.dryEfficiency = out.efficiency;
        out.dryRatio = out.ratio;
    } else {
        Duty dry = one;
        dry.rinnovo.umid = 0.0;
        dry.espulsa.umid = 0.0;
        const PackRating d = DryPackExchange(dry, pack, s, releaseCode);
        out.dryEfficiency = d.efficiency;
        out.dryRatio = d.ratio;
    }

    if (State().OrigineCliente840 == 1) {
        const double factor = 0.98;
        const double value = out.efficiency / 100.0;
        const AirState s1{one.rinnovo.portata, t1, phi1};
        const AirState s2{one.espulsa.portata, t2, phi2};
        const bool sideOne = s == 1;
        const SideOutlets x =
            CorrectedExchange(s, p, sideOne ? s1 : s2, sideOne ? s2 : s1, out.condensate, value, factor);
        TakeExchange(out, x, sideOne);
        out.condensate = x.condensate;
        out.ratio = x.sideRatio;
        out.dryEfficiency *= 0.98;
        out.dryRatio *= 0.98;
    }

    out.drop1 = ConvertPressureUnit(
        1, PackPressureDrop(pack, one.rinnovo.portata, p, (t1 + out.t1Out) / 2.0, releaseCode));
    out.drop2 = ConvertPressureUnit(
        1, PackPressureDrop(pack, one.espulsa.portata, p, (t2 + out.t2Out) / 2.0, releaseCode));
    return out;
}

PackRating RunPackStages(short mode, const Duty& duty, const PackGeometry& pack, short n, short releaseCode) {
    const double p = duty.pressure;
    const double q1 = duty.rinnovo.portata;
    const double t1 = duty.rinnovo.temp;
    const double phi1 = duty.rinnovo.umid;
    const double q2 = duty.espulsa.portata;
    const double t2 = duty.espulsa.temp;
    const double phi2 = duty.espulsa.umid;
    PackRating out;
    const short plates = PackPlateCount(pack.length, pack.series, pack.model, pack.pitchCode);
    if (n < 1 || n > kMaxStages || plates < 1 || !UsableSizes(p, pack.plateSide, pack.pitchMm) ||
        !UsableInlets(duty)) {
        InletsAsOutlets(duty, out);
        return out;
    }
    EngineState& st = State();
    const bool freshInSeries = mode == 3;
    const short s = t2 > t1 ? 1 : -1;
    // The stream in series keeps its flow, the other is divided by the packs.
    Duty stage = duty;
    stage.rinnovo.portata = freshInSeries ? q1 : q1 / n;
    stage.espulsa.portata = freshInSeries ? q2 / n : q2;

    double seriesDrop = 0.0;
    for (short k = 1; k <= n; ++k) {
        const Duty in = StageInlets(k, freshInSeries, stage);
        // The dry reference runs through the stages on its own outlets.
        const double dryFreshT = k > 1 && freshInSeries ? st.StageOut[6][k - 1] : t1;
        const double dryExhT = k > 1 && !freshInSeries ? st.StageOut[7][k - 1] : t2;

        const bool wet = WarmStreamHumid(in.rinnovo.temp, in.rinnovo.umid, in.espulsa.temp, in.espulsa.umid);
        const PackRating r = PackExchange(in, pack, s, releaseCode, wet);
        double outDryFreshT = r.t1Out;
        double outDryExhT = r.t2Out;
        if (wet) {
            Duty dry = in;
            dry.rinnovo.temp = dryFreshT;
            dry.rinnovo.umid = 0.0;
            dry.espulsa.temp = dryExhT;
            dry.espulsa.umid = 0.0;
            const PackRating d = DryPackExchange(dry, pack, s, releaseCode);
            outDryFreshT = d.t1Out;
            outDryExhT = d.t2Out;
        }
        st.StageOut[0][k] = r.t1Out;
        st.StageOut[1][k] = r.rh1Out;
        st.StageOut[2][k] = r.t2Out;
        st.StageOut[3][k] = r.rh2Out;
        st.StageOut[4][k] = r.condensate;
        st.StageOut[5][k] = r.frostShare;
        st.StageOut[6][k] = outDryFreshT;
        st.StageOut[7][k] = outDryExhT;

        if (freshInSeries) {
            seriesDrop += PackPressureDrop(pack, stage.rinnovo.portata, p, (in.rinnovo.temp + r.t1Out) / 2.0,
                                           releaseCode);
        } else {
            seriesDrop += PackPressureDrop(pack, stage.espulsa.portata, p, (in.espulsa.temp + r.t2Out) / 2.0,
                                           releaseCode);
        }
    }

    double dryFreshOut = 0.0;
    double dryExhOut = 0.0;
    if (freshInSeries) {
        out.t1Out = st.StageOut[0][n];
        out.rh1Out = st.StageOut[1][n];
        out.t2Out = StageMean(2, n);
        out.rh2Out = StageMean(3, n);
        dryFreshOut = st.StageOut[6][n];
        dryExhOut = StageMean(7, n);
        out.drop1 = ConvertPressureUnit(1, seriesDrop);
        out.drop2 = ConvertPressureUnit(
            1, PackPressureDrop(pack, stage.espulsa.portata, p, (t2 + out.t2Out) / 2.0, releaseCode));
    } else {
        out.t1Out = StageMean(0, n);
        out.rh1Out = StageMean(1, n);
        out.t2Out = st.StageOut[2][n];
        out.rh2Out = st.StageOut[3][n];
        dryFreshOut = StageMean(6, n);
        dryExhOut = st.StageOut[7][n];
        out.drop1 = ConvertPressureUnit(
            1, PackPressureDrop(pack, stage.rinnovo.portata, p, (t1 + out.t1Out) / 2.0, releaseCode));
        out.drop2 = ConvertPressureUnit(1, seriesDrop);
    }

    out.condensate = StageSum(4, n);
    double heat1 = 0.0;
    double heat2 = 0.0;
    out.efficiency =
        EfficiencyFromTemperatures(s, t1, out.t1Out, q1, t2, out.t2Out, q2, out.ratio, heat1, heat2);
    out.power1 = Kw(heat1);
    if (out.efficiency > 96.5) {
        // The capped outlets are those of the whole installation: the whole
        // flows, on which the efficiency above is referred (with one stream's
        // share of the flow the two streams' heat would not balance).
        const AirState s1{q1, t1, phi1};
        const AirState s2{q2, t2, phi2};
        const bool sideOne = s == 1;
        const ExchangeOutlets x =
            CappedExchange(out.condensate > 0.0, p, sideOne ? s1 : s2, sideOne ? s2 : s1);
        TakeExchange(out, x, sideOne);
        out.condensate = x.condensate;
    }
    out.power2 = Kw(heat2);
    out.frostShare = StageMean(5, n);
    out.dryEfficiency = DryEfficiency(q1, t1, dryFreshOut, q2, t2, dryExhOut, out.dryRatio);
    return out;
}

} // namespace ostrel
