/*
 * Checks pressure drop and heat transfer of the channels by rebuilding each expected value from
 * velocity, air properties and the law of the series and size. The geometry travels through the
 * shared EngineState: a velocity call leaves the diameter of its size there, and the test reads it
 * before the next size is rated. Combinations without a law are expected to give 0.
 */
#include "platecalc/engine/ChannelModel.h"
#include "platecalc/engine/ChannelCorrelations.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/Psychro.h"
#include "tests/platecalc/engine/EngineTest.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace ostrel;
using namespace ostreltest;

class ChannelModel : public EngineTest {};

// Mean state of a side from inlet and outlet, as the pressure drop takes it.
struct MeanState {
    double rho;
    double mu;
};
// Averages the humidity ratios, not the relative humidities, because relative humidity also
// depends on temperature. The mean is then turned back into a relative humidity at the mean
// temperature, in percent, hence the division by 100 for the density.
MeanState Mean(double p, double t1, double phi1, double t2, double phi2) {
    const double tm = (t1 + t2) / 2;
    const double xm = (HumidityRatio(p, t1, phi1 / 100) + HumidityRatio(p, t2, phi2 / 100)) / 2;
    const double phim = RelHumidityFromHumidityRatio(p, tm, xm);
    return {MoistAirDensity(p, tm, phim / 100), AirViscosity(tm)};
}

TEST_F(ChannelModel, PressureDropOfSeries10) {
    const MeanState m = Mean(1.0, 20, 50, 10, 70);
    // Size 4: friction a power of the velocity, plus 1.3 velocity heads.
    const double w4 = ChannelVelocity(800 * 1.2 / m.rho, 10, 4, 1, 500);
    // Must follow the velocity call, which is what puts the size 4 geometry into the state.
    const double d4 = State().ChHydraulicDiameter;
    const double f4 = 0.1284 * std::pow(w4, -0.136);
    // Here 19.62 is 2 x 9.81, so the bracket is a loss in kgf/m2 and the final 9.81 turns it into
    // Pa. Length and diameter are both in mm and cancel.
    const double dp4 = (f4 * m.rho * (400 / d4) * w4 * w4 / 19.62 + 1.3 * m.rho * w4 * w4 / 19.62) * 9.81;
    EXPECT_NEAR(ChannelPressureDrop(10, 4, 1, 1.0, 20, 50, 10, 70, 800, 400, 500), dp4, 1e-9);
    EXPECT_GT(dp4, 0.0);

    // Size 3: friction of the Reynolds number.
    const double w3 = ChannelVelocity(300 * 1.2 / m.rho, 10, 3, 1, 300);
    const double d3 = State().ChHydraulicDiameter;
    // The diameter enters in mm without conversion, so the scale of AirViscosity has to take up
    // the factor 1000.
    const double re = w3 * m.rho * d3 / m.mu;
    const double dp3 = ChannelFriction(3, re) * m.rho * (300 / d3) * w3 * w3 / 19.62 * 9.81;
    EXPECT_NEAR(ChannelPressureDrop(10, 3, 1, 1.0, 20, 50, 10, 70, 300, 300, 300), dp3, 1e-9);
}

TEST_F(ChannelModel, PressureDropOfSeries11IgnoresTheChannelLength) {
    const double a = ChannelPressureDrop(11, 5, 1, 1.0, 20, 50, 10, 70, 1500, 100, 600);
    EXPECT_EQ(ChannelPressureDrop(11, 5, 1, 1.0, 20, 50, 10, 70, 1500, 900, 600), a);
    const MeanState m = Mean(1.0, 20, 50, 10, 70);
    const double w = 1500 * 1.2 / m.rho / 3600 / 0.6 / 0.297;
    // The coefficient multiplies the velocity head directly, with no length over diameter, so the
    // loss grows with velocity to the power 2 - 0.313 = 1.687.
    EXPECT_NEAR(a, 135.5 * std::pow(w, -0.313) * m.rho * w * w / 2, 1e-9);
}

