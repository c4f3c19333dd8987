// The by-pass path drop and the searches of the series-3 sizes, each
// checked against a plain scan of the lengths it steps over.
#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/DecimalSearch.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/Series3Drop.h"
#include "platecalc/engine/SizeCode.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class ByPassSearchTest : public EngineTest {
protected:
    static void Load(short size, short pitch) {
        SetModelGeometry(size);
        SetPlateGeometry(size, pitch, 0);
        SetFrameConstants(size, 0, 0, 0, 1, 0);
    }
};

// First length on the searches' 0.1 mm grid above 100 mm at which the
// condition holds, rounded to 10 mm; 1100 when none does.
template <class Holds> double FirstOnGrid(Holds holds) {
    for (int i = 1; i <= 10000; ++i) {
        const double t = 100.0 + i / 10.0;
        if (holds(t)) {
            return 10.0 * std::trunc(t / 10.0 + 0.5);
        }
    }
    return 1100.0;
}

double PathByHand(double flow, double b, short passageModel, short kind) {
    const bool dbl = State().DoubleModuleFlag == 1;
    // The face loss in the order it is written: 0.6 x vf^2 x 1.2 x 0.5 + ...
    const double vf = FaceVelocity(flow, b);
    const double vf2 = vf * vf;
    double face = 0.6 * vf2 * 1.2 * 0.5 + 0.4 * vf2 * 1.2 * 0.5;
    if (dbl) {
        face *= 1.7;
    }
    const double vb = ByPassPassageVelocity(flow / (dbl ? 2.0 : 1.0), passageModel, b, kind);
    return 0.1776 * std::pow(vb, 2.27) + face;
}

double DryDrop(short size, double flow, double pack) {
    return CalcChannelPressureDrop(size, 1, 1.0, 20.0, 0.0, 20.0, 0.0, flow, pack, State().PlateSide, 0.0);
}

TEST_F(ByPassSearchTest, PathDropSingleAndDoubleModule) {
    Load(8, 1);
    ASSERT_EQ(State().DoubleModuleFlag, 0);
    // Equal to the last digit: the drop is a recorded figure.
    for (double q : {3000.0, 3100.0, 3700.0, 4100.0}) {
        EXPECT_EQ(ByPassPathPressureDrop(q, 300, 8, 1), PathByHand(q, 300, 8, 1)) << q;
        EXPECT_EQ(ByPassPathPressureDrop(q, 300, 8, 3), PathByHand(q, 300, 8, 3)) << q;
    }
    Load(15, 1);
    ASSERT_EQ(State().DoubleModuleFlag, 1);
    for (double q : {6000.0, 6300.0, 7100.0}) {
        EXPECT_EQ(ByPassPathPressureDrop(q, 300, 15, 1), PathByHand(q, 300, 15, 1)) << q;
    }
}

TEST_F(ByPassSearchTest, SearchesAgainstAScan) {
    struct Case {
        short size, kind;
        double flow, length;
    };
    const Case cases[] = {{8, 1, 4000, 1400}, {8, 3, 4000, 1400}, {15, 1, 9000, 1600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << "/" << c.kind);
        Load(c.size, 1);
        const EngineState& s = State();
        const short half = s.DoubleModuleFlag == 1 ? HalfModuleCode(c.size) : c.size;
        const double centre = IsCentreByPass(c.kind) ? s.ByPassFrameWidth : 0.0;

        // Pack and by-pass share the total length.
        const double c1 = c.length - s.FrameWidth - s.ByPassFrameWidth;
        auto pack1 = [&](double b) { return c1 - b - s.FrameWidth - centre; };
        const double expected1 = FirstOnGrid([&](double b) {
            return PathByHand(c.flow, b, half, c.kind) <= DryDrop(c.size, c.flow, pack1(b));
        });
        double pack = -1;
        EXPECT_EQ(ByPassLengthForTotal(1.0, 20.0, c.length, c.size, 1, c.kind, c.flow, 0.0, pack), expected1);
        EXPECT_EQ(pack, pack1(expected1));
        EXPECT_EQ(State().PlateCount, PlateCountOf(c.size, 1, pack));

        // The full-size passage.
        const double c2 = c.length - 2 * s.FrameWidth - s.ByPassFrameWidth - centre;
        const double expected2 = FirstOnGrid([&](double b) {
            return PathByHand(c.flow, b, c.size, c.kind) <= DryDrop(c.size, c.flow, c2 - b);
        });
        EXPECT_EQ(ByPassLengthForTotalFullSize(1.0, 20.0, c.length, c.size, 1, c.kind, c.flow, 0.0, pack),
                  expected2);
        EXPECT_EQ(pack, c2 - expected2);

        // A given pack length.
        const double dp = DryDrop(c.size, c.flow, c.length);
        const double expected3 =
            FirstOnGrid([&](double b) { return PathByHand(c.flow, b, half, c.kind) <= dp; });
        EXPECT_EQ(PackByPassLengthSearch(1.0, 20.0, c.size, 1, c.length, c.kind, c.flow, 0.0), expected3);
        for (double e : {expected1, expected2, expected3}) {
            EXPECT_GT(e, 100.0);
            EXPECT_LT(e, 1100.0);
        }
    }
}

