// The printed page of each price summary line.
#include "offer/Offer.h"

#include <algorithm>

namespace zan {

void OffertaStampa::AssegnaPagineRighePrezzo(const std::vector<int>& primeRighePagine) {
    // The page (from 1) that holds the line's row: the position of the first
    // page start beyond it. A row beyond every start keeps its page.
    for (cip1& riga : RighePrezzo) {
        const auto it =
            std::upper_bound(primeRighePagine.begin(), primeRighePagine.end(), riga.PrimaRigaReport);
        if (it != primeRighePagine.end()) riga.Pagina = int(it - primeRighePagine.begin());
    }
}

} // namespace zan
