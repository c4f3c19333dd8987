/*
 * Keeps a tab bar, a page stack and a list of pages in step through one shared index, and lets a
 * change made by mouse, keyboard or wheel be refused before it happens. The bar asks through its
 * chiedi callback, which the view binds to OnCambioScheda: the active page gets the leave message
 * there, and an answer of 0 lets the bar go on. The bar's currentChanged then reaches onCorrente,
 * which shows the page and sends it the activation message. SetTabAttiva moves the bar directly,
 * so it neither asks nor sends the leave message.
 */
#include "sections/framework/views/TabFormView.h"

#include "platform/ui/MessageCodes.h"
#include "sections/framework/PageRules.h"
#include "sections/framework/ViewServices.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace zan {

// ---- Pages -------------------------------------------------------------------------------

CPaginaSezione::CPaginaSezione(QWidget* parent) : QWidget(parent) {}

// The flag is set before OnInitialUpdate runs, so a page that gets back here from its own update
// does not start it twice.
void CPaginaSezione::InviaInitialUpdate() {
    if (m_inizializzata) return;
    m_inizializzata = true;
    OnInitialUpdate();
}

// ---- Tab bar -------------------------------------------------------------------------------

CBarraSchede::CBarraSchede(QWidget* parent) : QTabBar(parent) {}

// An index outside the bar (a click beside the tabs gives -1) and the current tab pass without
// asking: no change would follow, so the active page must not get a leave message.
bool CBarraSchede::consenti(int index) {
    if (index < 0 || index >= count() || index == currentIndex()) return true;
    return !chiedi || chiedi(index);
}

void CBarraSchede::mousePressEvent(QMouseEvent* e) {
    // Asked before the base class sees the press, because QTabBar would change the tab by itself;
    // swallowing the event keeps the current one.
    if (e->button() == Qt::LeftButton && !consenti(tabAt(e->position().toPoint()))) {
        e->accept();
        return;
    }
    QTabBar::mousePressEvent(e);
}

void CBarraSchede::keyPressEvent(QKeyEvent* e) {
    // -1 stands for a key that asks nothing. Left on the first tab also gives -1, and Right on the
    // last gives count(), which consenti lets through to the base class.
    int target = -1;
    switch (e->key()) {
    case Qt::Key_Left:
        target = currentIndex() - 1;
        break;
    case Qt::Key_Right:
        target = currentIndex() + 1;
        break;
    case Qt::Key_Home:
        target = 0;
        break;
    case Qt::Key_End:
        target = count() - 1;
        break;
    default:
        break;
    }
    if (target >= 0 && !consenti(target)) {
        e->accept();
        return;
    }
    QTabBar::keyPressEvent(e);
}

void CBarraSchede::wheelEvent(QWheelEvent* e) {
    const int dy = e->angleDelta().y();
    // Wheel up goes back and wheel down goes forward: from tab 1, up asks for 0 and down for 2. A
    // purely horizontal turn has dy 0 and asks nothing.
    const int target = dy > 0 ? currentIndex() - 1 : dy < 0 ? currentIndex() + 1 : -1;
    if (target >= 0 && !consenti(target)) {
        e->accept();
        return;
    }
    QTabBar::wheelEvent(e);
}

// ---- Tab view -------------------------------------------------------------------------------

namespace {
// One folder for all views, built on first use; empty means that none was set and CartellaStrisce
// falls back to the default.
QString& cartellaStrisce() {
    static QString folder;
    return folder;
}
} // namespace

CTabFormView::CTabFormView(QWidget* parent)
    : QWidget(parent), m_barra(new CBarraSchede(this)), m_stack(new QStackedWidget(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_barra);
    layout->addWidget(m_stack, 1);
    m_barra->setDocumentMode(true);
    m_barra->setExpanding(false);
    m_barra->setDrawBase(true);
    m_barra->chiedi = [this](int index) { return OnCambioScheda(index) == 0; };
    connect(m_barra, &QTabBar::currentChanged, this, &CTabFormView::onCorrente);
    // A section reaches its view (this container, then its pages) through
    // the model's sender; a destroyed container answers 0.
    ImpostaInoltroVista([](CTabFormView* v, unsigned code, WParam wParam, LParam lParam) {
        return SendMessage(static_cast<CMessageTarget*>(v), code, wParam, lParam);
    });
}

CTabFormView::~CTabFormView() = default;

CPaginaSezione* CTabFormView::AddVista(const QString& label, const CreaPagina& crea, COffer* doc,
                                       const QString& tooltip, bool initialUpdate) {
    CPaginaSezione* page = crea ? crea() : nullptr;
    // Leaves before anything is stored, so pages, tooltips, stack and bar keep the same length and
    // an index means the same page in each.
    if (!page) return nullptr;
    page->documento = doc;
    if (doc) documento = doc;
    m_pagine.push_back(page);
    tooltips << tooltip;
    // The first addTab makes its tab current and emits currentChanged at once. With the flag on,
    // onCorrente moves the stack but sends no activation message to a page that has not had its
    // initial update yet.
    m_aggiungendo = true;
    m_stack->addWidget(page);
    const int i = m_barra->addTab(label);
    m_barra->setTabToolTip(i, tooltip.left(79));
    m_aggiungendo = false;
    if (initialUpdate) page->InviaInitialUpdate();
    return page;
}

