#pragma once
// The mixing box's symbol choices as plain functions of where the box stands
// and what its options say: the main picture with its door flags and marks,
// the side-damper picture, and the symbol's mirroring, so that a test can
// list every picture name the rules form.
#include <QString>

namespace zan {

class CCamereMiscela;

namespace camsimbolo {

// Where the box stands and the options its symbol reads.
struct PostoCamera {
    int tipo = 6;
    int v26 = 61, k21 = 0, g22 = 54;              // own damper (types 6 and 7)
    int c41 = -1, j37 = -1, g38 = -1;             // Camera2's damper (type 7)
    int e41 = -1, e37 = -1;                       // own damper by option 41 (type 8)
    int o41 = -1, o37 = -1;                       // Camera3's damper (type 8)
    int r43 = 538;                                // Camera2's recirculation damper (type 8)
    int posizione = 1, numero = 1;                // 1-based position, number of sections
    bool ultimaRun = false;                       // ends a run on its deck
    bool fineDeck = false, fineDeckR = false;     // a deck end, without / with the return-part ends
    bool chiusura = false, chiusuraR = false;     // a closing end, without / with them
    bool primaSopra = false, ultimaSopra = false; // first / last upper-deck position
    bool ultimaSottoMandata = false;              // last lower-deck supply position
    bool ultimaSottoRipresa = false;              // last lower-deck return position
    bool primaSotto = false;                      // first lower-deck position
    bool sopra = false, verticale = false;
    int posRipresa = -1;
    bool ventilatorePrima = false; // a fan stands before the box
};

// The main picture and the flags it sets.
struct Simbolo {
    QString nome; // with ".emf"
    bool chiusura = true, apertura = false, testata = false;
    bool fronte = false;          // type 7: the front mark
    bool sovrapposizione = false; // type 7: the overlay mark
};

Simbolo Scegli(const PostoCamera& p);

// The side-damper picture: near side (62, 94) or far side (473, 474), an
// opening without blades, a grille fitted (the grille wins).
QString NomeLaterale(bool opposto, bool apertura, bool griglia);

// Whether the symbol is drawn mirrored, and whether the rule clears the
// door-closing picture.
struct Specchio {
    bool specchiato = false;
    bool togliChiusura = false;
};
Specchio Specchiato(const PostoCamera& p);

// The place of a box in its unit.
PostoCamera PostoDi(CCamereMiscela& c);

} // namespace camsimbolo
} // namespace zan
