// The coil kinds: the water coils (3 cooling, 4 heating), the steam coil
// (2), the direct-expansion evaporator (1), the electric heater (5) and the
// run-around recovery coil pair (29).
// The creator gives the section its type, so a unit built or loaded
// without views has the type's defaults.
#include "sections/coils/BatteriaCondSect.h"
#include "sections/coils/BatteriaElettricaSect.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/framework/SectionKinds.h"

namespace zan {

void RegistraSezioni_coils(CRegistroSezioni& registro) {
    for (int tipo : {int(SezBatteriaFredda), int(SezBatteriaCalda)})
        registro.Registra(tipo, [](const TrattiSezione& t) -> std::unique_ptr<CBaseSect> {
            auto s = std::make_unique<CBatteriaSect>();
            s->SetTipoBatteria(t.idSezione);
            return s;
        });
    registro.Registra(SezBatteriaCond, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CBatteriaCondSect>();
    });
    registro.Registra(SezBatteriaEvap, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CBatteriaEvapSect>();
    });
    registro.Registra(SezBatteriaElettrica, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CBatteriaElettricaSect>();
    });
    registro.Registra(SezBatteriaRecupero, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CBatteriaRecuperoSect>();
    });
}

} // namespace zan
