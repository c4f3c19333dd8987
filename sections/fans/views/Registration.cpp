// The fan's views: the fan selection page in a plain tab view, in place of
// the option grid page.
#include "sections/fans/views/VentilView.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionViewFactory.h"

namespace zan {

void RegistraViste_fans(CRegistroViste& registro) {
    registro.Registra(SezVentilatore, {nullptr, [] { return new CVentilView; }});
}

} // namespace zan
