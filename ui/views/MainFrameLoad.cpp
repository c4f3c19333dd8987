// Loading the current unit's sections with their views from the offers
// database, and switching between the machines of the open offer.
#include "app/ZanApp.h"
#include "foundation/controls/views/ProgressBar.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/UnitRowLoad.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/views/TabFormView.h"
#include "ui/ZanDoc.h"
#include "ui/views/MainFrame.h"
#include "ui/views/WorkspaceBar.h"
#include "ui/views/ZanView.h"

#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QPointer>
#include <QSignalBlocker>

#include <optional>

namespace zan {

namespace {

// The wait cursor and the status-bar progress for the length of a load.
// The unit view does not paint meanwhile: until the last row is read the
// unit keeps the return split of its row over fewer sections than it names
// (the progress repaints the window while the rows are read).
class LoadScope {
public:
    explicit LoadScope(CMainFrame& frame) : m_frame(frame), m_view(frame.m_pUnitView) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        if (m_view) {
            m_viewUpdates = m_view->updatesEnabled();
            m_view->setUpdatesEnabled(false);
        }
    }
    ~LoadScope() {
        if (m_progress) {
            m_frame.EndStatusProgress();
            m_frame.UpdateStatusPanes();
        }
        if (m_view) m_view->setUpdatesEnabled(m_viewUpdates);
        QApplication::restoreOverrideCursor();
    }
    void BeginProgress(int range) {
        m_bar = m_frame.BeginStatusProgress(range);
        m_progress = true;
    }
    // The text beside the status-bar progress.
    void ProgressText(const QString& text) {
        if (m_bar) m_bar->SetText(text);
    }
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    CMainFrame& m_frame;
    QPointer<QWidget> m_view;
    bool m_viewUpdates = true;
    CProgressBar* m_bar = nullptr;
    bool m_progress = false;
};

void SelezionaRiga(QComboBox* combo, int idOfferRighe) {
    if (!combo) return;
    const QSignalBlocker quiet(combo);
    combo->setCurrentIndex(combo->findData(idOfferRighe));
}

// The frame beside the unit's load: a view for each section as it joins the
// unit, the status-bar progress, the frame's flags and the views' hints at
// the load's steps.
class SeguitoFrame : public ISeguitoCaricamento {
public:
    SeguitoFrame(CMainFrame& frame, COffer& offer, LoadScope& scope)
        : m_frame(frame), m_offer(offer), m_scope(scope) {}
    // Whatever happens, the frame stays usable once the sections were being made.
    ~SeguitoFrame() override {
        if (m_iniziato) m_frame.m_bUnitReady = true;
    }
    SeguitoFrame(const SeguitoFrame&) = delete;
    SeguitoFrame& operator=(const SeguitoFrame&) = delete;

