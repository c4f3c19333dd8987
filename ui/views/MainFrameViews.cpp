#include "ui/views/MainFrame.h"

namespace zan {

bool CMainFrame::CreateSectionView(int, CBaseSect*, int) {
    return false;
}
LResult CMainFrame::ShowSectionView(WParam, LParam) {
    return 1;
}
LResult CMainFrame::RemoveSectionViews(WParam, LParam) {
    return 1;
}

} // namespace zan
