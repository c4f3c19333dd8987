#pragma once
// CRecuperatoreSect: the common base of the two heat-exchanger section kinds,
// the rotary wheel (type 23) and the plate exchanger (type 22; the adiabatic
// plate answers 31 through its kind's GetTipo). The section factory never
// makes one; only the kinds are made.
//
// The base holds what both kinds share: the catalogue models, the design
// and check selection results, the winter and summer air conditions and the
// season flags, the two cell-filter banks, the three dampers, the print grid
// and the split of the section's length and height. It answers the unit's
// questions about the exchanger (season, efficiency, pressure drop, the air
// state behind an adiabatic humidifier) and adds the filters and dampers to
// the section's price, weight, labour time, variables, texts and drawings.
//
// The three dampers (CSerrandeSect, damper 1 and 3 the exchanger's two air
// paths, 2 the recirculation damper) are built with the section and owned by
// it (Serrande); the damper page shows and edits them. In the plate damper 1
// is on the outdoor-air path and damper 3 on the exhaust path; the rotary
// wheel has them the other way round.
//
// The operations live in:
//   RecuperatoreSect.cpp      construction, seasons, efficiencies, pressure
//                             drops, the adiabatic outlet, validity, the
//                             interfaces, the model list, chart points
//   RecuperatoreVariabili.cpp formula variables
//   RecuperatorePrezzi.cpp    price items, price, weight, labour, component rows
//   RecuperatoreSerrande.cpp  damper and filter-bank sizing, the damper rows
//   RecuperatoreTesti.cpp     technical description, sheet-metal text, data sheet
//   RecuperatoreDisegno.cpp   module drawing, symbol pictures, geometry hooks
#include "casing/ErpData.h"
#include "casing/EuroventClass.h"
#include "casing/FormulaVariables.h"
#include "offer/OfferTreatment.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/selection/SRecuResult.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace zan {

class CCoreGrid;

// Option ids and value ids of the recovery section itself.
namespace opzrec {
inline constexpr int Bypass = 89; // 236: no bypass
inline constexpr int BypassNo = 236;
inline constexpr int Opzione169 = 169;           // 455
inline constexpr int ManometroPiastre = 153;     // type 22: 688 manometer, 689 pressure switch
inline constexpr int ManometroRuota = 172;       // type 23: 690 manometer, 691 pressure switch
inline constexpr int PannelloPiastre = 155;      // type 22: 402 special panel
inline constexpr int PannelloRuota = 174;        // type 23: 469 special panel
inline constexpr int Disposizione = 167;         // 539: stacked wheel layout
inline constexpr int OpzioneFiltriPiastre = 202; // type 22: 561 sets the banks' option flag
inline constexpr int FiltriPiastreSi = 561;
inline constexpr int OpzioneFiltriRuota = 203; // type 23: 563
inline constexpr int FiltriRuotaSi = 563;
} // namespace opzrec

// The screen texts that name the exchanger's two air paths and its
// recirculation: the damper page's captions and the dampers' side names.
// (The mixing boxes' page labels are other texts: 15000 and 15020 name
// boxes there, not air paths.)
namespace testirec {
inline constexpr int AriaEsterna = 15001, Ricircolo = 15015, Espulsione = 15021;
} // namespace testirec

