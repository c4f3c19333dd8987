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

// The omega template runs along X over [0, LEN]; its crown fills Y in
// [-D, 0] and Z in [0, S] (S the series' profile size), its flanges lie at Y
// in [0, T] behind the panels. Each row keeps its wall's turns; the
// translation puts the crown over the joint the omega's a and b name, in
// the wall's own coordinates as the panel rows map posx and posy (walls 1,
// 3, 4 and 5 mirrored along the module in an upper module), with Y = 0 at
// the depth f from the wall's outer face. a' = a + e1 and b' = b + e2 shift
// the omega on its wall, d = f + e3 sets it deeper.
//
// | Wall | Upright | x | y | z | Turns in order |
// |---|---|---|---|---|---|
// | 0 | yes | -(b' + p1 + n) | d | p0 - W + a' | q about X, q about Y |
// | 0 | no | a' + p0 - W | d | b' + p1 | -q about Z |
// | 1 | yes | -(b' + p1 + n) | d | u: L - p0 - a' - S; else p0 + a' | q about Y |
// | 1 | no | u: L - p0 - a' - n; else p0 + a' | d | b' + p1 | none |
// | 2 | yes | -(b' + p1 + n) | d - L | p0 + a' | q about Z, -q about X |
// | 2 | no | p0 + a' | d - L | b' + p1 | q about Z |
// | 3 | yes | -(b' + p1 + n) | d - W | u: a' + p0 - L; else -(a' + p0 + S) | q about Y, h about Z |
// | 3 | no | u: p0 + a' - L; else -(p0 + a' + n) | d - W | b' + p1 | h about X, h about Y |
// | 4 | yes | -(b' + p1 + n) | d - H | u: L - p0 - a' - S; else p0 + a' | q about X, -q about Z, h about Y |
// | 4 | no | u: L - p0 - a' - n; else p0 + a' | d - H | b' + p1 | q about X, h about Y, h about Z |
// | 5 | yes | b' + p1 | d | u: L - p0 - a' - S; else p0 + a' | q about X, q about Z |
// | 5 | no | u: L - p0 - a' - n; else p0 + a' | d | -(b' + p1 + S) | q about X |
solid::Matrix C3DInventor::PosizioneOmega(const infoOmega& o, const MyModule& m, bool u) {
    const double L = m.size[0], H = m.size[1], W = m.size[2];
    const double p0 = m.profileSizes[0], p1 = m.profileSizes[1];
    const double S = m.info.seriesProfile;
    const double a = o.POSXOMEGA + o.extra1, b = o.POSYOMEGA + o.extra2, n = o.LUNGHEZZA;
    const double d = o.offset + o.extra3;
    const bool upright = !o.ORIZZONTALE;
    switch (o.wallIndex) {
    case 0:
        if (upright) return Posa({-(b + p1 + n), d, p0 - W + a}, {{kQ, X}, {kQ, Y}});
        return Posa({a + p0 - W, d, b + p1}, {{-kQ, Z}});
    case 1:
        if (upright) return Posa({-(b + p1 + n), d, u ? L - p0 - a - S : p0 + a}, {{kQ, Y}});
        return Posa({u ? L - p0 - a - n : p0 + a, d, b + p1}, {});
    case 2:
        if (upright) return Posa({-(b + p1 + n), d - L, p0 + a}, {{kQ, Z}, {-kQ, X}});
        return Posa({p0 + a, d - L, b + p1}, {{kQ, Z}});
    case 3:
        if (upright) return Posa({-(b + p1 + n), d - W, u ? a + p0 - L : -(a + p0 + S)}, {{kQ, Y}, {kH, Z}});
        return Posa({u ? p0 + a - L : -(p0 + a + n), d - W, b + p1}, {{kH, X}, {kH, Y}});
    case 4:
        if (upright)
            return Posa({-(b + p1 + n), d - H, u ? L - p0 - a - S : p0 + a}, {{kQ, X}, {-kQ, Z}, {kH, Y}});
        return Posa({u ? L - p0 - a - n : p0 + a, d - H, b + p1}, {{kQ, X}, {kH, Y}, {kH, Z}});
    case 5:
        if (upright) return Posa({b + p1, d, u ? L - p0 - a - S : p0 + a}, {{kQ, X}, {kQ, Z}});
        return Posa({u ? L - p0 - a - n : p0 + a, d, -(b + p1 + S)}, {{kQ, X}});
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
