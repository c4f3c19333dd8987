#include "airprops/gas/Gas.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr double kStd = 1.013; // bar, what almost every caller passes
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

const CGas gas;

// Figures to the digits the model is documented with.
TEST(GasFigures, DocumentedValues) {
    struct Case {
        const char* what;
        double value;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {"saturation pressure at 20 °C", gas.GetSaturationPressure(20), 2.346, 5e-4},
        {"saturation pressure at 0 °C", gas.GetSaturationPressure(0), 0.6064, 5e-5},
        {"humidity ratio 20 °C 50 %", gas.GetHumidityRatio(20, 50, kStd), 7.29, 5e-3},
        {"specific heat of dry air at 20 °C", gas.GetSpecificHeat(20, 0, kStd), 1006.4, 0.05},
        {"specific heat just below 450 K", gas.GetSpecificHeat(176.85 - 1e-9, 0, kStd), 1014.6, 0.05},
        {"specific heat just above 450 K", gas.GetSpecificHeat(176.85 + 1e-9, 0, kStd), 1016.8, 0.05},
        {"enthalpy 20 °C 50 %", gas.GetEnthalpyFromRH(20, 50, kStd), 38553.4, 0.1},
        {"conductivity at 20 °C", gas.GetConductivity(20), 0.0257342, 1e-7},
        {"conductivity above 600 K", gas.GetConductivity(400), (0.05227 * 673.16 + 15.27) * 0.001, 1e-12},
        {"viscosity at 20 °C", gas.GetViscosity(20), 1.810648e-5, 1e-11},
        {"viscosity above 600 K", gas.GetViscosity(400), 2.717e-8 * 673.15 + 1.4277e-5, 1e-15},
        {"dry density at 20 °C", gas.GetDensity(20, 0, kStd), 101.3 * 3.485 / 293.15, 1e-12},
        // Moist air: the vapour share enters through the humidity ratio.
        {"density 20 °C 50 %", gas.GetDensity(20, 50, kStd), 1.1989946, 1e-7},
        {"density 35 °C 40 %", gas.GetDensity(35, 40, kStd), 1.1359727, 1e-7},
        {"specific heat 20 °C 50 %", gas.GetSpecificHeat(20, 50, kStd), 1012.40281, 1e-5},
        {"specific heat 35 °C 40 %", gas.GetSpecificHeat(35, 40, kStd), 1018.42156, 1e-5},
        {"molar mass", gas.GetMolarMass(), 29.8, 0},
        {"molar-mass ratio", gas.GetMolarMassRatio(), 0.622, 0},
        {"boiling point", gas.GetBoilingPoint(), 100, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
}

// The inverse saturation curve carries its own constant: a saturated state at
// 10 °C seen from a warmer temperature has its dew point at 9.99986, and a
// saturated state snaps back to its temperature while the offset stays below
// 1 mK (up to about 55 °C; at 60 °C it is 59.999).
TEST(GasFigures, DewPointFromEnthalpyConstant) {
    const double xs10 = gas.GetHumidityRatio(10, 100, kStd) / 1000.0;
    EXPECT_NEAR(gas.GetDewPointFromEnthalpy(20, gas.GetEnthalpy(20, xs10, kStd), kStd), 9.99986, 5e-6);
    for (double t : {-20.0, 0.0, 10.0, 25.0, 50.0})
        EXPECT_EQ(gas.GetDewPointFromEnthalpy(t, gas.GetEnthalpyFromRH(t, 100, kStd), kStd), t) << t;
    EXPECT_NEAR(gas.GetDewPointFromEnthalpy(60, gas.GetEnthalpyFromRH(60, 100, kStd), kStd), 59.99895, 1e-5);
}

// The model's curve lies a little above the standard psychrometric values
// (2.339 kPa at 20 °C; 7.26 g/kg and 38.5 kJ/kg at 20 °C, 50 %, 1.01325 bar);
// the catalogue was validated with the model's own figures, so only the
// distance is bounded here.
TEST(GasFigures, CloseToStandardPsychrometrics) {
    EXPECT_NEAR(gas.GetSaturationPressure(20) / 2.339, 1.0, 0.005);
    EXPECT_NEAR(gas.GetSaturationPressure(100) / 101.325, 1.0, 0.005);
    EXPECT_NEAR(gas.GetHumidityRatio(20, 50, 1.01325) / 7.26, 1.0, 0.005);
    EXPECT_NEAR(gas.GetEnthalpyFromRH(20, 50, 1.01325) / 38500.0, 1.0, 0.005);
}

TEST(GasSentinels, OutOfRangeInputs) {
    const double dryEnthalpy20 = gas.GetEnthalpy(20, 0, kStd);
    struct Case {
        const char* what;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"humidity ratio of 0 %", gas.GetHumidityRatio(20, 0, kStd), 0.0},
        {"humidity ratio of -1 %", gas.GetHumidityRatio(20, -1, kStd), -99.0},
        {"humidity ratio of -1 % at another state", gas.GetHumidityRatio(-10, -50, 0.8), -99.0},
        {"density of a negative humidity", gas.GetDensity(20, -1, kStd), -999.0},
        {"dew point of dry air", gas.GetDewPointFromEnthalpy(20, dryEnthalpy20, kStd), -50.0},
        {"dew point below dry air", gas.GetDewPointFromEnthalpy(20, dryEnthalpy20 - 1000, kStd), -50.0},
        {"wet bulb above boiling at the pressure", gas.GetHumidityRatioFromWetBulb(100.5, 120, kStd), -999.0},
        {"wet bulb at low pressure", gas.GetHumidityRatioFromWetBulb(30, 30, 0.04), -999.0},
        {"saturation temperature", gas.GetSaturationTemperature(kStd), -99.0},
        {"latent heat", gas.GetLatentHeat(), -99.0},
        {"dew point of a NaN humidity ratio", gas.GetDewPoint(kNaN, kStd), -999.0},
        {"dew point at a NaN pressure", gas.GetDewPoint(7, kNaN), -999.0},
        {"line with a NaN enthalpy", gas.GetTemperatureOnLine(kNaN, 20, 30, 8, 8, kStd), -999.0},
        {"line with an infinite temperature", gas.GetTemperatureOnLine(30000, kInf, 30, 8, 8, kStd), -999.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.what;
}

TEST(GasSentinels, ClosedFormulasBeyondThePhysicalRange) {
    // Relative humidity above 100 % is not refused.
    EXPECT_GT(gas.GetHumidityRatio(20, 150, kStd), gas.GetHumidityRatio(20, 100, kStd));
    // Vapour pressure at or above the total pressure: negative humidity ratio.
    EXPECT_LT(gas.GetHumidityRatio(110, 100, kStd), 0.0);
    EXPECT_EQ(gas.GetDensity(110, 100, kStd), -999.0);
}

struct AirState {
    double t;
    double rh;
    double p;
};
const AirState kStates[] = {
    {20, 50, kStd}, {-15, 80, kStd}, {0, 100, kStd}, {35, 40, kStd},
    {28, 65, 0.9},  {5, 10, 1.2},    {45, 95, kStd}, {-5, 30, 0.85},
};

TEST(GasInverse, RelativeHumidityRoundTrips) {
    for (const AirState& s : kStates) {
        const double x = gas.GetHumidityRatio(s.t, s.rh, s.p);
        EXPECT_NEAR(gas.GetRelativeHumidity(s.t, x, s.p), s.rh, 1e-9) << s.t << " " << s.rh;
        const double h = gas.GetEnthalpyFromRH(s.t, s.rh, s.p);
        EXPECT_NEAR(gas.GetRelativeHumidityFromEnthalpy(h, s.t, s.p), s.rh, 1e-9) << s.t << " " << s.rh;
    }
}

TEST(GasInverse, DewPointsMatchSaturation) {
    for (const AirState& s : kStates) {
        const double x = gas.GetHumidityRatio(s.t, s.rh, s.p);
        const double td = gas.GetDewPoint(x, s.p);
        // The bisection stops within 0.01 g/kg of saturation.
        EXPECT_NEAR(gas.GetHumidityRatio(td, 100, s.p), x, 0.01) << s.t << " " << s.rh;
        // The closed inverse from the enthalpy is exact up to its constant.
        const double tdh = gas.GetDewPointFromEnthalpy(s.t, gas.GetEnthalpyFromRH(s.t, s.rh, s.p), s.p);
        EXPECT_NEAR(gas.GetHumidityRatio(tdh, 100, s.p), x, 1e-4 * x) << s.t << " " << s.rh;
    }
}

TEST(GasDewPoint, EndsAtTheBounds) {
    // Above saturation at 80 °C the search runs up to its upper bound; without
    // vapour down to its lower bound.
    EXPECT_NEAR(gas.GetDewPoint(1000, kStd), 80, 0.002);
    EXPECT_NEAR(gas.GetDewPoint(0, kStd), -50, 0.002);
    EXPECT_NEAR(gas.GetDewPoint(-5, kStd), -50, 0.002);
    // The first step tests 15 °C itself.
    EXPECT_EQ(gas.GetDewPoint(gas.GetHumidityRatio(15, 100, kStd), kStd), 15.0);
    // A pressure no vapour curve fits still ends.
    EXPECT_TRUE(std::isfinite(gas.GetDewPoint(7, 0)));
}

TEST(GasWetBulb, SaturatedAndDry) {
    for (double t : {0.0, 10.0, 20.0, 30.0}) {
        const double xs = gas.GetHumidityRatio(t, 100, kStd);
        const double factor = (2501 - 2.364 * t) / (2501 - 2.365 * t);
        EXPECT_NEAR(gas.GetHumidityRatioFromWetBulb(t, t, kStd), xs * factor, 1e-9) << t;
        EXPECT_NEAR(gas.GetHumidityRatioFromWetBulb(t, t, kStd), xs, 0.002) << t;
    }
    // 20 °C dry bulb, 14 °C wet bulb: about 7.5 g/kg (close to 50 % at 20 °C).
    EXPECT_NEAR(gas.GetHumidityRatioFromWetBulb(14, 20, kStd), 7.5051, 1e-4);
}

// A point of the line at temperature t, its humidity ratio and enthalpy.
struct Line {
    double t1, t2, x1, x2;
    double xAt(double t) const { return (t - t1) / (t2 - t1) * (x2 - x1) + x1; }
};

TEST(GasTemperatureOnLine, FindsTheStateOfTheEnthalpy) {
    const struct {
        Line line;
        double t;
    } cases[] = {
        {{30, 15, 10, 8}, 18},     // cooling with dehumidification
        {{30, 15, 10, 8}, 25},     //
        {{10, 35, 6, 6}, 28},      // heating at constant humidity
        {{25, 12, 12, 9}, 40},     // beyond the warmer state
        {{-10, 20, 1.5, 1.5}, -5}, // winter air
        {{20, 10, 10, 5}, 2},      // close above the line's zero humidity (0 °C)
    };
    for (const auto& c : cases) {
        const double h = gas.GetEnthalpy(c.t, c.line.xAt(c.t) / 1000.0, kStd);
        const double t = gas.GetTemperatureOnLine(h, c.line.t1, c.line.t2, c.line.x1, c.line.x2, kStd);
        // 5 J/kg is about 5 mK of dry air.
        EXPECT_NEAR(t, c.t, 0.01) << c.line.t1 << " " << c.line.t2 << " at " << c.t;
    }
}

TEST(GasTemperatureOnLine, SaturationAndBounds) {
    // Beyond saturation the saturated enthalpy is used: a state of 100 %
    // below the line's own humidity is found at the saturated temperature.
    const double hSat12 = gas.GetEnthalpyFromRH(12, 100, kStd);
    EXPECT_NEAR(gas.GetTemperatureOnLine(hSat12, 30, 20, 20, 20, kStd), 12, 0.01);
    // A target above the saturated enthalpy at the upper end gives a
    // temperature next to the upper bound, max(t1, t2) + 30.
    EXPECT_NEAR(gas.GetTemperatureOnLine(1e7, 20, 30, 8, 8, kStd), 60, 1e-4);
    // A target below everything reachable gives the lower bound, -30.
    EXPECT_NEAR(gas.GetTemperatureOnLine(-1e7, 20, 30, 8, 8, kStd), -30, 1e-4);
}

TEST(GasTemperatureOnLine, DegenerateLinesEnd) {
    // Equal temperatures: a line of constant temperature.
    EXPECT_EQ(gas.GetTemperatureOnLine(40000, 20, 20, 8, 6, kStd), 20.0);
    EXPECT_EQ(gas.GetTemperatureOnLine(40000, 20, 20, 8, 8, kStd), 20.0);
    // No state with a non-negative humidity ratio below the upper bound: the
    // skipping of negative humidity used to raise the lower bound forever.
    EXPECT_EQ(gas.GetTemperatureOnLine(30000, 20, 30, -5, -5, kStd), -999.0);
    EXPECT_EQ(gas.GetTemperatureOnLine(30000, 20, 30, 0.1, -5, kStd), -999.0);
    // Only states below the line's zero humidity (0 °C) would reach the
    // target: the nearest state of the line, at zero humidity, is returned.
    EXPECT_NEAR(gas.GetTemperatureOnLine(-20000, 20, 10, 10, 5, kStd), 0, 1e-4);
    // A target at temperatures so large that neighbouring doubles lie farther
    // apart than 1e-5 K: the bracket can no longer shrink.
    EXPECT_EQ(gas.GetTemperatureOnLine(1e35, 1e20, 2e20, 8, 8, kStd), -999.0);
}

// The operations reach the vapour data only through the virtual operations.
TEST(GasModel, DerivedVapourDataReachEveryProperty) {
    struct HeavyVapour : CGas {
        double GetMolarMassRatio() const override { return 1.244; }
        double GetSaturationPressure(double t) const override { return 2 * CGas::GetSaturationPressure(t); }
    };
    const HeavyVapour heavy;
    const CGas& model = heavy;
    const double pv = 2 * gas.GetSaturationPressure(20) * 0.5;
    EXPECT_NEAR(model.GetHumidityRatio(20, 50, kStd), 1.244 * pv / (101.3 - pv) * 1000, 1e-9);
    const double x = model.GetHumidityRatio(20, 50, kStd);
    EXPECT_NEAR(model.GetRelativeHumidity(20, x, kStd), 50, 1e-9);
    EXPECT_NE(model.GetDensity(20, 50, kStd), gas.GetDensity(20, 50, kStd));
    EXPECT_NE(model.GetEnthalpyFromRH(20, 50, kStd), gas.GetEnthalpyFromRH(20, 50, kStd));
}

} // namespace
