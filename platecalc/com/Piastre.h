/*
 * Takes inputs through COM property puts into plain fields and hands back results drawn from the
 * module-wide records or from copies kept in the object. A caller puts the inputs, runs Selezione
 * and then reads the outputs. Some getters, such as get_Prezzo, combine a record with the inputs
 * as they stand at the moment of the read, so a later put changes the answer without a new
 * selection. AltitudePressAmb and AdiabaticCooling stand apart: they work from their arguments
 * alone and touch no field.
 */
#pragma once
// CPiastre: the object behind class Piastre and its interface IPiastre.
// It holds every input as a field of its own type, four slots (Index 0 to
// 3) for each result property that has a put, and a few output fields; the
// results themselves are the module-wide records.

#include "platecalc/com/ComObject.h"
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"

namespace ostrel {

// Every field is public, so code that holds the object can set an input directly and bypass its
// put. That matters where the put does more than store: a direct write to f_trsp gets no added 1,
// and one to ApparecchiModulari leaves ModularSwitch as it was. Two objects have separate inputs
// but look at the same records, so a change made to the records through one is seen through the
// other.
class CPiastre : public DispatchObject<IPiastre, IID_IPiastre, IID_IDispatch> {
public:
    // The starting state comes wholly from the initialisers beside the fields below. A new field
    // of a plain number type needs its own initialiser there, or it would start with an
    // indeterminate value.
    CPiastre() = default;

    // Late-bound callers come in here first to turn a member name into a DISPID, which they then
    // pass to Invoke. Both must agree on the number of each member.
    HRESULT GetIDsOfNames(REFIID riid, LPOLESTR* rgszNames, UINT cNames, LCID lcid,
                          DISPID* rgDispId) override;
    // Arguments arrive in pDispParams in reverse order, so for an indexed put the new value stands
    // in element 0 of the array and Index in element 1.
    HRESULT Invoke(DISPID dispIdMember, REFIID riid, LCID lcid, WORD wFlags, DISPPARAMS* pDispParams,
                   VARIANT* pVarResult, EXCEPINFO* pExcepInfo, UINT* puArgErr) override;

