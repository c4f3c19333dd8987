/*
 * Pins the price and weight lookups to literal figures, so a changed table cell, a shifted index
 * or a moved range limit fails a named check. The tests share no state, and each calls the lookups
 * directly, with valid keys next to keys just outside the range. A miss is expected as 0 or an
 * all-zero array rather than an exception. EXPECT_EQ demands the exact double, while
 * EXPECT_DOUBLE_EQ allows four units in the last place for results that involve arithmetic.
 */
#include "platecalc/engine/tables/PriceTables.h"
#include "platecalc/engine/Numeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;

// One lookup key with the outcome expected for it. Rows with found false carry zeros in k, f0 and
// r, because a miss must also write its outputs.
struct RowCase {
    short family, model, pitch;
    bool found;
    double k, f0, r;
};

TEST(PriceTables, ListPriceRows) {
    const RowCase cases[] = {
        // Family 1: the price-column map picks the rate column.
        {1, 4, 8, true, 3.4, 52, 549},
        {1, 9, 10, true, 2.8, 342, 1519},
        {1, 10, 12, true, 2.8, 376, 1751},
        {1, 1, 3, true, 3.85, 32, 153},
        {1, 3, 1, true, 3.85 * 1.07, 45, 227},
        {1, 16, 11, true, 2.7, 1216, 9612},
        {1, 1, 1, false, 0, 0, 0},
        // The map has no price column for the pitch.
        {1, 9, 12, false, 0, 0, 0},
        {1, 1, 10, false, 0, 0, 0},
        {1, 17, 1, false, 0, 0, 0},
        {1, 5, 13, false, 0, 0, 0},
        // Families 2, 6 and 7.
        {2, 1, 2, true, 2.5, 12, 55},
        {2, 6, 7, true, 3.385, 45, 183},
        {2, 4, 9, true, 3, 32, 167},
        {2, 4, 10, false, 0, 0, 0},
        {2, 7, 1, false, 0, 0, 0},
        // Family 5: only pitch code 2.
        {5, 1, 2, true, 2.5, 149, 539},
        {5, 6, 2, true, 3.1, 968, 4116},
        {5, 1, 1, false, 0, 0, 0},
        {5, 7, 2, false, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.family << "/" << c.model << "/" << c.pitch);
        // Starting at -1 and not 0 exposes a lookup that returns false without touching its
        // outputs: for 1/1/1 all three must change from -1 to 0.
        double k = -1, f0 = -1, r = -1;
        bool found = false;
        if (c.family == 1) {
            found = ListPriceRowFamily1(2, c.model, c.pitch, k, f0, r);
        } else if (c.family == 2) {
            found = ListPriceRowFamily2(c.model, c.pitch, k, f0, r);
        } else {
            // Takes every family other than 1 and 2, so a case for a further family needs its own
            // branch.
            found = ListPriceRowFamily5(c.model, c.pitch, k, f0, r);
        }
        EXPECT_EQ(found, c.found);
        // Tolerant because one expected k is itself a product, 3.85 * 1.07; f0 and r are compared
        // exactly.
        EXPECT_DOUBLE_EQ(k, c.k);
        EXPECT_EQ(f0, c.f0);
        EXPECT_EQ(r, c.r);
    }
}

TEST(PriceTables, GroupsAndFactors) {
    EXPECT_EQ(GroupTableValue(2, 1), 2);
    EXPECT_EQ(GroupTableValue(3, 25), 14);
    EXPECT_EQ(GroupTableValue(4, 26), 1432.8398);
    EXPECT_EQ(GroupTableValue(5, 23), 1.017345);
    EXPECT_EQ(GroupTableValue(6, 28), 1.785);
    // First arguments 0 and 7 lie on either side of the columns 2 to 6 read above, and both yield
    // 0.
    EXPECT_EQ(GroupTableValue(0, 29), 0);
    EXPECT_EQ(GroupTableValue(7, 1), 0);
    double t1 = 0, t2 = 0, t3 = 0;
    GroupFactors(1, 26, t1, t2, t3);
    EXPECT_EQ(t1, 0.77);
    EXPECT_EQ(t2, 1.828155);
    EXPECT_EQ(t3, 1564.50616);
    GroupFactors(0, 2, t1, t2, t3);
    EXPECT_EQ(t1, 0.71);
    EXPECT_EQ(t2, 1.47399);
    EXPECT_EQ(t3, 2400);
    GroupFactors(2, 17, t1, t2, t3);
    EXPECT_EQ(t1, 1);
    EXPECT_EQ(t2, 3.80457);
    EXPECT_EQ(t3, 1);
    GroupFactors(3, 1, t1, t2, t3);
    // The three variables still hold 1, 3.80457 and 1 from the previous call, so a sum of 0 shows
    // that selector 3 clears them instead of leaving them alone.
    EXPECT_EQ(t1 + t2 + t3, 0);
}

