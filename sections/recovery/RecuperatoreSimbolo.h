#pragma once
// The pictures a heat-recovery section lays over its symbol in the unit
// drawing: the damper, grille and joint of each exchanger path and the cell
// filter banks, as plain functions of the symbol's box and the options that
// decide them, so that a test can list every picture and its place.
#include <QSizeF>
#include <QString>
#include <functional>
#include <vector>

namespace zan::recsimbolo {

// A box in drawing units, edges kept as whole numbers. A left edge right of
// the right edge asks for the picture mirrored; a top below the bottom is
// drawn between the same two edges.
struct Rett {
    int l = 0, t = 0, r = 0, b = 0;
    bool operator==(const Rett&) const = default;
};

// One picture to draw: its name (".emf", resolved as the section pictures
// are) and its box.
struct Figura {
    QString nome;
    Rett rett;
    bool operator==(const Figura&) const = default;
};

// The width and height of a picture by name; an empty size for a picture
// that is missing (nothing is then drawn for it, and the box stays).
using Misure = std::function<QSizeF(const QString& nome)>;

// The damper of one exchanger path as its pictures read it.
struct LatoSimbolo {
    int lato = 1;                // 1: damper 1's side, 3: damper 3's side
    bool impostata = false;      // the machine's installation fixes the dampers: no pictures
    bool orizzontale = true;     // the kind's horizontal symbol (false: the vertical symbol)
    bool unitaVerticale = false; // the unit's stacked flag (picks the grille and joint pictures)
    int o197 = 0;                // damper placement: 541 absent, 540 stacked
    bool interna = false;        // the damper stands inside the casing (option 197 = 547)
    int o91 = 0;                 // 242: a grille
    int o92 = 0;                 // 244: a joint
};

// The pictures of the damper, grille and joint of one side over the symbol
// box (a, T) to (r, B), in drawing order.
std::vector<Figura> AccessoriLato(const Rett& simbolo, const LatoSimbolo& p, const Misure& misure);

// The filter bank picture of one side: lato 1 damper 1's side, 0 damper 3's;
// interna the side's damper is internal (option 197 = 547); o167 the
// section's arrangement option (539 turns damper 1's side round).
std::vector<Figura> Filtro(const Rett& simbolo, int lato, bool orizzontale, bool interna, int o167,
                           const Misure& misure);

} // namespace zan::recsimbolo
