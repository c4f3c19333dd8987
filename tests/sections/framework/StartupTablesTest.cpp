/*
 * Builds four demo databases, machines and price list for each of two product lines, in a
 * temporary directory, runs the start-up load on them and checks what the shared tables, catalogue
 * and configuration maps hold afterwards. A test may first damage a database through esegui;
 * carica then opens all four read-only, selects the line and loads, and the results are read back
 * through theTabelleAvvio() and theCatalogoSezioni(). Damage has to come before carica, since the
 * load reads the tables. These shared objects outlive a test, so SetUp saves the configuration
 * maps and TearDown empties and restores everything. The tests that loop over damaged databases
 * call SetUp and TearDown themselves, once per case.
 */
#include "sections/framework/StartupTables.h"

#include "foundation/config/BrandConfiguration.h"
#include "offer/LamieratiRow.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

// The demo databases of both product lines, built from the shipped scripts
// in the order data/db/CMakeLists.txt gives.
class StartupTables : public ::testing::Test {
protected:
    // Runs once before each test and again for each case of the loops over damaged databases.
    // Those loops rely on a second build replacing the files: if a table dropped by one case were
    // still gone in the next, the check for exactly one failure would not hold.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QStringList macchine = {
            "data/db/macchine.schema.sql",           "data/db/macchine.seed.sql",
            "data/db/macchine-tempi.seed.sql",       "data/db/macchine-lamiere.seed.sql",
            "data/db/macchine-regolazione.seed.sql", "data/db/macchine-erp.seed.sql",
            "data/db/macchine-rumore.seed.sql",      "data/db/macchine-avvio18.seed.sql"};
        const QStringList prezzi = {
            "data/db/prezzi.schema.sql",           "data/db/prezzi.seed.sql",
            "data/db/prezzi-lamiere.seed.sql",     "data/db/prezzi-separatori.seed.sql",
            "data/db/prezzi-regolazione.seed.sql", "data/db/prezzi-moltiplicatori.seed.sql",
            "data/db/prezzi-voci16.seed.sql",      "data/db/prezzi-avvio18.seed.sql"};
        QString error;
        ASSERT_TRUE(zantest::buildDatabase(path("macchine.mdb"), macchine, &error)) << error.toStdString();
        ASSERT_TRUE(zantest::buildDatabase(
            path("macchine-Jov.mdb"),
            macchine + QStringList{"data/db/macchine-Jov.seed.sql", "data/db/macchine-Jov-avvio18.seed.sql"},
            &error))
            << error.toStdString();
        ASSERT_TRUE(zantest::buildDatabase(path("prezzi.mdb"), prezzi, &error)) << error.toStdString();
        ASSERT_TRUE(zantest::buildDatabase(path("prezzi-Jov.mdb"),
                                           prezzi + QStringList{"data/db/prezzi-Jov.seed.sql"}, &error))
            << error.toStdString();
        // Saved before any load, because the load writes the standard values into these maps. When
        // a loop calls SetUp again it saves the same content, as nothing has been loaded since the
        // last save or restore.
        savedNumbers_ = theConfigNumbers;
        savedStrings_ = theConfigStrings;
    }
    void TearDown() override {
        theTabelleAvvio().Svuota();
        theCatalogoSezioni().Svuota();
        SetLineaProdotto(1);
        theConfigNumbers = savedNumbers_;
        theConfigStrings = savedStrings_;
    }
    QString path(const char* name) const { return QDir(dir_.path()).filePath(QString::fromLatin1(name)); }
    // Changes one database file through a connection of its own, local to the call. It returns
    // void because the ASSERT macros leave the function with a plain return.
    void esegui(const char* file, const QString& sql) {
        db::Database d;
        ASSERT_TRUE(d.open(path(file), db::Access::ReadWrite));
        ASSERT_TRUE(d.execScript(sql)) << sql.toStdString() << ": " << d.lastError().message.toStdString();
    }
    // The whole block, as start-up runs it after opening the data sources.
    bool carica(int linea) {
        // Local to this call, yet the tests go on reading the held recordsets after it returns, so
        // whatever Carica keeps must not depend on this object staying alive.
        DatabasiAvvio d;
        // All four databases are opened whichever line is asked for; the chain stops at the first
        // that fails.
        const bool ok = d.macchine.open(path("macchine.mdb"), db::Access::ReadOnly) &&
                        d.macchineJov.open(path("macchine-Jov.mdb"), db::Access::ReadOnly) &&
                        d.prezzi.open(path("prezzi.mdb"), db::Access::ReadOnly) &&
                        d.prezziJov.open(path("prezzi-Jov.mdb"), db::Access::ReadOnly);
        // The line is switched even if an open failed, but Carica runs only with all four open. A
        // false result therefore means either a failed open or a failed load.
        SetLineaProdotto(linea);
        return ok && theTabelleAvvio().Carica(d, linea);
    }
    // Compares only the start of each failure, since the text after the table name holds details
    // of the error that the tests do not fix.
    bool haErrore(const QString& prefisso) const {
        for (const QString& e : theTabelleAvvio().Errori())
            if (e.startsWith(prefisso)) return true;
        return false;
    }

    QTemporaryDir dir_;
    QMap<QString, double> savedNumbers_;
    QMap<QString, QString> savedStrings_;
    // Collects the messages the load would show, so a test can tell a failure that is announced
    // from one that is only listed in Errori().
    ScopedRecordingNotifier notes_;
};

} // namespace

