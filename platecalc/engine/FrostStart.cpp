/*
 * Picks the warmer stream and reports whether its humidity is positive.
 */
#include "platecalc/engine/FrostStart.h"

namespace ostrel {

bool WarmStreamHumid(double t1, double rh1, double t2, double rh2) {
    if (t1 < t2) {
        return rh2 > 0.0;
    }
    return rh1 > 0.0;
}

} // namespace ostrel
