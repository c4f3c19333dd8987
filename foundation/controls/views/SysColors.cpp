/*
 * Maps system colour numbers to roles of the application palette and detects when that palette has
 * changed.
 */
#include "foundation/controls/views/SysColors.h"

#include <QApplication>
#include <QEvent>
#include <QPalette>

namespace zan::controls {

QColor GetSysColor(SysColor which) {
    // The application's palette, not a widget's, so colours set on single controls have no
    // influence here.
    const QPalette p = QApplication::palette();
    switch (which) {
    case COLOR_WINDOW:
        return p.color(QPalette::Active, QPalette::Base);
    case COLOR_WINDOWTEXT:
        return p.color(QPalette::Active, QPalette::Text);
    case COLOR_BTNFACE:
        return p.color(QPalette::Active, QPalette::Button);
    case COLOR_BTNSHADOW:
        return p.color(QPalette::Active, QPalette::Dark);
    case COLOR_BTNTEXT:
        return p.color(QPalette::Active, QPalette::ButtonText);
    case COLOR_BTNHIGHLIGHT:
        return p.color(QPalette::Active, QPalette::Light);
    case COLOR_3DDKSHADOW:
        return p.color(QPalette::Active, QPalette::Shadow);
    case COLOR_3DLIGHT:
        return p.color(QPalette::Active, QPalette::Midlight);
    }
    // Reached only for a value outside the enum; the colour returned is then invalid.
    return {};
}

SysColorWatch::SysColorWatch() : m_seen(QApplication::palette()) {}

bool SysColorWatch::Changed(const QEvent* event) {
    if (event->type() != QEvent::ApplicationPaletteChange && event->type() != QEvent::PaletteChange)
        return false;
    const QPalette now = QApplication::palette();
    if (now == m_seen) return false;
    // Remembered before returning, so a second event for the same palette yields false and the
    // caller reads its colours just once.
    m_seen = now;
    return true;
}

} // namespace zan::controls