TEST_F(StartupTables, TheWholeBlockLoadsTheDemoDatabasesOfLineOne) {
    ASSERT_TRUE(carica(1));
    const CTabelleAvvio& t = theTabelleAvvio();
    EXPECT_TRUE(t.Errori().isEmpty()) << t.Errori().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(QStringLiteral("; ")).toStdString();
    EXPECT_TRUE(theCatalogoSezioni().IsCaricato());

    // The coil limits, in section order; a null limit never restricts.
    ASSERT_EQ(t.LimitiCoil().size(), 5u);
    // Index 3 is the fourth of the five rows asserted just above. The 10000 in TEVAPMAX equals the
    // default a reset record holds, which is how a null column ends up not restricting, while 140
    // and 30 are real limits.
    const infoCfgLimiteCoil& riscaldamento = t.LimitiCoil()[3];
    EXPECT_EQ(riscaldamento.SEZIONE, SezBatteriaCalda);
    EXPECT_EQ(riscaldamento.TAMIN, -30);
    EXPECT_EQ(riscaldamento.TFINMAX, 140);
    EXPECT_EQ(riscaldamento.TFINMIN, 30);
    EXPECT_EQ(riscaldamento.TEVAPMAX, 10000);

    ASSERT_EQ(t.URLSel().size(), 2u);
    EXPECT_EQ(t.URLSel()[0].TITOLO, 38001);
    EXPECT_EQ(t.URLSel()[1].PERCORSO, QStringLiteral("https://www.example.com/support/"));
    // [COEFFICIENTI]: the section kind, then four neutral factors.
    EXPECT_EQ(t.Coefficienti()[0][0], SezBatteriaEvap);
    // Index 6 is the last of seven rows; the table is refused when one is missing, as the damaged
    // COEFFICIENTI case shows with 6.
    EXPECT_EQ(t.Coefficienti()[6][0], SezBatteriaRecupero);
    for (const auto& riga : t.Coefficienti())
        for (size_t k = 1; k < riga.size(); ++k)
            EXPECT_EQ(riga[k], 1.0);
    for (double s : t.Sconti())
        EXPECT_EQ(s, 0.0);
    EXPECT_EQ(t.ParametroGenerale(), 1.0);
    EXPECT_EQ(GetConfigNumber(QStringLiteral("CHECKUMIDIFICAZIONEUGELLI")), 1.0);
    EXPECT_EQ(GetConfigString(QStringLiteral("USOINTERNO")), QStringLiteral("Uso interno"));

    // The sheet materials: the article code and price of the price list.
    for (size_t i = 0; i < t.CodiciLamiera().size(); ++i) {
        // The two arrays run in parallel: entry i of CodiciLamiera belongs to code i of
        // CodiciMateriali. The expected values come from the loaded catalogue, not from constants,
        // so the check follows the demo price list.
        const auto riga =
            theCatalogoSezioni().FindPrezzo(QString::fromLatin1(CTabelleAvvio::CodiciMateriali()[i]));
        const infoCodiceLamiera& m = t.CodiciLamiera()[i];
        // A material the price list lacks keeps its place with an empty code and a zero price, so
        // the later entries do not shift.
        if (!riga) {
            EXPECT_TRUE(m.codice.isEmpty()) << i;
            EXPECT_EQ(m.prezzoReale, 0.0) << i;
            continue;
        }
        EXPECT_EQ(m.codice, riga->codice) << i;
        EXPECT_EQ(m.prezzo.Raw(), riga->prezzo.Raw()) << i;
        // The raw price is a whole number of 1/Scale units: with a Scale of 10000, raw 125000
        // gives 12.5.
        EXPECT_DOUBLE_EQ(m.prezzoReale, double(riga->prezzo.Raw()) / COleCurrency::Scale) << i;
    }
    // Makes sure that at least one material was really found; otherwise the loop could pass
    // through the not-found branch alone.
    EXPECT_FALSE(t.CodiciLamiera()[0].codice.isEmpty()) << "LAMZN10 is in the demo price list";

    // The held recordsets are open (the tables no built part fills are
    // empty); the product-line-2 ones stay closed.
    EXPECT_TRUE(t.Filtri().isOpen());
    EXPECT_TRUE(t.Telai().isOpen());
    EXPECT_TRUE(t.Ziehl().isOpen());
    EXPECT_TRUE(t.DocumentiWord().isOpen());
    EXPECT_TRUE(t.FileDwg().isOpen());
    EXPECT_FALSE(t.LamieratiEdition().isOpen());
    EXPECT_FALSE(t.Cablaggi().isOpen());
    EXPECT_FALSE(t.TipoCavi().isOpen());
    EXPECT_EQ(t.GetIndiceLamierati(2), nullptr);
}

