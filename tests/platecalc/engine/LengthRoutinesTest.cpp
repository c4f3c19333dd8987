#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/DropLaws.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PackArrangement.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ostrel;
using namespace ostreltest;

class LengthRoutinesTest : public EngineTest {};

TEST_F(LengthRoutinesTest, ModuleAllowanceOrderOfOptions) {
    struct Case {
        short rf, az, pv, af;
        double h;
    };
    // Series 1, model 5: dimension C is 30 mm, 50 mm with RF.
    const Case cases[] = {
        {0, 1, 1, 1, 1.0},  {0, 0, 1, 1, 5.0},  {0, 0, 0, 1, 20.0},
        {0, 0, 0, 0, 30.0}, {1, 0, 0, 0, 50.0}, {0, 2, 2, 2, 30.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.rf << c.az << c.pv << c.af);
        EXPECT_EQ(ModuleAllowance(1, 5, c.rf, c.az, c.pv, c.af), c.h);
    }
}

TEST_F(LengthRoutinesTest, FramesAndConversions) {
    // h = 30 (series 1, model 5); kind 3 is a centre kind, kind 1 is not.
    EXPECT_EQ(PackLengthWithFrames(1, 5, 0, 0, 0, 3, 1000, 0), 1090);
    EXPECT_EQ(PackLengthWithFrames(1, 5, 0, 0, 0, 1, 1000, 0), 1060);
    EXPECT_EQ(LengthConversion(1, 1, 5, 0, 0, 0, 400, 0, 0), 0);
    EXPECT_EQ(LengthConversion(1, 1, 5, 0, 0, 0, 400, 1, 0), 430);
    EXPECT_EQ(LengthConversion(2, 1, 5, 0, 0, 0, 1000, 3, 0), 910);
    EXPECT_EQ(LengthConversion(2, 1, 5, 0, 0, 0, 1000, 1, 0), 940);
    EXPECT_EQ(LengthConversion(3, 1, 5, 0, 0, 0, 1000, 1, 0), 0);
    EXPECT_EQ(PackLengthFromTotal(1, 5, 1, 0, 3000, 0, 0, 1500, 0, 0), 1440);
    EXPECT_EQ(PackLengthFromTotal(1, 5, 1, 0, 3000, 1, 300, 1500, 0, 0), 1500 - 330 - 60);
    EXPECT_EQ(NetFaceWidth(1, 5, 0, 800), 714);
    EXPECT_EQ(NetFaceWidth(1, 9, 0, 1400), 1228);
    EXPECT_EQ(NetFaceWidth(1, 14, 0, 2700), 2442);
}

TEST_F(LengthRoutinesTest, ModuleFitOneTwoOrNone) {
    struct Case {
        short series, rfInput, rfIn;
        double available, length;
        short result, rfOut;
        double pack;
    };
    // Series 1, model 5: h = 30, 50 with the RF state 1; series 10, model 5: 20.
    const Case cases[] = {
        {1, 1, 0, 1000, 1000, 1, 0, 940}, {1, 1, 0, 500, 1000, 2, 1, 400},  {1, 0, 1, 500, 1000, 2, 1, 400},
        {1, 0, 0, 499, 1000, 0, 0, 440},  {10, 1, 0, 500, 1000, 2, 0, 460},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << "/" << c.available);
        short rf = c.rfIn;
        double pack = -1;
        EXPECT_EQ(ModuleFit(c.series, 5, 0, 0, c.rfInput, rf, c.available, c.length, pack, 0, 0), c.result);
        EXPECT_EQ(rf, c.rfOut);
        EXPECT_EQ(pack, c.pack);
    }
}

