// The water coil's calculation.
#include "sections/coils/BatteriaCalcolo.h"

#include "sections/coils/BatteriaSect.h"

namespace zan {

EsitoCalcoloBatteria CalcolaBatteria(CBatteriaSect& sezione, SelezioniBatteria&, IVistaBatteria*,
                                     const OpzioniCalcoloBatteria&) {
    sezione.Ranghi = 0;
    return EsitoCalcoloBatteria::ControlliFalliti;
}

} // namespace zan
