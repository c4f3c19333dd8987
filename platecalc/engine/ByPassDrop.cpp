/*
 * Sizes the by-pass and the pack of a series-3 exchanger by comparing the drop of the by-pass path
 * with that of the pack. The searches rate trial lengths through PathDrop and DryPackDrop, and
 * ConvertLength and CandidateTotalLength turn the resulting pack and by-pass into a total length.
 * Much of the input comes from the shared EngineState: the module flags, plate side and frame
 * widths must be set for the current model before a search runs. Some routines also write to it,
 * namely the frame values, the plate count and the frame constants, so the order of calls matters.
 */
#include "platecalc/engine/ByPassDrop.h"

#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/DecimalSearch.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/Series3Drop.h"
#include "platecalc/engine/SizeCode.h"

#include <cmath>

namespace ostrel {

namespace {

// The widths below read entries 0 to 2. For a by-pass of 300 mm the passage is 308 with the first
// set and 283 with the other, or 316 and 286 for a centre by-pass.
constexpr double kFrameSetOne[9] = {0.0, 9.0, 8.0, 0.25, 0.75, 50.0, 50.0, 30.0, 32.5};
constexpr double kFrameSetOther[9] = {-10.0, -6.0, -7.0, 0.25, 0.75, 20.0, 20.0, 30.0, 32.5};

// Entry and exit loss of the by-pass face (one velocity head at 1.2 kg/m3,
// in this order of its factors), x 1.7 for a double module.
double FaceLoss(double flow, double byPassLength) {
    const double vf = FaceVelocity(flow, byPassLength);
    const double vf2 = vf * vf;
    // Floating-point products depend on their order, so this can differ in the last bits from
    // ByPassOpeningLoss. Exchanging the two could tip a comparison in a search and move the chosen
    // length.
    const double loss = 0.6 * vf2 * 1.2 * 0.5 + 0.4 * vf2 * 1.2 * 0.5;
    return State().DoubleModuleFlag == 1 ? loss * DoubleModuleLossFactor() : loss;
}

// Path drop with the passage of size code passageModel; the passage takes
// the flow halved for a double module.
double PathDrop(double flow, double byPassLength, short passageModel, short byPassKind) {
    // Only the flow is halved here, not the size code: a caller that wants the half-size passage
    // must pass the code through PassageModel first. The face loss keeps the whole flow.
    const double d = State().DoubleModuleFlag == 1 ? 2.0 : 1.0;
    const double vb = ByPassPassageVelocity(flow / d, passageModel, byPassLength, byPassKind);
    return DamperLoss(vb) + FaceLoss(flow, byPassLength);
}

short PassageModel(short modello) {
    return State().DoubleModuleFlag == 1 ? HalfModuleCode(modello) : modello;
}

// Dry air at one temperature on both sides, as the by-pass searches rate the
// pack beside the by-pass.
double DryPackDrop(short modello, short passo, double pressure, double temperature, double flow,
                   double packLength, double hydraulicDiameter) {
    return CalcChannelPressureDrop(modello, passo, pressure, temperature, 0.0, temperature, 0.0, flow,
                                   packLength, State().PlateSide, hydraulicDiameter);
}

} // namespace

void LoadByPassFrameValues(short selector) {
    const double* set = selector == 1 ? kFrameSetOne : kFrameSetOther;
    for (int i = 0; i < 9; ++i) {
        State().ByPassFrameValues[i] = set[i];
    }
}

double ByPassFrameValue(short index, short selector, short modello) {
    // Loading comes before the index check, so a call with an index out of range still replaces
    // the values in the shared state.
    if (selector == 1 || (modello >= 2 && modello <= 20)) {
        LoadByPassFrameValues(selector);
    }
    if (index < 0 || index > 8) {
        return 0.0;
    }
    return State().ByPassFrameValues[index];
}

double ByPassPassageWidth(short modello, short selector, double byPassLength, bool centreFlag) {
    const double v0 = ByPassFrameValue(0, selector, modello);
    const double v2 = ByPassFrameValue(2, selector, modello);
    if (centreFlag) {
        return byPassLength + 2.0 * v2;
    }
    return v0 + byPassLength + v2;
}

double ByPassOpeningWidth(short modello, short selector, double x) {
    const double v0 = ByPassFrameValue(0, selector, modello);
    const double v1 = ByPassFrameValue(1, selector, modello);
    return x + v0 + v1;
}

double ConvertLength(short mode, double length, short byPassKind, double byPassLength, double frameWidth,
                     double byPassFrameWidth) {
    const double f = frameWidth;
    const double g = byPassFrameWidth;
    // Example with f = 20, g = 15, a by-pass of 300 and a pack of 1000: a centre kind adds 40 + 30
    // + 300 and gives 1370, any other by-pass kind 1355. Mode 1 takes the same sum off again and
    // can go below zero for a short total. Without a by-pass, byPassLength is ignored.
    double frames = 2.0 * f;
    if (byPassKind != 0) {
        frames += (IsCentreByPass(byPassKind) ? 2.0 * g : g) + byPassLength;
    }
    switch (mode) {
    case 0:
        return length + frames;
    case 1:
        return length - frames;
    default:
        return 0.0;
    }
}

double ByPassPathPressureDrop(double flow, double byPassLength, short modello, short byPassKind) {
    return PathDrop(flow, byPassLength, modello, byPassKind);
}

double ByPassLengthForTotal(double pressure, double temperature, double totalLength, short modello,
                            short passo, short byPassKind, double flow, double hydraulicDiameter,
                            double& packLength) {
    const EngineState& s = State();
    const short m = PassageModel(modello);
    const double c = totalLength - s.FrameWidth - s.ByPassFrameWidth;
    // Besides returning the pack length left by b, this stores its plate count in the shared
    // state, so that the count matches the length being rated. A total of 1500 with frame widths
    // 20 and 15 and b = 300 leaves 1130 for a centre kind.
    auto pack = [&](double b) {
        double p = c - b - s.FrameWidth;
        if (IsCentreByPass(byPassKind)) {
            p -= s.ByPassFrameWidth;
        }
        State().PlateCount = PlateCountOf(modello, passo, p);
        return p;
    };
    const double b = DecimalByPassLength([&](double t) {
        const double dp =
            DryPackDrop(modello, passo, pressure, temperature, flow, pack(t), hydraulicDiameter);
        return PathDrop(flow, t, m, byPassKind) <= dp;
    });
    // Needed after the search as well: the last length tried need not be the one chosen, and the
    // plate count must end up matching b.
    packLength = pack(b);
    return b;
}

double ByPassLengthForTotalFullSize(double pressure, double temperature, double totalLength, short modello,
                                    short passo, short byPassKind, double flow, double hydraulicDiameter,
                                    double& packLength) {
    const EngineState& s = State();
    const double g = IsCentreByPass(byPassKind) ? 2.0 * s.ByPassFrameWidth : s.ByPassFrameWidth;
    // Everything but the by-pass length is taken off once, so a trial is just c - t. Unlike
    // ByPassLengthForTotal, this routine does not set the plate count itself.
    const double c = totalLength - 2.0 * s.FrameWidth - g;
    const double b = DecimalByPassLength([&](double t) {
        const double dp = DryPackDrop(modello, passo, pressure, temperature, flow, c - t, hydraulicDiameter);
        return PathDrop(flow, t, modello, byPassKind) <= dp;
    });
    packLength = c - b;
    return b;
}

double PackByPassLengthSearch(double pressure, double temperature, short modello, short passo,
                              double packLength, short byPassKind, double flow, double hydraulicDiameter) {
    const short m = PassageModel(modello);
    const double dp = DryPackDrop(modello, passo, pressure, temperature, flow, packLength, hydraulicDiameter);
    return DecimalByPassLength([&](double t) { return PathDrop(flow, t, m, byPassKind) <= dp; });
}

double MinPackLengthForDrop(short modello, short passo, const Duty& duty, double maxDrop, double efficiency,
                            double coarseStep) {
    // Equal flows select the exhaust side.
    const bool first = duty.rinnovo.portata > duty.espulsa.portata;
    double flow = first ? duty.rinnovo.portata : duty.espulsa.portata;
    const double t = first ? duty.rinnovo.temp : duty.espulsa.temp;
    const double phi = first ? duty.rinnovo.umid : duty.espulsa.umid;
    const double other = first ? duty.espulsa.temp : duty.rinnovo.temp;
    // The efficiency is in percent: from -5 towards 20 at 60 the outlet is 10. The outlet humidity
    // below keeps the inlet's humidity ratio, so no moisture is taken to condense.
    const double tOut = t + (other - t) * efficiency / 100.0;
    const double phiOut =
        RelHumidityFromHumidityRatio(duty.pressure, tOut, HumidityRatio(duty.pressure, t, phi / 100.0));
    if (State().SplitPackFlag == 1) {
        flow /= 2.0;
    }
    auto within = [&](double length) {
        const double dp = CalcChannelPressureDrop(modello, passo, duty.pressure, t, phi, tOut, phiOut, flow,
                                                  length, State().PlateSide, State().HydraulicDiameter);
        return dp <= maxDrop;
    };
    if (within(100.0)) {
        return 100.0;
    }
    // The caller passes its available length as the coarse step and refuses
    // any answer above it: the one coarse trial within it is coarseStep
    // itself. A limit no length reaches (0 Pa or less) ends here too.
    if (!(coarseStep > 100.0) || !within(coarseStep)) {
        return coarseStep > 100.0 ? 2.0 * coarseStep : 200.0;
    }
    // By now 100 is known to fail and coarseStep to pass, so the refinement starts from a bracket
    // that holds the answer.
    return DecimalRefine(100.0, coarseStep - 100.0, within);
}

double ChannelFlowForPressureDrop(short modello, short passo, double pressure, double length,
                                  double plateSide, double hydraulicDiameter, double targetDrop) {
    return DecimalFlowSearch([&](double q) {
        return CalcChannelPressureDrop(modello, passo, pressure, 20.0, 0.0, 20.0, 0.0, q, length, plateSide,
                                       hydraulicDiameter) > targetDrop;
    });
}

double CandidateTotalLength(short modello, short passo, short materiale, const Duty& duty, short opzAZ,
                            short opzRF, short opzXS, short byPassKind, short byPassSide,
                            double givenByPassLength, double packLength, double roundingStep,
                            double frameWidth, double byPassFrameWidth) {
    double b = 0.0;
    if (byPassKind != 0) {
        if (givenByPassLength > 0.0) {
            b = givenByPassLength;
        } else {
            const bool exhaust = byPassSide != 0;
            b = PackByPassLengthSearch(
                duty.pressure, exhaust ? duty.espulsa.temp : duty.rinnovo.temp, modello, passo, packLength,
                byPassKind, exhaust ? duty.espulsa.portata : duty.rinnovo.portata, State().HydraulicDiameter);
        }
    }
    // The side-panel code depends on the total length, and the frame widths depend on that code.
    // This first total uses the caller's widths only to find the code; the length is then computed
    // again with the widths just loaded, which stay in the shared state afterwards.
    const double total = ConvertLength(0, packLength, byPassKind, b, frameWidth, byPassFrameWidth);
    const short code = MinSideCode(modello < 7 ? 1 : 2, 3, 3, modello, passo, materiale, opzAZ, opzRF, opzXS,
                                   byPassKind, total);
    SetFrameConstants(modello, opzAZ, opzRF, opzXS, code, 0);
    const double reloaded =
        ConvertLength(0, packLength, byPassKind, b, State().FrameWidth, State().ByPassFrameWidth);
    // A rounding step of 0 would divide by zero: the length stays unrounded.
    return roundingStep > 0.0 ? RoundToStep(reloaded, roundingStep) : reloaded;
}

short SplitIntoModules(short modello, double length, double& moduleLength) {
    const double limit = modello == 6 ? 1440.0 : 2000.0;
    // The counter is an int because a short could not pass 32767 to end the loop. A length of 4500
    // gives 4 modules of 1125 for modello 6, since 1500 exceeds 1440, and 3 of 1500 otherwise.
    // Zero or a negative length gives one module.
    for (int n = 1; n <= 32767; ++n) {
        if (length / n <= limit) {
            moduleLength = length / n;
            return static_cast<short>(n);
        }
    }
    moduleLength = 0.0;
    return 0;
}

} // namespace ostrel
