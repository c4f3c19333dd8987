#include "platecalc/engine/PackCost.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/DamperCost.h"
#include "platecalc/engine/tables/PriceTables.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class PackCostTest : public EngineTest {};

// Size 9 pack of 200 plates of 0.15 mm, 1000 mm long in a 1060 mm exchanger,
// material 1, TV 0, temperature class 0, no by-pass.
double Size9Cost(short modello = 9, short doubleModule = 0, short temperatureRange = 0, short plates = 200,
                 double packLength = 1000.0, short materiale = 1) {
    return LargePackCost(1, 3, modello, 3, 4, 0, plates, packLength, 1060.0, 0, 1, 0.15, materiale, 0.0, 0,
                         doubleModule, 1, 0, 0, temperatureRange);
}

TEST_F(PackCostTest, LargePackCostByHand) {
    // Accessory minutes (size-9 row, one support, factors 1.03/1.05/1.07):
    //   component 1: (99.498 + 791.7 + 612.15 + 153.3) / 100 = 16.56648
    //   component 2: (339.19 + 478.8 + 987.63 + 1.05 x 2388.8 + 211.325) / 100
    //                = 45.25185 (caseLength 200 x 7.894 + 1000 x 0.81)
    //   component 3: 1012 x 1.05 / 100 = 10.626
    //   labour 72.44433 / 60 x 26 = 31.392543
    // Plate metal 0.8 x 0.812 x 0.15 x 200 x 2.75 = 53.592 at 3 = 160.776.
    // Profiles K = (1060 - 2 x 30) / 1000 x 4 = 4: O = 0.885 x 2.79 x 4 = 9.8766,
    // corners P = 1.2701 x 1.1 x 4 x 6.05 = 33.810062; rails 2 x 10.23.
    // U 16 x 0.012, S 4, B' 0, Q 0.79: 0.190864 + 1.0371515.
    // W = 226.3426775 + 31.392543; cost = 257.7352205 x 8.
    EXPECT_NEAR(Size9Cost(), 2061.881764, 1e-9);
}

TEST_F(PackCostTest, CutThatIsNotANumberCountsAsNoCut) {
    const double noCut = Size9Cost(16, 1);
    const double byPass = ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 0, 0, 0);
    State().CurrentTaglio = kNaN;
    EXPECT_EQ(Size9Cost(16, 1), noCut);
    EXPECT_EQ(ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 0, 0, 0), byPass);
}

// A cut that is not a number counts as no cut, as one outside 50 to 250 mm.
TEST_F(PackCostTest, CutSetterTakesNotANumberAsNoCut) {
    SetTaglio(kNaN);
    EXPECT_EQ(State().CurrentTaglio, 0.0);
}

TEST_F(PackCostTest, DoubleModuleWithoutCutCountsFourPacksOfMaterial) {
    // Size 16 is built of two size-9 halves: (4 x 257.7352205 + 54 / 60 x 26)
    // x 8, the assembly minutes of size 16 below 1500 mm being 54.
    EXPECT_NEAR(Size9Cost(16, 1), 8434.727056, 1e-9);
}

TEST_F(PackCostTest, CutOnASingleModule) {
    State().CurrentTaglio = 150.0;
    // Cut part: u = 1e-6 x 215 x 8 x 1000 x 1.6 x 6.045 = 16.63584,
    // D = 2.397 x 1.0 x 2.79 = 6.68763, v = 12: 46.83414. The profiles count
    // twice (K = 2), the case length term x 3.3 (labour 56.391335).
    EXPECT_NEAR(CutCost(9, 1000.0, 1060.0, 0), 46.83414, 1e-12);
    EXPECT_NEAR(Size9Cost(), 2461.798572, 1e-9);
}

