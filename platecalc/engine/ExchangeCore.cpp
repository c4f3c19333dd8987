/*
 * Rates one plate pack, from the closed-form effectiveness relations up to the full exchange with
 * condensation and frost. PackEffectiveness and WetPackExchange both build a transfer term from
 * series, model, pitch and face velocity, and read the safety multiplier from the shared engine
 * state. WetPackExchange sorts the two streams into a colder side a and a warmer side b, lets
 * CondensationCheck choose the path, runs the dry or the condensing calculation, and maps the
 * outlets back to side 1 and side 2. An efficiency of 0 tells the caller that the pack could not
 * be rated.
 */
#include "platecalc/engine/ExchangeCore.h"

#include "platecalc/engine/CondensingExchange.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "platecalc/engine/tables/PitchCodes.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

// Series whose plates are flat, with a transfer law of their own.
bool FlatSeries(short series) {
    return series == 1 || series == 4 || series == 5 || series == 9;
}

// Face velocity (m/s) of a flow on half the face of a W x L pack.
double HalfFaceSpeed(double q, double plateSide, double packLength) {
    // Lengths are in mm and q in m3/h: 900 m3/h on a 500 x 1000 mm pack gives 900 / (0.5 * 1.0 *
    // 0.5 * 3600) = 1 m/s.
    return q / (plateSide / 1000.0 * packLength / 1000.0 * 0.5 * 3600.0);
}

} // namespace

double CounterFlowEffectiveness(double c, double ntu) {
    // At C = 1 the quotient below would be 0 / 0. With 1.0001 and NTU = 2 it gives about 0.667,
    // which is the limit NTU / (1 + NTU).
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
    // Example: e = 0.6 and C = 1 give (1.2 - 0.72) / (1 - 0.36) = 0.75 for the pair.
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
    // The gain of stream 1 is referred to the smaller flow. With q1 = 1000, q2 = 800, t1 = 0,
    // t1Out = 16 and t2 = 20 this is 16 * 1000 / (20 * 800) = 1.0, which the cap brings down to
    // 0.965.
    const double h = qmin > 0.0 ? (t1Out - t1) * q1 / (span * qmin) : 0.0;
    const bool capped = h > 0.965;
    if (sideFlag == 1) {
        // A capped exchange must also report a ratio that fits the cap: 0.965 * 800 / 1000 = 0.772
        // in the example above, not 0.8. The ratio of side 2 comes from its own outlet and is not
        // capped.
        ratio = capped ? 0.965 * qmin / q1 : (t1Out - t1) / span;
    } else {
        ratio = (t2 - t2Out) / span;
    }
    return capped ? 0.965 : h;
}

double PackEffectiveness(const PackGeometry& pack, double c, double q, short releaseCode) {
    const short series = pack.series;
    const short model = pack.model;
    const short pitch = pack.pitchCode;
    const double plateSide = pack.plateSide;
    const double packLength = pack.length;
    // The negated comparisons also catch values that are not numbers, for which every ordered
    // comparison is false.
    if (!(q > 0.0) || !std::isfinite(q) || !(c >= 0.0) || !std::isfinite(c)) {
        return 0.0;
    }
    // With C = 1 the exponent x would be 0 and the effectiveness 0 / 0, so the last test would
    // report a good pack as not rated.
    if (c == 1.0) {
        c = 1.0001;
    }
    const bool flat = FlatSeries(series);
    double n = 0.0;
    const double a0 =
        flat ? FlatPlateTransferLaw(model, pitch, n) : CorrelationCoefficients(pitch, plateSide, n);
    const double v = HalfFaceSpeed(q, plateSide, packLength);
    if (!(v > 0.0) || !std::isfinite(v)) {
        // A face of no size, or of no finite size.
        return 0.0;
    }
    const double k = PlatesPerMetre(series, model, pitch);
    const double b = MaterialTransferFactor(releaseCode, series, model, pitch, State().SafetyMultiplier);
    double area = 0.0;
    double unit = 0.0;
    const double m = flat ? FlatTransferProduct(plateSide, a0, k, b, area, unit)
                          : CorrugatedTransferProduct(plateSide, packLength, a0, k, b, area, unit);
    // x stands for NTU * (1 - C). The next line is the counter-flow relation with numerator and
    // denominator multiplied by exp(x).
    const double x = (1.0 - c) * m * std::pow(v, n - 1.0) / (1.0 + std::pow(c, n));
    double e = (std::exp(x) - 1.0) / (std::exp(x) - c);
    const short kind = ModelArrangement(series, model);
    // The counter-flow value is only a starting point for these models; it is converted to their
    // segmented cross-flow arrangement.
    if (kind > 0) {
        e = SegmentedCrossFlowEffectiveness(e, c, kind);
    }
    // No law, no plates or a failed conversion: the pack is not rated.
    return std::isfinite(e) && e > 0.0 ? e : 0.0;
}

