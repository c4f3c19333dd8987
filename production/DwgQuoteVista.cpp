// The dimensions of the unit as a whole in one view.
#include "production/DisegnoProduzione.h"

namespace zan {

void CDisegnoProduzione::QuotaVista(double, double, short) {}

} // namespace zan
