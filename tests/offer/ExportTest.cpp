// The offer transfer file writer: the file's layout and order, the literal
// of every kind of value, link keys negated, memos per row and whole, the
// ZIP form, the file's name and folder by product line, and that a failure
// or a cancel leaves no partial file and keeps an older one.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferExport.h"
#include "offer/OfferSettings.h"
#include "offer/TransferFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "platform/zip/Zip.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace zan;

// Texts in failure messages as themselves.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// ---- Reading the written file back (the tests' own small reader) -----------------

struct RigaFile {
    qint64 idValue = 0;
    QStringList letterali;                         // the values line split into its literals, as written
    std::vector<std::pair<QString, QString>> memo; // column, text read back
};

struct Blocco {
    QString tabella;
    bool haIdField = false;
    QString idField;
    int conteggio = -1;
    QStringList colonne;
    std::vector<RigaFile> righe;
    const RigaFile* riga(qint64 id) const {
        for (const RigaFile& r : righe)
            if (r.idValue == id) return &r;
        return nullptr;
    }
};

struct Unita {
    qint64 macchina = 0;
    std::vector<Blocco> blocchi;
    const Blocco* blocco(const QString& tabella) const {
        for (const Blocco& b : blocchi)
            if (b.tabella == tabella) return &b;
        return nullptr;
    }
};

struct FileLetto {
    QStringList intestazione;
    Blocco offerta;
    std::vector<Unita> unita;
    const Unita* perChiave(qint64 k) const {
        for (const Unita& u : unita)
            if (u.macchina == k) return &u;
        return nullptr;
    }
};

// Splits a values text at the commas outside quotes; each piece is one
// literal as written.
QStringList spezza(const QString& testo) {
    QStringList out;
    QString corrente;
    bool inTesto = false;
    for (QChar c : testo) {
        if (c == u'\'') inTesto = !inTesto;
        if (c == u',' && !inTesto) {
            out << corrente;
            corrente.clear();
        } else {
            corrente += c;
        }
    }
    out << corrente;
    return out;
}

::testing::AssertionResult leggiTag(txp::LettoreRighe& l, const char* chiave, QString* valore) {
    QString riga;
    if (!l.Leggi(riga)) return ::testing::AssertionFailure() << "end of file, expected " << chiave;
    const auto tag = txp::LeggiTag(riga);
    if (!tag || tag->chiave != QLatin1String(chiave))
        return ::testing::AssertionFailure()
               << "line " << l.NumeroRiga() << " \"" << riga.toStdString() << "\", expected " << chiave;
    if (valore) *valore = tag->valore;
    return ::testing::AssertionSuccess();
}

bool isTag(const QString& riga, const char* chiave) {
    const auto tag = txp::LeggiTag(riga);
    return tag && tag->chiave == QLatin1String(chiave);
}

