// The feet of the transport modules.
#include "sections/framework/SectionTypes.h"
#include "tests/casing/FixedSections.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

namespace zantest {
namespace {

class ModuleFeet : public ModelFixture {
protected:
    // One module of the unit's sections (profile 40, feet at most 1800 mm apart).
    void unita(const std::vector<Tipo>& tipi) {
        Componi(o, tipi);
        o.Serie = 1;
        o.Moduli.resize(1);
        for (CBaseSect* s : o.ListaSezioni)
            o.Moduli[0].Sezioni.push_back(s);
    }
    std::vector<int> posizioni(int modulo) const {
        std::vector<int> p;
        for (const infoPiedino& f : o.Piedini)
            if (f.modulo == modulo) p.push_back(f.posizione);
        return p;
    }
    COffer o;
};

TEST_F(ModuleFeet, TheFootSpacingIsTheNinthMiscellaneousFactor) {
    EXPECT_EQ(theCatalogoSezioni().MoltiplicatoriVari()[8], demo::kMoltiplicatoriVari[8]);
    EXPECT_EQ(demo::kMoltiplicatoriVari[8], 1800);
}

// A chain of coils gets feet at its start and after its end; a fan after a
// coil two at its start.
TEST_F(ModuleFeet, AChainOfCoilsAndAFan) {
    unita({{SezFiltroCella, 600}, {SezBatteriaFredda, 800}, {SezBatteriaCalda, 500}, {SezVentilatore, 1200}});
    EXPECT_EQ(o.CalcolaPiedini(0), 8);
    EXPECT_EQ(posizioni(0), (std::vector<int>{600, 1900, 1900}));
    // Each call lays the module's feet out again.
    EXPECT_EQ(o.CalcolaPiedini(0), 8);
    EXPECT_EQ(o.Piedini.size(), 3u);
    for (const infoPiedino& f : o.Piedini)
        EXPECT_EQ(f.valore, 0);
}

TEST_F(ModuleFeet, SectionsLongerThanTheSpacing) {
    unita({{SezPlenum, 1000}, {SezSilenziatore, 1000}, {SezPlenum, 500}});
    EXPECT_EQ(o.CalcolaPiedini(0), 6) << "1000 + 1000 is over 1800: a foot at the silencer's start";
    EXPECT_EQ(posizioni(0), std::vector<int>{1000});
}

// A fan with option 51 at 478 that is longer than the spacing takes its
// second foot under the fan: the multiple of 10 above its offset less the
// profile (530 - 40 gives 500), so 2000 - 500 - 40 before its end. The
// tenths are cut toward zero, also below the profile (25 - 40 gives 0).
TEST_F(ModuleFeet, AFanWithItsFootMovedUnderIt) {
    const struct {
        double offset;
        int piede;
    } cases[] = {{530, 800 + 540}, {40, 800 + 2000 - 1950}, {25, 800 + 2000 - 1960}};
    unita({{SezBatteriaCalda, 800}, {SezVentilatore, 2000}, {SezPlenum, 400}});
    CBaseSect* fan = o.GetSezione(1);
    fan->Accessori[51].valore = 478;
    for (const auto& c : cases) {
        fan->OffsetVentilatore = c.offset;
        // The chain the coil started stays marked: the plenum after the fan
        // gets its two feet as well.
        EXPECT_EQ(o.CalcolaPiedini(0), 10) << c.offset;
        EXPECT_EQ(posizioni(0), (std::vector<int>{0, 800, c.piede, 2800})) << c.offset;
    }
}

TEST_F(ModuleFeet, ModulesWithoutOrWithOnlyCornerFeet) {
    unita({{SezPlenum, 1000}});
    EXPECT_EQ(o.CalcolaPiedini(0), 4) << "one plain section";
    EXPECT_TRUE(o.Piedini.empty());
    // Outside the module list.
    EXPECT_EQ(o.CalcolaPiedini(-1), 0);
    EXPECT_EQ(o.CalcolaPiedini(1), 0) << "an index equal to the module count";
    infoPannelliSezione& m = o.Moduli[0];
    const struct {
        short posizione;
        unsigned char fondo, sopra;
        int piedini;
    } cases[] = {{2, 1, 0, 0}, {1, 1, 0, 0}, {0, 1, 1, 0}, {1, 0, 0, 0},
                 {0, 0, 0, 4}, {3, 1, 0, 4}, {3, 0, 0, 0}};
    for (const auto& c : cases) {
        m.TipoModulo = c.posizione;
        // The floor is wall 6 (entry 5); the roof (entry 4) does not count.
        m.LatiChiusi[5] = c.fondo;
        m.LatiChiusi[4] = !c.fondo;
        m.OnTopModulo = c.sopra;
        EXPECT_EQ(o.CalcolaPiedini(0), c.piedini) << c.posizione << int(c.fondo) << int(c.sopra);
    }
    // The first section on the upper deck.
    m.TipoModulo = 0;
    m.LatiChiusi[5] = 1;
    m.OnTopModulo = 0;
    o.GetSezione(0)->OnTop = 1;
    EXPECT_EQ(o.CalcolaPiedini(0), 0);
    // A technical-compartment module on any deck.
    o.VanoTecnico = 1;
    o.NumModuliVanoTecnico = 1;
    m.OnTopModulo = 1;
    EXPECT_EQ(o.CalcolaPiedini(0), 4);
    // An empty module.
    o.VanoTecnico = 0;
    m.OnTopModulo = 0;
    m.Sezioni.clear();
    EXPECT_EQ(o.CalcolaPiedini(0), 4);
}

// A module's call replaces only its own entries.
TEST_F(ModuleFeet, OtherModulesKeepTheirFeet) {
    unita({{SezFiltroCella, 600}, {SezBatteriaFredda, 800}});
    o.Moduli.push_back(o.Moduli[0]);
    EXPECT_EQ(o.CalcolaPiedini(0), 6);
    EXPECT_EQ(o.CalcolaPiedini(1), 6);
    EXPECT_EQ(o.CalcolaPiedini(0), 6);
    EXPECT_EQ(posizioni(0), std::vector<int>{600});
    EXPECT_EQ(posizioni(1), std::vector<int>{600});
    o.Moduli[0].TipoModulo = 2;
    EXPECT_EQ(o.CalcolaPiedini(0), 0);
    EXPECT_TRUE(posizioni(0).empty()) << "a module without feet has no entries left";
    EXPECT_EQ(posizioni(1), std::vector<int>{600});
    // The formula variable counts the current module's feet.
    o.ModuloCorrente = 1;
    EXPECT_EQ(o.GetVariabileFormula(QStringLiteral("QTAPIEDINI")), 6);
    EXPECT_EQ(o.Piedini.size(), 1u);
}

} // namespace
} // namespace zantest
