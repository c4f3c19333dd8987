// The Jov line's plate exchanger on the staged catalogue of product line 2
// and the staged plate library in a temporary class registry: the demo
// machine's model rows reach the section when the machine is applied, and
// the module loop selects one of them.
#include "components/hxselect/CHxSelect.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/plate/selection/SelezioneStatico.h"
#include "tests/casing/StagedLine.h"
#include "tests/components/hxselect/HxFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

TEST(SelezioneStaticoJov, TheDemoMachineGivesItsModelRowsAndTheLoopSelectsOne) {
    hxtest::TempRegistry reg;
    ASSERT_TRUE(reg.registered());
    hxselect::CHxSelect reale(hxtest::Settings());
    StagedLine linea;
    ASSERT_TRUE(linea.Apri(2));
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, demo::kTaglio050, 7, &why)) << why.toStdString();
    if (o.Portatarip == 0) o.Portatarip = o.Portata;

    CRecupStaticoSect s;
    s.Offerta = &o;
    s.Posizione = 3;
    s.CaricaAccessoriCatalogo();
    s.SetMacchina(o.IDMacchina);
    // Size 050's plates of the first maker: cross-flow, with a bypass, the
    // recirculation module and the counter-flow pack; the free sizes are the
    // first row's, imposed.
    ASSERT_EQ(s.Modelli.size(), 4u) << "machine " << o.IDMacchina;
    EXPECT_EQ(s.Modelli[0].codice, QStringLiteral("JOV050-PS1"));
    EXPECT_TRUE(s.Valida);
    EXPECT_EQ(s.LATOMAX, s.Modelli[0].altezza);
    EXPECT_EQ(s.LUNGHEZZAMAX, s.Modelli[0].lunghezza);
    EXPECT_TRUE(s.LATOEFFETTIVO && s.LENEFFETTIVA);

    s.PORTESTERNA = o.GetPortata(99);
    s.PORTESPULSA = o.GetPortata(-1);
    s.CALCOLOINVERNO = 1;
    s.DPMAX = 400;
    s.TIPOREND = 1;
    s.MINREND = 50;
    s.COSTRUTTORE = 1;
    s.Selezione().SetComponente(&reale);
    s.Selezione().OnCalcola();
    // Each cross-flow row is a pack side the component builds: the loop
    // lists results, and the chosen pack is as high and as long as its row.
    ASSERT_EQ(s.Selezione().Fine(), FineSelezioneStatico::Successo)
        << "last count " << s.Selezione().UltimoConteggio();
    EXPECT_GE(s.Selezione().NumeroRisultati(), 2);
    ASSERT_GE(s.POS, 0);
    EXPECT_EQ(s.Risultato.rALTEZZA, s.Modelli[0].altezza);
    EXPECT_EQ(s.Risultato.rNUMREC * s.Risultato.rLUNGHEZZA, s.Modelli[0].lunghezza);
    EXPECT_GT(s.Risultato.rRENDLATO1, 50);
}

} // namespace
