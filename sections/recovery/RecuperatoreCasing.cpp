#include "sections/recovery/RecuperatoreCasing.h"

#include "offer/Offer.h"

#include <cmath>

namespace zan::recupcasing {

double LimitePannello1(const COffer& o) {
    return o.LimitiPannelliPropri ? double(o.LunghezzaMaxPannelloPropria) : o.LunghezzaMaxPannello;
}

double LimitePannello2(const COffer& o) {
    return o.LimitiPannelliPropri ? double(o.LarghezzaMaxPannelloPropria) : o.LarghezzaMaxPannello;
}

lavPann Apertura(double x, double y, int sx, int sy) {
    lavPann l;
    l.tipo = 2;
    l.tipoForo = 1;
    l.x = x;
    l.y = y;
    l.sx = sx;
    l.sy = sy;
    return l;
}

void Taglia(svilPann& q, const lavPann& l, const QLoggingCategory& categoria, const char* nome,
            int posizione) {
    if (!std::isfinite(l.x) || !std::isfinite(l.y) || l.x < 0 || l.y < 0 || l.sx <= 0 || l.sy <= 0) {
        qCWarning(categoria, "%s %d: opening at %g, %g of %d x %d lies outside its panel; not cut", nome,
                  posizione, l.x, l.y, l.sx, l.sy);
        return;
    }
    q.lavorazioni.push_back(l);
}

bool StessaMisura(const svilPann& p, double a, double b) {
    return (p.lucex == a && p.lucey == b) || (p.lucex == b && p.lucey == a);
}

} // namespace zan::recupcasing
