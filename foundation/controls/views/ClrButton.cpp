/*
 * Paints a push button wholly by hand, leaving nothing to the widget style. A repaint enters
 * through paintEvent, which hands the widget's rectangle to DrawItem; that picks the look from the
 * enabled, down and focus state and has DrawFrame lay the edges. The geometry uses exclusive right
 * and bottom edges, and QRect comes in only where Qt needs one.
 */
#include "foundation/controls/views/ClrButton.h"

#include "foundation/controls/views/SysColors.h"

#include <QPainter>

namespace zan::controls {

namespace {

// One solid one-pixel line between two points, end point excluded as on a
// Windows device context (the caller passes the exclusive end).
void line(QPainter& p, const QColor& c, int x1, int y1, int x2, int y2) {
    p.setPen(QPen(c, 0));
    // A line without length has no pixel before its end, yet drawLine would still set one.
    if (x1 == x2 && y1 == y2) return;
    // Pull the end point back by one pixel along the line.
    const int ex = x2 == x1 ? x2 : (x2 > x1 ? x2 - 1 : x2 + 1);
    // From (0,0) to (10,0) the end becomes (9,0); drawLine includes its end point and so covers x
    // 0 to 9.
    const int ey = y2 == y1 ? y2 : (y2 > y1 ? y2 - 1 : y2 + 1);
    p.drawLine(x1, y1, ex, ey);
}

void box(QPainter& p, const QColor& c, EdgeRect r) {
    line(p, c, r.l, r.t, r.r, r.t);
    line(p, c, r.l, r.t, r.l, r.b);
    line(p, c, r.l, r.b - 1, r.r, r.b - 1);
    line(p, c, r.r - 1, r.t, r.r - 1, r.b);
}

EdgeRect shrink(EdgeRect r, int by) {
    return {r.l + by, r.t + by, r.r - by, r.b - by};
}

QRect toQRect(EdgeRect r) {
    return QRect(r.l, r.t, r.r - r.l, r.b - r.t);
}

} // namespace

CClrButton::CClrButton(QWidget* parent) : CClrButton(QString(), parent) {}

CClrButton::CClrButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_text(GetSysColor(COLOR_BTNTEXT)), m_background(GetSysColor(COLOR_BTNFACE)),
      m_disabledBackground(GetSysColor(COLOR_BTNFACE)), m_light(GetSysColor(COLOR_3DLIGHT)),
      m_highlight(GetSysColor(COLOR_BTNHIGHLIGHT)), m_shadow(GetSysColor(COLOR_BTNSHADOW)),
      m_darkShadow(GetSysColor(COLOR_3DDKSHADOW)) {}

CClrButton::~CClrButton() = default;

void CClrButton::SetColors(const QColor& text, const QColor& background) {
    m_text = text;
    m_background = background;
    m_disabledBackground = GetSysColor(COLOR_BTNFACE);
    update();
}

void CClrButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    DrawItem(p, rect());
}

void CClrButton::DrawFrame(QPainter& p, EdgeRect r, ClrFrame style) const {
    switch (style) {
    case ClrFrame::OutlinedRaised:
        box(p, Qt::black, r);
        // The black ring and the two rings of Raised take three pixels, which stays clear of the
        // focus rectangle four pixels in.
        DrawFrame(p, shrink(r, 1), ClrFrame::Raised);
        break;
    case ClrFrame::Raised:
        // The order decides the corners: the dark lines come last and own the top right and bottom
        // left pixels, here and in the inner ring.
        line(p, m_highlight, r.l, r.t, r.r, r.t);
        line(p, m_highlight, r.l, r.t, r.l, r.b);
        line(p, m_darkShadow, r.l, r.b - 1, r.r, r.b - 1);
        line(p, m_darkShadow, r.r - 1, r.t, r.r - 1, r.b);
        r = shrink(r, 1);
        line(p, m_light, r.l, r.t, r.r, r.t);
        line(p, m_light, r.l, r.t, r.l, r.b);
        line(p, m_shadow, r.l, r.b - 1, r.r, r.b - 1);
        line(p, m_shadow, r.r - 1, r.t, r.r - 1, r.b);
        break;
    case ClrFrame::Pressed:
        box(p, m_darkShadow, r);
        box(p, m_shadow, shrink(r, 1));
        break;
    }
}

void CClrButton::DrawItem(QPainter& p, const QRect& item) {
    // QRect::right() is left + width - 1, so the exclusive edges are computed from the size.
    const EdgeRect R{item.left(), item.top(), item.left() + item.width(), item.top() + item.height()};
    const EdgeRect F = shrink(R, 4);
    // T lies one pixel up and left of the button and P is back on R, so the caption shifts down
    // and right while pressed.
    const QRect T = toQRect(R).translated(-1, -1);
    const QRect P = T.translated(1, 1);
    const QString caption = text().left(512);
    const bool enabled = isEnabled();
    const bool selected = isDown();
    const bool focused = hasFocus();

    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(toQRect(R), enabled ? m_background : m_disabledBackground);

    if (selected)
        DrawFrame(p, R, ClrFrame::Pressed);
    else if (focused || isDefault())
        DrawFrame(p, R, ClrFrame::OutlinedRaised);
    else
        DrawFrame(p, R, ClrFrame::Raised);

    // One line, centred, clipped to the button.
    p.setClipRect(toQRect(R));
    p.setFont(font());
    const int flags = Qt::AlignCenter | Qt::TextSingleLine;
    if (!enabled) {
        // White goes first, one pixel lower right; the grey copy drawn over it leaves a white rim,
        // the engraved look.
        p.setPen(QColor(0xFF, 0xFF, 0xFF));
        p.drawText(P, flags, caption);
        p.setPen(QColor(0x80, 0x80, 0x80));
        p.drawText(T, flags, caption);
    } else if (selected) {
        p.setPen(m_text);
        p.drawText(P, flags, caption);
    } else {
        p.setPen(m_text);
        p.drawText(T, flags, caption);
    }

    if (focused) {
        // The focus rectangle: dotted, in the text colour.
        QPen dotted(m_text, 0, Qt::DotLine);
        p.setPen(dotted);
        p.setBrush(Qt::NoBrush);
        // The outline spans one pixel more than the size given. In a button 100 wide F runs from 4
        // to 96, and width 91 puts the right edge on x 95.
        p.drawRect(F.l, F.t, F.r - F.l - 1, F.b - F.t - 1);
    }
    p.restore();
}

} // namespace zan::controls
