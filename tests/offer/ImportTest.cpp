// The import of offer transfer files into an offers database: every row of
// a file goes in under new keys with its links renumbered, files of the
// older writer still import, and every hostile file (truncated, of the other
// product line, in a wrong encoding, with a bad literal, an unknown table or
// column, the key column in its list, a positive or dangling key) and every
// failure (a row the database refuses, a cancel) leaves the database as it
// was.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferImport.h"
#include "offer/OfferSettings.h"
#include "offer/TransferFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// A file as the writer writes it: two units, the first with a filter, a coil
// and a fan, extra prices, glossary items (one with an empty memo) and
// options; the second a multizone section with its four coils. Section 57 of
// the first unit has the same number as the unit row, so that a glossary
// item renumbered with section keys would show.
const char* const kFile = R"([ID = 72]
[VERSION = 2]
[USER = mrossi]
[TABLE = OFFERTE]
[IDFIELD = IDOFFER]
1
DataOfferta,CLIENTE,IDCliente,RIFERIMENTO,ATTENZIONE,OPER,INCOPIAA,ANNO,PROGR,LOCALITA,IDAGENZIA,ORIGINEUTENTE,ORIGINEANNO,ORIGINEPROGR,ORIGINEFILE,ordine,totale,IDCOMPANY,Resa,IDRegione,VERSIONE,EXPORT,LOCKED,BLOBNAME,RIFERIMENTOSPV
[IDVALUE = 41]
#12-31-2019#,'Rossi, Bianchi & C.',5,'Rif. 7','Ing. Verdi','mrossi','x''); DROP TABLE OFFERTE; --',2019,12,'Milano',3,'anna-5',2018,4,'C:\old.txp','ORD, 1',1234.5678,72,1,4,2,-1,-1,NULL,'SPV'
[MACCHINA = 57]
[TABLE = OFFERTE_RIGHE]
[IDFIELD = IDOFFERRIGHE]
1
IDMacchina,IDOffer,VALIDITA,RIFERIMENTO,sigla,Portata,cambio,Velgas,POSMACCHINA,TEMPESTESTERNA,PERCFILTRO
[IDVALUE = 57]
12,-41,'30 giorni
dalla data','UTA 1, piano terra','100',10000,1,2.123456789012345,1,NULL,0.1
[MEMO=NOTE]
'Nota: l''unità
va in copertura'''
[MEMO=GARANZIA]
'Due anni'
[TABLE = OFFERTA_SEZIONI]
[IDFIELD = IDSezOfferta]
3
IDOfferRighe,IDSezione,Posizione,Crea,MoveOnTop,IsRecAdiabatico,NOEUROVENT
[IDVALUE = 57]
-57,10,0,0,0,0,0
[IDVALUE = 302]
-57,1,1,0,0,0,0
[IDVALUE = 303]
-57,21,2,0,1,0,0
[TABLE = EXTRA_PREZZI]
1
DESCR,PREZZO,IDOFFERTA
[IDVALUE = 1]
'Trasporto',350.25,-57
[TABLE = OFFERTE GLOSSARIO]
[IDFIELD = IDGLOSSARIO]
2
IDSEZOFFERTA,DESCR,PREZZO,SCONTO,NUMERO
[IDVALUE = 9]
-57,'Filtri di ricambio',12.75,5,2
[MEMO=GLOSSARIO]
'Testo del glossario'
[IDVALUE = 10]
-57,'Voce senza testo',0,NULL,1
[MEMO=GLOSSARIO]
''
[TABLE = SEZIONE_ACCESSORI]
[IDFIELD = IDSezAccessorio]
2
IDSezOfferta,IDOfferRighe,IDAccessorio,IDValAccessorio,QtyAccessorio
[IDVALUE = 700]
-302,-57,10,11,2.5
[IDVALUE = 701]
-57,-57,20,21,1
[TABLE = SEZIONE_VENTILATORI]
[IDFIELD = ID]
1
IDOFFERRIGHE,IDSEZOFFERTA
[IDVALUE = 5]
-57,-303
[MACCHINA = 58]
[TABLE = OFFERTE_RIGHE]
[IDFIELD = IDOFFERRIGHE]
1
IDMacchina,IDOffer,RIFERIMENTO,Portata
[IDVALUE = 58]
13,-41,'UTA 2',8000
[TABLE = OFFERTA_SEZIONI]
[IDFIELD = IDSezOfferta]
5
IDOfferRighe,IDSezione,Posizione,Crea,MoveOnTop,IsRecAdiabatico,NOEUROVENT
[IDVALUE = 320]
-58,15,0,0,0,0,0
[IDVALUE = 321]
-58,2,0,1,0,0,0
[IDVALUE = 322]
-58,2,0,1,0,0,0
[IDVALUE = 323]
-58,2,0,1,0,0,0
[IDVALUE = 324]
-58,2,0,1,0,0,0
[TABLE = EXTRA_GIUNZIONI]
[IDFIELD = IDEXTRAGIUNZIONE]
1
idofferrighe,POSIZIONE
[IDVALUE = 3]
-58,2
[TABLE = SEZIONE_MULTIZONA]
[IDFIELD = ID]
1
IDOFFERRIGHE,IDSEZOFFERTA
[IDVALUE = 8]
-58,-320
)";

// A file as the older writer wrote it: reals "%.3f", currency "%.5f", NULL
// written as 0, 0.0, '' and #12-31-88#, a text with a comma and a line
// break as they are, memos raw between two quotes (one with a quote inside,
// one over three lines with an empty one), no IDFIELD line for the
// additional prices.
const char* const kFileVecchio = R"([ID = 72]
[VERSION = 2]
[USER = mrossi]
[TABLE = OFFERTE]
[IDFIELD = IDOFFER]
1
DataOfferta,CLIENTE,IDCliente,OPER,ANNO,PROGR,ORIGINEUTENTE,ORIGINEANNO,ORIGINEPROGR,ORIGINEFILE,totale,IDAGENZIA
[IDVALUE = 41]
#12-31-88#,'Rossi, Bianchi',0,'mrossi',2019,12,'',0,0,'',1234.56780,0
[MACCHINA = 57]
[TABLE = OFFERTE_RIGHE]
[IDFIELD = IDOFFERRIGHE]
1
IDMacchina,IDOffer,RIFERIMENTO,cambio,Velgas,TEMPESTESTERNA
[IDVALUE = 57]
12,-41,'UTA l''unità,
piano terra',1.000,2.123,0.0
[MEMO=NOTE]
'Nota: l'unità

va in copertura'
[TABLE = OFFERTA_SEZIONI]
[IDFIELD = IDSezOfferta]
1
IDOfferRighe,IDSezione,Posizione,Crea,MoveOnTop,IsRecAdiabatico,NOEUROVENT
[IDVALUE = 301]
-57,10,0,0,0,0,0
[TABLE = EXTRA_PREZZI]
1
DESCR,PREZZO,IDOFFERTA
[IDVALUE = 1]
'Trasporto',350.25000,-57
[TABLE = OFFERTE GLOSSARIO]
[IDFIELD = IDGLOSSARIO]
1
IDSEZOFFERTA,DESCR,PREZZO,SCONTO,NUMERO
[IDVALUE = 9]
-57,'Filtri',12.75000,0,0
[MEMO=GLOSSARIO]
'it's here'
)";

// The literals hold accented letters, as in "unità", so they are decoded as UTF-8; a Latin-1
// decoding would turn that one letter into two characters.
QString fixture(const char* testo) {
    return QString::fromUtf8(testo);
}

// The text with one fragment replaced; the fragment must be in it once.
QString sostituisci(const QString& testo, const QString& da, const QString& a) {
    // A fragment that is not found would leave the text as it was, and a case meant to be refused
    // would then import a valid file. The check is an EXPECT because the ASSERT macros return
    // without a value, which a function returning QString does not allow.
    EXPECT_EQ(testo.count(da), 1) << da.toStdString();
    QString t = testo;
    return t.replace(da, a);
}

// Fixed settings whose values can be recognised in the stored row: the user name ends up in OPER,
// and the version is joined to the file's user in ORIGINEUTENTE, so that version 7 and user mrossi
// give "mrossi-7".
class Impostazioni : public IImpostazioniOfferta {
public:
    explicit Impostazioni(int versione) : versione_(versione) {}
    int DefEcodesign() const override { return 1; }
    QString UserName() const override { return QStringLiteral("tecnico"); }
    int Version() const override { return versione_; }
    QString Release() const override { return QStringLiteral("2"); }
    QString ExportPath() const override { return QStringLiteral("EXPORT"); }
    QString ExportPathJov() const override { return QStringLiteral("EXPORT\\Jov"); }

private:
    int versione_;
};

// Gives each test its own folder with a language database and an offers database. A test passes a
// file through scrivi and importa, which write through cmd_, then reads the outcome back through
// lettore's separate connection and the recorded messages. The usual check for a refusal is an
// istantanea taken before the import and compared with one taken after it.
class Import : public ::testing::Test {
protected:
    // The order matters: the archive folder is set before the text table is opened, because Open
    // gets a language name and no path, and the offers file must exist before the data source can
    // open it. The offer comes last, since it is given the address of the connection opened just
    // above.
    void SetUp() override {
        SetLineaProdotto(1);
        ASSERT_TRUE(dir_.isValid());
        QString error;
        ASSERT_TRUE(zantest::buildDatabase(
            path("language.mdb"), {"data/db/language.schema.sql", "data/db/language.seed.sql"}, &error))
            << error.toStdString();
        text::SetArchiveFolder(dir_.path() + QLatin1Char('/'));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
        ASSERT_TRUE(creaOfferte(&error)) << error.toStdString();
        ASSERT_TRUE(OpenDataSource(path("offerte.mdb"), ds_, {}, {}));
        ASSERT_TRUE(cmd_.OpenConnection(ds_));
        offer_ = std::make_unique<COffer>(std::make_shared<Impostazioni>(7));
        offer_->SetDatabases(&cmd_, nullptr, nullptr);
    }
    // The offer goes first because it holds a pointer to cmd_. The text table, the archive folder
    // and the product line outlive the fixture, so they are closed or put back here for the tests
    // that follow.
    void TearDown() override {
        offer_.reset();
        ds_.Close();
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        SetLineaProdotto(1);
    }

    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }

    // The offers schema with dates declared DATE TEXT and memos MEMO TEXT,
    // an offer already stored, and key counters apart from each other, so
    // that a key of the wrong table shows.
    bool creaOfferte(QString* error) {
        // The schema is changed as text before the database is created from it, since the declared
        // column types are part of what the tests set up.
        QString schema = QString::fromUtf8(zantest::readAll(zantest::source("data/db/offerte.schema.sql")));
        // The pattern wants TEXT straight after the column name and its spaces, so "DataOfferta"
        // TEXT becomes "DataOfferta" DATE TEXT, while a column that already reads DATE TEXT does
        // not match and stays as it is. The memo columns below work the same way.
        schema.replace(QRegularExpression(QStringLiteral("(\"DataOfferta\"\\s+)TEXT\\b")),
                       QStringLiteral("\\1DATE TEXT"));
        for (const char* memo : {"NOTE", "GLOSSARIO"})
            schema.replace(QRegularExpression(QStringLiteral("(\"%1\"\\s+)TEXT\\b").arg(QLatin1String(memo))),
                           QStringLiteral("\\1MEMO TEXT"));
        db::Database db;
        // The inserts must run before the updates, because SQLite adds a table's row to
        // sqlite_sequence only at the first insert into that table; an update before it would
        // change nothing. With the counters at 100, 200 and 500, the next keys are 101 for an
        // offer, 201 for a unit and 501 for a section, so the range of a key tells which table it
        // came from.
        if (!db.open(path("offerte.mdb"), db::Access::Create) || !db.execScript(schema) ||
            !db.execScript(QStringLiteral(
                "INSERT INTO OFFERTE (IDOFFER, CLIENTE, ANNO, PROGR) VALUES (5, 'Esistente', 2030, 1);"
                "INSERT INTO OFFERTE_RIGHE (IDOFFERRIGHE, IDOffer, RIFERIMENTO) VALUES (6, 5, 'Sua');"
                "INSERT INTO OFFERTA_SEZIONI (IDSezOfferta, IDOfferRighe, IDSezione) VALUES (7, 6, 10);"
                "UPDATE sqlite_sequence SET seq = 100 WHERE name = 'OFFERTE';"
                "UPDATE sqlite_sequence SET seq = 200 WHERE name = 'OFFERTE_RIGHE';"
                "UPDATE sqlite_sequence SET seq = 500 WHERE name = 'OFFERTA_SEZIONI';"))) {
            if (error) *error = db.lastError().message;
            return false;
        }
        return true;
    }

    // A second connection, so that only what was committed is seen.
    db::Database lettore() {
        db::Database db;
        db.open(path("offerte.mdb"), db::Access::ReadOnly);
        return db;
    }
    // Every row of every table and the key counters, as text.
    QStringList istantanea() {
        db::Database db = lettore();
        QStringList out;
        QStringList tabelle = db.tableNames();
        // The counters are added to the tables so that an import which used up keys and then
        // removed its rows would still show as a difference.
        tabelle << QStringLiteral("sqlite_sequence");
        for (const QString& t : tabelle) {
            // The name is quoted because one of the tables, OFFERTE GLOSSARIO, has a space in it.
            // Ordering by rowid gives two snapshots of the same data the same line order, so they
            // can be compared as plain lists.
            db::Statement st = db.prepare(
                QStringLiteral("SELECT * FROM %1 ORDER BY rowid").arg(db::Database::quoteIdentifier(t)));
            while (st.next()) {
                QStringList celle;
                for (int c = 1; c <= st.columnCount(); ++c) {
                    const QVariant v = st.value(c);
                    // The type name in front keeps apart values that print alike: a number 5 and a
                    // text "5" give different cells, and so do NULL, an empty text and a stored
                    // text "NULL".
                    celle << (v.isNull()
                                  ? QStringLiteral("NULL")
                                  : QString::fromLatin1(v.typeName()) + QLatin1Char(':') + v.toString());
                }
                out << t + QLatin1Char('|') + celle.join(QLatin1Char('|'));
            }
        }
        return out;
    }
    // The first value of a query as text, for readable failures.
    std::string cella(const QString& sql, const QVariantList& params = {}) {
        // The connection is declared before the statement, so it is destroyed after it. The two
        // special results, "(no row)" and "NULL", let a failed comparison show whether the row was
        // absent or the column empty.
        db::Database db = lettore();
        db::Statement st = db.prepare(sql);
        st.bindAll(params);
        if (!st.next()) return "(no row)";
        return st.isNull(1) ? "NULL" : st.value(1).toString().toStdString();
    }
    // Statement columns count from 1 but the lists returned count from 0, so the first selected
    // column is element 0 of a row. Values are copied out before the connection closes, and a
    // query without rows gives an empty vector.
    std::vector<QVariantList> righe(const QString& sql, const QVariantList& params = {}) {
        db::Database db = lettore();
        db::Statement st = db.prepare(sql);
        st.bindAll(params);
        std::vector<QVariantList> out;
        while (st.next()) {
            QVariantList r;
            for (int c = 1; c <= st.columnCount(); ++c)
                r << st.value(c);
            out.push_back(r);
        }
        return out;
    }

    // Writes the bytes as they stand, which the encoding tests need to build malformed files. The
    // default name is the same for each call, so a later file takes the place of the one before.
    // The returned path is also what the import stores in ORIGINEFILE.
    QString scrivi(const QByteArray& byte, const QString& nome = QStringLiteral("offerta.txp")) {
        const QString p = path(nome);
        EXPECT_TRUE(zantest::writeAll(p, byte));
        return p;
    }
    // The usual way in for text: it is encoded as UTF-16 first and then handed to the overload for
    // bytes.
    QString scrivi(const QString& testo, const QString& nome = QStringLiteral("offerta.txp")) {
        return scrivi(txp::CodificaUtf16(testo), nome);
    }

    // esito is 0 on success and -1 on refusal, cancel or failure. For kFile idFile is 41, the
    // offer's key in the file, and idNuovo is 101, the key it gets in a fresh database; after a
    // refusal or cancel idNuovo is -1.
    struct Risultato {
        int esito, idFile, idNuovo;
    };
    Risultato importa(const QString& percorso,
                      const std::function<bool(const COffer::AvanzamentoImport&)>& avanzamento = {}) {
        // The result starts zeroed, so a -1 found in idNuovo after a failure was written by the
        // import and is not a leftover.
        Risultato r{};
        // 33 and 44 are the number and agency of the importing side and must come back in PROGR
        // and IDAGENZIA. The null connection makes the import use the one given to SetDatabases;
        // the test on lagging declarations passes its own instead.
        r.esito = offer_->ImportOfferta(percorso, r.idFile, r.idNuovo, 33, 44, nullptr, avanzamento);
        return r;
    }

    // The messages shown, each text and title.
    QStringList messaggi() {
        QStringList out;
        // Only the texts are collected here. A test that also checks title and icon reads
        // notes_->messages() directly.
        for (const Message& m : notes_->messages())
            out << m.text;
        return out;
    }

    // Declared first so that it is destroyed last: the folder is removed only after the members
    // below, which have files open in it, are gone.
    QTemporaryDir dir_;
    CDataSource ds_{QStringLiteral("dsOfferteImport"), QStringLiteral("offerte.mdb"), db::Access::ReadWrite};
    CDBOfferte cmd_;
    std::unique_ptr<COffer> offer_;
    ScopedRecordingNotifier notes_;
    // The importing side's year comes from this clock: a stored ANNO of 2031 can be neither the
    // file's 2019 nor the real date.
    ScopedFixedClock clock_{QDateTime(QDate(2031, 5, 6), QTime(10, 0))};
};

} // namespace

TEST_F(Import, EveryRowGoesInUnderNewKeysWithItsLinksRenumbered) {
    // The quote, comma and semicolon in the file name test the path as a value, because it is
    // stored in ORIGINEFILE. A path pasted into an SQL text or split at its commas would break the
    // insert or shift the columns after it.
    const QString file = scrivi(fixture(kFile), QStringLiteral("off'erta, n;1.txp"));
    const Risultato r = importa(file);
    ASSERT_EQ(r.esito, 0) << messaggi().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(r.idFile, 41);
    EXPECT_EQ(r.idNuovo, 101);
    EXPECT_EQ(messaggi(), QStringList{theTextTable.Text(60090)});

    // The offer row: the file's values (a comma inside a text shifts
    // nothing; a text that looks like SQL is a text), the importing side's
    // user, year, number and agency, the origin of the file.
    const auto offerta = righe(
        QStringLiteral("SELECT DataOfferta, CLIENTE, IDCliente, RIFERIMENTO, ATTENZIONE, OPER, INCOPIAA, "
                       "ANNO, PROGR, LOCALITA, IDAGENZIA, ORIGINEUTENTE, ORIGINEANNO, ORIGINEPROGR, "
                       "ORIGINEFILE, ordine, totale, IDCOMPANY, Resa, IDRegione, VERSIONE, EXPORT, LOCKED, "
                       "BLOBNAME, RIFERIMENTOSPV FROM OFFERTE WHERE IDOFFER = 101"));
    ASSERT_EQ(offerta.size(), 1u);
    // Three sources meet in this row. OPER, ANNO, PROGR and IDAGENZIA come from the importing side
    // (tecnico, 2031, 33, 44). The origin columns take the file's USER tag, ANNO and PROGR
    // (mrossi-7, 2019, 12) instead of the older origin the file carries (anna-5, 2018, 4). The
    // other values are the file's own, with a doubled quote read as one, so 'x'')...' is stored as
    // x')...
    const QVariantList atteso = {QStringLiteral("2019-12-31"),
                                 QStringLiteral("Rossi, Bianchi & C."),
                                 5,
                                 QStringLiteral("Rif. 7"),
                                 QStringLiteral("Ing. Verdi"),
                                 QStringLiteral("tecnico"),
                                 QStringLiteral("x'); DROP TABLE OFFERTE; --"),
                                 2031,
                                 33,
                                 QStringLiteral("Milano"),
                                 44,
                                 QStringLiteral("mrossi-7"),
                                 2019,
                                 12,
                                 file,
                                 QStringLiteral("ORD, 1"),
                                 1234.5678,
                                 72,
                                 1,
                                 4,
                                 2,
                                 -1,
                                 -1,
                                 QVariant(),
                                 QStringLiteral("SPV")};
    ASSERT_EQ(offerta[0].size(), atteso.size());
    for (qsizetype i = 0; i < atteso.size(); ++i)
        EXPECT_EQ(offerta[0][i].toString(), atteso[i].toString())
            << "column " << i << ": " << offerta[0][i].toString().toStdString();
    // The loop compares texts, and a NULL and an empty text both read as an empty string there.
    // Column 23, BLOBNAME, therefore needs its own check.
    EXPECT_TRUE(offerta[0][23].isNull());

    // The unit rows hang on the new offer; texts over two lines, memos with a
    // quote at a line end, full-precision doubles and NULLs come back as
    // they were.
    const auto unita =
        righe(QStringLiteral("SELECT IDOFFERRIGHE, IDOffer, IDMacchina, VALIDITA, RIFERIMENTO, sigla, "
                             "Velgas, PERCFILTRO, TEMPESTESTERNA, NOTE, GARANZIA FROM OFFERTE_RIGHE "
                             "WHERE IDOffer = 101 ORDER BY IDOFFERRIGHE"));
    ASSERT_EQ(unita.size(), 2u);
    // Units 57 and 58 take the two keys after the counter's 200, in file order.
    EXPECT_EQ(unita[0][0].toInt(), 201);
    EXPECT_EQ(unita[1][0].toInt(), 202);
    EXPECT_EQ(unita[0][2].toInt(), 12);
    EXPECT_EQ(unita[0][3].toString(), QStringLiteral("30 giorni\ndalla data"));
    EXPECT_EQ(unita[0][4].toString(), QStringLiteral("UTA 1, piano terra"));
    EXPECT_EQ(unita[0][5].toString(), QStringLiteral("100"));
    // Compared without a tolerance on purpose: all 16 digits must survive the way from text to
    // double and into the column, and a rounding to fewer decimals would fail here.
    EXPECT_EQ(unita[0][6].toDouble(), 2.123456789012345);
    EXPECT_EQ(unita[0][7].toDouble(), 0.1);
    EXPECT_TRUE(unita[0][8].isNull());
    // The memo ends in three quotes in the file: the first two stand for one quote that belongs to
    // the text, and the third closes it.
    EXPECT_EQ(unita[0][9].toString(), QStringLiteral("Nota: l'unità\nva in copertura'"));
    EXPECT_EQ(unita[0][10].toString(), QStringLiteral("Due anni"));
    // The second unit has no memo block in the file, so its column must be NULL and must not
    // repeat the first unit's note.
    EXPECT_TRUE(unita[1][9].isNull());

    // Sections in file order under consecutive keys: the multizone's coils
    // follow it.
    const auto sezioni =
        righe(QStringLiteral("SELECT IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, MoveOnTop "
                             "FROM OFFERTA_SEZIONI WHERE IDSezOfferta > 500 ORDER BY IDSezOfferta"));
    // The file's sections 57, 302 and 303 become 501 to 503 under unit 201, and 320 to 324 become
    // 504 to 508 under unit 202. The columns are new key, unit key, IDSezione, Posizione, Crea and
    // MoveOnTop.
    const std::vector<std::array<int, 6>> sezioniAttese = {
        {501, 201, 10, 0, 0, 0}, {502, 201, 1, 1, 0, 0}, {503, 201, 21, 2, 0, 1}, {504, 202, 15, 0, 0, 0},
        {505, 202, 2, 0, 1, 0},  {506, 202, 2, 0, 1, 0}, {507, 202, 2, 0, 1, 0},  {508, 202, 2, 0, 1, 0}};
    ASSERT_EQ(sezioni.size(), sezioniAttese.size());
    for (size_t i = 0; i < sezioni.size(); ++i)
        for (size_t c = 0; c < 6; ++c)
            EXPECT_EQ(sezioni[i][qsizetype(c)].toInt(), sezioniAttese[i][c])
                << "section " << i << " column " << c;
    EXPECT_EQ(cella(QStringLiteral("SELECT IDOFFERRIGHE || ',' || IDSEZOFFERTA FROM SEZIONE_MULTIZONA")),
              "202,504");

    // Section keys and unit keys each by their own map: the glossary's
    // IDSEZOFFERTA holds the unit row (201), never section 57's new key (501).
    const auto glossario =
        righe(QStringLiteral("SELECT IDSEZOFFERTA, DESCR, PREZZO, GLOSSARIO, SCONTO, NUMERO FROM "
                             "[OFFERTE GLOSSARIO] ORDER BY IDGLOSSARIO"));
    ASSERT_EQ(glossario.size(), 2u);
    EXPECT_EQ(glossario[0][0].toInt(), 201);
    EXPECT_EQ(glossario[1][0].toInt(), 201);
    EXPECT_EQ(glossario[0][2].toDouble(), 12.75);
    EXPECT_EQ(glossario[0][3].toString(), QStringLiteral("Testo del glossario"));
    // An empty memo in the file must stay an empty text, while the NULL given for SCONTO in the
    // same row must stay NULL.
    EXPECT_FALSE(glossario[1][3].isNull()) << "an empty memo stays empty, not NULL";
    EXPECT_EQ(glossario[1][3].toString(), QString());
    EXPECT_TRUE(glossario[1][4].isNull());
    const auto accessori =
        righe(QStringLiteral("SELECT IDSezOfferta, IDOfferRighe, IDAccessorio, QtyAccessorio FROM "
                             "SEZIONE_ACCESSORI ORDER BY IDSezAccessorio"));
    ASSERT_EQ(accessori.size(), 2u);
    // This row's -302 points to section 302, which was stored as 502.
    EXPECT_EQ(accessori[0][0].toInt(), 502);
    EXPECT_EQ(accessori[0][1].toInt(), 201);
    EXPECT_EQ(accessori[0][2].toInt(), 10);
    EXPECT_EQ(accessori[0][3].toDouble(), 2.5);
    // The same number goes two ways in one row: the file has -57,-57, and the first, a section
    // link, becomes 501 while the second, a unit link, becomes 201. A single map for both kinds of
    // key would give the same value twice.
    EXPECT_EQ(accessori[1][0].toInt(), 501);
    EXPECT_EQ(accessori[1][1].toInt(), 201);
    EXPECT_EQ(cella(QStringLiteral("SELECT IDOFFERRIGHE || ',' || IDSEZOFFERTA FROM SEZIONE_VENTILATORI")),
              "201,503");
    // Despite its name, IDOFFERTA in this table links to the unit row: -57 becomes 201, not the
    // offer's key 101.
    EXPECT_EQ(cella(QStringLiteral("SELECT DESCR || ',' || PREZZO || ',' || IDOFFERTA FROM EXTRA_PREZZI")),
              "Trasporto,350.25,201");
    EXPECT_EQ(cella(QStringLiteral("SELECT idofferrighe || ',' || POSIZIONE FROM EXTRA_GIUNZIONI")), "202,2");

    // No negative key is stored anywhere, and the offer already there is untouched.
    for (const char* sql :
         {"SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOffer < 0",
          "SELECT COUNT(*) FROM OFFERTA_SEZIONI WHERE IDOfferRighe < 0",
          "SELECT COUNT(*) FROM SEZIONE_ACCESSORI WHERE IDSezOfferta < 0 OR IDOfferRighe < 0",
          "SELECT COUNT(*) FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA < 0"})
        EXPECT_EQ(cella(QString::fromLatin1(sql)), "0") << sql;
    EXPECT_EQ(cella(QStringLiteral("SELECT CLIENTE || ANNO || PROGR FROM OFFERTE WHERE IDOFFER = 5")),
              "Esistente20301");
}

// The importing user and version in ORIGINEUTENTE: the exporting user
// trimmed with its quotes kept, the profile's version, -1 without one.
TEST_F(Import, OriginUserKeepsTheExportingUsersQuoteAndTakesTheProfileVersion) {
    // "mrossi--1" has two dashes because the separator is followed by the sign of -1. The case
    // with %1 in the name would show if the origin were built by putting the user into a text that
    // is then filled in further, since the marker would be replaced as well.
    struct Caso {
        const char* utente;
        bool profilo;
        const char* atteso;
    } casi[] = {{"O'Brien ", true, "O'Brien-7"},
                {"mrossi", false, "mrossi--1"},
                {" a,b;c ", true, "a,b;c-7"},
                {"a%1b", true, "a%1b-7"}};
    for (const Caso& c : casi) {
        // The settings are given at construction, so each case needs a new offer, which must then
        // be given the connection again.
        offer_ = std::make_unique<COffer>(c.profilo ? std::make_shared<Impostazioni>(7) : nullptr);
        offer_->SetDatabases(&cmd_, nullptr, nullptr);
        const QString testo = sostituisci(fixture(kFile), QStringLiteral("[USER = mrossi]"),
                                          QStringLiteral("[USER = %1]").arg(QString::fromUtf8(c.utente)));
        const Risultato r = importa(scrivi(testo));
        ASSERT_EQ(r.esito, 0) << c.utente;
        // The rows of the earlier cases stay in the database, so the query asks for the key this
        // import returned, not for a fixed one.
        EXPECT_EQ(cella(QStringLiteral("SELECT ORIGINEUTENTE FROM OFFERTE WHERE IDOFFER = ?"), {r.idNuovo}),
                  std::string(c.atteso));
    }
}

// The progress callback: the offer row, then each block of each unit with
// its line; false from it at any point stores nothing and says nothing.
TEST_F(Import, ProgressNamesEachBlockAndACancelStoresNothing) {
    std::vector<COffer::AvanzamentoImport> visti;
    ASSERT_EQ(importa(scrivi(fixture(kFile)),
                      [&](const COffer::AvanzamentoImport& a) {
                          visti.push_back(a);
                          return true;
                      })
                  .esito,
              0);
    // One call for the offer row, six for the blocks of the first unit and four for those of the
    // second make 11.
    ASSERT_EQ(visti.size(), 11u);
    auto come = [](const COffer::AvanzamentoImport& a) {
        return QStringLiteral("%1/%2 %3/%4 %5")
            .arg(a.unita)
            .arg(a.numeroUnita)
            .arg(a.blocco)
            .arg(a.numeroBlocchi)
            .arg(a.testo);
    };
    EXPECT_EQ(come(visti[0]), QStringLiteral("0/2 0/0 Importing OFFERTE..."));
    EXPECT_EQ(come(visti[1]), QStringLiteral("1/2 1/6 Macchina 1: tabella OFFERTE_RIGHE"));
    EXPECT_EQ(come(visti[4]), QStringLiteral("1/2 4/6 Macchina 1: tabella OFFERTE GLOSSARIO"));
    EXPECT_EQ(come(visti[10]), QStringLiteral("2/2 4/4 Macchina 2: tabella SEZIONE_MULTIZONA"));

    // Taken after the successful import above, so the state to be kept already holds that offer.
    const QStringList prima = istantanea();
    notes_->clear();
    // Call 0 is the offer row, 1 the first block of the first unit, 5 its fifth block and 10 the
    // last call of all. The later the cancel comes, the more rows there are to take back.
    for (size_t ferma : {size_t(0), size_t(1), size_t(5), size_t(10)}) {
        size_t chiamate = 0;
        // The callback returns false only on the call whose number is in ferma. With ferma 1 the
        // first call passes and the second refuses, which leaves chiamate at 2; a higher count
        // would mean that the import went on calling after the refusal.
        const Risultato r = importa(scrivi(fixture(kFile)),
                                    [&](const COffer::AvanzamentoImport&) { return chiamate++ != ferma; });
        EXPECT_EQ(r.esito, -1) << ferma;
        EXPECT_EQ(r.idNuovo, -1);
        EXPECT_EQ(chiamate, ferma + 1);
        EXPECT_EQ(istantanea(), prima) << "cancelled at call " << ferma;
    }
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
}

// What the older writer wrote still imports: its NULLs as zeros and empty
// texts (and #12-31-88# as a NULL date), its cut reals, its raw memos.
TEST_F(Import, AFileOfTheOlderWriterImports) {
    const Risultato r = importa(scrivi(fixture(kFileVecchio)));
    ASSERT_EQ(r.esito, 0) << messaggi().join(QLatin1Char('\n')).toStdString();
    const auto offerta =
        righe(QStringLiteral(
                  "SELECT DataOfferta, CLIENTE, IDCliente, totale, ORIGINEUTENTE, ORIGINEANNO, ORIGINEPROGR "
                  "FROM OFFERTE WHERE IDOFFER = ?"),
              {r.idNuovo});
    ASSERT_EQ(offerta.size(), 1u);
    // Only the date marker is turned back into NULL. The zeros below stay zeros, because a zero
    // that stood for NULL cannot be told from a real one.
    EXPECT_TRUE(offerta[0][0].isNull());
    EXPECT_EQ(offerta[0][1].toString(), QStringLiteral("Rossi, Bianchi"));
    EXPECT_EQ(offerta[0][2].toInt(), 0);
    EXPECT_EQ(offerta[0][3].toDouble(), 1234.5678);
    EXPECT_EQ(offerta[0][4].toString(), QStringLiteral("mrossi-7"));
    EXPECT_EQ(offerta[0][5].toInt(), 2019);
    EXPECT_EQ(offerta[0][6].toInt(), 12);
    const auto unita =
        righe(QStringLiteral("SELECT IDOffer, RIFERIMENTO, Velgas, TEMPESTESTERNA, NOTE FROM OFFERTE_RIGHE "
                             "WHERE IDOffer = ?"),
              {r.idNuovo});
    ASSERT_EQ(unita.size(), 1u);
    EXPECT_EQ(unita[0][1].toString(), QStringLiteral("UTA l'unità,\npiano terra"));
    // The older writer kept three decimals, so 2.123 is all that can come back.
    EXPECT_EQ(unita[0][2].toDouble(), 2.123);
    EXPECT_EQ(unita[0][3].toDouble(), 0.0);
    // The quote in l'unità is not doubled in this file, so a reader that closed the memo at the
    // first single quote would keep only "Nota: l". The empty line inside the memo must be kept
    // too.
    EXPECT_EQ(unita[0][4].toString(), QStringLiteral("Nota: l'unità\n\nva in copertura"));
    EXPECT_EQ(cella(QStringLiteral("SELECT DESCR || ',' || PREZZO || ',' || IDOFFERTA FROM EXTRA_PREZZI")),
              "Trasporto,350.25,201");
    EXPECT_EQ(cella(QStringLiteral("SELECT GLOSSARIO FROM [OFFERTE GLOSSARIO] WHERE IDSEZOFFERTA = 201")),
              "it's here");
}

// The older kinds of file (ID 012 to 015, any version): accepted in line 1
// with the line's company set on the insert; 012 keeps the origin the file
// carries, the others get the import's.
TEST_F(Import, OlderKindsTakeTheCompanyAndOnly012KeepsItsOrigin) {
    struct Caso {
        const char* id;
        const char* origine;
    } casi[] = {{"012", "anna-5"}, {"013", "mrossi-7"}, {"015", "mrossi-7"}};
    for (const Caso& c : casi) {
        QString testo = sostituisci(fixture(kFile), QStringLiteral("[ID = 72]\n[VERSION = 2]"),
                                    QStringLiteral("[ID = %1]\n[VERSION = 3.1]").arg(QLatin1String(c.id)));
        // With NULL in the file's IDCOMPANY, the 72 found afterwards can only have been set by the
        // import.
        testo = sostituisci(testo, QStringLiteral("1234.5678,72,"), QStringLiteral("1234.5678,NULL,"));
        const Risultato r = importa(scrivi(testo));
        ASSERT_EQ(r.esito, 0) << c.id << messaggi().join(QLatin1Char('\n')).toStdString();
        // For 012 the whole row reads "72,anna-5,2018,4", with the origin columns taken from the
        // file. For 013 and 015 it reads "72,mrossi-7,2019,12", built from the USER tag, the
        // settings' version and the file's own year and number.
        EXPECT_EQ(
            cella(QStringLiteral("SELECT IDCOMPANY || ',' || ORIGINEUTENTE || ',' || ORIGINEANNO || ',' || "
                                 "ORIGINEPROGR FROM OFFERTE WHERE IDOFFER = ?"),
                  {r.idNuovo}),
            std::string("72,") + c.origine + (qstrcmp(c.id, "012") == 0 ? ",2018,4" : ",2019,12"));
    }
}

// A file of the other product line is refused with that line's message.
TEST_F(Import, AFileOfTheOtherProductLineIsRefusedWithItsMessage) {
    struct Caso {
        int linea;
        const char* testata;
        int testo;
        const char* titolo;
    } casi[] = {{2, "[ID = 72]\n[VERSION = 2]", 60130, "Zan Jov"},
                {1, "[ID = 135]\n[VERSION = 2]", 60120, "Zan Vellit"},
                {1, "[ID = 999]\n[VERSION = 2]", 60120, "Zan Vellit"},
                {2, "[ID = 013]\n[VERSION = 1]", 60130, "Zan Jov"}};
    const QStringList prima = istantanea();
    for (const Caso& c : casi) {
        ASSERT_TRUE(SetLineaProdotto(c.linea));
        // Cleared for each case, so that the count of one message below belongs to this import
        // alone.
        notes_->clear();
        const QString testo = sostituisci(fixture(kFile), QStringLiteral("[ID = 72]\n[VERSION = 2]"),
                                          QString::fromUtf8(c.testata));
        EXPECT_EQ(importa(scrivi(testo)).esito, -1) << c.testata;
        const auto m = notes_->messages();
        ASSERT_EQ(m.size(), 1u) << c.testata;
        EXPECT_EQ(m[0].text, theTextTable.Text(c.testo));
        EXPECT_EQ(m[0].title, QString::fromUtf8(c.titolo));
        EXPECT_EQ(m[0].icon, MsgIcon::Warning);
        EXPECT_EQ(istantanea(), prima);
    }
    // The line's own file imports.
    ASSERT_TRUE(SetLineaProdotto(2));
    EXPECT_EQ(importa(scrivi(sostituisci(fixture(kFile), QStringLiteral("[ID = 72]"),
                                         QStringLiteral("[ID = 135]"))))
                  .esito,
              0);
}

// The bytes must be UTF-16LE (a byte-order mark is passed over), or strictly
// valid UTF-8.
TEST_F(Import, AFileInAWrongEncodingIsRefused) {
    const QString testo = fixture(kFile);
    auto codifica = [&](QStringConverter::Encoding e) {
        QStringEncoder enc(e);
        return QByteArray(enc(testo));
    };
    QByteArray utf8Rotto = testo.toUtf8();
    // The byte E0 opens a three-byte sequence in UTF-8, but the letter n follows where a
    // continuation byte is due, so the text is not valid UTF-8. The rest of the file stays
    // correct, which leaves this byte as the one reason to refuse it.
    utf8Rotto.replace(QByteArray("Milano"), QByteArray("Mil\xe0no"));
    const QByteArray utf16 = txp::CodificaUtf16(testo);
    // The lone surrogate is the byte pair 00 D8, U+D800 in little-endian order, followed by a line
    // feed instead of the second half. Its length of 4 is given explicitly because the bytes start
    // with a zero, where a QByteArray built from a plain C string would end.
    struct Caso {
        const char* nome;
        QByteArray byte;
    } casi[] = {
        {"UTF-16 big-endian", codifica(QStringConverter::Utf16BE)},
        {"an odd number of bytes", utf16.left(utf16.size() - 1)},
        {"Latin-1", codifica(QStringConverter::Latin1)},
        {"UTF-8 with a byte that is no character", utf8Rotto},
        {"UTF-16 with a lone surrogate", utf16 + QByteArray("\x00\xd8\x0a\x00", 4)},
        {"empty", QByteArray()},
    };
    const QStringList prima = istantanea();
    for (const Caso& c : casi) {
        notes_->clear();
        EXPECT_EQ(importa(scrivi(c.byte)).esito, -1) << c.nome;
        EXPECT_EQ(messaggi(), QStringList{theTextTable.Text(60060)}) << c.nome;
        EXPECT_EQ(istantanea(), prima) << c.nome;
    }
    // A file larger than any offer is refused unread (a sparse file: no disk
    // space is taken).
    {
        const QString grande = path("grande.txp");
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The file starts with a complete valid text and is then stretched past the limit by two
        // bytes, a whole UTF-16 unit, so that the size is not refused merely for one stray byte.
        ASSERT_TRUE(f.write(utf16) == utf16.size() && f.resize(txp::kDimensioneMassimaFile + 2));
        // Closed before the import, so that what was written has reached the file when it is
        // opened again.
        f.close();
        notes_->clear();
        EXPECT_EQ(importa(grande).esito, -1);
        EXPECT_EQ(messaggi(), QStringList{theTextTable.Text(60060)});
        EXPECT_EQ(istantanea(), prima);
    }
    // A file that is not there, likewise.
    notes_->clear();
    EXPECT_EQ(importa(path("nessuno.txp")).esito, -1);
    EXPECT_EQ(messaggi(), QStringList{theTextTable.Text(60060)});
    // A byte-order mark before the text is passed over.
    ASSERT_EQ(importa(scrivi(QByteArray("\xff\xfe", 2) + utf16)).esito, 0);
    // The second reading takes valid UTF-8.
    const Risultato r = importa(scrivi(testo.toUtf8()));
    ASSERT_EQ(r.esito, 0);
    // The second unit has no note, so the condition on NOTE picks the first unit's row whatever
    // order the rows come in. The accented letter shows that the bytes were decoded as UTF-8.
    EXPECT_EQ(cella(QStringLiteral("SELECT NOTE FROM OFFERTE_RIGHE WHERE IDOffer = ? AND NOTE IS NOT NULL"),
                    {r.idNuovo}),
              "Nota: l'unità\nva in copertura'");
}

// Files out of the format, or whose names and values the schema refuses:
// "Not a valid file" with the reason, and nothing stored.
TEST_F(Import, HostileFilesAreRefusedAndNothingIsStored) {
    // Each case changes the valid kFile in one piece, or two, so the refusal can be laid to that
    // change. The piece must occur once in the file: the column list IDOFFERRIGHE,IDSEZOFFERTA
    // also stands in the multizone block, and for this reason those cases include the line
    // [IDVALUE = 5] after it. Two cases need a second piece, because a column added to or taken
    // from the list without its values would already fail on the number of values.
    struct Caso {
        const char* nome;
        const char* da;
        const char* a;
        const char* da2 = nullptr; // a second piece replaced, where the case needs one
        // Read only when da2 is set.
        const char* a2 = nullptr;
    } casi[] = {
        {"a table outside the list", "[TABLE = SEZIONE_VENTILATORI]", "[TABLE = SEZIONE_IGNOTA]"},
        {"a table of the database outside the list", "[TABLE = SEZIONE_VENTILATORI]",
         "[TABLE = OFFERTA_PANNELLI]"},
        {"a second block of a table", "[TABLE = SEZIONE_VENTILATORI]", "[TABLE = SEZIONE_ACCESSORI]"},
        {"an unknown column", "IDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]",
         "IDOFFERRIGHE,NONESISTE\n[IDVALUE = 5]"},
        {"a quoted column name", "IDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]",
         "IDOFFERRIGHE,\"IDSEZOFFERTA\"\n[IDVALUE = 5]"},
        {"a column name with SQL", "IDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]",
         "IDOFFERRIGHE,IDSEZOFFERTA) SELECT 1,2;--\n[IDVALUE = 5]"},
        {"a column listed twice", "IDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]\n-57,-303",
         "IDOFFERRIGHE,IDSEZOFFERTA,idsezofferta\n[IDVALUE = 5]\n-57,-303,-303"},
        {"the key column in the list", "IDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]\n-57,-303",
         "ID,IDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]\n5,-57,-303"},
        {"the offer's key column in the list", "[IDVALUE = 41]\n#12-31-2019#",
         "[IDVALUE = 41]\n41,#12-31-2019#", "1\nDataOfferta,", "1\nIDOFFER,DataOfferta,"},
        {"a memo into the key column", "[MEMO=GLOSSARIO]\n'Testo", "[MEMO=IDGLOSSARIO]\n'Testo"},
        {"a memo into a number column", "[MEMO=GARANZIA]", "[MEMO=Base]"},
        {"a memo into an unknown column", "[MEMO=GLOSSARIO]\n'Testo", "[MEMO=NESSUNA]\n'Testo"},
        {"a memo of a listed column", "[MEMO=GARANZIA]", "[MEMO=VALIDITA]"},
        {"a memo block without its memo", "[MEMO=GLOSSARIO]\n''", "[MEMO=GLOSSARIO]\nvuoto"},
        {"no IDFIELD line for a table with a key", "[TABLE = SEZIONE_VENTILATORI]\n[IDFIELD = ID]\n",
         "[TABLE = SEZIONE_VENTILATORI]\n"},
        {"no IDFIELD line for the offer", "[TABLE = OFFERTE]\n[IDFIELD = IDOFFER]\n", "[TABLE = OFFERTE]\n"},
        {"an IDFIELD line for a table without a key", "[TABLE = EXTRA_PREZZI]\n",
         "[TABLE = EXTRA_PREZZI]\n[IDFIELD = DESCR]\n"},
        {"IDFIELD naming another column", "[IDFIELD = ID]\n1\nIDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]",
         "[IDFIELD = IDSEZOFFERTA]\n1\nIDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]"},
        {"a bare word", "-57,-303", "-57,DROP"},
        {"an expression", "-57,-303", "-57,-303+1"},
        {"an exponent", "-302,-57,10,11,2.5", "-302,-57,10,11,2.5e0"},
        {"a date that does not exist", "#12-31-2019#", "#02-30-2019#"},
        {"a date with a time", "#12-31-2019#", "#12-31-2019 10:00#"},
        {"a number into a date", "#12-31-2019#", "20191231"},
        {"a text into a number column", "-57,10,0,0,0,0,0", "-57,'10',0,0,0,0,0"},
        {"a number into a text column", "'Trasporto',350.25", "12,350.25"},
        {"a fraction into a whole number", "-58,2\n", "-58,2.5\n"},
        {"a currency out of range", "'Trasporto',350.25", "'Trasporto',9223372036854775807.0"},
        {"a memo left open", "'Due anni'", "'Due anni"},
        {"a text left open", "'Trasporto',350.25", "'Trasporto,350.25"},
        {"fewer values than columns", "-57,-303", "-57"},
        {"more values than columns", "-57,-303", "-57,-303,1"},
        {"a positive key", "-57,-303", "57,-303"},
        {"a zero key (the older NULL)", "-57,-303", "0,-303"},
        {"a NULL key", "-57,-303", "NULL,-303"},
        {"the smallest whole number as a key", "-57,-303", "-57,-9223372036854775808"},
        {"a dangling section key", "-57,-303", "-57,-999"},
        {"a section key of the other unit", "-58,-320", "-58,-302"},
        {"a unit key of the other unit", "-58,-320", "-57,-320"},
        {"a unit row on another offer", "12,-41,", "12,-40,"},
        {"a section named before its row", "-302,-57,10,11,2.5", "-320,-57,10,11,2.5"},
        {"a row without its link column", "IDOFFERRIGHE,IDSEZOFFERTA\n[IDVALUE = 5]\n-57,-303",
         "IDSEZOFFERTA\n[IDVALUE = 5]\n-303"},
        {"a row without its section link",
         "IDSezOfferta,IDOfferRighe,IDAccessorio,IDValAccessorio,QtyAccessorio",
         "IDOfferRighe,IDAccessorio,IDValAccessorio,QtyAccessorio",
         "-302,-57,10,11,2.5\n[IDVALUE = 701]\n-57,-57,20,21,1\n",
         "-57,10,11,2.5\n[IDVALUE = 701]\n-57,20,21,1\n"},
        {"a unit row that is not its MACCHINA's", "[MACCHINA = 58]", "[MACCHINA = 59]"},
        {"a section key used twice", "[IDVALUE = 320]", "[IDVALUE = 302]"},
        {"a unit without its unit row first",
         "[MACCHINA = 58]\n[TABLE = OFFERTE_RIGHE]\n[IDFIELD = "
         "IDOFFERRIGHE]\n1\nIDMacchina,IDOffer,RIFERIMENTO,"
         "Portata\n[IDVALUE = 58]\n13,-41,'UTA 2',8000\n",
         "[MACCHINA = 58]\n"},
        {"more rows than the count", "[TABLE = OFFERTE GLOSSARIO]\n[IDFIELD = IDGLOSSARIO]\n2",
         "[TABLE = OFFERTE GLOSSARIO]\n[IDFIELD = IDGLOSSARIO]\n1"},
        {"fewer rows than the count", "[TABLE = EXTRA_PREZZI]\n1", "[TABLE = EXTRA_PREZZI]\n2"},
        {"a row count that is no number", "[TABLE = EXTRA_PREZZI]\n1", "[TABLE = EXTRA_PREZZI]\nuno"},
        {"an IDVALUE that is no number", "[IDVALUE = 5]", "[IDVALUE = 5x]"},
        {"a unit key that is not positive", "[MACCHINA = 58]", "[MACCHINA = -58]"},
        {"no USER tag", "[USER = mrossi]", "[UTENTE = mrossi]"},
        {"a BLOBNAME with a folder", "-1,-1,NULL,'SPV'", "-1,-1,'..\\..\\x.zip','SPV'"},
        {"an empty line between the units", "[MACCHINA = 58]", "\n[MACCHINA = 58]"},
        {"text after the end", "-58,-320\n", "-58,-320\n\n[MACCHINA = 59]\n"},
    };
    // One snapshot serves all the cases, since none of them may change the database; a row left
    // behind by one would also fail those after it.
    const QStringList prima = istantanea();
    // The key cases rest on one rule: a link is written as the negative of a key whose row came
    // earlier in the same unit. So 57, 0 and NULL are no links, -999 names no row, -302 under unit
    // 58 names a section of the other unit, and -320 under unit 57 names one not yet read. The
    // smallest whole number is tried because its sign cannot be turned without overflow.
    for (const Caso& c : casi) {
        notes_->clear();
        QString testo = sostituisci(fixture(kFile), QString::fromUtf8(c.da), QString::fromUtf8(c.a));
        if (c.da2) testo = sostituisci(testo, QString::fromUtf8(c.da2), QString::fromUtf8(c.a2));
        EXPECT_EQ(importa(scrivi(testo)).esito, -1) << c.nome;
        const QStringList m = messaggi();
        ASSERT_EQ(m.size(), 1) << c.nome << ": " << m.join(QLatin1Char('\n')).toStdString();
        // The message must go on with a line number, which shows that the reader refused the file
        // at a known place and not through a general failure.
        EXPECT_TRUE(m[0].startsWith(QStringLiteral("Not a valid file\nline ")))
            << c.nome << ": " << m[0].toStdString();
        EXPECT_EQ(istantanea(), prima) << c.nome;
    }
    // A version other than "2" with the current company id is no file of any kind.
    notes_->clear();
    // This header fits neither the current format nor an older kind, so the answer is the general
    // message, without the line number that the cases above get.
    EXPECT_EQ(importa(scrivi(sostituisci(fixture(kFile), QStringLiteral("[VERSION = 2]"),
                                         QStringLiteral("[VERSION = N.A.]"))))
                  .esito,
              -1);
    EXPECT_EQ(messaggi(), QStringList{theTextTable.Text(60060)});
    EXPECT_EQ(istantanea(), prima);
}

// A file cut anywhere inside a block, or before its first unit is whole, is
// refused.
TEST_F(Import, ATruncatedFileIsRefused) {
    // The cuts go from the header to the middle of a block. None falls at the end of a finished
    // block of a unit, where the remaining text could still be well formed.
    const QString testo = fixture(kFile);
    struct Caso {
        const char* nome;
        const char* dopo; // cut right after this piece
    } casi[] = {
        {"in the header", "[VERSION = 2]\n"},
        {"before the first unit", "'SPV'\n"},
        {"after the first unit's tag", "[MACCHINA = 57]\n"},
        {"inside a text of a values line", "'30 giorni\n"},
        {"inside a memo", "'Nota: l''unità\n"},
        {"between the rows of a block", "-57,1,1,0,0,0,0\n"},
        {"after a row's IDVALUE", "[IDVALUE = 303]\n"},
        {"after a column list", "IDSezOfferta,IDOfferRighe,IDAccessorio,IDValAccessorio,QtyAccessorio\n"},
        {"after a memo tag", "[MEMO=GARANZIA]\n"},
    };
    const QStringList prima = istantanea();
    for (const Caso& c : casi) {
        notes_->clear();
        const QString dopo = QString::fromUtf8(c.dopo);
        // A piece that occurred twice would cut at its first place, perhaps not the one the case
        // names, and a missing one would give a wrong length.
        ASSERT_EQ(testo.count(dopo), 1) << c.nome;
        // The piece itself is kept. With "-57,1,1,0,0,0,0" and its line end, the file stops after
        // the second of the three section rows announced by the block.
        EXPECT_EQ(importa(scrivi(testo.left(testo.indexOf(dopo) + dopo.size()))).esito, -1) << c.nome;
        const QStringList m = messaggi();
        ASSERT_EQ(m.size(), 1) << c.nome;
        EXPECT_TRUE(m[0].startsWith(QStringLiteral("Not a valid file")))
            << c.nome << ": " << m[0].toStdString();
        EXPECT_EQ(istantanea(), prima) << c.nome;
    }
}

// A row the database refuses (here by a trigger) rolls every row of the
// file back, the offer row included.
TEST_F(Import, ARowTheDatabaseRefusesRollsEverythingBack) {
    struct Caso {
        // The cases stop the import at different depths: at the last table of the file, at a
        // section of the second unit (kind 15) when the first unit is already in, and at the offer
        // row itself, which has its own message. RAISE(IGNORE) is the odd one: SQLite skips the
        // row and reports no error, so the import has to notice that nothing was inserted.
        const char* nome;
        const char* trigger;
        const char* atteso;
    } casi[] = {
        {"an error on the last row",
         "CREATE TRIGGER no BEFORE INSERT ON SEZIONE_MULTIZONA BEGIN SELECT RAISE(ABORT, 'no'); END",
         "Operazione non riuscita. Errore N°0"},
        {"a row quietly left out",
         "CREATE TRIGGER no BEFORE INSERT ON EXTRA_GIUNZIONI BEGIN SELECT RAISE(IGNORE); END",
         "Operazione non riuscita. Errore N°0"},
        {"a refused section row",
         "CREATE TRIGGER no BEFORE INSERT ON OFFERTA_SEZIONI WHEN NEW.IDSezione = 15 BEGIN "
         "SELECT RAISE(ABORT, 'no'); END",
         "Operazione non riuscita. Errore N°0"},
        {"a refused offer row",
         "CREATE TRIGGER no BEFORE INSERT ON OFFERTE BEGIN SELECT RAISE(ABORT, 'no'); END",
         "Not a valid file"},
    };
    for (const Caso& c : casi) {
        {
            // The trigger is made over a separate connection whose scope ends before the import
            // starts, so the two do not hold the file together.
            db::Database db;
            ASSERT_TRUE(db.open(path("offerte.mdb"), db::Access::ReadWrite));
            ASSERT_TRUE(db.exec(QString::fromUtf8(c.trigger)));
        }
        // Taken once the trigger is in place, so that the comparison covers the import alone.
        const QStringList prima = istantanea();
        notes_->clear();
        EXPECT_EQ(importa(scrivi(fixture(kFile))).esito, -1) << c.nome;
        EXPECT_EQ(istantanea(), prima) << c.nome;
        ASSERT_FALSE(messaggi().isEmpty());
        // Only the last message is compared, since a failure may show more than one.
        EXPECT_EQ(messaggi().back(), QString::fromUtf8(c.atteso)) << c.nome;
        // A transaction left open would keep its lock on the file, and the DROP TRIGGER over the
        // other connection just below would then fail.
        EXPECT_EQ(cmd_.Session().transactionDepth(), 0);
        db::Database db;
        ASSERT_TRUE(db.open(path("offerte.mdb"), db::Access::ReadWrite));
        // All the triggers share the name "no", so each must go before the next case can create
        // its own, and the last one before the closing import.
        ASSERT_TRUE(db.exec(QStringLiteral("DROP TRIGGER no")));
    }
    // The same connection imports the file afterwards.
    EXPECT_EQ(importa(scrivi(fixture(kFile))).esito, 0);
}

// An offers database that declares the offer date and the unit notes plain
// TEXT (as older ones do) takes the file as it is: the values are typed by
// the tables' descriptions (the date was refused as not a text).
TEST_F(Import, DeclarationsThatLagBehindTheDescriptionsTakeTheFile) {
    QString schema = QString::fromUtf8(zantest::readAll(zantest::source("data/db/offerte.schema.sql")));
    for (const char* colonna : {"DataOfferta", "NOTE"}) {
        // The expression accepts either type word, and the count must be 1: if the schema stopped
        // declaring these columns so, the replacement would do nothing and the test would no
        // longer try a plain TEXT column.
        const QRegularExpression dichiarata(
            QStringLiteral("(\"%1\"\\s+)(DATE|MEMO) TEXT").arg(QLatin1String(colonna)));
        ASSERT_EQ(schema.count(dichiarata), 1) << colonna;
        // Keeps the name and its spaces and drops the type word, so "NOTE" MEMO TEXT becomes
        // "NOTE" TEXT.
        schema.replace(dichiarata, QStringLiteral("\\1TEXT"));
    }
    {
        db::Database db;
        ASSERT_TRUE(db.open(path("vecchio.mdb"), db::Access::Create));
        ASSERT_TRUE(db.execScript(schema));
    }
    CDataSource ds{QStringLiteral("dsOfferteVecchio"), QStringLiteral("offerte.mdb"), db::Access::ReadWrite};
    CDBOfferte cmd;
    ASSERT_TRUE(OpenDataSource(path("vecchio.mdb"), ds, {}, {}));
    ASSERT_TRUE(cmd.OpenConnection(ds));
    int vecchia = 0, nuova = 0;
    // The connection passed here is used in place of the one offer_ got in SetUp, so the rows go
    // into vecchio.mdb.
    ASSERT_EQ(offer_->ImportOfferta(scrivi(fixture(kFile)), vecchia, nuova, 33, 44, &cmd), 0)
        << messaggi().join(QLatin1Char('\n')).toStdString();
    // The join gives one row for each of the two units, and the condition on NOTE leaves the
    // first. The query runs on the importing connection itself, because lettore opens the other
    // database.
    db::Statement st = cmd.Session().prepare(
        QStringLiteral("SELECT DataOfferta, NOTE FROM OFFERTE JOIN OFFERTE_RIGHE USING (IDOFFER) "
                       "WHERE IDOFFER = ? AND NOTE IS NOT NULL"));
    st.bindAll({nuova});
    ASSERT_TRUE(st.next());
    EXPECT_EQ(st.toText(1), QStringLiteral("2019-12-31"));
    EXPECT_EQ(st.toText(2), QStringLiteral("Nota: l'unità\nva in copertura'"));
    ds.Close();
}

// While ImportSilenzioso is set no message is shown, on success or failure;
// the reset clears it.
TEST_F(Import, ASilentImportShowsNoMessageAndTheResetClearsTheFlag) {
    // The flag is not used up by an import: it is set once and must hold through a success, a
    // refused key and a file that does not exist.
    offer_->ImportSilenzioso = true;
    EXPECT_EQ(importa(scrivi(fixture(kFile))).esito, 0);
    EXPECT_EQ(
        importa(scrivi(sostituisci(fixture(kFile), QStringLiteral("-57,-303"), QStringLiteral("57,-303"))))
            .esito,
        -1);
    EXPECT_EQ(importa(path("nessuno.txp")).esito, -1);
    EXPECT_TRUE(messaggi().isEmpty()) << messaggi().join(QLatin1Char('\n')).toStdString();
    offer_->InitMacchina(false);
    EXPECT_FALSE(offer_->ImportSilenzioso);
}

// Without an offers connection nothing can be imported.
TEST_F(Import, WithoutAConnectionTheImportFails) {
    // No SetDatabases call is made on this offer. The file itself is valid, so the missing
    // connection is the one thing that can stop the import.
    COffer senza;
    int vecchia = 0, nuova = 0;
    EXPECT_EQ(senza.ImportOfferta(scrivi(fixture(kFile)), vecchia, nuova, 1, 1), -1);
    // nuova starts at 0, so the -1 is written by the import even when it stops this early.
    EXPECT_EQ(nuova, -1);
}

// The header alone: what each ID and VERSION says to each product line.
TEST(ImportHeader, EachIdAndVersionAgainstEachLine) {
    using txp::Intestazione;
    struct Caso {
        const char* testata;
        Intestazione linea1, linea2;
    } casi[] = {
        {"[ID = 72]\n[VERSION = 2]\n", Intestazione::Corrente, Intestazione::AltraLinea},
        {"[ID = 135]\n[VERSION =  2 ]\n", Intestazione::AltraLinea, Intestazione::Corrente},
        {"[ID = x]\n[VERSION = 2]\n", Intestazione::AltraLinea, Intestazione::AltraLinea},
        {"[ID = 012]\n[VERSION = N.A.]\n", Intestazione::Vecchia, Intestazione::AltraLinea},
        {"[ID = 015]\n[VERSION = 1]\n", Intestazione::Vecchia, Intestazione::AltraLinea},
        {"[ID = 016]\n[VERSION = 1]\n", Intestazione::Illeggibile, Intestazione::Illeggibile},
        {"[ID = 72]\n[VERSION = N.A.]\n", Intestazione::Illeggibile, Intestazione::Illeggibile},
        {"[ID = ]\n[VERSION = 2]\n", Intestazione::Illeggibile, Intestazione::Illeggibile},
        {"[ID = 72]\n", Intestazione::Illeggibile, Intestazione::Illeggibile},
        {"ID = 72\n[VERSION = 2]\n", Intestazione::Illeggibile, Intestazione::Illeggibile},
        {"[VERSION = 2]\n[ID = 72]\n", Intestazione::Illeggibile, Intestazione::Illeggibile},
    };
    for (const Caso& c : casi) {
        const QString t = QString::fromUtf8(c.testata);
        // The line is passed as an argument, so this test needs neither the shared product line
        // nor a database.
        EXPECT_EQ(txp::ControllaIntestazione(t, 1), c.linea1) << c.testata;
        EXPECT_EQ(txp::ControllaIntestazione(t, 2), c.linea2) << c.testata;
    }
}
