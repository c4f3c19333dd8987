// The inspection, junction and module check: removes the sections the
// program placed by itself and places them again from the current section
// list, then divides each deck into transport modules.
#include "ui/views/MainFrame.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/TabFormView.h"
#include "ui/ZanDoc.h"
#include "ui/views/WorkspaceBar.h"

#include <QPointer>

#include <algorithm>
#include <utility>
#include <vector>

namespace zan {

namespace {

constexpr int kMaxRiavvii = 10;

bool isTipo(const CBaseSect* s, int tipo) {
    return s && s->IdSezione == tipo;
}
bool isUmidificatore(const CBaseSect* s) {
    return s && s->IdSezione >= SezUmidifVapore && s->IdSezione <= SezUmidifUgelli;
}
// An absolute filter that asks for an inspection section behind it.
bool isFiltroConIspezione(const CBaseSect* s) {
    return isTipo(s, SezFiltroAssoluto) && s->GetValoreAccessorio(14) == 37;
}
bool contiene(const std::vector<CBaseSect*>& v, const CBaseSect* s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}
// A plenum the check placed in front of a fan.
bool isPlenumAutomatico(const CBaseSect* s) {
    return isTipo(s, SezPlenum) && s->Aspirazione != 0;
}
// A fan of the single or the twin kind.
bool isVentilatore12(const CBaseSect* s) {
    return isTipo(s, SezVentilatore) && (s->TipoVentilatore == 1 || s->TipoVentilatore == 2);
}
// A section in front of which a fan gets no plenum of its own: mixing
// boxes, multizone, plenum, recovery and inspection sections.
bool chiudePlenum(const CBaseSect* s) {
    switch (s->IdSezione) {
    case SezCameraMiscela2:
    case SezCameraMiscela3:
    case SezMultizona:
    case SezPlenum:
    case SezRecuperatoreStatico:
    case SezRecuperatoreRotativo:
    case SezIspezione:
        return true;
    case SezCameraMiscela: {
        const int v = s->GetValoreAccessorio(26);
        return v == 62 || v == 473 || v == 61 || v == 9999;
    }
    default:
        return false;
    }
}

// Keeps the section pane from drawing while the check rebuilds the list.
class PannelloCongelato {
public:
    explicit PannelloCongelato(QWidget* pane) : m_pane(pane), m_prima(pane && pane->updatesEnabled()) {
        if (pane) pane->setUpdatesEnabled(false);
    }
    ~PannelloCongelato() {
        if (m_pane) m_pane->setUpdatesEnabled(m_prima);
    }
    PannelloCongelato(const PannelloCongelato&) = delete;
    PannelloCongelato& operator=(const PannelloCongelato&) = delete;

private:
    QPointer<QWidget> m_pane;
    bool m_prima;
};

// One transport module of a deck.
struct infoMod {
    double lunghezza = 0;
    int sezioni = 0;
    bool sopra = false;
    int inizio = 0, fine = 0;
};

} // namespace

// A section of the type inserted at the index through the frame (message
// 1026), with automatic recalculation off; null when none was inserted.
CBaseSect* CMainFrame::InsertAutomatica(int tipo, int index) {
    COffer* offer = Offer();
    if (!offer) return nullptr;
    const bool autoRecalc = std::exchange(m_bAutoRecalc, false);
    std::vector<CBaseSect*> prima;
    for (CBaseSect* s : offer->ListaSezioni)
        prima.push_back(s);
    const int punto = std::exchange(offer->PuntoInserimento, -1);
    // Index 0 is the first place (code -2); the message reads 0 as append.
    OnInsertSection(WParam(0xFFFF0000u) | WParam(tipo), index == 0 ? -2 : index);
    offer->PuntoInserimento = punto;
    m_bAutoRecalc = autoRecalc;
    // The new section is the one that was not in the list before, wherever
    // the frame put it.
    for (CBaseSect* s : offer->ListaSezioni)
        if (isTipo(s, tipo) && !contiene(prima, s)) return s;
    return nullptr;
}

CBaseSect* CMainFrame::InsertIspezione(int index, bool onTop) {
    COffer* offer = Offer();
    if (!offer) return nullptr;
    const bool autoRecalc = std::exchange(m_bAutoRecalc, false);
    CBaseSect* s = InsertAutomatica(SezIspezione, index);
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
    PannelloCongelato pannello(m_wndWorkspace);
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
    const bool linea2 = ProductLine() == 2;
    // The heat recovery at the deck change that junctions keep apart from
    // its neighbours (a mixing box counts in a stacked unit).
    auto isRecupero = [offer](const CBaseSect* s) {
        return isTipo(s, SezRecuperatoreStatico) || isTipo(s, SezRecuperatoreRotativo) ||
               (isTipo(s, SezCameraMiscela3) && offer->Verticale);
    };
    // A neighbour of the heat recovery that needs a junction between them.
    auto vuoleGiunzione = [linea2](CBaseSect* s) {
        if (!s || isTipo(s, SezGiunzione)) return false;
        return isTipo(s, SezPlenumVuoto) || s->GetLunghezza() > (linea2 ? -1 : 20);
    };
    // A junction at the index whose deck (and its companion's) is set.
    auto giunzioneSulPiano = [&](int index, bool sopra) {
        if (CBaseSect* g = InsertGiunzione(index, sopra)) {
            g->SetOnTop(sopra);
            if (g->Gemella) g->Gemella->SetOnTop(sopra);
        }
        offer->UpdateIspezioni();
    };

    // 3. The automatic inspections and junctions go (an inspection behind a
    // filter that asks for one stays).
    offer->UpdateIspezioni();
    {
        const std::vector<cip> lista = offer->GetIspezioni();
        for (auto it = lista.rbegin(); it != lista.rend(); ++it) {
            const int i = it->indice;
            const CBaseSect* p = sezione(i - 1);
            if (isTipo(p, SezGiunzione)) p = sezione(i - 2);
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
    // The plenums placed in front of fans go as well.
    for (int i = offer->GetNumSezioni() - 1; i >= 0; --i)
        if (isPlenumAutomatico(sezione(i))) cancella(i);
    // 4. An automatic junction never stands before a humidifier (the user's
    // junctions stay where the user put them).
    for (int i = offer->GetNumSezioni() - 1; i >= 0; --i) {
        const CBaseSect* s = sezione(i);
        if (isTipo(s, SezGiunzione) && automatica(s, true) && isUmidificatore(sezione(i + 1))) cancella(i);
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
    const double maxLargo = offer->LunghezzaMaxModuloLargo;

    // 8. Junctions around a plate or rotary recovery (or the mixing box of a
    // stacked unit) at the deck change.
    if (isRecupero(sezione(offer->PosRipresa))) {
        // The first upper-deck section after it.
        if (int i = offer->GetPrimaSopraMandata(); i != -1) {
            CBaseSect* s = sezione(i);
            for (int k = 2; s && !s->OnTop; ++k)
                s = sezione(i + k);
            if (s && vuoleGiunzione(s)) {
                InsertGiunzione(s->GetPosizione() - 1, true);
                offer->UpdateIspezioni();
            }
        }
        // The section after it on its deck.
        if (CBaseSect* r = sezione(offer->PosRipresa); offer->PosRipresa < offer->GetNumSezioni() - 1 &&
                                                       vuoleGiunzione(r->GetSezioneSuccessiva(1, false)))
            giunzioneSulPiano(offer->PosRipresa + 1, false);
        // The last upper-deck section before it.
        if (int i = offer->GetUltimaSopraRipresa(); i != -1) {
            CBaseSect* s = sezione(i);
            for (int k = 2; s && !s->OnTop; ++k)
                s = sezione(i - k);
            if (s && vuoleGiunzione(s)) giunzioneSulPiano(s->GetPosizione(), true);
        }
        // The last lower-deck section before it.
        if (int i = offer->GetUltimaSottoRipresa(); i != -1 && vuoleGiunzione(sezione(i)))
            giunzioneSulPiano(i + 1, false);
        offer->UpdatePosizioniSezioni(false);
    } else if (CBaseSect* m = sezione(offer->PosRipresa);
               isTipo(m, SezCameraMiscela3) && !offer->Verticale && m->GetLunghezza() > maxLargo) {
        // 9. A mixing box too long for one module on a single-deck unit.
        if (vuoleGiunzione(m->GetSezioneSuccessiva(1, false)))
            giunzioneSulPiano(offer->PosRipresa + 1, false);
        if (int i = offer->GetUltimaSottoRipresa(); i != -1 && vuoleGiunzione(sezione(i)))
            giunzioneSulPiano(i + 1, false);
    }

    // 10. Inspections behind the filters that ask for one.
    {
        std::vector<std::pair<int, bool>> nuove;
        for (int p = 1; p < offer->GetNumSezioni() + 1; ++p) {
            const CBaseSect* f = sezione(p - 1);
            if (!isFiltroConIspezione(f)) continue;
            const CBaseSect* s = sezione(p);
            if (isTipo(s, SezIspezione)) continue;
            if (isTipo(s, SezGiunzione) && isTipo(sezione(p + 1), SezIspezione)) continue;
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

    // 12. A plenum in front of each fan that asks for one, in two passes;
    // a pass ends with its first change.
    bool plenumVoluto = false;
    auto plenumDavanti = [&](CBaseSect* F) -> bool {
        const int rip = offer->PosRipresa;
        bool lato = F->Orientamento != 0;
        if (offer->Verticale && F->GetPosizione() - 1 <= rip) lato = !lato;
        const int o51 = F->GetValoreAccessorio(51), o209 = F->GetValoreAccessorio(209);
        CBaseSect* P = nullptr;
        bool inserisci = false;
        if (!((o51 == 478 || !lato || offer->Verticale) && o209 == 583)) {
            if (o209 != 583) plenumVoluto = true;
            P = F->GetSezionePrecedente(1, true);
            if (!P && F->GetPosizione() == offer->GetPrimaPosMandataSopra()) P = sezione(rip);
            if (P) {
                if (o209 != 583 && !F->IsPrimaSezione() && !isTipo(P, SezPlenum))
                    inserisci = true;
                else
                    inserisci = !chiudePlenum(P);
            }
        }
        if (inserisci) {
            const bool recupero = isRecupero(P);
            const int dopoP = P->GetPosizione();
            if (CBaseSect* pl = InsertAutomatica(SezPlenum, dopoP)) {
                if (offer->IDMacchina >= 0) pl->SetMacchina(offer->IDMacchina);
                pl->MarcheExtra = {false, false};
                pl->IsSezRipresa = F->IsSezRipresa;
                pl->VentilatoreRipresa = F->VentilatoreRipresa;
                pl->SetOnTop(F->OnTop != 0);
                pl->Aspirazione = 1;
                pl->GetLunghezza();
            }
            if (recupero) {
                offer->UpdateIspezioni();
                InsertGiunzione(dopoP, false);
            }
            return true;
        }
        // An automatic plenum the fan no longer wants goes.
        if (o51 == 478 || lato) return false;
        CBaseSect* Q = F->GetSezionePrecedente(1, true);
        if (isPlenumAutomatico(Q) && (!Q->GetSezionePrecedente(1, false) || o209 == 583)) {
            OnDeleteSection(WParam(Q->GetPosizione() - 1), 0);
            return true;
        }
        return false;
    };
    for (int passo = 0; passo < 2; ++passo) {
        for (int i = 0; i < offer->GetNumSezioni(); ++i)
            if (isTipo(sezione(i), SezVentilatore) && plenumDavanti(sezione(i))) break;
        offer->UpdateIspezioni();
        offer->CalcLunghezzaMacchina();
    }

    // 13. Without junctions or a machine model the modules are not split.
    offer->UpdateIspezioni();
    if (offer->AUTOGIUNZIONE != 0 || offer->IDMacchina == -1) {
        fine(true);
        return;
    }

    // 14. A plenum in front of a fan starts a module of its own.
    if (plenumVoluto) {
        std::vector<CBaseSect*> plenum, vuoti;
        for (int i = 1; i < offer->GetNumSezioni(); ++i) {
            if (isPlenumAutomatico(sezione(i))) plenum.push_back(sezione(i));
            if (isTipo(sezione(i), SezPlenumVuoto)) vuoti.push_back(sezione(i));
        }
        for (CBaseSect* pl : plenum) {
            CBaseSect* dopo = pl->GetSezioneSuccessiva(1, true);
            if (dopo && !isVentilatore12(dopo)) continue;
            if (CBaseSect* prima = pl->GetSezionePrecedente(1, false)) {
                if (!isTipo(prima, SezGiunzione)) {
                    InsertGiunzione(pl->GetPosizione() - 1, false);
                    offer->UpdateIspezioni();
                }
            } else if (pl->GetPosizione() == offer->GetPrimaSottoMandata() + 1 &&
                       isRecupero(sezione(offer->PosRipresa))) {
                giunzioneSulPiano(offer->PosRipresa + 1, false);
            }
        }
        // A fan's discharge plenum ends the fan's module.
        for (CBaseSect* pv : vuoti) {
            if (pv->IsUltimaSezione() || !isVentilatore12(pv->GetSezionePrecedente(1, true))) continue;
            CBaseSect* dopo = pv->GetSezioneSuccessiva(1, false);
            if (!dopo || isTipo(dopo, SezGiunzione)) continue;
            InsertGiunzione(pv->GetPosizione(), pv->OnTop != 0);
            offer->UpdateIspezioni();
        }
    }

    // 15. A twin-fan group with its plenum longer than a module gets a
    // junction beside the fan.
    {
        bool inserita = false;
        double L = 0;
        for (int i = 0; i < offer->GetNumSezioni(); ++i) {
            CBaseSect* s = sezione(i);
            if (i > 0 && isPlenumAutomatico(s)) {
                L = s->GetLunghezza();
                continue;
            }
            if (isTipo(s, SezGiunzione)) {
                L = 0;
                continue;
            }
            if (!isTipo(s, SezVentilatore) || s->TipoVentilatore != 2 || L <= 0) continue;
            L += s->GetLunghezza();
            const bool indietro = s->CodiciLayout[0] == 3 || s->CodiciLayout[1] == 3;
            if (!indietro) {
                CBaseSect* dopo = s->GetSezioneSuccessiva(1, false);
                if (dopo && !isTipo(dopo, SezGiunzione) &&
                    !(isTipo(dopo, SezPlenumVuoto) && dopo->GetLunghezza() == 0) &&
                    dopo->GetLunghezza() + L > maxLargo) {
                    InsertGiunzione(i + 1, s->OnTop != 0);
                    inserita = true;
                    ++i;
                }
            } else if (CBaseSect* prima = s->GetSezionePrecedente(1, false);
                       prima && !isTipo(prima, SezGiunzione) && prima->GetLunghezza() + L > maxLargo) {
                InsertGiunzione(i, s->OnTop != 0);
                inserita = true;
                ++i;
            }
        }
        if (inserita) {
            offer->UpdateIspezioni();
            offer->CalcLunghezzaMacchina();
        }
    }

    // 16. The module split: a junction where a module is too long, at most
    // ten restarts.
    const double profilo2 = 2.0 * offer->GetProfiloSerie(-1);
    auto troppoLungo = [&](double l) { return linea2 ? l >= maxModulo : l > maxModulo; };
    for (int k = 1;; ++k) {
        std::vector<infoMod> moduli;
        bool valida = true, sopraSeparata = false;
        std::vector<bool> ponti{false};
        if (offer->HasSezioniSopra()) ponti.push_back(true);
        const int rip = offer->PosRipresa;
        // A mixing box at the deck change of an unstacked unit: its upper
        // part may be a module of its own.
        CBaseSect* recupero = sezione(rip);
        const bool miscela = isTipo(recupero, SezCameraMiscela3) && !offer->Verticale;
        for (const bool sopra : ponti) {
            const int n = offer->GetNumSezioni();
            int i0 = 0;
            while (i0 < n && (sezione(i0)->OnTop != 0) != sopra)
                ++i0;
            if (i0 >= n) continue;
            const int primaSopra = offer->GetPrimaSopraMandata();
            infoMod m;
            m.sopra = sopra;
            m.inizio = i0;
            bool aperto = false;
            // Closes the module at i. On the first run an upper-deck module
            // too long gets a junction at the first upper-deck section after
            // the deck change, and the split starts again.
            auto chiudi = [&](int i) {
                m.fine = i;
                moduli.push_back(m);
                CBaseSect* primo = sezione(primaSopra);
                if (k == 1 && sopra && troppoLungo(m.lunghezza) && primo && primaSopra != i &&
                    !isTipo(primo, SezGiunzione) && primo->GetLunghezza() > 40) {
                    InsertGiunzione(primaSopra, true);
                    offer->UpdateIspezioni();
                    sopraSeparata = true;
                }
                m = infoMod{};
                m.sopra = sopra;
                m.inizio = i;
                aperto = false;
            };
            for (int i = i0; i < n; ++i) {
                CBaseSect* s = sezione(i);
                if (sopra && i == rip) {
                    // The deck change ends the upper deck's module at once.
                    chiudi(i);
                    if (sopraSeparata) break;
                    continue;
                }
                if ((s->OnTop != 0) != sopra) continue;
                if (s->IsPrimaSezione() && i != primaSopra) m.inizio = i;
                if (!s->IsValida()) {
                    valida = false;
                    break;
                }
                double l = s->GetLunghezza();
                bool forzata =
                    (offer->Verticale && i == rip) ||
                    (offer->Sovrapposta && offer->PosSovrapposta != -1 && i == offer->PosSovrapposta);
                if (miscela && i == rip && l > maxLargo) {
                    l = recupero->GetLunghezzaPianoB();
                    forzata = true;
                }
                m.lunghezza += l;
                aperto = true;
                if (miscela && i == rip + 1 &&
                    recupero->GetLunghezza() - recupero->GetLunghezzaPianoB() - profilo2 > maxLargo) {
                    m.lunghezza += recupero->GetLunghezzaPianoA();
                    ++m.sezioni;
                }
                if (!linea2) {
                    if (l > 0) ++m.sezioni;
                } else if (isTipo(s, SezPlenumVuoto) && l <= 0) {
                    --m.sezioni;
                } else if (l >= 0) {
                    ++m.sezioni;
                }
                if (isTipo(s, SezGiunzione) || forzata) {
                    if (!linea2 && !forzata) --m.sezioni;
                    chiudi(i);
                    if (sopraSeparata) break;
                    // A forced end of a stacked unit belongs to the next
                    // module as well.
                    if (forzata && offer->Verticale) {
                        m.lunghezza = l;
                        aperto = true;
                    }
                }
            }
            if (!valida || sopraSeparata) break;
            if (aperto) {
                m.lunghezza += profilo2;
                chiudi(n - 1);
            }
            if (sopraSeparata) break;
        }
        if (!valida) {
            fine(false);
            return;
        }
        if (sopraSeparata) continue;
        bool riavvia = false, lungo = false;
        for (const infoMod& m : moduli) {
            if (!troppoLungo(m.lunghezza)) continue;
            lungo = true;
            if (m.sezioni <= 1) continue;
            for (int i = m.inizio; i <= m.fine && !riavvia; ++i) {
                CBaseSect* s = sezione(i);
                // A junction never divides a module (a module may start on one).
                if ((s->OnTop != 0) != m.sopra || isTipo(s, SezGiunzione)) continue;
                int j = i + 1;
                while (j <= m.fine && (sezione(j)->OnTop != 0) != m.sopra)
                    ++j;
                CBaseSect* dopo = j <= m.fine ? sezione(j) : nullptr;
                if (s->CanSplitModulo(m.lunghezza, k) && !isTipo(dopo, SezGiunzione)) {
                    InsertGiunzione(dopo ? j : i + 1, m.sopra);
                    offer->UpdateIspezioni();
                    riavvia = true;
                }
            }
            if (riavvia) break;
        }
        // A junction placed starts the split again. A module still too long
        // without one is tried again (the sections allow more split points on
        // later runs), while fewer than ten restarts have happened.
        if (riavvia) continue;
        if (!lungo || k - 1 >= kMaxRiavvii) break;
    }
    fine(true);
}

} // namespace zan