TEST_F(ByPassSearchTest, SearchesEndAtBothEnds) {
    Load(8, 1);
    // A tiny flow holds at the first trial; a pack far longer than the
    // by-pass never does.
    EXPECT_EQ(PackByPassLengthSearch(1.0, 20.0, 8, 1, 50, 1, 10, 0.0), 100.0);
    EXPECT_EQ(PackByPassLengthSearch(1.0, 20.0, 8, 1, 1.0e6, 1, 4000, 0.0), 1100.0);
    EXPECT_EQ(PackByPassLengthSearch(1.0, 20.0, 8, 1, 1400, 1, std::nan(""), 0.0), 1100.0);
}

TEST_F(ByPassSearchTest, MinPackLengthForDrop) {
    Load(8, 1);
    // The exhaust side has the larger flow: 25 deg C, 40 %, cooled 70 % of
    // the way to -5.
    const double t = 25.0, tOut = 25.0 + (-5.0 - 25.0) * 0.7;
    const double phiOut = RelHumidityFromHumidityRatio(1.0, tOut, HumidityRatio(1.0, t, 0.4));
    auto drop = [&](double l) {
        return CalcChannelPressureDrop(8, 1, 1.0, t, 40.0, tOut, phiOut, 5000, l, State().PlateSide,
                                       State().HydraulicDiameter);
    };
    EXPECT_EQ(MinPackLengthForDrop(8, 1, Duty{1.0, {4000, -5, 80}, {5000, 25, 40}}, drop(100.0), 70, 2000),
              100.0);
    const double limit = drop(900.0);
    const double l = MinPackLengthForDrop(8, 1, Duty{1.0, {4000, -5, 80}, {5000, 25, 40}}, limit, 70, 2000);
    EXPECT_LE(drop(l), limit);
    EXPECT_GT(drop(l - 1900.0 / 10000.0), limit);
    EXPECT_NEAR(l, 900.0, 0.2);
    // A split pack rates half the flow.
    State().SplitPackFlag = 1;
    EXPECT_LT(MinPackLengthForDrop(8, 1, Duty{1.0, {4000, -5, 80}, {5000, 25, 40}}, limit, 70, 2000), l);
    State().SplitPackFlag = 0;
    // Limits no length within the available one reaches: an answer the
    // caller refuses (above the available length), at once.
    const auto start = std::chrono::steady_clock::now();
    for (double bad : {0.0, -10.0, drop(2100.0), std::nan("")}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(MinPackLengthForDrop(8, 1, Duty{1.0, {4000, -5, 80}, {5000, 25, 40}}, bad, 70, 2000),
                  4000.0);
    }
    EXPECT_EQ(MinPackLengthForDrop(8, 1, Duty{1.0, {4000, -5, 80}, {5000, 25, 40}}, 0.0, 70, 80), 200.0);
    EXPECT_EQ(MinPackLengthForDrop(8, 1, Duty{1.0, {4000, -5, 80}, {5000, 25, 40}}, 0.0, 70, 0), 200.0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
}

TEST_F(ByPassSearchTest, ChannelFlowForPressureDrop) {
    Load(8, 1);
    auto drop = [&](double q) {
        return CalcChannelPressureDrop(8, 1, 1.0, 20.0, 0.0, 20.0, 0.0, q, 1000, State().PlateSide, 0.0);
    };
    const double target = drop(3456.5);
    const double q = ChannelFlowForPressureDrop(8, 1, 1.0, 1000, State().PlateSide, 0.0, target);
    EXPECT_EQ(q, 3457.0);
    EXPECT_LE(drop(q - 1), target);
    EXPECT_GT(drop(q), target);
    // A target no flow reaches: the search's largest answer.
    EXPECT_EQ(ChannelFlowForPressureDrop(8, 1, 1.0, 1000, State().PlateSide, 0.0, 1.0e12), 100000.0);
    EXPECT_EQ(ChannelFlowForPressureDrop(8, 1, 1.0, 1000, State().PlateSide, 0.0, -1.0), 1.0);
}

TEST_F(ByPassSearchTest, CandidateTotalLength) {
    Load(8, 1);
    // No by-pass, and a given by-pass of 300 mm of a centre kind, rounded
    // to 50 mm with the frame widths of the side-panel code reloaded.
    for (short kind : {0, 3}) {
        SCOPED_TRACE(kind);
        const double total = CandidateTotalLength(8, 1, 1, Duty{1.0, {4000, -5, 0.0}, {5000, 25, 0.0}}, 0, 0,
                                                  0, kind, 1, 300, 1234, 50, 10, 10);
        const double b = kind == 0 ? 0.0 : 300.0;
        EXPECT_EQ(total, 50.0 * std::trunc((ConvertLength(0, 1234, kind, b, State().FrameWidth,
                                                          State().ByPassFrameWidth) +
                                            25.0) /
                                           50.0));
    }
    // The by-pass side's flow and temperature size a missing by-pass.
    const double b = PackByPassLengthSearch(1.0, 25, 8, 1, 1234, 1, 5000, State().HydraulicDiameter);
    const double total = CandidateTotalLength(8, 1, 1, Duty{1.0, {4000, -5, 0.0}, {5000, 25, 0.0}}, 0, 0, 0,
                                              1, 1, 0, 1234, 1, 10, 10);
    EXPECT_EQ(total,
              std::trunc(ConvertLength(0, 1234, 1, b, State().FrameWidth, State().ByPassFrameWidth) + 0.5));
}

} // namespace

