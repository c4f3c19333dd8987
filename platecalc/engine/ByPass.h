#pragma once
// By-pass kinds of a plate pack (the 16-bit by-pass kind code; 0 = none), and
// the by-pass and damper passages beside the pack: their pressure drops and
// the searches that size the by-pass length. Flows in m3/h, lengths in mm,
// velocities in m/s, pressure drops in Pa unless stated.

namespace ostrel {

// True for the centre kinds 3, 4, 6, 7, 9, 12, 22 and 25 (a double pack with
// the by-pass between its halves).
bool IsCentreByPass(short kind);
// Air flow through the by-pass of one pack: the by-pass side's flow (side 0
// the fresh air, any other the exhaust air) shared by the n packs, except
// for the stream that runs through the packs in series (the fresh air in
// calculation mode 3, the exhaust air in mode 4), which every pack carries
// whole.
double ByPassSideFlow(short modoCalcolo, short latoByPass, double freshFlow, double exhaustFlow, short n);

// Entry and exit of the by-pass opening: one velocity head at 1.2 kg/m3.
double ByPassOpeningLoss(double velocity);
// 0.1776 w^2.27.
double DamperLoss(double velocity);
// Damper blade length of a damper of height a in a by-pass of length b.
double DamperNetLength(double a, double b);
double ByPassOpeningVelocity(double flow, short series, short rf, short model, double plateSize,
                             double byPassLength);
double DamperVelocity(double flow, double a, double b);
// Pressure drop of the plate pack the by-pass stands beside, mm of water.
double PackDropForByPass(double flow, double packLength, short series, short model, double plateSize,
                         double pitchValue, short group);
// Opening plus damper; the by-pass kind plays no part.
double ByPassPressureDrop(short series, short rf, short model, double plateSize, short byPassKind,
                          double byPassFlow, double byPassLength);
// By-pass length (100 to 1100 mm, a multiple of 10) whose drop does not
// exceed that of a pack of the given length.
double ByPassLengthSearch(double byPassFlow, short series, short rf, double plateSize, double packLength,
                          short model, double pitchValue, short group);
// The same for a total length shared by pack and by-pass.
double ByPassSplitSearch(short series, short rf, double totalLength, short model, double plateSize,
                         short byPassKind, double byPassFlow, double pitchValue, short group);

} // namespace ostrel
