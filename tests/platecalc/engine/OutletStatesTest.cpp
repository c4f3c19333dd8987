/*
 * Recomputes the outlet temperatures, humidities, condensate and power of two air streams from a
 * heat balance and compares them with what the exchange functions return. Stream 1 is the colder
 * inlet and stream 2 the warmer, apart from one case with equal inlets. Sensible heat uses a
 * capacity of 0.288 times the flow and enthalpy changes use 1.2 times the flow; the psychrometric
 * helpers turn the result into an expected humidity. The last test drives DownwardStep call after
 * call, because its progress lives in the caller's variables.
 */
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/Psychro.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class OutletStatesTest : public EngineTest {};

// The wetting terms of the outlet step: face velocity, surface term and flow
// ratio, with the transfer coefficient 20 and its exponent 0.7.
TransferTerms Wetting(double v, double vs, double r) {
    TransferTerms t;
    t.v = v;
    t.alpha = 20.0;
    t.n = 0.7;
    t.vs = vs;
    t.r = r;
    return t;
}

TEST_F(OutletStatesTest, CappedExchangeWritesTheCap) {
    struct Case {
        double q1, t1, rh1, q2, t2, rh2;
    };
    // The rows make stream 1 the smaller capacity, then stream 2, then give equal flows of
    // completely dry air. In the second row cmin / c1 is 0.75, so the cold outlet is -5 + 0.965 x
    // 27 x 0.75 = 14.54125.
    const Case cases[] = {
        {3000, -5, 80, 4000, 22, 30}, {4000, -5, 80, 3000, 22, 30}, {2000, 10, 0, 2000, 25, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q1 << " / " << c.q2);
        const ExchangeOutlets o =
            CappedExchange(false, 1.0, AirState{c.q1, c.t1, c.rh1}, AirState{c.q2, c.t2, c.rh2});
        const double c1 = 0.288 * c.q1;
        const double c2 = 0.288 * c.q2;
        const double cmin = std::min(c1, c2);
        EXPECT_NEAR(o.efficiency, 96.5, 1e-9);
        EXPECT_NEAR(o.t1Out, c.t1 + 0.965 * (c.t2 - c.t1) * cmin / c1, 1e-12);
        // The heat is taken back from the cold side's rise, so the warm outlet check below also
        // proves that both streams exchange the same amount.
        const double q = (o.t1Out - c.t1) * c1;
        EXPECT_NEAR(o.t2Out, c.t2 - q / c2, 1e-12);
        EXPECT_EQ(o.condensate, 0.0);
        EXPECT_NEAR(o.power, q * 1.16222 / 1000.0, 1e-12);
        const double x1 = HumidityRatio(1.0, c.t1, c.rh1 / 100.0);
        // Dry air has a humidity ratio of 0, and its outlet humidity is expected to be 0 without
        // going through the conversion.
        EXPECT_DOUBLE_EQ(o.rh1Out, x1 > 0 ? RelHumidityFromHumidityRatio(1.0, o.t1Out, x1) : 0.0);
        EXPECT_DOUBLE_EQ(o.rh2Out,
                         RelHumidityFromHumidityRatio(1.0, o.t2Out, HumidityRatio(1.0, c.t2, c.rh2 / 100.0)));
    }
}

TEST_F(OutletStatesTest, EfficiencyValueInPercentTimesFactor) {
    const AirState cold{2000, 0, 50};
    const AirState warm{2500, 20, 40};
    // 85 % x 0.98 = 0.833; C1 is the smaller capacity.
    const ExchangeOutlets o = ExchangeAtEfficiency(false, 1.0, cold, warm, 85, 0.98);
    // The capacities are 576 and 720, so the cold stream rises by the full efficiency: 16.66 of
    // the 20 degrees between the inlets.
    EXPECT_NEAR(o.t1Out, 0.833 * 20.0, 1e-12);
    EXPECT_NEAR(o.efficiency, 83.3, 1e-9);
    // A fraction is taken as it stands.
    const ExchangeOutlets f = ExchangeAtEfficiency(false, 1.0, cold, warm, 0.85, 0.98);
    EXPECT_DOUBLE_EQ(f.t1Out, o.t1Out);
}

