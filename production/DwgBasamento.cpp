// The base-frame profile outline of the unit views.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>

namespace zan {

namespace {
// The profile width the outline is drawn with, mm.
constexpr double kLarghezzaProfilo = 50.0;
} // namespace

bool CDisegnoProduzione::HasProfiliBasamento() const {
    const COffer* o = Offerta();
    return o && GetLineaProdotto() != 2 && o->Costruzione != 0;
}

void CDisegnoProduzione::DrawProfiloBasamento(double x, double lunghezza, double y, int, short lato) {
    COffer* o = Offerta();
    if (!o) return;
    CadLayer* layer =
        Verifica(Riferimento(m_pLayers, "Layers")->Item(QStringLiteral("profili")), "Layers.Item");
    const double w = kLarghezzaProfilo;
    const double sx = x - (lato <= 0 ? w : 0), dx = x + lunghezza + (lato >= 0 ? w : 0);
    if (o->Costruzione == 20) {
        layer->AddRectangle({sx, y}, {dx, y + o->GetSpessorePareti(-1) / 2.0 - 5});
        return;
    }
    const double t = y + w, fondo = y - (o->GetProfiloSerie(-1) + 20);
    const QString penna = QStringLiteral("PenWidth");
    layer->AddLine({sx, t}, {dx, t})->SetProperty(penna, 0.025);
    if (lato <= 0) layer->AddLine({x - w, t}, {x - w, fondo})->SetProperty(penna, 0.025);
    if (lato >= 0)
        layer->AddLine({x + lunghezza + w, t}, {x + lunghezza + w, fondo})->SetProperty(penna, 0.025);
}

void CDisegnoProduzione::DrawProfiliBasamento(int vista, double) {
    COffer* o = Offerta();
    if (!o || vista < 0 || vista > 5) return;
    if (o->DisegnoParteSingola) return;
    const double p = o->GetProfiloSerie(-1);
    const double larghezza = o->GetBaseConPareti(99), altezza = o->GetAltezzaConPareti(99);
    const double lunghezza = o->GetLunghezzaUta();
    if (o->ModoContorno == 1) {
        if (vista == 0 || vista == 2) DrawProfiloBasamento(0, larghezza, o->AltezzaMacchina, 0, 0);
        if (vista == 1 || vista == 3) DrawProfiloBasamento(0, lunghezza, o->AltezzaMacchina, 0, 0);
        return;
    }
    const bool girato = o->VisteScambiate != 0;
    if (girato ? vista != 4 : vista > 3) return;
    const bool ripresa = o->PosRipresa != -1;
    if (vista == 0 || vista == 2) {
        double L = larghezza;
        double y = altezza;
        // Supply (99) and return (-1): a position could read the supply height
        // twice when a rotary wheel at the split turns the lower part into supply.
        if (ripresa && !o->Verticale) y = o->GetAltezzaConPareti(-1) + o->GetAltezzaConPareti(99);
        if (!ripresa)
            for (const infoPannelliSezione& m : o->Moduli) {
                if (m.Sezioni.empty()) continue;
                const bool estremo =
                    vista == 2 ? m.Sezioni.back()->IsUltimaSezione() : m.Sezioni.front()->IsPrimaSezione();
                if (estremo) L = std::max(L, m.BaseModulo + 2 * p);
            }
        DrawProfiloBasamento(-(larghezza - L) / 2, L, y, 0, 0);
        return;
    }
    // Along the unit.
    if (m_nModuloSelezionato >= 0 && m_nModuloSelezionato < short(o->Moduli.size())) {
        const infoPannelliSezione& m = o->Moduli[size_t(m_nModuloSelezionato)];
        const double pi = m.ProfiloIniziale > 0 ? m.ProfiloIniziale : p,
                     pf = m.ProfiloFinale > 0 ? m.ProfiloFinale : p;
        DrawProfiloBasamento(m.PosX, m.LunghezzaInterna + pi + pf, altezza, 0, 0);
        return;
    }
    if (!ripresa && !o->Verticale && !o->IsSovrappostaDaPos()) {
        DrawProfiloBasamento(0, lunghezza, altezza, 0, 0);
        return;
    }
    // The part under the upper deck first, then the rest of the unit.
    const int nVano = o->GetNumModuliVanoTecnico();
    double sopra = 0, quota = -1;
    for (size_t i = 0; i + size_t(nVano) < o->Moduli.size(); ++i) {
        const infoPannelliSezione& m = o->Moduli[i];
        if (!m.LatoRipresa) continue;
        if (quota < 0) quota = m.PosZ + (m.PosZ > 0 ? 0 : o->GetAltezzaBasamento());
        sopra += 2 * p + m.LunghezzaInterna;
    }
    if (quota < 0) quota = altezza;

    // A recovery section at the split (a plate or rotary exchanger, or a
    // mixing box of a stacked unit) is left uncovered: one piece over the
    // sections before it, at the upper height, and one over those after it.
    const int split = o->PosRipresa;
    CBaseSect* recupero = split >= 0 && split < o->GetNumSezioni() ? o->GetSezione(split) : nullptr;
    const int tipo = recupero ? recupero->GetTipo() : -1;
    const bool miscela = tipo == SezCameraMiscela || tipo == SezCameraMiscela2 || tipo == SezCameraMiscela3;
    if (tipo == SezRecuperatoreStatico || tipo == SezRecuperatoreRotativo || (o->Verticale && miscela)) {
        double prima = 0, dopo = 0;
        for (int i = 0; i < o->GetNumSezioni(); ++i)
            if (i != split) (i < split ? prima : dopo) += std::max(0, o->GetSezione(i)->GetLunghezza());
        // A double-deck recovery section stands on its vertical size.
        const double proprio =
            std::max(0, recupero->IsDoppio() ? recupero->GetAltezza() : recupero->GetLunghezza());
        double alto = quota;
        if (o->IsLatoVanoTecnico(1)) {
            double vano = 0;
            for (size_t i = o->Moduli.size() - size_t(nVano); i < o->Moduli.size(); ++i)
                vano = std::max(vano, o->Moduli[i].AltezzaModulo);
            alto += vano;
        }
        if (prima > 0) DrawProfiloBasamento(0, prima, alto, 0, 0);
        if (dopo > 0) DrawProfiloBasamento(prima + proprio, dopo, altezza, 0, 0);
        return;
    }

    const double inizio = o->IsSovrappostaDaPos() ? lunghezza - sopra : 0;
    if (o->IsSovrappostaDaPos()) quota = o->CalcAltezzaMacchina();
    if (sopra > 0) DrawProfiloBasamento(inizio, sopra, quota, 0, 0);
    if (lunghezza - sopra > 0 && !o->IsSovrappostaDaPos())
        DrawProfiloBasamento(sopra, lunghezza - sopra, altezza, 0, 1);
}

} // namespace zan
