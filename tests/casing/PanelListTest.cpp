#include "casing/PanelList.h"

#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

using namespace zan;

namespace {

infoOmega Omega(double x, double len, bool orizzontale, bool bordo, double y = 0) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = y;
    o.LUNGHEZZA = len;
    o.ORIZZONTALE = orizzontale;
    o.bordo = bordo;
    return o;
}

// The pairs the casing needs in order: a vertical non-edge profile before
// any profile of its length further along x.
bool primaPerLaCassa(const infoOmega& a, const infoOmega& b) {
    return !a.bordo && !a.ORIZZONTALE && a.LUNGHEZZA == b.LUNGHEZZA && b.POSXOMEGA > a.POSXOMEGA;
}

std::vector<infoOmega> ProfiliMisti() {
    std::vector<infoOmega> v;
    for (double x : {0.0, 400.0, 800.0})
        for (double len : {1000.0, 1200.0})
            for (bool h : {false, true})
                for (bool e : {false, true})
                    v.push_back(Omega(x, len, h, e, h ? x / 2 : 0));
    return v;
}

} // namespace

// The order is total (antisymmetric, transitive, 0 only for equal
// profiles) and keeps every pair the casing orders.
TEST(PanelOrders, CompareOmegaIsATotalOrderKeepingTheCasingPairs) {
    const std::vector<infoOmega> v = ProfiliMisti();
    for (const infoOmega& a : v)
        for (const infoOmega& b : v) {
            const int ab = CompareOmega(a, b), ba = CompareOmega(b, a);
            EXPECT_EQ(ab, -ba);
            EXPECT_EQ(ab == 0, a.IsEqual(b));
            if (primaPerLaCassa(a, b)) {
                EXPECT_EQ(ab, -1) << a.POSXOMEGA << " " << b.POSXOMEGA;
            }
            for (const infoOmega& c : v)
                if (ab < 0 && CompareOmega(b, c) < 0) {
                    EXPECT_LT(CompareOmega(a, c), 0);
                }
        }
}

// Sorting a wall's list gives one list whatever order the profiles came in:
// the vertical ones by x, then the horizontal ones.
TEST(PanelOrders, OrdinaOmegaGivesOneListWhateverTheInputOrder) {
    std::vector<infoOmega> v = ProfiliMisti();
    std::mt19937 rng(7);
    std::vector<infoOmega> atteso;
    for (int giro = 0; giro < 5; ++giro) {
        std::shuffle(v.begin(), v.end(), rng);
        CSortingArray<infoOmega> lista;
        for (const infoOmega& o : v)
            lista.FindOrAdd(o);
        OrdinaOmega(lista);
        ASSERT_EQ(lista.GetSize(), int(v.size()));
        std::vector<infoOmega> ora;
        for (int i = 0; i < lista.GetSize(); ++i)
            ora.push_back(lista[i]);
        for (size_t i = 1; i < ora.size(); ++i)
            EXPECT_LT(CompareOmega(ora[i - 1], ora[i]), 0);
        if (giro == 0) atteso = ora;
        for (size_t i = 0; i < ora.size(); ++i)
            EXPECT_TRUE(ora[i].IsEqual(atteso[i]));
    }
    EXPECT_FALSE(atteso.front().ORIZZONTALE);
    EXPECT_TRUE(atteso.back().ORIZZONTALE);
}

// A profile whose length was changed after it was added may equal another
// one; sorting the list keeps both.
TEST(PanelOrders, OrdinaOmegaKeepsProfilesThatBecameEqual) {
    CSortingArray<infoOmega> lista;
    lista.AddOmega(900, 1200, 50, 0, 0);
    lista.AddOmega(300, 1200, 50, 0, 0);
    lista.AddOmega(300, 800, 50, 0, 0);
    ASSERT_EQ(lista.GetSize(), 3);
    lista[2].LUNGHEZZA = 1200; // now equal to the second profile
    OrdinaOmega(lista);
    ASSERT_EQ(lista.GetSize(), 3);
    EXPECT_EQ(lista[0].POSXOMEGA, 300);
    EXPECT_EQ(lista[1].POSXOMEGA, 300);
    EXPECT_EQ(lista[2].POSXOMEGA, 900);
}

