#pragma once
// A unit of the damper tests: sections added at the end and renumbered, and
// a size outside the demo range with a known net passage and flow.
#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/BaseSect.h"
#include "sections/humidifiers/Umidificatore.h"
#include "sections/junction/Giunzione.h"
#include "sections/mixing/CamereMiscela.h"
#include "sections/plenum/Plenum.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"
#include "tests/support/DemoCatalogue.h"

namespace zantest {

// The framework's rules on a section of a coil's, a mixing box's, a
// filter's, a humidifier's, a plenum's, a junction's, an inspection
// section's or the run-around recovery's type are the base section's: the tests of the framework put a
// base section of the type in place of the section the factory makes (a
// humidifier kind has its own length and door, and is valid once calculated).
inline zan::CBaseSect* SezioneBase(zan::COffer& o, zan::CBaseSect* s) {
    zan::CBaseSect* b = nullptr;
    if (dynamic_cast<zan::CBatteriaSect*>(s)) {
        b = new zan::CBaseSect;
        b->IdSezione = s->IdSezione;
    } else if (dynamic_cast<zan::CCamereMiscela*>(s) || dynamic_cast<zan::CFiltri*>(s) ||
               dynamic_cast<zan::CUmidificatore*>(s) || dynamic_cast<zan::CPlenum*>(s) ||
               dynamic_cast<zan::CGiunzioneSect*>(s) || dynamic_cast<zan::CIspezione*>(s) ||
               dynamic_cast<zan::CRecupRigenerativoSect*>(s)) {
        b = new zan::CBaseSectGrid(s->IdSezione);
        b->CaricaImmagine(zan::NomeImmagineBase(s->IdSezione));
    } else {
        return s;
    }
    b->Offerta = &o;
    o.SetSezione(o.GetNumSezioni() - 1, b);
    return b;
}

inline zan::CBaseSect* AddDamperSection(zan::COffer& o, int type) {
    zan::CBaseSect* s = SezioneBase(o, o.AddSezione(unsigned(type), -1));
    if (s) s->SetMacchina(o.IDMacchina);
    o.UpdatePosizioniSezioni(false);
    return s;
}

inline void SizeDamperUnit(zan::COffer& o) {
    o.IDMacchina = demo::kMacchinaIgnota;
    o.SetGrandezza(true, QStringLiteral("ZN 15"), 2.5, 0, 0, demo::kMacchinaIgnota, 800, 1200);
    o.Portata = 8640;
}

} // namespace zantest
