#include "platecalc/engine/VerifySerie3.h"

#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/ReferenceRating.h"
#include "platecalc/engine/Series3Candidate.h"
#include "platecalc/engine/Series3Price.h"
#include "platecalc/engine/Series3Selection.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/StagedRating.h"

#include <cmath>

namespace ostrel {

namespace {

ReferenceFigures RateRecord(const PiastreResult& r, short gruppo, short serie, short modello, short passo,
                            const Duty& duty, double safetyMultiplier, short packs, short modoCalcolo) {
    const EngineState& st = State();
    double plateSide = st.PlateSide;
    Duty rated = duty;
    // A split pack is rated as one of its halves with half the flows.
    if (st.SplitPackFlag == 1) {
        plateSide = SplitPackPlateSide(modello, st.PlateSide);
        rated = SharedBy(duty, 2.0);
    }
    return RateReferenceFigures(gruppo, serie, modello, passo, r.LunghezzaAlettata, plateSide, rated,
                                safetyMultiplier, packs, modoCalcolo);
}

} // namespace

short VerifyModelloSerie3(short precision, short materiale, short serie, short modello, short passo,
                          short lengthKind, double length, short byPassKind, short temperatureRange,
                          short packs, short gruppo, short byPassSide, double givenByPassLength,
                          const OptionSwitches& options, short fianco, const PriceFactors& prices,
                          const Duty& duty, short modoCalcolo, short serrandaVerniciata,
                          double safetyMultiplier, PiastreResult* records, short fiancoForzato,
                          short divideTwo, short opzAF, double taglio) {
    EngineState& st = State();

    // A configuration that cannot be verified is refused before anything is
    // written.
    const bool usable = records != nullptr && (lengthKind == 0 || lengthKind == 1) && Positive(length) &&
                        packs >= 1 && modoCalcolo >= 0 && modoCalcolo <= 4 &&
                        !((modoCalcolo == 3 || modoCalcolo == 4) && packs > kMaxStagedPacks) &&
                        temperatureRange >= 0 && temperatureRange <= 2 && Positive(duty.pressure) &&
                        Positive(duty.rinnovo.portata) && Positive(duty.espulsa.portata) &&
                        AllFinite({givenByPassLength, prices.priceFactor, prices.discount, duty.rinnovo.temp,
                                   duty.rinnovo.umid, duty.espulsa.temp, duty.espulsa.umid, safetyMultiplier,
                                   taglio, prices.fTrsp, prices.fCambio});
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
    SetFrameConstants(modello, options.opzioneAZ, options.opzioneRF, options.opzioneXS, fianco, opzAF);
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
                    SetPlateGeometry(modello, passo, options.opzioneXS);
                    byPass = SideByPassLength(modello, passo, SharedBy(duty, packs), byPassKind, byPassSide,
                                              length);
                }
            }
            total = ConvertLength(0, length, byPassKind, byPass, st.FrameWidth, st.ByPassFrameWidth);
        }
        const short code = MinSideCode(1, 3, serie, modello, passo, materiale, options.opzioneAZ,
                                       options.opzioneRF, options.opzioneXS, byPassKind, total);
        if (code > fianco) {
            r.TipoFiancoChanged = 1;
            SetFrameConstants(modello, options.opzioneAZ, options.opzioneRF, options.opzioneXS, code, opzAF);
            side = code;
        }
    }

    const short code = EvaluateCandidateSerie3(
        gruppo, precision, modello, passo, lengthKind, length, byPassKind, packs, byPassSide,
        givenByPassLength, options.opzioneAZ, options.opzioneRF, options.opzioneXS, modoCalcolo, duty,
        safetyMultiplier, 0, records, side, 0, fiancoForzato, divideTwo, opzAF, options.opzioneSC);
    if (code == kCandidateRefused) {
        return withdraw(kVerifySerie3Refused);
    }
    // A size the geometry does not know has nothing to price or rate.
    if (code == kCandidateNoSize) {
        return withdraw(kCandidateNoSize);
    }
    const bool rated = code == kCandidateWritten;

    const ReferenceFigures reference =
        RateRecord(r, gruppo, serie, modello, passo, duty, safetyMultiplier, packs, modoCalcolo);

    const Series3PriceTerms terms{modello,
                                  passo,
                                  materiale,
                                  temperatureRange,
                                  gruppo,
                                  byPassKind,
                                  byPassSide,
                                  modoCalcolo,
                                  packs,
                                  options.opzioneSC,
                                  options.opzioneTV,
                                  options.opzioneRF,
                                  options.opzioneXS,
                                  options.opzioneAZ,
                                  prices.priceFactor,
                                  prices.discount,
                                  serrandaVerniciata,
                                  prices.fTrsp,
                                  prices.fCambio};
    bool packsPriced = true;
    const double price = Series3ExchangerPrice(r, terms, Series3PriceRule::Verification, packsPriced);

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
