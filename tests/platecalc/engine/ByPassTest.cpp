#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/DropLaws.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/tables/ModelGeometry.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class ByPassTest : public EngineTest {};

TEST_F(ByPassTest, CentreKinds) {
    for (short k : {3, 4, 6, 7, 9, 12, 22, 25}) {
        EXPECT_TRUE(IsCentreByPass(k)) << k;
    }
    for (short k : {0, 1, 2, 5, 8, 10, 11, 20, 21, 23, 24}) {
        EXPECT_FALSE(IsCentreByPass(k)) << k;
    }
}

TEST_F(ByPassTest, LossesAndVelocities) {
    EXPECT_EQ(DamperNetLength(699, 500), 477);
    EXPECT_EQ(DamperNetLength(700, 500), 492);
    EXPECT_EQ(DamperNetLength(900, 500), 503);
    EXPECT_DOUBLE_EQ(ByPassOpeningLoss(2.0), 2.4);
    EXPECT_DOUBLE_EQ(DamperLoss(1.0), 0.1776);
    EXPECT_DOUBLE_EQ(DamperLoss(2.0), 0.1776 * std::pow(2.0, 2.27));
    // Series 1: the opening width loses 2, 4 or 6 frame widths (43 mm) by
    // the split code of the model.
    EXPECT_DOUBLE_EQ(ByPassOpeningVelocity(3600, 1, 0, 5, 800, 500), 1.0 / (0.714 * 0.5));
    EXPECT_DOUBLE_EQ(ByPassOpeningVelocity(3600, 1, 0, 9, 1400, 500), 1.0 / (1.228 * 0.5));
    EXPECT_DOUBLE_EQ(ByPassOpeningVelocity(3600, 1, 0, 14, 2700, 500), 1.0 / (2.442 * 0.5));
    EXPECT_DOUBLE_EQ(DamperVelocity(3600, 800, 500), 1.0 / (0.492 * 0.71));
    // K (2 v)^n with the face velocity over the whole plate size.
    const double v = 1000.0 / 3600.0 / (0.5 * 0.8);
    EXPECT_DOUBLE_EQ(PackDropForByPass(1000, 800, 2, 5, 500, 5.0, 0),
                     PressureDropCoefficient(2, 5, 500, 0, 5.0) *
                         std::pow(2 * v, PressureDropExponent(2, 5, 5.0)));
}

TEST_F(ByPassTest, ByPassDropHalvesTheDamperOfASplitModel) {
    // Split code 1 (series 1, model 9): opening x 1.7, damper of half height
    // with half the flow. Split code 2 (model 14): neither.
    const double q = 9000, b = 400;
    const double o9 = ByPassOpeningLoss(ByPassOpeningVelocity(q, 1, 0, 9, 1400, b));
    EXPECT_DOUBLE_EQ(ByPassPressureDrop(1, 0, 9, 1400, 1, q, b),
                     DamperLoss(DamperVelocity(q / 2, 700, b)) + o9 * 1.7);
    const double o14 = ByPassOpeningLoss(ByPassOpeningVelocity(q, 1, 0, 14, 2700, b));
    EXPECT_DOUBLE_EQ(ByPassPressureDrop(1, 0, 14, 2700, 3, q, b),
                     DamperLoss(DamperVelocity(q, 2700, b)) + o14);
}

// The searches step on a 0.1 mm grid from 100 mm; with a condition that
// holds from some length on, the answer is the first grid length at which it
// holds, rounded to 10 mm (1100 when none does).
template <class Holds> double FirstOnGrid(Holds holds) {
    for (int i = 1; i <= 10000; ++i) {
        const double t = 100.0 + i / 10.0;
        if (holds(t)) {
            return 10.0 * std::trunc(t / 10.0 + 0.5);
        }
    }
    return 1100.0;
}

double Opening(double q, double w, double t) {
    const double v = q / 3600.0 / (w / 1000.0 * t / 1000.0);
    return 0.6 * v * v;
}

double Damper(double q, double a, double t) {
    return DamperLoss(DamperVelocity(q, a, t));
}

