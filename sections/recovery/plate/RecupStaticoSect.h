#pragma once
// CRecupStaticoSect: the plate (static) heat exchanger (type 22), a
// cross-flow or counter-flow plate pack between the outdoor-air stream and
// the exhaust stream, with an optional bypass. Type 31, the indirect
// adiabatic exchanger, is the same class turned adiabatic right after
// construction (SetAdiabatico): its exhaust air is cooled by an adiabatic
// humidifier before the pack. The recovery base holds the chosen exchanger
// (Risultato), the two filter banks and the three dampers (1 outdoor air,
// 2 recirculation, 3 exhaust), whose rows follow the section's own row.
//
// The operations live in:
//   RecupStaticoSect.cpp       construction, the machine, validity, the
//                              shape rules, the SEZIONE_RECUP_STATICO row
//   RecupStaticoRegole.cpp     option reactions and small overrides
//   RecupStaticoGeometria.cpp  lengths, heights, module figures, variables,
//                              damper and filter placement
//   RecupStaticoCasing.cpp     structure components and panel openings
//   RecupStaticoDisegno.cpp    module drawing
//   RecupStaticoSimbolo.cpp    symbol, grids, print and sound
//   RecupStaticoPrezzi.cpp     prices, article code, workbook cells, the
//                              filter and fan warning
//   RecupStaticoTesti.cpp      data-grid values, descriptions, data sheet
//   RecupStaticoBlocco.cpp     pressure drops, special heights, the module
//                              split and the pack's drawing-block name
//   selection/                 the selection and the result choice
#include "sections/framework/KindRows.h"
#include "sections/recovery/RecuperatoreSect.h"

namespace zan {

class CRecupStaticoSect : public CRecuperatoreSect {
public:
    CRecupStaticoSect();
    ~CRecupStaticoSect() override;
    const char* GetRuntimeClass() const override { return "CRecupStaticoSect"; }

    // ---- Data model, machine, validity, shape rules, row (RecupStaticoSect.cpp) -------
    // Turns a new section into the indirect adiabatic variant (type 31).
    void SetAdiabatico();
    void SetMacchina(int machineId) override;
    // Recomputes LATOMAX and LUNGHEZZAMAX (product line 2: from model row
    // `indice` of Modelli).
    void SetDimensioniMax(short indice);
    // The tallest exchanger (mm) a stacked unit takes: it stands between the decks.
    static constexpr double kAltezzaMaxVerticale = 1300;
    bool IsValida() override;
    bool LoadSezione(db::Recordset& rowset, int ignored, int sectionRowId) override;
    bool SaveSezione(int unitRowId, int sectionRowId, int index, CDBCmdBase& command) override;

    // The exchanger is a counter-flow model: the given result's model code,
    // or Risultato's when none is given.
    bool IsControcorrente(const SRecuResult* risultato = nullptr) const;
    // The maker-4 pack is turned (its two edge dimensions swap): 0 or 1.
    short IsRuotato() const;
    // The pack's horizontal and vertical diagonal sizes, mm.
    double GetDiagonaleRec(short lato) const;
    double GetAltezzaDiagonaleRec(short lato) const;
    // The maker's default side (DEFAULTLATO... brand number), -1 when absent.
    static int LatoPredefinito(int costruttore);

    // The section's row of SEZIONE_RECUP_STATICO, described once.
    static const KindRowTable<CRecupStaticoSect>& TabellaRiga();

    // Either stored flow differs from the unit's while there is no
    // recirculation damper.
    bool IsPortataDiversa() const;
    // The profile's Options\FF number (0 until the application sets it):
    // above 3, a product-line-2 row of maker 3 loads as maker 1.
    static unsigned& ProfiloFF();

