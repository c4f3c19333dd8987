/*
 * Checks the channel geometry tables and the flow laws that go with them against written-out
 * numbers. SetChannelGeometry selects by series and size and writes the Ch fields of the shared
 * EngineState, which the tests read back through State(). Some combinations write only part of
 * those fields or none, so what a test reads can depend on the call before it.
 */
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/SizeCode.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class ChannelGeometry : public EngineTest {};

TEST_F(ChannelGeometry, TableBySeriesAndSize) {
    struct Case {
        short series, size;
        double plate, net, thickness;
        short perMetre;
        double pitch;
        short channels;
        double diameter;
    };
    // The pitch is 1000 mm over the plates per metre, for example 1000 / 667 = 1.49925 mm for
    // series 10 size 3.
    const Case cases[] = {
        {10, 3, 300, 260, 0.1, 667, 1.4992503748125936, 24, 2.494239650438386},
        {10, 4, 400, 340, 0.12, 444, 2.2522522522522523, 23, 3.460585852590427},
        {10, 5, 500, 440, 0.12, 392, 2.5510204081632653, 29, 3.909015761711118},
        {11, 6, 600, 540, 0.12, 378, 2.6455026455026456, 35, 4.048315589570942},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << "/" << c.size);
        EXPECT_EQ(SetChannelGeometry(c.series, c.size), c.size);
        const EngineState& st = State();
        EXPECT_EQ(st.ChPlateSize, c.plate);
        EXPECT_EQ(st.ChNetWidth, c.net);
        EXPECT_EQ(st.ChPlateThickness, c.thickness);
        EXPECT_EQ(st.ChPlatesPerMetre, c.perMetre);
        EXPECT_EQ(st.ChPitchMm, c.pitch);
        EXPECT_EQ(st.ChChannelsPerGap, c.channels);
        EXPECT_NEAR(st.ChHydraulicDiameter, c.diameter, 1e-12);
    }
    // The state still holds the last case of the loop, so 333 belongs to series 11 size 6.
    EXPECT_EQ(State().ChFreeHeight, 333.0);
}

TEST_F(ChannelGeometry, Series11Size3KeepsThePreviousCorrugation) {
    SetChannelGeometry(10, 5);
    const double diameter = State().ChHydraulicDiameter;
    // This call replaces plate count, pitch, free height and net width, but the 29 channels and
    // the diameter remain from series 10 size 5. Without the first call they would have no defined
    // origin here.
    EXPECT_EQ(SetChannelGeometry(11, 3), 3);
    const EngineState& st = State();
    EXPECT_EQ(st.ChWaveLength, 17.0);
    EXPECT_EQ(st.ChChannelsPerGap, 29);
    EXPECT_EQ(st.ChHydraulicDiameter, diameter);
    EXPECT_EQ(st.ChPlatesPerMetre, 556);
    EXPECT_EQ(st.ChPitchMm, 1.7985611510791366);
    EXPECT_EQ(st.ChFreeHeight, 162.0);
    EXPECT_EQ(st.ChNetWidth, 260.0);
}

TEST_F(ChannelGeometry, UnknownSizesWriteNothing) {
    SetChannelGeometry(10, 4);
    EXPECT_EQ(SetChannelGeometry(10, 7), 0);
    // Series 11 hands an unknown size back unchanged where series 10 returns 0, so a nonzero
    // result does not prove that a geometry was written.
    EXPECT_EQ(SetChannelGeometry(11, 7), 7);
    EXPECT_EQ(SetChannelGeometry(2, 3), 0);
    EXPECT_EQ(State().ChPlateSize, 400.0);
    EXPECT_EQ(Series10PlatesPerMetre(2), 0);
    EXPECT_EQ(Series10PlatesPerMetre(6), 378);
    // The series-10 plate count overwrites a series-11 geometry.
    SetChannelGeometry(11, 3);
    EXPECT_EQ(Series10PlatesPerMetre(3), 667);
    EXPECT_EQ(State().ChPitchMm, 1.4992503748125936);
}

TEST_F(ChannelGeometry, VelocityCountsAnOddPlateCountPlusOne) {
    // 667 plates per metre: 4.5 mm give 3.0015 plates, counted as 4, the same
    // as 6 mm (4.002 plates); 4 plates x 24 channels / 2 = 48 channels a side.
    const double area = ChannelArea2(6.25, 1.4992503748125936, 0.1, 3, 2) / 1000000.0;
    // The area is converted from mm2 to m2, and 360 per hour is 0.1 per second, shared by 48
    // channels.
    const double expected = 360.0 / 3600.0 / (area * 48);
    EXPECT_DOUBLE_EQ(ChannelVelocity(360, 10, 3, 1, 4.5), expected);
    EXPECT_DOUBLE_EQ(ChannelVelocity(360, 10, 3, 1, 6.0), expected);

    SetChannelGeometry(11, 4);
    // Series 11 uses a fixed factor per size instead of counting channels: 1 per second over 1 m
    // of pack times 0.215.
    EXPECT_DOUBLE_EQ(ChannelVelocity(3600, 11, 4, 1, 1000), 1.0 / 0.215);
    EXPECT_EQ(ChannelVelocity(3600, 2, 4, 1, 1000), 0.0);
}

TEST_F(ChannelGeometry, FrictionAndNusselt) {
    EXPECT_DOUBLE_EQ(ChannelFriction(3, 1000), (0.06201 + 0.0376) * 1.05);
    EXPECT_DOUBLE_EQ(ChannelFriction(5, 1000), (0.095744 + 0.0692) * 0.93);
    EXPECT_DOUBLE_EQ(ChannelFriction(6, 1000), (0.048971 + 0.0915) * 1.03);
    EXPECT_EQ(ChannelFriction(7, 1000), 0.0);
    EXPECT_DOUBLE_EQ(ChannelNusselt(10, 3, 1000, 20), 1.375 * 0.1222 * std::pow(1000.0, 0.5311));
    EXPECT_DOUBLE_EQ(ChannelNusselt(10, 6, 1000, 20), 1.36 * 0.1362 * std::pow(1000.0, 0.581));
    EXPECT_EQ(ChannelNusselt(11, 4, 1000, 20), 0.0);
}

} // namespace