TEST_F(OutletStatesTest, CondensingWarmStreamLeavesSaturated) {
    const double p = 1.0;
    const ExchangeOutlets o =
        ExchangeAtEfficiency(true, p, AirState{3000, -10, 80}, AirState{3000, 22, 60}, 0.8, 1.0);
    // Both capacities are 864, so q = 0.8 x 32 x 864 = 22118.4, which lowers the warm stream's
    // enthalpy by 22118.4 / 3600 = 6.144.
    const double q = 0.8 * 32.0 * 0.288 * 3000;
    EXPECT_NEAR(o.power, q * 1.16222 / 1000.0, 1e-9);
    const double h2 = Enthalpy(p, 22, 0.6);
    const double ts = SatTempBelowEnthalpy(p, 22, -10, h2 - q / (1.2 * 3000));
    EXPECT_DOUBLE_EQ(o.t2Out, ts);
    EXPECT_EQ(o.rh2Out, 100.0);
    // The condensate is the fall in humidity ratio, from the inlet to saturation at ts, times the
    // mass flow of 1.2 x 3000.
    EXPECT_NEAR(o.condensate, (HumidityRatio(p, 22, 0.6) - HumidityRatio(p, ts, 1.0)) * 1.2 * 3000, 1e-12);
    EXPECT_GT(o.condensate, 0.0);

    // The same flag on a dry warm stream: the sensible outlet.
    const ExchangeOutlets d =
        ExchangeAtEfficiency(true, p, AirState{3000, 10, 50}, AirState{3000, 22, 20}, 0.5, 1.0);
    // The flag only permits condensation. With equal capacities the warm stream falls by half of
    // the 12 degree gap, to 16, and keeps its water.
    EXPECT_NEAR(d.t2Out, 22.0 - 0.5 * 12.0, 1e-12);
    EXPECT_EQ(d.condensate, 0.0);
    EXPECT_LT(d.rh2Out, 100.0);
}

TEST_F(OutletStatesTest, CorrectedExchangeReadsCondensateAndReportsSideRatio) {
    const double factor = 0.9;
    const AirState cold{3000, -10, 80};
    const AirState warm{2000, 22, 60};
    const SideOutlets a = CorrectedExchange(1, 1.0, cold, warm, 0.0, 0.8, factor);
    EXPECT_EQ(a.condensate, 0.0);
    // The first argument picks the side that is reported: 1 gives the cold stream's rise and 2 the
    // warm stream's drop, as a percentage of the 32 degree gap between the inlets.
    EXPECT_NEAR(a.sideRatio, (a.t1Out + 10.0) / 32.0 * 100.0, 1e-12);
    // Condensing requested by a positive condensate on entry.
    const SideOutlets w = CorrectedExchange(2, 1.0, cold, warm, 1.0, 0.8, factor);
    // Condensing does not alter the heat exchanged; it changes the state in which the warm stream
    // leaves.
    EXPECT_DOUBLE_EQ(w.power, a.power);
    EXPECT_GT(w.condensate, 0.0);
    EXPECT_EQ(w.rh2Out, 100.0);
    EXPECT_NEAR(w.sideRatio, (22.0 - w.t2Out) / 32.0 * 100.0, 1e-12);
}

TEST_F(OutletStatesTest, EqualInletsAndMissingFlowsExchangeNothing) {
    const SideOutlets e =
        CorrectedExchange(1, 1.0, AirState{3000, 20, 50}, AirState{3000, 20, 50}, 0.0, 0.8, 1.0);
    EXPECT_EQ(e.power, 0.0);
    EXPECT_EQ(e.efficiency, 0.0);
    // The gap between the inlets is 0 here, so a plain quotient would be 0 / 0; the ratio must
    // come out as 0.
    EXPECT_EQ(e.sideRatio, 0.0);
    EXPECT_EQ(e.t1Out, 20.0);
    EXPECT_EQ(e.t2Out, 20.0);

    // NaN is listed because it compares false with every number, so a test for q1 <= 0 alone would
    // let it through. The outlets must then repeat the inlets.
    for (double q1 : {0.0, -100.0, std::nan("")}) {
        const ExchangeOutlets z =
            ExchangeAtEfficiency(true, 1.0, AirState{q1, -5, 80}, AirState{3000, 20, 50}, 0.8, 1.0);
        EXPECT_EQ(z.power, 0.0);
        EXPECT_EQ(z.efficiency, 0.0);
        EXPECT_EQ(z.condensate, 0.0);
        EXPECT_EQ(z.t1Out, -5.0);
        EXPECT_EQ(z.rh2Out, 50.0);
        // Here the unusable flow is on the warm side, while the call above has it on the cold
        // side.
        const ExchangeOutlets s =
            OutletStates(1.0, 0.7, AirState{3000, -5, 80}, AirState{q1, 20, 50}, Wetting(2.0, 50.0, 1.0));
        EXPECT_EQ(s.power, 0.0);
        EXPECT_EQ(s.sensiblePower, 0.0);
        EXPECT_EQ(s.t2Out, 20.0);
        EXPECT_EQ(s.condensate, 0.0);
    }
}

