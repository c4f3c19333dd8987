#pragma once
// Eurovent rating of a series-3 size and pitch: the air flow at which a plate
// pack of 1000 mm at 1 atm reaches a target pressure drop, and the pack's
// efficiencies at that flow under the rating conditions (equal flows, fresh
// air -3 deg C 90 %, exhaust air 25 deg C at 1 % for the dry and 60 % for the
// wet figure).

namespace ostrel {

// Returns the flow (m3/h, 1 to 100000) of the target drop (Pa) and writes the
// dry and wet efficiencies (percent). Leaves the geometry of the size and
// pitch loaded and AreaRatingMode at 0. A target that is not a finite number
// and a size or pitch the geometry does not know rate nothing: the flow and
// both efficiencies are 0.
double EuroventRatingSerie3(short modello, short passo, double targetDrop, double& dryEfficiency,
                            double& wetEfficiency);

} // namespace ostrel
