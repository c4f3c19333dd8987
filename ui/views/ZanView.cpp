#include "ui/views/ZanView.h"

#include "ui/ZanDoc.h"
#include "ui/views/MainFrame.h"

namespace zan {

CZanView::CZanView(CMainFrame& frame, CZanDoc& doc, QWidget* parent)
    : QAbstractScrollArea(parent), m_frame(frame), m_doc(doc) {
    Reset();
    m_hints = updateHints().attach(this);
}

CZanView::~CZanView() = default;

bool CZanView::OnCmdMsg(int) {
    return false;
}
bool CZanView::OnUpdateCommand(int, bool&, bool&) const {
    return false;
}
void CZanView::OnUpdate(CHintObserver*, long, CHintObj*) {}
LResult CZanView::OnMessage(unsigned, WParam, LParam) {
    return 0;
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
}

void CZanView::OnDraw(CDC&) {}
CBaseSect* CZanView::HitTest(QPoint, int* index) const {
    if (index) *index = -1;
    return nullptr;
}
QString CZanView::BuildPicture(int) {
    return {};
}

void CZanView::paintEvent(QPaintEvent*) {}
void CZanView::mousePressEvent(QMouseEvent*) {}
void CZanView::mouseMoveEvent(QMouseEvent*) {}
void CZanView::mouseReleaseEvent(QMouseEvent*) {}
void CZanView::contextMenuEvent(QContextMenuEvent*) {}
void CZanView::keyPressEvent(QKeyEvent* event) {
    QAbstractScrollArea::keyPressEvent(event);
}
bool CZanView::viewportEvent(QEvent* event) {
    return QAbstractScrollArea::viewportEvent(event);
}

} // namespace zan