namespace {

PannelliDim Pannello(short tipo, const char* codice, int marcatore, double luceX, double luceY = 500) {
    PannelliDim p;
    p.tipopannello = tipo;
    p.codice = QString::fromLatin1(codice);
    p.marcatore = marcatore;
    p.luceX = luceX;
    p.luceY = luceY;
    return p;
}

// The pairs the panel list needs in order: by kind; within a kind and code
// the greater marker first, then the narrower panel.
int ordineDellaLista(const PannelliDim& a, const PannelliDim& b) {
    if (a.tipopannello != b.tipopannello) return a.tipopannello < b.tipopannello ? -1 : 1;
    if (a.codice != b.codice) return 0; // not ordered
    if (a.marcatore != b.marcatore) return a.marcatore > b.marcatore ? -1 : 1;
    if (a.luceX != b.luceX) return a.luceX < b.luceX ? -1 : 1;
    return 0;
}

std::vector<PannelliDim> PannelliMisti() {
    std::vector<PannelliDim> v;
    for (short tipo : {0, 1, 3})
        for (const char* codice : {"5-1-1-1", "5-1-2-1"})
            for (int marcatore : {0, 1})
                for (double x : {600.0, 900.0})
                    for (double y : {500.0, 700.0})
                        v.push_back(Pannello(tipo, codice, marcatore, x, y));
    return v;
}

} // namespace

TEST(PanelOrders, ComparePannelliStdIsATotalOrderKeepingTheListPairs) {
    const std::vector<PannelliDim> v = PannelliMisti();
    for (const PannelliDim& a : v)
        for (const PannelliDim& b : v) {
            const int ab = ComparePannelliStd(a, b);
            EXPECT_EQ(ab, -ComparePannelliStd(b, a));
            if (int atteso = ordineDellaLista(a, b)) {
                EXPECT_EQ(ab, atteso);
            }
            for (const PannelliDim& c : v)
                if (ab < 0 && ComparePannelliStd(b, c) < 0) {
                    EXPECT_LT(ComparePannelliStd(a, c), 0);
                }
        }
    // Two panels of one kind with different codes are ordered, one way.
    const PannelliDim a = Pannello(0, "A", 1, 600), b = Pannello(0, "B", 1, 600);
    EXPECT_EQ(ComparePannelliStd(a, b), -1);
    EXPECT_EQ(ComparePannelliStd(b, a), 1);
}

TEST(PanelOrders, SortPannelliDimGivesOneListWhateverTheInputOrder) {
    std::vector<PannelliDim> v = PannelliMisti();
    std::mt19937 rng(11);
    std::vector<PannelliDim> atteso;
    for (int giro = 0; giro < 5; ++giro) {
        std::shuffle(v.begin(), v.end(), rng);
        std::vector<PannelliDim> l = v;
        SortPannelliDim(l);
        if (giro == 0) atteso = l;
        for (size_t i = 0; i < l.size(); ++i) {
            EXPECT_EQ(ComparePannelliStd(l[i], atteso[i]), 0);
            if (i > 0) {
                EXPECT_LT(ComparePannelliStd(l[i - 1], l[i]), 0);
            }
        }
    }
    EXPECT_EQ(atteso.front().tipopannello, 0);
    EXPECT_EQ(atteso.front().marcatore, 1);
    EXPECT_EQ(atteso.front().luceX, 600);
}

// ---- Clearances ------------------------------------------------------------------------

namespace {

svilPann Sviluppo(short door, short tipo, int link, double lx = 1000, double ly = 800) {
    svilPann p;
    p.bDoor = door;
    p.tipopannello = tipo;
    p.link = link;
    p.lucex = lx;
    p.lucey = ly;
    p.x = 990;
    p.y = 790;
    return p;
}

} // namespace

