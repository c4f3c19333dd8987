/*
 * Records the offer's unit at the widget's vertical resolution and paints it over a white, edged
 * background, working out the picture's rectangle again at each paint.
 */
#include "foundation/pictures/views/DisegnoCtl.h"

#include "platform/gdi/DeviceContext.h"

#include <QPainter>

namespace zan {

CDisegnoCtl::CDisegnoCtl(QWidget* parent) : QWidget(parent) {}

void CDisegnoCtl::UpdateDrawing() {
    RecordDisegno(m_pOfferta, m_emf, logicalDpiY());
}

QRect CDisegnoCtl::drawingRect() {
    if (!m_pOfferta) return {};
    double ratio = m_pOfferta->drawingRatio();
    int percent = m_pOfferta->sizePercent();
    const QRect r = FitDisegnoRect(rect(), QSize(m_emf.GetWidth(), m_emf.GetHeight()), ratio, percent);
    // FitDisegnoRect may have corrected both values, so asking for the rectangle, as each paint
    // does, also changes the offer.
    m_pOfferta->setDrawingRatio(ratio);
    m_pOfferta->setSizePercent(percent);
    m_pOfferta->setPrintToScale(false);
    return r;
}

void CDisegnoCtl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    CDC dc(&painter, DcKind::Screen, logicalDpiY());
    const QRect c = rect();
    dc.FillSolidRect(c.adjusted(3, 3, -3, -3), Qt::white);
    dc.Draw3dRect(c, QColor(0xFF, 0xFF, 0xFF), QColor(0x80, 0x80, 0x80));
    const QRect r = drawingRect();
    // Without an offer the rectangle is empty and just the background shows.
    if (!r.isEmpty()) m_emf.Draw(dc, r, 0, 0);
}

} // namespace zan
