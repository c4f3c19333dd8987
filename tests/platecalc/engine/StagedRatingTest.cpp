#include "platecalc/engine/StagedRating.h"

#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/Series3Drop.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

constexpr double kP = 1.0;

class StagedRatingTest : public EngineTest {};

// The fourteen outputs and the result of one staged rating.
struct Rating {
    double ratio = 0, t1o = 0, rh1o = 0, t2o = 0, rh2o = 0, dp1 = 0, dp2 = 0, pc = 0, pw = 0, dry = 0,
           dryRatio = 0, water = 0, frost = 0, frostStart = 0, eff = 0;
};

// A pack of the installation with its geometry set as the callers set it.
struct Pack {
    short serie = 3, modello = 5, passo = 2;
    double side = 500.0, length = 600.0;
};

void SetGeometry(const Pack& k) {
    ResetEngineState();
    if (k.serie == 3) {
        SetModelGeometry(k.modello);
        SetPlateGeometry(k.modello, k.passo, 0);
    } else {
        SetChannelGeometry(k.serie, k.modello);
    }
}

Rating Rate(const Pack& k, short mode, short n, double q1, double t1, double rh1, double q2, double t2,
            double rh2) {
    Rating r;
    const PackRating p = CalcStagedPackPerformance(
        mode, Duty{kP, {q1, t1, rh1}, {q2, t2, rh2}},
        PackGeometry{k.serie, k.modello, k.side, k.passo, 0.0, k.length}, n, r.frostStart);
    r.eff = p.efficiency;
    r.ratio = p.ratio;
    r.t1o = p.t1Out;
    r.rh1o = p.rh1Out;
    r.t2o = p.t2Out;
    r.rh2o = p.rh2Out;
    r.dp1 = p.drop1;
    r.dp2 = p.drop2;
    r.pc = p.power1;
    r.pw = p.power2;
    r.dry = p.dryEfficiency;
    r.dryRatio = p.dryRatio;
    r.water = p.condensate;
    r.frost = p.frostShare;
    return r;
}

// Inlet column of the fresh grids and inlet row of the exhaust grids.
void FillInlets(double t1, double rh1, double t2, double rh2) {
    EngineState& st = State();
    for (int c = 0; c < 6; ++c) {
        st.Stage5TempRinnovo[c][0] = t1;
        st.Stage5DryTempRinnovo[c][0] = t1;
        st.Stage5UmidRinnovo[c][0] = rh1;
        st.Stage5XRinnovo[c][0] = HumidityRatio(kP, t1, rh1 / 100.0);
        st.Stage5TempEspulsa[0][c] = t2;
        st.Stage5DryTempEspulsa[0][c] = t2;
        st.Stage5UmidEspulsa[0][c] = rh2;
        st.Stage5XEspulsa[0][c] = HumidityRatio(kP, t2, rh2 / 100.0);
    }
}

TEST_F(StagedRatingTest, DryReferenceCellByHand) {
    // C1 = C2 = 0.288 x 1000 = 288, U = 1 / (1/30 + 1/30) = 15, 10 m2:
    // NTU = 150 / 288, cross-flow eps = 0.32391977303848096 (python, from
    // 1 - exp(NTU^0.22 (exp(-NTU^0.78) - 1))); Q = eps x 288 x 20.
    EngineState& st = State();
    st.Stage5DryTempRinnovo[2][3] = 0.0;
    st.Stage5DryTempEspulsa[2][3] = 20.0;
    Stage5DryCellStep(2, 3, 10.0, 30.0, 30.0, 1000.0, 1000.0);
    EXPECT_NEAR(st.Stage5DryTempRinnovo[2][4], 6.4783954607696188, 1e-12);
    EXPECT_NEAR(st.Stage5DryTempEspulsa[3][3], 13.521604539230381, 1e-12);
    // A cell outside the 5 x 5 pack writes nothing.
    Stage5DryCellStep(5, 0, 10.0, 30.0, 30.0, 1000.0, 1000.0);
    EXPECT_EQ(st.Stage5DryTempRinnovo[5][1], 0.0);
}

