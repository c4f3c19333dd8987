#pragma once
// A whole plate pack rated with effectiveness relations (not cell by cell):
// the sensible exchange of one pack, one pack or several identical packs side
// by side with condensation on the warm side, packs in series on one stream,
// and the relations under them (counter-flow and cross-flow conversions
// between effectiveness and transfer units, the dry effectiveness from the
// velocity law, the outlets of a pack without condensation, the test whether
// the warm stream starts to condense inside the pack).
// Side 1 is the fresh air, side 2 the exhaust air; temperatures in deg C,
// relative humidity in percent, flows in m3/h, lengths in mm, pressure in
// atm, powers in kW and pressure drops in Pa at the outputs.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/OutletStates.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PackRating.h"

namespace ostrel {

// Effectiveness relations; C is the capacity ratio, effectivenesses are
// fractions.
double CounterFlowNtuFromEffectiveness(double e, double c);
double CounterFlowEffectivenessFromNtu(double ntu, double c);
// Transfer units of a cross-flow exchange of effectiveness e, by bisection.
// An effectiveness that no number of transfer units reaches (0 or below, 1
// or above, not a number) or a search that does not settle within its pass
// limit gives -1: callers test for a negative result.
double CrossFlowNtuFromEffectiveness(double e, double c);
// Effectiveness of k + 1 counter-flow segments made of cross-flow pieces;
// -1 when the cross-flow conversion fails.
double SegmentedCrossFlowEffectiveness(double e, double c, short k);
// Dry effectiveness from the face velocity v (m/s), the velocity exponent n
// of the transfer coefficient, the transfer number X and the flow ratio R (a
// ratio of exactly 1 is taken as 1.0001).
double DryPackEffectiveness(double v, double n, double x, double r);

// Sensible exchange of one pack on the flows of the duty, with the 96.5 %
// cap. direction is +1 when side 1 (the fresh air) is the colder stream,
// else -1. Gives the outlets of both sides, the power (as power1 and power2)
// and the temperature ratio of side 1 (percent), and the efficiency referred
// to the smaller capacity rate (percent). Equal inlet temperatures, flows
// that are not positive, inputs that are not numbers or a pack without
// effectiveness exchange nothing: outlets equal to the inlets, power, ratio
// and efficiency 0.
PackRating DryPackExchange(const Duty& duty, const PackGeometry& pack, short direction, short releaseCode);

// One pack on the flows of the duty: the sensible exchange when wet is
// false, the exchange with condensation on the warm side otherwise. Gives the
// outlets, condensate, frosted share, temperature ratio, the total and the
// sensible power (power1 and power2) and the efficiency (percent); a dry pack
// has no condensate or frost, and both powers are its power.
PackRating PackExchange(const Duty& duty, const PackGeometry& pack, short direction, short releaseCode,
                        bool wet);

// Inlets of stage k (from 1) of packs in series: stage carries the flows of
// one stage and the inlets of the installation. The stream in series enters
// at the outlets of stage k - 1 (stage rows 0 to 3), the other at the inlets
// of the installation. Also written to the stage inlet arrays.
Duty StageInlets(short k, bool freshInSeries, const Duty& stage);

// One pack, or u identical packs side by side each taking 1/u of both
// flows, with condensation on the warm side. Gives the efficiency (percent),
// the outlets, the pressure drops, the total and the sensible power (power1
// and power2), condensate, frosted share and the dry figures. An unusable
// configuration (u below 1, a pack without plates, a plate side, plate
// pitch, pressure or flow that is not positive, inputs that are not numbers)
// gives 0 with the inlets as outlets and every other figure 0.
PackRating PackPerformance(const Duty& duty, const PackGeometry& pack, short u, short releaseCode);

// n packs in series (1 to 10): mode 3 leads the fresh air through all of
// them and splits the exhaust air among them, any other mode the reverse.
// Figures as PackPerformance's; here the two powers are those of side 1 and
// side 2 and the frost share is the mean over the stages. Keeps the stage
// inlets and outlets in the stage arrays of the engine state. A count
// outside 1 to 10 (or an unusable configuration as for PackPerformance) is
// refused: 0 with the inlets as outlets and every other figure 0, the stage
// arrays untouched.
PackRating RunPackStages(short mode, const Duty& duty, const PackGeometry& pack, short n, short releaseCode);

// The outlets of a pack without condensation (no condensate; the total and
// the sensible power are equal) and its efficiency referred to the smaller
// capacity rate (percent).
struct DryOutlets : ExchangeOutlets {
    double referredEfficiency = 0.0;
};

// Outlets of a pack without condensation, stream 1 the colder one, with the
// face velocity v, the velocity exponent n, the transfer number x and the
// flow ratio r of the transfer terms. a = 1 rates the pack as two segments;
// b is the reference side of the temperature efficiency (1, or any other
// value for side 2). Equal inlet temperatures give no power and a referred
// efficiency of 0 with the outlets equal to the inlets; so do flows that
// are not positive or a failed segment conversion.
DryOutlets DryExchangeOutlets(short a, short b, double p, const AirState& s1, const AirState& s2,
                              const TransferTerms& terms);

// 201: the warm stream does not condense in the pack; 203: no onset point
// exists; 204: the onset point lies beyond the pack; 0: the warm stream
// starts to condense inside the pack. Of the colder stream only the inlet
// temperature is read, of the warmer one temperature and humidity; of the
// transfer terms v, n, x, r, ntot and u.
short CondensationCheck(double p, const AirState& cold, const AirState& warm, const TransferTerms& terms);

} // namespace ostrel
