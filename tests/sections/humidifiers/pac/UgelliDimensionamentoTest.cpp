// The spray humidifier's nozzle set for a passage: one set worked by hand,
// the rules' edge cases as a table, the pump choice at its limits, the pump
// frame classes, and a golden dump of the sets, pumps and quantities of a
// table of passages.
#include "sections/framework/SectionCatalogue.h"
#include "sections/humidifiers/InfoPompaUgelli.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// The 100 size's net passage, 1340 x 840 mm, worked by hand:
//   A = 0.840 x 1.340 = 1.1256 m2
//   F = A x 3600 x 2.78 x 1.2 x 21.5 x 5 / 1000 = 1.1256 x 1291.032 = 1453.19 l/h
//   A >= 0.43 m2: 210 l/h nozzles; N = round(1453.19 / 210 = 6.92) = 7
//   H < 1000: ramps = round(840 / 410 = 2.05) = 2
//   two ramps: nozzles per ramp = round(7 / 2 = 3.5) = 4 (a half rounds up)
//   flow = 2 x 4 x 210 = 1680 l/h; spacing = 840 / 2 = 420 mm; float valve 2 (flow >= 1100)
//   pump: the first of POMPE reaching 1680 l/h is pump 2 (2000 l/h; outlet 1", feed 1", manifold 3/4")
//   pipes, kg: suction 0.669 (pump 2 is not pump 4);
//              feed (2 - 0.5) x 420 / 1000 + 0.15 = 0.78 m, x 2.23 kg/m = 1.7394 (pipe 3)
//              ramps (1.340 + 0.29) x 2 x 2.23 = 7.2698 (pipe 6, 210 l/h nozzles)
//   hoses: "34" 1 (valve 2), "1" 1 (outlet 1"), "114" 1
//   fittings: 0 and 2 (pump 2, with pump), 4 (outlet 1"), 8 (pump 2), 10 (feed 1"),
//             12 = 2 ramps (manifold 3/4"), 15 = 2 - 1 + 1 (feed 1", outlet 1"), 21 and 24 (two ramps, feed
//             1")
class UgelliCatalogo : public ModelFixture {};

TEST_F(UgelliCatalogo, PassageOfTheHundredSizeWorkedByHand) {
    const SetUgelli s = DimensionaUgelli(1340, 840);
    ASSERT_TRUE(s.valido);
    EXPECT_NEAR(s.area, 1.1256, 1e-12);
    EXPECT_NEAR(s.portataProgetto, 1453.19, 0.01);
    EXPECT_EQ(s.tipoUgello, 210);
    EXPECT_EQ(s.numeroUgelli, 7);
    EXPECT_EQ(s.nRampe, 2);
    EXPECT_EQ(s.nUgelli, 4);
    EXPECT_EQ(s.portata, 1680);
    EXPECT_EQ(s.distRampe, 420);
    EXPECT_EQ(s.tipoGall, 2);

    infoPompaUgelli p;
    ASSERT_TRUE(LeggiPompaUgelli(theCatalogoSezioni().Macchine(), s.portata, p));
    EXPECT_EQ(p.IdPompa, 2);
    EXPECT_EQ(p.Codice, QStringLiteral("UG20"));
    EXPECT_EQ(p.Mandata, QStringLiteral("1"));
    EXPECT_EQ(p.Rampe, QStringLiteral("1"));
    EXPECT_EQ(p.Collettore, QStringLiteral("3/4"));

    const QuantitaUgelli q = CalcolaQuantitaUgelli(s, p, 1340, true);
    EXPECT_EQ(q.manicotti, (std::array<double, 4>{0, 1, 1, 1}));
    EXPECT_DOUBLE_EQ(q.tubi[0], 0.669);
    EXPECT_NEAR(q.tubi[3], 1.7394, 1e-9);
    EXPECT_NEAR(q.tubi[6], 7.2698, 1e-9);
    for (size_t i : {1u, 2u, 4u, 5u})
        EXPECT_EQ(q.tubi[i], 0) << "pipe " << i;
    std::array<double, 26> attesi{};
    for (size_t i : {0u, 2u, 4u, 8u, 10u, 21u, 24u})
        attesi[i] = 1;
    attesi[12] = 2;
    attesi[15] = 2;
    EXPECT_EQ(q.raccordi, attesi);
}

// The rules' cases: the worked example's neighbours, a single ramp with
// room for the design nozzles and without, the net-height limit of a ramp
// (205 mm: 205 / 410 rounds to one ramp, 204 to none) and a single ramp too
// narrow for a nozzle.
TEST(UgelliSet, RulesEdgeCases) {
    struct Caso {
        int B, H;
        bool valido;
        int tipo, N, rampe, perRampa, portata, dist;
    };
    const Caso casi[] = {
        // 900 mm high, 1500 wide: A 1.35, F 1742.89, N 8 of 210, 2 ramps of 4.
        {1500, 900, true, 210, 8, 2, 4, 1680, 450},
        // 025 size: N 5 of 70 on one ramp, B / N = 128 < 140: round(640 / 140 - 1) = 4.
        {640, 440, true, 70, 5, 1, 4, 280, 440},
        // 050 size: N 3 of 210 on one ramp, B / N = 313 >= 140 keeps them.
        {940, 600, true, 210, 3, 1, 3, 630, 600},
        // 200 size: 1210 high (>= 1000: / 450) gives 3 ramps; N 14: 5 per ramp.
        {1840, 1210, true, 210, 14, 3, 5, 3150, 403},
        {1000, 205, true, 70, 4, 1, 4, 280, 205},
        {1000, 204, false, 70, 4, 0, 0, 0, 0},
        {200, 600, false, 70, 2, 1, 0, 0, 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.B << " x " << c.H);
        const SetUgelli s = DimensionaUgelli(c.B, c.H);
        EXPECT_EQ(s.valido, c.valido);
        EXPECT_EQ(s.tipoUgello, c.tipo);
        EXPECT_EQ(s.numeroUgelli, c.N);
        EXPECT_EQ(s.nRampe, c.rampe);
        EXPECT_EQ(s.nUgelli, c.perRampa);
        EXPECT_EQ(s.portata, c.portata);
        EXPECT_EQ(s.distRampe, c.dist);
        EXPECT_TRUE(std::isfinite(s.portataProgetto));
    }
}

