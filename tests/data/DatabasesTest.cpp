// The staged demo databases: all nine are built and open, the offers tables
// keep the column order their rows are read by, the language databases hold
// both languages, and the builder replaces a file only when a build succeeds.
#include "foundation/datasources/DataSourceSurvey.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/TransferFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionTypes.h"
#include "tests/data/DataTestSupport.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using namespace datatest;

// Position (1-based) of the table's INTEGER PRIMARY KEY, 0 when none.
int identityPosition(const QString& dbFile, const QString& table) {
    zan::db::Database db;
    // -1 stands for a file that does not open. It is kept apart from 0, which is a valid answer
    // for a table without such a key.
    if (!db.open(archive(dbFile))) return -1;
    zan::db::Statement st = db.prepare(QStringLiteral("SELECT cid, pk, type FROM pragma_table_info(?)"));
    st.bind(1, table);
    // pk is 0 for a column outside the primary key and 1 for the key's first column. cid counts
    // from 0, so a key found at cid 3 is returned as position 4.
    while (st.next())
        if (st.toInt(2) == 1 && st.toText(3).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0)
            return st.toInt(1) + 1;
    // SQLite gives no rows, and no error, for a table that does not exist, so a missing table ends
    // here too. A caller that must tell the two apart asks hasTable first.
    return 0;
}

// These files share one offers schema, and the schema tests below run over each of them. A file
// added here must hold all the tables of kOrderedTables and of the transfer list.
const QStringList kOffersDatabases = {QStringLiteral("offerte.mdb"), QStringLiteral("offerteTest.mdb"),
                                      QStringLiteral("TEMPLATE-Jov.mdb")};

TEST(DemoDatabases, AllNineAreBuiltAndOpen) {
    const QList<zan::datasources::DataSourceSummary> survey = zan::datasources::SurveyDataSources(archive());
    // This is fatal because an empty survey would let the loop below pass without checking
    // anything.
    ASSERT_EQ(survey.size(), 9);
    for (const auto& s : survey) {
        // The trace adds the file name to a failure inside the loop, where the conditions alone
        // would not tell which database is meant.
        SCOPED_TRACE(s.source.fileName.toStdString());
        EXPECT_TRUE(s.present);
        EXPECT_TRUE(s.opened) << s.error.toStdString();
        EXPECT_TRUE(s.error.isEmpty()) << s.error.toStdString();
    }
    EXPECT_TRUE(zan::datasources::AllOpened(survey));
    // The catalogues are protected by their permissions; the offers are written.
    for (const char* file : {"macchine.mdb", "macchine-Jov.mdb", "prezzi.mdb", "prezzi-Jov.mdb"})
        EXPECT_FALSE(QFileInfo(archive(QLatin1String(file))).permissions() &
                     (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther))
            << file;
    // Only the owner's write permission is asked for here, while the catalogues above must lack it
    // for owner, group and others alike.
    for (const QString& file : kOffersDatabases)
        EXPECT_TRUE(QFileInfo(archive(file)).permissions() & QFile::WriteOwner) << file.toStdString();
    const QString text = zan::datasources::FormatSurvey(survey);
    // The line gives the source name, the file name and the table count. The text ends at the
    // comma, so whatever the report adds after the count can change without breaking the test.
    EXPECT_TRUE(text.contains(QStringLiteral("dsLanguage language.mdb: 4 tables,")));
    // The line break is part of the match, so that a count that merely starts with 0 cannot pass.
    // A unit row in every staged offers file would make this fail.
    EXPECT_TRUE(text.contains(QStringLiteral("  OFFERTE_RIGHE: 0\n")));
}

