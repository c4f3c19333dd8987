// The humidifier sections: the steam humidifier (type 17), the evaporative
// pack (type 18) and the spray nozzles (type 19).
#include "sections/framework/SectionKinds.h"
#include "sections/humidifiers/UmidifPacco.h"
#include "sections/humidifiers/UmidifUgelli.h"
#include "sections/humidifiers/UmidifVapore.h"

namespace zan {

void RegistraSezioni_humidifiers(CRegistroSezioni& registro) {
    registro.Registra(SezUmidifVapore, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CUmidifVapore>();
    });
    // The evaporative pack (18) and the spray nozzles (19).
    registro.Registra(SezUmidifPacco, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CUmidifPacco>();
    });
    registro.Registra(SezUmidifUgelli, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CUmidifUgelli>();
    });
}

} // namespace zan
