// The pressure drop of a fan's line: the unit is refreshed, then the
// sections on the fan's line are summed (the mixing box of type 8 and the
// heat-recovery sections count for both lines), the filters' clean and mean
// drops apart, the other line's drops for the deck rules, and every section
// counted is marked with the line it was counted for.
#include "sections/fans/VentPerdite.h"

#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionTypes.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace zan {

void SommaPerditeFiltro(const IPerditeFiltroLinea& f, double& pulite, double& medie) {
    auto finito = [](double v) { return std::isfinite(v) ? v : 0.0; };
    pulite += finito(f.GetPerditaPulita());
    medie += (finito(f.GetPerditaFinale()) + finito(f.GetPerditaPulita())) / 2;
    if (f.HasPrefiltro()) {
        pulite += finito(f.GetPerditaPulitaPrefiltro());
        medie += (finito(f.GetPerditaFinalePrefiltro()) + finito(f.GetPerditaPulitaPrefiltro())) / 2;
    }
}

namespace {

// A filter section of the sum: one of the filter kinds or the absolute filter.
const IPerditeFiltroLinea* filtroDi(CBaseSect* s) {
    if (!COffer::IsFiltro(s) && !(s && s->IdSezione == SezFiltroAssoluto)) return nullptr;
    return dynamic_cast<const IPerditeFiltroLinea*>(s);
}

bool isRecupero(const CBaseSect* s) {
    return s && (s->IdSezione == SezRecuperatoreStatico || s->IdSezione == SezRecuperatoreRotativo);
}

} // namespace

double CVentMandata::CalcPerditeLinea() {
    perditaFiltriPuliti = 0;
    perditaFiltriMedi = 0;
    perditeInterne = -1;
    VentilatoreRipresa = ripresa ? 1 : 0;
    if (!Offerta) return -1;
    COffer& o = *Offerta;
    // The preparation stops the outer sizes at the passage when a section is
    // not valid, as this fan is while its selection runs: the unit then keeps
    // the outer sizes it had, which the next price computes again.
    const auto misure = std::tuple{o.Base, o.Altezza, o.Baserip, o.AltezzaRip, o.Base1Rip, o.Alt1Rip};
    const bool preparata = o.PreparaSezioni();
    if (std::any_of(o.ListaSezioni.begin(), o.ListaSezioni.end(),
                    [](CBaseSect* s) { return !s || !s->IsValida(); }))
        std::tie(o.Base, o.Altezza, o.Baserip, o.AltezzaRip, o.Base1Rip, o.Alt1Rip) = misure;
    if (!preparata) return -1;
    perditaAltroLato = 0;
    int nFan = 0;
    for (CBaseSect* s : o.Sezioni())
        if (s && s->IdSezione == SezVentilatore) ++nFan;
    const bool a = OnTop != 0;
    const int R = o.PosRipresa;
    auto filtri = [&](CBaseSect* s) {
        if (const IPerditeFiltroLinea* f = filtroDi(s))
            SommaPerditeFiltro(*f, perditaFiltriPuliti, perditaFiltriMedi);
    };
    double somma = 0;
    for (int j = 0; j < o.GetNumSezioni(); ++j) {
        CBaseSect* s = o.GetSezione(j);
        if (!s) continue;
        if (s->IdSezione != SezVentilatore && !s->IsValida()) return -1;
        double h = 0;
        if (R == -1) {
            if ((s->OnTop != 0) != ripresa && nFan > 1) continue;
            h = s->GetPerditaCarico(ripresa ? 1 : 0);
            s->VentilatoreRipresa = s->IsSezRipresa = ripresa ? 1 : 0;
            filtri(s);
        } else {
            const bool lineaRipresa = o.GetValoreMandataRipresa(5, s->Posizione) == 1;
            const bool entrambe = s->IdSezione == SezCameraMiscela3 || isRecupero(s);
            if (lineaRipresa != ripresa && !entrambe) continue;
            h = s->GetPerditaCarico(ripresa ? 1 : 0);
            filtri(s);
            const auto* rec = isRecupero(s) ? dynamic_cast<const IFiltriRecuperoLinea*>(s) : nullptr;
            if (rec) {
                if (const IPerditeFiltroLinea* f = rec->GetFiltroRecupero(0); f && !ripresa)
                    SommaPerditeFiltro(*f, perditaFiltriPuliti, perditaFiltriMedi);
                if (const IPerditeFiltroLinea* f = rec->GetFiltroRecupero(1); f && ripresa)
                    SommaPerditeFiltro(*f, perditaFiltriPuliti, perditaFiltriMedi);
            }
            bool b = ripresa;
            const double w = std::isfinite(h) ? h : -1;
            if (ripresa) {
                if (!a && j > R) perditaAltroLato += w;
                if (a && j < R) perditaAltroLato += w;
            } else {
                if (!a && j < R) {
                    perditaAltroLato -= w;
                    b = false;
                }
                if (a && j > R) {
                    perditaAltroLato += w;
                    b = false;
                }
            }
            if (s->IdSezione == SezRecuperatoreStatico) {
                const double l0 = rec ? rec->GetPerditaLatoRecupero(0) : 0;
                const double l1 = rec ? rec->GetPerditaLatoRecupero(1) : 0;
                if (!ripresa && !a)
                    perditaAltroLato -= w;
                else if (!ripresa)
                    perditaAltroLato += std::isfinite(l0) ? std::trunc(l0) : 0;
                else
                    perditaAltroLato += std::isfinite(l1) ? l1 : 0;
            }
            if (!entrambe) {
                s->IsSezRipresa = b ? 1 : 0;
                s->VentilatoreRipresa = ripresa ? 1 : 0;
            }
            if (s->IdSezione == SezFiltroAssoluto) {
                if (auto* f = dynamic_cast<IPerditeFiltroLinea*>(s)) {
                    if (o.Verticale)
                        f->SetPosizioneIspezione(2);
                    else if (f->GetPosizioneIspezione() != 0)
                        f->SetPosizioneIspezione(a ? 3 : 2);
                }
            }
        }
        if (!(h >= 0) || !std::isfinite(h)) {
            somma = -1;
            break;
        }
        somma += h;
    }
    if (R >= 0 && R < o.GetNumSezioni())
        if (CBaseSect* s = o.GetSezione(R)) s->IsSezRipresa = ripresa ? 1 : 0;
    perditeInterne = int(std::trunc(somma));
    return somma;
}

} // namespace zan
