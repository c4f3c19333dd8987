#include "ui/views/WaitDialog.h"
#include "foundation/text/Language.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMainWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <utility>

namespace zan {

namespace {

// The program's main window: the active top-level main window, else the
// first visible one.
QWidget* findMainWindow() {
    if (auto* w = qobject_cast<QMainWindow*>(QApplication::activeWindow())) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w) && w->isVisible()) return w;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w)) return w;
    return nullptr;
}

// Watches the application for the quit request while Pump runs.
class QuitWatch : public QObject {
public:
    bool seen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) seen = true;
        return false; // passed on: the event loops still end
    }
};

} // namespace

CWaitDialog::CWaitDialog(bool* continueFlag, const QString& caption, const QString& text, QWidget* mainWindow)
    : m_pContinue(continueFlag), m_mainWindow(mainWindow ? mainWindow : findMainWindow()) {
    // A window of its own (no parent), so that disabling the main window
    // leaves it usable; it stays above the main window.
    m_dlg = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    m_dlg->setObjectName(QStringLiteral("WaitDialog115"));
    m_dlg->setAttribute(Qt::WA_DeleteOnClose, false);
    m_dlg->setModal(false);
    m_dlg->setWindowTitle(caption.isEmpty() ? QStringLiteral("Working") : caption);

    auto* layout = new QVBoxLayout(m_dlg);
    auto* line300 =
        new QLabel(text.isEmpty() ? QStringLiteral("Click Cancel to cancel the operation") : text);
    line300->setObjectName(QStringLiteral("300"));
    line300->setAlignment(Qt::AlignCenter);
    auto* bar201 = new QProgressBar;
    bar201->setObjectName(QStringLiteral("201"));
    auto* line301 = new QLabel;
    line301->setObjectName(QStringLiteral("301"));
    line301->setAlignment(Qt::AlignCenter);
    auto* bar200 = new QProgressBar;
    bar200->setObjectName(QStringLiteral("200"));
    for (QProgressBar* bar : {bar201, bar200}) {
        bar->setRange(0, 100);
        bar->setValue(0);
        bar->setMinimumWidth(320);
    }
    auto* cancel = new QPushButton(theTextTable.TextOr(26005, QStringLiteral("Cancel")));
    cancel->setObjectName(QStringLiteral("2"));
    layout->addWidget(line300);
    layout->addWidget(bar201);
    layout->addWidget(line301);
    layout->addWidget(bar200);
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    QObject::connect(cancel, &QPushButton::clicked, m_dlg, [this] { OnCancel(); });
    // Escape and the title bar's close act as Cancel.
    QObject::connect(m_dlg, &QDialog::rejected, m_dlg, [this] { OnCancel(); });

    if (m_mainWindow) {
        // Transient for the main window: the desktop keeps it above that
        // window and gives it no task-bar entry of its own.
        m_dlg->winId();
        if (QWidget* top = m_mainWindow->window(); top && m_dlg->windowHandle()) {
            top->winId();
            m_dlg->windowHandle()->setTransientParent(top->windowHandle());
        }
        m_mainWindow->setEnabled(false);
    }
    m_dlg->show();
    m_dlg->raise();
}

CWaitDialog::~CWaitDialog() {
    Close();
    // A window closed by Cancel waits for the event loop to delete it; the
    // operation may end before the loop runs again.
    delete m_closed.data();
}

QLabel* CWaitDialog::Line(int id) const {
    return m_dlg ? m_dlg->findChild<QLabel*>(QString::number(id)) : nullptr;
}

QProgressBar* CWaitDialog::Bar(int id) const {
    return m_dlg ? m_dlg->findChild<QProgressBar*>(QString::number(id)) : nullptr;
}

QPushButton* CWaitDialog::CancelButton() const {
    return m_dlg ? m_dlg->findChild<QPushButton*>(QStringLiteral("2")) : nullptr;
}

void CWaitDialog::SetMessageText(const QString& first, const QString& second) {
    if (!m_dlg) return;
    if (!first.isNull()) Line(300)->setText(first);
    if (!second.isNull()) Line(301)->setText(second);
}

void CWaitDialog::SetPercentComplete(int first, int second) {
    if (!m_dlg) return;
    QProgressBar* const bars[] = {Bar(201), Bar(200)};
    const int values[] = {first >= 0 && first <= 100 ? first : bars[0]->value(), std::clamp(second, 0, 100)};
    // A bar repaints itself at once on a visible change; here it is only
    // marked, and painted at once at a bounded rate. A figure left marked is
    // painted by the event loop (Pump) or by the next call that may paint,
    // also one that changes nothing.
    for (int i = 0; i < 2; ++i) {
        if (bars[i]->value() == values[i]) continue;
        const bool enabled = bars[i]->updatesEnabled();
        bars[i]->setUpdatesEnabled(false);
        bars[i]->setValue(values[i]);
        bars[i]->setUpdatesEnabled(enabled);
        m_barPending[i] = true;
    }
    if ((!m_barPending[0] && !m_barPending[1]) || !m_pacer.Due()) return;
    for (int i = 0; i < 2; ++i)
        if (std::exchange(m_barPending[i], false)) bars[i]->repaint();
}

bool CWaitDialog::Pump() {
    if (m_bQuitting || QCoreApplication::closingDown()) return false;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app) return false;
    QuitWatch watch;
    app->installEventFilter(&watch);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    app->removeEventFilter(&watch);
    m_barPending[0] = m_barPending[1] = false; // the event loop painted them
    if (watch.seen) m_bQuitting = true;
    return !m_bQuitting;
}

void CWaitDialog::OnCancel() {
    if (m_pContinue) *m_pContinue = false;
    Close();
}

void CWaitDialog::Close() {
    if (!m_dlg) return;
    QDialog* dlg = m_dlg;
    m_dlg = nullptr;
    QObject::disconnect(dlg, nullptr, dlg, nullptr);
    if (m_mainWindow) m_mainWindow->setEnabled(true);
    dlg->hide();
    // Cancel closes from inside the button's own signal: deleted later.
    m_closed = dlg;
    dlg->deleteLater();
}

} // namespace zan