// The folder holds one good database, one file with unusable content and nothing else, so a single
// survey meets the opened, the broken, the missing and the optional case.
TEST(DemoDatabases, SurveyReportsMissingAndBrokenFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(
        QFile::copy(archive(QStringLiteral("macchine.mdb")), dir.filePath(QStringLiteral("macchine.mdb"))));
    // The file exists and has a plausible size, but its bytes do not start with the SQLite header.
    // The failure therefore comes from the content and not from a missing file.
    ASSERT_TRUE(zantest::writeAll(dir.filePath(QStringLiteral("offerte.mdb")), QByteArray(8192, 'z')));
    // The entries come in the fixed order of the data sources, whatever the folder holds: 0 is
    // macchine.mdb, 2 is offerte.mdb and 3 is offerteTest.mdb. A change of that order breaks the
    // indexes used here.
    const auto survey = zan::datasources::SurveyDataSources(dir.path());
    EXPECT_FALSE(zan::datasources::AllOpened(survey));
    EXPECT_TRUE(survey[0].opened);
    EXPECT_FALSE(survey[2].opened); // not a database
    EXPECT_FALSE(survey[2].error.isEmpty());
    EXPECT_FALSE(survey[3].present); // the test offers are optional
    // The report words the cases differently: a missing optional file is "absent", a missing
    // required one "cannot be opened (file not found)". For the broken file the reason is left
    // open, since only the start of its line is matched.
    const QString text = zan::datasources::FormatSurvey(survey);
    EXPECT_TRUE(text.contains(QStringLiteral("dsOfferteTest offerteTest.mdb: absent")));
    EXPECT_TRUE(text.contains(QStringLiteral("dsOfferte offerte.mdb: cannot be opened")));
    EXPECT_TRUE(text.contains(QStringLiteral("dsPrezzi prezzi.mdb: cannot be opened (file not found)")));
}

// This survey looks at the data sources the application has open instead of at a folder. Two are
// opened, one offers file and one language file, and the others must be reported as not open.
TEST(DemoDatabases, SurveyOfTheOpenedApplicationDataSources) {
    zan::ScopedRecordingNotifier rec;
    ASSERT_TRUE(
        zan::OpenDataSource(archive(QStringLiteral("language.mdb")), zan::dsLanguage, QString(), QString()));
    ASSERT_TRUE(
        zan::OpenDataSource(archive(QStringLiteral("offerte.mdb")), zan::dsOfferte, QString(), QString()));
    // The survey must be taken while the sources are open, but its result stays usable afterwards.
    // Closing before the checks means that a failed size check cannot leave the two sources open
    // for the next test.
    const auto survey = zan::datasources::SurveyOpenDataSources();
    zan::CloseDataSources();
    // Sources that were not opened still have their entry, so the indexes are the same as in the
    // survey of a folder.
    ASSERT_EQ(survey.size(), 9);
    EXPECT_EQ(survey[7].source.dataSource, QStringLiteral("dsLanguage"));
    EXPECT_TRUE(survey[7].opened);
    EXPECT_EQ(survey[7].tables.size(), 4); // the texts, LINGUAGGI and VERSIONE
    EXPECT_GT(survey[7].totalRows(), 100);
    EXPECT_TRUE(survey[2].opened);
    EXPECT_FALSE(survey[0].opened);  // machines not opened here
    EXPECT_FALSE(survey[3].present); // test offers not opened: absent
    // Two opened sources are not enough for the overall answer, because a required one such as
    // dsMacchine is still closed.
    EXPECT_FALSE(zan::datasources::AllOpened(survey));
    EXPECT_TRUE(zan::datasources::FormatSurvey(survey).contains(
        QStringLiteral("dsMacchine macchine.mdb: cannot be opened (not open)")));
}

// Tables read by position, with their columns in the order of the rows.
// Where the order leaves a column unnamed the schema names it after its
// content (OFFERTE 6, 8, 11, 13 to 16, 29; OFFERTE_RIGHE 48, 49; the row keys).
struct OrderedTable {
    // The table name is used whole and may contain a blank, as in OFFERTE GLOSSARIO.
    const char* table;
    // The column names are one text that split() cuts at blanks, so a column name cannot contain
    // one. Where the text runs over several literals, each must end with a blank, or the last name
    // of one line would join the first name of the next.
    const char* columns;
};

