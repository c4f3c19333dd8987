// The panel calculation: every wall of every module laid out and gathered
// into the unit's panel list.
#include "casing/ModuleRecords.h"
#include "offer/Offer.h"

namespace zan {

void COffer::CalcolaPannelli(bool resplit, int) {
    if (IDMacchina < 0 || GetNumSezioni() == 0) return;
    if (resplit && !(TipoCostruzione == 1 ? CalcolaDimensioniModuli() : DividiInModuli())) return;
    for (std::size_t m = 1; m <= Moduli.size(); ++m) {
        CalcolaPannelliParete(static_cast<int>(m), -1, true);
        CalcolaPannelliParete(static_cast<int>(m), -2, true);
    }
    CalcolaDistintaCarpenteria();
    OrdinaProfili();
    SetPannelliSoloLamiera();
    OrdinaPannelliPerDimensione();
    MarkPannelli();
    ControllaPannelliStd();
    SortPannelliStd();
}

} // namespace zan
