// The dimensions of one module in a unit view.
#include "production/DisegnoProduzione.h"

namespace zan {

void CDisegnoProduzione::QuotaModulo(double, double, double, infoPannelliSezione&, double, int, double, double, bool,
                                     double, double, double) {}

} // namespace zan
