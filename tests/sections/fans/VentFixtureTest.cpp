// The demo fan range: every fan takes its working data, motor and price.
#include "sections/fans/VentFixture.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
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

// A fan chosen in a unit has the sheet-metal parts of its own length: its
// first price is the one every later price gives.
TEST_F(VentFixtureTest, AChosenFansPartsFollowItsLength) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 7, &why)) << why.toStdString();
    for (CBaseSect* s : o.ListaSezioni) {
        auto* v = dynamic_cast<CVentMandata*>(s);
        if (!v) continue;
        ASSERT_TRUE(ApplicaVentDemo(*v, VentoDemoDi(1, 146, 0)));
        v->CalcPrezzo(false);
        std::vector<double> prima;
        for (const priceInfo& p : v->PrezziOpzioni)
            prima.push_back(p.quantita);
        const COleCurrency prezzo = v->Prezzo;
        v->CalcPrezzo(false);
        std::vector<double> dopo;
        for (const priceInfo& p : v->PrezziOpzioni)
            dopo.push_back(p.quantita);
        EXPECT_EQ(dopo, prima);
        EXPECT_EQ(v->Prezzo, prezzo);
    }
}

} // namespace
