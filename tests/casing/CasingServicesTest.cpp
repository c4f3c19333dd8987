#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zan;

// The outer sizes less the wall allowance (50 mm with panel code 1, 84 with
// code 2), truncated; a size the field cannot hold leaves it as it was.
TEST(CasingServices, SizeSettersFromOuterSizes) {
    COffer o;
    o.SpessorePannelli = 1;
    o.SetAltezzaConPareti(1850.9);
    o.SetBaseConPareti(1250.2);
    EXPECT_EQ(o.SetAltezzaRipConPareti(1050.5), 1000);
    o.SetBaseRipConPareti(950);
    EXPECT_EQ(o.Altezza, 1800);
    EXPECT_EQ(o.Base, 1200);
    EXPECT_EQ(o.AltezzaRip, 1000);
    EXPECT_EQ(o.Baserip, 900);
    o.SpessorePannelli = 2;
    o.SetAltezzaConPareti(1884);
    EXPECT_EQ(o.Altezza, 1800);
    for (double bad : {std::nan(""), 1e9, -1e9, std::numeric_limits<double>::infinity()}) {
        o.SetAltezzaConPareti(bad);
        o.SetBaseConPareti(bad);
        EXPECT_EQ(o.SetAltezzaRipConPareti(bad), 1000);
        o.SetBaseRipConPareti(bad);
        EXPECT_EQ(o.Altezza, 1800);
        EXPECT_EQ(o.Base, 1200);
        EXPECT_EQ(o.Baserip, 900);
    }
}

TEST(CasingServices, SizesFromAStoredModule) {
    struct Case {
        bool memorizzati, flag;
        int tipo;
        short altezza, altezzaRip, base;
    } cases[] = {
        {false, false, 0, 1, 2, 3},         // stored modules not used: nothing
        {true, false, 0, 1500, 1400, 1300}, // flag clear: every size
        {true, true, 0, 1, 2, 1300},        // flag set: the width only
        {true, true, 3, 1500, 1400, 1300},  // kind 3: every size
    };
    for (const Case& c : cases) {
        COffer o;
        o.UsaModuliMemorizzati = c.memorizzati;
        o.Altezza = 1;
        o.AltezzaRip = 2;
        o.Base = 3;
        o.SetDimensioniDaModulo(c.flag, c.tipo, 1500.7, 1400.2, 1300.9);
        EXPECT_EQ(o.Altezza, c.altezza);
        EXPECT_EQ(o.AltezzaRip, c.altezzaRip);
        EXPECT_EQ(o.Base, c.base);
    }
}

TEST(CasingServices, SeriesPanelCode) {
    COffer o;
    o.Serie = 1;
    o.SpessorePannelli = 1;
    EXPECT_EQ(o.GetCodicePannelloSerie(), "PANN-4025");
    o.Serie = 4;
    o.SpessorePannelli = 5;
    EXPECT_EQ(o.GetCodicePannelloSerie(), "PANN-TT6046");
    ASSERT_TRUE(SetLineaProdotto(2));
    EXPECT_EQ(o.GetCodicePannelloSerie(), "PANN");
    SetLineaProdotto(1);
}

TEST(CasingServices, DoubleSheetThickness) {
    struct Case {
        double t;
        int m;
        double atteso;
    } cases[] = {{-1, 2, 4.0}, {-1, 1, 3.0}, {-1, 5, 3.0}, {1.2, 2, 2.4}, {0, 1, 0}};
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(COffer::GetDoppioSpessoreLamiera(c.t, c.m), c.atteso) << c.t << " " << c.m;
}

TEST(CasingServices, DrainPanHeightByExecutionAndSeries) {
    struct Case {
        short esecuzione, serie;
        double h;
    } cases[] = {{1, 1, 25}, {1, 3, 25}, {1, 4, 46},  {1, 5, 46}, {1, 0, 46},
                 {0, 1, 80}, {0, 3, 80}, {2, 4, 100}, {0, 7, 100}};
    for (const Case& c : cases) {
        COffer o;
        o.ESECUZIONE = c.esecuzione;
        o.Serie = c.serie;
        EXPECT_EQ(o.GetAltezzaBacinella(), c.h) << c.esecuzione << " " << c.serie;
    }
}

TEST(CasingServices, PlaceholderMaterialsResolveToTheUnitMaterials) {
    COffer o;
    o.MatInterno = 3;
    o.MatEsterno = 4;
    double t = 1;
    int m = -5;
    EXPECT_EQ(o.RisolviLamiera(t, m), 3);
    m = -4;
    EXPECT_EQ(o.RisolviLamiera(t, m), 4);
}

namespace {

// Upper plenum, lower plenum, the return split (a mixing box's partner box,
// lower), a lower plenum and an upper plenum.
struct Quadrants : ::testing::Test {
    void SetUp() override {
        const unsigned tipi[] = {SezPlenum, SezPlenum, SezCameraMiscela3, SezPlenum, SezPlenum};
        const bool sopra[] = {true, false, false, false, true};
        for (int i = 0; i < 5; ++i) {
            s[i] = o.AddSezione(tipi[i], -1);
            ASSERT_NE(s[i], nullptr);
            s[i]->OnTop = sopra[i];
        }
        o.UpdatePosizioniSezioni(false);
        ASSERT_EQ(o.PosRipresa, 2);
    }
    COffer o;
    CBaseSect* s[5] = {};
};

} // namespace

