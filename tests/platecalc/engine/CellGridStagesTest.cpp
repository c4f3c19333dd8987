#include "platecalc/engine/CellGridStages.h"

#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SharedRoutines.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class CellGridStagesTest : public EngineTest {};

TEST_F(CellGridStagesTest, DryEfficiencyRefersToTheSmallerCapacity) {
    struct Case {
        double q1, t1, t1x, q2, t2, eff, ratio;
    };
    // 14 K of 20 K on the fresh side: ratio 70 %; the efficiency scales it by
    // C1 / Cmin.
    const Case cases[] = {
        {1000.0, 0.0, 14.0, 2000.0, 20.0, 70.0, 70.0},
        {2000.0, 0.0, 14.0, 1000.0, 20.0, 140.0, 70.0},
        // Summer: fresh air warmer, cooled by 6 K of 10 K.
        {1000.0, 30.0, 24.0, 1000.0, 20.0, 60.0, 60.0},
        // Equal inlet temperatures.
        {1000.0, 20.0, 20.0, 1000.0, 20.0, 0.0, 0.0},
    };
    for (const Case& c : cases) {
        double ratio = -1.0;
        EXPECT_DOUBLE_EQ(DryEfficiency(c.q1, c.t1, c.t1x, c.q2, c.t2, 99.0, ratio), c.eff);
        EXPECT_DOUBLE_EQ(ratio, c.ratio);
    }
}

TEST_F(CellGridStagesTest, GridStageMeanAveragesStagesOneToN) {
    State().StageMeans[2][1] = 3.0;
    State().StageMeans[2][2] = 5.0;
    State().StageMeans[2][3] = 10.0;
    EXPECT_DOUBLE_EQ(GridStageMean(2, 1), 3.0);
    EXPECT_DOUBLE_EQ(GridStageMean(2, 3), 6.0);
    // Outside the table: no figure rather than a read past it.
    EXPECT_DOUBLE_EQ(GridStageMean(2, 10), 0.0);
    EXPECT_DOUBLE_EQ(GridStageMean(6, 1), 0.0);
}

TEST_F(CellGridStagesTest, CondensateFlowOfTheWarmStreamAboveTheThreshold) {
    const double p = 1.0;
    // Exhaust warmer: it goes from 24 C 60 % to saturation at 10 C.
    const double dx = HumidityRatio(p, 24.0, 0.6) - HumidityRatio(p, 10.0, 1.0);
    EXPECT_DOUBLE_EQ(
        CondensateFlow(Duty{p, {800.0, 0.0, 80.0}, {2000.0, 24.0, 60.0}}, 15.0, 20.0, 10.0, 100.0),
        1.2 * 2000.0 * dx);
    // Fresh air warmer: its own flow counts.
    EXPECT_DOUBLE_EQ(
        CondensateFlow(Duty{p, {800.0, 24.0, 60.0}, {2000.0, 0.0, 80.0}}, 10.0, 100.0, 15.0, 20.0),
        1.2 * 800.0 * dx);
    // No drop of humidity ratio, or a rise: nothing condenses.
    EXPECT_EQ(CondensateFlow(Duty{p, {800.0, 0.0, 80.0}, {2000.0, 24.0, 60.0}}, 15.0, 20.0, 24.0, 60.0), 0.0);
    EXPECT_EQ(CondensateFlow(Duty{p, {800.0, 0.0, 80.0}, {2000.0, 24.0, 60.0}}, 15.0, 20.0, 24.0, 80.0), 0.0);
}

// The eleven outputs and the result of one staged run.
struct StagedRun {
    double ratio = 0, t1o = 0, phi1o = 0, t2o = 0, phi2o = 0, dp1 = 0, dp2 = 0, pc = 0, pw = 0, dry = 0,
           dryRatio = 0, eff = 0;
};

StagedRun FromRating(const PackRating& r) {
    return StagedRun{r.ratio, r.t1Out,  r.rh1Out, r.t2Out,         r.rh2Out,   r.drop1,
                     r.drop2, r.power1, r.power2, r.dryEfficiency, r.dryRatio, r.efficiency};
}

// A series-2 pack of size 4 (500 mm plates), pitch code 2, 600 mm long, on
// the 5 x 5 grid, release code 1.
struct Pack {
    short series = 2, model = 4, pitch = 2;
    double side = 500.0, length = 600.0;
    short release = 1;
};

StagedRun RunStages(short mode, short stages, double q1, double t1, double phi1, double q2, double t2,
                    double phi2, const Pack& k = Pack{}) {
    return FromRating(RunCellGridStages(mode, Duty{1.0, {q1, t1, phi1}, {q2, t2, phi2}},
                                        PackGeometry{k.series, k.model, k.side, k.pitch,
                                                     PlatePitchValue(k.series, k.model, k.pitch), k.length},
                                        stages, k.release));
}

