#pragma once
// Packs in series rated on the cell grid, one stage per pack, and the small
// operations that turn outlet states into the figures of a result.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PackRating.h"

namespace ostrel {

// Mean of StageMeans[q] over stages 1..n (n from 1 to 9).
double GridStageMean(short q, short n);
// Dry efficiency (percent, referred to the smaller capacity rate) from the
// fresh inlet, the dry fresh outlet and the exhaust inlet; writes the fresh
// air's temperature ratio (percent). The dry exhaust outlet is not used.
// Equal inlet temperatures give 0 and a ratio of 0.
double DryEfficiency(double q1, double t1, double t1x, double q2, double t2, double t2x, double& ratio);
// Condensate (kg/h) of the warm stream of the duty (the fresh air when
// T1 > T2, else the exhaust air) leaving at the given outlets: 0 unless its
// humidity ratio drops by more than 0.00001.
double CondensateFlow(const Duty& duty, double t1o, double phi1o, double t2o, double phi2o);

// Packs in series on the cell grid (GridRows x GridColumns, set by the
// caller), one stage per pack. Mode 3: the fresh air crosses every pack and
// the exhaust air is split equally between them; any other mode: the exhaust
// air crosses every pack and the fresh air is split. Gives the fresh
// temperature ratio, both outlet states, both pressure drops (Pa), the powers
// of the cold and the warm stream (kW), the dry efficiency and the dry
// temperature ratio and the efficiency (percent); condensate and frosted
// share are 0. Above 96.5 % the outlet states, the cold stream's power and
// the efficiency are those of the capped exchange of the whole
// installation's flows.
//
// A stage count outside 1..9, a flow that is not positive, an input that is
// not a number, or a pack without plates, transfer area or coefficients is
// not rated: the outlets are the inlets, every other figure is 0 (the
// verification turns the efficiency of 0 into an error code).
PackRating RunCellGridStages(short mode, const Duty& duty, const PackGeometry& pack, short stages,
                             short releaseCode);

// The rating of a staged run that is refused or not yet rated: the outlets at
// the inlet states, every other figure 0.
PackRating StagedOutputsAtInlets(const Duty& duty);

// 1 when a cell of the staged run condenses with an exhaust outlet below
// -1.8 deg C (the run stops there), 0 otherwise. Refused inputs (as for
// RunCellGridStages) give 0 without touching the grids.
short CellGridFrostTest(short mode, const Duty& duty, const PackGeometry& pack, short stages,
                        short releaseCode);

} // namespace ostrel
