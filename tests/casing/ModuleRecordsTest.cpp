/*
 * Exercises the module record as a plain value and the small rules that read or fill it. A
 * default-built record and one put through Reset must pass the same check, and a deliberately
 * filled record is then copied and edited to show which data the two share. The later tests cover
 * wall lookup, the panel count, the packed panel references with their labels, and the frame
 * sizes. Each test builds its own records, so the tests have no order; sections are held only as
 * bare pointers to objects on the test's stack.
 */
#include "casing/ModuleRecords.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"

#include <gtest/gtest.h>

using namespace zan;

namespace {

// The one definition of a reset record, used for both the constructor and Reset. A failed ASSERT
// leaves only this helper, so the calling test still goes on.
void ExpectReset(const infoPannelliSezione& m) {
    ASSERT_EQ(m.Pareti.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        // Walls are numbered from 1 but stored from 0: entry 5 is wall 6.
        EXPECT_EQ(m.Pareti[size_t(i)].NumeroParete, i + 1);
        EXPECT_EQ(m.Pareti[size_t(i)].Omega.GetSize(), 0);
        EXPECT_TRUE(m.Pareti[size_t(i)].Sviluppi.empty());
        EXPECT_EQ(m.Pareti[size_t(i)].Valore2, -1);
    }
    EXPECT_EQ(m.Valido, 1);
    EXPECT_EQ(m.ProfiloIniziale, -1);
    EXPECT_EQ(m.ProfiloFinale, -1);
    EXPECT_EQ(m.PrimaPos, -1);
    EXPECT_EQ(m.UltimaPos, -1);
    EXPECT_EQ(m.Telaio, -1);
    EXPECT_EQ(m.MatEsternoModulo, -1);
    // Entries 0 and 2, walls 1 and 3, start at 0; the other four start at 1.
    const unsigned char chiusi[6] = {0, 1, 0, 1, 1, 1};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(m.LatiChiusi[i], chiusi[i]) << "wall " << i + 1;
    // The hundred entries exist from the start, so code may write to an index such as 3 without
    // growing the list. The second component list starts empty instead.
    ASSERT_EQ(m.ComponentiStruttura.size(), 100u);
    for (const infoCompStrut& c : m.ComponentiStruttura) {
        EXPECT_TRUE(c.Codice.isEmpty());
        EXPECT_EQ(c.Prezzo, COleCurrency());
        EXPECT_FALSE(c.Mancante);
    }
    EXPECT_TRUE(m.ComponentiStruttura2.empty());
    EXPECT_TRUE(m.Sezioni.empty());
    EXPECT_TRUE(m.Basamento.empty());
    EXPECT_TRUE(m.Lamiere.empty());
    EXPECT_TRUE(m.OggettiCad.empty());
    EXPECT_TRUE(m.Disegni.empty());
    EXPECT_TRUE(m.LunghezzeBacinelle.empty());
    EXPECT_EQ(m.LunghezzaInterna, 0);
    EXPECT_EQ(m.TipoModulo, 0);
    EXPECT_EQ(m.TipoOrigine, 0);
    EXPECT_EQ(m.TipoUnito, 0);
    // The cover wall stands outside the six and keeps number 0.
    EXPECT_EQ(m.PareteCopertura.NumeroParete, 0);
}

// A module with something in every kind of list.
infoPannelliSezione ModuloPieno(CBaseSect* a, CBaseSect* b) {
    infoPannelliSezione m;
    m.Nome = QStringLiteral("M1");
    m.LunghezzaInterna = 2300;
    m.Sezioni = {a, b};
    m.LunghezzeBacinelle = {0, 1200};
    infoOmega o;
    o.POSXOMEGA = 600;
    m.Pareti[1].Omega.FindOrAdd(o);
    svilPann p;
    p.lucex = 600;
    // The third value is x, which the copy test reads back as 10.
    p.lavorazioni.push_back(lavPann{1, 0, 10, 20, 0, 100, 50});
    m.Pareti[1].Sviluppi.push_back(p);
    // A seventh wall, so that Reset has to shrink the list and a copy cannot rely on there being
    // six.
    m.Pareti.push_back(infoPareteSezione{});
    m.Componenti.push_back(compModuli{QStringLiteral("X"), 2, 0, 0});
    infoBasamento b1;
    b1.BTELAIO = 2380;
    b1.Posizioni = {10, 20};
    m.Basamento.push_back(b1);
    m.Copertura.push_back(infoCopertura{});
    m.ComponentiStruttura[3].Codice = QStringLiteral("P1-4025");
    m.ComponentiStruttura2.push_back(infoCompStrut{});
    infoEl el;
    el.spessore = 1.5;
    el.materiale = 1;
    el.peso = 3;
    el.codice = QStringLiteral("LAM");
    m.Elementi.push_back(el);
    CQuotaLamiera q;
    q.valori = {1, 2, 3};
    m.Lamiere.push_back(q);
    m.Lamiere2.push_back(q);
    m.Valori = {7};
    m.Disegni.push_back(infoDwg{});
    m.OggettiCad.push_back(infoOggettiCad{});
    m.Punti.push_back(CMyPoint{1, 2});
    m.PareteCopertura.Sviluppi.push_back(p);
    return m;
}

} // namespace

