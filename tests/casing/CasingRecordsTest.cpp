/*
 * Checks the casing's records in three groups: points and dividing profiles with the list that
 * holds them, the controls block with its head, and the holes of sheet parts. The first two groups
 * work on values in memory and pin down which fields count for equality, what a reset restores and
 * that a copy stands alone. The hole tests check the column binding, then read rows with
 * LeggiForiLamiera from a database that the fixture builds afresh for each test, some of them
 * after changing the table by SQL.
 */
#include "casing/CasingRecords.h"

#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// ---- Points and dividing profiles --------------------------------------------------------

TEST(CasingRecords, PointsAreTheSameOnlyWhenEveryCoordinateIs) {
    const Punto3D a{1.5, 2.5, 3.5};
    EXPECT_TRUE(IsStessoPunto(a, a));
    // Negative zero equals zero as a number but differs in its bits, so the comparison has to be
    // by value and not by memory.
    EXPECT_TRUE(IsStessoPunto({0.0, 0.0, 0.0}, {-0.0, -0.0, -0.0}));
    EXPECT_FALSE(IsStessoPunto(a, {1.5000000001, 2.5, 3.5})) << "compared exactly";
    EXPECT_FALSE(IsStessoPunto(a, {1.5, 2.6, 3.5}));
    EXPECT_FALSE(IsStessoPunto(a, {1.5, 2.5, 0.0})) << "the third coordinate counts";
}

// Sets the fields that place and size a profile and leaves the flags and panel fields at their
// defaults. The tests change single fields from this base.
infoOmega Profilo(double x) {
    infoOmega o;
    o.POSXOMEGA = x;
    o.POSYOMEGA = 20;
    o.POSZ = 5;
    o.LUNGHEZZA = 1200;
    o.TIPOPROFILO = 2;
    return o;
}

TEST(CasingRecords, ProfilesDifferingInOneComparedFieldAreNotEqual) {
    // Each entry changes one field, so a failure names the field that IsEqual overlooks. A field
    // newly added to the comparison needs an entry here.
    const std::pair<const char*, std::function<void(infoOmega&)>> changes[] = {
        {"orientation", [](infoOmega& o) { o.ORIZZONTALE = true; }},
        {"x", [](infoOmega& o) { o.POSXOMEGA += 1; }},
        {"y", [](infoOmega& o) { o.POSYOMEGA += 1; }},
        {"third coordinate", [](infoOmega& o) { o.POSZ += 1; }},
        {"length", [](infoOmega& o) { o.LUNGHEZZA += 0.5; }},
        {"edge", [](infoOmega& o) { o.bordo = true; }},
        {"divides only", [](infoOmega& o) { o.SOLODIVISIONE = true; }},
        {"excluded", [](infoOmega& o) { o.ESCLUDI = true; }},
        {"profile type", [](infoOmega& o) { o.TIPOPROFILO = 3; }},
        {"value", [](infoOmega& o) { o.valore = 1; }},
    };
    const infoOmega base = Profilo(100);
    for (const auto& [what, change] : changes) {
        infoOmega other = base;
        change(other);
        // Asked both ways round, because the answer must not depend on which record is the
        // receiver.
        EXPECT_FALSE(base.IsEqual(other)) << what;
        EXPECT_FALSE(other.IsEqual(base)) << what;
    }
}

TEST(CasingRecords, ProfilesDifferingOnlyInTheirPanelsAreEqual) {
    const infoOmega a = Profilo(100);
    infoOmega b = a;
    // The panel count and the panels before and after are not part of a profile's identity, so
    // FindOrAdd takes two such records as one.
    b.numeroPannelli = 4;
    b.pannelloPrima = 1;
    b.pannelloDopo = 2;
    EXPECT_TRUE(a.IsEqual(b));
}