TEST_F(LengthRoutinesTest, SplitLengthIntoModules) {
    double pack = -1, per = -1, bp = -1;
    short rf = 0;
    // Within the limit, or kind 7 within twice it: one module, nothing changed.
    for (double limit : {3000.0, 1500.0}) {
        double length = 3000;
        const short kind = limit == 3000.0 ? 1 : 7;
        EXPECT_EQ(SplitLengthIntoModules(2, 5, 0, rf, 0, 0, 2000, pack, limit, per, bp, length, 500, 5.0,
                                         kind, 0, 0, 400),
                  1);
        EXPECT_EQ(length, 3000);
        EXPECT_EQ(pack, -1);
    }
    // Exactly twice the limit: integer part of 2 + 1 = 3 modules.
    double length = 3000;
    EXPECT_EQ(
        SplitLengthIntoModules(2, 5, 0, rf, 0, 0, 2000, pack, 1500, per, bp, length, 500, 5.0, 1, 0, 0, 300),
        3);
    // u = 1000, t = 100, u - (t + 20) = 880, pack 880 - 40.
    EXPECT_EQ(per, 880);
    EXPECT_EQ(bp, 100);
    EXPECT_EQ(pack, 840);
    EXPECT_EQ(length, 2000);
    // The RF state follows the RF input (series 2).
    rf = 0;
    length = 3000;
    EXPECT_EQ(
        SplitLengthIntoModules(2, 5, 1, rf, 0, 0, 2000, pack, 1000, per, bp, length, 500, 5.0, 1, 0, 0, 400),
        4);
    EXPECT_EQ(rf, 1);
    EXPECT_EQ(per, 750 - 120);
    // A searched by-pass length lies on the search's 10 mm grid.
    length = 3000;
    rf = 0;
    EXPECT_EQ(
        SplitLengthIntoModules(2, 5, 0, rf, 0, 0, 2000, pack, 1000, per, bp, length, 500, 5.0, 1, 0, 0, 0),
        4);
    EXPECT_EQ(bp, ByPassSplitSearch(2, 0, 750, 5, 500, 1, 500, 5.0, 0));
    // A cap of 0, or one that is not a number, fits nothing, at once.
    for (double limit : {0.0, std::nan(""), -10.0}) {
        SCOPED_TRACE(limit);
        pack = per = bp = -1;
        length = 3000;
        EXPECT_EQ(SplitLengthIntoModules(2, 5, 0, rf, 0, 0, 2000, pack, limit, per, bp, length, 500, 5.0, 1,
                                         0, 0, 0),
                  0);
        EXPECT_EQ(length, 3000);
        EXPECT_EQ(pack, -1);
        EXPECT_EQ(bp, -1);
    }
}

TEST_F(LengthRoutinesTest, SplitIntoTwoModules) {
    struct Case {
        short kind, count;
        double a0, b0, c0, a1, b1, c1;
        short flag;
    };
    // Total 2000, pack 1800, allowance 20. The flag comes in as the damper
    // counts set it (1 for kinds 1 and 4) and is written only for two
    // modules with a by-pass: a single module of kind 1 keeps it.
    const Case cases[] = {
        {5, 1, 2000, 1800, 5, 0, 0, 0, 9},      {1, 1, 2000, 1800, 1, 0, 0, 0, 9},
        {0, 2, 1000, 900, 0, 1000, 900, 0, 9},  {1, 2, 1000, 960, 0, 1000, 840, 1, 1},
        {4, 2, 1000, 960, 0, 1000, 840, 1, 1},  {2, 2, 1000, 960, 0, 1000, 840, 1, 0},
        {11, 2, 1000, 900, 0, 1000, 900, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << "/" << c.count);
        TwoModuleRecord r;
        r.part[1][3] = 7;
        short flag = 9;
        EXPECT_EQ(SplitIntoTwoModules(r, 2000, 1800, 20, c.kind, flag, c.count), 1);
        EXPECT_EQ(r.part[0][0], c.a0);
        EXPECT_EQ(r.part[0][1], c.b0);
        EXPECT_EQ(r.part[0][2], c.c0);
        EXPECT_EQ(r.part[1][0], c.a1);
        EXPECT_EQ(r.part[1][1], c.b1);
        EXPECT_EQ(r.part[1][2], c.c1);
        EXPECT_EQ(r.part[1][3], 0);
        EXPECT_EQ(flag, c.flag);
    }
}

