#include "platecalc/engine/Series10.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/Psychro.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class Series10 : public EngineTest {};

TEST_F(Series10, PackPriceWorkedByHand) {
    // Price row 1: family factor column 5 / column 4 = 3.675 / 1, currency
    // code 1 converted at 1936.27, group 1 factor 1.
    // Model 3, 1000 mm, material 1, no TV: f = 226 + 24 = 250;
    // 250 x 1000 x 2.5 x 3.675 / 1936.27 = 1186.23694...
    EXPECT_NEAR(Series10PackPrice(1, 10, 3, 1, 1000.0, 1, 0), 1186.2369400961643, 1e-9);
    // Series 11, model 5, 1200 mm, material 3, TV 2: R = 334 x 2.1 = 701.4;
    // f = 701.4 x 1.2 + 38 = 879.68; (879.68 + 11.4) x 1.03 = 917.8124;
    // A = 0: x 1.27 = 1165.621748; x 1000 x 3.45 x 3.675 / 1936.27.
    EXPECT_NEAR(Series10PackPrice(1, 11, 5, 1, 1200.0, 3, 2), 7632.523737626982, 1e-8);
    // Series 11 model 3, 500 mm: f = 113 + 24 = 137; (137 x -0.00024 + 1.4) x 137 = 187.29544.
    EXPECT_NEAR(Series10PackPrice(1, 11, 3, 1, 500.0, 1, 0), 187.29544 * 1000 * 2.5 * 3.675 / 1936.27, 1e-8);
}

TEST_F(Series10, PackPriceOptionsAndMaterials) {
    // f of model 4 at 1000 mm is 292 + 32 = 324; the price is proportional to f.
    const double base = Series10PackPrice(1, 10, 4, 1, 1000.0, 1, 0);
    ASSERT_GT(base, 0.0);
    const struct {
        short material;
        short tv;
        double f;
    } cases[] = {
        {2, 0, 292 * 1.25 + 32},
        {3, 0, 292 * 2.1 + 32},
        {1, 1, 324 + 9.6},
        {1, 2, (324 + 9.6) * 1.03},
        {1, 3, (324 + 9.6) * 1.03 + 9.6},
        {1, 4, 324},
        {5, 0, 324}, // a material without its own rate keeps the base rate
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(Series10PackPrice(1, 10, 4, 1, 1000.0, c.material, c.tv), base * c.f / 324, 1e-9)
            << c.material << " " << c.tv;
    }
    // Series 11 models 5 and 6 take B only.
    EXPECT_DOUBLE_EQ(Series10PackPrice(1, 11, 6, 1, 700.0, 1, 0),
                     1.25 * Series10PackPrice(1, 10, 6, 1, 700.0, 1, 0));
}

TEST_F(Series10, PackPriceRefusesWhatHasNoPrice) {
    for (short model : {0, 2, 7, 20}) {
        EXPECT_EQ(Series10PackPrice(1, 10, model, 1, 1000.0, 1, 0), 0.0) << model;
    }
    for (double length : {0.0, -100.0, kNaN, kInf}) {
        EXPECT_EQ(Series10PackPrice(1, 10, 3, 1, length, 1, 0), 0.0) << length;
    }
}

TEST_F(Series10, MinLengthByPressureFollowsTheBisection) {
    // Model 5, 1000 m3/h each side, 500 mm channels, 150 Pa, -5 and 22 deg C,
    // 70 %: fresh outlet -5 + 27 x 0.7 = 13.9, exhaust outlet 22 - 18.9 = 3.1.
    // The exhaust bisection from 100..1000 takes 550 (below its allowed
    // drop), 325 (above) and 437.5, within 2 percent; the fresh side is
    // already below its allowed drop at 437.5, so its length is shorter.
    const double t2 = -5 + 27 * 0.7;
    const double te2 = 22 - (t2 + 5);
    const double allowedFresh = 150 / AirPropertyCorrection(1.0, (-5 + t2) / 2);
    const double allowedExhaust = 150 / AirPropertyCorrection(1.0, (te2 + 22) / 2);
    auto fresh = [&](double len) {
        return ChannelPressureDrop(10, 5, 1, 1.0, -5, 30, t2, 30, 1000, 500, len);
    };
    auto exhaust = [&](double len) {
        return ChannelPressureDrop(10, 5, 1, 1.0, 22, 30, te2, 30, 1000, 500, len);
    };
    EXPECT_LT(exhaust(550), allowedExhaust);
    EXPECT_GT(exhaust(325), allowedExhaust);
    EXPECT_LE(std::fabs(exhaust(437.5) - allowedExhaust) / allowedExhaust, 0.02);
    EXPECT_LT(fresh(437.5), allowedFresh);
    const double len = Series10MinLengthByPressure(1.0, 10, 5, 1, 1000, 1000, 500, 150, -5, 22, 70, 0);
    EXPECT_DOUBLE_EQ(len, 437.5);
}

