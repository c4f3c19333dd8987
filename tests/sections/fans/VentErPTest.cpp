// The chosen fan's figures in the unit's SFP, ErP and fan-efficiency
// calculations: the SFP at the fan from its two input powers, the ErP
// record's powers and pressures, the efficiency factors by drive kind, and a
// fan that is not chosen counting for nothing.
#include "tests/sections/fans/VentPrezziFixture.h"

#include "casing/ErpData.h"
#include "sections/fans/VentErP.h"

using namespace zan;

namespace {

class VentErP : public zantest::VentFixture {};

// Every demo fan in the demo unit of its size: its SFP figures at the fan
// are its input powers (kW) over the air flow at its position (m3/s), finite
// and in the range of real units (0.3 to 4 W/(l/s) at 700 Pa).
TEST_F(VentErP, TheSfpAtTheFanIsItsInputPowerOverItsFlow) {
    for (int n = 0; n < int(VentiDemo().size()); ++n) {
        SCOPED_TRACE(VentiDemo()[size_t(n)].nome);
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        ASSERT_TRUE(v->IsValida()) << "a chosen, priced demo fan";
        const IVentilatoreErP& f = *v;
        // The ErP year the library gives the chosen fan (none, 0, for a fan
        // that meets no tier).
        const int anno = f.GetAnnoDati();
        EXPECT_EQ(anno, v->datiFunzionamento.maxqui());
        EXPECT_TRUE(anno == 0 || anno >= 2013) << anno;
        const double q = v->portata / 3600.0;
        ASSERT_GT(q, 0);
        EXPECT_DOUBLE_EQ(f.GetPotenzaSFP1(), v->GetPotenzaAssorbita());
        EXPECT_DOUBLE_EQ(f.GetPotenzaSFP2(), v->potenzaFiltriPuliti);
        const double f0 = o.CalcolaSFP(0, v->GetPosizione()), f3 = o.CalcolaSFP(3, v->GetPosizione());
        EXPECT_NEAR(f0, RoundTo(v->potenzaFiltriPuliti, 2) / q, 1e-9);
        EXPECT_NEAR(f3, RoundTo(v->GetPotenzaAssorbita(), 2) / q, 1e-9);
        EXPECT_GT(f3, 0.3);
        EXPECT_LT(f3, 4.0);
        EXPECT_EQ(TestoEnergiaVentilatore(*v),
                  QStringLiteral("%1 %2 W/l/s - %3 %4 W/l/s")
                          .arg(theTextTable.Text(20015), zantest::Cf("%.2f", f0), theTextTable.Text(20025),
                               zantest::Cf("%.2f", f3)) +
                      (anno > 0 ? QStringLiteral(" - ERP %1").arg(anno) : QString()));
    }
}

// The unit's ErP record takes the supply fan's input power, its system
// efficiency (air power over input power) and its pressure: the useful
// static pressure plus the extra pressure.
TEST_F(VentErP, TheErPRecordTakesTheSupplyFansPowerAndPressure) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v && v->IsValida());
    v->staticautile = 250;
    v->extrapress = 40;
    o.CalcolaDatiErP(0, 0);
    EXPECT_DOUBLE_EQ(o.DatiErP[6], v->GetPotenzaAssorbita());
    EXPECT_DOUBLE_EQ(o.DatiErP[7], 290);
    const double aria = o.Portata / 3600.0 * v->pressioneTotale;
    EXPECT_NEAR(o.DatiErP[5], aria / (v->GetPotenzaAssorbita() * 1000), 1e-12);
    EXPECT_GT(o.DatiErP[5], 0.3);
    EXPECT_LT(o.DatiErP[5], 0.9);
}