TEST_F(PackCostTest, CutCostBandsAt200And250) {
    struct Case {
        double cut, expected;
    };
    // 200 mm: r = 215 but v = 16 and the 8-piece profile price 4.033;
    // 250 mm: r = 350 as well (u = 27.0816).
    const Case cases[] = {{199.9, 46.83414}, {200.0, 56.02542}, {250.0, 76.91694}};
    for (const Case& c : cases) {
        State().CurrentTaglio = c.cut;
        EXPECT_NEAR(CutCost(9, 1000.0, 1060.0, 0), c.expected, 1e-12) << c.cut;
    }
}

TEST_F(PackCostTest, CutCostOfADoubleModule) {
    // Half-module code 12: g = 76.62 x 3 (1500 > 300 + 1140) x 1.22 (TV 1);
    // a1 x L = 0.13 x 1500 x 1.22 (material 2); 7.5 + 2 x 5 + 2 x 7 +
    // (237.9 + 280.4292) + 1500 x 0.06842105263157895.
    EXPECT_NEAR(CutCostDoubleModule(12, 1500.0, 300.0, 1, 2, 5.0, 7.0), 652.460778947368, 1e-9);
    // 1440 mm is not above 300 + 1140: g not tripled.
    EXPECT_NEAR(CutCostDoubleModule(9, 1440.0, 300.0, 0, 1, 0.0, 0.0),
                1440 * 0.005 + (0.08 * 1440 + 58.12) + 1440 * 0.06842105263157895, 1e-9);
    EXPECT_EQ(CutCostDoubleModule(8, 1500.0, 300.0, 0, 1, 5.0, 7.0), -1.0);
    EXPECT_EQ(CutCostDoubleModule(14, 1500.0, 300.0, 0, 1, 5.0, 7.0), -1.0);
    // A double module with a cut and no cut costs of its own is refused.
    State().CurrentTaglio = 150.0;
    EXPECT_EQ(Size9Cost(15, 1), 0.0);
    EXPECT_GT(Size9Cost(17, 1), 0.0);
}

TEST_F(PackCostTest, LargePackRefusals) {
    ASSERT_GT(Size9Cost(), 0.0);
    // Temperature classes outside the price tables never make a figure of the
    // pack length.
    EXPECT_EQ(Size9Cost(9, 0, 3), 0.0);
    EXPECT_EQ(Size9Cost(9, 0, -1), 0.0);
    EXPECT_EQ(Size9Cost(9, 0, 0, 0), 0.0);         // no plates
    EXPECT_EQ(Size9Cost(9, 0, 0, 200, kNaN), 0.0); // pack length
    EXPECT_EQ(Size9Cost(9, 0, 0, 200, 0.0), 0.0);
    EXPECT_EQ(Size9Cost(9, 0, 0, 200, 1000.0, 4), 0.0); // material
    EXPECT_EQ(Size9Cost(21), 0.0);
    EXPECT_EQ(LargePackCost(1, 2, 9, 3, 4, 0, 200, 1000.0, 1060.0, 0, 1, 0.15, 1, 0.0, 0, 0, 1, 0, 0, 0),
              0.0);
    EXPECT_EQ(LargePackCost(1, 3, 9, 3, 4, 0, 200, 1000.0, kInf, 0, 1, 0.15, 1, 0.0, 0, 0, 1, 0, 0, 0), 0.0);
    EXPECT_EQ(LargePackCost(1, 3, 9, 3, 4, 0, 200, 1000.0, 1060.0, 0, 1, 0.0, 1, 0.0, 0, 0, 1, 0, 0, 0), 0.0);
    EXPECT_EQ(LargePackCost(1, 3, 9, 3, 4, 0, 200, 1000.0, 1060.0, 0, 1, 0.15, 1, -1.0, 0, 0, 1, 0, 0, 0),
              0.0);
    // Classes 1 and 2 take the dearer corners.
    EXPECT_GT(Size9Cost(9, 0, 1), Size9Cost());
    EXPECT_EQ(Size9Cost(9, 0, 1), Size9Cost(9, 0, 2));
}

