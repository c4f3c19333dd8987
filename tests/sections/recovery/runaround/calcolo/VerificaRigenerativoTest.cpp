// The four check coils of the summer check against the scripted component:
// which coil each duty rates, the duty's values in its block, the partial
// post-heating's reduced coil and its mixing with the bypassed air, and
// the duties' limit warnings.
#include "airprops/gas/Gas.h"
#include "sections/recovery/runaround/calcolo/RisultatiRigenerativo.h"
#include "tests/sections/recovery/runaround/calcolo/RigenerativoFixture.h"

using namespace zan;
using namespace zantest;

namespace {

class VerificaRigenerativoTest : public RigenerativoFixture {
protected:
    void SetUp() override {
        RigenerativoFixture::SetUp();
        if (HasFatalFailure()) return;
        s_->Verifica = 1;
        // Each call answers with its air inlet + 10 as its outlet.
    }
    // The requests of the four duties (after the cold coil's).
    std::vector<coilcalc::Richiesta> doveri() const {
        return {comp_->singole.begin() + 1, comp_->singole.end()};
    }
};

TEST_F(VerificaRigenerativoTest, WithoutTheSummerCheckNoCheckCoilIsCalculated) {
    s_->Verifica = 0;
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_EQ(comp_->singole.size(), 1u);
    EXPECT_TRUE(s_->RisultatiPre[1].IsMancante());
    const RisultatiMostratiRigenerativo m = RisultatiMostrati(*s_);
    for (int r : {RigaPre, RigaPostInv, RigaPostPr, RigaPostEst})
        EXPECT_EQ(m.righe[size_t(r)].celle, RigaRisultatoRigenerativo::Zero().celle);
}

TEST_F(VerificaRigenerativoTest, FourDutiesOnTheLoopCoilsWithTheirOwnValues) {
    s_->BattRE.Riga.Ranghi = 6; // tells RE from RM
    s_->Tolleranza = 2;
    s_->tipoPortLPre = 1;
    s_->tipoPortLPostPar = 2;
    s_->tipoPortLPostInv = 3;
    s_->tipoPortLPostEst = 4;
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    const std::vector<coilcalc::Richiesta> d = doveri();
    ASSERT_EQ(d.size(), 4u);
    struct Atteso {
        double ranghi, tgin, umgin, tlin, tlout;
        int slot;
    };
    const Atteso attesi[] = {{6, -5, 80, 45, 35, 30},
                             {8, 21.7, 58, 50, 40, 31},
                             {8, 20, 80, 45, 35, 28},
                             {8, 13.3, 100, 50, 40, 29}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(d[i][14], attesi[i].ranghi);
        EXPECT_EQ(d[i][1], attesi[i].tgin);
        EXPECT_EQ(d[i][2], attesi[i].umgin);
        EXPECT_EQ(d[i][26], attesi[i].tlin);
        for (int p = 27; p <= 31; ++p)
            EXPECT_EQ(d[i][size_t(p)], p == attesi[i].slot ? attesi[i].tlout : 0) << p;
        EXPECT_EQ(d[i][77], 2); // the calculation kind
        EXPECT_EQ(d[i][19], 1000);
    }
    // Each row shows its block.
    const RisultatiMostratiRigenerativo m = RisultatiMostrati(*s_);
    EXPECT_EQ(m.righe[RigaPre].celle[0], QStringLiteral("5.0"));
    EXPECT_EQ(m.righe[RigaPostInv].celle[0], QStringLiteral("30.0"));
    EXPECT_EQ(m.righe[RigaPostEst].celle[6], QStringLiteral("50.00")); // 43000 kcal/h
}

TEST_F(VerificaRigenerativoTest, ThePartialCoilIsReducedAndMixedWithTheBypassedAir) {
    s_->BattRM.Riga.AltezzaParziale = 400;
    s_->BattRM.Riga.CircuitiParziali = 5;
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    const std::vector<coilcalc::Richiesta> d = doveri();
    ASSERT_EQ(d.size(), 4u);
    const double intera = coilcalc::PortataAriaComponente(10000, offer_.PressioneAria);
    EXPECT_EQ(d[1][19], 400);
    EXPECT_EQ(d[1][17], 5);
    EXPECT_DOUBLE_EQ(d[1][5], coilcalc::PortataAriaComponente(4000, offer_.PressioneAria));
    // Winter and summer post-heating rate the whole coil again.
    for (size_t i : {size_t(2), size_t(3)}) {
        EXPECT_EQ(d[i][19], 1000);
        EXPECT_EQ(d[i][17], 12);
        EXPECT_DOUBLE_EQ(d[i][5], intera);
    }
    // 40 % through the coil (21.7 + 10 C), 60 % bypassed at RM's outlet (8.4 C).
    const double t = (8.4 * 0.6 + 31.7 * 0.4);
    EXPECT_NEAR(*s_->RisultatiPostPr[2].Numero(), t, 1e-9);
    EXPECT_NEAR(*s_->RisultatiPostPr[10].Numero(), 99.4 * 0.6 + 88.4 * 0.4, 1e-9);
    EXPECT_NEAR(*s_->RisultatiPostPr[73].Numero(), 88.7 * 0.6 + 70.2 * 0.4, 1e-9);
    const CGas gas;
    const double p = offer_.PressioneAria / 100000;
    const double x = gas.GetHumidityRatio(8.4, 71, p) * 0.6 + gas.GetHumidityRatio(31.7, 60, p) * 0.4;
    EXPECT_NEAR(*s_->RisultatiPostPr[3].Numero(), gas.GetRelativeHumidity(t, x, p), 1e-9);
}

TEST_F(VerificaRigenerativoTest, PartialHeightEdges) {
    // No partial height: the whole coil, its outlet as the component gave it.
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_EQ(doveri().at(1)[19], 1000);
    EXPECT_EQ(*s_->RisultatiPostPr[2].Numero(), 31.7);
    EXPECT_EQ(*s_->RisultatiPostPr[3].Numero(), 60);
    // The partial height equal to the finned height: nothing bypassed.
    comp_->singole.clear();
    s_->BattRM.Riga.AltezzaParziale = 1000;
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_NEAR(*s_->RisultatiPostPr[2].Numero(), 31.7, 1e-12);
    EXPECT_NEAR(*s_->RisultatiPostPr[3].Numero(), 60, 1e-6);
    EXPECT_NEAR(*s_->RisultatiPostPr[10].Numero(), 88.4, 1e-12);
    // A failed partial call is not mixed, and its row stays at "0".
    comp_->regola = [](const coilcalc::Richiesta& r, coilcalc::Risultati& out) {
        if (r[1] == 21.7) {
            out = ComponenteScriptato::Fallimento(11000);
            return 0;
        }
        out = ComponenteScriptato::RisultatoSingolo(r[1] + 10);
        return 1;
    };
    s_->BattRM.Riga.AltezzaParziale = 500;
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    EXPECT_TRUE(vista_.messaggi.isEmpty()); // check failures show nothing
    EXPECT_EQ(RisultatiMostrati(*s_).righe[RigaPostPr].celle, RigaRisultatoRigenerativo::Zero().celle);
    EXPECT_EQ(coilcalc::CodiceErrore(s_->RisultatiPostPr), 11000);
}

TEST_F(VerificaRigenerativoTest, MixingWithoutAirFlowChangesNothing) {
    coilcalc::Risultati b = ComponenteScriptato::RisultatoSingolo(30);
    const coilcalc::Risultati prima = b;
    MiscelaPostParziale(b, ComponenteScriptato::ListaCoppia(), 0, 0, 101325);
    EXPECT_EQ(b[2].numero, prima[2].numero);
    EXPECT_EQ(b[3].numero, prima[3].numero);
}

TEST_F(VerificaRigenerativoTest, TheCheckBoxRecalculatesTheDutiesOnly) {
    s_->Verifica = 0;
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    const size_t coppie = comp_->coppie.size();
    s_->Verifica = 1;
    calcolo().CalcolaVerifica();
    EXPECT_EQ(comp_->coppie.size(), coppie);
    EXPECT_EQ(comp_->singole.size(), 5u);
    EXPECT_TRUE(s_->RisultatiPre[1].IsNumero());
    // Not calculated: the blocks are reset and nothing is called.
    s_->Calcolata = false;
    calcolo().CalcolaVerifica();
    EXPECT_EQ(comp_->singole.size(), 5u);
    EXPECT_TRUE(s_->RisultatiPre[1].IsMancante());
}

TEST_F(VerificaRigenerativoTest, DutyLimitWarnings) {
    limiti_ = {Limite(1, -4, 40, 40, 60), Limite(2, 15, 40, 30, 49)};
    ASSERT_EQ(calcola(), EsitoRigenerativo::Calcolata);
    // Pre-heating: air -5 below -4. Partial: liquid 50 above 49; winter:
    // nothing; summer: air 13.3 below 15, liquid 50 above 49. The pair's
    // own warnings come first (none here: 32 and 14 C with 14 below 15).
    EXPECT_EQ(
        s_->MessaggioLimiti,
        QStringLiteral("T148224: T102900 15.00 \n\nT148670: T102900 -4.00 \n\nT148680: T102903 49.00 \n\n"
                       "T148700: T102900 15.00: T102903 49.00"));
    EXPECT_EQ(vista_.limiti, s_->MessaggioLimiti);
}

} // namespace
