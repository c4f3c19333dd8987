#include "platecalc/engine/FrostSearch.h"

#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/CellGridStages.h"
#include "platecalc/engine/CoarseCells.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/PackLevel.h"
#include "platecalc/engine/PackWeight.h"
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
        const ColdFirstCells cells =
            CalcCellModel5(model < 7 ? 2 : 0, kP, PackGeometry{series, model, side, pitch, 0.0, length},
                           AirState{q, t, 80.0}, AirState{q, t2, 50.0}, 1.0);
        return cells.frost == 1 && (model < 7 || cells.frostShare >= 9.0);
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
        {"no modules", 3, 0, -15.0},
        {"series 1 without modules", 1, 0, -15.0},
        {"series 5, start not a number", 5, 1, std::nan("")},
        {"negative modules", 3, -2, -15.0},
        {"start not a number", 3, 1, std::nan("")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrostStartSearch(Duty{kP, {4000.0, c.start, 80.0}, {4000.0, 22.0, 50.0}},
                                   PackGeometry{c.series, 9, plate, 4, 5.0, 1000.0}, 1, c.modules, 1.0),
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
    const double t = FrostStartSearch(Duty{kP, {4000.0, -15.0, 80.0}, {4000.0, 22.0, 50.0}},
                                      PackGeometry{3, 9, plate, 4, 5.0, 1000.0}, 1, 1, 1.0);
    EXPECT_GT(t, -15.0);
    EXPECT_LT(t, 0.0);
    EXPECT_FALSE(CellsFrost(t));
    EXPECT_TRUE(CellsFrost(t - 0.015));

    // The flows are those of one module.
    EXPECT_EQ(FrostStartSearch(Duty{kP, {8000.0, -15.0, 80.0}, {8000.0, 22.0, 50.0}},
                               PackGeometry{3, 9, plate, 4, 5.0, 1000.0}, 1, 2, 1.0),
              t);
}

