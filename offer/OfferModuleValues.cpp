// The production drawing's values that the sections' module drawing reads.
#include "offer/Offer.h"

namespace zan {

double& OffertaDisegnoModuli::AltezzaDisegnoProduzione() {
    static double altezza = 0;
    return altezza;
}

double& OffertaDisegnoModuli::OffsetRigaProduzione() {
    static double offset = 0;
    return offset;
}

} // namespace zan
