#pragma once
// Air-side pressure-drop law of a plate pack, dp = C_air x K x (2 v)^n with v
// the face velocity (m/s): the coefficient K (mm of water column) and the
// exponent n by series, model, plate pitch (mm) and plate size along the air
// path (mm), with the hydraulic-diameter corrections they rest on. Series
// without a law (3, 4, 8, 10 and above) give K = 0 and n = 0. Pure functions.

namespace ostrel {

double PressureDropExponent(short serie, short modello, double passo);
double PressureDropCoefficient(short serie, short modello, double lunghezza, short releaseCode, double passo);

// Factor of the pressure-drop coefficient for the release code of the
// commercial group: 0.966 (series 1, 4, 5, 9) or 0.8924 (other series) for
// release codes 1 and 2, else 1.
double PressureDropReleaseFactor(short releaseCode, short serie);

// Hydraulic-diameter correction of the flat channels of series 1 and 5, and
// of series 9.
double PitchLawFactor(double passo);
double PitchLawFactorSerie9(double passo);
// Hydraulic-diameter correction of the corrugated channels of series 2, 6, 7.
double ChannelDiameterFactor(short serie, short modello, double passo);
// Hydraulic diameter (mm) of a corrugated channel of pitch p, plate
// thickness t and profile dimensions a, b, c (mm).
double CorrugatedChannelDiameter(double p, double t, double a, double b, double c);

} // namespace ostrel