    // The order of these overrides does not set the vtable layout; that is fixed by the order in
    // IPiastre. The override keyword makes the compiler reject a signature that drifts from the
    // interface, so a change of type has to be made in both places.
    HRESULT get_CodiceCliente(SHORT* pVal) override;
    HRESULT put_CodiceCliente(SHORT newVal) override;
    HRESULT get_SelezioneVerifica(SHORT* pVal) override;
    HRESULT put_SelezioneVerifica(SHORT newVal) override;
    HRESULT get_PressioneAtmosferica(double* pVal) override;
    HRESULT put_PressioneAtmosferica(double newVal) override;
    HRESULT get_AltitudineSulMare(double* pVal) override;
    HRESULT put_AltitudineSulMare(double newVal) override;
    HRESULT get_SerieScelta(SHORT* pVal) override;
    HRESULT put_SerieScelta(SHORT newVal) override;
    HRESULT get_TemperatureRange(SHORT* pVal) override;
    HRESULT put_TemperatureRange(SHORT newVal) override;
    HRESULT get_Materiale(SHORT* pVal) override;
    HRESULT put_Materiale(SHORT newVal) override;
    HRESULT get_MaxPerditaCaricoAmmessa(double* pVal) override;
    HRESULT put_MaxPerditaCaricoAmmessa(double newVal) override;
    HRESULT get_RendimentoMinimo(double* pVal) override;
    HRESULT put_RendimentoMinimo(double newVal) override;
    HRESULT get_PortataAriaRinnovo(double* pVal) override;
    HRESULT put_PortataAriaRinnovo(double newVal) override;
    HRESULT get_TempInAriaRinnovo(double* pVal) override;
    HRESULT put_TempInAriaRinnovo(double newVal) override;
    HRESULT get_LimiteAltezzaRecuperatore(double* pVal) override;
    HRESULT put_LimiteAltezzaRecuperatore(double newVal) override;
    HRESULT get_TipoAltezzaLimite(SHORT* pVal) override;
    HRESULT put_TipoAltezzaLimite(SHORT newVal) override;
    HRESULT get_LimiteLunghezzaEsterna(double* pVal) override;
    HRESULT put_LimiteLunghezzaEsterna(double newVal) override;
    HRESULT get_CodiceDelPassoScelto(SHORT* pVal) override;
    HRESULT put_CodiceDelPassoScelto(SHORT newVal) override;
    HRESULT get_OpzioneSC(SHORT* pVal) override;
    HRESULT put_OpzioneSC(SHORT newVal) override;
    HRESULT get_OpzioneTV(SHORT* pVal) override;
    HRESULT put_OpzioneTV(SHORT newVal) override;
    HRESULT get_OpzioneRF(SHORT* pVal) override;
    HRESULT put_OpzioneRF(SHORT newVal) override;
    HRESULT get_OpzioneAZ(SHORT* pVal) override;
    HRESULT put_OpzioneAZ(SHORT newVal) override;
    HRESULT get_OpzioneCP(SHORT* pVal) override;
    HRESULT put_OpzioneCP(SHORT newVal) override;
    HRESULT get_OpzioneCS(SHORT* pVal) override;
    HRESULT put_OpzioneCS(SHORT newVal) override;
    HRESULT get_OpzioneNS(SHORT* pVal) override;
    HRESULT put_OpzioneNS(SHORT newVal) override;
    HRESULT get_MoltiplicatorePrezzi(double* pVal) override;
    HRESULT put_MoltiplicatorePrezzi(double newVal) override;
    HRESULT get_GruppoCommerciale(SHORT* pVal) override;
    HRESULT put_GruppoCommerciale(SHORT newVal) override;
    HRESULT get_NumeroApparecchiInSerie(SHORT* pVal) override;
    HRESULT put_NumeroApparecchiInSerie(SHORT newVal) override;
    HRESULT get_DataLunghezzaByPass(double* pVal) override;
    HRESULT put_DataLunghezzaByPass(double newVal) override;
    HRESULT get_LatoByPass(SHORT* pVal) override;
    HRESULT put_LatoByPass(SHORT newVal) override;
    HRESULT get_CodiceTipoByPass(SHORT* pVal) override;
    HRESULT put_CodiceTipoByPass(SHORT newVal) override;
    HRESULT get_ApparecchiModulari(SHORT* pVal) override;
    // Stores the value and clears ModularSwitch in the same call, for any value. After a put of 1
    // the property field holds 1 while the switch holds 0, so the two are not interchangeable.
    HRESULT put_ApparecchiModulari(SHORT newVal) override;
    HRESULT get_ScontoSerieK(double* pVal) override;
    HRESULT put_ScontoSerieK(double newVal) override;
    HRESULT get_ScontoSerieB(double* pVal) override;
    HRESULT put_ScontoSerieB(double newVal) override;
    HRESULT get_ScontoSerieF(double* pVal) override;
    HRESULT put_ScontoSerieF(double newVal) override;
    HRESULT get_ScontoSerieH(double* pVal) override;
    HRESULT put_ScontoSerieH(double newVal) override;
    HRESULT get_ScontoSerieC(double* pVal) override;
    HRESULT put_ScontoSerieC(double newVal) override;
    HRESULT get_ScontoSerieD(double* pVal) override;
    HRESULT put_ScontoSerieD(double newVal) override;
    HRESULT get_ScontoSerieS(double* pVal) override;
    HRESULT put_ScontoSerieS(double newVal) override;
    HRESULT get_ScontoModulari(double* pVal) override;
    HRESULT put_ScontoModulari(double newVal) override;
    HRESULT get_NumeroRecuperatori(SHORT Index, SHORT* pVal) override;
    HRESULT put_NumeroRecuperatori(SHORT Index, SHORT newVal) override;
    HRESULT get_CodiceSerie(SHORT Index, SHORT* pVal) override;
    HRESULT put_CodiceSerie(SHORT Index, SHORT newVal) override;
    HRESULT get_CodiceModello(SHORT Index, SHORT* pVal) override;
    HRESULT put_CodiceModello(SHORT Index, SHORT newVal) override;
    HRESULT get_CodicePasso(SHORT Index, SHORT* pVal) override;
    HRESULT put_CodicePasso(SHORT Index, SHORT newVal) override;
    HRESULT get_PerditaCarico(SHORT Index, double* pVal) override;
    HRESULT put_PerditaCarico(SHORT Index, double newVal) override;
    HRESULT get_Rendimento(SHORT Index, double* pVal) override;
    HRESULT put_Rendimento(SHORT Index, double newVal) override;
    HRESULT get_Potenza(SHORT Index, double* pVal) override;
    HRESULT put_Potenza(SHORT Index, double newVal) override;
    HRESULT get_TempRinnovoOut(SHORT Index, double* pVal) override;
    HRESULT put_TempRinnovoOut(SHORT Index, double newVal) override;
    HRESULT get_UReRinnovoOut(SHORT Index, double* pVal) override;
    HRESULT put_UReRinnovoOut(SHORT Index, double newVal) override;
    HRESULT get_DPaRinnovo(SHORT Index, double* pVal) override;
    HRESULT put_DPaRinnovo(SHORT Index, double newVal) override;
    HRESULT get_TempEspulsaOut(SHORT Index, double* pVal) override;
    HRESULT put_TempEspulsaOut(SHORT Index, double newVal) override;
    HRESULT get_UReEspulsaOut(SHORT Index, double* pVal) override;
    HRESULT put_UReEspulsaOut(SHORT Index, double newVal) override;
    HRESULT get_DPaEspulsa(SHORT Index, double* pVal) override;
    HRESULT put_DPaEspulsa(SHORT Index, double newVal) override;
    HRESULT get_LunghezzaAlettata(SHORT Index, double* pVal) override;
    HRESULT put_LunghezzaAlettata(SHORT Index, double newVal) override;
    HRESULT get_LunghezzaByPass(SHORT Index, double* pVal) override;
    HRESULT put_LunghezzaByPass(SHORT Index, double newVal) override;
    // Works the price out at each read as MoltiplicatorePrezzi * record price * NrApp_AHU, so a
    // value put into the slot has no effect on it. With OpzioneSC above 2 and n units, n above 1,
    // (n - 1) * 76 * multiplier * 3 comes off. For a record price of 1000, a multiplier of 1.5 and
    // 3 units: 4500 less 2 * 76 * 1.5 * 3 = 684 gives 3816. An Index outside the records gives
    // E_INVALIDARG and leaves *pVal alone.
    HRESULT get_Prezzo(SHORT Index, double* pVal) override;
    HRESULT put_Prezzo(SHORT Index, double newVal) override;
    // Derived at each read by passing the record's series and model codes to ModelArrangement. The
    // answer follows the record and not the value last put for that Index.
    HRESULT get_ModelloDoppio(SHORT Index, SHORT* pVal) override;
    HRESULT put_ModelloDoppio(SHORT Index, SHORT newVal) override;
    HRESULT get_OpzionePV(SHORT* pVal) override;
    HRESULT put_OpzionePV(SHORT newVal) override;
    HRESULT get_TemperatureRatio(SHORT Index, double* pVal) override;
    HRESULT put_TemperatureRatio(SHORT Index, double newVal) override;
    HRESULT get_LunghezzaTotale(SHORT Index, double* pVal) override;
    HRESULT put_LunghezzaTotale(SHORT Index, double newVal) override;
    HRESULT get_ScontoSerieInox(double* pVal) override;
    HRESULT put_ScontoSerieInox(double newVal) override;
    HRESULT get_VelocitaFrontaleRinnovo(SHORT Index, double* pVal) override;
    HRESULT put_VelocitaFrontaleRinnovo(SHORT Index, double newVal) override;
    HRESULT get_VelocitaFrontaleEspulsa(SHORT Index, double* pVal) override;
    HRESULT put_VelocitaFrontaleEspulsa(SHORT Index, double newVal) override;
    HRESULT SiglaModello(SHORT Index, BSTR* Nmodello) override;
    HRESULT SiglaPasso(SHORT Index, BSTR* Npasso) override;
    HRESULT SiglaValuta(BSTR* Nvaluta) override;
    HRESULT SiglaSerie(SHORT Index, BSTR* Nserie) override;
    HRESULT SiglaGruppo(BSTR* Ngruppo) override;
    HRESULT SiglaFinale(SHORT Index, BSTR* Nsigla) override;
    HRESULT get_OpzioneXS(SHORT* pVal) override;
    HRESULT put_OpzioneXS(SHORT newVal) override;
    // The inputs have to be in place before this call. Its end is also when Eta_dry_Qae_bal and
    // slot 0 of Eta_wet_Qar_bal_designT are filled, so their getters give 0 until a first
    // selection has got that far.
    HRESULT Selezione(SHORT* Nrec) override;
    HRESULT Deumidifica(SHORT Index, double* Dxu) override;
    HRESULT get_PercentFrostRinnovo(SHORT Index, double* pVal) override;
    HRESULT put_PercentFrostRinnovo(SHORT Index, double newVal) override;
    HRESULT get_PercentFrostEspulsa(SHORT Index, double* pVal) override;
    HRESULT put_PercentFrostEspulsa(SHORT Index, double newVal) override;
    HRESULT get_DxRinnovo(SHORT Index, double* pVal) override;
    HRESULT put_DxRinnovo(SHORT Index, double newVal) override;
    HRESULT get_DxEspulsa(SHORT Index, double* pVal) override;
    HRESULT put_DxEspulsa(SHORT Index, double newVal) override;
    HRESULT CalcolaPeso(SHORT Index, SHORT NrApparecchi, double* Peso) override;
    HRESULT PressDifferenzialeMax(SHORT Index, SHORT* StringIndex) override;
    HRESULT QuotaC(SHORT Index, double* C) override;
    HRESULT QuotaD(SHORT Index, double* D) override;
    HRESULT ParametriBypass(SHORT Index, SHORT Riga, double* valore) override;
    HRESULT get_ModoCalcolo(SHORT* pVal) override;
    HRESULT put_ModoCalcolo(SHORT newVal) override;
    HRESULT get_ModelloScelto(SHORT* pVal) override;
    HRESULT put_ModelloScelto(SHORT newVal) override;
    HRESULT get_LunghezzaScelta(double* pVal) override;
    HRESULT put_LunghezzaScelta(double newVal) override;
    HRESULT get_TipoLunghezzaScelta(SHORT* pVal) override;
    HRESULT put_TipoLunghezzaScelta(SHORT newVal) override;
    HRESULT get_OpzRFselected(SHORT Index, SHORT* pVal) override;
    HRESULT put_OpzRFselected(SHORT Index, SHORT newVal) override;
    HRESULT AltezzaModelloScelto(SHORT Index, double* Hext) override;
    HRESULT DiagonaleModelloScelto(SHORT Index, double* diagp) override;
    HRESULT ProfonditaModelloScelto(SHORT Index, double* profond) override;
    HRESULT get_Precision(SHORT* pVal) override;
    HRESULT put_Precision(SHORT newVal) override;
    HRESULT get_UmidRelRinnovoIN(double* pVal) override;
    HRESULT put_UmidRelRinnovoIN(double newVal) override;
    HRESULT get_PortataAriaEspulsa(double* pVal) override;
    HRESULT put_PortataAriaEspulsa(double newVal) override;
    HRESULT get_TempInAriaEspulsa(double* pVal) override;
    HRESULT put_TempInAriaEspulsa(double newVal) override;
    HRESULT get_UmidRelEspulsaIn(double* pVal) override;
    HRESULT put_UmidRelEspulsaIn(double newVal) override;
    HRESULT ReleaseNumber(SHORT Gruppo, SHORT* num_rele) override;
    HRESULT Lungh_BP(SHORT k_serie, SHORT k_modello, SHORT k_passo, SHORT OpzRF, double Q, double LuExt,
                     SHORT k_BPtipo, double LBdata, SHORT Gruppo, double* LuAl) override;
    // The parameters f_trsp and f_cambio carry the names of two fields. In a definition that keeps
    // these names the bare name means the argument, and the field is reached only through this->.
    HRESULT PriceCalc(SHORT k_gruppo, SHORT k_mate, SHORT k_serie, SHORT k_modulari, SHORT k_modello,
                      SHORT k_passo, SHORT k_TeRange, SHORT NrMod_PM, SHORT OpzSC, SHORT OpzTV, SHORT OpzRF,
                      SHORT OpzXS, SHORT OpzPV, SHORT OpzAZ, SHORT OpzCP, SHORT OpzCS, SHORT OpzNS,
                      SHORT k_BP, double LB, double Sconto, double Molt, double LuExt, SHORT TipoFianco,
                      SHORT Installazione, SHORT NoUn, double f_trsp, double f_cambio,
                      double* Prezzo) override;
    HRESULT get_ScontoEffettivo(SHORT Index, double* pVal) override;
    HRESULT put_ScontoEffettivo(SHORT Index, double newVal) override;
    HRESULT get_NumeroDiSerrande(SHORT* pVal) override;
    HRESULT put_NumeroDiSerrande(SHORT newVal) override;
    HRESULT get_OpzAZselected(SHORT Index, SHORT* pVal) override;
    HRESULT put_OpzAZselected(SHORT Index, SHORT newVal) override;
    HRESULT PassoEsiste(SHORT k_serie, SHORT k_modello, SHORT k_passo, SHORT k_mate, SHORT* OK) override;
    HRESULT get_OpzioneOspedale(SHORT* pVal) override;
    HRESULT put_OpzioneOspedale(SHORT newVal) override;
    HRESULT DefrostBP(double LuAl, double Qar, double Qae, double* Qbp) override;
    HRESULT get_MixTemperature(double* pVal) override;
    HRESULT put_MixTemperature(double newVal) override;
    HRESULT get_RecOutTemp(double* pVal) override;
    HRESULT put_RecOutTemp(double newVal) override;
    HRESULT get_anno_DLL(SHORT* pVal) override;
    HRESULT put_anno_DLL(SHORT newVal) override;
    HRESULT get_mese_DLL(SHORT* pVal) override;
    HRESULT put_mese_DLL(SHORT newVal) override;
    HRESULT get_giorno_DLL(SHORT* pVal) override;
    HRESULT put_giorno_DLL(SHORT newVal) override;
    HRESULT get_EtaDry(SHORT Index, double* pVal) override;
    HRESULT put_EtaDry(SHORT Index, double newVal) override;
    HRESULT get_RTdry(SHORT Index, double* pVal) override;
    HRESULT put_RTdry(SHORT Index, double newVal) override;
    HRESULT get_TempStartFrost(SHORT Index, double* pVal) override;
    HRESULT put_TempStartFrost(SHORT Index, double newVal) override;
    HRESULT get_PermessoPassiEstesi(SHORT* pVal) override;
    HRESULT put_PermessoPassiEstesi(SHORT newVal) override;
    HRESULT get_TipoRendimentoMin(SHORT* pVal) override;
    HRESULT put_TipoRendimentoMin(SHORT newVal) override;
    HRESULT get_ScontoSerieZ(double* pVal) override;
    HRESULT put_ScontoSerieZ(double newVal) override;
    HRESULT get_PotenzaSensibile(SHORT Index, double* pVal) override;
    HRESULT put_PotenzaSensibile(SHORT Index, double newVal) override;
    HRESULT CostoSerranda_Z(SHORT k_gruppo, SHORT k_modello, double LuAl, double LB, SHORT k_BPtipo,
                            double* CoSe) override;
    HRESULT PrezzoSerranda_Z(SHORT k_gruppo, SHORT k_modello, double LuAl, double LB, SHORT k_BPtipo,
                             double Sconto, double* PrSe) override;
    HRESULT ValoriDeiModulari(SHORT k_modello, SHORT item, double* valore) override;
    HRESULT LunghezzaMaxPiastre(SHORT k_serie, SHORT k_mate, SHORT k_model, SHORT k_passo, SHORT k_BP,
                                SHORT OpzAZ, SHORT OpzRF, SHORT OpzXS, SHORT CodeFianco,
                                double* LuExtMax) override;
    HRESULT get_OpzioneCD(SHORT* pVal) override;
    HRESULT put_OpzioneCD(SHORT newVal) override;
    HRESULT get_OpzioneFiancoSelected(SHORT Index, SHORT* pVal) override;
    HRESULT put_OpzioneFiancoSelected(SHORT Index, SHORT newVal) override;
    // Reads record 0 and not the field its put writes, so a put followed by a get returns the
    // record's value. Having no Index, it gives no access to the flag of later records.
    HRESULT get_TipoFiancoChanged(SHORT* pVal) override;
    HRESULT put_TipoFiancoChanged(SHORT newVal) override;
    HRESULT get_OpzioneFiancoCliente(SHORT* pVal) override;
    HRESULT put_OpzioneFiancoCliente(SHORT newVal) override;
    HRESULT get_OpzioneCDselected(SHORT Index, SHORT* pVal) override;
    HRESULT put_OpzioneCDselected(SHORT Index, SHORT newVal) override;
    HRESULT get_IsWesp(SHORT* pVal) override;
    HRESULT put_IsWesp(SHORT newVal) override;
    HRESULT get_SerrandaVerniciata(SHORT* pVal) override;
    HRESULT put_SerrandaVerniciata(SHORT newVal) override;
    // Only code 1 goes from altitude to pressure. The other codes go from pressure to altitude,
    // and one that is not 2, 3 or 5 has valueIn read as Pa. Code 1 with 0 m gives 1013.25 mbar.
    // Code 2 with 1013.25 gives 0.008 m and not 0, because the search ends with a step of 0.008 m
    // and returns the upper end of the last interval. Compare results with a tolerance of at least
    // that step.
    HRESULT AltitudePressAmb(SHORT code, double valueIn, double* valueOut) override;
    HRESULT get_SafetyFactor(double* pVal) override;
    HRESULT put_SafetyFactor(double newVal) override;
    HRESULT ValoriTabEurovent(SHORT k_serie, SHORT k_modello, SHORT k_passo, double DPaTarget,
                              double Qstd_perF, double* Qa) override;
    HRESULT get_EtaInTabEurovent(double* pVal) override;
    HRESULT put_EtaInTabEurovent(double newVal) override;
    HRESULT get_ScontoSerieA(double* pVal) override;
    HRESULT put_ScontoSerieA(double newVal) override;
    HRESULT get_ExtraAirOpeningPrice(SHORT* pVal) override;
    HRESULT put_ExtraAirOpeningPrice(SHORT newVal) override;
    HRESULT get_CalcCOP_DPa(SHORT Index, double* pVal) override;
    HRESULT put_CalcCOP_DPa(SHORT Index, double newVal) override;
    HRESULT get_CalcCOP(SHORT Index, double* pVal) override;
    HRESULT put_CalcCOP(SHORT Index, double newVal) override;
    HRESULT get_CalcCOP_H(SHORT Index, SHORT* pVal) override;
    HRESULT put_CalcCOP_H(SHORT Index, SHORT newVal) override;
    HRESULT get_CalcCOP_Eff(SHORT Index, double* pVal) override;
    HRESULT put_CalcCOP_Eff(SHORT Index, double newVal) override;
    HRESULT get_CalcCOP_Potv(SHORT Index, double* pVal) override;
    HRESULT put_CalcCOP_Potv(SHORT Index, double newVal) override;
    HRESULT get_CalcCOP_DryEta(SHORT Index, double* pVal) override;
    HRESULT put_CalcCOP_DryEta(SHORT Index, double newVal) override;
    HRESULT get_CalcCOP_Pot(SHORT Index, double* pVal) override;
    HRESULT put_CalcCOP_Pot(SHORT Index, double newVal) override;
    HRESULT get_DeltaLungh(SHORT* pVal) override;
    HRESULT put_DeltaLungh(SHORT newVal) override;
    HRESULT get_NumeroModuli(SHORT Index, SHORT* pVal) override;
    HRESULT put_NumeroModuli(SHORT Index, SHORT newVal) override;
    // Packs the release date held in the engine state into one number, year first, as (year * 100
    // + month) * 100 + day. Month 5 and day 7 therefore end in 0507, and a later date always gives
    // a larger number. The fields anno_DLL, mese_DLL and giorno_DLL play no part in it.
    HRESULT CallVersion(double* pVal) override;
    HRESULT NrApparecchi(SHORT k_serie, SHORT k_mate, SHORT k_model, SHORT k_passo, SHORT k_BP, SHORT OpzAZ,
                         SHORT OpzRF, SHORT OpzXS, SHORT CodeFianco, double LuScelta, SHORT* Nr) override;
    HRESULT get_NrApp_AHU(SHORT* pVal) override;
    HRESULT put_NrApp_AHU(SHORT newVal) override;
    HRESULT get_FiancoForzato(SHORT* pVal) override;
    HRESULT put_FiancoForzato(SHORT newVal) override;
    HRESULT put_EffUmid(double newVal) override;
    HRESULT get_DP_ByPass(SHORT Index, double* pVal) override;
    HRESULT put_DP_ByPass(SHORT Index, double newVal) override;
    HRESULT FiancoRinforzo(SHORT k_serie, SHORT k_model, SHORT k_passo, SHORT k_BP, SHORT OpzAZ, SHORT OpzRF,
                           SHORT OpzXS, SHORT CodeFianco, double LuExt, SHORT* pVal) override;
    // Takes pat in mbar and both EffUmid and Ui in percent. The enthalpy of the inlet air is held
    // constant while the temperature drops by EffUmid percent of the distance from Ti to the wet
    // bulb: with Ti 30, a wet bulb of 20 and 80 percent, 30 - 10 * 80 / 100 = 22. The outlet
    // humidity is then found from that temperature and the same enthalpy. A cod of 0 returns the
    // temperature and 1 the humidity; any other returns S_OK with *kval_out untouched.
    HRESULT AdiabaticCooling(SHORT cod, double pat, double EffUmid, double Ti, double Ui,
                             double* kval_out) override;
    HRESULT get_Calc_DryEta_bal_designT(SHORT Index, double* pVal) override;
    HRESULT put_Calc_DryEta_bal_designT(SHORT Index, double newVal) override;
    // Discards its argument and stores 0, yet returns S_OK, so the caller cannot tell from the
    // result that the request was not taken up.
    HRESULT put_PermessoSerieLeA(SHORT newVal) override;
    HRESULT get_DPr_std(SHORT Index, double* pVal) override;
    HRESULT get_DPe_std(SHORT Index, double* pVal) override;
    HRESULT put_Opz_AF(SHORT newVal) override;
    HRESULT put_beta(SHORT newVal) override;
    // Has no argument to say which lookup it refers to. Read it straight after the
    // ValoriTabEurovent call it belongs to, since the next lookup may replace the value.
    HRESULT get_EuroEtaWet(double* pVal) override;
    HRESULT put_ScontoSerieZH(double newVal) override;
    HRESULT put_DivisioneDueModuli(SHORT newVal) override;
    HRESULT put_Erp(SHORT newVal) override;
    HRESULT put_Taglio(double newVal) override;
    // Returns the same fixed text whatever the state of the object. The string is newly allocated
    // by SysAllocString on each call and belongs to the caller, who releases it with
    // SysFreeString. If the allocation fails the result is E_OUTOFMEMORY and *pVal keeps its old
    // content.
    HRESULT sigla_tovra(BSTR* pVal) override;
    HRESULT get_TaglioDimensionamento(SHORT Index, double* pVal) override;
    // Reads record 0 directly, so it follows any later change to the shared records.
    HRESULT get_P_mm(double* pVal) override;
    // Reads the copy kept in this object, unlike get_P_mm. Once the records change, for instance
    // through another object, the two getters can describe different selections.
    HRESULT get_Eta_dry_Qae_bal(double* pVal) override;
    HRESULT put_ScMo(SHORT newVal) override;
    // An Index outside 0 to 3 still returns S_OK, where get_Prezzo would report E_INVALIDARG for
    // an index outside its range. The caller should set *pVal beforehand if it has to recognise
    // that case.
    HRESULT get_Eta_wet_Qar_bal_designT(SHORT Index, double* pVal) override;
    HRESULT put_OrigineCliente(SHORT newVal) override;
    HRESULT get_NewGeo_SERIE_E(double dTaglio, SHORT Mod, SHORT Index, double* pVal) override;
    HRESULT NewVelocitaSerranda(SHORT k_modello, SHORT k_serie, SHORT NoUn, SHORT NrApp_AHU, double LB,
                                double dTaglio, double* Vserr) override;
    HRESULT put_Sconto_F07_12(double newVal) override;
    HRESULT put_Sconto_F14_16(double newVal) override;
    HRESULT put_Sconto_F18_24(double newVal) override;
    HRESULT put_Sconto_B03_06(double newVal) override;
    HRESULT put_Sconto_Z07_12(double newVal) override;
    HRESULT put_Sconto_E0706_1211(double newVal) override;
    HRESULT put_Sconto_Z14_17(double newVal) override;
    HRESULT put_Sconto_E1413_1614(double newVal) override;
    HRESULT put_Sconto_Z18_24(double newVal) override;
    HRESULT put_Sconto_E1816_2422(double newVal) override;
    HRESULT put_Sconto_A03_06(double newVal) override;
    HRESULT get_PesoTotale(SHORT Index, double* pVal) override;
    // Index 0 gives 21 and 1 to 3 give 0. Any other Index returns S_OK without writing, so *pVal
    // keeps what the caller had in it.
    HRESULT get_Versione_Ostrel(SHORT Index, SHORT* pVal) override;
    HRESULT put_DP_diff_int(double newVal) override;
    HRESULT get_DP_diff_incremento(SHORT Index, double* pVal) override;
    // The caller passes a fraction to add, and the stored divisor is 1 plus that fraction: 0.25 is
    // kept as 1.25. newVal must not be -1, which would make the divisor 0.
    HRESULT put_f_trsp(double newVal) override;
    HRESULT put_f_cambio(double newVal) override;