TEST_F(OutletStatesTest, OutletStatesCutsHeatToTheAvailableEnthalpy) {
    // Saturated cold air and dry warm air two degrees warmer: the sensible
    // heat exceeds the enthalpy the smaller flow can give.
    const double p = 1.0;
    const double q1 = 2000, q2 = 3000;
    const ExchangeOutlets o =
        OutletStates(p, 1.0, AirState{q1, 10, 100}, AirState{q2, 12, 0}, Wetting(2.0, 50.0, q1 / q2));
    const double qmax = q1 * 1.2 * (Enthalpy(p, 12, 0) - Enthalpy(p, 10, 1.0));
    // Makes sure the inputs reach the limited case: the sensible heat at full efficiency is 0.288
    // x 2000 x 2 = 1152, and the enthalpy limit must lie below it. Otherwise the figures below
    // would describe another path.
    ASSERT_LT(qmax, 0.288 * q1 * 2.0);
    const double q = 0.965 * qmax;
    EXPECT_NEAR(o.t1Out, q / (0.288 * q1) + 10.0, 1e-12);
    EXPECT_NEAR(o.t2Out, 12.0 - q / (0.288 * q2), 1e-12);
    EXPECT_EQ(o.condensate, 0.0);
    EXPECT_NEAR(o.power, q * 1.16222 / 1000.0, 1e-12);
    EXPECT_EQ(o.power, o.sensiblePower);
    EXPECT_DOUBLE_EQ(o.rh2Out, RelHumidityFromEnthalpy(p, o.t2Out, Enthalpy(p, 12, 0) - q / (1.2 * q2)));
}

TEST_F(OutletStatesTest, OutletStatesCondensingAndNearOnset) {
    const double p = 1.0;
    const ExchangeOutlets o =
        OutletStates(p, 0.7, AirState{3000, -10, 80}, AirState{3000, 22, 60}, Wetting(2.5, 60.0, 1.0));
    EXPECT_GT(o.condensate, 0.0);
    EXPECT_LE(o.rh2Out, 100.0);
    // The total power includes the latent heat given up by the condensing water, which the
    // sensible figure leaves out.
    EXPECT_GT(o.power, o.sensiblePower);
    EXPECT_GT(o.t1Out, -10.0);
    EXPECT_LT(o.t2Out, 22.0);

    // Across the onset of condensation: a drop of 5e-6 kg/kg or less counts
    // as no condensate, and then the total power is the sensible one.
    for (double e = 0.02; e < 0.6; e += 0.02) {
        for (double t1 : {5.0, 8.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << e << " " << t1);
            const ExchangeOutlets x =
                OutletStates(p, e, AirState{3000, t1, 50}, AirState{3000, 20, 55}, Wetting(2.5, 5.0, 1.0));
            if (x.condensate > 0.0) {
                // Dividing by the mass flow gives back the drop in humidity ratio. The smallest
                // condensate that may be reported here is therefore just above 3600 x 5e-6 =
                // 0.018.
                EXPECT_GT(x.condensate / (1.2 * 3000), 5e-6);
            } else {
                EXPECT_EQ(x.power, x.sensiblePower);
            }
            EXPECT_TRUE(std::isfinite(x.t2Out));
            EXPECT_LE(x.rh2Out, 100.0);
        }
    }
}

