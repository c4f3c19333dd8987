/*
 * Builds the fonts and bands of the exchanger forms and filters their figures both ways, so that
 * no infinity or NaN is written to an edit or read back.
 */
#include "sections/recovery/views/RecupVistaStile.h"

#include "foundation/util/Numbers.h"

#include <QPalette>
#include <cmath>

namespace zan::recupvista {

QFont verdana(int punti, bool grassetto) {
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(punti);
    f.setBold(grassetto);
    return f;
}

QString numero(double v, int decimali) {
    return std::isfinite(v) ? FormatNumber(v, decimali) : QStringLiteral("0");
}

std::optional<double> letto(const controls::CEditHNum* e) {
    std::optional<double> v = e->GetNumber();
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

QWidget* fascia(QWidget* padre) {
    auto* w = new QWidget(padre);
    // A child widget fills no background by default, so without this the palette's Window colour
    // would not show.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, kFascia);
    w->setPalette(p);
    return w;
}

} // namespace zan::recupvista