TEST_F(LengthRoutinesTest, MinimumPackLength) {
    // 15 deg C on both sides at 1 atm: the air correction is 1.
    const double k = PressureDropCoefficient(2, 5, 500, 0, 5.0);
    const double n = PressureDropExponent(2, 5, 5.0);
    const double v = std::pow(10.0 / k, 1.0 / n);
    const double l = 3000.0 / (v * 900.0) * 1000.0;
    ASSERT_GT(l, 100.0);
    EXPECT_DOUBLE_EQ(MinimumPackLength(2, 5, 500, 5.0, 1.0, 3000, 1000, 15, 15, 98.0638, 70, 0), l);
    // A generous limit: never below 100 mm.
    EXPECT_EQ(MinimumPackLength(2, 5, 500, 5.0, 1.0, 100, 100, -10, 20, 5000, 70, 0), 100.0);
    // No length meets a limit of 0 Pa, nor is a zero flow rated: the answer
    // is longer than any pack, never a NaN or an infinity.
    EXPECT_EQ(MinimumPackLength(2, 5, 500, 5.0, 1.0, 3000, 1000, -10, 20, 0, 70, 0),
              std::numeric_limits<double>::max());
    EXPECT_EQ(MinimumPackLength(2, 5, 500, 5.0, 1.0, 3000, 0, -10, 20, 100, 70, 0),
              std::numeric_limits<double>::max());
}

TEST_F(LengthRoutinesTest, LargestModelWithin) {
    struct Case {
        double limit;
        short last, model, exact;
    };
    // Series 2 outer heights: 150, 200, 300, 400, 500, 600 for models 1-6.
    const Case cases[] = {
        {450, 10, 4, 0}, {400, 10, 4, 1}, {100, 10, 0, 0}, {5000, 10, 6, 0}, {600, 5, 5, 0}, {150, 6, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        short exact = -1;
        EXPECT_EQ(LargestModelWithin(2, 0, 1, c.last, 0, c.limit, 0, exact), c.model);
        EXPECT_EQ(exact, c.exact);
    }
}

TEST_F(LengthRoutinesTest, ByPassLengthForAPackOrATotal) {
    short rf = 0;
    EXPECT_EQ(ByPassLengthForPack(2, 1, 0, 0, 5, 1000, 0, 0, 2000, 5.0, 0, rf, 0), 0);
    EXPECT_EQ(rf, 1);
    EXPECT_EQ(ByPassLengthForPack(10, 1, 0, 0, 5, 1000, 1, 250, 2000, 5.0, 0, rf, 0), 250);
    EXPECT_EQ(rf, 0);
    // Searched with RF 0 first, then again with RF 1 for an RF input of 1.
    rf = 0;
    EXPECT_EQ(ByPassLengthForPack(2, 1, 0, 0, 5, 1000, 1, 0, 2000, 5.0, 0, rf, 0),
              ByPassLengthSearch(2000, 2, 1, 500, 1000, 5, 5.0, 0));
    EXPECT_EQ(rf, 1);

    double pack = -1;
    rf = 0;
    EXPECT_EQ(SplitTotalLength(2, 5, 1, 0, 0, 5.0, 2000, 3, 300, 2000, 0, pack, rf, 0), 300);
    EXPECT_EQ(pack, 2000 - 320 - 60);
    EXPECT_EQ(rf, 1);
    EXPECT_EQ(SplitTotalLength(10, 5, 1, 0, 0, 5.0, 2000, 0, 300, 2000, 0, pack, rf, 0), 0);
    EXPECT_EQ(pack, 1960);
    EXPECT_EQ(rf, 0);

    double bp = -1;
    EXPECT_EQ(TotalLengthForPack(2, 0, 0, 5, 1000, 0, 300, 2000, 5.0, 0, bp, 0, 0), 1040);
    EXPECT_EQ(bp, 0);
    EXPECT_EQ(TotalLengthForPack(2, 0, 0, 5, 1000, 3, 300, 2000, 5.0, 0, bp, 0, 0), 1060 + 300 + 20);
    EXPECT_EQ(bp, 300);
}

} // namespace
