// What the main window's load and summary ask of the unit: the return-part
// flags of the sections and the fan questions of the load's tail.
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cstdint>

namespace zan {

// Sections ahead of PosRipresa get the flag 1, the split section and those after it 0: with
// PosRipresa 2, sections 0 and 1 are marked. A unit without a split clears every flag. A twin
// section (Gemella) gets the same flag as its section.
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

void COffer::UpdateVentViewsEx(bool ripresa, int unused, int value) {
    // A set InoltroVentViews takes over the whole notification, so neither hint below is sent.
    if (InoltroVentViews) {
        InoltroVentViews(ripresa, unused, value);
        return;
    }
    updateHints().UpdateAllViews(nullptr, hint::FanSectionsChanged);
    if (!InviaVentViewsEx(ripresa)) return;
    // The hint carries one byte, so 300 goes out as 255 and -1 as 0. The payload lives on the
    // stack of this call.
    CVentHint payload(ripresa, 0, static_cast<std::uint8_t>(std::clamp(value, 0, 255)));
    updateHints().UpdateAllViews(nullptr, hint::RecalcFan, &payload);
}

bool OffertaSezioni::HasVentilatore() const {
    for (const CBaseSect* s : ListaSezioni)
        if (s->IdSezione == SezVentilatore) return true;
    return false;
}

bool OffertaSezioni::HasVentilatoreRipresa() const {
    for (const CBaseSect* s : ListaSezioni)
        if (s->IdSezione == SezVentilatore && s->VentilatoreRipresa) return true;
    return false;
}

} // namespace zan
