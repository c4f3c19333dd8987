// The transport limits, the module geometry and joins, and the module split
// on small units of plain sections whose lengths, heights and weights the
// test fixes.
#include "casing/CasingDump.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include "../offer/ScopedConfigNumbers.h"
#include "FixedSections.h"

#include <gtest/gtest.h>

using namespace zan;
using zantest::ScopedConfigNumbers;
using namespace zantest;

namespace {

std::vector<int> Posizioni(const infoPannelliSezione& m) {
    std::vector<int> p;
    for (const CBaseSect* s : m.Sezioni)
        p.push_back(s->Posizione);
    return p;
}

class Split : public ::testing::Test {
protected:
    void SetUp() override { SetLineaProdotto(1); }
    void TearDown() override { SetLineaProdotto(1); }
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2}};
};

} // namespace

// ---- Transport limits ----------------------------------------------------------------------------------

TEST(TransportLimits, ByProductLineAndTransportKind) {
    struct Case {
        int line, kind;
        int monoblocco, trasporto, soglia, stretto, largo;
    } cases[] = {
        {1, 1, 2600, 2600, 2250, 6000, 2400}, {1, 2, 2350, 2350, 2050, 5800, 2200},
        {1, 0, 2350, 2350, 2050, 5800, 2200}, {2, 1, 2400, 2600, 2250, 0, 0},
        {2, 2, 2400, 2600, 2250, 0, 0},
    };
    for (const Case& c : cases) {
        SetLineaProdotto(c.line);
        COffer o;
        o.SetLimitiModuli(c.kind);
        EXPECT_EQ(o.AltezzaMaxMonoblocco, c.monoblocco) << c.line << "/" << c.kind;
        EXPECT_EQ(o.AltezzaMaxTrasporto, c.trasporto) << c.line << "/" << c.kind;
        EXPECT_EQ(o.LarghezzaSogliaModulo, c.soglia) << c.line << "/" << c.kind;
        EXPECT_EQ(o.LunghezzaMaxModuloStretto, c.stretto) << c.line << "/" << c.kind;
        EXPECT_EQ(o.LunghezzaMaxModuloLargo, c.largo) << c.line << "/" << c.kind;
    }
    SetLineaProdotto(1);
}

// The wide-module length applies once the supply width with its walls is
// above the threshold (not at it).
TEST(TransportLimits, TheModuleLengthFollowsTheOuterWidth) {
    SetLineaProdotto(1);
    COffer o;
    o.SetLimitiModuli(1);
    const int walls = o.GetSpessorePareti(-1);
    struct Case {
        int base, atteso;
    } cases[] = {{2250 - walls, 6000}, {2251 - walls, 2400}, {800, 6000}};
    for (const Case& c : cases) {
        o.Base = short(c.base);
        o.ScegliLunghezzaMaxModulo();
        EXPECT_EQ(o.LunghezzaMaxModulo, c.atteso) << c.base;
    }
    SetLineaProdotto(2);
    COffer j;
    j.SetLimitiModuli(1);
    j.LunghezzaMaxModuloStretto = j.LunghezzaMaxModuloLargo = 3000;
    j.ScegliLunghezzaMaxModulo();
    EXPECT_EQ(j.LunghezzaMaxModulo, 0);
    SetLineaProdotto(1);
}

// ---- Geometry and joins --------------------------------------------------------------------------------

TEST_F(Split, GeometryTakesThePositionsOfTheSectionsAndStopsBeforeAClosingJunction) {
    COffer o;
    Componi(o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}, {SezGiunzione, 100}});
    infoPannelliSezione m;
    m.Sezioni = {o.GetSezione(0), o.GetSezione(1), o.GetSezione(2)};
    o.SetGeometriaModulo(m, 900, 1000, 1100, 0, 3, 0, 7, 9);
    EXPECT_EQ(m.LunghezzaInterna, 900);
    EXPECT_EQ(m.AltezzaModulo, 1000);
    EXPECT_EQ(m.BaseModulo, 1100);
    EXPECT_EQ(m.PrimaPos, 1) << "the sections' positions replace the given ones";
    EXPECT_EQ(m.UltimaPos, 2) << "the junction at the last position is not the module's";
    ASSERT_EQ(m.LunghezzeBacinelle.size(), 2u) << "one entry per section, the junction left out";
    EXPECT_EQ(m.LunghezzeBacinelle[0], 0) << "no drain pan under a filter";
    o.SetGeometriaModulo(m, 0, 500, 500, 0, 0, 0, 1, 2);
    EXPECT_EQ(m.LunghezzaInterna, 900) << "length 0 keeps the module's";
    EXPECT_EQ(m.AltezzaModulo, 1000) << "a height already set stays";
}

TEST_F(Split, AJoinOutOfRangeChangesNothing) {
    COffer o;
    Componi(o, {{SezFiltroCella, 200}});
    o.Moduli.resize(2);
    o.ContatoreModuli = 2;
    for (auto [src, dst] : {std::pair{-1, 0}, {0, -1}, {2, 0}, {0, 2}, {1, 1}}) {
        EXPECT_FALSE(o.UnisciModuli(src, dst, false, false, 0, true)) << src << " " << dst;
        EXPECT_EQ(o.Moduli.size(), 2u);
        EXPECT_EQ(o.ContatoreModuli, 2);
    }
}

// The joined length is capped only by a positive limit: -1 on a fresh unit
// and 0 in product line 2 mean none.
TEST_F(Split, AJoinWithProfileIsCappedOnlyByAPositiveLimit) {
    struct Case {
        int limite;
        double atteso;
    } cases[] = {{-1, 2540}, {0, 2540}, {2000, 2000}, {3000, 2540}};
    for (const Case& c : cases) {
        COffer o;
        Componi(o, {{SezFiltroCella, 1000}, {SezBatteriaFredda, 1500}});
        o.LunghezzaMaxModulo = c.limite;
        o.Moduli.resize(2);
        o.Moduli[0].LunghezzaInterna = 1000;
        o.Moduli[0].Sezioni = {o.GetSezione(0)};
        o.Moduli[1].LunghezzaInterna = 1500;
        o.Moduli[1].TipoModulo = 1;
        o.Moduli[1].Sezioni = {o.GetSezione(1)};
        o.ContatoreModuli = 2;
        ASSERT_TRUE(o.UnisciModuli(1, 0, false, false, 0, true));
        ASSERT_EQ(o.Moduli.size(), 1u);
        EXPECT_EQ(o.Moduli[0].LunghezzaInterna, c.atteso) << c.limite;
        EXPECT_EQ(o.Moduli[0].TipoOrigine, 1) << "the later module's slot kind";
        EXPECT_EQ(o.Moduli[0].TipoUnito, 0);
        EXPECT_EQ(Posizioni(o.Moduli[0]), (std::vector<int>{1, 2}));
        EXPECT_EQ(o.ContatoreModuli, 1);
        EXPECT_EQ(o.Moduli[0].Pareti[1].Omega.GetSize(), 1) << "a profile marks the old joint";
    }
}

// ---- The split on one deck -----------------------------------------------------------------------------

TEST_F(Split, SectionsThatFitMakeOneModuleAtTheStart) {
    COffer o;
    Componi(o, {{SezPlenumVuoto, 300}, {SezFiltroCella, 200}, {SezBatteriaFredda, 600}, {SezPlenum, 500}});
    o.LunghezzaMaxModuloStretto = 6000;
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    ASSERT_EQ(o.Moduli.size(), 1u) << DumpModuli(o).toStdString();
    const infoPannelliSezione& m = o.Moduli[0];
    EXPECT_EQ(m.TipoModulo, 0);
    EXPECT_EQ(m.PosX, 0);
    EXPECT_EQ(m.LunghezzaInterna, 1600);
    EXPECT_EQ(m.PrimaPos, 1);
    EXPECT_EQ(m.UltimaPos, 4);
    EXPECT_EQ(m.PesoModulo, 40);
    EXPECT_EQ(m.AltezzaModulo, 1000);
    EXPECT_EQ(Posizioni(m), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(o.ContatoreModuli, 1);
    EXPECT_EQ(o.ListaDivisioni, (std::vector<int>{3}));
}

// Where a module ends: a junction after a run (never in a module, its
// weight in the closed one), a multizone section, a long mixing box unless
// a junction follows it, not a fan ending its run before the last position.
TEST_F(Split, WhereModulesEnd) {
    struct Case {
        const char* what;
        std::vector<Tipo> tipi;
        std::vector<std::vector<int>> moduli; // positions of each module
        std::vector<double> posX;
    } cases[] = {
        {"junction in the middle",
         {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezBatteriaFredda, 600}},
         {{1}, {3}},
         {0, 280}},
        {"junction first closes nothing",
         {{SezGiunzione, 100}, {SezFiltroCella, 200}, {SezBatteriaFredda, 600}},
         {{2, 3}},
         {0}},
        {"multizone", {{SezMultizona, 800}, {SezFiltroCella, 200}}, {{1}, {2}}, {0, 880}},
        {"long mixing box", {{SezCameraMiscela3, 5990}, {SezFiltroCella, 200}}, {{1}, {2}}, {0, 6070}},
        {"long mixing box before a junction",
         {{SezCameraMiscela3, 5990}, {SezGiunzione, 100}, {SezFiltroCella, 200}},
         {{1}, {3}},
         {0, 6070}},
        {"fan then plenum", {{SezVentilatore, 1000}, {SezPlenum, 500}}, {{1, 2}}, {0}},
    };
    for (const Case& c : cases) {
        COffer o;
        Componi(o, c.tipi);
        o.LunghezzaMaxModuloStretto = 6000;
        ASSERT_TRUE(o.DividiInModuli()) << c.what;
        ASSERT_EQ(o.Moduli.size(), c.moduli.size()) << c.what;
        for (size_t i = 0; i < c.moduli.size(); ++i) {
            EXPECT_EQ(Posizioni(o.Moduli[i]), c.moduli[i]) << c.what << " module " << i + 1;
            EXPECT_EQ(o.Moduli[i].PosX, c.posX[i]) << c.what << " module " << i + 1;
        }
    }
}

