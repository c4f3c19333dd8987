#pragma once
// Weight components of a plate exchanger of family 3 (and of series 2 with
// size codes 7-20, weighed as family 3): the plate pack with its casing, the
// partition plate of a split pack, the by-pass frame and the by-pass damper.
// Lengths in mm, weights in kg. A length that is not a finite number, or is
// below 0, weighs nothing (0 kg).

namespace ostrel {

// Length less two small frame strips when flag is 1 or kind is 2, less two
// frame widths when kind is 3; 0 for any other kind.
double CasingLength(double length, short kind, short flag);
// (outer dimension - 90) / 100 truncated, minus 1.
short StepCount(short modello);
// 1 for series 2 with size codes 7-20, else 0.
short IsSerie2Large(short series, short modello);

// Plate pack with its casing; materiale, byPassLength and casingFlag play no
// part. A split pack adds the partition plate and counts twice, a double
// module (doubleModule not 0) four times.
double PackWeightSerie3(short modello, short passo, short materiale, double packLength, double byPassLength,
                        double moduleLength, short byPassKind, short opzTV, short casingFlag,
                        short doubleModule);
// Partition plate between the two packs of a split pack (size codes 16, 18,
// 19 and 20; 0 for the others).
double PartitionWeight(short modello, double packLength);
// By-pass frame: per metre of by-pass, a fixed part and one end part (two for
// a centre by-pass); 0 for a size code outside 6-13.
double ByPassFrameWeight(short modello, short byPassKind, double byPassLength, short opzTV);
// By-pass damper of the frame values of the selector; moduleLength plays no
// part. 0 for a size code without an outer dimension.
double ByPassDamperWeight(short modello, short byPassKind, double packLength, double byPassLength,
                          double moduleLength, short selector);

} // namespace ostrel
