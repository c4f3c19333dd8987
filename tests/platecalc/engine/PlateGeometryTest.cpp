/*
 * Checks the routines that fill the shared engine state with the dimensions of a plate, its
 * channels and its frame. The cut is read by SetModelGeometry, so it has to be in the state before
 * that call; plate and frame routines then build on what the call left there. Values persist from
 * one call to the next, and several tests rely on exactly that, so the order of calls within a
 * test matters.
 */
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/SizeCode.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;
using namespace ostreltest;

class PlateGeometry : public EngineTest {};

// The cut halves only some double sizes: 16 goes from 1610 mm and 32 channels to 805 mm and 16,
// while 17 stays whole. Size 20 also returns 19 when cut. For 7 and 14 the cut just lowers the
// by-pass height by 150.
TEST_F(PlateGeometry, ModelGeometryBySizeAndCut) {
    struct Case {
        short size;
        double taglio;
        short ret;
        double side;
        short channels;
        char dbl, split;
        double byPassHeight, code2, code3, byPassFrame;
    };
    const Case cases[] = {
        {2, 0, 2, 200, 4, 0, 0, 0, 20, 20, 20},          {6, 0, 6, 596, 10, 0, 0, 510, 20, 20, 20},
        {7, 0, 7, 705, 14, 0, 0, 610, 30, 30, 30},       {7, 100, 7, 705, 14, 0, 0, 460, 30, 30, 30},
        {12, 0, 12, 1005, 20, 0, 0, 910, 40, 40, 40},    {12, 100, 12, 1005, 20, 0, 0, 910, 40, 30, 30},
        {14, 0, 14, 1410, 28, 1, 0, 610, 30, 30, 30},    {14, 100, 14, 1410, 28, 1, 0, 460, 30, 30, 30},
        {16, 0, 16, 1610, 32, 1, 0, 710, 30, 30, 30},    {16, 100, 16, 805, 16, 1, 1, 710, 30, 30, 30},
        {17, 100, 17, 1710, 34, 1, 0, 760, 30, 30, 30},  {20, 0, 20, 2410, 48, 1, 0, 1010, 40, 40, 40},
        {20, 100, 19, 1205, 24, 1, 1, 1010, 40, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " cut " << c.taglio);
        ResetEngineState();
        // Must stand between the reset and SetModelGeometry: earlier it would be lost, later it
        // would come too late to affect the geometry.
        State().CurrentTaglio = c.taglio;
        EXPECT_EQ(SetModelGeometry(c.size), c.ret);
        const EngineState& st = State();
        EXPECT_EQ(st.PlateSide, c.side);
        EXPECT_EQ(st.ChannelsPerPlate, c.channels);
        EXPECT_EQ(st.DoubleModuleFlag, c.dbl);
        EXPECT_EQ(st.SplitPackFlag, c.split);
        EXPECT_EQ(st.ByPassHeight, c.byPassHeight);
        EXPECT_EQ(st.FrameWidthByCode[1], c.code2);
        EXPECT_EQ(st.FrameWidthByCode[2], c.code3);
        EXPECT_EQ(st.ByPassFrameWidth, c.byPassFrame);
    }
}

TEST_F(PlateGeometry, OutsideTwoToTwentyGivesZero) {
    // Nonzero values are planted first, so the zeros below prove that a rejected size still clears
    // these fields and does not merely return early.
    State().HydraulicDiameter = 5;
    State().SplitPackFlag = 1;
    EXPECT_EQ(SetModelGeometry(1), 0);
    EXPECT_EQ(State().SplitPackFlag, 0);
    EXPECT_EQ(SetModelGeometry(21), 0);
    EXPECT_EQ(SetPlateGeometry(1, 1, 0), 0);
    EXPECT_EQ(State().HydraulicDiameter, 0.0);
    State().HydraulicDiameter = 5;
    EXPECT_EQ(SetPlateGeometry(21, 1, 0), 0);
    EXPECT_EQ(State().HydraulicDiameter, 0.0);
}

TEST_F(PlateGeometry, LargeSizesKeepValuesOfTheLastSmallSize) {
    SetModelGeometry(7); // before any small size: 0
    EXPECT_EQ(State().EdgeStrip[1], 0.0);
    EXPECT_EQ(State().EdgeAllowance[1], 0.0);
    EXPECT_EQ(State().FrameWidthByCode[0], 0.0);
    SetModelGeometry(6);
    // Size 9 does not write the second strip and allowance or the first frame width, so 30, 2.0
    // and 1.0 are still those of size 6. The result for a large size therefore depends on the
    // calls before it.
    SetModelGeometry(9);
    EXPECT_EQ(State().EdgeStrip[0], 43.0);
    EXPECT_EQ(State().EdgeStrip[1], 30.0);
    EXPECT_EQ(State().EdgeAllowance[0], 2.5);
    EXPECT_EQ(State().EdgeAllowance[1], 2.0);
    EXPECT_EQ(State().FrameWidthByCode[0], 1.0);
}

