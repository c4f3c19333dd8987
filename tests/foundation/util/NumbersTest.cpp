/*
 * Checks rounding, number texts and the conversions between double and currency, including locale
 * effects. RoundTo is compared with fixed examples and with two independent calculations:
 * referenceRound works on the exact decimal digits, and readBack prints and reads the value. The
 * currency tests mostly compare raw ten-thousandths, which avoids tolerances. The locale tests
 * separate FormatCurrency, which follows Qt's default locale, from the other functions, whose
 * results must stay the same; ScopedQLocale and CommaLocale set up those conditions.
 */
#include "foundation/util/Numbers.h"

#include "tests/support/CommaLocale.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

using zan::COleCurrency;

namespace {

// Rounding through the exact decimal expansion of x: up when the first
// dropped digit is 5 or more, which on the exact expansion is half away from
// zero.
double referenceRound(double x, int n) {
    static char buf[1500];
    const double a = std::fabs(x);
    // No double needs more than 1074 decimals, so this text is the exact value. The longest one
    // has 309 digits before the point and fits the buffer. Writing from buf + 1 leaves room for
    // the zero in front.
    auto res = std::to_chars(buf + 1, buf + sizeof buf, a, std::chars_format::fixed, 1074);
    buf[0] = '0';
    std::string digits(buf, res.ptr);
    const size_t point = digits.find('.');
    // cut is the index of the first dropped digit, so n must stay below 1074. For 9.75 and n = 0
    // the text starts 09.75, point is 2 and cut is 3, where the 7 asks for rounding up.
    const size_t cut = point + 1 + size_t(n);
    const bool up = digits[cut] >= '5';
    digits.resize(cut);
    if (up) {
        // The carry moves left over nines and skips the point: 09. becomes 10. in the example. The
        // zero in front is not a nine, so the loop ends inside the text even for 9 or 99.
        size_t i = cut - 1;
        for (;; --i) {
            if (digits[i] == '.') continue;
            if (digits[i] != '9') break;
            digits[i] = '0';
        }
        ++digits[i];
    }
    // stod reads the decimal sign of the C locale, so this needs a locale with a point. copysign
    // also restores the sign of a result of zero.
    return std::copysign(std::stod(digits), x);
}

// The n-decimal text of x read back (what a printed value reads as).
double readBack(double x, int n) {
    char buf[400];
    auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, n);
    double v = 0;
    std::from_chars(buf, res.ptr, v);
    return v;
}

struct RoundCase {
    double value;
    int decimals;
    double expected;
};

class RoundToTest : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundToTest, RoundsAsPrinted) {
    const RoundCase c = GetParam();
    const double r = zan::RoundTo(c.value, c.decimals);
    EXPECT_EQ(r, c.expected) << c.value << " to " << c.decimals;
    // -0.0 and 0.0 compare equal, so the sign of a zero needs its own check: -0.004 has to round
    // to -0.0.
    EXPECT_EQ(std::signbit(r), std::signbit(c.expected)) << c.value;
}

// 2.675 is stored slightly below its decimal text and so gives 2.67, while 0.125 is stored exactly
// and is a true half. 2^-23 has 23 decimals ending in 5, which makes it an exact half at 22
// decimals. The large values would go wrong if the integer part passed through a 32-bit integer.
INSTANTIATE_TEST_SUITE_P(Examples, RoundToTest,
                         ::testing::Values(
                             // The double nearest to 1.005 lies below it.
                             RoundCase{1.005, 2, 1.0}, RoundCase{2.999999, 2, 3.0},
                             RoundCase{-1.23456, 2, -1.23}, RoundCase{7.4, 0, 7.0},
                             RoundCase{-0.004, 2, -0.0}, RoundCase{2.675, 2, 2.67}, RoundCase{1.115, 2, 1.11},
                             // Exact halves go away from zero.
                             RoundCase{12.5, 0, 13.0}, RoundCase{0.125, 2, 0.13}, RoundCase{-2.5, 0, -3.0},
                             RoundCase{0.5, 0, 1.0}, RoundCase{1.5, 0, 2.0}, RoundCase{2.5, 0, 3.0},
                             RoundCase{-0.125, 2, -0.13}, RoundCase{0.375, 2, 0.38},
                             // Beyond the 32-bit integer part.
                             RoundCase{3000000000.25, 1, 3000000000.3},
                             RoundCase{-98765432109.876, 2, -98765432109.88},
                             RoundCase{4503599627370495.5, 0, 4503599627370496.0}, RoundCase{1e300, 2, 1e300},
                             // Many decimals: exact powers of ten and beyond them.
                             RoundCase{0.1, 22, 0.1}, RoundCase{0x1p-23, 22, 1.192092895507813e-7},
                             RoundCase{0x1p-30, 30, 0x1p-30}, RoundCase{5e-324, 2, 0.0},
                             RoundCase{123.456, 400, 123.456},
                             // Negative decimals count as none.
                             RoundCase{17.5, -1, 18.0}, RoundCase{0.0, 3, 0.0}));

