/*
 * Exercises the filter and frame lookups, and the accessors they fill, against a small database
 * built in a temporary folder. The fixture binds an accessor to each of its two recordsets, so a
 * lookup that moves a recordset shows the row it found in the accessor's fields and returns only
 * whether there was one. A frame lookup takes sizes from the filter accessor, so a filter must be
 * found first. The tests also check what the user is shown: a plain miss shows nothing, a
 * malformed criterion one message.
 */
#include "foundation/db/FilterLookup.h"
#include "foundation/db/AdoAccessors.h"
#include "platform/ui/Notifier.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <set>

using namespace zan;

namespace {

// The filters query on a small machines database, as start-up opens it.
const char* kFiltersQuery =
    "SELECT IDFILTRO, TIPO, EFFICIENZA,DIMB,DIMA,DIMC,IDDIMTELAIO,LIMITE,PESOFILTRO, CODICEPREZZO, "
    "ATTIVO,NOMEBLOCCO,"
    "IDTELAIO, "
    "DIMBTEL,DIMATEL,DIMCTEL,MATERIALE,CODICE,PESO,NOMEBLOCCOTEL,IDMATERIALE,EN1822_2009,EN779_2012,ISO16890,"
    "ISOCOARSE,ISOePM1,ISOePM25,ISOePM10,ClasseEURO FROM INFOFILTRI LEFT JOIN [TELAI PER FILTRI] ON "
    "INFOFILTRI.IDDIMTELAIO = [TELAI PER FILTRI].IDTELAIO WHERE ATTIVO <> 0 ORDER BY TIPO, DIMA, DIMB";

class FilterLookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("macchine.mdb")), db::Access::Create));
        // Filters 1 and 2 share type and sizes and differ in EFFICIENZA, which the split criterion
        // relies on. Filter 3 has another DIMB, filter 5 is inactive, and filter 6 has no frame,
        // so the left join gives it null frame columns. The counts and sizes expected below depend
        // on these rows.
        ASSERT_TRUE(db.execScript(QStringLiteral(
            "CREATE TABLE [TELAI PER FILTRI] (IDTELAIO INTEGER PRIMARY KEY, DIMBTEL INTEGER, DIMATEL "
            "INTEGER, "
            "  DIMCTEL INTEGER, MATERIALE TEXT, CODICE TEXT COLLATE NOCASE, PESO REAL, NOMEBLOCCOTEL TEXT, "
            "IDMATERIALE INTEGER);"
            "CREATE TABLE INFOFILTRI (IDFILTRO INTEGER PRIMARY KEY, TIPO INTEGER, EFFICIENZA INTEGER, DIMB "
            "INTEGER, "
            "  DIMA INTEGER, DIMC INTEGER, IDDIMTELAIO INTEGER, LIMITE INTEGER, PESOFILTRO REAL, "
            "CODICEPREZZO TEXT, "
            "  ATTIVO INTEGER NOT NULL DEFAULT 1, NOMEBLOCCO TEXT, EN1822_2009 TEXT, EN779_2012 TEXT, "
            "ISO16890 TEXT, "
            "  ISOCOARSE TEXT, ISOePM1 TEXT, ISOePM25 TEXT, ISOePM10 TEXT, ClasseEURO TEXT);"
            "INSERT INTO [TELAI PER FILTRI] VALUES (1, 592, 592, 48, 'Zinc', 'T-592', 1.5, 'TEL592', 1),"
            "  (2, 592, 592, 96, 'Zinc', 'T-592-96', 2.0, 'TEL592B', 1), (3, 287, 592, 48, 'Inox', 'T-287', "
            "1.0, 'TEL287', 2);"
            "INSERT INTO INFOFILTRI (IDFILTRO, TIPO, EFFICIENZA, DIMB, DIMA, DIMC, IDDIMTELAIO, LIMITE, "
            "PESOFILTRO, "
            "  CODICEPREZZO, ATTIVO, NOMEBLOCCO, ClasseEURO) VALUES"
            "  (1, 3, 5, 592, 592, 48, 1, 3400, 1.2, 'F-3-5-A-CODE-WITH-A-LONG-TAIL-CUT', 1, 'B1', 'G4'),"
            "  (2, 3, 7, 592, 592, 48, 1, 3400, 1.4, NULL, 1, 'B2', 'F7'),"
            "  (3, 3, 7, 287, 592, 48, 3, 1700, 0.8, 'F-3-7-S', 1, 'B3', 'F7'),"
            "  (4, 5, 9, 592, 592, 96, 2, 3400, 2.5, 'F-5-9', 1, 'B4', 'F9'),"
            "  (5, 3, 9, 592, 592, 48, 1, 3400, 1.6, 'F-3-9', 0, 'B5', 'F9'),"
            "  (6, 6, 4, 592, 592, 48, NULL, 3400, 1.6, 'ROLL', 1, 'B6', NULL);")));
        // With filter 5 left out by ATTIVO, the sort by TIPO, DIMA and DIMB gives the filters in
        // the order 3, 1, 2, 4, 6: filter 3 leads type 3 because its DIMB is 287 against 592.
        ASSERT_TRUE(rsFiltri.open(db, QString::fromLatin1(kFiltersQuery)));
        ASSERT_TRUE(filtro.BindToRecordset(rsFiltri));
        ASSERT_TRUE(rsTelai.open(db, QStringLiteral("SELECT [TELAI PER FILTRI].* FROM [TELAI PER FILTRI]")));
        ASSERT_TRUE(telaio.BindToRecordset(rsTelai));
    }

    // Members are destroyed in reverse order, so the recordsets and then the database go before
    // the folder that holds the file.
    QTemporaryDir dir;
    db::Database db;
    db::Recordset rsFiltri, rsTelai;
    CFiltriADOAccessor filtro;
    CTelaiADOAccessor telaio;
    ScopedRecordingNotifier rec;
};