// Door 1..8: door width and height, panel width and height, second door,
// extra; distinct so that every case shows which pair it took.
TEST(PanelClearances, ApplicaGiochiPortaByDoorKindPanelKindAndLink) {
    COffer o;
    o.QuoteLavorazione = {1, 2, 10, 20, 100, 200, 1000, 2000};
    const std::array<double, 8> prima = o.QuoteLavorazione;
    struct Case {
        short door, tipo;
        int link;
        bool daLuce;
        double x, y;
    } cases[] = {
        {0, 0, -1, false, 990, 790},                        // no door: as it was
        {0, 0, -1, true, 990, 780},                         // from the clear size less the panel pair
        {0, 1, 5, true, 990, 780},                          // a link changes nothing on a plain panel
        {1, 0, -1, false, 989, 788},                        // door pair
        {3, 0, -1, false, 989, 788},                        // any other door kind: door pair
        {1, 1, -1, false, 989 - 1000, 788 - 2000},          // door of panel kind 1: and the extra pair
        {1, 1, 4, false, 989, 788},                         // linked: no extra pair
        {2, 0, -1, false, 890, 590},                        // second door pair
        {2, 1, -1, false, 890, 590},                        // the panel kind does not count
        {2, 0, 4, false, 990 - 1000, 790 - 2000},           // linked: the extra pair in its place
        {2, 0, 4, true, 1000 - 10 - 1000, 800 - 20 - 2000}, // from the clear size
    };
    for (const Case& c : cases) {
        svilPann p = Sviluppo(c.door, c.tipo, c.link);
        svilPann& r = o.ApplicaGiochiPorta(p, c.daLuce);
        EXPECT_EQ(&r, &p);
        EXPECT_DOUBLE_EQ(p.x, c.x) << c.door << " " << c.tipo << " " << c.link << " " << c.daLuce;
        EXPECT_DOUBLE_EQ(p.y, c.y) << c.door << " " << c.tipo << " " << c.link << " " << c.daLuce;
        EXPECT_EQ(o.QuoteLavorazione, prima);
    }
}

namespace {

// Two modules of six walls, two door panels on each wall (the second empty),
// the second module a technical compartment.
struct Moduli : ::testing::Test {
    void SetUp() override {
        o.QuoteLavorazione = {1, 2, 0, 0, 0, 0, 0, 0};
        o.Moduli.resize(2);
        o.Moduli[1].IsVanoTecnico = 1;
        o.CodicePannelloVanoTecnico = QStringLiteral("5-1-1-1");
        for (infoPannelliSezione& m : o.Moduli)
            for (infoPareteSezione& w : m.Pareti) {
                svilPann a = Sviluppo(1, 0, -1), b = Sviluppo(1, 0, -1);
                a.codice = b.codice = QStringLiteral("X");
                a.spessore = b.spessore = 2;
                a.matInterno = b.matInterno = 3;
                b.bEmpty = true;
                w.Sviluppi = {a, b};
            }
    }
    const svilPann& P(int m, int w, int i) {
        return o.Moduli[size_t(m)].Pareti[size_t(w)].Sviluppi[size_t(i)];
    }
    bool Toccato(int m, int w) { return P(m, w, 0).x != 990; }

    COffer o;
};

} // namespace

