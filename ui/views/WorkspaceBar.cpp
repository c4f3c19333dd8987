#include "ui/views/WorkspaceBar.h"

#include "platform/ui/MessageCodes.h"
#include "sections/framework/views/TabFormView.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QVariant>

namespace zan {

namespace {

CMessageTarget* target(QWidget* w) {
    return dynamic_cast<CMessageTarget*>(w);
}

// The control id a view carries in the pane (exchanged when views switch).
constexpr const char* kControlId = "controlId";

} // namespace

CEmptyView::CEmptyView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EmptyView"));
    setFont(QFont(QStringLiteral("Verdana"), 8));
    setAutoFillBackground(true);
}

CEmptyView* CEmptyView::CreateView(QWidget* parent) {
    auto* view = new CEmptyView(parent);
    view->setProperty(kControlId, 114);
    view->setGeometry(0, 0, 300, 300);
    view->show();
    return view;
}

CWorkspaceBar::CWorkspaceBar(const QString& caption, QWidget* parent)
    : QDockWidget(caption, parent), m_caption(caption) {
    m_host = new QWidget(this);
    m_host->setObjectName(QStringLiteral("SectionPaneHost"));
    setWidget(m_host);
    m_host->installEventFilter(this);
    m_empty = CEmptyView::CreateView(m_host);
    m_current = m_empty;
}

void CWorkspaceBar::ShowView(QWidget* view, int code) {
    if (!view) view = m_empty;
    if (code == 1000 && view == m_empty && m_current == m_empty) return;
    QWidget* old = m_current;
    if (old && old != view) {
        const QVariant a = old->property(kControlId);
        old->setProperty(kControlId, view->property(kControlId));
        view->setProperty(kControlId, a);
    }
    if (old) {
        old->hide();
        SendMessage(target(old), msg::ViewHidden, 0, code);
    }
    if (view->parentWidget() != m_host) view->setParent(m_host);
    if (code != 999) view->show();
    // A plain tab view leaves the message to its shown page.
    if (!SendMessage(target(view), msg::FillView, 0, code))
        if (auto* tab = dynamic_cast<CTabFormView*>(view))
            if (CPaginaSezione* page = tab->GetVista(-1)) SendMessage(page, msg::FillView, 0, code);
    m_current = view;
    placeCurrent();
    RefreshCaption();
}

void CWorkspaceBar::RefreshCaption() {
    // The shown view writes its caption; a tab view asks its active page.
    QLabel caption;
    caption.setText(m_caption);
    const WParam w = reinterpret_cast<WParam>(static_cast<QWidget*>(&caption));
    LResult r = SendMessage(target(m_current), msg::SectionCaption, w, 0);
    if (!r) {
        if (auto* tab = dynamic_cast<CTabFormView*>(m_current))
            if (CPaginaSezione* page = tab->GetVista(-1)) r = SendMessage(page, msg::SectionCaption, w, 0);
    }
    setWindowTitle(r && !caption.text().trimmed().isEmpty() ? caption.text() : m_caption);
}

void CWorkspaceBar::placeCurrent() {
    if (!m_current || !m_host) return;
    const QSize s = m_host->size();
    m_current->setGeometry(1, 1, std::max(0, s.width() - 2), std::max(0, s.height() - 2));
}

void CWorkspaceBar::resizeEvent(QResizeEvent* event) {
    QDockWidget::resizeEvent(event);
    placeCurrent();
}

bool CWorkspaceBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_host && event->type() == QEvent::Resize) placeCurrent();
    return QDockWidget::eventFilter(watched, event);
}

} // namespace zan
