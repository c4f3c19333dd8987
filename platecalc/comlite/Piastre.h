/*
 * Gives COM clients one fixed table of calls for storing values in an object, reading values back
 * and asking it for calculations; it holds no data and no code. A client built in C++ reaches a
 * member by its position in the table, while a scripting client goes through IDispatch::Invoke
 * with the dispatch identifier, so both position and number are part of the contract. Values pass
 * through get and put pairs, or through a get or a put alone. The other members hand back one
 * result through a pointer in last place. Nothing in the signatures enforces an order of calls.
 */
#pragma once
// The dual interface IPiastre of class Piastre: after the seven slots of
// IDispatch, its members in ascending dispatch identifier, a property's get
// before its put. A get returns its value through the last parameter, a put
// takes it as the last; an indexed property takes Index first. Every member
// returns S_OK; text outputs are new BSTRs the caller frees.

#include "platecalc/comlite/ComLite.h"

namespace ostrel {

// Slots 0 to 6 belong to IDispatch and the 298 members here fill slots 7 to 304. With 8-byte
// pointers the first getter therefore sits at byte 7 * 8 = 56 of the table. Built clients carry
// such offsets in their machine code, so inserting, removing or moving a member shifts each later
// one, and the client then calls a different function with no message from the compiler. By the
// rules of COM a published interface stays as it is, and additions go into a new interface with
// its own identifier.
struct IPiastre : IDispatch {
    // The trailing number is the dispatch identifier. A get and its put share it, and Invoke tells
    // them apart by its flags, DISPATCH_PROPERTYGET for the read and DISPATCH_PROPERTYPUT for the
    // write. In the table they are two separate slots, here 7 and 8.
    virtual HRESULT get_CodiceCliente(SHORT* pVal) = 0;                             // 1
    virtual HRESULT put_CodiceCliente(SHORT newVal) = 0;                            // 1
    virtual HRESULT get_SelezioneVerifica(SHORT* pVal) = 0;                         // 2
    // SHORT is a signed 16-bit number. In a direct C++ call a larger integer is cut to fit without
    // an error, so 40000 arrives as -25536; range checks belong before the conversion, because the
    // callee can no longer tell the two apart.
    virtual HRESULT put_SelezioneVerifica(SHORT newVal) = 0;                        // 2
    virtual HRESULT get_PressioneAtmosferica(double* pVal) = 0;                     // 3
    virtual HRESULT put_PressioneAtmosferica(double newVal) = 0;                    // 3
    virtual HRESULT get_AltitudineSulMare(double* pVal) = 0;                        // 4
    virtual HRESULT put_AltitudineSulMare(double newVal) = 0;                       // 4
    // For comparison, the series number in SeriesAdmissibility runs from 0 to 12. There 0 tries
    // several series, each under its own rule, 1 to 12 asks for that one, and any other number is
    // turned down with nothing admitted.
    virtual HRESULT get_SerieScelta(SHORT* pVal) = 0;                               // 5
    virtual HRESULT put_SerieScelta(SHORT newVal) = 0;                              // 5
    // In the engine's Serie2Allowed a temperatureRange above 1 rules out series 2, unless
    // opzioneOspedale is 1.
    virtual HRESULT get_TemperatureRange(SHORT* pVal) = 0;                          // 6
    virtual HRESULT put_TemperatureRange(SHORT newVal) = 0;                         // 6
    // The engine's materiale has two roles in SeriesAdmissibility. The value 4 leads to series 5
    // alone, whatever series was asked for, and 1 to 3 lead to the other paths; 0 or 5 makes it
    // return false. For a requested series 4, 5, 8 or 11 the same number is also used as the model
    // number, so materiale 2 gives the range 2 to 2.
    virtual HRESULT get_Materiale(SHORT* pVal) = 0;                                 // 7
    virtual HRESULT put_Materiale(SHORT newVal) = 0;                                // 7
    virtual HRESULT get_MaxPerditaCaricoAmmessa(double* pVal) = 0;                  // 8
    virtual HRESULT put_MaxPerditaCaricoAmmessa(double newVal) = 0;                 // 8
    virtual HRESULT get_RendimentoMinimo(double* pVal) = 0;                         // 9
    virtual HRESULT put_RendimentoMinimo(double newVal) = 0;                        // 9
    virtual HRESULT get_PortataAriaRinnovo(double* pVal) = 0;                       // 10
    virtual HRESULT put_PortataAriaRinnovo(double newVal) = 0;                      // 10
    // Identifiers jump from 10 to 12 here, but the table has no hole: the previous put is slot 26
    // and this getter is slot 27. A slot has to be found by counting declarations, not worked out
    // from the identifier. The same goes for each later jump, such as 12 to 18 or 87 to 94.
    virtual HRESULT get_TempInAriaRinnovo(double* pVal) = 0;                        // 12
    virtual HRESULT put_TempInAriaRinnovo(double newVal) = 0;                       // 12
    // The height limit that SeriesAdmissibility works on is signed. A positive one asks for a
    // model of exactly that dimension, a negative one sets a ceiling at its absolute value, and 0
    // sets no limit. Dropping the sign on the way would thus turn a ceiling into a demand for an
    // exact match.
    virtual HRESULT get_LimiteAltezzaRecuperatore(double* pVal) = 0;                // 18
    virtual HRESULT put_LimiteAltezzaRecuperatore(double newVal) = 0;               // 18
    virtual HRESULT get_TipoAltezzaLimite(SHORT* pVal) = 0;                         // 19
    virtual HRESULT put_TipoAltezzaLimite(SHORT newVal) = 0;                        // 19
    virtual HRESULT get_LimiteLunghezzaEsterna(double* pVal) = 0;                   // 20
    virtual HRESULT put_LimiteLunghezzaEsterna(double newVal) = 0;                  // 20
    virtual HRESULT get_CodiceDelPassoScelto(SHORT* pVal) = 0;                      // 21
    virtual HRESULT put_CodiceDelPassoScelto(SHORT newVal) = 0;                     // 21
    virtual HRESULT get_OpzioneSC(SHORT* pVal) = 0;                                 // 22
    virtual HRESULT put_OpzioneSC(SHORT newVal) = 0;                                // 22
    virtual HRESULT get_OpzioneTV(SHORT* pVal) = 0;                                 // 23
    virtual HRESULT put_OpzioneTV(SHORT newVal) = 0;                                // 23
    // The admissibility rules compare their options with 1 and with nothing else. A client that
    // passes True as a SHORT delivers -1, the value of VARIANT_TRUE, and such a comparison takes
    // -1 as not chosen, just like 0 or 2.
    virtual HRESULT get_OpzioneRF(SHORT* pVal) = 0;                                 // 24
    virtual HRESULT put_OpzioneRF(SHORT newVal) = 0;                                // 24
    virtual HRESULT get_OpzioneAZ(SHORT* pVal) = 0;                                 // 26
    virtual HRESULT put_OpzioneAZ(SHORT newVal) = 0;                                // 26
    // An opzioneCP of 1 limits model numbers in SeriesAdmissibility. CapAtSeven lowers the end of
    // a range to 7, and a requested series 9 ends at model 5 instead of 11.
    virtual HRESULT get_OpzioneCP(SHORT* pVal) = 0;                                 // 27
    virtual HRESULT put_OpzioneCP(SHORT newVal) = 0;                                // 27
    virtual HRESULT get_OpzioneCS(SHORT* pVal) = 0;                                 // 28
    virtual HRESULT put_OpzioneCS(SHORT newVal) = 0;                                // 28
    virtual HRESULT get_OpzioneNS(SHORT* pVal) = 0;                                 // 29
    virtual HRESULT put_OpzioneNS(SHORT newVal) = 0;                                // 29
    virtual HRESULT get_MoltiplicatorePrezzi(double* pVal) = 0;                     // 30
    virtual HRESULT put_MoltiplicatorePrezzi(double newVal) = 0;                    // 30
    virtual HRESULT get_GruppoCommerciale(SHORT* pVal) = 0;                         // 31
    virtual HRESULT put_GruppoCommerciale(SHORT newVal) = 0;                        // 31
    virtual HRESULT get_NumeroApparecchiInSerie(SHORT* pVal) = 0;                   // 32
    virtual HRESULT put_NumeroApparecchiInSerie(SHORT newVal) = 0;                  // 32
    virtual HRESULT get_DataLunghezzaByPass(double* pVal) = 0;                      // 33
    virtual HRESULT put_DataLunghezzaByPass(double newVal) = 0;                     // 33
    virtual HRESULT get_LatoByPass(SHORT* pVal) = 0;                                // 34
    virtual HRESULT put_LatoByPass(SHORT newVal) = 0;                               // 34
    // The engine's byPassKind is a list of codes, not a scale: Serie12Allowed turns down 3, 4 and
    // 20 to 25 and lets the numbers between them, such as 5 or 19, go on to its next test. Code
    // that compares such a value by greater or less would group the wrong codes.
    virtual HRESULT get_CodiceTipoByPass(SHORT* pVal) = 0;                          // 35
    virtual HRESULT put_CodiceTipoByPass(SHORT newVal) = 0;                         // 35
    virtual HRESULT get_ApparecchiModulari(SHORT* pVal) = 0;                        // 37
    virtual HRESULT put_ApparecchiModulari(SHORT newVal) = 0;                       // 37
    // The eight pairs from 38 to 45 have identical signatures. Exchanging two of them still
    // compiles, and existing clients would then write one discount into the place of another, so
    // their order needs checking by identifier whenever this part is edited.
    virtual HRESULT get_ScontoSerieK(double* pVal) = 0;                             // 38
    virtual HRESULT put_ScontoSerieK(double newVal) = 0;                            // 38
    virtual HRESULT get_ScontoSerieB(double* pVal) = 0;                             // 39
    virtual HRESULT put_ScontoSerieB(double newVal) = 0;                            // 39
    virtual HRESULT get_ScontoSerieF(double* pVal) = 0;                             // 40
    virtual HRESULT put_ScontoSerieF(double newVal) = 0;                            // 40
    virtual HRESULT get_ScontoSerieH(double* pVal) = 0;                             // 41
    virtual HRESULT put_ScontoSerieH(double newVal) = 0;                            // 41
    virtual HRESULT get_ScontoSerieC(double* pVal) = 0;                             // 42
    virtual HRESULT put_ScontoSerieC(double newVal) = 0;                            // 42
    virtual HRESULT get_ScontoSerieD(double* pVal) = 0;                             // 43
    virtual HRESULT put_ScontoSerieD(double newVal) = 0;                            // 43
    virtual HRESULT get_ScontoSerieS(double* pVal) = 0;                             // 44
    virtual HRESULT put_ScontoSerieS(double newVal) = 0;                            // 44
    virtual HRESULT get_ScontoModulari(double* pVal) = 0;                           // 45
    virtual HRESULT put_ScontoModulari(double newVal) = 0;                          // 45
    // First of the members that take an Index. Invoke receives arguments in reverse, so for a put
    // of value 5 at Index 2, rgvarg[0] holds 5, named DISPID_PROPERTYPUT, and rgvarg[1] holds 2. A
    // dispatcher that reads them in declaration order would store 2 at Index 5.
    virtual HRESULT get_NumeroRecuperatori(SHORT Index, SHORT* pVal) = 0;           // 46
    virtual HRESULT put_NumeroRecuperatori(SHORT Index, SHORT newVal) = 0;          // 46
    virtual HRESULT get_CodiceSerie(SHORT Index, SHORT* pVal) = 0;                  // 47
    virtual HRESULT put_CodiceSerie(SHORT Index, SHORT newVal) = 0;                 // 47
    virtual HRESULT get_CodiceModello(SHORT Index, SHORT* pVal) = 0;                // 48
    virtual HRESULT put_CodiceModello(SHORT Index, SHORT newVal) = 0;               // 48
    virtual HRESULT get_CodicePasso(SHORT Index, SHORT* pVal) = 0;                  // 49
    virtual HRESULT put_CodicePasso(SHORT Index, SHORT newVal) = 0;                 // 49
    virtual HRESULT get_PerditaCarico(SHORT Index, double* pVal) = 0;               // 50
    virtual HRESULT put_PerditaCarico(SHORT Index, double newVal) = 0;              // 50
    virtual HRESULT get_Rendimento(SHORT Index, double* pVal) = 0;                  // 51
    virtual HRESULT put_Rendimento(SHORT Index, double newVal) = 0;                 // 51
    virtual HRESULT get_Potenza(SHORT Index, double* pVal) = 0;                     // 52
    virtual HRESULT put_Potenza(SHORT Index, double newVal) = 0;                    // 52
    virtual HRESULT get_TempRinnovoOut(SHORT Index, double* pVal) = 0;              // 53
    virtual HRESULT put_TempRinnovoOut(SHORT Index, double newVal) = 0;             // 53
    virtual HRESULT get_UReRinnovoOut(SHORT Index, double* pVal) = 0;               // 54
    virtual HRESULT put_UReRinnovoOut(SHORT Index, double newVal) = 0;              // 54
    virtual HRESULT get_DPaRinnovo(SHORT Index, double* pVal) = 0;                  // 55
    virtual HRESULT put_DPaRinnovo(SHORT Index, double newVal) = 0;                 // 55
    virtual HRESULT get_TempEspulsaOut(SHORT Index, double* pVal) = 0;              // 56
    virtual HRESULT put_TempEspulsaOut(SHORT Index, double newVal) = 0;             // 56
    virtual HRESULT get_UReEspulsaOut(SHORT Index, double* pVal) = 0;               // 57
    virtual HRESULT put_UReEspulsaOut(SHORT Index, double newVal) = 0;              // 57
    virtual HRESULT get_DPaEspulsa(SHORT Index, double* pVal) = 0;                  // 58
    virtual HRESULT put_DPaEspulsa(SHORT Index, double newVal) = 0;                 // 58
    virtual HRESULT get_LunghezzaAlettata(SHORT Index, double* pVal) = 0;           // 59
    virtual HRESULT put_LunghezzaAlettata(SHORT Index, double newVal) = 0;          // 59
    virtual HRESULT get_LunghezzaByPass(SHORT Index, double* pVal) = 0;             // 60
    virtual HRESULT put_LunghezzaByPass(SHORT Index, double newVal) = 0;            // 60
    virtual HRESULT get_Prezzo(SHORT Index, double* pVal) = 0;                      // 61
    virtual HRESULT put_Prezzo(SHORT Index, double newVal) = 0;                     // 61
    virtual HRESULT get_ModelloDoppio(SHORT Index, SHORT* pVal) = 0;                // 62
    virtual HRESULT put_ModelloDoppio(SHORT Index, SHORT newVal) = 0;               // 62
    // Takes no Index although 62 and 64 on either side do, because the order follows the
    // identifiers and not the shape of the members. ScontoSerieInox at 66 is another such case, so
    // a dispatcher can't decide the number of arguments from a range of identifiers.
    virtual HRESULT get_OpzionePV(SHORT* pVal) = 0;                                 // 63
    virtual HRESULT put_OpzionePV(SHORT newVal) = 0;                                // 63
    virtual HRESULT get_TemperatureRatio(SHORT Index, double* pVal) = 0;            // 64
    virtual HRESULT put_TemperatureRatio(SHORT Index, double newVal) = 0;           // 64
    virtual HRESULT get_LunghezzaTotale(SHORT Index, double* pVal) = 0;             // 65
    virtual HRESULT put_LunghezzaTotale(SHORT Index, double newVal) = 0;            // 65
    virtual HRESULT get_ScontoSerieInox(double* pVal) = 0;                          // 66
    virtual HRESULT put_ScontoSerieInox(double newVal) = 0;                         // 66
    virtual HRESULT get_VelocitaFrontaleRinnovo(SHORT Index, double* pVal) = 0;     // 67
    virtual HRESULT put_VelocitaFrontaleRinnovo(SHORT Index, double newVal) = 0;    // 67
    virtual HRESULT get_VelocitaFrontaleEspulsa(SHORT Index, double* pVal) = 0;     // 68
    virtual HRESULT put_VelocitaFrontaleEspulsa(SHORT Index, double newVal) = 0;    // 68
    // The call overwrites the caller's variable with the new string. A BSTR still held in that
    // variable has to be released with SysFreeString first, or it leaks; this matters when one
    // variable is reused in a loop over Index.
    virtual HRESULT SiglaModello(SHORT Index, BSTR* Nmodello) = 0;                  // 70
    virtual HRESULT SiglaPasso(SHORT Index, BSTR* Npasso) = 0;                      // 71
    // Has no Index, and neither has SiglaGruppo: each gives one string for the whole object, where
    // SiglaModello, SiglaPasso, SiglaSerie and SiglaFinale give one for an Index.
    virtual HRESULT SiglaValuta(BSTR* Nvaluta) = 0;                                 // 72
    virtual HRESULT SiglaSerie(SHORT Index, BSTR* Nserie) = 0;                      // 73
    virtual HRESULT SiglaGruppo(BSTR* Ngruppo) = 0;                                 // 74
    virtual HRESULT SiglaFinale(SHORT Index, BSTR* Nsigla) = 0;                     // 75
    virtual HRESULT get_OpzioneXS(SHORT* pVal) = 0;                                 // 77
    virtual HRESULT put_OpzioneXS(SHORT newVal) = 0;                                // 77
    // Has no input argument. A put that is meant to influence this call has to come before it,
    // since a later one can't change the number already written to Nrec.
    virtual HRESULT Selezione(SHORT* Nrec) = 0;                                     // 78
    virtual HRESULT Deumidifica(SHORT Index, double* Dxu) = 0;                      // 80
    virtual HRESULT get_PercentFrostRinnovo(SHORT Index, double* pVal) = 0;         // 81
    virtual HRESULT put_PercentFrostRinnovo(SHORT Index, double newVal) = 0;        // 81
    virtual HRESULT get_PercentFrostEspulsa(SHORT Index, double* pVal) = 0;         // 82
    virtual HRESULT put_PercentFrostEspulsa(SHORT Index, double newVal) = 0;        // 82
    virtual HRESULT get_DxRinnovo(SHORT Index, double* pVal) = 0;                   // 83
    virtual HRESULT put_DxRinnovo(SHORT Index, double newVal) = 0;                  // 83
    virtual HRESULT get_DxEspulsa(SHORT Index, double* pVal) = 0;                   // 84
    virtual HRESULT put_DxEspulsa(SHORT Index, double newVal) = 0;                  // 84
    // The second parameter has the same name as the method NrApparecchi further down and hides it.
    // A body that keeps this parameter name must write this->NrApparecchi to reach the method.
    virtual HRESULT CalcolaPeso(SHORT Index, SHORT NrApparecchi, double* Peso) = 0; // 85
    // Despite its name, StringIndex is a SHORT and not a text, so there is no BSTR to free.
    virtual HRESULT PressDifferenzialeMax(SHORT Index, SHORT* StringIndex) = 0;     // 87
    virtual HRESULT QuotaC(SHORT Index, double* C) = 0;                             // 94
    virtual HRESULT QuotaD(SHORT Index, double* D) = 0;                             // 95
    // One call gives one number, picked by two SHORTs side by side. Exchanging Index and Riga
    // compiles, so the order has to be checked by eye; the same holds for k_modello and item in
    // ValoriDeiModulari.
    virtual HRESULT ParametriBypass(SHORT Index, SHORT Riga, double* valore) = 0;   // 96
    virtual HRESULT get_ModoCalcolo(SHORT* pVal) = 0;                               // 97
    virtual HRESULT put_ModoCalcolo(SHORT newVal) = 0;                              // 97
    virtual HRESULT get_ModelloScelto(SHORT* pVal) = 0;                             // 98
    virtual HRESULT put_ModelloScelto(SHORT newVal) = 0;                            // 98
    virtual HRESULT get_LunghezzaScelta(double* pVal) = 0;                          // 99
    virtual HRESULT put_LunghezzaScelta(double newVal) = 0;                         // 99
    virtual HRESULT get_TipoLunghezzaScelta(SHORT* pVal) = 0;                       // 100
    virtual HRESULT put_TipoLunghezzaScelta(SHORT newVal) = 0;                      // 100
    // A property apart from OpzioneRF at 24: that one is a single SHORT, this one a SHORT for each
    // Index, with its own identifier and slots. OpzAZselected stands beside OpzioneAZ in the same
    // way, and OpzioneCDselected beside OpzioneCD.
    virtual HRESULT get_OpzRFselected(SHORT Index, SHORT* pVal) = 0;                // 101
    virtual HRESULT put_OpzRFselected(SHORT Index, SHORT newVal) = 0;               // 101
    virtual HRESULT AltezzaModelloScelto(SHORT Index, double* Hext) = 0;            // 102
    virtual HRESULT DiagonaleModelloScelto(SHORT Index, double* diagp) = 0;         // 103
    virtual HRESULT ProfonditaModelloScelto(SHORT Index, double* profond) = 0;      // 104
    virtual HRESULT get_Precision(SHORT* pVal) = 0;                                 // 105
    virtual HRESULT put_Precision(SHORT newVal) = 0;                                // 105
    virtual HRESULT get_UmidRelRinnovoIN(double* pVal) = 0;                         // 106
    virtual HRESULT put_UmidRelRinnovoIN(double newVal) = 0;                        // 106
    virtual HRESULT get_PortataAriaEspulsa(double* pVal) = 0;                       // 107
    virtual HRESULT put_PortataAriaEspulsa(double newVal) = 0;                      // 107
    virtual HRESULT get_TempInAriaEspulsa(double* pVal) = 0;                        // 109
    virtual HRESULT put_TempInAriaEspulsa(double newVal) = 0;                       // 109
    // Spelled with a final In where the member at 106 ends in IN. C++ callers must match the case
    // of each exactly.
    virtual HRESULT get_UmidRelEspulsaIn(double* pVal) = 0;                         // 110
    virtual HRESULT put_UmidRelEspulsaIn(double newVal) = 0;                        // 110
    virtual HRESULT ReleaseNumber(SHORT Gruppo, SHORT* num_rele) = 0;               // 112
    // Codes and measures are mixed here: Q and LuExt stand between OpzRF and k_BPtipo, and Gruppo
    // comes ninth, whereas PriceCalc takes k_gruppo first. SHORT and double convert into each
    // other silently in a C++ call, so arguments shifted by one place can still compile.
    virtual HRESULT Lungh_BP(SHORT k_serie, SHORT k_modello, SHORT k_passo, SHORT OpzRF, double Q,
                             double LuExt, SHORT k_BPtipo, double LBdata, SHORT Gruppo,
                             double* LuAl) = 0; // 113
    // Takes 27 inputs, 21 SHORT and 6 double, before the result. The first 18 are all SHORT, so
    // two exchanged codes pass the compiler. The options run SC, TV, RF, XS, PV, AZ, CP, CS, NS,
    // which is not the order AZ, RF, XS used by LunghezzaMaxPiastre, NrApparecchi and
    // FiancoRinforzo; a list of arguments can't be copied from one to the other.
    virtual HRESULT PriceCalc(SHORT k_gruppo, SHORT k_mate, SHORT k_serie, SHORT k_modulari, SHORT k_modello,
                              SHORT k_passo, SHORT k_TeRange, SHORT NrMod_PM, SHORT OpzSC, SHORT OpzTV,
                              SHORT OpzRF, SHORT OpzXS, SHORT OpzPV, SHORT OpzAZ, SHORT OpzCP, SHORT OpzCS,
                              SHORT OpzNS, SHORT k_BP, double LB, double Sconto, double Molt, double LuExt,
                              SHORT TipoFianco, SHORT Installazione, SHORT NoUn, double f_trsp,
                              double f_cambio, double* Prezzo) = 0;      // 114
    virtual HRESULT get_ScontoEffettivo(SHORT Index, double* pVal) = 0;  // 115
    virtual HRESULT put_ScontoEffettivo(SHORT Index, double newVal) = 0; // 115
    virtual HRESULT get_NumeroDiSerrande(SHORT* pVal) = 0;               // 117
    virtual HRESULT put_NumeroDiSerrande(SHORT newVal) = 0;              // 117
    virtual HRESULT get_OpzAZselected(SHORT Index, SHORT* pVal) = 0;     // 118
    virtual HRESULT put_OpzAZselected(SHORT Index, SHORT newVal) = 0;    // 118
    // The answer is in OK and not in the HRESULT, which is S_OK for a negative answer too, so
    // testing with SUCCEEDED tells nothing. Here k_mate comes last of the codes, while
    // LunghezzaMaxPiastre and NrApparecchi take it second.
    virtual HRESULT PassoEsiste(SHORT k_serie, SHORT k_modello, SHORT k_passo, SHORT k_mate,
                                SHORT* OK) = 0;                                      // 119
    // An opzioneOspedale of 1 lifts some refusals in the admissibility rules. For series 3 and 12
    // it outweighs opzioneXS alone; for series 2 it also outweighs the temperature class and
    // opzioneRF.
    virtual HRESULT get_OpzioneOspedale(SHORT* pVal) = 0;                            // 120
    virtual HRESULT put_OpzioneOspedale(SHORT newVal) = 0;                           // 120
    // Qar and Qae are neighbours of the same type, so a call with the two exchanged compiles and
    // gives the result for the opposite case.
    virtual HRESULT DefrostBP(double LuAl, double Qar, double Qae, double* Qbp) = 0; // 121
    virtual HRESULT get_MixTemperature(double* pVal) = 0;                            // 122
    virtual HRESULT put_MixTemperature(double newVal) = 0;                           // 122
    virtual HRESULT get_RecOutTemp(double* pVal) = 0;                                // 123
    virtual HRESULT put_RecOutTemp(double newVal) = 0;                               // 123
    // The members at 127, 128 and 129 are separate properties. Reading all three takes three
    // calls, and the interface offers no way to write them in one step, so a reader between two
    // puts sees a mixture.
    virtual HRESULT get_anno_DLL(SHORT* pVal) = 0;                                   // 127
    virtual HRESULT put_anno_DLL(SHORT newVal) = 0;                                  // 127
    virtual HRESULT get_mese_DLL(SHORT* pVal) = 0;                                   // 128
    virtual HRESULT put_mese_DLL(SHORT newVal) = 0;                                  // 128
    virtual HRESULT get_giorno_DLL(SHORT* pVal) = 0;                                 // 129
    virtual HRESULT put_giorno_DLL(SHORT newVal) = 0;                                // 129
    virtual HRESULT get_EtaDry(SHORT Index, double* pVal) = 0;                       // 130
    virtual HRESULT put_EtaDry(SHORT Index, double newVal) = 0;                      // 130
    virtual HRESULT get_RTdry(SHORT Index, double* pVal) = 0;                        // 131
    virtual HRESULT put_RTdry(SHORT Index, double newVal) = 0;                       // 131
    virtual HRESULT get_TempStartFrost(SHORT Index, double* pVal) = 0;               // 132
    virtual HRESULT put_TempStartFrost(SHORT Index, double newVal) = 0;              // 132
    virtual HRESULT get_PermessoPassiEstesi(SHORT* pVal) = 0;                        // 133
    virtual HRESULT put_PermessoPassiEstesi(SHORT newVal) = 0;                       // 133
    virtual HRESULT get_TipoRendimentoMin(SHORT* pVal) = 0;                          // 134
    virtual HRESULT put_TipoRendimentoMin(SHORT newVal) = 0;                         // 134
    // Has the shape of the ScontoSerie pairs at 38 to 44 but lies far from them, as do Inox at 66,
    // A at 157 and ZH at 189, which can be written but not read. Code that walks the identifiers
    // 38 to 45 to handle the discounts leaves these four out.
    virtual HRESULT get_ScontoSerieZ(double* pVal) = 0;                              // 135
    virtual HRESULT put_ScontoSerieZ(double newVal) = 0;                             // 135
    virtual HRESULT get_PotenzaSensibile(SHORT Index, double* pVal) = 0;             // 136
    virtual HRESULT put_PotenzaSensibile(SHORT Index, double newVal) = 0;            // 136
    virtual HRESULT CostoSerranda_Z(SHORT k_gruppo, SHORT k_modello, double LuAl, double LB, SHORT k_BPtipo,
                                    double* CoSe) = 0; // 137
    // Takes the same first five arguments as CostoSerranda_Z and adds Sconto before the result, so
    // a call to one becomes a call to the other by adding or dropping that single value.
    virtual HRESULT PrezzoSerranda_Z(SHORT k_gruppo, SHORT k_modello, double LuAl, double LB, SHORT k_BPtipo,
                                     double Sconto, double* PrSe) = 0;                  // 138
    virtual HRESULT ValoriDeiModulari(SHORT k_modello, SHORT item, double* valore) = 0; // 139
    // The nine codes up to CodeFianco appear in the same order in NrApparecchi, which adds
    // LuScelta after them. All nine are SHORT, so it is worth keeping the two lists alike when
    // either changes.
    virtual HRESULT LunghezzaMaxPiastre(SHORT k_serie, SHORT k_mate, SHORT k_model, SHORT k_passo, SHORT k_BP,
                                        SHORT OpzAZ, SHORT OpzRF, SHORT OpzXS, SHORT CodeFianco,
                                        double* LuExtMax) = 0;                          // 140
    virtual HRESULT get_OpzioneCD(SHORT* pVal) = 0;                                     // 141
    virtual HRESULT put_OpzioneCD(SHORT newVal) = 0;                                    // 141
    virtual HRESULT get_OpzioneFiancoSelected(SHORT Index, SHORT* pVal) = 0;            // 143
    virtual HRESULT put_OpzioneFiancoSelected(SHORT Index, SHORT newVal) = 0;           // 143
    virtual HRESULT get_TipoFiancoChanged(SHORT* pVal) = 0;                             // 144
    virtual HRESULT put_TipoFiancoChanged(SHORT newVal) = 0;                            // 144
    virtual HRESULT get_OpzioneFiancoCliente(SHORT* pVal) = 0;                          // 145
    virtual HRESULT put_OpzioneFiancoCliente(SHORT newVal) = 0;                         // 145
    virtual HRESULT get_OpzioneCDselected(SHORT Index, SHORT* pVal) = 0;                // 146
    virtual HRESULT put_OpzioneCDselected(SHORT Index, SHORT newVal) = 0;               // 146
    virtual HRESULT get_IsWesp(SHORT* pVal) = 0;                                        // 147
    virtual HRESULT put_IsWesp(SHORT newVal) = 0;                                       // 147
    // The engine keeps a SerrandaVerniciataSetting in its shared state, and Serie12Allowed refuses
    // series 12 when that is 3 or above 4. The value 4 is let through, so the codes can't be
    // reduced to a simple upper limit.
    virtual HRESULT get_SerrandaVerniciata(SHORT* pVal) = 0;                            // 148
    virtual HRESULT put_SerrandaVerniciata(SHORT newVal) = 0;                           // 148
    // What goes in and what comes out are bare doubles, and code is the one argument that can tell
    // the callee how to treat them. Caller and implementation must agree on its values, as the
    // types can't reveal a mismatch.
    virtual HRESULT AltitudePressAmb(SHORT code, double valueIn, double* valueOut) = 0; // 153
    virtual HRESULT get_SafetyFactor(double* pVal) = 0;                                 // 154
    virtual HRESULT put_SafetyFactor(double newVal) = 0;                                // 154
    virtual HRESULT ValoriTabEurovent(SHORT k_serie, SHORT k_modello, SHORT k_passo, double DPaTarget,
                                      double Qstd_perF, double* Qa) = 0; // 155
    virtual HRESULT get_EtaInTabEurovent(double* pVal) = 0;              // 156
    virtual HRESULT put_EtaInTabEurovent(double newVal) = 0;             // 156
    virtual HRESULT get_ScontoSerieA(double* pVal) = 0;                  // 157
    virtual HRESULT put_ScontoSerieA(double newVal) = 0;                 // 157
    virtual HRESULT get_ExtraAirOpeningPrice(SHORT* pVal) = 0;           // 158
    virtual HRESULT put_ExtraAirOpeningPrice(SHORT newVal) = 0;          // 158
    virtual HRESULT get_CalcCOP_DPa(SHORT Index, double* pVal) = 0;      // 162
    virtual HRESULT put_CalcCOP_DPa(SHORT Index, double newVal) = 0;     // 162
    virtual HRESULT get_CalcCOP(SHORT Index, double* pVal) = 0;          // 163
    virtual HRESULT put_CalcCOP(SHORT Index, double newVal) = 0;         // 163
    // The one SHORT among the seven CalcCOP pairs at 162 to 168; the others carry a double. A
    // generic reader for the group needs a 2-byte variable here and an 8-byte one for the rest.
    virtual HRESULT get_CalcCOP_H(SHORT Index, SHORT* pVal) = 0;         // 164
    virtual HRESULT put_CalcCOP_H(SHORT Index, SHORT newVal) = 0;        // 164
    virtual HRESULT get_CalcCOP_Eff(SHORT Index, double* pVal) = 0;      // 165
    virtual HRESULT put_CalcCOP_Eff(SHORT Index, double newVal) = 0;     // 165
    virtual HRESULT get_CalcCOP_Potv(SHORT Index, double* pVal) = 0;     // 166
    virtual HRESULT put_CalcCOP_Potv(SHORT Index, double newVal) = 0;    // 166
    virtual HRESULT get_CalcCOP_DryEta(SHORT Index, double* pVal) = 0;   // 167
    virtual HRESULT put_CalcCOP_DryEta(SHORT Index, double newVal) = 0;  // 167
    virtual HRESULT get_CalcCOP_Pot(SHORT Index, double* pVal) = 0;      // 168
    virtual HRESULT put_CalcCOP_Pot(SHORT Index, double newVal) = 0;     // 168
    // A SHORT, although LunghezzaScelta and LunghezzaTotale are double. A fraction is dropped in a
    // direct C++ call, so 12.7 arrives as 12. The same happens with put_beta at 187, where 0.5
    // arrives as 0.
    virtual HRESULT get_DeltaLungh(SHORT* pVal) = 0;                     // 170
    virtual HRESULT put_DeltaLungh(SHORT newVal) = 0;                    // 170
    virtual HRESULT get_NumeroModuli(SHORT Index, SHORT* pVal) = 0;      // 171
    virtual HRESULT put_NumeroModuli(SHORT Index, SHORT newVal) = 0;     // 171
    virtual HRESULT CallVersion(double* pVal) = 0;                       // 172
    virtual HRESULT NrApparecchi(SHORT k_serie, SHORT k_mate, SHORT k_model, SHORT k_passo, SHORT k_BP,
                                 SHORT OpzAZ, SHORT OpzRF, SHORT OpzXS, SHORT CodeFianco, double LuScelta,
                                 SHORT* Nr) = 0;                   // 174
    virtual HRESULT get_NrApp_AHU(SHORT* pVal) = 0;                // 175
    virtual HRESULT put_NrApp_AHU(SHORT newVal) = 0;               // 175
    virtual HRESULT get_FiancoForzato(SHORT* pVal) = 0;            // 176
    virtual HRESULT put_FiancoForzato(SHORT newVal) = 0;           // 176
    // A put with no get: a client can't read the value back and has to keep its own copy if it
    // needs it later. The rule that a put sits one slot after its get does not help here, as this
    // one directly follows the put of 176.
    virtual HRESULT put_EffUmid(double newVal) = 0;                // 178
    virtual HRESULT get_DP_ByPass(SHORT Index, double* pVal) = 0;  // 179
    virtual HRESULT put_DP_ByPass(SHORT Index, double newVal) = 0; // 179
    // Takes the codes of NrApparecchi without k_mate, so k_model is second here and third there.
    // When a call is adapted from the other, k_mate is the argument to drop; dropping a different
    // SHORT leaves a call that compiles with the codes shifted.
    virtual HRESULT FiancoRinforzo(SHORT k_serie, SHORT k_model, SHORT k_passo, SHORT k_BP, SHORT OpzAZ,
                                   SHORT OpzRF, SHORT OpzXS, SHORT CodeFianco, double LuExt,
                                   SHORT* pVal) = 0; // 180
    // EffUmid is an argument here and also the name of the property at 178. Setting that property
    // does not spare the caller this argument, which has to be supplied in each call.
    virtual HRESULT AdiabaticCooling(SHORT cod, double pat, double EffUmid, double Ti, double Ui,
                                     double* kval_out) = 0;                                       // 181
    virtual HRESULT get_Calc_DryEta_bal_designT(SHORT Index, double* pVal) = 0;                   // 182
    virtual HRESULT put_Calc_DryEta_bal_designT(SHORT Index, double newVal) = 0;                  // 182
    // From here to the end no property has both a get and a put. Values such as Taglio or Erp can
    // be written but not read, while DPr_std or P_mm can be read but not written.
    virtual HRESULT put_PermessoSerieLeA(SHORT newVal) = 0;                                       // 183
    virtual HRESULT get_DPr_std(SHORT Index, double* pVal) = 0;                                   // 184
    virtual HRESULT get_DPe_std(SHORT Index, double* pVal) = 0;                                   // 185
    virtual HRESULT put_Opz_AF(SHORT newVal) = 0;                                                 // 186
    virtual HRESULT put_beta(SHORT newVal) = 0;                                                   // 187
    virtual HRESULT get_EuroEtaWet(double* pVal) = 0;                                             // 188
    virtual HRESULT put_ScontoSerieZH(double newVal) = 0;                                         // 189
    virtual HRESULT put_DivisioneDueModuli(SHORT newVal) = 0;                                     // 190
    virtual HRESULT put_Erp(SHORT newVal) = 0;                                                    // 191
    virtual HRESULT put_Taglio(double newVal) = 0;                                                // 192
    // A text result like those of the Sigla members, so it follows the same ownership rule; it
    // takes no Index.
    virtual HRESULT sigla_tovra(BSTR* pVal) = 0;                                                  // 194
    virtual HRESULT get_TaglioDimensionamento(SHORT Index, double* pVal) = 0;                     // 196
    virtual HRESULT get_P_mm(double* pVal) = 0;                                                   // 197
    virtual HRESULT get_Eta_dry_Qae_bal(double* pVal) = 0;                                        // 198
    virtual HRESULT put_ScMo(SHORT newVal) = 0;                                                   // 199
    virtual HRESULT get_Eta_wet_Qar_bal_designT(SHORT Index, double* pVal) = 0;                   // 200
    virtual HRESULT put_OrigineCliente(SHORT newVal) = 0;                                         // 201
    // Here Index is the third argument, after dTaglio and Mod, unlike in the other indexed
    // properties. A dispatcher that takes the first argument as the Index must treat 202
    // separately. With the arguments reversed in rgvarg, Index is at 0, Mod at 1 and dTaglio at 2.
    virtual HRESULT get_NewGeo_SERIE_E(double dTaglio, SHORT Mod, SHORT Index, double* pVal) = 0; // 202
    // Takes k_modello before k_serie, the reverse of PassoEsiste, Lungh_BP and PriceCalc. Both are
    // SHORT, so the usual order would compile and ask about another model of another series.
    virtual HRESULT NewVelocitaSerranda(SHORT k_modello, SHORT k_serie, SHORT NoUn, SHORT NrApp_AHU,
                                        double LB, double dTaglio, double* Vserr) = 0; // 203
    // The eleven puts from 204 to 214 share one signature, and the Z and E members alternate: 208,
    // 210 and 212 are Z, while 209, 211 and 213 are E. A loop over consecutive identifiers
    // therefore doesn't stay within one letter.
    virtual HRESULT put_Sconto_F07_12(double newVal) = 0;                              // 204
    virtual HRESULT put_Sconto_F14_16(double newVal) = 0;                              // 205
    virtual HRESULT put_Sconto_F18_24(double newVal) = 0;                              // 206
    virtual HRESULT put_Sconto_B03_06(double newVal) = 0;                              // 207
    virtual HRESULT put_Sconto_Z07_12(double newVal) = 0;                              // 208
    virtual HRESULT put_Sconto_E0706_1211(double newVal) = 0;                          // 209
    virtual HRESULT put_Sconto_Z14_17(double newVal) = 0;                              // 210
    virtual HRESULT put_Sconto_E1413_1614(double newVal) = 0;                          // 211
    virtual HRESULT put_Sconto_Z18_24(double newVal) = 0;                              // 212
    virtual HRESULT put_Sconto_E1816_2422(double newVal) = 0;                          // 213
    virtual HRESULT put_Sconto_A03_06(double newVal) = 0;                              // 214
    virtual HRESULT get_PesoTotale(SHORT Index, double* pVal) = 0;                     // 215
    virtual HRESULT get_Versione_Ostrel(SHORT Index, SHORT* pVal) = 0;                 // 216
    virtual HRESULT put_DP_diff_int(double newVal) = 0;                                // 217
    virtual HRESULT get_DP_diff_incremento(SHORT Index, double* pVal) = 0;             // 219
    // PriceCalc has parameters named f_trsp and f_cambio too. Its callers pass both in each call,
    // whether or not the properties here have been set.
    virtual HRESULT put_f_trsp(double newVal) = 0;                                     // 220
    virtual HRESULT put_f_cambio(double newVal) = 0;                                   // 221

protected:
    // Protected, so that delete on an IPiastre pointer does not compile: clients end their use
    // with Release and leave destruction to the object. It is not virtual either, because a
    // virtual destructor would add entries to the table that COM clients know nothing about.
    ~IPiastre() = default;
};

} // namespace ostrel