TEST_F(Split, TheJunctionWeighsInTheModuleItCloses) {
    COffer o;
    Componi(o, {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezBatteriaFredda, 600}});
    ASSERT_TRUE(o.DividiInModuli());
    ASSERT_EQ(o.Moduli.size(), 2u);
    EXPECT_EQ(o.Moduli[0].PesoModulo, 20);
    EXPECT_EQ(o.Moduli[1].PesoModulo, 10);
    EXPECT_EQ(o.ListaDivisioni, (std::vector<int>{0, 2}));
}

// A weight (-1) or sheet total (-999) that could not be evaluated is not
// added into its module's figures.
TEST_F(Split, AFailedWeightOrSheetTotalIsNotAddedToTheModule) {
    COffer o;
    Componi(o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}, {SezVentilatore, 400}});
    auto* rotta = dynamic_cast<Fissa*>(o.GetSezione(1));
    ASSERT_TRUE(rotta);
    rotta->peso_ = -1;
    rotta->lamiere = -999;
    ASSERT_TRUE(o.DividiInModuli());
    ASSERT_EQ(o.Moduli.size(), 1u);
    EXPECT_EQ(o.Moduli[0].PesoModulo, 20);
    EXPECT_EQ(o.Moduli[0].SommaSezioni, 3);

    // The junction that closes a module weighs in it only with a weight.
    COffer j;
    Componi(j, {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezBatteriaFredda, 600}});
    dynamic_cast<Fissa*>(j.GetSezione(1))->peso_ = -1;
    ASSERT_TRUE(j.DividiInModuli());
    ASSERT_EQ(j.Moduli.size(), 2u);
    EXPECT_EQ(j.Moduli[0].PesoModulo, 10);
}

// Every failure answers false with its reason, leaves no module and gives
// the unit its sizes and sides back.
TEST_F(Split, BadInputIsAReportedFailureWithTheSizesRestored) {
    struct Case {
        const char* what;
        double numero; // NUM_MASSIMO_MODULI, -2 for no row
        int rotta;     // 0 none, 1 a section not calculated, 2 a negative length
        bool memorizzati, vuota;
    } cases[] = {
        {"no section", 2, 0, false, true},
        {"section not calculated", 2, 1, false, false},
        {"negative length", 2, 2, false, false},
        {"no NUM_MASSIMO_MODULI", -2, 0, false, false},
        {"NUM_MASSIMO_MODULI 0", 0, 0, false, false},
        {"NUM_MASSIMO_MODULI negative", -3, 0, false, false},
        {"stored module list too short", 2, 0, true, false},
    };
    for (const Case& c : cases) {
        ScopedConfigNumbers numeri;
        if (c.numero != -2) theConfigNumbers.insert(QStringLiteral("NUM_MASSIMO_MODULI"), c.numero);
        COffer o;
        if (c.vuota)
            Componi(o, {});
        else
            Componi(o,
                    {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezBatteriaFredda, 600}, {SezPlenum, 500}});
        o.RipresaAffiancata = 1;
        o.latoispezione = 2;
        o.latoattacchi = 2;
        if (c.rotta == 1) o.GetSezione(2)->Valida = 0;
        if (c.rotta == 2) static_cast<Fissa*>(o.GetSezione(2))->len_ = -1;
        if (c.memorizzati) {
            o.UsaModuliMemorizzati = true;
            o.ModuliMemorizzati.resize(1);
            o.ModuliMemorizzati[0].BaseModulo = 700;
            o.ModuliMemorizzati[0].AltezzaModulo = 700;
        }
        o.Moduli.resize(3);
        EXPECT_FALSE(o.DividiInModuli()) << c.what;
        EXPECT_FALSE(o.GetErroreModuli().isEmpty()) << c.what;
        EXPECT_TRUE(o.Moduli.empty()) << c.what;
        EXPECT_EQ(o.Base, 1000) << c.what;
        EXPECT_EQ(o.Altezza, 1000) << c.what;
        EXPECT_EQ(o.AltezzaRip, 900) << c.what;
        EXPECT_EQ(o.latoispezione, 2) << c.what;
        EXPECT_EQ(o.latoattacchi, 2) << c.what;
    }
}

// The split twice: the same module list, the unit's sizes and sides as before.
TEST_F(Split, TwiceGivesTheSameModules) {
    COffer o;
    Componi(o, {{SezPlenumVuoto, 300},
                {SezGiunzione, 100},
                {SezFiltroCella, 200},
                {SezBatteriaFredda, 600},
                {SezVentilatore, 1000},
                {SezPlenum, 500}});
    o.RipresaAffiancata = 1;
    ASSERT_TRUE(o.DividiInModuli());
    const QString primo = DumpModuli(o);
    ASSERT_TRUE(o.DividiInModuli());
    EXPECT_EQ(DumpModuli(o), primo);
    EXPECT_EQ(o.Base, 1000);
    EXPECT_EQ(o.Altezza, 1000);
    EXPECT_EQ(o.AltezzaRip, 900);
    EXPECT_EQ(o.latoispezione, 2);
    EXPECT_EQ(o.latoattacchi, 2);
}

// The module-boundary rules read the split list the split fills: each
// module's first section starts a module, its last one ends it, and the
// range of a section starts at its module's first section.
TEST_F(Split, TheModuleBoundaryRulesAgreeWithTheModules) {
    COffer o;
    Componi(o, {{SezPlenumVuoto, 300},
                {SezFiltroCella, 200},
                {SezGiunzione, 100},
                {SezFiltroTasca, 700},
                {SezBatteriaFredda, 600},
                {SezGiunzione, 100},
                {SezPlenum, 500},
                {SezVentilatore, 1000}});
    ASSERT_TRUE(o.DividiInModuli());
    ASSERT_EQ(o.Moduli.size(), 3u);
    for (const infoPannelliSezione& m : o.Moduli) {
        CBaseSect* prima = m.Sezioni.front();
        CBaseSect* ultima = m.Sezioni.back();
        EXPECT_TRUE(prima->IsInizioModulo()) << prima->Posizione;
        EXPECT_TRUE(ultima->IsFineModulo()) << ultima->Posizione;
        for (CBaseSect* s : m.Sezioni) {
            if (s != ultima) {
                EXPECT_FALSE(s->IsFineModulo()) << s->Posizione;
            }
            if (s != prima) {
                EXPECT_FALSE(s->IsInizioModulo()) << s->Posizione;
            }
        }
    }
}

// Slots above 0 are modules only where a section keeps them valid (the base
// section keeps none); above five the working area's five slots are used.
TEST_F(Split, TheNumberOfSlotsChangesNoModuleOfPlainSections) {
    COffer uno;
    {
        ScopedConfigNumbers n{{"NUM_MASSIMO_MODULI", 1}};
        Componi(uno, {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezBatteriaFredda, 600}});
        ASSERT_TRUE(uno.DividiInModuli());
    }
    for (double numero : {2.0, 5.0, 9.0}) {
        ScopedConfigNumbers n{{"NUM_MASSIMO_MODULI", numero}};
        COffer o;
        Componi(o, {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezBatteriaFredda, 600}});
        ASSERT_TRUE(o.DividiInModuli()) << numero;
        EXPECT_EQ(DumpModuli(o), DumpModuli(uno)) << numero;
    }
}

// Worked as production data with the view refresh on, the split announces
// every section (1230 with its 1-based position) and then its end (1225).
TEST_F(Split, ProductionViewsAreToldOfEverySectionAndTheEnd) {
    struct Viste : CHintObserver {
        std::vector<std::pair<long, int>> ricevuti; // hint, payload value (-1 none)
        void OnUpdate(CHintObserver*, long h, CHintObj* p) override {
            ricevuti.emplace_back(h, p ? p->m_nValue : -1);
        }
    } viste;
    auto connessione = updateHints().attach(&viste);
    struct Case {
        bool esecutivo, aggiorna;
        std::vector<std::pair<long, int>> attesi;
    } cases[] = {
        {true, true, {{1230, 1}, {1230, 2}, {1230, 3}, {1225, -1}}},
        {true, false, {}},
        {false, true, {}},
    };
    for (const Case& c : cases) {
        COffer o;
        Componi(o, {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezBatteriaFredda, 600}});
        o.ModoEsecutivo = c.esecutivo;
        o.AggiornaVisteProduzione = c.aggiorna;
        viste.ricevuti.clear();
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        EXPECT_EQ(viste.ricevuti, c.attesi) << c.esecutivo << c.aggiorna;
    }
}

