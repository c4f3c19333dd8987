#pragma once
// One plate pack between a colder and a warmer air stream when the warmer
// stream condenses on the plates: the effectiveness of the pack with a
// condensing zone, the outlet states of both streams, both efficiencies and
// the share of the surface on which the condensate freezes. Stream 1 is the
// colder, stream 2 the warmer one; temperatures in deg C, relative humidity
// in percent, enthalpy in kcal/kg of dry air, pressure in atm.

namespace ostrel {

// mode: the callers pass 2; side: which stream is the fresh air, passed on
// to the efficiency step. v is the face velocity of the colder stream (m/s),
// alpha and n the transfer coefficient factor and its velocity exponent, X
// the transfer number of the dry effectiveness, R = Q1 / Q2 (not exactly 1),
// Ntot the total transfer number, U the transfer number per unit of the
// dry-zone formula and Vs the surface term of the outlet step.
// Writes the outlets of both streams, the condensate (kg/h), the temperature
// ratio of the side (percent), the efficiency (percent, capped at 96.5), the
// frost share (percent) and the total and sensible power (kW). Returns 0, or
// 206 when the frost step meets a wall enthalpy above 5440 kcal/kg (or its
// increments have no finite sum): the outlets, the efficiencies and the
// powers are then written, the frost share is 0.
short CondensingExchange(short mode, short side, double p, double q1, double t1, double rh1, double q2,
                         double t2, double rh2, double v, double alpha, double n, double x, double r,
                         double ntot, double u, double vs, double& t1Out, double& rh1Out, double& t2Out,
                         double& rh2Out, double& condensate, double& ratio, double& efficiency,
                         double& frostShare, double& totalPower, double& sensiblePower);

// Coefficients of the cubic T = a0 + a1 h + a2 h^2 + a3 h^3 (deg C) that gives
// the saturation temperature of moist air from its enthalpy h (kcal/kg).
void SaturationTemperatureCoefficients(double h, double& a0, double& a1, double& a2, double& a3);

} // namespace ostrel
