/*
 * Pins the engine's shared helpers to fixed figures: setters, model and series lookups, price
 * factors and small pressure and heat formulas. The setters are checked by reading back the state
 * that State() returns, the other routines by their return values and, for a few, their output
 * references. Where one routine supplies a figure for another, as the plate pitch does for the
 * pressure increment, the expected value is computed from it, so a changed pitch moves both sides
 * of the comparison.
 */
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleSettings.h"
#include "platecalc/engine/tables/PriceTables.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class SharedRoutines : public EngineTest {};

TEST_F(SharedRoutines, ModuleSettings) {
    // The starting values must be read before a setter runs: after the loop below,
    // SafetyMultiplier would be 0.9.
    EXPECT_EQ(State().SafetyMultiplier, 1.0);
    EXPECT_EQ(State().SerrandaVerniciataSetting, 0);
    EXPECT_EQ(State().ModuleSettingZero, 0);
    EXPECT_EQ(State().OrigineCliente840, 0);
    struct Case {
        double x, multiplier;
    };
    // From -50 to 50, bounds included, the multiplier is 1 - x / 100, so 10 gives 0.9. Beyond that
    // the input is not clamped: 50.5 follows -50 and must bring the stored 1.5 back to 1.
    for (const Case& c : {Case{50, 0.5}, Case{-50, 1.5}, Case{50.5, 1}, Case{-50.5, 1}, Case{10, 0.9}}) {
        SetSafetyMultiplier(c.x);
        EXPECT_DOUBLE_EQ(State().SafetyMultiplier, c.multiplier) << c.x;
    }
    EXPECT_EQ(SetSerrandaVerniciataSetting(1), 1);
    EXPECT_EQ(State().SerrandaVerniciataSetting, 1);
    SetModuleSettingZero(0);
    EXPECT_EQ(SetOrigineCliente840(1), 1);
    EXPECT_EQ(State().OrigineCliente840, 1);
    EXPECT_EQ(Material3RateFactor(), 2.1);
    // Codes 1 to 3 map to the code plus 3; the neighbours 0 and 4 give 0.
    EXPECT_EQ(ModularModelCode(1), 4);
    EXPECT_EQ(ModularModelCode(2), 5);
    EXPECT_EQ(ModularModelCode(3), 6);
    EXPECT_EQ(ModularModelCode(0), 0);
    EXPECT_EQ(ModularModelCode(4), 0);
}

TEST_F(SharedRoutines, CentreByPassKinds) {
    for (short k : {3, 4, 6, 7, 9, 12, 22, 25}) {
        EXPECT_TRUE(IsCentreByPass(k)) << k;
    }
    for (short k : {0, 1, 2, 5, 8, 10, 11, 20, 21, 23, 24, -3}) {
        EXPECT_FALSE(IsCentreByPass(k)) << k;
    }
}

TEST_F(SharedRoutines, PlatePitchValue) {
    // A pitch of 0 stands for a combination without one; otherwise it is 1000 over a count, as in
    // 1000 / 400 = 2.5.
    EXPECT_EQ(PlatePitchValue(10, 3, 2), 0.0);
    EXPECT_DOUBLE_EQ(PlatePitchValue(10, 3, 1), 1000.0 / 667);
    EXPECT_EQ(PlatePitchValue(10, 8, 1), 0.0);
    EXPECT_DOUBLE_EQ(PlatePitchValue(2, 1, 1), 2.5);
    EXPECT_DOUBLE_EQ(PlatePitchValue(2, 9, 4), 1000.0 / 252);
}

TEST_F(SharedRoutines, ModelArrangement) {
    struct Case {
        short series, model, arrangement;
    };
    // The limits depend on the series: series 1 changes between models 8 and 9 and again between
    // 13 and 14, while series 3 is still at 0 for model 13.
    const Case cases[] = {{1, 8, 0},  {1, 9, 1},  {1, 13, 1},  {1, 14, 2}, {9, 16, 2},
                          {3, 13, 0}, {3, 14, 1}, {12, 20, 1}, {2, 14, 1}, {10, 14, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ModelArrangement(c.series, c.model), c.arrangement) << c.series << "/" << c.model;
    }
}

TEST_F(SharedRoutines, PriceOptionAdjustment) {
    // extra = (1 x 50 x 2 x 3 + 76) x 3 = 1128; 4 x 50 for arrangement 1.
    struct Case {
        short series, model, option;
        double result;
    };
    // Options 4 to 6 repeat the results of 1 to 3 with the extra added, and 7 returns the base
    // price. Series 2 model 14 has arrangement 1, so its extra is (200 x 6 + 76) x 3 = 3828.
    const Case cases[] = {
        {1, 3, 1, 990},         {2, 3, 1, 1000},
        {2, 3, 2, 1020},        {1, 3, 3, 1020},
        {1, 3, 4, 990 + 1128},  {2, 3, 4, 1000 + 1128},
        {2, 3, 6, 1020 + 1128}, {2, 14, 5, 1020 + (200.0 * 6 + 76) * 3},
        {2, 3, 7, 1000},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(PriceOptionAdjustment(c.series, c.model, c.option, 2, 1000, 3), c.result)
            << c.series << "/" << c.model << " option " << c.option;
    }
}

