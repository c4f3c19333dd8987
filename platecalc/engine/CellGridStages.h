#pragma once
// Packs in series rated on the cell grid, one stage per pack, and the small
// operations that turn outlet states into the figures of a result.

namespace ostrel {

// Mean of StageMeans[q] over stages 1..n (n from 1 to 9).
double GridStageMean(short q, short n);
// Dry efficiency (percent, referred to the smaller capacity rate) from the
// fresh inlet, the dry fresh outlet and the exhaust inlet; writes the fresh
// air's temperature ratio (percent). The dry exhaust outlet is not used.
// Equal inlet temperatures give 0 and a ratio of 0.
double DryEfficiency(double q1, double t1, double t1x, double q2, double t2, double t2x, double& ratio);
// Condensate (kg/h) of the warm stream (the fresh air when T1 > T2, else the
// exhaust air): 0 unless its humidity ratio drops by more than 0.00001.
double CondensateFlow(double q1, double t1, double phi1, double t1o, double phi1o, double q2, double t2,
                      double phi2, double t2o, double phi2o, double p);

// Packs in series on the cell grid (GridRows x GridColumns, set by the
// caller), one stage per pack. Mode 3: the fresh air crosses every pack and
// the exhaust air is split equally between them; any other mode: the exhaust
// air crosses every pack and the fresh air is split. Writes the fresh
// temperature ratio, both outlet states, both pressure drops (Pa), the powers
// of the cold and the warm stream (kW), the dry efficiency and the dry
// temperature ratio; returns the efficiency (percent). Above 96.5 % the
// outlet states, the cold stream's power and the result are those of the
// capped exchange of the whole installation's flows.
//
// A stage count outside 1..9, a flow that is not positive, an input that is
// not a number, or a pack without plates, transfer area or coefficients is
// not rated: the outlets are the inlets, every other figure and the result
// are 0 (the verification turns the efficiency of 0 into an error code).
double RunCellGridStages(short mode, double p, short series, short model, double plateSide, short pitchCode,
                         double pitchMm, short stages, double packLength, double q1, double t1, double phi1,
                         double q2, double t2, double phi2, short releaseCode, double& ratio, double& t1Out,
                         double& phi1Out, double& t2Out, double& phi2Out, double& dp1, double& dp2,
                         double& powerCold, double& powerWarm, double& dryEfficiency, double& dryRatio);

// The outputs of a staged run that is refused or not yet rated, in
// RunCellGridStages' order: the outlets at the inlet states, every other
// figure 0.
void StagedOutputsAtInlets(double t1, double phi1, double t2, double phi2, double& ratio, double& t1Out,
                           double& phi1Out, double& t2Out, double& phi2Out, double& dp1, double& dp2,
                           double& powerCold, double& powerWarm, double& dryEfficiency, double& dryRatio);

// 1 when a cell of the staged run condenses with an exhaust outlet below
// -1.8 deg C (the run stops there), 0 otherwise. Refused inputs (as for
// RunCellGridStages) give 0 without touching the grids.
short CellGridFrostTest(short mode, double p, short series, short model, double plateSide, short pitchCode,
                        short stages, double packLength, double q1, double t1, double phi1, double q2,
                        double t2, double phi2, short releaseCode);

} // namespace ostrel
