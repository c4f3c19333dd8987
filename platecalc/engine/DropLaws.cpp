/*
 * Computes the coefficient and exponent of the pressure-drop law. For series with a law, the
 * coefficient is a friction part, which grows with length and is corrected for hydraulic diameter,
 * plus a fixed part, both times the release factor. Exponent, friction factor and reference
 * diameter switch at the same pitch limits (5.8 and 6.7 mm for series 1 and 5, 5.0 and 7.0 mm for
 * the corrugated channels except series 2 model 1), so a limit has to change in all of them
 * together.
 */
#include "platecalc/engine/DropLaws.h"

#include <cmath>

namespace ostrel {

namespace {

// Hydraulic diameter (mm) of a flat slot 99.7 mm wide between plates 0.15 mm
// thick at the given pitch.
double FlatSlotDiameter(double pitch) {
    // Four times the slot area over its perimeter. Pitch 6.15 gives s = 6 and 2392.8 / 211.4 =
    // 11.32 mm. The pitch must exceed 0.15, or the powers taken of this diameter break down.
    const double s = pitch - 0.15;
    return 4.0 * s * 99.7 / (2.0 * (s + 99.7));
}

// Friction factor of the pitch bands of series 1 and 5.
double FlatFriction(double p) {
    if (p < 5.8) {
        return 0.984;
    }
    return p < 6.7 ? 0.75 : 0.576156;
}

// Friction factor of the pitch bands of the corrugated series.
double CorrugatedFriction(double p) {
    if (p < 5.0) {
        return 1.7427549999999998;
    }
    return p < 7.0 ? 1.045 : 0.8325;
}

} // namespace

double PressureDropExponent(short serie, short modello, double passo) {
    switch (serie) {
    case 1:
    case 5:
        if (passo < 5.8) {
            return 1.7052;
        }
        return passo < 6.7 ? 1.73 : 1.7846;
    case 2:
        // Model 1 has one exponent for any pitch; the other models of series 2 share the bands of
        // series 6 and 7.
        if (modello == 1) {
            return 1.37;
        }
        [[fallthrough]];
    case 6:
    case 7:
        if (passo < 5.0) {
            return 1.491;
        }
        return passo < 7.0 ? 1.677 : 1.73151;
    case 9:
        return 1.7301 * std::pow(6.17 / passo, 0.133);
    default:
        return 0.0;
    }
}

double PressureDropReleaseFactor(short releaseCode, short serie) {
    const bool released = releaseCode == 1 || releaseCode == 2;
    if (serie == 1 || serie == 4 || serie == 5 || serie == 9) {
        return released ? 0.966 : 1.0;
    }
    return released ? 0.8924 : 1.0;
}

double PressureDropCoefficient(short serie, short modello, double lunghezza, short releaseCode,
                               double passo) {
    double m = PressureDropReleaseFactor(releaseCode, serie);
    if (serie == 1 && modello == 5 && passo > 4.0 && passo < 5.0) {
        m *= 1.06;
    }
    const double l = lunghezza;
    const double p = passo;
    switch (serie) {
    case 1: {
        const double f = FlatFriction(p);
        const double g = PitchLawFactor(p);
        double h = 1.0;
        // The larger limit is tested first because model 14 also meets the second test. h scales
        // the fixed part only.
        if (modello >= 14) {
            h = 3.0;
        } else if (modello >= 9) {
            h = 1.7;
        }
        // f already contains the fixed 0.297, so it is taken out before scaling by length. At a
        // reference pitch of 145/27 with h = 1, l = 600 gives back f = 0.984, and l = 1200 gives
        // 0.687 x 2 + 0.297 = 1.671 before the factor m.
        double bracket = (f - 0.297) * l / 600.0 * g + h * 0.297;
        // The narrow window picks out pitch 4.85 without an exact floating-point comparison.
        if (modello == 9 && p > 4.84 && p < 4.86) {
            bracket *= 0.9;
        }
        return bracket * m;
    }
    case 5: {
        const double f = FlatFriction(p);
        const double g = PitchLawFactor(p);
        const double h = modello < 4 ? 1.0 : 1.7;
        return ((f - 0.297) * l / 600.0 * g + h * 0.297) * m;
    }
    case 2: {
        const bool first = modello == 1;
        const double f = first ? 1.97 : CorrugatedFriction(p);
        const double reference = first ? 300.0 : 596.0;
        return (ChannelDiameterFactor(2, modello, p) * (f - 0.297) * l / reference + 0.297) * m;
    }
    case 6:
    case 7:
        return (ChannelDiameterFactor(serie, modello, p) * (CorrugatedFriction(p) - 0.297) * l / 596.0 +
                0.297) *
               m;
    case 9: {
        const double e = modello < 9 ? 1.0 : 1.7;
        const double f = 1.4208198598657396 * std::pow(6.17 / p, 1.526);
        const double g = PitchLawFactorSerie9(p);
        return ((f - 0.708) * l / 600.0 * g + e * 0.708) * m;
    }
    default:
        return 0.0;
    }
}

double PitchLawFactor(double passo) {
    // Each reference pitch (about 5.37, 6.04 and 6.74) lies inside its own band, where the factor
    // is 1. Narrower pitches in the band give more than 1, wider ones less.
    double reference = 290.0 / 43.0;
    if (passo < 5.8) {
        reference = 145.0 / 27.0;
    } else if (passo < 6.7) {
        reference = 145.0 / 24.0;
    }
    return std::pow(FlatSlotDiameter(reference) / FlatSlotDiameter(passo), 2.673);
}

double PitchLawFactorSerie9(double passo) {
    // The constant is the slot diameter at a pitch of about 6.17 mm, so the factor is close to 1
    // there.
    return std::pow(11.35478631876591 / FlatSlotDiameter(passo), 2.673);
}

double CorrugatedChannelDiameter(double p, double t, double a, double b, double c) {
    // With p = 6.12, t = 0.12 and the profile 20, 4, 25: h = 6, d = sqrt(64 + 9) = 8.54, s = 24 +
    // 90 = 114. ChannelDiameterFactor divides two results of the same profile, so a constant scale
    // cancels.
    const double h = p - t;
    const double d = std::sqrt(((a - b) / 2.0) * ((a - b) / 2.0) + (h / 2.0) * (h / 2.0));
    const double s = (a - b) / 2.0 * h / 2.0 + (c - a / 2.0) * h;
    return 2.0 * 4.0 * s / ((2.0 * d + (c - a)) * 2.0);
}

double ChannelDiameterFactor(short serie, short modello, double passo) {
    if (serie == 2 && modello == 1) {
        const double reference = 220.0 / 63.0;
        return std::pow(CorrugatedChannelDiameter(reference, 0.15, 12.0, 5.0, 35.0) /
                            CorrugatedChannelDiameter(passo, 0.15, 12.0, 5.0, 35.0),
                        2.673);
    }
    // The factor jumps at a band limit because the reference changes: pitch 4.99 is compared with
    // 4.15 and gives less than 1, pitch 5.0 with 6.29 and gives more.
    double reference = 220.0 / 27.0;
    if (passo < 5.0) {
        reference = 220.0 / 53.0;
    } else if (passo < 7.0) {
        reference = 44.0 / 7.0;
    }
    return std::pow(CorrugatedChannelDiameter(reference, 0.12, 20.0, 4.0, 25.0) /
                        CorrugatedChannelDiameter(passo, 0.12, 20.0, 4.0, 25.0),
                    1.215);
}

} // namespace ostrel
