#include "platecalc/engine/CellGrid.h"

#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ExchangeCore.h"
#include "platecalc/engine/Psychro.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

constexpr double kP = 1.0;
constexpr double kLane = 0.288 * 1000.0 / 5.0; // 57.6 kcal/(h K)

class CellGridTest : public EngineTest {};

TEST_F(CellGridTest, GridSizeByPrecision) {
    const struct { short precision, size; } cases[] = {{1, 5}, {2, 10}, {0, 2}, {3, 2}, {-1, 2}};
    for (const auto& k : cases) {
        SetGridSize(k.precision);
        EXPECT_EQ(State().GridRows, k.size) << k.precision;
        EXPECT_EQ(State().GridColumns, k.size) << k.precision;
    }
}

TEST_F(CellGridTest, InitFillsOutletRowAndColumnKeepsDryPowers) {
    EngineState& s = State();
    s.CellDryPower[3][3] = 7.0;
    s.CellWetFlag[2][2] = 1;
    s.CellPower[10][10] = 5.0;
    SetGridSize(2);
    InitCellGrids(-5.0, 80.0, 22.0, 50.0);
    EXPECT_EQ(s.CellTempRinnovo[10][10], -5.0);
    EXPECT_EQ(s.CellDryTempRinnovo[0][10], -5.0);
    EXPECT_EQ(s.CellTempEspulsa[10][0], 22.0);
    EXPECT_EQ(s.CellDryTempEspulsa[10][10], 22.0);
    EXPECT_EQ(s.CellUmidRinnovo[5][10], 80.0);
    EXPECT_EQ(s.CellUmidEspulsa[10][5], 50.0);
    EXPECT_EQ(s.CellWetFlag[2][2], 0);
    EXPECT_EQ(s.CellPower[10][10], 0.0);
    EXPECT_EQ(s.CellDryPower[3][3], 7.0);
    // Row 11 and column 11 lie outside a 10 x 10 grid and stay untouched.
    EXPECT_EQ(s.CellTempRinnovo[11][0], 0.0);
    EXPECT_EQ(s.CellTempEspulsa[0][11], 0.0);
}

// A dry cell computed by hand: C1 = C2 = 57.6, alpha 30 on both sides, 1 m2:
// NTU = 15 / 57.6 = 0.2604166..., eps = 0.1972510981473249, P = eps x 57.6 x 20.
TEST_F(CellGridTest, DryStepByHandInBothDirections) {
    SetGridSize(0);
    InitCellGrids(0.0, 0.0, 20.0, 0.0);
    const double p = CellStepDry(0, 0, 1, 1.0, 30.0, 30.0, kLane, kLane);
    EXPECT_NEAR(p, 227.23326506571826, 1e-9);
    EXPECT_NEAR(State().CellDryTempRinnovo[0][1], 227.23326506571826 / kLane, 1e-12);
    EXPECT_NEAR(State().CellDryTempEspulsa[1][0], 20.0 - 227.23326506571826 / kLane, 1e-12);
    // The main grids are not touched by the dry reference step.
    EXPECT_EQ(State().CellTempRinnovo[0][1], 0.0);

    // Fresh air warmer (s = -1), exhaust lanes of half the capacity:
    // NTU = 1 / (1/30 + 1/40) / 28.8, Cr = 0.5, P = eps x 28.8 x 20.
    InitCellGrids(20.0, 0.0, 0.0, 0.0);
    const double p2 = CellStepDry(0, 1, -1, 1.0, 30.0, 40.0, kLane, kLane / 2.0);
    EXPECT_NEAR(p2, 228.77332224221757, 1e-9);
    EXPECT_NEAR(State().CellDryTempRinnovo[0][2], 20.0 - p2 / kLane, 1e-12);
    EXPECT_NEAR(State().CellDryTempEspulsa[1][1], p2 / (kLane / 2.0), 1e-12);
}

