#pragma once
// Performance of one plate pack of series 2, 3, 10 and 11 at one operating
// point: the coarse cell model with condensation and frost, the 96.5 % cap,
// the dry reference effectiveness, the rating correction of origin 840, the
// powers, condensate, frosted share and pressure drops; and the efficiency
// figures and minimum-efficiency tests of a series-3 pack built on it.
// Side 1 is the fresh air, side 2 the exhaust. Flows in m3/h, temperatures
// in deg C, relative humidity in percent, lengths in mm, pressure in atm,
// powers in kW, condensate in kg/h, pressure drops in Pa.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PackRating.h"

namespace ostrel {

// The effectiveness (percent) with the figures of the pack rating (powers
// of one pack) on the pack's plates (the pitch value of the catalogue).
// Without drops the pressure drops, powers, condensate and frosted share are
// skipped: they are 0 and drop1 is -1. A series without a pressure-drop rule
// gives a fresh drop of 0 (-1 without drops) and an exhaust drop of 0. A flow
// that is not positive, a pack count below 1, a pack without length or plate
// side or an input that is not a number rates nothing: the effectiveness and
// every figure are 0 and the outlets are the inlets (0 for an inlet that is
// not a number).
PackRating CalcPackPerformance(const Duty& duty, const PackGeometry& pack, short packsInParallel,
                               short lawSelector, short ratingMode, double areaFactor, bool withDrops);

// Dry effectiveness (percent) of the pack without condensation; writes the
// dry temperature ratio of the fresh side (percent, 0 for equal inlet
// temperatures). Sizes above 6 and series 11 are rated as one block, the
// others on five lanes of the coarse temperature grids.
double CalcDryEfficiency(const Duty& duty, const PackGeometry& pack, double areaFactor, double& dryTempRatio);

// Effectiveness (percent) of a series-3 pack without pressure drops, with
// its dry effectiveness, fresh temperature ratio and dry temperature ratio,
// on the plate geometry it loads first; a size or pitch the geometry does
// not know gives a rating of 0.
PackRating CalcEfficienciesSerie3(short modello, short passo, double length, short packsInParallel,
                                  const Duty& duty, short opzXS, double areaFactor);

// Whether a series-3 pack reaches the minimum of the requested kind at the
// duty and the ErP minimum of dry effectiveness at the ErP point (equal
// flows, fresh air 5 deg C 50 %, exhaust 25 deg C 5 %).
bool CheckMinimumEfficiency(short modello, short passo, double length, short packsInParallel,
                            const Duty& duty, short opzXS, short kind, double areaFactor, double minimum,
                            double erpMinimum);

// minimum <= the figure of the kind: 1 temperature ratio, 2 dry temperature
// ratio, 3 effectiveness, 4 and 5 dry effectiveness; any other kind fails.
bool MeetsMinimumEfficiency(short kind, double minimum, double tempRatio, double dryTempRatio,
                            double effectiveness, double dryEffectiveness);

// a <= b.
bool IsNotAbove(double a, double b);

} // namespace ostrel
