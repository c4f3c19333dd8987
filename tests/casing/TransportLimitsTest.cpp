// The transport limits of a unit: the values of a fresh unit, and the limits
// and module length a loaded unit row takes from its own transport kind.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"

#include "../sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

struct Limiti {
    int monoblocco, trasporto, soglia, stretto, largo, massimo;
};

Limiti Di(const COffer& o) {
    return {o.AltezzaMaxMonoblocco,      o.AltezzaMaxTrasporto,     o.LarghezzaSogliaModulo,
            o.LunghezzaMaxModuloStretto, o.LunghezzaMaxModuloLargo, o.LunghezzaMaxModulo};
}

void ExpectLimiti(const Limiti& a, const Limiti& b, const std::string& caso) {
    EXPECT_EQ(a.monoblocco, b.monoblocco) << caso;
    EXPECT_EQ(a.trasporto, b.trasporto) << caso;
    EXPECT_EQ(a.soglia, b.soglia) << caso;
    EXPECT_EQ(a.stretto, b.stretto) << caso;
    EXPECT_EQ(a.largo, b.largo) << caso;
    EXPECT_EQ(a.massimo, b.massimo) << caso;
}

using Caricamento = zantest::ModelFixture;

} // namespace

// A fresh unit, and one reset again after its limits changed, has the
// limits of transport kind 1 of its product line and no module length yet.
TEST(TransportLimits, AFreshUnit) {
    struct Case {
        int linea;
        Limiti atteso;
    } cases[] = {{1, {2600, 2600, 2250, 6000, 2400, -1}}, {2, {2400, 2600, 2250, 0, 0, -1}}};
    for (const Case& c : cases) {
        SetLineaProdotto(c.linea);
        COffer o;
        ExpectLimiti(Di(o), c.atteso, "fresh, line " + std::to_string(c.linea));
        o.SetLimitiModuli(2);
        o.LunghezzaMaxModulo = 5800;
        o.InitMacchina(true);
        ExpectLimiti(Di(o), c.atteso, "reset, line " + std::to_string(c.linea));
    }
    SetLineaProdotto(1);
}

// Loading a unit row sets the limits of the row's transport kind before the
// module length is chosen from them: a supply width between the two kinds'
// thresholds takes the narrow length in kind 1 and the wide one in kind 2.
TEST_F(Caricamento, ALoadedUnitRowTakesTheLimitsOfItsTransportKind) {
    struct Case {
        short tipo;
        int larghezza; // outer supply width: Base + the wall allowance
        Limiti atteso;
    } cases[] = {
        {1, 2100, {2600, 2600, 2250, 6000, 2400, 6000}}, {2, 2100, {2350, 2350, 2050, 5800, 2200, 2200}},
        {2, 2050, {2350, 2350, 2050, 5800, 2200, 5800}}, {1, 2300, {2600, 2600, 2250, 6000, 2400, 2400}},
        {3, 1500, {2350, 2350, 2050, 5800, 2200, 5800}},
    };
    for (const Case& c : cases) {
        COffer o;
        o.SetDatabases(&offerte_, nullptr, nullptr);
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, 1, 7, &why)) << why.toStdString();
        o.TIPOTRASPORTO = c.tipo;
        o.Base = short(c.larghezza - o.GetSpessorePareti(-1));
        ASSERT_TRUE(o.SaveOfferta());
        COffer l;
        l.SetDatabases(&offerte_, nullptr, nullptr);
        l.TestMode = true;
        ASSERT_TRUE(l.LoadRigaOfferta(o.IDOfferRighe));
        ASSERT_EQ(l.Base, o.Base);
        ExpectLimiti(Di(l), c.atteso,
                     "kind " + std::to_string(c.tipo) + ", width " + std::to_string(c.larghezza));
    }
}