TEST(CasingRecords, FindOrAddReturnsTheFirstEqualOrAppends) {
    CSortingArray<infoOmega> list;
    EXPECT_EQ(list.FindOrAdd(Profilo(0)), 0) << "an empty list takes the record";
    // The result is the index of the record: the profile at x = 300 is the fourth one added and
    // gets index 3, which the search below must find again.
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(list.FindOrAdd(Profilo(i * 100)), i);
    ASSERT_EQ(list.GetSize(), 5);

    infoOmega same = Profilo(300);
    same.numeroPannelli = 7; // not compared
    // The match returns index 3 and the 7 is dropped. A caller with new panel data has to write it
    // to the element itself.
    EXPECT_EQ(list.FindOrAdd(same), 3);
    EXPECT_EQ(list.GetSize(), 5) << "an equal record is not added";
    EXPECT_EQ(list[3].numeroPannelli, 0) << "the element stays as it was";

    // The new record goes to the end, not between 200 and 300, so indexes handed out earlier stay
    // valid and the list is not kept in order of x.
    EXPECT_EQ(list.FindOrAdd(Profilo(250)), 5) << "a new record gets the old count";
    EXPECT_EQ(list.GetSize(), 6);
    EXPECT_EQ(list[5].POSXOMEGA, 250);
}

TEST(CasingRecords, AddOmegaWithoutOffsetMakesAnEdgeProfile) {
    struct Case {
        double offset;
        int edge;
        bool bordo;
    } cases[] = {{0, 0, true}, {0, 1, true}, {0, 5, true}, {40, 0, false}, {40, 1, true}, {-40, 2, true}};
    // A profile is an edge one if its offset is 0 or its edge number is not 0. Of the six cases
    // only offset 40 with edge 0 fails both tests; -40 with edge 2 passes through its edge number.
    for (const Case& c : cases) {
        CSortingArray<infoOmega> list;
        list.AddOmega(150, 900, c.offset, 30, c.edge);
        ASSERT_EQ(list.GetSize(), 1);
        const infoOmega& o = list[0];
        EXPECT_EQ(o.bordo, c.bordo) << c.offset << " " << c.edge;
        EXPECT_EQ(o.POSXOMEGA, 150);
        EXPECT_EQ(o.LUNGHEZZA, 900);
        EXPECT_EQ(o.POSYOMEGA, 30);
        EXPECT_EQ(o.offset, c.offset);
        EXPECT_EQ(o.pannelloPrima, -1) << "the other fields keep their defaults";
    }
    CSortingArray<infoOmega> list;
    // Edge numbers 0 and 1 both give an edge profile when the offset is 0, so the two calls build
    // equal records and the second finds the first.
    list.AddOmega(150, 900, 0, 30, 0);
    list.AddOmega(150, 900, 0, 30, 1);
    EXPECT_EQ(list.GetSize(), 1) << "the same profile is added once";
}

// ---- Controls block -----------------------------------------------------------------------

TEST(CasingRecords, ControlsHeadStartsReset) {
    // These are the values a full Reset restores, with one difference: the third double is 0 only
    // from construction, as Reset does not touch it.
    const TestataRegolazione t;
    EXPECT_EQ(t.valori1[0], -1);
    EXPECT_EQ(t.valori1[1], -1);
    EXPECT_TRUE(t.testo.isEmpty());
    EXPECT_EQ(t.valori2[0], 1);
    EXPECT_EQ(t.valori2[1], 0);
    for (int v : t.valori3)
        EXPECT_EQ(v, 0);
    for (double d : t.misure)
        EXPECT_EQ(d, 0);
    EXPECT_EQ(t.ultimo, -1);
}

