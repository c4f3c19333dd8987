#pragma once
// Closed-form effectiveness relations of a plate pack shared by the cell
// grids, the coarse cell model, the defrost routines and the condensing
// exchange. C is the capacity ratio, NTU the number of transfer units;
// effectivenesses are fractions.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PackRating.h"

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

// Dry effectiveness (fraction) of one pack for the capacity ratio C (1 is
// taken as 1.0001) and the flow Q (m3/h) of the stream on which the face
// velocity is taken. A flow that is not positive, a ratio below 0, a pack
// face without a finite positive face velocity, a pack without plates or
// transfer law, or a failed segment conversion gives 0.
double PackEffectiveness(const PackGeometry& pack, double c, double q, short releaseCode);

// Lumped exchange of one pack between the two air streams of the duty (the
// flows of this pack), condensation and frost included. direction is +1 when
// side 1 is the colder stream, -1 otherwise; the pack's transfer terms are
// built here. Gives the outlets of side 1 and side 2, the condensate (kg/h),
// the frost share (percent of the transfer surface), the temperature ratio of
// side 1 (percent), the total and the sensible power (kW, as power1 and
// power2) and the efficiency (percent); the pressure drops and dry figures
// are 0. An efficiency of 0 marks an unusable pack: no onset point, an onset
// beyond the pack or a failed frost step (the outlets then are the inlets, or
// for a failed frost step those of the condensing exchange, and the powers 0
// or those written); so do flows that are not positive, inputs that are not
// numbers and a pack without plates or transfer law.
PackRating WetPackExchange(const Duty& duty, const PackGeometry& pack, short releaseCode, short direction);

} // namespace ostrel
