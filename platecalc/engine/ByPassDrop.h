#pragma once
// By-pass path of a series-3 plate exchanger: the by-pass frame values, the
// passage and opening widths, the conversions between plate-pack length and
// total exchanger length, and the split of a length into modules. Lengths in
// mm.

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

// Smallest count n with length / n at most 1440 mm (modello 6) or 2000 mm;
// writes length / n. A length that no count up to 32767 divides that far (not
// a finite number) gives 0 and writes 0.
short SplitIntoModules(short modello, double length, double& moduleLength);

} // namespace ostrel