TEST_F(FilterLookupTest, AccessorHoldsTheCurrentRow) {
    ASSERT_TRUE(FindFiltro(rsFiltri, QStringLiteral("IDFILTRO = 1"), FindFiltroFind));
    EXPECT_EQ(filtro.m_IDFILTRO, 1);
    EXPECT_EQ(filtro.m_PESOFILTRO, 1.2);
    // The stored code is 33 characters long; the binding keeps the first 25, so TAIL-CUT is lost
    // without a message.
    EXPECT_EQ(filtro.m_CODICEPREZZO, QStringLiteral("F-3-5-A-CODE-WITH-A-LONG-")); // text 25
    EXPECT_EQ(filtro.m_DIMATEL, 592);
    EXPECT_EQ(filtro.m_CODICE, QStringLiteral("T-592"));
    EXPECT_EQ(filtro.m_ClasseEURO, QStringLiteral("G4"));
    EXPECT_EQ(filtro.m_EN779_2012Status, db::ColumnStatus::IsNull);
    // A null price code keeps the previous row's text; the status says null.
    ASSERT_TRUE(rsFiltri.moveNext());
    // Code that reads a bound field must look at its status first: here the text alone would pass
    // off filter 1's price code as filter 2's.
    EXPECT_EQ(filtro.m_CODICEPREZZOStatus, db::ColumnStatus::IsNull);
    EXPECT_EQ(filtro.m_CODICEPREZZO, QStringLiteral("F-3-5-A-CODE-WITH-A-LONG-"));
    EXPECT_EQ(filtro.m_IDFILTRO, 2);
    EXPECT_TRUE(rec->messages().empty());
}

TEST_F(FilterLookupTest, FindModeAndFilterMode) {
    // Find: from the first row; inactive filters are not in the recordset.
    EXPECT_TRUE(FindFiltro(rsFiltri, QStringLiteral("TIPO = 3 and EFFICIENZA = 7"), FindFiltroFind));
    EXPECT_EQ(filtro.m_IDFILTRO, 3); // ordered by TIPO, DIMA, DIMB
    EXPECT_EQ(rsFiltri.recordCount(), 5);
    EXPECT_FALSE(FindFiltro(rsFiltri, QStringLiteral("TIPO = 3 and EFFICIENZA = 9"), FindFiltroFind));
    EXPECT_TRUE(rsFiltri.isEOF());
    // Filter.
    EXPECT_TRUE(FindFiltro(rsFiltri, QStringLiteral("TIPO = 3"), FindFiltroFilter));
    EXPECT_EQ(rsFiltri.recordCount(), 3);
    EXPECT_TRUE(FindFiltro(rsFiltri, db::Criterion::eq(QStringLiteral("TIPO"), 5), FindFiltroFilter));
    EXPECT_EQ(filtro.m_IDFILTRO, 4);
    EXPECT_FALSE(FindFiltro(rsFiltri, QStringLiteral("TIPO = 42"), FindFiltroFilter));
    EXPECT_TRUE(rec->messages().empty());
}

