#pragma once
// Staged rating of an installation of n identical packs of series 3, 10 or
// 11 in which one air stream crosses every pack in turn and the other is
// divided equally between them: a 5 x 5 cell march per pack on the staged
// grids of the engine state, the series stream handed from pack to pack, the
// parallel stream averaged over the packs, and the search of the fresh-air
// temperature at which frost begins.
//
// Temperatures in deg C, relative humidity in percent unless a fraction is
// said, flows in m3/h, lengths in mm, pressure in atm, heat in kcal/h inside
// and kW at the outputs, pressure drops in Pa. Side 1 is the fresh air,
// side 2 the exhaust air.
//
// Series 11 takes the plate count, cell areas and pressure-drop routine of
// series 10 (the channel model and the plate count treat both alike); having
// no wet factor, its cells are always rated dry: the humidity ratios of its
// lanes never change, so its packs report no frosted share and make no frost
// search. Air its dry cells cool below the dew point leaves saturated, and
// the condensate taken from the outlet states shows the water it lost.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PackRating.h"

namespace ostrel {

// Packs in series the staged rating holds (its stage tables keep stages 0
// to 9); the staged calculation modes refuse more.
inline constexpr short kMaxStagedPacks = 10;

// Mode 3: the fresh air crosses the packs in series and the exhaust air is
// divided between them; any other mode the reverse. Gives the fresh
// temperature ratio, both outlet states, both pressure drops, the powers of
// the colder and the warmer air, the dry effectiveness (at most 98.7) and the
// dry temperature ratio, the condensate (kg/h), the frosted share (percent)
// and the effectiveness in percent, at most 98.7; writes the frost start
// temperature (0 when no search is made). The geometry of the size and pitch
// code must be set before (series 3).
//
// A pack count outside 1..10, a series other than 3, 10 and 11, a flow that
// is not positive, an input that is not a number, or a pack without plates or
// side coefficients is not rated: the outlets are the inlets and every other
// figure is 0 (the verification turns the effectiveness of 0 into an error
// code).
PackRating CalcStagedPackPerformance(short mode, const Duty& duty, const PackGeometry& pack, short n,
                                     double& frostStart);

// Packs of series 3, 10 or 11 in a calculation mode: modes 3 and 4 the
// staged rating with its frost search; any other mode one pack by
// CalcPackRating (lawSelector 1, with pressure drops) with its powers
// multiplied by the packs, and, when a share of it frosts, the frost start
// of FrostStartSearch rated as series frostSeries with the multiplier
// frostMultiplier (else kFrostStartNotSearched). ratingMode and areaFactor go
// to CalcPackRating only.
PackRating RatePacksInMode(short modoCalcolo, const Duty& duty, const PackGeometry& pack, short packs,
                           short ratingMode, double areaFactor, short frostSeries, double frostMultiplier,
                           double& frostStart);

// One pack on the staged grids with stage flows f1, f2 and side coefficients
// h1 (fresh), h2 (exhaust); the inlet column and row must be filled. Each
// cell takes the colder air as its cold side; the warmer air may condense.
// Writes the water the air lost over its five lanes (kg/kg: the exhaust
// lanes, and the fresh lanes where the fresh air is the warmer) and the
// frosted share (percent, 0 when no water was lost). A pack without plates or
// a series without a cell rule rates nothing and writes 0 and 0.
void MarchStage5(double pressure, const PackGeometry& pack, double f1, double f2, double areaFactor,
                 double h1, double h2, double& waterSum, double& frostShare);

// Cell (row, column) of the dry reference march with lane flows f1, f2.
void Stage5DryCellStep(short row, short column, double area, double h1, double h2, double f1, double f2);

// Column k (0 to 9) of Stage5Means from the current grids; another k writes
// nothing.
void AddStage5Means(short k);

// Fresh inlet temperature at which frost begins, by decimal steps from T1
// towards 0 deg C (four passes of up to ten trials); stage holds the inlet
// states and the flows of one pack. Every trial starts from the exhaust
// inlet state T2, RH2, so that its answer depends only on its temperature. A pack count outside 1..10, an
// input that is not a number, an exhaust coefficient that is not positive or a pack without plates gives 0,
// the figure of no search.
double StagedFrostStartSearch(short mode, const Duty& stage, const PackGeometry& pack, double areaFactor,
                              double h2, short n);

} // namespace ostrel
