/*
 * Gives the air-side pressure drop of one side of a plate pack, in Pa, by a law chosen from the
 * size code. CalcChannelPressureDrop settles an absent flow, size 6 and codes below 2 first, then
 * finds the mean density and the channel velocities. Sizes 7 and up go to the uncut or the cut
 * velocity law, sizes 2 to 5 to a friction law. The cut, plate side, pitch and module flags come
 * from the shared engine state, so they must be loaded for the same pack before a call.
 */
#include "platecalc/engine/Series3Drop.h"

#include "platecalc/engine/CellAreas.h"
#include "platecalc/engine/ChannelCorrelations.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/HeatTransferChannel.h"
#include "platecalc/engine/PackArrangement.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SizeCode.h"

#include <cassert>
#include <cmath>

namespace ostrel {

namespace {

// Factor of sizes 7 and 14 on the velocity law by pitch code.
double LargeSizeLawFactor(short modello, short passo) {
    if (modello != 7 && modello != 14) {
        return 1.0;
    }
    switch (passo) {
    case 1:
    case 3:
        return 0.73;
    case 2:
        return 0.75;
    case 4:
        return 0.77;
    case 5:
        return 0.765;
    case 8:
        return 1.02;
    default:
        return 1.0;
    }
}

// Serves pitches below 6.7 mm, where it falls as the plates move apart: 77.17 at 3 mm, 42.36 at 5
// mm.
double PitchPolynomial(double p) {
    return 3.072 * p * p - 41.982 * p + 175.47;
}

// Wide-pitch law term (mm of water) before the plate-side scaling.
double WidePitchTerm(double p) {
    // The 0.297 taken off here is added back by the callers outside the plate-side scaling, so
    // that share does not grow with the side.
    return 21.247 * std::exp(-0.177 * p) / 9.80638 - 0.297;
}

} // namespace

double SeriesAreaFactor(short kind) {
    if (kind == 1 || kind == 3) {
        return 1.05;
    }
    return kind == 2 ? 0.873 : 1.0;
}

double SplitPackAddition(double x, short modello, short passo) {
    // The base is 2.7182, not full e; std::exp would shift the results slightly. At x = 0 the
    // addition is 12.574, or 21.38 for size 16 with pitch code 5.
    double v = 12.574 * std::pow(2.7182, 0.3526 * x);
    if (modello == 16 && passo == 5) {
        v *= 1.7;
    }
    return v;
}

double PressureDropSize6(short passo, double pressure, double inletTemp, double outletTemp, double flow,
                         double length) {
    const double pitch = PlatePitchOf(6, passo);
    // Flow in m3/s over a face of the length times 0.54 m: 1800 m3/h on 1000 mm gives 0.5 / 0.54 =
    // 0.926 m/s.
    const double v = flow / 3600.0 / (length / 1000.0 * 0.54);
    double k = 34.37 - 2.1475 * pitch;
    if (State().Origin840Flag == 1) {
        k *= 1.16;
    }
    const double tm = (inletTemp + outletTemp) / 2.0;
    return AirPropertyCorrection(pressure, tm) * std::pow(v, 1.738733) * k;
}

double PressureDropLarge(double plateSide, double pitchMm, double channelVelocity, double density,
                         double faceVelocity, short passo, short modello) {
    const EngineState& st = State();
    double l = plateSide;
    if (st.DoubleModuleFlag == 1) {
        // The law runs on one module and its result is doubled below, so faceVelocity must already
        // be that of one module.
        l /= 2.0;
    }
    const double p = pitchMm;
    const double w = faceVelocity;
    double dp = 0.0;
    if (p < 6.7) {
        dp = 12.6 * w * w +
             std::pow(w, 1.7166) * PitchPolynomial(p) * l / 1000.0 * LargeSizeLawFactor(modello, passo);
    } else {
        dp = std::pow(channelVelocity, 1.78) * (WidePitchTerm(p) * l / 805.0 + 0.297) * 9.80638;
    }
    // The cut law also calls this function for double modules, so the cut is tested again to keep
    // this factor to uncut packs.
    if (st.CurrentTaglio == 0.0 && modello == 13 && passo == 8) {
        dp *= 1.15;
    }
    if (st.DoubleModuleFlag == 1) {
        dp *= 2.0;
    }
    return dp * 1.2 / density;
}

double PressureDropLargeCut(double plateSide, double pitchMm, double channelVelocity, double density,
                            double faceVelocity, short passo, short modello) {
    const EngineState& st = State();
    const double t = st.CurrentTaglio;
    double l = plateSide;
    // A split pack keeps the full side even with the double-module flag set;
    // CalcChannelPressureDrop makes the same choice for the face velocity, and the two must agree.
    if (st.DoubleModuleFlag == 1 && st.SplitPackFlag == 0) {
        l /= 2.0;
    }
    const double p = pitchMm;
    const double w = faceVelocity;
    double dp = 0.0;
    double raised = 0.0;
    if (p < 6.7) {
        double r = 0.0;
        if (t > 0.0) {
            // Part of the side counted as cut: with a side of 800, a cut of 100 gives 60 and a cut
            // of 200 gives 110. The face velocity then rises by 800 / 690 in the second case.
            r = (l >= 810.0 || t < 150.0) ? t - 40.0 : t - 90.0;
        }
        raised = w / ((l - r) / l);
        const double g = PitchPolynomial(p);
        const double main =
            std::pow(raised, 1.7166) * g * (l - r) / 1000.0 * LargeSizeLawFactor(modello, passo);
        // Along the cut the air is slowed by the square root of 2 and its path lengthened by the
        // same factor.
        const double cutPart = std::pow(raised / 1.4142, 1.7166) * g * (r * 1.4142) / 1000.0 * 0.7;
        dp = cutPart + main + 12.6 * raised * raised;
        if ((modello == 7 || modello == 14) && t > 0.0) {
            const double d = w / ((l - t) / l);
            double a = 1.0;
            double b = 1.0;
            if (passo == 1 || passo == 2 || passo == 4 || passo == 5) {
                a = 1.6937 * std::pow(p, 0.0709);
                b = 95.851 * std::pow(p, -0.673);
            } else if (passo == 8) {
                a = 1.4997;
                b = 80.92;
            }
            // Replaces the sum above instead of adding to it; raised is still needed for the
            // split-pack addition.
            dp = std::pow(d, a) * b * 0.965;
        }
    } else {
        const double s = st.PlateSide;
        // With no cut this reduces to the wide-pitch law of PressureDropLarge. The cut must stay
        // below the plate side, or the last divisor reaches 0.
        dp = std::pow(channelVelocity, 1.78) *
             (WidePitchTerm(p) * l / 805.0 * (t * (1.4142 - 1.0) + s) / s + s * 0.297 / (s - t)) * 9.80638;
    }
    if (st.SplitPackFlag == 1) {
        // The split sizes (15 to 20) have no plate pitch of 6.7 mm or more,
        // so the raised velocity always exists here.
        assert(p < 6.7 && "split pack with a wide plate pitch");
        if (p < 6.7) {
            dp += SplitPackAddition(raised, modello, passo);
        }
    } else if (st.DoubleModuleFlag == 1) {
        // The uncut law already covers two modules, so half of it adds one uncut module to the cut
        // one.
        dp += 0.5 *
              PressureDropLarge(plateSide, pitchMm, channelVelocity, density, faceVelocity, passo, modello);
    }
    return dp * 1.2 / density;
}

double CalcChannelPressureDrop(short modello, short passo, double pressure, double inletTemp,
                               double inletUmid, double outletTemp, double outletUmid, double flow,
                               double length, double plateSide, double hydraulicDiameter) {
    const EngineState& st = State();
    const double hd = hydraulicDiameter == 0.0 ? st.HydraulicDiameter : hydraulicDiameter;
    // No air through the side, no drop (the laws would give 0 x infinity or
    // a fractional power of a negative velocity).
    if (!(flow > 0.0)) {
        return 0.0;
    }
    if (modello == 6) {
        return PressureDropSize6(passo, pressure, inletTemp, outletTemp, flow, length);
    }
    if (modello < 2) {
        return 0.0;
    }
    // Humidity ratios are averaged because relative humidity also shifts with temperature; the
    // mean is turned back into relative humidity at tm for the density.
    const double xIn = HumidityRatio(pressure, inletTemp, inletUmid / 100.0);
    const double xOut = HumidityRatio(pressure, outletTemp, outletUmid / 100.0);
    const double tm = (inletTemp + outletTemp) / 2.0;
    const double rhMean = RelHumidityFromHumidityRatio(pressure, tm, (xIn + xOut) / 2.0);
    const double rho = MoistAirDensity(pressure, tm, rhMean / 100.0);
    // Flow rescaled from 1.2 kg/m3 to the actual density, for the friction law only. The velocity
    // laws take the unscaled vNom.
    const double vRho = ChannelVelocitySerie3(flow * 1.2 / rho, modello, passo, length);
    const double vNom = ChannelVelocitySerie3(flow, modello, passo, length);
    if (modello >= 7) {
        double side = plateSide;
        double q = flow;
        if (st.DoubleModuleFlag == 1 && st.SplitPackFlag == 0) {
            side /= 2.0;
            q /= 2.0;
        }
        // Free face is the side less 86 mm times the length: 3600 m3/h on a side of 886 and a
        // length of 1000 gives 1 / 0.8 = 1.25 m/s.
        const double w = q / 3600.0 / ((side - 86.0) * length / 1e6);
        if (!(st.CurrentTaglio > 0.0)) {
            // The loaded side goes in whole because the law halves it itself; passing the halved
            // one would divide it twice.
            return PressureDropLarge(st.PlateSide, st.PlatePitch, vNom, rho, w, passo, modello);
        }
        double dp = PressureDropLargeCut(st.PlateSide, st.PlatePitch, vNom, rho, w, passo, modello);
        if (st.Origin840Flag == 1 && modello == 9) {
            dp *= 1.2;
        } else if (st.CurrentTaglio > 200.0 && modello == 9 && passo == 8) {
            dp *= 1.15;
        }
        return dp;
    }
    const double re = ChannelReynolds(tm, rho, vRho, hd);
    const double f = FrictionFactor(re);
    const double v2 = vRho * vRho;
    // Since 19.6133 is twice 9.80665, this is the dynamic pressure times the friction term plus
    // two losses of 1.3. At 2 m/s and 1.2 kg/m3 those losses are 2.6 * 2.4 = 6.24 Pa before the
    // 0.873.
    return 0.873 * (v2 * f * rho * (plateSide / hd) / 19.6133 + 2.0 * v2 * rho * 1.3 / 19.6133) * 9.80665;
}

} // namespace ostrel