TEST_F(FilterLookupTest, SplitCriterionPicksTheVariantOfTheSameSizes) {
    // The first row of type 3 is filter 3 (592 x 287 x 48).
    EXPECT_TRUE(FindFiltro(rsFiltri, QStringLiteral("TIPO = 3;EFFICIENZA = 7"), FindFiltroFilter));
    // The first part finds a row, filter 3, and the final filter asks for its sizes along with the
    // second part. Filter 2 also has type 3 and efficiency 7, but its DIMB is 592, so only filter
    // 3 passes.
    EXPECT_EQ(rsFiltri.filter(),
              QStringLiteral("TIPO = 3 and EFFICIENZA = 7 and DIMA = 592 and DIMB = 287 and DIMC = 48"));
    EXPECT_EQ(filtro.m_IDFILTRO, 3);
    EXPECT_EQ(rsFiltri.recordCount(), 1);
    // The same through typed criteria.
    EXPECT_TRUE(FindFiltro(rsFiltri, db::Criterion::eq(QStringLiteral("IDFILTRO"), 1), FindFiltroFilter,
                           db::Criterion::eq(QStringLiteral("EFFICIENZA"), 7)));
    // IDFILTRO = 1 serves only to find the sizes 592 x 592 x 48. Kept in the final filter it would
    // match nothing, because filter 1 has efficiency 5; the variant with 7 is filter 2. The filter
    // left by the call above must be dropped as well, since its DIMB = 287 excludes filter 1.
    EXPECT_EQ(filtro.m_IDFILTRO, 2);
    // No variant of those sizes.
    EXPECT_FALSE(FindFiltro(rsFiltri, QStringLiteral("IDFILTRO = 4;EFFICIENZA = 7"), FindFiltroFilter));
    // A first part that matches nothing gives no sizes to match.
    EXPECT_FALSE(FindFiltro(rsFiltri, QStringLiteral("TIPO = 42;EFFICIENZA = 7"), FindFiltroFilter));
    EXPECT_TRUE(rec->messages().empty());
}

TEST_F(FilterLookupTest, BadCriteriaShowTheErrorAndReset) {
    struct Case {
        const char* criterion;
        int mode;
    };
    // Two of the split cases fail in their second part: one is cut off after the equals sign, the
    // other is empty after the semicolon. A column that does not exist counts as an error in both
    // modes, not as a miss.
    const Case cases[] = {
        {";TIPO = 3", FindFiltroFilter}, // a leading ";" is no split: one (bad) filter
        {"TIPO = 3;EFFICIENZA =", FindFiltroFilter},
        {"TIPO = 3;", FindFiltroFilter},
        {"TIPO = = 3", FindFiltroFind},
        {"NOCOLUMN = 3", FindFiltroFilter},
        {"NOCOLUMN = 3", FindFiltroFind},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.criterion);
        rec->clear();
        // Starts from a filter that leaves one row, so that the five rows and the empty filter
        // expected below can only come from a reset by the failed call.
        ASSERT_TRUE(rsFiltri.setFilter(QStringLiteral("TIPO = 5")));
        EXPECT_FALSE(FindFiltro(rsFiltri, QString::fromLatin1(c.criterion), c.mode));
        const auto msgs = rec->messages();
        ASSERT_EQ(msgs.size(), 1u);
        EXPECT_EQ(msgs[0].title, QStringLiteral("Recordset"));
        EXPECT_TRUE(msgs[0].text.startsWith(
            QStringLiteral(" Error: -2146825287 Msg: Arguments are of the wrong type")))
            << msgs[0].text.toStdString();
        EXPECT_TRUE(msgs[0].text.contains(QStringLiteral(" Description: ")));
        EXPECT_TRUE(rsFiltri.filter().isEmpty());
        EXPECT_EQ(rsFiltri.recordCount(), 5);
        EXPECT_EQ(rsFiltri.bookmark(), 0);
    }
}

TEST_F(FilterLookupTest, FindTelaio) {
    ASSERT_TRUE(FindFiltro(rsFiltri, QStringLiteral("IDFILTRO = 1"), FindFiltroFind));
    // DIMATEL and DIMBTEL come from the filter's own frame, 592 by 592, and only DIMCTEL from the
    // argument: frame 2 is the one with 96, although filter 1 itself uses frame 1 with 48.
    EXPECT_TRUE(FindTelaio(rsTelai, filtro, 96));
    EXPECT_EQ(telaio.m_IDTELAIO, 2);
    EXPECT_EQ(telaio.m_MATERIALE, QStringLiteral("Zinc"));
    EXPECT_FALSE(FindTelaio(rsTelai, filtro, 50));
    EXPECT_EQ(rsTelai.filter(), QStringLiteral("DIMATEL = 592 and DIMBTEL = 592 and DIMCTEL = 50"));
    EXPECT_EQ(rsTelai.recordCount(), 0);
    // A filter without a frame (its frame columns null) has no frame.
    ASSERT_TRUE(FindFiltro(rsFiltri, QStringLiteral("IDFILTRO = 6"), FindFiltroFind));
    EXPECT_EQ(filtro.m_DIMATELStatus, db::ColumnStatus::IsNull);
    // The status has to decide here, not the value: a null can leave a field as it was, and 592 by
    // 592 from an earlier row together with 48 would match frame 1.
    EXPECT_FALSE(FindTelaio(rsTelai, filtro, 48));
    EXPECT_TRUE(rec->messages().empty());
}

