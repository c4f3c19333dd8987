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

struct Outlets {
    double t1 = -1, rh1 = -1, t2 = -1, rh2 = -1, condensate = -1, efficiency = -1, ratio = -1;
};

TEST_F(OutletStatesTest, CappedExchangeWritesTheCap) {
    struct Case {
        double q1, t1, rh1, q2, t2, rh2;
    };
    const Case cases[] = {
        {3000, -5, 80, 4000, 22, 30}, {4000, -5, 80, 3000, 22, 30}, {2000, 10, 0, 2000, 25, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.q1 << " / " << c.q2);
        Outlets o;
        const double power = CappedExchange(0, 1.0, c.q1, c.t1, c.rh1, o.t1, o.rh1, c.q2, c.t2, c.rh2, o.t2,
                                            o.rh2, o.condensate, o.efficiency);
        const double c1 = 0.288 * c.q1;
        const double c2 = 0.288 * c.q2;
        const double cmin = std::min(c1, c2);
        EXPECT_NEAR(o.efficiency, 96.5, 1e-9);
        EXPECT_NEAR(o.t1, c.t1 + 0.965 * (c.t2 - c.t1) * cmin / c1, 1e-12);
        const double q = (o.t1 - c.t1) * c1;
        EXPECT_NEAR(o.t2, c.t2 - q / c2, 1e-12);
        EXPECT_EQ(o.condensate, 0.0);
        EXPECT_NEAR(power, q * 1.16222 / 1000.0, 1e-12);
        const double x1 = HumidityRatio(1.0, c.t1, c.rh1 / 100.0);
        EXPECT_DOUBLE_EQ(o.rh1, x1 > 0 ? RelHumidityFromHumidityRatio(1.0, o.t1, x1) : 0.0);
        EXPECT_DOUBLE_EQ(o.rh2,
                         RelHumidityFromHumidityRatio(1.0, o.t2, HumidityRatio(1.0, c.t2, c.rh2 / 100.0)));
    }
}

TEST_F(OutletStatesTest, EfficiencyValueInPercentTimesFactor) {
    Outlets o;
    // 85 % x 0.98 = 0.833; C1 is the smaller capacity.
    ExchangeAtEfficiency(0, 1.0, 2000, 0, 50, o.t1, o.rh1, 2500, 20, 40, o.t2, o.rh2, o.condensate,
                         o.efficiency, 85, 0.98);
    EXPECT_NEAR(o.t1, 0.833 * 20.0, 1e-12);
    EXPECT_NEAR(o.efficiency, 83.3, 1e-9);
    // A fraction is taken as it stands.
    Outlets f;
    ExchangeAtEfficiency(0, 1.0, 2000, 0, 50, f.t1, f.rh1, 2500, 20, 40, f.t2, f.rh2, f.condensate,
                         f.efficiency, 0.85, 0.98);
    EXPECT_DOUBLE_EQ(f.t1, o.t1);
}

TEST_F(OutletStatesTest, CondensingWarmStreamLeavesSaturated) {
    const double p = 1.0;
    Outlets o;
    const double power = ExchangeAtEfficiency(1, p, 3000, -10, 80, o.t1, o.rh1, 3000, 22, 60, o.t2, o.rh2,
                                              o.condensate, o.efficiency, 0.8, 1.0);
    const double q = 0.8 * 32.0 * 0.288 * 3000;
    EXPECT_NEAR(power, q * 1.16222 / 1000.0, 1e-9);
    const double h2 = Enthalpy(p, 22, 0.6);
    const double ts = SatTempBelowEnthalpy(p, 22, -10, h2 - q / (1.2 * 3000));
    EXPECT_DOUBLE_EQ(o.t2, ts);
    EXPECT_EQ(o.rh2, 100.0);
    EXPECT_NEAR(o.condensate, (HumidityRatio(p, 22, 0.6) - HumidityRatio(p, ts, 1.0)) * 1.2 * 3000, 1e-12);
    EXPECT_GT(o.condensate, 0.0);

    // The same flag on a dry warm stream: the sensible outlet.
    Outlets d;
    ExchangeAtEfficiency(1, p, 3000, 10, 50, d.t1, d.rh1, 3000, 22, 20, d.t2, d.rh2, d.condensate,
                         d.efficiency, 0.5, 1.0);
    EXPECT_NEAR(d.t2, 22.0 - 0.5 * 12.0, 1e-12);
    EXPECT_EQ(d.condensate, 0.0);
    EXPECT_LT(d.rh2, 100.0);
}