// The order of the names is what counts. Their case is free, because sameColumns ignores it, and a
// column added to a schema must be added here at the same place.
const OrderedTable kOrderedTables[] = {
    {"OFFERTE", "IDOFFER DataOfferta CLIENTE IDCliente RIFERIMENTO ATTENZIONE OPER INCOPIAA ANNO PROGR "
                "LOCALITA IDAGENZIA "
                "ORIGINEUTENTE ORIGINEANNO ORIGINEPROGR ORIGINEFILE ordine totale IDCOMPANY Resa IDRegione "
                "REMOTEOPER VERSIONE "
                "EXPORT LOCKED BLOBNAME REVISIONE REMOTEANNO RIFERIMENTOSPV REMOTEPROGR"},
    {"OFFERTE_RIGHE",
     "IDOFFERRIGHE IDMacchina IDOffer VALIDITA RIFERIMENTO CONSEGNA PAGAMENTO GARANZIA NOTE IDValuta cambio "
     "Portata "
     "NumeroMacchina sigla Base Altezza Alt1 Base1 AltezzaMacchina PosRipresa IDAhuRip Portatarip "
     "NumeroMacchinaRip "
     "siglaRip Baserip AltezzaRip Alt1Rip Base1Rip Verticale Zoomfactor Rappyx PrintScaledPrn DrawXScaledPrn "
     "MatInterno MatEsterno Isolante SpessorePannelli Costruzione Viteria Tamponamenti Serie Moltiplicatore "
     "TRASPORTO "
     "Velgas VanoTecnico Sconto NMACCHINE RISERVA48 RISERVA49 POSMACCHINA ESECUZIONE Basamento latoispezione "
     "latoattacchi AUTOGIUNZIONE matBacinella IMBALLAGGIO PERCFILTRO IDSERIE TIPOEUROVENT SETPARAMETRI "
     "ESECVANOTECNICO TIPOTRASPORTO PIEDINIREG TEMPESTESTERNA UMESTESTERNA PORTESTESTERNA TEMPESTRICIR "
     "UMESTRICIR "
     "PORTESTRICIR TEMPINVESTERNA UMINVESTERNA PORTINVESTERNA TEMPINVRICIR UMINVRICIR PORTINVRICIR "
     "CALCOLOPOST "
     "CALCOLOREC VERIFICAPOST CALCOLOPOST2 TEMPPOST POTPOST TEMPPOST2 POTPOST2 VERIFICAFREDDA TLINFREDDAVER "
     "TLINCALDAVER TEMPUSCITAFREDDAVER CALCOLATRATTAMENTI PREZZOPREC STAMPASFP LARGHEZZA_UTA ALTEZZA_UTA "
     "LUNGHEZZA_UTA PESO_UTA PREZZO_LISTINO SUP_PANNELLI ML_PROFILI ML_OMEGA PESO_CARPENTERIA ORE_UTA "
     "ALTITUDINE ECO "
     "GRUPPISEZIONI TIPO_MACCHINA DISPOSIZIONE_MACCHINA TRATTAMENTO_MACCHINA REGOLAZIONE IDTEMPLATE "
     "IDTEMPLATERIGA "
     "VERSIONEOFFERTA TEMPDRYSUM TEMPWETSUM TEMPDEWSUM COUNTRY PLACE PANNINOXJov CARPINOXJov TEMPWDRYSUM "
     "ESCLUDIF9 "
     "CODPRODF"},
    {"OFFERTA_SEZIONI",
     "IDSezOfferta IDOfferRighe IDSezione Posizione Crea MoveOnTop IsRecAdiabatico NOEUROVENT"},
    {"SEZIONE_ACCESSORI",
     "IDSezAccessorio IDSezOfferta IDOfferRighe IDAccessorio IDValAccessorio QtyAccessorio"},
    {"OFFERTE GLOSSARIO", "IDGLOSSARIO IDSEZOFFERTA DESCR PREZZO GLOSSARIO SCONTO NUMERO"},
    {"EXTRA_PREZZI", "DESCR PREZZO IDOFFERTA"},
    {"EXTRA_GIUNZIONI", "idofferrighe IDEXTRAGIUNZIONE POSIZIONE"},
    {"EXTRA_ISPEZIONI", "IDOFFERRIGHE IDEXTRAISPEZIONE POSIZIONE"},
    {"OFFERTE_REGOLAZIONE", "IDREGOLAZIONE IDOFFERRIGHE IDTEMPLATE IDTEMPLATERIGA IDCOMBOSELEZIONE "
                            "IDACCCOMBO VALCOMBINAZIONE DISEGNAACC"},
    {"OFFERTA_PANNELLI",
     "IDPANNELLO IDOFFERRIGHE IDSEZIONE X Y AREA POSX POSY POSZ LUCEX LUCEY BEMPTY BSOLOLAMIERA BDOOR "
     "TAGLIOX TAGLIOY "
     "SPESSORE DOORTYPE NMANIGLIE MATINTERNO MATESTERNO ISOLAMENTO SPESSORELAMINTERNO SPESSORELAMESTERNO "
     "CODICE PARETE "
     "SECTIONNO LENPORTA ALTPORTA INC INIZIOISPEZIONE LATOPORTINA GRUPPO TIPOPANNELLO OBLO MICRO RISERVA"},
    {"OFFERTA_LAVORAZIONI_PANNELLI",
     "IDLAVORAZIONE IDOFFERRIGHE IDPANN TIPO TIPOFORO X Y SX SY IDSEZIONE PARETE"},
};

