#include "ui/views/MainFrame.h"

#include "app/ZanApp.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/ZanView.h"

namespace zan {

CMainFrame::CMainFrame(CZanStartup& app, CZanDoc& doc, QWidget* parent)
    : QMainWindow(parent), m_pDoc(&doc), m_app(app), m_commands(std::make_unique<CCommandTable>(this)) {
    ConnectMessages();
    m_hints = updateHints().attach(this);
}

CMainFrame::~CMainFrame() {
    m_arViews.clear();
}

// The frame's private messages, each to its handler.
void CMainFrame::ConnectMessages() {
    auto on = [this](unsigned code, LResult (CMainFrame::*handler)(WParam, LParam)) {
        m_listening.push_back(messageBus().listen(
            code, [this, handler](unsigned, WParam w, LParam l) { return (this->*handler)(w, l); }));
    };
    on(msg::InsertSection, &CMainFrame::OnInsertSection);
    on(msg::ShowSectionView, &CMainFrame::ShowSectionView);
    on(msg::DeleteSection, &CMainFrame::OnDeleteSection);
    on(msg::RemoveAllSectionViews, &CMainFrame::RemoveSectionViews);
    on(msg::GridValueChanged, &CMainFrame::OnRecalcUnit);
    on(msg::RefreshUnitView, &CMainFrame::RefreshUnitView);
    on(msg::MoveSection, &CMainFrame::OnMoveSection);
    on(msg::UnitViewDrawParams, &CMainFrame::OnUpdateUnitView);
    on(msg::Recalculate, &CMainFrame::OnRecalcUnitIfNeeded);
    on(msg::CheckInspections, &CMainFrame::OnCheckispezMessage);
    on(msg::SizeSelection, &CMainFrame::OnSizeSelectionRequest);
    on(msg::RefreshSheetMetalPane, &CMainFrame::OnRefreshLamBar);
    on(msg::LayerVisibility, &CMainFrame::OnLayerVisibility);
}

COffer* CMainFrame::Offer() const {
    return m_pDoc ? m_pDoc->GetOffer() : nullptr;
}
Profile& CMainFrame::profile() const {
    return m_app.profile();
}
int CMainFrame::ProductLine() const {
    return m_app.ProductLine();
}

CDBOfferte& CMainFrame::OffersDatabase() const {
    // The test offers database, the template database or the offers database,
    // by the unit's flags.
    const COffer* o = Offer();
    return o && o->DatabaseTest   ? m_app.m_dbOfferteTest
           : o && o->ModoTemplate ? m_app.m_dbTemplateEdition
                                  : m_app.m_dbOfferte;
}

bool CMainFrame::LoadFrame() {
    resize(900, 580);
    if (OnCreate() != 0) return false;
    if (!OnCreateClient()) return false;
    return true;
}

void CMainFrame::ActivateFrame(int) {
    if (!m_bActivated) {
        m_bActivated = true;
        showMaximized();
    } else {
        show();
    }
}

bool CMainFrame::OnCreateClient() {
    return true;
}

bool CMainFrame::OnCmdMsg(int id) {
    if (m_pUnitView && m_pUnitView->OnCmdMsg(id)) return true;
    return m_commands->Execute(id);
}

void CMainFrame::OnUpdateFrameTitle() {}
void CMainFrame::ApplyMenuTexts() {}
void CMainFrame::OnShowPopupMenu(QMenu*) {}
bool CMainFrame::GetToolbarButtonToolTipText(int, QString&) const {
    return false;
}
void CMainFrame::OnToolbarReset(int) {}
void CMainFrame::SyncRemoteProject() {}
void CMainFrame::OnUpdate(CHintObserver*, long, CHintObj*) {}

} // namespace zan