namespace {

// The length refinement's steps are divided from the span (span / 100, not
// span / 10 / 10): the trials, and so the answer, differ in their last
// digits. Expected figures from the literal steps in a separate calculation.
TEST(DecimalRefine, StepsAreDividedFromTheSpan) {
    struct Case {
        double span, threshold, expected;
    };
    const Case cases[] = {
        {1812.7, 155.4504622449225, 155.46862000000004},
        {1989.3, 191.94136457934036, 192.1045899999999},
    };
    for (const Case& c : cases) {
        const double t = c.threshold;
        EXPECT_EQ(ostrel::DecimalRefine(100.0, c.span, [t](double x) { return x >= t; }), c.expected);
    }
}

TEST(DecimalFlowSearch, GivesTheFirstWholeFlowThatHolds) {
    // q >= 12346: passes of 10000, 1000, 100, 10 and 1 stop at 20000, 13000,
    // 12400, 12350 and 12346 and step back to 12345; plus 1 gives 12346.
    // A condition that never holds runs to 99999 + 1; one that always holds
    // steps back to 0 each pass: 0 + 1.
    struct Case {
        double threshold, expected;
    };
    const Case cases[] = {{12346.0, 12346.0}, {1.0e12, 100000.0}, {-1.0, 1.0}};
    for (const Case& c : cases) {
        const double t = c.threshold;
        EXPECT_EQ(ostrel::DecimalFlowSearch([t](double q) { return q >= t; }), c.expected) << t;
    }
}

} // namespace