TEST_F(StartupTables, TheSheetMetalIndexHoldsEveryPartOfATypeAsTheQueryReadsThem) {
    ASSERT_TRUE(carica(1));
    const IndiceLamierati* indice = theTabelleAvvio().GetIndiceLamierati(1);
    ASSERT_NE(indice, nullptr);
    EXPECT_EQ(indice->origine, path("macchine.mdb"));
    db::Database d;
    ASSERT_TRUE(d.open(path("macchine.mdb"), db::Access::ReadOnly));
    db::Statement tipi = d.prepare(
        QStringLiteral("SELECT IDSEZIONE, COUNT(*) FROM LAMIERATI GROUP BY IDSEZIONE ORDER BY IDSEZIONE"));
    // Each type maps to the position of its first part and the number of its parts, in one array
    // sorted by type. With 3 parts of the first type and 5 of the second the pairs are (0, 3) and
    // (3, 5), and primo ends at 8, the size of the whole array.
    int primo = 0, ntipi = 0;
    while (tipi.next()) {
        const int tipo = tipi.toInt(1), conta = tipi.toInt(2);
        ASSERT_TRUE(indice->perTipo.contains(tipo)) << tipo;
        EXPECT_EQ(indice->perTipo.value(tipo), std::make_pair(primo, conta)) << tipo;
        primo += conta;
        ++ntipi;
    }
    EXPECT_EQ(int(indice->parti.size()), primo);
    EXPECT_EQ(indice->perTipo.size(), ntipi);
    // An unknown type gives an empty range and not a failure, so callers need not ask first
    // whether the type exists.
    EXPECT_TRUE(indice->Parti(12345).empty());

    // Every type with the common parts gives what the offer's query of both
    // types gives, in both lines.
    for (int linea : {1, 2}) {
        ASSERT_TRUE(carica(linea));
        // Fetched again after each load; the pointer taken before the loop belongs to an earlier
        // load and is not used here.
        const IndiceLamierati* ix = theTabelleAvvio().GetIndiceLamierati(linea);
        ASSERT_NE(ix, nullptr);
        db::Database dl;
        ASSERT_TRUE(dl.open(path(linea == 2 ? "macchine-Jov.mdb" : "macchine.mdb"), db::Access::ReadOnly));
        for (auto it = ix->perTipo.constBegin(); it != ix->perTipo.constEnd(); ++it) {
            const int tipo = it.key();
            db::Recordset rs;
            // The query orders by part number across both types, so the common parts fall between
            // the type's own: own parts 4 and 9 with common part 6 must come back as 4, 6, 9. If
            // the type is itself 999, the query gives each row once, and PartiConComuni must not
            // double them.
            ASSERT_TRUE(
                rs.open(dl,
                        QStringLiteral("SELECT * FROM [LAMIERATI] WHERE IDSEZIONE = ? OR IDSEZIONE = 999 "
                                       "ORDER BY IDLAMIERATO"),
                        {tipo}));
            // The expected parts go through the same row reader with the same line number, so a
            // difference points to the index's selection or order and not to how columns are read.
            std::vector<CQuotaLamiera> attese;
            for (; rs.hasRow(); rs.moveNext())
                attese.push_back(LeggiParteLamierato(rs, linea));
            const auto parti = ix->PartiConComuni(tipo, 999);
            ASSERT_EQ(parti.size(), attese.size()) << linea << " " << tipo;
            for (size_t i = 0; i < parti.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "line " << linea << " type " << tipo << " part " << i);
                EXPECT_EQ(parti[i].codice, attese[i].codice);
                EXPECT_EQ(parti[i].tipoSezione, attese[i].tipoSezione);
                EXPECT_EQ(parti[i].formule, attese[i].formule);
                EXPECT_EQ(parti[i].condizione1, attese[i].condizione1);
                EXPECT_EQ(parti[i].intero44, attese[i].intero44);
                EXPECT_EQ(parti[i].filtroPosizione, attese[i].filtroPosizione);
            }
        }
    }
}

