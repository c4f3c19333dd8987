// The feet of the transport modules.
#include "casing/FormulaVariables.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {
// Option 51 of a fan with value 478 moves its foot under the fan.
bool piedinoSpostato(const CBaseSect* s) {
    return s->GetValoreAccessorio(51) == 478;
}
} // namespace

// Returns the number of feet, two for every dividing point on top of the basic four, while Piedini
// receives only the intermediate positions. The four corner feet are counted but never stored. A
// result of 0 means the module does not stand on the floor.
int COffer::CalcolaPiedini(int modulo) {
    const int nModuli = int(Moduli.size());
    if (modulo < 0 || modulo >= nModuli) return 0;
    // Every call lays out the module's feet again.
    std::erase_if(Piedini, [&](const infoPiedino& p) { return p.modulo == modulo; });

    const infoPannelliSezione& m = Moduli[size_t(modulo)];
    // Compartment modules sit at the end of Moduli, so the index alone identifies them. They get
    // the basic four feet and no stored position.
    if (VanoTecnico != 0 && NumModuliVanoTecnico > 0 && modulo >= nModuli - NumModuliVanoTecnico) return 4;
    // The floor is wall 6.
    if (m.OnTopModulo || (!m.LatiChiusi[5] && m.TipoModulo != 0)) return 0;
    if (!m.Sezioni.empty() && m.Sezioni.front() && m.Sezioni.front()->OnTop) return 0;
    if (m.TipoModulo == 1 || m.TipoModulo == 2) return 0;
    if (m.Sezioni.empty()) return 4;

    const double F = theCatalogoSezioni().MoltiplicatoriVari()[8];
    const double P = GetProfiloSerie(-1);
    // The fan's offset: the multiple of 10 above its value less the profile
    // (the tenths cut toward zero).
    const auto offsetVentilatore = [&](const CBaseSect* s) {
        // With a value of 437 and a profile of 50, 387 / 10 is cut to 38 and gives 390. An exact
        // multiple also moves on: 380 becomes 390.
        return 10 * (std::trunc((s->OffsetVentilatore - P) / 10) + 1);
    };
    const auto aggiungi = [&](double posizione) { Piedini.push_back({short(modulo), 0, int(posizione)}); };

    int n = 4;
    // g is the run since the last dividing point and is compared with the limit F; somma is the
    // distance from the module's start and gives the positions.
    double g = 0, somma = 0;
    bool catena = false;
    for (CBaseSect* r : m.Sezioni) {
        if (!r) continue;
        const double len = r->GetLunghezza();
        CBaseSect* pv = r->Posizione >= 2 ? GetSezionePrecedente(r->Posizione, 1) : nullptr;
        g += len;
        somma += len;
        const bool isolata = r->IsSezioneIsolata();
        if (r->IdSezione == SezVentilatore && isolata) {
            // An isolated fan may store a shifted foot, but it leaves n unchanged and restarts the
            // run.
            if (piedinoSpostato(r)) aggiungi(somma - (len - offsetVentilatore(r) - P));
            g = 0;
            continue;
        }
        const bool rBU = IsBatteriaOUmidificatore(r);
        const bool pvBU = pv && IsBatteriaOUmidificatore(pv);
        // No foot between two neighbouring coils or humidifiers. Their length stays in g, so the
        // next section that can be divided takes it into account.
        if (rBU && pvBU) continue;
        bool e = false;
        if (rBU)
            e = !pv || (!pvBU && pv->IdSezione != SezGiunzione);
        else if (pv)
            e = pvBU;
        // Once set, catena lasts beyond this section: each later one that gets this far has a
        // dividing point whatever the run, until an isolated section clears it.
        catena = catena || e;
        if (catena && isolata) catena = false;
        if (g <= F && !catena) continue;

        n += 2;
        double B = somma - len;
        // The dividing point is at the start of this section, so its own length already belongs to
        // the new run.
        g = len;
        const auto* rec = dynamic_cast<const IDatiRecupero*>(r);
        switch (r->IdSezione) {
        case SezVentilatore:
            aggiungi(B);
            if (piedinoSpostato(r) && len > F) B = somma - (len - offsetVentilatore(r) - P);
            break;
        case SezRecuperatoreStatico: {
            double w = 0;
            if (rec) {
                const double k = rec->GetDimensioneScambiatore();
                // For a stacked unit with k = 1005, 1417.05 is cut down to 1410, and half of that
                // plus 200 gives 905; the stored height wins if it is larger.
                w = Verticale
                        ? std::max(rec->GetAltezzaMemorizzata(), std::floor(k * 1.41 / 10) * 10 * 0.5 + 200)
                        : rec->GetPrimoRisultato();
            }
            B = P + w;
            break;
        }
        case SezRecuperatoreRotativo: {
            const double k = rec ? rec->GetDimensioneScambiatore() : 0;
            double w;
            if (Verticale || r->GetValoreAccessorio(167) == 539) {
                w = P + (rec ? rec->GetValoreRuota() : 0) + 295;
            } else {
                double D = 100;
                const CBaseSect* due = r->Posizione >= 3 ? GetSezionePrecedente(r->Posizione, 2) : nullptr;
                if (due && due->IdSezione == SezVentilatore)
                    D = std::max(100.0, RoundTo(due->OffsetVentilatore / 100 + 0.45, 1) * 100 - (k / 2 + 20));
                w = k / 2 + 20 + D;
            }
            B = P + w;
            break;
        }
        default:
            break;
        }
        aggiungi(B);
    }
    return n;
}

} // namespace zan