// The pump is the first row reaching the flow; 18000 l/h is the last a
// pump serves, 18000.5 is refused whatever the table holds.
TEST_F(UgelliCatalogo, PumpChoiceAtItsLimits) {
    struct Caso {
        double portata;
        int pompa; // 0: none
    };
    const Caso casi[] = {{280, 1},   {800, 1},     {801, 2},   {2000, 2},        {3150, 3},
                         {18000, 4}, {18000.5, 0}, {18480, 0}, {std::nan(""), 0}};
    for (const Caso& c : casi) {
        infoPompaUgelli p;
        p.IdPompa = -7;
        const bool ok = LeggiPompaUgelli(theCatalogoSezioni().Macchine(), c.portata, p);
        EXPECT_EQ(ok, c.pompa != 0) << c.portata;
        EXPECT_EQ(p.IdPompa, c.pompa != 0 ? c.pompa : -7) << c.portata << ": a refusal leaves the record";
    }
}

TEST(UgelliSet, PumpFrameClassesByFlow) {
    const std::pair<double, std::pair<int, int>> casi[] = {
        {0, {0, 0}},          {-5, {0, 0}},          {1, {300, 400}},    {420, {300, 400}},
        {421, {400, 500}},    {1680, {500, 750}},    {5100, {750, 950}}, {9500, {950, 1400}},
        {9501, {1000, 2500}}, {90000, {1000, 2500}}, {90000.5, {0, 0}},
    };
    for (const auto& [q, t] : casi) {
        const TelaioPompa r = TelaioPompaUgelli(q);
        EXPECT_EQ(std::make_pair(r.lunghezza, r.larghezza), t) << q;
    }
}

QString riga(const char* nome, const auto& valori) {
    QStringList v;
    for (size_t i = 0; i < valori.size(); ++i)
        if (valori[i] != 0) v << QStringLiteral("%1=%2").arg(i).arg(QString::number(valori[i], 'f', 4));
    return QStringLiteral("  %1: %2\n").arg(QLatin1String(nome), v.join(QLatin1Char(' ')));
}

// Sets, pumps and quantities of the demo sizes' passages and of passages
// at the rules' bounds, with and without pump.
TEST_F(UgelliCatalogo, NozzleSetsOfATableOfPassagesGolden) {
    const std::pair<int, int> passaggi[] = {{640, 440},   {940, 600},   {1340, 840}, {1840, 1210},
                                            {1500, 900},  {1000, 205},  {1000, 204}, {200, 600},
                                            {2400, 1600}, {3000, 2500}, {4200, 3500}};
    QByteArray out;
    for (const auto& [B, H] : passaggi) {
        const SetUgelli s = DimensionaUgelli(B, H);
        out +=
            QStringLiteral("%1 x %2: area %3 m2, design %4 l/h, nozzle %5, N %6, ramps %7 x %8, spacing %9, "
                           "flow %10 l/h\n")
                .arg(B)
                .arg(H)
                .arg(s.area, 0, 'f', 4)
                .arg(s.portataProgetto, 0, 'f', 2)
                .arg(s.tipoUgello)
                .arg(s.numeroUgelli)
                .arg(s.nRampe)
                .arg(s.nUgelli)
                .arg(s.distRampe)
                .arg(s.portata)
                .toUtf8();
        if (!s.valido) {
            out += "  no nozzle set\n";
            continue;
        }
        infoPompaUgelli p;
        if (!LeggiPompaUgelli(theCatalogoSezioni().Macchine(), s.portata, p)) {
            out += "  no pump\n";
            continue;
        }
        const TelaioPompa t = TelaioPompaUgelli(s.portata);
        out +=
            QStringLiteral("  pump %1 (%2), outlet %3, feed %4, manifold %5, float valve %6, frame %7 x %8\n")
                .arg(p.IdPompa)
                .arg(p.Codice, p.Mandata, p.Rampe, p.Collettore)
                .arg(s.tipoGall)
                .arg(t.lunghezza)
                .arg(t.larghezza)
                .toUtf8();
        for (bool pompa : {true, false}) {
            const QuantitaUgelli q = CalcolaQuantitaUgelli(s, p, B, pompa);
            out += pompa ? "  with pump\n" : "  to waste\n";
            out += riga("hoses", q.manicotti).toUtf8();
            out += riga("pipes", q.tubi).toUtf8();
            out += riga("fittings", q.raccordi).toUtf8();
        }
    }
    EXPECT_TRUE(matchesGolden(out, QStringLiteral("tests/sections/humidifiers/pac/golden/nozzle_sets.txt")));
}

} // namespace
} // namespace zantest
