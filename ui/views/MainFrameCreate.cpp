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
void CMainFrame::SetDialogBarText(int, const QString&) {}
QString CMainFrame::DialogBarText(int) const {
    return {};
}
void CMainFrame::SetPaneText(int, const QString&) {}
QString CMainFrame::PaneText(int) const {
    return {};
}

} // namespace zan