    // The unit's flags the plate rules read (false without a unit):
    // - the installation flag: the return line stands beside the supply line
    //   (the unit's RipresaAffiancata); it swaps the exchanger's side and
    //   length taken from the unit, and the unit then stands on one level
    //   (the same flag answers IsLivelloUnico);
    // - the upper-level flag: some section lies on the upper deck;
    // - stacked: the unit's Verticale.
    bool IsFlagInstallazione() const;
    bool IsLivelloUnico() const;
    bool IsLivelloSuperiore() const;
    bool IsVerticale() const;
    // The recirculation damper (damper 2) is there (option 121 not 316).
    bool IsRicircoloPresente() const;
    // The recirculation damper's height, mm (0 without the damper record).
    double AltezzaRicircolo() const;

    // The unit's last supply fan and last return fan (type 21; the role the
    // fan kind gives, VentilatoreRipresa): each with its inverter (INV not
    // 0), its upper-deck flag (OnTop) and its run code; a missing fan counts
    // as no inverter, not on top, run -1.
    struct Ventilatori {
        bool mandata = false, ripresa = false; // the fan is there
        bool invMandata = false, invRipresa = false;
        bool sopraMandata = false, sopraRipresa = false;
        short trattoMandata = -1, trattoRipresa = -1;
    };
    Ventilatori GetVentilatori() const;
    // The run code of a section of the unit: in a stacked unit 3 in the
    // return part (before the split), 1 from the split on, -1 without a
    // split; otherwise 3 and 2 for the upper deck's return and supply runs,
    // 0 and 1 for the lower deck's return and supply runs (without a split
    // every section is in a return run); -1 for a section not in the unit.
    static short GetTrattoSezione(const COffer& offer, const CBaseSect& sezione);

    // ---- end of data model ----

    // ---- Option reactions, small overrides, block name (RecupStaticoRegole.cpp) ------
    // Option changes (also every stored option at a load): the arrangement
    // (86) sets the unit's stacked flag and the symbol allowance, the bypass
    // (89) the allowance, the two banks' class options (152, 206) fit and
    // class them, their companions (213, 218) give their drop curve.
    void UpdateImmagine(int optionId, int valueId) override;
    bool HasNoCalcoloEstate() const override;
    double GetRisultatoSelezione() const override;
    // 1 for the plain side-by-side arrangement, 4 for any other.
    double GetFattoreDisegno() const override;
    // EFFADIABATICO as a fraction, 2 decimals (100 or more is written back
    // as 100; not above 0 gives 0).
    double GetEfficienzaAdiabatica(double) const override;
    // 3 for the adiabatic variant, else 1 (the Jov model list's kind).
    short GetTipoRecuperatore() const override;
    // 31 for the adiabatic variant, else the type id 22.
    int GetTipo() const override;
    double GetQuotaExtra() const override;
    bool GetFlagRidisegno() const override { return FlagRidisegno; }
    // ---- end of option reactions ----

    // ---- Geometry, variables, placement, casing (RecupStaticoGeometria.cpp, -Casing.cpp)
    // The exchanger height for drawings and checks, mm.
    double GetAltezzaRecuperatore() const;
    // Takes over a selection result chosen in the view (the record and its index).
    void SetRisultato(const SRecuResult& risultato, int indice);
    // The door width and the door position of a filter bank (lato 1 the
    // outdoor-air bank, 0 the exhaust bank), mm.
    double GetLarghezzaPortaFiltro(int lato) const;
    double GetQuotaPortaFiltro(int lato);

    // The section's length and height from the chosen exchanger (standing on
    // its edge, its diagonal across the casing), its dampers (1 outdoor air
    // in the first part of the length, 3 exhaust in the second, 2
    // recirculation), its filter banks and the unit's arrangement. Both set
    // the length split (Lunghezza1/2), the height split (Altezza1/2) and
    // AltezzaInferiore.
    int GetLunghezza() override;
    int GetAltezza() override;
    // Both the section length: the exchanger counts on both decks.
    int GetLunghezzaPianoA() const override;
    int GetLunghezzaPianoB() const override;
    // The useful height offered to damper 1 (outdoor air) or another damper
    // of the page; the base value for any other section.
    double GetAltezzaUtile(CBaseSect* target = nullptr) const override;
    // Mode 1: the far edge of damper 1's opening; any other mode: P. The
    // other three values are -1.
    void GetRangeModulo(ModuleRange& out, int mode, int side) override;
    int GetAttributoMaxBatterie() override;
    double GetLarghezzaSpeciale() const override;
    short GetTipoBasamento() override;
    double GetVariabile(const QString& name) override;
    // Places the dampers in their wall stretches (spaces, margins, damper
    // 1's opening edges) and sizes the filter banks' doors. Always true.
    bool CalcManiglie(bool flag) override;
    // Refreshes the spaces and damper 1's opening edges; the margins too
    // unless `mantieniMargini`.
    void AdattaGeometria(double, double, bool mantieniMargini) override;