// A series-2 pack of size 4 is tested by the cells up to the first frosted
// one.
TEST_F(FrostSearchTest, SmallSizeStopsAtTheFirstFrostedCell) {
    ResetEngineState();
    ASSERT_TRUE(CellsFrost(2, 4, 2, 500.0, 600.0, 2000.0, -20.0, 20.0));
    const double t = FrostStartSearch(Duty{kP, {2000.0, -20.0, 80.0}, {2000.0, 20.0, 50.0}},
                                      PackGeometry{2, 4, 500.0, 2, 5.0, 600.0}, 1, 1, 1.0);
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

// Series 1 and 5 packs of 800 mm plates, 800 mm long: series 1 model 5 at
// pitch code 4, series 5 model code 4 (size 8) at its only pitch code 2.
struct FlatPack {
    const char* name;
    short series;
    short model;
    short pitch;
};
constexpr FlatPack kFlatPacks[] = {{"series 1", 1, 5, 4}, {"series 5", 5, 4, 2}};
constexpr double kFlatPlate = 800.0;
constexpr double kFlatLength = 800.0;

bool PackFrosts(const FlatPack& k, short modules, double q, double t, double rh2 = 50.0) {
    return FrostInPack(Duty{kP, {q, t, 80.0}, {q, 22.0, rh2}},
                       PackGeometry{k.series, k.model, kFlatPlate, k.pitch, 5.0, kFlatLength}, 1, modules,
                       1.0);
}

double PackSearch(const FlatPack& k, short modules, double q, double rh2 = 50.0) {
    return FrostStartSearch(Duty{kP, {q, -15.0, 80.0}, {q, 22.0, rh2}},
                            PackGeometry{k.series, k.model, kFlatPlate, k.pitch, 5.0, kFlatLength}, 1,
                            modules, 1.0);
}

// Winter, 3000 m3/h each way, exhaust at 22 C and 50 %: the answer is the
// first temperature of the finest pass without frost, and one 0.015 K step
// below it the pack frosts.
TEST_F(FrostSearchTest, Serie1And5PacksFromMinusFifteen) {
    for (const FlatPack& k : kFlatPacks) {
        ResetEngineState();
        ASSERT_TRUE(PackFrosts(k, 1, 3000.0, -15.0)) << k.name;
        const double t = PackSearch(k, 1, 3000.0);
        EXPECT_GT(t, -15.0) << k.name;
        EXPECT_LT(t, 0.0) << k.name;
        EXPECT_FALSE(PackFrosts(k, 1, 3000.0, t)) << k.name;
        EXPECT_TRUE(PackFrosts(k, 1, 3000.0, t - 0.015)) << k.name;

        // The predicate is the frost share of the wet pack exchange.
        const double share =
            WetPackExchange(Duty{kP, {3000.0, t - 0.015, 80.0}, {3000.0, 22.0, 50.0}},
                            PackGeometry{k.series, k.model, kFlatPlate, k.pitch, 0.0, kFlatLength}, 1, 1)
                .frostShare;
        EXPECT_GT(share, 0.0) << k.name;

        // Two modules take half of each flow: the same answer.
        EXPECT_EQ(PackSearch(k, 2, 6000.0), t) << k.name;
        // A dry exhaust never frosts: false at the first step of each
        // pass, the answer -15 + 0.015.
        EXPECT_FALSE(PackFrosts(k, 1, 3000.0, -15.0, 0.0)) << k.name;
        EXPECT_NEAR(PackSearch(k, 1, 3000.0, 0.0), -14.985, 1e-12) << k.name;
        // No module: no frost answer.
        EXPECT_FALSE(PackFrosts(k, 0, 3000.0, -15.0)) << k.name;
    }
}

class FrostStagesTest : public testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // Marks in every row and index, to see what the test writes.
        EngineState& st = State();
        for (auto& row : st.StageOut) {
            std::fill(std::begin(row), std::end(row), kMark);
        }
        for (double* a :
             {st.StageInTempRinnovo, st.StageInUmidRinnovo, st.StageInTempEspulsa, st.StageInUmidEspulsa}) {
            std::fill(a, a + 11, kMark);
        }
    }

    static bool Stages(short mode, short n, double t1, double rh2 = 50.0) {
        return FrostInStages(mode, Duty{kP, {3000.0, t1, 80.0}, {2400.0, 22.0, rh2}},
                             PackGeometry{1, 5, kFlatPlate, 4, 0.0, kFlatLength}, n, 1);
    }

    // The wet pack exchange of one stage on the given flows and inlets.
    struct StageOuts {
        double t1 = 0, rh1 = 0, t2 = 0, rh2 = 0, frost = 0;
    };
    static StageOuts Wet(double q1, double t1, double rh1, double q2, double t2, double rh2) {
        const PackRating r =
            WetPackExchange(Duty{kP, {q1, t1, rh1}, {q2, t2, rh2}},
                            PackGeometry{1, 5, kFlatPlate, 4, 0.0, kFlatLength}, 1, t2 > t1 ? 1 : -1);
        return StageOuts{r.t1Out, r.rh1Out, r.t2Out, r.rh2Out, r.frostShare};
    }

    static void ExpectStage(short k, const StageOuts& o) {
        const EngineState& st = State();
        EXPECT_EQ(st.StageOut[0][k], o.t1) << k;
        EXPECT_EQ(st.StageOut[1][k], o.rh1) << k;
        EXPECT_EQ(st.StageOut[2][k], o.t2) << k;
        EXPECT_EQ(st.StageOut[3][k], o.rh2) << k;
        EXPECT_EQ(st.StageOut[4][k], 0.0) << k;
        EXPECT_EQ(st.StageOut[5][k], o.frost) << k;
        // The dry-reference rows belong to the staged wet rating.
        EXPECT_EQ(st.StageOut[6][k], kMark) << k;
        EXPECT_EQ(st.StageOut[7][k], kMark) << k;
    }

    static constexpr double kMark = 123.0;
};