// ---- The return split and the exchanger ----------------------------------------------------------------

// The modules of the exchanger's two parts, set at each module closed
// (the last of the list): upstream by slot 0 of a unit that is not
// stacked (slot 1 of a stacked one for a plate exchanger), downstream by
// the part-2 slot (3 for a rotary exchanger with its model hook and wheel
// setting 2), and by a junction after the exchanger while one is unknown.
TEST_F(Split, TheExchangerModulesAreKeptAtEachClosing) {
    struct Case {
        const char* what;
        bool verticale;
        int tipo; // the section closing
        int slot;
        bool modello;
        int settaggio;
        int monte0, valle0; // before
        int monte, valle;   // after
    } cases[] = {
        {"plate, slot 0", false, SezRecuperatoreStatico, 0, false, 0, -1, -1, 2, -1},
        {"plate, slot 2", false, SezRecuperatoreStatico, 2, false, 0, 0, -1, 0, 2},
        {"plate, slot 1", false, SezRecuperatoreStatico, 1, false, 0, -1, -1, -1, -1},
        {"wheel, slot 2, setting 2 with the hook", false, SezRecuperatoreRotativo, 2, true, 2, 0, -1, 0, -1},
        {"wheel, slot 3, setting 2 with the hook", false, SezRecuperatoreRotativo, 3, true, 2, 0, -1, 0, 2},
        {"wheel, slot 2, setting 2 without the hook", false, SezRecuperatoreRotativo, 2, false, 2, 0, -1, 0,
         2},
        {"stacked plate, slot 0", true, SezRecuperatoreStatico, 0, false, 0, -1, -1, -1, -1},
        {"stacked plate, slot 1", true, SezRecuperatoreStatico, 1, false, 0, -1, -1, 2, -1},
        {"filter", false, SezFiltroCella, 0, false, 0, -1, -1, -1, -1},
    };
    for (const Case& c : cases) {
        COffer o;
        o.Verticale = c.verticale;
        ComponiDivise(
            o, {{SezFiltroCella, 200}, {SezCameraMiscela3, 900}, {c.tipo, 1000}, {SezBatteriaFredda, 600}});
        ComeDivisa(o, 2)->ModelloRuota = c.modello;
        ComeDivisa(o, 2)->SettaggioRuota = c.settaggio;
        o.Moduli.resize(3);
        int monte = c.monte0, valle = c.valle0;
        o.AggiornaModuliScambiatore(monte, valle, o.GetSezione(2), c.slot);
        EXPECT_EQ(monte, c.monte) << c.what;
        EXPECT_EQ(valle, c.valle) << c.what;
    }
    // A junction after the exchanger in its part-2 slot: the downstream
    // module, and the upstream one too with the model hook.
    for (bool modello : {false, true}) {
        COffer o;
        ComponiDivise(o, {{SezFiltroCella, 200}, {SezRecuperatoreRotativo, 1000}, {SezGiunzione, 100}});
        ComeDivisa(o, 1)->ModelloRuota = modello;
        o.Moduli.resize(2);
        int monte = -1, valle = -1;
        o.AggiornaModuliScambiatore(monte, valle, o.GetSezione(2), 2);
        EXPECT_EQ(valle, 1) << modello;
        EXPECT_EQ(monte, modello ? 1 : -1) << modello;
        int m2 = 0, v2 = 0;
        o.AggiornaModuliScambiatore(m2, v2, o.GetSezione(2), 2);
        EXPECT_EQ(m2, 0) << "both known: nothing changes";
        EXPECT_EQ(v2, 0);
    }
}

// A plate exchanger at the split whose decks a bridge junction joins: the
// junction closes no module, the exchanger closes its own, and the upper
// deck's next module starts beyond it (its length and two end profiles).
TEST_F(Split, ABridgeJunctionAfterTheExchangerKeepsItsModuleOpen) {
    struct Case {
        bool ponte;
        std::vector<std::vector<int>> moduli;
        double posXSopra;
    } cases[] = {
        {false, {{1, 2}, {3, 6, 7, 8}, {5}}, 0},
        {true, {{1, 2}, {3}, {6, 7, 8}, {5}}, 1200 + 80},
    };
    for (const Case& c : cases) {
        COffer o;
        ComponiDivise(o, {{-SezPlenumVuoto, 300},
                          {-SezFiltroCella, 200},
                          {SezRecuperatoreStatico, 1200},
                          {-SezGiunzione, 100},
                          {-SezVentilatore, 1000},
                          {SezFiltroTasca, 700},
                          {SezBatteriaFredda, 600},
                          {SezVentilatore, 1000}});
        ASSERT_EQ(o.PosRipresa, 2);
        ComeDivisa(o, 3)->GiunzionePonte = c.ponte;
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_EQ(o.Moduli.size(), c.moduli.size()) << DumpModuli(o).toStdString();
        for (size_t i = 0; i < c.moduli.size(); ++i)
            EXPECT_EQ(Posizioni(o.Moduli[i]), c.moduli[i]) << c.ponte << " module " << i + 1;
        EXPECT_TRUE(o.Moduli.back().OnTopModulo);
        EXPECT_EQ(o.Moduli.back().PosX, c.posXSopra) << c.ponte;
    }
}

// A lone upper mixing box (type 6, of no length) before the split whose
// option 26 is 63 or 999999 goes into the next module closed: slot 0 when
// the split section has a base frame, slot 1 (here kept valid) when not.
TEST_F(Split, AMarkedUpperMixingBoxIsFoldedIntoTheNextModule) {
    struct Case {
        int opzione;
        short basamento;
        std::vector<int> inferiore; // the first lower module (slot 0 or 1)
        int slot;
        std::vector<int> superiore;
    } cases[] = {
        {0, 1, {2, 3}, 0, {1, 5}},
        {63, 1, {1, 2, 3}, 0, {5}},
        {999999, 1, {1, 2, 3}, 0, {5}},
        {63, 0, {1, 2, 3}, 1, {5}},
    };
    // An upper section joining the box's record before the next closing
    // keeps the box in the upper module (nothing of it is lost).
    {
        COffer o;
        ComponiDivise(o, {{-SezCameraMiscela, 0},
                          {SezCameraMiscela3, 0},
                          {-SezVentilatore, 1000},
                          {SezFiltroTasca, 700},
                          {SezGiunzione, 100},
                          {SezVentilatore, 1000}});
        ComeDivisa(o, 0)->opzioni[26] = 63;
        ComeDivisa(o, 1)->basamento = 1;
        o.ModoDivisioneMiscela = 1;
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        std::vector<int> tutte;
        for (const infoPannelliSezione& m : o.Moduli)
            for (const CBaseSect* x : m.Sezioni)
                tutte.push_back(x->Posizione);
        std::sort(tutte.begin(), tutte.end());
        tutte.erase(std::unique(tutte.begin(), tutte.end()), tutte.end());
        EXPECT_EQ(tutte, (std::vector<int>{1, 2, 3, 4, 6})) << DumpModuli(o).toStdString();
    }
    for (const Case& c : cases) {
        COffer o;
        ComponiDivise(o, {{-SezCameraMiscela, 0},
                          {SezCameraMiscela3, 0},
                          {SezFiltroTasca, 700},
                          {SezGiunzione, 100},
                          {-SezVentilatore, 1000},
                          {SezVentilatore, 1000}});
        ASSERT_TRUE(o.GetSezione(0)->Sopra);
        ComeDivisa(o, 0)->opzioni[26] = c.opzione;
        ComeDivisa(o, 1)->basamento = c.basamento;
        if (c.slot == 1)
            for (int i = 1; i < o.GetNumSezioni(); ++i)
                ComeDivisa(o, i)->slot = 2;
        o.ModoDivisioneMiscela = 1;
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        const infoPannelliSezione* inf = nullptr;
        const infoPannelliSezione* sup = nullptr;
        for (const infoPannelliSezione& m : o.Moduli) {
            if (!inf && !m.OnTopModulo && m.TipoModulo == c.slot) inf = &m;
            if (!sup && m.OnTopModulo && m.TipoModulo == 0) sup = &m;
        }
        ASSERT_TRUE(inf && sup) << DumpModuli(o).toStdString();
        EXPECT_EQ(Posizioni(*inf), c.inferiore) << c.opzione << "/" << c.basamento;
        EXPECT_EQ(Posizioni(*sup), c.superiore) << c.opzione << "/" << c.basamento;
        if (c.opzione != 0) {
            EXPECT_EQ(inf->PrimaPos, 1) << c.opzione << "/" << c.basamento;
        }
    }
}