TEST_F(OutletStatesTest, CorrectedExchangeReadsCondensateAndReportsSideRatio) {
    const double factor = 0.9;
    Outlets a;
    a.condensate = 0.0;
    const double dry = CorrectedExchange(1, 1.0, 3000, -10, 80, a.t1, a.rh1, 2000, 22, 60, a.t2, a.rh2,
                                         a.condensate, a.efficiency, a.ratio, 0.8, factor);
    EXPECT_EQ(a.condensate, 0.0);
    EXPECT_NEAR(a.ratio, (a.t1 + 10.0) / 32.0 * 100.0, 1e-12);
    Outlets w;
    w.condensate = 1.0; // condensing requested by a positive condensate on entry
    const double wet = CorrectedExchange(2, 1.0, 3000, -10, 80, w.t1, w.rh1, 2000, 22, 60, w.t2, w.rh2,
                                         w.condensate, w.efficiency, w.ratio, 0.8, factor);
    EXPECT_DOUBLE_EQ(wet, dry);
    EXPECT_GT(w.condensate, 0.0);
    EXPECT_EQ(w.rh2, 100.0);
    EXPECT_NEAR(w.ratio, (22.0 - w.t2) / 32.0 * 100.0, 1e-12);
}

TEST_F(OutletStatesTest, EqualInletsAndMissingFlowsExchangeNothing) {
    Outlets e;
    double power = CorrectedExchange(1, 1.0, 3000, 20, 50, e.t1, e.rh1, 3000, 20, 50, e.t2, e.rh2,
                                     e.condensate, e.efficiency, e.ratio, 0.8, 1.0);
    EXPECT_EQ(power, 0.0);
    EXPECT_EQ(e.efficiency, 0.0);
    EXPECT_EQ(e.ratio, 0.0);
    EXPECT_EQ(e.t1, 20.0);
    EXPECT_EQ(e.t2, 20.0);

    for (double q1 : {0.0, -100.0, std::nan("")}) {
        Outlets z;
        power = ExchangeAtEfficiency(1, 1.0, q1, -5, 80, z.t1, z.rh1, 3000, 20, 50, z.t2, z.rh2, z.condensate,
                                     z.efficiency, 0.8, 1.0);
        EXPECT_EQ(power, 0.0);
        EXPECT_EQ(z.efficiency, 0.0);
        EXPECT_EQ(z.condensate, 0.0);
        EXPECT_EQ(z.t1, -5.0);
        EXPECT_EQ(z.rh2, 50.0);
        double total = -1, sensible = -1;
        OutletStates(1.0, 0.7, 3000, -5, 80, q1, 20, 50, 2.0, 20.0, 0.7, 50.0, 1.0, z.t1, z.rh1, z.t2, z.rh2,
                     z.condensate, total, sensible);
        EXPECT_EQ(total, 0.0);
        EXPECT_EQ(sensible, 0.0);
        EXPECT_EQ(z.t2, 20.0);
        EXPECT_EQ(z.condensate, 0.0);
    }
}

TEST_F(OutletStatesTest, OutletStatesCutsHeatToTheAvailableEnthalpy) {
    // Saturated cold air and dry warm air two degrees warmer: the sensible
    // heat exceeds the enthalpy the smaller flow can give.
    const double p = 1.0;
    const double q1 = 2000, q2 = 3000;
    Outlets o;
    double total = 0, sensible = 0;
    OutletStates(p, 1.0, q1, 10, 100, q2, 12, 0, 2.0, 20.0, 0.7, 50.0, q1 / q2, o.t1, o.rh1, o.t2, o.rh2,
                 o.condensate, total, sensible);
    const double qmax = q1 * 1.2 * (Enthalpy(p, 12, 0) - Enthalpy(p, 10, 1.0));
    ASSERT_LT(qmax, 0.288 * q1 * 2.0);
    const double q = 0.965 * qmax;
    EXPECT_NEAR(o.t1, q / (0.288 * q1) + 10.0, 1e-12);
    EXPECT_NEAR(o.t2, 12.0 - q / (0.288 * q2), 1e-12);
    EXPECT_EQ(o.condensate, 0.0);
    EXPECT_NEAR(total, q * 1.16222 / 1000.0, 1e-12);
    EXPECT_EQ(total, sensible);
    EXPECT_DOUBLE_EQ(o.rh2, RelHumidityFromEnthalpy(p, o.t2, Enthalpy(p, 12, 0) - q / (1.2 * q2)));
}

