#pragma once
// CBatteriaSect: the water, brine or steam coil (types 3 cooling and 4
// heating) and the coil base of every other coil kind (DX evaporator 1,
// steam coil 2, electric heater 5, recovery coil pair 29; the multizone
// section carries one as its heating coil).
//
// The section holds data only: the design inputs its view sets, the
// selection the coil component returned, the check results and the coil's
// options. A coil without rows (Ranghi 0) has no valid selection; every
// change of face, flow, deck or altitude clears it.
//
// The operations live in the files of their concern:
//   BatteriaSect.cpp         construction, type, validity, machine and deck
//                            change, Eurovent coefficients, view services
//   BatteriaRows.cpp         the SEZIONE_BATTERIE row (save and load)
//   BatteriaVariabili.cpp    formula and code variables, connection sizes
//   BatteriaPrezzi.cpp       price items, article codes, component price
//   BatteriaTesti.cpp        symbol, grids, descriptions, value tokens,
//                            component data, data sheet, spreadsheet cells
//   BatteriaGeometria.cpp    length, module split, pressure drop, sound,
//                            connection rules, depth, tube alignment, valves
//   BatteriaDisegno.cpp      the coil's objects of the module drawing
//   BatteriaTrattamento.cpp  inlet air from the treatment chain, post-heating,
//                            chart points
//   BatteriaErP.cpp          the heating power and recovery efficiencies the
//                            unit's figures read
#include "casing/ErpData.h"
#include "components/coilcalc/CoilComponent.h"
#include "offer/OfferTreatment.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/ConfigRecords.h"
#include "sections/framework/ViewServices.h"

#include <QString>
#include <array>
#include <memory>
#include <vector>