TEST_F(PlateGeometry, PlateThicknessBySizeAndPitch) {
    // -1: the previous thickness (0.77 here) stays.
    struct Case {
        short size, pitch, xs;
        double thickness;
    };
    const Case cases[] = {
        {4, 4, 1, 0.12}, {6, 4, 0, 0.15},  {6, 5, 0, 0.12},  {6, 10, 0, -1}, {6, 10, 1, 0.2},
        {7, 10, 0, -1},  {7, 11, 0, 0.15}, {14, 3, 0, 0.15}, {9, 3, 0, 0.2}, {9, 8, 0, 0.15},
        {9, 10, 0, -1},  {20, 11, 0, -1},  {15, 1, 1, 0.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " pitch " << c.pitch << " xs " << c.xs);
        ResetEngineState();
        SetModelGeometry(c.size);
        // Planted after SetModelGeometry, so that only SetPlateGeometry can change it before the
        // check. For size 6 pitch 10, for example, 0.77 survives without XS, but with XS it
        // becomes 0.2.
        State().PlateThickness[0] = 0.77;
        SetPlateGeometry(c.size, c.pitch, c.xs);
        EXPECT_EQ(State().PlateThickness[0], c.thickness < 0 ? 0.77 : c.thickness);
    }
}

TEST_F(PlateGeometry, HydraulicDiameterAndPitch) {
    SetModelGeometry(4);
    EXPECT_EQ(SetPlateGeometry(4, 1, 0), 4);
    EXPECT_DOUBLE_EQ(State().PlatePitch, 1000.0 / 240);
    EXPECT_NEAR(State().HydraulicDiameter, 6.35819355959949, 1e-12);

    SetModelGeometry(7);
    // Unlike SetPlateGeometry, which returns the size, this one returns the hydraulic diameter
    // itself.
    EXPECT_NEAR(SetGeometryAndDiameter(7, 1, 0), 7.724001042678888, 1e-12);
    EXPECT_NEAR(State().ChannelArea, 184.10554945054943, 1e-12);
}

TEST_F(PlateGeometry, FrameConstantsAndFaceHeight) {
    SetModelGeometry(14);
    EXPECT_EQ(SetFrameConstants(14, 0, 0, 0, 3, 0), 14);
    // Side plus k allowances less k strips, with k = 4 for this double size: 1410 + 10 - 172 =
    // 1248.
    EXPECT_EQ(State().FaceHeight, 1410 + 4 * 2.5 - 4 * 43);
    EXPECT_EQ(State().FrameWidth, 30.0);
    EXPECT_EQ(State().FrameWidthSmall, 1.0);

    // A split pack uses k = 2.
    State().CurrentTaglio = 100;
    // Has to be repeated after the cut changes: it supplies both the side of 805 and the split
    // flag that brings k down to 2, giving 805 + 5 - 86 = 724.
    SetModelGeometry(16);
    SetFrameConstants(16, 0, 0, 0, 2, 0);
    EXPECT_EQ(State().FaceHeight, 805 + 2 * 2.5 - 2 * 43);

    // Force 1 ignores the code.
    State().CurrentTaglio = 0;
    SetModelGeometry(12);
    // SetModelGeometry has just set the by-pass frame width of size 12 to 40; the forced call
    // replaces it with 20 as well as setting the frame width.
    SetFrameConstants(12, 0, 0, 0, 1, 1);
    EXPECT_EQ(State().FrameWidth, 20.0);
    EXPECT_EQ(State().ByPassFrameWidth, 20.0);

    // RF on a small size: its own strip, allowance and small frame width.
    SetModelGeometry(6);
    SetFrameConstants(6, 0, 1, 0, 2, 0);
    // The RF option takes the second strip and allowance, which size 6 does set: 596 + 4 - 60 =
    // 540.
    EXPECT_EQ(State().FaceHeight, 596 + 2 * 2.0 - 2 * 30);
    EXPECT_EQ(State().FrameWidth, 20.0);
    EXPECT_EQ(State().FrameWidthSmall, 1.5);

    // An unknown code leaves the widths.
    State().FrameWidth = 9;
    SetFrameConstants(6, 0, 0, 0, 7, 0);
    EXPECT_EQ(State().FrameWidth, 9.0);
}

TEST_F(PlateGeometry, SplitPackForCut) {
    SetSplitPackForCut(2, 15, 1);
    EXPECT_EQ(State().SplitPackFlag, 1);
    SetSplitPackForCut(2, 14, 1);
    // With the first argument at 2 and the last at 1, the split begins between 14 and 15. This
    // call follows one that set the flag, so it also shows that the flag is actively cleared.
    EXPECT_EQ(State().SplitPackFlag, 0);
    SetSplitPackForCut(1, 3, 2);
    EXPECT_EQ(State().SplitPackFlag, 1);
    SetSplitPackForCut(1, 16, 3);
    EXPECT_EQ(State().SplitPackFlag, 1);
}

} // namespace
