// The silencer section (type 20).
#include "sections/framework/SectionKinds.h"
#include "sections/silencer/Silenziatore.h"

namespace zan {

void RegistraSezioni_silencer(CRegistroSezioni& registro) {
    // The maker ignores the traits it is given: each call hands the caller a new CSilenziatore to
    // own.
    registro.Registra(SezSilenziatore, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CSilenziatore>();
    });
}

} // namespace zan
