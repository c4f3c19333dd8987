#include "ui/views/MainFrame.h"

namespace zan {

void CMainFrame::OnSectionCommand(int) {}
LResult CMainFrame::OnInsertSection(WParam, LParam) {
    return 1;
}
LResult CMainFrame::OnDeleteSection(WParam, LParam) {
    return 0;
}
LResult CMainFrame::OnMoveSection(WParam, LParam) {
    return 1;
}
CBaseSect* CMainFrame::InsertGiunzione(int, bool) {
    return nullptr;
}
void CMainFrame::OnCheckispez(int) {}

} // namespace zan