TEST_F(ChannelModel, PressureDropWithoutALaw) {
    // Series 11 size 3 has a geometry but no pressure drop law, so it gives 0 just like an unknown
    // size or series.
    EXPECT_EQ(ChannelPressureDrop(11, 3, 1, 1.0, 20, 50, 10, 70, 800, 300, 300), 0.0);
    EXPECT_EQ(ChannelPressureDrop(10, 7, 1, 1.0, 20, 50, 10, 70, 800, 300, 300), 0.0);
    EXPECT_EQ(ChannelPressureDrop(2, 4, 1, 1.0, 20, 50, 10, 70, 800, 300, 300), 0.0);
    // No flow: no loss (and no 0 x infinity from the negative exponents).
    EXPECT_EQ(ChannelPressureDrop(11, 4, 1, 1.0, 20, 50, 10, 70, 0, 300, 300), 0.0);
    EXPECT_EQ(ChannelPressureDrop(10, 5, 1, 1.0, 20, 50, 10, 70, 0, 300, 300), 0.0);
}

TEST_F(ChannelModel, HeatTransfer) {
    const double rho = MoistAirDensity(1.0, 15, 0.6);
    const double v = 900 * 1.2 / rho;
    // Equals rho / 1.2, the actual density over the reference density of the flow. It scales the
    // laws of series 10 sizes 4 and 5 but not that of series 11.
    const double r = 900 / v;

    const double w4 = ChannelVelocity(v, 10, 4, 1, 500);
    EXPECT_NEAR(ChannelHeatTransfer(10, 4, 1, 500, 1.0, 900, 15, 60, 3.46),
                20.214 * 1.38 * std::pow(w4, 0.6234) * r, 1e-9);
    const double w5 = ChannelVelocity(v, 10, 5, 1, 500);
    EXPECT_NEAR(ChannelHeatTransfer(10, 5, 1, 500, 1.0, 900, 15, 60, 3.9),
                1.3455 * (12.826 * w5 + 2.2975) * r, 1e-9);

    SetChannelGeometry(11, 6);
    const double w11 = ChannelVelocity(v, 11, 6, 1, 500);
    EXPECT_NEAR(ChannelHeatTransfer(11, 6, 1, 500, 1.0, 900, 15, 60, 4.0), 62.425 * std::pow(w11, 0.5106),
                1e-9);

    // Size 3 of series 10 through Reynolds and Nusselt.
    const double w3 = ChannelVelocity(v, 10, 3, 1, 400);
    const double d = State().ChHydraulicDiameter;
    const double re = ChannelReynolds(15, rho, w3, d);
    EXPECT_DOUBLE_EQ(re, rho * w3 * d / AirViscosity(15));
    // The Nusselt number times conductivity over diameter needs the diameter in metres, unlike the
    // Reynolds number above.
    EXPECT_NEAR(ChannelHeatTransfer(10, 3, 1, 400, 1.0, 900, 15, 60, d),
                AirConductivity(15) * ChannelNusselt(10, 3, re, 15) / (d / 1000), 1e-9);

    EXPECT_EQ(ChannelHeatTransfer(11, 3, 1, 400, 1.0, 900, 15, 60, d), 0.0);
    EXPECT_EQ(ChannelHeatTransfer(10, 7, 1, 400, 1.0, 900, 15, 60, d), 0.0);
}

TEST_F(ChannelModel, HeatTransferPairUsesTheSizesDiameter) {
    double second = 0;
    // Called before the geometry is set, so the pair has to find the diameter from series and size
    // itself. The second side comes back through the last argument.
    const double first = ChannelHeatTransferPair(10, 3, 1, 1.0, 400, 900, 15, 60, 700, -5, 80, second);
    SetChannelGeometry(10, 3);
    const double d = State().ChHydraulicDiameter;
    EXPECT_DOUBLE_EQ(first, ChannelHeatTransfer(10, 3, 1, 400, 1.0, 900, 15, 60, d));
    EXPECT_DOUBLE_EQ(second, ChannelHeatTransfer(10, 3, 1, 400, 1.0, 700, -5, 80, d));
}

} // namespace
