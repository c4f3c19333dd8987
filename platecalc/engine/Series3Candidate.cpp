#include "platecalc/engine/Series3Candidate.h"

#include "platecalc/engine/Numeric.h"

#include "platecalc/engine/ByPassDrop.h"
#include "platecalc/engine/CellGrid.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/FixedLength.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/ModuleDivision.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PackPerformance.h"
#include "platecalc/engine/PiastreResult.h"
#include "platecalc/engine/PlateGeometry.h"
#include "platecalc/engine/StagedRating.h"

#include <cmath>
#include <initializer_list>

namespace ostrel {

namespace {

// The module division of an exchanger of the family: T or L changed in place
// (T grows when the pack was given, L shrinks when the total was given).
short DivideModules(short modello, short passo, short byPassKind, double& total, double& pack, short opzAZ,
                    short opzXS, double f, double g, short mode, short side, short opzAF, short forced,
                    short opzSC) {
    return ModuleDivisionCheck(3, modello, passo, byPassKind, total, opzAZ, 0, opzXS, f, g, pack, mode, side,
                               opzAF, forced, opzSC, 0);
}

} // namespace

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

short EvaluateCandidateSerie3(short gruppo, short precision, short modello, short passo, short lengthKind,
                              double length, short byPassKind, short packs, short byPassSide,
                              double givenByPassLength, short opzAZ, short opzRF, short opzXS,
                              short modoCalcolo, const Duty& duty, double areaFactor, short index,
                              PiastreResult* records, short fianco, short skipLengthCheck,
                              short fiancoForzato, short divideTwo, short opzAF, short opzSC) {
    // Without a record to write, a length of a known kind, a pack to rate or
    // inputs that are numbers there is nothing to evaluate.
    if (records == nullptr || index < 0 || index >= kPiastreResultCount ||
        (lengthKind != 0 && lengthKind != 1) || packs < 1 ||
        !AllFinite({length, duty.pressure, areaFactor, duty.rinnovo.portata, duty.rinnovo.temp,
                    duty.rinnovo.umid, duty.espulsa.portata, duty.espulsa.temp, duty.espulsa.umid})) {
        return kCandidateRefused;
    }
    EngineState& st = State();

    SetGridSize(precision);
    if (SetPlateGeometry(modello, passo, opzXS) == 0) {
        return kCandidateNoSize;
    }

    const bool exhaustSide = byPassSide != 0;
    double byPassFlow = (exhaustSide ? duty.espulsa.portata : duty.rinnovo.portata) / packs;
    const double byPassTemp = exhaustSide ? duty.espulsa.temp : duty.rinnovo.temp;
    if (st.SplitPackFlag == 1) {
        byPassFlow = byPassFlow / 2.0;
    }

    if (!(st.PlatePitch > 0.0)) {
        return kCandidateNoPitch;
    }

    // Pack L, by-pass B and total T.
    const double f = st.FrameWidth;
    const double g = st.ByPassFrameWidth;
    const double hd = st.HydraulicDiameter;
    double pack = 0.0;
    double byPass = 0.0;
    double total = 0.0;
    if (lengthKind == 1) {
        total = length;
        if (byPassKind > 0) {
            if (givenByPassLength > 0.0) {
                byPass = givenByPassLength;
                pack = ConvertLength(1, total, byPassKind, byPass, f, g);
            } else {
                byPass = ByPassLengthForTotal(duty.pressure, byPassTemp, total, modello, passo, byPassKind,
                                              byPassFlow, hd, pack);
            }
        } else {
            pack = ConvertLength(1, total, 0, 0.0, f, g);
        }
    } else {
        pack = length;
        if (byPassKind > 0) {
            byPass = givenByPassLength > 0.0
                         ? givenByPassLength
                         : PackByPassLengthSearch(duty.pressure, byPassTemp, modello, passo, pack, byPassKind,
                                                  byPassFlow, hd);
        }
        total = ConvertLength(0, pack, byPassKind, byPass, f, g);
    }

    if (skipLengthCheck == 0) {
        const double limit = MaxPackLength(3, 1, modello, passo, byPassKind, opzAZ, opzRF, opzXS, fianco);
        if (total > limit) {
            return kCandidateTooLong;
        }
    }

    // Modules: the division lengthens the total when the pack was given and
    // shortens the pack when the total was given.
    const short mode = lengthKind == 0 ? 0 : 1;
    short modules = 1;
    short side = fianco;
    bool sideRaised = false;
    if (divideTwo == 1) {
        modules = DivideModules(modello, passo, byPassKind, total, pack, opzAZ, opzXS, f, g, mode, fianco,
                                opzAF, 1, opzSC);
    } else if (modello != 6 || IsOneOf(passo, {4, 5, 8, 9, 11}) || IsOneOf(byPassKind, {3, 4, 6})) {
        const double oneModuleTotal = total;
        const double oneModulePack = pack;
        modules = DivideModules(modello, passo, byPassKind, total, pack, opzAZ, opzXS, f, g, mode, fianco,
                                opzAF, 0, opzSC);
        if (fiancoForzato == 0 && modules > 1 && fianco == 2) {
            // The stronger side panel may hold the exchanger in one module:
            // a fit test on the one-module lengths, which changes no length.
            double testTotal = oneModuleTotal;
            double testPack = oneModulePack;
            const short again = DivideModules(modello, passo, byPassKind, testTotal, testPack, opzAZ, opzXS,
                                              f, g, 2, 3, opzAF, 0, opzSC);
            if (again <= 1) {
                side = 3;
                sideRaised = true;
                modules = 1;
                pack = pack + 2.0 * f;
            }
        }
    }

    // A pack that is not a positive length has no figures to rate.
    if (!(pack > 0.0) || !std::isfinite(pack) || !std::isfinite(total) || !std::isfinite(byPass)) {
        return kCandidateRefused;
    }

    double frostStart = kFrostStartNotSearched;
    const PackRating rt =
        RatePacksInMode(modoCalcolo, duty, PackGeometry{3, modello, st.PlateSide, passo, st.PlatePitch, pack},
                        packs, st.AreaRatingMode, areaFactor, 3, st.SafetyMultiplier, frostStart);

    const double byPassDrop =
        byPassKind > 0 ? ByPassPathPressureDrop(byPassFlow, byPass, modello, byPassKind) : 0.0;

    // Face velocities of the net face (the cut taken off the plate side).
    const double split = st.SplitPackFlag == 1 ? 0.5 : 1.0;
    const double face = st.FaceHeight / 1000.0 * pack / 1000.0;
    const double netSide = st.PlateSide - st.CurrentTaglio;
    const double freshVelocity =
        duty.rinnovo.portata / packs / 3600.0 / face / netSide * st.PlateSide * split;
    const double exhaustVelocity =
        duty.espulsa.portata / packs / 3600.0 / face / netSide * st.PlateSide * split;

    if (!AllFinite({rt.efficiency, rt.ratio, rt.t1Out, rt.rh1Out, rt.t2Out, rt.rh2Out, rt.drop1, rt.drop2,
                    rt.power1, rt.power2, rt.condensate, rt.frostShare, rt.dryEfficiency, rt.dryRatio,
                    frostStart, byPassDrop, freshVelocity, exhaustVelocity})) {
        return kCandidateRefused;
    }

    PiastreResult& r = records[index];
    r.NumeroRecuperatori = packs;
    r.CodiceSerie = st.CurrentTaglio > 0.0 ? 12 : 2;
    r.GruppoCommerciale = gruppo;
    r.CodiceModello = modello;
    r.CodicePasso = passo;
    r.LunghezzaAlettata = pack;
    r.LunghezzaByPass = byPass;
    r.LunghezzaTotale = total;
    r.OpzRFselected = opzRF;
    r.OpzAZselected = opzAZ;
    r.OpzioneFiancoSelected = side;
    if (sideRaised) {
        r.TipoFiancoChanged = 1;
    }
    r.NumeroModuli = modules;
    WriteRatingFigures(r, rt, duty.rinnovo.temp, duty.espulsa.temp);
    r.VelocitaFrontaleRinnovo = freshVelocity;
    r.VelocitaFrontaleEspulsa = exhaustVelocity;
    r.TempStartFrost = frostStart;
    r.DP_ByPass = byPassDrop;
    r.TaglioDimensionamento = st.CurrentTaglio;
    r.SplitPackFlag = st.SplitPackFlag;
    return kCandidateWritten;
}

} // namespace ostrel