TEST_F(StartupTables, AMissingOrReshapedTableFailsAloneAndTheOthersStillLoad) {
    // Longer than the PERCORSO field accepts. The row is left out whole, not cut short, and the
    // other address still loads, which keeps URLSel non-empty below.
    const QString lungo = QString(300, u'x');
    // One damage per case. The row number in a failure is the position in reading order, not the
    // key: limit 2 given section 70000 sorts behind the other four and is reported as row 5. Only
    // the COEFFICIENTI and section catalogue cases expect a message; the others are just listed in
    // Errori().
    struct Case {
        const char* file;
        QString danno;
        const char* errore; // prefix of the failure the block reports
        const char* box;    // the message shown, or null for none
    } cases[] = {
        {"macchine.mdb", QStringLiteral("DROP TABLE LIMITI_BATTERIE"), "LIMITI_BATTERIE:", nullptr},
        {"macchine.mdb", QStringLiteral("DROP TABLE PARAMETRI; CREATE TABLE PARAMETRI (IDPARAMETRO INTEGER)"),
         "PARAMETRI: the table has 1 columns", nullptr},
        {"macchine.mdb", QStringLiteral("DROP TABLE [VALORI STANDARD]"), "VALORI STANDARD:", nullptr},
        {"macchine.mdb", QStringLiteral("DELETE FROM COEFFICIENTI WHERE IDSEZIONE = 29"),
         "COEFFICIENTI: 6 rows", "Verificare versione archivi"},
        {"macchine.mdb", QStringLiteral("DROP TABLE COEFFICIENTI"),
         "COEFFICIENTI:", "Verificare versione archivi"},
        {"macchine.mdb", QStringLiteral("DROP TABLE ATTENUAZIONI_SEZ"),
         "section catalogue:", "Verificare versione archivi"},
        {"macchine.mdb", QStringLiteral("UPDATE URLPERCORSI SET PERCORSO = '%1' WHERE IDURL = 1").arg(lungo),
         "URLPERCORSI: row 1 left out", nullptr},
        {"macchine.mdb",
         QStringLiteral("UPDATE LIMITI_BATTERIE SET SEZIONE = 70000 WHERE IDLIMITIBATTERIE = 2"),
         "LIMITI_BATTERIE: row 5 left out (the stored value 70000 of column SEZIONE", nullptr},
        {"prezzi.mdb", QStringLiteral("DROP TABLE SCONTI"), "SCONTI:", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.danno.left(80).toStdString());
        SetUp();
        esegui(c.file, c.danno);
        // Drops whatever was recorded earlier, so the messages checked below come from this case's
        // load alone.
        notes_->clear();
        ASSERT_TRUE(carica(1));
        EXPECT_TRUE(haErrore(QString::fromLatin1(c.errore)))
            << theTabelleAvvio().Errori().join(QStringLiteral("; ")).toStdString();
        // Exactly one failure: damage to one table must not make the load of another fail as well.
        EXPECT_EQ(theTabelleAvvio().Errori().size(), 1)
            << theTabelleAvvio().Errori().join(QStringLiteral("; ")).toStdString();
        if (c.box)
            EXPECT_TRUE(notes_->texts().contains(QString::fromLatin1(c.box)))
                << notes_->texts().join(QStringLiteral("; ")).toStdString();
        else
            EXPECT_TRUE(notes_->texts().isEmpty())
                << notes_->texts().join(QStringLiteral("; ")).toStdString();
        // The tables after the failing one loaded all the same.
        EXPECT_EQ(theTabelleAvvio().DescrAddMacchina().size(), 0u);
        EXPECT_TRUE(theTabelleAvvio().Telai().isOpen());
        EXPECT_FALSE(theTabelleAvvio().URLSel().empty());
        EXPECT_NE(theTabelleAvvio().GetIndiceLamierati(1), nullptr);
        TearDown();
    }
}

