#pragma once
// Moving an omega of a transport module's wall carries along the omegas of
// the module's other walls that meet it at a shared edge, so that the rings
// of profiles around the module stay closed: vertical profiles of the side
// walls, roof and floor at one point of the length; horizontal rails of the
// side and end walls at one height; vertical profiles of the end walls with
// the horizontal profiles of the roof and floor. Omegas of other modules are
// never touched. The form's omega grid calls this before it moves the
// edited omega itself.
#include <functional>
#include <vector>

namespace zan {

class COffer;
struct infoOmega;

// What the owning form does on the wall of an omega that moves: the omegas
// of the same wall that end on it follow (without moving the omega itself),
// and for a move along X the door data behind the panels on its two sides
// follow (true when a section changed). Either may be empty.
struct SeguitoOmega {
    std::function<void(const infoOmega& omega, int modulo, int parete, int indice, double dx, double dy)>
        omegaStessaParete;
    std::function<bool(const infoOmega& omega, int modulo, int parete, int indice, double dx, double dy)>
        pannelli;
};

// One omega the chain moved: its wall (0 to 5), its index in the wall's
// list and the displacement applied to it.
struct OmegaSpostato {
    int parete = -1, indice = -1;
    double dx = 0, dy = 0;
};

struct EsitoOmegaAdiacenti {
    std::vector<OmegaSpostato> spostati; // in the order they were moved
    bool pannelliCambiati = false;       // a door-data follow changed a section
    bool basamentoCambiato = false;      // a base-frame reinforcement followed; the part list was
                                         // rebuilt and the offer's base-frame flag set
};

// With `attivo` (the form's move-adjacent-omegas option) set, moves the
// omegas of the other walls of module `modulo` that meet omega `indice` of
// wall `parete` (0 and 2 the end walls, 1 and 3 the sides, 4 the roof, 5 the
// floor), still at its position before the move, when it is moved by
// (dx, dy). Nothing happens with the option off or the omega missing. The
// omega itself is not moved: the caller moves it afterwards.
EsitoOmegaAdiacenti SpostaOmegaAdiacenti(COffer& offerta, int modulo, int parete, int indice, double dx,
                                         double dy, bool attivo, const SeguitoOmega& seguito = {});

} // namespace zan
