#include "platecalc/engine/Admissibility.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleSettings.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using namespace ostrel;

// The request options; materiale 1, pitch code 1 and nothing else set.
struct Options {
    short materiale = 1, tr = 0, limitKind = 0, byPass = 0, rf = 0, xs = 0, osp = 0, pv = 0, az = 0, cs = 0,
          cp = 0, pitch = 1;
};

class Admissibility : public ::testing::Test {
protected:
    void SetUp() override {
        ResetEngineState();
        // Junk from an earlier call: the reset must clear it.
        for (short s = 0; s <= 12; ++s) {
            table[s] = {99, 1, 77, 88, 5, 6};
        }
    }

    bool Admit(short series, double limit, Options o = {}) {
        const Construction c{.materiale = o.materiale,
                             .temperatureRange = o.tr,
                             .byPassKind = o.byPass,
                             .options = OptionSwitches{.opzioneRF = o.rf,
                                                       .opzioneXS = o.xs,
                                                       .opzionePV = o.pv,
                                                       .opzioneAZ = o.az,
                                                       .opzioneCP = o.cp,
                                                       .opzioneCS = o.cs},
                             .opzioneOspedale = o.osp};
        return SeriesAdmissibility(c, series, HeightLimit{o.limitKind, limit}, table, o.pitch);
    }
    // Admitted flag and first range of a series, as "a:first..last".
    std::string Range(short s) const {
        return std::to_string(table[s].admitted) + ":" + std::to_string(table[s].firstModel) + ".." +
               std::to_string(table[s].lastModel);
    }

    SeriesRangeTable table{};
};

// Outer dimensions used below (model tables): series 1 models 3..7 are
// 605, 705, 805, 905, 1005 mm; series 2 and 10 models 3..6 are 300..600 mm;
// size codes 8..12 are 755, 805, 855, 905, 1005 mm; series 5 models 1..6 are
// 450, 550, 650, 900, 1100, 1300 mm.

TEST_F(Admissibility, AllSeriesWithoutLimitOrOptions) {
    EXPECT_TRUE(Admit(0, 0.0));
    EXPECT_EQ(Range(1), "1:3..16");
    EXPECT_EQ(Range(2), "1:3..6");
    EXPECT_EQ(Range(3), "1:8..20");
    EXPECT_EQ(Range(10), "1:3..6");
    EXPECT_EQ(Range(12), "1:9..13");
    EXPECT_EQ(table[12].secondFirstModel, 9);
    EXPECT_EQ(table[12].secondLastModel, 20);
    for (short s : {4, 5, 6, 7, 8, 9, 11}) {
        EXPECT_EQ(Range(s), "0:0..0") << s;
    }
    for (short s = 1; s <= 12; ++s) {
        EXPECT_EQ(table[s].series, s);
    }
}

TEST_F(Admissibility, MaterialFourAdmitsSeriesFiveOnly) {
    Options o;
    o.materiale = 4;
    o.az = o.pv = o.cs = o.rf = o.xs = 1;
    EXPECT_TRUE(Admit(0, 0.0, o));
    EXPECT_EQ(Range(5), "1:1..6");
    for (short s : {1, 2, 3, 10, 12}) {
        EXPECT_EQ(table[s].admitted, 0) << s;
    }
    EXPECT_TRUE(Admit(3, -1000.0, o)); // the series asked for does not matter
    EXPECT_EQ(Range(5), "1:1..4");
    EXPECT_EQ(Range(3), "0:0..0");
    EXPECT_TRUE(Admit(0, 1100.0, o));
    EXPECT_EQ(Range(5), "1:5..5");
    EXPECT_FALSE(Admit(0, 1000.0, o));
    EXPECT_EQ(table[5].lastModel, 0);
}

