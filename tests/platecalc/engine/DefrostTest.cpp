// The defrost by-pass routines: calculation families, the family records,
// the efficiency and frost figures, the grid-size rule and the decimal
// search over the trial by-pass flows.
#include "platecalc/engine/Defrost.h"
#include "platecalc/engine/EngineState.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using namespace ostrel;
using namespace ostreltest;

namespace {

class Defrost : public EngineTest {};

TEST_F(Defrost, FamilyFollowsSeriesModelAndPitch) {
    struct Case {
        short series, model, pitch;
        DefrostFamily family;
    };
    const Case cases[] = {
        {1, 5, 3, DefrostFamily::A},     {4, 2, 1, DefrostFamily::A},     {5, 3, 1, DefrostFamily::A},
        {9, 4, 2, DefrostFamily::A},     {2, 1, 1, DefrostFamily::B},     {2, 5, 9, DefrostFamily::B},
        {2, 6, 4, DefrostFamily::B},     {2, 6, 1, DefrostFamily::B},     {6, 3, 1, DefrostFamily::B},
        {7, 3, 1, DefrostFamily::B},     {10, 5, 1, DefrostFamily::B},    {2, 6, 3, DefrostFamily::C},
        {2, 6, 6, DefrostFamily::C},     {2, 6, 7, DefrostFamily::C},     {2, 7, 1, DefrostFamily::C},
        {2, 20, 4, DefrostFamily::C},    {3, 9, 1, DefrostFamily::C},     {12, 9, 1, DefrostFamily::C},
        {8, 5, 1, DefrostFamily::None},  {11, 5, 1, DefrostFamily::None}, {0, 5, 1, DefrostFamily::None},
        {13, 5, 1, DefrostFamily::None}, {-1, 5, 1, DefrostFamily::None}, {2, 0, 1, DefrostFamily::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefrostFamilyOf(c.series, c.model, c.pitch), c.family)
            << "series " << c.series << " model " << c.model << " pitch " << c.pitch;
    }
}

TEST_F(Defrost, GridSizeForCode) {
    struct Case {
        short code, rows, columns;
    };
    for (const Case& c : {Case{0, 2, 2}, Case{1, 5, 5}, Case{2, 10, 10}, Case{3, 2, 2}, Case{-1, 2, 2}}) {
        short rows = -1;
        short columns = -1;
        GridSizeForCode(c.code, rows, columns);
        EXPECT_EQ(rows, c.rows) << c.code;
        EXPECT_EQ(columns, c.columns) << c.code;
    }
}

TEST_F(Defrost, FlowRatioIsMovedOffOne) {
    struct Case {
        double qx, qae, r;
    };
    const Case cases[] = {
        {1000, 1000, 1.0001},   {1000.05, 1000, 1.0001},     {1000.1, 1000, 1000.1 / 1000},
        {999.95, 1000, 0.9999}, {999.9, 1000, 999.9 / 1000}, {500, 1000, 0.5},
        {2000, 1000, 2.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DefrostFlowRatio(c.qx, c.qae), c.r) << c.qx;
    }
}

// Family-A record of series 1, model 5 (plate 800 mm), pitch code 3 (120
// plates per metre, pitch 8.33 mm), class 1, no safety margin, pack 500 mm.
// By hand: C 12.6595 and n 0.7402 (pitch 7.5 to 10.5 mm), A 1.1475, A' =
// 1.1475 x 1.038 = 1.191105, F' = 0.8^2 x 120 x A' / 0.4 = 228.69216,
// G = 12.6595 / 1036.8, G x F = G x 0.8^2 x 120 x 1.1475 / 0.4 = G x 220.32,
// and the area 0.8^2 x 120 x A' x 0.5 = 45.738432 m2.
TEST_F(Defrost, RecordOfFamilyA) {
    const DefrostRecordA rec = MakeDefrostRecordA(1.0, 1, 1, 1, 5, 3, 500.0, 1.0);
    EXPECT_EQ(rec.p, 1.0);
    EXPECT_EQ(rec.releaseCode, 1);
    EXPECT_EQ(rec.direction, 1);
    EXPECT_DOUBLE_EQ(rec.c, 12.6595);
    EXPECT_DOUBLE_EQ(rec.n, 0.7402);
    EXPECT_DOUBLE_EQ(rec.w, 800.0);
    EXPECT_DOUBLE_EQ(rec.a, 1.1475);
    EXPECT_DOUBLE_EQ(rec.aPrime, 1.191105);
    EXPECT_EQ(rec.platesPerMetre, 120);
    EXPECT_NEAR(rec.pitchMm, 1000.0 / 120.0, 1e-12);
    EXPECT_NEAR(rec.fPrime, 228.69216, 1e-9);
    EXPECT_NEAR(rec.g, 12.6595 / 1036.8, 1e-15);
    EXPECT_NEAR(rec.gf, 12.6595 / 1036.8 * 220.32, 1e-9);
    EXPECT_NEAR(rec.gfPrime, 12.6595 / 1036.8 * 228.69216, 1e-9);
    EXPECT_NEAR(rec.area, 45.738432, 1e-9);
    EXPECT_EQ(rec.r, 0.0);
    // The safety multiplier scales the surface factor and everything from it.
    const DefrostRecordA safer = MakeDefrostRecordA(1.0, 1, 1, 1, 5, 3, 500.0, 0.5);
    EXPECT_DOUBLE_EQ(safer.a, 1.1475 * 0.5);
    EXPECT_NEAR(safer.area, 45.738432 * 0.5, 1e-9);
}

TEST_F(Defrost, RecordOfFamilyCDoublesThePlateSideAbove13) {
    // Size 13 has a 1205 mm plate, size 14 two modules of 705 mm.
    EXPECT_DOUBLE_EQ(MakeDefrostRecordC(1.0, 1, 1, 13, 1, 500.0, 1.0, 20.0).w, 1205.0);
    const DefrostRecordBC rec = MakeDefrostRecordC(1.0, 1, -1, 14, 1, 500.0, 1.0, 20.0);
    EXPECT_DOUBLE_EQ(rec.w, 1410.0);
    EXPECT_EQ(rec.rows, 5);
    EXPECT_EQ(rec.columns, 5);
    EXPECT_EQ(rec.one, 1.0);
    EXPECT_EQ(rec.direction, -1);
    EXPECT_EQ(rec.span, 20.0);
    // Size 14 at pitch code 1: 182 plates per metre, 91 plates in 500 mm,
    // raised to 92; one cell is 1410 / 5 mm square: 0.282^2 x 92 m2.
    EXPECT_NEAR(rec.cellArea, 0.282 * 0.282 * 92, 1e-9);
}

// Hand figures (independent arithmetic): plate 500 mm, pack 600 mm, n 0.7,
// G x F' 4. Qx 2000: face velocity 2000 / (0.5 x 0.6 x 0.5 x 3600) =
// 3.7037 m/s; with r = 2 the effectiveness is 0.391224348, so Qx > Qae gives
// f x Qx / Qae x 100 = 78.2448695. Qx = Qae = 1000 at r 1.0001: 62.4378137.
TEST_F(Defrost, PackEfficiencyOfFamilyA) {
    DefrostRecordA rec;
    rec.w = 500.0;
    rec.n = 0.7;
    rec.gfPrime = 4.0;
    rec.r = 2.0;
    EXPECT_NEAR(DefrostPackEfficiency(rec, 600.0, 2000.0, 1000.0), 78.24486952369875, 1e-9);
    rec.r = DefrostFlowRatio(1000.0, 1000.0);
    EXPECT_NEAR(DefrostPackEfficiency(rec, 600.0, 1000.0, 1000.0), 62.437813740961104, 1e-9);
    // A flow ratio of exactly 1 is rated as 1.0001, not as 0 / 0.
    rec.r = 1.0;
    EXPECT_NEAR(DefrostPackEfficiency(rec, 600.0, 1000.0, 1000.0), 62.437813740961104, 1e-9);
}

// Model code 4 at 400 mm: K 15.69865, n 0.78. Equal flows of 1000 m3/h on a
// 600 mm pack: v = 1000 x 1.2 / 1.225 / (0.4 x 0.6 x 0.5 x 3600) = 2.2676 m/s,
// h = v^0.78 x K x 1.085 = 32.2574, U = h / 2, NTU = U x 20 / 288 = 1.12005,
// cross flow at ratio 1: 49.408902 %.
TEST_F(Defrost, PackEfficiencyByAreaOfFamilyB) {
    EXPECT_NEAR(DefrostPackEfficiencyByArea(400.0, 600.0, 1000.0, 1000.0, 20.0, 4), 49.40890205086913, 1e-9);
    // The ratio is the smaller capacity over the larger, whichever side it is.
    EXPECT_DOUBLE_EQ(DefrostPackEfficiencyByArea(400.0, 600.0, 800.0, 1000.0, 20.0, 4),
                     DefrostPackEfficiencyByArea(400.0, 600.0, 1000.0, 800.0, 20.0, 4));
}

TEST_F(Defrost, EfficienciesWithoutFlowOrNumbersAreZero) {
    DefrostRecordA rec = MakeDefrostRecordA(1.0, 1, 1, 1, 5, 3, 500.0, 1.0);
    rec.r = 0.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double luAl, qx, qae;
    };
    for (const Case& c : {Case{500, 0, 1000}, Case{500, -10, 1000}, Case{500, 1000, 0}, Case{500, nan, 1000},
                          Case{500, 1000, inf}, Case{nan, 1000, 1000}}) {
        EXPECT_EQ(DefrostPackEfficiency(rec, c.luAl, c.qx, c.qae), 0.0) << c.qx << " " << c.qae;
        EXPECT_EQ(DefrostPackEfficiencyByArea(800.0, c.luAl, c.qx, c.qae, 20.0, 4), 0.0)
            << c.qx << " " << c.qae;
        double outlet = -1;
        EXPECT_EQ(DefrostFrostFigure(rec, c.luAl, c.qx, c.qae, DefrostInlets{-15, 80, 22, 60}, outlet), 0.0);
        EXPECT_EQ(outlet, -15.0);
    }
}

