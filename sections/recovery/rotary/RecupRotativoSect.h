#pragma once
// CRecupRotativoSect: the rotary heat wheel (type 23), which recovers heat
// between the outdoor-air stream and the exhaust stream. It keeps the design
// conditions and the selection choices; the recovery base holds the chosen
// wheel (Risultato), the two filter banks and the three dampers (outdoor
// air, recirculation, exhaust), whose rows follow the section's own row.
#include "sections/framework/KindRows.h"
#include "sections/recovery/RecuperatoreSect.h"

namespace zan {

class CRecupRotativoSect : public CRecuperatoreSect {
public:
    CRecupRotativoSect();
    ~CRecupRotativoSect() override;
    const char* GetRuntimeClass() const override { return "CRecupRotativoSect"; }

    void SetMacchina(int machineId) override;
    bool IsValida() override;
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;
    bool IsDoppio() const override { return Doppio != 0; }
    // The outdoor-air damper (damper 1 of the page); null without dampers.
    CBaseSect* GetDatiRecupero() override;
    // The supply air leaving the wheel in its design season: the wheel's
    // outdoor-air outlet (rTESTERNAR, rURESTERNAR), which a chosen wheel's
    // record holds in place of the base's rTESTERNA. The check season's
    // outlet is the base's (the check record holds it in rTESTERNA).
    StatoAria GetUscitaCalcolo() const override;

    // The filter-bank warning: 157373 (a clogged bank) or 102840 (a bank that
    // does not fit) while a wheel is chosen and a fitted bank is not valid,
    // else none; the view is told to refresh its controls. Always true.
    bool ControllaValidita();

    // The wheel's own operation after the base's; nothing to do yet.
    virtual void OperazioneRotativo() {}

    // ---- Geometry and formula variables (RecupRotativoGeometria.cpp) ------------------
    // The section's length and height from the chosen wheel, its dampers and
    // its filter banks; they also set the length split (Lunghezza1/2) and the
    // height split (Altezza1/2). Damper 1 stands in the first part of the
    // length, damper 3 in the second, damper 2 is the recirculation damper.
    int GetLunghezza() override;
    int GetAltezza() override;
    // The useful height offered to a damper of the section (the base value
    // for any other section).
    double GetAltezzaUtile(CBaseSect* target = nullptr) const override;
    double GetAltezzaSpeciale() const override;
    double GetLunghezzaReale() override;
    double GetLarghezzaSpeciale() const override;
    int GetAttributoMaxBatterie() override;
    // The filter-bank size (width, height; mm) offered to one of the
    // section's dampers: {0, 0} when no bank faces it. The framework's
    // GetDimensioniFiltro(base, altezza) stays the base section's.
    std::array<int, 2> GetDimensioniFiltroSerranda(const CBaseSect* serranda);
    short GetTipoBasamento() override;
    // Side 0 the outdoor-air side, any other the exhaust side; -1 when the
    // section is not valid.
    using CRecuperatoreSect::GetPerditaCarico;
    double GetPerditaCarico(int lato) override;
    double GetVariabile(const QString& name) override;
    // Fits the dampers' space and margin lists to the section; the margins
    // stay as they are with `mantieniMargini`.
    void AdattaGeometria(double, double, bool mantieniMargini) override;
    double GetFattoreDisegno() const override;

    // The fan clearance the fan section `n` places before this one needs
    // (0 when that section is not a fan): at least 100.
    int GetSpazioVentilatore(int n) const;
    // The clearance the casing and L2 use: 100, or the fan two places before's.
    int GetSpazioVentilatoreCasing() const;
    // The arrangement (option 167: 449, 450 or 539).
    int GetDisposizione() const;
    // The unit has two decks (the arrangement sets it).
    bool IsVerticale() const;
    // The formula variable SPAZIOSXREC: the space before the wheel, mm.
    double GetSpazioSxRec() const;
    // Damper 1 or 3 has option 197 at 547.
    bool HasSerrandaInterna() const;
    // The first value of damper n's space or margin list; 0 (logged) for an
    // empty list, the base's rule for a damper that was never sized.
    double PrimoSpazio(int n) const;
    double PrimoMargine(int n) const;
    double AltezzaSerranda(int n) const;
    // The unit's profile size P and its wall allowance W, mm.
    double GetProfilo() const;
    double GetPareti() const;
    // The unit's largest module height (Hmax).
    double GetAltezzaMax() const;

    // ---- end of geometry ----

    // ---- Casing: structure components, panels, module drawing (RecupRotativoCasing.cpp)
    // The section's part of a transport module (part index 0 to 3 of the
    // module record): whether it takes part, its damper frames and omega
    // profiles, the panels its damper openings take or cut and its
    // filter-bank doors, and the CAD objects of the wheel, the separator and
    // the filter banks.
    void BuildComponentiStruttura(infoPannelliSezione* module) override;
    int BuildPannelli(infoPannelliSezione* module) override;
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;
    bool CalcManiglie(bool flag) override;
    // The opening of damper n's record on a wall (exact size matching or
    // not) and the opening of damper 3 (`terza`) or 1 in the end wall.
    void AddAperturaSerranda(infoPannelliSezione* module, int n, int parete, bool esatta);
    void AddAperturaPannello(infoPannelliSezione* module, bool terza);
    // The length part and the drawing offset of a filter bank (`esterna`:
    // the outdoor-air bank, else the exhaust bank).
    double GetLunghezzaBanco(bool esterna) const;
    double GetOffsetBanco(bool esterna);
    // The section is drawn stacked: a two-deck unit or arrangement 539.
    bool IsLayoutVerticale() const;

