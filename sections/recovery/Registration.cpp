// The heat-recovery sections made by the factory: the rotary heat wheel
// (type 23), the plate exchanger (type 22; type 31 is the same section
// made adiabatic at once, keeping the type id 22) and the run-around coil
// recovery (type 32, registered from its folder).
#include "sections/framework/SectionKinds.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"

namespace zan {

void RegistraRecuperoRigenerativo(CRegistroSezioni& registro); // runaround/Registrazione.cpp

void RegistraSezioni_recovery(CRegistroSezioni& registro) {
    registro.Registra(SezRecuperatoreRotativo, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CRecupRotativoSect>();
    });
    registro.Registra(SezRecuperatoreStatico, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CRecupStaticoSect>();
    });
    registro.Registra(SezRecuperatoreAdiabatico, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        auto s = std::make_unique<CRecupStaticoSect>();
        s->SetAdiabatico();
        return s;
    });
    RegistraRecuperoRigenerativo(registro);
}

} // namespace zan