TEST_F(StagedRatingTest, DryPackMarchByHand) {
    // Series 10 size 5, 500 mm: 392 plates per metre x 0.5 m = 196 plates;
    // a cell of 0.1 x 0.1 m has 1.96 m2. Stage flows 2000 / 1500 give lanes
    // of 400 / 300 m3/h, C1 = 115.2, C2 = 86.4; U = 12. Dry air: every cell
    // is a dry cross-flow cell. The python march of the 25 cells gives the
    // first cell and the outlet means below.
    SetChannelGeometry(10, 5);
    FillInlets(0.0, 0.0, 20.0, 0.0);
    double water = -1.0, frost = -1.0;
    MarchStage5(kP, PackGeometry{10, 5, 500.0, 1, 0.0, 500.0}, 2000.0, 1500.0, 1.0, 30.0, 20.0, water, frost);
    const EngineState& st = State();
    EXPECT_NEAR(st.Stage5TempRinnovo[0][1], 3.1812073766434739, 1e-12);
    EXPECT_NEAR(st.Stage5TempEspulsa[1][0], 15.758390164475369, 1e-12);
    EXPECT_EQ(st.Stage5UmidRinnovo[0][1], 0.0);
    EXPECT_EQ(st.Stage5UmidEspulsa[1][0], 0.0);
    AddStage5Means(3);
    EXPECT_NEAR(st.Stage5Means[0][3], 8.6360327810805622, 1e-12);
    EXPECT_NEAR(st.Stage5Means[2][3], 8.4852896252259171, 1e-12);
    // The dry reference march is the same exchange.
    EXPECT_NEAR(st.Stage5Means[4][3], 8.6360327810805622, 1e-12);
    EXPECT_NEAR(st.Stage5Means[5][3], 8.4852896252259171, 1e-12);
    EXPECT_EQ(water, 0.0);
    EXPECT_EQ(frost, 0.0);
    // Outside the table of ten stages nothing is written.
    AddStage5Means(10);
    AddStage5Means(-1);
}

