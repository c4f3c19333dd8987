#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/tables/DamperCost.h"
#include "platecalc/engine/tables/PriceTables.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class ByPassPriceTest : public EngineTest {};

TEST_F(ByPassPriceTest, ByPassPriceByHand) {
    // Price row 1, family 2, model 6: size index 5 (items 0.6, 5: 3.7, 6: 2.321,
    // 8: 0.1, 9: 20, 10: 0, 16: 0.5). By-pass 300 mm:
    // A = (2 x 20 + 300) x (0.6 + 0.1) / 1000 x 1.5 x 8 x 1415.187795 x 2
    //   = 8083.55268504; (A + 1000 x 2.321 + 0.5 x 12736.69) x 3.7 = 62059.72143
    // x the family-9 factor of row 1 (1 x 3.709755 / 1) = 230226.3618908,
    // in the currency of row 1 (lire, / 1936.27): 118.901992950773.
    EXPECT_NEAR(ByPassPrice(1, 2, 6, 1000.0, 300.0, 0), 118.901992950773, 1e-9);
    // With RF the channel width item is 10 (0 for this size).
    EXPECT_NEAR(ByPassPrice(1, 2, 6, 1000.0, 300.0, 1), 112.160371174821, 1e-9);
    // The length plays no part.
    EXPECT_EQ(ByPassPrice(1, 2, 6, 0.0, 300.0, 0), ByPassPrice(1, 2, 6, 2500.0, 300.0, 0));
    // Families 1 and 9 count the material 1, 4 or 9 times by model.
    // (size index 8 is model 6 of family 1, 4 of family 9, 9 of family 2).
    const double one = ByPassPrice(1, 1, 6, 1000.0, 300.0, 0);
    EXPECT_GT(one, 0.0);
    EXPECT_NEAR(ByPassPrice(1, 9, 4, 1000.0, 300.0, 0), one, 1e-9);
    EXPECT_NEAR(ByPassPrice(1, 2, 9, 1000.0, 300.0, 0), one, 1e-9);
    EXPECT_NEAR(ByPassPrice(1, 1, 14, 1000.0, 300.0, 0), 9 * one, 1e-9);
    EXPECT_NEAR(ByPassPrice(1, 1, 9, 1000.0, 300.0, 0), 4 * ByPassPrice(1, 2, 7, 1000.0, 300.0, 0), 1e-9);
}

TEST_F(ByPassPriceTest, TypesWithoutByPassAndWithoutDamper) {
    for (const short type : {7, 11}) {
        EXPECT_EQ(ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, type, 0, 1.2, 0.9, 1), 0.0);
        EXPECT_EQ(ByPassAndDamperPrice(1, 2, 6, kNaN, kNaN, kNaN, 0, type, 0, kNaN, kNaN, 0), 0.0);
    }
    const double b = ByPassPrice(1, 2, 6, 1000.0, 300.0, 0);
    // Types 1 and 4: the by-pass only, x 1.5 with the flag; discount applies.
    EXPECT_NEAR(ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 1, 0, 1.0, 0.9, 0), b * 0.9, 1e-12);
    EXPECT_NEAR(ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 4, 0, 1.0, 0.9, 1), b * 0.9 * 1.5,
                1e-12);
    // Family 10 is priced as family 2.
    EXPECT_EQ(ByPassAndDamperPrice(1, 10, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.0, 0.9, 0),
              ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.0, 0.9, 0));
}

TEST_F(ByPassPriceTest, DiscountOnTheDamperOnlyAboveUnitMultiplier) {
    const double b = ByPassPrice(1, 2, 6, 1000.0, 300.0, 0);
    const double d = DamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 2, 0);
    ASSERT_GT(d, 0.0);
    EXPECT_NEAR(ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.0, 0.8, 0), b * 0.8 + d, 1e-9);
    EXPECT_NEAR(ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.25, 0.8, 0),
                b * 1.25 * 0.8 + d * 1.25 * 0.8, 1e-9);
    // The two hand figures of the by-pass and the damper of this size, x 1.25
    // x 0.8 each: 118.901992950773 + 155.972153924298.
    EXPECT_NEAR(ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.25, 0.8, 0), 274.874146875071,
                1e-9);
    // Rows 18 and 19 scale the by-pass by their series factor, not the damper.
    const double d19 = DamperPrice(19, 2, 6, 600.0, 1000.0, 300.0, 2, 0);
    EXPECT_NEAR(ByPassAndDamperPrice(19, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.0, 1.0, 0),
                ByPassPrice(19, 2, 6, 1000.0, 300.0, 0) * (2 * 0.9 * 0.71) + d19, 1e-9);
}