TEST_F(ByPassTest, LengthSearchEndsAtBothEnds) {
    // A long pack has almost no drop: the condition never holds.
    EXPECT_EQ(ByPassLengthSearch(5000, 2, 0, 500, 1.0e7, 5, 5.0, 0), 1100.0);
    // A very short pack: it holds at the first trial.
    EXPECT_EQ(ByPassLengthSearch(5000, 2, 0, 500, 1.0, 5, 5.0, 0), 100.0);
    // A flow that is not a number never meets the condition, and ends.
    EXPECT_EQ(ByPassLengthSearch(std::nan(""), 2, 0, 500, 800, 5, 5.0, 0), 1100.0);
}

TEST_F(ByPassTest, LengthSearchAgainstAScanOfTheGrid) {
    struct Case {
        short model;
        double size, flow, pack, openingFactor, damperDivisor;
    };
    // Series 1: model 5 single, model 9 split code 1, model 14 split code 2
    // (the pack-length search divides nothing for code 2).
    const Case cases[] = {
        {5, 800, 3000, 600, 1.0, 1.0},
        {9, 1400, 8000, 900, 1.7, 2.0},
        {14, 2700, 20000, 1200, 1.0, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const double w = ModelGeometry(1, c.model, 0, 0) - (c.model == 5   ? 2
                                                            : c.model == 9 ? 4
                                                                           : 6) *
                                                               ModelGeometry(1, c.model, 0, 3);
        const double p = 9.80638 * PackDropForByPass(c.flow, c.pack, 1, c.model, c.size, 5.0, 0);
        const double expected = FirstOnGrid([&](double t) {
            return p >= c.openingFactor * Opening(c.flow, w, t) +
                            Damper(c.flow / c.damperDivisor, c.size / c.damperDivisor, t);
        });
        EXPECT_GT(expected, 100.0);
        EXPECT_LT(expected, 1100.0);
        EXPECT_EQ(ByPassLengthSearch(c.flow, 1, 0, c.size, c.pack, c.model, 5.0, 0), expected);
    }
}

// Series 11 balances its by-pass against its channel drop, as series 10
// does (it has no pack drop law: the search always ended at 1100 mm).
TEST_F(ByPassTest, Series11LengthSearchUsesTheChannelDrop) {
    const double flow = 1000.0;
    const double pack = 597.0;
    const double p = ChannelPressureDrop(11, 5, 1, 1.0, 20.0, 50.0, 20.0, 50.0, flow, 500.0, pack);
    ASSERT_GT(p, 0.0);
    const double expected = FirstOnGrid([&](double t) {
        return p >= ByPassOpeningLoss(ByPassOpeningVelocity(flow, 11, 0, 5, 500.0, t)) +
                        DamperLoss(DamperVelocity(flow, 500.0, t));
    });
    EXPECT_GE(expected, 100.0);
    EXPECT_LT(expected, 1100.0);
    EXPECT_EQ(ByPassLengthSearch(flow, 11, 0, 500.0, pack, 5, 0.0, 1), expected);
}

TEST_F(ByPassTest, SplitSearchRecomputesThePackForEveryTrial) {
    struct Case {
        short model, kind;
        double size, flow, total, openingFactor, damperDivisor;
    };
    // Model 14 (split code 2): the damper divided by 3, the opening loss
    // tripled; kind 3 is a centre kind (one more frame allowance).
    const Case cases[] = {
        {5, 1, 800, 3000, 1200, 1.0, 1.0},
        {9, 3, 1400, 8000, 1800, 1.7, 2.0},
        {14, 1, 2700, 20000, 2400, 3.0, 3.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        const double h = ModelGeometry(1, c.model, 0, 2);
        const double w = ModelGeometry(1, c.model, 0, 0) - (c.model == 5   ? 2
                                                            : c.model == 9 ? 4
                                                                           : 6) *
                                                               ModelGeometry(1, c.model, 0, 3);
        const double expected = FirstOnGrid([&](double t) {
            const double pack = c.total - (t + h) - 2 * h - (IsCentreByPass(c.kind) ? h : 0.0);
            const double p = 9.80638 * PackDropForByPass(c.flow, pack, 1, c.model, c.size, 5.0, 0);
            return p >= c.openingFactor * Opening(c.flow, w, t) +
                            Damper(c.flow / c.damperDivisor, c.size / c.damperDivisor, t);
        });
        EXPECT_GT(expected, 100.0);
        EXPECT_LT(expected, 1100.0);
        EXPECT_EQ(ByPassSplitSearch(1, 0, c.total, c.model, c.size, c.kind, c.flow, 5.0, 0), expected);
    }
}

} // namespace
