#include "platecalc/engine/ExchangerWeight.h"

#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Series3Weight.h"
#include "platecalc/engine/SinglePackLimit.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace ostrel;
using namespace ostreltest;

// Result records of these tests; the module-wide array stays as loaded.
PiastreResult records[kPiastreResultCount];

// A record with the fields the weight reads; side-panel code 3, no RF or AZ.
PiastreResult& Record(short i, short series, short model, short pitch, double pack, double byPass,
                      double total) {
    PiastreResult& r = records[i];
    r = PiastreResult{};
    r.CodiceSerie = series;
    r.CodiceModello = model;
    r.CodicePasso = pitch;
    r.OpzioneFiancoSelected = 3;
    r.LunghezzaAlettata = pack;
    r.LunghezzaByPass = byPass;
    r.LunghezzaTotale = total;
    return r;
}

// Geometry of a family-3 size with side-panel code 3, as a selection leaves
// it: the small frame strip in force is 1 mm.
void LoadSize(short modello) {
    SetModelGeometry(modello);
    SetFrameConstants(modello, 0, 0, 0, 3, 0);
}

class ExchangerWeight : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        for (PiastreResult& r : records) {
            r = PiastreResult{};
        }
    }
};

TEST_F(ExchangerWeight, PackWeightSerie2) {
    // Model 3 pitch 1: 320 plates/m; coefficients 0.03303, 1.45, 0.98,
    // 0.002256, 0.99225, 0.028, 0.558, 0.27104, 2.688. At 500 mm:
    // B = (320 x 0.03303 + 1.45 + 0.98 + 320 x 0.002256) x 0.5 + 0.99225 + 0.028
    //   = 13.72152 x 0.5 + 1.02025 = 7.88101;
    // A = 0.558 x 0.5 + 0.27104 + 0.54 x 2.688 = 2.00156.
    EXPECT_NEAR(PackWeightSerie2(2, 3, 1, 500), 9.88257, 1e-12);
    // Model 1 pitch 1 (400 plates/m): B = 4.1825 x L / 1000 + 0.174, and a
    // fixed 0.2 kg up to 250 mm, 0.4 kg above.
    EXPECT_NEAR(PackWeightSerie2(2, 1, 1, 250), 1.045625 + 0.174 + 0.2, 1e-12);
    EXPECT_NEAR(PackWeightSerie2(2, 1, 1, 251), 1.0498075 + 0.174 + 0.4, 1e-12);
    EXPECT_EQ(PackWeightSerie2(2, 3, 1, kNaN), 0.0);
    EXPECT_EQ(PackWeightSerie2(2, 3, 1, -1.0), 0.0);
}

TEST_F(ExchangerWeight, ByPassOfWeightTypesOneAndTwo) {
    // Type 2, model 3 (size row 2: 0.3 m, item 14 = 40, item 7 = 0.9), 300 mm:
    // (40 + 300) x 0.4 / 1000 x 1.5 x 8 x 2 + 0.9.
    EXPECT_NEAR(ByPassWeightOfSizeRow(2, 3, 2, 300), 4.164, 1e-12);
    // Type 1, model 14 (size row 8: 0.9 m, item 15 = 100, item 7 = 15.05):
    // ((100 + 300) x 1.0 / 1000 x 24 + 15.05) x 9.
    EXPECT_NEAR(ByPassWeightOfSizeRow(1, 14, 8, 300), 221.85, 1e-11);

    // With its frame, model 14, pack 1000: S = 1300, g = 0.81, q = 8; items
    // 3, 4, 23 = 40, 150, 15.7. 2 x 1.04 x 1.45 + 2 x 1.175 x 1.1 x 0.81
    // + 1.575 x 1.1 x 0.81 + 8 x 0.795 x 1.1 x 1.3 + 24 x 0.94 x 0.3 + 15.7
    // = 38.075975, three times, and six times the by-pass alone (24.65).
    EXPECT_NEAR(ByPassModuleWeightOfSizeRow(1, 14, 8, 1000, 300), 3 * 38.075975 + 6 * 24.65, 1e-10);
    // Size row 0 (0.15 m): the integer part of -1.5 toward zero is -1, so q is
    // 0 and the per-length frame term drops out. 2 x 1.04 x 1.3
    // + 2 x 1.175 x 1.1 x 0.06 + 1.575 x 1.1 x 0.06 + 24 x 0.15 x 0.3.
    EXPECT_NEAR(ByPassModuleWeightOfSizeRow(2, 1, 0, 1000, 300), 4.04305, 1e-12);
    EXPECT_EQ(ByPassModuleWeightOfSizeRow(2, 1, 0, kNaN, 300), 0.0);
    EXPECT_EQ(ByPassWeightOfSizeRow(2, 3, 2, -1.0), 0.0);
}

