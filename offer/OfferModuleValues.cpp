// The production drawing's values that the sections' module drawing reads.
#include "offer/Offer.h"

namespace zan {

double& theAltezzaDisegnoProduzione() {
    static double altezza = 0;
    return altezza;
}

double& theOffsetRigaProduzione() {
    static double offset = 0;
    return offset;
}

} // namespace zan
