// The heat-recovery sections made by the factory: the rotary heat wheel
// (type 23).
#include "sections/framework/SectionKinds.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

namespace zan {

void RegistraSezioni_recovery(CRegistroSezioni& registro) {
    registro.Registra(SezRecuperatoreRotativo, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CRecupRotativoSect>();
    });
}

} // namespace zan
