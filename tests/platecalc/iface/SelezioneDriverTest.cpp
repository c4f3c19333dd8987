// The selection driver as a client sees it: the series the call runs, the
// options it derives and the inputs it overwrites. Each test loads its own
// copy of the library, so it starts from the state at load.
#include "tests/platecalc/iface/SelezioneClient.h"

#include <gtest/gtest.h>

using namespace ostrel;
using namespace ostreltest;

namespace {

// The selection driver's tests share the object and calls of Selezione's.
class DriverClient : public SelezioneClient {};

TEST_F(DriverClient, OnlyAVerificationRunsAModelSixAsItsPitchFamily) {
    // Series 2 model 6 at pitch 3 is verified as series 3, where the AF
    // option is in force: the side code becomes 3, forced. Without a mode
    // the call runs series 2 as put, which takes no AF option.
    const Duty modelSix = With(Priced(kWinter), {{"SerieScelta", 2},
                                                 {"ModelloScelto", 6},
                                                 {"CodiceDelPassoScelto", 3},
                                                 {"Opz_AF", 1},
                                                 {"LunghezzaScelta", 600},
                                                 {"TipoLunghezzaScelta", 0},
                                                 {"Taglio", 0}});
    EXPECT_EQ(Run(With(modelSix, {{"SelezioneVerifica", 0}})), 0);
    EXPECT_EQ(Get("OpzioneFiancoCliente"), 0);
    EXPECT_EQ(Get("FiancoForzato"), 0);

    Run(With(modelSix, {{"SelezioneVerifica", 2}}));
    EXPECT_EQ(Get("OpzioneFiancoCliente"), 3);
    EXPECT_EQ(Get("FiancoForzato"), 1);
}

} // namespace
