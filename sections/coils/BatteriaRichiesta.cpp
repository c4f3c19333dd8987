// The water coil's input checks and request.
#include "sections/coils/BatteriaRichiesta.h"

#include "sections/coils/BatteriaSect.h"

namespace zan {

SelezioniBatteria SelezioniDaSezione(const CBatteriaSect&) {
    return {};
}
void ApplicaSelezioni(const SelezioniBatteria&, CBatteriaSect&) {}
void IVistaBatteria::LeggiControlli(SelezioniBatteria& selezioni, CBatteriaSect& sezione) {
    ApplicaSelezioni(selezioni, sezione);
}
bool CheckDatiCalcolo(CBatteriaSect&, SelezioniBatteria&, IVistaBatteria*) {
    return false;
}
void FillDatiCalcolo(CBatteriaSect&, const SelezioniBatteria&, coilcalc::Richiesta&, IVistaBatteria*) {}

} // namespace zan