TEST_F(Admissibility, HeightLimitsOnTheSweep) {
    // 500 mm exactly: series 2 and 10 model 5; series 1 starts at 605 and
    // size code 8 at 755, so they find nothing.
    EXPECT_TRUE(Admit(0, 500.0));
    EXPECT_EQ(Range(2), "1:5..5");
    EXPECT_EQ(Range(10), "1:5..5");
    EXPECT_EQ(Range(1), "1:3..0");
    EXPECT_EQ(Range(3), "1:8..0");
    // A ceiling of 1000 mm: every model up to the largest that fits.
    EXPECT_TRUE(Admit(0, -1000.0));
    EXPECT_EQ(Range(1), "1:3..6");
    EXPECT_EQ(Range(2), "1:3..6");
    EXPECT_EQ(Range(3), "1:8..11");
    EXPECT_EQ(Range(10), "1:3..6");
    // A positive limit matching no dimension admits nothing anywhere.
    EXPECT_FALSE(Admit(0, 650.0));
    EXPECT_EQ(table[12].secondFirstModel, 0); // empty first range clears it
    // 12000 mm and more are searched when all series are swept.
    EXPECT_FALSE(Admit(0, 15000.0));
    EXPECT_TRUE(Admit(0, -15000.0));
    EXPECT_EQ(Range(1), "1:3..16");
}

TEST_F(Admissibility, HeightLimitsOnOneSeries) {
    // Ignored from 12000 mm on.
    EXPECT_TRUE(Admit(1, 15000.0));
    EXPECT_EQ(Range(1), "1:3..16");
    EXPECT_TRUE(Admit(1, -1000.0));
    EXPECT_EQ(Range(1), "1:3..6");
    // Nothing exact: the range becomes 0..0 and nothing is admitted with it.
    EXPECT_FALSE(Admit(1, 650.0));
    EXPECT_EQ(Range(1), "1:0..0");
    // Series 2 goes past model 6 into the size codes: 1000 mm fits code 11
    // (905), 905 mm is code 11 exactly, 600 mm is model 6 exactly.
    EXPECT_TRUE(Admit(2, -1000.0));
    EXPECT_EQ(Range(2), "1:3..11");
    EXPECT_TRUE(Admit(2, 905.0));
    EXPECT_EQ(Range(2), "1:11..11");
    EXPECT_TRUE(Admit(2, 600.0));
    EXPECT_EQ(Range(2), "1:6..6");
    // Series 3 by its size codes.
    EXPECT_TRUE(Admit(3, 855.0));
    EXPECT_EQ(Range(3), "1:10..10");
}

TEST_F(Admissibility, DiagonalLimitAndSeries12Ranges) {
    // Limit kind 1 compares size-code diagonals: 705, 755, 805 x sqrt 2 =
    // 997.0, 1067.7, 1138.4 mm, plus 34 mm with a by-pass kind of 2 or more.
    Options o;
    o.limitKind = 1;
    EXPECT_TRUE(Admit(3, -1100.0, o));
    EXPECT_EQ(Range(3), "1:7..8");
    o.byPass = 2;
    EXPECT_TRUE(Admit(3, -1100.0, o));
    EXPECT_EQ(Range(3), "1:7..7");

    // Series 12, kind 0: the first range compares 671, 771, 871, 1071 mm
    // (models 9, 11, 12, 13), the second (kind 2) 575, 675, 775, 975 mm and
    // then, past model 14, 1102 mm: under 1000 mm the second range runs to
    // 14, which counts as model 13.
    EXPECT_TRUE(Admit(12, -1000.0));
    EXPECT_EQ(Range(12), "1:9..12");
    EXPECT_EQ(table[12].secondFirstModel, 9);
    EXPECT_EQ(table[12].secondLastModel, 13);
    // 871 mm is model 12 exactly in the first range only.
    EXPECT_TRUE(Admit(12, 871.0));
    EXPECT_EQ(Range(12), "1:12..12");
    EXPECT_EQ(table[12].secondLastModel, 0);
    // 975 mm is exact in the second range only, which does not count alone.
    EXPECT_FALSE(Admit(12, 975.0));
    EXPECT_EQ(Range(12), "1:0..0");
    EXPECT_EQ(table[12].secondFirstModel, 0);
    EXPECT_FALSE(Admit(0, 975.0));
    EXPECT_EQ(table[12].secondFirstModel, 0);
    // The sweep searches series 12 the same way.
    EXPECT_TRUE(Admit(0, -1000.0));
    EXPECT_EQ(Range(12), "1:9..12");
    EXPECT_EQ(table[12].secondLastModel, 13);
}

