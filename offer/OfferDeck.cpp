// COffer::AggiornaSezioniSopra: which sections of a loaded unit lie on its
// upper deck.
//
// The positions compared with PosRipresa are 1-based while PosRipresa is a
// 0-based index: pos <= a holds exactly for the sections before the return
// split section, pos > a for the split section and those after it.
#include "offer/Offer.h"

#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

namespace zan {

namespace {

bool IsFan(const CBaseSect* s) {
    return s->IdSezione == SezVentilatore;
}

} // namespace

int COffer::AggiornaSezioniSopra() {
    UpdatePosizioniSezioni(false);
    const int a = PosRipresa;
    const int n = GetNumSezioni();
    const CBaseSect* divisione = a != -1 ? GetSezione(a) : nullptr;
    const bool split = divisione && (divisione->IdSezione == SezRecuperatoreRotativo ||
                                     divisione->IdSezione == SezCameraMiscela3);
    const bool piastra = divisione && divisione->IdSezione == SezRecuperatoreStatico;
    const bool ripresa = HasRipresa();

    bool ventilatoreSopraConPiano = false;
    for (int i = 0; i < n; ++i) {
        CBaseSect* q = ListaSezioni[size_t(i)];
        if (IsFan(q) && q->OnTop && q->GetValorePiano() != 0) ventilatoreSopraConPiano = true;
    }

    for (int i = 0; i < n; ++i) {
        CBaseSect* p = ListaSezioni[size_t(i)];
        const int pos = p->GetPosizione();
        const bool onTop = p->OnTop != 0;
        const bool fan = IsFan(p);
        bool sopra = pos <= a && Verticale;

        if (SezioniSopra && a != -1) {
            for (int j = 0; j < n; ++j) {
                CBaseSect* q = ListaSezioni[size_t(j)];
                if (!IsFan(q) || !q->OnTop) continue;
                const int posQ = q->GetPosizione();
                const bool pianoQ = q->GetValorePiano() != 0;
                if (!split) {
                    if (posQ < a && ((onTop && pos < a) || (!onTop && pos > a))) sopra = pianoQ && !fan;
                    if (posQ > a && ((!onTop && pos < a) || (onTop && pos > a))) sopra = !(pianoQ && !fan);
                } else if (onTop) {
                    sopra = !(pianoQ && !fan);
                }
            }
        }

        if (!fan) {
            for (int j = 0; j < n; ++j) {
                CBaseSect* q = ListaSezioni[size_t(j)];
                if (!IsFan(q) || q->OnTop || q->GetValorePiano() == 0) continue;
                const int posQ = q->GetPosizione();
                if (piastra) {
                    if (((!onTop && pos < a) || (onTop && pos > a)) && posQ < a) sopra = true;
                    if (((onTop && pos < a) || (!onTop && pos > a)) && posQ > a) sopra = true;
                } else if (!onTop) {
                    sopra = true;
                }
            }
        }

        if (ripresa && onTop && fan) sopra = true;
        if (SezioniSopra && ripresa) sopra = onTop;
        if (onTop && a == -1 && !fan && ventilatoreSopraConPiano) sopra = true;
        // The kinds' last word on the flag; a mixing box answers that hook
        // with its symbol's mirroring, which says nothing of its deck.
        if (!p->IsCameraMiscela()) sopra = p->GetValoreFlag(sopra ? 1 : 0) != 0;
        if (pos == a + 1) sopra = false;
        p->Sopra = sopra;
    }
    return n;
}

} // namespace zan
