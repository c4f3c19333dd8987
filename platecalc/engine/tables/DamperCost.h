#pragma once
// Production cost of a by-pass damper from its dimensions (mm), in the cost
// model's own currency unit.

namespace ostrel {

// centre: the by-pass kind is a centre kind; kind8or9: the by-pass kind is 8
// or 9; l the length, lb the by-pass length, w the damper width, f the model
// index (0 to 8 for the damper families, other values allowed).
double DamperCost(short centre, short kind8or9, double l, double lb, double w, short f);

} // namespace ostrel