::testing::AssertionResult leggiBlocco(txp::LettoreRighe& l, const QString& tabella, Blocco& b) {
    b = Blocco{};
    b.tabella = tabella;
    QString riga;
    if (isTag(l.Guarda(), "IDFIELD")) {
        b.haIdField = true;
        leggiTag(l, "IDFIELD", &b.idField);
    }
    if (!l.Leggi(riga)) return ::testing::AssertionFailure() << tabella.toStdString() << ": no row count";
    bool ok = false;
    b.conteggio = riga.toInt(&ok);
    if (!ok)
        return ::testing::AssertionFailure() << tabella.toStdString() << ": row count " << riga.toStdString();
    if (!l.Leggi(riga)) return ::testing::AssertionFailure() << tabella.toStdString() << ": no column list";
    b.colonne = riga.split(u',');
    for (int k = 0; k < b.conteggio; ++k) {
        RigaFile r;
        QString id;
        if (auto esito = leggiTag(l, "IDVALUE", &id); !esito) return esito;
        r.idValue = id.toLongLong();
        QString valori;
        if (!l.LeggiValoriRiga(valori))
            return ::testing::AssertionFailure() << tabella.toStdString() << ": no values line";
        std::vector<txp::Valore> letti;
        QString errore;
        if (!txp::LeggiValori(valori, letti, &errore))
            return ::testing::AssertionFailure()
                   << tabella.toStdString() << ": " << errore.toStdString() << " in " << valori.toStdString();
        r.letterali = spezza(valori);
        if (r.letterali.size() != b.colonne.size() || letti.size() != std::size_t(b.colonne.size()))
            return ::testing::AssertionFailure() << tabella.toStdString() << ": " << r.letterali.size()
                                                 << " values for " << b.colonne.size() << " columns";
        while (isTag(l.Guarda(), "MEMO")) {
            QString colonna;
            l.Leggi(riga);
            colonna = txp::LeggiTag(riga)->valore;
            const auto memo = l.LeggiMemo();
            if (!memo) return ::testing::AssertionFailure() << tabella.toStdString() << ": unreadable memo";
            r.memo.emplace_back(colonna, *memo);
        }
        b.righe.push_back(std::move(r));
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult leggiFile(const QByteArray& byte, FileLetto& f) {
    const auto testo = txp::DecodificaUtf16(byte);
    if (!testo) return ::testing::AssertionFailure() << "not UTF-16LE text";
    if (testo->startsWith(QChar(0xFEFF))) return ::testing::AssertionFailure() << "a byte-order mark";
    if (!testo->endsWith(u'\n')) return ::testing::AssertionFailure() << "the last line has no line feed";
    txp::LettoreRighe l(*testo);
    QString v;
    for (const char* k : {"ID", "VERSION", "USER"}) {
        if (auto esito = leggiTag(l, k, &v); !esito) return esito;
        f.intestazione << v;
    }
    if (auto esito = leggiTag(l, "TABLE", &v); !esito) return esito;
    if (v != QLatin1String("OFFERTE"))
        return ::testing::AssertionFailure() << "first table " << v.toStdString();
    if (auto esito = leggiBlocco(l, v, f.offerta); !esito) return esito;
    while (!l.Fine()) {
        Unita u;
        if (auto esito = leggiTag(l, "MACCHINA", &v); !esito) return esito;
        u.macchina = v.toLongLong();
        while (isTag(l.Guarda(), "TABLE")) {
            leggiTag(l, "TABLE", &v);
            Blocco b;
            if (auto esito = leggiBlocco(l, v, b); !esito) return esito;
            u.blocchi.push_back(std::move(b));
        }
        f.unita.push_back(std::move(u));
    }
    return ::testing::AssertionSuccess();
}

// The literal a row writes for a column; "(missing)" when there is none.
QString letterale(const Blocco* b, qint64 idValue, const QString& colonna) {
    if (!b) return QStringLiteral("(no block)");
    const RigaFile* r = b->riga(idValue);
    const qsizetype k = b->colonne.indexOf(colonna);
    if (!r || k < 0) return QStringLiteral("(missing)");
    return r->letterali[k];
}

// ---- The fixture -----------------------------------------------------------------------

// Offer 7 with units 57 and 58 (the second without a mixing box), and
// offer 8 with unit 90 that must stay out of offer 7's file. Rows go in out
// of their key order where an index would walk them differently.
const char* const kRighe = R"sql(
ALTER TABLE "OFFERTE GLOSSARIO" ADD COLUMN "NOTA" MEMO TEXT;
INSERT INTO OFFERTE (IDOFFER, DataOfferta, CLIENTE, IDCliente, RIFERIMENTO, ATTENZIONE, OPER, ANNO, PROGR,
                     LOCALITA, ordine, totale, IDCOMPANY, Resa, VERSIONE)
VALUES (7, '2019-12-31', 'L''unità, sala 2', 3, '', NULL, 'Anna', 2019, 5, 'Riga 1
Riga 2', 'ORD-1', 12.5, 72, 1, 2),
       (8, '2020-01-02', 'Altro', 4, 'x', 'y', 'Bruno', 2020, 1, 'z', NULL, NULL, 72, 1, 2);
INSERT INTO OFFERTE_RIGHE (IDOFFERRIGHE, IDMacchina, IDOffer, RIFERIMENTO, NOTE, cambio, Velgas, Sconto, Portata,
                           sigla, PosRipresa, POSMACCHINA)
VALUES (58, 9, 7, 'Seconda', NULL, NULL, 2.5, 0, 4000, 'ZHA 050', 1, 1),
       (57, 9, 7, 'Prima', 'Nota con l''apostrofo alla fine''
', 0.1234567890123, 0.0000001, 25000000000.0, 5000, 'ZHA 050', NULL, 2),
       (90, 5, 8, 'Altra', NULL, 1, 2, 0, 2500, 'ZHA 025', NULL, 1);
INSERT INTO OFFERTA_SEZIONI (IDSezOfferta, IDOfferRighe, IDSezione, Posizione, Crea, MoveOnTop, IsRecAdiabatico,
                             NOEUROVENT)
VALUES (301, 57, 4, 2, 0, 0, 0, 0), (302, 57, 1, 1, 0, 0, 0, 0), (303, 57, 3, 0, 0, 1, 0, 0),
       (310, 58, 4, 0, 0, 0, 0, 0), (390, 90, 4, 0, 0, 0, 0, 0);
INSERT INTO EXTRA_GIUNZIONI (idofferrighe, IDEXTRAGIUNZIONE, POSIZIONE) VALUES (57, 401, 2);
INSERT INTO EXTRA_ISPEZIONI (IDOFFERRIGHE, IDEXTRAISPEZIONE, POSIZIONE) VALUES (57, 411, 1), (58, 412, 1);
INSERT INTO EXTRA_PREZZI (DESCR, PREZZO, IDOFFERTA)
VALUES ('Trasporto, consegna', 12.5, 57), ('Extra', 3.25, 58), ('Imballo', NULL, 57), ('Altro', 1, 90);
INSERT INTO "OFFERTE GLOSSARIO" (IDGLOSSARIO, IDSEZOFFERTA, DESCR, PREZZO, GLOSSARIO, SCONTO, NUMERO, NOTA)
VALUES (501, 57, 'Voce A', 12.3456, 'testo A', 5, 1, NULL),
       (502, 57, 'Voce B', NULL, NULL, 0, 2, 'nota 502'),
       (503, 57, 'Voce C', 1, '', 0, 3, ''),
       (504, 57, 'Voce D', 2, NULL, 0, 4, 'a''b
c''
'),
       (505, 58, 'Voce E', 3, 'unità 58', 0, 1, NULL);
INSERT INTO SEZIONE_ACCESSORI (IDSezAccessorio, IDSezOfferta, IDOfferRighe, IDAccessorio, IDValAccessorio,
                               QtyAccessorio)
VALUES (603, 310, 58, 10, 12, 1), (601, 301, 57, 10, 11, 1.5), (602, 303, 57, 20, 21, NULL),
       (690, 390, 90, 10, 11, 1);
INSERT INTO SEZIONE_CAMEREMISCELA (ID, IDOFFERRIGHE, IDSEZOFFERTA) VALUES (701, 57, 303);
INSERT INTO SEZIONE_VENTILATORI (ID, IDOFFERRIGHE, IDSEZOFFERTA) VALUES (712, 58, 310), (711, 57, 301);
INSERT INTO SEZIONE_BATTERIE (ID, IDOFFER, IDSEZOFFERTA) VALUES (721, 57, 302);
INSERT INTO OFFERTE_REGOLAZIONE (IDREGOLAZIONE, IDOFFERRIGHE, IDTEMPLATE, IDTEMPLATERIGA, IDCOMBOSELEZIONE,
                                 IDACCCOMBO, VALCOMBINAZIONE, DISEGNAACC)
VALUES (801, 57, -1, -1, 5, 6, 7, 'disegno, con virgola');
)sql";

// A memo of 10,000 characters over 100 lines.
QString memoLungo() {
    QString t;
    for (int k = 0; k < 10000; ++k)
        t += (k % 100 == 99) ? QChar(u'\n') : QChar(u'a' + k % 26);
    return t;
}

class FakeSettings : public IImpostazioniOfferta {
public:
    QString exportPath = QStringLiteral("EXPORT"), exportPathJov = QStringLiteral("EXPORT\\Jov");
    int DefEcodesign() const override { return 1; }
    QString UserName() const override { return QStringLiteral("Anna"); }
    int Version() const override { return 3; }
    QString Release() const override { return QStringLiteral("5.1"); }
    QString ExportPath() const override { return exportPath; }
    QString ExportPathJov() const override { return exportPathJov; }
};

class Export : public ::testing::Test {
protected:
    void SetUp() override {
        SetLineaProdotto(1);
        ASSERT_TRUE(dir_.isValid());
        {
            db::Database lingua;
            ASSERT_TRUE(lingua.open(path("language.mdb"), db::Access::Create));
            for (const char* s : {"data/db/language.schema.sql", "data/db/language.seed.sql"})
                ASSERT_TRUE(lingua.execScript(
                    QString::fromUtf8(zantest::readAll(zantest::source(QLatin1String(s))))));
        }
        text::SetArchiveFolder(dir_.path() + QLatin1Char('/'));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        ricrea();
    }
    void TearDown() override {
        chiudi();
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        SetLineaProdotto(1);
    }
    // A fresh offers database of the fixture rows, an empty export folder and
    // a fresh offer on them.
    void ricrea() {
        chiudi();
        database_ = path(QStringLiteral("offerte%1.mdb").arg(++numero_));
        {
            db::Database db;
            ASSERT_TRUE(db.open(database_, db::Access::Create));
            ASSERT_TRUE(db.execScript(QString::fromUtf8(
                zantest::readAll(zantest::source(QStringLiteral("data/db/offerte.schema.sql"))))));
            ASSERT_TRUE(db.execScript(QString::fromUtf8(kRighe))) << db.lastError().message.toStdString();
            ASSERT_TRUE(db.exec(
                QStringLiteral("UPDATE \"OFFERTE GLOSSARIO\" SET GLOSSARIO = ? WHERE IDGLOSSARIO = 504"),
                {memoLungo()}));
        }
        apri();
    }
    // Offers database: a copy of the demo offer's.
    void usaDemo() {
        chiudi();
        database_ = path(QStringLiteral("offerte%1.mdb").arg(++numero_));
        ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/offerteDemo.mdb")), database_));
        ASSERT_TRUE(QFile::setPermissions(database_, QFile::ReadOwner | QFile::WriteOwner));
        apri();
    }
    void apri() {
        ds_ = std::make_unique<CDataSource>(QStringLiteral("dsOfferteExport"), QStringLiteral("offerte.mdb"),
                                            db::Access::ReadWrite);
        offerte_ = std::make_unique<CDBOfferte>();
        ASSERT_TRUE(OpenDataSource(database_, *ds_, {}, {}));
        ASSERT_TRUE(offerte_->OpenConnection(*ds_));
        ASSERT_TRUE(QDir(path(QStringLiteral("EXPORT"))).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("EXPORT"))));
        offer_ = std::make_unique<COffer>(settings_);
        offer_->SetDatabases(offerte_.get(), nullptr, nullptr);
        offer_->IDOffer = 7;
        offer_->NomeUtente = QStringLiteral("Anna");
        notes_->clear();
    }
    void chiudi() {
        offer_.reset();
        if (ds_) ds_->Close();
        offerte_.reset();
        ds_.reset();
    }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString txp() const { return path(QStringLiteral("EXPORT/Anna2019-5-Vellit.txp")); }
    bool exec(const QString& sql) {
        db::Database db;
        return db.open(database_, db::Access::ReadWrite) && db.exec(sql);
    }
    // Exports interactively to txp() and reads the file back.
    ::testing::AssertionResult esporta(FileLetto& f, QByteArray* byte = nullptr) {
        if (!offer_->EsportaOfferta(txp()))
            return ::testing::AssertionFailure()
                   << "export failed: " << notes_->texts().join(u'|').toStdString();
        const QByteArray b = zantest::readAll(txp());
        if (byte) *byte = b;
        return leggiFile(b, f);
    }
    QStringList cartella() const {
        return QDir(path(QStringLiteral("EXPORT")))
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    }

    QTemporaryDir dir_;
    int numero_ = 0;
    QString database_;
    std::shared_ptr<FakeSettings> settings_ = std::make_shared<FakeSettings>();
    std::unique_ptr<CDataSource> ds_;
    std::unique_ptr<CDBOfferte> offerte_;
    std::unique_ptr<COffer> offer_;
    ScopedRecordingNotifier notes_;
};

QStringList tabelle(const Unita& u) {
    QStringList t;
    for (const Blocco& b : u.blocchi)
        t << b.tabella;
    return t;
}

std::vector<qint64> chiavi(const Blocco* b) {
    std::vector<qint64> k;
    if (b)
        for (const RigaFile& r : b->righe)
            k.push_back(r.idValue);
    return k;
}

} // namespace

// The header, the offer block, the units in key order (not the index's
// POSMACCHINA order), each unit's tables in the list's order, a table
// without rows left out (the second unit has no mixing box), rows in key
// order, the key and the memos outside the column list.
TEST_F(Export, WritesTheOfferAndItsUnitsInKeyOrder) {
    FileLetto f;
    QByteArray byte;
    ASSERT_TRUE(esporta(f, &byte));
    EXPECT_FALSE(byte.contains(QByteArray("\r\0", 2)));
    EXPECT_EQ(f.intestazione, (QStringList{"72", "2", "Anna"}));

    EXPECT_TRUE(f.offerta.haIdField);
    EXPECT_EQ(f.offerta.idField, QStringLiteral("IDOFFER"));
    EXPECT_EQ(f.offerta.conteggio, 1);
    EXPECT_EQ(chiavi(&f.offerta), (std::vector<qint64>{7}));
    EXPECT_FALSE(f.offerta.colonne.contains(QStringLiteral("IDOFFER")));
    EXPECT_EQ(f.offerta.colonne.first(), QStringLiteral("DataOfferta"));
    EXPECT_EQ(f.offerta.colonne.last(), QStringLiteral("REMOTEPROGR"));
    EXPECT_TRUE(f.offerta.colonne.join(u',').contains(QStringLiteral("ordine,totale")));

    ASSERT_EQ(f.unita.size(), 2u);
    EXPECT_EQ(f.unita[0].macchina, 57);
    EXPECT_EQ(f.unita[1].macchina, 58);
    EXPECT_EQ(tabelle(f.unita[0]),
              (QStringList{"OFFERTE_RIGHE", "OFFERTA_SEZIONI", "EXTRA_GIUNZIONI", "EXTRA_ISPEZIONI",
                           "EXTRA_PREZZI", "OFFERTE GLOSSARIO", "SEZIONE_ACCESSORI", "SEZIONE_BATTERIE",
                           "SEZIONE_CAMEREMISCELA", "SEZIONE_VENTILATORI", "OFFERTE_REGOLAZIONE"}));
    EXPECT_EQ(tabelle(f.unita[1]),
              (QStringList{"OFFERTE_RIGHE", "OFFERTA_SEZIONI", "EXTRA_ISPEZIONI", "EXTRA_PREZZI",
                           "OFFERTE GLOSSARIO", "SEZIONE_ACCESSORI", "SEZIONE_VENTILATORI"}));

    const Unita& u = f.unita[0];
    const Blocco* righe = u.blocco(QStringLiteral("OFFERTE_RIGHE"));
    ASSERT_TRUE(righe);
    EXPECT_EQ(righe->idField, QStringLiteral("IDOFFERRIGHE"));
    EXPECT_EQ(chiavi(righe), (std::vector<qint64>{57}));
    EXPECT_FALSE(righe->colonne.contains(QStringLiteral("IDOFFERRIGHE")));
    EXPECT_FALSE(righe->colonne.contains(QStringLiteral("NOTE")));
    EXPECT_EQ(righe->colonne.size(), 119);
    // Sections in key order, though their index walks them by position.
    EXPECT_EQ(chiavi(u.blocco(QStringLiteral("OFFERTA_SEZIONI"))), (std::vector<qint64>{301, 302, 303}));
    EXPECT_EQ(chiavi(u.blocco(QStringLiteral("SEZIONE_ACCESSORI"))), (std::vector<qint64>{601, 602}));
    // A key at position 2.
    const Blocco* giunzioni = u.blocco(QStringLiteral("EXTRA_GIUNZIONI"));
    ASSERT_TRUE(giunzioni);
    EXPECT_EQ(giunzioni->idField, QStringLiteral("IDEXTRAGIUNZIONE"));
    EXPECT_EQ(giunzioni->colonne, (QStringList{"idofferrighe", "POSIZIONE"}));
    EXPECT_EQ(chiavi(giunzioni), (std::vector<qint64>{401}));
    // No key: no IDFIELD line, every column carried, rows numbered in rowid order.
    const Blocco* prezzi = u.blocco(QStringLiteral("EXTRA_PREZZI"));
    ASSERT_TRUE(prezzi);
    EXPECT_FALSE(prezzi->haIdField);
    EXPECT_EQ(prezzi->colonne, (QStringList{"DESCR", "PREZZO", "IDOFFERTA"}));
    EXPECT_EQ(chiavi(prezzi), (std::vector<qint64>{1, 2}));
    EXPECT_EQ(letterale(prezzi, 1, QStringLiteral("DESCR")), QStringLiteral("'Trasporto, consegna'"));
    EXPECT_EQ(letterale(prezzi, 2, QStringLiteral("DESCR")), QStringLiteral("'Imballo'"));
    const Blocco* glossario = u.blocco(QStringLiteral("OFFERTE GLOSSARIO"));
    ASSERT_TRUE(glossario);
    EXPECT_EQ(glossario->colonne, (QStringList{"IDSEZOFFERTA", "DESCR", "PREZZO", "SCONTO", "NUMERO"}));
}

// The literal of each kind of value, NULLs included, and the link keys
// negated wherever they stand (IDVALUE and MACCHINA stay positive).
TEST_F(Export, WritesEveryValueAsItsLiteral) {
    struct Caso {
        const char* prima; // SQL run before the export; empty: none
        const char* tabella;
        qint64 unita; // 0: the offer block
        qint64 riga;
        const char* colonna;
        const char* atteso;
    };
    const Caso casi[] = {
        {"", "OFFERTE", 0, 7, "CLIENTE", "'L''unità, sala 2'"},
        {"", "OFFERTE", 0, 7, "RIFERIMENTO", "''"},
        {"", "OFFERTE", 0, 7, "ATTENZIONE", "NULL"},
        {"", "OFFERTE", 0, 7, "LOCALITA", "'Riga 1\nRiga 2'"},
        {"", "OFFERTE", 0, 7, "DataOfferta", "#12-31-2019#"},
        {"UPDATE OFFERTE SET DataOfferta = NULL", "OFFERTE", 0, 7, "DataOfferta", "NULL"},
        {"", "OFFERTE", 0, 7, "totale", "12.50000"},
        {"UPDATE OFFERTE SET totale = NULL", "OFFERTE", 0, 7, "totale", "NULL"},
        {"", "OFFERTE", 0, 7, "ANNO", "2019"},
        {"", "OFFERTE", 0, 7, "IDCliente", "3"},
        {"", "OFFERTE", 0, 7, "REMOTEPROGR", "NULL"},
        {"", "OFFERTE_RIGHE", 57, 57, "IDOffer", "-7"},
        {"", "OFFERTE_RIGHE", 57, 57, "IDMacchina", "9"},
        {"", "OFFERTE_RIGHE", 57, 57, "cambio", "0.1234567890123"},
        {"", "OFFERTE_RIGHE", 57, 57, "Velgas", "0.0000001"},
        {"", "OFFERTE_RIGHE", 57, 57, "Sconto", "25000000000"},
        {"", "OFFERTE_RIGHE", 57, 57, "PosRipresa", "NULL"},
        {"", "OFFERTE_RIGHE", 58, 58, "cambio", "NULL"},
        {"", "OFFERTE_RIGHE", 58, 58, "PosRipresa", "1"},
        {"", "OFFERTA_SEZIONI", 57, 301, "IDOfferRighe", "-57"},
        {"", "OFFERTA_SEZIONI", 58, 310, "IDOfferRighe", "-58"},
        {"", "OFFERTA_SEZIONI", 57, 303, "MoveOnTop", "1"},
        {"", "EXTRA_GIUNZIONI", 57, 401, "idofferrighe", "-57"},
        {"", "EXTRA_GIUNZIONI", 57, 401, "POSIZIONE", "2"},
        {"", "EXTRA_PREZZI", 57, 1, "PREZZO", "12.50000"},
        {"", "EXTRA_PREZZI", 57, 1, "IDOFFERTA", "-57"},
        {"", "EXTRA_PREZZI", 57, 2, "PREZZO", "NULL"},
        {"", "OFFERTE GLOSSARIO", 57, 501, "IDSEZOFFERTA", "-57"},
        {"", "OFFERTE GLOSSARIO", 57, 501, "PREZZO", "12.34560"},
        {"", "OFFERTE GLOSSARIO", 57, 502, "PREZZO", "NULL"},
        {"", "SEZIONE_ACCESSORI", 57, 601, "IDSezOfferta", "-301"},
        {"", "SEZIONE_ACCESSORI", 57, 601, "IDOfferRighe", "-57"},
        {"", "SEZIONE_ACCESSORI", 57, 601, "QtyAccessorio", "1.5"},
        {"", "SEZIONE_ACCESSORI", 57, 602, "QtyAccessorio", "NULL"},
        {"", "SEZIONE_BATTERIE", 57, 721, "IDOFFER", "-57"},
        {"", "SEZIONE_BATTERIE", 57, 721, "IDSEZOFFERTA", "-302"},
        {"", "SEZIONE_VENTILATORI", 58, 712, "IDOFFERRIGHE", "-58"},
        {"", "OFFERTE_REGOLAZIONE", 57, 801, "DISEGNAACC", "'disegno, con virgola'"},
        // Not a link column: stays as it is.
        {"", "OFFERTE_REGOLAZIONE", 57, 801, "IDTEMPLATE", "-1"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.tabella) + "." + c.colonna + " " + c.prima);
        if (*c.prima) {
            ASSERT_TRUE(exec(QString::fromUtf8(c.prima)));
        }
        FileLetto f;
        ASSERT_TRUE(esporta(f));
        const Blocco* b = &f.offerta;
        if (c.unita != 0) {
            const Unita* u = f.perChiave(c.unita);
            ASSERT_TRUE(u);
            b = u->blocco(QString::fromUtf8(c.tabella));
        }
        EXPECT_EQ(letterale(b, c.riga, QString::fromUtf8(c.colonna)), QString::fromUtf8(c.atteso));
        if (*c.prima) ricrea(); // a fresh fixture for the next case
    }
}

