/*
 * Checks the rounding helpers and the narrowing to short at the values where a rule changes: ties,
 * signs, non-finite amounts and the ends of the range. The tests call the helpers directly and
 * share no state. The table tests stream the input into the failure message, so a failing row can
 * be told apart.
 */
#include "platecalc/engine/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace ostrel;

struct RoundCase {
    double x;
    double expected;
};

TEST(Numeric, RoundTo2HalfRoundsDownAboveHalfRoundsUp) {
    // -0.7351 goes up to -0.73 while 0.7351 goes up to 0.74, so the rounding is not symmetric
    // about zero.
    const RoundCase cases[] = {
        {0.735, 0.73}, {0.7351, 0.74}, {1.0, 1.0}, {0.0, 0.0}, {12.344, 12.34}, {-0.7351, -0.73},
    };
    for (const auto& c : cases) {
        EXPECT_DOUBLE_EQ(RoundTo2(c.x), c.expected) << c.x;
    }
}

TEST(Numeric, RoundPriceHalfUpToWholeUnits) {
    const RoundCase cases[] = {{2.5, 3.0}, {2.49, 2.0}, {0.0, 0.0}, {1234.5, 1235.0}, {-0.4, 0.0}};
    for (const auto& c : cases) {
        EXPECT_EQ(RoundPrice(c.x), c.expected) << c.x;
    }
}

TEST(Numeric, RoundingKeepsNonFiniteAmountsAsDoubles) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(RoundPrice(inf), inf);
    EXPECT_TRUE(std::isnan(RoundPrice(std::nan(""))));
    // At 1e300 a rounding offset is far below the spacing of doubles, so the expected value leaves
    // it out.
    EXPECT_EQ(RoundTo2(1e300), std::trunc(100.0 * 1e300) / 100.0);
    EXPECT_EQ(RoundToStep(1e300, 50.0), 50.0 * std::trunc((1e300 + 25.0) / 50.0));
}

TEST(Numeric, RoundToPowerOfTenAndStep) {
    EXPECT_EQ(RoundToPowerOfTen(1234.5, 1), 1230.0);
    EXPECT_EQ(RoundToPowerOfTen(1235.0, 1), 1240.0);
    EXPECT_EQ(RoundToPowerOfTen(0.45, 0), 0.0);
    EXPECT_EQ(RoundToPowerOfTen(1250.0, 2), 1300.0);
    EXPECT_EQ(RoundToStep(249.9, 50.0), 250.0);
    // (224.9 + 25) / 50 is 4.998, cut to 4 steps of 50.
    EXPECT_EQ(RoundToStep(224.9, 50.0), 200.0);
}

TEST(Numeric, ShortIntegerPartTruncatesAndRefusesWhatDoesNotFit) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double x;
        bool fits;
        short value;
    };
    // The fraction is dropped before the range is judged, so -32768.9 fits as -32768 while
    // -32769.0 does not. Infinities fit as 0, but NaN is refused.
    const Case cases[] = {
        {3.99, true, 3},          {-3.99, true, -3}, {0.0, true, 0},           {32767.9, true, 32767},
        {-32768.9, true, -32768}, {inf, true, 0},    {-inf, true, 0},          {32768.0, false, 0},
        {-32769.0, false, 0},     {1e300, false, 0}, {std::nan(""), false, 0},
    };
    for (const auto& c : cases) {
        const auto r = ShortIntegerPart(c.x);
        ASSERT_EQ(r.has_value(), c.fits) << c.x;
        if (c.fits) {
            EXPECT_EQ(*r, c.value) << c.x;
        }
    }
    // A positive length over a maximum of 0: the quotient is infinite, its
    // integer part 0.
    EXPECT_EQ(ShortIntegerPart(1500.0 / 0.0), 0);
}

} // namespace
