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

    // The filter-bank warning: 157373 (a clogged bank) or 102840 (a bank that
    // does not fit) while a wheel is chosen and a fitted bank is not valid,
    // else none; the view is told to refresh its controls. Always true.
    bool ControllaValidita();

    // The wheel's own operation after the base's; nothing to do yet.
    virtual void OperazioneRotativo() {}

    // ---- Geometry and formula variables (RecupRotativoGeometria.cpp) ------------------

    // ---- end of geometry ----

    // ---- Casing: structure components, panels, module drawing (RecupRotativoCasing.cpp)

    // ---- end of casing ----

    // ---- Texts, grids, print, symbol, sound (RecupRotativoTesti.cpp) ------------------

    // ---- end of texts ----

    // ---- Prices and article codes (RecupRotativoPrezzi.cpp) ---------------------------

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
    // The symbol's side allowance in the unit drawing (the symbol drawing
    // sets it for the arrangement and the screen).
    double MargineSimbolo = 48.0;
};

} // namespace zan