TEST_F(PackCostTest, SmallPackCosts) {
    // Size 6 pitch 1, material 1, TV 0: F 157.17, V 1.4252, k 1, size factor
    // 1.092: (1.4252 x 1000 + 157.17) x 1.092.
    EXPECT_NEAR(SmallPackCost(1, 1, 6, 1, 0, 1000.0, 1500.0, 0, 0, 0, 0, 1), 1727.94804, 1e-9);
    // Size 7 pitch 1, k 4/3: a total length of 1500 mm takes the first pair
    // (299.6, 0.9128), 1500.5 mm the second (256, 1.1036).
    EXPECT_NEAR(SmallPackCost(1, 1, 7, 1, 0, 1000.0, 1500.0, 0, 0, 0, 0, 1), 1616.5333333333333, 1e-9);
    EXPECT_NEAR(SmallPackCost(1, 1, 7, 1, 0, 1000.0, 1500.5, 0, 0, 0, 0, 1), 1812.8, 1e-9);
    // Size 6 pitch 2, material 2, TV 1, class 2, RF and XS: F 238.19, V 1.5109;
    // v = 1.5109 x 1.21 x 1.1 x 1.5, f = 238.19 x 1.3, x 1.26445, x 0.925.
    EXPECT_NEAR(SmallPackCost(1, 2, 6, 2, 2, 800.0, 1000.0, 1, 1, 1, 0, 1), 3184.6971854258, 1e-9);
    // Materials 3 and 4 have no cost values; sizes 14 and above x 4 + 40.
    EXPECT_EQ(SmallPackCost(1, 3, 6, 1, 0, 1000.0, 1500.0, 0, 0, 0, 0, 1), 0.0);
    EXPECT_EQ(SmallPackCost(1, 4, 14, 1, 0, 1000.0, 1500.0, 0, 0, 0, 0, 1), 40.0);
    // Size 16 pitch 6 (F 428, V 1.0204 above 1500 mm) x 0.88, x 4 + 40.
    EXPECT_NEAR(SmallPackCost(1, 1, 16, 6, 0, 1000.0, 2000.0, 0, 0, 0, 0, 1), 5138.368, 1e-9);
    EXPECT_EQ(SmallPackCost(1, 1, 6, 1, 0, kNaN, 1500.0, 0, 0, 0, 0, 1), 0.0);
    EXPECT_EQ(SmallPackCost(1, 1, 6, 1, 0, 1000.0, -1.0, 0, 0, 0, 0, 1), 0.0);
}

double SmallPrice(short group, short packs = 1, short gruppo = 1, short temperatureRange = 0,
                  double packLength = 1000.0) {
    return CalcPackPrice(group, 1, temperatureRange, 6, 1, packLength, 1500.0, 0, 0, 0.0, packs, 0, 0, 0, 0,
                         0, 1.0, 1.0, 0, gruppo);
}

TEST_F(PackCostTest, PackPriceFactorsAndRounding) {
    // The small-pack cost 1727.94804 above, rounded to a whole unit.
    EXPECT_EQ(SmallPrice(1), 1728.0);
    EXPECT_EQ(SmallPrice(9), 13824.0);       // 13823.58432
    EXPECT_EQ(SmallPrice(2), 1555.0);        // 1555.153236
    EXPECT_EQ(SmallPrice(1, 2), 3456.0);     // 3455.89608
    EXPECT_EQ(SmallPrice(1, 1, 27), 1348.0); // 1347.7994712, multiplier x 0.78
    EXPECT_EQ(SmallPrice(19), 1728.0);       // no large-size surcharge

    // Large size: the group-19 surcharge of 1.15 with factor 1, group 9 x 8.
    State().PlateThickness[0] = 0.15;
    const short plates = PlateCountOf(9, 1, 1000.0);
    const double cost =
        LargePackCost(1, 3, 9, 3, 4, 0, plates, 1000.0, 1060.0, 0, 1, 0.15, 1, 0.0, 0, 0, 1, 0, 0, 0);
    ASSERT_GT(cost, 0.0);
    const auto price = [](short group, double baseFactor, double multiplier) {
        return CalcPackPrice(group, 1, 0, 9, 1, 1000.0, 1060.0, 0, 0, 0.0, 1, 0, 0, 0, 0, 0, baseFactor,
                             multiplier, 0, 1);
    };
    EXPECT_EQ(price(1, 1.0, 1.0), std::trunc(cost + 0.5));
    EXPECT_EQ(price(19, 1.0, 1.0), std::trunc(cost * 1.15 + 0.5));
    EXPECT_EQ(price(9, 0.9, 1.2), std::trunc(cost * 0.9 * 1.2 * 8.0 + 0.5));
}

