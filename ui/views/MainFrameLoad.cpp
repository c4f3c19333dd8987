#include "ui/views/MainFrame.h"

namespace zan {

bool CMainFrame::LoadInfoSezioni(IWaitProgress*) {
    return false;
}
void CMainFrame::OnSelchangeRigaOfferta() {}

} // namespace zan
