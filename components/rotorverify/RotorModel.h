#pragma once
// The wheel model of the stand-in: moist air, matrix geometry, effectiveness,
// moisture, pressure drop, leakage, weight, price and motor. README.md gives
// the formulas and their constants. Pure functions; no state.
#include <string>

namespace rotorverify::model {

// Moist air, SI: temperatures in deg C, pressure in Pa, humidity ratio in kg/kg.
double SaturationPressure(double t);
double HumidityRatio(double p, double rhPercent, double t);
double SaturationHumidityRatio(double p, double t);
double RelativeHumidity(double p, double x, double t); // percent, at most 100
double Enthalpy(double t, double x);                   // kJ per kg of dry air

// Matrix kinds by the component's wheel type (input 23).
enum class Matrix { Aluminium, Hygroscopic, Coated, Sorption };

struct Geometry {
    double diameter = 0;          // m
    double hub = 0;               // m
    double depth = 0.2;           // m, along the flow
    double channelHeight = 0;     // m
    double pitch = 0;             // m, corrugation pitch
    double foil = 0;              // m
    double halfFaceArea = 0;      // m2, the face of one air side
    double porosity = 0;          // free share of the face
    double hydraulicDiameter = 0; // m
    double surfaceDensity = 0;    // m2 of wall per m3 of matrix
    double matrixMass = 0;        // kg of foil
    double frameMass = 0;         // kg of hub, spokes and rim
    int segments = 0;
};

Geometry MakeGeometry(double diameterMm, double channelHeightMm, Matrix matrix);

// One air stream entering the wheel.
struct Air {
    double flow = 0; // m3/h of standard air (1.2 kg/m3)
    double t = 0;
    double rh = 0; // percent
};

// One side's outlet and figures.
struct SideResult {
    double tOut = 0, rhOut = 0, xOut = 0;
    double velocity = 0; // face velocity at the mean density, m/s
    double dp = 0;       // Pa, at the mean density and viscosity
    double dpStd = 0;    // Pa, at 1.2 kg/m3 and 20 deg C
};

struct Rating {
    SideResult supply, extract;
    double totalPower = 0, sensiblePower = 0;        // kW, supply side, absolute
    double tempEfficiency = 0, humEfficiency = 0;    // percent
    double waterTransferred = 0, waterSeparated = 0; // kg/h
    bool frost = false;
    bool balanced = true; // false when the energy balance could not be closed
};

// Standard face velocity of a flow, m/s.
double StandardVelocity(const Geometry& g, double flow);

// Rates the wheel for one pair of inlet states at pressure p (Pa) and speed rpm.
Rating Rate(const Geometry& g, Matrix matrix, const Air& supply, const Air& extract, double p, double rpm);

// Leakage: outdoor air correction factor and exhaust air transfer ratio (percent).
struct Leakage {
    double oacf = 0, eatr = 0;
};
Leakage LeakageAt(const Geometry& g, double supplyFlow, double deltaP, double rpm, bool purge);

struct Motor {
    double power = 0, current = 0, voltage = 0, phases = 0;
};
Motor MotorFor(double diameterMm, int driveValue);

double CasingSide(double diameterMm);
double CasingDepth(double diameterMm);
double CasingMass(double sideMm, double depthMm, bool reinforced);
double DriveMass(const Motor& m);

struct PriceItems {
    bool reinforced = false, siteBuilt = false, finish = false, speedControl = false, purge = false;
};
double PriceOf(const Geometry& g, Matrix matrix, double casingSideMm, const Motor& motor,
               const PriceItems& items);

} // namespace rotorverify::model
