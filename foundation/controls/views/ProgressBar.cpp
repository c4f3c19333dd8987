#include "foundation/controls/views/ProgressBar.h"

#include "foundation/controls/ProgressLayout.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMainWindow>
#include <QProgressBar>
#include <QStatusBar>
#include <algorithm>

namespace zan::controls {

namespace {

QStatusBar* mainStatusBar() {
    QMainWindow* main = qobject_cast<QMainWindow*>(QApplication::activeWindow());
    if (!main) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* m = qobject_cast<QMainWindow*>(w)) {
                main = m;
                break;
            }
        }
    }
    // QMainWindow::statusBar() would make one; only an existing one counts.
    return main ? main->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

} // namespace

QString CProgressBar::IdleMessage() {
    // The status bar's idle text, in the program's language once its
    // translator is installed.
    return QCoreApplication::translate("CProgressBar", "Ready");
}

CProgressBar::CProgressBar(const QString& text, int size, int maxValue, bool smooth, int pane,
                           QStatusBar* statusBar) {
    m_status = statusBar ? statusBar : mainStatusBar();
    // The message area is the one pane a status bar of ours has.
    if (!m_status || pane != 0) return;

    auto* bar = new QProgressBar(m_status);
    bar->setObjectName(QStringLiteral("CProgressBar"));
    bar->setTextVisible(false);
    (void)smooth; // the style decides how the bar is drawn
    bar->setGeometry(PaneRect());
    m_bar = bar;

    SetRange(0, maxValue, 1);
    SetStep(1);

    m_strMessage = text;
    m_nSize = size;
    m_nPane = pane;
    m_strPrevText = m_status->currentMessage();

    m_bar->show();
    m_status->installEventFilter(this);
    Resize();
}

CProgressBar::~CProgressBar() {
    Clear();
    if (m_status) m_status->removeEventFilter(this);
    delete m_bar.data(); // null when the status bar went first
}

QRect CProgressBar::PaneRect() const {
    // The message area: the status bar's contents left of the first widget
    // of its own (permanent widgets and the size grip sit on the right).
    QRect area = m_status->contentsRect();
    int right = area.left() + area.width();
    for (QObject* child : m_status->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w == m_bar.data() || !w->isVisible() || w->isWindow()) continue;
        if (qobject_cast<QProgressBar*>(w) && w->objectName() == QLatin1String("CProgressBar")) continue;
        right = std::min(right, w->geometry().left());
    }
    area.setWidth(std::max(0, right - area.left()));
    return area;
}

template <class Change> void CProgressBar::Paced(QWidget* w, Change&& change) {
    const bool enabled = w->updatesEnabled();
    // With updates off, the widgets' own immediate repaints wait too;
    // turning them on again marks the widget for the event loop.
    w->setUpdatesEnabled(false);
    change();
    w->setUpdatesEnabled(enabled);
    (w == m_bar.data() ? m_barPending : m_statusPending) = true;
    PaintPending();
}

void CProgressBar::PaintPending() {
    if (!m_statusPending && !m_barPending) return;
    // The status bar's paint takes in the bar on it.
    QWidget* w = m_statusPending ? static_cast<QWidget*>(m_status.data()) : m_bar.data();
    if (!w || !w->updatesEnabled() || !m_pacer.Due()) return;
    m_statusPending = m_barPending = false;
    w->repaint();
}

void CProgressBar::Resize() {
    if (!HasWindow() || !m_status) return;
    const bool text = !m_bar->isHidden() && m_status->currentMessage() != m_strMessage;
    const QFontMetrics fm(m_status->font());
    const int w = fm.horizontalAdvance(m_strMessage);
    const int s = fm.horizontalAdvance(QLatin1Char(' '));
    const QRect area = ProgressBarArea(PaneRect(), !m_strMessage.isEmpty(), w, s, m_nSize);
    const bool move = area != m_rcOld;
    if (!text && !move) {
        PaintPending(); // nothing shown changes, but an earlier change may wait
        return;
    }
    Paced(m_status, [&] {
        if (text) m_status->showMessage(m_strMessage);
        if (move) {
            m_bar->setGeometry(area);
            m_rcOld = area;
        }
    });
}

bool CProgressBar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_status && (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest))
        Resize();
    return QObject::eventFilter(watched, event);
}

void CProgressBar::SetRange(int lower, int upper, int step) {
    if (!HasWindow()) return;
    const int at = m_bar->value();
    m_bar->setRange(lower, upper);
    m_bar->setValue(std::clamp(at, lower, std::max(lower, upper)));
    m_nStep = step;
}

void CProgressBar::SetText(const QString& text) {
    if (!HasWindow()) return;
    m_strMessage = text;
    Resize();
}

void CProgressBar::SetStep(int step) {
    if (!HasWindow()) return;
    m_bar->show();
    m_nStep = step;
}

void CProgressBar::StepIt() {
    if (!HasWindow()) return;
    m_bar->show();
    // A progress control wraps to its start when it passes the end.
    const int lo = m_bar->minimum();
    const int hi = m_bar->maximum();
    long long v = static_cast<long long>(std::max(m_bar->value(), lo)) + m_nStep;
    if (v > hi) v = hi > lo ? lo + (v - lo) % (static_cast<long long>(hi) - lo) : lo;
    if (v == m_bar->value()) {
        PaintPending();
        return;
    }
    Paced(m_bar, [&] { m_bar->setValue(static_cast<int>(v)); });
}

void CProgressBar::Clear() {
    if (!HasWindow()) return;
    m_bar->hide();
    if (m_status) {
        m_status->showMessage(m_nPane == 0 ? IdleMessage() : m_strPrevText);
        m_status->repaint();
    }
    m_statusPending = m_barPending = false;
    m_pacer.Reset(); // shown again, the bar paints its first change at once
}

} // namespace zan::controls
