// Inserting, deleting and moving sections. The unit's section list and the
// frame's section views (m_arViews) change together, index for index.
#include "ui/views/MainFrame.h"

#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/UnitCheck.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionKinds.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/TabFormView.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/ZanView.h"

#include <algorithm>
#include <array>
#include <utility>

namespace zan {

namespace {

bool isTipo(const CBaseSect* s, int tipo) {
    return s && s->IdSezione == tipo;
}
bool isUmidificatore(const CBaseSect* s) {
    return s && s->IdSezione >= SezUmidifVapore && s->IdSezione <= SezUmidifUgelli;
}

// The section commands and the type each inserts (product line 1).
struct ComandoSezione {
    int id, tipo;
};
constexpr std::array<ComandoSezione, 28> kComandi{{
    {31003, SezRecuperatoreRotativo},
    {31007, SezUmidifVapore},
    {31011, SezFiltroCellaTasca},
    {31024, SezBatteriaElettrica},
    {31004, SezRecuperatoreStatico},
    {31018, SezCameraMiscela},
    {31012, SezFiltroTasca},
    {31025, SezBatteriaFredda},
    {31035, SezRecuperatoreAdiabatico},
    {31019, SezCameraMiscela2},
    {31013, SezFiltroAssoluto},
    {31027, SezBatteriaCond},
    {31036, SezRecuperatoreRigenerativo},
    {31039, SezCameraMiscela3},
    {31014, SezFiltroRotativo},
    {31033, SezBatteriaRecupero},
    {31005, SezUmidifUgelli},
    {31009, SezFiltroCarbone},
    {31032, SezBatteriaEvap},
    {31015, SezVentilatore},
    {31006, SezUmidifPacco},
    {31010, SezFiltroCella},
    {31031, SezBatteriaCalda},
    {31020, SezSilenziatore},
    {31021, SezPlenum},
    {31023, SezMultizona},
    {32876, SezGiunzione},
    {32877, SezIspezione},
}};

// The kinds that split the unit into its return and supply parts.
bool divideRipresa(int tipo) {
    return TrattiOVuoti(tipo).divideRipresa;
}

constexpr WParam kTipoAlto = WParam(0xFFFF0000u);

WParam tipoParam(int tipo) {
    return kTipoAlto | WParam(tipo & 0xFFFF);
}

} // namespace

void CMainFrame::RegisterSectionCommands() {
    for (const ComandoSezione& c : kComandi) {
        const int id = c.id;
        Commands().SetHandler(id, [this, id] { OnSectionCommand(id); });
    }
}

void CMainFrame::RegisterDocumentUpdates() {
    const auto gate = [this](bool (CZanDoc::*allowed)() const) {
        return [this, allowed](CCommandTable::State& s) {
            s.enabled = s.enabled && m_pDoc && (m_pDoc->*allowed)();
        };
    };
    Commands().SetUpdateHandler(32778, gate(&CZanDoc::CanCalcolaPrezzo));
    Commands().SetUpdateHandler(32822, gate(&CZanDoc::CanStampa));
    Commands().SetUpdateHandler(32823, gate(&CZanDoc::CanStampa));
}

void CMainFrame::OnSectionCommand(int id) {
    const auto it =
        std::find_if(kComandi.begin(), kComandi.end(), [id](const auto& c) { return c.id == id; });
    if (it == kComandi.end()) return;
    int tipo = it->tipo;
    if (ProductLine() == 2) {
        // Product line 2 swaps the kinds of the two recovery commands.
        if (id == 31036) tipo = SezBatteriaRecupero;
        if (id == 31033) tipo = SezRecuperatoreRigenerativo;
    }
    COffer* offer = Offer();
    if (!offer) return;
    if (divideRipresa(tipo) && offer->PosRipresa >= 0) {
        MessageBox(theTextTable.Text(156150));
        return;
    }
    m_pLastInserted = nullptr;
    OnInsertSection(tipoParam(tipo), 0);
    ShowInsertedSection(m_pLastInserted);
}

void CMainFrame::ShowInsertedSection(const CBaseSect* section) {
    const COffer* offer = Offer();
    if (!offer || !section) return;
    for (int i = 0; i < offer->GetNumSezioni(); ++i)
        if (offer->GetSezione(i) == section) {
            ShowSectionView(WParam(i), 0);
            return;
        }
}

LResult CMainFrame::OnInsertSection(WParam wParam, LParam lParam) {
    COffer* offer = Offer();
    if (!offer || !m_pDoc) return 1;
    const int tipo = int(wParam & 0xFFFF);
    const bool dellUtente = lParam > 60000;
    const long v = lParam <= 60000 ? long(lParam) : long(lParam - 65000);
    int index = v == 0 ? -1 : (v == -2 ? 0 : int(v));
    // The index just past the last section appends. (The section count, not
    // the views: a unit the offer built by itself has fewer views than
    // sections.)
    if (index == offer->GetNumSezioni()) index = -1;

    // Product line 2: most kinds drop the unit's controls template.
    if (LasciaTemplateRegolazione(*offer, tipo, ProductLine())) m_pDoc->SetModifiedFlag();

    // The unit's controls: the sheet, or why it cannot be shown.
    if (tipo == SezRegolazioneExtra) {
        const bool evaporatore = std::any_of(offer->ListaSezioni.begin(), offer->ListaSezioni.end(),
                                             [](const CBaseSect* s) { return isTipo(s, SezBatteriaEvap); });
        if (offer->IDTEMPLATERIGA == -1 || evaporatore) {
            offer->OpzioniRegolazione.clear();
            MessageBox(theTextTable.Text(evaporatore ? 29928 : 29908), theTextTable.Text(29900),
                       MsgButtons::Ok, MsgIcon::Information);
        } else if (m_controlsSheet) {
            m_controlsSheet(*this);
        }
        return 1;
    }

    CBaseSect* S = m_pDoc->AddSezione(tipo, index);
    if (!S) return 1;
    offer->UpdatePosizioniSezioni(false);
    const int at = S->GetPosizione() - 1;
    if (!CreateSectionView(tipo, S, at)) {
        // A section without its view would put the list and the views out
        // of step: it leaves the unit again.
        offer->RemoveSezione(at);
        offer->UpdatePosizioniSezioni(false);
        m_pDoc->UpdateAllViews(nullptr, hint::SectionListChanged);
        return 1;
    }

    // A fan always gets its discharge plenum.
    if (tipo == SezVentilatore) OnInsertSection(tipoParam(SezPlenumVuoto), 0);

    // Behind the insertion point.
    int p = offer->PuntoInserimento;
    if (p >= 0 && p < offer->GetNumSezioni() - 2) {
        CBaseSect* r = offer->GetSezione(p);
        if (r && r->OnTop) S->SetOnTop(true);
        if (isTipo(r, SezVentilatore)) {
            r = offer->GetSezione(p + 1);
            if (isTipo(r, SezPlenumVuoto) && r->GetLunghezza() <= 20) offer->PuntoInserimento = ++p;
        }
        const bool sposta =
            (tipo != SezVentilatore && tipo != SezPlenumVuoto && r && !r->IsUltimaSezione()) ||
            (tipo == SezVentilatore && S->GetPosizione() - 1 > p + 1);
        if (sposta) {
            FanRefreshScope fans(m_bAutoRecalc ? false : theFanRefresh);
            OnMoveSection(p + 1, S->GetPosizione() - 1);
            ++offer->PuntoInserimento;
        }
    }

    if (m_bAutoRecalc) {
        {
            FanRefreshScope fans(false);
            RecalcUnit();
        }
        const double lato = offer->GetValoreMandataRipresa(5, S->GetPosizione());
        m_pDoc->UpdateSezioni(lato != 0, 0, 1);
    }

    // A junction or inspection section the user placed is kept as an extra.
    if (dellUtente && (tipo == SezGiunzione || tipo == SezIspezione)) {
        const CBaseSect* r = offer->GetSezione(offer->PuntoInserimento);
        if (offer->PuntoInserimento >= 0 && r && r->OnTop) S->SetOnTop(true);
        auto& lista = tipo == SezGiunzione ? offer->GiunzioniExtra : offer->IspezioniExtra;
        if (std::find(lista.begin(), lista.end(), S) == lista.end()) lista.push_back(S);
        offer->UpdateIspezioni();
    }
    m_pLastInserted = S;
    if (dellUtente) ShowInsertedSection(S);
    return 1;
}

LResult CMainFrame::OnDeleteSection(WParam wParam, LParam) {
    COffer* offer = Offer();
    if (!offer || wParam < 0 || wParam >= offer->GetNumSezioni()) return 0;
    const int index = int(wParam);

    // The section, then its view (the pane shows its empty view first).
    auto togli = [this, offer](int i) {
        ShowSectionView(1000, 0);
        if (i < int(m_arViews.size())) {
            CTabFormView* view = m_arViews[size_t(i)];
            m_arViews.erase(m_arViews.begin() + i);
            --m_nViews;
            if (m_pActiveView == view) m_pActiveView = nullptr;
            delete view;
        }
        offer->RemoveSezione(i);
    };

    const bool ventilatore = isTipo(offer->GetSezione(index), SezVentilatore);
    togli(index);
    if (ventilatore) {
        // The fan's discharge plenum goes with it (past one junction).
        int j = index;
        if (isTipo(offer->GetSezione(j), SezGiunzione)) ++j;
        if (isTipo(offer->GetSezione(j), SezPlenumVuoto)) togli(j);
    }
    if (m_arViews.empty()) {
        SendMessage(static_cast<CMessageTarget*>(m_pUnitView), msg::OWNMSG_WINDOWS_RESETDISVIEW);
        RemoveSectionViews(0, 0);
        if (m_pUnitView) m_pUnitView->viewport()->update();
    }
    // On every path: the return line and the positions follow the list, and
    // the unit's price no longer holds.
    offer->RemoveRipresa(index, true);
    offer->ResetPrezzo();
    if (m_pDoc) m_pDoc->SetModifiedFlag();
    return 1;
}

LResult CMainFrame::OnMoveSection(WParam wParam, LParam lParam) {
    COffer* offer = Offer();
    if (!offer) return 1;
    const int n = offer->GetNumSezioni();
    const int F = int(lParam);
    int T = int(wParam);
    if (F < 0 || F >= n || T < 0 || T >= n) return 0;
    // A section dropped on itself stays where it is. (The placement rules
    // below would otherwise carry a plenum or a humidifier past its
    // neighbour, and the fan's own follower with them.)
    if (T == F) return 1;
    CBaseSect* S = offer->GetSezione(F);
    // The section at an index; none outside the list (GetSezione reads -1 and -2 as the ends).
    auto at = [offer](int i) { return i < 0 ? nullptr : offer->GetSezione(i); };

    // Onto a plenum: behind it.
    if (isTipo(at(T), SezPlenumVuoto) && !isTipo(S, SezGiunzione) && at(T + 1)) ++T;
    const CBaseSect* N = at(T + 1);
    // A nozzle humidifier stays out of a stacked unit's return part.
    if (isTipo(S, SezUmidifUgelli) && offer->Sovrapposta && offer->PosRipresa != -1 &&
        at(T)->GetPosizione() - 1 <= offer->PosRipresa)
        return 1;
    // Humidifiers keep their inspection neighbours.
    if (isUmidificatore(at(T)) || (isTipo(S, SezGiunzione) && isUmidificatore(N))) {
        const CBaseSect* dopo = at(T + 1);
        if (dopo && !(isUmidificatore(dopo) && T + 1 < F)) ++T;
    }
    if (isUmidificatore(S)) {
        const CBaseSect* D = at(T);
        if (!D)
            --T;
        else if (isTipo(D, SezGiunzione) && T > F)
            --T;
        else if (!isTipo(D, SezGiunzione) && isTipo(at(T - 1), SezGiunzione) && T <= F)
            --T;
    }
    if (isTipo(N, SezPlenumVuoto) && isTipo(at(T), SezGiunzione) && isTipo(at(T - 1), SezVentilatore)) T += 2;
    T = std::clamp(T, 0, n - 1);
    CBaseSect* D = at(T);

    // The return split follows the sections it lies between.
    bool splitSpostato = false;
    if (int& P = offer->PosRipresa; P != -1) {
        const int prima = P;
        if (F < P && P < T)
            --P;
        else if (T < P && P < F)
            ++P;
        else if (P == F)
            P = T;
        else if (P == T)
            P = T < F ? T + 1 : T - 1;
        splitSpostato = P != prima || F == prima;
    }

    // Shift one place at a time, the views alike.
    if (F < T) {
        for (int i = F; i < T; ++i)
            offer->SetSezione(i + 1, S);
        if (T < int(m_arViews.size()))
            std::rotate(m_arViews.begin() + F, m_arViews.begin() + F + 1, m_arViews.begin() + T + 1);
    } else if (T < F) {
        for (int i = F; i > T; --i)
            offer->SetSezione(i - 1, S);
        if (F < int(m_arViews.size()))
            std::rotate(m_arViews.begin() + T, m_arViews.begin() + F, m_arViews.begin() + F + 1);
    }
    if (m_pDoc) m_pDoc->SetModifiedFlag();

    // Onto a fan: its follower stays with it.
    if (isTipo(D, SezVentilatore) && D != S) {
        if (isTipo(S, SezPlenumVuoto)) return 1;
        if (T > F && at(T + 1)) OnMoveSection(T, T + 1);
    }
    int Fp = F;
    if (isTipo(S, SezVentilatore) && T != F) {
        if (isTipo(at(F + 1), SezGiunzione) && F > T) Fp = F + 1;
        if (T > Fp) {
            if (isTipo(at(Fp), SezGiunzione)) ++Fp;
            if (at(Fp) && Fp != T) OnMoveSection(T, Fp);
        } else {
            if (isTipo(at(Fp + 1), SezGiunzione)) ++Fp;
            if (at(Fp + 1) && at(T + 1)) OnMoveSection(T + 1, Fp + 1);
        }
    }

    offer->UpdateIspezioni();
    OnCheckispez(0);

    if (S->OnTop && m_pDoc) {
        const int split = offer->PosRipresa;
        if (S->GetPosizione() <= split) {
            m_pDoc->UpdateAllViews(nullptr, hint::DeckBeforeReturnSplit);
            if (Fp >= split) m_pDoc->UpdateAllViews(nullptr, hint::DeckAfterReturnSplit);
        } else {
            m_pDoc->UpdateAllViews(nullptr, hint::DeckAfterReturnSplit);
            if (Fp <= split) m_pDoc->UpdateAllViews(nullptr, hint::DeckBeforeReturnSplit);
        }
    }
    if (m_pDoc) {
        for (long h :
             {hint::ReturnFanPlacement, hint::SupplyFanPlacement, hint::SectionPairing, hint::FanViewRefresh})
            m_pDoc->UpdateAllViews(nullptr, h);
    }
    if (splitSpostato) S->SetOnTop(S->OnTop != 0);
    return 1;
}

// InsertGiunzione and OnCheckispez: ui/views/MainFrameCheck.cpp

} // namespace zan