TEST_F(ByPassPriceTest, DamperPriceStandardAndAlternative) {
    // Family 2, model 6: model index 3, width 600; row 1 scales by column 6
    // over column 4 (1.785 / 1) and converts from lire.
    // By hand (blades 0.978 m and 0.277 m, perimeter 1.36 m, 6 blades, size
    // classes 1 and 2, rate 6040): gaps 27000 + frame 15851.7384 + blades
    // 37289.0574 + edges 2259 + perimeter 16790.2336 + surcharge 70000.
    const double cost = DamperCost(0, 0, 1000.0, 300.0, 600.0, 3);
    ASSERT_NEAR(cost, 169190.0294, 1e-6);
    EXPECT_NEAR(DamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 2, 0), 155.972153924298, 1e-9);
    EXPECT_NEAR(DamperCostConverted(1, 2, 3, 600.0, 1000.0, 300.0, 2), cost * 1.785, 1e-9);
    EXPECT_NEAR(DamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 2, 0), cost * 1.785 / 1936.27, 1e-9);
    EXPECT_NEAR(DamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 2, 1), cost * 1.785 * 1.4 / 1936.27, 1e-9);
    // Centre kinds and kinds 8 and 9 reach the cost model with their flags.
    EXPECT_NEAR(DamperCostConverted(1, 2, 3, 600.0, 1000.0, 300.0, 3),
                DamperCost(1, 0, 1000.0, 300.0, 600.0, 3) * 1.785, 1e-9);
    EXPECT_NEAR(DamperCostConverted(1, 2, 3, 600.0, 1000.0, 300.0, 9),
                DamperCost(1, 1, 1000.0, 300.0, 600.0, 3) * 1.785, 1e-9);
    // Alternative table: column 6 x C x h x m x 1.4, no conversion.
    const double alt = AlternativeDamperCost(1, 600.0, 1000.0, 300.0, 2);
    ASSERT_GT(alt, 0.0);
    EXPECT_NEAR(DamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 2, 2), 1.785 * alt * 0.64 * 1.4, 1e-9);
    EXPECT_NEAR(DamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 2, 3) /
                    DamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 2, 2),
                1.4 / 0.64, 1e-12);
    EXPECT_NEAR(DamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 2, 4), 1.785 * alt * 1.3 * 1.4, 1e-9);
}

TEST_F(ByPassPriceTest, WideDampersOfFamilies1And9AreSplit) {
    // Family 1 model 16: three dampers of a third of the width, priced as
    // model 10; model 12: two of half the width, as model 9.
    EXPECT_NEAR(DamperPrice(1, 1, 16, 1200.0, 1000.0, 300.0, 2, 0),
                3 * DamperCost(0, 0, 1000.0, 300.0, 400.0, 10) * 1.785 / 1936.27, 1e-9);
    EXPECT_NEAR(DamperPrice(1, 1, 12, 1000.0, 1000.0, 300.0, 2, 0),
                2 * DamperCost(0, 0, 1000.0, 300.0, 500.0, 9) * 1.785 / 1936.27, 1e-9);
    // Family 9 indexes the models two further (model 9 -> 4 -> index 6).
    EXPECT_NEAR(DamperPrice(1, 9, 9, 800.0, 1000.0, 300.0, 2, 0),
                2 * DamperCost(0, 0, 1000.0, 300.0, 400.0, 6) * 1.785 / 1936.27, 1e-9);
    // Below model 9 no split.
    EXPECT_NEAR(DamperPrice(1, 1, 8, 900.0, 1000.0, 300.0, 2, 0),
                DamperCost(0, 0, 1000.0, 300.0, 900.0, 8) * 1.785 / 1936.27, 1e-9);
}

TEST_F(ByPassPriceTest, DamperSizeIndexByFamily) {
    struct Case {
        short family, model, index;
    };
    const Case cases[] = {{1, 9, 6},  {1, 10, 7},  {1, 11, 8},  {1, 14, 8}, {1, 12, 9},
                          {1, 15, 9}, {1, 13, 10}, {1, 16, 10}, {1, 5, 7},  {2, 6, 5},
                          {6, 3, 4},  {7, 3, 4},   {9, 4, 8},   {5, 3, 5},  {3, 9, 3}};
    for (const Case& c : cases) {
        EXPECT_EQ(DamperSizeIndex(c.family, c.model), c.index) << c.family << "/" << c.model;
    }
}

