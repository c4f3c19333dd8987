// The inspection, junction and module check: removes the sections the
// program placed by itself and places them again from the current section
// list, then divides each deck into transport modules.
#include "ui/views/MainFrame.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/TabFormView.h"
#include "ui/ZanDoc.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace zan {

namespace {

constexpr int kTipoFiltroAssoluto = 13;
constexpr int kTipoGiunzione = 25;
constexpr int kTipoIspezione = 26;
constexpr int kMaxRiavvii = 10;

bool isTipo(const CBaseSect* s, int tipo) {
    return s && s->IdSezione == tipo;
}
bool isUmidificatore(const CBaseSect* s) {
    return s && s->IdSezione >= 17 && s->IdSezione <= 19;
}
// An absolute filter that asks for an inspection section behind it.
bool isFiltroConIspezione(const CBaseSect* s) {
    return isTipo(s, kTipoFiltroAssoluto) && s->GetValoreAccessorio(14) == 37;
}
bool contiene(const std::vector<CBaseSect*>& v, const CBaseSect* s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

// One transport module of a deck.
struct infoMod {
    double lunghezza = 0;
    int sezioni = 0;
    bool sopra = false;
    int inizio = 0, fine = 0;
};

} // namespace

CBaseSect* CMainFrame::InsertIspezione(int index, bool onTop) {
    COffer* offer = Offer();
    if (!offer) return nullptr;
    const bool autoRecalc = std::exchange(m_bAutoRecalc, false);
    const int prima = offer->GetNumSezioni();
    const int punto = std::exchange(offer->PuntoInserimento, -1);
    OnInsertSection(WParam(0xFFFF0000u) | WParam(kTipoIspezione), index);
    offer->PuntoInserimento = punto;
    CBaseSect* s = nullptr;
    if (offer->GetNumSezioni() > prima) {
        const int at = index == 0 || index >= offer->GetNumSezioni() ? offer->GetNumSezioni() - 1 : index;
        s = offer->GetSezione(at);
        if (!isTipo(s, kTipoIspezione)) s = nullptr;
    }
    if (s) {
        s->Trascinabile = 0;
        s->MenuContestuale = 0;
        s->Selezionabile = 0;
        s->MarcheExtra = {false, false};
        s->SetOnTop(onTop);
        if (offer->IDMacchina >= 0) s->SetMacchina(offer->IDMacchina);
    }
    m_bAutoRecalc = autoRecalc;
    return s;
}

void CMainFrame::OnCheckispez(int) {
    COffer* offer = Offer();
    if (!offer || offer->GetNumSezioni() == 0 || !offer->IsSezioniCalcolate()) return;

    // 2. What the check changes for its run and puts back at the end.
    QWidget* vista = m_pActiveView;
    const bool autoRecalc = m_bAutoRecalc;
    FanRefreshScope fans(false);
    const bool svuota = std::exchange(m_bEmptyOnDelete, true);
    offer->PuntoInserimento = -1;
    auto fine = [&](bool aggiorna) {
        m_bAutoRecalc = autoRecalc;
        m_bEmptyOnDelete = svuota;
        if (aggiorna) {
            offer->CalcLunghezzaMacchina();
            OnUpdateProperties();
            if (vista && std::any_of(m_arViews.begin(), m_arViews.end(), [vista](const CTabFormView* v) {
                    return static_cast<const QWidget*>(v) == vista;
                }))
                m_pActiveView = vista;
        }
    };
    m_bAutoRecalc = false;
    auto cancella = [&](int i) {
        if (offer->RemoveRipresa(i, false)) OnDeleteSection(WParam(i), 0);
    };
    auto sezione = [offer](int i) { return i < 0 ? nullptr : offer->GetSezione(i); };
    auto automatica = [offer](const CBaseSect* s, bool giunzione) {
        return !contiene(giunzione ? offer->GiunzioniExtra : offer->IspezioniExtra, s);
    };

    // 3. The automatic inspections and junctions go (an inspection behind a
    // filter that asks for one stays).
    offer->UpdateIspezioni();
    {
        const std::vector<cip> lista = offer->GetIspezioni();
        for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
            const int i = it->indice;
            const CBaseSect* p = sezione(i - 1);
            if (isTipo(p, kTipoGiunzione)) p = sezione(i - 2);
            if (isFiltroConIspezione(p)) continue;
            if (it->standard && automatica(sezione(i), false)) cancella(i);
        }
    }
    offer->UpdateIspezioni();
    {
        const std::vector<cip> lista = offer->GetGiunzioni();
        for (auto it = lista.rbegin(); it != lista.rend(); ++it)
            if (it->standard && automatica(sezione(it->indice), true)) cancella(it->indice);
    }
    // 4. An automatic junction never stands before a humidifier (the user's
    // junctions stay where the user put them).
    for (int i = offer->GetNumSezioni() - 1; i >= 0; --i) {
        const CBaseSect* s = sezione(i);
        if (isTipo(s, kTipoGiunzione) && automatica(s, true) && isUmidificatore(sezione(i + 1))) cancella(i);
    }
    offer->UpdateIspezioni();

