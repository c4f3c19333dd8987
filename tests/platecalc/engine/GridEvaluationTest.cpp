#include "platecalc/engine/GridEvaluation.h"

#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/HeatTransferLaws.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackWeight.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class GridEvaluationTest : public EngineTest {};

TEST_F(GridEvaluationTest, EfficiencyFromTemperatures) {
    double ratio = -1, p1 = -1, p2 = -1;
    // Equal inlet temperatures: everything 0.
    EXPECT_EQ(EfficiencyFromTemperatures(1, 10.0, 12.0, 1000.0, 10.0, 8.0, 1000.0, ratio, p1, p2), 0.0);
    EXPECT_EQ(ratio, 0.0);
    EXPECT_EQ(p1, 0.0);
    EXPECT_EQ(p2, 0.0);
    // Winter, fresh colder: -10 -> 10 against 20 -> 2, flows 1000 / 800.
    double e = EfficiencyFromTemperatures(1, -10.0, 10.0, 1000.0, 20.0, 2.0, 800.0, ratio, p1, p2);
    EXPECT_NEAR(ratio, 20.0 / 30.0 * 100.0, 1e-12);
    EXPECT_NEAR(p1, 20.0 * 288.0, 1e-9);
    EXPECT_NEAR(p2, 18.0 * 230.4, 1e-9);
    EXPECT_NEAR(e, 20.0 * 288.0 / (230.4 * 30.0) * 100.0, 1e-9);
    // Summer, fresh warmer: 32 -> 28 against 24 -> 27.
    e = EfficiencyFromTemperatures(-1, 32.0, 28.0, 1000.0, 24.0, 27.0, 1000.0, ratio, p1, p2);
    EXPECT_NEAR(ratio, 50.0, 1e-12);
    EXPECT_NEAR(e, 50.0, 1e-12);
    EXPECT_NEAR(p1, 3.0 * 288.0, 1e-9);
    EXPECT_NEAR(p2, 4.0 * 288.0, 1e-9);
    // No flow: no efficiency instead of a quotient by 0.
    EXPECT_EQ(EfficiencyFromTemperatures(1, -10.0, 10.0, 0.0, 20.0, 2.0, 800.0, ratio, p1, p2), 0.0);
}

TEST_F(GridEvaluationTest, OutletMeansFrostShareAndStageMean) {
    EngineState& s = State();
    SetGridSize(0);
    InitCellGrids(1.0, 50.0, 20.0, 60.0);
    s.CellTempRinnovo[0][2] = 4.0;
    s.CellTempRinnovo[1][2] = 6.0;
    s.CellUmidRinnovo[0][2] = 30.0;
    s.CellDryTempRinnovo[1][2] = 3.0;
    s.CellTempEspulsa[2][0] = -3.0;
    s.CellTempEspulsa[2][1] = 1.0;
    s.CellUmidEspulsa[2][1] = 100.0;
    s.CellDryTempEspulsa[2][0] = 10.0;
    const struct {
        short kind;
        double mean;
    } cases[] = {{1, 5.0}, {2, -1.0}, {3, 40.0}, {4, 80.0}, {5, 2.0}, {6, 15.0}, {0, 0.0}, {7, 0.0}};
    for (const auto& k : cases) {
        EXPECT_EQ(GridOutletMean(k.kind), k.mean) << k.kind;
    }
    // Condensing cells above -1.8 at their exhaust outlet do not frost.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            s.CellWetFlag[i][j] = 1;
        }
    }
    s.CellTempEspulsa[1][0] = -1.8;
    s.CellTempEspulsa[1][1] = 0.0;
    s.CellTempEspulsa[2][1] = -1.0;
    EXPECT_EQ(GridFrostShare(), 25.0); // only cell (1, 0) with -3 at its outlet
    s.CellWetFlag[1][0] = 0;
    EXPECT_EQ(GridFrostShare(), 0.0);

    for (int k = 1; k <= 10; ++k) {
        s.StageOut[2][k] = k;
    }
    EXPECT_EQ(StageMean(2, 1), 1.0);
    EXPECT_EQ(StageMean(2, 4), 2.5);
    EXPECT_EQ(StageMean(2, 10), 5.5);
    EXPECT_EQ(StageMean(2, 0), 0.0);
    EXPECT_EQ(StageMean(2, 11), 0.0);
    EXPECT_EQ(StageMean(8, 1), 0.0);
    EXPECT_EQ(StageMean(-1, 1), 0.0);
}