    // Sets every field of the 500 module-wide records to 0 but those the
    // engine writes for each record it stores.
    static void ClearResults();

    // 1 - SafetyFactor / 100 for a safety factor within -50..50 percent;
    // otherwise the factor is reset to 0 and the multiplier is 1.
    double GetSafetyMultiplier();

    // Inputs. Every one starts at 0 but the size-band discounts (0 by rule)
    // and the two price divisors f_trsp and f_cambio, which start at 1 so
    // that an unset one gives no division by zero (a put of 0 into f_trsp
    // stores 1 too).
    SHORT CodiceCliente = 0;
    SHORT SelezioneVerifica = 0;
    // AltitudePressAmb does not fill this field or AltitudineSulMare. It answers only through its
    // output argument, and a caller who wants the converted value used as an input has to put it.
    double PressioneAtmosferica = 0;
    double AltitudineSulMare = 0;
    SHORT SerieScelta = 0;
    SHORT TemperatureRange = 0;
    SHORT Materiale = 0;
    double MaxPerditaCaricoAmmessa = 0;
    double RendimentoMinimo = 0;
    double PortataAriaRinnovo = 0;
    double TempInAriaRinnovo = 0;
    double LimiteAltezzaRecuperatore = 0;
    SHORT TipoAltezzaLimite = 0;
    double LimiteLunghezzaEsterna = 0;
    SHORT CodiceDelPassoScelto = 0;
    // In get_Prezzo this is compared as a number: 3 and above bring the deduction for several
    // units, 2 and below do not.
    SHORT OpzioneSC = 0;
    SHORT OpzioneTV = 0;
    SHORT OpzioneRF = 0;
    SHORT OpzioneAZ = 0;
    SHORT OpzioneCP = 0;
    SHORT OpzioneCS = 0;
    SHORT OpzioneNS = 0;
    // Scales the deduction in get_Prezzo as well as the price, so doubling it doubles the final
    // figure. While it is still at its starting 0, each price reads as 0.
    double MoltiplicatorePrezzi = 0;
    SHORT GruppoCommerciale = 0;
    SHORT NumeroApparecchiInSerie = 0;
    double DataLunghezzaByPass = 0;
    SHORT LatoByPass = 0;
    SHORT CodiceTipoByPass = 0;
    SHORT ApparecchiModulari = 0;
    double ScontoSerieK = 0;
    double ScontoSerieB = 0;
    double ScontoSerieF = 0;
    double ScontoSerieH = 0;
    double ScontoSerieC = 0;
    double ScontoSerieD = 0;
    double ScontoSerieS = 0;
    double ScontoModulari = 0;
    SHORT OpzionePV = 0;
    double ScontoSerieInox = 0;
    SHORT OpzioneXS = 0;
    SHORT ModoCalcolo = 0;
    SHORT ModelloScelto = 0;
    double LunghezzaScelta = 0;
    SHORT TipoLunghezzaScelta = 0;
    SHORT Precision = 0;
    double UmidRelRinnovoIN = 0;
    double PortataAriaEspulsa = 0;
    double TempInAriaEspulsa = 0;
    double UmidRelEspulsaIn = 0;
    SHORT NumeroDiSerrande = 0;
    SHORT OpzioneOspedale = 0;
    double MixTemperature = 0;
    double RecOutTemp = 0;
    // A plain caller-set value. Changing it does not alter what CallVersion reports, which comes
    // from the engine state.
    SHORT anno_DLL = 0;
    SHORT mese_DLL = 0;
    SHORT giorno_DLL = 0;
    SHORT PermessoPassiEstesi = 0;
    SHORT TipoRendimentoMin = 0;
    double ScontoSerieZ = 0;
    SHORT OpzioneCD = 0;
    SHORT OpzioneFiancoCliente = 0;
    SHORT IsWesp = 0;
    SHORT SerrandaVerniciata = 0;
    // The limit of -50 to 50 is applied when GetSafetyMultiplier runs and not when the value is
    // put. Both ends are allowed: 50 gives 0.5 and -50 gives 1.5, while 20 gives 0.8. A value such
    // as 60, or a NaN, which fails both comparisons, is overwritten with 0 here, so that call
    // changes the input as well as returning 1.
    double SafetyFactor = 0;
    double EtaInTabEurovent = 0;
    double ScontoSerieA = 0;
    SHORT ExtraAirOpeningPrice = 0;
    SHORT DeltaLungh = 0;
    // The number of units in get_Prezzo. At 0 the price is 0, and at 1 there is no deduction since
    // nothing lies beyond the first unit. The product (n - 1) * 76 is computed in int, which holds
    // it for any SHORT.
    SHORT NrApp_AHU = 0;
    SHORT FiancoForzato = 0;
    // Separate from the argument of the same name in AdiabaticCooling, which uses only what is
    // passed to it and never this field.
    double EffUmid = 0;
    // Stays 0 through its put, so a calculation that tests it sees no permission unless code
    // writes the field directly.
    SHORT PermessoSerieLeA = 0;
    SHORT Opz_AF = 0;
    SHORT beta = 0;
    double ScontoSerieZH = 0;
    SHORT DivisioneDueModuli = 0;
    SHORT Erp = 0;
    double Taglio = 0;
    SHORT ScMo = 0;
    SHORT OrigineCliente = 0;
    double Sconto_F07_12 = 0;
    double Sconto_F14_16 = 0;
    double Sconto_F18_24 = 0;
    double Sconto_B03_06 = 0;
    double Sconto_Z07_12 = 0;
    double Sconto_E0706_1211 = 0;
    double Sconto_Z14_17 = 0;
    double Sconto_E1413_1614 = 0;
    double Sconto_Z18_24 = 0;
    double Sconto_E1816_2422 = 0;
    double Sconto_A03_06 = 0;
    double DP_diff_int = 0;
    // Holds the value after the 1 has been added, so it is used as a divisor as it stands; adding
    // 1 again would count it twice. The starting 1 matches a put of 0 and leaves a divided price
    // unchanged.
    double f_trsp = 1.0;
    double f_cambio = 1.0;

