#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/SinglePackLimit.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace ostrel;

TEST(PackLength, MaxPackLength) {
    // serie, materiale, modello, passo, kind, AZ, RF, XS, codeFianco -> mm.
    struct Case {
        short serie, mat, modello, passo, kind, az, rf, xs, fianco;
        double limit;
    };
    const Case cases[] = {
        // Series 3 size 4, no by-pass, codeFianco 1: 4.17 mm < 4.55 -> 502; 6.25 mm -> 702.
        {3, 1, 4, 1, 0, 0, 0, 0, 1, 502},
        {3, 1, 4, 2, 0, 0, 0, 0, 1, 702},
        {3, 1, 4, 2, 0, 0, 0, 0, 3, 1240},
        {3, 1, 16, 8, 22, 0, 0, 0, 1, 2100}, // whatever the side panel
        {3, 1, 16, 8, 22, 0, 0, 0, 3, 2100},
        {3, 1, 16, 8, 12, 0, 0, 0, 3, 2100}, // 12 read as 4
        {3, 1, 16, 4, 11, 0, 0, 0, 3, 2600}, // 11 read as 1
        {3, 1, 16, 4, 7, 0, 0, 0, 3, 0},
        {3, 1, 16, 6, 0, 0, 0, 0, 3, 0},
        {3, 4, 16, 8, 22, 0, 1, 0, 3, 1280}, // material 4 before RF
        {1, 4, 3, 1, 0, 1, 0, 0, 1, 1280},
        {1, 1, 3, 1, 0, 0, 1, 0, 3, 2500},
        {10, 1, 5, 1, 1, 0, 0, 0, 3, 1200},
        {10, 1, 5, 1, 0, 0, 0, 0, 3, 940},
        {11, 1, 5, 1, 0, 0, 0, 0, 1, 500},
        // Series 1.
        {1, 1, 5, 1, 0, 1, 0, 0, 3, 0},
        {1, 1, 5, 1, 0, 0, 0, 0, 2, 1760},
        {1, 1, 5, 1, 0, 0, 0, 0, 3, 2460},
        {1, 1, 9, 1, 3, 0, 0, 0, 3, 3000},
        {1, 1, 3, 1, 3, 0, 0, 0, 3, 0},
        {1, 1, 9, 1, 2, 0, 0, 0, 2, 0},
        {1, 1, 4, 1, 2, 0, 0, 0, 2, 2000},
        // Series 2: size 2 b1 pair at 3.125 mm (pitch 1: 3.125 -> 702; pitch 5: 2.5 -> 502).
        {2, 1, 2, 1, 0, 1, 0, 0, 3, 702},
        {2, 1, 2, 5, 0, 1, 0, 0, 3, 502},
        {2, 1, 2, 1, 0, 0, 0, 0, 3, 0},
        {2, 1, 4, 1, 0, 0, 0, 0, 2, 1240},
        {2, 1, 4, 1, 5, 0, 0, 0, 2, 1500},
        {2, 1, 4, 1, 5, 0, 0, 0, 1, 0},
        {2, 1, 7, 1, 0, 0, 0, 0, 3, 0},
        // Size 6 of series 2 with passo 3 follows the series-3 rules.
        {2, 1, 6, 3, 2, 0, 0, 0, 3, 1700},
        {2, 1, 6, 1, 2, 0, 0, 0, 3, 1700},
        {3, 1, 6, 1, 3, 0, 0, 0, 3, 1700}, // series-2 rules: any by-pass
        {3, 1, 6, 3, 3, 0, 0, 0, 3, 0},    // series-3 rules: centre kinds on small sizes
        // Series 3 size 6 under the series-2 rules keeps its own pitch: passo 4 is
        // 1000 / 260 = 3.85 mm >= 3.8 (series 2's passo 4 would be 3.125 mm).
        {3, 1, 6, 4, 0, 0, 0, 0, 1, 702},
        {2, 1, 6, 4, 0, 0, 0, 0, 1, 502},
        // Series 3 size 7: side kinds by pitch threshold 5.5 (182 ppm 5.49 mm below).
        {3, 1, 7, 1, 2, 0, 0, 0, 2, 1740},
        {3, 1, 7, 2, 2, 0, 0, 0, 2, 2000},
        {3, 1, 7, 2, 2, 0, 0, 0, 3, 2400},
        {3, 1, 7, 2, 0, 1, 0, 0, 3, 0},
        {3, 1, 14, 2, 3, 0, 0, 0, 3, 3000},
        {3, 1, 14, 2, 3, 0, 0, 0, 2, 0},
        {5, 1, 3, 1, 0, 0, 0, 0, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.serie << "/" << c.modello << " passo " << c.passo << " kind "
                                        << c.kind << " fianco " << c.fianco);
        EXPECT_EQ(MaxPackLength(c.serie, c.mat, c.modello, c.passo, c.kind, c.az, c.rf, c.xs, c.fianco),
                  c.limit);
    }
}