TEST_F(GridEvaluationTest, PackOnTheGridWinterSummerAndBadFlows) {
    double ratio = -1.0;
    // Winter with condensation: fresh colder.
    const double winter =
        GridPackEvaluation(2, 4, 2, 600.0, 500.0, 2000.0, -5.0, 80.0, 2000.0, 22.0, 50.0, 1, 1.0, ratio);
    EXPECT_EQ(State().GridRows, 5);
    EXPECT_GT(winter, 20.0);
    EXPECT_LT(winter, 100.0);
    const double t1Out = GridOutletMean(1);
    EXPECT_NEAR(ratio, (t1Out + 5.0) / 27.0 * 100.0, 1e-9);
    // Equal flows: the efficiency is the fresh temperature ratio.
    EXPECT_NEAR(winter, ratio, 1e-9);

    // Summer, fresh air warmer: the fresh outlet lies below its inlet.
    const double summer =
        GridPackEvaluation(2, 4, 2, 600.0, 500.0, 2000.0, 32.0, 40.0, 2000.0, 24.0, 50.0, -1, 1.0, ratio);
    EXPECT_GT(summer, 20.0);
    EXPECT_LT(GridOutletMean(1), 32.0);
    EXPECT_GT(GridOutletMean(2), 24.0);
    EXPECT_NEAR(ratio, (32.0 - GridOutletMean(1)) / 8.0 * 100.0, 1e-9);

    // Equal inlet temperatures.
    EXPECT_EQ(
        GridPackEvaluation(2, 4, 2, 600.0, 500.0, 2000.0, 15.0, 50.0, 2000.0, 15.0, 50.0, 1, 1.0, ratio),
        0.0);
    EXPECT_EQ(ratio, 0.0);

    // Flows that are not positive or not numbers are not rated.
    for (double q : {0.0, -100.0, std::nan("")}) {
        ratio = -1.0;
        EXPECT_EQ(GridPackEvaluation(2, 4, 2, 600.0, 500.0, q, -5.0, 80.0, 2000.0, 22.0, 50.0, 1, 1.0, ratio),
                  0.0);
        EXPECT_EQ(ratio, 0.0);
        EXPECT_EQ(GridPackEvaluation(2, 4, 2, 600.0, 500.0, 2000.0, -5.0, 80.0, q, 22.0, 50.0, 1, 1.0, ratio),
                  0.0);
    }
    // Every pitch code, inside and outside the laws: a figure, never a NaN.
    for (short pitch = -1; pitch <= 12; ++pitch) {
        const double e = GridPackEvaluation(2, 4, pitch, 600.0, 500.0, 2000.0, -5.0, 80.0, 2000.0, 22.0, 50.0,
                                            1, 1.0, ratio);
        EXPECT_FALSE(std::isnan(e)) << pitch;
        EXPECT_FALSE(std::isnan(ratio)) << pitch;
        EXPECT_GE(e, 0.0) << pitch;
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                EXPECT_FALSE(std::isnan(State().CellWallTemp[i][j])) << pitch;
            }
        }
    }
}