TEST_F(StagedRatingTest, CondensingCellClampedToSaturation) {
    // Series 10 size 4, 400 mm, 1400 mm long: 444 x 1.4 = 621.6, 621 plates
    // raised to 622; a cell of 0.08 x 0.08 m has 3.9808 m2, wet factor 1.22.
    // Lanes of 200 m3/h both: c = 57.6. The cell rule of the coarse model,
    // worked here from its formulas on the moist-air functions.
    SetChannelGeometry(10, 4);
    FillInlets(-10.0, 80.0, 22.0, 98.0);
    double water = 0.0, frost = 0.0;
    MarchStage5(kP, PackGeometry{10, 4, 400.0, 1, 0.0, 1400.0}, 1000.0, 1000.0, 1.0, 30.0, 30.0, water,
                frost);

    const double area = 0.08 * 0.08 * 622.0;
    const double c = 57.6;
    const double m = c / 0.24;
    const double hc = Enthalpy(kP, -10.0, 0.8);
    const double hw = Enthalpy(kP, 22.0, 0.98);
    // Plate at (-10 x 30 + 22 x 30) / 60 = 6 deg C.
    const double b = SensibleShareOfSaturation(kP, 6.0);
    const double ntu = 1.0 / (1.0 / (b * 30.0) + 1.0 / (30.0 * 1.22)) * area / c;
    const double q =
        std::min(32.0 * c, CrossFlowEffectiveness(1.0, ntu) * (hw - Enthalpy(kP, -10.0, 1.0)) * m);
    const double j = std::exp(-(30.0 * 1.22 * area) / c);
    const double ts = SatTempBelowEnthalpy(kP, 22.0, -10.0, hw - q / ((1.0 - j) * m));
    ASSERT_LT(ts, DewPoint(kP, 22.0, HumidityRatio(kP, 22.0, 0.98)));
    const double hOut = hw - q / m;
    ASSERT_GT(RelHumidityFromEnthalpy(kP, 22.0 - (22.0 - ts) * (1.0 - j), hOut), 100.0);
    const double tw = SatTempAboveEnthalpy(kP, -10.0, 22.0, hOut);

    const EngineState& st = State();
    EXPECT_NEAR(st.Stage5TempRinnovo[0][1], -10.0 + q / c, 1e-12);
    EXPECT_NEAR(st.Stage5UmidRinnovo[0][1], RelHumidityFromEnthalpy(kP, -10.0 + q / c, hc + q / m), 1e-9);
    EXPECT_EQ(st.Stage5TempEspulsa[1][0], tw);
    EXPECT_EQ(st.Stage5UmidEspulsa[1][0], 100.0);
    EXPECT_DOUBLE_EQ(st.Stage5XEspulsa[1][0], HumidityRatio(kP, tw, 1.0));
    EXPECT_DOUBLE_EQ(st.Stage5XRinnovo[0][1], HumidityRatio(kP, -10.0, 0.8));
    // The exhaust air lost water, and the cold corner frosts.
    EXPECT_GT(water, 0.0);
    EXPECT_GT(frost, 0.0);

    // The sides exchanged: the fresh air is the warmer one and condenses,
    // the exhaust air is each cell's cold side. With equal lanes and
    // coefficients it is the same march transposed: cell (j, i) is the cell
    // (i, j) above with the two airs swapped.
    const EngineState before = st;
    ResetEngineState();
    SetChannelGeometry(10, 4);
    FillInlets(22.0, 98.0, -10.0, 80.0);
    double water2 = 0.0, frost2 = 0.0;
    MarchStage5(kP, PackGeometry{10, 4, 400.0, 1, 0.0, 1400.0}, 1000.0, 1000.0, 1.0, 30.0, 30.0, water2,
                frost2);
    EXPECT_EQ(st.Stage5TempRinnovo[0][1], tw);
    EXPECT_EQ(st.Stage5UmidRinnovo[0][1], 100.0);
    for (int j = 0; j < 5; ++j) {
        for (int i = 0; i < 5; ++i) {
            SCOPED_TRACE(::testing::Message() << "cell " << j << " " << i);
            EXPECT_EQ(st.Stage5TempRinnovo[j][i + 1], before.Stage5TempEspulsa[i + 1][j]);
            EXPECT_EQ(st.Stage5UmidRinnovo[j][i + 1], before.Stage5UmidEspulsa[i + 1][j]);
            EXPECT_EQ(st.Stage5XRinnovo[j][i + 1], before.Stage5XEspulsa[i + 1][j]);
            EXPECT_EQ(st.Stage5TempEspulsa[j + 1][i], before.Stage5TempRinnovo[i][j + 1]);
            EXPECT_EQ(st.Stage5UmidEspulsa[j + 1][i], before.Stage5UmidRinnovo[i][j + 1]);
            EXPECT_EQ(st.Stage5XEspulsa[j + 1][i], before.Stage5XRinnovo[i][j + 1]);
        }
    }
    // The water the fresh lanes lost counts, and with it the frosted share.
    EXPECT_EQ(water2, water);
    EXPECT_EQ(frost2, frost);
}

TEST_F(StagedRatingTest, FrostedCellsCountOnlyWhenTheExhaustLostWater) {
    SetChannelGeometry(10, 5);
    const double h1 = 30.0, h2 = 20.0;
    auto frostedCells = [&] {
        const EngineState& st = State();
        int n = 0;
        for (int i = 0; i < 5; ++i) {
            for (int j = 0; j < 5; ++j) {
                const double plate =
                    (st.Stage5TempRinnovo[j][i + 1] * h1 + st.Stage5TempEspulsa[j + 1][i] * h2) / (h1 + h2);
                n += plate < -1.8 ? 1 : 0;
            }
        }
        return n;
    };
    // Humid exhaust air: wet and dry cells below the limit all count.
    FillInlets(-20.0, 80.0, 22.0, 50.0);
    double water = 0.0, frost = 0.0;
    MarchStage5(kP, PackGeometry{10, 5, 500.0, 1, 0.0, 600.0}, 2000.0, 2000.0, 1.0, h1, h2, water, frost);
    ASSERT_GT(water, 0.0);
    const int counted = frostedCells();
    ASSERT_GT(counted, 0);
    EXPECT_DOUBLE_EQ(frost, counted / 25.0 * 100.0);
    // Dry exhaust air: cells as cold, but no water lost, no frosted share.
    FillInlets(-20.0, 80.0, 22.0, 0.0);
    MarchStage5(kP, PackGeometry{10, 5, 500.0, 1, 0.0, 600.0}, 2000.0, 2000.0, 1.0, h1, h2, water, frost);
    EXPECT_GT(frostedCells(), 0);
    EXPECT_EQ(water, 0.0);
    EXPECT_EQ(frost, 0.0);
}

