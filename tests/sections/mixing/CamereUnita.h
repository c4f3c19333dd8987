#pragma once
// The damper test unit with one mixing box, for the drawing and the panel
// tests.
#include "offer/Offer.h"
#include "sections/framework/SectionTypes.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/production/DrawingScenarios.h"

#include <utility>
#include <vector>

namespace zantest {

// A box of the type with the options, first in the unit or after an empty
// plenum, followed by a panel filter unless it is the last; the unit
// finished on one deck. Null when the box cannot be added.
inline zan::CCamereMiscela* UnitaCon(zan::COffer& o, int tipo, std::vector<std::pair<int, int>> opzioni,
                                     bool primo, bool ultimo = false) {
    o.TestMode = true;
    SizeDamperUnit(o);
    if (!primo) AggiungiSezione(o, zan::SezPlenumVuoto, {{850, 852}});
    auto* c = dynamic_cast<zan::CCamereMiscela*>(AggiungiSezione(o, tipo, std::move(opzioni)));
    if (!ultimo) AggiungiSezione(o, zan::SezFiltroCella);
    FinisciUnita(o, false);
    return c;
}

} // namespace zantest
