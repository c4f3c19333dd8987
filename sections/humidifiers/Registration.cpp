// The humidifier sections: the steam humidifier (type 17).
#include "sections/framework/SectionKinds.h"
#include "sections/humidifiers/UmidifVapore.h"

namespace zan {

void RegistraSezioni_humidifiers(CRegistroSezioni& registro) {
    registro.Registra(SezUmidifVapore, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CUmidifVapore>();
    });
}

} // namespace zan