TEST(OffersSchema, TablesKeepTheColumnOrderTheirRowsAreReadBy) {
    for (const QString& file : kOffersDatabases)
        for (const OrderedTable& t : kOrderedTables) {
            // QLatin1String and the joined text are wrapped in a QString first, since the
            // concatenation may be a builder expression that has no toStdString of its own.
            SCOPED_TRACE(QString(file + QLatin1Char(' ') + QLatin1String(t.table)).toStdString());
            // The count is compared before the names, so a missing column is reported as a wrong
            // number and a swap as a position. A file that does not open gives an empty list, for
            // example "0 columns, expected 3" for EXTRA_PREZZI.
            EXPECT_TRUE(sameColumns(columnsOf(file, QLatin1String(t.table)), split(t.columns)));
        }
    // The transfer-file import relies on the text "ordine,totale" after position 16.
    const QStringList offerte = columnsOf(QStringLiteral("offerte.mdb"), QStringLiteral("OFFERTE"));
    // indexOf counts from 0, so 16 is the seventeenth column, the first one after position 16. The
    // search is case-sensitive, unlike sameColumns, and a name not found gives -1, which fails the
    // check below.
    const int ordine = offerte.indexOf(QStringLiteral("ordine"));
    EXPECT_GE(ordine, 16);
    EXPECT_TRUE(offerte.join(QLatin1Char(',')).contains(QStringLiteral("ordine,totale")));
}

// The tables an offer transfer file carries (the writer's and reader's own
// list): each with the column holding the unit row's key and the position of
// its own identity column (0: none).
TEST(OffersSchema, TransferTablesHaveTheirKeysAndIdentityColumns) {
    for (const QString& file : kOffersDatabases) {
        zan::db::Database db;
        ASSERT_TRUE(db.open(archive(file)));
        // The expectations come from the list the transfer code itself uses, so a table added
        // there is checked here against all three databases without a change to this test.
        for (const auto& t : zan::txp::kTabelleFiglie) {
            const QString table = QLatin1String(t.nome);
            SCOPED_TRACE(QString(file + QLatin1Char(' ') + table).toStdString());
            // This has to come first and be fatal: identityPosition returns 0 for a table that
            // does not exist, which is also the expected value for a table without an identity
            // column.
            ASSERT_TRUE(db.hasTable(table));
            EXPECT_TRUE(db.columnNames(table).contains(QLatin1String(t.colonnaRiga), Qt::CaseInsensitive));
            // Both sides count from 1 and use 0 for none. identityPosition opens a connection of
            // its own, next to the one held by db.
            EXPECT_EQ(identityPosition(file, table), t.posizioneChiave);
            // The import renumbers the section row key in the section tables.
            if (table.startsWith(QLatin1String("SEZIONE_"))) {
                EXPECT_TRUE(db.hasColumn(table, QStringLiteral("IDSEZOFFERTA")));
            }
        }
    }
}

