#pragma once
// Length, by-pass and module-split routines of a configuration: the frame
// allowance, the pack length with its frames, the by-pass length for a pack
// or a total length, the fit of a length into one or two modules, the split
// of a long exchanger, the shortest pack for a pressure-drop limit, the
// largest model within a dimension and the net face width. Lengths in mm,
// flows in m3/h.

namespace ostrel {

// Length lost at a frame: 1 with AZ, else 5 with PV, else 20 with AF, else
// the model's dimension C.
double ModuleAllowance(short series, short model, short rf, short az, short pv, short af);

double PackLengthFromTotal(short series, short model, short pitch, short rf, double flow, short byPassKind,
                           double givenByPassLength, double totalLength, short group, short af);
// 1 when the length fits the available length, 2 when its half does, else 0.
short ModuleFit(short series, short model, short az, short pv, short rfInput, short& rfState,
                double available, double length, double& packLength, short byPassKind, short af);
// The number of modules of a length over the module limit, 0 for no fit.
short SplitLengthIntoModules(short series, short model, short rfInput, short& rfState, short az, short pv,
                             double byPassFlow, double& packLength, double limit, double& lengthPerModule,
                             double& byPassLength, double& length, double plateSize, double pitchValue,
                             short byPassKind, short group, short af, double givenByPassLength);

// Two parts of length, pack length, by-pass value and one unused value.
struct TwoModuleRecord {
    double part[2][4] = {};
};
// Writes the flag (1 for by-pass kinds 1 and 4, else 0) only for two modules
// with a by-pass; otherwise it keeps the caller's value.
short SplitIntoTwoModules(TwoModuleRecord& record, double totalLength, double packLength, double allowance,
                          short byPassKind, short& flag, short count);

// Shortest pack (at least 100 mm) keeping both sides within the allowed
// drop (Pa). A limit that no length meets (a drop of 0 or less, a zero
// flow) gives the largest double, which no arrangement accepts.
double MinimumPackLength(short series, short model, double plateSize, double pitchValue, double pressure,
                         double q1, double q2, double t1, double t2, double allowedDrop, double efficiency,
                         short side);
short LargestModelWithin(short series, short rf, short firstModel, short lastModel, short limitKind,
                         double limit, short flag, short& exact);
double NetFaceWidth(short series, short model, short rf, double width);
double PackLengthWithFrames(short series, short model, short rf, short az, short pv, short byPassKind,
                            double packLength, short af);
double ByPassLengthForPack(short series, short rfInput, short az, short pv, short model, double packLength,
                           short byPassKind, double givenByPassLength, double byPassFlow, double pitchValue,
                           short group, short& rfState, short af);
double SplitTotalLength(short series, short model, short rfInput, short az, short pv, double pitchValue,
                        double byPassFlow, short byPassKind, double givenByPassLength, double totalLength,
                        short group, double& packLength, short& rfState, short af);
double TotalLengthForPack(short series, short az, short pv, short model, double packLength, short byPassKind,
                          double givenByPassLength, double byPassFlow, double pitchValue, short group,
                          double& byPassLength, short rf, short af);

} // namespace ostrel
