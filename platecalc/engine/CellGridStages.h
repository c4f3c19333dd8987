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

} // namespace ostrel
