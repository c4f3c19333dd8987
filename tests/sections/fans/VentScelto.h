#pragma once
// A fan section of a test unit counts as calculated once a fan is chosen
// for it: until the fan selection is built, the demo fan of its kind (option
// 51: a plug fan, else a housed fan) of the demo size whose nominal air flow
// is nearest the flow at the fan's position. A fan already chosen keeps its
// own; any other section is left alone.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace zantest {

inline bool ScegliVentDemo(zan::CBaseSect* s) {
    auto* v = dynamic_cast<zan::CVentMandata*>(s);
    if (!v) return false;
    if (v->IsVentilatoreScelto()) return true;
    const double q = v->Offerta ? double(v->Offerta->GetPortata(v->Posizione)) : 0;
    const std::vector<zan::DemoSize> taglie = zan::DemoSizes();
    int taglia = 0;
    double scarto = std::numeric_limits<double>::max();
    for (int i = 0; i < int(taglie.size()) && i < 4; ++i)
        if (std::fabs(taglie[size_t(i)].portata - q) < scarto) {
            scarto = std::fabs(taglie[size_t(i)].portata - q);
            taglia = i;
        }
    const bool plug = v->GetValoreAccessorio(zan::opzvent::GenereVentilatore) == zan::opzvent::PlugFan;
    return zan::ApplicaVentDemo(*v, zan::VentoDemoDi(taglia, plug ? zan::opzvent::PlugFan : 146, 0));
}

// A housed fan standing on its side (inverted): unlike a plug fan or a fan
// in line, it asks for a plenum in front when the check runs. Its side flag
// is the fan's own inverted flag, which the fan's rules copy into the
// section's orientation. Set before the fan is chosen.
inline void VentDiLato(zan::CBaseSect* s) {
    auto* v = dynamic_cast<zan::CVentMandata*>(s);
    ASSERT_NE(v, nullptr);
    v->INV = 1;
    v->Orientamento = 1;
    if (v->GetValoreAccessorio(zan::opzvent::GenereVentilatore) == zan::opzvent::PlugFan)
        v->SetValoreAccessorio(zan::opzvent::GenereVentilatore, 146);
}

// Twin fans side by side, housed or plug: a fan that always asks for a
// plenum in front (and its junctions). The demo twin fan of the kind is taken
// as the fan's choice.
inline void VentGemello(zan::CBaseSect* s, bool plug) {
    auto* v = dynamic_cast<zan::CVentMandata*>(s);
    ASSERT_NE(v, nullptr);
    const auto& demo = zan::VentiDemo();
    for (int n = 0; n < int(demo.size()); ++n)
        if (demo[size_t(n)].numDoppio == 2 && (demo[size_t(n)].tipo == zan::opzvent::PlugFan) == plug) {
            ASSERT_TRUE(zan::ApplicaVentDemo(*v, n));
            return;
        }
    FAIL() << "no demo twin fan";
}

} // namespace zantest
