#include "ui/views/ZanView.h"

#include "app/ZanApp.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/pictures/PictureImage.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "ui/ZanDoc.h"
#include "ui/views/MainFrame.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QToolTip>

#include <cmath>
#include <vector>

namespace zan {

namespace {

constexpr int kCmdDelete = 32771, kCmdFit = 32772, kCmdOnTop = 130, kCmdOnBottom = 32887;

// The unit-view colour of the UI settings, when all three parts are set;
// each part taken modulo 256, as the options sheet shows it.
QColor videoColour() {
    const double r = GetConfigNumber(QStringLiteral("SETCOLORVIDEOR"));
    const double g = GetConfigNumber(QStringLiteral("SETCOLORVIDEOG"));
    const double b = GetConfigNumber(QStringLiteral("SETCOLORVIDEOB"));
    if (r < 0 || g < 0 || b < 0) return Qt::white;
    const auto part = [](double v) { return int(v) & 0xFF; };
    return QColor(part(r), part(g), part(b));
}

// The section at a 0-based index; null for any index outside the list (the
// unit's own look-up answers the last section for -1).
CBaseSect* sezioneAt(const COffer* o, int index) {
    return o && index >= 0 && index < o->GetNumSezioni() ? o->GetSezione(index) : nullptr;
}

int tipoDivisione(const COffer& o) {
    const CBaseSect* s = sezioneAt(&o, o.PosRipresa);
    return s ? s->IdSezione : -1;
}

QRect ordinato(const QRect& r) {
    QRect o;
    o.setCoords(std::min(r.left(), r.right()), std::min(r.top(), r.bottom()), std::max(r.left(), r.right()),
                std::max(r.top(), r.bottom()));
    return o;
}

QString testo(int id, const char* fallback) {
    const QString t = theTextTable.Text(id).trimmed();
    return t.isEmpty() ? QString::fromUtf8(fallback) : t;
}

} // namespace

CZanView::CZanView(CMainFrame& frame, CZanDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_frame(frame), m_doc(doc) {
    Reset();
    m_hints = updateHints().attach(this);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, viewport(), qOverload<>(&QWidget::update));
    // The status marks come from the program's bitmap folder.
    QString bmp = m_frame.App().m_strBmpPath;
    bmp.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (bmp.isEmpty()) bmp = QStringLiteral("bmp/");
    if (QDir::isRelativePath(bmp)) bmp = QDir(m_frame.App().ProgramFolder()).filePath(bmp);
    if (!bmp.endsWith(QLatin1Char('/'))) bmp += QLatin1Char('/');
    theCartellaBmp() = QDir::cleanPath(bmp) + QLatin1Char('/');
}

CZanView::~CZanView() = default;

// ---- commands --------------------------------------------------------------------------

bool CZanView::OnCmdMsg(int id) {
    switch (id) {
    case kCmdDelete:
        OnDelete();
        return true;
    case kCmdFit:
        m_bFit = !m_bFit;
        viewport()->update();
        return true;
    case kCmdOnTop:
        if (!CanMoveOnTop()) return true;
        OnMove(true);
        return true;
    case kCmdOnBottom:
        if (!CanMoveOnBottom()) return true;
        OnMove(false);
        return true;
    default:
        return false;
    }
}

bool CZanView::OnUpdateCommand(int id, bool& enabled, bool& checked) const {
    switch (id) {
    case kCmdOnTop:
        enabled = CanMoveOnTop();
        return true;
    case kCmdOnBottom:
        enabled = CanMoveOnBottom();
        return true;
    case kCmdFit:
        enabled = true;
        checked = m_bFit;
        return true;
    case kCmdDelete: {
        const COffer* o = m_doc.GetOffer();
        enabled = o && sezioneAt(o, o->PuntoInserimento);
        return true;
    }
    default:
        return false;
    }
}

bool CZanView::CanMoveOnBottom() const {
    const COffer* o = m_doc.GetOffer();
    const CBaseSect* s = o ? sezioneAt(o, o->PuntoInserimento) : nullptr;
    return s && s->OnTop;
}

bool CZanView::CanMoveOnTop() const {
    const COffer* o = m_doc.GetOffer();
    CBaseSect* s = o ? sezioneAt(o, o->PuntoInserimento) : nullptr;
    if (!s || s->OnTop || o->PuntoInserimento == o->PosRipresa || o->Verticale) return false;
    if (s->IdSezione == SezUmidifUgelli) return false;
    if (o->PosRipresa == -1) return true;
    const CBaseSect* split = sezioneAt(o, o->PosRipresa);
    if (!split) return true;
    if (split->IdSezione == SezCameraMiscela3) return false;
    if (split->IdSezione == SezRecuperatoreRotativo &&
        const_cast<CBaseSect*>(split)->GetValoreAccessorio(167) == 449)
        return false;
    return true;
}

void CZanView::OnDelete() {
    COffer* o = m_doc.GetOffer();
    if (!o) return;
    const int index = o->PuntoInserimento;
    CBaseSect* s = sezioneAt(o, index);
    if (!s) return;
    const int pos = s->GetPosizione();
    const bool onTop = s->OnTop != 0;
    const double perdita = s->GetPerditaCarico(0);
    const double tipo5 = o->GetValoreMandataRipresa(5, pos);
    const bool split = index == o->PosRipresa;
    {
        FanRefreshScope off(false);
        o->RemoveRipresa(index, false);
        messageBus().send(msg::DeleteSection, index, split ? 1 : 0);
        m_doc.UpdateAllViews(this, hint::SectionDeleted);
        o->UpdateIspezioni();
        messageBus().send(msg::CheckInspections);
        messageBus().send(msg::Recalculate);
        m_doc.UpdateAllViews(this, hint::FanSectionsChanged);
        if (onTop)
            m_doc.UpdateAllViews(this, o->PosRipresa != -1 && o->PosRipresa + 1 < pos
                                           ? hint::DeckAfterReturnSplit
                                           : hint::DeckBeforeReturnSplit);
        for (long h :
             {hint::ReturnFanPlacement, hint::SupplyFanPlacement, hint::SectionPairing, hint::FanViewRefresh})
            m_doc.UpdateAllViews(this, h);
    }
    if (theFanRefresh && std::floor(perdita) >= 1) m_doc.UpdateSezioni(tipo5 != 0, 0, 1);
    o->PuntoInserimento = -1;
    if (split) o->ResetMoveOnTop();
    m_doc.SetModifiedFlag();
    messageBus().send(msg::RefreshUnitView);
}

void CZanView::OnMove(bool onTop) {
    COffer* o = m_doc.GetOffer();
    if (!o) return;
    CBaseSect* s = sezioneAt(o, o->PuntoInserimento);
    if (!s) return;
    const double perdita = s->GetPerditaCarico(0);
    s->SetOnTop(onTop);
    if (onTop) o->LineaRipresa = true;
    // An inspection section attached on the side the section leaves from goes.
    const auto indiceDi = [o](const CBaseSect* x) {
        for (int i = 0; i < o->GetNumSezioni(); ++i)
            if (o->GetSezione(i) == x) return i;
        return -1;
    };
    int index = indiceDi(s);
    if (s->LatoIspezione == 2 || s->LatoIspezione == 3) {
        const int vicino = s->LatoIspezione == 2 ? index - 1 : index + 1;
        const CBaseSect* v = sezioneAt(o, vicino);
        if (v && v->IdSezione == SezIspezione) {
            o->PuntoInserimento = vicino;
            OnDelete();
            index = indiceDi(s);
            o->PuntoInserimento = index;
        }
    }
    // A fan takes its own discharge plenum (type 24) along; a plain plenum
    // after it stays where it is.
    if (s->IdSezione == SezVentilatore) {
        CBaseSect* next = sezioneAt(o, index + 1);
        if (next && next->IdSezione == SezGiunzione) next = sezioneAt(o, index + 2);
        if (next && next->IdSezione == SezPlenumVuoto) next->SetOnTop(onTop);
    }
    const int pos = s->GetPosizione();
    o->UpdatePosizioniSezioni(false);
    o->UpdateIspezioni();
    {
        FanRefreshScope off(false);
        messageBus().send(msg::CheckInspections);
        if (!onTop && !o->HasSezioniSopra()) o->LineaRipresa = false;
        if (onTop) {
            messageBus().send(msg::Recalculate);
        } else if (o->InCaricamento) {
            messageBus().send(msg::Recalculate);
            o->InCaricamento = false;
        }
    }
    const bool split = o->PosRipresa != -1;
    if (theFanRefresh && perdita > 0 && tipoDivisione(*o) != SezRecuperatoreStatico) {
        if (onTop && !split) {
            m_doc.UpdateSezioni(false, 0, 1);
        } else {
            m_doc.UpdateSezioni(true, 0, 1);
            m_doc.UpdateSezioni(false, 0, 0);
        }
    }
    if (!split) {
        m_doc.UpdateSezioni(true, 0, 1);
        m_doc.UpdateSezioni(false, 0, 0);
    }
    m_doc.UpdateAllViews(this, split && o->PosRipresa + 1 < pos ? hint::DeckAfterReturnSplit
                                                                : hint::DeckBeforeReturnSplit);
    for (long h :
         {hint::ReturnFanPlacement, hint::SupplyFanPlacement, hint::SectionPairing, hint::FanViewRefresh})
        m_doc.UpdateAllViews(this, h);
    m_doc.SetModifiedFlag();
    messageBus().send(msg::RefreshUnitView);
    o->PuntoInserimento = -1;
}

void CZanView::MoveSection(int target, int source) {
    COffer* o = m_doc.GetOffer();
    CBaseSect* s = o ? sezioneAt(o, source) : nullptr;
    if (!s || !sezioneAt(o, target) || target == source) return;
    const bool fan = s->IdSezione == SezVentilatore;
    const double perdita = s->GetPerditaCarico(0);
    const double tipo5 = o->GetValoreMandataRipresa(5, s->GetPosizione());
    const short prova = fan ? s->GetMoveTest() : 0;
    {
        FanRefreshScope off(false);
        messageBus().send(msg::MoveSection, target, source);
        o->ResetPrezzo();
        messageBus().send(msg::Recalculate);
    }
    const double tipo5Dopo = o->GetValoreMandataRipresa(5, s->GetPosizione());
    const bool split = o->PosRipresa != -1;
    if (theFanRefresh) {
        if (fan && (perdita > 0 || tipo5Dopo != tipo5 || s->GetMoveTest() != prova)) {
            m_doc.UpdateSezioni(tipo5Dopo != 0, 0, 1);
        } else if (!fan && perdita > 0 && split) {
            m_doc.UpdateSezioni(true, 0, 1);
            m_doc.UpdateSezioni(false, 0, 0);
        }
    }
    if (fan && split) {
        m_doc.UpdateSezioni(true, 0, 1);
        m_doc.UpdateSezioni(false, 0, 0);
    }
    m_doc.SetModifiedFlag();
}

// ---- hints and messages -------------------------------------------------------------------

void CZanView::OnUpdate(CHintObserver*, long h, CHintObj*) {
    switch (h) {
    case hint::SectionListChanged:
    case hint::SectionDataChanged:
    case hint::UnitRecalculated:
        viewport()->update();
        break;
    case hint::RebuildPrintPicture:
        BuildPicture(0);
        break;
    default:
        break;
    }
}

LResult CZanView::OnMessage(unsigned code, WParam wParam, LParam lParam) {
    switch (code) {
    case msg::ResetUnitView:
        return Reset();
    case msg::RebuildPrintPicture:
        BuildPicture(0);
        return 1;
    case msg::RebuildTemplatePicture:
        BuildPicture(1);
        return 1;
    case msg::RebuildControlsPicture:
        BuildPicture(2);
        return 1;
    case msg::UnitViewDrawParams:
        SetDrawingParams(int(wParam), int(lParam));
        return 1;
    default:
        return 0;
    }
}

LResult CZanView::Reset() {
    m_nLastTarget = m_nTarget = -1;
    m_nTop = 0;
    m_pHover = nullptr;
    m_bFit = false;
    m_bDragging = false;
    m_nLeft = 30;
    m_nRowHeight = 100;
    return 1;
}

void CZanView::SetDrawingParams(int rowHeight, int topMargin) {
    m_nRowHeight = rowHeight;
    m_nTop = topMargin;
    viewport()->update();
}

// ---- drawing ------------------------------------------------------------------------------

double CZanView::FitScale() const {
    if (!m_bFit || m_nDrawWidth + 10 <= 0) return 1.0;
    return double(viewport()->width()) / double(m_nDrawWidth + 10);
}

void CZanView::OnDraw(CDC& dc) {
    COffer* o = m_doc.GetOffer();
    if (!o || dc.isPrinting()) return;
    const int n = o->GetNumSezioni();
    const CBaseSect* split = sezioneAt(o, o->PosRipresa);
    const bool dueRighe = o->IsSovrappostaDaPos();
    const bool affiancata = o->PosSovrapposta != -1 && !o->Sovrapposta;
    // 1. Margins by layout.
    if (o->Verticale || dueRighe) {
        m_nTop = 40;
        m_nRowHeight = 170;
        m_nLeft = 60;
        if (split) {
            if (split->IdSezione == SezCameraMiscela3) {
                m_nRowHeight = 190;
            } else {
                m_nTop = 70;
                m_nRowHeight = 180;
            }
        }
    } else {
        m_nTop = 90;
        m_nRowHeight = 100;
        m_nLeft = 60;
        const bool rotativo = split && split->IdSezione == SezRecuperatoreRotativo &&
                              const_cast<CBaseSect*>(split)->GetValoreAccessorio(167) != 450;
        // An upper deck always gets the larger margin: its symbols and
        // their marks stand above the row.
        if ((split && split->IdSezione == SezRecuperatoreStatico) || rotativo || o->LayoutExtra ||
            o->HasRipresa() || o->HasSezioniSopra())
            m_nTop = 150;
    }
    // 2. Screen resolution.
    const int dpi = m_nDpi > 0 ? m_nDpi : ScreenDpi();
    if (dpi != 96) {
        m_nTop = m_nTop * dpi / 96;
        m_nRowHeight = m_nRowHeight * dpi / 96;
    }
    // 3. The upper deck's return run starts left of the split.
    int offset = 0;
    for (int i = 0; i < n && i < o->PosRipresa; ++i) {
        CBaseSect* s = o->GetSezione(i);
        const int w = s->DrawSimbolo(nullptr, 0, m_nTop, 0, m_nTop + m_nRowHeight, false);
        offset += s->OnTop ? w : -w;
    }
    if (offset > 0) m_nLeft += offset;
    // 4-5. The unit draws itself.
    const int right = viewport()->width();
    int x = 0;
    if (!affiancata) {
        const auto r = o->DrawMacchina(&dc, m_nLeft, m_nTop, right, m_nTop + m_nRowHeight, true, true, false);
        m_nDrawWidth = r.first;
        m_nDrawOffset = r.second;
    } else {
        o->DrawMacchina(nullptr, m_nLeft, m_nTop, right, m_nTop + m_nRowHeight, true, true, false);
        m_nUpperHeight = o->GetAltezzaSopra();
        x = std::abs(m_nUpperHeight) + 30;
        const auto r = o->DrawMacchina(&dc, m_nLeft, m_nTop + x - 15, right, m_nTop + m_nRowHeight + x - 15,
                                       true, true, false);
        m_nDrawWidth = r.first;
        m_nDrawOffset = r.second;
    }
    // 6. Scrolling.
    const int clientW = viewport()->width(), clientH = viewport()->height();
    const int shift = m_nDrawOffset < 1 ? m_nDrawOffset : 0;
    QScrollBar* bar = horizontalScrollBar();
    if ((shift + clientW < m_nDrawWidth && !m_bFit) || clientH < m_nRowHeight + m_nTop + x) {
        const int total = m_nDrawWidth + m_nDrawOffset + 10;
        bar->setRange(0, std::max(0, total - clientW));
        bar->setPageStep(clientW);
        if (m_nDrawOffset < 0) bar->setValue(m_nDrawOffset - 10);
    } else {
        bar->setRange(0, 0);
    }
    // 7-8. Selection and drop frames.
    const int grow = m_bFit ? 3 : 1;
    const auto cornice = [&](const CBaseSect* s, QColor colour) {
        const QRect r = ordinato(s->RettSimbolo).adjusted(-grow, -grow, grow, grow);
        dc.SelectPen(colour);
        dc.SelectStockNullBrush();
        dc.Rectangle(r);
    };
    if (!m_bDragging) {
        if (const CBaseSect* s = sezioneAt(o, o->PuntoInserimento)) cornice(s, QColor(255, 0, 0));
    } else if (m_nTarget != -1 && m_nTarget != m_nDragSource) {
        const CBaseSect* t = sezioneAt(o, m_nTarget);
        if (t && (t->Trascinabile || m_nTarget == 0)) cornice(t, QColor(0, 0, 255));
    }
}

void CZanView::paintEvent(QPaintEvent*) {
    QPainter painter(viewport());
    const bool printing = false;
    if (!printing) painter.fillRect(viewport()->rect(), videoColour());
    COffer* o = m_doc.GetOffer();
    if (!o) return;
    painter.translate(-horizontalScrollBar()->value(), 0);
    if (m_bFit) painter.scale(FitScale(), 1.0);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    {
        CDC dc(&painter, DcKind::Screen);
        OnDraw(dc);
    }
    if (m_bDragging) {
        // The drag image: a small section glyph at the cursor.
        painter.resetTransform();
        const QPoint p = m_dragPos - QPoint(0, 13);
        painter.setPen(QColor(0, 0, 128));
        painter.setBrush(QColor(160, 190, 255, 200));
        painter.drawRect(QRect(p, QSize(15, 11)));
        painter.drawLine(p + QPoint(4, 3), p + QPoint(11, 8));
    }
}

// ---- hit test and tool-tips -------------------------------------------------------------------

CBaseSect* CZanView::HitTest(QPoint point, int* index) const {
    if (index) *index = -1;
    const COffer* o = m_doc.GetOffer();
    if (!o) return nullptr;
    const double scale = FitScale();
    const QPoint p(int((point.x() + horizontalScrollBar()->value()) / scale), point.y());
    for (int i = 0; i < o->GetNumSezioni(); ++i) {
        CBaseSect* s = o->GetSezione(i);
        if (s->Selezionabile && ordinato(s->RettSimbolo).contains(p)) {
            if (index) *index = i;
            return s;
        }
    }
    return nullptr;
}

QString CZanView::ToolTipText(QPoint point) const {
    CBaseSect* s = HitTest(point);
    return s ? s->GetTestoDimensioni().left(80) : QString();
}

bool CZanView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const QString tip = m_bDragging ? QString() : ToolTipText(help->pos());
        if (tip.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), tip, viewport(), {}, 32767); // stays about half a minute
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