TEST_F(OutletStatesTest, OutletStatesCondensingAndNearOnset) {
    const double p = 1.0;
    Outlets o;
    double total = 0, sensible = 0;
    OutletStates(p, 0.7, 3000, -10, 80, 3000, 22, 60, 2.5, 20.0, 0.7, 60.0, 1.0, o.t1, o.rh1, o.t2, o.rh2,
                 o.condensate, total, sensible);
    EXPECT_GT(o.condensate, 0.0);
    EXPECT_LE(o.rh2, 100.0);
    EXPECT_GT(total, sensible);
    EXPECT_GT(o.t1, -10.0);
    EXPECT_LT(o.t2, 22.0);

    // Across the onset of condensation: a drop of 5e-6 kg/kg or less counts
    // as no condensate, and then the total power is the sensible one.
    for (double e = 0.02; e < 0.6; e += 0.02) {
        for (double t1 : {5.0, 8.0, 10.0}) {
            SCOPED_TRACE(testing::Message() << e << " " << t1);
            OutletStates(p, e, 3000, t1, 50, 3000, 20, 55, 2.5, 20.0, 0.7, 5.0, 1.0, o.t1, o.rh1, o.t2, o.rh2,
                         o.condensate, total, sensible);
            if (o.condensate > 0.0) {
                EXPECT_GT(o.condensate / (1.2 * 3000), 5e-6);
            } else {
                EXPECT_EQ(total, sensible);
            }
            EXPECT_TRUE(std::isfinite(o.t2));
            EXPECT_LE(o.rh2, 100.0);
        }
    }
}

TEST_F(OutletStatesTest, OutletRelHumidityBySideAndDirection) {
    const double p = 1.0;
    const double h = Enthalpy(p, 10, 0.5);
    const double dh = 600.0 / (1.2 * 1000);
    EXPECT_DOUBLE_EQ(OutletRelHumidity(1, 1, p, 10, 50, 14, 600, 1000),
                     RelHumidityFromEnthalpy(p, 14, h + dh));
    EXPECT_DOUBLE_EQ(OutletRelHumidity(1, 2, p, 10, 50, 6, 600, 1000), RelHumidityFromEnthalpy(p, 6, h - dh));
    EXPECT_DOUBLE_EQ(OutletRelHumidity(-1, 2, p, 10, 50, 14, 600, 1000),
                     RelHumidityFromEnthalpy(p, 14, h + dh));
    EXPECT_EQ(OutletRelHumidity(1, 1, p, 10, 0, 14, 600, 1000), 0.0);
    EXPECT_EQ(OutletRelHumidity(1, 1, p, 10, 0, 14, 1e9, 1), 0.0);
    // No flow: the enthalpy stays.
    EXPECT_DOUBLE_EQ(OutletRelHumidity(1, 1, p, 10, 50, 14, 600, 0), RelHumidityFromEnthalpy(p, 14, h));
}

TEST_F(OutletStatesTest, DownwardStepHalvesTowardsTheLowerBound) {
    int bracketed = 0, noted = -1;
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
        for (int i = 0; i < 60; ++i) {
            ASSERT_EQ(DownwardStep(t1, 22.0, bracketed, upper, eff, trial, 0.5, mode, noted, cold), 1);
        }
        EXPECT_EQ(noted, -1);
        EXPECT_DOUBLE_EQ(cold, t1 + (22.0 - t1) * trial);
    }
    // A trial that is not a number never converges and never overflows a count.
    bracketed = 0;
    noted = 0;
    upper = NAN;
    EXPECT_EQ(DownwardStep(2.0, 22.0, bracketed, upper, eff, trial, 0.5, 1, noted, cold), 1);
    EXPECT_EQ(noted, 0);
}

} // namespace