TEST(ModuleRecords, AResetModuleHasSixNumberedWallsAndOneHundredEmptyComponents) {
    ExpectReset(infoPannelliSezione());
    CBaseSect a, b;
    infoPannelliSezione m = ModuloPieno(&a, &b);
    // These four fields are moved off their reset values, since the filled record leaves them as
    // constructed and Reset would have nothing to restore in them.
    m.Valido = 0;
    m.PrimaPos = 3;
    m.LatiChiusi[0] = 1;
    m.ProfiloIniziale = 40;
    m.Reset();
    ExpectReset(m);
}

TEST(ModuleRecords, ACopyOwnsItsListsAndSharesOnlyTheSections) {
    CBaseSect a, b;
    const infoPannelliSezione src = ModuloPieno(&a, &b);
    infoPannelliSezione copy = src;
    ASSERT_EQ(copy.Pareti.size(), 7u) << "the extra wall is copied too";
    EXPECT_EQ(copy.Pareti[1].Omega.GetSize(), 1);
    ASSERT_EQ(copy.Pareti[1].Sviluppi.size(), 1u);
    EXPECT_EQ(copy.Pareti[1].Sviluppi[0].lavorazioni.size(), 1u);
    EXPECT_EQ(copy.Basamento[0].Posizioni, (std::vector<double>{10, 20}));
    EXPECT_EQ(copy.ComponentiStruttura.size(), 100u);
    EXPECT_EQ(copy.ComponentiStruttura[3].Codice, QStringLiteral("P1-4025"));
    EXPECT_EQ(copy.Sezioni, (std::vector<CBaseSect*>{&a, &b})) << "the same sections, not copies";

    // The edits reach several depths, down to a machining inside a panel inside a wall. A list
    // shared at one of these levels would show up in the source below.
    copy.Pareti[1].Omega[0].POSXOMEGA = 900;
    copy.Pareti[1].Sviluppi[0].lavorazioni[0].x = 99;
    copy.Pareti.pop_back();
    copy.Componenti[0].quantita = 5;
    copy.Basamento[0].Posizioni[0] = 11;
    copy.ComponentiStruttura[3].Codice = QStringLiteral("other");
    copy.Lamiere[0].valori[0] = 42;
    copy.PareteCopertura.Sviluppi.clear();
    // Shortens only the copy's pointer list; the source still lists both sections.
    copy.Sezioni.pop_back();
    EXPECT_EQ(src.Pareti.size(), 7u);
    EXPECT_EQ(src.Pareti[1].Omega[0].POSXOMEGA, 600);
    EXPECT_EQ(src.Pareti[1].Sviluppi[0].lavorazioni[0].x, 10);
    EXPECT_EQ(src.Componenti[0].quantita, 2);
    EXPECT_EQ(src.Basamento[0].Posizioni[0], 10);
    EXPECT_EQ(src.ComponentiStruttura[3].Codice, QStringLiteral("P1-4025"));
    EXPECT_EQ(src.Lamiere[0].valori[0], 1);
    EXPECT_EQ(src.PareteCopertura.Sviluppi.size(), 1u);
    EXPECT_EQ(src.Sezioni.size(), 2u);

    // Assignment is checked apart from copy construction because its target already holds six
    // walls and a hundred components, which must be replaced.
    infoPannelliSezione assigned;
    assigned = src;
    EXPECT_EQ(assigned.Pareti[1].Sviluppi[0].lucex, 600);
    EXPECT_EQ(assigned.Punti.size(), 1u);
}

// A new record is not empty, so the lists are cleared first: the copy must take its sizes from the
// source, not from the constructor's six and one hundred.
TEST(ModuleRecords, ACopyOfEmptyListsHasEmptyLists) {
    infoPannelliSezione m;
    m.Pareti.clear();
    m.ComponentiStruttura.clear();
    const infoPannelliSezione copy = m;
    EXPECT_TRUE(copy.Pareti.empty());
    EXPECT_TRUE(copy.ComponentiStruttura.empty());
    EXPECT_EQ(copy.GetParete(0), nullptr) << "no wall to read";
    EXPECT_EQ(copy.NumeroPannelli(), 0);
}

TEST(ModuleRecords, WallEntriesOutsideTheListAreNone) {
    infoPannelliSezione m;
    EXPECT_EQ(m.GetParete(-1), nullptr);
    EXPECT_EQ(m.GetParete(6), nullptr);
    // Stops the test before the next line would read through a null pointer.
    ASSERT_NE(m.GetParete(5), nullptr);
    EXPECT_EQ(m.GetParete(5)->NumeroParete, 6);
}

// Walls 1 and 6 give 2 + 3 = 5. Counting the extra wall and the cover as well would give 14.
TEST(ModuleRecords, ThePanelCountIsThatOfWallsOneToSix) {
    infoPannelliSezione m;
    m.Pareti[0].Sviluppi.resize(2);
    m.Pareti[5].Sviluppi.resize(3);
    m.Pareti.emplace_back().Sviluppi.resize(4); // an extra wall
    m.PareteCopertura.Sviluppi.resize(5);
    EXPECT_EQ(m.NumeroPannelli(), 5);
}

