/*
 * Settles one chosen series, model, pitch and length into a full configuration and passes it to
 * the verification evaluation. Input test, admissibility, pitch, lengths, side code and maximum
 * length follow in that order, and the first one that fails ends the run. The by-pass length, AZ
 * state and side code are kept in locals, so the evaluation gets an adjusted copy of the
 * construction. The side code depends on the total length and can itself change the frames, so the
 * lengths may be worked out twice.
 */
#include "platecalc/engine/VerifyModel.h"

#include "platecalc/engine/Admissibility.h"
#include "platecalc/engine/ByPass.h"
#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/LengthRoutines.h"
#include "platecalc/engine/Numeric.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackPrice.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/VerifyEvaluation.h"
#include "platecalc/engine/tables/ModelGeometry.h"

#include <algorithm>
#include <initializer_list>

namespace ostrel {

namespace {

// Wall between the plate pack and a by-pass beside it, mm.
constexpr double kPartition = 20.0;

// The ScMo price list with a transfer factor of its own.
constexpr short kScMoOwnFactor = 3078;

// The positive tests are written as !(x > 0.0) so that NaN fails along with zero and negative
// values. The count of exchangers has an upper limit only in modes 3 and 4, where the staged run
// has to hold them.
bool BadInput(short series, short tipoLunghezzaScelta, double length, short modoCalcolo, short n,
              std::initializer_list<double> values, const Duty& duty, const PiastreResult* results) {
    const short maxStages = MaxStagedRunPacks(series);
    return results == nullptr || series < 1 || series > 12 ||
           (tipoLunghezzaScelta != 0 && tipoLunghezzaScelta != 1) || modoCalcolo < 0 || modoCalcolo > 4 ||
           n < 1 || (modoCalcolo >= 3 && n > maxStages) || !AllFinite(values) || !(length > 0.0) ||
           !(duty.rinnovo.portata > 0.0) || !(duty.espulsa.portata > 0.0) || !(duty.pressure > 0.0);
}

} // namespace

short VerifyModello(short precision, const Construction& construction, short series, short modelloScelto,
                    short codiceDelPassoScelto, short tipoLunghezzaScelta, double length,
                    short numeroApparecchiInSerie, const PriceFactors& prices, const Duty& duty,
                    short modoCalcolo, double safetyMultiplier, PiastreResult* results, short scMo) {
    const short n = numeroApparecchiInSerie;
    if (BadInput(series, tipoLunghezzaScelta, length, modoCalcolo, n,
                 {length, construction.byPassLength, prices.discount, duty.pressure, prices.priceFactor,
                  duty.rinnovo.portata, duty.rinnovo.temp, duty.rinnovo.umid, duty.espulsa.portata,
                  duty.espulsa.temp, duty.espulsa.umid, safetyMultiplier, prices.fTrsp, prices.fCambio},
                 duty, results)) {
        return kVerifyRefused;
    }
    // Can be read only after the input test, which rules out a null array. The flag is overwritten
    // below, and a refusal by the evaluation needs the old value.
    const short entrySideChanged = results[0].TipoFiancoChanged;

    // 1.
    State().ScMoMarker = scMo == kScMoOwnFactor ? kScMoOwnFactor : 0;
    SeriesRangeTable table{};
    SetGridSize(precision);
    double b = std::max(construction.byPassLength, 0.0);
    // b is overwritten by the sizing, so the caller's value is kept apart: a second split has to
    // start from it and not from the first result. A given -50 has become 0 here and asks for
    // sizing.
    const double givenByPass = b;
    results[0].TipoFiancoChanged = 0;

    // 2. The by-pass side flow; a stream that runs through the packs in
    // series is not shared by them.
    const short release = GroupReleaseCode(construction.gruppoCommerciale);
    const double byPassFlow =
        ByPassSideFlow(modoCalcolo, construction.latoByPass, duty.rinnovo.portata, duty.espulsa.portata, n);

    // 3. Admissibility, with the chosen model's height as the height it must
    // have.
    const HeightLimit height{0, ModelGeometry(series, modelloScelto, construction.options.opzioneRF, 1)};
    const bool admitted = SeriesAdmissibility(construction, series, height, table, codiceDelPassoScelto);
    if (!admitted || table[series].admitted != 1) {
        // The evaluation uses the same 0 for no plate pack left, so the code alone does not tell
        // the two cases apart.
        return kVerifyNotAdmitted;
    }

    // 4.
    const double pitch = PlatePitchValue(series, modelloScelto, codiceDelPassoScelto);
    if (!(pitch > 0.0)) {
        return kVerifyNoSuchPitch;
    }
    short rfState = construction.options.opzioneRF;
    short az = construction.options.opzioneAZ;

    // 5. Plate-pack, by-pass and total length. The frames are worked out
    // again on their own once the side code gives the AZ frames.
    double pack = tipoLunghezzaScelta == 0 ? length : 0.0;
    double total = length;
    // Captures by reference, so a second call works with the az set in between. With a chosen pack
    // length the pack stays and the total is rebuilt around it; with a chosen total the total
    // stays and the split fills pack and b anew.
    auto frameLengths = [&]() {
        if (tipoLunghezzaScelta == 0) {
            const double h = ModuleAllowance(series, modelloScelto, rfState, az,
                                             construction.options.opzionePV, construction.opzioneAF);
            total = ConvertLength(0, pack, construction.byPassKind, b, h, kPartition);
        } else {
            b = SplitTotalLength(series, modelloScelto, construction.options.opzioneRF, az,
                                 construction.options.opzionePV, pitch, byPassFlow, construction.byPassKind,
                                 givenByPass, length, release, pack, rfState, construction.opzioneAF);
        }
    };
    if (tipoLunghezzaScelta == 0 && construction.byPassKind > 0) {
        b = ByPassLengthForPack(series, construction.options.opzioneRF, az, construction.options.opzionePV,
                                modelloScelto, pack, construction.byPassKind, givenByPass, byPassFlow, pitch,
                                release, rfState, construction.opzioneAF);
    }
    frameLengths();

    // 6. Side code: raised to the smallest that holds the exchanger; side
    // code 1 has the AZ frames.
    short side = construction.opzioneFiancoCliente;
    // Side codes from 3 up are taken as given; lower ones can only rise. A requested 0 with a
    // smallest of 2 becomes 2 and sets the flag, while a requested 2 with a smallest of 1 stays 2.
    if (construction.opzioneFiancoCliente < 3) {
        const short smallest =
            MinSideCode(1, 3, series, modelloScelto, codiceDelPassoScelto, construction.materiale, az,
                        rfState, construction.options.opzioneXS, construction.byPassKind, total);
        if (smallest > construction.opzioneFiancoCliente) {
            side = smallest;
            results[0].TipoFiancoChanged = 1;
            if (side == 1) {
                // Has to come before the lengths are redone, so that the total tested next and the
                // pack rated later both belong to the AZ frames.
                az = 1;
                frameLengths();
            }
        }
    }

    // 7.
    if (total > MaxPackLength(series, construction.materiale, modelloScelto, codiceDelPassoScelto,
                              construction.byPassKind, az, rfState, construction.options.opzioneXS, side)) {
        return kVerifyTooLong;
    }

    // 8. The construction as the verification settled it.
    Construction settled = WithByPassLength(construction, b);
    // The evaluation must rate the AZ state reached above, which can differ from the requested
    // one; the RF state goes in as an argument of its own.
    settled.options.opzioneAZ = az;
    const short code = EvaluateVerification(
        modoCalcolo,
        PackGeometry{series, modelloScelto,
                     ModelGeometry(series, modelloScelto, construction.options.opzioneRF, 0),
                     codiceDelPassoScelto, pitch, pack},
        settled, n, rfState, prices, duty, results, side, tipoLunghezzaScelta);
    if (code == kVerificationRefused) {
        // The other early returns keep the new flag; only a refusal promises the record as on
        // entry.
        results[0].TipoFiancoChanged = entrySideChanged;
    }
    return code;
}

} // namespace ostrel
