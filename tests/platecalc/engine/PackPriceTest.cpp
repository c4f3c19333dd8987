/*
 * Checks list prices of a pack against values rebuilt in each test from the table rate, fixed part
 * and row factor. The local helper fills in neutral defaults, so a test names just the options it
 * changes and compares the result with a plain price or with the formula. The order of operations
 * matters in these formulas: options change the rate or the fixed part first, and the factors and
 * the currency conversion follow. Later tests cover the group factors, rounding and pitch
 * rescaling, and the inputs that must give 0.
 */
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/PriceTables.h"

#include <gtest/gtest.h>

namespace {

using namespace ostrel;

// Price row 1, material 1, class 0, no options, group 1 unless given.
double Price(short family, short model, short pitch, short byPass, double length, short sc = 1, short tv = 0,
             short rf = 0, short xs = 0, short cp = 0, short ns = 0, short material = 1, short group = 1,
             short row = 1) {
    return PackListPrice(row, material, family, model, pitch, 0, byPass, length, sc, tv, rf, xs, 0, 0, cp, 0,
                         ns, group);
}

TEST(PackPrice, HandComputedFamily2) {
    double k = 0;
    double f0 = 0;
    double r = 0;
    // The assertion stops the test if no row is found, as the expected price would otherwise be
    // built from zeros.
    ASSERT_TRUE(ListPriceRowFamily2(4, 1, k, f0, r));
    // Pitch 1 keeps the rate; family 2 above model 3 takes K = 0.9 k.
    const double p = r * 1.2 + f0;
    // The length enters in metres, so 1200 gives r * 1.2, while f0 is charged once whatever the
    // length.
    const double expected = ConvertRowCurrency(1, p * 1000 * (0.9 * k) * GroupFamilyPriceFactor(1, 2));
    EXPECT_DOUBLE_EQ(Price(2, 4, 1, 0, 1200), expected);
    // Guards against a match of 0 with 0.
    EXPECT_GT(expected, 0.0);
    // Family 2 takes column 5 over column 4 of the price row.
    EXPECT_DOUBLE_EQ(GroupFamilyPriceFactor(1, 2), GroupTableValue(5, 1) / GroupTableValue(4, 1));
}

TEST(PackPrice, ByPassCodesPriceHalvesOrTheWhole) {
    for (short kind : {3, 4, 6, 7, 9, 22, 25}) {
        // These codes price two packs of 600, so the fixed part counts twice: r * 1.2 + 2 * f0
        // before the factors.
        EXPECT_NEAR(Price(2, 4, 1, kind, 1200), 2 * Price(2, 4, 1, 0, 600), 1e-6) << kind;
    }
    // Codes 12 and 2 leave one pack of 1200 with a single fixed part.
    EXPECT_DOUBLE_EQ(Price(2, 4, 1, 12, 1200), Price(2, 4, 1, 0, 1200));
    EXPECT_DOUBLE_EQ(Price(2, 4, 1, 2, 1200), Price(2, 4, 1, 0, 1200));
}

TEST(PackPrice, OptionsOnTheListPrice) {
    double k = 0;
    double f0 = 0;
    double r = 0;
    ASSERT_TRUE(ListPriceRowFamily2(4, 1, k, f0, r));
    const double lm = 1.2;
    const double scale = 1000 * 0.9 * k * GroupFamilyPriceFactor(1, 2);
    // Takes the sum before factors, so each option below can be written as a change to r, lm or
    // f0.
    auto priced = [&](double p) { return ConvertRowCurrency(1, p * scale); };
    const double base = r * lm + f0;
    // TV 3 adds 30 % of the fixed part inside and outside the 3 % surcharge.
    EXPECT_NEAR(Price(2, 4, 1, 0, 1200, 1, 3), priced((base + 0.3 * f0) * 1.03 + 0.3 * f0), 1e-6);
    // With base 100 and f0 20, TV 1 gives 106, TV 2 gives 106 * 1.03 = 109.18 and TV 3 gives
    // 115.18.
    EXPECT_NEAR(Price(2, 4, 1, 0, 1200, 1, 1), priced(base + 0.3 * f0), 1e-6);
    EXPECT_NEAR(Price(2, 4, 1, 0, 1200, 1, 2), priced((base + 0.3 * f0) * 1.03), 1e-6);
    EXPECT_NEAR(Price(2, 4, 1, 0, 1200, 1, 0, 1), priced(lm * 0.1 * r + 0.3 * f0 + base), 1e-6);
    // The 1 % goes on the length part alone; the fixed part stays as it is.
    EXPECT_NEAR(Price(2, 4, 1, 0, 1200, 1, 0, 0, 0, 0, 1), priced(r * lm * 1.01 + f0), 1e-6);
    // cp raises the two parts by different rates, 2.5 % and 1.5 %, so it can't be applied to their
    // sum.
    EXPECT_NEAR(Price(2, 4, 1, 0, 1200, 1, 0, 0, 0, 1), priced(r * 1.025 * lm + f0 * 1.015), 1e-6);
    EXPECT_NEAR(Price(2, 4, 1, 0, 1200, 1, 0, 0, 1), priced(base + HalfModelValue(2, 4, 1, lm)), 1e-6);
    EXPECT_NEAR(Price(2, 4, 1, 0, 1200, 1, 0, 0, 0, 0, 0, 4), priced(base * 1.3), 1e-6);
}

TEST(PackPrice, Family5IgnoresCpAndMissingRowsGiveZero) {
    EXPECT_GT(Price(5, 3, 2, 0, 1000), 0.0);
    EXPECT_DOUBLE_EQ(Price(5, 3, 2, 0, 1000, 1, 0, 0, 0, 1), Price(5, 3, 2, 0, 1000));
    EXPECT_EQ(Price(5, 3, 1, 0, 1000), 0.0);
    // Options that add to the price must not turn a missing row into a price.
    EXPECT_EQ(Price(5, 3, 1, 0, 1000, 1, 3, 1, 1, 1, 1), 0.0);
    EXPECT_EQ(Price(2, 9, 1, 0, 1000), 0.0);
    EXPECT_EQ(Price(3, 4, 1, 0, 1000), 0.0);
}

TEST(PackPrice, GroupFactorsAndCodes) {
    EXPECT_EQ(IsConvertedCurrency(2), 0);
    EXPECT_EQ(IsConvertedCurrency(10), 0);
    EXPECT_EQ(IsConvertedCurrency(1), 1);
    EXPECT_EQ(IsConvertedCurrency(4), 1);
    EXPECT_EQ(GroupCurrencyCode(1), static_cast<short>(GroupTableValue(3, 1)));
    EXPECT_EQ(GroupReleaseCode(2), static_cast<short>(GroupTableValue(2, 2)));
    EXPECT_EQ(GroupCurrencyCode(0), 0);
    EXPECT_EQ(GroupReleaseCode(29), 0);
    EXPECT_EQ(GroupFamilyPriceFactor(1, 3), 0.0);
    EXPECT_EQ(GroupFamilyPriceFactor(0, 2), 0.0); // no row: 0, never 0 / 0
    double t1 = 0;
    double t2 = 0;
    double t3 = 0;
    GroupFactors(1, 4, t1, t2, t3);
    EXPECT_DOUBLE_EQ(GroupFamilyPriceFactor(4, 5), t1 * t2 / t3);

    EXPECT_DOUBLE_EQ(GroupSeriesFactor(18, 1, 0), 2 * 0.9 * 0.86);
    EXPECT_DOUBLE_EQ(GroupSeriesFactor(19, 6, 1), 2 * 0.9 * 0.78);
    EXPECT_DOUBLE_EQ(GroupSeriesFactor(19, 2, 0), 2 * 0.9 * 0.71);
    // Second argument 5 has no further reduction here, which leaves 1.8; with 1 it is 1.548.
    EXPECT_DOUBLE_EQ(GroupSeriesFactor(18, 5, 0), 2 * 0.9);
    EXPECT_DOUBLE_EQ(GroupSeriesFactor(3, 2, 0), 1.12);
    EXPECT_DOUBLE_EQ(GroupSeriesFactor(3, 5, 0), 1.0);

    // A half goes up; rounding to even would give 2.
    EXPECT_EQ(RoundPrice(2.5), 3.0);
    EXPECT_EQ(RoundPrice(2.49), 2.0);
}

TEST(PackPrice, PitchRescaledRate) {
    EXPECT_DOUBLE_EQ(PitchRescaledRate(4, 3, 100), 100 * PlatePitchValue(2, 4, 3) / PlatePitchValue(2, 4, 3));
    // The rate falls as the pitch grows, and code 5 is measured against the pitch of code 1, not
    // code 3.
    EXPECT_DOUBLE_EQ(PitchRescaledRate(4, 5, 100), 100 * PlatePitchValue(2, 4, 1) / PlatePitchValue(2, 4, 5));
    EXPECT_DOUBLE_EQ(PitchRescaledRate(6, 6, 100), 0.95 * 7.14 * 100 / PlatePitchOf(6, 6));
    EXPECT_EQ(PitchRescaledRate(4, 2, 100), 100.0);
    EXPECT_EQ(PitchRescaledRate(6, 7, 100), 0.0); // size 6 has no pitch 7
}

TEST(PackPrice, PitchWithoutPlatesHasNoPrice) {
    // Family 2 finds a list-price row for every pitch code 1-9, but sizes 3
    // (code 6) and 6 (code 7) have no plates for these codes: not the fixed
    // part alone, no price, whatever the options.
    for (short model : {3, 6}) {
        const short pitch = model == 3 ? 6 : 7;
        SCOPED_TRACE(model);
        EXPECT_EQ(PitchRescaledRate(model, pitch, 100), 0.0);
        EXPECT_EQ(Price(2, model, pitch, 0, 1000), 0.0);
        // By-pass 3 and the options bring in further fixed amounts, none of which may survive
        // without plates.
        EXPECT_EQ(Price(2, model, pitch, 3, 1000, 1, 3, 1, 1, 1, 1), 0.0);
    }
    // Size 3 does have a price at code 3, so the zeros above come from the pitch and not the size.
    EXPECT_GT(Price(2, 3, 3, 0, 1000), 0.0);
}

} // namespace