// The row with the newest key is deleted before the next insert. A plain INTEGER PRIMARY KEY in
// SQLite takes the highest existing key plus one: if the only row had key 1, the next would get 1
// again. The schema must remember the highest key ever given out, so the second key has to be 2 or
// more.
TEST(OffersSchema, AutonumberKeysAreNotReused) {
    QTemporaryDir dir;
    const QString copy = dir.filePath(QStringLiteral("offerte.mdb"));
    ASSERT_TRUE(QFile::copy(archive(QStringLiteral("offerte.mdb")), copy));
    // QFile::copy takes the permissions of the source along, so the owner's write permission is
    // set explicitly before the copy is opened for writing.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    zan::db::Database db;
    ASSERT_TRUE(db.open(copy, zan::db::Access::ReadWrite));
    const auto first =
        db.insert(QStringLiteral("INSERT INTO OFFERTE (ANNO, PROGR) VALUES (?, ?)"), {2026, 1});
    // The value is the key of the new row and is dereferenced in the statements below, so an
    // insert without a result must end the test here.
    ASSERT_TRUE(first.has_value());
    ASSERT_TRUE(db.exec(QStringLiteral("DELETE FROM OFFERTE WHERE IDOFFER = ?"), {*first}));
    const auto second =
        db.insert(QStringLiteral("INSERT INTO OFFERTE (ANNO, PROGR) VALUES (?, ?)"), {2026, 1});
    ASSERT_TRUE(second.has_value());
    EXPECT_GT(*second, *first);
    // Codes compare without case.
    ASSERT_TRUE(db.exec(QStringLiteral("UPDATE OFFERTE SET OPER = ? WHERE IDOFFER = ?"),
                        {QStringLiteral("Rossi"), *second}));
    // SQLite compares text with regard to case unless the column says otherwise. The bound value
    // brings no collation, so "ROSSI" can find the stored "Rossi" only through the collation
    // declared for OPER.
    zan::db::Statement st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE OPER = ?"));
    st.bind(1, QStringLiteral("ROSSI"));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 1);
}

// The staged files are checked for their columns only. The rule on the section type is tried on a
// new database made from the schema script, which has none of the staged rows that could collide
// with the inserts.
TEST(MachinesSchema, SectionTypesAllowGapsAndTheControlsType) {
    for (const char* file : {"macchine.mdb", "macchine-Jov.mdb"}) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(sameColumns(columnsOf(QLatin1String(file), QStringLiteral("SEZIONI")),
                                split("IDSEZIONE NUMACC IDPERDITE LEN ALLERTVELOCITY IDSEZREGOLAZIONE")));
    }
    QTemporaryDir dir;
    zan::db::Database db;
    ASSERT_TRUE(db.open(dir.filePath(QStringLiteral("m.db")), zan::db::Access::Create));
    ASSERT_TRUE(db.execScript(
        QString::fromUtf8(zantest::readAll(zantest::source(QStringLiteral("data/db/macchine.schema.sql"))))));
    // These ids are spread over the range of section types up to its last one,
    // SezRegolazioneExtra, and the schema has to accept each of them.
    for (int id :
         {zan::SezBatteriaEvap, zan::SezIspezione, zan::SezBatteriaRecupero, zan::SezRecuperatoreAdiabatico,
          zan::SezRecuperatoreRigenerativo, zan::SezRegolazioneExtra})
        EXPECT_TRUE(db.exec(QStringLiteral("INSERT INTO SEZIONI (IDSEZIONE, NUMACC) VALUES (?, 0)"), {id}))
            << id;
    // The two values lie just outside what the schema accepts: no section, and one past the last
    // type. NUMACC is 0 as in the loop above, so the id makes the difference. The int cast gives
    // both elements of the braced list the same type, which the loop needs.
    for (int id : {int(zan::SezNessuna), zan::SezRegolazioneExtra + 1})
        EXPECT_FALSE(db.exec(QStringLiteral("INSERT INTO SEZIONI (IDSEZIONE, NUMACC) VALUES (?, 0)"), {id}))
            << id;
}

TEST(LanguageDatabases, BothLanguagesHoldTheSameIds) {
    for (const char* file : {"language.mdb", "language-Jov.mdb"}) {
        SCOPED_TRACE(file);
        zan::db::Database db;
        ASSERT_TRUE(db.open(archive(QLatin1String(file))));
        // The comparison covers the order as well: Italiano comes first, then English.
        EXPECT_EQ(zan::text::ListLanguages(db),
                  (QStringList{QStringLiteral("Italiano"), QStringLiteral("English")}));
        for (const char* table : {"Italiano", "English"})
            EXPECT_TRUE(
                sameColumns(db.columnNames(QLatin1String(table)), split("IDGRUPPO IDDESCR DESCR DESCR1")));
        // One row brings five figures: the number of Italian texts, the Italian ids missing in
        // English, the English ids missing in Italian, the empty texts of both, and the Italian
        // ids from 100000 up without a DESCR1. Both directions are needed: with ids 1 and 2 on one
        // side and 1 and 3 on the other the totals agree, yet each side lacks one.
        zan::db::Statement st = db.prepare(
            QStringLiteral("SELECT (SELECT COUNT(*) FROM Italiano), "
                           "(SELECT COUNT(*) FROM Italiano i LEFT JOIN English e ON e.IDDESCR = i.IDDESCR "
                           "WHERE e.IDDESCR IS NULL), "
                           "(SELECT COUNT(*) FROM English e LEFT JOIN Italiano i ON e.IDDESCR = i.IDDESCR "
                           "WHERE i.IDDESCR IS NULL), "
                           "(SELECT COUNT(*) FROM Italiano WHERE DESCR IS NULL OR DESCR = '') + "
                           "(SELECT COUNT(*) FROM English WHERE DESCR IS NULL OR DESCR = ''), "
                           "(SELECT COUNT(*) FROM Italiano WHERE IDDESCR >= 100000 AND DESCR1 IS NULL)"));
        ASSERT_TRUE(st.next());
        // The other four figures would also be 0 for empty tables, so this lower bound is what
        // gives them a meaning.
        EXPECT_GT(st.toInt(1), 100);
        EXPECT_EQ(st.toInt(2), 0);
        EXPECT_EQ(st.toInt(3), 0);
        EXPECT_EQ(st.toInt(4), 0);
        EXPECT_EQ(st.toInt(5), 0);
    }
}