TEST(CasingRecords, ControlsHeadResetKeepsWhatItsFlagSays) {
    // The flag decides only about valori2: with false the 8 and 9 survive, with true they become 1
    // and 0. The other fields behave the same either way.
    for (bool completo : {false, true}) {
        TestataRegolazione t;
        t.valori1[0] = t.valori1[1] = 7;
        t.testo = QStringLiteral("QE-1");
        t.valori2[0] = 8;
        t.valori2[1] = 9;
        for (int& v : t.valori3)
            v = 3;
        t.misure[0] = t.misure[1] = t.misure[2] = 2.5;
        t.ultimo = 4;
        t.Reset(completo);
        EXPECT_EQ(t.valori1[0], -1);
        EXPECT_EQ(t.valori1[1], -1);
        EXPECT_TRUE(t.testo.isEmpty());
        EXPECT_EQ(t.valori2[0], completo ? 1 : 8) << completo;
        EXPECT_EQ(t.valori2[1], completo ? 0 : 9) << completo;
        for (int v : t.valori3)
            EXPECT_EQ(v, 0);
        EXPECT_EQ(t.misure[0], 0);
        EXPECT_EQ(t.misure[1], 0);
        EXPECT_EQ(t.misure[2], 2.5) << "the third double is left as it was";
        EXPECT_EQ(t.ultimo, -1);
    }
}

// Gives the fields checked after a reset values unlike their defaults, so one that Reset forgets
// shows up. The strings and nested vectors also serve the copy test.
BloccoRegolazione BloccoPieno() {
    BloccoRegolazione b;
    b.valori.fill(5);
    b.flag = 1;
    b.valori32[0] = b.valori32[1] = 6;
    b.valore = 7;
    b.testi = {QStringLiteral("uno"), QStringLiteral("due")};
    b.opzioni.fill(0xAB);
    b.lamiere.resize(3);
    b.lamiere[0].codice = QStringLiteral("LAM-COP");
    b.lamiere[0].valori = {1, 2, 3};
    b.valoreFinale = 8;
    b.testata.valori2[0] = 9;
    b.testata.testo = QStringLiteral("testa");
    return b;
}

TEST(CasingRecords, ControlsBlockResetGivesItsDefaults) {
    // The loop takes each block by value because Reset changes it. The default block must stay as
    // it is and the filled one must end up the same.
    for (BloccoRegolazione b : {BloccoRegolazione(), BloccoPieno()}) {
        b.Reset();
        for (short v : b.valori)
            EXPECT_EQ(v, -1);
        EXPECT_EQ(b.flag, 0);
        EXPECT_EQ(b.valori32[0], 0);
        EXPECT_EQ(b.valori32[1], 0);
        EXPECT_EQ(b.valore, -1);
        EXPECT_TRUE(b.testi.empty());
        for (unsigned char c : b.opzioni)
            EXPECT_EQ(c, 0);
        EXPECT_TRUE(b.lamiere.empty());
        EXPECT_EQ(b.valoreFinale, -1);
        // The 9 set by BloccoPieno would survive a head reset without the flag, so the 1 proves
        // that the block passes it as true.
        EXPECT_EQ(b.testata.valori2[0], 1) << "the head is reset with its flag set";
        EXPECT_TRUE(b.testata.testo.isEmpty());
    }
}

TEST(CasingRecords, ControlsBlockCopySharesNothing) {
    BloccoRegolazione src = BloccoPieno();
    const BloccoRegolazione copy = src;
    // The source is first changed in place and then reset, so storage shared at either level, the
    // vectors or the texts and numbers inside their elements, would show in the copy.
    src.testi[0] = QStringLiteral("altro");
    src.testi.push_back(QStringLiteral("tre"));
    src.lamiere[0].codice = QStringLiteral("X");
    src.lamiere[0].valori[1] = 99;
    src.testata.testo = QStringLiteral("Y");
    src.Reset();
    EXPECT_EQ(copy.testi, (std::vector<QString>{QStringLiteral("uno"), QStringLiteral("due")}));
    ASSERT_EQ(copy.lamiere.size(), 3u);
    EXPECT_EQ(copy.lamiere[0].codice, QStringLiteral("LAM-COP"));
    EXPECT_EQ(copy.lamiere[0].valori, (std::vector<double>{1, 2, 3}));
    EXPECT_EQ(copy.testata.testo, QStringLiteral("testa"));
    EXPECT_EQ(copy.opzioni[329], 0xAB);
}

