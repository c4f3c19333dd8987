#pragma once
// What the mixing box's drawings and panels share: the box's linked boxes as
// plain pointers, the damper record's lists by what they mean to a box, the
// unit values the rules read, and the walls a damper position names.
#include "offer/Offer.h"
#include "sections/mixing/CamereMiscela.h"

#include <QString>
#include <algorithm>
#include <memory>

namespace zan {
namespace camcad {

inline CCamereMiscela* Seconda(const CCamereMiscela& c) {
    return c.Camera2.get();
}
inline CCamereMiscela* Terza(const CCamereMiscela& c) {
    return c.Camera3.get();
}

// The damper record's lists, first element, by what they hold for a box
// (CCamereMiscela names them): the start along the section, the end of the
// damper's space along it, the offset across the wall and the wall's size
// across. 0 for an empty list.
inline double Inizio(const infoSerranda& r) {
    return CCamereMiscela::Primo(CCamereMiscela::QuoteInizio(r));
}
inline double Fine(const infoSerranda& r) {
    return CCamereMiscela::Primo(CCamereMiscela::QuoteFine(r));
}
inline double Laterale(const infoSerranda& r) {
    return CCamereMiscela::Primo(CCamereMiscela::QuoteLaterali(r));
}
inline double Riferimento(const infoSerranda& r) {
    return CCamereMiscela::Primo(CCamereMiscela::QuoteRiferimento(r));
}
// An end-wall damper's places on its wall as the damper placement leaves
// them: across the unit's width (the first list) and up the wall (the
// second), each from the wall's inner edge.
inline double TestataX(const infoSerranda& r) {
    return CCamereMiscela::Primo(r.POSX);
}
inline double TestataY(const infoSerranda& r) {
    return CCamereMiscela::Primo(r.POSY);
}
// The record holds the first position of each list the openings read.
inline bool HaPosizioni(const infoSerranda& r) {
    return !r.POSX.empty() && !r.POSY.empty() && !r.DIMX.empty() && !r.DIMY.empty();
}
// The damper's arrangement code (1 across a wall, 3 stacked along it).
inline int Disposizione(const infoSerranda& r) {
    return CCamereMiscela::Disposizione(const_cast<infoSerranda&>(r));
}

inline bool IsLato(int v) {
    return v == opzcam::Lato || v == opzcam::LatoOpposto;
}
inline bool IsLatoL(int v) {
    return v == opzcam::LatoL || v == opzcam::LatoOppostoL;
}

// The unit values the drawing and panel rules read.
struct Unita {
    double P = 0;       // profile size
    double LP1 = 0;     // the unit's largest panel length (the small limit)
    double LP2 = 0;     // the second panel limit (the maximum span)
    double hMax = 2400; // the unit's largest module height
    bool verticale = false;
    int posRipresa = -1;
    int latoIspezione = 0;
    int linea = 1;
};

// The unit values at a box of a unit (the box's own limits: the unit's
// panel limits, or the offer's own when it sets them).
inline Unita ValoriUnita(const CCamereMiscela& c) {
    Unita u;
    if (!c.Offerta) return u;
    const COffer& o = *c.Offerta;
    u.P = c.GetProfilo();
    u.LP1 = c.GetLP1();
    u.LP2 = c.GetLP2();
    u.hMax = CCamereMiscela::kAltezzaMaxModulo;
    u.verticale = o.Verticale;
    u.posRipresa = o.PosRipresa;
    u.latoIspezione = o.latoispezione;
    u.linea = GetLineaProdotto();
    return u;
}

// The wall (0 to 5) of a damper at option-41 value v, -1 for a value that
// names none.
inline int ParetePerLinkata(int v, int latoIspezione) {
    switch (v) {
    case opzcam::SopraL:
        return 4;
    case opzcam::LatoL:
        return latoIspezione == 1 ? 1 : 3;
    case opzcam::LatoOppostoL:
        return latoIspezione == 1 ? 3 : 1;
    case opzcam::FronteL:
        return 0;
    default:
        return -1;
    }
}

} // namespace camcad
} // namespace zan
