// The demo fan range: every fan takes its working data, motor and price.
#include "sections/fans/VentFixture.h"
#include "casing/UnitNoise.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/fans/VentMandata.h"
#include "tests/sections/fans/VentPrezziFixture.h"

#include <cmath>

namespace {

using namespace zan;

// Each demo fan is chosen in the demo unit of its size, whose working point
// the selection reads.
class VentFixtureTest : public zantest::VentFixture {};

TEST_F(VentFixtureTest, EveryDemoFanIsChosenAndPriced) {
    for (int n = 0; n < int(VentiDemo().size()); ++n) {
        SCOPED_TRACE(VentiDemo()[size_t(n)].nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_NE(v, nullptr);
        const CVentMandata& s = *v;
        EXPECT_TRUE(s.IsVentilatoreScelto());
        EXPECT_FALSE(s.prezzoVentilatore.IsFailedPrice()) << ChiavePrezzoVentilatore(s).toStdString();
        EXPECT_GT(s.potenzaAssorbita, 0);
        EXPECT_TRUE(std::isfinite(s.potenzaAssorbita));
    }
}

// The second maker's own motor is checked against the fan's power raised by
// the unit's certified-performance correction, which the maker's sizing does
// not know: the return fan of the stacked unit in the 20000 m3/h size (a
// ZP 710 at 256 Pa) is refused its 4 kW motor at the 15 % margin, and the
// demo, as the user does, raises the margin and selects again. Every fan of
// the stacked unit at every size ends with a motor the check keeps.
TEST_F(VentFixtureTest, TheSecondMakersMotorRefusedAtTheMarginIsSelectedAgainAtAHigherOne) {
    for (int taglia = 0; taglia < 4; ++taglia) {
        SCOPED_TRACE(taglia);
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnitSovrapposta(o, taglia, &why)) << why.toStdString();
        for (CBaseSect* sez : o.ListaSezioni) {
            auto* v = dynamic_cast<CVentMandata*>(sez);
            if (!v) continue;
            ASSERT_TRUE(v->IsVentilatoreScelto());
            if (v->ditta != 3 || v->SERIEVENTILATORE == 2) continue;
            const double richiesta = (1 + v->incrpotenza / 100) * v->datiFunzionamento.kwfunz();
            EXPECT_GT(v->motore.kw, richiesta) << v->datiFunzionamento.NomVent().toStdString();
            if (taglia == 3) {
                EXPECT_EQ(v->incrpotenza, 20) << "raised once from 15 %";
                EXPECT_DOUBLE_EQ(v->motore.kw, 5.5);
            }
        }
    }
}

// A demo fan the selection cannot choose says why with the duty it searched
// for, or why it searched for none: the second maker's wall of four EC plug
// fans finds none in the 5000 m3/h size (1250 m3/h a fan lies left of the
// smallest one's range at 718 Pa, and a wall of two rows does not fit its
// height), and the fan chosen before does not stay as if chosen.
TEST_F(VentFixtureTest, AFanNotChosenSaysWhyWithItsDuty) {
    struct Caso {
        const char* nome;
        int taglia;
        const char* fan;
        double portata; // -1: the unit's
        const char* perche;
    } casi[] = {
        {"a wall of four in the 5000 m3/h size", 1, "ZP 450 wall of 4", -1,
         "the selection finds no fan for 5000 m3/h at 718 Pa"},
        {"no air flow", 1, "THLZ 355 housed", 0,
         "the selection searches for no fan at 0 m3/h: the fan has no air flow"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, c.taglia, 7, &why)) << why.toStdString();
        CVentMandata* v = nullptr;
        for (CBaseSect* s : o.ListaSezioni)
            if (!v) v = dynamic_cast<CVentMandata*>(s);
        ASSERT_NE(v, nullptr);
        ASSERT_TRUE(v->IsVentilatoreScelto()) << "the demo unit's own fan first";
        o.DatabaseTest = true;
        int n = -1;
        for (int i = 0; i < int(VentiDemo().size()); ++i)
            if (QLatin1String(VentiDemo()[size_t(i)].nome) == QLatin1String(c.fan)) n = i;
        ASSERT_GE(n, 0);
        if (c.portata >= 0) o.Portata = c.portata;
        why.clear();
        EXPECT_FALSE(ApplicaVentDemo(*v, n, &why));
        EXPECT_EQ(why, QLatin1String(c.perche)) << why.toStdString();
        EXPECT_FALSE(v->IsVentilatoreScelto());
        EXPECT_EQ(v->rigaselezionata, -1);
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
        ASSERT_TRUE(ApplicaVentDemo(*v, VentoDemoDi(1, 146, 0), &why)) << why.toStdString();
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

// Every COMEFRI demo fan has a sound of its own, as the library gives it
// for the chosen fan: its inlet (first and fourth spectra) and its outlet
// (second and third), the outlet not quieter than the inlet; fans of one
// size but of another kind differ, and every spectrum lies above the
// unit's 34 dB(A) minimum, with the stored overall levels those of its
// spectra (to their 0.1 dB). The second maker's sound comes with its reply.
TEST_F(VentFixtureTest, EveryDemoFanSoundsItsOwn) {
    const auto& demo = VentiDemo();
    std::vector<BandeOttava> aspirazioni(demo.size());
    std::vector<QString> designazioni(demo.size());
    std::vector<double> pressioni(demo.size());
    for (int n = 0; n < int(demo.size()); ++n) {
        if (demo[size_t(n)].ditta != 0) continue;
        SCOPED_TRACE(demo[size_t(n)].nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_NE(v, nullptr);
        const infoFunzionamento& r = v->datiFunzionamento;
        const BandeOttava s1 = r.Spettro(infoFunzionamento::kSpettro1),
                          s2 = r.Spettro(infoFunzionamento::kSpettro2),
                          s3 = r.Spettro(infoFunzionamento::kSpettro3),
                          s4 = r.Spettro(infoFunzionamento::kSpettro4);
        EXPECT_EQ(s1, s4);
        EXPECT_EQ(s2, s3);
        for (size_t k = 0; k < 8; ++k) {
            EXPECT_TRUE(std::isfinite(s1[k]) && std::isfinite(s2[k])) << k;
            EXPECT_GE(s2[k], s1[k]) << "the outlet is not quieter than the inlet, band " << k;
        }
        EXPECT_GT(TotalePesatoA(s1.data()), 34);
        EXPECT_GT(TotalePesatoA(s2.data()), 34);
        EXPECT_NEAR(r.dbaFun(), TotalePesatoA(s1.data()), 0.1);
        EXPECT_NEAR(r.dcaFun(), TotalePesatoA(s2.data()), 0.1);
        aspirazioni[size_t(n)] = s1;
        designazioni[size_t(n)] = r.Designazione();
        pressioni[size_t(n)] = r.ptotfu();
    }
    // Fans of one size that differ in kind are other fans; their sound is
    // that of their own working point: two fans sound alike only at the same
    // total pressure (the sound power hangs on the point and on how near the
    // fan works to its best efficiency, which two housed fans may share).
    for (size_t a = 0; a < demo.size(); ++a)
        for (size_t b = a + 1; b < demo.size(); ++b) {
            if (demo[a].ditta != 0 || demo[b].ditta != 0) continue;
            if (demo[a].taglia == demo[b].taglia && demo[a].tipo != demo[b].tipo) {
                EXPECT_NE(designazioni[a], designazioni[b]) << demo[a].nome << " and " << demo[b].nome;
                if (aspirazioni[a] == aspirazioni[b]) {
                    EXPECT_NEAR(pressioni[a], pressioni[b], 0.5) << demo[a].nome << " and " << demo[b].nome;
                }
            }
        }
}

} // namespace
