// Where the placement puts one omega profile or one panel in its module
// assembly: a translation, then the turns of its wall's row, each about an
// axis through the origin (p' = Rn..R1 (p + t)). Millimetres and exact
// quarter and half turns. Pure functions, kept apart from the operations
// that insert the occurrences.
#include "cad3d/Integrator.h"

#include "platform/cad3d/Cad3d.h"

#include <initializer_list>
#include <numbers>

namespace zan::cad3d {

namespace {

constexpr double kQ = std::numbers::pi / 2; // a quarter turn
constexpr double kH = std::numbers::pi;     // a half turn

enum Asse { X, Y, Z };

struct Giro {
    double angolo;
    Asse asse;
};

solid::Vec3 Versore(Asse a) {
    switch (a) {
    case X:
        return {1, 0, 0};
    case Y:
        return {0, 1, 0};
    case Z:
        return {0, 0, 1};
    }
    return {};
}

// A new matrix: the translation first, then each turn in order.
solid::Matrix Posa(solid::Vec3 t, std::initializer_list<Giro> giri) {
    solid::Matrix m;
    m.SetTranslation(t);
    for (const Giro& g : giri) {
        solid::Matrix r;
        r.SetToRotation(g.angolo, Versore(g.asse), {0, 0, 0});
        m.TransformBy(r);
    }
    return m;
}

} // namespace

QString C3DInventor::CartellaModulo(const CModuleInfo& info) {
    if (!info.assemblyName.isEmpty()) return info.assemblyName;
    return QString::asprintf("modulo%.0f-%.0f", info.codeProfile, info.sizeA);
}

solid::Matrix C3DInventor::PosizioneOmega(const infoOmega& o, const MyModule& m, bool u) {
    const double L = m.size[0], H = m.size[1], W = m.size[2];
    const double p0 = m.profileSizes[0], p1 = m.profileSizes[1];
    const double S = m.info.seriesProfile;
    const double a = o.POSXOMEGA, b = o.POSYOMEGA, n = o.LUNGHEZZA, f = o.offset;
    const double e1 = o.extra1, e2 = o.extra2, e3 = o.extra3;
    const bool upright = !o.ORIZZONTALE;
    switch (o.wallIndex) {
    case 0:
        if (upright) return Posa({e2 - b - p1 - S - 20, f, p0 - W + a}, {{kQ, X}, {kQ, Y}});
        return Posa({a + S + e1 - W - 20, f, b + p1 + e2}, {{-kQ, Z}});
    case 1:
        if (upright) return Posa({-(b + p1 + e2 + S + 20), f, u ? L - p0 - a - n : p0 + a}, {{kQ, Y}});
        return Posa({u ? L - p0 - a - S - 20 : p0 + a - 20, f, u ? b + p1 : b + p1 + e2}, {});
    case 2:
        if (upright) return Posa({e2 - b - p1 - S - 20, f - L, p0 + a}, {{kQ, Z}, {-kQ, X}});
        return Posa({p0 + a - 20, f - L, b + p1 + e2}, {{kQ, Z}});
    case 3:
        if (upright)
            return Posa({e2 - b - p1 - S - 20, f - W, u ? a + p0 - L : -(a + n + p0)}, {{kQ, Y}, {kH, Z}});
        return Posa({u ? p0 + a + 20 - S - L : -(p0 + a + S + 20), f - W, u ? b + p1 : b + p1 + e2},
                    {{kH, X}, {kH, Y}});
    case 4:
        if (upright)
            return Posa({-(b + p1 + S + 20), f - H, u ? L - a - p0 - n : p0 + a},
                        {{kQ, X}, {-kQ, Z}, {kH, Y}});
        return Posa({u ? L - p0 - a - S - 20 : p0 + a - 20, f - H, b + p1}, {{kQ, X}, {kH, Y}, {kH, Z}});
    case 5:
        if (upright) return Posa({b + p1 - 20, e3 + f, u ? L - a - p0 - n : p0 + a}, {{kQ, X}, {kQ, Z}});
        return Posa(
            {u ? L - a - S - p1 - 20 : p0 + a - 20, u ? f : e2 + f, u ? -(b + p1 + n) : -(b + p1 + n + e3)},
            {{kQ, X}});
    default:
        return solid::Matrix();
    }
}

solid::Matrix C3DInventor::PosizionePannello(const svilPann& p, const MyModule& m, bool u) {
    const double L = m.size[0], H = m.size[1], W = m.size[2];
    const double p0 = m.profileSizes[0], p1 = m.profileSizes[1];
    const double A = m.info.sizeA;
    const double gx = (p.lucex - p.x) / 2, gy = (p.lucey - p.y) / 2;
    const double s = p.spessore;
    switch (p.wallIndex) {
    case 0:
        return Posa({p.posx + p0 - W, p.posy + p1 + gy, -s}, {{kQ, X}, {-kQ, Z}});
    case 1:
        return Posa(
            {u ? L - p.posx - p.lucex - p0 : p.posx + gx + p0, u ? p.posy + p1 : p.posy + p1 + gy, -s},
            {{kQ, X}});
    case 2:
        return Posa({p.posx + gx + p0, p.posy + gy + p1, L - s}, {{kQ, X}, {kQ, Z}});
    case 3:
        return Posa({u ? p.posx - L + p0 : -(p.posx + p0 + p.lucex), p.posy + p1, W - A}, {{kQ, X}, {kH, Z}});
    case 4:
        return Posa({u ? L - p.posx - p.lucex - p0 : p.posx + p0, p.posy + p1, H - s}, {});
    case 5:
        if (u) return Posa({L - p.posx - p.lucex - p0, p.posy + p1, 0}, {});
        return Posa({p.posx + p0, -(p.posy + p1 + p.lucey), -A}, {{kH, X}});
    default:
        // Walls above 5 (and, the table being silent, below 0) by the
        // panel's own place, without a turn.
        return Posa({u ? L - p.posx - p.lucex - p0 : p.posx + p0, p.posy + p1, p.posz}, {});
    }
}

} // namespace zan::cad3d
