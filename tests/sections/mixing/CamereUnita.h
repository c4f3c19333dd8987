#pragma once
// The damper test unit with one mixing box, for the drawing and the panel
// tests, and the box's symbol rectangles.
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/SectionTypes.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/production/DrawingScenarios.h"

#include <QImage>
#include <QPainter>
#include <QRect>
#include <utility>
#include <vector>

namespace zantest {

// A box of the type with the options, first in the unit or after an empty
// plenum, followed by a panel filter unless it is the last; the unit
// finished on one deck. Null when the box cannot be added.
inline zan::CCamereMiscela* UnitaCon(zan::COffer& o, int tipo, std::vector<std::pair<int, int>> opzioni,
                                     bool primo, bool ultimo = false) {
    o.TestMode = true;
    SizeDamperUnit(o);
    if (!primo) AggiungiSezione(o, zan::SezPlenumVuoto, {{850, 852}});
    auto* c = dynamic_cast<zan::CCamereMiscela*>(AggiungiSezione(o, tipo, std::move(opzioni)));
    if (!ultimo) AggiungiSezione(o, zan::SezFiltroCella);
    FinisciUnita(o, false);
    return c;
}

// The box's symbol rectangle drawn at x (300 px high, on a white picture of
// the width) without and then with its accessories.
inline std::pair<QRect, QRect> RettangoliSimbolo(zan::CCamereMiscela& c, int larghezza, int x) {
    QImage img(larghezza, 400, QImage::Format_ARGB32);
    img.fill(Qt::white);
    QPainter painter(&img);
    zan::CDC dc(&painter, zan::DcKind::Image, 96);
    c.DrawSimbolo(&dc, x, 100, 0, 300, false);
    const QRect solo = c.RettSimbolo;
    c.DrawSimbolo(&dc, x, 100, 0, 300, true);
    return {solo, c.RettSimbolo};
}

} // namespace zantest