// Every memo column of a row gets its own block with that very row's memo,
// in table order; a NULL memo none, an empty one a block with ''; a memo
// of 10,000 characters and one with a quote at a line end come back whole.
TEST_F(Export, WritesEachRowsMemosWhole) {
    FileLetto f;
    QByteArray byte;
    ASSERT_TRUE(esporta(f, &byte));
    using Memo = std::vector<std::pair<QString, QString>>;
    const QString g = QStringLiteral("GLOSSARIO"), n = QStringLiteral("NOTA");
    const Blocco* glossario = f.perChiave(57)->blocco(QStringLiteral("OFFERTE GLOSSARIO"));
    ASSERT_TRUE(glossario);
    ASSERT_EQ(glossario->righe.size(), 4u);
    EXPECT_EQ(glossario->righe[0].memo, (Memo{{g, "testo A"}}));
    EXPECT_EQ(glossario->righe[1].memo, (Memo{{n, "nota 502"}}));
    EXPECT_EQ(glossario->righe[2].memo, (Memo{{g, ""}, {n, ""}}));
    EXPECT_EQ(glossario->righe[3].memo, (Memo{{g, memoLungo()}, {n, "a'b\nc'\n"}}));
    EXPECT_EQ(f.perChiave(58)->blocco(QStringLiteral("OFFERTE GLOSSARIO"))->righe[0].memo,
              (Memo{{g, QStringLiteral("unità 58")}}));
    EXPECT_EQ(f.perChiave(57)->blocco(QStringLiteral("OFFERTE_RIGHE"))->righe[0].memo,
              (Memo{{QStringLiteral("NOTE"), "Nota con l'apostrofo alla fine'\n"}}));
    EXPECT_TRUE(f.perChiave(58)->blocco(QStringLiteral("OFFERTE_RIGHE"))->righe[0].memo.empty());
    // As written: one literal with its quotes doubled.
    const QString testo = *txp::DecodificaUtf16(byte);
    EXPECT_TRUE(testo.contains(QStringLiteral("[MEMO=NOTA]\n'a''b\nc''\n'\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("[MEMO=NOTE]\n'Nota con l''apostrofo alla fine''\n'\n")));
    EXPECT_TRUE(testo.contains(QStringLiteral("[MEMO=GLOSSARIO]\n''\n[MEMO=NOTA]\n''\n")));
}

// The whole file, byte for byte.
TEST_F(Export, FixtureOfferMatchesItsGoldenFile) {
    ASSERT_TRUE(offer_->EsportaOfferta(txp()));
    EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(txp()),
                                       QStringLiteral("tests/offer/golden/export_fixture.txp")));
}

// A database that declares the offer date, the unit notes and the glossary
// text plain TEXT (as older offers databases do) writes the same file: the
// kinds are the tables' descriptions' (the date went as a text, the memos
// into the values line).
TEST_F(Export, DeclarationsThatLagBehindTheDescriptionsWriteTheSameFile) {
    chiudi();
    QString schema =
        QString::fromUtf8(zantest::readAll(zantest::source(QStringLiteral("data/db/offerte.schema.sql"))));
    for (const char* colonna : {"DataOfferta", "NOTE", "GLOSSARIO"}) {
        const QRegularExpression dichiarata(
            QStringLiteral("(\"%1\"\\s+)(DATE|MEMO) TEXT").arg(QLatin1String(colonna)));
        ASSERT_EQ(schema.count(dichiarata), 1) << colonna;
        schema.replace(dichiarata, QStringLiteral("\\1TEXT"));
    }
    database_ = path(QStringLiteral("offerte%1.mdb").arg(++numero_));
    {
        db::Database db;
        ASSERT_TRUE(db.open(database_, db::Access::Create));
        ASSERT_TRUE(db.execScript(schema));
        ASSERT_TRUE(db.execScript(QString::fromUtf8(kRighe))) << db.lastError().message.toStdString();
        ASSERT_TRUE(
            db.exec(QStringLiteral("UPDATE \"OFFERTE GLOSSARIO\" SET GLOSSARIO = ? WHERE IDGLOSSARIO = 504"),
                    {memoLungo()}));
    }
    apri();
    ASSERT_TRUE(offer_->EsportaOfferta(txp()));
    EXPECT_TRUE(zantest::matchesGolden(zantest::readAll(txp()),
                                       QStringLiteral("tests/offer/golden/export_fixture.txp")));
}

TEST_F(Export, TheIdLineNamesTheCompanyOfTheProductLine) {
    for (int linea : {1, 2}) {
        ASSERT_TRUE(SetLineaProdotto(linea));
        FileLetto f;
        ASSERT_TRUE(esporta(f));
        EXPECT_EQ(f.intestazione.value(0), linea == 2 ? QStringLiteral("135") : QStringLiteral("72"));
    }
}

// Interactive: the file and the message with its path.
TEST_F(Export, AnInteractiveExportTellsThePath) {
    ASSERT_TRUE(offer_->EsportaOfferta(txp()));
    EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral("Offer exported to the file ") + txp()});
    EXPECT_EQ(cartella(), QStringList{QStringLiteral("Anna2019-5-Vellit.txp")});
}