TEST(PackLength, MinSideCode) {
    EXPECT_EQ(MinSideCode(1, 3, 10, 4, 1, 1, 0, 0, 0, 0, 100), 1);
    EXPECT_EQ(MinSideCode(1, 3, 10, 4, 1, 1, 0, 0, 0, 2, 100), 3);
    EXPECT_EQ(MinSideCode(1, 3, 1, 4, 1, 1, 0, 0, 0, 0, 100), 3);
    EXPECT_EQ(MinSideCode(1, 3, 3, 9, 1, 1, 0, 0, 0, 0, 100), 3);
    EXPECT_EQ(MinSideCode(1, 3, 3, 4, 1, 1, 0, 1, 0, 0, 100), 3);
    // Series 3 size 4 pitch 2, no by-pass: code 1 gives 702, code 2 gives 1240.
    EXPECT_EQ(MinSideCode(1, 3, 3, 4, 2, 1, 0, 0, 0, 0, 700), 1);
    EXPECT_EQ(MinSideCode(1, 3, 3, 4, 2, 1, 0, 0, 0, 0, 702), 1);
    EXPECT_EQ(MinSideCode(1, 3, 3, 4, 2, 1, 0, 0, 0, 0, 703), 2);
    EXPECT_EQ(MinSideCode(1, 3, 3, 4, 2, 1, 0, 0, 0, 0, 1300), 3);
}

