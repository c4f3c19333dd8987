#include "platecalc/engine/CoarseCells.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

constexpr double kP = 1.0;

class CoarseCellsTest : public EngineTest {
protected:
    struct Run {
        short flag = 0;
        double tc = 0, uc = 0, tw = 0, uw = 0, q = 0, qs = 0, water = 0, share = 0;
    };
    static Run Model(short mode, short serie, short modello, double side, short passo, double length,
                     double qc, double tc, double uc, double qw, double tw, double uw) {
        const ColdFirstCells c =
            CalcCellModel5(mode, kP, PackGeometry{serie, modello, side, passo, 0.0, length},
                           AirState{qc, tc, uc}, AirState{qw, tw, uw}, 1.0);
        return Run{c.frost,   c.coldOutTemp, c.coldOutUmid, c.warmOutTemp, c.warmOutUmid,
                   c.heatSum, c.sensibleSum, c.condensate,  c.frostShare};
    }
    static int FrostedCells() {
        int n = 0;
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                n += State().Cell5TempWarm[j + 1][i] < -1.8 ? 1 : 0;
            }
        }
        return n;
    }
};

// A dry cell by hand: Cc = Cw = 288, U = 15, 10 m2: NTU = 150 / 288.
TEST_F(CoarseCellsTest, DryCellCrossAndCounterFlowShare) {
    const double ntu = 150.0 / 288.0;
    const struct {
        double share, e;
    } cases[] = {{0.0, CrossFlowEffectiveness(1.0, ntu)},
                 {0.5, 0.5 * CounterFlowEffectiveness(1.0, ntu * 1.03) +
                           0.5 * CrossFlowEffectiveness(1.0, ntu * 1.03)}};
    for (const auto& k : cases) {
        double tc = 0, uc = 0, tw = 0, uw = 0;
        const double q =
            CalcDryCell(0.0, 0.0, 30.0, 1000.0, 20.0, 0.0, 30.0, 1000.0, kP, 10.0, tc, uc, tw, uw, k.share);
        EXPECT_NEAR(q, k.e * 288.0 * 20.0, 1e-9) << k.share;
        EXPECT_NEAR(tc, q / 288.0, 1e-12);
        EXPECT_NEAR(tw, 20.0 - q / 288.0, 1e-12);
        EXPECT_EQ(uc, 0.0);
        EXPECT_EQ(uw, 0.0);
    }
    // With humid air the outlet humidities follow the enthalpy.
    double tc = 0, uc = 0, tw = 0, uw = 0;
    const double q =
        CalcDryCell(0.0, 0.5, 30.0, 1000.0, 20.0, 0.4, 30.0, 1000.0, kP, 10.0, tc, uc, tw, uw, 0.0);
    EXPECT_NEAR(uc, RelHumidityFromEnthalpy(kP, tc, Enthalpy(kP, 0.0, 0.5) + q / 1200.0), 1e-12);
    EXPECT_NEAR(uw, RelHumidityFromEnthalpy(kP, tw, Enthalpy(kP, 20.0, 0.4) - q / 1200.0), 1e-12);
}

// Humid warm air cooled below its dew point by a dry cell (20 C 95 %, dew
// point about 19.2 C, cooled by some 7 K): it leaves saturated at the
// enthalpy it reached, warmer than the sensible outlet, and the exchanged
// heat stays. Passed as the first side, the cooled stream leaves alike.
TEST_F(CoarseCellsTest, DryCellCooledBelowItsDewPointLeavesSaturated) {
    double tc = 0, uc = 0, tw = 0, uw = 0;
    const double q =
        CalcDryCell(0.0, 0.5, 30.0, 1000.0, 20.0, 0.95, 30.0, 1000.0, kP, 10.0, tc, uc, tw, uw, 0.0);
    EXPECT_NEAR(q, CrossFlowEffectiveness(1.0, 150.0 / 288.0) * 288.0 * 20.0, 1e-9);
    const double sensibleOutlet = 20.0 - q / 288.0;
    const double hOut = Enthalpy(kP, 20.0, 0.95) - q / 1200.0;
    ASSERT_GT(RelHumidityFromEnthalpy(kP, sensibleOutlet, hOut), 100.0);
    EXPECT_EQ(uw, 100.0);
    EXPECT_GT(tw, sensibleOutlet);
    EXPECT_LT(tw, 20.0);
    // First trial above the enthalpy on the 2e-4 grid from 0 C.
    EXPECT_GT(Enthalpy(kP, tw, 1.0), hOut);
    EXPECT_LE(Enthalpy(kP, tw - 2e-4, 1.0), hOut);
    // The heated side is untouched.
    EXPECT_NEAR(tc, q / 288.0, 1e-12);
    EXPECT_NEAR(uc, RelHumidityFromEnthalpy(kP, tc, Enthalpy(kP, 0.0, 0.5) + q / 1200.0), 1e-12);

    double tc2 = 0, uc2 = 0, tw2 = 0, uw2 = 0;
    const double q2 =
        CalcDryCell(20.0, 0.95, 30.0, 1000.0, 0.0, 0.5, 30.0, 1000.0, kP, 10.0, tc2, uc2, tw2, uw2, 0.0);
    EXPECT_EQ(q2, -q);
    EXPECT_EQ(tc2, tw);
    EXPECT_EQ(uc2, 100.0);
    EXPECT_EQ(tw2, tc);
    EXPECT_EQ(uw2, uc);
}