TEST_F(Series10, MinLengthByPressureTakesTheLongerSide) {
    // Doubling the exhaust flow makes the exhaust side govern.
    const double equal = Series10MinLengthByPressure(1.0, 10, 5, 1, 1000, 1000, 500, 150, -5, 22, 70, 0);
    const double larger = Series10MinLengthByPressure(1.0, 10, 5, 1, 1000, 2000, 500, 150, -5, 22, 70, 0);
    EXPECT_GT(larger, equal);
    EXPECT_LE(larger, 1000.0);
}

TEST_F(Series10, MinLengthByPressureGivesNoLengthPastTheLongestPack) {
    // Model 3 at 2000 m3/h needs more than 1000 mm but less than 1800 mm.
    EXPECT_EQ(Series10MinLengthByPressure(1.0, 10, 3, 1, 2000, 2000, 300, 150, -5, 22, 70, 0),
              kSeries10NoLength);
    const double longPack = Series10MinLengthByPressure(1.0, 10, 3, 1, 2000, 2000, 300, 150, -5, 22, 70, 1);
    EXPECT_GT(longPack, 1000.0);
    EXPECT_LE(longPack, 1800.0);
    EXPECT_EQ(Series10MinLengthByPressure(1.0, 10, 3, 1, 4000, 4000, 300, 150, -5, 22, 70, 1),
              kSeries10NoLength);
}

TEST_F(Series10, MinLengthByPressureRefusesBadInput) {
    struct Case {
        double p, q1, q2, channel, allowed, t1, te, eff;
        short series, model;
    };
    const Case ok{1.0, 1000, 1000, 500, 150, -5, 22, 70, 10, 5};
    ASSERT_LT(Series10MinLengthByPressure(ok.p, ok.series, ok.model, 1, ok.q1, ok.q2, ok.channel, ok.allowed,
                                          ok.t1, ok.te, ok.eff, 0),
              kSeries10NoLength);
    auto with = [&](auto set) {
        Case c = ok;
        set(c);
        return c;
    };
    const Case bad[] = {
        with([](Case& c) { c.p = 0; }),       with([](Case& c) { c.p = kNaN; }),
        with([](Case& c) { c.q1 = 0; }),      with([](Case& c) { c.q2 = -1; }),
        with([](Case& c) { c.q1 = kInf; }),   with([](Case& c) { c.channel = 0; }),
        with([](Case& c) { c.allowed = 0; }), with([](Case& c) { c.allowed = kNaN; }),
        with([](Case& c) { c.t1 = kNaN; }),   with([](Case& c) { c.te = kInf; }),
        with([](Case& c) { c.eff = kNaN; }),  with([](Case& c) { c.model = 7; }),
        with([](Case& c) { c.model = 2; }),   with([](Case& c) { c.series = 11, c.model = 3; }),
        with([](Case& c) { c.series = 2; }),
    };
    for (const Case& c : bad) {
        EXPECT_EQ(Series10MinLengthByPressure(c.p, c.series, c.model, 1, c.q1, c.q2, c.channel, c.allowed,
                                              c.t1, c.te, c.eff, 0),
                  kSeries10NoLength);
    }
}

TEST_F(Series10, MinLengthEstimateWorkedByHand) {
    // Model 4: D = 3.4606 mm (channel formula), channel area
    // A = 2 ((7.5 - 3)/2 x (2.25225 - 0.12)/2 + (8.5 - 3.75)(2.25225 - 0.12))
    //   = 25.05396 mm2; 23 channels per gap, pitch 1000 / 444 mm; law
    // (C, m) = (0.4792, -0.697). Equal inlets of 20 deg C: both sides run at
    // 20 deg C with the same correction K and density rho.
    const double k = AirPropertyCorrection(1.0, 20.0);
    const double rho = MoistAirDensity(1.0, 20.0, 0.3);
    const double d = 3.4606;
    const double a = 25.05396;
    const double w = std::pow(rho * 400 / d / 19.62 / (100 / k / 9.81) * 0.4792, -1 / (-0.697 + 2));
    const double metres = 2000.0 / 3600 / (w * a / 1e6) * 2 / 23 * (1000.0 / 444) / 1000;
    const double len = Series10MinLengthEstimate(10, 4, 400, 1.0, 2000, 1000, 20, 20, 100, 60);
    EXPECT_NEAR(len, metres * 1000, metres * 1000 * 1e-4);
    EXPECT_GT(len, 100.0);
    // A small flow is held at 100 mm.
    EXPECT_EQ(Series10MinLengthEstimate(10, 4, 400, 1.0, 10, 10, 20, 20, 100, 60), 100.0);
}