    void RigheDaLeggere(int righe) override { m_scope.BeginProgress(righe); }
    bool SezioneAggiunta(CBaseSect& s) override {
        CZanDoc& doc = *m_frame.m_pDoc;
        doc.SetModifiedFlag();
        doc.UpdateAllViews(nullptr, hint::SectionListChanged);
        if (!m_frame.m_pActiveView && m_frame.m_wndWorkspace)
            m_frame.m_pActiveView = m_frame.m_wndWorkspace->CurrentView();
        return m_frame.CreateSectionView(s.IdSezione, &s, -1);
    }
    void SezioneInLettura(const CBaseSect& s) override { m_scope.ProgressText(s.GetNomeSezione(0)); }
    void RigaContata() override { m_frame.StepStatusProgress(); }
    void VentilatoriCambiati(bool ripresa, int valore) override {
        m_offer.UpdateVentViewsEx(ripresa, 0, valore);
    }
    void Passaggio(Passo passo) override {
        CZanDoc& doc = *m_frame.m_pDoc;
        switch (passo) {
        case Passo::Inizio:
            m_iniziato = true;
            m_frame.m_bUnitReady = false;
            m_ventilatori.emplace(false);
            break;
        case Passo::RigheLette:
            theFanRefresh = false;
            break;
        case Passo::SezioniCaricate:
            doc.UpdateAllViews(nullptr, hint::SectionsLoaded);
            m_frame.m_bAutoRecalc = true;
            break;
        case Passo::UnitaRicalcolata: {
            CHintObj value(1);
            doc.UpdateAllViews(nullptr, hint::UnitRecalculated, &value);
            break;
        }
        case Passo::UnitaPronta:
            m_frame.m_bUnitReady = true;
            // The unit has calculated its loaded coils after the pages last
            // showed them: each page shows its section again.
            for (CTabFormView* v : m_frame.m_arViews)
                for (int k = 0; v && k < v->GetNumViste(); ++k)
                    if (CPaginaSezione* p = v->GetVista(k)) SendMessage(p, msg::FillView, 0, 0);
            break;
        case Passo::VentilatoriAttivi:
            theFanRefresh = true;
            break;
        case Passo::RecuperoDivisione:
            doc.UpdateAllViews(nullptr, hint::ReturnFanPlacement);
            doc.UpdateAllViews(nullptr, hint::SupplyFanPlacement);
            break;
        case Passo::LunghezzaCalcolata:
            m_frame.OnUpdateProperties();
            break;
        case Passo::TrattamentiMandata:
        case Passo::TrattamentiRipresa: {
            CVentHint lato(passo == Passo::TrattamentiRipresa);
            doc.UpdateAllViews(nullptr, hint::SideRefreshAfterLoad, &lato);
            break;
        }
        }
    }

private:
    CMainFrame& m_frame;
    COffer& m_offer;
    LoadScope& m_scope;
    bool m_iniziato = false;
    std::optional<FanRefreshScope> m_ventilatori; // off from the first section on, as it was after the load
};

} // namespace

bool CMainFrame::LoadInfoSezioni(IWaitProgress* wait) {
    COffer* o = Offer();
    if (!o) return false;
    LoadScope scope(*this);
    OnUpdateProperties();
    // The views of the unit loaded before belong to sections the unit row's
    // load has already dropped.
    if (!m_arViews.empty()) RemoveSectionViews(0, 0);
    m_bSenzaViste = false;
    bool riuscito;
    {
        SeguitoFrame seguito(*this, *o, scope);
        riuscito = o->CaricaSezioniUnita(OffersDatabase(), wait, &seguito);
    }
    if (riuscito) m_pDoc->SetModifiedFlag(false);
    return riuscito;
}

void CMainFrame::OnSelchangeRigaOfferta() {
    COffer* o = Offer();
    if (!o) return;
    QComboBox* combo = MachineCombo();
    // Until a new row is loaded the combo names the unit that is loaded.
    if (!m_pDoc->SaveModifiedOffer()) {
        SelezionaRiga(combo, o->IDOfferRighe);
        return;
    }
    if (!combo) return;
    const int id = combo->currentData().toInt();
    const QString testo = combo->currentText();
    if (id == o->IDOfferRighe) return;
    const QString domanda = theTextTable.Text(25120) + u'\n' + testo + QStringLiteral(" ?");
    if (MessageBox(domanda, {}, MsgButtons::YesNo, MsgIcon::Question) != IDYES) {
        SelezionaRiga(combo, o->IDOfferRighe);
        return;
    }
    const int vecchia = o->IDOfferRighe;
    const QString vecchioTesto = o->TestoRigaCorrente;
    RemoveSectionViews(0, 0);
    if (!o->LoadRigaOfferta(id)) {
        // The row could not be read: the unit loaded before comes back.
        if (o->LoadRigaOfferta(vecchia)) {
            o->TestoRigaCorrente = vecchioTesto;
            LoadInfoSezioni(nullptr);
        }
        SelezionaRiga(combo, o->IDOfferRighe);
        return;
    }
    o->IDOfferRighe = id;
    o->TestoRigaCorrente = testo;
    LoadInfoSezioni(nullptr);
    o->SetCaratteristichePannelli();
}

} // namespace zan
