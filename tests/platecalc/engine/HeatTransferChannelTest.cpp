#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/ChannelCorrelations.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/tables/PitchCodes.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class HeatTransferChannel : public EngineTest {};

TEST_F(HeatTransferChannel, NusseltSmallSizesByPitchCode) {
    const double re = 1500.0;
    const double t = 20.0;
    const double pr = std::cbrt(AirPrandtl(t));
    struct Case {
        short passo;
        double n, c;
    };
    const Case cases[] = {{1, 0.6862, 0.0934}, {2, 0.6862, 0.0934}, {3, 0.7242, 0.0788}, {7, 0.7242, 0.0788},
                          {4, 0.7791, 0.0368}, {9, 0.7791, 0.0368}, {11, 0.7791, 0.0368}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passo);
        EXPECT_NEAR(NusseltSmallSizes(c.passo, re, t), c.c * std::pow(re, c.n) * pr, 1e-12);
    }
    // No coefficients: no transfer rather than an undefined figure.
    EXPECT_EQ(NusseltSmallSizes(10, re, t), 0.0);
    EXPECT_EQ(NusseltSmallSizes(0, re, t), 0.0);
    EXPECT_EQ(NusseltSmallSizes(12, re, t), 0.0);
}

TEST_F(HeatTransferChannel, NusseltSize6ByPitchCode) {
    struct Case {
        short passo;
        double a;
    };
    const Case cases[] = {{1, 1.11}, {3, 1.11}, {4, 1.23}, {5, 1.18},  {6, 1.15}, {7, 1.12},
                          {8, 1.3},  {9, 1.3},  {2, 1.1},  {10, 1.12}, {11, 1.1}, {0, 1.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.passo);
        const double pitch = PlatePitchOf(6, c.passo);
        EXPECT_NEAR(NusseltSize6(c.passo, 2000.0), (pitch * 0.6832 + 3.8379) * c.a * std::pow(2.0, 0.6924),
                    1e-12);
    }
}

TEST_F(HeatTransferChannel, ZeroCrossingShareHalvesTenTimes) {
    EXPECT_DOUBLE_EQ(ZeroCrossingShare(10.0, 2.0), 99.90234375);
    EXPECT_DOUBLE_EQ(ZeroCrossingShare(-2.0, -10.0), 0.09765625);
    // Equal ends: the log-mean is the end temperature itself, never 0 / 0.
    EXPECT_DOUBLE_EQ(ZeroCrossingShare(5.0, 5.0), 99.90234375);
    EXPECT_DOUBLE_EQ(ZeroCrossingShare(-5.0, -5.0), 0.09765625);
    const double mixed = ZeroCrossingShare(10.0, -10.0);
    EXPECT_GT(mixed, 40.0);
    EXPECT_LT(mixed, 60.0);
}

TEST_F(HeatTransferChannel, FrostShareFromCornerTemperatures) {
    // Corner where side 1 enters and side 2 leaves at exactly -1.8: no frost.
    EXPECT_EQ(FrostShareFromWall(-1.8, 10.0, 20.0, 20.0, -1.8, 20.0), 0.0);
    // The whole plate below zero.
    EXPECT_DOUBLE_EQ(FrostShareFromWall(-20.0, -10.0, 20.0, -4.0, -14.0, 20.0), 100.0 - 0.09765625);
    // tA = (10 x 30 + 20 x 10) / 40 = 12.5, tB = (-20 x 30 + 0 x 10) / 40 = -15.
    EXPECT_DOUBLE_EQ(FrostShareFromWall(-20.0, 10.0, 30.0, 20.0, 0.0, 10.0),
                     100.0 - ZeroCrossingShare(12.5, -15.0));
    // No working surface (both coefficients 0, or not numbers): share 0.
    EXPECT_EQ(FrostShareFromWall(-20.0, -10.0, 0.0, -4.0, -14.0, 0.0), 0.0);
    EXPECT_EQ(FrostShareFromWall(-20.0, -10.0, NAN, -4.0, -14.0, 5.0), 0.0);
}

TEST_F(HeatTransferChannel, FrostShareSerie3LoadsGeometryWhenNoneIsSet) {
    ASSERT_EQ(State().HydraulicDiameter, 0.0);
    SetModelGeometry(5);
    const double share =
        FrostShareSerie3(1.0, 5, 2, 2000.0, -20.0, 80.0, -5.0, 2000.0, 20.0, 40.0, -8.0, 600.0);
    const double dh = State().HydraulicDiameter;
    EXPECT_GT(dh, 0.0);
    double coef2 = 0.0;
    const double coef1 =
        CalcSideCoefficients(5, 2, 1.0, 600.0, 2000.0, -20.0, 80.0, 2000.0, 20.0, 40.0, dh, coef2);
    EXPECT_GT(coef1, 0.0);
    EXPECT_GT(coef2, 0.0);
    EXPECT_DOUBLE_EQ(share, FrostShareFromWall(-20.0, -5.0, coef1, 20.0, -8.0, coef2));
    EXPECT_GT(share, 0.0);
}