TEST_F(CoarseCellsTest, WetCellByHandAndItsTwoEnds) {
    // Condensing: the total heat from the enthalpy difference to saturation
    // at the cold inlet.
    double tc = 0, uc = 0, tw = 0, uw = 0, sens = 0;
    const double q =
        CalcWetCell(0.0, 0.5, 30.0, 200.0, 22.0, 0.6, 30.0, 200.0, 1.22, kP, 1.0, tc, uc, tw, uw, sens, 0.0);
    const double c = 200.0 * 0.288;
    const double b = SensibleShareOfSaturation(kP, 11.0);
    const double ntu = 1.0 / (1.0 / (b * 30.0) + 1.0 / (30.0 * 1.22)) / c;
    const double hw = Enthalpy(kP, 22.0, 0.6);
    const double expected =
        std::min(22.0 * c, CrossFlowEffectiveness(1.0, ntu) * (hw - Enthalpy(kP, 0.0, 1.0)) * c / 0.24);
    ASSERT_GT(q, 0.0);
    EXPECT_NEAR(q, expected, 1e-9);
    EXPECT_NEAR(tc, q / c, 1e-12);
    EXPECT_GT(sens, 0.0);
    EXPECT_LT(sens, q);
    EXPECT_NEAR(sens, (22.0 - tw) * c, 1e-9);
    EXPECT_LE(uw, 100.0);

    // A nearly saturated warm inlet clamps to the saturation line.
    const double q2 = CalcWetCell(-10.0, 0.8, 30.0, 200.0, 22.0, 0.98, 30.0, 200.0, 1.22, kP, 4.0, tc, uc, tw,
                                  uw, sens, 0.0);
    ASSERT_GT(q2, 0.0);
    const double hOut = Enthalpy(kP, 22.0, 0.98) - q2 / (c / 0.24);
    EXPECT_EQ(uw, 100.0);
    EXPECT_EQ(tw, SatTempAboveEnthalpy(kP, -10.0, 22.0, hOut));
    EXPECT_NEAR(sens, (22.0 - tw) * c, 1e-9);

    // A surface above the dew point of the warm air: no exchange, inlets out.
    const double q3 =
        CalcWetCell(0.0, 0.5, 30.0, 200.0, 22.0, 0.3, 30.0, 200.0, 1.22, kP, 1.0, tc, uc, tw, uw, sens, 0.0);
    EXPECT_EQ(q3, 0.0);
    EXPECT_EQ(sens, 0.0);
    EXPECT_EQ(tc, 0.0);
    EXPECT_EQ(tw, 22.0);
}

TEST_F(CoarseCellsTest, OutletMeansAndCondensedWater) {
    EngineState& s = State();
    for (int k = 0; k < 5; ++k) {
        s.Cell5TempCold[k][5] = k;
        s.Cell5TempWarm[5][k] = 10.0 + k;
        s.Cell5UmidCold[k][5] = 20.0 + k;
        s.Cell5UmidWarm[5][k] = 30.0 + k;
        s.Cell5XWarm[0][k] = 0.010;
        s.Cell5XWarm[5][k] = 0.008;
    }
    EXPECT_EQ(MeanOutlet5(1), 2.0);
    EXPECT_EQ(MeanOutlet5(2), 12.0);
    EXPECT_EQ(MeanOutlet5(3), 22.0);
    EXPECT_EQ(MeanOutlet5(4), 32.0);
    EXPECT_EQ(MeanOutlet5(0), 0.0);
    EXPECT_EQ(MeanOutlet5(5), 0.0);
    EXPECT_NEAR(CondensedWaterSum5(), 0.010, 1e-15);
}

// The condensate is the water of the five lanes times the warm flow, over 5,
// times 1.2, in that order: on these warm flows the lane flow taken first
// differs in the last digit.
TEST_F(CoarseCellsTest, CondensateInTheOrderOfItsFormula) {
    for (double qw : {1333.0, 1629.0}) {
        SCOPED_TRACE(qw);
        const Run r = Model(0, 2, 4, 500.0, 2, 600.0, 2000.0, -20.0, 80.0, qw, 20.0, 50.0);
        ASSERT_GT(r.water, 0.0);
        EXPECT_EQ(r.water, CondensedWaterSum5() * qw / 5.0 * 1.2);
    }
}

