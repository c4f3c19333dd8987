#include "platecalc/engine/Psychro.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

namespace {

using namespace ostrel;

TEST(Psychro, SaturationPressureOfItsThreeRanges) {
    struct Case {
        double t, ps, tol;
    };
    const Case cases[] = {
        {0.0, 0.0060312, 5e-8}, {20.0, 0.023079, 5e-7},   {100.0, 1.000357, 5e-7},
        {120.0, 1.95946, 5e-6}, {-20.0, 0.0010186, 5e-7}, {60.0, 0.196737, 5e-7},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(SatPressureAtm(c.t), c.ps, c.tol) << c.t;
    }
    // Continuous at 0; a jump of about 4e-5 atm at 100 that nothing smooths.
    EXPECT_NEAR(SatPressureAtm(1e-9), SatPressureAtm(0.0), 1e-10);
    EXPECT_NEAR(SatPressureAtm(100.0 + 1e-9), 1.000318, 5e-7);
}

TEST(Psychro, ForwardFunctions) {
    EXPECT_EQ(Enthalpy(1, 0, 0), 0.0);
    EXPECT_DOUBLE_EQ(Enthalpy(1, 20, 0), 4.8);
    const double ps = SatPressureAtm(20);
    EXPECT_DOUBLE_EQ(HumidityRatio(1, 20, 0.5), 0.622 * 0.5 * ps / (1 - 0.5 * ps));
    EXPECT_NEAR(HumidityRatio(1, 20, 1), 0.014694, 5e-7);
    EXPECT_NEAR(Enthalpy(1, 20, 1), 13.7, 0.05);
    // At its own wet bulb, air is saturated.
    EXPECT_NEAR(HumidityRatioFromWetBulb(1, 20, 20), HumidityRatio(1, 20, 1), 1e-15);
    EXPECT_LT(HumidityRatioFromWetBulb(1, 30, 20), HumidityRatio(1, 20, 1));
    EXPECT_NEAR(AirPrandtl(20), 0.714, 5e-4);
    EXPECT_NEAR(MoistAirDensity(1, 20, 0), 1.0 / (0.00283 * 293.16), 1e-12);
    const double share = SensibleShareOfSaturation(1, 20);
    EXPECT_GT(share, 0.2);
    EXPECT_LT(share, 0.5);
    // No cap: supersaturated enthalpy gives more than 100.
    EXPECT_GT(RelHumidityFromEnthalpy(1, 20, 20), 100.0);
    EXPECT_NEAR(RelHumidityFromEnthalpy(1, 20, Enthalpy(1, 20, 0.5)), 50.0, 0.5);
}

TEST(Psychro, RelativeHumidityFromHumidityRatioOnItsGrid) {
    EXPECT_EQ(RelHumidityFromHumidityRatio(1, 20, 0.03), 100.0);
    EXPECT_NEAR(RelHumidityFromHumidityRatio(1, 20, 0.0), 0.0001, 1e-12);
    // The smallest value of the 1e-6 grid whose humidity ratio is not below x.
    const double x = HumidityRatio(1, 20, 0.4567891);
    const double phi = RelHumidityFromHumidityRatio(1, 20, x) / 100.0;
    EXPECT_NEAR(phi, 0.456790, 1e-9);
    EXPECT_GE(HumidityRatio(1, 20, phi), x);
    EXPECT_LT(HumidityRatio(1, 20, phi - 1e-6), x);
    // At or above the boiling point the closed form.
    const double psBoil = SatPressureAtm(110);
    const double xs = 0.622 * psBoil / (1 - psBoil);
    const double mu = 0.01 / xs;
    EXPECT_DOUBLE_EQ(RelHumidityFromHumidityRatio(1, 110, 0.01), 100 * mu / (1 - psBoil * (1 - mu)));
    // A pressure equal to the saturation pressure: not a number, unguarded.
    EXPECT_TRUE(std::isnan(RelHumidityFromHumidityRatio(SatPressureAtm(100.5), 100.5, 0.01)));
}

// The dew-point search written out plainly, without any table: the reference
// the quick answers below must agree with bit for bit.
double PlainDewPoint(double p, double t, double x) {
    const double pv = p * x / (x + 0.622);
    double v = t;
    double step = (std::fabs(t) + 100.0) / 10.0;
    for (int pass = 0; pass < 6; ++pass) {
        for (int i = 0; i < 10; ++i) {
            v -= step;
            if (pv >= SatPressureAtm(v)) {
                break;
            }
        }
        if (pass < 5) {
            v += step;
            step /= 10.0;
        }
    }
    return v;
}

TEST(Psychro, RepeatedAndEarlyDewPointAnswersAgreeWithTheFullSearch) {
    // Many states, each new to the tables, and for each a surface
    // temperature at, next to and at every scale away from the dew point:
    // the answer that stops the search early and the kept dew point must be
    // those of the whole search.
    std::mt19937_64 random(26);
    std::uniform_real_distribution<double> temperature(-30.0, 60.0);
    std::uniform_real_distribution<double> humidity(0.02, 1.0);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    const double scales[] = {0.0, 1e-12, 1e-9, 1e-6, 1.2e-4, 1.2e-3, 0.012, 0.12, 1.2, 12.0, 40.0};
    int disagreements = 0;
    for (int n = 0; n < 4000; ++n) {
        const double p = n % 3 == 0 ? 1.0 : 0.8 + 0.2 * (unit(random) + 1.0) / 2.0;
        const double t = temperature(random);
        const double x = HumidityRatio(p, t, humidity(random));
        const double td = PlainDewPoint(p, t, x);
        const double scale = scales[n % std::size(scales)];
        double ts = td + scale * unit(random);
        if (n % 7 == 0) {
            ts = std::nextafter(td, n % 2 == 0 ? 1e9 : -1e9);
        } else if (n % 11 == 0) {
            ts = td;
        }
        // First the quick answer (the state is new), then the kept one.
        if (BelowDewPoint(p, t, x, ts) != (ts < td)) {
            ++disagreements;
        }
        if (std::bit_cast<std::uint64_t>(DewPoint(p, t, x)) != std::bit_cast<std::uint64_t>(td)) {
            ++disagreements;
        }
        if (BelowDewPoint(p, t, x, ts) != (ts < td)) {
            ++disagreements;
        }
    }
    EXPECT_EQ(disagreements, 0);

    // Figures that are not numbers answer as the comparison does.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_FALSE(BelowDewPoint(1, 20, 0.007, nan));
    EXPECT_FALSE(BelowDewPoint(1, nan, 0.007, 5.0));
    EXPECT_EQ(BelowDewPoint(1, 20, nan, -200.0), -200.0 < PlainDewPoint(1, 20, nan));
    EXPECT_FALSE(BelowDewPoint(1, std::numeric_limits<double>::infinity(), 0.007, 5.0));
}

TEST(Psychro, SearchesReturnTheTrialThatMetTheConditionOnTheFinestGrid) {
    // Dew point: first step 12, six passes, finest step 1.2e-4.
    for (double t : {20.0, 35.0, -5.0}) {
        const double x = HumidityRatio(1, t, 0.6);
        const double pv = x / (x + 0.622);
        const double step = (std::fabs(t) + 100) / 1e6;
        const double dp = DewPoint(1, t, x);
        EXPECT_GE(pv, SatPressureAtm(dp)) << t;
        EXPECT_LT(pv, SatPressureAtm(dp + step)) << t;
        EXPECT_NEAR(std::remainder(t - dp, step), 0.0, 1e-9) << t;
    }
    EXPECT_NEAR(DewPointFromRelHumidity(1, 20, 0.5), 9.27164, 1e-9);
    EXPECT_TRUE(IsBelowDewPoint(1, 20, 0.5, 9.0));
    EXPECT_FALSE(IsBelowDewPoint(1, 20, 0.5, 9.5));

    // Wet bulb of saturated air: one finest step below t.
    EXPECT_NEAR(WetBulbFromEnthalpy(1, 20, Enthalpy(1, 20, 1)), 20 - 1.2e-4, 1e-9);
    const double h = Enthalpy(1, 30, 0.3);
    const double tw = WetBulbFromEnthalpy(1, 30, h);
    EXPECT_LT(EnthalpyFromWetBulb(1, 30, tw), h);
    EXPECT_GE(EnthalpyFromWetBulb(1, 30, tw + 1.3e-4), h);
    EXPECT_NEAR(tw, 17.96694, 1e-9);

    // Saturation-line searches: three passes down (finest 0.05 from 50 to
    // 0), five passes up (finest 5e-4 from 0 to 50).
    const double h20 = Enthalpy(1, 20, 1);
    const double below = SatTempBelowEnthalpy(1, 50, 0, h20);
    EXPECT_LT(Enthalpy(1, below, 1), h20);
    EXPECT_GE(Enthalpy(1, below + 0.05, 1), h20);
    EXPECT_NEAR(below, 19.95, 1e-9);
    const double above = SatTempAboveEnthalpy(1, 0, 50, h20);
    EXPECT_GT(Enthalpy(1, above, 1), h20);
    EXPECT_LE(Enthalpy(1, above - 5e-4, 1), h20);
    EXPECT_NEAR(above, 20.0005, 1e-9);
    // Above the boiling point at 0.2 atm the humidity ratio is negative and so
    // is the enthalpy: the search passes those trials and stops below it.
    const double h40 = Enthalpy(0.2, 40, 1);
    EXPECT_NEAR(SatTempBelowEnthalpy(0.2, 90, 0, h40), 39.96, 1e-9);
    // A condition never met: the last trial after all passes.
    EXPECT_NEAR(SatTempAboveEnthalpy(1, 0, 10, 1e9), 9 + 0.9 + 0.09 + 0.009 + 0.001, 1e-9);
}

// Below saturation the humidity is the enthalpy's and the temperature stays;
// above it the air goes on the saturation line at the same enthalpy, on the
// finest grid of the upward search (2e-4 from 0 to 20): saturated at
// 10.00005 C, the first trial above is 10.0002.
TEST(Psychro, SaturationBoundedHumidity) {
    const double h = Enthalpy(1, 10.00005, 1);
    double t = 15;
    EXPECT_DOUBLE_EQ(SaturationBoundedHumidity(1, t, h, 0, 20), RelHumidityFromEnthalpy(1, 15, h));
    EXPECT_LT(RelHumidityFromEnthalpy(1, 15, h), 100.0);
    EXPECT_EQ(t, 15.0);
    t = 5;
    ASSERT_GT(RelHumidityFromEnthalpy(1, 5, h), 100.0);
    EXPECT_EQ(SaturationBoundedHumidity(1, t, h, 0, 20), 100.0);
    EXPECT_NEAR(t, 10.0002, 1e-9);
    // Below freezing, on the ice line: saturated at -6.0333 C, between the
    // grid points -6.0334 and -6.0332 of the search from -15 C.
    const double hIce = Enthalpy(1, -6.0333, 1);
    t = -9;
    EXPECT_EQ(SaturationBoundedHumidity(1, t, hIce, -15, 5), 100.0);
    EXPECT_GT(Enthalpy(1, t, 1), hIce);
    EXPECT_LE(Enthalpy(1, t - 2e-4, 1), hIce);
    EXPECT_NEAR(t, -6.0332, 1e-9);
}

TEST(Psychro, AdiabaticCooling) {
    double phiOut = -1;
    for (double e : {0.0, -5.0, 100.5}) {
        EXPECT_EQ(AdiabaticCoolingState(1, e, 30, 40, phiOut), 30.0) << e;
        EXPECT_EQ(phiOut, 40.0) << e;
    }
    const double h = Enthalpy(1, 30, 0.4);
    EXPECT_DOUBLE_EQ(AdiabaticCoolingState(1, 100, 30, 40, phiOut), WetBulbFromEnthalpy(1, 30, h));
    EXPECT_NEAR(phiOut, 100.0, 1.5);
    const double half = AdiabaticCoolingState(1, 50, 30, 40, phiOut);
    EXPECT_DOUBLE_EQ(half, 30 - (30 - WetBulbFromEnthalpy(1, 30, h)) / 2);
    EXPECT_DOUBLE_EQ(phiOut, RelHumidityFromEnthalpy(1, half, h));
}

} // namespace