// Unlike most of the damaged tables above, a recordset that cannot be opened also shows a message.
// It stays closed while the load carries on with the others.
TEST_F(StartupTables, AFailingRecordsetShowsTheDatabaseErrorAndTheBlockGoesOn) {
    esegui("macchine.mdb", QStringLiteral("DROP TABLE INFOFILTRI"));
    ASSERT_TRUE(carica(1));
    EXPECT_TRUE(haErrore(QStringLiteral("INFOFILTRI:")));
    EXPECT_FALSE(notes_->texts().isEmpty()) << "the error records are shown";
    EXPECT_FALSE(theTabelleAvvio().Filtri().isOpen());
    EXPECT_TRUE(theTabelleAvvio().Telai().isOpen());
    EXPECT_EQ(theTabelleAvvio().LimitiCoil().size(), 5u);
}

TEST_F(StartupTables, AStandardValueReplacesABrandNumberOfTheSameKey) {
    // Inserted after SetUp saved the maps, so TearDown removes both keys again. The 5 must give
    // way to the 1 stored in the database.
    theConfigNumbers.insert(QStringLiteral("CHECKUMIDIFICAZIONEUGELLI"), 5);
    theConfigNumbers.insert(QStringLiteral("SHOWRIBBONBAR"), 1);
    ASSERT_TRUE(carica(1));
    EXPECT_EQ(GetConfigNumber(QStringLiteral("CHECKUMIDIFICAZIONEUGELLI")), 1.0);
    EXPECT_EQ(GetConfigNumber(QStringLiteral("SHOWRIBBONBAR")), 1.0) << "other keys stay";
}

// A year without rows falls back to an earlier year, never to a later one: three years after the
// last one still gives the last year's rows, and the year before the first gives none.
TEST_F(StartupTables, TheEuroventCoefficientsAreThoseOfTheClocksYearOrTheLatestEarlierOne) {
    struct Case {
        int anno, annoRighe; // 0: no rows
    } cases[] = {{demo::kAnnoEuroventPrimo, demo::kAnnoEuroventPrimo},
                 {demo::kAnnoEuroventUltimo, demo::kAnnoEuroventUltimo},
                 {demo::kAnnoEuroventUltimo + 3, demo::kAnnoEuroventUltimo},
                 {demo::kAnnoEuroventPrimo - 1, 0}};
    for (const Case& c : cases) {
        // The clock must be fixed before carica, because the year is applied during the load. No
        // database is changed here, so loading again is enough and SetUp need not be repeated.
        ScopedFixedClock clock(QDateTime(QDate(c.anno, 1, 1), QTime(0, 0)));
        ASSERT_TRUE(carica(1));
        const auto& righe = theCatalogoSezioni().CoeffEurovent();
        EXPECT_EQ(righe.size(), c.annoRighe ? demo::kFasceEurovent.size() : 0u) << c.anno;
        for (const auto& r : righe)
            EXPECT_EQ(r.ANNO, c.annoRighe) << c.anno;
    }
}