TEST_F(Defrost, FrostFigureWithoutCondensationGivesTheMarkedOutlet) {
    DefrostRecordA rec = MakeDefrostRecordA(1.0, 1, 1, 1, 5, 3, 500.0, 1.0);
    rec.r = DefrostFlowRatio(1500.0, 1500.0);
    // A dry exhaust (201), and fresh air above the exhaust's dew point (201).
    for (const DefrostInlets& in : {DefrostInlets{-15, 80, 22, 0}, DefrostInlets{15, 50, 22, 40}}) {
        double outlet = -1;
        EXPECT_EQ(DefrostFrostFigure(rec, 500.0, 1500.0, 1500.0, in, outlet), 0.0);
        EXPECT_EQ(outlet, kDefrostNoCondensation);
    }
}

TEST_F(Defrost, FrostFigureOfACondensingWinterPack) {
    DefrostRecordA rec = MakeDefrostRecordA(1.0, 1, 1, 1, 5, 3, 500.0, 1.0);
    rec.r = DefrostFlowRatio(1500.0, 1500.0);
    double outlet = -1;
    const double share =
        DefrostFrostFigure(rec, 500.0, 1500.0, 1500.0, DefrostInlets{-25, 80, 22, 60}, outlet);
    EXPECT_GT(share, 0.0);
    EXPECT_LE(share, 100.0);
    EXPECT_GT(outlet, -25.0);
    EXPECT_LT(outlet, 22.0);
    // With a quarter of the fresh air through the pack the exhaust stays warm
    // enough: less frost.
    rec.r = DefrostFlowRatio(375.0, 1500.0);
    double outletLess = -1;
    EXPECT_LT(DefrostFrostFigure(rec, 500.0, 375.0, 1500.0, DefrostInlets{-25, 80, 22, 60}, outletLess),
              share);
}

