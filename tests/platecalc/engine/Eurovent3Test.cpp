#include "platecalc/engine/Eurovent3.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Series3Drop.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ostrel;
using namespace ostreltest;

class Eurovent3Test : public EngineTest {};

// Effectiveness of one 1000 mm pack at 1 atm with flow q on both sides, fresh
// air -3 deg C 90 %, exhaust 25 deg C at the given humidity, release code of
// group 6, rating mode 0, area factor 1: the rating conditions written out.
double RatingAt(short modello, short passo, double q, double exhaustUmid) {
    return CalcPackPerformance(Duty{1.0, {q, -3.0, 90.0}, {q, 25.0, exhaustUmid}},
                               PackGeometry{3, modello, State().PlateSide, passo, 0.0, 1000.0}, 1,
                               GroupReleaseCode(6), 0, 1.0, true)
        .efficiency;
}

double Drop(short modello, short passo, double q) {
    return CalcChannelPressureDrop(modello, passo, 1.0, 20.0, 0.0, 20.0, 0.0, q, 1000.0, State().PlateSide,
                                   State().HydraulicDiameter);
}

// Size 6, pitch code 1 (180 plates per metre, 5.5556 mm), 150 Pa. The size-6
// law on 1000 mm at 1 atm and 20 deg C is
//   dp = C x (Q / 3600 / 0.54)^1.738733 x k,
//   k = 34.37 - 2.1475 x 5.5556 = 22.43944,
//   C = (mu(20) / mu(15))^0.3 x 293.14 / 288.14 = 1.021382
// (mu(t) = 0.2342 (t + 273.16)^0.7659 / 1000). dp = 150 at
// v = (150 / (C k))^(1 / 1.738733) = 2.94608 m/s, Q = v x 0.54 x 3600 =
// 5727.18 m3/h; dp(5727) = 149.992, dp(5728) = 150.037: the flow is 5728.
TEST_F(Eurovent3Test, Size6ByHandAndEfficienciesAtTheRatingConditions) {
    double dry = -5.0;
    double wet = -5.0;
    const double q = EuroventRatingSerie3(6, 1, 150.0, dry, wet);
    EXPECT_EQ(q, 5728.0);
    EXPECT_NEAR(Drop(6, 1, 5727.0), 149.992, 1e-3);
    EXPECT_NEAR(Drop(6, 1, 5728.0), 150.037, 1e-3);
    EXPECT_EQ(State().AreaRatingMode, 0);
    EXPECT_EQ(State().PlateSide, 596.0);

    // The two efficiencies are the pack ratings at that flow, differing only
    // by the exhaust humidity (1 % dry, 60 % wet); condensation raises the
    // wet figure.
    EXPECT_DOUBLE_EQ(dry, RatingAt(6, 1, 5728.0, 1.0));
    EXPECT_DOUBLE_EQ(wet, RatingAt(6, 1, 5728.0, 60.0));
    EXPECT_GT(dry, 30.0);
    EXPECT_GT(wet, dry);
    EXPECT_LE(wet, 96.5);
}

// On the other laws (friction law of sizes 2-5, velocity laws of sizes 7 and
// above, double modules) the flow is the smallest whole m3/h whose drop
// exceeds the target, and larger targets never give smaller flows.
TEST_F(Eurovent3Test, FlowIsTheFirstWholeFlowAboveTheTarget) {
    const short sizes[][2] = {{2, 1}, {4, 5}, {7, 2}, {12, 1}, {14, 5}, {20, 5}};
    for (const auto& sp : sizes) {
        double last = 0.0;
        for (const double target : {50.0, 150.0, 150.5, 400.0}) {
            SCOPED_TRACE(testing::Message()
                         << "size " << sp[0] << " pitch " << sp[1] << " target " << target);
            double dry = 0.0;
            double wet = 0.0;
            const double q = EuroventRatingSerie3(sp[0], sp[1], target, dry, wet);
            ASSERT_GT(q, 1.0);
            ASSERT_LT(q, 100000.0);
            EXPECT_EQ(q, std::floor(q));
            EXPECT_LE(Drop(sp[0], sp[1], q - 1.0), target);
            EXPECT_GT(Drop(sp[0], sp[1], q), target);
            EXPECT_GE(q, last);
            last = q;
            EXPECT_GT(dry, 0.0);
            EXPECT_GT(wet, dry);
            EXPECT_LE(wet, 96.5);
        }
    }
}

