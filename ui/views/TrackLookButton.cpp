/*
 * Draws a tool button entirely from a few state flags: pressed, hover, focus, inside, disabled and
 * the border style. The mouse, focus and enable handlers change these flags and request a repaint;
 * paintEvent then takes the picture from CurrentPicture and the rectangles from Layout. The
 * handlers also call their QToolButton versions, which keep the normal click behaviour. Entering
 * and leaving are reported to the nearest ancestor that is a CMessageTarget.
 */
#include "ui/views/TrackLookButton.h"

#include "platform/ui/MessageBus.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>

namespace zan {

CTrackLookButton::CTrackLookButton(QWidget* parent) : QToolButton(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // The tip stays up as long as it can.
    setToolTipDuration(32767);
    // changeEvent reports later changes only, so the starting state is read here.
    m_bDisabled = !isEnabled();
}

// The files load into locals after the old pictures are dropped, so a failure leaves no pictures
// rather than a mixed set. Empty hover and disabled names are allowed, but a given name that
// cannot be read fails the whole call.
bool CTrackLookButton::LoadBitmaps(const QString& normal, const QString& hover, const QString& disabled) {
    m_normal = m_hover = m_disabled = QPixmap();
    QPixmap n, h, d;
    if (normal.isEmpty() || !n.load(normal)) return false;
    if (!hover.isEmpty() && !h.load(hover)) return false;
    if (!disabled.isEmpty() && !d.load(disabled)) return false;
    return LoadBitmaps(n, h, d);
}

bool CTrackLookButton::LoadBitmaps(const QPixmap& normal, const QPixmap& hover, const QPixmap& disabled) {
    m_normal = m_hover = m_disabled = QPixmap();
    if (normal.isNull()) return false;
    m_normal = normal;
    m_hover = hover;
    m_disabled = disabled;
    // sizeHint depends on the normal picture, so the layout has to ask for it again.
    updateGeometry();
    update();
    return true;
}

void CTrackLookButton::SetAlignment(int mode) {
    if (mode < 0 || mode > 3) return;
    m_nAlign = mode;
    update();
}

// Disabled wins over focus and hover, and returns its picture even when that is null. A missing
// hover picture falls back to the normal one.
QPixmap CTrackLookButton::CurrentPicture() const {
    if (m_bDisabled) return m_disabled;
    if ((m_bFocus || m_bHover) && !m_hover.isNull()) return m_hover;
    return m_normal;
}

void CTrackLookButton::Layout(const QRect& client, QRect& picture, QRect& textRect) const {
    const QPixmap pic = CurrentPicture();
    // Logical size, so a high-density pixmap is placed in the same units as the widget's
    // rectangle.
    const QSize ps = pic.isNull() ? QSize(0, 0) : pic.deviceIndependentSize().toSize();
    QRect r = client;
    if (m_bPictureOnly) {
        r.adjust(1, 1, -1, -1);
        picture = QRect(QPoint(r.center().x() - ps.width() / 2, r.center().y() - ps.height() / 2), ps);
        textRect = QRect();
        return;
    }
    r.adjust(5, 2, -5, -2);
    const QFontMetrics fm(font());
    const int tw = fm.horizontalAdvance(text()), th = fm.height();
    switch (m_nAlign) {
    case 0: // picture right of the text
        // With a 100 by 24 client, r starts at 5,2 and measures 90 by 20. A text 40 wide takes x 5
        // to 44, and a 16 by 16 picture goes to x 50, y 3.
        textRect = QRect(r.left(), r.top(), tw, r.height());
        picture = QRect(QPoint(r.left() + tw + 5, r.center().y() - ps.height() / 2), ps);
        break;
    case 1: // text right of the picture
        picture = QRect(QPoint(r.left(), r.center().y() - ps.height() / 2), ps);
        textRect = QRect(r.left() + ps.width() + 5, r.top(), r.width() - ps.width() - 5, r.height());
        break;
    case 2: // picture centred, text at the bottom
        picture = QRect(QPoint(r.center().x() - ps.width() / 2, r.top()), ps);
        // The text gets the whole area; the bottom alignment in paintEvent is what puts it at the
        // lower edge.
        textRect = r;
        break;
    default: // 3: picture centred with the text below it
        picture = QRect(QPoint(r.center().x() - ps.width() / 2, r.top()), ps);
        textRect = QRect(r.left(), r.top() + ps.height() + 5, r.width(), th);
        break;
    }
}

// Measures the normal picture, not the current one, so the hint does not change with hover. With a
// 16 by 16 picture, a text 40 wide and a font height of 14, modes 0 and 1 give 71 by 24, modes 2
// and 3 give 50 by 41.
QSize CTrackLookButton::sizeHint() const {
    const QFontMetrics fm(font());
    const QSize ps = m_normal.isNull() ? QSize(0, 0) : m_normal.deviceIndependentSize().toSize();
    const int tw = text().isEmpty() ? 0 : fm.horizontalAdvance(text()), th = fm.height();
    if (m_nAlign >= 2) return QSize(std::max(ps.width(), tw) + 10, ps.height() + th + 5 + 4 + 2);
    return QSize(ps.width() + (tw ? tw + 5 : 0) + 10, std::max(ps.height(), th) + 4 + 4);
}

void CTrackLookButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette pal = palette();
    const QRect client = rect();
    // The base paintEvent is not called, so the background must be filled here.
    p.fillRect(client, pal.color(QPalette::Button));
    // Border: flat, sunken or raised.
    QColor topLeft = pal.color(QPalette::Button), bottomRight = pal.color(QPalette::Button);
    if (m_nBorder == Sunken) {
        topLeft = pal.color(QPalette::Dark);
        bottomRight = pal.color(QPalette::Light);
    } else if (m_nBorder == Raised) {
        topLeft = pal.color(QPalette::Light);
        bottomRight = pal.color(QPalette::Dark);
    }
    const QRect b = client.adjusted(0, 0, -1, -1);
    p.setPen(topLeft);
    p.drawLine(b.topLeft(), b.topRight());
    p.drawLine(b.topLeft(), b.bottomLeft());
    p.setPen(bottomRight);
    p.drawLine(b.bottomLeft(), b.bottomRight());
    p.drawLine(b.topRight(), b.bottomRight());