// One family-3 exchanger with a side by-pass and its damper, worked through
// by hand.
TEST_F(ExchangerWeight, Family3WithByPassByHand) {
    LoadSize(8);
    Record(0, 3, 8, 1, 1000, 300, 1400);
    // Allowance 30 (size 8). The single-pack limit of size 8, pitch 1, a side
    // by-pass and side panel 3 is 1700 mm, so 1400 mm is one module; its row
    // is (1400, 1000, by-pass mark 2).
    ASSERT_EQ(SinglePackLengthLimit(3, 1, 8, 1, 2, 0, 0, 0, 3, 0, 0, 0), 1700.0);
    // Pack: 166 plates x 0.2569 + 2 x 7.369 + 4 x 0.86 x 1398 / 1000
    //   + 1000 x 2.149 / 1000 + 0.21 = 42.6454 + 14.738 + 4.80912 + 2.149 + 0.21
    //   = 64.55152.
    // Frame: 4.9476 x 0.3 + 0.2 + 6.835 = 8.51928.
    // Damper (selector = RF 0: values -10, -6, -7, ..., 30, 32.5): n = 5,
    //   w = 1000 - 16 = 984, D = -10 + 300 - 7 = 283, I = 1.3595, L = 1267;
    //   6.335 x 0.987 + 0.745 x 5.146 + 2.719 x 1.022 + 1.8 = 14.665233.
    const double one = 64.55152 + 8.51928 + 14.665233;
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 2, 1), one, 1e-10);
    // Two exchangers: the total length is shared, the weight doubled.
    records[0].LunghezzaTotale = 2800;
    EXPECT_NEAR(ResultWeight(0, 2, records, 0, 0, 0, 0, 2, 1), 2 * one, 1e-10);
    // By-pass code 1 has no damper.
    records[0].LunghezzaTotale = 1400;
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 1, 1), 64.55152 + 8.51928, 1e-10);
    // A series-2 record of size 8 is weighed the same way.
    records[0].CodiceSerie = 2;
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 2, 1), one, 1e-10);
}

// A double size in two modules: the by-pass sits in the second module and is
// weighed on the half size (9 for 16), four frames and two dampers.
TEST_F(ExchangerWeight, DoubleSizeInTwoModulesByHand) {
    LoadSize(16);
    Record(0, 3, 16, 1, 1600, 300, 2000);
    // 2000 mm is above the 1700 mm limit: two modules of 1000 mm, packs
    // 1000 - 2 x 30 = 940 and 1600 - 940 = 660, by-pass marks 0 and 1.
    // Module 1: 156 plates (166 x 0.94 = 156.04): 40.0764 + 14.738 + 3.43312
    //   + 2.02006 + 0.21 = 60.47758, x 4 = 241.91032.
    // Module 2: 110 plates (109.56 -> 109 -> 110): 28.259 + 14.738 + 3.43312
    //   + 1.41834 + 0.21 = 48.05846, x 4 = 192.23384; by-pass on the half
    //   size 9 with mark 1: frame 4 x 8.51928 (as size 8); damper, pack 660:
    //   n = (805 - 90) / 100 -> 7, less 1 = 6, w = 644, D = 283, I = 1.0195,
    //   L = 927: 6 x 0.927 x 0.987 + 0.795 x 5.146 + 2.039 x 1.022 + 1.8
    //   = 13.464622, twice.
    const double expected = 241.91032 + 192.23384 + 4 * 8.51928 + 2 * 13.464622;
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 2, 1), expected, 1e-9);
}

TEST_F(ExchangerWeight, TwoModulesWithoutByPass) {
    LoadSize(8);
    // Limit 1500 mm without by-pass: 2000 mm per exchanger is two modules of
    // 1000 mm with packs of 970 mm: 162 plates x 0.2569 + 14.738 + 3.43312
    // + 2.08453 + 0.21 = 62.08345 each; two exchangers.
    Record(3, 3, 8, 1, 1940, 0, 4000);
    EXPECT_NEAR(ResultWeight(3, 2, records, 0, 0, 0, 0, 0, 1), 2 * 2 * 62.08345, 1e-10);
}

// The records of one selection are weighed after all of them were
// calculated: each pack counts as split or not as its own record says,
// whatever the module-wide flag holds from the last one.
TEST_F(ExchangerWeight, SplitPackAsTheRecordWasCalculated) {
    LoadSize(8);
    Record(0, 3, 8, 1, 1000, 300, 1400);
    const double size8 = 64.55152 + 8.51928 + 14.665233; // as in the hand check above
    State().SplitPackFlag = 1;
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 2, 1), size8, 1e-10);
    EXPECT_EQ(State().SplitPackFlag, 1);

    // Size 16 with a cut, one module of 1300 mm without by-pass: the pack of
    // 1200 mm and its partition twice, (73.37192 + 43.783375) x 2 (the pack
    // and partition figures of the family-3 weight checks).
    State().SplitPackFlag = 0;
    Record(1, 3, 16, 1, 1200, 0, 1300).SplitPackFlag = 1;
    EXPECT_NEAR(ResultWeight(1, 1, records, 0, 0, 0, 0, 0, 1), (73.37192 + 43.783375) * 2, 1e-10);
    EXPECT_EQ(State().SplitPackFlag, 0);
    // Not split: the double module counts four times.
    records[1].SplitPackFlag = 0;
    EXPECT_NEAR(ResultWeight(1, 1, records, 0, 0, 0, 0, 0, 1), 73.37192 * 4, 1e-10);
}

