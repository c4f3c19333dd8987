#include "platecalc/engine/tables/DamperCost.h"
#include "platecalc/engine/EngineState.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

struct DamperCase {
    short centre, kind8or9;
    double l, lb, w;
    short f;
    double expected;
};

TEST(DamperCost, CostOfTheModel) {
    const DamperCase cases[] = {
        {0, 0, 1000, 300, 600, 2, 169190.0294},
        {1, 1, 1200, 400, 850, 5, 303014.18712},
        // Width 190: one blade, so no blade material and no gaps.
        {0, 0, 500, 200, 190, 4, 48066.8344},
        {0, 0, 500, 200, 199, 4, 48346.57096},
        // Codes 5 and 7 take the 4-to-8 by-pass rule and the blade rule of
        // other codes; 9 the other-code rules of both.
        {0, 0, 1000, 300, 600, 4, 170508.6242},
        {0, 0, 1000, 300, 600, 5, 170904.20264},
        {0, 0, 1000, 300, 600, 7, 170904.20264},
        {0, 0, 1000, 300, 600, 9, 171387.6874},
        // Kinds 8 and 9: 15000 and the extra frame term.
        {0, 1, 1000, 300, 600, 2, 186120.4134},
        // The width class jumps from 2 to 4 (there is no class 3).
        {0, 0, 600, 200, 1590, 2, 268916.61432},
        {0, 0, 600, 200, 1591, 2, 338947.69616},
        {1, 0, 2400, 600, 1590, 9, 621006.82832},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(DamperCost(c.centre, c.kind8or9, c.l, c.lb, c.w, c.f), c.expected, 1e-6)
            << c.centre << "/" << c.kind8or9 << "/" << c.l << "/" << c.lb << "/" << c.w << "/" << c.f;
    }
    // Only the frame term depends on the width within one blade count.
    EXPECT_NEAR(DamperCost(0, 0, 500, 200, 199, 4) - DamperCost(0, 0, 500, 200, 190, 4),
                9.0 / 1000 * (1598 + 1598 + 1950) / 1000 * 6040, 1e-6);
    // The extra frame term of kinds 8 and 9.
    EXPECT_NEAR(DamperCost(0, 1, 1000, 300, 600, 2) - DamperCost(0, 0, 1000, 300, 600, 2),
                15000 + 1598.0 / 1000 * 200 / 1000 * 6040, 1e-6);
}

TEST(DamperCost, FillsItsParametersOnEveryCall) {
    ResetEngineState();
    State().DamperCostParams[12] = 1.0;
    const double cost = DamperCost(0, 0, 1000, 300, 600, 2);
    EXPECT_NEAR(cost, 169190.0294, 1e-6);
    EXPECT_EQ(State().DamperCostParams[0], 0.035);
    EXPECT_EQ(State().DamperCostParams[10], 6500);
    EXPECT_EQ(State().DamperCostParams[12], 35000);
    ResetEngineState();
    EXPECT_EQ(State().DamperCostParams[12], 0);
}

} // namespace