    // The unit's profile size P; its largest module height Hmax.
    double GetProfilo() const;
    double GetAltezzaMax() const;
    // The arrangement (option 86: 230 or 231).
    int GetDisposizione() const;
    // The first value of damper n's space, margin, list 1 or list 3; 0
    // (logged) for an empty list or a missing damper: the recovery base's
    // rule for a damper that was never sized.
    double PrimoSpazio(int n) const;
    double PrimoMargine(int n) const;
    double AltezzaSerranda(int n) const;
    double LarghezzaSerranda(int n) const;
    // Half the exchanger's diagonal rounded to 10 mm, plus 200 (S).
    double GetMezzaDiagonale() const;
    // The clearance of damper n: its height + 190, + 50 for a narrow damper
    // in a unit narrower than 2400.
    double GetIngombroSerranda(int n) const;

    // ---- Casing (RecupStaticoCasing.cpp) ----
    // The section's part of a transport module (part index 0 to 3): whether
    // it takes part, its damper frames and omega profiles; the panels its
    // damper openings take or cut and its filter-bank doors.
    void BuildComponentiStruttura(infoPannelliSezione* module) override;
    int BuildPannelli(infoPannelliSezione* module) override;
    // Frames damper 3 (lato 3) or damper 1 (any other) on wall 0.
    bool AddOmegaSerrandaStatico(infoPannelliSezione* module, int lato);
    // The opening of a damper on a wall: the panels of its size are taken
    // (`verifica`: with its turned size, counting the openings placed), else
    // the roof panel that covers it gets a cut-out.
    void AddAperturaSerranda(infoPannelliSezione* module, CSerrandeSect* serranda, int parete, bool verifica,
                             int lato);
    // Arrangement 231: the opening of damper 3 (lato 1) or 1 in the front wall.
    void AddAperturaPannello(infoPannelliSezione* module, int lato);
    // ---- end of geometry ----

