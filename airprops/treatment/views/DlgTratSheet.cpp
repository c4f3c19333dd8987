/*
 * Shows the active offer's chart points on a single tab page. The page keeps no offer pointer: it
 * asks the provider again whenever it binds. The first show binds the list, rebuilds it and binds
 * the result; from then on an event filter checks the binding at every paint of the chart.
 */
#include "airprops/treatment/views/DlgTratSheet.h"

#include "airprops/charts/views/ChartWindows.h"
#include "foundation/text/Language.h"

#include <QEvent>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Shared by all sheets and read only in the sheet's constructor, so it has to be set before a
// sheet is opened.
QList<QIcon> g_sharedImages;

QString text(int id) {
    QString out;
    theTextTable.GetText(id, out);
    return out;
}

} // namespace

CDlgTratGraph::CDlgTratGraph(ActiveOfferProvider activeOffer, QWidget* parent)
    : QWidget(parent), m_activeOffer(std::move(activeOffer)), m_chart(new CMollierWnd(this)) {
    // Dialog template 266: the chart frame at (7, 21) of 593 x 329 units.
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, 34, 10, 10);
    layout->addWidget(m_chart);
    m_chart->setMinimumSize(890, 535);
    // The filter lets the page act on the chart's paint events before the chart handles them.
    m_chart->installEventFilter(this);
}

void CDlgTratGraph::OnInitDialog() {
    IPuntiDiagrammaOwner* offer = m_activeOffer ? m_activeOffer() : nullptr;
    m_chart->SetExternalPoints(offer ? std::weak_ptr<const PuntiDiagramma>(offer->GetPuntiDiagramma())
                                     : std::weak_ptr<const PuntiDiagramma>());
}

void CDlgTratGraph::OnSetActive() {
    IPuntiDiagrammaOwner* offer = m_activeOffer ? m_activeOffer() : nullptr;
    if (offer) {
        // Rebuild first, then fetch: a pointer taken earlier could refer to a list that the
        // rebuild replaces.
        offer->FillPuntiDiagramma();
        m_chart->SetExternalPoints(offer->GetPuntiDiagramma());
    }
}

bool CDlgTratGraph::EnsureBound() {
    if (m_chart->Chart().HasExternalPoints()) return true;
    IPuntiDiagrammaOwner* offer = m_activeOffer ? m_activeOffer() : nullptr;
    if (!offer) return false;
    // Binds the list as it stands; a rebuild happens only in OnSetActive.
    m_chart->Chart().SetExternalPoints(offer->GetPuntiDiagramma());
    return m_chart->Chart().HasExternalPoints();
}

void CDlgTratGraph::showEvent(QShowEvent* event) {
    if (!m_bActivated) {
        // Later shows skip both steps, so hiding and showing the page does not rebuild the list.
        m_bActivated = true;
        OnInitDialog();
        OnSetActive();
    }
    QWidget::showEvent(event);
}

bool CDlgTratGraph::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_chart && event->type() == QEvent::Paint) EnsureBound();
    return QWidget::eventFilter(watched, event);
}

void CDlgTratSheet::SetSharedImageList(const QList<QIcon>& icons) {
    g_sharedImages = icons;
}

CDlgTratSheet::CDlgTratSheet(const QString& caption, QWidget* parent, int firstPage,
                             ActiveOfferProvider activeOffer)
    : QDialog(parent), m_tabs(new QTabWidget(this)),
      m_page(new CDlgTratGraph(std::move(activeOffer), m_tabs)) {
    setWindowTitle(caption);
    m_tabs->addTab(m_page, QString());
    // With one tab the upper bound is 0, so every firstPage ends up as 0.
    m_tabs->setCurrentIndex(std::clamp(firstPage, 0, m_tabs->count() - 1));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);

    // Sheet initialisation: tab text and icon, and the window title.
    m_tabs->setTabText(0, text(21460));
    if (g_sharedImages.size() > 17) m_tabs->setTabIcon(0, g_sharedImages.at(17));
    setWindowTitle(text(21430));
}

CDlgTratSheet* CDlgTratSheet::Open(QWidget* mainWindow, ActiveOfferProvider activeOffer) {
    auto* sheet = new CDlgTratSheet(text(26430), mainWindow, 0, std::move(activeOffer));
    // The returned pointer is valid only until the window is closed.
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setModal(false);
    sheet->show();
    return sheet;
}
