// The feet of the transport modules.
#include "offer/Offer.h"

namespace zan {

int COffer::CalcolaPiedini(int) {
    return 0;
}

} // namespace zan
