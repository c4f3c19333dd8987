// The fast searches of the moist-air functions give the very figures of the
// literal step searches, over a grid of states.
#include "wheelsel/Internal.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace wendrix;

TEST(WendrixSearch, WetBulbEqualsTheLiteralSearch) {
    int n = 0;
    for (double p : {70000.0, 101325.0, 110000.0}) {
        for (double t = -40; t <= 80; t += 3.7) {
            for (double phi = 0; phi <= 1.0001; phi += 0.125) {
                const double pv = phi * SatPressureHylandWexler(t);
                const double x = 622 * pv / (p - pv);
                const double h = 1.006 * t + (x / 1000) * (2501 + 1.86 * t);
                bool b1 = false, b2 = false;
                const double fast = WetBulb(p, h, t, &b1);
                const double literal = WetBulbLiteral(p, h, t, &b2);
                ASSERT_EQ(fast, literal) << p << " " << t << " " << phi;
                ASSERT_EQ(b1, b2);
                ++n;
            }
        }
    }
    EXPECT_GT(n, 300);
}

TEST(WendrixSearch, SaturationSearchEqualsTheLiteralSearch) {
    for (double p : {80000.0, 101325.0}) {
        for (double t0 = -20; t0 <= 40; t0 += 2.3) {
            for (double rise : {0.0005, 0.01, 0.7, 3.1, 12.0}) {
                const double hB = SaturatedEnthalpy(p, t0 + rise);
                bool b1 = false, b2 = false;
                ASSERT_EQ(RaiseToSaturatedEnthalpy(p, t0, hB, &b1),
                          RaiseToSaturatedEnthalpyLiteral(p, t0, hB, &b2))
                    << t0 << " " << rise;
                ASSERT_EQ(b1, b2);
            }
        }
    }
}

TEST(WendrixSearch, SearchesAreBounded) {
    bool bounded = false;
    // A target enthalpy no saturated state below boiling reaches at this pressure.
    const double T = RaiseToSaturatedEnthalpy(101325, 20, 1e12, &bounded);
    EXPECT_TRUE(std::isfinite(T));
    // An enthalpy no state has: the search ends within its bound.
    const double tw = WetBulb(101325, -1e9, 20, &bounded);
    EXPECT_TRUE(std::isfinite(tw));
    EXPECT_EQ(tw, WetBulbLiteral(101325, -1e9, 20, &bounded));
}

TEST(WendrixAir, SaturationPressureDewPointAndWetBulb) {
    // Water formula at 0, ice just below: both about 611 Pa.
    EXPECT_NEAR(SatPressureHylandWexler(0), 611.2, 0.2);
    EXPECT_NEAR(SatPressureHylandWexler(-1e-9), SatPressureHylandWexler(0), 0.1);
    for (double t : {-30.0, -0.5, 0.0, 20.0, 49.9, 50.1, 80.0}) {
        EXPECT_NEAR(DewPointHylandWexler(SatPressureHylandWexler(t)), t, 0.002) << t;
        const AirState s = AirStateFromRH(101325, 1, t);
        EXPECT_NEAR(s.wetBulb, t, 1e-9) << t; // one step below the start
        EXPECT_NEAR(s.dewPoint, t, 0.002);
        EXPECT_DOUBLE_EQ(s.rh, 100);
    }
    // Dry air: the dew-point search ends near its lower bound.
    EXPECT_LT(AirStateFromHumidityRatio(101325, 0, 20).dewPoint, -99);
    // A familiar state: 20 deg C, 50 %: x about 7.3 g/kg, wet bulb about 13.8.
    const AirState s = AirStateFromRH(101325, 0.5, 20);
    EXPECT_NEAR(s.x, 7.29, 0.03);
    EXPECT_NEAR(s.wetBulb, 13.8, 0.1);
}

