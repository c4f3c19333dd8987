// The regression test's databases and run record: the staged results
// database holds the demo company, its valid test and the view of that
// test's machines; the staged test offers database holds three offers of five
// unit rows, consistent down to their section rows, each loading as the
// demo unit; the run record counts
// its velocity steps; the statements on the results database store what they
// are given, bound and rounded, and a deletion that fails leaves every row.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "reports/TestRun.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/FanStandIns.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

// googletest finds this overload by argument-dependent lookup, which for QString searches the
// global namespace. It therefore has to stand outside the anonymous namespace; without it a failed
// comparison would not print the text in readable quoted form.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

using namespace zan;

namespace {

// A writable copy of a staged database in a private folder.
class StagedCopy {
public:
    // The steps are chained, so the first failure skips the rest and leaves ok_ false. A
    // constructor cannot use ASSERT, so a test has to assert ok() before using the copy. The path
    // keeps the bare file name: TEST/offertetest.mdb lands as offertetest.mdb directly in the
    // private folder.
    explicit StagedCopy(const QString& staged) {
        path_ = QDir(dir_.path()).filePath(QFileInfo(staged).fileName());
        // QFile::copy carries the source's permissions over, so a read-only staged file would give
        // a read-only copy. Owner write access is set before the read-write open for that reason.
        ok_ = dir_.isValid() && QFile::copy(zantest::stage(QStringLiteral("archivi/") + staged), path_) &&
              QFile::setPermissions(path_, QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
              db_.open(path_, db::Access::ReadWrite);
    }
    bool ok() const { return ok_; }
    const QString& path() const { return path_; }
    db::Database& db() { return db_; }
    const QString folder() const { return dir_.path(); }
    // The values of one query, each row's columns joined by "|", rows by "\n".
    QString rows(const QString& sql, const QVariantList& params = {}) {
        // A statement that cannot be prepared or bound gives the text <invalid>, which keeps it
        // apart from a query that finds no rows and gives an empty string.
        db::Statement st = db_.prepare(sql);
        if (!st.isValid() || !st.bindAll(params)) return QStringLiteral("<invalid>");
        QStringList out;
        while (st.next()) {
            QStringList cols;
            // Statement columns are numbered from 1, so the loop runs up to and including
            // columnCount().
            for (int c = 1; c <= st.columnCount(); ++c)
                cols << st.toText(c);
            out << cols.join(u'|');
        }
        return out.join(u'\n');
    }
    // The whole text of rows() is parsed as one integer, so the query has to return a single row
    // with a single column.
    int count(const QString& sql, const QVariantList& params = {}) { return rows(sql, params).toInt(); }

private:
    // Members are destroyed in reverse order of declaration: db_ goes first, and dir_ then removes
    // the folder. Declaring db_ above dir_ would delete the file while its connection still
    // exists.
    QTemporaryDir dir_;
    QString path_;
    db::Database db_;
    bool ok_ = false;
};

TEST(TestDatabases, ResultsHoldTheCompanyItsValidTestAndTheViewOfItsMachines) {
    StagedCopy r(QStringLiteral("testDB.mdb"));
    ASSERT_TRUE(r.ok());
    // The client combo's query of the demo company (number 1).
    EXPECT_EQ(
        r.rows(QStringLiteral("SELECT IDCLPROG, [DESC], PATHTESTMDB, PATHTESTRESULT FROM [ELENCO CLIENTI PER "
                              "TEST] WHERE IDCLPROG = ? ORDER BY [DESC]"),
               {1}),
        QStringLiteral("1|Demo - linea 1|.\\archivi\\TEST\\|.\\archivi\\TEST\\RISULTATI\\"));
    // The previous-tests list, newest first; one valid test.
    EXPECT_EQ(r.rows(QStringLiteral(
                         "SELECT DATA, RESULT, USERNAME, VERSIONE, IDTEST FROM [TEST MAIN] WHERE CLIENTE "
                         "= ? ORDER BY DATA DESC"),
                     {QStringLiteral("1")}),
              QStringLiteral("2026-12-02 17:40:00|1|collaudo|Zan 6.2 demo 2026-12-01|2\n"
                             "2026-11-20 09:15:00|1||Zan 6.1 demo 2026-10-01|1"));
    // The results grid: the valid test's machines only, every unit row of
    // the test offers but the one left out, in the dialog's order.
    EXPECT_EQ(
        r.rows(QStringLiteral("SELECT IDRIGAOFFER, IDOFFER, PREZZO, NSEZIONI FROM [INFO ULTIMO TEST VALIDO] "
                              "WHERE IDCLIENTE = ? ORDER BY IDOFFER, IDRIGAOFFER"),
               {QStringLiteral("1")}),
        QStringLiteral("1001|101|12034.75|3\n1002|101|11921.4|3\n1003|102|12158.9|3\n1005|103|11802.05|3"));
    // Selecting every column pins the view's column list and order, so a column added, dropped or
    // moved fails here even when the named queries still pass.
    EXPECT_EQ(r.rows(QStringLiteral("SELECT * FROM [INFO ULTIMO TEST VALIDO] WHERE IDRIGAOFFER = 1001")),
              QStringLiteral(
                  "2026-12-02 17:40:00|Zan 6.2 demo 2026-12-01|ZHA 050 UTA 1 ZHA 050|12034.75|731.81|4320|"
                  "38|3|101|1001|1"));
    EXPECT_EQ(r.rows(QStringLiteral("SELECT COUNT(*) FROM [INFO ULTIMO TEST VALIDO] WHERE IDCLIENTE = '2'")),
              QStringLiteral("0"));
    // Every result row of the valid test hangs on one of its machine rows.
    for (const char* t : {"TEST ROWS - SEZIONI", "TEST ROWS - PANNELLI", "TEST ROWS - SECTDETAILS"})
        EXPECT_EQ(r.count(QStringLiteral(
                              "SELECT COUNT(*) FROM [%1] AS c LEFT JOIN [TEST ROWS] AS m ON m.IDTESTROW = "
                              "c.IDTESTROW AND m.IDTEST = c.IDTEST WHERE m.IDTESTROW IS NULL")
                              .arg(QLatin1String(t))),
                  0)
            << t;
    // The log keeps its date as day-month-year text, unlike DATA in [TEST MAIN], which is year
    // first. Comparing or sorting the two as text does not work.
    EXPECT_EQ(r.rows(QStringLiteral("SELECT * FROM [LOG F9]")),
              QStringLiteral("1|02-12-2026|0|8420|4|2|1|2"));
}

TEST(TestDatabases, TestOffersHoldThreeOffersOfFiveUnitRowsOneLeftOut) {
    StagedCopy o(QStringLiteral("TEST/offertetest.mdb"));
    ASSERT_TRUE(o.ok());
    // The staged file has to carry the name in kNomeOfferteTest, because PercorsoOfferteTest is
    // given a folder alone and adds the file name itself.
    EXPECT_EQ(QFileInfo(o.path()).fileName(), QLatin1String(kNomeOfferteTest));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT IDOFFER, ANNO, PROGR FROM OFFERTE ORDER BY IDOFFER")),
              QStringLiteral("101|2026|1\n102|2026|2\n103|2026|3"));
    // In SQL a NULL flag compared with <> 1 is not true, so rows that were never flagged would
    // drop out without the IS NULL branch. Of the five unit rows, 1004 is the one flagged 1 and
    // missing here.
    EXPECT_EQ(
        o.rows(QStringLiteral("SELECT IDOFFERRIGHE, IDOffer, IDMacchina, Portata FROM OFFERTE_RIGHE WHERE "
                              "(ESCLUDIF9 IS NULL OR ESCLUDIF9 <> 1) ORDER BY IDOFFERRIGHE")),
        QStringLiteral("1001|101|9|5000\n1002|101|9|4500\n1003|102|9|5500\n1005|103|9|4000"));
    EXPECT_EQ(o.rows(QStringLiteral("SELECT IDOFFERRIGHE FROM OFFERTE_RIGHE WHERE ESCLUDIF9 = 1")),
              QStringLiteral("1004"));
    // Each unit row has the demo unit's seven sections under keys of its own.
    EXPECT_EQ(o.rows(QStringLiteral(
                  "SELECT IDOfferRighe, COUNT(*), MIN(IDSezOfferta), GROUP_CONCAT(IDSezione) FROM "
                  "(SELECT * FROM OFFERTA_SEZIONI ORDER BY Posizione) GROUP BY IDOfferRighe")),
              QStringLiteral("1001|7|1001|16,6,10,11,3,21,16\n1002|7|1101|16,6,10,11,3,21,16\n"
                             "1003|7|1201|16,6,10,11,3,21,16\n1004|7|1301|16,6,10,11,3,21,16\n"
                             "1005|7|1401|16,6,10,11,3,21,16"));
    // Every kind's row and option points at a section of its own unit row,
    // and nothing of the demo offer is left.
    struct Link {
        const char* table;
        // The column that holds the unit row's key. Its name differs by table and can mislead:
        // IDOFFER in SEZIONE_BATTERIE and IDSEZOFFERTA in OFFERTE GLOSSARIO are both checked
        // against IDOFFERRIGHE.
        const char* unit;
        const char* section; // "" none
        // Rows expected for one unit; the check compares the table's total with five times this,
        // so 9 accessory rows per unit make 45.
        int perUnit;
    };
    const Link links[] = {
        {"SEZIONE_ACCESSORI", "IDOfferRighe", "IDSezOfferta", 9},
        {"SEZIONE_BATTERIE", "IDOFFER", "IDSEZOFFERTA", 1},
        {"SEZIONE_CAMEREMISCELA", "IDOFFERRIGHE", "IDSEZOFFERTA", 1},
        {"SEZIONE_VENTILATORI", "IDOFFERRIGHE", "IDSEZOFFERTA", 1},
        {"SEZIONE_PLENUM", "IDOFFERRIGHE", "IDSEZOFFERTA", 2},
        {"OFFERTE_REGOLAZIONE", "IDOFFERRIGHE", "", 2},
        {"EXTRA_PREZZI", "IDOFFERTA", "", 2},
        {"OFFERTE GLOSSARIO", "IDSEZOFFERTA", "", 2},
    };
    for (const Link& l : links) {
        // Quoting is needed because a table name may contain a space, as OFFERTE GLOSSARIO does.
        const QString table = db::Database::quoteIdentifier(QLatin1String(l.table));
        EXPECT_EQ(o.count(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)), 5 * l.perUnit) << l.table;
        EXPECT_EQ(o.count(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 NOT IN (SELECT IDOFFERRIGHE FROM "
                                         "OFFERTE_RIGHE)")
                              .arg(table, QLatin1String(l.unit))),
                  0)
            << l.table;
        // An empty column name marks a table whose rows are tied to the unit row but not to a
        // section, so the join below is skipped for it.
        if (*l.section) {
            // The join matches on section key and unit row together. A row of unit 1001 that
            // pointed at section 1101, which belongs to unit 1002, would find no partner and be
            // counted, although that section exists.
            EXPECT_EQ(o.count(QStringLiteral(
                                  "SELECT COUNT(*) FROM %1 AS k LEFT JOIN OFFERTA_SEZIONI AS s ON "
                                  "s.IDSezOfferta = k.%2 AND s.IDOfferRighe = k.%3 WHERE s.IDSezOfferta IS "
                                  "NULL")
                                  .arg(table, QLatin1String(l.section), QLatin1String(l.unit))),
                      0)
                << l.table;
        }
    }
    EXPECT_EQ(
        o.count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer NOT IN (SELECT IDOFFER FROM "
                               "OFFERTE)")),
        0);
    for (const char* t : {"EXTRA_GIUNZIONI", "EXTRA_ISPEZIONI", "SEZIONE_MULTIZONA", "SEZIONE_RECUP_STATICO",
                          "SEZIONE_UMIDVAPORE", "SEZIONE_BATTELETTRICA"})
        EXPECT_EQ(o.count(QStringLiteral("SELECT COUNT(*) FROM %1")
                              .arg(db::Database::quoteIdentifier(QLatin1String(t)))),
                  0)
            << t;
}

