#pragma once
// The unit's controls: the controls package switch, the extra controls
// section, the controls options and block, the control-panel and cabling
// options and the priced items of the controls pseudo-sections.
// Owned by casing/ControlsPrices.cpp and offer/OfferPersistence.cpp (the stored
// controls rows); COffer derives from it.
#include "casing/CasingRecords.h"
#include "casing/ControlsPrices.h"
#include "sections/framework/SectionRecords.h"

#include <QString>
#include <memory>
#include <vector>

namespace zan {

class CBaseSect;

// One controls option of the unit.
struct opzioniRegolazione {
    int idComboSelezione = -1, idAccCombo = -1, valCombinazione = -1;
    QString disegno;
};

struct OffertaRegolazione {
    // The unit carries a controls package; its extra controls section (not in the
    // section list; a new one after every reset).
    int REGOLAZIONE = 0;
    std::unique_ptr<CBaseSect> RegolazioneExtra;
    // The controls options of the unit (OFFERTE_REGOLAZIONE).
    std::vector<opzioniRegolazione> OpzioniRegolazione;
    BloccoRegolazione BloccoReg; // the unit's controls block, reset with the unit
    // The control-panel and cabling options of the unit.
    std::vector<opzioniQuadroCavi> OpzioniQuadroCavi;
    // The priced items of the controls pseudo-sections: 11000 (structure),
    // 9000 (controls accessories) and 9100 (control panel and cabling).
    std::vector<CQuotaLamiera> LamieratiStrutturaRegolazione, LamieratiAccessoriRegolazione,
        LamieratiQuadroRegolazione;
    // With it on, a section that carries a wiring flag gets its cabling only
    // when it is marked as wired.
    bool CablaggioForzato = false;
};

} // namespace zan
