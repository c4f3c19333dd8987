#pragma once
// A unit of the damper tests: sections added at the end and renumbered, and
// a size outside the demo range with a known net passage and flow.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/DemoCatalogue.h"

namespace zantest {

inline zan::CBaseSect* AddDamperSection(zan::COffer& o, int type) {
    zan::CBaseSect* s = o.AddSezione(unsigned(type), -1);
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
