/*
 * Draws a flat frame and drop-down button over the normal combo box and changes their look with
 * the mouse and the focus. Mouse moves start a 10 ms timer; its ticks run HoverTick, which
 * compares the cursor with the widget and hands a look and two colours to SetLook, and the repaint
 * that follows ends in DrawCombo. The hover flag is shared by the flat combos, and a tick sets a
 * new look only together with a change of that flag. The colours are kept in members and read
 * again when the application palette changes.
 */
#include "foundation/controls/views/FlatComboBox.h"

#include "foundation/controls/views/SysColors.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QTimerEvent>

namespace zan::controls {

namespace {

bool g_hover = false;               // one flat combo at a time is hovered
const void* g_hoverOwner = nullptr; // the one that set it, for its destructor
int g_buttonWidth = -1;             // width of the drop-down button area

void readButtonWidth() {
    g_buttonWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
}

struct ER {
    int l, t, r, b; // right and bottom exclusive
};

void fill(QPainter& p, int x, int y, int w, int h, const QColor& c) {
    if (w > 0 && h > 0) p.fillRect(x, y, w, h, c);
}

// A frame with one colour on the top and left edges, another on the bottom
// and right edges.
void frame3d(QPainter& p, ER r, const QColor& topLeft, const QColor& bottomRight) {
    const int w = r.r - r.l, h = r.b - r.t;
    // The top and left strips stop one pixel short, so the top right and bottom left corner pixels
    // belong to bottomRight.
    fill(p, r.l, r.t, w - 1, 1, topLeft);
    fill(p, r.l, r.t, 1, h - 1, topLeft);
    fill(p, r.r - 1, r.t, 1, h, bottomRight);
    fill(p, r.l, r.b - 1, w, 1, bottomRight);
}

void frame(QPainter& p, ER r, const QColor& c) {
    frame3d(p, r, c, c);
}

ER deflate(ER r, int by) {
    return {r.l + by, r.t + by, r.r - by, r.b - by};
}

} // namespace

CFlatComboBox::CFlatComboBox(QWidget* parent) : QComboBox(parent) {
    // Without tracking, Qt sends move events only while a button is held, and plain hovering would
    // not start the timer.
    setMouseTracking(true);
    ReadSysColors();
    // Must follow ReadSysColors, which fills m_clrButton; equal colours make the outer frame blend
    // into the button face.
    m_c1 = m_c2 = m_clrButton;
}

CFlatComboBox::~CFlatComboBox() {
    // A combo destroyed while hovered must not leave the others thinking one
    // is still under the mouse.
    if (g_hoverOwner == this) {
        g_hover = false;
        g_hoverOwner = nullptr;
    }
}

bool CFlatComboBox::HoverFlag() {
    return g_hover;
}

int CFlatComboBox::ButtonWidth() {
    if (g_buttonWidth < 0) readButtonWidth();
    return g_buttonWidth;
}

void CFlatComboBox::ReadSysColors() {
    m_clrHilite = GetSysColor(COLOR_BTNHIGHLIGHT);
    m_clrShadow = GetSysColor(COLOR_BTNSHADOW);
    m_clrDkShad = GetSysColor(COLOR_3DDKSHADOW);
    m_clrButton = GetSysColor(COLOR_BTNFACE);
    m_background = GetSysColor(COLOR_WINDOW);
    readButtonWidth();
    ApplyBackground();
}

void CFlatComboBox::ApplyBackground() {
    // The kit paints the field with the palette's base colour.
    QPalette pal = palette();
    pal.setColor(QPalette::Base, m_background);
    if (m_bCustomBk || m_bEditLook) pal.setColor(QPalette::Button, m_background);
    // setPalette sends a PaletteChange event back into changeEvent. It ends there, because
    // SysColorWatch compares the application palette, which this call leaves alone.
    setPalette(pal);
}

void CFlatComboBox::SetBkColor(const QColor& colour) {
    m_background = colour;
    m_bCustomBk = true;
    ApplyBackground();
    update();
}

void CFlatComboBox::SetEditLook(bool on) {
    m_bEditLook = on;
    update();
}

void CFlatComboBox::SelectById(QComboBox* combo, int id) {
    if (!combo) return;
    for (int i = 0; i < combo->count(); ++i) {
        // An item without data of its own carries 0, as GetSelectedId reads it.
        const QVariant d = combo->itemData(i);
        bool ok = !d.isValid();
        // Data that does not convert to an int clears ok and cannot match. With id 0, the first
        // item that has no data or holds 0 is selected.
        const int data = ok ? 0 : d.toInt(&ok);
        if (ok && data == id) {
            combo->setCurrentIndex(i);
            return;
        }
    }
    combo->setCurrentIndex(-1);
}

QPoint CFlatComboBox::CursorPos() const {
    return QCursor::pos();
}

void CFlatComboBox::SetLook(Look look, const QColor& c1, const QColor& c2) {
    m_look = look;
    m_c1 = c1;
    m_c2 = c2;
    update();
}

void CFlatComboBox::paintEvent(QPaintEvent* event) {
    QComboBox::paintEvent(event);
    QPainter p(this);
    DrawCombo(p);
}

// Paints from the outside in, one pixel per frame, with right and bottom exclusive. For a 100 x 20
// combo and a button width of 16, r shrinks to {2,2,98,18} after two frames and the button starts
// as {82,2,98,18}. Its second frame is {83,3,97,17}; the looks stretch that to {83,2,97,18}, Flat
// adds a frame from 82, and Pressed moves it one pixel right and down to {84,3,98,19}.
void CFlatComboBox::DrawCombo(QPainter& p) const {
    const bool enabled = isEnabled();
    const int bw = ButtonWidth();
    ER r{0, 0, width(), height()};
    // A disabled combo shows its outer frame in the highlight colour.
    if (enabled)
        frame3d(p, r, m_c1, m_c2);
    else
        frame(p, r, m_clrHilite);
    r = deflate(r, 1);

    frame(p, r, !enabled ? m_clrHilite : (m_bEditLook ? m_clrDkShad : m_clrButton));
    r = deflate(r, 1);

    if (m_bEditLook || m_bCustomBk) {
        frame(p, {r.l, r.t, r.r - bw - 1, r.b}, m_background);
        frame(p, {r.l, r.t, r.r - bw, r.b}, m_background);
    }

    ER button{r.r - bw, r.t, r.r, r.b};
    frame(p, button, m_clrButton);
    button = deflate(button, 1);
    frame(p, button, m_clrButton);

    if (!enabled) return;
    switch (m_look) {
    case Look::Flat:
        button.t -= 1;
        button.b += 1;
        frame(p, button, m_clrHilite);
        button.l -= 1;
        frame(p, button, m_clrHilite);
        break;
    case Look::Raised:
        button.t -= 1;
        button.b += 1;
        frame3d(p, button, m_clrHilite, m_clrShadow);
        break;
    case Look::Pressed:
        button.t -= 1;
        button.b += 1;
        button = {button.l + 1, button.t + 1, button.r + 1, button.b + 1};
        frame3d(p, button, m_clrShadow, m_clrHilite);
        break;
    }
}

void CFlatComboBox::mouseMoveEvent(QMouseEvent* event) {
    m_timer.start(10, this);
    QComboBox::mouseMoveEvent(event);
}

void CFlatComboBox::mousePressEvent(QMouseEvent* event) {
    // Only the flag is set here; the next HoverTick turns it into the pressed look.
    if (event->button() == Qt::LeftButton) m_bLBtnDown = true;
    QComboBox::mousePressEvent(event);
}

void CFlatComboBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        m_bLBtnDown = false;
        update();
    }
    QComboBox::mouseReleaseEvent(event);
}