TEST(PriceTables, PerSizeItems) {
    using A6 = std::array<double, 6>;
    using A3 = std::array<double, 3>;
    using A4 = std::array<double, 4>;
    EXPECT_EQ(SizeCostItems(6, 0), (A6{0.7, 4.05, 7.359, 0.1, 30, 0.5}));
    // Only the fifth item depends on the second argument here: 30 for 0 and 50 for 1 at size 6.
    EXPECT_EQ(SizeCostItems(6, 1), (A6{0.7, 4.05, 7.359, 0.1, 50, 0.5}));
    EXPECT_EQ(SizeCostItems(10, -1), (A6{1.2, 5.05, 18.397, 0.1, 40, 1}));
    EXPECT_EQ(SizeWeightItems(1, 3), (A3{0.4, 40, 1.95}));
    EXPECT_EQ(SizeWeightItems(7, 2), (A3{0.3, 40, 0.9}));
    EXPECT_EQ(SizeWeightItems(5, 2), (A3{0.3, 0, 0.9}));
    EXPECT_EQ(SizeFrameItems(9), (A4{1, 40, 150, 18}));
    // Size 0 is a real row for the frame items, whereas size 11 below is past the end and gives
    // zeros.
    EXPECT_EQ(SizeFrameItems(0), (A4{0.15, 0, 0, 0}));
    EXPECT_EQ(SizeFrameItems(11), (A4{0, 0, 0, 0}));
    EXPECT_EQ(SizeCostItems(-1, 0), (A6{}));
    EXPECT_EQ(ByPassCostConstants(), (A4{1.5, 8, 1415.187795, 12736.69}));
    EXPECT_EQ(FrameFactors()[6], 8);
}

TEST(PriceTables, AlternativeDamperCost) {
    // Row 0 (300 to 399 mm), length on a table column: 29.15 at 200 mm.
    EXPECT_DOUBLE_EQ(AlternativeDamperCost(1, 300, 150, 50, 0), 2 * 5 + 29.15 + 25);
    // Between two columns: interpolated (row 1, 250 mm).
    EXPECT_DOUBLE_EQ(AlternativeDamperCost(1, 450, 250, 0, 0), 3 * 5 + (40.1 + 36.05) / 2 + 25);
    // 2200 mm still reads the table: the linear extension would give 44.486 + 0.03399 * 2200 =
    // 119.264, not 119.22.
    EXPECT_DOUBLE_EQ(AlternativeDamperCost(1, 300, 2200, 0, 0), 2 * 5 + 119.22 + 25);
    // Above 2200 mm the linear extension.
    EXPECT_DOUBLE_EQ(AlternativeDamperCost(1, 399, 2000, 250, 0), 2 * 5 + (44.486 + 0.03399 * 2250) + 25);
    // By-pass kind 5 and group 25.
    EXPECT_DOUBLE_EQ(AlternativeDamperCost(25, 2100, 700, 0, 5), (20 * 5 + 213.45 + 25 + 25) * 1.3);
    // The rows between 2 and 18 rise steadily.
    double previous = AlternativeDamperCost(1, 500, 1000, 0, 0);
    // Starts one row above the 500 mm baseline and ends at 2100 mm, which is row 18, as the row is
    // the width in hundreds less 3. The strict comparison also rejects two equal neighbours.
    for (int w = 600; w <= 2100; w += 100) {
        const double cost = AlternativeDamperCost(1, w, 1000, 0, 0);
        EXPECT_GT(cost, previous) << w;
        previous = cost;
    }
    // Row 10, halfway between rows 2 and 18: the mean of their values.
    EXPECT_DOUBLE_EQ(AlternativeDamperCost(1, 1300, 200, 0, 0),
                     (4 + 20) / 2.0 * 5 + (42.95 + 154.39) / 2 + 25);
    // Widths and lengths outside the table.
    EXPECT_EQ(AlternativeDamperCost(1, 299, 1000, 0, 0), 0);
    // Row 18 ends below 2200 mm, so this is the first width past the table.
    EXPECT_EQ(AlternativeDamperCost(1, 2200, 1000, 0, 0), 0);
    // The third and fourth arguments add up to the length: 150 + 49 = 199 mm falls just short of
    // the 200 mm column.
    EXPECT_EQ(AlternativeDamperCost(1, 500, 150, 49, 0), 0);
    // Comparisons with NaN are false, so a range check that only rejects values too small or too
    // large would let it through.
    EXPECT_EQ(AlternativeDamperCost(1, std::nan(""), 1000, 0, 0), 0);
    EXPECT_EQ(AlternativeDamperCost(1, 500, std::nan(""), 0, 0), 0);
}