TEST_F(CellGridTest, SensibleStepHumiditiesAndWall) {
    SetGridSize(0);
    InitCellGrids(0.0, 80.0, 20.0, 0.0);
    const double p = CellStepSensible(0, 0, 1, kP, 1.0, 30.0, 30.0, kLane, kLane);
    const EngineState& s = State();
    EXPECT_NEAR(p, 227.23326506571826, 1e-9);
    const double t1 = s.CellTempRinnovo[0][1];
    EXPECT_NEAR(t1, p / kLane, 1e-12);
    // Heating at constant humidity ratio: the enthalpy route gives the
    // humidity of the unchanged water content.
    const double x1 = HumidityRatio(kP, 0.0, 0.8);
    EXPECT_NEAR(s.CellUmidRinnovo[0][1], RelHumidityFromHumidityRatio(kP, t1, x1), 0.3);
    EXPECT_LT(s.CellUmidRinnovo[0][1], 80.0);
    // A dry exhaust stays at 0.
    EXPECT_EQ(s.CellUmidEspulsa[1][0], 0.0);
    EXPECT_NEAR(s.CellTempEspulsa[1][0], 20.0 - p / kLane, 1e-12);
    EXPECT_EQ(s.CellWallTemp[0][0], 10.0);
}

// The sensible step of the hand computation above with a humid exhaust
// (20 C 95 %, dew point about 19.2 C) cooled by 3.9 K: the exhaust leaves
// saturated at the enthalpy it reached, on the 2e-4 grid of the upward
// search from 0 C; the power stays.
TEST_F(CellGridTest, SensibleStepCoolingBelowTheDewPointLeavesSaturated) {
    SetGridSize(0);
    InitCellGrids(0.0, 80.0, 20.0, 95.0);
    const double p = CellStepSensible(0, 0, 1, kP, 1.0, 30.0, 30.0, kLane, kLane);
    const EngineState& s = State();
    EXPECT_NEAR(p, 227.23326506571826, 1e-9);
    const double sensibleOutlet = 20.0 - p / kLane;
    const double hOut = Enthalpy(kP, 20.0, 0.95) - p / (kLane / 0.24);
    ASSERT_GT(RelHumidityFromEnthalpy(kP, sensibleOutlet, hOut), 100.0);
    EXPECT_EQ(s.CellUmidEspulsa[1][0], 100.0);
    const double t2 = s.CellTempEspulsa[1][0];
    EXPECT_GT(t2, sensibleOutlet);
    EXPECT_LT(t2, 20.0);
    EXPECT_GT(Enthalpy(kP, t2, 1.0), hOut);
    EXPECT_LE(Enthalpy(kP, t2 - 2e-4, 1.0), hOut);
    EXPECT_NEAR(s.CellTempRinnovo[0][1], p / kLane, 1e-12);
    EXPECT_LT(s.CellUmidRinnovo[0][1], 80.0);
}

TEST_F(CellGridTest, CondensationTest) {
    const struct {
        double t1, f1, t2, f2, a1, a2;
        short expected;
    } cases[] = {
        {0.0, 0.5, 22.0, 0.6, 30.0, 30.0, 1},  // wall 11 below the exhaust dew point (about 13.9)
        {0.0, 0.5, 22.0, 0.0, 30.0, 30.0, 0},  // dry warm side never condenses
        {0.0, 0.5, 22.0, 0.3, 30.0, 30.0, 0},  // dew point about 3.6, wall 11
        {10.0, 0.5, 22.0, 0.6, 30.0, 30.0, 0}, // wall 16 above the dew point
        {22.0, 0.6, 0.0, 0.0, 30.0, 30.0, 1},  // fresh air warmer: its own dew point
        {22.0, 0.6, 0.0, 0.9, 10.0, 50.0, 1},  // wall 3.67
        {22.0, 0.6, 0.0, 0.9, 50.0, 10.0, 0},  // wall 18.3
    };
    for (const auto& k : cases) {
        EXPECT_EQ(CellCondenses(kP, k.t1, k.f1, k.t2, k.f2, k.a1, k.a2), k.expected)
            << k.t1 << " " << k.f1 << " " << k.t2 << " " << k.f2 << " " << k.a1 << " " << k.a2;
    }
}