PackRating WetPackExchange(const Duty& duty, const PackGeometry& pack, short releaseCode, short direction) {
    const double p = duty.pressure;
    const short series = pack.series;
    const short model = pack.model;
    const short pitch = pack.pitchCode;
    const double plateSide = pack.plateSide;
    const double packLength = pack.length;
    const double q1 = duty.rinnovo.portata;
    const double t1 = duty.rinnovo.temp;
    const double rh1 = duty.rinnovo.umid;
    const double q2 = duty.espulsa.portata;
    const double t2 = duty.espulsa.temp;
    const double rh2 = duty.espulsa.umid;
    PackRating out;
    double& t1Out = out.t1Out;
    double& rh1Out = out.rh1Out;
    double& t2Out = out.t2Out;
    double& rh2Out = out.rh2Out;
    double& condensate = out.condensate;
    double& frostShare = out.frostShare;
    double& ratio = out.ratio;
    double& totalPower = out.power1;
    double& sensiblePower = out.power2;
    // Returns a copy of the rating as it stands at the call, so writeSides must have run before
    // it; the outlets are otherwise still in the local a and b values.
    const auto rated = [&out](double efficiency) {
        out.efficiency = efficiency;
        return out;
    };

    // Side a is the colder stream, side b the warmer one.
    const bool aIsSide1 = direction == 1;
    // With direction 1 side a is side 1, with any other value it is side 2. writeSides uses the
    // same test, so both must change together.
    const double qa = aIsSide1 ? q1 : q2;
    const double ta = aIsSide1 ? t1 : t2;
    const double rha = aIsSide1 ? rh1 : rh2;
    const double qb = aIsSide1 ? q2 : q1;
    const double tb = aIsSide1 ? t2 : t1;
    const double rhb = aIsSide1 ? rh2 : rh1;

    // Until a branch writes them: the inlet states, nothing exchanged.
    double taOut = ta;
    double rhaOut = rha;
    double tbOut = tb;
    double rhbOut = rhb;
    condensate = 0.0;
    frostShare = 0.0;
    ratio = 0.0;
    totalPower = 0.0;
    sensiblePower = 0.0;
    const auto writeSides = [&]() {
        t1Out = aIsSide1 ? taOut : tbOut;
        rh1Out = aIsSide1 ? rhaOut : rhbOut;
        t2Out = aIsSide1 ? tbOut : taOut;
        rh2Out = aIsSide1 ? rhbOut : rhaOut;
    };

    const bool usable = qa > 0.0 && qb > 0.0 && std::isfinite(qa) && std::isfinite(qb) && std::isfinite(ta) &&
                        std::isfinite(tb) && std::isfinite(rha) && std::isfinite(rhb) && std::isfinite(p);
    // Inlets that are not finite are returned as 0, so that no such value reaches the caller
    // through the outlets.
    if (!usable) {
        taOut = std::isfinite(ta) ? ta : 0.0;
        rhaOut = std::isfinite(rha) ? rha : 0.0;
        tbOut = std::isfinite(tb) ? tb : 0.0;
        rhbOut = std::isfinite(rhb) ? rhb : 0.0;
        writeSides();
        return rated(0.0);
    }

    double c = qa / qb;
    if (c == 1.0) {
        c = 1.0001;
    }

    // Transfer law and surface factor.
    const bool flat = FlatSeries(series);
    double n = 0.0;
    double a0 = 0.0;
    double f = 1.0;
    if (flat) {
        a0 = FlatPlateTransferLaw(model, pitch, n);
        f = 1.038;
        if (model == 5 && pitch == 8) {
            f = 1.1435593220338982;
        } else if (model == 4 && pitch == 8) {
            // Changes both the coefficient and the exponent of the law. The dry path further down
            // reverses these two factors for series 1, so the numbers there must stay the same as
            // here.
            a0 = a0 / 0.93;
            n = n / 1.045;
        }
    } else {
        a0 = CorrelationCoefficients(pitch, plateSide, n);
    }

    const double v = HalfFaceSpeed(qa, plateSide, packLength);
    const double k = PlatesPerMetre(series, model, pitch);
    double b = MaterialTransferFactor(releaseCode, series, model, pitch, State().SafetyMultiplier);
    const double d = ModelGeometry(series, model, 0, 0) / 1000.0;
    // Without a law, plates, a material factor, a model size or a face velocity the terms below
    // would be zero or not finite; the inlets are returned unrated.
    if (!(a0 > 0.0) || !(k > 0.0) || !(b > 0.0) || !(d > 0.0) || !(v > 0.0) || !std::isfinite(v)) {
        writeSides();
        return rated(0.0);
    }

    const double u = a0 / 1036.8;
    const double h = d * d * k;
    // Taken before the series-1 corrections of b and without the surface factor f, so the dry
    // calculation works with the uncorrected surface. Moving this line below the corrections would
    // change the dry results.
    const double dryTerm = h * b / (d * 0.5) * u;

    if (series == 1) {
        if (model == 9 && pitch == 9) {
            b = b / 1.05;
        } else if (model == 7 && (pitch == 9 || pitch == 4)) {
            b = b * 0.98;
        } else if (model == 8 && pitch == 8) {
            b = b * 0.99;
        }
    }
    const double surface = b * f * h;
    const double ntot = surface / (d * 0.5);
    const double x = u * ntot;
    const short kind = ModelArrangement(series, model);

    const AirState sideA{qa, ta, rha};
    const AirState sideB{qb, tb, rhb};
    const TransferTerms terms{v, a0, n, x, c, ntot, u, surface * packLength / 1000.0};

    // The dry calculation on the colder / warmer streams, and its outlets,
    // ratio and power kept as the pack's (nothing condenses).
    const auto dry = [&](double nDry, double termDry) {
        TransferTerms dryTerms = terms;
        dryTerms.n = nDry;
        dryTerms.x = termDry;
        return DryExchangeOutlets(kind, direction, p, sideA, sideB, dryTerms);
    };
    const auto keepDry = [&](const DryOutlets& o) {
        taOut = o.t1Out;
        rhaOut = o.rh1Out;
        tbOut = o.t2Out;
        rhbOut = o.rh2Out;
        ratio = o.efficiency;
        totalPower = o.power;
        sensiblePower = o.power;
        writeSides();
        return o.referredEfficiency;
    };

    const short check = CondensationCheck(p, sideA, sideB, terms);
    if (check == 201) {
        // Here 0.93 cancels the division of a0 that is contained in dryTerm, and 1.045 cancels the
        // division of n.
        const bool undo = series == 1 && model == 4 && pitch == 8;
        return rated(keepDry(dry(undo ? n * 1.045 : n, undo ? dryTerm * 0.93 : dryTerm)));
    }
    if (check != 0) {
        // 203 and 204: no usable onset point; the inlets stand.
        writeSides();
        return rated(0.0);
    }

    const CondensingOutcome wetOut = CondensingExchange(2, direction, p, sideA, sideB, terms);
    const short code = wetOut.code;
    const double wetRatio = wetOut.ratio;
    const double wetEfficiency = wetOut.efficiency;
    const double wetFrost = wetOut.frostShare;
    const double wetCondensate = wetOut.condensate;
    const double wetTotal = wetOut.totalPower;
    const double wetSensible = wetOut.sensiblePower;
    const double wetTa = wetOut.t1Out;
    const double wetRha = wetOut.rh1Out;
    const double wetTb = wetOut.t2Out;
    const double wetRhb = wetOut.rh2Out;
    // A condensing exchange that ends without condensate competes with the dry calculation, and
    // the dry result wins on a tie. Code 206 is kept out of this comparison because it marks a
    // failed step.
    if (wetCondensate == 0.0 && code != 206) {
        const DryOutlets d = dry(n, dryTerm);
        if (d.referredEfficiency >= wetEfficiency) {
            return rated(keepDry(d));
        }
    }
    taOut = wetTa;
    rhaOut = wetRha;
    tbOut = wetTb;
    rhbOut = wetRhb;
    totalPower = wetTotal;
    sensiblePower = wetSensible;
    // Outlets and powers of the condensing exchange are already taken over at this point;
    // condensate, frost share and ratio keep their 0.
    if (code == 206) {
        writeSides();
        return rated(0.0);
    }
    condensate = wetCondensate;
    frostShare = wetFrost;
    ratio = wetRatio;
    writeSides();
    return rated(wetEfficiency);
}

} // namespace ostrel
