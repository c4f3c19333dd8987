// The humidifier sections.
#include "sections/framework/SectionKinds.h"
#include "sections/humidifiers/UmidifPacco.h"
#include "sections/humidifiers/UmidifUgelli.h"

namespace zan {

void RegistraSezioni_humidifiers(CRegistroSezioni& registro) {
    registro.Registra(SezUmidifPacco, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CUmidifPacco>();
    });
    registro.Registra(SezUmidifUgelli, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CUmidifUgelli>();
    });
}

} // namespace zan
