#pragma once
// Outlet air states of an exchange whose efficiency (or effectiveness) is
// known: outlet temperatures and relative humidities of both streams, the
// water the warmer stream leaves on the plates and the exchanged powers.
// Stream 1 is the colder stream, stream 2 the warmer one (on which water may
// condense). Flows in m3/h, temperatures in deg C, relative humidity in
// percent, pressure in atm, condensate in kg/h, powers in kW.
//
// A stream without flow (0 or below) exchanges nothing: the outlets are the
// inlets and every figure is 0.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PackRating.h"

namespace ostrel {

// The transfer terms of a pack for the condensing exchange: v the face
// velocity of the colder stream (m/s), alpha and n the transfer coefficient
// factor and its velocity exponent, x the transfer number of the dry
// effectiveness, r = Q1 / Q2 (not exactly 1), ntot the total transfer number,
// u the transfer number per unit of the dry-zone formula and vs the surface
// term of the outlet step.
struct TransferTerms {
    double v = 0.0;
    double alpha = 0.0;
    double n = 0.0;
    double x = 0.0;
    double r = 0.0;
    double ntot = 0.0;
    double u = 0.0;
    double vs = 0.0;
};

// The outlets of an exchange: outlet temperatures and relative humidities of
// streams 1 and 2, the water stream 2 leaves, the efficiency reached (percent,
// 0 for equal inlet temperatures; not given by OutletStates) and the total
// and sensible power (the sensible one given by OutletStates only).
struct ExchangeOutlets {
    double t1Out = 0.0;
    double rh1Out = 0.0;
    double t2Out = 0.0;
    double rh2Out = 0.0;
    double condensate = 0.0;
    double efficiency = 0.0;
    double power = 0.0;
    double sensiblePower = 0.0;
};

// Outlet step of the condensing exchange: e is the effectiveness (fraction)
// on the colder stream; of the transfer terms it reads the face velocity,
// the transfer coefficient and its velocity exponent, the surface term and
// the flow ratio Q1 / Q2 of the warm-side wetting.
ExchangeOutlets OutletStates(double p, double e, const AirState& s1, const AirState& s2,
                             const TransferTerms& terms);

// Outlets at an efficiency value (a fraction, or percent above 1) times the
// factor; condensing asks for the condensation treatment of the warmer
// stream.
ExchangeOutlets ExchangeAtEfficiency(bool condensing, double p, const AirState& s1, const AirState& s2,
                                     double efficiencyValue, double factor);
// ExchangeAtEfficiency at the 96.5 % cap.
ExchangeOutlets CappedExchange(bool condensing, double p, const AirState& s1, const AirState& s2);

// ExchangeAtEfficiency with the temperature ratio (percent) of side 1 or, for
// any other side, of side 2; 0 for equal inlet temperatures.
struct SideOutlets : ExchangeOutlets {
    double sideRatio = 0.0;
};
// Condensing when the condensate so far is above 0.
SideOutlets CorrectedExchange(short side, double p, const AirState& s1, const AirState& s2, double condensate,
                              double efficiencyValue, double factor);

// Takes the outlet states, the efficiency and the power (as power1) of an
// exchange into the rating: stream 1 is side 1 when streamOneIsSide1, else
// side 2.
void TakeExchange(PackRating& rating, const ExchangeOutlets& x, bool streamOneIsSide1);

// Outlet relative humidity (percent) of one stream whose enthalpy changes by
// the heat flow (kcal/h) in the given direction (+1 or -1): raised on side 1,
// lowered on any other side; 0 for a dry stream.
double OutletRelHumidity(short direction, short side, double p, double t, double rh, double tOut,
                         double heatFlow, double q);

// The halving move of the effectiveness search: 1 after a move, 2 when two
// successive trials agree in their first three decimals (mode 1 or below
// with T1 >= 0 only).
short DownwardStep(double t1, double t2, int& bracketed, double& upper, double& effectiveness, double& trial,
                   double lower, short mode, int& noted, double& coldOutlet);

} // namespace ostrel
