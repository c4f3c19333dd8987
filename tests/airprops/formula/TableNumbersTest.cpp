// Table look-ups that meet a stored number beyond the range of their value:
// PRTABLE and DBTABLE give the failure value -999 with a note (an infinite
// real was returned as it is, a text "1e999" or a price beyond the
// currency's range read as 0); the component-time table refuses such a row
// at its load, and TMTABLE gives -999 for minutes that are not finite.
#include "FormulaFakes.h"
#include "airprops/formula/FormulaDbTables.h"
#include "airprops/formula/FormulaParser.h"
#include "airprops/formula/TempiComponenti.h"

#include "platform/db/Database.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

namespace {

class TableNumbers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        file = dir.filePath(QStringLiteral("tabelle.sqlite"));
        zan::db::Database db;
        ASSERT_TRUE(db.open(file, zan::db::Access::Create));
        // Columns without a type keep what is stored: texts stay texts.
        ASSERT_TRUE(db.execScript(QStringLiteral("CREATE TABLE VALORI (ID INTEGER, V);"
                                                 "INSERT INTO VALORI VALUES (1, '1e999');"
                                                 "INSERT INTO VALORI VALUES (2, '-1e999');"
                                                 "INSERT INTO VALORI VALUES (3, 1e999);"
                                                 "INSERT INTO VALORI VALUES (4, 1e300);"
                                                 "INSERT INTO VALORI VALUES (5, 4611686018427387904);"
                                                 "INSERT INTO VALORI VALUES (6, 922337203685477);"
                                                 "INSERT INTO VALORI VALUES (7, '1e300');"
                                                 "INSERT INTO VALORI VALUES (8, '1e-400');"
                                                 "INSERT INTO VALORI VALUES (9, 'abc');")));
        auto t = std::make_shared<CFormulaDbTables>();
        ASSERT_TRUE(t->Open(file, 1));
        tables = t;
        parser.SetTableSources(t, t);
    }

    QTemporaryDir dir;
    QString file;
    std::shared_ptr<CFormulaDbTables> tables;
    CFormulaParser parser;
};

