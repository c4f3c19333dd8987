// The steam humidifier's view: its page in a plain tab view, in place of
// the option grid page.
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/humidifiers/views/UmidifVaporeView.h"

namespace zan {

void RegistraViste_humidifiers(CRegistroViste& registro) {
    registro.Registra(SezUmidifVapore, {nullptr, [] { return new CUmidifVaporeView; }});
}

} // namespace zan