// A slot-1 module closed by a mixing box of a unit with upper sections
// keeps only its last section with mixing-box split mode 1, or mode 2 in a
// unit higher than a single block may be.
TEST_F(Split, TheSlotOneModuleOfAMixingBoxKeepsItsLastSection) {
    struct Case {
        int modo, altezzaBox, altezzaMacchina;
        std::vector<int> slot1;
    } cases[] = {
        {1, 1000, 1000, {4}},
        {2, 2700, 2700, {4}},
        {2, 2700, 2000, {3, 4}},
    };
    for (const Case& c : cases) {
        COffer o;
        ComponiDivise(o, {{-SezPlenumVuoto, 300},
                          {-SezFiltroCella, 200},
                          {SezFiltroCella, 200},
                          {SezCameraMiscela3, 900},
                          {-SezVentilatore, 1000},
                          {SezFiltroTasca, 700},
                          {SezVentilatore, 1000}});
        ASSERT_EQ(o.PosRipresa, 3);
        for (int i = 0; i < o.GetNumSezioni(); ++i)
            ComeDivisa(o, i)->slot = 2;
        ComeDivisa(o, 3)->parte = {0, 900};
        ComeDivisa(o, 3)->h_ = c.altezzaBox;
        o.ModoDivisioneMiscela = c.modo;
        o.AltezzaMacchina = c.altezzaMacchina;
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        const infoPannelliSezione* uno = nullptr;
        for (const infoPannelliSezione& m : o.Moduli)
            if (!uno && m.TipoModulo == 1 && m.ConSezioneRipresa) uno = &m;
        ASSERT_TRUE(uno) << DumpModuli(o).toStdString();
        EXPECT_EQ(Posizioni(*uno), c.slot1) << c.modo << "/" << c.altezzaMacchina;
    }
}

// A stacked unit with a tall mixing box at the split: the upper module the
// box closes gets its floor's division profiles mirrored along it (a
// profile along the module by its length); the other profiles stay.
TEST_F(Split, TheFloorProfilesOfATallUpperMixingBoxAreMirrored) {
    struct Case {
        int altezzaMacchina;
        std::vector<std::pair<double, bool>> pavimento; // x, horizontal
    } cases[] = {
        {2700, {{50, false}, {800, false}, {500, true}}},
        {2000, {{50, false}, {100, false}, {100, true}}},
    };
    for (const Case& c : cases) {
        COffer o;
        o.Verticale = true;
        ComponiDivise(o, {{SezPlenumVuoto, 300},
                          {SezFiltroCella, 200},
                          {SezCameraMiscela3, 900},
                          {SezFiltroTasca, 700},
                          {SezVentilatore, 1000}});
        o.AltezzaMacchina = c.altezzaMacchina;
        o.ModoDivisioneMiscela = 1;
        infoOmega a;
        a.SOLODIVISIONE = true;
        a.POSXOMEGA = 100;
        a.LUNGHEZZA = 970;
        infoOmega b = a;
        b.ORIZZONTALE = true;
        b.POSYOMEGA = 200;
        b.LUNGHEZZA = 300;
        infoOmega giunto;
        giunto.POSXOMEGA = 50;
        giunto.LUNGHEZZA = 970;
        ComeDivisa(o, 2)->omega = {{5, a}, {5, b}, {5, giunto}};
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        const infoPannelliSezione* box = nullptr;
        for (const infoPannelliSezione& m : o.Moduli)
            if (m.ConSezioneRipresa) box = &m;
        ASSERT_TRUE(box);
        ASSERT_EQ(box->LunghezzaInterna, 900);
        const auto& om = box->Pareti[5].Omega;
        ASSERT_EQ(om.GetSize(), 3) << DumpModuli(o).toStdString();
        std::vector<std::pair<double, bool>> visti;
        for (int i = 0; i < om.GetSize(); ++i)
            visti.emplace_back(om[i].POSXOMEGA, om[i].ORIZZONTALE);
        EXPECT_EQ(visti, c.pavimento) << c.altezzaMacchina;
    }
}

// The joins round a tall mixing box: the two modules in front of the split
// into the first upper and lower modules after it; the upper module at the
// stacking start onto the one after it, standing on the first module.
TEST_F(Split, TheJoinsRoundATallMixingBox) {
    {
        COffer o;
        ComponiDivise(o, {{-SezPlenumVuoto, 300},
                          {SezCameraMiscela3, 900},
                          {-SezFiltroCella, 200},
                          {SezFiltroTasca, 700},
                          {SezVentilatore, 1000}});
        o.Moduli.resize(4);
        const int lunghezze[] = {300, 900, 200, 1700};
        const int piani[] = {1, 0, 1, 0};
        for (int i = 0; i < 4; ++i) {
            o.Moduli[size_t(i)].LunghezzaInterna = lunghezze[i];
            o.Moduli[size_t(i)].OnTopModulo = (unsigned char)piani[i];
            o.Moduli[size_t(i)].Sezioni = {o.GetSezione(i == 3 ? 3 : i)};
        }
        o.ContatoreModuli = 4;
        o.UnisciModuliMiscela();
        ASSERT_EQ(o.Moduli.size(), 2u);
        EXPECT_EQ(o.Moduli[0].LunghezzaInterna, 900 + 200) << "module 1 into the first upper after it";
        EXPECT_EQ(o.Moduli[1].LunghezzaInterna, 300 + 1700) << "module 0 into the first lower after it";
        EXPECT_EQ(o.ContatoreModuli, 2);
        COffer corto;
        corto.Moduli.resize(2);
        corto.UnisciModuliMiscela();
        EXPECT_EQ(corto.Moduli.size(), 2u) << "fewer than three modules: nothing joined";
    }
    {
        COffer o;
        ComponiDivise(
            o, {{SezPlenumVuoto, 300}, {SezFiltroCella, 200}, {SezPlenum, 500}, {SezVentilatore, 1000}});
        o.PosSovrapposta = 2;
        o.Sovrapposta = true;
        o.Moduli.resize(3);
        o.Moduli[0].LunghezzaInterna = 500;
        o.Moduli[0].AltezzaModulo = 1080.6;
        o.Moduli[0].Sezioni = {o.GetSezione(0), o.GetSezione(1)};
        o.Moduli[1].LunghezzaInterna = 500;
        o.Moduli[1].OnTopModulo = 1;
        o.Moduli[1].Sezioni = {o.GetSezione(2)};
        o.Moduli[2].LunghezzaInterna = 1000;
        o.Moduli[2].OnTopModulo = 1;
        o.Moduli[2].BaseModulo = 970;
        o.Moduli[2].Sezioni = {o.GetSezione(3)};
        o.ContatoreModuli = 3;
        o.UnisciModuliSovrapposti(nullptr);
        ASSERT_EQ(o.Moduli.size(), 2u);
        const infoPannelliSezione& m = o.Moduli[1];
        EXPECT_EQ(Posizioni(m), (std::vector<int>{3, 4}));
        EXPECT_EQ(m.PosZ, 1080) << "on the first module, whole millimetres";
        EXPECT_EQ(m.PosX, o.CalcLunghezzaLinea(false) - (80 + 1500));
        ASSERT_EQ(m.Pareti[5].Omega.GetSize(), 1);
        EXPECT_EQ(m.Pareti[5].Omega[0].POSXOMEGA, 1000) << "where the module after it started";
    }
}

// ---- Joins carry the module drawing ----------------------------------------------------------------------

namespace {
infoOggettiCad Linea(short vista, double x1, double x2, double y) {
    infoOggettiCad o;
    o.vista = vista;
    o.X1 = x1;
    o.X2 = x2;
    o.Y1 = o.Y2 = y;
    return o;
}
infoDwg Blocco(short vista, double x, double y) {
    infoDwg d;
    d.vista = vista;
    d.offsetX = x;
    d.offsetY = y;
    return d;
}
} // namespace

