/*
 * Checks how a size code turns into dimensions, how a dimension is turned back into a code, and
 * the plate counts, channel figures and stored settings that go with them. The dimension table
 * also explains the reverse search, whose mode 0 cases agree with the outer dimensions listed
 * there. LargeChannelDiameter and the setters work through the shared engine state, so their
 * fields are filled or read around the call.
 */
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/EngineState.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class SizeCode : public EngineTest {};

TEST_F(SizeCode, DimensionsAndDerivedCodes) {
    struct Case {
        short code;
        double side, outer, height, dStrip, strip;
        short half, half9;
    };
    // Code 14 doubles code 7 in outer dimension (2 x 705 = 1410) and height (2 x 571 = 1142) but
    // keeps its plate side, and HalfModuleCode leads back from 14 to 7. HalfModuleCode9 instead
    // lowers 7 and 11 by 5 and leaves 14 alone. Code 21 has no dimensions, yet both half codes
    // return it unchanged.
    const Case cases[] = {
        {1, 0, 0, 0, 0, 0, 1, 1},
        {2, 200, 200, 0, 20, 20, 2, 2},
        {6, 596, 600, 0, 30, 20, 6, 6},
        {7, 705, 705, 571, 43, 30, 7, 2},
        {11, 905, 905, 0, 43, 30, 11, 6},
        {13, 1205, 1205, 0, 43, 40, 13, 13},
        {14, 705, 1410, 1142, 43, 30, 7, 14},
        {20, 1205, 2410, 0, 43, 40, 13, 20},
        {21, 0, 0, 0, 0, 0, 21, 21},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(PlateSideOf(c.code), c.side);
        EXPECT_EQ(OuterDimension(c.code), c.outer);
        EXPECT_EQ(HeightPart(c.code), c.height);
        EXPECT_EQ(QuotaDStrip(c.code), c.dStrip);
        EXPECT_EQ(FrameStripWidth(c.code), c.strip);
        EXPECT_EQ(HalfModuleCode(c.code), c.half);
        EXPECT_EQ(HalfModuleCode9(c.code), c.half9);
    }
    EXPECT_DOUBLE_EQ(Diagonal(5, 1), 500 * std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(Diagonal(5, 2), 500 * std::sqrt(2.0) + 34);
    EXPECT_EQ(Depth(9, 2), 930);
    EXPECT_EQ(FrameStripWidthBySeries(3, 19), 40);
    EXPECT_EQ(FrameStripWidthBySeries(9, 1), 20);
    EXPECT_EQ(FrameStripWidthBySeries(9, 10), 40);
    EXPECT_EQ(FrameStripWidthBySeries(9, 7), 30);
    // The sides are in millimetres and the area in square metres: 3600 / (0.5 x 0.4) = 18000.
    EXPECT_DOUBLE_EQ(PerArea(3600, 500, 400), 18000);
}

TEST_F(SizeCode, SizeCodeForDimension) {
    struct Case {
        short first, last, mode;
        double x;
        short code, flag;
    };
    // The result is the largest code in the range that does not exceed x, and the flag marks an
    // exact match: 1204 gives 12, 1205 gives 13 with flag 1. In mode 1, 720 stops at code 5, whose
    // diagonal is about 707.1, although the outer dimension of code 6 is only 600.
    const Case cases[] = {
        {7, 13, 0, 900, 10, 0},
        {7, 13, 0, 905, 11, 1},
        {7, 13, 0, 700, 0, 0},
        {7, 13, 0, 1205, 13, 1},
        {7, 13, 0, 5000, 13, 0},
        {7, 13, 0, 1204, 12, 0},
        {2, 6, 1, 720, 5, 0},
        {21, 22, 0, 100, 0, 0},
        // Even the first code is larger: the flag compares with that code's dimension.
        {7, 13, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        short flag = -1;
        EXPECT_EQ(SizeCodeForDimension(c.first, c.last, c.mode, c.x, 1, flag), c.code);
        EXPECT_EQ(flag, c.flag);
    }
}

TEST_F(SizeCode, PlatePitchAndEvenPlateCount) {
    // Size 4, pitch code 5: 320 plates per metre.
    EXPECT_DOUBLE_EQ(PlatePitchOf(4, 5), 3.125);
    EXPECT_EQ(PlatePitchOf(7, 3), 0.0);    // no plates for this code
    EXPECT_EQ(PlateCountOf(4, 5, 55), 18); // 17.6 plates: 17, raised to 18
    EXPECT_EQ(PlateCountOf(4, 5, 50), 16);
    // A pitch of 0 must give no plates instead of being divided by.
    EXPECT_EQ(PlateCountOf(7, 3, 1000), 0);
}

TEST_F(SizeCode, ChannelDiameters) {
    // Size 4, pitch 1 (4.1667 mm), thickness 0.12, half period 25, widths 22.5 / 3.
    EXPECT_NEAR(ChannelArea2(25, 1000.0 / 240, 0.12, 22.5, 3), 150.73833333333334, 1e-12);
    EXPECT_NEAR(ChannelDiameter(25, 1000.0 / 240, 0.12, 22.5, 3), 6.35819355959949, 1e-12);
    EXPECT_DOUBLE_EQ(SlantLength(5, 1, 13, 7), std::sqrt(4.0 + 9.0));

    // LargeChannelDiameter takes no arguments: all six fields are set first, and ChannelArea is
    // read only after the call that writes it.
    EngineState& st = State();
    st.PlatePitch = 1000.0 / 182;
    st.PlateThickness[0] = 0.15;
    st.PlateThickness[1] = 0.5;
    st.ChannelPeriod = 50;
    st.ChannelTopWidth = 23.6;
    st.ChannelBottomWidth = 3.8;
    EXPECT_NEAR(LargeChannelDiameter(), 7.724001042678888, 1e-12);
    EXPECT_NEAR(st.ChannelArea, 184.10554945054943, 1e-12);
}

TEST_F(SizeCode, SetTaglioKeepsOnlyCutsFrom50To250) {
    struct Case {
        double x, stored;
        char split;
    };
    const Case cases[] = {{49.9, 0, 0}, {250.1, 0, 0}, {50, 50, 1}, {250, 250, 1}, {120, 120, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        // The flag is raised before each cut so that a refused one is seen to clear it. The limits
        // 50 and 250 are themselves accepted.
        State().SplitPackFlag = 1;
        SetTaglio(c.x);
        EXPECT_EQ(State().CurrentTaglio, c.stored);
        EXPECT_EQ(State().SplitPackFlag, c.split);
    }
    SetWespValue(3.5);
    SetOrigin840Flag(1);
    EXPECT_EQ(State().WespValue, 3.5);
    EXPECT_EQ(State().Origin840Flag, 1);
}

} // namespace
