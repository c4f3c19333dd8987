// The sections' module-boundary rules read the split list the module split
// fills (the 0-based index of each module's last section): on every unit
// shape they agree with the module list itself.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"

#include "../offer/ScopedConfigNumbers.h"
#include "../sections/ModelFixture.h"
#include "FixedSections.h"

#include <gtest/gtest.h>

using namespace zan;
using namespace zantest;

namespace {

// The module of a section (the first that holds it), -1 for none.
int ModuloDi(const COffer& o, const CBaseSect* s) {
    for (size_t i = 0; i < o.Moduli.size(); ++i)
        if (!o.Moduli[i].IsVanoTecnico && o.Moduli[i].Contiene(s)) return int(i);
    return -1;
}

// Each rule asked of every section of every module: the first section
// starts its module and no other does, the last ends it and no other does,
// a module of one section with length is that section's alone, and a
// section's module range starts at its module's first section (or at the
// junction right before it). Two answers the rules give by their own
// definition, whatever the split list says: a fan one before the unit's
// last section ends a module (the split keeps the last section with it);
// with dueDecks, a module holding both decks (construction kind 1), each
// deck's run boundaries start and end modules too, so only the module's own
// first and last sections are asked.
void VerificaRegole(COffer& o, const char* nome, bool dueDecks = false) {
    SCOPED_TRACE(nome);
    const int n = o.GetNumSezioni();
    for (int i = 0; i < o.GetNumSezioni(); ++i)
        o.GetSezione(i)->DimensioniModulo[0][1] = 1000 + i;
    for (const infoPannelliSezione& m : o.Moduli) {
        if (m.IsVanoTecnico || m.Sezioni.empty()) continue;
        std::vector<CBaseSect*> sezioni(m.Sezioni.begin(), m.Sezioni.end());
        std::sort(sezioni.begin(), sezioni.end(),
                  [](const CBaseSect* a, const CBaseSect* b) { return a->Posizione < b->Posizione; });
        CBaseSect* prima = sezioni.front();
        CBaseSect* ultima = sezioni.back();
        int conLunghezza = 0;
        for (const CBaseSect* s : sezioni)
            if (s->Lunghezza > 0) ++conLunghezza;
        for (CBaseSect* s : sezioni) {
            const int p = s->Posizione;
            const bool ventilatoreInCoda = s->IdSezione == SezVentilatore && p == n - 1;
            if (!dueDecks || s == prima) {
                EXPECT_EQ(s->IsInizioModulo(), s == prima) << "start at " << p;
            }
            if (!dueDecks || s == ultima) {
                EXPECT_EQ(s->IsFineModulo(), s == ultima || ventilatoreInCoda) << "end at " << p;
            }
            if (s->Lunghezza > 0 && !ventilatoreInCoda && !dueDecks) {
                EXPECT_EQ(s->IsSezioneIsolata(), conLunghezza == 1) << "alone at " << p;
            }
            ModuleRange r;
            s->GetRangeModulo(r, 1, 1);
            const int primo = prima->Posizione - 1;
            const CBaseSect* davanti = primo > 0 ? o.GetSezione(primo - 1) : nullptr;
            const bool giunzione =
                davanti && davanti->IdSezione == SezGiunzione && ModuloDi(o, davanti) == -1;
            EXPECT_EQ(r.inizio, 1000 + (giunzione ? primo - 1 : primo)) << "range of " << p;
        }
    }
}

class Shapes : public ::testing::Test {
protected:
    void SetUp() override { SetLineaProdotto(1); }
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2},
                                {"MAXLENMODULO2", 6000},
                                {"ALTMONOBLOCCO", 2600},
                                {"ALTMONOBLOCCO2", 2400}};
};

class DemoUnits : public ModelFixture {
protected:
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}, {"TIPO3SERRORIZ", 1}};
};

} // namespace

TEST_F(DemoUnits, TheRulesAgreeWithTheModules) {
    for (int sezioni : {7, 12}) {
        COffer o;
        o.TestMode = true;
        QString why;
        ASSERT_TRUE(BuildDemoUnit(o, 1, sezioni, &why)) << why.toStdString();
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        VerificaRegole(o, sezioni == 7 ? "demo, 7 sections" : "demo, 12 sections");
    }
}