TEST(LanguageDatabases, TheGlobalTablesOpenOnTheStagedArchive) {
    // The folder is a shared setting that the Open calls below rely on, since they are given no
    // path. It must be set before the first of them.
    zan::text::SetArchiveFolder(archive());
    CLanguage screen, edition, print;
    ASSERT_TRUE(screen.Open(QStringLiteral("Italiano"), -1));
    ASSERT_TRUE(edition.Open(QStringLiteral("Italiano"), CLanguage::kEditionDatabase));
    ASSERT_TRUE(print.Open(QStringLiteral("English"), -1));
    // The same id is asked of two languages and must give the translation of the same text.
    EXPECT_EQ(screen.Text(90110), QStringLiteral("Lunghezza sezione"));
    EXPECT_EQ(print.Text(90110), QStringLiteral("Section length"));
    // Here the language is the same and only the second argument of Open differs. The different
    // text for one id shows that kEditionDatabase leads to another database than -1.
    EXPECT_EQ(screen.Text(29590), QStringLiteral("Configurazione"));
    EXPECT_EQ(edition.Text(29590), QStringLiteral("Configurazione Jov"));
    QString out;
    EXPECT_EQ(print.GetLongText(154010, out), QStringLiteral("Production phase 10"));
    // The setting outlives this test, so it is put back for the tests that run after it in the
    // same process.
    zan::text::SetArchiveFolder(QString());
}

// The builder: a failing script leaves the previous file as it was and no
// temporary file behind; a good build replaces it.
TEST(DatabaseBuilder, ReplacesTheFileOnlyWhenTheBuildSucceeds) {
    QTemporaryDir dir;
    const QString out = dir.filePath(QStringLiteral("x.mdb"));
    const QString good = dir.filePath(QStringLiteral("good.sql"));
    const QString bad = dir.filePath(QStringLiteral("bad.sql"));
    // The table name with a blank and the comment line between the statements make the builder
    // cope with quoted names and comments, not only with plain statements.
    ASSERT_TRUE(zantest::writeAll(
        good, "CREATE TABLE \"A B\" (x INTEGER);\n-- a comment\nINSERT INTO \"A B\" VALUES (1);\n"));
    // The first statement is valid, the second line is blank and the third line fails. The build
    // thus breaks off after work has been done, and the reported line number is right only if
    // blank lines are counted.
    ASSERT_TRUE(zantest::writeAll(bad, "CREATE TABLE c (x);\n\nINSERT INTO missing VALUES (2);\n"));

    // The arguments are the output file followed by the scripts, with options in front. The result
    // is the exit code, or -1 when the process did not end normally, and err receives the error
    // output if the caller wants it.
    auto run = [&](const QStringList& args, QString* err = nullptr) {
        QProcess p;
        p.start(zantest::tool(QStringLiteral("dbbuild")), args);
        p.waitForFinished(30000);
        if (err) *err = QString::fromUtf8(p.readAllStandardError());
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    };
    ASSERT_EQ(run({out, good}), 0);
    const QByteArray before = zantest::readAll(out);
    // Without this check two unreadable or empty files would compare as equal below and the test
    // would prove nothing.
    ASSERT_FALSE(before.isEmpty());

    QString err;
    // good.sql runs through before bad.sql fails, so the builder has a partly filled database at
    // that moment and must drop it as a whole.
    EXPECT_NE(run({out, good, bad}, &err), 0);
    EXPECT_TRUE(err.contains(QStringLiteral("bad.sql:3:"))) << err.toStdString();
    // The comparison is byte by byte, so even a rebuilt file with the same rows but another layout
    // would be noticed.
    EXPECT_EQ(zantest::readAll(out), before);
    // The pattern covers temporary files named after the target with .tmp and any further ending.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("x.mdb.tmp*")}, QDir::Files).size(), 0);

    // A script that cannot be found has to fail the build as well, again with x.mdb as the target.
    EXPECT_NE(run({out, dir.filePath(QStringLiteral("none.sql"))}), 0);
    const QString ro = dir.filePath(QStringLiteral("ro.mdb"));
    ASSERT_EQ(run({QStringLiteral("--read-only"), ro, good}), 0);
    EXPECT_EQ(QFileInfo(ro).permissions() & (QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther), 0);
    ASSERT_EQ(run({QStringLiteral("--read-only"), ro, good}), 0); // rebuilt over a read-only file
    EXPECT_NE(run({out}), 0);                                     // no script given

    // By now three further runs have named x.mdb as their target and failed. One row in the table
    // shows that the first build is still there; a second row would mean that good.sql had been
    // applied again on top of it.
    zan::db::Database db;
    ASSERT_TRUE(db.open(out));
    zan::db::Statement st = db.prepare(QStringLiteral("SELECT COUNT(*) FROM \"A B\""));
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toInt(1), 1);
}

} // namespace