// The condensing cell by hand from the psychrometric routines.
TEST_F(CellGridTest, WetStepCondensingExhaust) {
    SetGridSize(1);
    const double t1 = 0.0, phi1 = 50.0, t2 = 22.0, phi2 = 60.0, a = 0.5, a1 = 30.0, a2 = 30.0;
    const double kc = 1.0, kw = 1.22;
    InitCellGrids(t1, phi1, t2, phi2);
    double sensible = -1.0;
    const double p = CellStepWet(0, 0, 1, kP, a, a1, a2, kLane, kLane, kc, kw, sensible);

    const double h1 = Enthalpy(kP, t1, 0.5), h2 = Enthalpy(kP, t2, 0.6);
    const double xi = SensibleShareOfSaturation(kP, 11.0);
    const double ntu = a / (1.0 / (xi * kc * a1) + 1.0 / (kw * a2)) / kLane;
    const double pw = CrossFlowEffectiveness(1.0, ntu) * (kLane / 0.24) * (h2 - Enthalpy(kP, t1, 1.0));
    const double expected = std::min(22.0 * kLane, pw);
    EXPECT_NEAR(p, expected, 1e-9);
    EXPECT_LT(p, 22.0 * kLane);

    const EngineState& s = State();
    EXPECT_NEAR(s.CellTempRinnovo[0][1], p / kLane, 1e-12);
    EXPECT_NEAR(s.CellUmidRinnovo[0][1], RelHumidityFromEnthalpy(kP, p / kLane, h1 + p / (kLane / 0.24)),
                1e-12);
    const double f = 1.0 - std::exp(-kw * a2 * a / kLane);
    const double ts = SatTempBelowEnthalpy(kP, t2, t1, h2 - p / (f * (kLane / 0.24)));
    EXPECT_EQ(s.CellWallTemp[0][0], ts);
    EXPECT_NEAR(s.CellTempEspulsa[1][0], t2 - (t2 - ts) * f, 1e-12);
    EXPECT_NEAR(sensible, (t2 - s.CellTempEspulsa[1][0]) * kLane, 1e-9);
    EXPECT_GT(sensible, 0.0);
    EXPECT_LT(sensible, p); // part of the power is latent
    EXPECT_LE(s.CellUmidEspulsa[1][0], 100.0);
    // The outlet state carries the enthalpy left after the exchange.
    EXPECT_NEAR(Enthalpy(kP, s.CellTempEspulsa[1][0], s.CellUmidEspulsa[1][0] / 100.0),
                h2 - p / (kLane / 0.24), 1e-3);
}

TEST_F(CellGridTest, WetStepClampsWarmOutletToSaturation) {
    SetGridSize(1);
    const double t1 = -10.0, t2 = 22.0;
    InitCellGrids(t1, 80.0, t2, 98.0);
    double sensible = 0.0;
    const double p = CellStepWet(0, 0, 1, kP, 2.0, 30.0, 30.0, kLane, kLane, 1.0, 1.22, sensible);
    ASSERT_GT(p, 0.0);
    const EngineState& s = State();
    const double hOut = Enthalpy(kP, t2, 0.98) - p / (kLane / 0.24);
    const double tOut = s.CellTempEspulsa[1][0];
    EXPECT_EQ(s.CellUmidEspulsa[1][0], 100.0);
    EXPECT_EQ(tOut, SatTempAboveEnthalpy(kP, t1, t2, hOut));
    EXPECT_NEAR(Enthalpy(kP, tOut, 1.0), hOut, 0.01);
    EXPECT_NEAR(sensible, (t2 - tOut) * kLane, 1e-9);
}

TEST_F(CellGridTest, WetStepFreshSideCondensing) {
    SetGridSize(1);
    const double t1 = 30.0, t2 = -5.0;
    InitCellGrids(t1, 80.0, t2, 50.0);
    double sensible = 0.0;
    const double p = CellStepWet(0, 0, -1, kP, 0.5, 30.0, 30.0, kLane, kLane, 1.0, 1.22, sensible);
    ASSERT_GT(p, 0.0);
    const EngineState& s = State();
    EXPECT_NEAR(s.CellTempEspulsa[1][0], t2 + p / kLane, 1e-12);
    // The fresh lane condenses over the area of its five cells.
    const double f = 1.0 - std::exp(-30.0 * 0.5 * 5.0 / kLane);
    const double h1 = Enthalpy(kP, t1, 0.8);
    const double ts = SatTempBelowEnthalpy(kP, t1, t2, h1 - p / (f * (kLane / 0.24)));
    EXPECT_EQ(s.CellWallTemp[0][0], ts);
    const double tOut = s.CellTempRinnovo[0][1];
    if (s.CellUmidRinnovo[0][1] < 100.0) {
        EXPECT_NEAR(tOut, t1 - (t1 - ts) * f, 1e-12);
    }
    EXPECT_NEAR(sensible, (t1 - tOut) * kLane, 1e-9);
    EXPECT_LT(sensible, p);
}