void ExpectSameRun(const StagedRun& a, const StagedRun& b) {
    EXPECT_DOUBLE_EQ(a.eff, b.eff);
    EXPECT_DOUBLE_EQ(a.ratio, b.ratio);
    EXPECT_DOUBLE_EQ(a.t1o, b.t1o);
    EXPECT_DOUBLE_EQ(a.phi1o, b.phi1o);
    EXPECT_DOUBLE_EQ(a.t2o, b.t2o);
    EXPECT_DOUBLE_EQ(a.phi2o, b.phi2o);
    EXPECT_DOUBLE_EQ(a.dp1, b.dp1);
    EXPECT_DOUBLE_EQ(a.dp2, b.dp2);
    EXPECT_DOUBLE_EQ(a.pc, b.pc);
    EXPECT_DOUBLE_EQ(a.pw, b.pw);
    EXPECT_DOUBLE_EQ(a.dry, b.dry);
    EXPECT_DOUBLE_EQ(a.dryRatio, b.dryRatio);
}

TEST_F(CellGridStagesTest, OneStageGivesTheSameResultInBothModes) {
    SetGridSize(1);
    // Winter with condensation on the exhaust side, and summer.
    const double inlets[][6] = {{2000.0, -5.0, 80.0, 2400.0, 22.0, 50.0},
                                {2000.0, 32.0, 40.0, 1800.0, 24.0, 50.0}};
    for (const auto& in : inlets) {
        const StagedRun a = RunStages(3, 1, in[0], in[1], in[2], in[3], in[4], in[5]);
        const StagedRun b = RunStages(4, 1, in[0], in[1], in[2], in[3], in[4], in[5]);
        ExpectSameRun(a, b);
        EXPECT_GT(a.eff, 30.0);
        EXPECT_LT(a.eff, 96.5);
        EXPECT_GT(a.dp1, 0.0);
        EXPECT_GT(a.dp2, 0.0);
    }
}

TEST_F(CellGridStagesTest, FreshAirInSeriesHandsItsOutletColumnOn) {
    SetGridSize(1);
    const double q1 = 2000.0, q2 = 3000.0;
    // Stage 1 of two is a single pack with half the exhaust flow.
    const StagedRun one = RunStages(3, 1, q1, -5.0, 80.0, q2 / 2.0, 22.0, 50.0);
    double outletColumn[5];
    double means[6];
    for (int i = 0; i < 5; ++i) {
        outletColumn[i] = State().CellTempRinnovo[i][5];
    }
    for (int q = 0; q < 6; ++q) {
        means[q] = State().StageMeans[q][1];
    }
    const StagedRun two = RunStages(3, 2, q1, -5.0, 80.0, q2, 22.0, 50.0);
    const EngineState& st = State();
    for (int i = 0; i < 5; ++i) {
        EXPECT_DOUBLE_EQ(st.CellTempRinnovo[i][0], outletColumn[i]);
    }
    for (int j = 0; j <= 5; ++j) {
        EXPECT_EQ(st.CellTempEspulsa[0][j], 22.0);
        EXPECT_EQ(st.CellUmidEspulsa[0][j], 50.0);
        EXPECT_EQ(st.CellDryTempEspulsa[0][j], 22.0);
    }
    for (int q = 0; q < 6; ++q) {
        EXPECT_DOUBLE_EQ(st.StageMeans[q][1], means[q]);
    }
    // The fresh air leaves the second pack warmer than the first; the
    // exhaust outlet is the mean of the two packs'.
    EXPECT_DOUBLE_EQ(two.t1o, st.StageMeans[0][2]);
    EXPECT_GT(two.t1o, one.t1o);
    EXPECT_DOUBLE_EQ(two.t2o, (st.StageMeans[2][1] + st.StageMeans[2][2]) / 2.0);
    // The series side crosses two packs; the parallel side sees one pack at
    // half its flow, as the single pack did (only its mean temperature
    // differs a little).
    EXPECT_GT(two.dp1, one.dp1);
    EXPECT_NEAR(two.dp2, one.dp2, 0.05 * one.dp2);
}

TEST_F(CellGridStagesTest, ExhaustInSeriesAveragesTheFreshOutlets) {
    SetGridSize(1);
    const StagedRun one = RunStages(4, 1, 3000.0 / 3.0, -5.0, 80.0, 2000.0, 22.0, 50.0);
    const double firstStageExhaust = State().StageMeans[2][1];
    const StagedRun three = RunStages(4, 3, 3000.0, -5.0, 80.0, 2000.0, 22.0, 50.0);
    const EngineState& st = State();
    EXPECT_DOUBLE_EQ(st.StageMeans[2][1], firstStageExhaust);
    EXPECT_DOUBLE_EQ(three.t2o, st.StageMeans[2][3]);
    EXPECT_LT(three.t2o, one.t2o);
    EXPECT_DOUBLE_EQ(three.t1o, (st.StageMeans[0][1] + st.StageMeans[0][2] + st.StageMeans[0][3]) / 3.0);
    EXPECT_GT(three.dp2, one.dp2);
}