TEST_F(PackCostTest, PackPriceRefusals) {
    State().PlateThickness[0] = 0.15;
    const auto large = [](short temperatureRange, double packLength, double totalLength, double byPassLength,
                          double factor, short passo = 1, short materiale = 1) {
        return CalcPackPrice(1, materiale, temperatureRange, 9, passo, packLength, totalLength, 0, 0,
                             byPassLength, 1, 0, 0, 0, 0, 0, factor, 1.0, 0, 1);
    };
    ASSERT_GT(large(0, 1000.0, 1060.0, 0.0, 1.0), 0.0);
    ASSERT_GT(SmallPrice(1), 0.0);
    struct Case {
        const char* what;
        double price;
    };
    const Case cases[] = {
        {"class 3, large", large(3, 1000.0, 1060.0, 0.0, 1.0)},
        {"class 3, small", SmallPrice(1, 1, 1, 3)},
        {"class -1", large(-1, 1000.0, 1060.0, 0.0, 1.0)},
        {"pack length NaN", large(0, kNaN, 1060.0, 0.0, 1.0)},
        {"pack length 0", large(0, 0.0, 1060.0, 0.0, 1.0)},
        {"small pack length negative", SmallPrice(1, 1, 1, 0, -10.0)},
        {"total length negative", large(0, 1000.0, -1060.0, 0.0, 1.0)},
        {"total length infinite", large(0, 1000.0, kInf, 0.0, 1.0)},
        {"by-pass length NaN", large(0, 1000.0, 1060.0, kNaN, 1.0)},
        {"by-pass length negative", large(0, 1000.0, 1060.0, -5.0, 1.0)},
        {"factor NaN", large(0, 1000.0, 1060.0, 0.0, kNaN)},
        {"factor infinite", large(0, 1000.0, 1060.0, 0.0, kInf)},
        {"pitch without plates", large(0, 1000.0, 1060.0, 0.0, 1.0, 30)},
        {"material 4", large(0, 1000.0, 1060.0, 0.0, 1.0, 1, 4)},
        {"small with by-pass, no by-pass length",
         CalcPackPrice(1, 1, 0, 6, 1, 1000.0, 1500.0, 2, 0, 0.0, 1, 0, 0, 0, 0, 0, 1.0, 1.0, 0, 1)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.price, 0.0) << c.what;
    }
    // Without plate geometry loaded the plate metal cannot be costed.
    State().PlateThickness[0] = 0.0;
    EXPECT_EQ(large(0, 1000.0, 1060.0, 0.0, 1.0), 0.0);
}

TEST_F(PackCostTest, SmallPackPriceAddsTheByPassComponents) {
    const double byPass = ByPassComponentCost(1, 6, 1000.0, 300.0, 2, 0, 0, 0);
    ASSERT_GT(byPass, 0.0);
    EXPECT_EQ(CalcPackPrice(1, 1, 0, 6, 1, 1000.0, 1500.0, 2, 0, 300.0, 1, 0, 0, 0, 0, 0, 1.0, 1.0, 0, 1),
              std::trunc(1727.94804 + byPass + 0.5));
}

// Size 9, by-pass kind 2, 300 mm by-pass beside a 1000 mm pack, standard
// damper: size 9 is damper index 6, 800 mm wide.
double DamperOfSize9(short serrandaVerniciata) {
    return DamperCost(0, 0, 1000.0, 300.0, 800.0, 6) * (serrandaVerniciata == 1 ? 1.4 : 1.0) / 1936.27 *
           0.8666666666666667 * 8.0;
}

