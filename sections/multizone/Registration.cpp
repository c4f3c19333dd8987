// The multizone section (type 15).
#include "sections/framework/SectionKinds.h"
#include "sections/multizone/MultizonaSect.h"

namespace zan {

void RegistraSezioni_multizone(CRegistroSezioni& registro) {
    // The constructor takes no arguments, so the traits are ignored; the caller owns the section
    // it gets.
    registro.Registra(SezMultizona, [](const TrattiSezione&) -> std::unique_ptr<CBaseSect> {
        return std::make_unique<CMultizonaSect>();
    });
}

} // namespace zan