TEST_F(Series10, MinLengthEstimateRefusesWhatHasNoLaw) {
    EXPECT_EQ(Series10MinLengthEstimate(10, 2, 400, 1.0, 1000, 1000, -5, 22, 100, 60), kSeries10NoLength);
    EXPECT_EQ(Series10MinLengthEstimate(10, 7, 400, 1.0, 1000, 1000, -5, 22, 100, 60), kSeries10NoLength);
    EXPECT_EQ(Series10MinLengthEstimate(10, 4, 400, 1.0, 0, 1000, -5, 22, 100, 60), kSeries10NoLength);
    EXPECT_EQ(Series10MinLengthEstimate(10, 4, 400, kNaN, 1000, 1000, -5, 22, 100, 60), kSeries10NoLength);
    EXPECT_EQ(Series10MinLengthEstimate(10, 4, 400, 1.0, 1000, 1000, -5, 22, 0, 60), kSeries10NoLength);
    EXPECT_EQ(Series10MinLengthEstimate(10, 4, -1, 1.0, 1000, 1000, -5, 22, 100, 60), kSeries10NoLength);
    EXPECT_EQ(Series10MinLengthEstimate(10, 4, 400, 1.0, 1000, 1000, -5, 22, 100, kInf), kSeries10NoLength);
}

TEST_F(Series10, EffectivenessCapKeepsTheRatioOfTheRecomputedOutlets) {
    // A long pack at low flows exceeds 0.965. Side 1 (cold) carries twice the
    // flow of side 2, so the capped exchange gives side 1 a temperature
    // change of 0.965 x 27 x 50 / 100 and a ratio of 96.5 x 50 / 100.
    double ratio = 0;
    const double e = Series10Effectiveness(5, 500, 1, 1800, 100, -5, 10, 50, 22, 10, 1.0, ratio);
    EXPECT_DOUBLE_EQ(e, 96.5);
    EXPECT_NEAR(ratio, 48.25, 1e-9);
    // Side 1 the warmer one: its temperature drop, against the same span.
    const double eWarm = Series10Effectiveness(5, 500, 1, 1800, 100, 22, 10, 50, -5, 10, 1.0, ratio);
    EXPECT_DOUBLE_EQ(eWarm, 96.5);
    EXPECT_NEAR(ratio, 48.25, 1e-9);
}

TEST_F(Series10, EffectivenessOfEqualFlowsIsTheRatio) {
    double ratio = 0;
    const double e = Series10Effectiveness(4, 400, 1, 1000, 1000, -5, 80, 1000, 22, 40, 1.0, ratio);
    EXPECT_GT(e, 50.0);
    EXPECT_LT(e, 96.5);
    EXPECT_NEAR(ratio, e, 1e-9);
    // Side 1 the warmer one: its own temperature drop counts. The warm side
    // condenses, so it cools less than the cold side warms.
    double warmRatio = 0;
    const double eWarm = Series10Effectiveness(4, 400, 1, 1000, 1000, 22, 40, 1000, -5, 80, 1.0, warmRatio);
    EXPECT_LT(eWarm, e - 1.0);
    EXPECT_NEAR(warmRatio, eWarm, 1e-9);
    // Dry air: the two sides change by the same amount.
    const double dry1 = Series10Effectiveness(4, 400, 1, 1000, 1000, -5, 0, 1000, 22, 0, 1.0, ratio);
    const double dry2 = Series10Effectiveness(4, 400, 1, 1000, 1000, 22, 0, 1000, -5, 0, 1.0, ratio);
    EXPECT_NEAR(dry1, dry2, 1e-9);
}

