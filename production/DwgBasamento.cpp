// The base-frame profile outline of the unit views.
#include "production/DisegnoProduzione.h"

namespace zan {

bool CDisegnoProduzione::HasProfiliBasamento() const { return false; }
void CDisegnoProduzione::DrawProfiloBasamento(double, double, double, int, short) {}
void CDisegnoProduzione::DrawProfiliBasamento(int, double) {}

} // namespace zan
