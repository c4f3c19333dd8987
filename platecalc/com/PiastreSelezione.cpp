// Selezione: the calculation entry of IPiastre. It derives what the engine
// needs from the inputs put into the object, writes the module-wide
// settings, clears the result records, runs the free selection or the
// verification of one chosen configuration, and completes the records with
// totals, weights and differential pressures.
#include "platecalc/com/Piastre.h"
#include "platecalc/engine/EngineState.h"
#include "platecalc/engine/PiastreResult.h"

#include "platecalc/engine/ExchangerWeight.h"
#include "platecalc/engine/FreeSelection.h"
#include "platecalc/engine/FrostSearch.h"
#include "platecalc/engine/ModuleSettings.h"
#include "platecalc/engine/PackLength.h"
#include "platecalc/engine/PairedPacks.h"
#include "platecalc/engine/Psychro.h"
#include "platecalc/engine/SelectionDriver.h"
#include "platecalc/engine/SharedRoutines.h"
#include "platecalc/engine/SizeCode.h"
#include "platecalc/engine/StagedRating.h"
#include "platecalc/engine/VerifyModel.h"
#include "platecalc/engine/VerifySerie10.h"
#include "platecalc/engine/VerifySerie3.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace ostrel {

namespace {

// More than one module needed while the calculation mode allows one.
constexpr short kNeedsModules = 915;
// Returned untouched, without completion.
constexpr short kUntouchedCode = 900;

// Sets slot `item` (0 to 3) of the object's result copies to 0, with slot
// `item` of the balanced wet efficiency and, for slot 0, the balanced dry
// efficiency. The copies nothing reads are left alone.
void ResetOutputItem(CPiastre& o, short item) {
    if (item < 0 || item > 3) {
        return;
    }
    o.SlotNumeroRecuperatori[item] = 0;
    o.SlotCodiceSerie[item] = 0;
    o.SlotCodiceModello[item] = 0;
    o.SlotCodicePasso[item] = 0;
    o.SlotPerditaCarico[item] = 0;
    o.SlotRendimento[item] = 0;
    o.SlotPotenza[item] = 0;
    o.SlotTempRinnovoOut[item] = 0;
    o.SlotUReRinnovoOut[item] = 0;
    o.SlotDPaRinnovo[item] = 0;
    o.SlotTempEspulsaOut[item] = 0;
    o.SlotUReEspulsaOut[item] = 0;
    o.SlotDPaEspulsa[item] = 0;
    o.SlotLunghezzaAlettata[item] = 0;
    o.SlotLunghezzaByPass[item] = 0;
    o.SlotPrezzo[item] = 0;
    o.SlotModelloDoppio[item] = 0;
    o.SlotTemperatureRatio[item] = 0;
    o.SlotLunghezzaTotale[item] = 0;
    o.SlotVelocitaFrontaleRinnovo[item] = 0;
    o.SlotVelocitaFrontaleEspulsa[item] = 0;
    o.SlotPercentFrostRinnovo[item] = 0;
    o.SlotPercentFrostEspulsa[item] = 0;
    o.SlotDxRinnovo[item] = 0;
    o.SlotDxEspulsa[item] = 0;
    o.SlotOpzRFselected[item] = 0;
    o.SlotScontoEffettivo[item] = 0;
    o.SlotOpzAZselected[item] = 0;
    o.SlotEtaDry[item] = 0;
    o.SlotRTdry[item] = 0;
    o.SlotTempStartFrost[item] = 0;
    o.SlotPotenzaSensibile[item] = 0;
    o.SlotCalcCOP_DPa[item] = 0;
    o.SlotCalcCOP[item] = 0;
    o.SlotCalcCOP_H[item] = 0;
    o.SlotCalcCOP_Eff[item] = 0;
    o.SlotCalcCOP_Potv[item] = 0;
    o.SlotCalcCOP_DryEta[item] = 0;
    o.SlotCalcCOP_Pot[item] = 0;
    o.Eta_wet_Qar_bal_designT[item] = 0;
    if (item == 0) {
        o.Eta_dry_Qae_bal = 0;
    }
}

// The option switches as the object holds them now.
OptionSwitches OptionsOf(const CPiastre& o) {
    return OptionSwitches{o.OpzioneSC, o.OpzioneTV, o.OpzioneRF, o.OpzioneXS, o.OpzionePV,
                          o.OpzioneAZ, o.OpzioneCP, o.OpzioneCS, o.OpzioneNS};
}

// The construction as the object holds it now, with the by-pass code and
// length of the call, the AF option in force and the two-module flag.
Construction ConstructionOf(const CPiastre& o, short byPassCode, double byPassLength, short af,
                            short twoModules) {
    Construction c;
    c.materiale = o.Materiale;
    c.temperatureRange = o.TemperatureRange;
    c.gruppoCommerciale = o.GruppoCommerciale;
    c.byPassKind = byPassCode;
    c.latoByPass = o.LatoByPass;
    c.byPassLength = byPassLength;
    c.options = OptionsOf(o);
    c.opzioneFiancoCliente = o.OpzioneFiancoCliente;
    c.fiancoForzato = o.FiancoForzato;
    c.opzioneAF = af;
    c.twoModules = twoModules;
    c.apparecchiModulari = o.ApparecchiModulari;
    c.lengthStep = 20;
    c.serrandaVerniciata = o.SerrandaVerniciata;
    c.opzioneOspedale = o.OpzioneOspedale;
    return c;
}

std::array<double, 11> SizeBandDiscounts(const CPiastre& o) {
    return {o.Sconto_F07_12, o.Sconto_F14_16,     o.Sconto_F18_24, o.Sconto_B03_06,
            o.Sconto_Z07_12, o.Sconto_E0706_1211, o.Sconto_Z14_17, o.Sconto_E1413_1614,
            o.Sconto_Z18_24, o.Sconto_E1816_2422, o.Sconto_A03_06};
}

// True when the inputs the calculation reads can be calculated: every one a
// finite number, pressure and flows above 0; in a verification also a
// positive chosen length, a length kind of 0 or 1, a calculation mode of 0
// to 4 and a number of packs in series the calculation mode holds.
bool InputsUsable(const CPiastre& o, bool verification) {
    const std::array<double, 11> discounts = SizeBandDiscounts(o);
    for (double d : discounts) {
        if (!std::isfinite(d)) {
            return false;
        }
    }
    for (double v : {o.PressioneAtmosferica, o.PortataAriaRinnovo, o.TempInAriaRinnovo, o.UmidRelRinnovoIN,
                     o.PortataAriaEspulsa, o.TempInAriaEspulsa, o.UmidRelEspulsaIn, o.EffUmid,
                     o.LimiteAltezzaRecuperatore, o.LimiteLunghezzaEsterna, o.DataLunghezzaByPass,
                     o.RendimentoMinimo, o.MaxPerditaCaricoAmmessa, o.DP_diff_int, o.f_trsp, o.f_cambio}) {
        if (!std::isfinite(v)) {
            return false;
        }
    }
    if (!(o.PressioneAtmosferica > 0.0) || !(o.PortataAriaRinnovo > 0.0) || !(o.PortataAriaEspulsa > 0.0)) {
        return false;
    }
    // Side panels are 1 to 3, 0 leaving the choice to the selection; another
    // code loads no frames, and the price then took the last call's.
    if (o.OpzioneFiancoCliente < 0 || o.OpzioneFiancoCliente > 3) {
        return false;
    }
    if (!verification) {
        return true;
    }
    if (!std::isfinite(o.LunghezzaScelta) || !(o.LunghezzaScelta > 0.0) ||
        (o.TipoLunghezzaScelta != 0 && o.TipoLunghezzaScelta != 1)) {
        return false;
    }
    if (o.ModoCalcolo < 0 || o.ModoCalcolo > 4) {
        return false;
    }
    // Mode 2 runs one pack whatever was put; modes 3 and 4 stage the packs.
    if (o.ModoCalcolo != 2) {
        if (o.NumeroApparecchiInSerie < 1) {
            return false;
        }
        if (o.ModoCalcolo >= 3 && o.NumeroApparecchiInSerie > kMaxStagedPacks) {
            return false;
        }
    }
    return true;
}

// Error path: the slot-0 copies, the cut and the balanced efficiencies go
// to 0 and the code is the answer.
short Refuse(CPiastre& o, short code) {
    ResetOutputItem(o, 0);
    o.Taglio = 0;
    SetTaglio(0.0);
    return code;
}

// What a call derives from the inputs before it runs (steps 4, 7, 9): the
// effective series, the safety multiplier, the pressure in atm, the exhaust
// after the humidifier, the AF option in force, the two-module flag and the
// size-band discounts.
struct CallValues {
    short series = 0;
    double safety = 1.0;
    double pressure = 0.0;
    double coolTemp = 0.0;
    double coolUmid = 0.0;
    short af = 0;
    short twoModules = 0;
    std::array<double, 11> discounts{};
};

// 1, 2. The release date and the module-wide settings; returns the safety
// multiplier.
double WriteModuleSettings(CPiastre& o) {
    const EngineState& st = State();
    // Series L and A are never permitted (PermessoSerieLeA always reads 0),
    // so there is no setting of theirs to write.
    o.giorno_DLL = st.ReleaseDay;
    o.mese_DLL = st.ReleaseMonth;
    o.anno_DLL = st.ReleaseYear;

    SetModuleSettingZero(0);
    SetSerrandaVerniciataSetting(o.SerrandaVerniciata);
    const double safety = o.GetSafetyMultiplier();
    SetSafetyMultiplier(o.SafetyFactor);
    const unsigned char origin840 = o.OrigineCliente == 840 ? 1 : 0;
    SetOrigineCliente840(origin840);
    SetOrigin840Flag(origin840);
    return safety;
}

// 11. Free selection.
short FreeSelectionCount(CPiastre& o, const CallValues& v) {
    o.NrApp_AHU = 1;
    return SelectExchangers(o.Precision,
                            ConstructionOf(o, o.CodiceTipoByPass, o.DataLunghezzaByPass, v.af, v.twoModules),
                            v.series, HeightLimit{o.TipoAltezzaLimite, o.LimiteAltezzaRecuperatore},
                            o.CodiceDelPassoScelto, o.PermessoPassiEstesi,
                            Requirement{o.TipoRendimentoMin, o.RendimentoMinimo, 0.0,
                                        o.MaxPerditaCaricoAmmessa, o.LimiteLunghezzaEsterna, 0},
                            Duty{v.pressure,
                                 {o.PortataAriaRinnovo, o.TempInAriaRinnovo, o.UmidRelRinnovoIN},
                                 {o.PortataAriaEspulsa, v.coolTemp, v.coolUmid}},
                            PriceFactors{1.0, 1.0, o.f_trsp, o.f_cambio}, v.safety, PiastreResults,
                            CustomerTerms{o.ScMo, v.discounts, o.CodiceCliente});
}

// 17. The frost start of record 0 of a pair of packs in series (ModoCalcolo
// 2), on the flows of one unit.
void PairedPackFrostStart(CPiastre& o, const CallValues& v, short count, const Duty& perUnit) {
    PiastreResult* const results = PiastreResults;
    PiastreResult& r = results[0];
    const short last = static_cast<short>(count - 1);
    const double qr = perUnit.rinnovo.portata;
    const double qe = perUnit.espulsa.portata;
    double scratch = 0.0;
    // One pack's dry efficiency, for the pair and for its frost search: the
    // pair's rating writes its own into the record it reads it from, and the
    // search would rate a pair of packs each as efficient as the pair.
    const double etaDry = r.EtaDry;
    // The pair is rated on the exhaust as the humidifier leaves it: its
    // cooled temperature with its raised humidity. The inlet temperature with
    // the raised humidity is a state the air never has, and rated so the
    // fresh air came out warmer than the exhaust that heats it.
    const short k = TemperatureOrder(v.coolTemp, o.TempInAriaRinnovo);
    if (k == 1) {
        const short frost =
            PairedPackExchange(1, v.series, o.ModelloScelto, o.CodiceDelPassoScelto, r.LunghezzaAlettata,
                               etaDry, v.pressure, 1, qr, o.TempInAriaRinnovo, o.UmidRelRinnovoIN, qe,
                               v.coolTemp, o.UmidRelEspulsaIn, results, last, scratch);
        r.TempStartFrost = frost == 1
                               ? FrostStartSearchResult(v.series, o.ModelloScelto, o.CodiceDelPassoScelto,
                                                        r.LunghezzaAlettata, 1, etaDry, v.pressure, qr,
                                                        o.TempInAriaRinnovo, o.UmidRelRinnovoIN, qe,
                                                        v.coolTemp, o.UmidRelEspulsaIn, results, last)
                               : kFrostStartNotSearched;
    } else {
        PairedPackExchange(1, v.series, o.ModelloScelto, o.CodiceDelPassoScelto, r.LunghezzaAlettata, etaDry,
                           v.pressure, k, qe, v.coolTemp, o.UmidRelEspulsaIn, qr, o.TempInAriaRinnovo,
                           o.UmidRelRinnovoIN, results, last, scratch);
        r.TempStartFrost = kFrostStartNotSearched;
    }
}

// 12-17. Verification of the chosen series, model and pitch; writes the
// effective by-pass code.
short VerificationCount(CPiastre& o, const CallValues& v, short& byPassCode) {
    PiastreResult* const results = PiastreResults;
    const short series = v.series;
    if (o.OpzioneAZ == 1 && o.ModelloScelto > 6) {
        o.OpzioneAZ = 0;
    }
    o.NrApp_AHU =
        CalcNumeroModuli(series, o.Materiale, o.ModelloScelto, o.CodiceDelPassoScelto, o.CodiceTipoByPass,
                         o.OpzioneAZ, 0, o.OpzioneXS, o.OpzioneFiancoCliente, o.LunghezzaScelta);
    // No module (or no count) leaves nothing to divide the duty by.
    if (o.NrApp_AHU < 1) {
        return kSelectionOtherFailure;
    }
    if (o.NrApp_AHU > 1 && o.ModoCalcolo == 1) {
        return kNeedsModules;
    }

    const double factor = VerificationPriceFactor(series, o.ModelloScelto, o.Taglio, v.discounts,
                                                  o.GruppoCommerciale, o.Materiale, o.ScMo);

    if (o.ModoCalcolo == 2) {
        o.NumeroApparecchiInSerie = 1;
    }
    if (!(series == 1 && o.ModelloScelto >= 4)) {
        o.OpzioneRF = 0;
    }
    const double keptUmidRinnovo = o.UmidRelRinnovoIN;
    if (o.ModoCalcolo == 2) {
        o.UmidRelRinnovoIN = 0;
        o.UmidRelEspulsaIn = 0;
    }

    const short n = o.NrApp_AHU;
    const double qr = o.PortataAriaRinnovo / n;
    const double qe = o.PortataAriaEspulsa / n;
    const double length = o.LunghezzaScelta / n;
    const double byPassLength = (o.CodiceTipoByPass > 0 && o.DataLunghezzaByPass > 0.0)
                                    ? o.DataLunghezzaByPass / n
                                    : o.DataLunghezzaByPass;
    byPassCode = EffectiveByPassCode(o.CodiceTipoByPass, n);
    const Duty perUnit{
        v.pressure, {qr, o.TempInAriaRinnovo, o.UmidRelRinnovoIN}, {qe, v.coolTemp, v.coolUmid}};
    const Construction construction = ConstructionOf(o, byPassCode, byPassLength, v.af, v.twoModules);
    const PriceFactors prices{1.0, factor, o.f_trsp, o.f_cambio};

    short count = 0;
    if (series == 3) {
        count = VerifyModelloSerie3(
            o.Precision, construction, series, o.ModelloScelto, o.CodiceDelPassoScelto, o.TipoLunghezzaScelta,
            length, o.NumeroApparecchiInSerie, prices, perUnit, o.ModoCalcolo, v.safety, results, o.Taglio);
    } else if (series == 10 || series == 11) {
        count = VerifyModelloSerie10(o.Precision, series, o.ModelloScelto, o.CodiceDelPassoScelto,
                                     o.TipoLunghezzaScelta, length, o.NumeroApparecchiInSerie, construction,
                                     prices, perUnit, o.ModoCalcolo, v.safety, results);
    } else {
        count = VerifyModello(o.Precision, construction, series, o.ModelloScelto, o.CodiceDelPassoScelto,
                              o.TipoLunghezzaScelta, length, o.NumeroApparecchiInSerie, prices, perUnit,
                              o.ModoCalcolo, v.safety, results, o.ScMo);
    }

    if (o.ModoCalcolo == 2) {
        o.UmidRelRinnovoIN = keptUmidRinnovo;
        o.UmidRelEspulsaIn = v.coolUmid;
        if (count >= 1 && count <= 899) {
            PairedPackFrostStart(o, v, count, perUnit);
        }
    }
    return count;
}

// 20. Completion of the records: totals, weights and differential
// pressures, the cut cleared and the balanced efficiencies copied.
void CompleteRecords(CPiastre& o, short count, bool verification, short byPassCode) {
    PiastreResult* const results = PiastreResults;
    if (verification) {
        PiastreResult& r = results[0];
        if (o.ModoCalcolo == 1) {
            r.LunghezzaTotale = r.LunghezzaTotale * r.NumeroRecuperatori;
        } else if (o.ModoCalcolo == 2) {
            r.NumeroRecuperatori = static_cast<short>(2 * o.NrApp_AHU);
            r.LunghezzaTotale = r.NumeroRecuperatori * r.LunghezzaTotale * 0.5;
        } else {
            r.NumeroRecuperatori = o.NrApp_AHU;
            r.LunghezzaTotale = r.LunghezzaTotale * r.NumeroRecuperatori;
        }
        r.PesoTotale = ResultWeight(0, r.NumeroRecuperatori, PiastreResults, o.Opz_AF, o.OpzioneXS,
                                    o.OpzioneSC, o.OpzioneTV, byPassCode, o.Materiale);
        r.DP_diff_incremento = DifferentialPressureIncrement(r.CodiceSerie, r.CodiceModello, r.CodicePasso,
                                                             o.OpzioneXS, o.DP_diff_int);
    } else {
        for (short i = 0; i < count; ++i) {
            PiastreResult& r = results[i];
            r.LunghezzaTotale = r.LunghezzaTotale * r.NumeroRecuperatori;
            r.PesoTotale = ResultWeight(i, r.NumeroRecuperatori, PiastreResults, o.Opz_AF, o.OpzioneXS,
                                        o.OpzioneSC, o.OpzioneTV, o.CodiceTipoByPass, o.Materiale);
            r.DP_diff_incremento = DifferentialPressureIncrement(r.CodiceSerie, r.CodiceModello,
                                                                 r.CodicePasso, o.OpzioneXS, o.DP_diff_int);
        }
    }

    SetTaglio(0.0);
    o.Eta_dry_Qae_bal = results[0].Eta_dry_Qae_bal;
    o.Eta_wet_Qar_bal_designT[0] = results[0].Eta_wet_Qar_bal_designT;
}

short CalcSelezione(CPiastre& o) {
    CallValues v;
    v.safety = WriteModuleSettings(o);

    // 3.
    if (o.OpzioneFiancoCliente == 0) {
        o.FiancoForzato = 0;
    }

    // 4. Effective series.
    const bool freeSelection = o.SelezioneVerifica == 1;
    const bool verification = o.SelezioneVerifica == 2;
    v.series = EffectiveSeriesCode(o.Materiale, o.SerieScelta, o.SelezioneVerifica, o.ModelloScelto,
                                   o.CodiceDelPassoScelto);

    // 5, 6. Results cleared.
    for (short item = 0; item < kPiastreResultCount; ++item) {
        ResetOutputItem(o, item);
    }
    CPiastre::ClearResults();
    o.Precision = 1;

    // Nothing further is written for inputs that cannot be calculated.
    if ((freeSelection || verification) && !InputsUsable(o, verification)) {
        return Refuse(o, kSelectionOtherFailure);
    }

    // 7, 8. The AF option in force and the AZ option with a by-pass.
    v.af = AfOptionInForce(freeSelection, v.series, o.ModelloScelto, o.Opz_AF);
    if (v.af == 1) {
        o.OpzioneFiancoCliente = 3;
        o.FiancoForzato = 1;
    }
    if (o.CodiceTipoByPass > 0) {
        o.OpzioneAZ = 0;
    }

    // 9. The exhaust after the humidifier.
    v.pressure = o.PressioneAtmosferica / 1013.25;
    v.coolTemp =
        AdiabaticCoolingState(v.pressure, o.EffUmid, o.TempInAriaEspulsa, o.UmidRelEspulsaIn, v.coolUmid);
    v.twoModules = o.DivisioneDueModuli == 1 ? 1 : 0;
    v.discounts = SizeBandDiscounts(o);

    // 10-17.
    short count = 0;
    short byPassCode = o.CodiceTipoByPass;
    if (freeSelection) {
        count = FreeSelectionCount(o, v);
    } else if (verification) {
        count = VerificationCount(o, v, byPassCode);
    }

    // 18, 19.
    if (count == kUntouchedCode) {
        return count;
    }
    // A code above 900, and the refusal of the engine routines (-1), which
    // would otherwise be completed as a count.
    if (count > kUntouchedCode || count < 0) {
        return Refuse(o, count);
    }

    // 20.
    CompleteRecords(o, count, verification, byPassCode);
    return count;
}

} // namespace

HRESULT CPiastre::Selezione(SHORT* Nrec) {
    const short count = CalcSelezione(*this);
    if (Nrec != nullptr) {
        *Nrec = count;
    }
    return S_OK;
}

} // namespace ostrel