// ---- mouse ------------------------------------------------------------------------------------

void CZanView::mousePressEvent(QMouseEvent* event) {
    setFocus(Qt::MouseFocusReason);
    if (event->button() != Qt::LeftButton) return;
    m_nDragSource = -1;
    int index = -1;
    m_pHit = HitTest(event->position().toPoint(), &index);
    if (m_pHit && m_pHit->Trascinabile) {
        m_nLastTarget = -1;
        m_nTarget = -1;
        m_dragPos = event->position().toPoint();
        m_nDragSource = index;
        m_bDragging = true;
        viewport()->grabMouse();
    }
}

void CZanView::mouseMoveEvent(QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    if (!m_bDragging) {
        CBaseSect* s = HitTest(p);
        if (s != m_pHover) QToolTip::hideText();
        m_pHover = s;
        return;
    }
    int index = -1;
    if (HitTest(p, &index)) m_nTarget = index;
    m_dragPos = p;
    viewport()->setCursor(index != -1 ? Qt::DragMoveCursor : Qt::ForbiddenCursor);
    if (m_nTarget != m_nLastTarget) m_nLastTarget = m_nTarget;
    viewport()->update();
}

void CZanView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    viewport()->releaseMouse();
    viewport()->unsetCursor();
    COffer* o = m_doc.GetOffer();
    if (!o) return;
    int index = -1;
    CBaseSect* s = HitTest(event->position().toPoint(), &index);
    const bool dragging = m_bDragging;
    m_bDragging = false;
    const int source = m_nDragSource;
    m_nDragSource = -1;
    m_nTarget = m_nLastTarget = -1;
    if (!s) {
        // Nothing hit: the selection is cleared; after a drag the section
        // pane shows the empty view, which matches it.
        if (dragging) messageBus().send(msg::ShowSectionView, 1000);
        o->PuntoInserimento = -1;
        viewport()->update();
        messageBus().send(msg::RefreshUnitView);
        return;
    }
    o->PuntoInserimento = index;
    if (dragging && source != -1 && source != index) {
        MoveSection(index, source);
        o->PuntoInserimento = index;
    }
    messageBus().send(msg::ShowSectionView, index);
    viewport()->update();
}