TEST_F(HeatTransferChannel, ChannelVelocityCountsHalfTheChannels) {
    EngineState& st = State();
    st.ChannelsPerPlate = 13;
    st.ChannelArea = 10.0; // mm2: 1e-5 m2 per channel
    const short ppm = PlatesPerMetreBySize(7, 1);
    ASSERT_GT(ppm, 0);
    const double length = 33.5 * 1000.0 / ppm; // 33 plates, raised to 34
    ASSERT_EQ(PlateCountOf(7, 1, length), 34);
    EXPECT_NEAR(ChannelVelocitySerie3(3600.0 * 221.0 * 1e-5, 7, 1, length), 1.0, 1e-12);

    // Small sizes: the section from the channel profile and the plate gap.
    st.ChannelPeriod = 20.0;
    st.ChannelTopWidth = 6.0;
    st.ChannelBottomWidth = 2.0;
    st.PlatePitch = 5.0;
    st.PlateThickness[0] = 0.2;
    const double section = ((10.0 - 3.0) * 4.8 + 2.0 * 4.8 / 2.0) * 2.0 / 1e6; // 76.8 mm2
    EXPECT_NEAR(ChannelVelocitySerie3(3600.0, 6, 1, length), 1.0 / (221.0 * section), 1e-9);
    // No plates: no channel section and no velocity.
    EXPECT_EQ(ChannelVelocitySerie3(3600.0, 6, 1, 0.0), 0.0);
}

TEST_F(HeatTransferChannel, LargeSizeLawHeldAbove691) {
    State().PlatePitch = 6.91;
    const double at691 = LargeSizeCoefficient(8, 4, 2.5);
    for (double pitch : {6.92, 7.5, 9.0}) {
        State().PlatePitch = pitch;
        EXPECT_DOUBLE_EQ(LargeSizeCoefficient(8, 4, 2.5), at691) << pitch;
    }
    // Pitch 5: d = 15.849, m = 0.7222; f = 1.22 for passo 4.
    State().PlatePitch = 5.0;
    EXPECT_NEAR(LargeSizeCoefficient(8, 4, 2.0), 1.22 * (std::pow(2.0, 0.7222) * 15.849 / 1.05 * 0.99), 1e-9);
}

TEST_F(HeatTransferChannel, LargeSizeFactorsByModelAndPitch) {
    State().PlatePitch = 5.0;
    const double base = std::pow(3.0, 0.7222) * 15.849 / 1.05 * 0.99;
    struct Case {
        short modello, passo;
        double v, factor;
    };
    const Case cases[] = {
        {8, 1, 3.0, 1.15},        {8, 3, 3.0, 1.15},          {8, 8, 3.0, 1.23},
        {8, 5, 3.0, 1.16},        {7, 1, 3.0, 0.98},          {14, 2, 3.0, 0.99},
        {7, 4, 3.0, 0.96},        {7, 5, 3.0, 0.97},          {14, 8, 3.0, 0.83},
        {7, 3, 3.0, 1.16},        {13, 8, 3.0, 1.23 * 0.685}, {20, 2, 3.0, 1.15 * 1.1},
        {12, 4, 3.0, 1.22 * 1.1}, {19, 6, 3.0, 1.16 * 1.1},   {9, 4, 3.0, 1.22},
        {16, 7, 3.0, 1.16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.modello << "/" << c.passo);
        EXPECT_NEAR(LargeSizeCoefficient(c.modello, c.passo, c.v), c.factor * base, 1e-9);
    }
    // Models 9 and 16 at passo 8: piecewise in the velocity, each band starting at its bound.
    struct Band {
        double v, g;
    };
    const Band bands[] = {{1.0, 0.747},
                          {2.2349, 0.0108 * 2.2349 + 0.7229},
                          {3.438, 0.0965 * 3.438 + 0.4281},
                          {4.2999, 0.0386 * 4.2999 + 0.6773},
                          {5.7, 0.89732}};
    for (const Band& b : bands) {
        SCOPED_TRACE(b.v);
        const double law = std::pow(b.v, 0.7222) * 15.849 / 1.05 * 0.99;
        EXPECT_NEAR(LargeSizeCoefficient(9, 8, b.v), b.g * 1.23 * law, 1e-9);
        EXPECT_NEAR(LargeSizeCoefficient(16, 8, b.v), b.g * 1.23 * law, 1e-9);
    }
}

