#pragma once
// Rating of a plate exchanger at fixed reference conditions: the dry
// efficiency at balanced flows between fresh air at 5 deg C 80 % and exhaust
// air at 25 deg C 60 %, the heat-recovery power and the fan power it costs,
// their ratio, the net efficiency and its class; the balanced-flow
// efficiencies at the design temperatures; and the pressure drops of both
// sides with standard air (1 atm, 20 deg C, 50 %). Flows in m3/h, relative
// humidity in percent, lengths in mm, pressure in atm, powers in W, pressure
// drops in Pa, efficiencies in percent.
//
// packs (n) and modoCalcolo describe the installation: 1 n packs side by side
// (both flows shared), 2 two packs in series, 3 the fresh air through n packs
// in series with the exhaust shared, 4 the reverse.

#include "platecalc/engine/Duty.h"
#include "platecalc/engine/PackGeometry.h"
#include "platecalc/engine/PiastreResult.h"

namespace ostrel {

// The figures of the reference-condition rating: the class 1 to 5 of the net
// efficiency, the heat-recovery power, its ratio to the fan power, the fan
// power, the pressure drop, the net and dry efficiencies and the balanced-flow
// efficiencies at the design temperatures.
struct ReferenceRating {
    short classCode = 0;
    double power = 0.0;
    double ratio = 0.0;
    double fanPower = 0.0;
    double drop = 0.0;
    double netEfficiency = 0.0;
    double dryEfficiency = 0.0;
    double dryBalancedFresh = 0.0;
    double dryBalancedExhaust = 0.0;
    double wetBalancedFresh = 0.0;
};

// Rates the pack at the reference conditions; its pitch is the value of its
// pitch code (the pitch in mm of the geometry is not read). Flows that are
// not positive, inputs that are not numbers or a pack count below 1 rate
// nothing: class 0 and every figure 0. A series without a reference
// pressure drop (other than 1, 2, 3, 10, 11, 12) rates with a drop and a fan
// power of 0; the ratio of the powers is 0 whenever there is no fan power.
ReferenceRating RateAtReference(short group, const PackGeometry& pack, const Duty& duty,
                                double safetyMultiplier, short packs, short modoCalcolo);

// The pressure drops of the fresh and the exhaust side with standard air, Pa.
struct StandardDrops {
    double fresh = 0.0;
    double exhaust = 0.0;
};

// Standard drops of the pack at the two flows. Bad input as for
// RateAtReference, and a series without a reference drop, give 0 on both
// sides.
StandardDrops ReferencePressureDrops(short group, const PackGeometry& pack, double portataRinnovo,
                                     double portataEspulsa, short packs, short modoCalcolo);

// The reference figures of one result: RateAtReference and
// ReferencePressureDrops for the same pack and installation.
struct ReferenceFigures {
    ReferenceRating rating;
    StandardDrops standard;

    bool Finite() const;
    // Writes CalcCOP_H, the COP block, the balanced-flow efficiencies and the
    // standard drops.
    void WriteTo(PiastreResult& r) const;
};

ReferenceFigures RateReferenceFigures(short group, const PackGeometry& pack, const Duty& duty,
                                      double safetyMultiplier, short packs, short modoCalcolo);

// Class of a net efficiency e (fraction) once rounded to two decimals: 1 from
// 0.74, 2 from 0.70, 3 from 0.65, 4 from 0.60, 5 below.
short NetEfficiencyClass(double e);

} // namespace ostrel
