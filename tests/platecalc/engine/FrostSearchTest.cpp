#include "platecalc/engine/FrostSearch.h"

#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PairedPacks.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace ostrel;

constexpr double kP = 1.0;

// The search with a test predicate. Expected answers by hand: from -15 the
// steps are 1.5, 0.15 and 0.015 K (0.0015 in a fourth pass).
TEST(FrostStepSearchTest, EndsOnEveryPredicateWithinItsPasses) {
    const struct {
        const char* name;
        double start;
        int passes;
        double threshold; // frost below it
        double expected;
        int evaluations;
    } cases[] = {
        // -4.5 holds, -3 fails; -4.35 fails; -4.485 .. -4.38 hold, -4.365
        // fails: 8 + 1 + 9 trials, the answer on the warm side of -4.37.
        {"threshold", -15.0, 3, -4.37, -4.365, 18},
        // False at the first step: back to the start each pass, the answer
        // the start plus the last step.
        {"false at once", -15.0, 3, -100.0, -14.985, 3},
        {"false at once, 4 passes", -15.0, 4, -100.0, -14.9985, 4},
        // Never false: each pass ends after ten steps at 0 deg C.
        {"never false", -15.0, 3, 100.0, 0.0, 30},
        {"never false, 4 passes", -15.0, 4, 100.0, 0.0, 40},
        // A start at 0 has a zero step: ten trials at 0 each pass.
        {"start at 0", 0.0, 3, 100.0, 0.0, 30},
        {"start at 0, false", 0.0, 3, -100.0, 0.0, 3},
    };
    for (const auto& c : cases) {
        int evaluations = 0;
        double lowest = c.start;
        double highest = c.start;
        const double t = FrostStepSearch(c.start, c.passes, [&](double trial) {
            ++evaluations;
            lowest = std::min(lowest, trial);
            highest = std::max(highest, trial);
            return trial < c.threshold;
        });
        EXPECT_NEAR(t, c.expected, 1e-9) << c.name;
        EXPECT_EQ(evaluations, c.evaluations) << c.name;
        // Every trial lies between the start and 0 deg C.
        EXPECT_GE(lowest, c.start) << c.name;
        EXPECT_LE(highest, 1e-9) << c.name;
    }
    // The documented edge: within 0.015 K of -4.37 on its warm side.
    const double t = FrostStepSearch(-15.0, 3, [](double trial) { return trial < -4.37; });
    EXPECT_GT(t, -4.37);
    EXPECT_LE(t - -4.37, 0.015);
}

class FrostSearchTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        SetModelGeometry(9);
        SetPlateGeometry(9, 4, 0);
        plate = State().PlateSide;
    }

    // The frost test of a pack as the search makes it (equal flows q,
    // exhaust at t2 and 50 %, fresh at t and 80 %): sizes below 7 stop at
    // the first frosted cell, larger ones need 9 percent of the cells.
    static bool CellsFrost(short series, short model, short pitch, double side, double length, double q,
                           double t, double t2) {
        double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0, g = 0, share = 0;
        const short flag = CalcCellModel5(model < 7 ? 2 : 0, kP, series, model, side, pitch, length, q, t,
                                          80.0, q, t2, 50.0, 1.0, a, b, c, d, e, f, g, share);
        return flag == 1 && (model < 7 || share >= 9.0);
    }
    bool CellsFrost(double t) const { return CellsFrost(3, 9, 4, plate, 1000.0, 4000.0, t, 22.0); }

    double plate = 0.0;
};

TEST_F(FrostSearchTest, RefusalsGiveTheNotSearchedFigure) {
    const struct {
        const char* name;
        short series;
        short modules;
        double start;
    } cases[] = {
        {"series 1", 1, 1, -15.0},
        {"series 5", 5, 1, -15.0},
        {"no modules", 3, 0, -15.0},
        {"negative modules", 3, -2, -15.0},
        {"start not a number", 3, 1, std::nan("")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrostStartSearch(kP, c.series, 9, 1, plate, 4, 5.0, c.modules, 1000.0, 4000.0, c.start,
                                   80.0, 4000.0, 22.0, 50.0, 1.0),
                  kFrostStartNotSearched)
            << c.name;
    }
    std::vector<PiastreResult> records(kPiastreResultCount);
    EXPECT_EQ(FrostStartSearchResult(3, 9, 4, 1000.0, 1, 60.0, kP, 3000.0, INFINITY, 80.0, 3000.0, 22.0, 50.0,
                                     records.data(), 0),
              kFrostStartNotSearched);
}

// A series-3 pack of size 9 in winter: the answer is the first temperature
// of the finest pass at which the whole-pack test no longer frosts, one
// 0.015 K step above the last at which it did.
TEST_F(FrostSearchTest, Serie3PackFromMinusFifteen) {
    ASSERT_TRUE(CellsFrost(-15.0));
    const double t =
        FrostStartSearch(kP, 3, 9, 1, plate, 4, 5.0, 1, 1000.0, 4000.0, -15.0, 80.0, 4000.0, 22.0, 50.0, 1.0);
    EXPECT_GT(t, -15.0);
    EXPECT_LT(t, 0.0);
    EXPECT_FALSE(CellsFrost(t));
    EXPECT_TRUE(CellsFrost(t - 0.015));

    // The flows are those of one module.
    EXPECT_EQ(
        FrostStartSearch(kP, 3, 9, 1, plate, 4, 5.0, 2, 1000.0, 8000.0, -15.0, 80.0, 8000.0, 22.0, 50.0, 1.0),
        t);
}

// A series-2 pack of size 4 is tested by the cells up to the first frosted
// one.
TEST_F(FrostSearchTest, SmallSizeStopsAtTheFirstFrostedCell) {
    ResetEngineState();
    ASSERT_TRUE(CellsFrost(2, 4, 2, 500.0, 600.0, 2000.0, -20.0, 20.0));
    const double t =
        FrostStartSearch(kP, 2, 4, 1, 500.0, 2, 5.0, 1, 600.0, 2000.0, -20.0, 80.0, 2000.0, 20.0, 50.0, 1.0);
    EXPECT_GT(t, -20.0);
    EXPECT_LT(t, 0.0);
    EXPECT_FALSE(CellsFrost(2, 4, 2, 500.0, 600.0, 2000.0, t, 20.0));
    EXPECT_TRUE(CellsFrost(2, 4, 2, 500.0, 600.0, 2000.0, t - 0.02, 20.0));
}

// The pair's search asks the exchange of the pair in its computing mode and
// leaves the records as they were.
TEST_F(FrostSearchTest, PairOfPacksFromMinusFifteen) {
    std::vector<PiastreResult> records(kPiastreResultCount);
    const auto frosts = [&](double t) {
        double out = 0.0;
        return PairedPackExchange(2, 3, 9, 4, 1000.0, 60.0, kP, 1, 3000.0, t, 80.0, 3000.0, 22.0, 50.0,
                                  records.data(), 0, out) == 1;
    };
    ASSERT_TRUE(frosts(-15.0));
    const double t = FrostStartSearchResult(3, 9, 4, 1000.0, 1, 60.0, kP, 3000.0, -15.0, 80.0, 3000.0, 22.0,
                                            50.0, records.data(), 0);
    EXPECT_GT(t, -15.0);
    EXPECT_LT(t, 0.0);
    EXPECT_FALSE(frosts(t));
    EXPECT_TRUE(frosts(t - 0.0015));
    EXPECT_EQ(records[0].Rendimento, 0.0);
    EXPECT_EQ(records[0].TempRinnovoOut, 0.0);
}

} // namespace