TEST(RoundTo, NonFiniteValuesComeBackUnchanged) {
    EXPECT_TRUE(std::isnan(zan::RoundTo(std::nan(""), 2)));
    EXPECT_EQ(zan::RoundTo(INFINITY, 2), INFINITY);
    EXPECT_EQ(zan::RoundTo(-INFINITY, 0), -INFINITY);
}

// Values near the halves that decimal texts suggest (k + 0.5 units of the
// last place, which are mostly not exact doubles) and random values over
// many magnitudes: the result equals exact rounding, and, unless the value
// is an exact half, the n-decimal text of the value read back.
TEST(RoundTo, MatchesExactRoundingAndThePrintedText) {
    // The fixed seed repeats the same sequence on each run with the same library, so a failure can
    // be reproduced.
    std::mt19937_64 rng(20261221);
    std::uniform_int_distribution<int> decimalsDist(0, 9);
    std::uniform_real_distribution<double> exponent(-8.0, 12.0);
    for (int k = 0; k < 200000; ++k) {
        const int n = decimalsDist(rng);
        double x;
        if (k % 2 == 0) {
            const double scale = std::pow(10.0, n + 1);
            const auto units = static_cast<long long>(rng() % 100000000ULL);
            // The last digit is forced to 5, one place behind the n kept ones: with n = 2, units
            // 1234567 becomes 1234565 and x is 1234.565.
            x = double(units / 10 * 10 + 5) / scale;
        } else {
            // Spreads the magnitudes evenly from 1e-8 to 1e12, which a uniform draw of x itself
            // would not do.
            x = std::pow(10.0, exponent(rng)) * (rng() % 2 ? 1 : -1);
        }
        const double r = zan::RoundTo(x, n);
        // ASSERT stops at the first mismatch instead of reporting up to 200000 of them, and the
        // hexfloat text shows the exact value.
        ASSERT_EQ(r, referenceRound(x, n)) << std::hexfloat << x << " to " << n;
        const double y = std::fabs(x) * std::pow(10.0, n);
        // y is a rounded product, so a fraction of .5 alone may be a rounding effect. fma gives
        // the error of that product, and only an error of 0 proves a true half. Those are left out
        // below because printed text rounds them to even.
        const bool exactHalf = y - std::floor(y) == 0.5 && std::fma(std::fabs(x), std::pow(10.0, n), -y) == 0;
        if (!exactHalf) {
            ASSERT_EQ(r, readBack(x, n)) << std::hexfloat << x << " to " << n;
        }
    }
}

struct FormatCase {
    double value;
    int decimals;
    const char* expected;
};

class FormatNumberTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatNumberTest, WritesShortestText) {
    const FormatCase c = GetParam();
    // The old content shows that the text is replaced, not appended to.
    QString out = QStringLiteral("old");
    const QString& ret = zan::FormatNumber(c.value, c.decimals, out);
    // The returned reference must be out itself, so that calls can be chained without a copy.
    EXPECT_EQ(&ret, &out);
    EXPECT_EQ(out, QString::fromLatin1(c.expected)) << c.value << " with " << c.decimals;
    EXPECT_EQ(zan::FormatNumber(c.value, c.decimals), out);
}

// Zeros are cut only behind the decimal point: 120.04 with one decimal is 120.0 and becomes 120,
// not 12. A result of zero loses its minus sign, so -0.004 gives 0. Large values are written in
// full, without an exponent.
INSTANTIATE_TEST_SUITE_P(
    Examples, FormatNumberTest,
    ::testing::Values(FormatCase{4.0, 3, "4"}, FormatCase{2.5, 3, "2.5"}, FormatCase{19.6, 0, "20"},
                      FormatCase{2.50, 3, "2.5"}, FormatCase{3.000001, 2, "3"}, FormatCase{100.0, 2, "100"},
                      FormatCase{120.04, 1, "120"}, FormatCase{-3.0, 2, "-3"}, FormatCase{-1.25, 1, "-1.3"},
                      FormatCase{12.5, 0, "13"}, FormatCase{1.005, 2, "1"}, FormatCase{0.125, 2, "0.13"},
                      FormatCase{1234567.891, 2, "1234567.89"}, FormatCase{-0.004, 2, "0"},
                      FormatCase{-0.0, 2, "0"}, FormatCase{0.0, 0, "0"},
                      FormatCase{1e20, 2, "100000000000000000000"}, FormatCase{3000000000.5, 0, "3000000001"},
                      FormatCase{0.1, -2, "0"},
                      FormatCase{std::numeric_limits<double>::quiet_NaN(), 2, "nan"},
                      FormatCase{-std::numeric_limits<double>::infinity(), 2, "-inf"}));

