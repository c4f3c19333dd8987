#include "platecalc/engine/CellGridStages.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Psychro.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

class CellGridStagesTest : public ::testing::Test {
protected:
    void SetUp() override { ResetEngineState(); }
};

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
    EXPECT_DOUBLE_EQ(CondensateFlow(800.0, 0.0, 80.0, 15.0, 20.0, 2000.0, 24.0, 60.0, 10.0, 100.0, p),
                     1.2 * 2000.0 * dx);
    // Fresh air warmer: its own flow counts.
    EXPECT_DOUBLE_EQ(CondensateFlow(800.0, 24.0, 60.0, 10.0, 100.0, 2000.0, 0.0, 80.0, 15.0, 20.0, p),
                     1.2 * 800.0 * dx);
    // No drop of humidity ratio, or a rise: nothing condenses.
    EXPECT_EQ(CondensateFlow(800.0, 0.0, 80.0, 15.0, 20.0, 2000.0, 24.0, 60.0, 24.0, 60.0, p), 0.0);
    EXPECT_EQ(CondensateFlow(800.0, 0.0, 80.0, 15.0, 20.0, 2000.0, 24.0, 60.0, 24.0, 80.0, p), 0.0);
}

} // namespace
