// The humidifier's inlet taken from the coil before it, on the demo unit
// as the headless run builds it, checked against psychrometrics worked by
// hand: a heating coil keeps the air's humidity ratio, so its relative
// humidity drops with the temperature but does not vanish.
#include "foundation/util/Numbers.h"
#include "offer/DemoUnit.h"
#include "sections/coils/BatteriaSect.h"
#include "tests/sections/humidifiers/UmidificatoreFixture.h"

#include <cmath>

namespace zantest {
namespace {

using namespace zan;

class UmidificatoreIngresso : public UmidificatoreFixture {};

// Saturation pressure, hPa: over ice below 0 °C, over water above
// (Magnus forms of Alduchov and Eskridge).
double pressioneSaturazione(double t) {
    return t < 0 ? 6.1121 * std::exp(22.587 * t / (273.86 + t))
                 : 6.1094 * std::exp(17.625 * t / (243.04 + t));
}

// Humidity ratio (g/kg) of air at t °C and rh % under 1013 hPa, and back.
double rapporto(double t, double rh) {
    const double pv = rh / 100 * pressioneSaturazione(t);
    return 622 * pv / (1013 - pv);
}
double umiditaRelativa(double t, double x) {
    const double pv = 1013 * x / (622 + x);
    return 100 * pv / pressioneSaturazione(t);
}

// The twelve-section unit: winter outdoor air at -5 °C / 80 % is heated by
// the coil at position 8 (the cooling coil after it runs no winter check,
// so it does not count) and enters the steam humidifier at position 10.
// At -5 °C and 80 % the vapour pressure is 0.8 x 4.02 = 3.21 hPa, 1.98 g/kg;
// at the coil's 41.8 °C (saturation 81.2 hPa) that is 3.96 %, not 0 %.
TEST_F(UmidificatoreIngresso, TheHumidifierAfterTheDemoHeatingCoilTakesItsHumidityRatio) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(o, demo::kTaglio050, &why)) << why.toStdString();
    CBatteriaSect* calda = nullptr;
    CUmidifVapore* v = nullptr;
    for (CBaseSect* s : o.ListaSezioni) {
        if (s->IdSezione == SezBatteriaCalda) calda = dynamic_cast<CBatteriaSect*>(s);
        if (auto* u = dynamic_cast<CUmidifVapore*>(s)) v = u;
    }
    ASSERT_NE(calda, nullptr);
    ASSERT_NE(v, nullptr);
    ASSERT_GT(calda->Tgout, 30) << "the coil heats the winter air";
    const double xAria = rapporto(o.TEMPINVESTERNA, o.UMINVESTERNA);
    EXPECT_NEAR(xAria, 1.98, 0.01);
    EXPECT_NEAR(rapporto(calda->Tgout, calda->Umgout), xAria, 0.02)
        << "the coil adds no moisture and takes none";

    ASSERT_TRUE(v->SetValoreAccessorio(78, VaporeRete));
    v->SetMacchina(o.IDMacchina);
    v->LeggiCondizioniIngresso();
    EXPECT_DOUBLE_EQ(v->TempIngresso, RoundTo(calda->Tgout, 2));
    const double attesa = umiditaRelativa(v->TempIngresso, xAria);
    EXPECT_NEAR(attesa, 3.96, 0.02);
    EXPECT_NEAR(v->UmRelIngresso, attesa, 0.05);

    // 4 g/kg of steam on top at the same dry bulb: 5.98 g/kg, 9.65 hPa, 11.9 %.
    v->DeltaX = 4;
    v->FattoreSicurezza = 0;
    ASSERT_TRUE(v->CalcUmidificazioneIsoterma());
    EXPECT_DOUBLE_EQ(v->TempUscita, v->TempIngresso);
    EXPECT_NEAR(v->UmRelUscita, umiditaRelativa(v->TempIngresso, xAria + 4), 0.1);
    EXPECT_NEAR(v->UmRelUscita, 11.9, 0.1);
}

} // namespace
} // namespace zantest