    // The modular switch the calculations consult; the put of
    // ApparecchiModulari sets it to 0 and nothing sets it otherwise.
    SHORT ModularSwitch = 0;

    // Per-slot copies of the result properties that have a put.
    SHORT SlotNumeroRecuperatori[4] = {};
    // Valid slots are 0 to 3, a much smaller range than that of the records, so passing
    // IsRecordIndex is not enough to index these arrays: 10 can be a good record index and still
    // lie outside them. Index is a signed SHORT, so a check needs both the lower and the upper
    // bound.
    SHORT SlotCodiceSerie[4] = {};
    SHORT SlotCodiceModello[4] = {};
    SHORT SlotCodicePasso[4] = {};
    double SlotPerditaCarico[4] = {};
    double SlotRendimento[4] = {};
    double SlotPotenza[4] = {};
    double SlotTempRinnovoOut[4] = {};
    double SlotUReRinnovoOut[4] = {};
    double SlotDPaRinnovo[4] = {};
    double SlotTempEspulsaOut[4] = {};
    double SlotUReEspulsaOut[4] = {};
    double SlotDPaEspulsa[4] = {};
    double SlotLunghezzaAlettata[4] = {};
    double SlotLunghezzaByPass[4] = {};
    double SlotPrezzo[4] = {};
    // Filled only by direct storage; the arrangement that get_ModelloDoppio returns is computed
    // from the record and is not written back here.
    SHORT SlotModelloDoppio[4] = {};
    double SlotTemperatureRatio[4] = {};
    double SlotLunghezzaTotale[4] = {};
    double SlotVelocitaFrontaleRinnovo[4] = {};
    double SlotVelocitaFrontaleEspulsa[4] = {};
    double SlotPercentFrostRinnovo[4] = {};
    double SlotPercentFrostEspulsa[4] = {};
    double SlotDxRinnovo[4] = {};
    double SlotDxEspulsa[4] = {};
    SHORT SlotOpzRFselected[4] = {};
    double SlotScontoEffettivo[4] = {};
    SHORT SlotOpzAZselected[4] = {};
    double SlotEtaDry[4] = {};
    double SlotRTdry[4] = {};
    double SlotTempStartFrost[4] = {};
    double SlotPotenzaSensibile[4] = {};
    SHORT SlotOpzioneFiancoSelected[4] = {};
    SHORT SlotOpzioneCDselected[4] = {};
    double SlotCalcCOP_DPa[4] = {};
    double SlotCalcCOP[4] = {};
    SHORT SlotCalcCOP_H[4] = {};
    double SlotCalcCOP_Eff[4] = {};
    double SlotCalcCOP_Potv[4] = {};
    double SlotCalcCOP_DryEta[4] = {};
    double SlotCalcCOP_Pot[4] = {};
    SHORT SlotNumeroModuli[4] = {};
    double SlotDP_ByPass[4] = {};
    double SlotCalc_DryEta_bal_designT[4] = {};
    // The put of TipoFiancoChanged (no Index) stores here; nothing reads it.
    SHORT TipoFiancoChanged = 0;
    // Copies of record 0 written at the end of a selection.
    double Eta_dry_Qae_bal = 0;
    // Four slots match the Index range its getter accepts. If the size changes, the bound of 4 in
    // get_Eta_wet_Qar_bal_designT has to change with it, or the getter would read past the end or
    // leave slots out of reach.
    double Eta_wet_Qar_bal_designT[4] = {};
    // Wet efficiency found by the last Eurovent table lookup.
    double EuroEtaWet = 0;
};

} // namespace ostrel
