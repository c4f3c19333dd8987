#include "platecalc/engine/VerifySerie3.h"

#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/ByPassPrice.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackCost.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/Series3Candidate.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace ostrel {

namespace {

// The staged rating of modes 3 and 4 holds at most this many packs.
constexpr short kMaxStagedPacks = 10;

bool IsOneOf(short v, std::initializer_list<short> set) {
    return std::find(set.begin(), set.end(), v) != set.end();
}

// What the price of the exchanger is made of besides record 0.
struct PriceTerms {
    short modello = 0;
    short passo = 0;
    short materiale = 0;
    short temperatureRange = 0;
    short gruppo = 0;
    short byPassKind = 0;
    short byPassSide = 0;
    short modoCalcolo = 0;
    short packs = 1;
    short opzSC = 0;
    short opzTV = 0;
    short opzRF = 0;
    short opzXS = 0;
    short opzAZ = 0;
    double baseFactor = 1.0;
    double multiplier = 1.0;
    short serrandaVerniciata = 0;
    double transportFactor = 1.0;
    double exchangeFactor = 1.0;
};

// By-pass frame (part 1) or damper (part 2) cost of a size other than 6 in
// the price list's terms.
double ComponentPrice(const PriceTerms& p, double packLength, double byPassLength, short kind, short flag,
                      short part) {
    return GroupFactor(1, ByPassComponentCost(1, p.modello, packLength, byPassLength, kind,
                                              p.serrandaVerniciata, flag, part)) *
           p.baseFactor * p.multiplier;
}

// Price of the exchanger of record r, module by module, with its by-pass and
// dampers, the option SC and the rounding. packsPriced is false when a
// module's pack has no price although the factors give it one.
double ExchangerPrice(const PiastreResult& r, const PriceTerms& p, bool& packsPriced) {
    const EngineState& st = State();
    const short kind = p.byPassKind;
    const double scale = p.baseFactor * p.multiplier;
    packsPriced = true;

    // Packs for the dampers; with a by-pass the damper count n, the flag and
    // the by-pass count s.
    const short dp = p.modoCalcolo == 2 ? 2 : p.packs;
    short n = 0;
    short s = 0;
    short flag = 0;
    if (kind > 0) {
        n = DamperCounts(dp, p.modoCalcolo, kind, p.byPassSide, flag, s);
        // Kind 7 has its damper but no by-pass channel to price.
        if (kind == 7) {
            s = 0;
        }
    }

    TwoModuleRecord rows;
    SplitIntoTwoModules(rows, r.LunghezzaTotale, r.LunghezzaAlettata, st.FrameWidth, kind, flag,
                        r.NumeroModuli);

    const int moduleCount = r.NumeroModuli > 1 ? 2 : 1;
    double modulePrice[2] = {0.0, 0.0};
    double keptByPass = 0.0;
    for (int i = 0; i < moduleCount; ++i) {
        const double moduleTotal = rows.part[i][0];
        double pack = rows.part[i][1];
        const double mark = rows.part[i][2];
        if (kind == 12) {
            pack = pack / 2.0;
        }
        double value = 0.0;
        if (p.modello == 6) {
            value = PackListPrice(1, p.materiale, 2, 6, p.passo, p.temperatureRange, 0, pack, 0, p.opzTV,
                                  p.opzRF, p.opzXS, 0, p.opzAZ, 0, 0, 0, p.gruppo) *
                    GroupSeriesFactor(1, 2, 0) * p.baseFactor * p.multiplier;
            if (dp > 1) {
                value = value * dp;
            }
        } else {
            const double length = (kind == 11 || kind == 12) ? pack + 2.0 * st.FrameWidth : moduleTotal;
            value = CalcPackPrice(1, p.materiale, p.temperatureRange, p.modello, p.passo, pack, length, 0,
                                  p.serrandaVerniciata, r.LunghezzaByPass, dp, p.opzSC, p.opzTV, p.opzRF,
                                  p.opzXS, p.opzAZ, p.baseFactor, p.multiplier, flag, p.gruppo);
        }
        if (!(value > 0.0) && scale > 0.0) {
            packsPriced = false;
        }
        if (kind == 12) {
            value = value * 2.0;
        }
        modulePrice[i] = value;

        // The by-pass frame of the module that carries the by-pass; the last
        // module's value is the one kept.
        double byPassValue = 0.0;
        if (mark != 0.0) {
            const short frameKind = (p.modello >= 7 && IsOneOf(kind, {3, 4, 6, 22, 25})) ? 4 : 1;
            if (p.modello == 6) {
                byPassValue =
                    ByPassAndDamperPrice(1, 2, 6, st.PlateSide, pack, r.LunghezzaByPass, p.opzRF, frameKind,
                                         p.serrandaVerniciata, p.baseFactor, p.multiplier, flag) *
                    GroupPriceFactor(p.gruppo);
            } else {
                byPassValue = ComponentPrice(p, pack, r.LunghezzaByPass, frameKind, flag, 1);
            }
            byPassValue = byPassValue * s;
        }
        keptByPass = byPassValue;
    }

    // The dampers of the by-pass kind.
    double extra = 0.0;
    if (kind > 0 && !IsOneOf(kind, {1, 4, 11})) {
        double damper = 0.0;
        if (p.modello == 6) {
            damper = DamperPrice(p.gruppo, 2, 6, st.PlateSide, r.LunghezzaAlettata, r.LunghezzaByPass, kind,
                                 p.serrandaVerniciata) *
                     p.baseFactor / (p.transportFactor * p.exchangeFactor);
            if (p.baseFactor > 1.0) {
                damper = damper * p.multiplier;
            }
        } else {
            damper = ComponentPrice(p, r.LunghezzaAlettata, r.LunghezzaByPass, kind, flag, 2);
        }
        damper = damper * n;
        extra = damper;
        if (kind >= 20 && kind <= 22) {
            extra = extra + ComponentPrice(p, 0.0, r.LunghezzaByPass, kind, flag, 2) * n;
        } else if (kind >= 23 && kind <= 25) {
            extra = extra + damper;
        }
    }

    double sum = modulePrice[0] + modulePrice[1] + keptByPass;
    if (p.opzSC > 1) {
        sum = PriceOptionAdjustment(3, p.modello, p.opzSC, r.NumeroModuli, sum, dp);
    }
    return RoundPrice(sum + extra);
}

// Plate side of one half of a split pack.
double SplitPackPlateSide(short modello, double plateSide) {
    switch (modello) {
    case 16:
        return 805.0;
    case 18:
        return 905.0;
    case 19:
        return 1005.0;
    case 20:
        return 1205.0;
    default:
        return plateSide;
    }
}

ReferenceFigures RateRecord(const PiastreResult& r, short gruppo, short serie, short modello, short passo,
                            double portataRinnovo, double portataEspulsa, double umidRinnovo,
                            double umidEspulsa, double pressure, double safetyMultiplier, short packs,
                            short modoCalcolo, double tempRinnovo, double tempEspulsa) {
    const EngineState& st = State();
    double plateSide = st.PlateSide;
    double qr = portataRinnovo;
    double qe = portataEspulsa;
    // A split pack is rated as one of its halves with half the flows.
    if (st.SplitPackFlag == 1) {
        plateSide = SplitPackPlateSide(modello, st.PlateSide);
        qr = qr / 2.0;
        qe = qe / 2.0;
    }
    return RateReferenceFigures(gruppo, serie, modello, passo, r.LunghezzaAlettata, plateSide, qr, qe,
                                umidRinnovo, umidEspulsa, pressure, safetyMultiplier, packs, modoCalcolo,
                                tempRinnovo, tempEspulsa);
}

} // namespace

