#pragma once
// The fan symbol's pictures: the main picture's name from the arrangement,
// the fan's kind and its twin layout, and the outlet accessories laid over
// or beside it (the outlet damper, the flexible joint) chosen by where the
// fan stands in the unit. The choices are plain functions of a PostoSimbolo
// so that every name the rules can form can be listed.
#include <QString>
#include <vector>

namespace zan {

class CVentMandata;

namespace ventsimbolo {

// The main picture: "" when the arrangement gives no base name (the section
// then keeps the housed fan's picture), else the base name, "2M" for two
// motors on one fan, "Doppio" for twin fans or a fan wall, and ".emf".
QString NomeImmagine(int disposizione, bool plug, bool ec, bool affiancata, bool sopra, bool dueMotori,
                     bool doppio);

// Where the fan stands, as the overlay rules read it.
struct PostoSimbolo {
    int disposizione = 148; // option 52
    bool serranda = false;  // option 57 is not 160
    bool giunto = false;    // option 56 is 157
    int gemellare = 583;    // option 209
    bool plug = false;
    bool primo = false, ultimo = false, penultimo = false; // run start, run end, last but one of the unit
    bool sopra = false;                                    // upper deck
    bool verticale = false;                                // the unit is stacked
    bool ripresa = false;          // stacked and in its return part (PosRipresa >= the position)
    bool sopraDopoRipresa = false; // upper deck at or after the return split
    bool inv = false;              // INV
    bool lato = false;             // the section's side flag
    bool ultimaSottoDopo = false;  // the last lower-deck position is the fan's + 1
    bool posizione1 = false;
};

// One overlay: its picture and where it goes, in fractions of the symbol's
// height m (bands) and drawn width w (horizontal figures).
struct Sovrapposizione {
    enum class Posto {
        Dopo,   // after the symbol and what was drawn beyond it
        Prima,  // before the symbol (the symbol moves right by the overlay's width)
        Dentro, // from the symbol's left edge, over it
        Sopra,  // above the symbol, between x0 and x0 + larghezza (fractions of w)
    };
    QString nome;
    Posto posto = Posto::Dopo;
    bool banda = false; // drawn in the band below, else over the whole height
    double top = 0, altezza = 1;
    double x0 = 0, larghezza = 0; // Sopra only
    double spostamento = 0;       // a second damper: shift of the first box, fractions of w
    bool secondaria = false;      // the second damper of a twin arrangement
    bool offsetRipresa = false;   // drawn with the return part's vertical source offset
    bool cresce = false;          // the answer grows by its width
    bool sopraSerranda = false;   // a joint above a vertical damper stands on top of it
};

// The outlet damper's and the flexible joint's overlays of the fan, in
// drawing order.
std::vector<Sovrapposizione> Sovrapposizioni(const PostoSimbolo& p);

// The place of a fan in its unit, as the rules above read it.
PostoSimbolo PostoDi(const CVentMandata& fan);

} // namespace ventsimbolo
} // namespace zan
