#pragma once
// The few shapes the drawn blocks are made of, on the block layer "0".
#include "platform/cad/CadDrawing.h"

#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

namespace zan::forme {

inline CadPoint pt(double x, double y) {
    return CadPoint{x, y};
}

inline CadEntity segmento(double x1, double y1, double x2, double y2) {
    CadEntity e;
    e.tipo = CadKind::Line;
    e.layer = QStringLiteral("0");
    e.a = pt(x1, y1);
    e.b = pt(x2, y2);
    return e;
}

inline CadEntity poligono(std::vector<CadPoint> punti, bool chiusa = true) {
    CadEntity e;
    e.tipo = CadKind::Polyline;
    e.layer = QStringLiteral("0");
    e.punti = std::move(punti);
    e.chiusa = chiusa;
    return e;
}

inline CadEntity riquadro(double x1, double y1, double x2, double y2) {
    return poligono({pt(x1, y1), pt(x2, y1), pt(x2, y2), pt(x1, y2)});
}

// A circle as a closed polygon of 36 sides.
inline CadEntity cerchio(double cx, double cy, double r) {
    std::vector<CadPoint> punti;
    for (int i = 0; i < 36; ++i) {
        const double a = 2 * std::numbers::pi * i / 36;
        punti.push_back(pt(cx + r * std::cos(a), cy + r * std::sin(a)));
    }
    return poligono(std::move(punti));
}

} // namespace zan::forme
