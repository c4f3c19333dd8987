#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

namespace zan {

namespace {
// A section that leaves water under it: the evaporator, the cooling coil and
// the humidifiers (the recovery coil needs a drain pan, but does not make
// its neighbours need one).
bool Bagnata(const CBaseSect* s) {
    return s && s->Tratti().bacinella && s->IdSezione != SezBatteriaRecupero;
}
} // namespace

// The neighbours are those on the same deck, at either side: the section at
// position 2 sees the one at position 1 as its preceding section.
bool COffer::NeedsBacinella(const CBaseSect* s) const {
    if (!s || s->IdSezione == SezBatteriaElettrica || !IsBatteriaOUmidificatore(s)) return false;
    if (s->Tratti().bacinella) return true;
    if (!IsBatteriaCalda(s)) return true;
    const int pos = s->Posizione;
    const CBaseSect* n = pos < GetNumSezioni() ? GetSezioneSuccessiva(pos, 1) : nullptr;
    const CBaseSect* p = pos > 1 ? GetSezionePrecedente(pos, 1) : nullptr;
    const bool nTratta = n && IsBatteriaOUmidificatore(n);
    const bool pTratta = p && IsBatteriaOUmidificatore(p);
    if (!nTratta && Bagnata(p)) return true;
    if (!pTratta) {
        if (Bagnata(n)) return true;
        if (!p) return false;
    }
    return Bagnata(p) && Bagnata(n);
}

} // namespace zan