// The ends of the search: a target of 0 or below is exceeded by the first
// flow (1 m3/h), a target never reached gives the top, 100000 m3/h; both
// still rate the pack with finite efficiencies.
TEST_F(Eurovent3Test, TargetsAtTheEndsOfTheSearch) {
    struct Case {
        double target;
        double flow;
    };
    for (const Case c : {Case{0.0, 1.0}, Case{-20.0, 1.0}, Case{1e12, 100000.0}}) {
        SCOPED_TRACE(c.target);
        ResetEngineState();
        double dry = -5.0;
        double wet = -5.0;
        EXPECT_EQ(EuroventRatingSerie3(4, 1, c.target, dry, wet), c.flow);
        EXPECT_TRUE(std::isfinite(dry) && dry > 0.0 && dry <= 96.5) << dry;
        EXPECT_TRUE(std::isfinite(wet) && wet > 0.0 && wet <= 96.5) << wet;
        EXPECT_DOUBLE_EQ(dry, RatingAt(4, 1, c.flow, 1.0));
    }
}

// Whatever an earlier call left in the module-wide state (another size's
// geometry and frame widths, an area rating mode of 1), the rating reloads
// the size and pitch and uses its own fixed pack, flows and conditions.
TEST_F(Eurovent3Test, IndependentOfTheStateLeftBefore) {
    double dry = 0.0;
    double wet = 0.0;
    const double q = EuroventRatingSerie3(12, 1, 150.0, dry, wet);

    ResetEngineState();
    SetModelGeometry(20);
    SetFrameConstants(20, 0, 0, 0, 4, 1);
    SetPlateGeometry(20, 5, 1);
    State().AreaRatingMode = 1;
    double dry2 = 0.0;
    double wet2 = 0.0;
    EXPECT_EQ(EuroventRatingSerie3(12, 1, 150.0, dry2, wet2), q);
    EXPECT_EQ(dry2, dry);
    EXPECT_EQ(wet2, wet);
    EXPECT_EQ(State().AreaRatingMode, 0);
    EXPECT_EQ(State().PlateSide, 1005.0);
}

// The cut in force is read, not set: a cut changes the pack of a large size
// and stays as it was.
TEST_F(Eurovent3Test, ReadsTheCutInForce) {
    double dry = 0.0;
    double wet = 0.0;
    const double plain = EuroventRatingSerie3(20, 5, 150.0, dry, wet);
    ResetEngineState();
    State().CurrentTaglio = 100.0;
    double dryCut = 0.0;
    double wetCut = 0.0;
    const double cut = EuroventRatingSerie3(20, 5, 150.0, dryCut, wetCut);
    EXPECT_EQ(State().CurrentTaglio, 100.0);
    EXPECT_GT(cut, 1.0);
    EXPECT_NE(cut, plain);
    EXPECT_TRUE(std::isfinite(dryCut) && dryCut > 0.0);
    EXPECT_GT(wetCut, dryCut);
}

// A target that is not a finite number, and a size or pitch the geometry does
// not know, rate nothing: 0 for the flow and both efficiencies, never a NaN.
// A refused target leaves the module-wide geometry as it was.
TEST_F(Eurovent3Test, BadInputRatesNothing) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        short modello;
        short passo;
        double target;
    };
    const Case cases[] = {
        {4, 1, nan}, {4, 1, inf}, {4, 1, -inf},                              // targets
        {1, 1, 150}, {0, 1, 150}, {21, 1, 150}, {-3, 1, 150},                // sizes outside 2-20
        {4, 0, 150}, {4, 9, 150}, {7, 3, 150},  {12, 2, 150}, {20, -1, 150}, // pitches without plates
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "size " << c.modello << " pitch " << c.passo << " target " << c.target);
        ResetEngineState();
        double dry = -5.0;
        double wet = -5.0;
        EXPECT_EQ(EuroventRatingSerie3(c.modello, c.passo, c.target, dry, wet), 0.0);
        EXPECT_EQ(dry, 0.0);
        EXPECT_EQ(wet, 0.0);
    }

    SetModelGeometry(6);
    State().AreaRatingMode = 1;
    double dry = -5.0;
    double wet = -5.0;
    EXPECT_EQ(EuroventRatingSerie3(4, 1, nan, dry, wet), 0.0);
    EXPECT_EQ(State().PlateSide, 596.0);
    EXPECT_EQ(State().AreaRatingMode, 1);
}

} // namespace
