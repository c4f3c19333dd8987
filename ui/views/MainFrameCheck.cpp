// The inspection, junction and module check on the frame: the model's check
// (offer/UnitCheck.h) inserts and deletes through the frame's section
// editing, so that the section views follow the list, while the section
// pane does not draw.
#include "ui/views/MainFrame.h"

#include "offer/Offer.h"
#include "offer/UnitCheck.h"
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

// The check's edits through the frame: insertion (message 1026) and
// deletion (message 1028).
class ModificaDalFrame : public IModificaSezioni {
public:
    explicit ModificaDalFrame(CMainFrame& frame) : m_frame(frame) {}
    CBaseSect* InserisciSezione(int tipo, int index) override {
        return m_frame.InsertAutomatica(tipo, index);
    }
    void EliminaSezione(int index) override { m_frame.OnDeleteSection(WParam(index), 0); }

private:
    CMainFrame& m_frame;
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
        if (s && s->IdSezione == tipo && std::find(prima.begin(), prima.end(), s) == prima.end()) return s;
    return nullptr;
}

namespace {

// One of the model's automatic insertions through the frame, with automatic
// recalculation off.
using InserimentoAutomatico = CBaseSect* (*)(COffer&, IModificaSezioni&, int index, bool onTop);
CBaseSect* inserisci(CMainFrame& frame, InserimentoAutomatico inserimento, int index, bool onTop) {
    COffer* offer = frame.Offer();
    if (!offer) return nullptr;
    const bool autoRecalc = std::exchange(frame.m_bAutoRecalc, false);
    ModificaDalFrame modifica(frame);
    CBaseSect* s = inserimento(*offer, modifica, index, onTop);
    frame.m_bAutoRecalc = autoRecalc;
    return s;
}

} // namespace

CBaseSect* CMainFrame::InsertGiunzione(int index, bool onTop) {
    return inserisci(*this, &InserisciGiunzione, index, onTop);
}

CBaseSect* CMainFrame::InsertIspezione(int index, bool onTop) {
    return inserisci(*this, &InserisciIspezione, index, onTop);
}

void CMainFrame::OnCheckispez(int) {
    COffer* offer = Offer();
    if (!offer || !DaControllare(*offer)) return;

    // What the check changes for its run and puts back at the end.
    QWidget* vista = m_pActiveView;
    const bool autoRecalc = std::exchange(m_bAutoRecalc, false);
    FanRefreshScope fans(false);
    PannelloCongelato pannello(m_wndWorkspace);
    const bool svuota = std::exchange(m_bEmptyOnDelete, true);

    ModificaDalFrame modifica(*this);
    const EsitoControllo esito = ControllaIspezioni(*offer, modifica, ProductLine());

    m_bAutoRecalc = autoRecalc;
    m_bEmptyOnDelete = svuota;
    if (esito != EsitoControllo::Completato) return;
    OnUpdateProperties();
    if (vista && std::any_of(m_arViews.begin(), m_arViews.end(), [vista](const CTabFormView* v) {
            return static_cast<const QWidget*>(v) == vista;
        }))
        m_pActiveView = vista;
}

} // namespace zan
