#pragma once
// Small helpers the coil pages share: label colours and weights, numbers
// shown in edits, and list selections by index or by item data.
#include <QColor>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QVariant>
#include <cmath>

namespace zan::paginabatteria {

inline void colora(QLabel* l, const QColor& c, bool bold) {
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, c);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(bold);
    l->setFont(f);
}

inline void grassetto(QWidget* w) {
    QFont f = w->font();
    f.setBold(true);
    w->setFont(f);
}

// A number as an edit shows it; empty when it is not a number.
inline QString numero(double v) {
    return std::isfinite(v) ? QString::number(v, 'g', 10) : QString();
}

inline double arrotonda(double v, int cifre) {
    const double k = std::pow(10.0, cifre);
    return std::round(v * k) / k;
}

// Selects the entry whose data are v (none when no entry has them).
inline void perDati(QComboBox* c, int v) {
    c->setCurrentIndex(c->findData(v));
}

inline void perIndice(QComboBox* c, int i) {
    c->setCurrentIndex(i >= 0 && i < c->count() ? i : -1);
}

// The selected entry's data; seVuota when none is selected.
inline int dati(const QComboBox* c, int seVuota) {
    const QVariant v = c->currentData();
    return v.isValid() ? v.toInt() : seVuota;
}

} // namespace zan::paginabatteria
