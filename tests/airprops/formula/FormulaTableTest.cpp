// PRTABLE, DBTABLE and the component-time table on small SQLite databases.
#include "FormulaFakes.h"
#include "airprops/formula/FormulaCondition.h"
#include "airprops/formula/FormulaDbTables.h"
#include "airprops/formula/FormulaParser.h"
#include "airprops/formula/TempiComponenti.h"

#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Counts the statements a source runs, to see what the cache saves.
struct CountingSource : IFormulaTableSource {
    // In the initialiser, inner inside std::move is the parameter, which hides the member of the
    // same name.
    explicit CountingSource(std::shared_ptr<IFormulaTableSource> inner) : inner(std::move(inner)) {}
    QString CacheKey() const override { return inner->CacheKey(); }
    QString FindTable(const QString& n) override { return inner->FindTable(n); }
    QStringList Columns(const QString& t) override { return inner->Columns(t); }
    // Only this call is counted, and before it is passed on, so a failing statement counts too.
    // FindTable and Columns leave the counter alone.
    bool Select(const QString& sql, const std::vector<FormulaCell>& b, int m, std::vector<FormulaRow>* r,
                QString* e) override {
        ++selects;
        lastSql = sql;
        return inner->Select(sql, b, m, r, e);
    }
    std::shared_ptr<IFormulaTableSource> inner;
    int selects = 0;
    QString lastSql;
};

class FormulaTables : public ::testing::Test {
protected:
    // A failed ASSERT in here makes gtest skip the test body, so the tests can rely on both
    // databases being open.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        const QString pricesPath = dir.filePath(QStringLiteral("prezzi.sqlite"));
        const QString machinesPath = dir.filePath(QStringLiteral("macchine.sqlite"));
        {
            // The writing connection ends with this block, before the same file is opened for
            // reading further down.
            zan::db::Database db;
            ASSERT_TRUE(db.open(pricesPath, zan::db::Access::Create));
            // Formulas name columns by their place in this table, counted from 1: 2 is
            // DESCRIZIONE, 3 is PREZZO, 5 is DIM. A column added in the middle would shift the
            // cases below. The price of A2 has more than four decimals on purpose of the rounding
            // case, and N1 supplies the NULL values.
            ASSERT_TRUE(db.execScript(QStringLiteral(
                "CREATE TABLE PREZZI (CODICE TEXT COLLATE NOCASE, DESCRIZIONE TEXT, PREZZO REAL, IDSERIE "
                "INTEGER, DIM INTEGER);"
                "INSERT INTO PREZZI VALUES ('A1', 'Panel A1', 12.5, 1, 1200);"
                "INSERT INTO PREZZI VALUES ('A2', 'Panel A2', 10.123456, 2, 1500);"
                "INSERT INTO PREZZI VALUES ('A3', 'Door', 99, 2, 1200);"
                "INSERT INTO PREZZI VALUES ('x'') OR CODICE=''A1', 'Quoted', 5, 3, 0);"
                "INSERT INTO PREZZI VALUES ('N1', NULL, NULL, 4, 0);"
                "CREATE TABLE [TEMPI COMPONENTI] (CODICE TEXT, IDCC INTEGER, VMIN REAL, TMIN REAL, VMED "
                "REAL, TMED REAL, VMAX REAL, TMAX REAL);"
                "INSERT INTO [TEMPI COMPONENTI] VALUES ('H40297', 3, 0, 10, 1000, 20, 2000, 40);"
                "INSERT INTO [TEMPI COMPONENTI] VALUES ('H40297', 7, 100, 1, 200, 2, 300, 4);")));
        }
        {
            zan::db::Database db;
            ASSERT_TRUE(db.open(machinesPath, zan::db::Access::Create));
            ASSERT_TRUE(db.execScript(
                QStringLiteral("CREATE TABLE MACCHINE (ID INTEGER, MODELLO TEXT, BASE REAL, ALT REAL);"
                               "INSERT INTO MACCHINE VALUES (1, 'M1', 800, 600);"
                               "INSERT INTO MACCHINE VALUES (2, 'M2', 1200.5, '900');"
                               // A table of the same name as in the prices database, other values.
                               "CREATE TABLE PREZZI (CODICE TEXT, DESCRIZIONE TEXT, PREZZO REAL);"
                               "INSERT INTO PREZZI VALUES ('A1', 'Machine-side A1', 777);"
                               "CREATE TABLE [SEZIONE BATTERIA] (IDSEZIONE INTEGER, [NUMERO RANGHI] INTEGER);"
                               "INSERT INTO [SEZIONE BATTERIA] VALUES (3, 6);")));
        }
        auto p = std::make_shared<CFormulaDbTables>();
        auto m = std::make_shared<CFormulaDbTables>();
        ASSERT_TRUE(p->Open(pricesPath, 1));
        ASSERT_TRUE(m->Open(machinesPath, 1));
        pricesDb = p;
        machinesDb = m;
        prices = std::make_shared<CountingSource>(p);
        machines = std::make_shared<CountingSource>(m);
        // The first source answers PRTABLE and the second DBTABLE. Both have the same type, so a
        // swap would compile and only show in the values.
        parser.SetTableSources(prices, machines);
    }

    // Members are destroyed in reverse order, so the directory goes last, after the parser and the
    // sources that hold its files open. Some platforms refuse to delete an open file.
    QTemporaryDir dir;
    std::shared_ptr<CFormulaDbTables> pricesDb, machinesDb;
    std::shared_ptr<CountingSource> prices, machines;
    CFormulaParser parser;
};

