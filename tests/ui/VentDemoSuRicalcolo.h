#pragma once
// Until the fan selection is built, a main-window test that sizes and prices
// a unit chooses its fans where the program asks for them: when its fans are
// to be recalculated (after the size wizard, and when a fan's inputs change),
// every fan not chosen takes the demo fan of its kind for the flow at its
// position.
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "tests/sections/fans/VentScelto.h"

#include <functional>

namespace zantest {

class VentDemoSuRicalcolo : public zan::CHintObserver {
public:
    explicit VentDemoSuRicalcolo(std::function<zan::COffer*()> offerta)
        : offerta_(std::move(offerta)), c_(zan::updateHints().attach(this)) {}
    void OnUpdate(zan::CHintObserver*, long hint, zan::CHintObj*) override {
        if (hint != zan::hint::RecalcFan) return;
        zan::COffer* o = offerta_ ? offerta_() : nullptr;
        if (!o) return;
        for (zan::CBaseSect* s : o->ListaSezioni)
            ScegliVentDemo(s);
    }

private:
    std::function<zan::COffer*()> offerta_;
    zan::Connection c_;
};

} // namespace zantest
