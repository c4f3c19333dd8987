#pragma once
// The figures a rating of plate packs gives. Temperatures in deg C,
// relative humidity in percent, pressure drops in Pa, powers in kW,
// condensate in kg/h, efficiencies and ratios in percent.

namespace ostrel {

// Figures of one pack rating, in the order CalcPackPerformance writes them.
// Side 1 is the fresh air, side 2 the exhaust air; power1 and power2 are the
// powers of the colder and the warmer air, or, for a pack rated as a whole
// (series 1 and 5), its total and its sensible power.
struct PackRating {
    double efficiency = 0.0;
    double ratio = 0.0;
    double t1Out = 0.0;
    double rh1Out = 0.0;
    double t2Out = 0.0;
    double rh2Out = 0.0;
    double drop1 = 0.0;
    double drop2 = 0.0;
    double power1 = 0.0;
    double power2 = 0.0;
    double condensate = 0.0;
    double frostShare = 0.0;
    double dryEfficiency = 0.0;
    double dryRatio = 0.0;
};

} // namespace ostrel
