/*
 * Settles raw selection inputs into the codes and factors that apply, by fixed rules without
 * stored state. The functions do not call each other, except that VerificationPriceFactor passes
 * the cut through CutInForce. Codes without a special rule pass through unchanged or fall back to
 * 0, depending on the function.
 */
#include "platecalc/engine/SelectionDriver.h"

#include "platecalc/engine/ModuleDivision.h"

namespace ostrel {

short EffectiveSeriesCode(short materiale, short serieScelta, short selezioneVerifica, short modello,
                          short passo) {
    if (materiale == 4) {
        return 5;
    }
    short series = serieScelta;
    if (series == 12 && selezioneVerifica != 1) {
        series = 3;
    }
    // Runs after the step for series 12, so a verification of series 12, model 6, pitch 2 goes
    // from 12 to 3 and then to 2.
    if (selezioneVerifica == 2 && (series == 2 || series == 3) && modello == 6) {
        series = (passo == 3 || passo == 6 || passo == 7) ? 3 : 2;
    }
    return series;
}

short AfOptionInForce(bool freeSelection, short series, short modello, short opzAF) {
    if (freeSelection) {
        return 0;
    }
    if (series == 1 || series == 3) {
        return (opzAF == 0 || opzAF == 1) ? opzAF : 0;
    }
    if (series == 10) {
        return (modello == 5 || modello == 6) ? opzAF : 0;
    }
    return 0;
}

short EffectiveByPassCode(short byPassKind, short modules) {
    if (modules > 1) {
        if (byPassKind == 3 || byPassKind == 22 || byPassKind == 25) {
            return 2;
        }
        if (byPassKind == 4) {
            return 1;
        }
    }
    return byPassKind;
}

double CutInForce(double taglio) {
    return (taglio >= 50.0 && taglio <= 250.0) ? taglio : 0.0;
}

double VerificationPriceFactor(short series, short modello, double taglio,
                               const std::array<double, 11>& discounts, short gruppoCommerciale,
                               short materiale, short scMo) {
    // The size-band discount takes its cut discounts for any cut other than
    // 0, so it gets the cut in force, not the raw input.
    double factor = SizeBandDiscount(series, modello, CutInForce(taglio), discounts);
    if (series == 10 && gruppoCommerciale == 3) {
        factor = factor / 1.12;
    }
    // Replaces the factor found so far, but the material surcharge below still applies: a discount
    // of 1.0 gives 0.84, then 0.86184 for a material other than 1.
    if ((series == 2 || series == 3) && modello == 6) {
        factor = discounts[3] * 0.84; // Sconto_B03_06
    }
    // Tests the factor after the steps above: 1.05 in series 10 of group 3 becomes 0.9375 and so
    // takes the surcharge, while a factor still above 1 does not.
    if (factor <= 1.0 && materiale != 1) {
        factor = factor * 1.026;
    }
    if (scMo == 3519) {
        if (series == 3 && modello == 13) {
            factor = factor * 0.9266;
        } else if (series == 1) {
            switch (modello) {
            case 4:
                factor = factor * 0.6491;
                break;
            case 5:
                factor = factor * 0.746;
                break;
            case 8:
                factor = factor * 0.811;
                break;
            case 13:
                factor = factor * 0.9955;
                break;
            default:
                break;
            }
        }
    }
    return factor;
}

// Equal temperatures give -1.
short TemperatureOrder(double tempEspulsa, double tempRinnovo) {
    return tempEspulsa > tempRinnovo ? 1 : -1;
}

} // namespace ostrel