TEST_F(CoarseCellsTest, DryInletsKeepHumidityZero) {
    const Run r = Model(0, 2, 4, 500.0, 2, 600.0, 2000.0, -5.0, 0.0, 2000.0, 20.0, 0.0);
    EXPECT_GT(r.tc, -5.0);
    EXPECT_LT(r.tw, 20.0);
    EXPECT_EQ(r.uc, 0.0);
    EXPECT_EQ(r.uw, 0.0);
    EXPECT_EQ(r.water, 0.0);
    EXPECT_EQ(r.share, 0.0);
    EXPECT_EQ(r.flag, 0);
    // Energy balance of the means on equal flows.
    EXPECT_NEAR(r.tc + 5.0, 20.0 - r.tw, 1e-9);
}

TEST_F(CoarseCellsTest, WinterFrostSharesAndEarlyStops) {
    const Run r = Model(0, 2, 4, 500.0, 2, 600.0, 2000.0, -20.0, 80.0, 2000.0, 20.0, 50.0);
    const int frosted = FrostedCells();
    ASSERT_GT(frosted, 0);
    EXPECT_EQ(r.flag, 1);
    EXPECT_GT(r.water, 0.0);
    EXPECT_NEAR(r.share, frosted / 25.0 * 100.0, 1e-12);
    EXPECT_NEAR(r.water, CondensedWaterSum5() * 400.0 * 1.2, 1e-12);
    EXPECT_EQ(r.tc, MeanOutlet5(1));

    // Mode 1: only the cold outlet, the inlet when frost was met.
    const Run m1 = Model(1, 2, 4, 500.0, 2, 600.0, 2000.0, -20.0, 80.0, 2000.0, 20.0, 50.0);
    EXPECT_EQ(m1.flag, 1);
    EXPECT_EQ(m1.tc, -20.0);
    EXPECT_EQ(m1.tw, 0.0);
    EXPECT_EQ(m1.water, 0.0);
    // Mode 2 stops at the first frosted cell: the grid beyond it keeps inlets.
    const Run m2 = Model(2, 2, 4, 500.0, 2, 600.0, 2000.0, -20.0, 80.0, 2000.0, 20.0, 50.0);
    EXPECT_EQ(m2.flag, 1);
    EXPECT_EQ(m2.tc, 0.0);
    EXPECT_LE(FrostedCells(), 1);
    EXPECT_EQ(State().Cell5TempCold[4][5], -20.0);

    // Mild winter: no frost, flag 0.
    const Run mild = Model(0, 2, 4, 500.0, 2, 600.0, 2000.0, 5.0, 80.0, 2000.0, 20.0, 50.0);
    EXPECT_EQ(mild.flag, 0);
    EXPECT_EQ(mild.share, 0.0);
}

TEST_F(CoarseCellsTest, LargeSizesLumpedBlock) {
    SetModelGeometry(9);
    SetPlateGeometry(9, 4, 0);
    // Dry inlets condense nothing: the lumped block replaces the cell means.
    const Run dry = Model(0, 3, 9, 805.0, 4, 1000.0, 4000.0, -5.0, 0.0, 4000.0, 22.0, 0.0);
    EXPECT_GT(State().PlateCount, 0);
    EXPECT_EQ(dry.flag, 0);
    EXPECT_EQ(dry.water, 0.0);
    EXPECT_NE(dry.tc, MeanOutlet5(1));
    EXPECT_GT(dry.tc, -5.0);
    EXPECT_NEAR(dry.tc + 5.0, 22.0 - dry.tw, 1e-9);
    // Cells that condense a little but exchange less than the block: dry.
    const Run little = Model(0, 3, 9, 805.0, 4, 1000.0, 4000.0, -5.0, 80.0, 4000.0, 22.0, 20.0);
    EXPECT_GT(CondensedWaterSum5(), 0.0);
    EXPECT_EQ(little.water, 0.0);
    EXPECT_EQ(little.share, 0.0);
    EXPECT_EQ(little.flag, 0);
    // Strongly condensing cells keep their figures, frost share and flag.
    const Run wet = Model(0, 3, 9, 805.0, 4, 1000.0, 4000.0, -20.0, 80.0, 4000.0, 22.0, 50.0);
    EXPECT_GT(wet.water, 0.0);
    EXPECT_EQ(wet.tc, MeanOutlet5(1));
    ASSERT_GE(FrostedCells(), 3);
    EXPECT_EQ(wet.flag, 1);
    EXPECT_NEAR(wet.share, FrostedCells() / 25.0 * 100.0, 1e-12);
    // A split pack doubles the condensate of its half.
    State().SplitPackFlag = 1;
    const Run split = Model(0, 3, 9, 805.0, 4, 1000.0, 4000.0, -20.0, 80.0, 4000.0, 22.0, 50.0);
    ASSERT_GT(split.water, 0.0);
    EXPECT_NEAR(split.water, 2.0 * CondensedWaterSum5() * 800.0 * 1.2, 1e-12);
    State().SplitPackFlag = 0;
    // One or two frosted cells on a large size: share 0 and no frost.
    for (double tc : {-9.0, -5.0}) {
        const Run few = Model(0, 3, 9, 805.0, 4, 1000.0, 4000.0, tc, 80.0, 4000.0, 22.0, 40.0);
        const int n = FrostedCells();
        ASSERT_TRUE(n == 1 || n == 2) << tc;
        EXPECT_GT(few.water, 0.0) << tc;
        EXPECT_EQ(few.share, 0.0) << tc;
        EXPECT_EQ(few.flag, 0) << tc;
    }
    // Modes 1 and 2 on sizes 7 and above always end without frost.
    for (short mode : {1, 2}) {
        const Run m = Model(mode, 3, 9, 805.0, 4, 1000.0, 4000.0, -20.0, 80.0, 4000.0, 22.0, 50.0);
        EXPECT_EQ(m.flag, 0) << mode;
        EXPECT_EQ(m.water, 0.0) << mode;
        EXPECT_GT(m.tc, -20.0) << mode;
    }
}