TEST_F(ByPassPriceTest, DamperCountsByKindModeAndSide) {
    struct Case {
        short packs, mode, kind, side, count, flag, second;
    };
    const Case cases[] = {
        {3, 0, 1, 0, 0, 1, 3},  {3, 2, 4, 1, 0, 1, 2}, {3, 0, 0, 0, 0, 0, 0},  {3, 3, 11, 1, 0, 0, 0},
        {3, 4, 12, 0, 0, 0, 0}, {3, 2, 2, 0, 1, 0, 2}, {3, 3, 2, 0, 1, 0, 3},  {3, 3, 2, 1, 3, 0, 3},
        {3, 3, 2, 2, 0, 0, 0},  {3, 4, 2, 0, 3, 0, 3}, {3, 4, 2, 1, 1, 0, 3},  {3, 4, 2, -1, 0, 0, 0},
        {3, 0, 2, 5, 3, 0, 3},  {1, 1, 7, 1, 1, 0, 1}, {2, 5, 22, 0, 2, 0, 2},
    };
    for (const Case& c : cases) {
        short flag = -7;
        short second = -7;
        EXPECT_EQ(DamperCounts(c.packs, c.mode, c.kind, c.side, flag, second), c.count)
            << c.packs << "/" << c.mode << "/" << c.kind << "/" << c.side;
        EXPECT_EQ(flag, c.flag);
        EXPECT_EQ(second, c.second);
    }
}

TEST_F(ByPassPriceTest, RefusalsGiveNoPrice) {
    ASSERT_GT(ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.0, 1.0, 0), 0.0);
    struct Case {
        const char* what;
        double price;
    };
    const Case cases[] = {
        {"by-pass length 0", ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 0.0, 0, 2, 0, 1.0, 1.0, 0)},
        {"by-pass length NaN", ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, kNaN, 0, 1, 0, 1.0, 1.0, 0)},
        {"length negative", ByPassAndDamperPrice(1, 2, 6, 600.0, -1.0, 300.0, 0, 2, 0, 1.0, 1.0, 0)},
        {"length infinite", ByPassAndDamperPrice(1, 2, 6, 600.0, kInf, 300.0, 0, 2, 0, 1.0, 1.0, 0)},
        {"plate side 0", ByPassAndDamperPrice(1, 2, 6, 0.0, 1000.0, 300.0, 0, 2, 0, 1.0, 1.0, 0)},
        {"multiplier NaN", ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, kNaN, 1.0, 0)},
        {"discount infinite", ByPassAndDamperPrice(1, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.0, kInf, 0)},
        {"row 0", ByPassAndDamperPrice(0, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.0, 1.0, 0)},
        {"row 29", ByPassAndDamperPrice(29, 2, 6, 600.0, 1000.0, 300.0, 0, 2, 0, 1.0, 1.0, 0)},
        {"by-pass price, length -5", ByPassPrice(1, 2, 6, 1000.0, -5.0, 0)},
        {"damper, plate side NaN", DamperPrice(1, 2, 6, kNaN, 1000.0, 300.0, 2, 0)},
        {"damper, by-pass length 0", DamperPrice(1, 2, 6, 600.0, 1000.0, 0.0, 2, 0)},
        {"damper, row 0", DamperPrice(0, 2, 6, 600.0, 1000.0, 300.0, 2, 0)},
        {"converted cost, row 0", DamperCostConverted(0, 2, 3, 600.0, 1000.0, 300.0, 2)},
        {"converted cost, width NaN", DamperCostConverted(1, 2, 3, kNaN, 1000.0, 300.0, 2)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.price, 0.0) << c.what;
    }
    // Kinds 1 and 4 need no plate side; the second damper of kinds 20 to 22 is
    // priced on a pack length of 0.
    EXPECT_GT(ByPassAndDamperPrice(1, 2, 6, 0.0, 1000.0, 300.0, 0, 1, 0, 1.0, 1.0, 0), 0.0);
    EXPECT_TRUE(std::isfinite(DamperPrice(1, 2, 6, 600.0, 0.0, 300.0, 20, 0)));
}

} // namespace