// A heat-recovery filter bank's class value is listed on the option grid
// under the class the offer prints for it (its short description), in both
// languages: a bank chosen as G4 is printed as G4.
TEST(DemoDatabases, AHeatRecoveryBankIsListedUnderTheClassItIsPrintedWith) {
    struct Caso {
        // valore is the id of the text shown on the option grid, stampa the id of the text printed
        // on the offer.
        int valore, stampa;
        // This is the part that both texts must contain, per language. For 393 and 102470 it is
        // "(G4)" in Italian and in English, while 394 and 102480 need "metallico" and "metal".
        const char *italiano, *inglese;
    } casi[] = {
        // the plate's outdoor (152) and exhaust (206) banks
        {392, 102290, "(G3)", "(G3)"},
        {393, 102470, "(G4)", "(G4)"},
        {394, 102480, "metallico", "metal"},
        {569, 102850, "(G3)", "(G3)"},
        {570, 102860, "(G4)", "(G4)"},
        {571, 102870, "metallico", "metal"},
        // the wheel's outdoor (171) and exhaust (207) banks
        {458, 102610, "(G3)", "(G3)"},
        {459, 102620, "(G4)", "(G4)"},
        {460, 102630, "metallico", "metal"},
        {573, 102650, "(G3)", "(G3)"},
        {574, 102651, "(G4)", "(G4)"},
        {575, 102652, "metallico", "metal"},
    };
    zan::db::Database db;
    ASSERT_TRUE(db.open(archive(QStringLiteral("language.mdb"))));
    // A table name cannot be bound as a parameter, so the language goes into the statement as a
    // quoted name and only the id is bound. An id without a row gives an empty text, which
    // contains no class and so fails the checks below.
    auto testo = [&](const char* lingua, int id) {
        zan::db::Statement st = db.prepare(
            QStringLiteral("SELECT DESCR FROM \"%1\" WHERE IDDESCR = ?").arg(QLatin1String(lingua)));
        st.bind(1, id);
        return st.next() ? st.toText(1) : QString();
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.valore);
        for (const auto& [lingua, classe] :
             {std::pair{"Italiano", c.italiano}, std::pair{"English", c.inglese}}) {
            // The class is searched for within the text because other words may stand around it.
            // This first check is on the grid's text, the second on the printed one, and together
            // they tie the two ids to one class.
            EXPECT_TRUE(testo(lingua, c.valore).contains(QLatin1String(classe), Qt::CaseInsensitive))
                << lingua << ": " << testo(lingua, c.valore).toStdString();
            EXPECT_TRUE(testo(lingua, c.stampa).contains(QLatin1String(classe), Qt::CaseInsensitive))
                << lingua << ": " << testo(lingua, c.stampa).toStdString();
        }
    }
}