CPaginaSezione* CTabFormView::GetVista(int index) const {
    // The test for no pages also ends the recursion: an empty bar's current index is -1 again.
    if (index == -1) return m_pagine.empty() ? nullptr : GetVista(GetTabAttiva());
    if (index < 0 || index >= GetNumViste()) return nullptr;
    return m_pagine[size_t(index)];
}

int CTabFormView::GetTabAttiva() const {
    return m_barra->currentIndex();
}

void CTabFormView::SetTabAttiva(int index) {
    if (index < 0 || index >= GetNumViste()) return;
    m_barra->setCurrentIndex(index);
}

QString CTabFormView::CartellaStrisce() {
    if (!cartellaStrisce().isEmpty()) return cartellaStrisce();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("disegni/tabs"));
}

void CTabFormView::SetCartellaStrisce(const QString& folder) {
    cartellaStrisce() = folder;
}

bool CTabFormView::SetupTab(int bitmapId, int imageWidth, QColor trasparente) {
    return SetupTab(QDir(CartellaStrisce()).filePath(QStringLiteral("%1.png").arg(bitmapId)), imageWidth,
                    trasparente);
}

bool CTabFormView::SetupTab(const QString& file, int imageWidth, QColor trasparente) {
    QImage strip(file);
    // Also keeps a width of 0 or less away from the division below.
    if (strip.isNull() || imageWidth <= 0) return false;
    strip = strip.convertToFormat(QImage::Format_ARGB32);
    // Only the 24 colour bits are compared, whatever the alpha; a matching pixel becomes 0, fully
    // transparent.
    const QRgb chiave = trasparente.rgb();
    for (int y = 0; y < strip.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(strip.scanLine(y));
        for (int x = 0; x < strip.width(); ++x)
            if ((line[x] & 0xFFFFFFu) == (chiave & 0xFFFFFFu)) line[x] = 0;
    }
    // Whole images only: a strip 50 pixels wide with images of 16 gives 3, and a fourth page has
    // its icon cleared.
    const int immagini = strip.width() / imageWidth;
    for (int i = 0; i < GetNumViste(); ++i) {
        if (i >= immagini) {
            m_barra->setTabIcon(i, QIcon());
            continue;
        }
        m_barra->setTabIcon(
            i, QIcon(QPixmap::fromImage(strip.copy(i * imageWidth, 0, imageWidth, strip.height()))));
    }
    m_barra->setIconSize(QSize(imageWidth, strip.height()));
    return true;
}

QString CTabFormView::GetTooltip(int index) const {
    return index >= 0 && index < tooltips.size() ? tooltips[index].left(79) : QString();
}

void CTabFormView::SetLabel(int index, const QString& label) {
    if (index >= 0 && index < GetNumViste()) m_barra->setTabText(index, label);
}

QString CTabFormView::GetLabel(int index) const {
    return m_barra->tabText(index);
}

long CTabFormView::OnCambioScheda(int index) {
    CPaginaSezione* attiva = GetVista(-1);
    if (!attiva) return 0;
    // Sent before the target is looked at, so the active page gets it even when the change is then
    // refused.
    SendMessage(attiva, msg::TabPageLeave);
    CPaginaSezione* target = GetVista(index);
    if (!target) return 0;
    return EsitoCambioPagina(target->IsPaginaRegolazione(), documento);
}

LResult CTabFormView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    if (code == msg::SectionToView || code == msg::SectionCaption) {
        // The first page answers whichever page is active.
        CPaginaSezione* prima = GetVista(0);
        return prima ? SendMessage(prima, code, wParam, lParam) : 0;
    }
    return CMessageTarget::OnMessage(code, wParam, lParam);
}

void CTabFormView::onCorrente(int index) {
    m_stack->setCurrentIndex(index);
    if (m_aggiungendo) return;
    if (CPaginaSezione* page = GetVista(index)) SendMessage(page, msg::TabPageActivate);
}

void CTabFormView::InviaATutteLeFinestre(unsigned code, WParam wParam, LParam lParam) {
    // The list is taken before the first message, since a handler may create or delete windows
    // while it runs; a deleted one turns its QPointer null, and a new one is not reached.
    std::vector<QPointer<QWidget>> finestre;
    for (QWidget* w : findChildren<QWidget*>())
        finestre.emplace_back(w);
    for (const QPointer<QWidget>& w : finestre)
        if (w) SendMessage(dynamic_cast<CMessageTarget*>(w.data()), code, wParam, lParam);
}

} // namespace zan