TEST_F(PackCostTest, ByPassComponentCostParts) {
    // Frame part: r = 4, u = 1 x 18.0 (by-pass frame row 8 of size 9):
    // ((300 x 0.0241 + 8.8425) x 1.25 + 8.125 + 18) x 4 = 184.8625.
    EXPECT_NEAR(ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 0, 0, 1), 184.8625, 1e-12);
    // Damper part alone keeps r = 8; with the frame part r = 4.
    EXPECT_NEAR(ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 0, 0, 2),
                8 * 5.416666666666666 + DamperOfSize9(0), 1e-9);
    EXPECT_NEAR(ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 0, 0, 0),
                4 * 5.416666666666666 + DamperOfSize9(0) + 184.8625, 1e-9);
    EXPECT_NEAR(ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 1, 0, 2),
                8 * 5.416666666666666 + DamperOfSize9(1), 1e-9);
    // Kind 7 has no frame part: part 0 is the damper with r = 8.
    EXPECT_EQ(ByPassComponentCost(1, 9, 1000.0, 300.0, 7, 0, 0, 0),
              ByPassComponentCost(1, 9, 1000.0, 300.0, 7, 0, 0, 2));
    // Kinds 1 and 4 have no damper; with the damper flag the frame x 1.5
    // (kind 4 counts two frames).
    EXPECT_NEAR(ByPassComponentCost(1, 9, 1000.0, 300.0, 1, 0, 1, 0), 277.29375, 1e-12);
    EXPECT_NEAR(ByPassComponentCost(1, 9, 1000.0, 300.0, 4, 0, 1, 0), 385.29375, 1e-12);
    EXPECT_NEAR(ByPassComponentCost(1, 9, 1000.0, 300.0, 4, 0, 0, 0), 256.8625, 1e-12);
    // Double sizes: the frame four times, the damper of the half size twice.
    EXPECT_NEAR(ByPassComponentCost(1, 16, 1000.0, 300.0, 0, 0, 0, 1), 451.45, 1e-12);
    EXPECT_NEAR(ByPassComponentCost(1, 16, 1000.0, 300.0, 2, 0, 0, 2),
                (8 * 5.416666666666666 + DamperOfSize9(0)) * 2, 1e-9);
    // A cut takes the damper one size down (750 mm, index 5).
    State().CurrentTaglio = 150.0;
    EXPECT_NEAR(ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 0, 0, 2),
                8 * 5.416666666666666 +
                    DamperCost(0, 0, 1000.0, 300.0, 750.0, 5) / 1936.27 * 0.8666666666666667 * 8.0,
                1e-9);
}

TEST_F(PackCostTest, ByPassComponentCostSmallSizesAndFinishes) {
    // Size 6 without a cut: frame with r = 8 and no frame row, damper 600 mm
    // (index 3) x 5.020080321285141.
    EXPECT_NEAR(ByPassComponentCost(1, 6, 1000.0, 300.0, 2, 0, 0, 0),
                8 * 5.416666666666666 +
                    DamperCost(0, 0, 1000.0, 300.0, 600.0, 3) / 1936.27 * 0.8666666666666667 *
                        5.020080321285141 +
                    ((300 * 0.0241 + 8.8425) * 1.25 + 8.125) * 8,
                1e-9);
    // Alternative finishes: code 3 costs 1.4 / 0.64 of code 2.
    const double base = 8 * 5.416666666666666;
    const double two = ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 2, 0, 2) - base;
    const double three = ByPassComponentCost(1, 9, 1000.0, 300.0, 2, 3, 0, 2) - base;
    ASSERT_GT(two, 0.0);
    EXPECT_NEAR(three / two, 1.4 / 0.64, 1e-12);
    EXPECT_NEAR(two, AlternativeDamperCost(1, 800.0, 1000.0, 300.0, 2) * 0.64 * 8.0, 1e-9);
}

