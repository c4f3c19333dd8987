// The silencer's view: its page in a plain tab view, in place of the option
// grid page.
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/silencer/views/SilenziatoreView.h"

namespace zan {

void RegistraViste_silencer(CRegistroViste& registro) {
    registro.Registra(SezSilenziatore, {nullptr, [] { return new CSilenziatoreView; }});
}

} // namespace zan
