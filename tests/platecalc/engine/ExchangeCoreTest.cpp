#include "platecalc/engine/ExchangeCore.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;

TEST(ExchangeCore, CounterFlowTakesOneAs10001) {
    EXPECT_EQ(CounterFlowEffectiveness(1.0, 2.0), CounterFlowEffectiveness(1.0001, 2.0));
    const double y = std::exp(-(1.0 - 1.0001) * 2.0);
    EXPECT_NEAR(CounterFlowEffectiveness(1.0, 2.0), (1.0 - y) / (1.0 - 1.0001 * y), 1e-15);
    EXPECT_NEAR(CounterFlowEffectiveness(1.0, 2.0), 2.0 / 3.0, 1e-4); // N / (N + 1) at C = 1
    const double y5 = std::exp(-0.5 * 3.0);
    EXPECT_NEAR(CounterFlowEffectiveness(0.5, 3.0), (1.0 - y5) / (1.0 - 0.5 * y5), 1e-15);
    EXPECT_NEAR(CounterFlowEffectiveness(0.0, 1.5), 1.0 - std::exp(-1.5), 1e-15);
}

TEST(ExchangeCore, CrossFlowBothUnmixed) {
    struct Case {
        double c, ntu;
    };
    const Case cases[] = {{1.0, 1.0}, {0.5, 2.0}, {0.8, 0.3}, {2.0, 1.0}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c << " " << k.ntu);
        const double expected =
            1.0 - std::exp(std::pow(k.ntu, 0.22) / k.c * (std::exp(-k.c * std::pow(k.ntu, 0.78)) - 1.0));
        EXPECT_NEAR(CrossFlowEffectiveness(k.c, k.ntu), expected, 1e-15);
    }
    // C = 1, NTU = 1: 1 - exp(exp(-1) - 1).
    EXPECT_NEAR(CrossFlowEffectiveness(1.0, 1.0), 1.0 - std::exp(std::exp(-1.0) - 1.0), 1e-15);
    // A zero ratio gives the limit of the relation, continuous with small ratios.
    EXPECT_NEAR(CrossFlowEffectiveness(0.0, 2.0), 1.0 - std::exp(-2.0), 1e-15);
    EXPECT_NEAR(CrossFlowEffectiveness(1e-9, 2.0), CrossFlowEffectiveness(0.0, 2.0), 1e-8);
    EXPECT_EQ(CrossFlowEffectiveness(0.0, 0.0), 0.0);
}

TEST(ExchangeCore, SeriesPairNeverBelowOneExchanger) {
    for (double c : {0.0, 0.3, 0.7, 1.0, 1.0001, 1.5}) {
        for (double e : {0.0, 0.2, 0.5, 0.7, 0.9, 0.99, 1.0}) {
            SCOPED_TRACE(testing::Message() << e << " " << c);
            const double pair = SeriesPairEffectiveness(e, c);
            EXPECT_GE(pair, e);
            EXPECT_TRUE(std::isfinite(pair));
        }
    }
    // e = 0.5, C = 0.5: (1 - 0.375) / (1 - 0.125) = 0.714285...
    EXPECT_NEAR(SeriesPairEffectiveness(0.5, 0.5), 0.625 / 0.875, 1e-15);
}

TEST(ExchangeCore, CappedEfficiencyFromOutletTemperatures) {
    struct Case {
        short flag;
        double q1, t1, t1Out, q2, t2, t2Out;
        double result, ratio;
    };
    const Case cases[] = {
        // Q1 the smaller flow: h = 14 / 20.
        {1, 2000, 0, 14, 3000, 20, 20 - 14 * 2.0 / 3.0, 0.7, 0.7},
        {2, 2000, 0, 14, 3000, 20, 11, 0.7, 0.45},
        // Q1 the larger flow: h = 12 x 3000 / (20 x 2000) = 0.9.
        {1, 3000, 0, 12, 2000, 20, 2, 0.9, 0.6},
        // Above the cap: ratio 0.965 Qmin / Q1 on side 1; side 2 never capped.
        {1, 3000, 0, 14, 2000, 20, 0, 0.965, 0.965 * 2000.0 / 3000.0},
        {2, 3000, 0, 14, 2000, 20, 0, 0.965, 1.0},
        // Equal inlet temperatures: nothing exchanged.
        {1, 3000, 20, 20, 2000, 20, 20, 0.0, 0.0},
        {2, 3000, 20, 20, 2000, 20, 20, 0.0, 0.0},
        // No flow on one side: efficiency 0; the side-2 ratio from its temperatures.
        {2, 0, 0, 14, 2000, 20, 10, 0.0, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flag << " " << c.q1 << " " << c.t1Out);
        double ratio = -1;
        EXPECT_NEAR(CappedEfficiency(c.flag, c.q1, c.t1, c.t1Out, c.q2, c.t2, c.t2Out, ratio), c.result,
                    1e-12);
        EXPECT_NEAR(ratio, c.ratio, 1e-12);
    }
}

} // namespace
