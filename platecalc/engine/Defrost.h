#pragma once
// The defrost by-pass: the smallest share of the fresh air sent round a plate
// pack for which the pack no longer freezes. Here are the calculation family
// of a series, the parameter records of the families, the small efficiency
// and frost routines of family A and B, the grid-size rule and the decimal
// search over the trial by-pass flows. The object's inputs these routines
// read (model code, inlet states) are passed as arguments.
// Temperatures in deg C, relative humidities in percent, flows in m3/h,
// lengths in mm, pressure in atm, efficiencies in percent.

namespace ostrel {

// Calculation families of the defrost by-pass.
enum class DefrostFamily : short { None = 0, A = 1, B = 2, C = 3 };

// Family by series code, model and pitch code: A for the flat-plate series
// 1, 4, 5 and 9; B and C for the corrugated series; None for a series
// without a rule (8, 11, codes outside 1 to 12, series 2 without a model).
DefrostFamily DefrostFamilyOf(short series, short model, short pitch);

// Parameter record of family A, prepared once per call; fields in order.
struct DefrostRecordA {
    double p = 0.0;        // pressure, atm
    short releaseCode = 0; // of the commercial group
    short direction = 0;   // +1 when the exhaust is warmer than the fresh air
    double c = 0.0;        // heat-transfer coefficient
    double n = 0.0;        // its velocity exponent
    double aPrime = 0.0;   // A x 1.038
    double w = 0.0;        // plate side, mm
    double a = 0.0;        // surface-enlargement factor x safety multiplier
    int platesPerMetre = 0;
    double pitchMm = 0.0;
    double fPrime = 0.0;  // transfer term with A'
    double g = 0.0;       // C / 1036.8
    double gf = 0.0;      // G x the transfer term with A
    double gfPrime = 0.0; // G x F'
    double area = 0.0;    // exchange area of the pack, m2
    double r = 0.0;       // flow ratio, written by every frost test
};

// Parameter record of families B and C; fields in order.
struct DefrostRecordBC {
    double p = 0.0;
    short releaseCode = 0;
    short rows = 0;
    short columns = 0;
    double packFigure = 0.0; // wet factor of the pack
    double one = 1.0;
    short direction = 0;
    double w = 0.0; // plate side, mm
    double pitchMm = 0.0;
    double cellArea = 0.0; // area of one grid cell, m2
    double span = 0.0;     // (Te - Tr) x direction
};

// Inlet states of both airs as the object holds them.
struct DefrostInlets {
    double tr = 0.0;  // fresh-air temperature
    double rhr = 0.0; // fresh-air relative humidity
    double te = 0.0;  // exhaust temperature
    double rhe = 0.0; // exhaust relative humidity
};

// +1 when te > tr, else -1.
short DefrostDirection(double tr, double te);

// Family-A record for the chosen exchanger and pack length luAl (r left 0).
DefrostRecordA MakeDefrostRecordA(double p, short releaseCode, short direction, short series, short model,
                                  short pitch, double luAl, double safetyMultiplier);
// Family-B record (series code 2 for the pack figure); the plate count is
// that of the pack length.
DefrostRecordBC MakeDefrostRecordB(double p, short releaseCode, short direction, short series, short model,
                                   short pitch, double luAl, double safetyMultiplier, double span);
// Family-C record (series-3 plate side, pitch, plate count and cell area).
DefrostRecordBC MakeDefrostRecordC(double p, short releaseCode, short direction, short model, short pitch,
                                   double luAl, double safetyMultiplier, double span);

// Flow ratio qx / qae moved off 1: from 1 up to (not including) 1.0001 it
// becomes 1.0001, above 0.9999 and below 1 it becomes 0.9999.
double DefrostFlowRatio(double qx, double qae);

// Family A: the dry effectiveness at the face velocity of the pack flow qx,
// referred to the smaller capacity rate, percent. Flows that are not
// positive or inputs that are not numbers give 0.
double DefrostPackEfficiency(const DefrostRecordA& rec, double luAl, double qx, double qae);

// Family B: cross-flow efficiency (percent) from the corrugated law of the
// model code on both sides and the exchange area (m2). Flows that are not
// positive or inputs that are not numbers give 0.
double DefrostPackEfficiencyByArea(double w, double luAl, double qx, double qae, double area, short model);

// Family A: frosted share (percent) of the pack with the fresh flow qx, and
// the fresh-air outlet temperature. When the exhaust does not condense in
// the pack (codes 201, 203, 204) the outlet is 1000.0 and the share 0.
// Flows that are not positive or inputs that are not numbers exchange
// nothing: the outlet is the fresh inlet and the share 0.
double DefrostFrostFigure(const DefrostRecordA& rec, double luAl, double qx, double qae,
                          const DefrostInlets& in, double& outletTemp);

// The outlet that DefrostFrostFigure writes when the exhaust does not
// condense.
inline constexpr double kDefrostNoCondensation = 1000.0;

// Grid size of a code: 1 gives 5 x 5, 2 gives 10 x 10, any other 2 x 2.
void GridSizeForCode(short code, short& rows, short& columns);

// Decimal search of the by-pass flow: from 0 four passes of steps qar / 10,
// / 100, / 1000, / 10000 (each the previous one divided by 10), each of at
// most ten trials, ending at the first trial without frost and stepping back
// once. Returns the last trial plus 0.8 %: qar / 10000 x 1.008 when no trial
// freezes, 1.008 qar when every one does. At most 40 trials.
template <class Frosts> double DefrostByPassSearch(double qar, Frosts frosts) {
    double step = qar;
    double b = 0.0;
    for (int pass = 0; pass < 4; ++pass) {
        step = step / 10.0;
        for (int i = 0; i < 10; ++i) {
            b = b + step;
            if (!frosts(b)) {
                break;
            }
        }
        b = b - step;
    }
    return (b + step) * 1.008;
}

} // namespace ostrel