// Not interactive: only the archive, its one entry the file under its bare
// name, and no message. A file of the same name left by an earlier export
// goes too.
TEST_F(Export, TheZipFormLeavesOnlyTheArchive) {
    ASSERT_TRUE(offer_->EsportaOfferta(txp()));
    const QByteArray atteso = zantest::readAll(txp());
    notes_->clear();
    ASSERT_TRUE(offer_->EsportaOfferta(txp(), {}, false));
    EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'|').toStdString();
    EXPECT_EQ(cartella(), QStringList{QStringLiteral("Anna2019-5-Vellit.zip")});
    const ZipReadResult zip = ReadZipFile(path(QStringLiteral("EXPORT/Anna2019-5-Vellit.zip")));
    ASSERT_TRUE(zip.ok()) << zip.message.toStdString();
    EXPECT_EQ(zip.entry.name, QStringLiteral("Anna2019-5-Vellit.txp"));
    EXPECT_EQ(zip.entry.bytes, atteso);
}

// A ZIP step that fails (a folder stands where the archive goes) leaves no
// archive and no file, and says so.
TEST_F(Export, AFailingZipStepLeavesNoArchive) {
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("EXPORT/Anna2019-5-Vellit.zip"))));
    EXPECT_FALSE(offer_->EsportaOfferta(txp(), {}, false));
    EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral("The offer cannot be exported.")});
    EXPECT_EQ(cartella(), QStringList{QStringLiteral("Anna2019-5-Vellit.zip")});
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("EXPORT/Anna2019-5-Vellit.zip"))).isDir());
}