// A reference is module * 1000 + wall * 100 + panel, all counted from 0. So 2105 is module 2, wall
// 1, panel 5, and its label "3B" counts the module from 1 and turns the wall into a letter.
TEST(ModuleRecords, PanelReferencesNameModuleWallAndPanel) {
    struct Case {
        int riferimento;
        int modulo, parete, pannello;
        const char* etichetta;
    } cases[] = {
        {2105, 2, 1, 5, "3B"},
        {0, 0, 0, 0, "1A"},
        {1599, 1, 5, 99, "2F"},
        {12345, 12, 3, 45, "13D"},
    };
    for (const Case& c : cases) {
        const RiferimentoPannello r = DecodificaRiferimentoPannello(c.riferimento);
        EXPECT_EQ(r.modulo, c.modulo) << c.riferimento;
        EXPECT_EQ(r.parete, c.parete) << c.riferimento;
        EXPECT_EQ(r.pannello, c.pannello) << c.riferimento;
        EXPECT_EQ(EtichettaParete(r.modulo, r.parete), QString::fromLatin1(c.etichetta)) << c.riferimento;
        EXPECT_EQ(CodificaRiferimentoPannello(c.modulo, c.parete, c.pannello), c.riferimento);
    }
    const RiferimentoPannello none = DecodificaRiferimentoPannello(-5);
    EXPECT_EQ(none.modulo, -1);
    EXPECT_EQ(none.pannello, -1);
    // The wall has one decimal digit and the panel two. Packed anyway, wall 10 of module 1 would
    // give 2000, which reads as module 2, wall 0.
    EXPECT_EQ(CodificaRiferimentoPannello(1, 10, 0), -1) << "a wall index a reference cannot hold";
    EXPECT_EQ(CodificaRiferimentoPannello(1, 0, 100), -1) << "a panel index a reference cannot hold";
    EXPECT_EQ(CodificaRiferimentoPannello(-1, 0, 0), -1);
}

TEST(ModuleRecords, ThePanelTextCountsOnlyReferencesToExistingPanels) {
    COffer o;
    o.Moduli.resize(2);
    o.Moduli[0].Pareti[1].Sviluppi.resize(3); // 1B: panels 0 to 2
    o.Moduli[1].Pareti[2].Sviluppi.resize(4); // 2C: panels 0 to 3
    // Only 1201 (2C), 102 (1B) and 1203 (2C) count, in that order. Module 5 does not exist, 1205
    // and 106 name panels past the end of their walls, and -3 is no reference.
    const std::vector<int> refs = {5000, 1205, -3, 1201, 102, 1203, 106};
    struct Case {
        const char* etichetta;
        int n;
        // A positive n counts from 1 among the valid references, or among those with the given
        // label: "2C" has a second one, "1B" does not.
        const char* atteso;
    } cases[] = {
        {"", -1, "2C"},   {"", 1, "2C"},   {"", 2, "1B"}, {"", 3, "2C"},   {"", 4, ""},
        {"1B", -1, "1B"}, {"1B", 1, "1B"}, {"1B", 2, ""}, {"2C", 2, "2C"}, {"3A", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(o.GetTestoPannello(refs, QString::fromLatin1(c.etichetta), c.n),
                  QString::fromLatin1(c.atteso))
            << c.etichetta << " " << c.n;
    EXPECT_EQ(o.GetTestoPannello({}, {}, -1), QString());
}

TEST(ModuleRecords, AModuleFrameTakesFortyMillimetreProfilesAndGrowsByTwiceTheUnitProfileLessEighty) {
    struct Case {
        short serie;
        // Series 4 grows by 40, which means a unit profile of 60: 2 * 60 - 80. Series 1 has 40, so
        // nothing is added.
        double aumento;
    } cases[] = {{1, 0}, {4, 40}};
    for (const Case& c : cases) {
        // Unit and record are new for each case because the call changes width and length in
        // place.
        COffer o;
        o.Serie = c.serie;
        o.MatEsterno = 3;
        infoPannelliSezione m;
        m.BaseModulo = 1000;
        m.LunghezzaInterna = 2000;
        o.SetTelaioModulo(m);
        EXPECT_EQ(m.ProfiloIniziale, 40);
        EXPECT_EQ(m.ProfiloFinale, 40);
        EXPECT_EQ(m.Telaio, 1);
        EXPECT_EQ(m.OffsetTelaio, 40);
        EXPECT_EQ(m.SpessoreModulo, 1.0);
        EXPECT_EQ(m.MatInternoModulo, 1.0);
        EXPECT_EQ(m.MatEsternoModulo, 3);
        EXPECT_EQ(m.IsolanteModulo, -1) << "no insulation override";
        EXPECT_EQ(m.BaseModulo, 1000 + c.aumento) << "series " << c.serie;
        EXPECT_EQ(m.LunghezzaInterna, 2000 + c.aumento) << "series " << c.serie;
    }
}