TEST_F(SharedRoutines, FactorsAndSmallFormulas) {
    EXPECT_EQ(GroupPriceFactor(3), 1.24);
    // Group 5 lies inside the range yet has factor 0, the same result as the out-of-range groups 0
    // and 29.
    EXPECT_EQ(GroupPriceFactor(5), 0.0);
    EXPECT_EQ(GroupPriceFactor(28), 1.0);
    EXPECT_EQ(GroupPriceFactor(0), 0.0);
    EXPECT_EQ(GroupPriceFactor(29), 0.0);
    EXPECT_EQ(ExchangeDirection(2, 1), 1);
    EXPECT_EQ(ExchangeDirection(1, 1), -1);
    EXPECT_EQ(SelectByFlag(0, 1, 2), 1);
    EXPECT_EQ(SelectByFlag(3, 1, 2), 2);
    EXPECT_EQ(ByPassPressureFactor(), 1.25);
    EXPECT_NEAR(PowerFromTemperatures(10, 20, 1000, 50), 1.6735968, 1e-12);
    EXPECT_DOUBLE_EQ(HalfDiagonal(5, 1, 13, 7), std::sqrt(13.0));
    double a = 0;
    double u = 0;
    EXPECT_DOUBLE_EQ(CorrugatedTransferProduct(500, 0, 1036.8, 10, 2, a, u), 20.0);
    EXPECT_DOUBLE_EQ(a, 20.0);
    EXPECT_DOUBLE_EQ(u, 1.0);
    // The output a is reused, so the 130 checked next must overwrite the 20 left by the corrugated
    // call.
    EXPECT_DOUBLE_EQ(FlatTransferProduct(1300, 2073.6, 100, 0.5, a, u), 2 * 130.0);
    EXPECT_DOUBLE_EQ(a, 130.0);
    struct Side {
        short model;
        double side;
    };
    for (const Side& s : {Side{2, 0}, Side{3, 600}, Side{9, 700}, Side{10, 800}, Side{14, 900},
                          Side{15, 1000}, Side{16, 1200}, Side{17, 0}}) {
        EXPECT_EQ(PlateSideByModel(s.model), s.side) << s.model;
    }
    struct Index {
        short series, model, index;
    };
    for (const Index& i :
         {Index{1, 7, 7}, Index{2, 5, 2}, Index{10, 4, 1}, Index{6, 3, 2}, Index{9, 3, 5}, Index{3, 9, 3}}) {
        EXPECT_EQ(SeriesTableIndex(i.series, i.model), i.index);
    }
}

TEST_F(SharedRoutines, HalfModelValueAndPressureIncrement) {
    EXPECT_DOUBLE_EQ(HalfModelValue(1, 5, 1, 2), PlatePriceByPosition(1, 5, 1));
    EXPECT_DOUBLE_EQ(HalfModelValue(5, 3, 2, 2), PlatePriceByPosition(5, 3, 2) * 0.5);
    // Without this check the halving above could pass as 0 = 0.
    EXPECT_GT(PlatePriceByPosition(5, 3, 2), 0.0);

    // The increment falls exponentially as the pitch grows, so the expected figure needs the pitch
    // of the same series, model and code. A fourth argument of 1 divides it by three.
    const double p = PlatePitchValue(2, 4, 1);
    const double plain = DifferentialPressureIncrement(2, 4, 1, 0, 1000);
    EXPECT_DOUBLE_EQ(plain, 1000 * std::exp(-0.149 * p) * 0.2861 * 0.95 / 1000);
    EXPECT_DOUBLE_EQ(DifferentialPressureIncrement(2, 4, 1, 1, 1000), plain / 3);
    EXPECT_DOUBLE_EQ(DifferentialPressureIncrement(10, 3, 1, 0, 1000), 0.02);
    EXPECT_EQ(DifferentialPressureIncrement(5, 3, 2, 0, 1000), 0.0);
}

TEST_F(SharedRoutines, ModularQuantity) {
    struct Case {
        short kind, quantity, a, result, out;
    };
    const Case cases[] = {{1, 0, 5, 0, 0}, {1, 2, 5, 0, 5}, {2, 2, 5, 1, 5}, {3, 2, 5, 5, 5},
                          {4, 2, 5, 2, 5}, {9, 1, 5, 0, 1}, {9, 4, 5, 0, 1}, {9, 2, 5, 1, 1}};
    for (const Case& c : cases) {
        // No case expects -1, so a call that leaves the output unwritten fails.
        short out = -1;
        EXPECT_EQ(ModularQuantity(c.kind, c.quantity, c.a, out), c.result) << c.kind;
        EXPECT_EQ(out, c.out) << c.kind;
    }
}

} // namespace
