#pragma once
// Closed-form effectiveness relations of a plate pack shared by the cell
// grids, the coarse cell model, the defrost routines and the condensing
// exchange. C is the capacity ratio, NTU the number of transfer units;
// effectivenesses are fractions.

namespace ostrel {

// Counter flow; C of exactly 1 is taken as 1.0001.
double CounterFlowEffectiveness(double c, double ntu);
// Cross flow with both streams unmixed; a zero ratio (one stream without
// capacity limit) gives the limit of the relation, 1 - exp(-NTU).
double CrossFlowEffectiveness(double c, double ntu);
// Two identical exchangers in series: never less than one of them.
double SeriesPairEffectiveness(double e, double c);
// Efficiency (fraction, capped at 0.965) of an exchange from its outlet
// temperatures, stream 1 being the colder one, and the temperature ratio of
// side 1 (flag 1) or side 2 (any other flag). Equal inlet temperatures give 0
// and a ratio of 0; no flow gives an efficiency of 0.
double CappedEfficiency(short sideFlag, double q1, double t1, double t1Out, double q2, double t2,
                        double t2Out, double& ratio);

} // namespace ostrel
