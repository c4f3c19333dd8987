// The module lists of the demo units and of the unit shapes the split
// treats apart, compared with golden dumps; each drawn as a picture of its
// modules (side view at PosX/PosZ with their sizes and the dividing
// profiles of their walls) into the test's picture folder.
#include "casing/CasingDump.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/TestSupport.h"

#include "../offer/ScopedConfigNumbers.h"
#include "../sections/ModelFixture.h"
#include "FixedSections.h"
#include "ModuleDrawing.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The split twice gives the same dump; the boundary rules agree with it.
void Verifica(COffer& o, const QString& nome) {
    const short base = o.Base, altezza = o.Altezza, altezzaRip = o.AltezzaRip;
    const int ispezione = o.latoispezione, attacchi = o.latoattacchi;
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    const QString dump = DumpModuli(o);
    ASSERT_TRUE(o.DividiInModuli());
    EXPECT_EQ(DumpModuli(o), dump) << "the split run twice";
    EXPECT_EQ(o.Base, base);
    EXPECT_EQ(o.Altezza, altezza);
    EXPECT_EQ(o.AltezzaRip, altezzaRip);
    EXPECT_EQ(o.latoispezione, ispezione);
    EXPECT_EQ(o.latoattacchi, attacchi);
    EXPECT_TRUE(matchesGolden(dump.toUtf8(), QStringLiteral("tests/casing/golden/%1.txt").arg(nome)));
    Disegna(o, nome);
}

// Every module's first section starts a module and its last ends one.
void VerificaConfini(const COffer& o) {
    for (const infoPannelliSezione& m : o.Moduli) {
        if (m.Sezioni.empty()) continue;
        EXPECT_TRUE(m.Sezioni.front()->IsInizioModulo()) << m.Sezioni.front()->Posizione;
        EXPECT_TRUE(m.Sezioni.back()->IsFineModulo()) << m.Sezioni.back()->Posizione;
    }
}

class DemoModules : public ModelFixture {
protected:
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}, {"TIPO3SERRORIZ", 1}};
};

class ShapeModules : public ::testing::Test {
protected:
    void SetUp() override { SetLineaProdotto(1); }
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2},
                                {"MAXLENMODULO2", 6000},
                                {"ALTMONOBLOCCO", 2600},
                                {"ALTMONOBLOCCO2", 2400}};
};

} // namespace

TEST_F(DemoModules, SingleDeck) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 7, &why)) << why.toStdString();
    Verifica(o, QStringLiteral("demo_single_deck"));
    VerificaConfini(o);
}

TEST_F(DemoModules, TwelveSections) {
    COffer o;
    o.TestMode = true;
    QString why;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 12, &why)) << why.toStdString();
    Verifica(o, QStringLiteral("demo_twelve_sections"));
    VerificaConfini(o);
}

// The headless run's printing: the module list, or why there is none.
TEST_F(DemoModules, PrintedModuleList) {
    COffer o;
    o.TestMode = true;
    ASSERT_TRUE(BuildDemoUnit(o, 1, 7));
    QString text;
    QTextStream out(&text);
    EXPECT_EQ(PrintModuliUnita(o, out), 0);
    out.flush();
    EXPECT_EQ(text, DumpModuli(o));
    COffer vuota;
    vuota.TestMode = true;
    QString t2;
    QTextStream out2(&t2);
    EXPECT_EQ(PrintModuliUnita(vuota, out2), 1);
    out2.flush();
    EXPECT_TRUE(t2.startsWith(QStringLiteral("No transport modules: ")));
}

// The return line on the upper deck, not stacked, joined by junctions.
TEST_F(ShapeModules, ReturnSplitOnAnUpperDeck) {
    COffer o;
    Componi(o, {{-SezPlenumVuoto, 300},
                {-SezFiltroCella, 200},
                {-SezVentilatore, 1000},
                {SezCameraMiscela3, 900},
                {SezGiunzione, 100},
                {SezFiltroTasca, 700},
                {SezBatteriaFredda, 600},
                {SezGiunzione, 100},
                {SezVentilatore, 1000},
                {SezPlenum, 500}});
    Verifica(o, QStringLiteral("return_split_upper_deck"));
}

// A stacked unit: the return line on top, the mixing box at the split.
TEST_F(ShapeModules, Stacked) {
    COffer o;
    o.Verticale = true;
    Componi(o, {{SezPlenumVuoto, 300},
                {SezFiltroCella, 200},
                {SezVentilatore, 1000},
                {SezCameraMiscela3, 900},
                {SezFiltroTasca, 700},
                {SezBatteriaFredda, 600},
                {SezVentilatore, 1000},
                {SezPlenum, 500}});
    Verifica(o, QStringLiteral("stacked"));
}

// Stacked from a position: from the third section on the unit continues on top.
TEST_F(ShapeModules, StackedFromAPosition) {
    COffer o;
    Componi(o, {{SezPlenumVuoto, 300},
                {SezFiltroCella, 200},
                {SezPlenum, 500},
                {SezBatteriaFredda, 600},
                {SezVentilatore, 1000},
                {SezPlenum, 500}});
    o.PosSovrapposta = 2;
    o.Sovrapposta = true;
    o.SovrappostaSospesa = false;
    ASSERT_TRUE(o.IsSovrappostaDaPos());
    Verifica(o, QStringLiteral("stacked_from_a_position"));
}

// Construction kind 1: one module, or two when the unit is too long.
TEST_F(ShapeModules, ConstructionKindOne) {
    struct Case {
        const char* nome;
        std::vector<Tipo> tipi;
        size_t moduli;
    } cases[] = {
        {"kind1_monoblock",
         {{-SezPlenumVuoto, 300},
          {-SezVentilatore, 1000},
          {SezCameraMiscela3, 900},
          {SezBatteriaFredda, 600},
          {SezVentilatore, 1000}},
         1},
        {"kind1_too_long",
         {{-SezPlenumVuoto, 3000},
          {-SezVentilatore, 1000},
          {SezCameraMiscela3, 900},
          {SezBatteriaFredda, 2600},
          {SezVentilatore, 1000}},
         2},
    };
    for (const Case& c : cases) {
        COffer o;
        o.TipoCostruzione = 1;
        Componi(o, c.tipi);
        Verifica(o, QString::fromLatin1(c.nome));
        EXPECT_EQ(o.Moduli.size(), c.moduli) << c.nome;
    }
}

// A compartment along the unit beside the coils and the steam humidifier,
// its door in front of the humidifier.
TEST_F(ShapeModules, TechnicalCompartment) {
    COffer o;
    o.VanoTecnico = 2;
    o.ESECVANOTECNICO = 0;
    o.latoattacchi = 1;
    Componi(o, {{SezFiltroCella, 200},
                {SezBatteriaFredda, 600},
                {SezBatteriaCalda, 400},
                {SezUmidifVapore, 900},
                {SezVentilatore, 1000},
                {SezPlenum, 500}});
    Verifica(o, QStringLiteral("technical_compartment"));
    ASSERT_EQ(o.NumModuliVanoTecnico, 1);
    const infoPannelliSezione& vano = o.Moduli.back();
    EXPECT_TRUE(vano.IsVanoTecnico);
    EXPECT_EQ(vano.PosX, 200) << "it starts at the first coil";
    EXPECT_EQ(vano.LunghezzaInterna, 1900) << "the two coils and the humidifier";
    EXPECT_EQ(o.PosizionePortaVano, 1000 + 140) << "after the coils, 140 mm past a coil";
}
