#pragma once
// Performance of one plate pack of series 2, 3, 10 and 11 at one operating
// point: the coarse cell model with condensation and frost, the 96.5 % cap,
// the dry reference effectiveness, the rating correction of origin 840, the
// powers, condensate, frosted share and pressure drops; and the efficiency
// figures and minimum-efficiency tests of a series-3 pack built on it.
// Side 1 is the fresh air, side 2 the exhaust. Flows in m3/h, temperatures
// in deg C, relative humidity in percent, lengths in mm, pressure in atm,
// powers in kW, condensate in kg/h, pressure drops in Pa.

#include "platecalc/engine/PackRating.h"

namespace ostrel {

// Returns the effectiveness (percent). freshDrop is an input as well: -1
// skips the pressure drops, powers, condensate and frosted share (it then
// stays -1 and those outputs are 0). A series without a pressure-drop rule
// keeps freshDrop as passed in and an exhaust drop of 0. A flow that is not
// positive, a pack count below 1, a pack without length or plate side or an
// input that is not a number rates
// nothing: the effectiveness and every figure are 0 and the outlets are the
// inlets (0 for an inlet that is not a number).
double CalcPackPerformance(double pressure, short serie, short modello, double plateSide, short passo,
                           short packsInParallel, double length, double portataRinnovo, double tempRinnovo,
                           double umidRinnovo, double portataEspulsa, double tempEspulsa, double umidEspulsa,
                           short lawSelector, short ratingMode, double areaFactor, double& tempRatio,
                           double& freshOutTemp, double& freshOutUmid, double& exhaustOutTemp,
                           double& exhaustOutUmid, double& freshDrop, double& exhaustDrop, double& coldPower,
                           double& warmPower, double& condensate, double& frostShare,
                           double& dryEffectiveness, double& dryTempRatio);

// CalcPackPerformance with its figures gathered in a rating (powers of one
// pack). Without drops the pressure drops, powers, condensate and frosted
// share are skipped: they are 0 and drop1 is -1.
PackRating CalcPackRating(double pressure, short serie, short modello, double plateSide, short passo,
                          short packsInParallel, double length, double portataRinnovo, double tempRinnovo,
                          double umidRinnovo, double portataEspulsa, double tempEspulsa, double umidEspulsa,
                          short lawSelector, short ratingMode, double areaFactor, bool withDrops);

// Dry effectiveness (percent) of the pack without condensation; writes the
// dry temperature ratio of the fresh side (percent, 0 for equal inlet
// temperatures). Sizes above 6 and series 11 are rated as one block, the
// others on five lanes of the coarse temperature grids.
double CalcDryEfficiency(short serie, short modello, double plateSide, short passo, double length,
                         double areaFactor, double pressure, double portataRinnovo, double tempRinnovo,
                         double umidRinnovo, double portataEspulsa, double tempEspulsa, double umidEspulsa,
                         double& dryTempRatio);

// Effectiveness (percent) of a series-3 pack without pressure drops, with
// its dry effectiveness, fresh temperature ratio and dry temperature ratio.
// Loads the plate geometry first; a size or pitch the geometry does not
// know gives 0 and three outputs of 0. precision, opzRF and opzAZ are not
// used.
double CalcEfficienciesSerie3(short precision, short modello, short passo, double length,
                              short packsInParallel, double pressure, short opzRF, short opzXS, short opzAZ,
                              double portataRinnovo, double tempRinnovo, double umidRinnovo,
                              double portataEspulsa, double tempEspulsa, double umidEspulsa,
                              double areaFactor, double& dryEffectiveness, double& tempRatio,
                              double& dryTempRatio);

// Whether a series-3 pack reaches the minimum of the requested kind at the
// given inlets and the ErP minimum of dry effectiveness at the ErP point
// (equal flows, fresh air 5 deg C 50 %, exhaust 25 deg C 5 %).
bool CheckMinimumEfficiency(short precision, short modello, short passo, double length, short packsInParallel,
                            double pressure, short opzRF, short opzXS, short opzAZ, double portataRinnovo,
                            double tempRinnovo, double umidRinnovo, double portataEspulsa, double tempEspulsa,
                            double umidEspulsa, short kind, double areaFactor, double minimum,
                            double erpMinimum);

// minimum <= the figure of the kind: 1 temperature ratio, 2 dry temperature
// ratio, 3 effectiveness, 4 and 5 dry effectiveness; any other kind fails.
bool MeetsMinimumEfficiency(short kind, double minimum, double tempRatio, double dryTempRatio,
                            double effectiveness, double dryEffectiveness);

// a <= b.
bool IsNotAbove(double a, double b);

} // namespace ostrel
