#pragma once
// Units of the coil tests: calculated water coils among sections of fixed
// length, on the damper tests' size (net passage 1200 x 800 mm, 8640 m3/h,
// profile 40, walls 50).
#include "offer/Offer.h"
#include "sections/coils/BatteriaSect.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/framework/DamperUnit.h"

#include <memory>
#include <vector>

namespace zantest {

// One section of a test unit: a water coil of type 3 or 4 (its depth and
// separator kind), or a fixed section of any other type (its length).
struct Pezzo {
    int tipo;
    int misura; // coil depth, or the fixed section's length
    int separatore = 0;
};

// A calculated water coil: valid, 4 rows, the given depth and separator.
inline std::unique_ptr<zan::CBatteriaSect> NuovaBatteria(zan::COffer& o, int tipo, int spessore,
                                                         int separatore) {
    auto b = std::make_unique<zan::CBatteriaSect>();
    b->SetTipoBatteria(tipo);
    b->Offerta = &o;
    b->Valida = 1;
    b->Ranghi = 4;
    b->Spessore = short(spessore);
    b->Separatore = separatore;
    b->PiegaSeparatore = separatore >= 5 ? 3 : 1;
    return b;
}

// The unit of the pieces, renumbered; false when a piece cannot be added.
inline bool ComponiBatterie(zan::COffer& o, const std::vector<Pezzo>& pezzi) {
    o.TestMode = true;
    SizeDamperUnit(o);
    for (const Pezzo& p : pezzi) {
        std::unique_ptr<zan::CBaseSect> s;
        if (p.tipo == zan::SezBatteriaFredda || p.tipo == zan::SezBatteriaCalda) {
            s = NuovaBatteria(o, p.tipo, p.misura, p.separatore);
        } else {
            s = std::make_unique<Fissa>(p.tipo, p.misura);
            s->Offerta = &o;
        }
        if (!o.InsertSezione(o.GetNumSezioni(), std::move(s))) return false;
    }
    o.LunghezzaMaxModulo = 6000;
    o.UpdatePosizioniSezioni(false);
    return true;
}

// The coil at a 0-based index.
inline zan::CBatteriaSect* BatteriaIn(zan::COffer& o, int i) {
    return dynamic_cast<zan::CBatteriaSect*>(o.GetSezione(i));
}

} // namespace zantest