namespace zan {

class CCoreGrid;
template <class S> class KindRowTable;
struct RegolaRigaBatteria;

// The state of a coil's price: whether its figures come from a calculation
// of this session (a loaded coil keeps its rows but not its price, weight
// and finned sizes until it is calculated again).
enum class StatoPrezzoBatteria {
    Calcolato,     // priced from the last calculation
    NonCalcolato,  // loaded or never calculated: price, weight and finned sizes unknown
    PrezzoFallito, // the component price failed (the element carries 0.01)
};

// One entry of a tube or fin list of the coil views: material or kind code
// times 65536 plus the wall or fin thickness in thousandths of a millimetre.
struct VoceTuboAletta {
    unsigned int id = 0; // code << 16 | thickness × 1000
    int Materiale() const { return int(id >> 16); }
    double Spessore() const { return double(id & 0xFFFF) / 1000.0; }
};
// A tube or fin list of a coil view as item data: its entries and the
// chosen one (-1: none).
struct ListaVoci {
    std::vector<VoceTuboAletta> voci;
    int scelta = -1;
};

class CBatteriaSect : public CBaseSect,
                      public IBatteriaTrattamento,
                      public IServiziVista,
                      public IRiscaldamentoErP {
public:
    CBatteriaSect();
    ~CBatteriaSect() override;
    const char* GetRuntimeClass() const override { return "CBatteriaSect"; }

    // ---- Type and kind (BatteriaSect.cpp) --------------------------------------
    // Gives the section its type: 4 heating (text 10230, "bRiscaldamento.ogl",
    // heating defaults), 3 cooling (text 10220, "bRaffreddamento.ogl"); any
    // other type takes the cooling defaults and keeps name and layout.
    void SetTipoBatteria(int tipo);
    bool IsRiscaldamento() const { return ModoBatteria == 1; }
    bool IsRaffreddamento() const { return ModoBatteria == 2; }

    // Own virtual operations, after CBaseSect's.
    virtual double GetEfficienzaRecupero() { return 0; }
    // Scales the last results by the unit's Eurovent coefficients (the two
    // sections are the recovery pair's); false without a coefficient row.
    virtual bool ApplyCoeffEurovent(bool flag, CBaseSect* prima, CBaseSect* seconda);

    QString GetSigla() const { return Sigla; }
    // No supply fan at the coil's position or before it, back to the unit's
    // heat-recovery position.
    bool NoVentilatorePrima() const;
    void AggiornaRecupero() {}

    // ---- CBaseSect overrides: state and validity (BatteriaSect.cpp) -------------
    void SetOnTop(bool onTop) override;
    void SetMacchina(int machineId) override;
    bool IsValida() override;
    bool IsPesoValido() override { return IsValida() && Ranghi != 0; }
    int GetPercentualeExtra() const override { return 140; }

    // ---- IServiziVista: the controls page's two texts (BatteriaSect.cpp) -------
    QString GetTestoRegolazione1() const override;
    QString GetTestoRegolazione2() const override;

    // ---- Row (BatteriaRows.cpp) ------------------------------------------------
    // The options and the SEZIONE_BATTERIE row, written at every save
    // (Ranghi 0 is the not-calculated state). The load reads the row into a
    // fresh coil and takes it only when it reads whole: a missing or
    // unreadable row answers false, reported, the section as it was. A
    // loaded coil is not priced until it is calculated again.
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    // The row's own columns (Ranghi on, in their stored order), described
    // once for the save and the load.
    static const KindRowTable<CBatteriaSect>& TabellaRiga();

    // ---- Formula variables and connection sizes (BatteriaVariabili.cpp) ---------
    double GetVariabile(const QString& name) override;
    QString GetCodiceVariabile(const QString& name) const override;
    // Outer diameter (mm) of a connection size: the given text, else the
    // inlet or outlet connection; -1 for a size no table holds.
    double DiametroAttacco(bool ingresso, const QString& testo = {});
    short IndiceAttacco(bool ingresso) const;
    QString GetAttaccoDN(bool ingresso) const;
    short GetCodiceAttacco(bool ingresso) const;
    // The tube kind of the formulas (TIPOTUBO): 1 copper ... 5 stainless 316, -1 none.
    int TipoTuboFormule() const;

    // ---- Price items and codes (BatteriaPrezzi.cpp) ------------------------------
    void BuildPrezzi() override;
    // The coil's price from the component's price entry, or a negative failure
    // (the state then says PrezzoFallito and why, unless the coil is not calculated).
    double GetPrezzoComponente();
    static void CodiceTubo(int indiceTubo, int tipoSezione, int& tipo, double& spessore);
    static short CodiceTelaio(int materiale, double spessore);
    // The article code and the production code of the coil. The production
    // code reads the connection diameters, which give an empty Collout the
    // inlet's size.
    QString CodiceArticolo() const;
    QString CodiceProduzione();
    StatoPrezzoBatteria GetStatoPrezzoBatteria() const { return m_statoPrezzoBatteria; }
    const QString& GetMotivoPrezzoBatteria() const { return m_motivoPrezzoBatteria; }
    // A calculation sets Calcolato; a load leaves the figures unknown
    // (NonCalcolato, with the reason the price names).
    void SetStatoPrezzoBatteria(StatoPrezzoBatteria stato, const QString& motivo = {}) {
        m_statoPrezzoBatteria = stato;
        m_motivoPrezzoBatteria = motivo;
    }
    // The coil price factor of the price list (MOLTBATTDBM; 1.0001 without
    // its row), which the price entry and the calculation requests carry.
    static double FattorePrezzoBatteria();
    // The separator's price-list material (3 stainless 304 for kinds 2 and 6,
    // 1 galvanised for 3 and 7, 2 aluminium for 4 and 8); 0 for none and the
    // polypropylene kinds 1 and 5, -1 for a kind that names none.
    static int MaterialeSeparatore(int separatore);

    // ---- Results of the coil component (BatteriaRisultati.cpp) -------------------
    // Stores a result of the coil calculation (a direct calculation, or a
    // catalogue candidate with catalogo): rows, circuits, capacities, drops,
    // sizes, connections, price, weight and model code. A result that lacks
    // a number the coil keeps is refused whole (the first such position in
    // posizioneMancante) and the coil is left as it was.
    bool MemorizzaRisultato(const coilcalc::Risultati& risultati, bool catalogo,
                            int* posizioneMancante = nullptr);

    // ---- Texts, grids, sheets (BatteriaTesti.cpp) --------------------------------
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;
    void FillGriglia(CCoreGrid* grid) override;
    void AddToStampa(IStampaReport* report) override;
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    void OnCodiceDiBa(Worksheet* foglio) override;
    // The symbol picture the coil draws ("calda.emf", "fredda.emf", "freddasep.emf", ...).
    QString NomeSimbolo() const;
    // The separator's text of the descriptions (empty without one) and the
    // value of a sheet placeholder (empty for a key the coil does not fill).
    QString TestoSeparatore(bool conPerdita);
    QString ValoreScheda(int chiave);

    // ---- Length, drop, sound, connections (BatteriaGeometria.cpp) ----------------
    int GetLunghezza() override;
    bool CanSplitModulo(double length, int level) override;
    double GetPerditaCarico(int mode) override;
    void LoadAttenuazione(double key, double add) override;
    double GetAttributoBatteria() const override { return QuotaD; }
    int GetAttributoMaxBatterie() override;
    double GetQuotaAttacchi() override;
    double GetMargineLaterale() const override;
    double GetLunghezzaSeparatore() const override;
    short GetTipoPiega() const override { return PiegaSeparatore == 3 ? 3 : 1; }
    double CalcLamierati() override { return CBaseSect::CalcLamierati(); }
    bool CalcManiglie(bool flag) override;
    void BuildComponentiStruttura(infoPannelliSezione* module) override;
    void OnAccessorioCambiato(int optionId, int valueId) override;
    // The coil depth after a calculation: at least the minimum, with room
    // for the connections' minimum distance from the frame.
    double CalcolaSpessore(double minimo, double pacco, const QString& ingresso, const QString& uscita);
    // The rule of CalcolaSpessore on two diameters (mm; 0 or -1 missing) and
    // the minimum-distance rows ordered by diameter: the larger of the
    // minimum and twice the distance plus the mean diameter plus the pack,
    // truncated to 10 mm.
    static double SpessoreMinimoAttacchi(double minimo, double pacco, double dIn, double dOut,
                                         const std::vector<infoCfgDistanzaMinCollTel>& tabella);
    // Aligns the tube and fin choices with the thicknesses a calculation
    // returned (mode 1); answers 0 when the tube choice carries nothing, else
    // 1. The lists are the views' item data; the new choices are written back.
    int AllineaTubo(int modo, ListaVoci* tubi, ListaVoci* alette, double spessoreTubo, double spessoreAletta);
    void AggiornaValvola(int valueId);

    // ---- Module drawing (BatteriaDisegno.cpp) ------------------------------------
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;
    bool DisegnaBatteria(infoPannelliSezione* module, int vista, double alettato);

    // ---- Unit figures (BatteriaErP.cpp) ------------------------------------------
    // A heating coil's capacity in kW (Potenza, kcal/h, over 860); 0 for a
    // cooling coil and a coil without a selection.
    double GetPotenzaRiscaldamento() const override;

    // ---- Treatment chain (BatteriaTrattamento.cpp) -------------------------------
    void CheckPostRiscaldamento() override;
    bool IsPostRiscaldamento() const override { return PostRiscaldamento != 0; }
    bool IsSecondoPostRiscaldamento() const override { return DopoPostRiscaldamento != 0; }
    void AggiornaIngresso(bool estate, bool verifica);
    void SalvaStato() override;
    void SetFlagCalcolo(bool flag) override;

    // ---- Fields ------------------------------------------------------------------
    // Kind, mode and calculation options
    int ModoBatteria = 0; // 1 heating, 2 cooling: set by SetTipoBatteria and the kinds
    int TRATINVERNO = 0;
    short TIPOCALCOLO = 2;
    int TIPOSELEZIONE = 1;
    int VERIFICA = 0;
    int STAMPAVERIFICA = 0;
    int PREDISP = 0;
    int TUBOLISCIO = 0;
    int TERMOSTATO = 0;
    double ValoreRichiesto = 0;
    short TipoPotenza = 3; // 1 kcal/h, 2 kW, 3 outlet temperature, 4 rows
    int IdAvvisoCalcolo = 0;
    int CodiceCatalogo = 0;
    QString TestoCatalogo;
    int MargineLato = 40;
    // Coil catalogue maker (1 "DBM", 2 "3S", 99, 999) and the catalogue flag.
    int marca = 1;
    short FlagCatalogo = 1;
    unsigned int SELTUBO = 0xFFFFFFFFu; // tube item id, -1 none
    int TOLLERANZA = 0;
    short TolleranzaDefault = 0;
    double VelgasRec = 0; // face velocity of the pair's other coil, m/s

    // Geometry
    short Ranghi = 0;
    short TipoBatt = 94; // 1 P60, 2 P3012, 13 P30, 94 P40, 113 P25; -1 none
    double PassoAlette = 2.5;
    short TipoTubo = 1;
    short TipoAletta = 0;
    short SelAletta = -1;
    short TipoAl = -1; // fin material 1 Al, 2 pre-painted Al, 3 Cu, 4 tinned Cu
    short NCircuiti = 0;
    short TipoCircuiti = 0;
    int NBatt = 1;
    short Spessore = 0;
    double AltezzaAlettata = 0, LunghezzaAlettata = 0;
    double AltezzaAlettata2 = 0, LunghezzaAlettata2 = 0;
    double ProfonditaPacco = 0;
    double QuotaY = 0;
    short QuotaD = 0, QuotaD2 = 0;
    double SpessoreTelaio = 0, SpessoreAletta = 0, SpessoreTubo = 0;
    int MATTELAIO = 0; // 0 galvanised, 1 stainless 304, 2 stainless 316L, 3 aluminium
    int Taglia = 0;    // the size class the workshop counts the coil in: 50, 100 or 150 (0 none)
    QString Collin, Collout;
    short NumCollettori = 0;
    double ValoreC = -1;
    QString Circuitazione;
    short Base1 = 0, Alt1 = 0;

    // Fluid side
    short TipoLiq = 1;
    short TipoGlic = 0;
    double PercGlicole = 0;
    double Tlin = 0, Tlout = 0, TLOUT1 = 0;
    short TipoPortLiq = 0;
    double PortataLiq = 0, PORTATALIQKG = 0, DpLiq = 0;
    double CIRCUITIDPMAX = 30;
    double Velliq = 0;

    // Air side and capacities
    double PortataAria = 0;
    double Tgin = 0, Umgin = 0;
    short TipoUmgin = 1;
    double UMGIN1 = 0, Tgout = 0, Umgout = 0;
    double DpAir = 0, DpAirSecco = 0, Velgas = 0;
    int Potenza = 0; // kcal/h
    double Condensa = 0, RappST = 0, Superficie = 0, safety = 0;
    double ValoreAria = 0, PressioneA = 0, PressioneB = 0;
    std::array<double, 6> RisultatiAggiuntivi{};

    // Price, weight and model code
    double PrezzoBatteria = 0, PesoBatteria = 0;
    QString Sigla;

    // Droplet separator, spacer and drain pan
    int Separatore = 0;
    int PiegaSeparatore = 1;
    double PerditaSeparatore = 0;
    int DISTANZIALE = 0;
    double LENDISTANZIALE = 0;
    int MATBAC = -1;

    // Post-heating, check values and saved inlet state
    unsigned char PostRiscaldamento = 0, DopoPostRiscaldamento = 0, DistVT = 0;
    short TIPOPOTENZAVER = 0;
    double PORTATALIQVER = 0, POTENZAVER = 0, TGINVER = 0, TGOUTVER = 0, TLINVER = 0, TLOUTVER = 0,
           UMGINVER = 0, UMGOUTVER = 0;
    double TEMPUSCITAFREDDAVER = -99;
    double ValoreVer = 0;
    short PortataVerKg = 0;
    double TginSalvata = 0, UmginSalvata = 0, TlinSalvata = 0;

    // Valve data and texts
    double CoeffValvola = 0, KvB = 0, DnB = 0, KvA = 0, DnA = 0;
    QString TestoPerditaValvola, TestoValvola;
    QString MessaggioLimiti, MessaggioLimiti2;

    // The four coil-drawing coordinates (first x, y1, y2 and a spare).
    std::array<double, 4> CoordinateDisegno{-1.0, -1.0, -1.0, -1.0};

    // The check-results grid and the final-data grid of cooling coils.
    std::unique_ptr<CCoreGrid> GrigliaDati, GrigliaDati2;

protected:
    StatoPrezzoBatteria m_statoPrezzoBatteria = StatoPrezzoBatteria::NonCalcolato;
    QString m_motivoPrezzoBatteria;

private:
    // Row (BatteriaRows.cpp): how each column is taken into the section, and
    // whether the row read held the check values (STAMPAVERIFICA not null).
    static const std::vector<RegolaRigaBatteria>& RegoleRiga();
    bool m_verificaLetta = false;
    QString m_simboloCaricato; // the picture DrawSimbolo loaded last
};

// The tube pitch across the face of a coil geometry (60 P60, 40 P40, 25 P25, else 30).
int PassoTubi(int tipoBatt);
// The geometry name ("P60", "P3012", "P30", "P40", "P25"; empty for none).
QString NomeGeometria(int tipoBatt);
// The fin name of a fin material 1 to 4 ("Al", "AlPr", "Cu", "CuSn"); empty for any other.
QString NomeAletta(int aletta);

} // namespace zan
