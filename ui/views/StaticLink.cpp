/*
 * Paints a label as an underlined link and opens its target on a left press; a successful open
 * changes the colour that the next paint uses.
 */
#include "ui/views/StaticLink.h"

#include "foundation/db/ShellOpen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

namespace zan {

CStaticLink::CStaticLink(const QString& link, bool autoDelete, QWidget* parent)
    : QLabel(parent), m_link(link), m_bAutoDelete(autoDelete) {
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::TabFocus);
    // A label with a parent is deleted by that parent, so the close flag is left to the parentless
    // case.
    if (m_bAutoDelete && !parent) setAttribute(Qt::WA_DeleteOnClose);
}

bool CStaticLink::OpenLink() {
    const QString target = m_link.isEmpty() ? text() : m_link;
    // Trimming serves this test alone. A link of spaces is not empty, so the label text does not
    // stand in for it and nothing opens.
    if (target.trimmed().isEmpty()) return false;
    if (!ShellOpen(target)) {
        QApplication::beep();
        return false;
    }
    m_color = QColor(128, 0, 128);
    update();
    return true;
}

void CStaticLink::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        OpenLink();
        event->accept();
        return;
    }
    QLabel::mousePressEvent(event);
}

void CStaticLink::paintEvent(QPaintEvent* event) {
    // The plain text styles get the link's colour; others draw as labels.
    if (textFormat() == Qt::RichText || !pixmap().isNull()) {
        QLabel::paintEvent(event);
        return;
    }
    // Underlined in whatever font the label has now.
    QFont underlined = font();
    // Works on a copy, so the label's own font stays without the underline.
    underlined.setUnderline(true);
    QPainter p(this);
    p.setFont(underlined);
    p.setPen(m_color);
    p.drawText(contentsRect(), int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0), text());
}

} // namespace zan
