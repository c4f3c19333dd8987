#include "sections/framework/ViewServices.h"

#include "sections/framework/BaseSect.h"

namespace zan {

namespace {
// Answers only the neutral values: its setters change nothing.
IServiziVista& neutri() {
    static IServiziVista servizi;
    return servizi;
}
} // namespace

IServiziVista& ServiziVista(CBaseSect* section) {
    if (auto* s = dynamic_cast<IServiziVista*>(section)) return *s;
    return neutri();
}

const IServiziVista& ServiziVista(const CBaseSect* section) {
    if (auto* s = dynamic_cast<const IServiziVista*>(section)) return *s;
    return neutri();
}

} // namespace zan