TEST_F(Series10, EffectivenessRefusesBadInput) {
    const struct {
        short model;
        double plate, length, q1, t1, q2, t2, p;
    } cases[] = {
        {4, 400, 1000, 1000, 20, 1000, 20, 1.0}, // equal inlet temperatures
        {4, 400, 1000, 0, -5, 1000, 22, 1.0},      {4, 400, 1000, 1000, -5, -10, 22, 1.0},
        {4, 400, 0, 1000, -5, 1000, 22, 1.0},      {4, 0, 1000, 1000, -5, 1000, 22, 1.0},
        {4, 400, 1000, 1000, kNaN, 1000, 22, 1.0}, {4, 400, 1000, 1000, -5, 1000, kInf, 1.0},
        {4, 400, 1000, 1000, -5, 1000, 22, 0.0},   {4, 400, kNaN, 1000, -5, 1000, 22, 1.0},
        {7, 400, 1000, 1000, -5, 1000, 22, 1.0},   {2, 400, 1000, 1000, -5, 1000, 22, 1.0},
    };
    for (const auto& c : cases) {
        double ratio = -1;
        EXPECT_EQ(
            Series10Effectiveness(c.model, c.plate, 1, c.length, c.q1, c.t1, 50, c.q2, c.t2, 50, c.p, ratio),
            0.0);
        EXPECT_EQ(ratio, 0.0);
    }
}

TEST_F(Series10, FlowForPressureDropIsTheFirstWholeFlowAbove) {
    const double target = 100.0;
    const double q = FlowForPressureDrop(4, 1, 1.0, 1000, 400, target);
    auto drop = [](double flow) { return ChannelPressureDrop(10, 4, 1, 1.0, 20, 0, 20, 0, flow, 400, 1000); };
    EXPECT_EQ(q, std::floor(q));
    EXPECT_GT(drop(q), target);
    EXPECT_LE(drop(q - 1), target);
    // A larger target never gives a smaller flow.
    EXPECT_GE(FlowForPressureDrop(4, 1, 1.0, 1000, 400, 150), q);
}

TEST_F(Series10, FlowForPressureDropBounds) {
    // No trial exceeds the target: the last trial, 100000 m3/h.
    EXPECT_EQ(FlowForPressureDrop(4, 1, 1.0, 1000, 400, 1e12), 100000.0);
    // Every trial exceeds it: the first trial of the last pass, 1 m3/h.
    EXPECT_EQ(FlowForPressureDrop(4, 1, 1.0, 1000, 400, 0.0), 1.0);
    // What cannot be searched gives no flow.
    EXPECT_EQ(FlowForPressureDrop(4, 1, 1.0, 1000, 400, kNaN), 0.0);
    EXPECT_EQ(FlowForPressureDrop(4, 1, 0.0, 1000, 400, 100), 0.0);
    EXPECT_EQ(FlowForPressureDrop(4, 1, 1.0, 0, 400, 100), 0.0);
    EXPECT_EQ(FlowForPressureDrop(4, 1, 1.0, 1000, kInf, 100), 0.0);
    EXPECT_EQ(FlowForPressureDrop(7, 1, 1.0, 1000, 400, 100), 0.0);
}

TEST_F(Series10, EuroventValuesRateTheFlowFoundOnAMetrePack) {
    double dry = 0;
    double wet = 0;
    const double q = Series10EuroventValues(4, 1, 100, dry, wet);
    // The flow search runs on 400 mm channels of a 1000 mm pack at 1 atm.
    EXPECT_EQ(q, FlowForPressureDrop(4, 1, 1.0, 1000, 400, 100));
    EXPECT_GT(dry, 0.0);
    EXPECT_LT(dry, 96.5);
    // Humid exhaust air condenses and exchanges more.
    EXPECT_GT(wet, dry);
    EXPECT_EQ(State().AreaRatingMode, 0);

    dry = wet = -1;
    EXPECT_EQ(Series10EuroventValues(8, 1, 100, dry, wet), 0.0);
    EXPECT_EQ(dry, 0.0);
    EXPECT_EQ(wet, 0.0);
    dry = wet = -1;
    EXPECT_EQ(Series10EuroventValues(4, 1, kNaN, dry, wet), 0.0);
    EXPECT_EQ(dry, 0.0);
    EXPECT_EQ(wet, 0.0);
}

TEST_F(Series10, AllowedOnlyWithoutTheBlockingOptions) {
    EXPECT_TRUE(Series10Allowed(0, 0, 0, 0, 0, 1));
    EXPECT_TRUE(Series10Allowed(0, 0, 0, 0, 2, 10)); // other by-pass kinds are allowed
    EXPECT_FALSE(Series10Allowed(0, 0, 0, 0, 0, 11));
    EXPECT_FALSE(Series10Allowed(1, 0, 0, 0, 0, 1));
    EXPECT_FALSE(Series10Allowed(0, 1, 0, 0, 0, 1));
    EXPECT_FALSE(Series10Allowed(0, 0, 1, 0, 0, 1));
    EXPECT_FALSE(Series10Allowed(0, 0, 0, 1, 0, 1));
    EXPECT_FALSE(Series10Allowed(0, 0, 0, 0, 1, 1));
}

} // namespace
