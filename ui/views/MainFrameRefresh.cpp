#include "ui/views/MainFrame.h"

namespace zan {

void CMainFrame::RecalcUnit() {}
LResult CMainFrame::OnRecalcUnit(WParam, LParam) {
    return 1;
}
LResult CMainFrame::OnRecalcUnitIfNeeded(WParam, LParam) {
    return 1;
}
LResult CMainFrame::RefreshUnitView(WParam, LParam) {
    return 1;
}
LResult CMainFrame::OnUpdateUnitView(WParam, LParam) {
    return -1;
}
LResult CMainFrame::OnSizeSelectionRequest(WParam, LParam) {
    return 0;
}
LResult CMainFrame::OnCheckispezMessage(WParam, LParam) {
    return -1;
}
LResult CMainFrame::OnRefreshLamBar(WParam, LParam) {
    return 1;
}
LResult CMainFrame::OnLayerVisibility(WParam, LParam) {
    return 1;
}
void CMainFrame::OnUpdateProperties() {}
void CMainFrame::UpdateStatusPanes() {}
void CMainFrame::AssignCompanyToOffers(bool, int, bool) {}

} // namespace zan