TEST_F(CellGridTest, WetStepAboveDewPointWritesNothing) {
    SetGridSize(1);
    // Exhaust dew point about 3.6 deg C; the surface stays above it.
    InitCellGrids(0.0, 50.0, 22.0, 30.0);
    double sensible = -1.0;
    EXPECT_EQ(CellStepWet(0, 0, 1, kP, 0.5, 30.0, 30.0, kLane, kLane, 1.0, 1.22, sensible), 0.0);
    EXPECT_EQ(sensible, 0.0);
    const EngineState& s = State();
    EXPECT_EQ(s.CellTempRinnovo[0][1], 0.0);
    EXPECT_EQ(s.CellTempEspulsa[1][0], 22.0);
    EXPECT_EQ(s.CellUmidEspulsa[1][0], 30.0);
    EXPECT_EQ(s.CellWallTemp[0][0], 0.0);
}

// Without a warm-side factor (a series without a wet factor) the warm side
// condenses nothing in either direction. Saturated fresh air in summer made
// the search land below its dew point: the cell then exchanged nothing with
// a sensible power of -2e-13 and was not rated dry.
TEST_F(CellGridTest, WetStepWithoutWarmSideFactorCondensesNothing) {
    const struct {
        short s;
        double t1, phi1, t2, phi2;
    } cases[] = {{-1, 28.0, 100.0, 20.0, 40.0}, {-1, 28.0, 90.0, 20.0, 40.0}, {1, -5.0, 80.0, 22.0, 100.0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.s << " " << k.phi1 << " " << k.phi2);
        SetGridSize(0);
        InitCellGrids(k.t1, k.phi1, k.t2, k.phi2);
        double sensible = -1.0;
        EXPECT_EQ(CellStepWet(0, 0, k.s, kP, 0.5, 30.0, 30.0, kLane, kLane, 1.0, 0.0, sensible), 0.0);
        EXPECT_EQ(sensible, 0.0);
        EXPECT_EQ(State().CellTempRinnovo[0][1], k.t1);
        EXPECT_EQ(State().CellTempEspulsa[1][0], k.t2);
        // The sweep then rates the cell by the sensible step.
        const double expected = CellStepSensible(0, 0, k.s, kP, 0.5, 30.0, 30.0, kLane, kLane);
        const double t1Out = State().CellTempRinnovo[0][1];
        ASSERT_NE(t1Out, k.t1);
        InitCellGrids(k.t1, k.phi1, k.t2, k.phi2);
        SweepCellGrid(k.s, kP, 0.5, 0.5, 30.0, 30.0, kLane, kLane, 1.0, 0.0, 4.0 * expected);
        EXPECT_EQ(State().CellTempRinnovo[0][1], t1Out);
    }
}

TEST_F(CellGridTest, CellOutsideTheGridIsNotRated) {
    SetGridSize(0);
    InitCellGrids(0.0, 50.0, 22.0, 60.0);
    double sensible = 0.0;
    EXPECT_EQ(CellStepSensible(2, 0, 1, kP, 1.0, 30.0, 30.0, kLane, kLane), 0.0);
    EXPECT_EQ(CellStepDry(0, 2, 1, 1.0, 30.0, 30.0, kLane, kLane), 0.0);
    EXPECT_EQ(CellStepWet(-1, 0, 1, kP, 1.0, 30.0, 30.0, kLane, kLane, 1.0, 1.0, sensible), 0.0);
    EXPECT_EQ(State().CellTempEspulsa[3][0], 0.0);
    EXPECT_EQ(State().CellDryTempRinnovo[0][3], 0.0);
}

