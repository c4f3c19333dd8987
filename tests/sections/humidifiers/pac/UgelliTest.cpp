// The spray-nozzle humidifier section: the sizing before pricing on the
// unit's passage, the fixed efficiencies and chamber, the brand check and
// the other validity rules, the drops with and without splash guard, and
// the bad passages (too low, no pump): refused with the section's warning.
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/humidifiers/UmidifAdiabatici.h"
#include "tests/sections/MessaggiVista.h"
#include "tests/sections/humidifiers/pac/AdiabaticiFixture.h"

#include <cmath>

namespace zantest {
namespace {

using namespace zan;
using Ugelli = AdiabaticiFixture;

// The 050 size's passage, 940 x 600 mm: one ramp of three 210 l/h nozzles
// (see the sizing tests), 630 l/h, pump 1 and its rows.
TEST_F(Ugelli, SizingBeforePricingFillsTheSetPumpAndNozzleData) {
    CUmidifUgelli* u = ugelli({{71, 193}});
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->CalcManiglie(true)) << "the pre-pass sizes nothing";
    EXPECT_EQ(u->Portata, 0);
    ASSERT_TRUE(u->CalcManiglie(false));
    EXPECT_EQ(u->TipoUgello, 210);
    EXPECT_EQ(u->NRampe, 1);
    EXPECT_EQ(u->NUgelli, 3);
    EXPECT_EQ(u->DistRampe, 600);
    EXPECT_EQ(u->Portata, 630);
    EXPECT_EQ(u->TipoGall, 1);
    EXPECT_EQ(u->Pompa.IdPompa, 1);
    EXPECT_EQ(u->DescrPompa, QStringLiteral("Elettropompa centrifuga 0,8 m3/h"));
    EXPECT_DOUBLE_EQ(u->DatoPompa1, 0.37);
    EXPECT_DOUBLE_EQ(u->DatoPompa2, 0.8);
    EXPECT_EQ(u->DatoPompa3, 30);
    EXPECT_DOUBLE_EQ(u->DatoUgello1, 210);
    EXPECT_DOUBLE_EQ(u->DatoUgello2, 2.5);
    EXPECT_EQ(u->GetVariabile(QStringLiteral("nrampe")), 1);
    EXPECT_EQ(u->GetVariabile(QStringLiteral("NUGELLI")), 3);
    EXPECT_EQ(u->GetVariabile(QStringLiteral("LUNGV")), 400);
    EXPECT_EQ(u->GetVariabile(QStringLiteral("BASEV")), 500);
    // Without pump the set is the same; the pump's figures stay empty.
    ASSERT_TRUE(u->SetValoreAccessorio(71, 192));
    ASSERT_TRUE(u->CalcManiglie(false));
    EXPECT_EQ(u->Portata, 630);
    EXPECT_TRUE(u->DescrPompa.isEmpty());
    EXPECT_EQ(u->DatoPompa1, 0);
}

TEST_F(Ugelli, EfficiencyAuxiliaryValueAndChamberByOption) {
    CUmidifUgelli* u = ugelli();
    ASSERT_NE(u, nullptr);
    struct Caso {
        int acqua, camera;
        double rendimento, ausiliario, lunghezzaCamera;
    };
    for (const Caso& c : {Caso{193, 2701, 0.70, 300, 900}, Caso{192, 2702, 0.55, 100, 1200}}) {
        ASSERT_TRUE(u->SetValoreAccessorio(71, c.acqua));
        ASSERT_TRUE(u->SetValoreAccessorio(270, c.camera));
        EXPECT_DOUBLE_EQ(u->GetRendimentoSaturazione(2.46), c.rendimento);
        EXPECT_DOUBLE_EQ(u->GetRendimentoSaturazione(9), c.rendimento) << "the velocity is not read";
        EXPECT_EQ(u->GetValoreAusiliario(), c.ausiliario);
        EXPECT_EQ(u->GetLunghezzaCamera(), c.lunghezzaCamera);
    }
    EXPECT_EQ(u->GetLunghezzaSeparatore(), 155);
    ASSERT_TRUE(u->SetValoreAccessorio(73, 200));
    EXPECT_EQ(u->GetLunghezzaSeparatore(), 165);
    EXPECT_EQ(u->GetTipoPiega(), 3);
}

TEST_F(Ugelli, ValidityRules) {
    CUmidifUgelli* u = ugelli();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->IsValida());
    // The brand check's warning, when it changes, is told to the unit view
    // (1036) and to the section's own view (1041), once.
    int unita = 0;
    const Connection c1 = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
        ++unita;
        return LResult(1);
    });
    MessaggiVista vista;
    u->Vista = MessaggiVista::finta();
    ::theConfigNumbers[kCheck] = 1;
    EXPECT_FALSE(u->IsValida()) << "the brand configuration's check";
    EXPECT_EQ(u->IdMessaggio, 157401);
    EXPECT_FALSE(u->IsValida());
    u->Vista = nullptr;
    EXPECT_EQ(unita, 1);
    EXPECT_EQ(MessaggiVista::ricevuti(),
              (std::vector<MessaggiVista::Messaggio>{{MessaggiVista::finta(), msg::SectionToView, 0, 0}}));
    EXPECT_EQ(u->GetLunghezza(), -1);
    EXPECT_EQ(u->GetPerditaCarico(0), -1);
    ::theConfigNumbers[kCheck] = 0;
    EXPECT_TRUE(u->IsValida());
    u->OnTop = 1;
    EXPECT_FALSE(u->IsValida()) << "on the upper deck";
    u->OnTop = 0;
    u->CalcoloOk = 0;
    EXPECT_FALSE(u->IsValida()) << "outlet not calculated";
}