void CZanView::contextMenuEvent(QContextMenuEvent* event) {
    int index = -1;
    if (event->reason() == QContextMenuEvent::Keyboard) {
        const COffer* o = m_doc.GetOffer();
        index = o ? o->PuntoInserimento : -1;
    } else {
        HitTest(event->pos(), &index);
        if (COffer* o = m_doc.GetOffer()) o->PuntoInserimento = index;
        viewport()->update();
    }
    OpenContextMenu(index);
}

bool CZanView::OpenContextMenu(int index) {
    COffer* o = m_doc.GetOffer();
    CBaseSect* s = o ? sezioneAt(o, index) : nullptr;
    if (!s || !s->MenuContestuale) return false;
    o->PuntoInserimento = index;
    if (m_menu) m_menu->deleteLater();
    m_menu = new QMenu(this);
    m_menu->setAttribute(Qt::WA_DeleteOnClose);
    m_menu->setObjectName(QStringLiteral("UnitViewMenu"));
    const auto voce = [&](int id, const QString& text) {
        QAction* a = m_menu->addAction(text);
        a->setData(id);
        bool enabled = true, checked = false;
        OnUpdateCommand(id, enabled, checked);
        a->setEnabled(enabled);
        connect(a, &QAction::triggered, this, [this, id] { OnCmdMsg(id); });
    };
    voce(kCmdDelete, testo(25140, "Delete section"));
    voce(kCmdOnTop, testo(37500, "Move on &top"));
    voce(kCmdOnBottom, testo(37501, "Move on &bottom"));
    const QRect r = ordinato(s->RettSimbolo);
    const double scale = FitScale();
    const int scroll = horizontalScrollBar()->value();
    QPoint at(int((r.center().x() - 30) * scale) - scroll, r.center().y() - int(0.3 * m_nRowHeight));
    m_menu->popup(viewport()->mapToGlobal(at));
    return true;
}

