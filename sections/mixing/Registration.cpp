// The damper boxes (types 6, 7 and 8). The linked boxes (a type-7 box's
// type-8 box, a type-8 box's type-28 and type-8 boxes) are made by their
// box, never by the factory.
#include "sections/framework/SectionKinds.h"
#include "sections/mixing/CamereMiscela.h"

namespace zan {

void RegistraSezioni_mixing(CRegistroSezioni& registro) {
    for (int tipo : {int(SezCameraMiscela), int(SezCameraMiscela2), int(SezCameraMiscela3)})
        registro.Registra(tipo, [](const TrattiSezione& t) -> std::unique_ptr<CBaseSect> {
            return std::make_unique<CCamereMiscela>(t.idSezione, true);
        });
}

} // namespace zan