// The name by product line and the folder of the line; "\" in a stored
// folder, a relative folder taken from the current directory; the name
// cleaned; the base name kept in the offer.
TEST_F(Export, TheFileNameAndFolderFollowTheProductLine) {
    struct Caso {
        int linea;
        const char* exportPath;
        const char* exportPathJov;
        const char* utente;
        const char* cartella; // relative: below the current directory
        const char* nome;
    };
    const QString assoluta = path(QStringLiteral("abs"));
    const Caso casi[] = {
        {1, "EXPORT", "EXPORT\\Jov", "Anna", "EXPORT", "Anna2019-5-Vellit"},
        {2, "EXPORT", "EXPORT\\Jov", "Anna", "EXPORT/Jov", "Anna2019-5-Jov"},
        {1, "out\\linea1\\", "x", "Anna", "out/linea1", "Anna2019-5-Vellit"},
        {2, "x", "out/jov", "Anna", "out/jov", "Anna2019-5-Jov"},
        {1, "EXPORT", "x", "A/n\\n:a*?'<>|\"", "EXPORT", "A-n-na2019-5-Vellit"},
        {1, "", "x", "Anna", "", "Anna2019-5-Vellit"},
    };
    const QString corrente = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir_.path()));
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ASSERT_TRUE(SetLineaProdotto(c.linea));
        settings_->exportPath = QString::fromUtf8(c.exportPath);
        settings_->exportPathJov = QString::fromUtf8(c.exportPathJov);
        offer_->NomeUtente = QString::fromUtf8(c.utente);
        offer_->ANNO = 2019;
        offer_->PROGR = 5;
        const QString atteso =
            QDir::cleanPath(dir_.path() + QLatin1Char('/') + QLatin1String(c.cartella) + QLatin1Char('/') +
                            QLatin1String(c.nome) + QStringLiteral(".txp"));
        EXPECT_EQ(offer_->GetFileEsportazione(), atteso);
        EXPECT_EQ(offer_->NomeFileEsportazione, QString::fromUtf8(c.nome));
    }
    // An absolute folder stays as it is.
    settings_->exportPath = assoluta;
    ASSERT_TRUE(SetLineaProdotto(1));
    offer_->NomeUtente = QStringLiteral("Anna");
    EXPECT_EQ(offer_->GetFileEsportazione(), assoluta + QStringLiteral("/Anna2019-5-Vellit.txp"));
    // Without profile values: the default folders.
    COffer senza;
    senza.NomeUtente = QStringLiteral("Anna");
    senza.ANNO = 2019;
    senza.PROGR = 5;
    ASSERT_TRUE(SetLineaProdotto(2));
    EXPECT_EQ(senza.GetFileEsportazione(), dir_.path() + QStringLiteral("/EXPORT/Jov/Anna2019-5-Jov.txp"));
    ASSERT_TRUE(QDir::setCurrent(corrente));
}