TEST_F(Defrost, SearchWithoutFrostStopsEachPassAtItsFirstTrial) {
    std::vector<double> trials;
    const double bf = DefrostByPassSearch(2000.0, [&](double b) {
        trials.push_back(b);
        return false;
    });
    // Qar / 10000 x 1.008 = 0.2016.
    EXPECT_NEAR(bf, 0.2016, 1e-12);
    ASSERT_EQ(trials.size(), 4u);
    EXPECT_DOUBLE_EQ(trials[0], 200.0);
    EXPECT_DOUBLE_EQ(trials[1], 20.0);
    EXPECT_DOUBLE_EQ(trials[2], 2.0);
    EXPECT_DOUBLE_EQ(trials[3], 0.2);
}

TEST_F(Defrost, SearchWithFrostEverywhereEndsAtTheWholeFlow) {
    std::vector<double> trials;
    const double bf = DefrostByPassSearch(2000.0, [&](double b) {
        trials.push_back(b);
        return true;
    });
    // Each pass runs ten trials and steps back: 0.9, 0.99, 0.999, 0.9999 Qar;
    // the answer is 1.008 Qar.
    EXPECT_NEAR(bf, 2016.0, 1e-9);
    ASSERT_EQ(trials.size(), 40u);
    EXPECT_NEAR(trials[9], 2000.0, 1e-9);
    EXPECT_NEAR(trials[10], 1820.0, 1e-9);
    EXPECT_NEAR(trials[39], 2000.0, 1e-9);
}

TEST_F(Defrost, SearchEndsOneStepAboveTheLastFrostingTrial) {
    // Frost below 123.45 m3/h of 1000: 100 | 110 120 | 121 122 123 |
    // 123.1 .. 123.4 freeze, 123.5 does not: (123.4 + 0.1) x 1.008 = 124.488.
    int count = 0;
    const double bf = DefrostByPassSearch(1000.0, [&](double b) {
        ++count;
        return b < 123.45;
    });
    EXPECT_NEAR(bf, 124.488, 1e-9);
    EXPECT_EQ(count, 2 + 3 + 4 + 5);
}

} // namespace
