// What the unit's figures (COffer::CalcolaDatiErP, shown by the property
// pane) read of the coils: the heat the heating coils and heaters give
// their air, and the recovery pair's efficiency on each air stream.
#include "components/coilcalc/CoilBlocks.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/coils/BatteriaSect.h"

#include <cmath>

namespace zan {

double CBatteriaSect::GetPotenzaRiscaldamento() const {
    if (!IsRiscaldamento() || Ranghi == 0 || Potenza <= 0) return 0;
    return coilcalc::KcalhInKw(Potenza);
}

double CBatteriaElettricaSect::GetPotenzaRiscaldamento() const {
    return Calcolata && PotenzaElettrica > 0 ? PotenzaElettrica : 0;
}

// Each coil's efficiency is its air's temperature change over the
// difference of the two air inlets, as the coil component rates it. The
// temperatures are read from both coils of the pair: this section's own
// coil, and the partner's coil or, in a one-section pair, the second coil
// kept here. They hold in both arrangements and either role, whichever
// section was calculated, and follow the Eurovent scaling of the outlets.
double CBatteriaRecuperoSect::GetEfficienzaLato(int lato) const {
    if (CalcoloValido == 0 || (TipoRecupero != kRuoloEsterna && TipoRecupero != kRuoloRipresa)) return 0;
    double altroIn = TginRec, altroOut = TgoutRec;
    if (const CBatteriaRecuperoSect* p = TrovaPartner()) {
        // A partner of the same role or none makes no pair.
        const int altroRuolo = TipoRecupero == kRuoloEsterna ? kRuoloRipresa : kRuoloEsterna;
        if (p->TipoRecupero != altroRuolo) return 0;
        altroIn = p->Tgin;
        altroOut = p->Tgout;
    } else if (TgoutRec == -99) {
        return 0; // the second coil has no result
    }
    const bool esterna = TipoRecupero == kRuoloEsterna;
    const double esternaIn = esterna ? Tgin : altroIn, esternaOut = esterna ? Tgout : altroOut;
    const double ripresaIn = esterna ? altroIn : Tgin, ripresaOut = esterna ? altroOut : Tgout;
    const double salto = ripresaIn - esternaIn;
    if (std::abs(salto) < 1e-9) return 0;
    const double e = lato == 0 ? (esternaOut - esternaIn) / salto : (ripresaIn - ripresaOut) / salto;
    return std::isfinite(e) && e > 0 ? e : 0;
}

} // namespace zan
