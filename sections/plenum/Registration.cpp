// The plenums: type 16, which the user inserts, and the fan's type 24.
#include "sections/framework/SectionKinds.h"
#include "sections/plenum/Plenum.h"

namespace zan {

void RegistraSezioni_plenum(CRegistroSezioni& registro) {
    registro.Registra(SezPlenum, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        auto p = std::make_unique<CPlenum>();
        p->InitTipo16();
        return p;
    });
    registro.Registra(SezPlenumVuoto, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CPlenum>();
    });
}

} // namespace zan