TEST_F(Moduli, OrdinaProfiliOnEveryPanelOfTheRangeButTheEmptyOnes) {
    struct Case {
        short modulo, parete;
        bool toccati[2][6];
    } cases[] = {
        {-1, -1, {{1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}}}, {2, -1, {{0, 0, 0, 0, 0, 0}, {1, 1, 1, 1, 1, 1}}},
        {1, 3, {{0, 0, 0, 1, 0, 0}, {0, 0, 0, 0, 0, 0}}},   {-1, 0, {{1, 0, 0, 0, 0, 0}, {1, 0, 0, 0, 0, 0}}},
        {3, -1, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}}, // a module the unit lacks
        {1, 6, {{0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}},  // a wall the module lacks
    };
    for (const Case& c : cases) {
        SetUp();
        o.ModuloSelezionato = c.modulo;
        o.PareteSelezionata = c.parete;
        o.OrdinaProfili();
        for (int m = 0; m < 2; ++m)
            for (int w = 0; w < 6; ++w) {
                EXPECT_EQ(Toccato(m, w), c.toccati[m][w]) << c.modulo << " " << c.parete << " " << m << w;
                EXPECT_EQ(P(m, w, 1).x, 990); // empty
                if (Toccato(m, w)) {
                    EXPECT_EQ(P(m, w, 0).y, 788);
                }
            }
    }
}

// A compartment module's panels carry the compartment code, thickness code
// 1 and inner material 1; the other module's keep theirs.
TEST_F(Moduli, OrdinaProfiliGivesCompartmentPanelsTheCompartmentCode) {
    o.OrdinaProfili();
    for (int w = 0; w < 6; ++w) {
        EXPECT_EQ(P(1, w, 0).codice, "5-1-1-1");
        EXPECT_EQ(P(1, w, 0).spessore, 1.0);
        EXPECT_EQ(P(1, w, 0).matInterno, 1);
        EXPECT_EQ(P(1, w, 1).codice, "X"); // empty: not touched
        EXPECT_EQ(P(0, w, 0).codice, "X");
        EXPECT_EQ(P(0, w, 0).spessore, 2.0);
        EXPECT_EQ(P(0, w, 0).matInterno, 3);
    }
    svilPann p = P(0, 0, 0);
    o.ImpostaPannelloVanoTecnico(p, 0, 2);
    o.ImpostaPannelloVanoTecnico(p, 0, -1);
    EXPECT_EQ(p.codice, "X");
}

TEST(PanelList, CompartmentPanelCodeFromTheUnitMaterials) {
    COffer o;
    o.MatEsterno = 4;
    o.Isolante = 2;
    o.AggiornaCodicePannelloVanoTecnico();
    EXPECT_EQ(o.CodicePannelloVanoTecnico, "4-1-1-2");
}

// ---- Merging the wall panels -------------------------------------------------------------

namespace {

class Merge : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        o.TestMode = true;
        o.Moduli.resize(2);
    }
    static svilPann Pann(double x = 600, double y = 800) {
        svilPann p;
        p.lucex = x + 6;
        p.lucey = y + 6;
        p.x = x;
        p.y = y;
        p.matEsterno = 5;
        p.matInterno = 1;
        p.spessore = 1;
        p.Isolamento = 1;
        return p;
    }
    static lavPann Lav(int tipo, double x) {
        lavPann l;
        l.tipo = tipo;
        l.x = x;
        return l;
    }
    infoPareteSezione& W(int m, int w) { return o.Moduli[size_t(m)].Pareti[size_t(w)]; }
    db::Database prezziRw() {
        db::Database d;
        d.open(path("prezzi.mdb"), db::Access::ReadWrite);
        return d;
    }

    COffer o;
};

} // namespace

