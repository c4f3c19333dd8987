// The heat-recovery sections' view: the tab view of the plate (types 22
// and 31) and of the rotary wheel (type 23) makes its own pages, the
// exchanger page that the kind registers (CPagineScambiatore) and the
// damper page; the run-around section (type 32) has its form alone.
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/recovery/views/RecupRigenerativoView.h"
#include "sections/recovery/views/RecupRotativoView.h"
#include "sections/recovery/views/RecupStaticoView.h"
#include "sections/recovery/views/RecupTabView.h"

namespace zan {

void RegistraViste_recovery(CRegistroViste& registro) {
    for (int tipo :
         {int(SezRecuperatoreStatico), int(SezRecuperatoreAdiabatico), int(SezRecuperatoreRotativo)})
        registro.Registra(tipo, {[](QWidget* parent) { return new CRecupTabView(parent); }, nullptr});
    CPagineScambiatore::Istanza().Registra(SezRecuperatoreRotativo, [] { return new CRecupRotativoView; });
    CPagineScambiatore::Istanza().Registra(SezRecuperatoreStatico, [] { return new CRecupStaticoView; });
    // The run-around section's form is the one page of a plain tab view.
    registro.Registra(SezRecuperatoreRigenerativo, {nullptr, [] { return new CRecupRigenerativoView; }});
}

} // namespace zan
