/*
 * Keeps the label's colours and font in members and pushes them to Qt as a whole after a change.
 * Each font setter alters one attribute of m_font, so bold, italic, face and size add up instead
 * of replacing one another. The colours go the same way through ApplyPalette.
 */
#include "foundation/controls/views/Label.h"

#include "foundation/controls/views/SysColors.h"

#include <QApplication>

namespace zan::controls {

CLabel::CLabel(QWidget* parent) : CLabel(QString(), parent) {}

CLabel::CLabel(const QString& text, QWidget* parent)
    : QLabel(text, parent), m_crText(GetSysColor(COLOR_WINDOWTEXT)), m_font(QApplication::font()) {
    setFont(m_font);
    ApplyPalette();
}

CLabel::~CLabel() = default;

void CLabel::ApplyPalette() {
    QPalette pal = palette();
    // Set in all three groups, so the text keeps its colour when the window is inactive or the
    // label disabled.
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        pal.setColor(group, QPalette::WindowText, m_crText);
    if (m_bkColor) {
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            pal.setColor(group, QPalette::Window, *m_bkColor);
    }
    setPalette(pal);
    // Without a brush of its own the label lets its parent's background show.
    setAutoFillBackground(m_bkColor.has_value());
}

void CLabel::Redraw() {
    // Paints at once, so a new text colour or font shows even while the caller keeps the event
    // loop waiting.
    repaint();
}

void CLabel::SetTextColor(const QColor& colour) {
    m_crText = colour;
    ApplyPalette();
    Redraw();
}

void CLabel::SetBkColor(const QColor& colour) {
    m_bkColor = colour;
    ApplyPalette();
}

void CLabel::SetFontBold(bool bold) {
    m_font.setWeight(bold ? QFont::Bold : QFont::Normal);
    setFont(m_font);
    Redraw();
}

void CLabel::SetFontItalic(bool italic) {
    m_font.setItalic(italic);
    setFont(m_font);
    Redraw();
}

void CLabel::SetFontName(const QString& face) {
    m_font.setFamily(face.left(kMaxFaceName));
    setFont(m_font);
    Redraw();
}

void CLabel::SetFontSize(int size) {
    if (size < 1) return;
    m_font.setPixelSize(size);
    setFont(m_font);
    Redraw();
}

} // namespace zan::controls