// Two equal panels in modules 1 and 2, wall 2: one entry of quantity 2,
// faces 1B and 2B, references 100 and 1100; the blank code defaulted and
// priced from its component row.
TEST_F(Merge, EqualPanelsOfTwoModulesMakeOneEntry) {
    W(0, 1).Sviluppi = {Pann()};
    W(1, 1).Sviluppi = {Pann()};
    EXPECT_DOUBLE_EQ(o.AggiungiPannelliParete(W(0, 1), 0, 1, true), 0.48);
    EXPECT_DOUBLE_EQ(o.AggiungiPannelliParete(W(1, 1), 1, 1, true), 0.48);
    ASSERT_EQ(o.Pannelli.size(), 1u);
    const PannelliDim& e = o.Pannelli[0];
    EXPECT_EQ(e.quantita, 2);
    ASSERT_EQ(e.facce.size(), 2u);
    EXPECT_EQ(e.facce[0].etichetta, "1B");
    EXPECT_EQ(e.facce[0].conta, 1);
    EXPECT_EQ(e.facce[1].etichetta, "2B");
    EXPECT_EQ(e.riferimenti, (std::vector<int>{100, 1100}));
    EXPECT_EQ(e.codice, "5-1-1-1");
    EXPECT_EQ(e.prezzo, COleCurrency(38, 0));
    EXPECT_EQ(e.valoreComponente, 1200);
    EXPECT_EQ(e.descrizione, "Pannello 25 mm preverniciato/zincato, lana minerale");
    EXPECT_EQ(e.luceX, 606);
    EXPECT_EQ(e.nettoX, 600);
    EXPECT_EQ(e.marcatore, 0);
    EXPECT_EQ(e.valoreUnione, 0);
    // The merged value is taken in with the development.
    o.Pannelli.clear();
    svilPann v = Pann();
    v.valore = 4;
    W(0, 2).Sviluppi = {v};
    o.AggiungiPannelliParete(W(0, 2), 0, 2, true);
    ASSERT_EQ(o.Pannelli.size(), 1u);
    EXPECT_EQ(o.Pannelli[0].valoreUnione, 4);
    EXPECT_EQ(o.Pannelli[0].riferimenti, (std::vector<int>{200}));
}

// The panel index counts the empty panels too; a face counts its panels;
// machinings match in any order but must all match.
TEST_F(Merge, FacesReferencesAndMachinings) {
    svilPann vuoto = Pann(300, 300);
    vuoto.bEmpty = true;
    svilPann conLav = Pann();
    conLav.lavorazioni = {Lav(1, 10), Lav(2, 20)};
    svilPann conLavInverse = Pann();
    conLavInverse.lavorazioni = {Lav(2, 20), Lav(1, 10)};
    svilPann altraLav = Pann();
    altraLav.lavorazioni = {Lav(1, 10), Lav(2, 21)};
    svilPann unaLav = Pann();
    unaLav.lavorazioni = {Lav(1, 10)};
    W(1, 3).Sviluppi = {vuoto, Pann(), conLav, Pann(), conLavInverse, altraLav, unaLav};
    EXPECT_DOUBLE_EQ(o.AggiungiPannelliParete(W(1, 3), 1, 3, true), 6 * 0.48);
    ASSERT_EQ(o.Pannelli.size(), 4u);
    EXPECT_EQ(o.Pannelli[0].quantita, 2);
    ASSERT_EQ(o.Pannelli[0].facce.size(), 1u);
    EXPECT_EQ(o.Pannelli[0].facce[0].etichetta, "2D");
    EXPECT_EQ(o.Pannelli[0].facce[0].conta, 2);
    EXPECT_EQ(o.Pannelli[0].riferimenti, (std::vector<int>{1301, 1303}));
    EXPECT_EQ(o.Pannelli[1].riferimenti, (std::vector<int>{1302, 1304}));
    EXPECT_EQ(o.Pannelli[2].riferimenti, (std::vector<int>{1305}));
    EXPECT_EQ(o.Pannelli[3].riferimenti, (std::vector<int>{1306}));
}

// A machining repeated on one panel does not stand for a different one on
// another: each machining of a kind pairs only once.
TEST_F(Merge, ARepeatedMachiningIsNotAnotherOne) {
    svilPann dueUguali = Pann();
    dueUguali.lavorazioni = {Lav(1, 10), Lav(1, 10)};
    svilPann dueDiverse = Pann();
    dueDiverse.lavorazioni = {Lav(1, 10), Lav(2, 20)};
    W(0, 1).Sviluppi = {dueDiverse, dueUguali, dueDiverse};
    o.AggiungiPannelliParete(W(0, 1), 0, 1, true);
    ASSERT_EQ(o.Pannelli.size(), 2u);
    EXPECT_EQ(o.Pannelli[0].riferimenti, (std::vector<int>{100, 102}));
    EXPECT_EQ(o.Pannelli[0].quantita, 2);
    EXPECT_EQ(o.Pannelli[1].riferimenti, (std::vector<int>{101}));
    EXPECT_EQ(o.Pannelli[1].quantita, 1);
}