struct DoubleToCurrencyCase {
    double value;
    std::int64_t raw;
};

// 1.23456 is 12345.6 ten-thousandths and drops to 12345, but 0.99999 is 9999.9 and comes out as
// 10000. The guard thus lifts a value that lies just under the next step, as a decimal number
// stored slightly too low does, and truncates the others.
TEST(DoubleToCurrency, TruncatesToTenThousandthsWithGuard) {
    const DoubleToCurrencyCase cases[] = {
        {2.35, 23500},
        {-1.5, -15000},
        {0.0, 0},
        {-0.0, 0},
        {1.23456, 12345},
        {-2.35, -23500},
        {0.99999, 10000},
        {1234.5, 12345000},
        {-1234.5, -12345000},
        {0.00004, 0},
        {1e14, 1000000000000000000},
        {3000000000.5, 30000000005000},
    };
    for (const auto& c : cases) {
        // Starting from an invalid amount shows that a successful conversion also resets the
        // status.
        COleCurrency out = COleCurrency::Invalid();
        COleCurrency& ret = zan::DoubleToCurrency(out, c.value);
        EXPECT_EQ(&ret, &out);
        EXPECT_TRUE(out.IsValid()) << c.value;
        EXPECT_EQ(out.Raw(), c.raw) << c.value;
    }
    // 1e15 units would need a raw count of 1e19, above the 64-bit limit of about 9.22e18, while
    // 1e14 above still fits. The cast is needed because INFINITY is a float and the list takes one
    // type only.
    for (double bad : {1e15, -1e15, std::nan(""), double(INFINITY)})
        EXPECT_FALSE(zan::DoubleToCurrency(bad).IsValid()) << bad;
}

TEST(CurrencyToDouble, IsExactAndFailsAsNaN) {
    EXPECT_EQ(zan::CurrencyToDouble(COleCurrency(12, 5000)), 12.5);
    EXPECT_EQ(zan::CurrencyToDouble(COleCurrency(-1, -1)), -1.0001);
    // The exact comparison expects the double nearest to 123456789 / 10000; a result one step
    // beside it would fail.
    EXPECT_EQ(zan::CurrencyToDouble(COleCurrency::FromRaw(123456789)), 12345.6789);
    // NaN is unequal to itself, so callers have to test the result with isnan, too.
    EXPECT_TRUE(std::isnan(zan::CurrencyToDouble(COleCurrency::Invalid())));
    EXPECT_TRUE(std::isnan(zan::CurrencyToDouble(COleCurrency::Null())));
}

TEST(ScaleCurrency, CopiesForFactorOneAndScalesOtherwise) {
    const COleCurrency amount = COleCurrency::FromRaw(123456789);
    COleCurrency out;
    // out is used again for the calls below, so each one must set it completely, status included.
    EXPECT_EQ(zan::ScaleCurrency(out, 1.0, amount).Raw(), 123456789);
    EXPECT_EQ(zan::ScaleCurrency(out, 2.0, amount).Raw(), 246913578);
    EXPECT_EQ(zan::ScaleCurrency(out, 0.5, COleCurrency(3, 0)).Raw(), 15000);
    EXPECT_EQ(zan::ScaleCurrency(out, -1.1, COleCurrency(10, 0)).Raw(), -110000);
    EXPECT_FALSE(zan::ScaleCurrency(out, 2.0, COleCurrency::Invalid()).IsValid());
    // The product of 1e17 units is beyond the range and must come back invalid, not cut to the
    // limit.
    EXPECT_FALSE(zan::ScaleCurrency(out, 1e12, COleCurrency(100000, 0)).IsValid());
}

TEST(ConvertLireEuro, RoundsToCents) {
    // With false, lire become euro: 1000 / 1936.27 is 0.5165 and rounds to 0.52. With true, the
    // amount is multiplied by the rate.
    EXPECT_EQ(zan::ConvertLireEuro(1000, false), 0.52);
    EXPECT_EQ(zan::ConvertLireEuro(1, true), 1936.27);
    EXPECT_EQ(zan::ConvertLireEuro(0, false), 0.0);
    EXPECT_EQ(zan::ConvertCurrency(COleCurrency(1000000, 0), false).Raw(), 5164600); // 516.4568...
    EXPECT_FALSE(zan::ConvertCurrency(COleCurrency::Invalid(), true).IsValid());
}

