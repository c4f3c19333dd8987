#pragma once
// Length of a plate pack with which a selection candidate just meets the
// requested efficiency figure: the lower bound when it already meets it,
// else a bisection up to the maximum pack length (or 1.7 times it). Side 1
// is the fresh air, side 2 the exhaust; flows in m3/h, temperatures in
// deg C, relative humidity in percent, lengths in mm, pressure in atm.

namespace ostrel {

// The sized length (mm) with status 1, or 0 with status 0 when no length is
// found: an external ceiling (a negative limit) shorter than the lower
// bound, not even 1.7 times the upper bound meeting the figure, or no trial
// of the bisection meeting it. The figure is the temperature ratio of side
// 1 for kinds 1 and 2, the efficiency for 3, 4 and 5; kinds 2, 4 and 5 are
// rated dry. The reference requirement is an efficiency at fresh air 5 deg C
// 50 %, exhaust air 25 deg C 5 % and equal flows; 0 always passes. A kind
// outside 1 to 5, a bound or a flow that is not positive, a pressure that is
// not positive and any input that is not finite give status 0 at once; a
// rated figure that is not a number never meets the requirement.
// maxPower is not read: the efficiency routines work it out themselves.
double SizePackLength(short series, short model, short pitch, double plateSize, double maxPower,
                      double lowerBound, double upperBound, double externalLimit, short releaseCode,
                      double q1, double t1, double rh1, double q2, double t2, double rh2,
                      short efficiencyKind, double required, double pressure, short& status,
                      double referenceRequirement);

} // namespace ostrel