TEST_F(StagedRatingTest, PacksInWinterAndSummerKeepTheirOutletsInPlace) {
    const Pack packs[] = {{3, 5, 2, 500.0, 600.0}, {10, 5, 1, 500.0, 600.0}, {11, 5, 1, 500.0, 600.0}};
    for (const Pack& k : packs) {
        for (short mode : {3, 4}) {
            SCOPED_TRACE(::testing::Message() << "series " << k.serie << " mode " << mode);
            SetGeometry(k);
            const Rating w = Rate(k, mode, 2, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0);
            EXPECT_GT(w.eff, 50.0);
            EXPECT_LT(w.eff, 98.7);
            EXPECT_GT(w.t1o, -15.0);
            EXPECT_LT(w.t1o, 22.0);
            EXPECT_LT(w.t2o, 22.0);
            EXPECT_GT(w.t2o, -15.0);
            EXPECT_GT(w.pc, 0.0);
            EXPECT_GT(w.dp1, 0.0);
            EXPECT_GT(w.dp2, 0.0);
            if (k.serie == 11) {
                // No wet factor: dry cells, no frost, no search. The exhaust
                // air cooled below its dew point leaves saturated at the
                // enthalpy it reached: its outlet states show the water it
                // lost, and the fresh air gains more than the exhaust air's
                // sensible power.
                EXPECT_GT(w.water, 0.0);
                EXPECT_EQ(w.frost, 0.0);
                EXPECT_EQ(w.frostStart, 0.0);
                EXPECT_GT(w.pc, w.pw);
                EXPECT_LE(w.rh2o, 100.0);
            } else {
                // The exhaust air condenses and frosts: the fresh air gains
                // the latent heat too, more than the exhaust air's sensible
                // power, and frost starts between -15 C and 0 C.
                EXPECT_GT(w.water, 0.0);
                EXPECT_GT(w.frost, 0.0);
                EXPECT_GT(w.pc, w.pw);
                EXPECT_GT(w.eff, w.dry);
                EXPECT_GT(w.frostStart, -15.0);
                EXPECT_LE(w.frostStart, 0.0);
            }

            SetGeometry(k);
            // Summer: the fresh air is the warmer one and is cooled.
            const Rating s = Rate(k, mode, 2, 3000.0, 32.0, 40.0, 3000.0, 24.0, 50.0);
            EXPECT_GT(s.eff, 40.0);
            EXPECT_LT(s.t1o, 32.0);
            EXPECT_GT(s.t1o, 24.0);
            EXPECT_GT(s.t2o, 24.0);
            EXPECT_LT(s.t2o, 32.0);
            EXPECT_GT(s.ratio, 0.0);
            EXPECT_NEAR(s.pc, s.pw, 1e-9);
            EXPECT_EQ(s.water, 0.0);
            EXPECT_EQ(s.frost, 0.0);
            EXPECT_EQ(s.frostStart, 0.0);
        }
    }
}