// The progress is asked before every table of every unit.
TEST_F(Export, AsksTheProgressBeforeEveryTable) {
    std::vector<std::array<int, 4>> chiamate;
    ASSERT_TRUE(offer_->EsportaOfferta(txp(), [&](int u, int nu, int t, int nt) {
        chiamate.push_back({u, nu, t, nt});
        return true;
    }));
    ASSERT_EQ(chiamate.size(), 42u);
    for (std::size_t k = 0; k < chiamate.size(); ++k)
        EXPECT_EQ(chiamate[k], (std::array<int, 4>{int(k / 21) + 1, 2, int(k % 21) + 1, 21})) << k;
}

// The temporary files that exports killed while they wrote left behind go
// when the next export to the folder starts; a temporary file written in the
// last minutes (an export running beside this one) stays, and so does every
// file of another naming, a folder and a link.
TEST_F(Export, TheNextExportRemovesWhatKilledExportsLeftAndNothingElse) {
    const QString folder = path(QStringLiteral("EXPORT"));
    const QString outside = path(QStringLiteral("outside.txt"));
    auto age = [](const QString& file, int seconds) {
        const timespec t[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
        return ::utimensat(AT_FDCWD, QFile::encodeName(file).constData(), t, AT_SYMLINK_NOFOLLOW) == 0;
    };
    const QStringList stale = {QStringLiteral("Anna2019-5-Vellit.txp.Ab12Cd"),
                               QStringLiteral("Anna2019-5-Vellit.zip.x9Y8z7"),
                               QStringLiteral("Piero2020-11-Jov.TXP.000000")};
    QStringList kept = {
        QStringLiteral("Anna2019-5-Vellit.txp.Qw3Er4"), // written a minute ago
        QStringLiteral("notes.txt.Ab12Cd"),             // not a transfer file's
        QStringLiteral("Anna2019-5-Vellit.txp.Ab12C"),  // five characters
        QStringLiteral("Anna2019-5-Vellit.txp.Ab-2Cd"),
        QStringLiteral("Anna2019-5-Vellit.txp.Ab12Cd.bak"),
        QStringLiteral(".txp.Ab12Cd"), // no target name
        QStringLiteral("Folder.txp.Ab12Cd"),
        QStringLiteral("Link.txp.Ab12Cd"),
    };
    // Another user's (only root can give a file away).
    const bool root = ::geteuid() == 0;
    if (root) kept << QStringLiteral("Other2019-1-Vellit.txp.Ab12Cd");
    for (bool interattiva : {true, false}) {
        SCOPED_TRACE(interattiva ? "interactive" : "zip");
        ASSERT_TRUE(QDir(folder).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(zantest::writeAll(outside, "someone's file"));
        for (const QString& name : stale + kept) {
            const QString file = QDir(folder).filePath(name);
            if (name.startsWith(QLatin1String("Folder"))) {
                ASSERT_TRUE(QDir().mkpath(file));
            } else if (name.startsWith(QLatin1String("Link"))) {
                ASSERT_TRUE(QFile::link(outside, file));
            } else {
                ASSERT_TRUE(zantest::writeAll(file, "part of an export"));
            }
            if (name.startsWith(QLatin1String("Other"))) {
                ASSERT_EQ(::chown(QFile::encodeName(file).constData(), 65534, 65534), 0);
            }
            ASSERT_TRUE(age(file, name.contains(QLatin1String("Qw3Er4")) ? 60 : 3600)) << name.toStdString();
        }
        ASSERT_TRUE(offer_->EsportaOfferta(txp(), {}, interattiva));
        QStringList atteso = kept;
        atteso << QFileInfo(interattiva ? txp() : PercorsoArchivioEsportazione(txp())).fileName();
        atteso.sort();
        QStringList trovati = cartella();
        trovati.sort();
        EXPECT_EQ(trovati, atteso);
        EXPECT_EQ(zantest::readAll(outside), QByteArray("someone's file"));
    }
}

// A cancel leaves no file (and no temporary one), keeps an older file as it
// was and says nothing, in both forms.
TEST_F(Export, ACancelLeavesNothingAndKeepsAnOlderFile) {
    for (bool interattiva : {true, false}) {
        for (bool vecchio : {false, true}) {
            SCOPED_TRACE(std::string(interattiva ? "interactive" : "zip") + (vecchio ? ", older file" : ""));
            const QString bersaglio = interattiva ? txp() : PercorsoArchivioEsportazione(txp());
            QFile::remove(txp());
            QFile::remove(PercorsoArchivioEsportazione(txp()));
            if (vecchio) {
                ASSERT_TRUE(zantest::writeAll(bersaglio, "older file"));
            }
            notes_->clear();
            bool annullata = false;
            EXPECT_FALSE(offer_->EsportaOfferta(
                txp(), [](int u, int, int t, int) { return !(u == 2 && t == 7); }, interattiva, &annullata));
            EXPECT_TRUE(annullata);
            EXPECT_TRUE(notes_->texts().isEmpty());
            EXPECT_EQ(cartella(), vecchio ? QStringList{QFileInfo(bersaglio).fileName()} : QStringList{});
            if (vecchio) {
                EXPECT_EQ(zantest::readAll(bersaglio), QByteArray("older file"));
            }
        }
    }
}

// A failure says so, leaves no partial file and keeps an older one: the
// folder missing (and not made), no connection, an offer without unit
// rows, a unit without its offer row, a column of no known kind.
TEST_F(Export, AFailureLeavesNoPartialFile) {
    struct Caso {
        const char* nome;
        const char* prima; // SQL run before the export; empty: none
        int idOffer;
        bool connessione;
        bool cartella;
    };
    const Caso casi[] = {
        {"folder missing", "", 7, true, false},
        {"no connection", "", 7, false, true},
        {"no such offer", "", 99, true, true},
        {"no unit row", "DELETE FROM OFFERTE_RIGHE WHERE IDOffer = 7", 7, true, true},
        {"no offer row", "DELETE FROM OFFERTE WHERE IDOFFER = 7", 7, true, true},
        {"unknown kind", "ALTER TABLE SEZIONE_PLENUM ADD COLUMN DATI BLOB", 7, true, true},
        {"unknown kind of the offer row", "ALTER TABLE OFFERTE ADD COLUMN DATI NUMERIC", 7, true, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        if (*c.prima) {
            ASSERT_TRUE(exec(QString::fromUtf8(c.prima)));
        }
        offer_->IDOffer = c.idOffer;
        if (!c.connessione) offer_->SetDatabases(nullptr, nullptr, nullptr);
        QString file = txp();
        if (c.cartella) {
            ASSERT_TRUE(zantest::writeAll(file, "older file"));
        } else {
            file = path(QStringLiteral("missing/Anna2019-5-Vellit.txp"));
        }
        for (bool interattiva : {true, false}) {
            notes_->clear();
            bool annullata = true;
            EXPECT_FALSE(offer_->EsportaOfferta(file, {}, interattiva, &annullata));
            EXPECT_FALSE(annullata);
            EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral("The offer cannot be exported.")});
        }
        if (c.cartella) {
            EXPECT_EQ(cartella(), QStringList{QStringLiteral("Anna2019-5-Vellit.txp")});
            EXPECT_EQ(zantest::readAll(file), QByteArray("older file"));
        } else {
            EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("missing"))));
        }
        ricrea();
    }
}

