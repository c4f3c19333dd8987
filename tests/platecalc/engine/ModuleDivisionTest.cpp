/*
 * Checks the division of a long exchanger into modules, together with the unit, velocity, area,
 * price and discount helpers used around it. Most tests list inputs beside expected results worked
 * out by hand and run each row through one function. The calls take their inputs as arguments,
 * except the stage sum, which reads engine state that its test resets and fills first. Several
 * helpers answer a code, class or series they do not cover with 0, and the tests pin that down
 * too.
 */
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/SinglePackLimit.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

TEST(ModuleDivision, DivisionCheck) {
    // series, kind, length per exchanger, pack length, m, forced -> modules,
    // lengths after (h = 20, l = 7). Series 3 model 12 pitch 1: limit 1500
    // without by-pass, 1700 for side kinds, 2100 for centre kinds.
    struct Case {
        short kind;
        double perExchanger, pack;
        // With two modules, m picks the length that carries the allowance: 1 shortens the pack, 0
        // lengthens the length per exchanger, 5 leaves both alone. The allowance is 2h = 40, or 40
        // - 7 = 33 for kinds 3 and 22, so 1000 becomes 967 or 1033.
        short m, forced, modules;
        double perAfter, packAfter;
    };
    // Kind 12 halves only the pack: 2920 / 2 + 40 = 1500 still fits, 2922 / 2 + 40 = 1501 does
    // not. The 9999 in the rows of kinds 11 and 12 shows that the length per exchanger plays no
    // part in their comparison.
    const Case cases[] = {
        {3, 1000, 1000, 1, 1, 2, 1000, 1000 - 33}, // forced: 40 - l for a centre kind
        {0, 1000, 1000, 1, 1, 2, 1000, 960},
        {0, 1000, 1000, 0, 1, 2, 1040, 1000},
        {22, 1000, 1000, 0, 1, 2, 1033, 1000},
        {0, 1000, 1000, 5, 1, 2, 1000, 1000},
        {0, 1500, 1500, 0, 0, 1, 1500, 1500}, // at the limit: one module
        {0, 1501, 1500, 0, 0, 2, 1541, 1500},
        {2, 1700, 1700, 0, 0, 1, 1700, 1700},
        {3, 2101, 2000, 1, 0, 2, 2101, 1967},
        // Kinds 11 and 12 compare 2h + pack (half of it for 12) with the limit without by-pass.
        {11, 9999, 1460, 0, 0, 1, 9999, 1460},
        {11, 9999, 1461, 0, 0, 2, 10039, 1461},
        {12, 9999, 2920, 0, 0, 1, 9999, 2920},
        {12, 9999, 2922, 1, 0, 2, 9999, 2882},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " length " << c.perExchanger);
        // Both lengths are passed by reference and may be rewritten, so the call works on copies
        // of the const row.
        double per = c.perExchanger;
        double pack = c.pack;
        EXPECT_EQ(ModuleDivisionCheck(3, 12, 1, c.kind, per, 0, 0, 0, 20, 7, pack, c.m, 0, 0, c.forced, 0, 0),
                  c.modules);
        EXPECT_EQ(per, c.perAfter);
        EXPECT_EQ(pack, c.packAfter);
    }
}

TEST(ModuleDivision, ConversionsAndFactors) {
    EXPECT_DOUBLE_EQ(ConvertPressureUnit(1, 10), 98.0638);
    EXPECT_DOUBLE_EQ(ConvertPressureUnit(2, 98.0638), 10);
    EXPECT_EQ(ConvertPressureUnit(3, 10), 0.0);
    EXPECT_EQ(MaterialCostFactor(), 0.925);
    EXPECT_EQ(DoubleModuleLossFactor(), 1.7);
    EXPECT_DOUBLE_EQ(CoefficientPerFlow(1036.8), 1.0);
    // Values 1 and 4 with weights 1 and 2: (1 + 8) / 3 = 3.
    EXPECT_DOUBLE_EQ(WeightedMean(1, 1, 4, 2), 3.0);
    EXPECT_DOUBLE_EQ(GrossFaceVelocity(3600, 500, 400), 5.0);
    // 360 m3/h is 0.1 m3/s, over half of 0.5 m x 0.4 m, which is 0.1 m2.
    EXPECT_DOUBLE_EQ(HalfFaceVelocity(500, 400, 360), 1.0);
    double area = 0;
    EXPECT_DOUBLE_EQ(TransferAreaTerm(100, 500, 0, 500, 2, area), 50.0 / 0.25);
    EXPECT_DOUBLE_EQ(area, 50.0);
    EXPECT_EQ(ModelFrameWidth(2, 4, 0), ModelGeometry(2, 4, 0, 3));
}

