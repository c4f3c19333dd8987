// What the main window's load and summary ask of the unit: the return-part
// flags of the sections and the fan questions of the load's tail.
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

void COffer::AggiornaSezioniRipresa() {
    UpdatePosizioniSezioni(false);
    const int n = GetNumSezioni();
    for (int i = 0; i < n; ++i) {
        CBaseSect* s = GetSezione(i);
        const unsigned char ripresa = (PosRipresa != -1 && i < PosRipresa) ? 1 : 0;
        s->IsSezRipresa = ripresa;
        if (s->Gemella) s->Gemella->IsSezRipresa = ripresa;
    }
}

bool COffer::HasVentilatore() const {
    for (const CBaseSect* s : ListaSezioni)
        if (s->IdSezione == SezVentilatore) return true;
    return false;
}

bool COffer::HasVentilatoreRipresa() const {
    for (const CBaseSect* s : ListaSezioni)
        if (s->IdSezione == SezVentilatore && s->VentilatoreRipresa) return true;
    return false;
}

} // namespace zan
