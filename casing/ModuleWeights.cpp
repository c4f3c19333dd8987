// The casing weights of the transport modules.
#include "offer/Offer.h"

namespace zan {

void COffer::OrdinaPannelliPerDimensione() {}

} // namespace zan
