#include "ui/views/WorkspaceCaption.h"

#include "foundation/db/ShellOpen.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace zan {

namespace {

// The fan status picture: a lamp, grey while the fan data is not ready,
// green once it is.
QIcon fanLamp(bool ready) {
    QPixmap pm(11, 11);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(64, 64, 64));
    p.setBrush(ready ? QColor(0, 170, 0) : QColor(190, 190, 190));
    p.drawEllipse(QRectF(0.5, 0.5, 10, 10));
    return QIcon(pm);
}

} // namespace

CWorkspaceCaptionButton::CWorkspaceCaptionButton(int kind, QWidget* parent)
    : QToolButton(parent), m_kind(kind) {
    setObjectName(QStringLiteral("captionButton%1").arg(kind));
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
}

CWorkspaceCaption::CWorkspaceCaption(QDockWidget& pane, std::function<bool()> fanReady,
                                     std::function<QString()> docPath, std::function<bool()> locked)
    : QWidget(&pane), m_pane(pane), m_fanReady(std::move(fanReady)), m_docPath(std::move(docPath)),
      m_locked(std::move(locked)) {
    setObjectName(QStringLiteral("WorkspaceCaption"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 1, 2, 1);
    row->setSpacing(2);
    m_icon = new QLabel(this);
    m_icon->setPixmap(pane.windowIcon().pixmap(16, 16));
    m_caption = new QLabel(pane.windowTitle(), this);
    m_caption->setObjectName(QStringLiteral("captionText"));
    row->addWidget(m_icon);
    row->addWidget(m_caption, 1);

    m_fan = new CWorkspaceCaptionButton(CWorkspaceCaptionButton::kFanStatus, this);
    m_fan->setIconSize(QSize(11, 11));
    m_folder = new CWorkspaceCaptionButton(CWorkspaceCaptionButton::kFolder, this);
    m_folder->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    m_folder->setIconSize(QSize(16, 16));
    m_folder->setToolTip(QStringLiteral("Open Document folder"));
    row->addWidget(m_fan);
    row->addWidget(m_folder);
    connect(m_folder, &QToolButton::clicked, this, [this] {
        if (m_docPath) ShellOpen(m_docPath());
    });
    connect(&pane, &QDockWidget::windowTitleChanged, m_caption, &QLabel::setText);
    connect(&pane, &QDockWidget::windowIconChanged, m_icon,
            [this](const QIcon& icon) { m_icon->setPixmap(icon.pixmap(16, 16)); });

    RefreshFanStatus();
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &CWorkspaceCaption::OnTimer);
    if (!(m_fanReady && m_fanReady())) m_timer->start();
    pane.installEventFilter(this);
}

bool CWorkspaceCaption::CanBeClosed() const {
    return !(m_locked && m_locked());
}

bool CWorkspaceCaption::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_pane && event->type() == QEvent::Close && !CanBeClosed()) {
        event->ignore();
        // The pane's show/hide action was unchecked by the refused close.
        m_pane.toggleViewAction()->setChecked(true);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool CWorkspaceCaption::Polling() const {
    return m_timer->isActive();
}

void CWorkspaceCaption::OnTimer() {
    if (m_fanReady && m_fanReady()) {
        m_timer->stop();
        RefreshFanStatus();
        update();
    }
}

void CWorkspaceCaption::RefreshFanStatus() {
    const bool ready = m_fanReady && m_fanReady();
    m_fan->setIcon(fanLamp(ready));
    m_fan->setToolTip(ready ? QStringLiteral("Ziehl Fan ready") : QStringLiteral("Ziehl Fan data not ready"));
}

CWorkspaceCaption* InstallCaptionButtons(QDockWidget& pane, std::function<bool()> fanReady,
                                         std::function<QString()> docPath, std::function<bool()> locked) {
    auto* caption = new CWorkspaceCaption(pane, std::move(fanReady), std::move(docPath), std::move(locked));
    pane.setTitleBarWidget(caption);
    return caption;
}

} // namespace zan