TEST_F(Admissibility, DefaultRangesOfAGivenSeries) {
    const char* expected[13] = {"",       "1:3..16", "1:3..20", "1:7..20", "1:1..1", "1:1..1", "1:1..4",
                                "1:1..4", "1:1..1",  "1:1..11", "1:3..6",  "1:1..1", "1:9..13"};
    for (short s = 1; s <= 12; ++s) {
        EXPECT_TRUE(Admit(s, 0.0)) << s;
        EXPECT_EQ(Range(s), expected[s]) << s;
    }
    // Series without a range of their own take the material as model.
    Options o;
    o.materiale = 2;
    EXPECT_TRUE(Admit(8, 0.0, o));
    EXPECT_EQ(Range(8), "1:2..2");
    // Series 2 and 10 admit each other and series 3 without ranges.
    EXPECT_TRUE(Admit(2, 0.0));
    EXPECT_EQ(Range(10), "1:0..0");
    EXPECT_EQ(Range(3), "1:0..0");
    EXPECT_TRUE(Admit(10, 0.0));
    EXPECT_EQ(Range(2), "1:0..0");
    EXPECT_EQ(Range(3), "1:0..0");
    EXPECT_EQ(Range(1), "0:0..0");
}

TEST_F(Admissibility, RefusalsOfAGivenSeries) {
    Options o;
    o.pitch = 11;
    EXPECT_FALSE(Admit(10, 0.0, o));
    for (short s = 1; s <= 12; ++s) {
        EXPECT_EQ(table[s].admitted, 0) << s;
    }
    EXPECT_TRUE(Admit(2, 0.0, o));
    EXPECT_EQ(Range(2), "1:14..14");
    o.pitch = 1;
    for (short kind : {3, 4}) {
        o.byPass = kind;
        EXPECT_FALSE(Admit(12, 0.0, o)) << kind;
        EXPECT_EQ(table[12].admitted, 0);
    }
}

TEST_F(Admissibility, OptionCpCapsAtModelSeven) {
    Options o;
    o.cp = 1;
    EXPECT_TRUE(Admit(1, 0.0, o));
    EXPECT_EQ(Range(1), "1:3..7");
    EXPECT_TRUE(Admit(9, 0.0, o));
    EXPECT_EQ(Range(9), "1:1..5");
    EXPECT_TRUE(Admit(3, 0.0, o));
    EXPECT_EQ(Range(3), "1:7..7");
    EXPECT_TRUE(Admit(0, 0.0, o));
    EXPECT_EQ(Range(1), "1:3..7");
    EXPECT_EQ(Range(3), "1:8..20"); // the sweep caps series 1 only
}

TEST_F(Admissibility, OptionsOnTheSweep) {
    const struct {
        const char* what;
        Options o;
        const char* s1;
        const char* s2;
        const char* s3;
        const char* s10;
        const char* s12;
    } cases[] = {
        {"AZ", {.az = 1}, "0:0..0", "1:3..6", "0:0..0", "1:3..6", "0:0..0"},
        {"PV", {.pv = 1}, "0:0..0", "1:3..6", "0:0..0", "0:0..0", "0:0..0"},
        {"RF", {.rf = 1}, "1:4..16", "0:0..0", "0:0..0", "0:0..0", "0:0..0"},
        {"XS", {.xs = 1}, "1:3..16", "0:0..0", "0:0..0", "0:0..0", "0:0..0"},
        {"XS hospital", {.xs = 1, .osp = 1}, "1:3..16", "1:3..6", "1:8..20", "0:0..0", "1:9..13"},
        {"class 2", {.tr = 2}, "1:3..16", "0:0..0", "1:8..20", "1:3..6", "1:9..13"},
        {"class 2 hospital", {.tr = 2, .osp = 1}, "1:3..16", "1:3..6", "1:8..20", "1:3..6", "1:9..13"},
        {"pitch 11", {.pitch = 11}, "1:3..16", "0:0..0", "1:14..14", "0:0..0", "1:9..13"},
        {"centre by-pass", {.byPass = 3}, "1:4..16", "0:0..0", "1:8..20", "1:3..6", "0:0..0"},
        {"by-pass 1", {.byPass = 1}, "1:3..16", "1:3..6", "1:8..20", "0:0..0", "1:9..13"},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(Admit(0, 0.0, c.o)) << c.what;
        EXPECT_EQ(Range(1), c.s1) << c.what;
        EXPECT_EQ(Range(2), c.s2) << c.what;
        EXPECT_EQ(Range(3), c.s3) << c.what;
        EXPECT_EQ(Range(10), c.s10) << c.what;
        EXPECT_EQ(Range(12), c.s12) << c.what;
    }
    // Nothing left: AZ, PV and CS shut series 1, 3, 10 and 12; XS series 2.
    EXPECT_FALSE(Admit(0, 0.0, {.xs = 1, .pv = 1}));
}

