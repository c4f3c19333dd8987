#pragma once
// Air-side heat transfer in the plate channels: the Nusselt correlations of
// the small size codes, the series-3 side coefficients and channel velocity,
// the wet factor of a condensing warm side, the frosted share of a plate from
// its corner temperatures, and the inlet filling of the coarse cell grids.
// Temperatures in deg C, relative humidity in percent, flows in m3/h,
// lengths in mm, pressure in atm, coefficients in kcal/(h m2 K).

namespace ostrel {

// Nusselt number of size codes 2-5; 0 for a pitch code without coefficients
// (10, or outside 1-11).
double NusseltSmallSizes(short passo, double re, double temperature);
// Nusselt number of size code 6.
double NusseltSize6(short passo, double re);
// exp(-(a x b) / c).
double DecayFactor(double a, double b, double c);

// Share (percent) of a plate between end temperatures ta and tb (deg C) that
// lies above 0 deg C, by ten halvings on the log-mean temperature.
double ZeroCrossingShare(double ta, double tb);
// Frosted share of the plate (percent) from the inlet and outlet
// temperatures and side coefficients of both streams; 0 without transfer.
double FrostShareFromWall(double inletTemp1, double outletTemp1, double coef1, double inletTemp2,
                          double outletTemp2, double coef2);
// Frosted share of a series-3 pack; loads the plate geometry when none is set.
double FrostShareSerie3(double pressure, short modello, short passo, double flow1, double inletTemp1,
                        double umid1, double outletTemp1, double flow2, double inletTemp2, double umid2,
                        double outletTemp2, double length);

// Channel velocity (m/s) of one air side of a series-3 pack with the loaded
// plate geometry; 0 when the pack has no channel section.
double ChannelVelocitySerie3(double flow, short modello, short passo, double length);
double OneSideCoefficient(short modello, short passo, double length, double pressure, double flow,
                          double temperature, double relHumidity, double hydraulicDiameter);
// Velocity law of size codes 7 and above at the loaded plate pitch.
double LargeSizeCoefficient(short modello, short passo, double velocity);
// Factor on the warm-side coefficient of a condensing cell; 0 for a series
// without a rule.
double WetFactor(short serie, short modello, short passo);
// Coefficients of both sides of a series-3 pack: returns side 1's, writes
// side 2's.
double CalcSideCoefficients(short modello, short passo, double pressure, double length, double flow1,
                            double temperature1, double umid1, double flow2, double temperature2,
                            double umid2, double hydraulicDiameter, double& coef2);

// Every entry of the six coarse grids receives the inlet state of its side.
void InitCell5Grids(double pressure, double coldTemp, double coldUmid, double warmTemp, double warmUmid);
// Only the temperature grids receive the inlet temperatures.
void InitCell5Temperatures(double coldTemp, double warmTemp);

} // namespace ostrel
