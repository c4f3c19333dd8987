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

    // ---- end of data model ----

    // ---- Option reactions, small overrides, block name (RecupStaticoRegole.cpp) ------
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
    // ---- end of geometry ----

    // ---- Module drawing, symbol, grids, print, sound (RecupStaticoDisegno.cpp, -Simbolo.cpp)
    // ---- end of drawing ----

    // ---- Prices, article code, workbook cells, texts, block name (RecupStaticoPrezzi.cpp,
    //      -Testi.cpp, -Blocco.cpp)
    // The name of the drawing block of the exchanger pack (empty: none).
    QString GetNomeBloccoDisegno() const;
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
    // ---- end of prices and texts ----

    // ---- Selection state the plate's selection keeps on the section (selection/) -----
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
};

} // namespace zan
