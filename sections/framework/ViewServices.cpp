/*
 * Lets the pages question any section: a cast to IServiziVista finds the section's own answers,
 * and a shared neutral object answers when it fails.
 */
#include "sections/framework/ViewServices.h"

#include "sections/framework/BaseSect.h"

#include <atomic>

namespace zan {

namespace {
std::atomic<InoltroVista> inoltroVista{nullptr};

// Answers only the neutral values: its setters change nothing.
IServiziVista& neutri() {
    static IServiziVista servizi;
    return servizi;
}
} // namespace

InoltroVista ImpostaInoltroVista(InoltroVista inoltro) {
    return inoltroVista.exchange(inoltro);
}

LResult InviaAllaVista(const CBaseSect& section, unsigned code, WParam wParam, LParam lParam) {
    // The pointer is read once, so the test and the call use the same sender even if another is
    // installed in between.
    const InoltroVista inoltro = inoltroVista;
    return section.Vista && inoltro ? inoltro(section.Vista, code, wParam, lParam) : 0;
}

IServiziVista& ServiziVista(CBaseSect* section) {
    if (auto* s = dynamic_cast<IServiziVista*>(section)) return *s;
    return neutri();
}

const IServiziVista& ServiziVista(const CBaseSect* section) {
    if (auto* s = dynamic_cast<const IServiziVista*>(section)) return *s;
    return neutri();
}

} // namespace zan
