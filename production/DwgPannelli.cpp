// The wall panels of a module face: omega profiles, joint lines and the
// panel dimension chains.
#include "production/DisegnoProduzione.h"

namespace zan {

void CDisegnoProduzione::DrawPannelliParete(int, unsigned char, double, infoPannelliSezione&, double, double, int,
                                            double, double) {}
QString CDisegnoProduzione::GetNomeBloccoOmega(int, int, double, int, short) { return {}; }

} // namespace zan
