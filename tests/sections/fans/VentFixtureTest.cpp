// The demo fan range: every fan takes its working data, motor and price.
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "tests/sections/ModelFixture.h"

#include <cmath>

namespace {

using namespace zan;

class VentFixtureTest : public zantest::ModelFixture {};

TEST_F(VentFixtureTest, EveryDemoFanIsChosenAndPriced) {
    for (int n = 0; n < int(VentiDemo().size()); ++n) {
        CVentMandata s;
        ASSERT_TRUE(ApplicaVentDemo(s, n));
        SCOPED_TRACE(VentiDemo()[size_t(n)].nome);
        EXPECT_TRUE(s.IsVentilatoreScelto());
        EXPECT_FALSE(s.prezzoVentilatore.IsFailedPrice()) << ChiavePrezzoVentilatore(s).toStdString();
        EXPECT_GT(s.potenzaAssorbita, 0);
        EXPECT_TRUE(std::isfinite(s.potenzaAssorbita));
    }
}

} // namespace
