#pragma once
// Pack pressure drop and its air-property correction, the face velocity of a
// pack, unit factors, the two length conversions of a configuration and the
// arrangement of a total or a plate-pack length into exchangers. Lengths in
// mm, flows in m3/h unless stated, pressure in atm.

#include "platecalc/engine/PackGeometry.h"

namespace ostrel {

// Pressure drop of one side of a plate pack (by its pitch value), mm of
// water column.
double PackPressureDrop(const PackGeometry& pack, double flow, double p, double t, short releaseCode);
// Factor on a pressure drop at 15 deg C and 1 atm for the air at p and t.
double AirPropertyCorrection(double p, double t);
// Factor of the series-1 pressure-drop law by plate pitch (mm).
double Series1PitchFactor(double pitch);
// Face velocity (m/s) of a flow in m3/s.
double PackFaceVelocity(short series, short rf, short model, double flow, double packLength);
double KcalToKw(double power);
double FlowToCapacity(double flow);

// Kind 1: the length a by-pass of length x takes (0 without by-pass); kind
// 2: the plate-pack length inside the length x; 0 for another kind.
double LengthConversion(short kind, short series, short model, short rf, short az, short pv, double x,
                        short byPassKind, short af);

// 0 = no fit, 1 to 3 = exchangers, 915 = the pack would be longer than
// allowed; a larger count comes back unchanged.
short ArrangeTotalLength(short model, double plateSize, short series, short materiale, short rfInput,
                         short az, short xs, short pv, short sideCode, short pitchCode, double pitchValue,
                         double byPassFlow, short byPassKind, double givenByPassLength, double totalLength,
                         short group, double& byPassLength, double& packLength, short& rfState, short af,
                         short modular);
// The number of exchangers, 0 when the length does not fit.
short ArrangePackLength(short series, short rfInput, short az, short pv, short model, double plateSize,
                        double pitchValue, double byPassFlow, short byPassKind, double givenByPassLength,
                        short limitKind, double packLength, double maxPerExchanger, double externalLimit,
                        short group, double& byPassLength, double& totalLength, short& rfState, short af);

} // namespace ostrel