TEST(PriceTables, ModularModels) {
    EXPECT_EQ(ValoriDeiModulari(0, 0), 10);
    EXPECT_EQ(ValoriDeiModulari(2, 3), 74);
    EXPECT_EQ(ValoriDeiModulari(2, 8), 800);
    EXPECT_EQ(ValoriDeiModulari(1, 17), 1500);
    EXPECT_EQ(ValoriDeiModulari(1, 18), 0);
    EXPECT_EQ(ValoriDeiModulari(3, 0), 0);
    EXPECT_EQ(ValoriDeiModulari(0, 19), 0);
    std::array<ModularModel, 3> models;
    // Fatal on failure, since the lines below read all three entries.
    ASSERT_EQ(LoadModularModels(models), 3);
    EXPECT_EQ(models[0].series, 10);
    EXPECT_EQ(models[1].model, 5);
    EXPECT_EQ(models[2].model, 6);
    EXPECT_EQ(models[2].pitch, 1);
    EXPECT_EQ(models[2].item4, 14);
    EXPECT_EQ(models[0].lengths[0], 300);
    EXPECT_EQ(models[0].lengths[12], 1500);
    // Unused length slots hold 0: this model ends with 1500 in slot 12, while models[2] fills slot
    // 13 with 1800.
    EXPECT_EQ(models[0].lengths[13], 0);
    EXPECT_EQ(models[2].lengths[3], 800);
    EXPECT_EQ(models[2].lengths[13], 1800);
}

TEST(PriceTables, WeightCoefficientsPlatePricesAndCurrency) {
    EXPECT_EQ(Series2WeightCoefficients(6)[0], 0.130221);
    EXPECT_EQ(Series2WeightCoefficients(1)[8], 0);
    EXPECT_EQ(Series2WeightCoefficients(3)[7], 0.27104);
    EXPECT_EQ(Series2WeightCoefficients(7), (std::array<double, 9>{}));
    EXPECT_EQ(Series5WeightCoefficients(4), (std::array<double, 6>{32, 0.174, 6.2, 1.088867, 0, 0}));
    EXPECT_EQ(Series5WeightCoefficients(0), (std::array<double, 6>{}));
    // Family 1, model 1, pitch code 3 is position 4; model 4 pitch 8 is
    // position 11, beyond the plate-price table.
    EXPECT_EQ(PlatePriceByPosition(1, 1, 3), 75);
    EXPECT_EQ(PlatePriceByPosition(1, 13, 3), 1023);
    EXPECT_EQ(PlatePriceByPosition(1, 4, 8), 0);
    EXPECT_EQ(PlatePriceByPosition(1, 14, 1), 0);
    EXPECT_EQ(PlatePriceByPosition(5, 6, 2), 3544);
    // Same model as the line above, but family 5 is priced only at pitch code 2 here, so code 1
    // gives 0.
    EXPECT_EQ(PlatePriceByPosition(5, 6, 1), 0);
    EXPECT_EQ(PlatePriceByPosition(2, 1, 1), 0);
    EXPECT_EQ(ConvertFromCurrency(1936.27, 1), 1);
    // Code 15 returns the amount unchanged; the other valid codes tested divide by their rate, so
    // 100 with code 8 becomes about 13.4333.
    EXPECT_EQ(ConvertFromCurrency(123.45, 15), 123.45);
    EXPECT_DOUBLE_EQ(ConvertFromCurrency(1.22239375, 16), 1);
    EXPECT_DOUBLE_EQ(ConvertFromCurrency(100, 8), 100 / 7.4442);
    // Codes 0 and 17 enclose the range 1 to 16 and give 0, not the unconverted amount.
    EXPECT_EQ(ConvertFromCurrency(100, 0), 0);
    EXPECT_EQ(ConvertFromCurrency(100, 17), 0);
}

} // namespace
