#pragma once
// Channel model of the corrugated-plate series 10 and 11 (plate sizes 300 to
// 600 mm, size codes 3 to 6): the channel geometry of a size, written into
// the module-wide state before every use, the channel velocity, the pressure
// drop and the heat-transfer coefficient of one side of a pack.

namespace ostrel {

// Writes the channel geometry of (series, size) and returns the size code;
// series 10 with an unknown size writes nothing and returns 0, series 11 with
// an unknown size writes nothing and returns the size code.
short SetChannelGeometry(short series, short size);
// Sets the series-10 geometry of the size and returns its plates per metre
// (0 for a size without one).
short Series10PlatesPerMetre(short size);

// Mean velocity in one channel, m/s, of an actual flow in m3/h.
double ChannelVelocity(double flow, short series, short size, short pitch, double packLength);
// Pressure drop of one side, Pa; flow is the standard volume flow (mass / 1.2).
double ChannelPressureDrop(short series, short size, short pitch, double p, double t1, double phi1, double t2,
                           double phi2, double flow, double channelLength, double packLength);
double ChannelFriction(short size, double re);
double ChannelNusselt(short series, short size, double re, double t);
// Heat-transfer coefficient of one side, kcal/(h m2 K).
double ChannelHeatTransfer(short series, short size, short pitch, double packLength, double p, double flow,
                           double t, double phi, double hydraulicDiameter);
// Coefficients of both sides: returns the first, writes the second to coef2.
double ChannelHeatTransferPair(short series, short size, short pitch, double p, double packLength,
                               double flow1, double t1, double phi1, double flow2, double t2, double phi2,
                               double& coef2);

} // namespace ostrel