// ---- Sheet-part holes ---------------------------------------------------------------------

TEST(CasingRecords, HolesRowIsBoundByPosition) {
    const auto& e = CForiLamieratiAccessor().GetADOBindingEntries();
    ASSERT_EQ(e.size(), 15u);
    for (size_t i = 0; i < e.size(); ++i) {
        EXPECT_EQ(e[i].ordinal, int(i) + 1);
        // Columns 1, 7, 11, 14 and 15 are integers with width 0. The other ten are texts of up to
        // 99 characters, except column 13 with 149.
        const bool testo = !(i == 0 || i == 6 || i == 10 || i == 13 || i == 14);
        EXPECT_EQ(e[i].type, testo ? AdoType::Text : AdoType::Int) << i + 1;
        EXPECT_EQ(e[i].width, testo ? (i == 12 ? 149 : 99) : 0) << i + 1;
    }
    // Columns 1, 6, 7, 11, 12, 14 and 15 report into the shared status word.
    CForiLamieratiAccessor r;
    for (size_t i = 0; i < e.size(); ++i) {
        const bool condivisa = i == 0 || i == 5 || i == 6 || i == 10 || i == 11 || i == 13 || i == 14;
        // Compares addresses, not values: a shared column must refer to r.stato itself. One word
        // then serves seven columns and cannot tell which of them it describes, while the other
        // eight have a status elsewhere.
        EXPECT_EQ(&e[i].status(r) == &r.stato, condivisa) << i + 1;
    }
}

class SheetPartHoles : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(db_.open(dir_.filePath(QStringLiteral("m.db")), db::Access::Create));
        // The schema has to run before the seed, whose rows need its tables. A failed ASSERT in
        // SetUp keeps the test body from running on a half-built database.
        for (const char* s : {"data/db/macchine.schema.sql", "data/db/macchine.seed.sql"})
            ASSERT_TRUE(
                db_.execScript(QString::fromUtf8(zantest::readAll(zantest::source(QLatin1String(s))))))
                << s;
    }
    // Declared before the database so that it is destroyed after it: the folder must outlive the
    // file in use. Each test has its own pair, so dropping a table in one cannot disturb another.
    QTemporaryDir dir_;
    db::Database db_;
};

TEST_F(SheetPartHoles, DemoHolesOfAPartReadInRowOrder) {
    std::vector<CForiLamieratiAccessor> fori;
    ASSERT_TRUE(LeggiForiLamiera(db_, QStringLiteral("LAM-COP"), fori));
    ASSERT_EQ(fori.size(), 2u);
    const CForiLamieratiAccessor& a = fori[0];
    EXPECT_EQ(a.id, 1);
    EXPECT_EQ(a.codiceLamiera, QStringLiteral("LAM-COP"));
    EXPECT_EQ(a.formulaX, QStringLiteral("25"));
    EXPECT_EQ(a.formulaPasso, QStringLiteral("-150"));
    EXPECT_EQ(a.direzione, 0);
    EXPECT_EQ(a.formulaFineX, QStringLiteral("L-25"));
    EXPECT_EQ(a.tipoForo, 1);
    // A null condition is recognised by its status, which sets it apart from a condition stored as
    // an empty text.
    EXPECT_EQ(a.statoCondizione, db::ColumnStatus::IsNull);
    const CForiLamieratiAccessor& b = fori[1];
    EXPECT_EQ(b.id, 2);
    // Formulas come back as the text in the table; reading does not evaluate them.
    EXPECT_EQ(b.formulaY, QStringLiteral("B/2"));
    EXPECT_EQ(b.tipoForo, 2);
    EXPECT_EQ(b.formulaAltezza, QStringLiteral("40"));
    EXPECT_EQ(b.condizione, QStringLiteral("REGOLAZIONE>0"));
    EXPECT_EQ(b.statoCondizione, db::ColumnStatus::Ok);
    EXPECT_EQ(b.statoFineX, db::ColumnStatus::IsNull);
    EXPECT_EQ(b.riferimentoY, 2);
    EXPECT_EQ(b.stato, db::ColumnStatus::Ok) << "the last shared column was read";
}