TEST_F(Shapes, TheRulesAgreeWithTheModules) {
    struct Case {
        const char* nome;
        std::vector<Tipo> tipi;
        bool verticale = false;
        int tipoCostruzione = 0;
        int sovrapposta = -1;
    } cases[] = {
        {"junctions",
         {{SezPlenumVuoto, 300},
          {SezFiltroCella, 200},
          {SezGiunzione, 100},
          {SezFiltroTasca, 700},
          {SezBatteriaFredda, 600},
          {SezGiunzione, 100},
          {SezPlenum, 500},
          {SezVentilatore, 1000}}},
        {"return split on an upper deck",
         {{-SezPlenumVuoto, 300},
          {-SezFiltroCella, 200},
          {-SezVentilatore, 1000},
          {SezCameraMiscela3, 900},
          {SezGiunzione, 100},
          {SezFiltroTasca, 700},
          {SezBatteriaFredda, 600},
          {SezGiunzione, 100},
          {SezVentilatore, 1000},
          {SezPlenum, 500}}},
        {"stacked",
         {{SezPlenumVuoto, 300},
          {SezFiltroCella, 200},
          {SezVentilatore, 1000},
          {SezCameraMiscela3, 900},
          {SezFiltroTasca, 700},
          {SezBatteriaFredda, 600},
          {SezVentilatore, 1000},
          {SezPlenum, 500}},
         true},
        {"stacked from a position",
         {{SezPlenumVuoto, 300},
          {SezFiltroCella, 200},
          {SezPlenum, 500},
          {SezBatteriaFredda, 600},
          {SezVentilatore, 1000},
          {SezPlenum, 500}},
         false,
         0,
         2},
        {"construction kind 1, too long",
         {{-SezPlenumVuoto, 3000},
          {-SezVentilatore, 1000},
          {SezCameraMiscela3, 900},
          {SezBatteriaFredda, 2600},
          {SezVentilatore, 1000}},
         false,
         1},
        {"a section alone between junctions",
         {{SezPlenumVuoto, 300},
          {SezGiunzione, 100},
          {SezFiltroTasca, 700},
          {SezGiunzione, 100},
          {SezBatteriaFredda, 600},
          {SezVentilatore, 1000},
          {SezPlenum, 500}}},
    };
    for (const Case& c : cases) {
        COffer o;
        o.Verticale = c.verticale;
        o.TipoCostruzione = c.tipoCostruzione;
        Componi(o, c.tipi);
        if (c.sovrapposta != -1) {
            o.PosSovrapposta = c.sovrapposta;
            o.Sovrapposta = true;
            o.SovrappostaSospesa = false;
        }
        ASSERT_TRUE(o.DividiInModuli()) << c.nome << ": " << o.GetErroreModuli().toStdString();
        VerificaRegole(o, c.nome, c.tipoCostruzione == 1);
    }
}

// A fan one before the unit's last section ends a module by the rules' own
// definition; when it also starts the last module (the multizone section
// before it ends one) it forms a module alone. The split list's last entry
// is the end of the unit's last module: the module after the last division
// is what the rule looks for, not one after that end.
TEST_F(Shapes, AFanStartingTheLastModuleOneBeforeTheEndIsAlone) {
    COffer o;
    Componi(o, {{SezFiltroCella, 200}, {SezMultizona, 500}, {SezVentilatore, 1000}, {SezPlenum, 500}});
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    ASSERT_EQ(o.ListaDivisioni, (std::vector<int>{1, 3}));
    CBaseSect* fan = o.GetSezione(2);
    EXPECT_TRUE(fan->IsInizioModulo());
    EXPECT_TRUE(fan->IsFineModulo());
    EXPECT_TRUE(fan->IsSezioneIsolata());
    EXPECT_FALSE(o.GetSezione(1)->IsSezioneIsolata()) << "the multizone section shares its module";
    EXPECT_FALSE(o.GetSezione(3)->IsSezioneIsolata()) << "the plenum follows the fan";
}