    // ---- end of casing ----

    // ---- Texts, grids, print, symbol, sound (RecupRotativoTesti.cpp) ------------------
    // Option changes: the arrangement sets the unit's stacked flag and the
    // symbol's allowance, the filter options fit the banks, give them their
    // class and their pressure-drop curve.
    void UpdateImmagine(int optionId, int valueId) override;
    // The section's own curve, the dampers' (97 or 98, 99 for a grille on
    // the outdoor-air damper) and each fitted bank's.
    void LoadAttenuazione(double key, double add) override;
    // The wheel's picture by arrangement, recirculation and exhaust bank,
    // then the damper and filter pictures over it; the width used (0 while
    // the unit is loading).
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    // The data grid ("RecRotativo1.ogl" for the upper deck or mode 3, else
    // "RecRotativo.ogl") and, in mode 0, the result grid.
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;
    void FillGriglia(CCoreGrid* grid) override;
    void AddToStampa(IStampaReport* report) override;
    // Two lines: the class texts of the outdoor-air and the exhaust bank.
    void GetDescrizioneBreve(QStringList& lines) override;
    void GetEtichetta(int id, const QString& cell, QString& out) override;
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    void FillDatiComponenti(CCoreGrid* grid) override;
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    bool GetFlagRidisegno() const override { return FlagRidisegno; }
    // The symbol picture the options ask for ("rot1.emf", "rot2ricF.emf", ...).
    QString NomeSimbolo() const;
    // The result grid (the framework's second grid), loaded in mode 0.
    CCoreGrid* GetGrigliaRisultati() const { return Griglia2.get(); }

    double MargineSimbolo = 48.0; // symbol side allowance above the wheel's picture
    bool FlagRidisegno = false;   // an option change asks the views to redraw (hint 2)

    // ---- end of texts ----

    // ---- Prices and article codes (RecupRotativoPrezzi.cpp) ---------------------------
    // The base's items, then the wheel's price and weight into item 0 and its
    // bill-of-materials element (product line 2: one item at 0).
    void BuildPrezzi() override;
    // The wheel's size code and the recirculation damper's size.
    void OnCodiceDiBa(Worksheet* foglio) override;
    // Value 738 of option 243 needs the recirculation damper.
    bool IsAccessorioAmmesso(IGrigliaAccessori* grid, const CAccessorioInfo& option,
                             const CValAccessorioInfo& value) override;
    bool HasNoCalcoloEstate() const override;
    double GetRisultatoSelezione() const override;
    short GetTipoRecuperatore() const override { return 2; }
    // The article code of the wheel for the maker and the model text.
    static QString CodiceArticolo(int ditta, const QString& modello);

    // ---- end of prices ----

    // ---- Selection state the wheel's selection keeps on the section (selection/) -----

    // The wheel's selection and result choice with its candidate list
    // (selection/SelezioneRotativo.h), made on first use; the form view and
    // the headless load share it.
    class CSelezioneRotativo& Selezione();
    struct EliminaSelezione {
        void operator()(CSelezioneRotativo* p) const;
    };
    std::unique_ptr<CSelezioneRotativo, EliminaSelezione> SelezioneRot;

    // ---- end of selection ----

    // Either stored flow differs from the unit's while there is no
    // recirculation damper.
    bool IsPortataDiversa() const;

    // The model text as the row's MODELLO column holds it: its first
    // LunghezzaModello characters (a designation may be longer). The
    // selection on load compares the candidate at POSIZIONE with
    // ModelloSalvato in this form.
    static constexpr int LunghezzaModello = 51;
    static QString ModelloLimitato(const QString& modello);

    // The section's row of SEZIONE_RECUP_ROTATIVO, described once.
    static const KindRowTable<CRecupRotativoSect>& TabellaRiga();

    // ---- Fields of the wheel --------------------------------------------------------
    unsigned char Doppio = 0; // the section spans two transport modules
    short TIPOROTORE = 0;     // rotor kind
    int TIPOREND = 3;         // efficiency kind of the selection
    short Ditta = 1;          // wheel maker: 1 or 3 (stored as POTENZA)
    int POSIZIONE = -1;       // index of the chosen selection result, -1 none
    short RENDIMENTO = 60;    // efficiency asked for, %
    int DIAMRUOTA = 0;        // effective wheel diameter, mm
    int DIAMEFF = 0;          // the effective diameter is used (0/1)
    // The model text the stored row held (MODELLO, bounded), empty for a
    // new section or a row stored without one; written back while no new
    // wheel was chosen.
    QString ModelloSalvato;
};

} // namespace zan
