// The unit values the face accessories and damper sets of the module
// drawing read.
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"

#include <algorithm>

namespace zan {

double OffertaDisegnoModuli::GetOffsetVanoTecnico() const {
    return GetLineaProdotto() == 2 ? 0.0 : OffsetVanoTecnico;
}

double COffer::CalcAltezzaDisegno() {
    const double W = GetBaseEsterna(99), P = GetProfiloSerie(-1);
    double E = 0;
    for (const infoPannelliSezione& m : Moduli)
        if (!m.OnTopModulo) E = std::max(E, m.BaseModulo - W);
    AltezzaDisegnoProduzione() = InterlineaPianta + W + 2 * P + E;
    return AltezzaDisegnoProduzione();
}

} // namespace zan