TEST_F(ExchangerWeight, Series12TakesAllowance30) {
    LoadSize(12);
    // Size 12 has a frame strip of 40 mm, series 12 an allowance of 30 mm:
    // the first pack of two modules is 1000 - 60 = 940 mm.
    Record(0, 12, 12, 1, 1600, 300, 2000);
    const double first = PackWeightSerie3(12, 1, 1, 940, 300, 1000, 2, 0, 0, 0);
    const double second = PackWeightSerie3(12, 1, 1, 660, 300, 1000, 2, 0, 0, 0) +
                          ByPassFrameWeight(12, 1, 300, 0) + ByPassDamperWeight(12, 1, 660, 300, 1000, 0);
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 2, 1), first + second, 1e-10);
    // As series 3 the allowance is the strip, 40 mm: 920 and 680 mm.
    records[0].CodiceSerie = 3;
    const double first3 = PackWeightSerie3(12, 1, 1, 920, 300, 1000, 2, 0, 0, 0);
    const double second3 = PackWeightSerie3(12, 1, 1, 680, 300, 1000, 2, 0, 0, 0) +
                           ByPassFrameWeight(12, 1, 300, 0) + ByPassDamperWeight(12, 1, 680, 300, 1000, 0);
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 2, 1), first3 + second3, 1e-10);
}

TEST_F(ExchangerWeight, OtherWeightTypes) {
    // Series 11 has no base weight and no by-pass parts here.
    Record(0, 11, 3, 1, 500, 0, 600);
    EXPECT_EQ(ResultWeight(0, 1, records, 0, 0, 0, 0, 0, 1), 0.0);
    // A small series-2 pack in one module.
    Record(1, 2, 3, 1, 500, 0, 540);
    ASSERT_GE(SinglePackLengthLimit(2, 1, 3, 1, 0, 0, 0, 0, 3, 0, 0, 0), 540.0);
    EXPECT_NEAR(ResultWeight(1, 1, records, 0, 0, 0, 0, 0, 1), 9.88257, 1e-12);
}

TEST_F(ExchangerWeight, NoWeightForBadInput) {
    LoadSize(8);
    struct Case {
        const char* what;
        short index;
        short count;
        double pack;
        double byPass;
        double total;
    };
    const Case cases[] = {
        {"no exchanger", 0, 0, 1000, 300, 1400},
        {"negative count", 0, -1, 1000, 300, 1400},
        {"index below the records", -1, 1, 1000, 300, 1400},
        {"index past the records", 500, 1, 1000, 300, 1400},
        {"pack of 0", 0, 1, 0, 300, 1400},
        {"pack not a number", 0, 1, kNaN, 300, 1400},
        {"total of 0", 0, 1, 1000, 300, 0},
        {"total not a number", 0, 1, 1000, 300, kNaN},
        {"total infinite", 0, 1, 1000, 300, std::numeric_limits<double>::infinity()},
        {"by-pass below 0", 0, 1, 1000, -1, 1400},
        {"by-pass not a number", 0, 1, 1000, kNaN, 1400},
        // Two modules of 1000 mm leave the second pack 900 - 940 < 0.
        {"second module without pack", 0, 1, 900, 300, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Record(0, 3, 8, 1, c.pack, c.byPass, c.total);
        EXPECT_EQ(ResultWeight(c.index, c.count, records, 0, 0, 0, 0, 2, 1), 0.0);
    }
}

} // namespace

namespace {

// The by-pass of weight types 1 and 2 is weighed on the damper size index's
// row: a series-2 record of model 3 with a side by-pass weighs its pack and
// the by-pass beside it (mark 1: the by-pass alone), the same pack without a
// by-pass its pack only.
TEST_F(ExchangerWeight, ByPassOfSeries2CountsInTheResult) {
    const double pack = PackWeightSerie2(2, 3, 1, 500);
    EXPECT_NEAR(ByPassWeight(2, 3, 300), ByPassWeightOfSizeRow(2, 3, DamperSizeIndex(2, 3), 300), 0.0);
    Record(0, 2, 3, 1, 500, 0, 540);
    EXPECT_NEAR(ResultWeight(0, 1, records, 0, 0, 0, 0, 0, 1), pack, 1e-12);
    Record(1, 2, 3, 1, 500, 300, 840);
    const double withByPass = ResultWeight(1, 1, records, 0, 0, 0, 0, 1, 1);
    // 9.88257 kg of pack and 4.164 kg of by-pass (size row 2, as above).
    EXPECT_NEAR(withByPass, 9.88257 + 4.164, 1e-12);
}

} // namespace
