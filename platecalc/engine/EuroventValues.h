#pragma once
// Eurovent values of the series-1 and series-2 plate packs: the air flow at
// which a pack of 1000 mm at 1 atm first exceeds a target pressure drop, and
// the pack's dry and wet efficiencies at that flow with equal flows, fresh
// air at -3 deg C and exhaust air at 25 deg C (1 % for the dry, 60 % for the
// wet figure; the series-2 dry figure takes fresh air at 80 %, the others at
// 90 %). Flows in m3/h, pressure drops in Pa, efficiencies in percent.
#include "platecalc/engine/PackGeometry.h"

namespace ostrel {

// Smallest whole flow (1 to 100000 m3/h) whose pack pressure drop at 20 deg C
// exceeds the target (Pa); 100000 when no trial does. Pressure in atm; the
// pack by its pitch value.
double EuroventFlowSearch(double pressure, const PackGeometry& pack, short releaseCode, double target);

// The flow of the target drop (Pa) for the series (1 or 2), model and pitch
// code, with both efficiencies. Another series, a model or pitch without a
// plate side or pitch, or a target that is not a finite number rate nothing:
// the flow and both efficiencies are 0.
double EuroventValuesSerie12(short series, short model, short pitch, double target, double& dryEfficiency,
                             double& wetEfficiency);

} // namespace ostrel
