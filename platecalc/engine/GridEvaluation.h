#pragma once
// Pack results from the cell grid: the evaluation of one pack at a length on
// a 5 x 5 grid, the outlet means of the grid, the efficiency from inlet and
// outlet temperatures, the share of frosting cells, the mean over stages of
// packs in series and the frost share of a pack from its wall temperatures.
// Side 1 is the fresh air, side 2 the exhaust; flows in m3/h, temperatures in
// deg C, relative humidity in percent, lengths in mm, pressure in atm,
// powers in kcal/h. The direction is 1 when the fresh air enters colder, -1
// otherwise.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PackRating.h"

namespace ostrel {

// Efficiency (percent) of the pack; writes the temperature ratio of side 1.
// A flow that is not positive, an inlet that is not a number, or a pitch
// without plates or transfer law exchanges nothing: 0 and a ratio of 0, the
// grid untouched.
double GridPackEvaluation(short series, short model, short pitch, double packLength, double plateSize,
                          double q1, double t1, double rh1, double q2, double t2, double rh2, short direction,
                          double pressure, double& ratio);

// Efficiency (percent) from the outlet temperatures, with the temperature
// ratio of side 1 and the powers of both sides; all 0 for equal inlet
// temperatures or a flow that is not positive.
double EfficiencyFromTemperatures(short direction, double t1In, double t1Out, double q1, double t2In,
                                  double t2Out, double q2, double& ratio, double& power1, double& power2);

// 1 / 3: fresh outlet temperature / humidity, 2 / 4: exhaust outlet
// temperature / humidity, 5 / 6: fresh / exhaust outlet temperature of the
// dry reference pass, each the mean over the lanes; any other kind 0.
double GridOutletMean(short kind);
// Share (percent) of the cells that condense with an exhaust outlet below
// -1.8 deg C.
double GridFrostShare();
// Mean of row `row` of the stage outlets over stages 1..stages; 0 for a row
// or a stage count outside the table.
double StageMean(short row, short stages);

// Rating of a pack of series 1 or 5 at the trial length of the geometry:
// the lumped exchange with condensation when the warmer stream carries
// humidity, else the sensible exchange of one pack (efficiency and
// temperature ratio of side 1 in percent). An unusable pack gives 0 and a
// ratio of 0.
PackRating PackPerformanceAtLength(const Duty& duty, const PackGeometry& pack, short releaseCode);

// Frost share (percent) of a pack of series 1, 2 or 5 from its wall
// temperatures; 0 for any other series.
double FrostShareByWall(short series, short model, short pitch, double q1, double t1, double x1, double q2,
                        double t2, double x2, double packLength);

} // namespace ostrel