TEST(ModuleDivision, LengthPrices) {
    const double b = 200.0 * 1.5; // rate 200 per metre, 1.5 m
    struct Case {
        short material, cls, sc;
        double factor;
    };
    // Material 2 adds a quarter of the base price after the sc factor, untouched by the class:
    // 0.945 + 0.9 x 0.25 for class 1 with sc 0.
    const Case family1[] = {
        {1, 0, 1, 1.0},        {1, 0, -1, 1.0}, {1, 0, 0, 0.9},   {2, 0, 0, 0.9 * 1.25},
        {3, 0, 1, 2.1},        {1, 1, 1, 1.1},  {1, 1, 0, 0.945}, {2, 1, 0, 0.945 + 0.225},
        {2, 1, 1, 1.1 + 0.25}, {3, 1, 1, 1.1},  {1, 2, 1, 1.21},  {2, 2, 0, 0.99 + 0.225},
        {1, 3, 1, 0.0},
    };
    for (const Case& c : family1) {
        EXPECT_NEAR(Family1LengthPrice(c.material, c.cls, c.sc, 200, 1.5), c.factor * b, 1e-9)
            << c.material << "/" << c.cls << "/" << c.sc;
    }
    EXPECT_DOUBLE_EQ(Family2LengthPrice(1, 0, 200, 1.5), b);
    EXPECT_DOUBLE_EQ(Family2LengthPrice(1, 1, 200, 1.5), 1.1 * b);
    // Here the 1.25 of material 2 multiplies the class factor as well, unlike the added share in
    // family 1.
    EXPECT_DOUBLE_EQ(Family2LengthPrice(2, 2, 200, 1.5), 1.21 * b * 1.25);
    EXPECT_EQ(Family2LengthPrice(1, 3, 200, 1.5), 0.0);
    EXPECT_DOUBLE_EQ(Family5LengthPrice(0, 1, 200, 1.5), b);
    EXPECT_DOUBLE_EQ(Family5LengthPrice(1, 0, 200, 1.5), 1.06 * b * 0.9);
    EXPECT_DOUBLE_EQ(Family5LengthPrice(3, 1, 200, 1.5), 1.1130000000000002 * b);
    EXPECT_DOUBLE_EQ(Family5LengthPrice(4, 0, 200, 1.5), 1.3356000000000001 * b * 0.9);
    EXPECT_EQ(Family5LengthPrice(5, 1, 200, 1.5), 0.0);
}

TEST(ModuleDivision, SizeBandDiscount) {
    // Entry i holds i + 1, so the factor returned reveals which entry was chosen.
    const std::array<double, 11> d = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
    struct Case {
        short series, model;
        double cut, factor;
    };
    // Series 10 and 11 take the last entry times 0.78, for model 99 as for model 5.
    const Case cases[] = {
        {1, 3, 0, 1},          {9, 8, 0, 1},           {1, 10, 0, 2}, {1, 16, 0, 3},  {2, 6, 0, 4 * 0.84},
        {3, 7, 0, 5},          {3, 13, 100, 6},        {2, 14, 0, 7}, {2, 17, 50, 8}, {3, 20, 0, 9},
        {3, 18, 100, 10},      {10, 99, 0, 11 * 0.78}, {1, 17, 0, 0}, {5, 3, 0, 1},   {5, 10, 0, 2},
        {11, 5, 0, 11 * 0.78}, {12, 9, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(SizeBandDiscount(c.series, c.model, c.cut, d), c.factor)
            << c.series << "/" << c.model;
    }
}

TEST(ModuleDivision, StageSum) {
    // The engine state outlives a single test, so values left by an earlier one must not enter the
    // sums.
    ResetEngineState();
    for (int j = 0; j < 11; ++j) {
        State().StageOut[5][j] = j;
    }
    EXPECT_EQ(StageSum(5, 0), 0.0);
    EXPECT_EQ(StageSum(5, -1), 0.0);
    EXPECT_EQ(StageSum(5, 3), 6.0);
    EXPECT_EQ(StageSum(5, 10), 55.0);
    EXPECT_EQ(StageSum(5, 20), 55.0); // never past the last stage
    EXPECT_EQ(StageSum(8, 3), 0.0);
}

} // namespace
