#include "ui/views/WorkspaceBar.h"

namespace zan {

CEmptyView::CEmptyView(QWidget* parent) : QWidget(parent) {}
CEmptyView* CEmptyView::CreateView(QWidget* parent) {
    return new CEmptyView(parent);
}

CWorkspaceBar::CWorkspaceBar(const QString& caption, QWidget* parent) : QDockWidget(caption, parent) {
    m_host = new QWidget(this);
    setWidget(m_host);
    m_empty = CEmptyView::CreateView(m_host);
    m_current = m_empty;
}

void CWorkspaceBar::ShowView(QWidget*, int) {}
void CWorkspaceBar::RefreshCaption() {}
void CWorkspaceBar::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
}

} // namespace zan
