/*
 * Pins the by-pass frame values, the widths and lengths worked out with them and the split of a
 * length into modules to exact figures. The frame values sit in a loaded set that outlasts the
 * call, so in the first test the order of calls decides what is read.
 */
#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/EngineState.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ostrel;
using namespace ostreltest;

class ByPassDropTest : public EngineTest {};

TEST_F(ByPassDropTest, FrameValueSetsBySelectorAndSize) {
    const double one[9] = {0, 9, 8, 0.25, 0.75, 50, 50, 30, 32.5};
    const double other[9] = {-10, -6, -7, 0.25, 0.75, 20, 20, 30, 32.5};
    for (short i = 0; i < 9; ++i) {
        EXPECT_EQ(ByPassFrameValue(i, 1, 5), one[i]) << i;
        EXPECT_EQ(ByPassFrameValue(i, 0, 5), other[i]) << i;
        EXPECT_EQ(ByPassFrameValue(i, 2, 20), other[i]) << i;
    }
    // Outside size codes 2-20 the set loaded last stays.
    ByPassFrameValue(0, 1, 5);
    // Item 0 is 0 in the set of selector 1 and -10 in the other, so 0 shows that size code 21
    // loaded nothing.
    EXPECT_EQ(ByPassFrameValue(0, 0, 21), 0.0);
    EXPECT_EQ(ByPassFrameValue(1, 0, 1), 9.0);
    ByPassFrameValue(0, 0, 5);
    EXPECT_EQ(ByPassFrameValue(1, 0, 1), -6.0);
    // Selector 1 loads its set for every size code.
    EXPECT_EQ(ByPassFrameValue(1, 1, 1), 9.0);
    // An index just past either end of the nine items gives 0.
    EXPECT_EQ(ByPassFrameValue(-1, 1, 5), 0.0);
    EXPECT_EQ(ByPassFrameValue(9, 1, 5), 0.0);
}

TEST_F(ByPassDropTest, PassageAndOpeningWidths) {
    // Selector 0: 14 mm narrower for centre kinds, 17 mm for the others.
    EXPECT_EQ(ByPassPassageWidth(8, 0, 300.0, true), 286.0);
    EXPECT_EQ(ByPassPassageWidth(8, 0, 300.0, false), 283.0);
    // The widths agree with the frame items: 300 + 2 x 8 for centre kinds, 300 + 0 + 8 for the
    // others; the opening is 300 + 0 + 9.
    EXPECT_EQ(ByPassPassageWidth(8, 1, 300.0, true), 316.0);
    EXPECT_EQ(ByPassPassageWidth(8, 1, 300.0, false), 308.0);
    EXPECT_EQ(ByPassOpeningWidth(8, 1, 300.0), 309.0);
    EXPECT_EQ(ByPassOpeningWidth(8, 0, 300.0), 284.0);
}

TEST_F(ByPassDropTest, ConvertLengthBothWays) {
    // Mode 0 adds 2f, plus by-pass and g, or 2g for kind 3: 1000 + 60 + 200 + 50 = 1310. Mode 1
    // takes the same off; mode 2 gives 0.
    struct Case {
        short mode, kind;
        double length, expected;
    };
    // f = 30, g = 25, by-pass length 200.
    const Case cases[] = {
        {0, 0, 1000, 1060}, {0, 3, 1000, 1310}, {0, 1, 1000, 1285}, {1, 0, 1060, 1000},
        {1, 3, 1310, 1000}, {1, 1, 1285, 1000}, {2, 1, 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << "/" << c.kind);
        EXPECT_EQ(ConvertLength(c.mode, c.length, c.kind, 200.0, 30.0, 25.0), c.expected);
    }
}

TEST_F(ByPassDropTest, SplitIntoModulesSmallestCount) {
    struct Case {
        short modello;
        double length;
        short n;
        double each;
    };
    // A module may reach its limit exactly, 2000 for model 5 and 1440 for model 6: 4321 / 3 is
    // above 1440, so four.
    const Case cases[] = {
        {5, 2000, 1, 2000}, {5, 2000.5, 2, 1000.25}, {5, 6000, 3, 2000},
        {6, 1440, 1, 1440}, {6, 1441, 2, 720.5},     {6, 4321, 4, 1080.25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modello << "/" << c.length);
        double each = -1.0;
        EXPECT_EQ(SplitIntoModules(c.modello, c.length, each), c.n);
        EXPECT_EQ(each, c.each);
    }
    // A length that is not finite ends with no count instead of counting on.
    for (double bad : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        double each = -1.0;
        EXPECT_EQ(SplitIntoModules(5, bad, each), 0);
        EXPECT_EQ(each, 0.0);
    }
}

} // namespace
