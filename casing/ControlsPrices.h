#pragma once
// What the unit's controls prices read of the controls kinds: the
// control-panel and cabling option record, and the cabling a section's
// controls companion gives. The controls companion (CRegolazioneSect)
// implements ICablaggiRegolazione; a companion without it gives no cabling.
#include <QString>
#include <vector>

namespace zan {

class CBaseSect;
struct infoPannelliSezione;

// One control-panel or cabling option of the unit (a cable run from a
// section to the control panel, or a panel item).
struct opzioniQuadroCavi {
    int tipoCavo = -1, posizioneOspite = -1, tipoOspite = -1;
    double quantita = 0; // metres of cable, or pieces
    double a = -1.0, y = -1.0, x = 0, e = 0, valore = 0;
    QString descrizione1, descrizione2;
    QString codice = QStringLiteral("-1"); // price code; "=" in front: a formula, never looked up
    QString abilita;                       // gate text: the option is priced only when it is not empty
    int intero = 0;
    double valore2 = 0;
};

// The cabling of one section's controls companion.
class ICablaggiRegolazione {
public:
    virtual ~ICablaggiRegolazione() = default;
    // The companion has a controls type (not -1).
    virtual bool HaTipoRegolazione() const = 0;
    // Empties the section's cabling list.
    virtual void SvuotaCablaggi() = 0;
    // Rebuilds the section's cabling options and appends its control-panel
    // and cabling options for module `modulo` to `lista`.
    virtual void CalcCavi(CBaseSect& sezione, const infoPannelliSezione& modulo,
                          std::vector<opzioniQuadroCavi>& lista) = 0;
    // The host section carries a wiring flag, and is marked as wired; with
    // the unit's forced-wiring switch on, a flagged section that is not
    // marked gets no cabling.
    virtual bool HaFlagCablaggio() const { return false; }
    virtual bool IsCablato() const { return false; }
};

} // namespace zan