TEST(SinglePackLimit, ByKindSidePanelAndPitch) {
    // series, model, pitch, kind, rf, xs, side panel, af, sc, tv -> mm.
    struct Case {
        short series, model, pitch, kind, rf, xs, side, af, sc, tv;
        double limit;
    };
    const Case cases[] = {
        // Kinds 12 and 11 read as 4 and 1, in the caps too.
        {3, 12, 1, 4, 0, 0, 0, 0, 0, 0, 2100},
        {3, 12, 1, 12, 0, 0, 0, 0, 0, 0, 2100},
        {3, 12, 1, 11, 0, 0, 0, 0, 0, 0, 1700},
        {3, 12, 1, 12, 0, 0, 0, 1, 0, 0, 1600},
        {3, 12, 1, 11, 0, 0, 0, 0, 3, 0, 1600},
        {3, 12, 9, 2, 0, 0, 0, 0, 0, 0, 0},
        {3, 12, 1, 7, 0, 0, 0, 0, 0, 0, 0},
        {3, 12, 5, 2, 0, 0, 0, 0, 0, 2, 1500}, // exactly 1500: not capped
        {3, 12, 1, 0, 0, 0, 1, 0, 0, 0, 0},
        {3, 13, 8, 0, 0, 0, 0, 0, 0, 0, 900},
        // Series 1, model 7: pitch 1 is the reference (wide), pitch 4 narrower.
        {1, 7, 1, 0, 0, 0, 0, 0, 0, 0, 0},
        {1, 7, 1, 0, 0, 0, 3, 0, 0, 0, 2500},
        {1, 7, 4, 0, 0, 0, 3, 0, 0, 0, 1900},
        {1, 7, 4, 0, 0, 0, 3, 0, 0, 2, 1500},
        {1, 7, 1, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 7, 4, 0, 1, 0, 0, 0, 0, 0, 2500},
        {1, 7, 4, 2, 1, 0, 0, 0, 0, 0, 3000},
        {1, 7, 1, 0, 1, 0, 0, 0, 0, 0, 3000},
        {1, 7, 4, 0, 1, 0, 0, 1, 0, 0, 1500},
        {1, 7, 1, 2, 1, 0, 0, 0, 3, 0, 1600},
        {1, 9, 1, 0, 0, 0, 3, 1, 0, 0, 1500},
        {1, 9, 1, 2, 0, 0, 3, 1, 0, 0, 1600},
        {1, 4, 1, 3, 0, 0, 0, 0, 0, 0, 2100},
        {1, 5, 1, 2, 0, 0, 3, 0, 0, 0, 2500},
        // Series 2.
        {2, 2, 5, 0, 0, 0, 3, 0, 0, 0, 502},
        {2, 2, 1, 0, 0, 0, 1, 0, 0, 0, 702},
        {2, 2, 1, 2, 0, 0, 1, 0, 0, 0, 0},
        {2, 3, 1, 3, 0, 0, 0, 0, 0, 0, 702}, // centre kind: column 0
        {2, 3, 5, 3, 0, 0, 0, 0, 0, 0, 502},
        {2, 3, 1, 2, 0, 0, 3, 0, 0, 0, 1200},
        {2, 4, 5, 0, 0, 0, 2, 0, 0, 0, 1240},
        {2, 5, 4, 0, 0, 0, 1, 0, 0, 0, 502},
        {2, 6, 1, 3, 0, 0, 0, 0, 0, 0, 1700},
        // Series 3 model 6: pitch 1 wide.
        {3, 6, 1, 0, 0, 0, 1, 0, 0, 0, 702},
        {3, 6, 1, 7, 0, 0, 0, 0, 0, 0, 1700},
        {3, 6, 1, 22, 0, 0, 3, 0, 0, 0, 1440},
        // Series 10.
        {10, 3, 4, 2, 0, 0, 1, 0, 0, 0, 1000},
        {10, 5, 1, 0, 0, 0, 1, 0, 0, 0, 1400},
        {10, 5, 1, 0, 0, 0, 1, 0, 6, 0, 1400}, // below the cap,
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.series << "/" << c.model << " pitch " << c.pitch << " kind "
                                        << c.kind << " side " << c.side);
        EXPECT_EQ(SinglePackLengthLimit(c.series, 0, c.model, c.pitch, c.kind, 0, c.rf, c.xs, c.side, c.af,
                                        c.sc, c.tv),
                  c.limit);
    }
}

} // namespace

// Series 3 size 7 pitch 2 with by-pass kind 2 and side code 3 has a maximum
// of 2400 mm (2000 mm with side code 2); with AZ and no by-pass, 0.
TEST(PackLength, CalcNumeroModuli) {
    struct Case {
        short fianco, az, kind;
        double chosen;
        short modules;
    };
    const Case cases[] = {
        {3, 0, 2, 2400.0, 1},
        {3, 0, 2, 2401.0, 2},
        {3, 0, 2, 4800.0, 2},
        {3, 0, 2, 4801.0, 3},
        {0, 0, 2, 2401.0, 2}, // side code 0 is taken as 3, not 2 (2000 mm: still 2)
        {0, 0, 2, 4001.0, 2}, // 3 with side code 2
        {3, 0, 2, 0.0, 0},
        {3, 1, 0, 0.0, 0},
        {3, 1, 0, 500.0, 1}, // maximum 0: one module
        {3, 0, 2, -1.0, -1},
        {3, 0, 2, std::numeric_limits<double>::quiet_NaN(), -1},
        {3, 0, 2, std::numeric_limits<double>::infinity(), -1},
        {3, 0, 2, 2400.0 * 40000.0, -1}, // beyond 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fianco << " " << c.chosen);
        EXPECT_EQ(CalcNumeroModuli(3, 1, 7, 2, c.kind, c.az, 0, 0, c.fianco, c.chosen), c.modules);
    }
    EXPECT_EQ(CalcNumeroModuli(3, 1, 7, 2, 2, 0, 0, 0, 2, 4001.0), 3);
}
