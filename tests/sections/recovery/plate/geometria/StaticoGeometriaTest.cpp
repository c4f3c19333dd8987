// The plate exchanger's length, height and their splits, its size hooks, its
// formula variables and the placement of its dampers and filter banks.
// The unit is the heat-recovery tests' demo unit.
#include "tests/sections/recovery/plate/geometria/StaticoGeometriaFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

TEST_F(StaticoGeometria, Probe) {
    auto s = piastra(1, 1000, 300, 300);
    printf("P=%g W=%d Gb=%d Bw=%g Ae99=%d Aem1=%d Be99=%d A99=%d Am1=%d Hmax=%d Wmax=%d L1max=%g L2max=%g "
           "prot=%g\n",
           s->GetProfilo(), offer_.GetSpessorePareti(-1), offer_.GetBase(3), offer_.GetBaseConPareti(3),
           offer_.GetAltezzaEsterna(99), offer_.GetAltezzaEsterna(-1), offer_.GetBaseEsterna(99),
           offer_.GetAltezza(99), offer_.GetAltezza(-1), offer_.AltezzaMaxMonoblocco,
           offer_.LarghezzaSogliaModulo, offer_.LunghezzaMaxPannello, offer_.LarghezzaMaxPannello,
           offer_.GetAltezzaConPareti(99));
    printf("L=%d L1=%d L2=%d H=%d A1=%d A2=%d AI=%g disp=%d\n", s->GetLunghezza(), s->Lunghezza1,
           s->Lunghezza2, s->GetAltezza(), s->Altezza1, s->Altezza2, s->AltezzaInferiore,
           s->GetDisposizione());
}

} // namespace