TEST_F(TableNumbers, AValueOutOfRangeIsTheFailureValueWithANote) {
    struct Case {
        const char* formula;
        double value;
        const char* note; // start of the first diagnostic; nullptr: none
    };
    const Case cases[] = {
        {"DBTABLE(VALORI;ID=1;2)", -999, "DBTABLE: the value 1e999 in column 2"},
        {"DBTABLE(VALORI;ID=2;2)", -999, "DBTABLE: the value -1e999 in column 2"},
        {"DBTABLE(VALORI;ID=3;2)", -999, "DBTABLE: the value inf in column 2"},
        {"PRTABLE(VALORI;ID=1;2;1)", -999, "PRTABLE: the value 1e999 in column 2"},
        {"PRTABLE(VALORI;ID=3;2;1)", -999, "PRTABLE: the value inf in column 2"},
        // Beyond the currency's range.
        {"PRTABLE(VALORI;ID=4;2;1)", -999, "PRTABLE: the value 1e+300 in column 2"},
        {"PRTABLE(VALORI;ID=5;2;1)", -999, "PRTABLE: the value 4611686018427387904 in column 2"},
        // In range, as before.
        {"DBTABLE(VALORI;ID=4;2)", 1e300, nullptr},
        {"DBTABLE(VALORI;ID=5;2)", 4611686018427387904.0, nullptr},
        {"DBTABLE(VALORI;ID=7;2)", 1e300, nullptr},
        {"PRTABLE(VALORI;ID=6;2;1)", 922337203685477.0, nullptr},
        // Texts that are no number stay 0 with a note.
        {"DBTABLE(VALORI;ID=8;2)", 0, "DBTABLE: column 2 of VALORI is not a number"},
        {"DBTABLE(VALORI;ID=9;2)", 0, "DBTABLE: column 2 of VALORI is not a number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formula);
        quint16 pos = 0;
        QString text;
        EXPECT_EQ(parser.Calculation(QString::fromUtf8(c.formula), pos, text), c.value);
        EXPECT_EQ(pos, 0);
        if (!c.note) {
            EXPECT_FALSE(parser.HasDiagnostics());
            continue;
        }
        ASSERT_TRUE(parser.HasDiagnostics());
        EXPECT_TRUE(parser.Diagnostics().front().message.startsWith(QString::fromUtf8(c.note)))
            << parser.Diagnostics().front().message.toStdString();
    }
}

class ComponentTimes : public TableNumbers {
protected:
    void make(const QString& rows) {
        zan::db::Database db;
        ASSERT_TRUE(db.open(file, zan::db::Access::ReadWrite));
        ASSERT_TRUE(db.execScript(
            QStringLiteral(
                "CREATE TABLE [TEMPI COMPONENTI] (CODICE, IDCC, VMIN, TMIN, VMED, TMED, VMAX, TMAX);") +
            rows));
    }
};

TEST_F(ComponentTimes, ARowWithANumberThatDoesNotFitFailsTheLoad) {
    const struct {
        const char* row;
        const char* column;
        const char* value;
    } cases[] = {
        {"('H1', 4294967297, 0, 1, 2, 3, 4, 5)", "IDCC", "4294967297"},
        {"('H1', 1e19, 0, 1, 2, 3, 4, 5)", "IDCC", "1e+19"},
        {"('H1', 3, '1e999', 1, 2, 3, 4, 5)", "VMIN", "1e999"},
        {"('H1', 3, 0, 1, 2, 3, 4, -1e999)", "TMAX", "-inf"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        {
            zan::db::Database db;
            ASSERT_TRUE(db.open(file, zan::db::Access::ReadWrite));
            ASSERT_TRUE(db.execScript(QStringLiteral("DROP TABLE IF EXISTS [TEMPI COMPONENTI];")));
        }
        make(QStringLiteral("INSERT INTO [TEMPI COMPONENTI] VALUES ('H0', 3, 0, 10, 1000, 20, 2000, 40);"
                            "INSERT INTO [TEMPI COMPONENTI] VALUES %1;")
                 .arg(QLatin1String(c.row)));
        CFormulaDbTables source;
        ASSERT_TRUE(source.Open(file, 1));
        CTempiComponenti tempi;
        QString error;
        EXPECT_FALSE(tempi.Load(source, &error));
        EXPECT_TRUE(error.startsWith(QLatin1String("TEMPI COMPONENTI")) &&
                    error.contains(QLatin1String(c.column)) && error.contains(QLatin1String(c.value)))
            << error.toStdString();
        EXPECT_EQ(tempi.Curves(QStringLiteral("H0")), nullptr); // no rows kept
        EXPECT_EQ(tempi.Curves(QStringLiteral("H1")), nullptr);
    }
}

// Minutes that are not finite (a curve whose rise overflows) are the
// failure value, not an infinite number of minutes.
TEST_F(ComponentTimes, MinutesThatAreNotFiniteAreTheFailureValue) {
    make(QStringLiteral("INSERT INTO [TEMPI COMPONENTI] VALUES ('H2', 3, 0, 0, 1, -1e308, 2, 1e308);"));
    CFormulaDbTables source;
    ASSERT_TRUE(source.Open(file, 1));
    CTempiComponenti tempi;
    ASSERT_TRUE(tempi.Load(source));
    FakeOffer unit;
    unit.add(3);
    unit.tempi = &tempi;
    parser.SetSection(&unit.sections[0]);
    EXPECT_EQ(parser.Calculation(u"TMTABLE(H2;0.5;3)"), -0.5e308); // finite: as it was
    EXPECT_FALSE(parser.HasDiagnostics());
    ASSERT_TRUE(std::isinf(tempi.GetTempoComponenteCC(QStringLiteral("H2"), 1.5, 3)));
    EXPECT_EQ(parser.Calculation(u"TMTABLE(H2;1.5;3)"), -999);
    ASSERT_TRUE(parser.HasDiagnostics());
    EXPECT_TRUE(parser.Diagnostics().front().message.startsWith(QStringLiteral("TMTABLE: the minutes of H2")))
        << parser.Diagnostics().front().message.toStdString();
}

} // namespace