// Every unit row of the test offers loads as the program loads a saved unit:
// the demo unit's seven sections with their options, the row's own flow.
TEST(TestDatabases, EveryTestUnitRowLoadsAsTheDemoUnit) {
    zan::SetLineaProdotto(1);
    db::Database macchine, prezzi;
    ASSERT_TRUE(macchine.open(zantest::stage(QStringLiteral("archivi/macchine.mdb")), db::Access::ReadOnly));
    ASSERT_TRUE(prezzi.open(zantest::stage(QStringLiteral("archivi/prezzi.mdb")), db::Access::ReadOnly));
    QString error;
    // The section catalogue and the price databases are shared by the whole process, not owned by
    // this test. They are filled before a unit is loaded and released again at the end.
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi, &error)) << error.toStdString();
    CPrezzi::SetDatabases(prezzi, macchine);
    zantest::VentilatoriStaged ventilatori;
    ASSERT_TRUE(ventilatori.Lega());
    StagedCopy copy(QStringLiteral("TEST/offertetest.mdb"));
    ASSERT_TRUE(copy.ok());
    CDataSource ds(QStringLiteral("dsOfferteTestRun"), QLatin1String(kNomeOfferteTest),
                   db::Access::ReadWrite);
    CDBOfferte cmd;
    ASSERT_TRUE(OpenDataSource(copy.path(), ds, {}, {}));
    ASSERT_TRUE(cmd.OpenConnection(ds));
    // The recorder is in place before the demo unit is loaded, so a message raised by that load is
    // caught as well as one raised by a test offer.
    ScopedRecordingNotifier notes;

    // The sections of a loaded unit: type, position, length and options.
    using Sezioni = std::vector<std::tuple<int, int, int, std::map<int, std::pair<int, double>>>>;
    // Loads one unit row into the caller's COffer and returns its sections as plain values, so two
    // units can be compared with a single ==. The offer stays with the caller, who checks its
    // other fields afterwards. A failed load returns an empty list.
    auto carica = [&notes](CDBOfferte& from, int offerta, int riga, COffer& o) {
        Sezioni out;
        o.SetDatabases(&from, nullptr, nullptr);
        o.TestMode = true;
        // The sections are loaded after the offer itself, and not at all when the offer could not
        // be loaded.
        if (!o.LoadOfferta(offerta, riga, true) || !o.LoadSezioniRiga()) return out;
        for (CBaseSect* s : o.ListaSezioni) {
            // The ordered map makes the comparison independent of the order in which Accessori
            // holds the options.
            std::map<int, std::pair<int, double>> opzioni;
            for (auto it = s->Accessori.cbegin(); it != s->Accessori.cend(); ++it)
                opzioni[it.key()] = {it->valore, it->quantita};
            // A fan section's length follows the fan its air flow selects.
            out.emplace_back(s->IdSezione, s->GetPosizione(), s->IdSezione == 21 ? 0 : s->GetLunghezza(),
                             opzioni);
        }
        return out;
    };
    // Declared outside the block because it holds copied values and no section pointers: it stays
    // usable after the demo offer, its connection and its folder are gone.
    Sezioni demo;
    {
        StagedCopy demoCopy(QStringLiteral("offerteDemo.mdb"));
        ASSERT_TRUE(demoCopy.ok());
        CDataSource demoDs(QStringLiteral("dsOfferteDemoRun"), QStringLiteral("offerteDemo.mdb"),
                           db::Access::ReadWrite);
        CDBOfferte demoCmd;
        ASSERT_TRUE(OpenDataSource(demoCopy.path(), demoDs, {}, {}));
        ASSERT_TRUE(demoCmd.OpenConnection(demoDs));
        COffer o;
        demo = carica(demoCmd, 7, 57, o);
        // The source is closed while the copied file still exists; demoCopy removes its folder
        // when the block ends.
        demoDs.Close();
    }
    // carica gives an empty list on failure, so without this check a failed demo load would equal
    // an equally failed load of each test row.
    ASSERT_EQ(demo.size(), 7u);

    struct Case {
        int offerta, riga, portata;
        // Unit rows expected in the whole offer, not just the one loaded. Offer 102 counts 2 even
        // though its row 1004 is left out of the test, so loading an offer does not filter on
        // ESCLUDIF9.
        size_t righe;
    };
    const Case cases[] = {{101, 1001, 5000, 2},
                          {101, 1002, 4500, 2},
                          {102, 1003, 5500, 2},
                          {102, 1004, 5000, 2},
                          {103, 1005, 4000, 1}};
    for (const Case& c : cases) {
        // A new offer for each case, so nothing loaded for the previous row can make the next
        // comparison pass.
        COffer o;
        EXPECT_EQ(carica(cmd, c.offerta, c.riga, o), demo) << c.riga;
        EXPECT_TRUE(notes->texts().isEmpty()) << c.riga << notes->texts().join(u'\n').toStdString();
        EXPECT_EQ(o.IDOffer, c.offerta);
        EXPECT_EQ(o.IDOfferRighe, c.riga);
        EXPECT_EQ(o.RigheOfferta.size(), c.righe) << c.riga;
        EXPECT_EQ(o.IDMacchina, 9) << c.riga;
        EXPECT_EQ(o.Portata, c.portata) << c.riga;
    }
    ds.Close();
    // The catalogue is emptied and the prices detached because macchine and prezzi are locals of
    // this test, and the shared state would otherwise outlast them.
    theCatalogoSezioni().Svuota();
    CPrezzi::SetDatabases(std::nullopt, std::nullopt);
}

