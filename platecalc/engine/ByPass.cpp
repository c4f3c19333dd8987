#include "platecalc/engine/ByPass.h"

namespace ostrel {

bool IsCentreByPass(short kind) {
    switch (kind) {
    case 3:
    case 4:
    case 6:
    case 7:
    case 9:
    case 12:
    case 22:
    case 25:
        return true;
    default:
        return false;
    }
}

} // namespace ostrel
