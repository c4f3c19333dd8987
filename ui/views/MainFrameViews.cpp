#include "ui/views/MainFrame.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "ui/views/WorkspaceBar.h"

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
