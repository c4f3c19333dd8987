/*
 * Works out the outlet temperatures, humidities, condensate and power of two air streams, where
 * stream 1 takes up the heat that stream 2 gives off. One route starts from transfer terms and
 * estimates a surface temperature; the other starts from a known efficiency and serves the capped
 * and corrected variants. Both compute in kcal/h, convert to kW at the end, and return the inlets
 * unchanged when a stream has no flow. The results can then be copied into a rating with the
 * streams assigned to its sides.
 */
#include "platecalc/engine/OutletStates.h"

#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/Psychro.h"

#include <algorithm>
#include <cmath>

namespace ostrel {

namespace {

constexpr double kCapacity = 0.288; // kcal/(h K) per m3/h
constexpr double kMass = 1.2;       // kg/h per m3/h

// kcal/h to kW, in this order of operations.
double Kw(double q) {
    return q * 1.16222 / 1000.0;
}

// Both streams carry air; a NaN flow counts as none.
bool BothFlow(double q1, double q2) {
    return q1 > 0.0 && q2 > 0.0;
}

// The outlets are the inlets; every figure 0.
ExchangeOutlets NoExchange(const AirState& s1, const AirState& s2) {
    ExchangeOutlets x;
    x.t1Out = s1.temp;
    x.rh1Out = s1.umid;
    x.t2Out = s2.temp;
    x.rh2Out = s2.umid;
    return x;
}

} // namespace

ExchangeOutlets OutletStates(double p, double e, const AirState& s1, const AirState& s2,
                             const TransferTerms& terms) {
    if (!BothFlow(s1.portata, s2.portata)) {
        return NoExchange(s1, s2);
    }
    const double q1 = s1.portata;
    const double t1 = s1.temp;
    const double rh1 = s1.umid;
    const double q2 = s2.portata;
    const double t2 = s2.temp;
    const double rh2 = s2.umid;
    const double v = terms.v;
    const double alpha = terms.alpha;
    const double n = terms.n;
    const double vs = terms.vs;
    const double r = terms.r;
    ExchangeOutlets x;
    double& t1Out = x.t1Out;
    double& rh1Out = x.rh1Out;
    double& t2Out = x.t2Out;
    double& rh2Out = x.rh2Out;
    double& condensate = x.condensate;
    double& totalPower = x.power;
    double& sensiblePower = x.sensiblePower;
    const double h1 = Enthalpy(p, t1, rh1 / 100.0);
    const double h2 = Enthalpy(p, t2, rh2 / 100.0);

    // e is the temperature rise of stream 1 as a fraction of t2 - t1. With q1 1000, e 0.6, t1 5
    // and t2 25 the heat is 3456 kcal/h, which makes t1Out 17 and about 4.02 kW.
    double q = kCapacity * q1 * e * (t2 - t1);
    // The enthalpy difference on the smaller flow bounds the heat; a result above it is set to
    // 96.5 percent of the bound.
    const double qmax = std::min(q1, q2) * kMass * (h2 - h1);
    if (q > qmax) {
        q = 0.965 * qmax;
    }
    t1Out = q / (kCapacity * q1) + t1;
    rh1Out = rh1 > 0.0 ? RelHumidityFromEnthalpy(p, t1Out, h1 + q / (kMass * q1)) : 0.0;

    const double decay = DecayFactor(std::pow(v / r, n) * alpha, vs, kCapacity * q2);
    // ts plays the part of the surface temperature: stream 2 covers the share 1 - decay of the way
    // to it, so dividing by that share gives the enthalpy of saturated air at the surface.
    const double ts = SatTempBelowEnthalpy(p, t2, t1, h2 - q / ((1.0 - decay) * kMass * q2));
    const double warmEnthalpy = h2 - q / (kMass * q2);

    if (IsBelowDewPoint(p, t2, rh2 / 100.0, ts)) {
        // With t2 25, ts 5 and decay 0.3 the drop is 14 K and the outlet 11 deg C.
        const double drop = (t2 - ts) * (1.0 - decay);
        double sensible = drop * 0.24 * kMass * q2;
        t2Out = t2 - drop;
        rh2Out = RelHumidityFromEnthalpy(p, t2Out, warmEnthalpy);
        // Air cannot leave above saturation. The outlet moves to the saturation curve at the same
        // enthalpy, and sensible heat, total heat and the outlet of stream 1 are worked out again
        // to agree with it.
        if (rh2Out > 100.0) {
            t2Out = SatTempAboveEnthalpy(p, t1, t2, warmEnthalpy);
            rh2Out = 100.0;
            sensible = (t2 - t2Out) * kCapacity * q2;
            q = (h2 - Enthalpy(p, t2Out, 1.0)) * kMass * q2;
            t1Out = q / (kCapacity * q1) + t1;
            if (rh1 > 0.0) {
                rh1Out = RelHumidityFromEnthalpy(p, t1Out, h1 + q / (kMass * q1));
            }
        }
        totalPower = Kw(q);
        sensiblePower = Kw(sensible);
        const double dx = HumidityRatio(p, t2, rh2 / 100.0) - HumidityRatio(p, t2Out, rh2Out / 100.0);
        // A smaller difference in humidity ratio counts as no condensate, and the total power then
        // falls back to the sensible part. A dx of 0.002 with q2 1000 gives 2.4 kg/h.
        if (dx > 5e-6) {
            condensate = dx * kMass * q2;
        } else {
            condensate = 0.0;
            totalPower = sensiblePower;
        }
        return x;
    }

    condensate = 0.0;
    t2Out = t2 - q / (kCapacity * q2);
    rh2Out = RelHumidityFromEnthalpy(p, t2Out, warmEnthalpy);
    if (rh2Out > 100.0) {
        t2Out = SatTempAboveEnthalpy(p, t1, t2, warmEnthalpy);
        rh2Out = 100.0;
        q = (t2 - t2Out) * kCapacity * q2;
    }
    totalPower = Kw(q);
    sensiblePower = totalPower;
    return x;
}

ExchangeOutlets ExchangeAtEfficiency(bool condensing, double p, const AirState& s1, const AirState& s2,
                                     double efficiencyValue, double factor) {
    if (!BothFlow(s1.portata, s2.portata)) {
        return NoExchange(s1, s2);
    }
    const double q1 = s1.portata;
    const double t1 = s1.temp;
    const double rh1 = s1.umid;
    const double q2 = s2.portata;
    const double t2 = s2.temp;
    const double rh2 = s2.umid;
    ExchangeOutlets x;
    double& t1Out = x.t1Out;
    double& rh1Out = x.rh1Out;
    double& t2Out = x.t2Out;
    double& rh2Out = x.rh2Out;
    double& condensate = x.condensate;
    const double h2 = Enthalpy(p, t2, rh2 / 100.0);
    const double x2 = HumidityRatio(p, t2, rh2 / 100.0);
    const double x1 = HumidityRatio(p, t1, rh1 / 100.0);

    const double c1 = kCapacity * q1;
    const double c2 = kCapacity * q2;
    const double cmin = std::min(c1, c2);
    // Takes a percentage or a fraction: 75 and 0.75 mean the same, and exactly 1 is read as 100
    // percent.
    const double value = efficiencyValue > 1.0 ? efficiencyValue / 100.0 : efficiencyValue;
    const double eta = value * factor;

    // The efficiency refers to the smaller capacity flow. With q1 2000, q2 1000, eta 0.7, t1 5 and
    // t2 25, stream 1 rises by 7 K to 12 while stream 2 falls by 14 K to 11 if it stays dry.
    const double dT1 = eta * (t2 - t1) * cmin / c1;
    t1Out = t1 + dT1;
    // Stream 1 is only heated, so its humidity ratio stays at x1 and just the relative humidity
    // changes.
    rh1Out = x1 > 0.0 ? RelHumidityFromHumidityRatio(p, t1Out, x1) : 0.0;

    const double q = dT1 * c1;
    const double t2Sensible = t2 - q / c2;
    bool wet = false;
    double ts = 0.0;
    if (condensing) {
        const double td = DewPoint(p, t2, x2);
        ts = SatTempBelowEnthalpy(p, t2, t1, h2 - q / (kMass * q2));
        // Wet when the dew point lies above ts. Stream 2 then leaves saturated at ts, and the
        // water it can no longer hold is the condensate.
        wet = !(td <= ts);
    }
    if (wet) {
        t2Out = ts;
        rh2Out = 100.0;
        condensate = (x2 - HumidityRatio(p, ts, 1.0)) * kMass * q2;
    } else {
        t2Out = t2Sensible;
        condensate = 0.0;
        rh2Out = RelHumidityFromHumidityRatio(p, t2Sensible, x2);
    }

    const double possible = (t2 - t1) * cmin;
    // Equal inlet temperatures leave nothing to exchange; the test avoids 0 / 0.
    x.efficiency = possible != 0.0 ? q / possible * 100.0 : 0.0;
    x.power = Kw(q);
    return x;
}

ExchangeOutlets CappedExchange(bool condensing, double p, const AirState& s1, const AirState& s2) {
    return ExchangeAtEfficiency(condensing, p, s1, s2, 0.965, 1.0);
}

SideOutlets CorrectedExchange(short side, double p, const AirState& s1, const AirState& s2, double condensate,
                              double efficiencyValue, double factor) {
    // The amount of condensate is not used, only whether there was any: it selects the wet or the
    // dry calculation.
    SideOutlets x{ExchangeAtEfficiency(condensate > 0.0, p, s1, s2, efficiencyValue, factor)};
    const double span = s2.temp - s1.temp;
    if (span == 0.0) {
        x.sideRatio = 0.0;
    } else if (side == 1) {
        // With inlets 5 and 25 and outlets 12 and 11, side 1 gets 35 percent and the other side
        // 70.
        x.sideRatio = (x.t1Out - s1.temp) / span * 100.0;
    } else {
        x.sideRatio = (s2.temp - x.t2Out) / span * 100.0;
    }
    return x;
}

// Condensate and sensible power are not copied. OutletStates does not set the efficiency, so its
// result would replace the one already in the rating.
void TakeExchange(PackRating& rating, const ExchangeOutlets& x, bool streamOneIsSide1) {
    if (streamOneIsSide1) {
        rating.t1Out = x.t1Out;
        rating.rh1Out = x.rh1Out;
        rating.t2Out = x.t2Out;
        rating.rh2Out = x.rh2Out;
    } else {
        rating.t2Out = x.t1Out;
        rating.rh2Out = x.rh1Out;
        rating.t1Out = x.t2Out;
        rating.rh1Out = x.rh2Out;
    }
    rating.efficiency = x.efficiency;
    rating.power1 = x.power;
}

double OutletRelHumidity(short direction, short side, double p, double t, double rh, double tOut,
                         double heatFlow, double q) {
    if (!(rh > 0.0)) {
        return 0.0;
    }
    const double h = Enthalpy(p, t, rh / 100.0);
    // A stream without flow takes no heat.
    const double dh = q > 0.0 ? heatFlow / (kMass * q) * direction : 0.0;
    // Side 1 gains the heat and the other side loses it; a direction of -1 swaps the two.
    const double hOut = side == 1 ? h + dh : h - dh;
    return RelHumidityFromEnthalpy(p, tOut, hOut);
}

// One step of a search the caller drives, holding the bracket between calls. From 0.4 and 0.8 the
// first call tries 0.6; the next makes 0.6 the upper end and tries 0.5. lower is never moved here.
short DownwardStep(double t1, double t2, int& bracketed, double& upper, double& effectiveness, double& trial,
                   double lower, short mode, int& noted, double& coldOutlet) {
    if (bracketed != 0) {
        upper = trial;
        effectiveness = trial;
        trial = (lower + trial) * 0.5;
    } else {
        trial = (lower + upper) * 0.5;
        bracketed = 1;
    }
    if (mode <= 1 && t1 >= 0.0) {
        const double scaled = std::trunc(trial * 1000.0);
        // A trial outside the range of a count (or not a number) never
        // matches the noted one.
        if (std::fabs(scaled) < 2.0e9) {
            const int k = static_cast<int>(scaled);
            // The same thousandth twice running means the search has settled. The 2 is returned
            // before coldOutlet is updated, so that keeps its previous value. With mode above 1 or
            // t1 below 0 this test is skipped and the caller must end the loop.
            if (k == noted) {
                effectiveness = trial;
                return 2;
            }
            noted = k;
        }
    }
    coldOutlet = t1 + (t2 - t1) * trial;
    return 1;
}

} // namespace ostrel
