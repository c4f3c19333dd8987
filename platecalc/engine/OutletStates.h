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

namespace ostrel {

// Outlet step of the condensing exchange: e is the effectiveness (fraction)
// on the colder stream; v, alpha, n, vs and r are the face velocity, the
// transfer coefficient and its velocity exponent, the surface term and the
// flow ratio Q1 / Q2 of the warm-side wetting.
void OutletStates(double p, double e, double q1, double t1, double rh1, double q2, double t2, double rh2,
                  double v, double alpha, double n, double vs, double r, double& t1Out, double& rh1Out,
                  double& t2Out, double& rh2Out, double& condensate, double& totalPower,
                  double& sensiblePower);

// Outlets at an efficiency value (a fraction, or percent above 1) times the
// factor; condensing asks for the condensation treatment of the warmer
// stream. Writes the efficiency reached (percent, 0 for equal inlet
// temperatures) and returns the power in kW.
double ExchangeAtEfficiency(short condensing, double p, double q1, double t1, double rh1, double& t1Out,
                            double& rh1Out, double q2, double t2, double rh2, double& t2Out, double& rh2Out,
                            double& condensate, double& efficiency, double efficiencyValue, double factor);
// ExchangeAtEfficiency at the 96.5 % cap.
double CappedExchange(short condensing, double p, double q1, double t1, double rh1, double& t1Out,
                      double& rh1Out, double q2, double t2, double rh2, double& t2Out, double& rh2Out,
                      double& condensate, double& efficiency);
// ExchangeAtEfficiency, condensing when the condensate holds a value above 0
// on entry, with the temperature ratio (percent) of side 1 or, for any other
// side, of side 2; 0 for equal inlet temperatures.
double CorrectedExchange(short side, double p, double q1, double t1, double rh1, double& t1Out,
                         double& rh1Out, double q2, double t2, double rh2, double& t2Out, double& rh2Out,
                         double& condensate, double& efficiency, double& sideRatio, double efficiencyValue,
                         const double& factor);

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