    // 5. The section groups are loaded again.
    for (CBaseSect* s : offer->ListaSezioni) {
        s->IdGruppo = -1;
        s->IndiceGruppo = -1;
        s->FineGruppo = 0;
        s->FineGruppoInverso = 0;
        s->MembroGruppo = 0;
        s->LunghezzaGruppo = 0;
        s->QuotaLunghezzaGruppo = 0;
        s->ValoreGruppo = 0;
        s->TestoGruppo.clear();
    }
    for (CBaseSect* s : offer->ListaSezioni)
        if (s->IdGruppo <= 0) offer->LoadGruppiSezioni(s);

    // 6.
    if (!offer->DisegnoProduzione && offer->IsSezioniCalcolate() && !offer->PreparaSezioni()) {
        fine(false);
        return;
    }

    // 7. The module limit for the unit's outer width.
    if (ProductLine() == 2) offer->LunghezzaMaxModuloStretto = offer->LunghezzaMaxModuloLargo = 0;
    const int larghezza = offer->GetBase(99) + offer->GetSpessorePareti(-1);
    const double maxModulo = larghezza > offer->LarghezzaSogliaModulo ? offer->LunghezzaMaxModuloLargo
                                                                      : offer->LunghezzaMaxModuloStretto;
    offer->LunghezzaMaxModulo = int(maxModulo);

    // 10. Inspections behind the filters that ask for one.
    {
        std::vector<std::pair<int, bool>> nuove;
        for (int p = 1; p < offer->GetNumSezioni() + 1; ++p) {
            const CBaseSect* f = sezione(p - 1);
            if (!isFiltroConIspezione(f)) continue;
            const CBaseSect* s = sezione(p);
            if (isTipo(s, kTipoIspezione)) continue;
            if (isTipo(s, kTipoGiunzione) && isTipo(sezione(p + 1), kTipoIspezione)) continue;
            nuove.emplace_back(p, f->OnTop != 0);
        }
        for (auto it = nuove.rbegin(); it != nuove.rend(); ++it)
            InsertIspezione(it->first, it->second);
    }
    // 11. A junction right after each of those filters.
    for (int i = 0; i < offer->GetNumSezioni(); ++i) {
        const CBaseSect* f = sezione(i);
        if (!isFiltroConIspezione(f)) continue;
        InsertGiunzione(i + 1, f->OnTop != 0);
        offer->UpdateIspezioni();
        ++i;
    }

    // 13. Without junctions or a machine model the modules are not split.
    offer->UpdateIspezioni();
    if (offer->AUTOGIUNZIONE != 0 || offer->IDMacchina == -1) {
        fine(true);
        return;
    }

    // 16. The module split: a junction where a module is too long, at most
    // ten restarts.
    const bool linea2 = ProductLine() == 2;
    const double profilo2 = 2.0 * offer->GetProfiloSerie(-1);
    auto troppoLungo = [&](double l) { return linea2 ? l >= maxModulo : l > maxModulo; };
    for (int k = 1;; ++k) {
        std::vector<infoMod> moduli;
        bool valida = true;
        std::vector<bool> ponti{false};
        if (offer->HasSezioniSopra()) ponti.push_back(true);
        for (const bool sopra : ponti) {
            const int n = offer->GetNumSezioni();
            int i0 = 0;
            while (i0 < n && (sezione(i0)->OnTop != 0) != sopra)
                ++i0;
            if (i0 >= n) continue;
            infoMod m;
            m.sopra = sopra;
            m.inizio = i0;
            for (int i = i0; i < n && valida; ++i) {
                CBaseSect* s = sezione(i);
                if ((s->OnTop != 0) != sopra) continue;
                if (!s->IsValida()) valida = false;
                const double l = s->GetLunghezza();
                m.lunghezza += l;
                if (linea2 ? l >= 0 : l > 0) ++m.sezioni;
                const bool forzata = offer->Sovrapposta && i == offer->PosRipresa;
                if (isTipo(s, kTipoGiunzione) || forzata) {
                    if (!linea2 && !forzata) --m.sezioni;
                    m.fine = i;
                    moduli.push_back(m);
                    m = infoMod{};
                    m.sopra = sopra;
                    m.inizio = i + 1;
                }
            }
            if (!valida) break;
            if (m.inizio < n) {
                m.lunghezza += profilo2;
                m.fine = n - 1;
                moduli.push_back(m);
            }
        }
        if (!valida) {
            fine(false);
            return;
        }
        bool riavvia = false, lungo = false;
        for (const infoMod& m : moduli) {
            if (!troppoLungo(m.lunghezza)) continue;
            lungo = true;
            if (m.sezioni <= 1) continue;
            for (int i = m.inizio; i <= m.fine && !riavvia; ++i) {
                CBaseSect* s = sezione(i);
                if ((s->OnTop != 0) != m.sopra) continue;
                int j = i + 1;
                while (j <= m.fine && (sezione(j)->OnTop != 0) != m.sopra)
                    ++j;
                CBaseSect* dopo = j <= m.fine ? sezione(j) : nullptr;
                if (s->CanSplitModulo(m.lunghezza, k) && !isTipo(dopo, kTipoGiunzione)) {
                    InsertGiunzione(dopo ? j : i + 1, m.sopra);
                    offer->UpdateIspezioni();
                    riavvia = true;
                }
            }
            if (riavvia) break;
        }
        // A module still too long is tried again: the sections allow more
        // split points on later runs.
        if (!riavvia && !lungo) break;
        if (k - 1 >= kMaxRiavvii) break;
    }
    fine(true);
}

} // namespace zan
