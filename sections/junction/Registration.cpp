// The junction (type 25) and the inspection section (type 26).
#include "sections/framework/SectionKinds.h"
#include "sections/junction/Giunzione.h"

namespace zan {

void RegistraSezioni_junction(CRegistroSezioni& registro) {
    registro.Registra(SezGiunzione, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CGiunzioneSect>();
    });
    registro.Registra(SezIspezione, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CIspezione>();
    });
}

} // namespace zan