TEST_F(GridEvaluationTest, FrostShareByWallPerSeries) {
    const double w = ModelGeometry(2, 4, 0, 0);
    ASSERT_GT(w, 0.0);
    const double c1 = CorrugatedTransferCoefficient(4, 2000.0, w, 600.0);
    const double c2 = CorrugatedTransferCoefficient(4, 1800.0, w, 600.0);
    EXPECT_EQ(FrostShareByWall(2, 4, 2, 2000.0, -20.0, -2.0, 1800.0, 20.0, -5.0, 600.0),
              FrostShareFromWall(-20.0, -2.0, c1, 20.0, -5.0, c2));
    EXPECT_GT(FrostShareByWall(2, 4, 2, 2000.0, -20.0, -2.0, 1800.0, 20.0, -5.0, 600.0), 0.0);
    const double w1 = ModelGeometry(1, 5, 0, 0);
    const double h1 = HeatTransferCoefficient(1, 5, 3, 2000.0, w1, 600.0);
    const double h2 = HeatTransferCoefficient(1, 5, 3, 1800.0, w1, 600.0);
    EXPECT_EQ(FrostShareByWall(1, 5, 3, 2000.0, -20.0, -2.0, 1800.0, 20.0, -5.0, 600.0),
              FrostShareFromWall(-20.0, -2.0, h1, 20.0, -5.0, h2));
    EXPECT_EQ(FrostShareByWall(3, 9, 4, 2000.0, -20.0, -2.0, 1800.0, 20.0, -5.0, 600.0), 0.0);
}

// Series 11 has no wet factor: on the grid its exhaust never condenses, so it
// exchanges less than series 10 of the same size in condensing weather.
TEST_F(GridEvaluationTest, Series11HasNoWetFactor) {
    double ratio = 0.0;
    SetChannelGeometry(10, 4);
    const double e10 =
        GridPackEvaluation(10, 4, 2, 600.0, 500.0, 2000.0, 2.0, 80.0, 2000.0, 24.0, 70.0, 1, 1.0, ratio);
    ResetEngineState();
    SetChannelGeometry(11, 4);
    const double e11 =
        GridPackEvaluation(11, 4, 2, 600.0, 500.0, 2000.0, 2.0, 80.0, 2000.0, 24.0, 70.0, 1, 1.0, ratio);
    EXPECT_GT(e11, 0.0);
    EXPECT_LT(e11, e10);
    for (int i = 0; i < 5; ++i) {
        for (int j = 0; j < 5; ++j) {
            EXPECT_FALSE(std::isnan(State().CellWallTemp[i][j]));
        }
    }
}

TEST_F(GridEvaluationTest, PackPerformanceAtLengthPicksTheModel) {
    // Series 1, model 5 (800 mm plates), pitch code 4, 800 mm, release code 1.
    const PackGeometry pack{1, 5, 800, 4, 0.0, 800.0};
    const Duty winter{1.0, {3000, -10, 80}, {3000, 22, 50}};
    const Duty summer{1.0, {3000, 32, 85}, {3000, 24, 50}};
    // Humid exhaust in winter: the lumped exchange with condensation.
    const PackRating wet = WetPackExchange(winter, pack, 1, 1);
    PackRating r = PackPerformanceAtLength(winter, pack, 1);
    EXPECT_EQ(r.efficiency, wet.efficiency);
    EXPECT_EQ(r.ratio, wet.ratio);
    EXPECT_GT(wet.condensate, 0.0);
    // Summer with the warm fresh air humid: the same routine, turned round.
    const PackRating summerWet = WetPackExchange(summer, pack, 1, -1);
    r = PackPerformanceAtLength(summer, pack, 1);
    EXPECT_EQ(r.efficiency, summerWet.efficiency);
    EXPECT_EQ(r.ratio, summerWet.ratio);
    EXPECT_GT(summerWet.condensate, 0.0);
    // The warmer stream dry: the sensible exchange of one pack (python figures
    // of the pack effectiveness and the sensible balance, Q2 = 2500).
    r = PackPerformanceAtLength(Duty{1.0, {3000, -10, 80}, {2500, 22, 0}}, pack, 1);
    EXPECT_NEAR(r.efficiency, 74.80176489381408, 1e-9);
    EXPECT_NEAR(r.ratio, 62.33480407817841, 1e-9);
    // No flow: nothing rated.
    r = PackPerformanceAtLength(Duty{1.0, {0, -10, 80}, {3000, 22, 50}}, pack, 1);
    EXPECT_EQ(r.efficiency, 0.0);
    EXPECT_EQ(r.ratio, 0.0);
}

} // namespace