    // ---- Module drawing, symbol, grids, print, sound (RecupStaticoDisegno.cpp, -Simbolo.cpp)
    // The module drawing of one view of the record: the partition, the pack
    // (a turned square or a named block), the bypass, the pack cassettes in the
    // plan, the filter-bank cells, the drain pans, the nozzles of the
    // adiabatic variant and the recirculation damper of a stacked unit.
    bool BuildDisegnoModulo(infoPannelliSezione* module) override;
    // The pack's start along the module (maker 4; 0 for the others), its
    // plate pitch and thickness (lato 1 the bypass side), the space above it,
    // the insertion height of its block, whether it is drawn as a block and
    // whether it has a central block, and the width of its cassettes across the
    // unit (`alettata`: the finned length of a counter-flow pack).
    double GetInizioPacco(const infoPannelliSezione* module) const;
    double GetPassoPacco() const;
    double GetSpessorePacco(int lato) const;
    double GetQuotaSuperiore();
    double GetYBlocco(const infoPannelliSezione* module);
    bool HasBloccoPacco() const;
    short HasBloccoCentrale() const;
    int GetLunghezzaPacco(const SRecuResult& risultato, double lunghezza, bool alettata) const;
    // The symbol in the unit view: the picture NomeSimbolo names, the damper
    // pictures over it; the width used (0 while the unit is recalculated or
    // without dampers).
    int DrawSimbolo(CDC* dc, int l, int t, int r, int b, bool draw) override;
    // "stat1" or "stat2", the bypass, recirculation, filter and adiabatic
    // parts, ".emf" ("-CF.emf" for a counter-flow pack).
    QString NomeSimbolo() const;
    // The last return fan of the unit stands on the upper deck with its deck
    // flag clear: the filter pictures go to the left.
    bool IsVentilatoreRipresaSinistra() const;
    // The data grid ("RecStatico1.ogl" with the flag, "RecStatico2.ogl" in
    // mode 3, else "RecStatico.ogl"; the "ADIAB" layouts of the adiabatic
    // variant where they exist) and, in mode 0, the result grid.
    bool LoadGriglia(bool sopra = false, int tipoModulo = 0) override;
    void FillGriglia(CCoreGrid* grid) override;
    void AddToStampa(IStampaReport* report) override;
    // The pack's curve (220, 310 or the caller's kind for a "WZ" model), the
    // dampers' (97 or 98, 99 for a grille on the outdoor-air damper) and each
    // fitted bank's.
    void LoadAttenuazione(double key, double add) override;
    // The layout name for the adiabatic variant when its file is in the
    // layout folder, else the plain name.
    QString NomeLayout(const QString& nome) const;
    // The result grid (the framework's second grid), loaded in mode 0.
    CCoreGrid* GetGrigliaRisultati() const { return Griglia2.get(); }
    // The plate strips of the plan view: their pitch (the unit's strip
    // pitch) and the border by which they are inset, mm.
    int PassoStrisce = 30;
    int BordoStrisce = 30;
    // ---- end of drawing ----

    // ---- Prices, article code, workbook cells, texts, block name (RecupStaticoPrezzi.cpp,
    //      -Testi.cpp, -Blocco.cpp)
    // The name of the drawing block of the exchanger pack (empty: none).
    QString GetNomeBloccoDisegno() const;
    // The block name for a maker, a model code, the bypass (option 89 at
    // 237), the unit's installation flag (maker 1) and the turned pack (maker 4).
    static QString NomeBlocco(int costruttore, const QString& modello, bool bypass, bool verticale,
                              bool ruotato);
    // Side 0 the outdoor-air side, any other the exhaust side, with the
    // side's fitted bank; -1 when the section is not valid.
    using CRecuperatoreSect::GetPerditaCarico;
    double GetPerditaCarico(int lato) override;
    // The unit's upper height plus the walls for a section taller than a
    // module, or a stacked unit with the recirculation damper; else -1.
    double GetAltezzaSpeciale() const override;
    // The length that counts for the module split, mm.
    double GetLunghezzaReale() override;
    // A transport module never ends before a humidifier (but for reason 10)
    // and may end before any other section but a junction.
    bool CanSplitModulo(double length, int reason) override;
    // The outdoor-air damper (damper 1 of the page); null without dampers.
    CBaseSect* GetDatiRecupero() override;
    // The module drawing's hooks after the recovery base's operations: a
    // second copy of the pack, and the style numbers of the pack's
    // rectangles for copy 0 and copy 1.
    virtual bool IsPaccoDoppio() const;
    virtual short GetStileRiquadro(short copia) const;
    virtual short GetTrattoRiquadro(short copia) const;
    virtual void OperazioneStatico() {}
    // Refreshes the section warning (filter banks; the adiabatic exchanger's
    // return fan in product line 2) and tells whether the section may stand.
    bool ControllaValidita();
    // The base's items, then the exchanger's price and weight into item 0
    // and its bill-of-materials element (product line 2: one item at 0).
    void BuildPrezzi() override;
    // The plate's cells of the production workbook.
    void OnCodiceDiBa(Worksheet* foglio) override;
    // Value 735 of option 241 needs the recirculation damper.
    bool IsAccessorioAmmesso(IGrigliaAccessori* grid, const CAccessorioInfo& option,
                             const CValAccessorioInfo& value) override;
    // The model family of the chosen exchanger (1 to 4).
    int GetFamigliaModello() const;
    // The article code of the exchanger for the maker, the stock code
    // (option 123 at 320, maker 1) and the model code.
    static QString CodiceArticolo(int costruttore, bool stock, const QString& modello);
    // The value tokens of the data grid (a token whose condition fails
    // gives a single blank; the recovery base answers the others).
    void GetDescrizioneTecnica(int id, const QString& cell, QString& out) override;
    // Two lines: the class texts of the outdoor-air and the exhaust bank.
    void GetDescrizioneBreve(QStringList& lines) override;
    // The drops, the common rows, the model rows (or the two rows of an
    // exchanger not sized) and the accessory rows of the printed list.
    void FillDatiComponenti(CCoreGrid* grid) override;
    // The offer document's block of type 22 (31 adiabatic) with the minimum
    // efficiency, the capacity, the efficiency and the adiabatic efficiency.
    bool FillSchedaTecnica(CDocumentoCapitolato* documento, CDocumentoWord* word, int tipo) override;
    // The data-grid line of a fitted bank (`esp`: the exhaust bank); the part
    // beyond the line's limit goes to TestoFiltri.
    QString LineaBanco(bool esp);
    // ---- end of prices and texts ----

