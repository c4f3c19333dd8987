// The fan section (type 21).
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionKinds.h"

namespace zan {

void RegistraSezioni_fans(CRegistroSezioni& registro) {
    registro.Registra(SezVentilatore, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CVentMandata>();
    });
}

} // namespace zan
