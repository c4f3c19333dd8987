// The damper, grille, joint and filter pictures over a heat-recovery
// section's symbol. Every edge is truncated to a whole number when it is
// stored; a picture's span of a height h keeps its proportions (f x W x h / H).
#include "sections/recovery/RecuperatoreSimbolo.h"

#include <QtGlobal>
#include <cmath>
#include <optional>

namespace zan::recsimbolo {

namespace {

constexpr int kDamperAssente = 541, kDamperSovrapposto = 540;
constexpr int kGriglia = 242, kGiunto = 244, kRuotato = 539;

// The cast drops the fraction towards zero, so 12.9 gives 12 and -12.9 gives -12. The edges are
// chained, each worked out from one already truncated, so turning this into rounding would move
// whole pictures by a unit.
int tronca(double v) {
    return std::isfinite(v) ? int(v) : 0;
}

// The proportions of a picture; none for a missing one.
struct Proporzioni {
    double W = 0, H = 0;
    // f x W x h / H.
    double span(double f, double h) const { return f * W * h / H; }
};

// An empty function yields an invalid size, which takes the same path as a missing picture. The
// tests are written as !(x > 0) so that NaN is refused too. Callers can then divide by W and H
// freely.
std::optional<Proporzioni> proporzioni(const Misure& misure, const QString& nome) {
    const QSizeF s = misure ? misure(nome) : QSizeF();
    if (!(s.width() > 0) || !(s.height() > 0) || !std::isfinite(s.width()) || !std::isfinite(s.height())) {
        qWarning("Recovery symbol: the picture %s is missing; nothing drawn for it", qPrintable(nome));
        return std::nullopt;
    }
    return Proporzioni{s.width(), s.height()};
}

} // namespace

// The box c travels through the method: the damper sets it, then the grille and the joint each
// start from where the last drawn picture ended. A missing picture leaves c untouched, so the next
// one closes up the gap.
std::vector<Figura> AccessoriLato(const Rett& s, const LatoSimbolo& p, const Misure& misure) {
    std::vector<Figura> out;
    if (p.impostata) return out;
    const int a = s.l, T = s.t, r = s.r, B = s.b;
    const double H0 = B - T;
    const bool lato1 = p.lato != 3;
    // The work box: the band of the side's pictures.
    Rett w{a, T, r, T};
    if (!p.orizzontale) {
        // The vertical band lies above the symbol, so its bottom edge is smaller than its top.
        // With T = 100 and B = 500, w.b is 70.
        w.b = tronca(T - 0.075 * H0);
    } else if (lato1) {
        w.t = tronca(T + 0.05 * H0);
        w.b = tronca(T + 0.35 * H0);
    } else {
        w.t = tronca(B - 0.45 * H0);
        w.b = tronca(B - 0.15 * H0);
    }
    // Negative for the vertical symbol, -30 in the example above, so every span taken from it
    // changes sign.
    const double h = w.b - w.t;
    Rett c = w;
    if (p.o197 != kDamperAssente) {
        const QString nome =
            p.orizzontale ? QStringLiteral("Salorizzontale.emf") : QStringLiteral("Salverticale.emf");
        if (const auto f = proporzioni(misure, nome)) {
            if (!p.orizzontale && lato1) {
                // With a = 0, h = -30 and a square picture, c.r = 0 + 2.7 gives 2 and c.l = 2 +
                // 31.5 gives 33. The left edge ends right of the right one, which mirrors the
                // picture.
                c.r = tronca(a - f->span(0.09, h));
                c.l = tronca(c.r - f->span(1.05, h));
            } else if (!p.orizzontale) {
                c.l = tronca(r + f->span(0.055, h));
                c.r = tronca(c.l + f->span(1, h));
            } else {
                c.r = tronca(a + f->span(0.1, h));
                c.l = tronca(c.r - f->span(1, h));
            }
            if (p.interna) {
                // An internal damper stands inside the casing; the pictures
                // after it start again from the work box.
                Rett d = c;
                if (!p.orizzontale) {
                    d.t = tronca(T + 0.025 * H0);
                    d.b = tronca(T + 0.095 * H0);
                    if (!lato1) {
                        // The internal band has a positive height, unlike h, so the spans need
                        // their own figure. With H0 = 400 the band runs from T + 10 to T + 38 and
                        // h2 is 28.
                        const double h2 = d.b - d.t;
                        d.l = tronca(r - f->span(0.12, h2));
                        d.r = tronca(d.l - f->span(1.17, h2));
                    }
                } else {
                    d.l = tronca(a + f->span(0.25, h));
                    d.r = tronca(d.l + f->span(1, h));
                }
                out.push_back({nome, d});
                c = w;
            } else {
                out.push_back({nome, c});
            }
        }
    }
    // The grille first, then the joint, each against the box before it.
    const auto accessorio = [&](const QString& nome, double g, double wf) {
        const auto f = proporzioni(misure, nome);
        if (!f) return;
        // Stacked pictures keep the horizontal edges and grow upwards from the previous box. The
        // height comes from the picture's ratio: with c.b = 70, H0 = 400, g = 0.38 and a square
        // picture, the new bottom is 70 - 152 = -82.
        if (!p.orizzontale && p.o197 == kDamperSovrapposto) {
            c.t = c.b;
            c.b = tronca(c.t - g * H0 * f->H / f->W);
        } else if (!p.orizzontale && lato1) {
            c.r = c.l;
            // The height must be set before c.l, whose span reads it. After a damper with c.l =
            // 33, T = 100 and H0 = 400, a square grille gets c.b = -52, a height of -152 and c.l =
            // 33 + 98.8, stored as 131.
            c.b = tronca(T - g * H0 * f->H / f->W);
            c.l = tronca(c.l - f->span(wf, c.b - c.t));
        } else if (!p.orizzontale) {
            c.l = c.r;
            c.b = tronca(T - g * H0 * f->H / f->W);
            c.r = tronca(c.r + f->span(wf, c.b - c.t));
        } else {
            c.r = c.l;
            c.l = tronca(c.l - f->span(1, c.b - c.t));
        }
        out.push_back({nome, c});
    };
    if (p.o91 == kGriglia)
        accessorio(p.unitaVerticale ? QStringLiteral("grigliav.emf") : QStringLiteral("grigliae.emf"), 0.38,
                   0.65);
    if (p.o92 == kGiunto)
        accessorio(p.unitaVerticale ? QStringLiteral("giuntov.emf") : QStringLiteral("giuntoh.emf"), 0.3,
                   0.95);
    return out;
}

std::vector<Figura> Filtro(const Rett& s, int lato, bool orizzontale, bool interna, int o167,
                           const Misure& misure) {
    std::vector<Figura> out;
    const QString nome = orizzontale ? QStringLiteral("FiltroRecV.emf") : QStringLiteral("FiltroRecO.emf");
    const auto f = proporzioni(misure, nome);
    if (!f) return out;
    const int a = s.l, T = s.t, r = s.r, B = s.b;
    const double H0 = B - T;
    // Any lato other than 1 counts as the other side here, whereas AccessoriLato treats any lato
    // other than 3 as side 1. A value of 3 works in both, 0 does not.
    const bool lato1 = lato == 1;
    Rett c{a, T, r, B};
    if (orizzontale) {
        c.t = tronca(lato1 ? T + 0.04 * H0 : B - 0.46 * H0);
        c.b = tronca(lato1 ? T + 0.37 * H0 : B - 0.13 * H0);
        const double h = c.b - c.t;
        if (lato1 && o167 == kRuotato) {
            c.l = tronca(r - f->span(0.7, h));
            c.r = tronca(c.l - f->span(1, h));
        } else {
            c.l = tronca(a + f->span(0.7, h));
            c.r = tronca(c.l + f->span(1, h));
        }
        // Replaces both horizontal edges, the turned-round ones included, and measures from the
        // left edge whatever the side.
        if (interna) {
            c.l = tronca(a + f->span(2.55, h));
            c.r = tronca(c.l + f->span(1, h));
        }
    } else {
        c.t = tronca(T + 0.044 * H0);
        c.b = tronca(T + 0.095 * H0);
        const double h = c.b - c.t;
        if (!lato1) {
            c.l = tronca(r - f->span(0.076, h));
            c.r = tronca(c.l - f->span(1, h));
        } else {
            c.l = tronca(a + f->span(0.086, h));
            c.r = tronca(c.l + f->span(0.985, h));
        }
        // Only the vertical edges move; the horizontal ones stay as worked out from the first
        // band.
        if (interna) {
            c.t = tronca(T + 0.1 * H0);
            c.b = tronca(T + 0.146 * H0);
        }
    }
    out.push_back({nome, c});
    return out;
}

} // namespace zan::recsimbolo