TEST_F(StagedRatingTest, OnePackIsTheSameInBothModes) {
    const Pack k;
    SetGeometry(k);
    const Rating a = Rate(k, 3, 1, 3000.0, -15.0, 80.0, 2500.0, 22.0, 50.0);
    SetGeometry(k);
    const Rating b = Rate(k, 4, 1, 3000.0, -15.0, 80.0, 2500.0, 22.0, 50.0);
    const double av[] = {a.eff, a.ratio, a.t1o, a.rh1o, a.t2o,   a.rh2o,  a.dp1,
                         a.dp2, a.pc,    a.pw,  a.dry,  a.water, a.frost, a.frostStart};
    const double bv[] = {b.eff, b.ratio, b.t1o, b.rh1o, b.t2o,   b.rh2o,  b.dp1,
                         b.dp2, b.pc,    b.pw,  b.dry,  b.water, b.frost, b.frostStart};
    for (int i = 0; i < 14; ++i) {
        EXPECT_DOUBLE_EQ(av[i], bv[i]) << i;
    }
    // Both pressure drops are those of the one pack.
    const EngineState& st = State();
    EXPECT_DOUBLE_EQ(a.dp1, CalcChannelPressureDrop(5, 2, kP, -15.0, 80.0, st.Stage5Means[0][0],
                                                    st.Stage5Means[1][0], 3000.0, 600.0, 500.0,
                                                    st.HydraulicDiameter));
}

TEST_F(StagedRatingTest, FreshAirInSeriesThroughTwoPacks) {
    const Pack k;
    SetGeometry(k);
    // Mild fresh air: condensation without frost, so no frost search
    // rewrites the grids afterwards.
    const Rating r = Rate(k, 3, 2, 3000.0, 2.0, 80.0, 3000.0, 22.0, 50.0);
    ASSERT_GT(r.water, 0.0);
    ASSERT_EQ(r.frostStart, 0.0);
    const EngineState& st = State();
    const double(&m)[6][10] = st.Stage5Means;
    // The second pack's fresh inlet is the first pack's outlet column; its
    // exhaust inlet row is the installation's inlet again.
    double inlet = 0.0;
    for (int row = 0; row < 5; ++row) {
        inlet += st.Stage5TempRinnovo[row][0];
    }
    EXPECT_DOUBLE_EQ(inlet / 5.0, m[0][0]);
    for (int col = 0; col < 6; ++col) {
        EXPECT_EQ(st.Stage5TempEspulsa[0][col], 22.0);
        EXPECT_EQ(st.Stage5UmidEspulsa[0][col], 50.0);
        EXPECT_EQ(st.Stage5XEspulsa[0][col], HumidityRatio(kP, 22.0, 0.5));
    }
    EXPECT_DOUBLE_EQ(r.t1o, m[0][1]);
    EXPECT_GT(m[0][1], m[0][0]);
    EXPECT_DOUBLE_EQ(r.t2o, (m[2][0] + m[2][1]) / 2.0);
    // Drops from the installation's inlet state to each pack's outlet: the
    // fresh side sums the two packs, the exhaust side takes their mean.
    auto drop = [&](double t, double rh, int tq, int k2, double flow) {
        return CalcChannelPressureDrop(5, 2, kP, t, rh, m[tq][k2], m[tq + 1][k2], flow, 600.0, 500.0,
                                       st.HydraulicDiameter);
    };
    EXPECT_DOUBLE_EQ(r.dp1, drop(2.0, 80.0, 0, 0, 3000.0) + drop(2.0, 80.0, 0, 1, 3000.0));
    EXPECT_DOUBLE_EQ(r.dp2, (drop(22.0, 50.0, 2, 0, 1500.0) + drop(22.0, 50.0, 2, 1, 1500.0)) / 2.0);
}

TEST_F(StagedRatingTest, PackCountsOutsideTheTableAreRefused) {
    const Pack k;
    for (short n : {0, 11, -3}) {
        SetGeometry(k);
        const Rating r = Rate(k, 4, n, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0);
        EXPECT_EQ(r.eff, 0.0) << n;
        EXPECT_EQ(r.t1o, -15.0);
        EXPECT_EQ(r.rh1o, 80.0);
        EXPECT_EQ(r.t2o, 22.0);
        EXPECT_EQ(r.rh2o, 50.0);
        EXPECT_EQ(r.dp1, 0.0);
        EXPECT_EQ(r.dp2, 0.0);
        EXPECT_EQ(r.pc, 0.0);
        EXPECT_EQ(r.dry, 0.0);
        EXPECT_EQ(r.frostStart, 0.0);
    }
    // Ten packs fill the table.
    SetGeometry(k);
    const Rating ten = Rate(k, 4, 10, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0);
    EXPECT_GT(ten.eff, 0.0);
    EXPECT_GT(State().Stage5Means[0][9], -15.0);
    // A series without a cell rule, no flow, an input that is not a number.
    Pack two = k;
    two.serie = 2;
    EXPECT_EQ(Rate(two, 3, 2, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0).eff, 0.0);
    EXPECT_EQ(Rate(k, 3, 2, 0.0, -15.0, 80.0, 3000.0, 22.0, 50.0).eff, 0.0);
    const Rating nan = Rate(k, 3, 2, 3000.0, -15.0, std::nan(""), 3000.0, 22.0, 50.0);
    EXPECT_EQ(nan.eff, 0.0);
    EXPECT_EQ(nan.water, 0.0);
}

