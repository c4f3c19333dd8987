#pragma once
// Air-side pressure drop (Pa) of one side of a series-3 plate pack, and of
// the other series that share its plate geometry, for one flow: a friction
// law for sizes 2 to 5, an empirical power law for size 6 and velocity laws
// for sizes 7 and above, with and without a cut (CurrentTaglio). Reads the
// loaded plate geometry of the engine state. Temperatures in deg C, relative
// humidity in percent, flows in m3/h, lengths in mm, pressure in atm,
// velocities in m/s, density in kg/m3.

namespace ostrel {

// A hydraulic diameter of 0 takes the loaded one. Size codes below 2 have
// no law and give 0, as does a flow that is not positive.
double CalcChannelPressureDrop(short modello, short passo, double pressure, double inletTemp,
                               double inletUmid, double outletTemp, double outletUmid, double flow,
                               double length, double plateSide, double hydraulicDiameter);
double PressureDropSize6(short passo, double pressure, double inletTemp, double outletTemp, double flow,
                         double length);
// Packs without a cut.
double PressureDropLarge(double plateSide, double pitchMm, double channelVelocity, double density,
                         double faceVelocity, short passo, short modello);
// Packs with a cut. A split pack has plate pitches below 6.7 mm only.
double PressureDropLargeCut(double plateSide, double pitchMm, double channelVelocity, double density,
                            double faceVelocity, short passo, short modello);
double SplitPackAddition(double x, short modello, short passo);
// 1.05 for kind 1 or 3, 0.873 for kind 2, 1 otherwise.
double SeriesAreaFactor(short kind);

} // namespace ostrel