TEST(TestRunRecord, VelocityStepsAreCountedAndProgressGoesToTheDialog) {
    struct Case {
        double min, max;
        std::vector<double> steps;
    };
    // Speeds rise from the minimum by 0.25 while they do not pass the maximum. From 2.0 to 2.7 the
    // next value after 2.5 would be 2.75, so three remain; from 0.1 to 0.8 the fourth would be
    // 0.85. A minimum that is not a number gives no steps.
    const Case cases[] = {
        {2.0, 2.5, {2.0, 2.25, 2.5}},
        {2.5, 2.5, {2.5}}, // the dialog's defaults: one pass
        {2.6, 2.5, {}},    // lowest above highest: none
        {2.0, 2.7, {2.0, 2.25, 2.5}},
        {0.1, 0.8, {0.1, 0.35, 0.6}}, // steps that are not exact in binary
        {NAN, 2.5, {}},
    };
    for (const Case& c : cases) {
        infoTestRun run;
        run.m_dVelMin = c.min;
        run.m_dVelMax = c.max;
        // This has to be an ASSERT: the loop below is bounded by NumeroVelocita(), and a count
        // that is too high would index past the end of c.steps.
        ASSERT_EQ(run.NumeroVelocita(), int(c.steps.size())) << c.min << " " << c.max;
        for (int i = 0; i < run.NumeroVelocita(); ++i)
            EXPECT_NEAR(run.Velocita(i), c.steps[i], 1e-12) << c.min << " " << c.max << " " << i;
    }
    infoTestRun run;
    // Minus one stands for no test, the same value the valid-test lookups return when they find
    // none.
    EXPECT_EQ(run.m_nIdTest, -1);
    EXPECT_EQ(run.m_nIdTestValido, -1);
    run.MostraProgresso(101, 1001); // no dialog: nothing happens
    struct Dialog : ITestRunProgresso {
        QStringList texts;
        void SetTestoProgresso(const QString& t) override { texts << t; }
    } dialog;
    // The run is given the address of a local object and does not own it, so the dialog has to
    // live as long as progress is being reported.
    run.m_pDlg = &dialog;
    run.MostraProgresso(101, 1001);
    run.MostraProgresso(103, 1005);
    EXPECT_EQ(dialog.texts, (QStringList{QStringLiteral("ID 101-1001"), QStringLiteral("ID 103-1005")}));
}