TEST_F(OutletStatesTest, OutletRelHumidityBySideAndDirection) {
    const double p = 1.0;
    const double h = Enthalpy(p, 10, 0.5);
    // 600 spread over a mass flow of 1200 changes the enthalpy by 0.5.
    const double dh = 600.0 / (1.2 * 1000);
    // With direction 1, side 1 gains the heat and side 2 loses it; direction -1 swaps them, so
    // side 2 gains in the third check.
    EXPECT_DOUBLE_EQ(OutletRelHumidity(1, 1, p, 10, 50, 14, 600, 1000),
                     RelHumidityFromEnthalpy(p, 14, h + dh));
    EXPECT_DOUBLE_EQ(OutletRelHumidity(1, 2, p, 10, 50, 6, 600, 1000), RelHumidityFromEnthalpy(p, 6, h - dh));
    EXPECT_DOUBLE_EQ(OutletRelHumidity(-1, 2, p, 10, 50, 14, 600, 1000),
                     RelHumidityFromEnthalpy(p, 14, h + dh));
    // A dry inlet gives 0 whatever the heat, even where 1e9 on a flow of 1 would make the enthalpy
    // enormous.
    EXPECT_EQ(OutletRelHumidity(1, 1, p, 10, 0, 14, 600, 1000), 0.0);
    EXPECT_EQ(OutletRelHumidity(1, 1, p, 10, 0, 14, 1e9, 1), 0.0);
    // No flow: the enthalpy stays.
    EXPECT_DOUBLE_EQ(OutletRelHumidity(1, 1, p, 10, 50, 14, 600, 0), RelHumidityFromEnthalpy(p, 14, h));
}

TEST_F(OutletStatesTest, DownwardStepHalvesTowardsTheLowerBound) {
    int bracketed = 0, noted = -1;
    // These variables are passed by reference and carry the search from call to call, so they must
    // not be reset between steps. The first step halves between upper 1.0 and the bound 0.5,
    // giving 0.75 and ignoring the trial 0.9; later steps move upper down to the previous trial,
    // as in (0.75 + 0.5) / 2 = 0.625.
    double upper = 1.0, eff = 0.0, trial = 0.9, cold = 0.0;
    const double trials[] = {0.75,      0.625,      0.5625,      0.53125,     0.515625,
                             0.5078125, 0.50390625, 0.501953125, 0.5009765625};
    for (double expected : trials) {
        SCOPED_TRACE(expected);
        EXPECT_EQ(DownwardStep(2.0, 22.0, bracketed, upper, eff, trial, 0.5, 1, noted, cold), 1);
        EXPECT_EQ(trial, expected);
        EXPECT_DOUBLE_EQ(cold, 2.0 + 20.0 * expected);
        EXPECT_EQ(bracketed, 1);
    }
    // The trial is noted in whole thousandths: 0.5009765625 becomes 500. Two successive trials
    // with the same count end the search.
    EXPECT_EQ(noted, 500);
    EXPECT_EQ(upper, 0.501953125);
    // 0.50048828125 truncates to the same 500: converged, the outlet stays.
    EXPECT_EQ(DownwardStep(2.0, 22.0, bracketed, upper, eff, trial, 0.5, 1, noted, cold), 2);
    EXPECT_EQ(eff, 0.50048828125);
    EXPECT_DOUBLE_EQ(cold, 2.0 + 20.0 * 0.5009765625);

    // Mode 2, or a colder inlet below 0 in mode 1: never converged.
    for (short mode : {2, 1}) {
        const double t1 = mode == 2 ? 2.0 : -3.0;
        bracketed = 0;
        noted = -1;
        upper = 1.0;
        trial = 0.9;
        // Sixty halvings shrink the distance to 0.5 below the spacing of doubles, so the
        // thousandths are certain to repeat and a convergence test would have fired.
        for (int i = 0; i < 60; ++i) {
            ASSERT_EQ(DownwardStep(t1, 22.0, bracketed, upper, eff, trial, 0.5, mode, noted, cold), 1);
        }
        EXPECT_EQ(noted, -1);
        EXPECT_DOUBLE_EQ(cold, t1 + (22.0 - t1) * trial);
    }
    // A trial that is not a number never converges and never overflows a count.
    bracketed = 0;
    // Starting from 0 exposes a NaN that is turned into a count of 0: it would match and be
    // reported as converged.
    noted = 0;
    upper = NAN;
    EXPECT_EQ(DownwardStep(2.0, 22.0, bracketed, upper, eff, trial, 0.5, 1, noted, cold), 1);
    EXPECT_EQ(noted, 0);
}

} // namespace