void CFlatComboBox::timerEvent(QTimerEvent* event) {
    if (event->timerId() == m_timer.timerId()) {
        HoverTick();
        return;
    }
    QComboBox::timerEvent(event);
}

void CFlatComboBox::HoverTick() {
    // Screen coordinates, to match what CursorPos returns.
    const QRect window(mapToGlobal(QPoint(0, 0)), size());
    // The button is tested before the position, so a press wins wherever the cursor is. The
    // pressed look needs the hover flag still set; clearing it lets later ticks of the same press
    // change nothing. The next mouse move starts the timer again.
    if (m_bLBtnDown) {
        m_timer.stop();
        if (g_hover) {
            SetLook(Look::Pressed, m_clrShadow, m_clrHilite);
            g_hover = false;
        }
    } else if (!window.contains(CursorPos())) {
        m_timer.stop();
        if (g_hover) {
            SetLook(Look::Flat, m_clrButton, m_clrButton);
            g_hover = false;
        }
    } else if (!g_hover) {
        // The timer keeps running in this branch, since a later tick is what notices that the
        // mouse has left.
        g_hover = true;
        g_hoverOwner = this;
        SetLook(Look::Raised, m_clrShadow, m_clrHilite);
    }
}

void CFlatComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    SetLook(Look::Raised, GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNHIGHLIGHT));
}

void CFlatComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    SetLook(Look::Flat, GetSysColor(COLOR_BTNFACE), GetSysColor(COLOR_BTNFACE));
}

void CFlatComboBox::changeEvent(QEvent* event) {
    QComboBox::changeEvent(event);
    if (m_sysColors.Changed(event)) {
        ReadSysColors();
        // Must come after ReadSysColors, which resets m_background to the window colour; CSelEdit
        // puts its button-face background back here.
        OnSysColorChange();
        update();
    } else if (event->type() == QEvent::EnabledChange) {
        update();
    }
}

CSelEdit::CSelEdit(QWidget* parent) : CFlatComboBox(parent) {
    SetBkColor(GetSysColor(COLOR_BTNFACE));
}

void CSelEdit::OnSysColorChange() {
    SetBkColor(GetSysColor(COLOR_BTNFACE));
}

} // namespace zan::controls