TEST_F(CellGridStagesTest, DryAirBalancesThePowersOfBothStreams) {
    SetGridSize(1);
    // Without humidity nothing condenses: what the fresh air gains, the
    // exhaust air gives up, over all stages and whichever stream is split.
    for (short mode : {3, 4}) {
        for (short n : {1, 3}) {
            for (double t1 : {-5.0, 35.0}) {
                const StagedRun r = RunStages(mode, n, 2000.0, t1, 0.0, 2600.0, 22.0, 0.0);
                EXPECT_NEAR(r.pc, r.pw, 1e-9 * std::fabs(r.pc)) << mode << " " << n << " " << t1;
                EXPECT_GT(r.pc, 0.0);
                EXPECT_DOUBLE_EQ(r.eff, r.dry);
                EXPECT_EQ(r.phi1o, 0.0);
                EXPECT_EQ(r.phi2o, 0.0);
            }
        }
    }
}

TEST_F(CellGridStagesTest, EqualInletTemperaturesExchangeNothing) {
    SetGridSize(1);
    const StagedRun r = RunStages(3, 2, 2000.0, 20.0, 50.0, 2000.0, 20.0, 50.0);
    EXPECT_EQ(r.eff, 0.0);
    EXPECT_EQ(r.ratio, 0.0);
    EXPECT_EQ(r.pc, 0.0);
    EXPECT_EQ(r.pw, 0.0);
    EXPECT_EQ(r.dry, 0.0);
    EXPECT_DOUBLE_EQ(r.t1o, 20.0);
    EXPECT_DOUBLE_EQ(r.t2o, 20.0);
}

TEST_F(CellGridStagesTest, AnEfficiencyAboveTheCapTakesTheCappedOutlets) {
    SetGridSize(1);
    // Small flows through a long pack, fresh air in series through six
    // packs: the grid gives about 97 %.
    Pack k;
    k.length = 2400.0;
    const double q1 = 100.0, q2 = 200.0, t1 = -5.0, t2 = 22.0;
    const StagedRun r = RunStages(3, 6, q1, t1, 0.0, q2, t2, 0.0, k);
    const double gridEfficiency = 100.0 * (State().StageMeans[0][6] - t1) / (t2 - t1);
    ASSERT_GT(gridEfficiency, 96.5);
    EXPECT_DOUBLE_EQ(r.eff, 96.5);
    // Capped on the whole flows: the fresh air (the smaller capacity) gets
    // 96.5 % of the 27 K, the exhaust air gives the same heat at twice the
    // flow; the power is 0.288 x 100 x 0.965 x 27 kcal/h in kW.
    EXPECT_NEAR(r.t1o, t1 + 0.965 * 27.0, 1e-12);
    EXPECT_NEAR(r.t2o, t2 - 0.965 * 27.0 / 2.0, 1e-12);
    EXPECT_NEAR(r.pc, 0.288 * 100.0 * 0.965 * 27.0 * 1.16222 / 1000.0, 1e-12);
    // Below the cap the grid result stands.
    const StagedRun below = RunStages(3, 3, q1, t1, 0.0, q2, t2, 0.0, k);
    EXPECT_LT(below.eff, 96.5);
    EXPECT_DOUBLE_EQ(below.t1o, State().StageMeans[0][3]);
}

TEST_F(CellGridStagesTest, StageCountsOutsideTheTableAreRefused) {
    SetGridSize(1);
    for (short n : {0, -1, 10}) {
        const StagedRun r = RunStages(3, n, 2000.0, -5.0, 80.0, 2000.0, 22.0, 50.0);
        EXPECT_EQ(r.eff, 0.0) << n;
        EXPECT_EQ(r.t1o, -5.0);
        EXPECT_EQ(r.phi1o, 80.0);
        EXPECT_EQ(r.t2o, 22.0);
        EXPECT_EQ(r.phi2o, 50.0);
        EXPECT_EQ(r.dp1, 0.0);
        EXPECT_EQ(r.dp2, 0.0);
        EXPECT_EQ(r.pc, 0.0);
        EXPECT_EQ(r.dry, 0.0);
        EXPECT_EQ(CellGridFrostTest(3, Duty{1.0, {2000.0, -20.0, 80.0}, {2000.0, 22.0, 50.0}},
                                    PackGeometry{2, 4, 500.0, 2, 0.0, 600.0}, n, 1),
                  0);
    }
    // Nine stages fit the table.
    EXPECT_GT(RunStages(4, 9, 2000.0, -5.0, 80.0, 2000.0, 22.0, 50.0).eff, 0.0);
    // No flow, an inlet that is not a number, a release code without a
    // transfer factor: not rated either.
    EXPECT_EQ(RunStages(3, 2, 0.0, -5.0, 80.0, 2000.0, 22.0, 50.0).eff, 0.0);
    const StagedRun nan = RunStages(3, 2, 2000.0, std::nan(""), 80.0, 2000.0, 22.0, 50.0);
    EXPECT_EQ(nan.eff, 0.0);
    EXPECT_EQ(nan.dp1, 0.0);
    Pack k;
    k.release = 0;
    EXPECT_EQ(RunStages(3, 2, 2000.0, -5.0, 80.0, 2000.0, 22.0, 50.0, k).eff, 0.0);
}

