/*
 * Checks the fixed-point currency type, which holds an amount as a 64-bit count of ten-thousandths
 * together with a status. The tests build amounts from units and fractions, compare the raw count,
 * and then drive the operators to the ends of the 64-bit range, where the status has to turn
 * invalid instead of the count wrapping round.
 */
#include "foundation/util/Currency.h"

#include <gtest/gtest.h>

#include <limits>

using zan::COleCurrency;

namespace {

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

TEST(Currency, UnitsAndFractionsAddWithTheirSigns) {
    // The raw count is units * 10000 + fraction with both signs kept: 2 and -1 give 19999, read
    // back as 1 and 9999. Splitting truncates toward zero, so -5000 gives 0 units and -5000.
    struct {
        std::int64_t units, fraction, raw, wholeUnits, rest;
    } const cases[] = {
        {0, 0, 0, 0, 0},          {12, 5000, 125000, 12, 5000},
        {-1, -1, -10001, -1, -1}, {-1, 5000, -5000, 0, -5000},
        {2, -1, 19999, 1, 9999},  {0, 25000, 25000, 2, 5000},
    };
    for (const auto& c : cases) {
        const COleCurrency a(c.units, c.fraction);
        EXPECT_TRUE(a.IsValid());
        EXPECT_EQ(a.Raw(), c.raw);
        EXPECT_EQ(a.Units(), c.wholeUnits);
        EXPECT_EQ(a.FractionalUnits(), c.rest);
    }
    // kMax is 922337203685477 units and 5807 fractions, so 5807 still fits exactly and 9999 does
    // not.
    EXPECT_FALSE(COleCurrency(kMax / 10000 + 1, 0).IsValid());
    EXPECT_FALSE(COleCurrency(kMax / 10000, 9999).IsValid());
    EXPECT_TRUE(COleCurrency(kMax / 10000, 5807).IsValid());
}

TEST(Currency, FailedPriceIsMinusOneUnitAndMinusOneFraction) {
    EXPECT_EQ(COleCurrency::FailedPrice().Raw(), -10001);
    EXPECT_TRUE(COleCurrency(-1, -1).IsFailedPrice());
    EXPECT_FALSE(COleCurrency(-1, 0).IsFailedPrice());
    EXPECT_FALSE(COleCurrency(1, 1).IsFailedPrice());
    // The raw count alone does not mark a failed price; with the status invalid the same -10001 is
    // not one.
    COleCurrency invalid = COleCurrency::FromRaw(-10001);
    invalid.SetStatus(COleCurrency::invalid);
    EXPECT_FALSE(invalid.IsFailedPrice());
}

TEST(Currency, ArithmeticIsExactAndOverflowMakesItInvalid) {
    const COleCurrency a(10, 2500), b(3, 7500);
    EXPECT_EQ((a + b).Raw(), 140000);
    EXPECT_EQ((a - b).Raw(), 65000);
    EXPECT_EQ((-a).Raw(), -102500);
    EXPECT_EQ((a * 3).Raw(), 307500);
    EXPECT_EQ((a / 4).Raw(), 25625);
    // Division drops the remainder toward zero: -7 / 2 gives -3, not -4.
    EXPECT_EQ((COleCurrency::FromRaw(-7) / 2).Raw(), -3);
    COleCurrency sum = a;
    sum += b;
    sum -= COleCurrency(1, 0);
    sum *= 2;
    sum /= 5;
    EXPECT_EQ(sum.Raw(), 52000);

    const COleCurrency max = COleCurrency::FromRaw(kMax), min = COleCurrency::FromRaw(kMin);
    EXPECT_FALSE((max + COleCurrency::FromRaw(1)).IsValid());
    EXPECT_FALSE((min - COleCurrency::FromRaw(1)).IsValid());
    // kMin has no positive counterpart in 64 bits. Negating it and dividing it by -1 both
    // overflow, which is undefined for plain integers, so the operators have to catch this before
    // they calculate.
    EXPECT_FALSE((-min).IsValid());
    EXPECT_FALSE((max * 2).IsValid());
    EXPECT_FALSE((min / -1).IsValid());
    EXPECT_FALSE((a / 0).IsValid());
    EXPECT_TRUE((max + min).IsValid());
}

TEST(Currency, StatusPropagates) {
    const COleCurrency a(1, 0);
    EXPECT_EQ((a + COleCurrency::Invalid()).GetStatus(), COleCurrency::invalid);
    EXPECT_EQ((COleCurrency::Null() - a).GetStatus(), COleCurrency::null);
    // Invalid outranks null, and null outranks a valid amount.
    EXPECT_EQ((COleCurrency::Null() + COleCurrency::Invalid()).GetStatus(), COleCurrency::invalid);
    EXPECT_EQ((COleCurrency::Null() * 2).GetStatus(), COleCurrency::null);

    EXPECT_EQ(COleCurrency(1, 0), COleCurrency::FromRaw(10000));
    EXPECT_NE(COleCurrency(1, 0), COleCurrency(1, 1));
    // Equality looks at the status too: a default amount differs from a null one.
    EXPECT_NE(COleCurrency(), COleCurrency::Null());
    EXPECT_EQ(COleCurrency::Invalid(), COleCurrency::Invalid());
    EXPECT_LT(COleCurrency(-1, -1), COleCurrency(-1, 0));
    EXPECT_GE(COleCurrency(2, 0), COleCurrency(1, 9999));

    COleCurrency c = COleCurrency::Invalid();
    // Setting an amount that fits clears an earlier invalid status; one that overflows returns
    // false and leaves the object invalid.
    EXPECT_TRUE(c.SetCurrency(5, 5));
    EXPECT_EQ(c, COleCurrency::FromRaw(50005));
    EXPECT_FALSE(c.SetCurrency(kMax, 0));
    EXPECT_FALSE(c.IsValid());
}

} // namespace
