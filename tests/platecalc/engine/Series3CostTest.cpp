#include "platecalc/engine/Series3Cost.h"
#include "platecalc/engine/EngineState.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using namespace ostrel;
using namespace ostreltest;

class Series3CostTest : public EngineTest {};

// Size 12, 40 plates, a 1040 mm pack (two supports), no cut: the size-12 row
// (plateBase 3.93, plateExtra 0.69, frame 666, 162 per support, caseA 478.8,
// caseB 970.25, caseLength 40 x 7.86 + 1040 x 0.83 = 1177.6, caseC 197.5,
// caseD 350, finish 1315 / 1578 with a by-pass), by-pass minutes 938.12 and
// 1534.6, factors f0 1.03, f2 1.05, f3 1.07.
double Minutes(short component, short byPassCode) {
    return AccessoryMinutes(component, 3, 12, 6, 40, 1040.0, 1100.0, byPassCode, 0, 0);
}

TEST_F(Series3CostTest, AccessoryMinutesOfSize12ByComponent) {
    // Component 1 with by-pass code 3, as written out:
    // (29.8494 + 165.06 + 699.3 + 340.2 + 985.026) / 100.
    EXPECT_DOUBLE_EQ(Minutes(1, 3),
                     (40 * 0.69 * 1.05 * 1.03 + 40 * 3.93 * 1.05 + 666 * 1.05 + 324 * 1.05 + 938.12 * 1.05) /
                         100);
    EXPECT_NEAR(Minutes(1, 3), 22.194354, 1e-12);
    // Without a by-pass the by-pass minutes drop out.
    EXPECT_NEAR(Minutes(1, 0), 22.194354 - 9.85026, 1e-12);
    // Component 2: 374.5 + 502.74 + 1018.7625 + 1236.48 + 211.325 (+ 1611.33
    // for a centre by-pass, codes 2 and above).
    EXPECT_NEAR(Minutes(2, 1), 33.438075, 1e-12);
    EXPECT_NEAR(Minutes(2, 3), 49.551375, 1e-12);
    // Component 3: the finish, 1315 without and 1578 with a by-pass.
    EXPECT_NEAR(Minutes(3, 0), 13.8075, 1e-12);
    EXPECT_NEAR(Minutes(3, 1), 16.569, 1e-12);
    // Component 5: the centre by-pass minutes for codes 2 and above only.
    EXPECT_EQ(Minutes(5, 0), 0.0);
    EXPECT_EQ(Minutes(5, 1), 0.0);
    EXPECT_NEAR(Minutes(5, 2), 16.1133, 1e-12);
    EXPECT_EQ(Minutes(4, 3), 0.0);
    EXPECT_EQ(Minutes(6, 3), 0.0);
    // Only series 3 has accessory minutes.
    EXPECT_EQ(AccessoryMinutes(1, 2, 12, 6, 40, 1040.0, 1100.0, 3, 0, 0), 0.0);
}

TEST_F(Series3CostTest, CutRaisesTheCaseLengthTerm) {
    struct Case {
        double cut, expected;
    };
    // 1236.48 x 1, 3.3 or 5 in place of 1236.48 in component 2 with code 1.
    const Case cases[] = {
        {0.0, 33.438075}, {100.0, 33.438075}, {150.0, 61.877115}, {200.0, 61.877115}, {250.0, 82.897275}};
    for (const Case& c : cases) {
        State().CurrentTaglio = c.cut;
        EXPECT_NEAR(Minutes(2, 1), c.expected, 1e-12) << c.cut;
    }
}

TEST_F(Series3CostTest, Size7HasNoByPassMinutesAndOneFinish) {
    const auto m = [](short component, short code) {
        return AccessoryMinutes(component, 3, 7, 1, 60, 900.0, 960.0, code, 0, 0);
    };
    EXPECT_EQ(m(1, 3), m(1, 0));
    EXPECT_EQ(m(5, 3), 0.0);
    EXPECT_NEAR(m(3, 0), 9.66, 1e-12); // 920 x 1.05 / 100
    EXPECT_EQ(m(3, 1), m(3, 0));
    // Sizes 8 and 10 have no by-pass row either; size 9 has.
    EXPECT_EQ(AccessoryMinutes(1, 3, 8, 1, 60, 900.0, 960.0, 3, 0, 0),
              AccessoryMinutes(1, 3, 8, 1, 60, 900.0, 960.0, 0, 0, 0));
    EXPECT_NEAR(AccessoryMinutes(1, 3, 9, 1, 60, 900.0, 960.0, 1, 0, 0) -
                    AccessoryMinutes(1, 3, 9, 1, 60, 900.0, 960.0, 0, 0, 0),
                895.47 * 1.05 / 100, 1e-12);
}

TEST_F(Series3CostTest, SizesOutsideTheRowsKeepTheCaseTermsOfTheLastLoad) {
    const double size12 = Minutes(2, 1);
    // Size 20 clears the per-pack terms and keeps the case terms loaded for
    // size 12 (with its plates and length).
    EXPECT_EQ(AccessoryMinutes(2, 3, 20, 6, 90, 2500.0, 2600.0, 1, 0, 0), size12);
    EXPECT_EQ(AccessoryMinutes(1, 3, 20, 6, 90, 2500.0, 2600.0, 0, 0, 0), 0.0);
    EXPECT_EQ(AccessoryMinutes(3, 3, 20, 6, 90, 2500.0, 2600.0, 0, 0, 0), 0.0);
    const EngineState::AccessoryParamSlots& a = State().AccessoryParams;
    EXPECT_EQ(a.caseLength, 40 * 7.86 + 1040 * 0.83);
    EXPECT_EQ(a.frame, 0.0);
}

