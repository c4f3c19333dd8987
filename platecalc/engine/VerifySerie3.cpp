/*
 * Verifies one chosen configuration by loading the cut, size and frames into the module-wide
 * engine state, raising the side panel if needed, and having the candidate evaluation write record
 * 0. Reference figures and price are then worked out from that record and added to it, so they
 * cannot be moved ahead of the evaluation. The steps share the engine state, which makes the order
 * of the setters matter. Every return leaves the cut at 0, and a withdrawn result also puts record
 * 0 back as it was on entry.
 */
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

// Works out the reference figures from the finned length already in the record and the plate side
// in the engine state, so the candidate evaluation must have run for this configuration first.
ReferenceFigures RateRecord(const PiastreResult& r, short gruppo, short serie, short modello, short passo,
                            const Duty& duty, double safetyMultiplier, short packs, short modoCalcolo) {
    const EngineState& st = State();
    double plateSide = st.PlateSide;
    Duty rated = duty;
    // A split pack is rated as one of its halves with half the flows.
    if (st.SplitPackFlag == 1) {
        // Plate side and flows have to change together: with the flag at 1, a fresh air flow of
        // 6000 m3/h is rated as 3000 on the plate side of the half.
        plateSide = SplitPackPlateSide(modello, st.PlateSide);
        rated = SharedBy(duty, 2.0);
    }
    return RateReferenceFigures(gruppo,
                                PackGeometry{serie, modello, plateSide, passo, 0.0, r.LunghezzaAlettata},
                                rated, safetyMultiplier, packs, modoCalcolo);
}

} // namespace

