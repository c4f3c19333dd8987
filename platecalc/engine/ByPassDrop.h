#pragma once
// By-pass path of a series-3 plate exchanger: the by-pass frame values, the
// passage and opening widths, the conversions between plate-pack length and
// total exchanger length, and the split of a length into modules. Lengths in
// mm.

#include "platecalc/engine/Duty.h"

namespace ostrel {

// Loads the first set of by-pass frame values for selector 1, the second set
// for any other selector.
void LoadByPassFrameValues(short selector);
// Loads the set of the selector (the second set only for size codes 2-20; for
// other size codes the values loaded last stay) and returns value[index]; 0
// for an index outside 0..8.
double ByPassFrameValue(short index, short selector, short modello);

// Width of the by-pass passage: byPassLength + 2 value[2] for a centre
// by-pass, value[0] + byPassLength + value[2] otherwise.
double ByPassPassageWidth(short modello, short selector, double byPassLength, bool centreFlag);
// x + value[0] + value[1].
double ByPassOpeningWidth(short modello, short selector, double x);

// Mode 0: total length from the pack length; mode 1: pack length from the
// total length (f frame width, g by-pass frame width). 0 for another mode.
double ConvertLength(short mode, double length, short byPassKind, double byPassLength, double frameWidth,
                     double byPassFrameWidth);

// Pressure drop (Pa) of the by-pass path: the entry and exit of the face
// (x 1.7 for a double module) and the passage, with the flow halved for a
// double module.
double ByPassPathPressureDrop(double flow, double byPassLength, short modello, short byPassKind);

// By-pass length (100 to 1100 mm, a multiple of 10) whose path drop does not
// exceed the drop of the plate pack beside it: for a total length shared by
// pack and by-pass (the pack length is written to packLength), the same with
// the full-size passage, and for a given pack length.
double ByPassLengthForTotal(double pressure, double temperature, double totalLength, short modello,
                            short passo, short byPassKind, double flow, double hydraulicDiameter,
                            double& packLength);
double ByPassLengthForTotalFullSize(double pressure, double temperature, double totalLength, short modello,
                                    short passo, short byPassKind, double flow, double hydraulicDiameter,
                                    double& packLength);
double PackByPassLengthSearch(double pressure, double temperature, short modello, short passo,
                              double packLength, short byPassKind, double flow, double hydraulicDiameter);

// Shortest plate pack whose drop on the larger-flow side is at most maxDrop
// (Pa). The coarse search tries coarseStep, the available length of the
// caller; when that misses the limit the answer is longer than it (twice
// coarseStep, or 200 mm for a step of 100 mm or less).
double MinPackLengthForDrop(short modello, short passo, const Duty& duty, double maxDrop, double efficiency,
                            double coarseStep);
// Flow (m3/h, at most 100000) of dry air at 20 deg C whose channel drop just
// exceeds targetDrop (Pa).
double ChannelFlowForPressureDrop(short modello, short passo, double pressure, double length,
                                  double plateSide, double hydraulicDiameter, double targetDrop);

// Rounded total length of a series-3 candidate with its by-pass; reloads the
// frame constants of the side-panel code that the length needs.
double CandidateTotalLength(short modello, short passo, short materiale, const Duty& duty, short opzAZ,
                            short opzRF, short opzXS, short byPassKind, short byPassSide,
                            double givenByPassLength, double packLength, double roundingStep,
                            double frameWidth, double byPassFrameWidth);

// Smallest count n with length / n at most 1440 mm (modello 6) or 2000 mm;
// writes length / n. A length that no count up to 32767 divides that far (not
// a finite number) gives 0 and writes 0.
short SplitIntoModules(short modello, double length, double& moduleLength);

} // namespace ostrel