TEST_F(Series3CostTest, SupportsFromThePackLength) {
    // 1039 mm: one support (148 min for size 7), 1040 mm: two.
    AccessoryMinutes(1, 3, 7, 1, 60, 1039.0, 1100.0, 0, 0, 0);
    EXPECT_EQ(State().AccessoryParams.supports, 148.0);
    AccessoryMinutes(1, 3, 7, 1, 60, 1040.0, 1100.0, 0, 0, 0);
    EXPECT_EQ(State().AccessoryParams.supports, 296.0);
}

TEST_F(Series3CostTest, BadPackLengthGivesNoMinutesAndLoadsNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const double l : {nan, inf, 0.0, -100.0}) {
        for (short component : {1, 2, 3, 5}) {
            EXPECT_EQ(AccessoryMinutes(component, 3, 12, 6, 40, l, 1100.0, 3, 0, 0), 0.0) << l;
        }
    }
    EXPECT_EQ(AccessoryMinutes(1, 3, 12, 6, -2, 1040.0, 1100.0, 3, 0, 0), 0.0);
    EXPECT_EQ(State().CostFactors[2], 0.0);
    EXPECT_EQ(State().AccessoryParams.caseA, 0.0);
}

TEST_F(Series3CostTest, CostFactorsAndRates) {
    LoadCostFactors(2, 12);
    EXPECT_EQ(State().CostFactors[0], 0.0);
    LoadCostFactors(3, 12);
    const double factors[4] = {1.03, 1.03, 1.05, 1.07};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(State().CostFactors[i], factors[i]);
    }
    for (short size = 1; size <= 21; ++size) {
        LoadCostRates(size);
        const bool rated = size == 7 || size == 9 || (size >= 11 && size <= 14) || size == 16 || size >= 18;
        EXPECT_EQ(State().CostRates[0], rated && size <= 20 ? 10.0 : 0.0) << size;
        EXPECT_EQ(State().CostRates[1], 0.0);
        EXPECT_EQ(State().CostRates[2], 160.0);
    }
}

TEST_F(Series3CostTest, SmallPackCostsBySizeAndPitch) {
    LoadSmallPackCosts(7, 1);
    const double* c = State().SmallPackCosts;
    EXPECT_EQ(c[0], 299.6);
    EXPECT_EQ(c[1], 0.9128);
    EXPECT_EQ(c[2], 256.0);
    EXPECT_EQ(c[15], 1.6636);
    // A pitch or size without costs loads nothing.
    LoadSmallPackCosts(7, 10);
    LoadSmallPackCosts(8, 1);
    LoadSmallPackCosts(14, 7);
    EXPECT_EQ(c[0], 299.6);
    // Size 14 repeats size-7 rows under other pitch codes, size 16 size-9 rows.
    const short size14[8][2] = {{1, 3}, {2, 6}, {3, 7}, {4, 1}, {5, 2}, {6, 7}, {8, 5}, {9, 4}};
    for (const auto& p : size14) {
        LoadSmallPackCosts(7, p[1]);
        double expected[16];
        std::copy(c, c + 16, expected);
        LoadSmallPackCosts(14, p[0]);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(c[i], expected[i]) << "size 14 pitch " << p[0] << " value " << i;
        }
    }
    const short size16[7][2] = {{1, 3}, {2, 6}, {3, 7}, {4, 1}, {5, 2}, {8, 5}, {9, 4}};
    for (const auto& p : size16) {
        LoadSmallPackCosts(9, p[1]);
        double expected[16];
        std::copy(c, c + 16, expected);
        LoadSmallPackCosts(16, p[0]);
        for (int i = 0; i < 16; ++i) {
            EXPECT_EQ(c[i], expected[i]) << "size 16 pitch " << p[0] << " value " << i;
        }
    }
    LoadSmallPackCosts(14, 11);
    EXPECT_EQ(c[0], 300.3);
    EXPECT_EQ(c[15], 2.4418);
    LoadSmallPackCosts(16, 6);
    EXPECT_EQ(c[0], 471.8);
    LoadSmallPackCosts(6, 4);
    EXPECT_EQ(c[7], 1.8242);
    LoadSmallPackCosts(6, 10);
    EXPECT_EQ(c[14], 239.19);
}

TEST_F(Series3CostTest, DoubleModuleMinutesBySizeAndLength) {
    struct Case {
        short size;
        double length, expected;
    };
    // f x 5400 x g / 100.
    const Case cases[] = {
        {18, 2200.0, 62.4024}, {18, 2200.1, 68.8176}, {18, 1499.9, 58.32}, {18, 1500.0, 62.4024},
        {14, 1000.0, 54.0},    {16, 2500.0, 63.72},   {19, 1000.0, 58.32}, {20, 1000.0, 62.64},
        {15, 1000.0, 0.0},     {17, 1000.0, 0.0},     {13, 1000.0, 0.0},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DoubleModuleMinutes(3, c.size, c.length), c.expected, 1e-12) << c.size << " " << c.length;
    }
    EXPECT_EQ(DoubleModuleMinutes(2, 18, 1000.0), 0.0);
    EXPECT_EQ(DoubleModuleMinutes(3, 18, std::numeric_limits<double>::quiet_NaN()), 0.0);
    EXPECT_EQ(DoubleModuleMinutes(3, 18, -5.0), 0.0);
}

} // namespace