// Fields that make panels different kinds, one at a time.
TEST_F(Merge, APanelDifferingInAComparedFieldIsANewEntry) {
    std::vector<std::function<void(svilPann&)>> cambi = {
        [](svilPann& p) { p.tipopannello = 1; }, [](svilPann& p) { p.lucex += 1; },
        [](svilPann& p) { p.lucey += 1; },       [](svilPann& p) { p.bDoor = 1; },
        [](svilPann& p) { p.Isolamento = 2; },   [](svilPann& p) { p.matEsterno = 4; },
        [](svilPann& p) { p.matInterno = 2; },   [](svilPann& p) { p.spessore = 2; },
        [](svilPann& p) { p.doorType = 1; },     [](svilPann& p) { p.nManiglie = 2; },
        [](svilPann& p) { p.oblo = 1; },         [](svilPann& p) { p.riserva = 1; },
        [](svilPann& p) { p.gruppo = 1; },       [](svilPann& p) { p.link = 3; },
        [](svilPann& p) { p.valore = 1; },       [](svilPann& p) { p.spessoreLamEsterno = 0.6; },
    };
    for (size_t i = 0; i < cambi.size(); ++i) {
        o.Pannelli.clear();
        svilPann b = Pann();
        cambi[i](b);
        W(0, 0).Sviluppi = {Pann(), b};
        o.AggiungiPannelliParete(W(0, 0), 0, 0, true);
        EXPECT_EQ(o.Pannelli.size(), 2u) << i;
    }
    // The net size and the place are not compared.
    o.Pannelli.clear();
    svilPann b = Pann();
    b.x -= 5;
    b.posx = 900;
    W(0, 0).Sviluppi = {Pann(), b};
    o.AggiungiPannelliParete(W(0, 0), 0, 0, true);
    EXPECT_EQ(o.Pannelli.size(), 1u);
}

// Without add the list is left as it is and only the area is computed.
TEST_F(Merge, WithoutAddOnlyTheArea) {
    svilPann vuoto = Pann(1000, 1000);
    vuoto.bEmpty = true;
    W(0, 4).Sviluppi = {Pann(), vuoto, Pann(500, 400)};
    o.Pannelli = {PannelliDim()};
    EXPECT_DOUBLE_EQ(o.AggiungiPannelliParete(W(0, 4), 0, 4, false), 0.48 + 0.2);
    ASSERT_EQ(o.Pannelli.size(), 1u);
    EXPECT_EQ(o.Pannelli[0].quantita, 0);
    EXPECT_TRUE(o.GetComponentiMancanti().isEmpty());
}

// A code without a component row: the entry is priced with the
// not-calculated amount and the code is told once.
TEST_F(Merge, ACodeWithoutARowIsMarkedNotPriced) {
    svilPann p = Pann();
    p.codice = QStringLiteral("NO-SUCH-PANEL");
    svilPann q = p;
    q.lucex += 10;
    W(0, 0).Sviluppi = {p, q};
    o.AggiungiPannelliParete(W(0, 0), 0, 0, true);
    ASSERT_EQ(o.Pannelli.size(), 2u);
    for (const PannelliDim& e : o.Pannelli) {
        EXPECT_TRUE(e.prezzo.IsFailedPrice());
        EXPECT_TRUE(e.descrizione.isEmpty());
    }
    EXPECT_EQ(o.GetComponentiMancanti(), QStringList{"NO-SUCH-PANEL"});
}