TEST_F(HeatTransferChannel, WetFactorBySeries) {
    struct Case {
        short serie, modello, passo;
        double factor;
    };
    const Case cases[] = {
        {2, 3, 2, 0.9028}, {2, 3, 1, 1.22},  {2, 4, 2, 1.22},  {10, 5, 1, 0.58}, {10, 6, 1, 1.22},
        {3, 6, 1, 1.22},   {3, 14, 8, 1.22}, {3, 20, 1, 1.22}, {3, 9, 8, 0.8},   {3, 9, 1, 0.95},
        {3, 13, 8, 0.525}, {3, 13, 2, 0.95}, {3, 7, 8, 0.95},  {3, 5, 1, 0.95},  {11, 5, 1, 0.0},
        {1, 5, 1, 0.0},    {5, 5, 1, 0.0},   {0, 5, 1, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.serie << "/" << c.modello << "/" << c.passo);
        EXPECT_EQ(WetFactor(c.serie, c.modello, c.passo), c.factor);
    }
}

TEST_F(HeatTransferChannel, OneSideCoefficientOfSmallAndLargeSizes) {
    SetModelGeometry(4);
    SetPlateGeometry(4, 2, 0);
    const double dh = State().HydraulicDiameter;
    ASSERT_GT(dh, 0.0);
    // Built from the density, the channel velocity of the dry-air flow, the
    // Reynolds number and the small-size Nusselt number.
    const double rho = MoistAirDensity(0.95, 15.0, 0.5);
    const double v = ChannelVelocitySerie3(1500.0 * 1.2 / rho, 4, 2, 500.0);
    const double nu = NusseltSmallSizes(2, ChannelReynolds(15.0, rho, v, dh), 15.0);
    EXPECT_NEAR(OneSideCoefficient(4, 2, 500.0, 0.95, 1500.0, 15.0, 50.0, dh),
                AirConductivity(15.0) * nu / (dh / 1000.0), 1e-9);

    // Size 6 with passo 6 takes 0.92 of the size-6 Nusselt number.
    SetModelGeometry(6);
    SetPlateGeometry(6, 6, 0);
    const double dh6 = State().HydraulicDiameter;
    const double rho6 = MoistAirDensity(1.0, 15.0, 0.5);
    const double v6 = ChannelVelocitySerie3(3000.0 * 1.2 / rho6, 6, 6, 800.0);
    const double nu6 = NusseltSize6(6, ChannelReynolds(15.0, rho6, v6, dh6)) * 0.92;
    EXPECT_NEAR(OneSideCoefficient(6, 6, 800.0, 1.0, 3000.0, 15.0, 50.0, dh6),
                AirConductivity(15.0) * nu6 / (dh6 / 1000.0), 1e-9);

    // Model 9 with passo 8 takes the density at 1 atm whatever the pressure;
    // another pitch does not.
    SetModelGeometry(9);
    SetPlateGeometry(9, 8, 0);
    const double at1 = OneSideCoefficient(9, 8, 1200.0, 1.0, 8000.0, 10.0, 60.0, State().HydraulicDiameter);
    EXPECT_GT(at1, 0.0);
    EXPECT_DOUBLE_EQ(OneSideCoefficient(9, 8, 1200.0, 0.8, 8000.0, 10.0, 60.0, State().HydraulicDiameter),
                     at1);
    SetPlateGeometry(9, 5, 0);
    const double v9 = ChannelVelocitySerie3(8000.0 * 1.2 / MoistAirDensity(0.8, 10.0, 0.6), 9, 5, 1200.0);
    EXPECT_DOUBLE_EQ(OneSideCoefficient(9, 5, 1200.0, 0.8, 8000.0, 10.0, 60.0, 1.0),
                     LargeSizeCoefficient(9, 5, v9));
    EXPECT_NE(OneSideCoefficient(9, 5, 1200.0, 0.8, 8000.0, 10.0, 60.0, 1.0),
              OneSideCoefficient(9, 5, 1200.0, 1.0, 8000.0, 10.0, 60.0, 1.0));
}

TEST_F(HeatTransferChannel, CellGridsReceiveTheInletStates) {
    InitCell5Grids(1.0, -5.0, 80.0, 22.0, 45.0);
    const EngineState& st = State();
    const double x1 = HumidityRatio(1.0, -5.0, 0.8);
    const double x2 = HumidityRatio(1.0, 22.0, 0.45);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(st.Cell5TempCold[r][c], -5.0);
            EXPECT_EQ(st.Cell5UmidCold[r][c], 80.0);
            EXPECT_EQ(st.Cell5XCold[r][c], x1);
            EXPECT_EQ(st.Cell5TempWarm[r][c], 22.0);
            EXPECT_EQ(st.Cell5UmidWarm[r][c], 45.0);
            EXPECT_EQ(st.Cell5XWarm[r][c], x2);
        }
    }
    InitCell5Temperatures(0.0, 30.0);
    EXPECT_EQ(st.Cell5TempCold[5][5], 0.0);
    EXPECT_EQ(st.Cell5TempWarm[0][3], 30.0);
    EXPECT_EQ(st.Cell5UmidCold[2][2], 80.0);
    EXPECT_EQ(st.Cell5XWarm[4][1], x2);
}

} // namespace