TEST_F(CellGridTest, SweepEqualTemperaturesExchangeNothing) {
    SetGridSize(1);
    InitCellGrids(15.0, 40.0, 15.0, 40.0);
    EXPECT_EQ(SweepCellGrid(1, kP, 0.2, 0.2, 30.0, 30.0, kLane, kLane, 1.0, 1.22, 0.0), 0.0);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(State().CellTempRinnovo[k][5], 15.0);
        EXPECT_EQ(State().CellTempEspulsa[5][k], 15.0);
        EXPECT_NEAR(State().CellUmidRinnovo[k][5], 40.0, 1e-9);
    }
}

TEST_F(CellGridTest, SweepMarchesTheWholeGridAndCapsAt99) {
    SetGridSize(2);
    const double q = 1000.0;
    const double c = 0.288 * q / 10.0;
    InitCellGrids(-5.0, 80.0, 22.0, 50.0);
    const double qmax = MaxExchangePower(Duty{kP, {q, -5.0, 80.0}, {q, 22.0, 50.0}}, 1);
    const double eff = SweepCellGrid(1, kP, 0.05, 0.05, 30.0, 30.0, c, c, 1.0, 1.22, qmax);
    EXPECT_GT(eff, 0.0);
    EXPECT_LT(eff, 99.0);
    const EngineState& s = State();
    for (int k = 0; k < 10; ++k) {
        EXPECT_GT(s.CellTempRinnovo[k][10], -5.0);
        EXPECT_LT(s.CellTempEspulsa[10][k], 22.0);
    }
    EXPECT_EQ(s.CellTempRinnovo[0][11], 0.0);
    EXPECT_EQ(s.CellTempEspulsa[11][0], 0.0);
    // The sweep leaves the flags and powers alone.
    EXPECT_EQ(s.CellWetFlag[0][0], 0);
    EXPECT_EQ(s.CellPower[0][0], 0.0);

    InitCellGrids(-5.0, 80.0, 22.0, 50.0);
    EXPECT_EQ(SweepCellGrid(1, kP, 50.0, 50.0, 30.0, 30.0, c, c, 1.0, 1.22, 1.0), 99.0);
}

TEST_F(CellGridTest, MaxExchangePowerCases) {
    const double c1 = 0.288 * 1000.0, c2 = 0.288 * 800.0;
    // Dry streams: the sensible span on the smaller capacity.
    EXPECT_NEAR(MaxExchangePower(Duty{kP, {1000.0, 0.0, 0.0}, {800.0, 20.0, 0.0}}, 1), 20.0 * c2, 1e-9);
    EXPECT_NEAR(MaxExchangePower(Duty{kP, {1000.0, 20.0, 0.0}, {800.0, 0.0, 0.0}}, -1), 20.0 * c2, 1e-9);
    // A humid exhaust above the fresh humidity ratio: the enthalpy limit.
    const double dh = Enthalpy(kP, 22.0, 0.6) - Enthalpy(kP, 0.0, 0.5);
    const double g = c2 / 0.24;
    const double expected = 22.0 < dh * g / c1 + 0.0 ? 22.0 * c1 : dh * g;
    EXPECT_NEAR(MaxExchangePower(Duty{kP, {1000.0, 0.0, 50.0}, {800.0, 22.0, 60.0}}, 1), expected, 1e-9);
    EXPECT_GT(expected, 22.0 * c2);
    // Fresh air warmer and more humid.
    const double dh2 = Enthalpy(kP, 30.0, 0.6) - Enthalpy(kP, 10.0, 0.3);
    const double expected2 = 30.0 < dh2 * g / c2 + 10.0 ? 20.0 * c2 : dh2 * g;
    EXPECT_NEAR(MaxExchangePower(Duty{kP, {1000.0, 30.0, 60.0}, {800.0, 10.0, 30.0}}, -1), expected2, 1e-9);
    // Fresh air warmer but drier than the exhaust: the sensible span.
    EXPECT_NEAR(MaxExchangePower(Duty{kP, {1000.0, 30.0, 10.0}, {800.0, 25.0, 90.0}}, -1), 5.0 * c2, 1e-9);
}

} // namespace