TEST_F(Admissibility, SeriesRules) {
    EXPECT_TRUE(Serie1Allowed(0, 0, 0));
    EXPECT_FALSE(Serie1Allowed(1, 0, 0));
    EXPECT_FALSE(Serie1Allowed(0, 1, 0));
    EXPECT_FALSE(Serie1Allowed(0, 0, 1));

    // (class, by-pass kind, RF, XS, hospital, pitch)
    EXPECT_TRUE(Serie2Allowed(1, 0, 0, 0, 0, 1));
    EXPECT_FALSE(Serie2Allowed(2, 0, 0, 0, 0, 1));
    EXPECT_TRUE(Serie2Allowed(2, 0, 0, 0, 1, 1));
    EXPECT_TRUE(Serie2Allowed(0, 0, 1, 1, 1, 1));
    EXPECT_FALSE(Serie2Allowed(0, 0, 0, 1, 0, 1));
    EXPECT_FALSE(Serie2Allowed(2, 3, 0, 0, 1, 1));
    EXPECT_FALSE(Serie2Allowed(0, 0, 0, 0, 1, 11));

    // (AZ, PV, CS, RF, XS, hospital)
    EXPECT_TRUE(Serie3Allowed(0, 0, 0, 0, 0, 0));
    EXPECT_TRUE(Serie3Allowed(0, 0, 0, 0, 1, 1));
    EXPECT_FALSE(Serie3Allowed(0, 0, 0, 0, 1, 0));
    EXPECT_FALSE(Serie3Allowed(0, 0, 0, 1, 0, 1));
    EXPECT_FALSE(Serie3Allowed(1, 0, 0, 0, 0, 1));
    EXPECT_FALSE(Serie3Allowed(0, 1, 0, 0, 0, 1));
    EXPECT_FALSE(Serie3Allowed(0, 0, 1, 0, 0, 1));

    for (short kind : {3, 4, 20, 21, 22, 23, 24, 25}) {
        EXPECT_FALSE(Serie12Allowed(0, 0, 0, 0, 0, 0, kind)) << kind;
    }
    for (short kind : {0, 1, 2, 5, 6, 19, 26}) {
        EXPECT_TRUE(Serie12Allowed(0, 0, 0, 0, 0, 0, kind)) << kind;
    }
    EXPECT_FALSE(Serie12Allowed(0, 0, 0, 0, 1, 0, 0));
    for (short finish : {0, 1, 2, 4}) {
        SetSerrandaVerniciataSetting(finish);
        EXPECT_TRUE(Serie12Allowed(0, 0, 0, 0, 0, 0, 0)) << finish;
    }
    for (short finish : {3, 5, 9}) {
        SetSerrandaVerniciataSetting(finish);
        EXPECT_FALSE(Serie12Allowed(0, 0, 0, 0, 0, 0, 0)) << finish;
    }
}

TEST_F(Admissibility, BadInputAdmitsNothing) {
    const struct {
        short materiale;
        short series;
        double limit;
    } cases[] = {
        {0, 0, 0.0},  {5, 0, 0.0},  {-1, 1, 0.0},
        {1, 13, 0.0}, {1, -1, 0.0}, {1, 0, std::numeric_limits<double>::quiet_NaN()},
    };
    for (const auto& c : cases) {
        SetUp();
        Options o;
        o.materiale = c.materiale;
        EXPECT_FALSE(Admit(c.series, c.limit, o));
        for (short s = 1; s <= 12; ++s) {
            EXPECT_EQ(Range(s), "0:0..0") << s;
            EXPECT_EQ(table[s].series, s);
            // The second ranges are left as they were.
            EXPECT_EQ(table[s].secondFirstModel, 5);
            EXPECT_EQ(table[s].secondLastModel, 6);
        }
    }
}

} // namespace