short VerifyModelloSerie3(short precision, short materiale, short serie, short modello, short passo,
                          short lengthKind, double length, short byPassKind, short temperatureRange,
                          short packs, short gruppo, short byPassSide, double givenByPassLength, short opzSC,
                          short opzTV, short opzRF, short opzXS, short opzAZ, short fianco, double baseFactor,
                          double multiplier, double pressure, short modoCalcolo, double portataRinnovo,
                          double tempRinnovo, double umidRinnovo, double portataEspulsa, double tempEspulsa,
                          double umidEspulsa, short serrandaVerniciata, double safetyMultiplier,
                          PiastreResult* records, short fiancoForzato, short divideTwo, short opzAF,
                          double taglio, double transportFactor, double exchangeFactor) {
    EngineState& st = State();

    // A configuration that cannot be verified is refused before anything is
    // written.
    const bool usable =
        records != nullptr && (lengthKind == 0 || lengthKind == 1) && Positive(length) && packs >= 1 &&
        modoCalcolo >= 0 && modoCalcolo <= 4 &&
        !((modoCalcolo == 3 || modoCalcolo == 4) && packs > kMaxStagedPacks) && temperatureRange >= 0 &&
        temperatureRange <= 2 && Positive(pressure) && Positive(portataRinnovo) && Positive(portataEspulsa) &&
        AllFinite({givenByPassLength, baseFactor, multiplier, tempRinnovo, umidRinnovo, tempEspulsa,
                   umidEspulsa, safetyMultiplier, taglio, transportFactor, exchangeFactor});
    if (!usable) {
        st.CurrentTaglio = 0.0;
        return kVerifySerie3Refused;
    }

    PiastreResult& r = records[0];
    const PiastreResult atEntry = r;
    auto withdraw = [&](short code) {
        r = atEntry;
        st.CurrentTaglio = 0.0;
        return code;
    };

    // The cut in force, the size and the frames of the requested side panel.
    SetTaglio(taglio);
    SetModelGeometry(modello);
    SetFrameConstants(modello, opzAZ, opzRF, opzXS, fianco, opzAF);
    r.TipoFiancoChanged = 0;

    // The side panel is raised when the exchanger is too long for it.
    short side = fianco;
    if (fianco < 3) {
        double total = length;
        if (lengthKind == 0) {
            double byPass = 0.0;
            if (byPassKind > 0) {
                if (givenByPassLength > 0.0) {
                    byPass = givenByPassLength;
                } else {
                    SetPlateGeometry(modello, passo, opzXS);
                    const bool exhaust = byPassSide != 0;
                    byPass = PackByPassLengthSearch(
                        pressure, exhaust ? tempEspulsa : tempRinnovo, modello, passo, length, byPassKind,
                        (exhaust ? portataEspulsa : portataRinnovo) / packs, st.HydraulicDiameter);
                }
            }
            total = ConvertLength(0, length, byPassKind, byPass, st.FrameWidth, st.ByPassFrameWidth);
        }
        const short code =
            MinSideCode(1, 3, serie, modello, passo, materiale, opzAZ, opzRF, opzXS, byPassKind, total);
        if (code > fianco) {
            r.TipoFiancoChanged = 1;
            SetFrameConstants(modello, opzAZ, opzRF, opzXS, code, opzAF);
            side = code;
        }
    }

    const short code = EvaluateCandidateSerie3(
        gruppo, precision, modello, passo, lengthKind, length, byPassKind, packs, byPassSide,
        givenByPassLength, opzAZ, opzRF, opzXS, modoCalcolo, pressure, safetyMultiplier, portataRinnovo,
        tempRinnovo, umidRinnovo, portataEspulsa, tempEspulsa, umidEspulsa, 0, records, side, 0,
        fiancoForzato, divideTwo, opzAF, opzSC);
    if (code == kCandidateRefused) {
        return withdraw(kVerifySerie3Refused);
    }
    // A size the geometry does not know has nothing to price or rate.
    if (code == kCandidateNoSize) {
        return withdraw(kCandidateNoSize);
    }
    const bool rated = code == kCandidateWritten;

    const ReferenceFigures reference =
        RateRecord(r, gruppo, serie, modello, passo, portataRinnovo, portataEspulsa, umidRinnovo, umidEspulsa,
                   pressure, safetyMultiplier, packs, modoCalcolo, tempRinnovo, tempEspulsa);

    const PriceTerms terms{modello,
                           passo,
                           materiale,
                           temperatureRange,
                           gruppo,
                           byPassKind,
                           byPassSide,
                           modoCalcolo,
                           packs,
                           opzSC,
                           opzTV,
                           opzRF,
                           opzXS,
                           opzAZ,
                           baseFactor,
                           multiplier,
                           serrandaVerniciata,
                           transportFactor,
                           exchangeFactor};
    bool packsPriced = true;
    const double price = ExchangerPrice(r, terms, packsPriced);

    // A rated exchanger has a price and reference figures, or no result; on
    // the failure codes only the figures that are numbers are written.
    if (rated && (!packsPriced || !std::isfinite(price) || !reference.Finite())) {
        return withdraw(kVerifySerie3Refused);
    }
    if (reference.Finite()) {
        reference.WriteTo(r);
    }
    if (std::isfinite(price)) {
        r.Prezzo = price;
    }
    r.P_mm = st.PlatePitch;
    st.CurrentTaglio = 0.0;
    return code;
}

} // namespace ostrel