// Every accessor: positions from 1, unique and rising; the widths of the
// texts are set.
TEST(AdoAccessors, BindingTablesAreWellFormed) {
    CAccessoriADOAccessor a;
    CAccessoriADOAccessorLEGO al;
    CCablaggiADOAccessor cab;
    CFileDwgADOAccessor dwg;
    CFiltriADOAccessor fil;
    CGruppiDettaglioADOAccessor grp;
    CInfoLenADOAccessor len;
    CInfoOmegaADOAccessor omg;
    CLamieratiAccessor lam;
    CLamieratiAccessorLEGO laml;
    CPerditeADOAccessor per;
    CPrezziAccessor pre;
    CTelaiADOAccessor tel;
    CTempiLamieratiAccessor tl;
    CTempiManodAccessor tm;
    CTipoCaviADOAccessor tc;
    CWordCapitolatoAccessor wc;
    CZiehlADOAccessor zi;
    struct Case {
        const char* name;
        const CADORecordBinding* acc;
        size_t entries;
        int last;
    };
    // The number of entries and the last position differ where a table skips columns: the filters
    // query gives 29 columns and its accessor binds 25. Where the two are equal, rising positions
    // from 1 leave no gap.
    const Case cases[] = {
        {"accessori", &a, 20, 20},     {"accessori2", &al, 25, 25}, {"cablaggi", &cab, 11, 11},
        {"filedwg", &dwg, 3, 4},       {"filtri", &fil, 25, 29},    {"gruppi", &grp, 8, 8},
        {"infolen", &len, 7, 7},       {"omega", &omg, 4, 5},       {"lamierati", &lam, 32, 32},
        {"lamierati2", &laml, 38, 38}, {"perdite", &per, 10, 11},   {"prezzi", &pre, 8, 10},
        {"telai", &tel, 9, 9},         {"tempicomp", &tl, 8, 8},    {"tempimanod", &tm, 7, 7},
        {"tipocavi", &tc, 5, 5},       {"word", &wc, 9, 9},         {"ziehl", &zi, 15, 15}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto& e = c.acc->GetADOBindingEntries();
        ASSERT_EQ(e.size(), c.entries);
        EXPECT_EQ(e.back().ordinal, c.last);
        for (size_t i = 0; i < e.size(); ++i) {
            EXPECT_GE(e[i].ordinal, 1);
            if (i > 0) {
                EXPECT_GT(e[i].ordinal, e[i - 1].ordinal);
            }
            EXPECT_EQ(e[i].type == AdoType::Text, e[i].width > 0);
        }
    }
}

TEST(AdoAccessors, ConversionsOfThePricesRow) {
    // Each row gives the price in another form, text, double and integer. The null cells stand in
    // row 2, after a row with values, which shows what a null leaves behind.
    db::Recordset rs =
        db::Recordset::fromRows({"ID", "CODINTERNO", "CODICE", "PREZZO", "X", "A", "B", "C", "DESCR", "BIG"},
                                {{1, "P1", "Code-1", "12.34567", 0, 1, 2.5, "3.25", "Descr", qint64(1) << 40},
                                 {2, "P2", "Code-2", 0.1, 0, QVariant(), 2, 3, QVariant(), "7"},
                                 {3, "P3", "Code-3", qint64(-3), 0, 1, 2, 3, "D", 1}});
    CPrezziAccessor p;
    ASSERT_TRUE(p.BindToRecordset(rs));
    EXPECT_EQ(p.m_c3, QStringLiteral("Code-1"));
    // 12.34567 times 10000 is 123456.7, which rounds to 123457 units.
    EXPECT_EQ(p.m_c4.Raw(), 123457); // exact from its text, rounded at the fifth decimal
    EXPECT_EQ(p.m_c8, 3.25);
    EXPECT_EQ(p.m_c10, qint64(1) << 40);
    rs.moveNext();
    EXPECT_EQ(p.m_c4.Raw(), 1000);
    EXPECT_EQ(p.m_c6Status, db::ColumnStatus::IsNull);
    EXPECT_EQ(p.m_c6, 1.0);
    EXPECT_EQ(p.m_c9, QStringLiteral("Descr"));
    EXPECT_EQ(p.m_c10, 7);
    rs.moveNext();
    EXPECT_EQ(p.m_c4.Raw(), -30000);
    EXPECT_TRUE(p.m_c4.IsValid());
}

} // namespace