// The drawing of the later module moves along by the front one's length
// (its end views centred on the joined width) and comes behind; a stacked
// join raises the upper one's drawing by the inner module height (not in
// the plan) and marks it; the sections' module offsets and a fan's offset
// move with them.
TEST_F(Split, AJoinCarriesTheDrawingAndTheSectionOffsets) {
    struct Case {
        const char* what;
        int sorgente, destinazione;
        bool sovrapposto, conProfilo;
        // the joined module's CAD lines (view, x1, x2, y) and blocks (view, x, y), in order
        std::vector<std::tuple<int, double, double, double>> linee;
        std::vector<std::tuple<int, double, double>> blocchi;
        bool marcati;
        double offsetVentilatore;
    } cases[] = {
        {"source after the target",
         1,
         0,
         false,
         false,
         {{1, 10, 20, 5}, {1, 1010, 1030, 7}, {0, 25, 35, 7}, {4, 1010, 1010, 7}},
         {{1, 10, 5}, {3, 1050, 7}},
         false,
         1000 + 300},
        {"with the profile",
         1,
         0,
         false,
         true,
         {{1, 10, 20, 5}, {1, 1050, 1070, 7}, {0, 25, 35, 7}, {4, 1050, 1050, 7}},
         {{1, 10, 5}, {3, 1090, 7}},
         false,
         1040 + 300},
        {"source before the target",
         0,
         1,
         false,
         false,
         {{1, 10, 20, 5}, {1, 1010, 1030, 7}, {0, 25, 35, 7}, {4, 1010, 1010, 7}},
         {{1, 10, 5}, {3, 1050, 7}},
         false,
         1000 + 300},
        {"stacked",
         1,
         0,
         true,
         false,
         {{1, 10, 20, 5}, {1, 10, 30, 7 + 970}, {0, 15, 25, 7 + 970}, {4, 10, 10, 7}},
         {{1, 10, 5}, {3, 50, 7 + 970}},
         true,
         300},
    };
    for (const Case& c : cases) {
        COffer o;
        Componi(o, {{SezFiltroCella, 1000}, {SezVentilatore, 1500}});
        o.Moduli.resize(2);
        infoPannelliSezione& a = o.Moduli[0];
        a.LunghezzaInterna = 1000;
        a.BaseModulo = 970;
        a.Sezioni = {o.GetSezione(0)};
        a.OggettiCad.Add(Linea(1, 10, 20, 5));
        a.Disegni.push_back(Blocco(1, 10, 5));
        infoPannelliSezione& b = o.Moduli[1];
        b.LunghezzaInterna = 1500;
        b.BaseModulo = 950;
        b.Sezioni = {o.GetSezione(1)};
        b.OggettiCad.Add(Linea(1, 10, 30, 7));
        b.OggettiCad.Add(Linea(0, 15, 25, 7));
        b.OggettiCad.Add(Linea(4, 10, 10, 7));
        b.Disegni.push_back(Blocco(3, 50, 7));
        o.GetSezione(1)->OffsetVentilatore = 300;
        o.ContatoreModuli = 2;
        ASSERT_EQ(o.GetAltezzaInternaModulo(), 970);
        ASSERT_TRUE(o.UnisciModuli(c.sorgente, c.destinazione, false, c.sovrapposto, 0, c.conProfilo))
            << c.what;
        ASSERT_EQ(o.Moduli.size(), 1u);
        const infoPannelliSezione& m = o.Moduli[0];
        std::vector<std::tuple<int, double, double, double>> linee;
        for (const infoOggettiCad& l : m.OggettiCad) {
            linee.emplace_back(l.vista, l.X1, l.X2, l.Y1);
            if (l.Y1 != 5) {
                EXPECT_EQ(l.flagRiserva != 0, c.marcati) << c.what;
            }
        }
        std::vector<std::tuple<int, double, double>> blocchi;
        for (const infoDwg& d : m.Disegni)
            blocchi.emplace_back(d.vista, d.offsetX, d.offsetY);
        EXPECT_EQ(linee, c.linee) << c.what;
        EXPECT_EQ(blocchi, c.blocchi) << c.what;
        EXPECT_EQ(o.GetSezione(1)->OffsetVentilatore, c.offsetVentilatore) << c.what;
    }
}

// ---- Construction kind 1 ---------------------------------------------------------------------------------

namespace {
class UnPezzo : public ::testing::Test {
protected:
    void SetUp() override { SetLineaProdotto(1); }
    ScopedConfigNumbers config_{{"NUM_MASSIMO_MODULI", 2},
                                {"MAXLENMODULO2", 6000},
                                {"ALTMONOBLOCCO", 2600},
                                {"ALTMONOBLOCCO2", 2400}};
};
infoOmega Verticale(double x, double y) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = y;
    o.LUNGHEZZA = 300;
    return o;
}
} // namespace

// A return section's wall profiles stand on the supply line (raised by the
// outer height and a profile), and so does its drawing in production mode
// (what lies above the unit is marked instead); a supply section's stay.
TEST_F(UnPezzo, TheReturnSectionsStandOnTheSupplyLine) {
    for (bool affiancata : {false, true}) {
        COffer o;
        o.TipoCostruzione = 1;
        o.ModoEsecutivo = true;
        o.RipresaAffiancata = affiancata;
        ComponiDivise(o, {{-SezPlenumVuoto, 300},
                          {-SezVentilatore, 1000},
                          {SezCameraMiscela3, 900},
                          {SezBatteriaFredda, 600},
                          {SezVentilatore, 1000}});
        infoOggettiCad basso;
        basso.vista = 1;
        basso.tipo = 6;
        basso.Y1 = 100;
        basso.Y2 = 200;
        infoOggettiCad alto = basso;
        alto.Y1 = alto.Y2 = 5000;
        for (int i : {1, 3}) {
            ComeDivisa(o, i)->omega = {{1, Verticale(10.0 * i, 100)}};
            ComeDivisa(o, i)->cadDisegno = {basso, alto};
        }
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_EQ(o.Moduli.size(), 1u);
        // On top: the outer height and a profile; beside: the outer width
        // at the section and two profiles, one less for the wall profiles.
        const double su = affiancata ? o.GetBaseEsterna(2) + 80 : o.GetAltezzaEsterna(99) + 40;
        const double suOmega = affiancata ? su - 40 : su;
        const auto& parete2 = o.Moduli[0].Pareti[1].Omega;
        std::map<double, double> y; // x -> y of the sections' profiles
        for (int i = 0; i < parete2.GetSize(); ++i)
            if (parete2[i].LUNGHEZZA == 300) y[parete2[i].POSXOMEGA] = parete2[i].POSYOMEGA;
        EXPECT_EQ(y[10], 100 + suOmega) << "the return fan's profile, beside " << affiancata;
        EXPECT_EQ(y[30], 100) << "the coil's profile";
        const CArrayCad& cad = o.Moduli[0].OggettiCad;
        ASSERT_EQ(cad.size(), 4u);
        EXPECT_EQ(cad[0].Y1, 100 + su) << affiancata;
        EXPECT_EQ(cad[0].Y2, 200 + su) << affiancata;
        EXPECT_EQ(cad[1].Y1, 5000);
        EXPECT_EQ(cad[1].controllo, -999);
        EXPECT_EQ(cad[2].Y1, 100);
        EXPECT_EQ(cad[3].controllo, 0);
    }
}

// A sheet total that could not be evaluated (-999) adds no area to the
// single block.
TEST_F(UnPezzo, AFailedSheetTotalAddsNoArea) {
    COffer o;
    o.TipoCostruzione = 1;
    ComponiDivise(o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}, {SezVentilatore, 1000}});
    ComeDivisa(o, 1)->lamiere = -999;
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    ASSERT_EQ(o.Moduli.size(), 1u);
    EXPECT_EQ(o.Moduli[0].SommaSezioni, 3);
}

// A stacked unit in one piece: the return part's profiles of walls 2 and 4
// (laid before the split) are mirrored along the module, the supply part's
// stay.
TEST_F(UnPezzo, AStackedUnitMirrorsItsReturnProfiles) {
    COffer o;
    o.TipoCostruzione = 1;
    o.Verticale = true;
    ComponiDivise(o, {{SezPlenumVuoto, 300},
                      {SezFiltroCella, 200},
                      {SezCameraMiscela3, 900},
                      {SezFiltroTasca, 700},
                      {SezVentilatore, 1000}});
    ASSERT_EQ(o.PosRipresa, 2);
    ComeDivisa(o, 1)->omega = {{1, Verticale(50, 0)}, {3, Verticale(60, 0)}, {0, Verticale(70, 0)}};
    ComeDivisa(o, 3)->omega = {{1, Verticale(55, 0)}};
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    ASSERT_EQ(o.Moduli.size(), 1u);
    const infoPannelliSezione& m = o.Moduli[0];
    ASSERT_EQ(m.LunghezzaInterna, 900 + 700 + 1000);
    const double inizio = 80 + m.LunghezzaInterna;
    auto xs = [&](int parete) {
        std::vector<double> v;
        for (int i = 0; i < m.Pareti[size_t(parete)].Omega.GetSize(); ++i)
            if (m.Pareti[size_t(parete)].Omega[i].LUNGHEZZA == 300)
                v.push_back(m.Pareti[size_t(parete)].Omega[i].POSXOMEGA);
        return v;
    };
    EXPECT_EQ(xs(1), (std::vector<double>{inizio - 50 - 40, 55}));
    EXPECT_EQ(xs(3), (std::vector<double>{inizio - 60 - 40}));
    EXPECT_EQ(xs(0), (std::vector<double>{70})) << "an end wall is not mirrored";
}

