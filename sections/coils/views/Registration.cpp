// The coil kinds' views: the cooling coil's tab view with its coil and
// check pages, the heating coil's, the steam coil's and the electric
// heater's pages in plain tab views, the DX evaporator's page (its
// controls page follows from its companion), the recovery coil pair's page.
#include "sections/coils/views/BatteriaBaseView.h"
#include "sections/coils/views/BatteriaCondView.h"
#include "sections/coils/views/BatteriaElettricaView.h"
#include "sections/coils/views/BatteriaEvapView.h"
#include "sections/coils/views/BatteriaRecuperoView.h"
#include "sections/coils/views/BatteriaTabView.h"
#include "sections/coils/views/BatteriaVerificaPage.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionViewFactory.h"

namespace zan {

void RegistraViste_coils(CRegistroViste& registro) {
    // The cooling coil's second page is the coil check page.
    if (!CBatteriaTabView::CreaPaginaVerifica())
        CBatteriaTabView::SetCreaPaginaVerifica([] { return new CBatteriaVerificaPage; });
    registro.Registra(SezBatteriaFredda,
                      {[](QWidget* parent) { return new CBatteriaTabView(parent); }, nullptr});
    registro.Registra(SezBatteriaCalda, {nullptr, [] { return new CBatteriaBaseView; }});
    registro.Registra(SezBatteriaCond, {nullptr, [] { return new CBatteriaCondView; }});
    registro.Registra(SezBatteriaEvap, {nullptr, [] { return new CBatteriaEvapView; }});
    registro.Registra(SezBatteriaElettrica, {nullptr, [] { return new CBatteriaElettricaView; }});
    registro.Registra(SezBatteriaRecupero, {nullptr, [] { return new CBatteriaRecuperoView; }});
}

} // namespace zan