short VerifyModelloSerie3(short precision, const Construction& construction, short serie, short modello,
                          short passo, short lengthKind, double length, short packs,
                          const PriceFactors& prices, const Duty& duty, short modoCalcolo,
                          double safetyMultiplier, PiastreResult* records, double taglio) {
    // A reference to the live state, so each later read through st sees what the calls in between
    // have left there.
    EngineState& st = State();

    // A configuration that cannot be verified is refused before anything is
    // written.
    const bool usable = records != nullptr && (lengthKind == 0 || lengthKind == 1) && Positive(length) &&
                        packs >= 1 && modoCalcolo >= 0 && modoCalcolo <= 4 &&
                        !((modoCalcolo == 3 || modoCalcolo == 4) && packs > kMaxStagedPacks) &&
                        construction.temperatureRange >= 0 && construction.temperatureRange <= 2 &&
                        Positive(duty.pressure) && Positive(duty.rinnovo.portata) &&
                        Positive(duty.espulsa.portata) &&
                        AllFinite({construction.byPassLength, prices.priceFactor, prices.discount,
                                   duty.rinnovo.temp, duty.rinnovo.umid, duty.espulsa.temp, duty.espulsa.umid,
                                   safetyMultiplier, taglio, prices.fTrsp, prices.fCambio});
    if (!usable) {
        // The withdraw helper cannot serve here, because it writes to record 0 and the array may
        // be null.
        st.CurrentTaglio = 0.0;
        return kVerifySerie3Refused;
    }

    PiastreResult& r = records[0];
    const PiastreResult atEntry = r;
    // Restores the whole record, including the side-panel flag and whatever the evaluation wrote.
    // Use it for any failure after this point that must leave no result.
    auto withdraw = [&](short code) {
        r = atEntry;
        st.CurrentTaglio = 0.0;
        return code;
    };

    // The cut in force, the size and the frames of the requested side panel.
    SetTaglio(taglio);
    SetModelGeometry(modello);
    SetFrameConstants(modello, construction.options.opzioneAZ, construction.options.opzioneRF,
                      construction.options.opzioneXS, construction.opzioneFiancoCliente,
                      construction.opzioneAF);
    r.TipoFiancoChanged = 0;

    // The side panel is raised when the exchanger is too long for it.
    short side = construction.opzioneFiancoCliente;
    if (construction.opzioneFiancoCliente < 3) {
        double total = length;
        if (lengthKind == 0) {
            // This by-pass length serves only the side-panel check. The evaluation is given the
            // caller's own value further down, even when that is 0 and a length was sized here.
            double byPass = 0.0;
            if (construction.byPassKind > 0) {
                if (construction.byPassLength > 0.0) {
                    byPass = construction.byPassLength;
                } else {
                    // Loaded only on this branch, ahead of the sizing call. The sizing takes the
                    // flows of one pack: 9000 m3/h over 3 packs counts as 3000.
                    SetPlateGeometry(modello, passo, construction.options.opzioneXS);
                    byPass = SideByPassLength(modello, passo, SharedBy(duty, packs), construction.byPassKind,
                                              construction.latoByPass, length);
                }
            }
            total =
                ConvertLength(0, length, construction.byPassKind, byPass, st.FrameWidth, st.ByPassFrameWidth);
        }
        // A side code, not to be confused with the evaluation result of the same name below. A
        // requested 0 with a code of 1 raises the panel to 1; a requested 2 with a code of 1
        // changes nothing.
        const short code = MinSideCode(1, 3, serie, modello, passo, construction.materiale,
                                       construction.options.opzioneAZ, construction.options.opzioneRF,
                                       construction.options.opzioneXS, construction.byPassKind, total);
        if (code > construction.opzioneFiancoCliente) {
            r.TipoFiancoChanged = 1;
            // The frames loaded earlier belong to the requested panel, so they are loaded again
            // for the raised one before the evaluation runs.
            SetFrameConstants(modello, construction.options.opzioneAZ, construction.options.opzioneRF,
                              construction.options.opzioneXS, code, construction.opzioneAF);
            side = code;
        }
    }

    const short code = EvaluateCandidateSerie3(
        construction.gruppoCommerciale, precision, modello, passo, lengthKind, length,
        construction.byPassKind, packs, construction.latoByPass, construction.byPassLength,
        construction.options.opzioneAZ, construction.options.opzioneRF, construction.options.opzioneXS,
        modoCalcolo, duty, safetyMultiplier, 0, records, side, 0, construction.fiancoForzato,
        construction.twoModules, construction.opzioneAF, construction.options.opzioneSC);
    if (code == kCandidateRefused) {
        return withdraw(kVerifySerie3Refused);
    }
    // A size the geometry does not know has nothing to price or rate.
    if (code == kCandidateNoSize) {
        return withdraw(kCandidateNoSize);
    }
    // Codes other than the two withdrawn above carry on even when nothing was rated, so price and
    // reference figures can still reach the record.
    const bool rated = code == kCandidateWritten;

    const ReferenceFigures reference = RateRecord(r, construction.gruppoCommerciale, serie, modello, passo,
                                                  duty, safetyMultiplier, packs, modoCalcolo);

    const Series3PriceTerms terms = Series3Terms(construction, modello, passo, modoCalcolo, packs, prices);
    bool packsPriced = true;
    const double price = Series3ExchangerPrice(r, terms, Series3PriceRule::Verification, packsPriced);

    // A rated exchanger has a price and reference figures, or no result; on
    // the failure codes only the figures that are numbers are written.
    if (rated && (!packsPriced || !std::isfinite(price) || !reference.Finite())) {
        return withdraw(kVerifySerie3Refused);
    }
    // For a rated exchanger this test and the next have already been passed above; they matter for
    // the failure codes, where a figure that is not finite leaves its fields untouched.
    if (reference.Finite()) {
        reference.WriteTo(r);
    }
    if (std::isfinite(price)) {
        r.Prezzo = price;
    }
    r.P_mm = st.PlatePitch;
    // Cleared last, so that evaluation, reference rating and pricing all run with the cut in
    // force. A new return path has to clear it too, or the cut would stay set after the call.
    st.CurrentTaglio = 0.0;
    return code;
}

} // namespace ostrel