TEST_F(Quadrants, ByDeckAndRunAroundTheSplit) {
    const short attesi[] = {2, 0, 1, 1, 3};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(o.GetQuadranteSezione(s[i]), attesi[i]) << i;
    COffer altra;
    CBaseSect* fuori = altra.AddSezione(SezPlenum, -1);
    EXPECT_EQ(o.GetQuadranteSezione(fuori), -1);
    EXPECT_EQ(o.GetQuadranteSezione(nullptr), -1);
}

TEST_F(Quadrants, AVerticalUnitByPlaceAgainstTheSplit) {
    o.Verticale = true;
    const short attesi[] = {3, 3, 3, 1, 1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(o.GetQuadranteSezione(s[i]), attesi[i]) << i;
    EXPECT_EQ(o.GetQuadranteSezione(nullptr), -1);
}

TEST_F(Quadrants, WithoutASplitOrWithAReturnLine) {
    // A return line (upper sections, the split section not a split kind).
    o.PosRipresa = 3;
    ASSERT_TRUE(o.HasRipresa());
    const short attesi[] = {2, 0, 0, 0, 2};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(o.GetQuadranteSezione(s[i]), attesi[i]) << i;
    // No upper section and no split.
    for (CBaseSect* x : s)
        x->OnTop = 0;
    o.RemoveSezione(2);
    o.UpdatePosizioniSezioni(false);
    ASSERT_EQ(o.PosRipresa, -1);
    ASSERT_FALSE(o.HasRipresa());
    EXPECT_EQ(o.GetQuadranteSezione(s[0]), 0);
}

// A lower module takes part when it carries the flag after LatoRipresa in
// the module record (FlagPrimaSezione); LatoRipresa alone does not count.
TEST(CasingServices, MixingBoxModuleTest) {
    struct Case {
        bool sovrapposta;
        int lato;
        bool sopra, flagPrima, conRipresa;
        int tipoModulo;
        double somma;
        bool miscelaAlta, atteso;
    } cases[] = {
        {true, 1, true, false, false, 0, 0, false, true},   {true, 3, false, true, false, 0, 0, false, true},
        {false, 1, true, false, false, 0, 0, false, false}, // not stacked from a position
        {true, 0, true, false, false, 0, 0, false, false},  // side 0
        {true, 2, true, false, false, 0, 0, false, false},  // side 2
        {true, 1, false, false, false, 0, 0, false, false}, // lower, not on the return side
        {true, 1, true, false, true, 0, 5, true, true},     // the split module with a tall mixing box
        {true, 1, true, false, true, 0, 5, false, false},   {true, 1, true, false, true, 1, 5, true, false},
        {true, 1, true, false, true, 0, 0, true, false},
    };
    // A lower module on the return side without the flag.
    {
        COffer o;
        o.PosSovrapposta = 0;
        o.Sovrapposta = true;
        infoPannelliSezione m;
        m.LatoRipresa = 1;
        EXPECT_FALSE(o.CheckModuloMiscelaVerticale(m, 1));
    }
    for (const Case& c : cases) {
        COffer o;
        CBaseSect* s = o.AddSezione(SezCameraMiscela3, -1);
        ASSERT_NE(s, nullptr);
        o.UpdatePosizioniSezioni(false);
        o.Verticale = true;
        o.AltezzaMaxMonoblocco = 2600;
        o.AltezzaMacchina = c.miscelaAlta ? 3200 : 2600;
        o.PosSovrapposta = c.sovrapposta ? 0 : -1;
        o.Sovrapposta = true;
        infoPannelliSezione m;
        m.OnTopModulo = c.sopra;
        m.FlagPrimaSezione = c.flagPrima;
        m.ConSezioneRipresa = c.conRipresa;
        m.TipoModulo = c.tipoModulo;
        m.SommaSezioni = c.somma;
        EXPECT_EQ(o.CheckModuloMiscelaVerticale(m, c.lato), c.atteso)
            << c.sovrapposta << c.lato << c.sopra << c.flagPrima << c.conRipresa << c.tipoModulo << c.somma
            << c.miscelaAlta;
    }
}

// The answers fixed for the drawing and production views.
TEST(CasingServices, FixedAnswers) {
    COffer o;
    EXPECT_FALSE(COffer::IsFalso());
    EXPECT_EQ(o.GetOffsetQuota(1, 2, 3), 0.0);
    EXPECT_EQ(COffer::GetOffsetDisegnoProduzione(), 0.0);
    EXPECT_EQ(COffer::GetZeroReale(), 0.0);
    EXPECT_FALSE(COffer::IsFlagDisegnoModulo());
    EXPECT_EQ(o.GetProfiloSerieUnita(), o.GetProfiloSerie(-1));
}