// The fan-efficiency check by drive: a belt-driven housed fan counts its
// motor, drive and inverter efficiencies; a plug fan no drive; a Ziehl-Abegg
// EC fan its system efficiency alone. An efficiency not given counts 100 %.
TEST_F(VentErP, TheFanEfficiencyCountsTheFactorsOfItsDrive) {
    struct Caso {
        const char* nome;
        double motore, trasmissione; // -1: as the demo fan has them
        bool cinghia, sistema;
    } casi[] = {
        {"THLZ 250 housed", -1, -1, true, false}, {"NPA 355 plug", -1, -1, false, false},
        {"ZP 315 plug AC", -1, -1, false, false}, {"ZP 450 plug EC", -1, -1, false, true},
        {"THLZ 250 housed", 0, 0, true, false},   {"THLZ 250 housed", 0.9, 0.5, true, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.nome << " " << c.motore << " " << c.trasmissione);
        int n = 0;
        while (n < int(VentiDemo().size()) &&
               QLatin1String(VentiDemo()[size_t(n)].nome) != QLatin1String(c.nome))
            ++n;
        ASSERT_LT(n, int(VentiDemo().size()));
        COffer o;
        CVentMandata* v = UnitaConVentilatore(o, n);
        ASSERT_TRUE(v);
        if (c.motore >= 0) v->motore.rendimentoMotore = c.motore;
        if (c.trasmissione >= 0) v->motore.rendimentoTrasmissione = c.trasmissione;
        const infoMotore& m = v->motore;
        const auto f = [](double x) { return x > 0 ? x : 1.0; };
        const double kd = m.rendimentoInverter > 0 ? m.rendimentoInverter : 1.0;
        const double stored = v->GetRendimentoVentilatore();
        double atteso = stored;
        if (!c.sistema)
            atteso = f(m.rendimentoMotore) * stored * (c.cinghia ? f(m.rendimentoTrasmissione) : 1) * kd;
        ASSERT_EQ(v->HasRendimentoSistema(), c.sistema);
        const short esito = o.CheckRendimentoVentilatoreErP(v);
        EXPECT_NEAR(o.RendimentoVentilatoreErP, atteso, 1e-9);
        EXPECT_EQ(esito, atteso >= o.RendimentoTargetErP ? 2 : 0);
        EXPECT_TRUE(std::isfinite(o.RendimentoTargetErP));
    }
}

// A fan whose choice the unit dropped (another machine) keeps its old
// working data, but counts no ErP year, no SFP power and no tier; its energy
// line has no unit SFP.
TEST_F(VentErP, AFanNotChosenCountsForNothing) {
    COffer o;
    CVentMandata* v = UnitaConVentilatore(o, 0);
    ASSERT_TRUE(v);
    o.ECO = 1;
    v->rigaselezionata = -1;
    const IVentilatoreErP& f = *v;
    EXPECT_EQ(f.GetAnnoDati(), 0);
    EXPECT_EQ(f.GetPotenzaSFP1(), 0);
    EXPECT_EQ(f.GetPotenzaSFP2(), 0);
    EXPECT_EQ(o.CalcolaSFP(0, v->GetPosizione()), 0);
    EXPECT_EQ(o.CalcolaSFP(3, v->GetPosizione()), 0);
    EXPECT_EQ(o.GetLivelloErP(), 0);
    EXPECT_TRUE(TestoEnergiaVentilatore(*v).contains(QStringLiteral("N.A.")));
    // A new section: every figure 0, none NaN.
    CVentMandata nuovo;
    const IVentilatoreErP& g = nuovo;
    for (const double x :
         {g.GetPotenzaAssorbita(), g.GetPressioneTotale(), g.GetPotenzaSFP1(), g.GetPotenzaSFP2(),
          g.GetPortataVentilatore(), g.GetPressioneSFP1(), g.GetPressioneSFP2()})
        EXPECT_EQ(x, 0);
    EXPECT_EQ(g.GetAnnoDati(), 0);
    EXPECT_EQ(g.GetFattoreK1(), 1);
    EXPECT_EQ(g.GetFattoreKd(), 0);
}

} // namespace