// Part codes compare without case, as every code of the catalogue does.
TEST_F(SheetPartHoles, PartCodeIsFoundWhateverItsCase) {
    for (const char* code : {"LAM-COP", "lam-cop", "Lam-Cop"}) {
        std::vector<CForiLamieratiAccessor> fori;
        ASSERT_TRUE(LeggiForiLamiera(db_, QString::fromUtf8(code), fori)) << code;
        ASSERT_EQ(fori.size(), 2u) << code;
        EXPECT_EQ(fori[0].id, 1) << code;
        EXPECT_EQ(fori[1].id, 2) << code;
    }
}

TEST_F(SheetPartHoles, CodeIsBoundNotPasted) {
    // Starts with one element, so an empty result proves that the reader clears the list. No match
    // still returns true. Pasted into the SQL, the second code would match every row.
    std::vector<CForiLamieratiAccessor> fori(1);
    for (const char* code : {"LAM-XYZ", "x' OR '1'='1", ""}) {
        EXPECT_TRUE(LeggiForiLamiera(db_, QString::fromUtf8(code), fori)) << code;
        EXPECT_TRUE(fori.empty()) << code;
    }
    // The doubled quote is SQL notation and stores O'X. The lookup below passes the code with its
    // single quote, since a bound value needs no escaping.
    EXPECT_TRUE(
        db_.exec(QStringLiteral("INSERT INTO [FORI PER LAMIERE] (IDFORO, CODICELAM) VALUES (9, 'O''X')")));
    ASSERT_TRUE(LeggiForiLamiera(db_, QStringLiteral("O'X"), fori));
    ASSERT_EQ(fori.size(), 1u);
    EXPECT_EQ(fori[0].id, 9);
}

TEST_F(SheetPartHoles, LongTextsAreCutAndTooLargeSmallNumbersRefused) {
    ScopedRecordingNotifier notes;
    EXPECT_TRUE(
        db_.exec(QStringLiteral("INSERT INTO [FORI PER LAMIERE] (IDFORO, CODICELAM, X, CONDIZIONE, RIFY) "
                                "VALUES (10, 'LUNGA', ?, ?, 70000)"),
                 {QString(120, QLatin1Char('x')), QString(200, QLatin1Char('c'))}));
    std::vector<CForiLamieratiAccessor> fori;
    ASSERT_TRUE(LeggiForiLamiera(db_, QStringLiteral("LUNGA"), fori));
    ASSERT_EQ(fori.size(), 1u);
    // The 120 and 200 characters are cut to the bound widths of 99 and 149. The 70000 does not fit
    // 16 bits, so the field keeps its 0, yet the row is returned and the call succeeds: only the
    // status tells of the overflow.
    EXPECT_EQ(fori[0].formulaX.size(), 99);
    EXPECT_EQ(fori[0].condizione.size(), 149);
    EXPECT_EQ(fori[0].riferimentoY, 0) << "left as it was";
    EXPECT_EQ(fori[0].stato, db::ColumnStatus::DataOverflow);
}

TEST_F(SheetPartHoles, MissingTableIsAFailure) {
    EXPECT_TRUE(db_.exec(QStringLiteral("DROP TABLE [FORI PER LAMIERE]")));
    // Starts with two elements to show that the list is emptied on failure too. The return value
    // alone separates a failed read from a part without holes.
    std::vector<CForiLamieratiAccessor> fori(2);
    EXPECT_FALSE(LeggiForiLamiera(db_, QStringLiteral("LAM-COP"), fori));
    EXPECT_TRUE(fori.empty());
}

} // namespace