// The extra walls at the joints of the one-piece layout: the first module's
// up to the split (the whole unit at a mixing box), the last one's beyond
// it; none in front of a split that starts the unit.
TEST_F(UnPezzo, TheExtraWallsAtTheJoints) {
    struct Case {
        const char* what;
        std::vector<Tipo> tipi;
        // per extra wall: length, first double, profile x
        std::vector<std::tuple<double, double, double>> pareti;
    } cases[] = {
        {"mixing box",
         {{-SezPlenumVuoto, 300},
          {-SezVentilatore, 1000},
          {SezCameraMiscela3, 900},
          {SezBatteriaFredda, 600},
          {SezVentilatore, 1000}},
         {{3880, 0, 3870}, {1600, 0, 20}}},
        {"plate exchanger",
         {{-SezPlenumVuoto, 300},
          {-SezVentilatore, 1000},
          {SezRecuperatoreStatico, 900},
          {-SezVentilatore, 800},
          {SezBatteriaFredda, 600},
          {SezVentilatore, 1000}},
         {{1300, 0, 1290}, {1600, 1300 + 900, 20}}},
        {"split first",
         {{SezRecuperatoreStatico, 900},
          {-SezVentilatore, 800},
          {SezBatteriaFredda, 600},
          {SezVentilatore, 1000}},
         {{1600, 900, 20}}},
    };
    for (const Case& c : cases) {
        COffer o;
        o.TipoCostruzione = 1;
        ComponiDivise(o, c.tipi);
        ASSERT_NE(o.PosRipresa, -1) << c.what;
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_EQ(o.Moduli.size(), 1u) << c.what;
        const infoPannelliSezione& m = o.Moduli[0];
        ASSERT_EQ(m.Pareti.size(), 6 + c.pareti.size()) << c.what << "\n" << DumpModuli(o).toStdString();
        for (size_t i = 0; i < c.pareti.size(); ++i) {
            const infoPareteSezione& w = m.Pareti[6 + i];
            EXPECT_EQ(w.NumeroParete, int(7 + i)) << c.what;
            EXPECT_EQ(w.LunghezzaParete, std::get<0>(c.pareti[i])) << c.what << " wall " << i;
            EXPECT_EQ(w.Valori[0], std::get<1>(c.pareti[i])) << c.what << " wall " << i;
            EXPECT_EQ(w.AltezzaParete, o.GetBaseEsterna(99)) << c.what;
            EXPECT_EQ(w.Valori[1], o.GetAltezzaEsterna(99) + 40) << c.what;
            ASSERT_EQ(w.Omega.GetSize(), 1) << c.what;
            EXPECT_EQ(w.Omega[0].POSXOMEGA, std::get<2>(c.pareti[i])) << c.what << " wall " << i;
            EXPECT_TRUE(w.Omega[0].SOLODIVISIONE);
            EXPECT_EQ(w.Omega[0].TIPOPROFILO, 3);
        }
    }
}

// Where the further slot records stand: a slot-2 part after an exchanger
// at the split moves on by the exchanger's length less its own; a
// multizone section's slot-1 part goes on top, ending where the module
// before it ends; a slot-1 part of one section closed by a junction, with
// a first-deck length, stands after the module closed before it.
TEST_F(Split, WhereTheFurtherSlotsStand) {
    ScopedConfigNumbers n{{"NUM_MASSIMO_MODULI", 3}};
    struct Case {
        const char* what;
        std::vector<Tipo> tipi;
        std::vector<int> divise; // sections keeping the slot
        int slot;
        double parte, pianoA;
        std::vector<int> posizioni; // the slot's module
        double posX;
        bool sopra;
    } cases[] = {
        {"slot 2 after an exchanger",
         {{-SezPlenumVuoto, 300},
          {-SezFiltroCella, 200},
          {SezRecuperatoreStatico, 1200},
          {SezGiunzione, 100},
          {-SezVentilatore, 1000},
          {SezFiltroTasca, 700},
          {SezVentilatore, 1000}},
         {5, 6},
         2,
         400,
         0,
         {6, 7},
         1860 + 1200 - 400,
         false},
        {"multizone",
         {{SezFiltroCella, 200}, {SezMultizona, 800}, {SezFiltroTasca, 700}},
         {0, 1},
         1,
         600,
         0,
         {1, 2},
         1000 - 600,
         true},
        {"after a junction",
         {{SezFiltroTasca, 700},
          {SezGiunzione, 100},
          {SezFiltroCella, 200},
          {SezGiunzione, 100},
          {SezVentilatore, 1000}},
         {2},
         1,
         0,
         150,
         {3},
         780 + 200 + 80,
         false},
    };
    for (const Case& c : cases) {
        COffer o;
        ComponiDivise(o, c.tipi);
        for (int i : c.divise) {
            ComeDivisa(o, i)->slot = 1 << c.slot;
            ComeDivisa(o, i)->parte = {0, c.slot == 1 ? c.parte : 0, c.slot == 2 ? c.parte : 0};
            ComeDivisa(o, i)->pianoA = int(c.pianoA);
        }
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        const infoPannelliSezione* m = nullptr;
        for (const infoPannelliSezione& x : o.Moduli)
            if (x.TipoModulo == c.slot) m = &x;
        ASSERT_TRUE(m) << c.what << "\n" << DumpModuli(o).toStdString();
        EXPECT_EQ(Posizioni(*m), c.posizioni) << c.what;
        EXPECT_EQ(m->PosX, c.posX) << c.what << "\n" << DumpModuli(o).toStdString();
        EXPECT_EQ(m->OnTopModulo != 0, c.sopra) << c.what;
        EXPECT_EQ(m->PosZ, c.sopra ? 80 + o.GetAltezzaEsterna(99) : 0) << c.what;
    }
}

// A section keeping a slot-2 part in a unit that is not stacked counts the
// part and two profiles in its deck's length: the module and the next
// one's start grow by them.
TEST_F(Split, ASlotTwoPartLengthensTheDeck) {
    ScopedConfigNumbers tre{{"NUM_MASSIMO_MODULI", 3}};
    struct Case {
        int slot;
        double lunghezza, posXDopo;
    } cases[] = {{0, 200, 280}, {4, 200 + 80 + 400, 200 + 80 + 400 + 80}};
    for (const Case& c : cases) {
        COffer o;
        ComponiDivise(o, {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezVentilatore, 1000}});
        ComeDivisa(o, 0)->slot = c.slot;
        ComeDivisa(o, 0)->parte = {0, 0, 400};
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_GE(o.Moduli.size(), 2u);
        EXPECT_EQ(o.Moduli[0].LunghezzaInterna, c.lunghezza) << c.slot;
        EXPECT_EQ(o.Moduli.back().PosX, c.posXDopo) << c.slot << "\n" << DumpModuli(o).toStdString();
        EXPECT_EQ(o.Moduli.size(), c.slot ? 3u : 2u);
    }
}

// Outside production mode the split clears the sections' production
// indices; in production mode they stay.
TEST_F(Split, TheProductionIndicesAreClearedOutsideProductionMode) {
    for (bool esecutivo : {false, true}) {
        COffer o;
        Componi(o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}});
        o.ModoEsecutivo = esecutivo;
        o.GetSezione(1)->IndiciProduzione = {3, 4};
        ASSERT_TRUE(o.DividiInModuli());
        EXPECT_EQ(o.GetSezione(1)->IndiciProduzione,
                  esecutivo ? (std::array<int, 2>{3, 4}) : (std::array<int, 2>{-1, -1}));
    }
}

// A stacked unit: the supply line starts at the unit's start with the split
// section, and the return line, closed at its last section before the
// split, stands on top from the split section's far end (laid out backwards
// from the end of the return line); a mixing box and a plate exchanger alike.
TEST_F(Split, TheReturnLineOfAStackedUnitStandsOnTopFromTheSplitSection) {
    for (int split : {int(SezCameraMiscela3), int(SezRecuperatoreStatico)}) {
        COffer o;
        o.Verticale = true;
        Componi(o, {{SezPlenumVuoto, 300},
                    {SezFiltroCella, 200},
                    {SezVentilatore, 1000},
                    {split, 900},
                    {SezFiltroTasca, 700},
                    {SezVentilatore, 1000}});
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        const infoPannelliSezione* ritorno = nullptr;
        const infoPannelliSezione* mandata = nullptr;
        for (const infoPannelliSezione& m : o.Moduli) {
            if (m.Sezioni.empty()) continue;
            if (m.Sezioni.front()->Posizione == 1) ritorno = &m;
            if (m.ConSezioneRipresa) mandata = &m;
        }
        ASSERT_TRUE(ritorno && mandata) << DumpModuli(o).toStdString();
        EXPECT_EQ(Posizioni(*ritorno), (std::vector<int>{1, 2, 3})) << split;
        EXPECT_EQ(mandata->PosX, 0) << split << "\n" << DumpModuli(o).toStdString();
        EXPECT_EQ(ritorno->PosX, 900) << split << "\n" << DumpModuli(o).toStdString();
        EXPECT_EQ(ritorno->LunghezzaInterna, 1500) << split;
        EXPECT_TRUE(ritorno->OnTopModulo) << split;
        EXPECT_GT(ritorno->PosZ, 0) << split;
        // The return line is closed first, where the walk leaves it.
        EXPECT_EQ(&o.Moduli.front(), ritorno) << split;
    }
}