    QRect pic, txt;
    Layout(client, pic, txt);
    // Picture and text move together by one pixel while pressed.
    const QPoint shift = m_bPressed ? QPoint(1, 1) : QPoint(0, 0);
    const QPixmap picture = CurrentPicture();
    if (!picture.isNull()) p.drawPixmap(pic.translated(shift), picture);
    if (m_bPictureOnly || text().isEmpty()) return;
    int flags = Qt::TextSingleLine;
    switch (m_nAlign) {
    case 0:
    case 1:
        flags |= Qt::AlignVCenter | Qt::AlignLeft;
        break;
    case 2:
        flags |= Qt::AlignBottom | Qt::AlignHCenter;
        break;
    default:
        flags |= Qt::AlignHCenter | Qt::AlignTop;
        break;
    }
    p.setFont(font());
    if (m_bDisabled) {
        // Embossed: the highlight moved by one pixel, then the shadow.
        p.setPen(pal.color(QPalette::Light));
        p.drawText(txt.translated(1, 1), flags, text());
        p.setPen(pal.color(QPalette::Dark));
        p.drawText(txt, flags, text());
        return;
    }
    p.setPen(m_bFocus ? QColor(0, 0, 255) : pal.color(QPalette::WindowText));
    p.drawText(txt.translated(shift), flags, text());
}

// Ancestors that are not message targets are passed over; with no target at all, nothing is sent.
// The button's pointer travels as the WParam.
void CTrackLookButton::notifyParent(unsigned code) {
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* target = dynamic_cast<CMessageTarget*>(w)) {
            SendMessage(target, code, WParam(this), 0);
            return;
        }
}

void CTrackLookButton::enterEvent(QEnterEvent* event) {
    QToolButton::enterEvent(event);
    // Entering counts by the mouse, not by the hover flag: the focus sets
    // that too.
    if (m_bInside) return;
    m_bInside = m_bHover = true;
    // Coming in with the left button held shows the button sunken at once.
    m_nBorder = (event && (QApplication::mouseButtons() & Qt::LeftButton)) ? Sunken : Raised;
    notifyParent(1074);
    update();
}

void CTrackLookButton::leaveEvent(QEvent* event) {
    QToolButton::leaveEvent(event);
    if (!m_bInside) return;
    // A focused button keeps its hover picture, since CurrentPicture also tests m_bFocus.
    m_bInside = m_bHover = false;
    m_nBorder = Flat;
    notifyParent(1075);
    update();
}

void CTrackLookButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Must be set before setFocus: focusInEvent reads it to choose the sunken border. A button
        // that already has the focus gets no such event, so its border is set directly.
        m_bPressed = true;
        m_bHover = false;
        if (m_bFocus)
            m_nBorder = Sunken;
        else
            setFocus(Qt::MouseFocusReason);
        update();
    }
    QToolButton::mousePressEvent(event);
}

void CTrackLookButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Cleared before setFocus, so that focusInEvent picks the raised border.
        m_bPressed = false;
        m_bHover = true;
        if (m_bFocus)
            m_nBorder = Raised;
        else
            setFocus(Qt::MouseFocusReason);
        update();
    }
    QToolButton::mouseReleaseEvent(event); // the click goes to the parent
}

void CTrackLookButton::mouseDoubleClickEvent(QMouseEvent* event) {
    // A press with the border released at once.
    m_nBorder = Sunken;
    update();
    m_nBorder = Flat;
    // The inherited handler calls mousePressEvent, so the override above runs for the second press
    // too.
    QToolButton::mouseDoubleClickEvent(event);
}

void CTrackLookButton::focusInEvent(QFocusEvent* event) {
    QToolButton::focusInEvent(event);
    m_bFocus = m_bHover = true;
    m_nBorder = m_bPressed ? Sunken : Raised;
    update();
}

void CTrackLookButton::focusOutEvent(QFocusEvent* event) {
    QToolButton::focusOutEvent(event);
    // m_bInside is left alone: with the mouse still over the button, leaveEvent can still send its
    // message later.
    m_bFocus = m_bHover = false;
    m_nBorder = Flat;
    update();
}

void CTrackLookButton::changeEvent(QEvent* event) {
    // Also arrives when an ancestor is enabled or disabled, which keeps m_bDisabled in step with
    // isEnabled.
    if (event->type() == QEvent::EnabledChange) {
        m_bDisabled = !isEnabled();
        update();
    }
    QToolButton::changeEvent(event);
}

} // namespace zan
