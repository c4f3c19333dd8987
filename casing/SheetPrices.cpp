// Sheet-metal prices of the casing and the drain pans.
#include "offer/Offer.h"

namespace zan {

COleCurrency COffer::GetPrezzoLamieraCarpenteria(int, double, bool) {
    return COleCurrency();
}

COleCurrency COffer::GetPrezzoLamieraBacinella(int, double, double* peso) {
    if (peso) *peso = 0;
    return COleCurrency();
}

} // namespace zan