TEST_F(StartupTables, ProductLineTwoReadsItsOwnTablesEachOnItsOwnGuard) {
    struct Case {
        const char* danno; // on the Jov machines database, or null
        const char* errore;
    } cases[] = {
        {nullptr, nullptr},
        {"DROP TABLE REGOLAZIONE_CAVI", "REGOLAZIONE_CAVI (Jov):"},
        {"DROP TABLE LAMIERATI", "LAMIERATI (Jov):"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.danno ? c.danno : "intact");
        SetUp();
        if (c.danno) esegui("macchine-Jov.mdb", QString::fromLatin1(c.danno));
        notes_->clear();
        ASSERT_TRUE(carica(2));
        const CTabelleAvvio& t = theTabelleAvvio();
        if (c.errore) {
            EXPECT_TRUE(haErrore(QString::fromLatin1(c.errore))) << t.Errori().join(u';').toStdString();
            EXPECT_FALSE(notes_->texts().isEmpty());
        } else {
            EXPECT_TRUE(t.Errori().isEmpty()) << t.Errori().join(u';').toStdString();
        }
        // Line 2's coil limits, never line 1's, whatever failed before them.
        ASSERT_EQ(t.LimitiCoil().size(), 2u);
        EXPECT_EQ(t.LimitiCoil()[0].IDLIMITIBATTERIE, 101);
        EXPECT_EQ(t.LimitiCoil()[1].TFINMAX, 120);
        // The catalogue comes from the line's databases.
        EXPECT_EQ(theCatalogoSezioni().Macchine().path(), path("macchine-Jov.mdb"));
        EXPECT_TRUE(t.Cablaggi().isOpen());
        const IndiceLamierati* indice = t.GetIndiceLamierati(2);
        ASSERT_NE(indice, nullptr);
        if (c.danno && QByteArray(c.danno).contains("LAMIERATI")) {
            EXPECT_TRUE(indice->parti.empty());
        } else {
            EXPECT_EQ(indice->origine, path("macchine-Jov.mdb"));
            EXPECT_FALSE(indice->parti.empty());
            // The last type of the Jov table is in the Jov index.
            db::Database d;
            ASSERT_TRUE(d.open(path("macchine-Jov.mdb"), db::Access::ReadOnly));
            // An aggregate query returns one row even on an empty table; that parts exist was
            // checked just above, so the maximum is a real type.
            db::Statement st = d.prepare(QStringLiteral("SELECT MAX(IDSEZIONE) FROM LAMIERATI"));
            ASSERT_TRUE(st.next());
            EXPECT_TRUE(indice->perTipo.contains(st.toInt(1)));
        }
        // The tables line 2 does not reload keep line 1's.
        EXPECT_EQ(t.URLSel().size(), 2u);
        TearDown();
    }
}

// Line 2 prices its parts from its own price list but keeps line 1's sheet
// materials (the demo Jov list is 8 % dearer).
TEST_F(StartupTables, ProductLineTwoKeepsTheSheetMaterialsOfLineOne) {
    ASSERT_TRUE(carica(1));
    const auto linea1 = theTabelleAvvio().CodiciLamiera();
    ASSERT_TRUE(carica(2));
    const auto& linea2 = theTabelleAvvio().CodiciLamiera();
    for (size_t i = 0; i < linea1.size(); ++i) {
        SCOPED_TRACE(CTabelleAvvio::CodiciMateriali()[i]);
        EXPECT_EQ(linea2[i].codice, linea1[i].codice);
        EXPECT_EQ(linea2[i].prezzo.Raw(), linea1[i].prezzo.Raw());
        EXPECT_EQ(linea2[i].prezzoReale, linea1[i].prezzoReale);
    }
    const auto jov = theCatalogoSezioni().FindPrezzo(QStringLiteral("LAMZN10"));
    ASSERT_TRUE(jov);
    EXPECT_NE(jov->prezzo.Raw(), linea2[0].prezzo.Raw()) << "the line's own price list differs";
}