// Each panel code's row is read once until the rows are forgotten: a row
// deleted after the first read still prices the code.
TEST_F(Merge, EachCodeIsReadOncePerRun) {
    W(0, 0).Sviluppi = {Pann()};
    o.AggiungiPannelliParete(W(0, 0), 0, 0, true);
    ASSERT_TRUE(
        prezziRw().exec(QStringLiteral("DELETE FROM [COMPONENTI STRUTTURA] WHERE CODICE = '5-1-1-1'")));
    W(0, 1).Sviluppi = {Pann(700, 800)};
    o.AggiungiPannelliParete(W(0, 1), 0, 1, true);
    ASSERT_EQ(o.Pannelli.size(), 2u);
    EXPECT_EQ(o.Pannelli[1].prezzo, COleCurrency(38, 0));
    o.AzzeraComponentiPannelli();
    o.Pannelli.clear();
    o.AggiungiPannelliParete(W(0, 1), 0, 1, true);
    ASSERT_EQ(o.Pannelli.size(), 1u);
    EXPECT_TRUE(o.Pannelli[0].prezzo.IsFailedPrice());
}

TEST(PanelList, MarkPannelliSetsEveryMarker) {
    COffer o;
    o.Pannelli.resize(3);
    o.Pannelli[1].marcatore = 7;
    o.Pannelli[2].marcatore = 0;
    o.MarkPannelli();
    for (const PannelliDim& p : o.Pannelli)
        EXPECT_EQ(p.marcatore, 1);
}

// ---- Standard panel parts ----------------------------------------------------------------

namespace {

CQuotaLamiera Parte(int tipo, bool abilitata, double quantita, size_t valori = CQuotaLamiera::kFormule) {
    CQuotaLamiera q;
    q.tipo = tipo;
    q.abilitata = abilitata;
    q.valori.assign(valori, 0.0);
    if (valori > 14) q.valori[14] = quantita;
    return q;
}

struct StdParts : ::testing::Test {
    void SetUp() override {
        a = o.AddSezione(SezPlenum, -1);
        b = o.AddSezione(SezPlenum, -1);
        ASSERT_TRUE(a && b);
        a->Lamiere = {Parte(2, true, 1), Parte(1, true, 1), Parte(2, false, 1), Parte(2, true, 0),
                      Parte(2, true, 2)};
        b->Lamiere = {Parte(2, true, 3)};
        o.Moduli.resize(2);
        o.Moduli[0].Sezioni = {b, nullptr};
        o.Moduli[1].Sezioni = {a};
    }
    COffer o;
    CBaseSect *a = nullptr, *b = nullptr;
};

} // namespace

TEST_F(StdParts, NumbersTheEnabledPanelPartsInModuleAndSectionOrder) {
    EXPECT_TRUE(o.ControllaPannelliStd());
    EXPECT_EQ(b->Lamiere[0].numeroStandard, 1);
    const int attesi[] = {2, 0, 0, 0, 3};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_EQ(a->Lamiere[i].numeroStandard, attesi[i]) << i;
    // Again: the same numbers.
    EXPECT_TRUE(o.ControllaPannelliStd());
    EXPECT_EQ(a->Lamiere[4].numeroStandard, 3);
}

// An enabled panel part with fewer than fifteen values is refused and no
// number changes; a disabled or other part may be short.
TEST_F(StdParts, AShortEnabledPanelPartIsRefused) {
    a->Lamiere.push_back(Parte(1, true, 0, 3));
    a->Lamiere.push_back(Parte(2, false, 0, 3));
    EXPECT_TRUE(o.ControllaPannelliStd());
    b->Lamiere[0].numeroStandard = 0;
    a->Lamiere.push_back(Parte(2, true, 0, 14));
    EXPECT_FALSE(o.ControllaPannelliStd());
    EXPECT_EQ(b->Lamiere[0].numeroStandard, 0);
    EXPECT_EQ(a->Lamiere[0].numeroStandard, 2);
}
