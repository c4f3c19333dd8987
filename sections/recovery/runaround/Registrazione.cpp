// The run-around coil recovery (type 32) in the section registry; the
// recovery kinds' registration calls it.
#include "sections/framework/SectionKinds.h"
#include "sections/recovery/runaround/RecupRigenerativoSect.h"

namespace zan {

void RegistraRecuperoRigenerativo(CRegistroSezioni& registro) {
    registro.Registra(SezRecuperatoreRigenerativo, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CRecupRigenerativoSect>();
    });
}

} // namespace zan