// Our LAMIERATI keeps line 1's columns for both lines: the Jov accessor
// reads the first condition as text at 32 and the line's codes as numbers
// from 33 to 38.
TEST_F(StartupTables, TheJovSheetMetalAccessorReadsTheConditionAndTheCodesOfOurTable) {
    // The inner query picks the first row by type and part number, which is the row the held
    // recordset stands on after the load. Changing any other row would leave the accessor showing
    // the old values.
    esegui("macchine-Jov.mdb",
           QStringLiteral("UPDATE LAMIERATI SET CONDIZIONE1 = '@ACC57@=816', IDMACCHINA = 7, POSIZIONE = 4 "
                          "WHERE IDLAMIERATO = (SELECT IDLAMIERATO FROM LAMIERATI "
                          "ORDER BY IDSEZIONE, IDLAMIERATO LIMIT 1)"));
    ASSERT_TRUE(carica(2));
    ASSERT_TRUE(theTabelleAvvio().LamieratiEdition().hasRow());
    const CLamieratiAccessorLEGO& riga = theTabelleAvvio().RigaLamieratiEdition();
    EXPECT_EQ(riga.m_c32Status, db::ColumnStatus::Ok);
    EXPECT_EQ(riga.m_c32, QStringLiteral("@ACC57@=816"));
    EXPECT_EQ(riga.m_c33Status, db::ColumnStatus::Ok);
    EXPECT_EQ(riga.m_c33, 7);
    // A null column is told by its status, so its value is not looked at. The 7 and the 4 written
    // above arrive at 33 and 38.
    EXPECT_EQ(riga.m_c34Status, db::ColumnStatus::IsNull);
    EXPECT_EQ(riga.m_c38Status, db::ColumnStatus::Ok);
    EXPECT_EQ(riga.m_c38, 4);
    // The offer's reader of the same row agrees.
    db::Recordset rs = theTabelleAvvio().LamieratiEdition().clone();
    const CQuotaLamiera parte = LeggiParteLamierato(rs, 2);
    EXPECT_EQ(parte.condizione1, riga.m_c32);
    EXPECT_EQ(parte.intero44, riga.m_c33);
    EXPECT_EQ(parte.filtroPosizione, riga.m_c38);
}

TEST_F(StartupTables, ProductLineOneLeavesTheLineTwoRecordsetsClosed) {
    ASSERT_TRUE(carica(2));
    ASSERT_TRUE(theTabelleAvvio().Cablaggi().isOpen());
    ASSERT_TRUE(carica(1));
    EXPECT_FALSE(theTabelleAvvio().Cablaggi().isOpen());
    EXPECT_FALSE(theTabelleAvvio().LamieratiEdition().isOpen());
    EXPECT_EQ(theTabelleAvvio().LimitiCoil().size(), 5u);
}

// Lower limits reset to -10000 and upper ones to 10000, so an ordinary value such as -30 passes
// both. Keys reset to -1 and texts to empty, which keeps a record free of values from the row read
// before it.
TEST(ConfigRecords, AResetRecordHoldsTheDefaultsThatNeverRestrict) {
    infoCfgLimiteCoil c;
    c.TAMIN = 3;
    c.SEZIONE = 4;
    c.Reset();
    EXPECT_EQ(c.TAMIN, -10000);
    EXPECT_EQ(c.TEVAPMAX, 10000);
    EXPECT_EQ(c.SEZIONE, -1);
    infoCfgURLSel u;
    u.PERCORSO = QStringLiteral("x");
    u.Reset();
    EXPECT_TRUE(u.PERCORSO.isEmpty());
    EXPECT_EQ(u.TITOLO, -1);
    // Never reset here: a newly made record must already hold the defaults.
    infoCfgDistanzaMinCollTel dm;
    EXPECT_EQ(dm.DIAMCOLL, -1);
    EXPECT_EQ(dm.DMIN, 0);
}
