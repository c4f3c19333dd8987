// The panel list rebuilt from the walls with the panels' screws, weights,
// minutes and entries per module, the panel areas by code, the panels of
// the sheet-only walls per module and the panel names.
#include "casing/ModuleRecords.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

svilPann Pannello(double x, double y, const char* codice = "5-1-1-1") {
    svilPann p;
    p.x = p.lucex = x;
    p.y = p.lucey = y;
    p.area = x * y / 1e6;
    p.codice = QString::fromLatin1(codice);
    return p;
}

class SheetOnlyPanels : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        Componi(o_, {{10, 500}, {10, 500}});
        o_.ComponentiStruttura[4].Codice = QStringLiteral("PANNELLO");
        o_.ComponentiStruttura[4].Prezzo = DoubleToCurrency(10.0);
        for (int i = 0; i < 2; ++i) {
            infoPannelliSezione m;
            m.PesoModulo = 100;
            for (unsigned char& c : m.LatiChiusi)
                c = 0;
            o_.Moduli.push_back(m);
        }
    }
    COffer o_;
};

// Three panels on a wall not closed by sheet: 30 screws in the module's
// weight and its screw entry, no sheet weight; a panel of 1000 x 2000 on a
// sheet-only wall adds its area times the component's 9.8 kg/m2.
TEST_F(SheetOnlyPanels, ScrewsAndSheetWeight) {
    auto& parete = o_.Moduli[0].Pareti[1].Sviluppi;
    for (int i = 0; i < 3; ++i)
        parete.push_back(Pannello(600, 900));
    svilPann vuoto = Pannello(600, 900);
    vuoto.bEmpty = true;
    parete.push_back(vuoto);
    o_.Moduli[1].LatiChiusi[3] = 1;
    o_.Moduli[1].Pareti[3].Sviluppi.push_back(Pannello(1000, 2000));

    o_.SetPannelliSoloLamiera();
    const auto vite = theCatalogoSezioni().FindPrezzo(QStringLiteral("VITEAP4,8X19"));
    ASSERT_TRUE(vite);
    const infoPannelliSezione& m0 = o_.Moduli[0];
    EXPECT_EQ(m0.PesoSoloLamiera, 0);
    EXPECT_NEAR(m0.PesoModulo, 100 + 30 * vite->peso, 1e-12);
    EXPECT_EQ(m0.ComponentiStruttura[12].Quantita, 30);
    EXPECT_EQ(m0.ComponentiStruttura[12].Codice, QStringLiteral("VITEAP4,8X19"));
    EXPECT_EQ(m0.ComponentiStruttura[12].Prezzo2, DoubleToCurrency(CurrencyToDouble(vite->prezzo) * 30));
    // The panel entry holds the module's panel area, priced per m2.
    EXPECT_NEAR(m0.ComponentiStruttura[4].Quantita, 3 * 0.54, 1e-12);
    EXPECT_EQ(m0.ComponentiStruttura[4].UnitaMisura, QStringLiteral("MQ"));
    EXPECT_EQ(m0.ComponentiStruttura[4].Prezzo2, DoubleToCurrency(16.2));

    const infoPannelliSezione& m1 = o_.Moduli[1];
    EXPECT_NEAR(m1.PesoSoloLamiera, 2 * 9.8, 1e-12);
    EXPECT_NEAR(m1.PesoModulo, 100 + 2 * 9.8 + 10 * vite->peso, 1e-12);
    EXPECT_TRUE(o_.GetComponentiMancanti().isEmpty());
}

