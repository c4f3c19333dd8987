// Wall omega stiffeners and the division of oversize panels.
#include "offer/Offer.h"

namespace zan {

void COffer::AggiungiOmega(int, double, double, double, double, int, int) {}

void COffer::CalcolaOmegaPareti() {}

void COffer::DividiPannelliFuoriMisura() {}

} // namespace zan