TEST_F(PackCostTest, ByPassComponentCostRefusals) {
    EXPECT_EQ(ByPassComponentCost(1, 9, 1000.0, 0.0, 2, 0, 0, 0), 0.0);
    EXPECT_EQ(ByPassComponentCost(1, 9, 1000.0, -10.0, 2, 0, 0, 1), 0.0);
    EXPECT_EQ(ByPassComponentCost(1, 9, kNaN, 300.0, 2, 0, 0, 0), 0.0);
    EXPECT_EQ(ByPassComponentCost(1, 9, 1000.0, kInf, 2, 0, 0, 0), 0.0);
    EXPECT_EQ(ByPassComponentCost(1, 9, -1.0, 300.0, 2, 0, 0, 0), 0.0);
    // Size 2 has no damper size.
    EXPECT_EQ(ByPassComponentCost(1, 2, 1000.0, 300.0, 2, 0, 0, 0), 0.0);
    EXPECT_GT(ByPassComponentCost(1, 2, 1000.0, 300.0, 1, 0, 0, 0), 0.0);
    // A zero pack length is the second damper of kinds 20 to 22.
    EXPECT_TRUE(std::isfinite(ByPassComponentCost(1, 9, 0.0, 300.0, 20, 0, 0, 2)));
}

TEST_F(PackCostTest, SmallRoutines) {
    struct Group {
        short group;
        double factor;
    };
    const Group groups[] = {{1, 1},  {2, 0.9}, {24, 0.9}, {3, 1.5}, {6, 1.5}, {9, 8}, {10, 9},
                            {11, 9}, {12, 11}, {13, 11},  {19, 1},  {27, 1},  {0, 1}};
    for (const Group& g : groups) {
        EXPECT_EQ(GroupFactor(g.group, 100.0), 100.0 * g.factor) << g.group;
    }

    struct Support {
        short series, modello;
        double length;
        short count;
    };
    const Support supports[] = {
        {2, 3, 400, 0},  {2, 3, 401, 1},  {2, 3, 1600, 3}, {2, 3, 1601, 4}, {2, 5, 500, 0},  {2, 6, 1001, 2},
        {2, 7, 5000, 0}, {3, 9, 1039, 1}, {3, 9, 1040, 2}, {9, 4, 519, 0},  {1, 4, 5000, 0}, {3, 9, kNaN, 0},
    };
    for (const Support& s : supports) {
        EXPECT_EQ(SupportCount(s.series, s.modello, s.length), s.count)
            << s.series << "/" << s.modello << "/" << s.length;
    }

    EXPECT_EQ(AccessoryCostClass(2), 2);
    EXPECT_EQ(AccessoryCostClass(3), 5);
    EXPECT_EQ(AccessoryCostClass(9), 5);
    EXPECT_EQ(AccessoryCostClass(1), 0);

    EXPECT_EQ(AccessoryBaseCost(2, 2, 0, 4), 300.5);
    EXPECT_EQ(AccessoryBaseCost(2, 3, 0, 5), 123.19318181818181);
    EXPECT_EQ(AccessoryBaseCost(2, 4, 0, 13), 50.1375 * 1.08);
    EXPECT_EQ(AccessoryBaseCost(2, 5, 0, 4), 689.02);
    EXPECT_EQ(AccessoryBaseCost(2, 6, 2, 12), 403.0);
    EXPECT_EQ(AccessoryBaseCost(2, 6, 0, 13), 271.06666666666666);
    EXPECT_EQ(AccessoryBaseCost(2, 5, 4, 13), 50.1375 * 1.08);
    EXPECT_EQ(AccessoryBaseCost(2, 7, 0, 4), 0.0);
    EXPECT_EQ(AccessoryBaseCost(3, 2, 0, 4), 0.0);

    LoadLabourParameters(1, 3, 9, 200, 1000.0);
    EXPECT_EQ(State().CostFactors[3], 1.07);
    EXPECT_EQ(State().CostRates[0], 10.0);
}

} // namespace