    // ---- Selection state the plate's selection keeps on the section (selection/) -----
    // The section's selection, result list, sides and result choice
    // (selection/SelezioneStatico.h), made on first use; the form view and
    // the headless load both drive it.
    class CSelezioneStatico& Selezione();
    struct EliminaSelezione {
        void operator()(CSelezioneStatico* p) const;
    };
    std::unique_ptr<CSelezioneStatico, EliminaSelezione> SelezioneStat;
    // The pressure difference of the two streams found by the last pressure
    // check, and the chosen exchanger's limit for it (Pa).
    double GetDifferenzaPressione() const override;
    double GetLimiteDifferenzaPressione() const override;
    QString NoteRisultato; // the notes text of the chosen result (not stored)
    // ---- end of selection ----

    // ---- Fields of the plate exchanger ------------------------------------------------
    int COSTRUTTORE = 1;            // maker: 1 Ombrivex, 3 Hoval, 4 ERI
    bool IsRecAdiabatico = false;   // the indirect adiabatic variant (type 31)
    double EFFADIABATICO = 0;       // adiabatic humidifier efficiency, % (0 to 100)
    double DPMAX = -1;              // largest pressure drop accepted, Pa (brand DPMAXRECSTATICO)
    double MINREND = 50;            // smallest efficiency accepted, %
    short TIPOREND = 5;             // kind of efficiency requirement (1 to 5)
    short UTILIZZO = 0;             // index of the view's usage choice
    int LARGHBYPASS = 0;            // bypass width, mm
    int POS = -1;                   // index of the chosen selection result, -1 none
    bool FILTROESPBASSOSX = false;  // the exhaust bank sits low on the left
    int IdLatoScelto = -1;          // the side chosen in the view (not stored)
    double DiffPressioni = 0;       // pressure difference found by the pressure check
    bool PressioniOk = true;        // the last pressure check passed
    int BSTATICO = 0, LSTATICO = 0; // the machine's extra width and length, mm
    double AltezzaInferiore = 0;    // lower-part height (set by GetLunghezza/GetAltezza)
    double MargineAltezza = 100;    // allowance added to the exchanger size
    double QuotaComponenti = 0;     // position of the last structure-component profile
    // The symbol's side allowance (65 for the side-by-side arrangement, 0
    // stacked; the symbol recomputes it for every drawing) and the flag an
    // option change sets for the views to redraw the picture.
    double MargineSimbolo = 65.0;
    bool FlagRidisegno = false;
    // The model code the stored row held (rCODICE, bounded to its column),
    // empty for a new section or a row stored without one; written back
    // while no new exchanger was chosen. The selection on load compares the
    // result at POS with it.
    QString CodiceSalvato;
    static constexpr int LunghezzaCodice = 50;
    // A model code as the row's rCODICE column holds it.
    static QString CodiceLimitato(const QString& codice);
};

} // namespace zan