// Mode 3: the exhaust flow is split between the two stages and the fresh
// air passes both, entering stage 2 with the fresh outlet of stage 1.
TEST_F(FrostStagesTest, Mode3SplitsTheExhaustAndPassesTheFreshAir) {
    const EngineState& st = State();
    const bool frost = Stages(3, 2, -15.0);
    const StageOuts one = Wet(3000.0, -15.0, 80.0, 1200.0, 22.0, 50.0);
    const StageOuts two = Wet(3000.0, one.t1, one.rh1, 1200.0, 22.0, 50.0);
    ExpectStage(1, one);
    ExpectStage(2, two);
    EXPECT_EQ(st.StageInTempRinnovo[0], -15.0);
    EXPECT_EQ(st.StageInUmidRinnovo[0], 80.0);
    EXPECT_EQ(st.StageInTempRinnovo[1], one.t1);
    EXPECT_EQ(st.StageInUmidRinnovo[1], one.rh1);
    EXPECT_EQ(st.StageInTempEspulsa[0], 22.0);
    EXPECT_EQ(st.StageInTempEspulsa[1], 22.0);
    EXPECT_EQ(st.StageInUmidEspulsa[1], 50.0);
    EXPECT_EQ(st.StageInTempRinnovo[2], kMark);
    EXPECT_EQ(st.StageOut[0][3], kMark);
    // The fresh air warms through both stages; the first, coldest, frosts.
    EXPECT_GT(two.t1, one.t1);
    EXPECT_GT(one.frost, 0.0);
    EXPECT_TRUE(frost);
}

// Mode 4: the fresh flow is split and the exhaust air passes both stages,
// entering stage 2 with the exhaust outlet of stage 1.
TEST_F(FrostStagesTest, Mode4SplitsTheFreshAirAndPassesTheExhaust) {
    const EngineState& st = State();
    const bool frost = Stages(4, 2, -15.0);
    const StageOuts one = Wet(1500.0, -15.0, 80.0, 2400.0, 22.0, 50.0);
    const StageOuts two = Wet(1500.0, -15.0, 80.0, 2400.0, one.t2, one.rh2);
    ExpectStage(1, one);
    ExpectStage(2, two);
    EXPECT_EQ(st.StageInTempRinnovo[1], -15.0);
    EXPECT_EQ(st.StageInUmidRinnovo[1], 80.0);
    EXPECT_EQ(st.StageInTempEspulsa[1], one.t2);
    EXPECT_EQ(st.StageInUmidEspulsa[1], one.rh2);
    EXPECT_LT(two.t2, one.t2);
    EXPECT_EQ(frost, (one.frost + two.frost) / 2.0 > 0.0);
    EXPECT_TRUE(frost);

    // Mild fresh air: no stage frosts.
    EXPECT_FALSE(Stages(4, 2, 5.0));
    EXPECT_EQ(st.StageOut[5][1], 0.0);
    EXPECT_EQ(st.StageOut[5][2], 0.0);
}

// A dry exhaust takes the sensible exchange in every stage: no frost share.
TEST_F(FrostStagesTest, DryWarmStreamGivesNoFrost) {
    const EngineState& st = State();
    EXPECT_FALSE(Stages(3, 2, -15.0, 0.0));
    const PackRating dry = DryPackExchange(Duty{kP, {3000.0, -15.0, 80.0}, {1200.0, 22.0, 0.0}},
                                           PackGeometry{1, 5, kFlatPlate, 4, 0.0, kFlatLength}, 1, 1);
    EXPECT_EQ(st.StageOut[0][1], dry.t1Out);
    EXPECT_EQ(st.StageOut[2][1], dry.t2Out);
    EXPECT_EQ(st.StageOut[5][1], 0.0);
    EXPECT_EQ(st.StageOut[5][2], 0.0);
    EXPECT_EQ(st.StageInTempRinnovo[1], dry.t1Out);
}