TEST(WendrixWheel, SpeedFactorsAndLimits) {
    double block[WB_FIELDS];
    auto eff = [&](double n, int type, int code) {
        CalcRota(0, 10000, 5, 0.00377, 10000, 25, 0.00788, 1, n, type, code, 1.5, 0.3, 101325, block);
        return block[2];
    };
    EXPECT_NEAR(eff(10, 1, 1) / eff(15, 1, 1), (0.1021 - 0.034 + 0.67748) / 0.75413, 1e-12);
    EXPECT_DOUBLE_EQ(eff(15, 1, 1), eff(25, 1, 1));
    EXPECT_NEAR(eff(5, 1, 1) / eff(15, 1, 1), (0.088067 * std::log(5) + 0.565133) / 0.75413, 1e-12);
    // Equal flows: no correction for unbalance.
    CalcRota(0, 10000, 5, 0.00377, 10000, 25, 0.00788, 1, 15, 1, 1, 1.5, 0.3, 101325, block);
    const double v = 10000 / 3600.0 / (3.14 * 0.5 * (0.75 * 0.75 - 0.15 * 0.15));
    EXPECT_NEAR(block[2], -0.15 * v * v - 1.75 * v + 87.1, 1e-9);
    // The 1000 mm wheel with its 100 mm hub at the velocity limit.
    CalcRota(0, 11190, 5, 50, 11190, 25, 50, 1, 15, 1, 1, 1.0, 0.1, 101325, block);
    EXPECT_EQ(block[WB_ERROR], 0);
    CalcRota(0, 11191, 5, 50, 11191, 25, 50, 1, 15, 1, 1, 1.0, 0.1, 101325, block);
    EXPECT_EQ(block[WB_ERROR], 1105);
    EXPECT_DOUBLE_EQ(block[WB_RADIUS], 0.55);
    CalcRota(0, 100, 5, 50, 11191, 25, 50, 1, 15, 1, 1, 1.0, 0.1, 101325, block);
    EXPECT_EQ(block[WB_ERROR], 1105);
    CalcRota(0, 100, 5, 50, 1000, 25, 50, 1, 15, 1, 1, 1.0, 0.1, 101325, block);
    EXPECT_EQ(block[WB_ERROR], 1106);
    EXPECT_DOUBLE_EQ(block[WB_RADIUS], 0.5);
    // Strongly unbalanced flows push the efficiency past its cap: 96.5 %.
    CalcRota(0, 2300, 5, 0, 17500, 25, 50, 1, 15, 1, 1, 1.8, 0.36, 101325, block);
    EXPECT_NEAR(block[2], 96.5, 1e-9);
    // Channel codes without coefficients.
    CalcRota(0, 10000, 5, 50, 10000, 25, 50, 1, 15, 1, 6, 1.5, 0.3, 101325, block);
    EXPECT_EQ(block[WB_ERROR], 1207);
}

TEST(WendrixWheel, MoistureCases) {
    double b[WB_FIELDS];
    // Type 1 winter: -10 deg C outdoor air against 22 deg C / 50 % extract air.
    CalcRota(0, 10000, -10, 80, 10000, 22, 50, 1, 15, 1, 1, 1.5, 0.3, 101325, b);
    EXPECT_GT(b[12], 0);
    EXPECT_GT(b[13], 0);
    EXPECT_EQ(b[21], (b[6] - 10) / 2 < -5 ? 1 : 0);
    // Type 1 whose extract air stays above its dew point: no water.
    CalcRota(0, 10000, 15, 50, 10000, 22, 30, 1, 15, 1, 1, 1.5, 0.3, 101325, b);
    EXPECT_EQ(b[12], 0);
    EXPECT_EQ(b[13], 0);
    // Type 2 balanced at 20 rpm: a sorption wheel moves water both ways' worth.
    CalcRota(0, 10000, -5, 80, 10000, 22, 40, 1, 20, 2, 1, 1.5, 0.3, 101325, b);
    EXPECT_GT(b[3], 30);
    EXPECT_GT(b[12], 0);
    // Dry: field 0 equals field 1, no humidity figures.
    CalcRota(0, 10000, -5, 0, 10000, 22, 40, 1, 15, 4, 1, 1.5, 0.3, 101325, b);
    EXPECT_EQ(b[0], b[1]);
    EXPECT_EQ(b[3], 0);
    EXPECT_EQ(b[5], 0);
    EXPECT_EQ(b[7], 0);
    // Type 3 code 5: its own pressure polynomial.
    CalcRota(0, 10000, 5, 50, 10000, 25, 50, 1, 15, 3, 5, 1.5, 0.3, 101325, b);
    const double v = 10000 / 3600.0 / (3.14 * 0.5 * (0.75 * 0.75 - 0.15 * 0.15));
    const double fv = 0.9155 + 0.0457 * 2.65 - 0.0087 * 2.65 * 2.65;
    EXPECT_NEAR(b[23], 43.86 * fv * v - 2.866 * fv * v * fv * v - 15.139, 1e-9);
}

} // namespace
