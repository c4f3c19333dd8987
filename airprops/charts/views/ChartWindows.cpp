/*
 * On each paint event both windows whiten the client area, wrap the QPainter in a screen device
 * context and let their chart control draw over the whole client rectangle.
 */
#include "airprops/charts/views/ChartWindows.h"

#include "platform/gdi/DeviceContext.h"

#include <QPaintEvent>
#include <QPainter>

namespace {

void eraseBackground(QPainter& painter, const QRect& client) {
    // A 200 by 150 client gets 194 by 144 white pixels from (3, 3); the rim keeps the widget's
    // background.
    painter.fillRect(client.adjusted(3, 3, -3, -3), Qt::white);
}

} // namespace

CMollierWnd::CMollierWnd(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setMinimumSize(200, 150);
}

void CMollierWnd::SetExternalPoints(std::weak_ptr<const PuntiDiagramma> points) {
    m_chart.SetExternalPoints(std::move(points));
    // Queues a repaint, so several calls in a row can end in one paint.
    update();
}

void CMollierWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    eraseBackground(painter, rect());
    zan::CDC dc(&painter, zan::DcKind::Screen, zan::ScreenDpi());
    m_chart.DrawWindow(dc, rect());
}

CFanGraphWnd::CFanGraphWnd(QWidget* parent) : QWidget(parent) {
    setMinimumSize(200, 150);
}

void CFanGraphWnd::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    eraseBackground(painter, rect());
    zan::CDC dc(&painter, zan::DcKind::Screen, zan::ScreenDpi());
    m_chart.DrawWindow(dc, rect());
}
