#pragma once
// One plate pack between a colder and a warmer air stream when the warmer
// stream condenses on the plates: the effectiveness of the pack with a
// condensing zone, the outlet states of both streams, both efficiencies and
// the share of the surface on which the condensate freezes. Stream 1 is the
// colder, stream 2 the warmer one; temperatures in deg C, relative humidity
// in percent, enthalpy in kcal/kg of dry air, pressure in atm.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OutletStates.h"

namespace ostrel {

// What the condensing exchange gives: its code, the outlets of both
// streams, the condensate (kg/h), the temperature ratio of the side
// (percent), the efficiency (percent, capped at 96.5), the frost share
// (percent) and the total and sensible power (kW).
struct CondensingOutcome {
    short code = 0;
    double t1Out = 0.0;
    double rh1Out = 0.0;
    double t2Out = 0.0;
    double rh2Out = 0.0;
    double condensate = 0.0;
    double ratio = 0.0;
    double efficiency = 0.0;
    double frostShare = 0.0;
    double totalPower = 0.0;
    double sensiblePower = 0.0;
};

// mode: the callers pass 2; side: which stream is the fresh air, passed on
// to the efficiency step. The code is 0, or 206 when the frost step meets a
// wall enthalpy above 5440 kcal/kg (or its increments have no finite sum):
// the outlets, the efficiencies and the powers are then given, the frost
// share is 0.
CondensingOutcome CondensingExchange(short mode, short side, double p, const AirState& cold,
                                     const AirState& warm, const TransferTerms& terms);

// Coefficients of the cubic T = a0 + a1 h + a2 h^2 + a3 h^3 (deg C) that gives
// the saturation temperature of moist air from its enthalpy h (kcal/kg).
void SaturationTemperatureCoefficients(double h, double& a0, double& a1, double& a2, double& a3);

} // namespace ostrel