// A stacked unit whose split mixing box closes its module: the supply line
// goes on after it less its end profiles (split mode 1, or 2 without a base
// frame), by its length alone with a tall mixing box, else by its length
// and two profiles; the box itself stands at the unit's start.
TEST_F(Split, TheSupplyLineGoesOnAfterTheSplitMixingBox) {
    struct Case {
        int modo;
        short basamento;
        int altezzaMacchina;
        double posXDopo;
    } cases[] = {
        {1, 1, 2000, 900 - 80 + 80}, {2, 0, 2700, 900},           {1, 1, 2700, 900},
        {2, 1, 2000, 900 + 80},      {2, 0, 2000, 900 - 80 + 80},
    };
    for (const Case& c : cases) {
        COffer o;
        o.Verticale = true;
        ComponiDivise(o, {{SezPlenumVuoto, 300},
                          {SezFiltroCella, 200},
                          {SezCameraMiscela3, 900},
                          {SezFiltroTasca, 700},
                          {SezVentilatore, 1000}});
        ComeDivisa(o, 2)->basamento = c.basamento;
        ComeDivisa(o, 2)->h_ = 2700;
        o.ModoDivisioneMiscela = c.modo;
        o.AltezzaMacchina = c.altezzaMacchina;
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        const infoPannelliSezione* box = nullptr;
        const infoPannelliSezione* dopo = nullptr;
        for (const infoPannelliSezione& m : o.Moduli) {
            if (m.ConSezioneRipresa) box = &m;
            if (!m.Sezioni.empty() && m.Sezioni.front()->Posizione == 4) dopo = &m;
        }
        ASSERT_TRUE(box && dopo) << DumpModuli(o).toStdString();
        EXPECT_EQ(Posizioni(*box), (std::vector<int>{3}));
        EXPECT_EQ(box->PosX, 0);
        EXPECT_EQ(dopo->PosX, c.posXDopo) << c.modo << "/" << c.basamento << "/" << c.altezzaMacchina << "\n"
                                          << DumpModuli(o).toStdString();
    }
}

// A later module joined behind an earlier one keeps the earlier one's place
// and has its side-wall profiles moved by the earlier one's length (and a
// profile with the profile correction); an earlier one joined in front
// gives the joined module its place, and the result stands at its index.
TEST_F(Split, JoiningBehindOrInFront) {
    struct Case {
        int sorgente, destinazione;
        bool correzione;
        std::vector<int> posizioni;
        double posX;
        int indice;
        std::vector<double> parete2; // x of wall 2's profiles
    } cases[] = {
        {3, 2, false, {3, 4}, 2000, 2, {10, 600 + 20}},
        {3, 2, true, {3, 4}, 2000, 2, {10, 600 + 40 + 20}},
        {1, 2, false, {2, 3}, 1000, 1, {20, 400 + 10}},
    };
    for (const Case& c : cases) {
        COffer o;
        Componi(
            o,
            {{SezFiltroCella, 300}, {SezFiltroTasca, 400}, {SezBatteriaFredda, 600}, {SezVentilatore, 700}});
        o.Moduli.resize(4);
        for (int i = 0; i < 4; ++i) {
            infoPannelliSezione& m = o.Moduli[size_t(i)];
            m.LunghezzaInterna = o.GetSezione(i)->GetLunghezza();
            m.PosX = 1000.0 * i;
            m.Sezioni = {o.GetSezione(i)};
        }
        o.Moduli[size_t(c.sorgente)].Pareti[1].Omega.AddOmega(20, 900, 40, 0, 0);
        o.Moduli[size_t(c.destinazione)].Pareti[1].Omega.AddOmega(10, 900, 40, 0, 0);
        o.ContatoreModuli = 4;
        ASSERT_TRUE(o.UnisciModuli(c.sorgente, c.destinazione, c.correzione, false, 0, false));
        ASSERT_EQ(o.Moduli.size(), 3u);
        EXPECT_EQ(o.ContatoreModuli, 3);
        const infoPannelliSezione& m = o.Moduli[size_t(c.indice)];
        EXPECT_EQ(Posizioni(m), c.posizioni) << c.sorgente << ">" << c.destinazione;
        EXPECT_EQ(m.PosX, c.posX) << c.sorgente << ">" << c.destinazione;
        std::vector<double> xs;
        for (int i = 0; i < m.Pareti[1].Omega.GetSize(); ++i)
            xs.push_back(m.Pareti[1].Omega[i].POSXOMEGA);
        std::sort(xs.begin(), xs.end());
        EXPECT_EQ(xs, c.parete2) << c.sorgente << ">" << c.destinazione;
    }
}

// A module still open after the walk (here because the last section has a
// module of its own) is as long as its sections, the last counted once; the
// section of its own follows it.
TEST_F(Split, AModuleLeftOpenCountsItsLastSectionOnce) {
    COffer o;
    Componi(o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}, {44, 500}});
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    ASSERT_EQ(o.Moduli.size(), 2u);
    EXPECT_EQ(Posizioni(o.Moduli[0]), (std::vector<int>{1, 2}));
    EXPECT_EQ(o.Moduli[0].LunghezzaInterna, 800);
    EXPECT_EQ(Posizioni(o.Moduli[1]), (std::vector<int>{3}));
    EXPECT_EQ(o.Moduli[1].LunghezzaInterna, 500);
}

// Round a tall mixing box, with the exchanger's upstream module known: a
// module before the last is joined into the next one of its deck (the
// result starting at the split when it was the last but one); as the last
// module, a slot-1 module becomes an ordinary one on the supply side.
TEST_F(Split, TheExchangerModuleRoundATallMixingBox) {
    struct Case {
        int monte;
        std::vector<std::vector<int>> moduli;
        int primaPos1;
    } cases[] = {
        {1, {{2}, {3, 4, 5}}, 2},
        {2, {{2}, {3, 4}, {5}}, 3},
    };
    for (const Case& c : cases) {
        COffer o;
        o.Verticale = true;
        Componi(o, {{SezPlenumVuoto, 300},
                    {SezCameraMiscela3, 900},
                    {SezFiltroTasca, 700},
                    {SezBatteriaFredda, 1000},
                    {SezVentilatore, 1000}});
        ASSERT_EQ(o.PosRipresa, 1);
        o.AltezzaMacchina = 2700;
        o.Moduli.resize(3);
        o.Moduli[0].Sezioni = {o.GetSezione(1)};
        o.Moduli[0].ConSezioneRipresa = 1;
        o.Moduli[1].Sezioni = {o.GetSezione(2), o.GetSezione(3)};
        o.Moduli[2].Sezioni = {o.GetSezione(4)};
        for (int i = 0; i < 3; ++i) {
            infoPannelliSezione& m = o.Moduli[size_t(i)];
            m.PrimaPos = short(m.Sezioni.front()->Posizione);
            m.UltimaPos = short(m.Sezioni.back()->Posizione);
            m.LunghezzaInterna = 1000;
        }
        o.Moduli[size_t(c.monte)].TipoModulo = 1;
        o.Moduli[size_t(c.monte)].LatoRipresa = 1;
        o.ContatoreModuli = 3;
        o.UnisciModuliMiscelaAlta(c.monte, -1, nullptr);
        ASSERT_EQ(o.Moduli.size(), c.moduli.size()) << c.monte;
        for (size_t i = 0; i < c.moduli.size(); ++i)
            EXPECT_EQ(Posizioni(o.Moduli[i]), c.moduli[i]) << c.monte << " module " << i + 1;
        EXPECT_EQ(o.Moduli[1].PrimaPos, c.primaPos1) << c.monte;
        const infoPannelliSezione& x = o.Moduli.back();
        EXPECT_EQ(x.TipoModulo, 0) << c.monte;
        EXPECT_EQ(x.LatoRipresa, 0) << c.monte;
    }
}

// ---- Findings of the second reading ------------------------------------------------------------------

// Construction kind 1 lays the technical compartment out too.
TEST_F(UnPezzo, TheCompartmentIsLaidOutAfterTheSingleBlock) {
    COffer o;
    o.TipoCostruzione = 1;
    o.VanoTecnico = 2;
    o.ESECVANOTECNICO = 0;
    Componi(
        o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}, {SezUmidifVapore, 900}, {SezVentilatore, 1000}});
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    EXPECT_EQ(o.NumModuliVanoTecnico, 1);
    ASSERT_EQ(o.Moduli.size(), 2u);
    EXPECT_EQ(o.Moduli.back().Nome, QStringLiteral("Vano Tecnico"));
}

// Without the single-block limits (each reads -1) every comparison holds and
// the unit is divided at the split; the module length is chosen first.
TEST_F(UnPezzo, MissingLimitsDivideTheUnitAtTheSplit) {
    struct Case {
        bool limiti;
        size_t moduli;
    } cases[] = {{true, 1}, {false, 2}};
    for (const Case& c : cases) {
        ScopedConfigNumbers solo{{"NUM_MASSIMO_MODULI", 2}};
        if (c.limiti) {
            theConfigNumbers.insert(QStringLiteral("MAXLENMODULO2"), 6000);
            theConfigNumbers.insert(QStringLiteral("ALTMONOBLOCCO"), 2600);
            theConfigNumbers.insert(QStringLiteral("ALTMONOBLOCCO2"), 2400);
        }
        COffer o;
        o.TipoCostruzione = 1;
        Componi(o, {{-SezPlenumVuoto, 300},
                    {-SezVentilatore, 1000},
                    {SezCameraMiscela3, 900},
                    {SezBatteriaFredda, 600},
                    {SezVentilatore, 1000}});
        ASSERT_EQ(o.LunghezzaMaxModulo, -1);
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        EXPECT_EQ(o.Moduli.size(), c.moduli) << c.limiti;
        EXPECT_EQ(o.LunghezzaMaxModulo, 6000) << "chosen before the layout";
    }
}