// A child table that the database lacks is left out, as a table without rows.
TEST_F(Export, AChildTableTheDatabaseLacksIsLeftOut) {
    ASSERT_TRUE(exec(QStringLiteral("DROP TABLE SEZIONE_VENTILATORI")));
    FileLetto f;
    ASSERT_TRUE(esporta(f));
    ASSERT_EQ(f.unita.size(), 2u);
    EXPECT_FALSE(f.unita[0].blocco(QStringLiteral("SEZIONE_VENTILATORI")));
    EXPECT_TRUE(f.unita[0].blocco(QStringLiteral("OFFERTE_REGOLAZIONE")));
}

// The demo offer: its file byte for byte, the same as the one entry of its
// archive, and the rows of each table per unit as the demo names them.
TEST_F(Export, DemoOfferMatchesItsGoldenFile) {
    namespace offerta = zantest::demo::offerta;
    usaDemo();
    offer_->IDOffer = offerta::kIdOfferta;
    offer_->ANNO = offerta::kAnno;
    offer_->PROGR = offerta::kProgr;
    const QString file = path(QStringLiteral("EXPORT/Anna2019-42-Vellit.txp"));
    ASSERT_TRUE(offer_->EsportaOfferta(file));
    const QByteArray byte = zantest::readAll(file);
    EXPECT_TRUE(zantest::matchesGolden(byte, QStringLiteral("tests/offer/golden/demo_offer.txp")));

    FileLetto f;
    ASSERT_TRUE(leggiFile(byte, f));
    EXPECT_EQ(chiavi(&f.offerta), (std::vector<qint64>{offerta::kIdOfferta}));
    ASSERT_EQ(f.unita.size(), 2u);
    EXPECT_EQ(f.unita[0].macchina, offerta::kRiga1);
    EXPECT_EQ(f.unita[1].macchina, offerta::kRiga2);
    for (const auto& r : offerta::kRighe) {
        const QString tabella = QString::fromUtf8(r.table.data(), qsizetype(r.table.size()));
        SCOPED_TRACE(r.table);
        for (int u : {0, 1}) {
            const int attese = u == 0 ? r.riga1 : r.riga2;
            const Blocco* b = f.unita[u].blocco(tabella);
            if (attese == 0) {
                EXPECT_FALSE(b) << "unit " << f.unita[u].macchina;
            } else {
                ASSERT_TRUE(b) << "unit " << f.unita[u].macchina;
                EXPECT_EQ(b->conteggio, attese);
                EXPECT_EQ(b->righe.size(), std::size_t(attese));
            }
        }
    }

    notes_->clear();
    ASSERT_TRUE(offer_->EsportaOfferta(file, {}, false));
    EXPECT_EQ(cartella(), QStringList{QStringLiteral("Anna2019-42-Vellit.zip")});
    const ZipReadResult zip = ReadZipFile(path(QStringLiteral("EXPORT/Anna2019-42-Vellit.zip")));
    ASSERT_TRUE(zip.ok()) << zip.message.toStdString();
    EXPECT_EQ(zip.entry.name, QStringLiteral("Anna2019-42-Vellit.txp"));
    EXPECT_TRUE(zantest::matchesGolden(zip.entry.bytes, QStringLiteral("tests/offer/golden/demo_offer.txp")));
}