// Stage counts outside the tables (and unusable inputs) are refused: no
// frost, nothing written, and the searches give the not-searched figure.
TEST_F(FrostStagesTest, RefusedStageCounts) {
    const EngineState& st = State();
    for (short n : {0, -1, 11, 40}) {
        EXPECT_FALSE(Stages(3, n, -15.0)) << n;
        EXPECT_FALSE(Stages(4, n, -15.0)) << n;
        EXPECT_EQ(FrostStartSearchStages(3, Duty{kP, {3000.0, -15.0, 80.0}, {2400.0, 22.0, 50.0}},
                                         PackGeometry{1, 5, kFlatPlate, 4, 0.0, kFlatLength}, n, 1),
                  kFrostStartNotSearched)
            << n;
    }
    EXPECT_FALSE(FrostInStages(3, Duty{kP, {0.0, -15.0, 80.0}, {2400.0, 22.0, 50.0}},
                               PackGeometry{1, 5, kFlatPlate, 4, 0.0, kFlatLength}, 2, 1));
    EXPECT_FALSE(FrostInStages(3, Duty{kP, {3000.0, -15.0, 80.0}, {2400.0, std::nan(""), 50.0}},
                               PackGeometry{1, 5, kFlatPlate, 4, 0.0, kFlatLength}, 2, 1));
    for (const auto& row : st.StageOut) {
        for (double v : row) {
            EXPECT_EQ(v, kMark);
        }
    }
    EXPECT_EQ(st.StageInTempRinnovo[0], kMark);
    const struct {
        const char* name;
        double q1;
        double t1;
    } bad[] = {{"no fresh flow", 0.0, -15.0}, {"negative flow", -3000.0, -15.0}, {"start NaN", 3000.0, NAN}};
    for (const auto& c : bad) {
        EXPECT_EQ(FrostStartSearchStages(3, Duty{kP, {c.q1, c.t1, 80.0}, {2400.0, 22.0, 50.0}},
                                         PackGeometry{1, 5, kFlatPlate, 4, 0.0, kFlatLength}, 2, 1),
                  kFrostStartNotSearched)
            << c.name;
    }

    // Ten stages fill the table to its last index.
    EXPECT_TRUE(Stages(4, 10, -15.0));
    EXPECT_NE(st.StageOut[5][10], kMark);
    EXPECT_EQ(st.StageInTempEspulsa[9], st.StageOut[2][9]);
    EXPECT_EQ(st.StageInTempRinnovo[10], kMark);
}

// The staged search of series 1: four passes, the finest step 0.0015 K.
TEST_F(FrostStagesTest, Serie1SearchInBothModes) {
    for (short mode : {3, 4}) {
        ASSERT_TRUE(Stages(mode, 2, -15.0)) << mode;
        const double t = FrostStartSearchStages(mode, Duty{kP, {3000.0, -15.0, 80.0}, {2400.0, 22.0, 50.0}},
                                                PackGeometry{1, 5, kFlatPlate, 4, 0.0, kFlatLength}, 2, 1);
        EXPECT_GT(t, -15.0) << mode;
        EXPECT_LT(t, 0.0) << mode;
        EXPECT_FALSE(Stages(mode, 2, t)) << mode;
        EXPECT_TRUE(Stages(mode, 2, t - 0.0015)) << mode;
    }
}

// Other series are tested on the staged cell grid the caller set up: a
// series-2 pack of size 4 (500 mm plates, 600 mm long) on the 5 x 5 grid.
TEST_F(FrostSearchTest, StagedSearchThroughTheCellGrid) {
    ResetEngineState();
    SetGridSize(1);
    const auto grid = [](short mode, double t) {
        return CellGridFrostTest(mode, Duty{kP, {2000.0, t, 80.0}, {2000.0, 22.0, 50.0}},
                                 PackGeometry{2, 4, 500.0, 2, 0.0, 600.0}, 2, 1);
    };
    const auto search = [](short mode, short series, short n) {
        return FrostStartSearchStages(mode, Duty{kP, {2000.0, -15.0, 80.0}, {2000.0, 22.0, 50.0}},
                                      PackGeometry{series, 4, 500.0, 2, 0.0, 600.0}, n, 1);
    };
    for (short mode : {3, 4}) {
        ASSERT_EQ(grid(mode, -15.0), 1) << mode;
        const double t = search(mode, 2, 2);
        EXPECT_GT(t, -15.0) << mode;
        EXPECT_LT(t, 0.0) << mode;
        EXPECT_EQ(grid(mode, t), 0) << mode;
        EXPECT_EQ(grid(mode, t - 0.0015), 1) << mode;
    }
    // The cell grid holds nine stages.
    EXPECT_EQ(search(3, 2, 10), kFrostStartNotSearched);
    EXPECT_NE(search(3, 2, 9), kFrostStartNotSearched);
    // A pack the grid does not rate is refused, not read as frost-free:
    // series 3 has no plates per metre of its own here, release code 0 no
    // transfer factor, and a grid never set up has no cells.
    EXPECT_EQ(search(3, 3, 2), kFrostStartNotSearched);
    EXPECT_EQ(FrostStartSearchStages(3, Duty{kP, {2000.0, -15.0, 80.0}, {2000.0, 22.0, 50.0}},
                                     PackGeometry{2, 4, 500.0, 2, 0.0, 600.0}, 2, 0),
              kFrostStartNotSearched);
    State().GridRows = 0;
    EXPECT_EQ(search(3, 2, 2), kFrostStartNotSearched);
}

} // namespace
