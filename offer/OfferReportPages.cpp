// The printed page of each price summary line.
#include "offer/Offer.h"

namespace zan {

void COffer::AssegnaPagineRighePrezzo(const std::vector<int>&) {}

} // namespace zan