// A second run (the production views run the step alone) gives the same
// weights, minutes and lists.
TEST_F(SheetOnlyPanels, RunningTwiceGivesTheSame) {
    o_.Moduli[0].LatiChiusi[1] = 1;
    o_.Moduli[0].Pareti[1].Sviluppi = {Pannello(600, 900, ""), Pannello(600, 900, "")};
    o_.Moduli[1].Pareti[0].Sviluppi = {Pannello(800, 900)};
    o_.SetPannelliSoloLamiera();
    const double peso0 = o_.Moduli[0].PesoModulo, peso1 = o_.Moduli[1].PesoModulo;
    const auto minuti = o_.Moduli[0].MinutiCentroCosto;
    // PANNELLO, the standard panel code of the blank panels: cost centre 3.
    EXPECT_GT(minuti[2], 0);
    const std::size_t aree = o_.ProfiliDimensioni.size(), perModulo = o_.PannelliSoloLamieraModulo.size();
    o_.SetPannelliSoloLamiera();
    EXPECT_EQ(o_.Moduli[0].PesoModulo, peso0);
    EXPECT_EQ(o_.Moduli[1].PesoModulo, peso1);
    EXPECT_EQ(o_.Moduli[0].MinutiCentroCosto, minuti);
    EXPECT_EQ(o_.ProfiliDimensioni.size(), aree);
    EXPECT_EQ(o_.PannelliSoloLamieraModulo.size(), perModulo);
    EXPECT_EQ(o_.Pannelli.size(), 2u);
}

// The areas by code and per module: equal panels of two faces count each
// face's own panels; only the sheet-only walls are listed per module; the
// panels are named in wall order.
TEST_F(SheetOnlyPanels, AreasByCodeAndPerModule) {
    o_.Moduli[0].LatiChiusi[1] = o_.Moduli[0].LatiChiusi[3] = 1;
    o_.Moduli[0].Pareti[1].Sviluppi = {Pannello(1000, 1000), Pannello(1000, 1000)};
    o_.Moduli[0].Pareti[3].Sviluppi = {Pannello(1000, 1000)};
    o_.Moduli[1].Pareti[0].Sviluppi = {Pannello(1000, 1000), Pannello(500, 1000, "5-1-2-1")};
    o_.SetPannelliSoloLamiera();

    ASSERT_EQ(o_.ProfiliDimensioni.size(), 2u);
    EXPECT_EQ(o_.ProfiliDimensioni[0].Tipo, 5);
    EXPECT_EQ(o_.ProfiliDimensioni[0].Codice, QStringLiteral("5-1-1-1"));
    EXPECT_EQ(o_.ProfiliDimensioni[0].Conta, 4);
    EXPECT_NEAR(o_.ProfiliDimensioni[0].Valore, 4.0, 1e-12);
    EXPECT_EQ(o_.ProfiliDimensioni[0].Valori[0], 1); // first face "1B"
    EXPECT_NEAR(o_.ProfiliDimensioni[1].Valore, 0.5, 1e-12);

    ASSERT_EQ(o_.PannelliSoloLamieraModulo.size(), 1u);
    const ProfiliDim& e = o_.PannelliSoloLamieraModulo[0];
    EXPECT_EQ(e.Codice, QStringLiteral("5-1-1-1"));
    EXPECT_EQ(e.Moduli[0].modulo, 0);
    EXPECT_NEAR(e.Valore, 3.0, 1e-12);

    EXPECT_EQ(o_.Moduli[0].Pareti[1].Sviluppi[0].nome, QStringLiteral("PANN-1"));
    EXPECT_EQ(o_.Moduli[0].Pareti[3].Sviluppi[0].nome, QStringLiteral("PANN-3"));
    EXPECT_EQ(o_.Moduli[1].Pareti[0].Sviluppi[1].nome, QStringLiteral("PANN-5"));
}

// A unit without modules leaves every list empty.
TEST_F(SheetOnlyPanels, NoModulesNoPanels) {
    o_.Moduli.clear();
    o_.Pannelli.resize(3);
    o_.SetPannelliSoloLamiera();
    EXPECT_TRUE(o_.Pannelli.empty());
    EXPECT_TRUE(o_.ProfiliDimensioni.empty());
    EXPECT_TRUE(o_.PannelliSoloLamieraModulo.empty());
}

} // namespace