// Sets Qt's default locale for one test.
class ScopedQLocale {
public:
    // old_ is filled before the body runs, so it still gets the earlier default. Use a named
    // object: a temporary would restore the locale at the end of its own statement.
    explicit ScopedQLocale(const QLocale& l) : old_(QLocale()) { QLocale::setDefault(l); }
    ~ScopedQLocale() { QLocale::setDefault(old_); }

private:
    QLocale old_;
};

struct CurrencyTextCase {
    std::int64_t raw;
    const char* italian;
    const char* english;
};

// Rounding to cents can carry into a new group: 9999950 is 999.995 and becomes 1.000,00. -49 is
// -0.0049 and loses its minus sign. The smallest count is included because its absolute value does
// not fit in 64 bits. -10001 is printed like an ordinary amount, so a caller that wants to show a
// failed price differently must test for it first.
TEST(FormatCurrency, FollowsTheUserLocaleWithTwoDecimals) {
    const CurrencyTextCase cases[] = {
        {0, "0.00", "0.00"},
        {-12345000, "-1.234,50", "-1,234.50"},
        {12345672500, "1.234.567,25", "1,234,567.25"},
        {125000, "12,50", "12.50"},
        {5000, "0,50", "0.50"},
        {9999950, "1.000,00", "1,000.00"},
        {123456, "12,35", "12.35"},
        {-49, "0,00", "0.00"},
        {-10001, "-1,00", "-1.00"},
        {10000000, "1.000,00", "1,000.00"},
        {9990000, "999,00", "999.00"},
        {std::numeric_limits<std::int64_t>::max(), "922.337.203.685.477,58", "922,337,203,685,477.58"},
        {std::numeric_limits<std::int64_t>::min(), "-922.337.203.685.477,58", "-922,337,203,685,477.58"},
    };
    {
        // The block ends the Italian default before the English one is set.
        ScopedQLocale it(QLocale(QLocale::Italian, QLocale::Italy));
        for (const auto& c : cases)
            EXPECT_EQ(zan::FormatCurrency(COleCurrency::FromRaw(c.raw)), QString::fromLatin1(c.italian))
                << c.raw;
    }
    {
        ScopedQLocale en(QLocale(QLocale::English, QLocale::UnitedStates));
        for (const auto& c : cases)
            EXPECT_EQ(zan::FormatCurrency(COleCurrency::FromRaw(c.raw)), QString::fromLatin1(c.english))
                << c.raw;
    }
    // An empty text stands for no usable amount, so it cannot be mistaken for zero.
    EXPECT_TRUE(zan::FormatCurrency(COleCurrency::Invalid()).isEmpty());
    EXPECT_TRUE(zan::FormatCurrency(COleCurrency::Null()).isEmpty());
}

// Machine-readable texts and conversions do not change under a process
// locale that writes decimal commas, nor under an Italian Qt locale.
TEST(NumberTexts, DoNotDependOnTheLocale) {
    // Both influences are active at once: the Qt default locale and the process locale are
    // separate settings, and either could bring a comma into the text.
    ScopedQLocale it(QLocale(QLocale::Italian, QLocale::Italy));
    zantest::CommaLocale comma;
    EXPECT_EQ(zan::FormatNumber(2.5, 3), QStringLiteral("2.5"));
    EXPECT_EQ(zan::FormatNumber(-1234.5678, 2), QStringLiteral("-1234.57"));
    EXPECT_EQ(zan::RoundTo(1.005, 2), 1.0);
    EXPECT_EQ(zan::RoundTo(2.999999, 2), 3.0);
    EXPECT_EQ(zan::CurrencyToDouble(COleCurrency(12, 5000)), 12.5);
    EXPECT_EQ(zan::DoubleToCurrency(2.35).Raw(), 23500);
    // FormatCurrency is the exception and still follows the Qt locale. Both parts carry the minus
    // sign; -1234 with +5000 would be -1233.5.
    EXPECT_EQ(zan::FormatCurrency(COleCurrency(-1234, -5000)), QStringLiteral("-1.234,50"));
    if (!comma.active())
        GTEST_SKIP() << "no decimal-comma C locale on this machine (install the locales package); "
                        "only the Qt locale was checked";
    // Confirms that printf really writes a comma here; otherwise the checks above would pass
    // without testing anything.
    char buf[16];
    std::snprintf(buf, sizeof buf, "%.1f", 2.5);
    EXPECT_STREQ(buf, "2,5") << "the comma locale is not in effect";
}

} // namespace
