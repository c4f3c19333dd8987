#include "ui/views/MainFrame.h"

namespace zan {

int CMainFrame::OnCreate() {
    return 0;
}
bool CMainFrame::CreateRibbon() {
    return false;
}
bool CMainFrame::IsRibbonOn() const {
    return false;
}
void CMainFrame::OnMachineCommand() {}
void CMainFrame::ApplyDialogBarTheme() {}
QComboBox* CMainFrame::MachineCombo() const {
    return m_pToolbarCombo;
}
CProgressBar* CMainFrame::BeginStatusProgress(int) {
    return nullptr;
}
void CMainFrame::StepStatusProgress() {}
void CMainFrame::EndStatusProgress() {}

} // namespace zan
