// The carpentry bill of materials of the casing.
#include "offer/Offer.h"

namespace zan {

void COffer::CalcolaDistintaCarpenteria() {}

} // namespace zan