TEST(TestRunRecord, PathsOfTheResultsDatabaseTheTestOffersAndTheOfferFolders) {
    zantest::ScopedConfigHome home;
    Profile profile(QDir(home.path()).filePath(QStringLiteral("p.ini")));
    // The folder mixes both separators and ends in a backslash on purpose: the resulting path must
    // use forward slashes and must not double the last one.
    const QString docs = QStringLiteral("/home/u/Documenti/Zan\\");
    EXPECT_EQ(PercorsoDatabaseTest(profile, docs), QStringLiteral("/home/u/Documenti/Zan/testDB.mdb"));
    struct Case {
        const char* stored;
        const char* path;
    };
    // A blank entry counts as unset and gives the default file in the documents folder, an
    // absolute path is taken as it is, and a relative one is resolved under the documents folder
    // with its backslashes turned.
    const Case cases[] = {
        {"  ", "/home/u/Documenti/Zan/testDB.mdb"},
        {"/srv/test/risultati.mdb", "/srv/test/risultati.mdb"},
        {"TEST\\risultati.mdb", "/home/u/Documenti/Zan/TEST/risultati.mdb"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(profile.WriteProfileString(QStringLiteral("Path"), QLatin1String(kChiaveDatabaseTest),
                                               QLatin1String(c.stored)));
        EXPECT_EQ(PercorsoDatabaseTest(profile, docs), QLatin1String(c.path)) << c.stored;
    }
    // Surrounding spaces are trimmed and the trailing separator is not doubled; the next check has
    // no trailing separator and gets one added.
    EXPECT_EQ(PercorsoOfferteTest(QStringLiteral(" .\\archivi\\TEST\\ ")),
              QStringLiteral("./archivi/TEST/offertetest.mdb"));
    EXPECT_EQ(PercorsoOfferteTest(QStringLiteral("/srv/test")), QStringLiteral("/srv/test/offertetest.mdb"));
    EXPECT_EQ(CartellaTestOfferta(docs, 1, 101),
              QStringLiteral("/home/u/Documenti/Zan/TEST/CL1/OFFERID101/"));
    // The company number is passed as a floating value and must appear without decimals, CL72 and
    // not CL72.0, or the folder would not match. TestoCompany follows the same rule.
    EXPECT_EQ(CartellaTestOfferta(QStringLiteral("/d/"), 72.0, 7), QStringLiteral("/d/TEST/CL72/OFFERID7/"));
    EXPECT_EQ(DataLogF9(QDate(2026, 1, 5)), QStringLiteral("05-01-2026"));
    EXPECT_EQ(TestoCompany(1.0), QStringLiteral("1"));

    // A missing results database is said with its path and never made.
    ScopedRecordingNotifier rec;
    CDataSource ds(QStringLiteral("dsTest"), QLatin1String(kNomeDatabaseTest), db::Access::ReadWrite);
    const QString missing = QDir(home.path()).filePath(QStringLiteral("testDB.mdb"));
    EXPECT_FALSE(ApriDatabaseTest(missing, ds));
    EXPECT_FALSE(ds.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(missing));
    // Exactly one message is expected, and asserting it first keeps front() from being called on
    // an empty list.
    ASSERT_EQ(rec->texts().size(), 1);
    EXPECT_TRUE(rec->texts().front().contains(missing)) << rec->texts().front().toStdString();
}

TEST(TestRunRecord, PanelTotalsSumQuantitiesAndAreas) {
    struct Case {
        std::vector<PannelloLista> lista;
        int numero;
        double mq;
    };
    // The count adds quantities, not list entries: 2 + 1 gives 3. Areas are in square metres from
    // sides in millimetres: 1000 x 2000 x 2 is 4, plus 500 x 500 x 1 is 0.25, together 4.25.
    const Case cases[] = {
        {{{1000, 2000, 2}, {500, 500, 1}}, 3, 4.25},
        {{}, 0, 0},
        {{{333, 333, 3}}, 3, 0.33}, // 0.332667 rounded to two decimals
    };
    for (const Case& c : cases) {
        const TotaliPannelli t = CalcolaTotaliPannelli(c.lista);
        EXPECT_EQ(t.numero, c.numero);
        // This comparison allows a few units in the last place and no more, so the rounding to two
        // decimals has to be done by CalcolaTotaliPannelli itself.
        EXPECT_DOUBLE_EQ(t.mq, c.mq);
    }
}

// The statements on a scratch copy of the demo results.
class ResultsStatements : public ::testing::Test {
protected:
    // googletest builds a new fixture for each test, so every test starts from an unchanged copy.
    // The file is opened a second time through ds_: the statements write there, and the checks
    // read through copy_, which shows that the rows really reached the database.
    void SetUp() override {
        ASSERT_TRUE(copy_.ok());
        ASSERT_TRUE(OpenDataSource(copy_.path(), ds_, {}, {}));
        ASSERT_TRUE(cmd_.OpenConnection(ds_));
    }
    void TearDown() override { ds_.Close(); }
    // The order of these members matters: r_ uses cmd_, which is connected to ds_, which has the
    // file of copy_ open. Reverse destruction takes them apart in that order and removes the
    // folder last.
    StagedCopy copy_{QStringLiteral("testDB.mdb")};
    CDataSource ds_{QStringLiteral("dsTestDB"), QStringLiteral("testDB.mdb"), db::Access::ReadWrite};
    CDBOfferte cmd_;
    CRisultatiTest r_{cmd_};
};

TEST_F(ResultsStatements, ValidTestIsFoundByCompanyIdOrNumber) {
    // The client id 72 and the company number 1 are two keys to the same client, so both lookups
    // lead to test 2.
    EXPECT_EQ(r_.IdTestValidoPerIdCliente(QStringLiteral("72")), 2);
    EXPECT_EQ(r_.IdTestValidoPerCompany(1), 2);
    EXPECT_EQ(r_.IdTestValidoPerIdCliente(QStringLiteral("135")), -1);
    EXPECT_EQ(r_.IdTestValidoPerIdCliente(QStringLiteral("72 OR 1=1")), -1); // a value, never SQL
    EXPECT_EQ(r_.IdTestValidoPerCompany(2), -1);
    EXPECT_EQ(r_.ContaRighe(2), 4);
    EXPECT_EQ(r_.ContaRighe(1), 2);
    EXPECT_EQ(r_.ContaRighe(99), 0);
    // The view follows the valid test, whichever it is.
    ASSERT_TRUE(copy_.db().exec(
        QStringLiteral("UPDATE [TEST MAIN] SET STATUS = CASE IDTEST WHEN 1 THEN 1 ELSE 0 END")));
    // The lookup reads STATUS again on each call: it gave test 2 before the update and gives test
    // 1 now. A remembered result would fail here.
    EXPECT_EQ(r_.IdTestValidoPerCompany(1), 1);
    EXPECT_EQ(copy_.rows(QStringLiteral(
                  "SELECT DATA, IDRIGAOFFER FROM [INFO ULTIMO TEST VALIDO] WHERE IDCLIENTE = '1' "
                  "ORDER BY IDOFFER, IDRIGAOFFER")),
              QStringLiteral("2026-11-20 09:15:00|1001\n2026-11-20 09:15:00|1002"));
}

TEST_F(ResultsStatements, NewTestTakesTheNextIdAndTheDatabaseDefaults) {
    // Two seconds of slack on either side keep the check on the stored time from failing at a
    // second boundary.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-2);
    const int id = r_.NuovoTest({QStringLiteral("72"), 1, QStringLiteral("Zan 6.3 'rc'")});
    const QDateTime after = QDateTime::currentDateTime().addSecs(2);
    EXPECT_EQ(id, 3);
    // A new test starts with STATUS 0, so it does not replace the valid test merely by being
    // created.
    EXPECT_EQ(copy_.rows(QStringLiteral("SELECT IDCLIENTE, IDPROGRAMMA, VERSIONE, CLIENTE, RESULT, STATUS, "
                                        "USERNAME IS NULL FROM [TEST MAIN] WHERE IDTEST = ?"),
                         {id}),
              QStringLiteral("72|1|Zan 6.3 'rc'|1|0|0|1"));
    const QDateTime data = QDateTime::fromString(
        copy_.rows(QStringLiteral("SELECT DATA FROM [TEST MAIN] WHERE IDTEST = ?"), {id}),
        QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(data.isValid());
    // DATA is stored in whole seconds, so the milliseconds are taken off the lower bound: a start
    // at 10:00:05.700 is compared as 10:00:05.000.
    EXPECT_GE(data, before.addMSecs(-before.time().msec()));
    EXPECT_LE(data, after);
    // Newest first in the list; an empty version is "N.A.".
    EXPECT_EQ(r_.NuovoTest({QStringLiteral("72"), 1, QStringLiteral(" ")}), 4);
    // Both tests can be created within the same second and then share the same DATA; the second
    // sort key, IDTEST, decides between them.
    EXPECT_EQ(copy_.rows(
                  QStringLiteral("SELECT IDTEST, VERSIONE FROM [TEST MAIN] WHERE CLIENTE = '1' ORDER BY DATA "
                                 "DESC, IDTEST DESC LIMIT 2")),
              QStringLiteral("4|N.A.\n3|Zan 6.3 'rc'"));
    // A deleted test's id is never given again.
    ASSERT_TRUE(r_.EliminaRisultati(4, true));
    // With test 4 deleted the highest id left is 3, so an id worked out from the remaining rows
    // would be 4 again. Getting 5 shows that used numbers are remembered.
    EXPECT_EQ(r_.NuovoTest({QStringLiteral("72"), 1, {}}), 5);
}

TEST_F(ResultsStatements, MachineSectionAndPanelRowsStoreTheirValuesRounded) {
    RigaTest riga;
    riga.idTest = 2;
    riga.idOfferta = 101;
    riga.idRigaOfferta = 1001;
    riga.sigla = QStringLiteral("ZHA 050 'A'");
    // The price and the weight carry more decimals than are kept, so the row read back shows the
    // rounding: 12034.7500049 becomes 12034.75 and 731.8149 becomes 731.81.
    riga.prezzo = 12034.7500049;
    riga.nSezioni = 3;
    riga.sezioniCalcolate = true;
    riga.peso = 731.8149;
    riga.idMacchina = 9;
    riga.tipoPannello = 1;
    riga.lunghezza = 4320;
    riga.portata = 5000;
    riga.classeEnergetica = 2;
    riga.altezza = 1040;
    riga.base = 990;
    riga.versioniDll = {QStringLiteral("v0"), QStringLiteral("v1"), QStringLiteral("v2"),
                        QStringLiteral("v3"), QStringLiteral("v4"), QStringLiteral("v5"),
                        QStringLiteral("v6"), QStringLiteral("v7"), QStringLiteral("v8")};
    const int idRow = r_.InserisciRiga(riga);
    // The staged record has six machine rows, four of test 2 and two of test 1, so the new one is
    // number 7.
    EXPECT_EQ(idRow, 7);
    EXPECT_EQ(copy_.rows(QStringLiteral("SELECT * FROM [TEST ROWS] WHERE IDTESTROW = ?"), {idRow}),
              QStringLiteral("7|2|101|1001|ZHA 050 'A'|12034.75|3|1|731.81|9|1|4320|1001|1|5000|2|1040|990|"
                             "v0|v1|v2|v3|v4|v5|v6|v7|v8|||"));
    // The totals are written by a second statement that needs the id returned by InserisciRiga, so
    // the row must exist first. Rounding goes both ways: 41.755 becomes 41.76 and 36.1249 becomes
    // 36.12.
    ASSERT_TRUE(r_.AggiornaTotaliRiga(idRow, 41.755, 1670.004, {38, 36.1249}));
    EXPECT_EQ(
        copy_.rows(QStringLiteral("SELECT NPANNELLI, TOTORE, COSTOORE, MQPANNELLI FROM [TEST ROWS] WHERE "
                                  "IDTESTROW = ?"),
                   {idRow}),
        QStringLiteral("38|41.76|1670.0|36.12"));

    // The first two values tie the section to its test and its machine row. 98.499 rounds to 98.5
    // and 6.2449 to 6.24.
    const int idSez = r_.InserisciSezione({2, idRow, 3, 3162.254, 8.25, 170.1, 98.499, 600, 6.2449, 4});
    EXPECT_GT(idSez, 0);
    EXPECT_EQ(
        copy_.rows(QStringLiteral("SELECT IDTEST, IDTESTROW, IDSEZ, PREZZO, ORE, PESO, DPSEZ, LEN, MQ, PROGR "
                                  "FROM [TEST ROWS - SEZIONI] WHERE IDTESTROWSEZ = ?"),
                   {idSez}),
        QStringLiteral("2|7|3|3162.25|8.25|170.1|98.5|600|6.24|4"));
    const int idPan = r_.InserisciPannello({2, idRow, 2, 5, 990.004, 650, 1, true, 1, 5, 0.6, 0.8, 50});
    EXPECT_GT(idPan, 0);
    // Measures come back as real numbers even when whole, so 650 reads 650.0, and 990.004 is
    // rounded to 990.0; the flag passed as true is stored as 1.
    EXPECT_EQ(copy_.rows(QStringLiteral(
                             "SELECT IDMOD, IDFACE, X, Y, DOOR, EMPTY, MATINT, MATEST, SPESSINT, SPESSEST, "
                             "SPESS FROM [TEST ROWS - PANNELLI] WHERE IDTESTPANNELLO = ?"),
                         {idPan}),
              QStringLiteral("2|5|990.0|650.0|1|1|1|5|0.6|0.8|50.0"));
    // The new machine shows in the view of the valid test.
    EXPECT_EQ(
        copy_.count(QStringLiteral("SELECT COUNT(*) FROM [INFO ULTIMO TEST VALIDO] WHERE IDCLIENTE = '1'")),
        5);

    ASSERT_TRUE(r_.ScriviLogF9({1, QDate(2026, 12, 31), 1, 9250, 5, 4, 2, 3}));
    // The log already holds a staged row, so the newest is picked by rowid; its day-first date
    // text would not sort by time.
    EXPECT_EQ(copy_.rows(QStringLiteral("SELECT * FROM [LOG F9] ORDER BY rowid DESC LIMIT 1")),
              QStringLiteral("1|31-12-2026|1|9250|5|4|2|3"));
}

TEST_F(ResultsStatements, DeletingResultsKeepsTheTestRowAndIsAllOrNothing) {
    // Gives the number of rows a test has in each table as one line, in the order listed. [TEST
    // MAIN] comes last, so the final figure tells whether the test row itself is still there.
    auto righe = [this](int id) {
        QStringList n;
        for (const char* t : {"TEST ROWS", "TEST ROWS - PANNELLI", "TEST ROWS - SECTDETAILS",
                              "TEST ROWS - SEZIONI", "TEST TEMPI", "TEST MAIN"})
            n << QString::number(copy_.count(
                QStringLiteral("SELECT COUNT(*) FROM [%1] WHERE IDTEST = ?").arg(QLatin1String(t)), {id}));
        return n.join(u' ');
    };
    ASSERT_EQ(righe(2), QStringLiteral("4 10 1 7 2 1"));
    ASSERT_EQ(righe(1), QStringLiteral("2 0 1 7 2 1"));

    // A statement that fails half-way deletes nothing.
    {
        ScopedRecordingNotifier rec;
        // Hiding one of the tables makes its delete fail while the other tables can still be
        // emptied, which is the case where a partial deletion could be left behind.
        ASSERT_TRUE(copy_.db().exec(QStringLiteral("ALTER TABLE [TEST TEMPI] RENAME TO [TEMPI ALTROVE]")));
        EXPECT_FALSE(r_.EliminaRisultati(2));
        EXPECT_FALSE(rec->texts().isEmpty());
        // The name is put back before counting, because righe() reads this table too.
        ASSERT_TRUE(copy_.db().exec(QStringLiteral("ALTER TABLE [TEMPI ALTROVE] RENAME TO [TEST TEMPI]")));
        EXPECT_EQ(righe(2), QStringLiteral("4 10 1 7 2 1"));
    }
    // The valid test's result rows go, its test row stays; the other test is untouched.
    ASSERT_TRUE(r_.EliminaRisultati(2));
    EXPECT_EQ(righe(2), QStringLiteral("0 0 0 0 0 1"));
    EXPECT_EQ(righe(1), QStringLiteral("2 0 1 7 2 1"));
    // Test 2 is still marked valid at this point; the view is empty because it yields one row per
    // machine and no machines are left.
    EXPECT_EQ(copy_.count(QStringLiteral("SELECT COUNT(*) FROM [INFO ULTIMO TEST VALIDO]")), 0);
    // With its test row.
    ASSERT_TRUE(r_.EliminaRisultati(1, true));
    EXPECT_EQ(righe(1), QStringLiteral("0 0 0 0 0 0"));
}

} // namespace
