#pragma once
// Moist-air properties in technical units: temperatures in deg C, pressure in
// atm, humidity ratio in kg/kg of dry air, enthalpy in kcal/kg of dry air
// (zero for dry air at 0 deg C). The forward functions take the relative
// humidity as a fraction, the inverse ones return it in percent. Pure
// functions: no argument checks, no errors, and no state that changes an
// answer (recent saturation pressures and dew points are kept per thread so
// that a repeated call does not compute them again).

namespace ostrel {

// Saturation pressure of water vapour (atm): over ice up to 0 deg C, over
// water up to 100, the steam-table equation above.
double SatPressureAtm(double t);

double HumidityRatio(double p, double t, double phi);
double Enthalpy(double p, double t, double phi);
// Humidity ratio and enthalpy of air at t whose wet-bulb temperature is tw.
double HumidityRatioFromWetBulb(double p, double t, double tw);
double EnthalpyFromWetBulb(double p, double t, double tw);

// Relative humidity in percent.
double RelHumidityFromHumidityRatio(double p, double t, double x);
double RelHumidityFromEnthalpy(double p, double t, double h);

double DewPoint(double p, double t, double x);
// ts < DewPoint(p, t, x), without finishing the dew-point search once its
// answer can no longer change.
bool BelowDewPoint(double p, double t, double x, double ts);
double DewPointFromRelHumidity(double p, double t, double phi);
// True when the surface temperature ts is below the dew point of the air.
bool IsBelowDewPoint(double p, double t, double phi, double ts);

double WetBulbFromEnthalpy(double p, double t, double h);
// Temperature on the saturation line, stepping down from start towards the
// lower bound (up towards the upper bound), where the saturated enthalpy
// falls below (rises above) h.
double SatTempBelowEnthalpy(double p, double start, double lower, double h);
double SatTempAboveEnthalpy(double p, double start, double upper, double h);
// Relative humidity (percent) of air at tOut with enthalpy h, at most
// saturation: air that would come out above 100 % is put on the saturation
// line at the same enthalpy, tOut taking the temperature found stepping up
// from lower towards upper (the colder and the warmer inlet of the exchange).
double SaturationBoundedHumidity(double p, double& tOut, double h, double lower, double upper);

// Density in kg of dry air per m3.
double MoistAirDensity(double p, double t, double phi);
// Sensible share of an enthalpy change along the saturation line at t.
double SensibleShareOfSaturation(double p, double t);
// Temperature after an adiabatic humidifier of efficiency e (percent) for
// inlet t and relative humidity phi (percent); phiOut receives the outlet
// relative humidity (percent).
double AdiabaticCoolingState(double p, double e, double t, double phi, double& phiOut);

// Transport properties of dry air: kcal/(kg K), kcal/(h m K), mPa s, Prandtl number.
double AirSpecificHeat(double t);
double AirConductivity(double t);
double AirViscosity(double t);
double AirPrandtl(double t);

} // namespace ostrel