TEST_F(CellGridStagesTest, APressureOrPitchThatIsNotANumberIsNotRated) {
    SetGridSize(1);
    const double nan = std::nan("");
    // A pressure that is not a number made every humidity 0 and both drops
    // NaN; a pitch that is not a number made the drops NaN.
    const double inputs[][2] = {{nan, 6.25}, {1.0, nan}, {nan, nan}};
    for (const auto& in : inputs) {
        const StagedRun r =
            FromRating(RunCellGridStages(3, Duty{in[0], {2000.0, -5.0, 80.0}, {2000.0, 22.0, 50.0}},
                                         PackGeometry{2, 4, 500.0, 2, in[1], 600.0}, 2, 1));
        EXPECT_EQ(r.eff, 0.0) << in[0] << " " << in[1];
        EXPECT_EQ(r.t1o, -5.0);
        EXPECT_EQ(r.phi1o, 80.0);
        EXPECT_EQ(r.t2o, 22.0);
        EXPECT_EQ(r.phi2o, 50.0);
        EXPECT_EQ(r.dp1, 0.0);
        EXPECT_EQ(r.dp2, 0.0);
        EXPECT_EQ(r.pc, 0.0);
        EXPECT_EQ(r.dry, 0.0);
    }
    EXPECT_EQ(CellGridFrostTest(3, Duty{nan, {2000.0, -20.0, 80.0}, {2000.0, 22.0, 50.0}},
                                PackGeometry{2, 4, 500.0, 2, 0.0, 600.0}, 2, 1),
              0);
}

short FrostTest(short mode, short n, double t1, double phi1, double t2, double phi2) {
    return CellGridFrostTest(mode, Duty{1.0, {2000.0, t1, phi1}, {2000.0, t2, phi2}},
                             PackGeometry{2, 4, 500.0, 2, 0.0, 600.0}, n, 1);
}

TEST_F(CellGridStagesTest, FrostTestStopsAtTheFirstCondensingCellBelowTheLimit) {
    SetGridSize(1);
    // At -8 C the first cells of the first row condense above -1.8 C.
    ASSERT_EQ(FrostTest(3, 1, -8.0, 80.0, 22.0, 50.0), 1);
    // The cells are rated row by row; the first one never rated (its wall
    // temperature is still 0) follows the cell where the test stopped.
    const EngineState& st = State();
    int stop = -1;
    for (int c = 0; c < 25 && stop < 0; ++c) {
        if (st.CellWallTemp[c / 5][c % 5] == 0.0) {
            stop = c - 1;
        }
    }
    ASSERT_GT(stop, 0);
    for (int c = 0; c <= stop; ++c) {
        const int i = c / 5;
        const int j = c % 5;
        // Both sides carry the same flow, so their coefficients are equal.
        const short condenses =
            CellCondenses(1.0, st.CellTempRinnovo[i][j], st.CellUmidRinnovo[i][j] / 100.0,
                          st.CellTempEspulsa[i][j], st.CellUmidEspulsa[i][j] / 100.0, 1.0, 1.0);
        const bool frosted = condenses == 1 && st.CellTempEspulsa[i + 1][j] < -1.8;
        EXPECT_EQ(frosted, c == stop) << c;
    }
    for (int c = stop + 1; c < 25; ++c) {
        EXPECT_EQ(st.CellWallTemp[c / 5][c % 5], 0.0) << c;
    }

    EXPECT_EQ(FrostTest(4, 3, -20.0, 80.0, 22.0, 50.0), 1);
    EXPECT_EQ(FrostTest(3, 9, -20.0, 80.0, 22.0, 50.0), 1);
    // Mild fresh air, dry exhaust air or summer: no frost.
    EXPECT_EQ(FrostTest(3, 3, 5.0, 80.0, 22.0, 50.0), 0);
    EXPECT_EQ(FrostTest(4, 3, -20.0, 80.0, 22.0, 0.0), 0);
    EXPECT_EQ(FrostTest(4, 3, 32.0, 40.0, 24.0, 50.0), 0);
}

} // namespace