TEST_F(CoarseCellsTest, SeriesWithoutRuleRatesNothing) {
    const Run r = Model(0, 5, 4, 500.0, 2, 600.0, 2000.0, -5.0, 80.0, 2000.0, 20.0, 50.0);
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(r.tc, -5.0);
    EXPECT_EQ(r.uc, 80.0);
    EXPECT_EQ(r.tw, 20.0);
    EXPECT_EQ(r.uw, 50.0);
    EXPECT_EQ(r.water, 0.0);
    // Flows that are not positive and inlets that are not numbers likewise.
    const struct {
        double qc, tc, qw, tw;
    } bad[] = {{0.0, -5.0, 2000.0, 20.0},
               {2000.0, -5.0, -1.0, 20.0},
               {std::nan(""), -5.0, 2000.0, 20.0},
               {2000.0, std::nan(""), 2000.0, 20.0},
               {2000.0, -5.0, 2000.0, INFINITY}};
    for (const auto& k : bad) {
        SCOPED_TRACE(testing::Message() << k.qc << " " << k.tc << " " << k.qw << " " << k.tw);
        const Run b = Model(0, 3, 9, 805.0, 4, 1000.0, k.qc, k.tc, 80.0, k.qw, k.tw, 50.0);
        EXPECT_EQ(b.flag, 0);
        EXPECT_EQ(b.water, 0.0);
        EXPECT_EQ(b.share, 0.0);
        EXPECT_FALSE(std::isnan(b.q));
    }
    // Series 10 in and outside its sizes: a size without plates is not rated.
    for (short size = 1; size <= 8; ++size) {
        SCOPED_TRACE(size);
        ResetEngineState();
        SetChannelGeometry(10, size);
        const Run s10 = Model(0, 10, size, 500.0, 1, 600.0, 2000.0, -15.0, 80.0, 2000.0, 22.0, 50.0);
        EXPECT_FALSE(std::isnan(s10.tc));
        EXPECT_FALSE(std::isnan(s10.tw));
        EXPECT_FALSE(std::isnan(s10.uw));
        EXPECT_GE(s10.tc, -15.0);
        EXPECT_LE(s10.tw, 22.0);
    }
}

// Series 11 has no wet factor: its condensing cells are rated dry, while
// series 10 of the same size condenses. The exhaust air cooled below its dew
// point leaves saturated at most.
TEST_F(CoarseCellsTest, Series11CellsStayDry) {
    for (short size : {4, 5}) {
        SCOPED_TRACE(size);
        ResetEngineState();
        SetChannelGeometry(10, size);
        const Run s10 = Model(0, 10, size, 500.0, 1, 600.0, 2000.0, 2.0, 80.0, 2000.0, 24.0, 70.0);
        ResetEngineState();
        SetChannelGeometry(11, size);
        const Run s11 = Model(0, 11, size, 500.0, 1, 600.0, 2000.0, 2.0, 80.0, 2000.0, 24.0, 70.0);
        EXPECT_GT(s10.water, 0.0);
        EXPECT_EQ(s11.water, 0.0);
        EXPECT_EQ(s11.q, s11.qs);
        EXPECT_GT(s11.tc, 2.0);
        EXPECT_LT(s11.tw, 24.0);
        EXPECT_FALSE(std::isnan(s11.uw));
        EXPECT_LE(s11.uw, 100.0);
    }
}

} // namespace