TEST_F(FormulaTables, ConnectionsAreReadOnly) {
    EXPECT_TRUE(pricesDb->database().isReadOnly());
    EXPECT_TRUE(machinesDb->database().isReadOnly());
    // Attaching a writable connection opens the file again read-only.
    zan::db::Database rw;
    ASSERT_TRUE(rw.open(dir.filePath(QStringLiteral("prezzi.sqlite")), zan::db::Access::ReadWrite));
    CFormulaDbTables attached;
    ASSERT_TRUE(attached.Attach(rw, 2));
    EXPECT_TRUE(attached.database().isReadOnly());
    // The file is the same and only the number given on opening differs, 2 against 1. The key must
    // tell them apart, or cached rows of one line would answer for the other.
    EXPECT_NE(attached.CacheKey(), pricesDb->CacheKey()); // another product line
}

TEST_F(FormulaTables, LookUps) {
    // noted marks look-ups that end in 0 because a row or a value is missing: the formula counts
    // as well formed, with error position 0, but a diagnostic is left.
    struct Case {
        const char* formula;
        double value;
        const char* tableText; // after the evaluation; nullptr = not checked
        bool noted;
    };
    // The arguments of PRTABLE are table, condition, value column and text column. The condition
    // with DIM>=1500 fits both A2 and A3, and the first row is taken. Rounding comes before the
    // arithmetic: the price of A2 becomes 10.1235, and 10.1235*2+1 is 21.247.
    const Case cases[] = {
        {"PRTABLE(PREZZI;CODICE='A1';3;2)", 12.5, "Panel A1", false},
        {"prtable( prezzi ; codice = 'a1' ; 3 ; 2 )", 12.5, "Panel A1", false},
        {"PRTABLE(PREZZI;IDSERIE=2 AND (DIM=1200 OR DIM>=1500);3;1)", 10.1235, "A2",
         false}, // currency: 4 decimals
        {"PRTABLE(PREZZI;IDSERIE=2 AND DIM<1500;3;2)", 99, "Door", false},
        {"PRTABLE(PREZZI;IDSERIE<>1 AND DIM<=1200;5;2)", 1200, "Door", false},
        {"PRTABLE(PREZZI;PREZZO > 12.4 AND PREZZO < 12.6;3;4)", 12.5, "1", false},
        {"PRTABLE(PREZZI;CODICE=\"A2\";3;2)*2+1", 21.247, "Panel A2", false},
        {"PRTABLE(PREZZI;[CODICE]='A1';3;2)", 12.5, "Panel A1", false},
        {"PRTABLE(PREZZI;IDSERIE=-1;3;2)", 0, "", true},  // no row
        {"PRTABLE(PREZZI;CODICE='N1';3;2)", 0, "", true}, // NULL price, NULL text
        {"DBTABLE(MACCHINE;ID=2;3)", 1200.5, nullptr, false},
        {"DBTABLE(MACCHINE;ID=2;4)", 900, nullptr, false}, // numeric text
        {"DBTABLE(MACCHINE;ID=1;2)", 0, nullptr, true},    // text where a number belongs
        {"DBTABLE(SEZIONE BATTERIA;[NUMERO RANGHI]>0;2)", 6, nullptr, false},
        {"DBTABLE(MACCHINE;ID=1;3)+DBTABLE(MACCHINE;ID=1;4)", 1400, nullptr, false},
        {"MAX(DBTABLE(MACCHINE;ID=1;3);DBTABLE(MACCHINE;ID=2;3))", 1200.5, nullptr, false},
        {"IF(DBTABLE(MACCHINE;ID=1;3)>700;PRTABLE(PREZZI;CODICE='A3';3;2);0)", 99, "Door", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        quint16 pos = 0;
        QString text;
        // The bound is tight enough to notice missing rounding, since 10.1235 and 10.123456 differ
        // by 0.000044.
        EXPECT_NEAR(parser.Calculation(QString::fromUtf8(c.formula), pos, text), c.value, 1e-9);
        EXPECT_EQ(pos, 0);
        // An empty string is an expectation of its own, that no text is left from an earlier case;
        // only nullptr skips the check.
        if (c.tableText) {
            EXPECT_EQ(parser.GetTableText(), QString::fromUtf8(c.tableText));
        }
        EXPECT_EQ(parser.HasDiagnostics(), c.noted);
    }
}

// The -999 is an ordinary number to the rest of the formula, so 2*PRTABLE(NOPE;A=1;3;2) comes out
// as -1998. Callers have to look at the diagnostics, as comparing the result with -999 misses such
// cases.
TEST_F(FormulaTables, FailuresGiveMinus999AndANote) {
    struct Case {
        const char* formula;
        double value;
        const char* note; // start of the first diagnostic
    };
    // PREZZI has columns 1 to 5, so 0 and 9 are both refused. A wrong text column costs only the
    // text: the price 12.5 stands and a note is added.
    const Case cases[] = {
        {"PRTABLE(NOPE;CODICE='A1';3;2)", -999, "no table NOPE"},
        {"PRTABLE([PREZZI];CODICE='A1';3;2)", -999, "no table [PREZZI]"},
        {"DBTABLE(MACCHINE;NOCOL=1;3)", -999, "condition refused"},
        {"PRTABLE(PREZZI;CODICE='A1';9;2)", -999, "PRTABLE: no column 9"},
        {"PRTABLE(PREZZI;CODICE='A1';0;2)", -999, "PRTABLE: no column 0"},
        {"PRTABLE(PREZZI;;3;2)", -999, "condition refused"},
        {"PRTABLE(PREZZI;CODICE='A1';3;9)", 12.5, "PRTABLE: no text column 9"},
        {"2*PRTABLE(NOPE;A=1;3;2)", -1998, "no table NOPE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        quint16 pos = 0;
        QString text;
        EXPECT_EQ(parser.Calculation(QString::fromUtf8(c.formula), pos, text), c.value);
        EXPECT_EQ(pos, 0);
        ASSERT_TRUE(parser.HasDiagnostics());
        EXPECT_TRUE(parser.Diagnostics().front().message.startsWith(QString::fromUtf8(c.note)))
            << parser.Diagnostics().front().message.toStdString();
    }
    // Without databases the look-ups fail the same way.
    CFormulaParser bare;
    EXPECT_EQ(bare.Calculation(u"PRTABLE(PREZZI;CODICE='A1';3;2)"), -999);
    EXPECT_EQ(bare.Calculation(u"DBTABLE(MACCHINE;ID=1;3)"), -999);
}

TEST_F(FormulaTables, CodeTextsCannotChangeTheStatement) {
    // Texts that would have been SQL in "SELECT * FROM [%s] WHERE %s".
    const char* refused[] = {
        "PRTABLE(PREZZI;CODICE='A1' OR 1=1;3;2)",
        "PRTABLE(PREZZI;CODICE='ZZ' UNION SELECT * FROM PREZZI;3;2)",
        "PRTABLE(PREZZI] WHERE 1=1 --;CODICE='A1';3;2)",
        "PRTABLE(PREZZI;CODICE=CODICE;3;2)",
        "PRTABLE(PREZZI;CODICE LIKE '%';3;2)",
        "PRTABLE(PREZZI;(SELECT 1)=1;3;2)",
        "DBTABLE(sqlite_master;name='PREZZI';1)",
        "PRTABLE(PREZZI;CODICE='A1') --;3;2)",
    };
    for (const char* f : refused) {
        SCOPED_TRACE(f);
        // The value tells a refusal from a statement that ran: CODICE='A1' OR 1=1 would have found
        // a price, and a condition without a match would have given 0.
        EXPECT_EQ(parser.Calculation(QString::fromUtf8(f)), -999);
        EXPECT_TRUE(parser.HasDiagnostics());
    }
    // A quote inside a code text stays part of the value.
    EXPECT_EQ(parser.Calculation(u"PRTABLE(PREZZI;CODICE='x'') OR CODICE=''A1';3;2)"), 5);
    // The doubled quotes are reduced to single ones, and the whole text then equals the code
    // stored in the fourth row.
    EXPECT_EQ(parser.GetTableText(), QStringLiteral("Quoted"));
    // A result of 0 and not -999 shows that the condition was accepted and merely found no row; a
    // split at the semicolon would have left an open quote.
    EXPECT_EQ(parser.Calculation(u"PRTABLE(PREZZI;CODICE='A1;B';3;2)"), 0); // ";" inside the text
    EXPECT_EQ(parser.LastErrorPosition(), 0);
    // The statement binds every value.
    EXPECT_EQ(parser.Calculation(u"PRTABLE(PREZZI;IDSERIE=2 AND CODICE='A3';3;2)"), 99);
    // Only the comparison with a text carries COLLATE NOCASE, which is what lets 'a1' find A1. The
    // column names are written in quotes, and LIMIT 1 fits the use of a single row.
    EXPECT_EQ(
        prices->lastSql,
        QStringLiteral(
            "SELECT * FROM \"PREZZI\" WHERE \"IDSERIE\" = ? AND \"CODICE\" = ? COLLATE NOCASE LIMIT 1"));
}

TEST_F(FormulaTables, CacheIsKeyedByDatabaseAndQuery) {
    EXPECT_EQ(parser.Calculation(u"PRTABLE(PREZZI;CODICE='A1';3;2)"), 12.5);
    // The first term comes from the cache, the second must reach the other database although table
    // and condition read the same. A key without the database would give 12.5 twice.
    EXPECT_EQ(parser.Calculation(u"PRTABLE(PREZZI;CODICE='A1';3;2)+DBTABLE(PREZZI;CODICE='A1';3)"),
              12.5 + 777);
    EXPECT_EQ(parser.Calculation(u"DBTABLE(PREZZI;CODICE='A1';3)"), 777);
    // Four look-ups have run by now, two on each database, and each pair cost one statement.
    EXPECT_EQ(prices->selects, 1);
    EXPECT_EQ(machines->selects, 1);
    // Another column of a cached row is read without a statement.
    EXPECT_EQ(parser.Calculation(u"PRTABLE(PREZZI;CODICE='A1';5;2)"), 1200);
    EXPECT_EQ(parser.GetTableText(), QStringLiteral("Panel A1"));
    EXPECT_EQ(prices->selects, 1);
    // A failed look-up is not kept; a row that is not there is.
    parser.Calculation(u"PRTABLE(NOPE;A=1;3;2)");
    parser.Calculation(u"PRTABLE(PREZZI;IDSERIE=99;3;2)");
    parser.Calculation(u"PRTABLE(PREZZI;IDSERIE=99;3;2)");
    // The look-up in NOPE ends before any statement, and of the two for IDSERIE=99 only the first
    // runs one, so the count goes from 1 to 2.
    EXPECT_EQ(prices->selects, 2);
    // A branch not taken reads nothing.
    EXPECT_EQ(parser.Calculation(u"IF(1;1;PRTABLE(PREZZI;CODICE='A2';3;2))"), 1);
    EXPECT_EQ(prices->selects, 2);
    // New sources drop the cache.
    parser.SetTableSources(prices, machines);
    parser.Calculation(u"PRTABLE(PREZZI;CODICE='A1';3;2)");
    EXPECT_EQ(prices->selects, 3);
}

TEST_F(FormulaTables, ComponentTimesFromTheDatabase) {
    CTempiComponenti tempi;
    ASSERT_TRUE(tempi.Load(*pricesDb));
    // 500 lies halfway between the points 0/10 and 1000/20, which gives 15. The next line does the
    // same between 200/2 and 300/4 with the code in lower case, and a cost centre without a curve
    // gives 0.
    EXPECT_DOUBLE_EQ(tempi.GetTempoComponenteCC(QStringLiteral("H40297"), 500, 3), 15);
    EXPECT_DOUBLE_EQ(tempi.GetTempoComponenteCC(QStringLiteral("h40297"), 250, 7), 3);
    EXPECT_DOUBLE_EQ(tempi.GetTempoComponenteCC(QStringLiteral("H40297"), 500, 1), 0);
    ASSERT_NE(tempi.Curves(QStringLiteral("H40297")), nullptr);
    // One code holds a curve for each of its cost centres, here 3 and 7.
    EXPECT_EQ(tempi.Curves(QStringLiteral("H40297"))->size(), 2u);

    FakeOffer unit;
    unit.add(3);
    // The unit keeps a plain pointer, so tempi has to stay alive for as long as formulas are
    // evaluated on it.
    unit.tempi = &tempi;
    parser.SetSection(&unit.sections[0]);
    // TMTABLE reaches the times through the current section and its unit. 1500 lies halfway
    // between 1000/20 and 2000/40, so the time is 30, and 30*4 is 120.
    EXPECT_DOUBLE_EQ(parser.Calculation(u"TMTABLE(H40297;(1000+500);3)*4"), 120);

    CTempiComponenti none;
    QString error;
    // The machines database has no table of component times, so loading must fail and say why.
    EXPECT_FALSE(none.Load(*machinesDb, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FormulaCondition, Grammar) {
    // A name in a condition must be one of these. Case does not matter, and the statement gets the
    // spelling of this list: idserie turns into "IDSERIE".
    const QStringList cols = {QStringLiteral("CODICE"), QStringLiteral("IDSERIE"),
                              QStringLiteral("NUMERO RANGHI")};
    struct Case {
        const char* text;
        const char* sql; // nullptr: refused
        int binds;
    };
    // A condition is a column, an operator and a constant, joined by AND or OR and grouped by
    // brackets. Numbers may have a sign and an exponent, unlike those in a formula, but must be
    // read to their end, so 12AB is refused.
    const Case cases[] = {
        {"CODICE='A'", "\"CODICE\" = ? COLLATE NOCASE", 1},
        {"idserie >= -2.5e1", "\"IDSERIE\" >= ?", 1},
        {"(IDSERIE=1 or IDSERIE=2) and CODICE<>'B'",
         "(\"IDSERIE\" = ? OR \"IDSERIE\" = ?) AND \"CODICE\" <> ? COLLATE NOCASE", 3},
        {"[NUMERO RANGHI] < 4", "\"NUMERO RANGHI\" < ?", 1},
        {"CODICE='it''s'", "\"CODICE\" = ? COLLATE NOCASE", 1},
        {"", nullptr, 0},
        {"IDSERIE", nullptr, 0},
        {"IDSERIE=", nullptr, 0},
        {"IDSERIE=1 AND", nullptr, 0},
        {"IDSERIE=1 XOR IDSERIE=2", nullptr, 0},
        {"NOT IDSERIE=1", nullptr, 0},
        {"IDSERIE=12AB", nullptr, 0},
        {"IDSERIE==1", nullptr, 0},
        {"(IDSERIE=1", nullptr, 0},
        {"CODICE='open", nullptr, 0},
        {"IDSERIE IN (1,2)", nullptr, 0},
        {"ANDROID=1", nullptr, 0},
        {"IDSERIE=1;DROP TABLE X", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        FormulaWhere w;
        QString error;
        const bool ok = ParseFormulaCondition(QString::fromUtf8(c.text), cols, &w, &error);
        EXPECT_EQ(ok, c.sql != nullptr) << error.toStdString();
        // The check above does not stop the loop, so c.sql is tested again: a text accepted
        // against expectation must not be compared with a null string.
        if (ok && c.sql) {
            EXPECT_EQ(w.sql, QString::fromUtf8(c.sql));
            EXPECT_EQ(int(w.binds.size()), c.binds);
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
    FormulaWhere w;
    // The error pointer may be null. The values in binds follow the order of the question marks,
    // and the way a constant is written decides its kind: quoted is Text, 7 is Integer, 1.5 is
    // Real.
    ASSERT_TRUE(ParseFormulaCondition(u"CODICE='it''s' AND IDSERIE=7 AND IDSERIE<1.5", cols, &w, nullptr));
    EXPECT_EQ(w.binds[0].kind, FormulaCell::Text);
    EXPECT_EQ(w.binds[0].text, QStringLiteral("it's"));
    EXPECT_EQ(w.binds[1].kind, FormulaCell::Integer);
    EXPECT_EQ(w.binds[1].integer, 7);
    EXPECT_EQ(w.binds[2].kind, FormulaCell::Real);
    // Deep brackets are refused at a bound.
    const QString deep = QString(100, u'(') + QStringLiteral("IDSERIE=1") + QString(100, u')');
    // The condition inside the brackets is valid by itself, so the depth alone is the reason for
    // the refusal.
    EXPECT_FALSE(ParseFormulaCondition(deep, cols, &w, nullptr));
}

} // namespace