// Product line 2 has no module length (0) and no profile allowance: a
// mixing box 8 of any length ends its module unless a junction follows.
TEST_F(Split, ProductLineTwoEndsTheModuleAtAMixingBox) {
    struct Case {
        std::vector<Tipo> tipi;
        std::vector<std::vector<int>> moduli;
    } cases[] = {
        {{{SezPlenumVuoto, 300}, {SezCameraMiscela3, 900}, {SezFiltroCella, 200}, {SezVentilatore, 1000}},
         {{1, 2}, {3, 4}}},
        {{{SezPlenumVuoto, 300},
          {SezCameraMiscela3, 900},
          {SezGiunzione, 100},
          {SezFiltroCella, 200},
          {SezVentilatore, 1000}},
         {{1, 2}, {4, 5}}},
    };
    SetLineaProdotto(2);
    for (const Case& c : cases) {
        COffer o;
        Componi(o, c.tipi);
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_EQ(o.LunghezzaMaxModulo, 0);
        ASSERT_EQ(o.Moduli.size(), c.moduli.size()) << DumpModuli(o).toStdString();
        for (size_t i = 0; i < c.moduli.size(); ++i)
            EXPECT_EQ(Posizioni(o.Moduli[i]), c.moduli[i]) << i;
    }
}

// Product line 2's fresh-air section of no length counts 1 mm also after
// its structure is built; a length that turns invalid then fails the split.
TEST_F(Split, TheLengthReadAgainFollowsTheSameRules) {
    ScopedConfigNumbers uno{{"NUM_MASSIMO_MODULI", 1}};
    SetLineaProdotto(2);
    {
        COffer o;
        ComponiDivise(o, {{SezPlenumVuoto, 300}, {SezCameraMiscela, 0}, {SezFiltroCella, 200}});
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_EQ(o.Moduli.size(), 1u);
        EXPECT_EQ(o.Moduli[0].LunghezzaInterna, 300 + 1 + 200 - 2 * o.GetProfiloSerie(-1));
    }
    SetLineaProdotto(1);
    {
        COffer o;
        ComponiDivise(o, {{SezPlenumVuoto, 300}, {SezFiltroCella, 200}});
        ComeDivisa(o, 1)->negativaDopo = true;
        o.latoispezione = 1;
        EXPECT_FALSE(o.DividiInModuli());
        EXPECT_FALSE(o.GetErroreModuli().isEmpty());
        EXPECT_TRUE(o.Moduli.empty());
        EXPECT_EQ(o.latoispezione, 1);
    }
}

// With stored module sizes every slot of a section sees the unit sizes of
// the stored module of the next module; its record takes those of its slot.
TEST_F(Split, StoredSizesOfTheNextModuleForEverySlot) {
    COffer o;
    ComponiDivise(o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}});
    for (int i : {0, 1})
        ComeDivisa(o, i)->slot = 2;
    o.UsaModuliMemorizzati = true;
    o.ModuliMemorizzati.resize(2);
    o.ModuliMemorizzati[0].AltezzaModulo = 1200;
    o.ModuliMemorizzati[0].BaseModulo = 1100;
    o.ModuliMemorizzati[1].AltezzaModulo = 1400;
    o.ModuliMemorizzati[1].BaseModulo = 1300;
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    const int pareti = o.GetSpessorePareti(-1);
    EXPECT_EQ(ComeDivisa(o, 0)->altezzeViste, (std::vector<int>{1200 - pareti, 1200 - pareti}));
    ASSERT_EQ(o.Moduli.size(), 2u);
    EXPECT_EQ(o.Moduli[0].AltezzaModulo, 1200);
    EXPECT_EQ(o.Moduli[1].AltezzaModulo, 1400) << "the slot-1 record: the next stored module's";
    EXPECT_EQ(o.Altezza, 1000);
}

// A slot-0 record whose last section is longer than the module length:
// with a slot-2 part of that section the length given is 0 and the record
// keeps its own, the length before that section (with the part beside);
// without one the section counts in the module.
TEST_F(Split, ALengthGivenAsZeroKeepsTheRecordsLength) {
    ScopedConfigNumbers tre{{"NUM_MASSIMO_MODULI", 3}};
    struct Case {
        int slot;
        double lunghezza;
    } cases[] = {{0, 300 + 2600}, {4, 300 + 80 + 500}};
    for (const Case& c : cases) {
        COffer o;
        ComponiDivise(o, {{SezFiltroCella, 300}, {SezBatteriaFredda, 2600}});
        o.LunghezzaMaxModuloStretto = o.LunghezzaMaxModuloLargo = 2400;
        for (int i : {0, 1}) {
            ComeDivisa(o, i)->slot = c.slot;
            ComeDivisa(o, i)->parte = {0, 0, 500};
        }
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_FALSE(o.Moduli.empty());
        EXPECT_EQ(o.Moduli[0].TipoModulo, 0);
        EXPECT_EQ(o.Moduli[0].LunghezzaInterna, c.lunghezza) << c.slot << "\n" << DumpModuli(o).toStdString();
    }
}

// After the walk the open module is closed with the last section that has
// no module of its own (its deck and position), its walls' profiles sorted
// as in a module closed in the walk.
TEST_F(Split, TheModuleLeftOpenIsClosedWithTheLastSectionOfTheWalk) {
    COffer o;
    ComponiDivise(o, {{SezFiltroCella, 200}, {SezBatteriaFredda, 600}, {44, 500}});
    o.PosSovrapposta = 1;
    o.Sovrapposta = true;
    o.SovrappostaSospesa = true;
    ComeDivisa(o, 0)->omega = {{1, Verticale(300, 0)}, {1, Verticale(100, 0)}};
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    ASSERT_EQ(o.Moduli.size(), 2u) << DumpModuli(o).toStdString();
    EXPECT_EQ(Posizioni(o.Moduli[0]), (std::vector<int>{1, 2}));
    EXPECT_FALSE(o.Moduli[0].OnTopModulo) << "the coil lies at the stacking start, not after it";
    const auto& om = o.Moduli[0].Pareti[1].Omega;
    ASSERT_EQ(om.GetSize(), 2);
    EXPECT_EQ(om[0].POSXOMEGA, 100);
    EXPECT_EQ(om[1].POSXOMEGA, 300);
}

// The split list: a failed split leaves none behind (either construction
// kind), and the sections asked during the walk see none of the last split.
TEST_F(Split, TheSplitListOfAFailedOrRunningSplit) {
    for (short tipo : {0, 1}) {
        ScopedConfigNumbers n{{"NUM_MASSIMO_MODULI", 2},
                              {"MAXLENMODULO2", 6000},
                              {"ALTMONOBLOCCO", 2600},
                              {"ALTMONOBLOCCO2", 2400}};
        COffer o;
        o.TipoCostruzione = tipo;
        ComponiDivise(o, {{SezFiltroCella, 200}, {SezGiunzione, 100}, {SezBatteriaFredda, 600}});
        ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
        ASSERT_FALSE(o.ListaDivisioni.empty());
        ASSERT_TRUE(o.DividiInModuli());
        for (int v : ComeDivisa(o, 2)->divisioniViste)
            EXPECT_EQ(v, 0) << tipo << ": the walk sees no boundary of the last split";
        o.GetSezione(2)->Valida = 0;
        EXPECT_FALSE(o.DividiInModuli()) << tipo;
        EXPECT_TRUE(o.ListaDivisioni.empty()) << tipo;
    }
}

// With the return line beside, the end walls' joint profile stands at the
// outer width and half a profile, except on the first end wall of the
// second module.
TEST_F(UnPezzo, TheSideBySideJointProfileOfTheEndWalls) {
    COffer o;
    o.TipoCostruzione = 1;
    o.RipresaAffiancata = 1;
    ComponiDivise(o, {{-SezPlenumVuoto, 3000},
                      {-SezVentilatore, 1000},
                      {SezCameraMiscela3, 900},
                      {SezBatteriaFredda, 2600},
                      {SezVentilatore, 1000}});
    ASSERT_TRUE(o.DividiInModuli()) << o.GetErroreModuli().toStdString();
    ASSERT_EQ(o.Moduli.size(), 2u);
    const double x = o.GetBaseEsterna(99) + 20;
    auto ha = [&](int modulo, int parete) {
        const auto& om = o.Moduli[size_t(modulo)].Pareti[size_t(parete)].Omega;
        for (int i = 0; i < om.GetSize(); ++i)
            if (om[i].POSXOMEGA == x && !om[i].ORIZZONTALE) return true;
        return false;
    };
    EXPECT_TRUE(ha(0, 0));
    EXPECT_TRUE(ha(0, 2));
    EXPECT_FALSE(ha(1, 0));
    EXPECT_TRUE(ha(1, 2));
}