class CRecuperatoreSect : public CBaseSect,
                          public IRecuperatoreTrattamento,
                          public IRecuperatoreErP,
                          public IDatiEuroventRecuperatore,
                          public IDatiRecupero,
                          public IServiziVista {
public:
    CRecuperatoreSect();
    ~CRecuperatoreSect() override;
    const char* GetRuntimeClass() const override { return "CRecuperatoreSect"; }

    // ---- Overrides of the base section (slot order) -----------------------------
    void AddDistBaseUnita() override;                                                                 // 18
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;                                    // 34
    double GetPesoItems() override;                                                                   // 38
    COleCurrency CalcPrezzo(bool flag = false) override;                                              // 43
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;                         // 44
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;                   // 55
    void GetTestoLamiere(CCoreGrid* grid) override;                                                   // 60
    void SalvaStato() override;                                                                       // 73
    bool IsValida() override;                                                                         // 83
    using CBaseSect::GetPerditaCarico;                                                                // 90
    double GetVariabile(const QString& name) override;                                                // 95
    double CalcLamierati() override;                                                                  // 101
    double GetLarghezzaSpeciale() const override;                                                     // 104
    CBaseSect* GetOffsetDisegno(int n) const override;                                                // 114
    double GetQuotaAttacchi() override;                                                               // 148
    bool IsRecuperatore() const override;                                                             // 153
    bool CheckModello(const QString& name) override;                                                  // 157
    bool IsPortaSempre() const override;                                                              // 174
    double GetMetaLunghezza() override;                                                               // 177
    CBaseSect* GetDatiRecupero() override;                                                            // 192
    QString GetNomeModello() const override;                                                          // 194
    void GetPuntoAttacco(AttachPoint& out, int side) override;                                        // 197
    QString GetCodiceExtra(int n) const override;                                                     // 205
    double GetSporgenza() const override;                                                             // 208
    bool HasPannelloSpeciale(bool flag) const override;                                               // 217
    bool CalcManiglie(bool skip) override;                                                            // 253
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override; // 256
    double GetPrezzoCodice() override;                                                                // 258
    void BuildPrezzi() override;                                                                      // 264
    double GetAltezzaUtile(CBaseSect* target = nullptr) const override;                               // 268
    CBaseSect* GetParteSerranda(int n) const override;

    // ---- Virtual operations of the recovery base, in order ------------------------
    virtual bool HasNoCalcoloEstate() const { return false; }
    virtual bool IsRecuperatoreDiviso() const { return false; }
    virtual bool AdattaDatiErP(CBaseSect* /*section*/, double& /*value*/) { return false; }
    virtual CFiltriACellaRec* GetFiltroRec() { return &FiltroRec; }
    virtual CFiltriACellaRec* GetFiltroRecEsp() { return &FiltroRecEsp; }
    // rRENDERP of Risultato when above 0, else its rRENDLATO1 (%).
    double GetRendimento() const override;
    virtual double GetRisultatoSelezione() const { return 0; }
    virtual double GetFattoreDisegno() const { return -1; }
    // The air state after an adiabatic humidifier at constant enthalpy
    // (1.013 bar). False for an impossible state or a value that is not
    // finite; the outputs are written as the steps say.
    virtual bool CalcolaUscitaAdiabatica(bool senzaUmidificazione, bool calcola, double t, double rh,
                                         double* tOut, double* rhOut);
    virtual double GetTempRipresaEstate() const { return TEMPESTRIC; }
    virtual double GetTempMinimaAdiabatica() const { return -10; }
    virtual double GetEfficienzaAdiabatica(double) const { return 0; }
    virtual short GetTipoRecuperatore() const { return -1; }
    virtual double GetTempEsternaInverno() const { return TEMPESTERNA; }

    // ---- Other operations --------------------------------------------------------
    // True when the section is calculated for summer only.
    bool IsCalcoloEstate() const override;
    // The efficiency of season 0 (winter) or 1 (summer), side 1 exhaust,
    // any other the outdoor-air side.
    double GetRendimentoStagione(int stagione, int lato) const override;
    // The pressure drop (Pa) of kind 0 to 5 in a season; 100000 for another kind.
    double GetPerditaCarico(int tipo, int stagione) const override;
    // The catalogue models of the machine (product line 2) and the damper codes.
    void LoadModelli(int idMacchina);
    // The base part of the kinds' handles step: door handles, damper and bank sizing.
    bool CalcManiglieRecupero(bool skip);
    // Sizes the three dampers (pass 0 sizes, 1 places).
    void DimensionaSerrande(int pass);
    // The printed component rows of dampers, joints, grilles, controls and
    // banks from price item `index` on (the kinds pass 1).
    void FillDatiComponentiAccessori(CCoreGrid* grid, int& index);

    // The three dampers' rows: type-27 section rows right after the kind's
    // own row (sectionRowId + 1, + 2, + 3), written and read by the kinds'
    // SaveSezione (after the kind's own rows) and LoadSezione (with the
    // option rows positioned after the kind's own). Saving answers false when
    // a row could not be written; a missing row, or a row of another unit,
    // leaves that damper's defaults (logged) and the load goes on; the load
    // answers false only for an option row that cannot be read.
    bool SalvaSerrande(int unitRowId, int sectionRowId, CDBCmdBase& command);
    bool CaricaSerrande(db::Recordset& rowset, int ignored, int sectionRowId);

    // Damper n (1 to 3) on the section's unit; null for any other n.
    CSerrandeSect* GetSerranda(int n) const;
    // Damper n is present (dampers 1 and 3: option 197 not 541; damper 2:
    // option 121 not 316).
    bool IsSerrandaPresente(int n) const;

    // ---- The drawing helpers of the symbol and the module drawing ----------------
    void DisegnaAccessoriLato1(CDC* dc, int a, int T, int r, int B, CSerrandeSect* serranda, bool interna,
                               bool orizzontale);
    void DisegnaAccessoriLato3(CDC* dc, int a, int T, int r, int B, CSerrandeSect* serranda, bool interna,
                               bool orizzontale);
    void DisegnaFiltri(CDC* dc, int a, int T, int r, int B, CSerrandeSect* serranda, bool interna,
                       bool orizzontale, int lato);
    // The rectangle is the damper's (x1, x2, y1, y2).
    void PosizioneAccessori(std::array<double, 4>& R, int vista, CSerrandeSect* serranda,
                            infoPannelliSezione* module, int flag);
    void SpostaDisegnoSerranda(CSerrandeSect* serranda, int vista, std::array<double, 4>& R, int tipo,
                               int flag);

    // ---- IRecuperatoreTrattamento, IRecuperatoreErP, IDatiEuroventRecuperatore,
    //      IDatiRecupero: the kinds answer what differs ------------------------------
    StatoAria GetUscitaCalcolo() const override;
    StatoAria GetUscitaVerifica() const override;
    double GetPerditaCaricoErP(int kind, int mode) const override { return GetPerditaCarico(kind, mode); }
    bool HasFiltroProprio(bool ripresa) const override { return ripresa ? ConFiltroRecEsp : ConFiltroRec; }
    // The recovery efficiency (fraction) of the supply air (lato 0) or the
    // return air (lato 1, the exhaust side of Risultato); 0 for another lato.
    double GetEfficienzaLato(int lato) const override;
    double GetPortataRipresaSelezione() const override { return PORTESPULSA; }
    int GetNumeroRisultati() const override { return 0; }
    int GetRisultatoSelezionato() const override { return -1; }
    int GetQuotaRecupero() const override { return 0; }
    double GetDimensioneScambiatore() const override { return 0; }

    // ---- IServiziVista -------------------------------------------------------------
    bool GetFlagRidisegno() const override { return false; }

    // ---- Fields, in order ----------------------------------------------------------
    std::vector<RecupModelInfo> Modelli; // product line 2: the catalogue rows of the machine
    bool MacchinaImpostata = false;      // plate: the unit's installation flag, taken with the machine
    SRecuResult Risultato;               // the design season's result
    SRecuResult RisultatoVerifica;       // the other season's check result
    double PORTESTERNA = 0;              // outdoor-air flow, m3/h
    double PORTESPULSA = 0;              // exhaust-air flow, m3/h
    double TEMPESTERNA = -5;             // winter outdoor-air temperature, C
    double TEMPESPULSA = 20;             // winter return-air temperature, C
    double URESTERNA = 80;               // winter outdoor-air RH, %
    double URESPULSA = 50;               // winter return-air RH, %
    double DPIMPOSTATA = 0;              // largest pressure drop the selection accepts, Pa
    double TEMPESTEST = 32;              // summer outdoor-air temperature
    double UMESTEST = 50;                // summer outdoor-air RH
    double TEMPESTRIC = 26;              // summer return-air temperature
    double UMESTRIC = 50;                // summer return-air RH
    bool MacchinaCambiata = false;       // the kinds' views ask for a new selection
    QString MotoreTensione, MotoreFrequenza, MotoreCorrente; // wheel-motor texts
    double MotorePotenza = 0;                                // wheel-motor power, kW
    int CALCOLOINVERNO = 0;                                  // the winter calculation box
    int CALCOLOESTATE = 0;                                   // the summer calculation box
    int STAMPAINVERNO = 0;                                   // the report prints the winter figures
    int VERIFICA = 0;                                        // also calculate the other season
    int LENEFFETTIVA = 0, LATOEFFETTIVO = 0;                 // plate: effective length and side
    double LATOMAX = 0, LUNGHEZZAMAX = 0;                    // plate: largest side and length that fit
    double DimensioneLato1 = 0, DimensioneLato2 = 0;         // plate: edge dimensions of the model
    double PRESSMANDATA = 0, PRESSRIPRESA = 0;               // plate: supply and return pressure
    bool AvvisoMostrato = false;                             // the views have shown their warning
    QString TestoFiltri;                                     // the filter-bank lines of the description
    CFiltriACellaRec FiltroRec;                              // outdoor-air bank
    CFiltriACellaRec FiltroRecEsp;                           // exhaust-air bank
    bool ConFiltroRec = false;                               // the outdoor-air bank is fitted
    bool ConFiltroRecEsp = false;                            // the exhaust-air bank is fitted
    double QuotaFiltroRecEsp = 0, PosizioneFiltroRecEsp = 0; // exhaust bank: height offset, position
    // The print grid is the framework's Griglia (the kinds load and fill it).
    CRecupSerrande Serrande;            // the three dampers, owned
    int Lunghezza1 = 0, Lunghezza2 = 0; // the length split
    int Altezza1 = 0, Altezza2 = 0;     // the height split
    short ModuloCorrente = 0;           // transport module (NMODULI)
    // The damper codes of [SERRANDE] (the rotary kind fills the first three).
    std::array<QString, 6> CodiciSerrande;
    // The price items BuildPrezzi made for the accessories (-1: none), in the
    // order it made them; the component rows read them.
    struct VociAccessori {
        std::array<int, 3> serranda{-1, -1, -1}; // dampers 1 to 3 (merged dampers share one)
        int giunto = -1, griglia1 = -1, griglia3 = -1, comando = -1, accessori = -1;
    };
    VociAccessori Voci;
    // What the last catalogue query answered (true: it ran).
    bool StatoDatabase = true;
};

} // namespace zan