// Drops at 101325 Pa (density 1.204): the triple-fold separator row 1003,
// the splash guard's row 1005 with option 76 = 206, a unit percentage of 110 %
// applied once to both.
TEST_F(Ugelli, DropsWithAndWithoutSplashGuard) {
    CUmidifUgelli* u = ugelli();
    ASSERT_NE(u, nullptr);
    o_.PressioneAria = 101325;
    const double sep = u->GetPerditaCaricoTabella(1003, o_.GetVelocitaSeparatore(u), 0);
    const double spruzzi = u->GetPerditaCaricoTabella(1005, o_.GetVelocitaSeparatore(u), 0);
    ASSERT_GT(sep, 0);
    ASSERT_GT(spruzzi, 0);
    EXPECT_NEAR(u->GetPerditaCarico(0), sep, 1e-9);
    EXPECT_EQ(u->PerditaParaspruzzi, 0);
    ASSERT_TRUE(u->SetValoreAccessorio(76, 206));
    o_.PercentualiCorrezione = {100, 110};
    EXPECT_NEAR(u->GetPerditaCarico(0), (sep + spruzzi) * 1.1, 1e-9);
    EXPECT_NEAR(u->PerditaParaspruzzi, spruzzi, 1e-9);
    u->LoadAttenuazione();
    // The separator's bands (0 1 1 1 2 2 2 2) and the splash guard's (0 0 0 0 1 1 1 1).
    EXPECT_EQ(u->Attenuazioni, (std::array<double, 8>{0, 1, 1, 1, 3, 3, 3, 3}));
}

// A passage that holds no nozzle set, and one whose flow no pump reaches:
// the sizing refuses, logs and says why; nothing in the set is not finite.
TEST_F(Ugelli, BadPassagesAreRefusedWithAMessage) {
    CUmidifUgelli* u = ugelli({{71, 193}});
    ASSERT_NE(u, nullptr);
    struct Caso {
        const char* nome;
        short H, B;
        int messaggio;
    };
    const Caso casi[] = {
        {"net height 200 mm", 200, 940, kTestoUgelliPassaggioBasso},
        {"single ramp 200 mm wide", 600, 200, kTestoUgelliPassaggioBasso},
        {"18480 l/h, above every pump", 3500, 4200, kTestoUgelliSenzaPompa},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o_.SetGrandezza(true, QStringLiteral("050"), 2.5, 750, 1050, 9, c.H, c.B);
        u->SetIdMessaggio(0);
        EXPECT_FALSE(u->CalcManiglie(false));
        EXPECT_EQ(u->IdMessaggio, c.messaggio);
        EXPECT_TRUE(std::isfinite(u->Portata));
        EXPECT_FALSE(theTextTable.Text(c.messaggio).trimmed().isEmpty());
        // The page's warning after the unit's recalculation keeps the reason.
        EXPECT_EQ(AvvisoDopoRicalcolo(*u), c.messaggio);
    }
    // A later sizing that succeeds leaves the section without a message (0,
    // as every section holds none); the page then shows its pump notice, a
    // set to waste none.
    o_.SetGrandezza(true, QStringLiteral("050"), 2.5, 750, 1050, 9, 600, 940);
    EXPECT_TRUE(u->CalcManiglie(false));
    EXPECT_EQ(u->IdMessaggio, 0);
    EXPECT_EQ(AvvisoDopoRicalcolo(*u), 103335);
    ASSERT_TRUE(u->SetValoreAccessorio(71, 192));
    EXPECT_EQ(AvvisoDopoRicalcolo(*u), 0);
    ASSERT_TRUE(u->SetValoreAccessorio(71, 193));
    // Another warning of the section is not the sizing's to clear.
    u->SetIdMessaggio(157401);
    EXPECT_TRUE(u->CalcManiglie(false));
    EXPECT_EQ(u->IdMessaggio, 157401);
}

} // namespace
} // namespace zantest
