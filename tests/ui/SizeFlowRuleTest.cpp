// The size search's check of the air flow, without a window: a flow below 0
// and a flow beyond every size of the series are refused, 0 asks for no
// size, and a refused flow proposes no size.
#include "tests/support/DemoCatalogue.h"
#include "ui/SizeSelection.h"

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;
using namespace zan::selezione;

// The passages of the demo series, as the machines table gives them.
std::vector<RigaMacchina> serieDemo() {
    std::vector<RigaMacchina> righe;
    for (const demo::Size& z : demo::kSizes) {
        RigaMacchina m;
        m.id = z.idMacchina;
        m.numero = short(z.idMacchina);
        m.sigla = QString::fromLatin1(z.numero.data(), qsizetype(z.numero.size()));
        m.b1 = z.base1;
        m.h1 = z.alt1;
        righe.push_back(m);
    }
    return righe;
}

int righePiene(const Finestra& f) {
    return int(std::count_if(f.begin(), f.end(), [](const auto& c) { return c.has_value(); }));
}

TEST(SizeFlowRule, NegativeAndOutOfRangeFlowsAreRefusedAndProposeNoSize) {
    const std::vector<RigaMacchina> righe = serieDemo();
    const RigaMacchina& grande = righe.back(); // 1840 x 1210 mm: 2.2264 m²
    struct Case {
        const char* what;
        int portata;
        double velMax;
        ControlloPortata::Esito esito;
        int righe; // rows the search fills
    } cases[] = {
        {"0 asks for no size", 0, 2.0, ControlloPortata::Nulla, 0},
        {"a negative flow", -5000, 2.0, ControlloPortata::Negativa, 0},
        {"one m³/h below 0", -1, 2.0, ControlloPortata::Negativa, 0},
        {"a flow the largest size takes", 16000, 2.0, ControlloPortata::Valida, 3},
        {"above every size at the maximum", 20000, 2.0, ControlloPortata::OltreGamma, 0},
        {"ten million m³/h", 10000000, 2.0, ControlloPortata::OltreGamma, 0},
        {"taken when the maximum allows it", 20000, 2.5, ControlloPortata::Valida, 3},
        {"no maximum takes no flow", 1000, 0.0, ControlloPortata::OltreGamma, 0},
    };
    for (const Case& c : cases) {
        const ControlloPortata r = ControllaPortata(righe, c.portata, c.velMax);
        EXPECT_EQ(r.esito, c.esito) << c.what;
        EXPECT_EQ(r.Rifiutata(),
                  c.esito == ControlloPortata::Negativa || c.esito == ControlloPortata::OltreGamma)
            << c.what;
        EXPECT_EQ(righePiene(CercaGrandezze(righe, c.portata, c.velMax, QStringLiteral("ZHA"), QString())),
                  c.righe)
            << c.what;
        if (c.esito == ControlloPortata::OltreGamma) {
            ASSERT_TRUE(r.massima) << c.what;
            EXPECT_EQ(r.massima->id, grande.id) << c.what;
        }
    }
}

// The largest flow the refusal names is the boundary: it is taken, one m³/h
// more is not. Velocities count as the grid shows them, to two decimals.
TEST(SizeFlowRule, TheLargestFlowNamedIsTheBoundaryOfTheRange) {
    const std::vector<RigaMacchina> righe = serieDemo();
    for (const double velMax : {1.0, 2.0, 2.5, 3.74}) {
        const ControlloPortata r = ControllaPortata(righe, 10000000, velMax);
        ASSERT_EQ(r.esito, ControlloPortata::OltreGamma) << velMax;
        EXPECT_GT(r.portataMassima, 0) << velMax;
        EXPECT_EQ(ControllaPortata(righe, r.portataMassima, velMax).esito, ControlloPortata::Valida)
            << velMax;
        EXPECT_EQ(ControllaPortata(righe, r.portataMassima + 1, velMax).esito, ControlloPortata::OltreGamma)
            << velMax;
    }
    // 2.2264 m² at what the grid shows as 2.00 m/s (below 2.005): 16070 m³/h.
    EXPECT_EQ(ControllaPortata(righe, 20000, 2.0).portataMassima, 16070);
}

// A unit sized on its largest size above the maximum keeps the velocity the
// grid showed as its maximum; opening the wizard again on the same flow is
// not refused and finds the size again (row 3, the last machine read).
TEST(SizeFlowRule, TheStoredVelocityOfTheLargestSizeTakesItsOwnFlow) {
    const std::vector<RigaMacchina> righe = serieDemo();
    const int portata = 30000; // 3.7432 m/s through the largest passage, shown 3.74
    const Finestra prima = CercaGrandezze(righe, portata, 4.0, QStringLiteral("ZHA"), QString());
    ASSERT_TRUE(prima[2]);
    const double velgas = prima[2]->velocita;
    EXPECT_DOUBLE_EQ(velgas, 3.74);
    EXPECT_EQ(ControllaPortata(righe, portata, velgas).esito, ControlloPortata::Valida);
    const Finestra dopo = CercaGrandezze(righe, portata, velgas, QStringLiteral("ZHA"), QString());
    EXPECT_EQ(RigaDellaMacchina(dopo, righe.back().id), 3);
}

TEST(SizeFlowRule, ASeriesWithoutPassagesRefusesNothingAndProposesNothing) {
    RigaMacchina senza;
    senza.id = 1;
    const std::vector<RigaMacchina> righe{senza};
    EXPECT_EQ(ControllaPortata({}, 5000, 2.0).esito, ControlloPortata::Valida);
    EXPECT_EQ(ControllaPortata(righe, 5000, 2.0).esito, ControlloPortata::Valida);
    EXPECT_EQ(righePiene(CercaGrandezze(righe, 5000, 2.0, QStringLiteral("ZHA"), QString())), 0);
    EXPECT_EQ(ControllaPortata({}, -3, 2.0).esito, ControlloPortata::Negativa) << "below 0 needs no series";
}

} // namespace
} // namespace zantest
