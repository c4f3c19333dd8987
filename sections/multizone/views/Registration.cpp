// The multizone section's view: its tab view makes its own pages.
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/multizone/views/MultizonaTabView.h"

namespace zan {

void RegistraViste_multizone(CRegistroViste& registro) {
    registro.Registra(SezMultizona, {[](QWidget* parent) { return new CMultizonaTabView(parent); }, nullptr});
}

} // namespace zan