TEST_F(StagedRatingTest, FrostStartSearchAnswersFromTheTrialTemperatureOnly) {
    const Pack k;
    SetGeometry(k);
    // Exhaust air in series through three packs; the stage flows and the
    // exhaust coefficient as the staged rating passes them.
    double h2 = 0.0;
    CalcSideCoefficients(5, 2, kP, 600.0, 1000.0, -15.0, 80.0, 3000.0, 22.0, 50.0, State().HydraulicDiameter,
                         h2);
    auto search = [&] {
        return StagedFrostStartSearch(4, Duty{kP, {1000.0, -15.0, 80.0}, {3000.0, 22.0, 50.0}},
                                      PackGeometry{3, 5, 500.0, 2, 0.0, 600.0}, 1.0, h2, 3);
    };
    const double first = search();
    EXPECT_GT(first, -15.0);
    EXPECT_LT(first, 0.0);
    // Again, and after grids left in another state: the same answer.
    EXPECT_EQ(search(), first);
    EngineState& st = State();
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            st.Stage5TempEspulsa[r][c] = -40.0;
            st.Stage5UmidEspulsa[r][c] = 100.0;
        }
    }
    EXPECT_EQ(search(), first);
    // Started lower, the search passes other trials on its way but finds
    // the same frost start, within its finest step (|T1| / 10000).
    const double fromLower = StagedFrostStartSearch(4, Duty{kP, {1000.0, -18.0, 80.0}, {3000.0, 22.0, 50.0}},
                                                    PackGeometry{3, 5, 500.0, 2, 0.0, 600.0}, 1.0, h2, 3);
    EXPECT_NEAR(fromLower, first, 0.0018);
    // The staged rating reports the same search.
    const Rating r = Rate(k, 4, 3, 3000.0, -15.0, 80.0, 3000.0, 22.0, 50.0);
    ASSERT_GT(r.frost, 0.0);
    EXPECT_EQ(r.frostStart, first);

    // A start of 0 C has a step of 0 and returns 0; a count outside the
    // table is no search.
    EXPECT_EQ(StagedFrostStartSearch(4, Duty{kP, {1000.0, 0.0, 80.0}, {3000.0, 22.0, 50.0}},
                                     PackGeometry{3, 5, 500.0, 2, 0.0, 600.0}, 1.0, h2, 3),
              0.0);
    EXPECT_EQ(StagedFrostStartSearch(4, Duty{kP, {1000.0, -15.0, 80.0}, {3000.0, 22.0, 50.0}},
                                     PackGeometry{3, 5, 500.0, 2, 0.0, 600.0}, 1.0, h2, 11),
              0.0);
    // A pressure or exhaust coefficient that is not a number is no search
    // either (it found no frost in any trial and answered -14.9985).
    const double nan = std::nan("");
    EXPECT_EQ(StagedFrostStartSearch(4, Duty{nan, {1000.0, -15.0, 80.0}, {3000.0, 22.0, 50.0}},
                                     PackGeometry{3, 5, 500.0, 2, 0.0, 600.0}, 1.0, h2, 3),
              0.0);
    EXPECT_EQ(StagedFrostStartSearch(4, Duty{kP, {1000.0, -15.0, 80.0}, {3000.0, 22.0, 50.0}},
                                     PackGeometry{3, 5, 500.0, 2, 0.0, 600.0}, 1.0, nan, 3),
              0.0);
}

} // namespace
