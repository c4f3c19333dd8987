// Sheet-only panels and the unit's panel list built from the walls.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"

namespace zan {

void COffer::SetPannelliSoloLamiera() {
    Pannelli.clear();
    for (std::size_t m = 0; m < Moduli.size(); ++m) {
        const auto& pareti = Moduli[m].Pareti;
        for (std::size_t w = 0; w < pareti.size(); ++w)
            AggiungiPannelliParete(pareti[w], static_cast<short>(m), static_cast<short>(w), true);
    }
}

} // namespace zan
