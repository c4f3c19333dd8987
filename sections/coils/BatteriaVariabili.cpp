// The coil's formula and code variables and its connection sizes.
#include "sections/coils/BatteriaSect.h"

namespace zan {

double CBatteriaSect::GetVariabile(const QString& name) {
    return CBaseSect::GetVariabile(name);
}

QString CBatteriaSect::GetCodiceVariabile(const QString& name) const {
    return CBaseSect::GetCodiceVariabile(name);
}

double CBatteriaSect::DiametroAttacco(bool, const QString&) {
    return -1;
}

short CBatteriaSect::IndiceAttacco(bool) const {
    return -1;
}

QString CBatteriaSect::GetAttaccoDN(bool) const {
    return {};
}

short CBatteriaSect::GetCodiceAttacco(bool) const {
    return -1;
}

int CBatteriaSect::TipoTuboFormule() const {
    return -1;
}

} // namespace zan