// ---- keys -------------------------------------------------------------------------------------

void CZanView::SelectIndex(int index) {
    COffer* o = m_doc.GetOffer();
    if (!o || !sezioneAt(o, index)) return;
    o->PuntoInserimento = index;
    messageBus().send(msg::ShowSectionView, index);
    viewport()->update();
}

void CZanView::keyPressEvent(QKeyEvent* event) {
    COffer* o = m_doc.GetOffer();
    if (!o) return QAbstractScrollArea::keyPressEvent(event);
    const int n = o->GetNumSezioni();
    const int cur = o->PuntoInserimento;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Right: {
        if (n == 0) break;
        const int step = event->key() == Qt::Key_Left ? -1 : 1;
        if (ctrl) {
            // One place along: the selected section moves, and stays selected.
            if (!sezioneAt(o, cur) || !sezioneAt(o, cur + step) || !sezioneAt(o, cur)->Trascinabile) break;
            MoveSection(cur + step, cur);
            SelectIndex(cur + step);
        } else {
            int next = cur == -1 ? (step > 0 ? 0 : n - 1) : cur + step;
            while (sezioneAt(o, next) && !sezioneAt(o, next)->Selezionabile)
                next += step;
            SelectIndex(next);
        }
        return;
    }
    case Qt::Key_Home:
    case Qt::Key_End:
        SelectIndex(event->key() == Qt::Key_Home ? 0 : n - 1);
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (ctrl) {
            const int id = event->key() == Qt::Key_Up ? kCmdOnTop : kCmdOnBottom;
            bool enabled = false, checked = false;
            OnUpdateCommand(id, enabled, checked);
            if (!enabled) return;
            // The move clears the selection; from the keyboard the moved
            // section is selected again, so that the other key takes it back.
            const CBaseSect* mossa = sezioneAt(o, cur);
            OnCmdMsg(id);
            for (int i = 0; i < o->GetNumSezioni(); ++i)
                if (o->GetSezione(i) == mossa) SelectIndex(i);
            return;
        }
        break;
    case Qt::Key_Delete:
        if (sezioneAt(o, cur)) OnCmdMsg(kCmdDelete);
        return;
    case Qt::Key_Menu:
        OpenContextMenu(cur);
        return;
    case Qt::Key_Escape:
        if (m_bDragging) {
            m_bDragging = false;
            m_nDragSource = m_nTarget = m_nLastTarget = -1;
            viewport()->releaseMouse();
            viewport()->unsetCursor();
            viewport()->update();
            return;
        }
        break;
    default:
        break;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

// ---- pictures ---------------------------------------------------------------------------------

QString CZanView::PrintFolder() {
    // Made once per run, readable by the user alone (mode 0700), removed at
    // the end of the run.
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/zan-print-XXXXXX"));
    return folder.isValid() ? folder.path() : QString();
}

QString CZanView::BuildPicture(int kind) {
    COffer* o = m_doc.GetOffer();
    if (!o) return {};
    QString file;
    Profile& profile = m_frame.App().profile();
    if (kind == 1) {
        // A relative folder is taken from the program's folder.
        QString folder =
            resolveFolder(profile.GetProfileString(QStringLiteral("Path"), QStringLiteral("TemplatePath"),
                                                   QStringLiteral("./TEMPLATE/")),
                          m_frame.App().ProgramFolder());
        if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
        file = folder + QStringLiteral("Template%1.svg").arg(o->IDOfferRighe);
    } else if (kind == 2) {
        const bool jov = m_frame.App().ProductLine() == 2;
        QString folder =
            profile.GetProfileString(QStringLiteral("Path"), QStringLiteral("RegolazionePath"), {});
        if (folder.isEmpty()) {
            folder = profile.GetProfileString(QStringLiteral("Path"), QStringLiteral("Installation"),
                                              m_frame.App().ProgramFolder()) +
                     (jov ? QStringLiteral("\\disegni\\Jov\\Regolazione\\")
                          : QStringLiteral("\\disegni\\Regolazione\\"));
        } else if (jov && !folder.contains(QStringLiteral("Jov"))) {
            folder.replace(QStringLiteral("Regolazione"), QStringLiteral("Jov\\Regolazione"));
        }
        folder = resolveFolder(folder, m_frame.App().ProgramFolder());
        if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
        file = folder + QStringLiteral("disegnoReg%1.bmp").arg(o->IDOfferRighe);
    } else {
        // Never the shared temporary folder: without a folder of our own
        // no picture is written.
        if (PrintFolder().isEmpty()) {
            MessageBox(QStringLiteral("Unable to create bitmap"));
            return {};
        }
        file = PrintFolder() + QStringLiteral("/disegno%1.bmp").arg(o->IDOfferRighe);
    }
    QFile::remove(file);
    QDir().mkpath(QFileInfo(file).absolutePath());
    if (QFileInfo::exists(file)) return file;

    // The picture draws the unit elsewhere: the sections' boxes, which the
    // hit test reads, are put back as the view drew them.
    struct Caselle {
        COffer* o;
        std::vector<QRect> rett;
        explicit Caselle(COffer* offer) : o(offer) {
            for (int i = 0; i < o->GetNumSezioni(); ++i)
                rett.push_back(o->GetSezione(i)->RettSimbolo);
        }
        ~Caselle() {
            for (int i = 0; i < o->GetNumSezioni() && size_t(i) < rett.size(); ++i)
                o->GetSezione(i)->RettSimbolo = rett[size_t(i)];
        }
    } caselle(o);
    // Measure, then size the picture by the unit's layout.
    o->DrawMacchina(nullptr, 0, 0, 0, 100, false, true, false);
    int larghezza = std::max(1, o->Disegno.ultimaEstensione + 30 + o->LarghezzaExtra);
    const int sopra = std::abs(o->GetAltezzaSopra());
    int altezza;
    const bool affiancata = o->PosSovrapposta != -1 && !o->Sovrapposta;
    if (o->Verticale) {
        altezza = sopra + 16;
    } else if (affiancata) {
        altezza = 185 - m_nUpperHeight;
    } else {
        int extra = 3;
        for (int i = 0; i < o->GetNumSezioni(); ++i) {
            const CBaseSect* s = o->GetSezione(i);
            const bool misc = s->IdSezione == SezCameraMiscela || s->IdSezione == SezCameraMiscela2;
            const bool allaDivisione = i == o->PosRipresa && (s->IdSezione == SezCameraMiscela3 ||
                                                              s->IdSezione == SezRecuperatoreStatico ||
                                                              s->IdSezione == SezRecuperatoreRotativo);
            if (misc || allaDivisione) extra = std::max(extra, allaDivisione ? 32 : 16);
        }
        if (o->HasRipresa()) extra += 100;
        altezza = sopra + extra;
    }
    altezza = std::max(altezza, 110);
    const int x0 = 30 + o->LarghezzaExtra;
    int top = altezza - 101;
    if (o->Verticale) top = 20;
    if (affiancata) top = altezza - 2 - 85;
    QRect area(x0, top, larghezza, 100);
    // The symbols as drawn (door pictures, an upper deck's return run left of
    // the split, its marks above it) may stand outside that layout: the
    // picture then grows and the drawing moves so that nothing is cut off.
    {
        QImage prova(1, 1, QImage::Format_RGB32);
        CImageDC dc(&prova, 96);
        o->DrawMacchina(&dc, area.left(), area.top(), area.left() + area.width(), area.top() + area.height(),
                        false, true, false);
        QRect usato;
        for (int i = 0; i < o->GetNumSezioni(); ++i) {
            const CBaseSect* s = o->GetSezione(i);
            const QRect r = ordinato(s->RettSimbolo);
            if (r.width() > 1) usato |= r.adjusted(0, -16 - int(s->AltezzaEtichetta), 0, 16);
        }
        if (!usato.isNull()) {
            const int dx = std::max(0, 2 - usato.left()), dy = std::max(0, 2 - usato.top());
            area.translate(dx, dy);
            larghezza = std::max(larghezza, usato.right() + dx + 3);
            altezza = std::max(altezza + dy, usato.bottom() + dy + 3);
        }
    }

    const auto disegna = [&](CDC& dc) {
        o->DrawMacchina(&dc, area.left(), area.top(), area.left() + area.width(), area.top() + area.height(),
                        true, true, false);
    };
    if (kind == 1) {
        QSvgGenerator svg;
        svg.setFileName(file);
        svg.setSize(QSize(larghezza, altezza));
        svg.setViewBox(QRect(0, 0, larghezza, altezza));
        QPainter painter;
        if (!painter.begin(&svg)) {
            MessageBox(QStringLiteral("Unable to create bitmap"));
            return {};
        }
        CDC dc(&painter, DcKind::Image, 96);
        disegna(dc);
        painter.end();
        return QFileInfo::exists(file) ? file : QString();
    }
    QImage image(larghezza, altezza, QImage::Format_RGB32);
    if (image.isNull()) {
        MessageBox(QStringLiteral("Unable to create bitmap"));
        return {};
    }
    image.fill(Qt::white);
    {
        CImageDC dc(&image, 96);
        disegna(dc);
    }
    if (!CPictureImage::SaveBitmapFile(image, file)) {
        MessageBox(QStringLiteral("Unable to create bitmap"));
        return {};
    }
    return file;
}

} // namespace zan
