// The round trip of the demo offer: exported from a copy of the demo offers
// database, as a file and through its archive, and imported into an empty
// offers database, every row of every table comes back equal to its source
// under the new keys: texts with quotes, commas and line breaks, NULLs,
// doubles bit for bit, four-decimal currency, memos over several lines (one
// with a quote at a line end), an empty memo and a NULL one. Only the offer
// row's columns that the import sets on purpose differ: the importing user,
// year, number and agency, and the origin of the file.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "offer/OfferExport.h"
#include "offer/OfferSettings.h"
#include "platform/db/Database.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "platform/zip/Zip.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <bit>
#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <memory>

using namespace zan;
namespace offerta = zantest::demo::offerta;

namespace {

class Impostazioni : public IImpostazioniOfferta {
public:
    explicit Impostazioni(QString utente) : utente_(std::move(utente)) {}
    int DefEcodesign() const override { return 1; }
    QString UserName() const override { return utente_; }
    int Version() const override { return 7; }
    QString Release() const override { return QStringLiteral("5.1"); }
    QString ExportPath() const override { return QStringLiteral("EXPORT"); }
    QString ExportPathJov() const override { return QStringLiteral("EXPORT\\Jov"); }

private:
    QString utente_;
};

// One offers database opened as the program opens it, with an offer on it.
struct Archivio {
    std::unique_ptr<CDataSource> ds;
    std::unique_ptr<CDBOfferte> cmd;
    std::unique_ptr<COffer> offer;
    bool apri(const QString& percorso, const QString& nome, const QString& utente) {
        ds = std::make_unique<CDataSource>(nome, QStringLiteral("offerte.mdb"), db::Access::ReadWrite);
        cmd = std::make_unique<CDBOfferte>();
        if (!OpenDataSource(percorso, *ds, {}, {}) || !cmd->OpenConnection(*ds)) return false;
        offer = std::make_unique<COffer>(std::make_shared<Impostazioni>(utente));
        offer->SetDatabases(cmd.get(), nullptr, nullptr);
        return true;
    }
    void chiudi() {
        offer.reset();
        if (ds) ds->Close();
        cmd.reset();
        ds.reset();
    }
    ~Archivio() { chiudi(); }
};

// A table's rows in key order (rowid order for a table without a key).
struct Tabella {
    QStringList colonne;
    QString chiave;
    std::vector<QVariantList> righe;
};

Tabella leggi(const db::Database& db, const QString& nome) {
    Tabella t;
    db::Statement info = db.prepare(QStringLiteral("SELECT name, pk FROM pragma_table_info(?) ORDER BY cid"));
    info.bind(1, nome);
    while (info.next()) {
        t.colonne << info.toText(1);
        if (info.toInt(2) > 0) t.chiave = info.toText(1);
    }
    const QString ordine =
        t.chiave.isEmpty() ? QStringLiteral("rowid") : db::Database::quoteIdentifier(t.chiave);
    db::Statement st = db.prepare(
        QStringLiteral("SELECT * FROM %1 ORDER BY %2").arg(db::Database::quoteIdentifier(nome), ordine));
    while (st.next()) {
        QVariantList r;
        for (int c = 1; c <= st.columnCount(); ++c)
            r << st.value(c);
        t.righe.push_back(r);
    }
    return t;
}

// Equal as stored: both NULL, or the same storage kind and value, doubles
// bit for bit.
bool uguali(const QVariant& a, const QVariant& b) {
    if (a.isNull() || b.isNull()) return a.isNull() && b.isNull();
    if (a.typeId() != b.typeId()) return false;
    if (a.typeId() == QMetaType::Double)
        return std::bit_cast<std::uint64_t>(a.toDouble()) == std::bit_cast<std::uint64_t>(b.toDouble());
    return a == b;
}

std::string mostra(const QVariant& v) {
    if (v.isNull()) return "NULL";
    if (v.typeId() == QMetaType::Double)
        return "double " + QString::number(v.toDouble(), 'g', 17).toStdString();
    return std::string(v.typeName()) + " '" + v.toString().toStdString() + "'";
}

// What a link column holds: the key of the offer, of a unit row or of a
// section row.
enum class Legame { Offerta, Unita, Sezione };

// The link columns of the offers schema, named here once: the unit-row
// column of every child table (the glossary's IDSEZOFFERTA among them), the
// unit row's offer, and the section row of the options and the kinds' rows.
std::map<QString, std::map<QString, Legame>> legami() {
    std::map<QString, std::map<QString, Legame>> l;
    for (const auto& r : offerta::kRighe) {
        const QString tabella = QString::fromUtf8(r.table.data(), qsizetype(r.table.size()));
        const QString colonna = QString::fromUtf8(r.unitKey.data(), qsizetype(r.unitKey.size())).toUpper();
        if (tabella == QLatin1String("OFFERTE_RIGHE")) continue; // its own key
        l[tabella][colonna] = Legame::Unita;
        if (tabella.startsWith(QLatin1String("SEZIONE_")))
            l[tabella][QStringLiteral("IDSEZOFFERTA")] = Legame::Sezione;
    }
    l[QStringLiteral("OFFERTE_RIGHE")][QStringLiteral("IDOFFER")] = Legame::Offerta;
    return l;
}

class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override {
        SetLineaProdotto(1);
        ASSERT_TRUE(dir_.isValid());
        QString error;
        ASSERT_TRUE(zantest::buildDatabase(
            path("language.mdb"), {"data/db/language.schema.sql", "data/db/language.seed.sql"}, &error))
            << error.toStdString();
        text::SetArchiveFolder(dir_.path() + QLatin1Char('/'));
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("Italiano"), 0));
        ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/offerteDemo.mdb")), path("demo.mdb")));
        ASSERT_TRUE(QFile::setPermissions(path("demo.mdb"), QFile::ReadOwner | QFile::WriteOwner));
        ASSERT_TRUE(QDir().mkpath(path("EXPORT")));
        apriDemo();
    }
    void apriDemo() {
        ASSERT_TRUE(
            sorgente_.apri(path("demo.mdb"), QStringLiteral("dsOfferteDemo"), QStringLiteral("Anna")));
        COffer& o = *sorgente_.offer;
        o.IDOffer = offerta::kIdOfferta;
        o.ANNO = offerta::kAnno;
        o.PROGR = offerta::kProgr;
        o.NomeUtente = QStringLiteral("Anna");
    }
    void TearDown() override {
        theTextTable.Close();
        text::SetArchiveFolder(QString());
    }

    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString txp() const { return path(QStringLiteral("EXPORT/Anna2019-42-Vellit.txp")); }

    // Imports the file into a new offers database made from the schema
    // alone; the database's path, or empty on failure.
    QString importaInVuoto(const QString& file, const QString& nome) {
        const QString db = path(nome);
        QString error;
        EXPECT_TRUE(zantest::buildDatabase(db, {"data/db/offerte.schema.sql"}, &error))
            << error.toStdString();
        Archivio a;
        if (!a.apri(db, QStringLiteral("dsOfferte") + nome, QStringLiteral("tecnico"))) {
            ADD_FAILURE() << "the empty offers database does not open";
            return {};
        }
        int vecchia = 0, nuova = 0;
        notes_->clear();
        const int esito = a.offer->ImportOfferta(file, vecchia, nuova, 33, 44);
        EXPECT_EQ(esito, 0) << notes_->texts().join(u'\n').toStdString();
        EXPECT_EQ(vecchia, offerta::kIdOfferta);
        EXPECT_GT(nuova, 0);
        EXPECT_EQ(notes_->texts(), QStringList{theTextTable.Text(60090)});
        return esito == 0 ? db : QString();
    }

    // Every table of the imported database against the demo's, row by row.
    void confronta(const QString& importato, const QString& file) {
        db::Database prima, dopo;
        ASSERT_TRUE(prima.open(path("demo.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(dopo.open(importato, db::Access::ReadOnly));
        const auto link = legami();
        // What the import sets on the offer row: the importing user, the
        // current year, the caller's number and agency; the exporting user
        // with the importing side's version, the year and number the offer
        // had, the file it came from.
        const std::map<QString, QVariant> impostate = {
            {QStringLiteral("OPER"), QStringLiteral("tecnico")},
            {QStringLiteral("ANNO"), qint64(2031)},
            {QStringLiteral("PROGR"), qint64(33)},
            {QStringLiteral("IDAGENZIA"), qint64(44)},
            {QStringLiteral("ORIGINEUTENTE"), QStringLiteral("Anna-7")},
            {QStringLiteral("ORIGINEANNO"), qint64(offerta::kAnno)},
            {QStringLiteral("ORIGINEPROGR"), qint64(offerta::kProgr)},
            {QStringLiteral("ORIGINEFILE"), file},
        };
        // The new key of each old one, by what it keys; the tables whose keys
        // others hold come first, in the order they refer to each other.
        std::map<Legame, std::map<qint64, qint64>> nuove;
        const QStringList ordine = {QStringLiteral("OFFERTE"), QStringLiteral("OFFERTE_RIGHE"),
                                    QStringLiteral("OFFERTA_SEZIONI")};
        const Legame chiavi[] = {Legame::Offerta, Legame::Unita, Legame::Sezione};
        QStringList tabelle = prima.tableNames();
        ASSERT_EQ(tabelle.size(), dopo.tableNames().size());
        std::stable_sort(tabelle.begin(), tabelle.end(), [&](const QString& a, const QString& b) {
            const auto pos = [&](const QString& t) { return ordine.contains(t) ? ordine.indexOf(t) : 99; };
            return pos(a) < pos(b);
        });
        int righeConfrontate = 0;
        for (const QString& nome : tabelle) {
            SCOPED_TRACE(nome.toStdString());
            const Tabella a = leggi(prima, nome), b = leggi(dopo, nome);
            ASSERT_EQ(a.colonne, b.colonne);
            ASSERT_EQ(a.righe.size(), b.righe.size());
            const auto linkTabella = link.find(nome);
            for (std::size_t r = 0; r < a.righe.size(); ++r) {
                ++righeConfrontate;
                for (qsizetype c = 0; c < a.colonne.size(); ++c) {
                    const QString colonna = a.colonne[c];
                    const QVariant& vecchio = a.righe[r][c];
                    const QVariant& nuovo = b.righe[r][c];
                    QVariant atteso = vecchio;
                    if (colonna == a.chiave) {
                        // A new key of the importing database.
                        ASSERT_EQ(nuovo.typeId(), QMetaType::LongLong);
                        if (const qsizetype k = ordine.indexOf(nome); k >= 0)
                            nuove[chiavi[k]][vecchio.toLongLong()] = nuovo.toLongLong();
                        continue;
                    }
                    if (linkTabella != link.end()) {
                        const auto l = linkTabella->second.find(colonna.toUpper());
                        if (l != linkTabella->second.end()) {
                            const auto& mappa = nuove[l->second];
                            const auto n = mappa.find(vecchio.toLongLong());
                            ASSERT_NE(n, mappa.end()) << colonna.toStdString() << " " << mostra(vecchio);
                            atteso = n->second;
                        }
                    }
                    if (nome == QLatin1String("OFFERTE")) {
                        const auto i = impostate.find(colonna.toUpper());
                        if (i != impostate.end()) atteso = i->second;
                    }
                    EXPECT_TRUE(uguali(nuovo, atteso))
                        << "row " << r << " column " << colonna.toStdString() << ": " << mostra(nuovo)
                        << ", expected " << mostra(atteso);
                }
            }
        }
        EXPECT_GT(righeConfrontate, 60);
        EXPECT_EQ(nuove[Legame::Unita].size(), 2u);
        EXPECT_EQ(nuove[Legame::Sezione].size(),
                  std::size_t(offerta::kRighe[1].riga1 + offerta::kRighe[1].riga2));
    }

    // The values the round trip is about, read in the imported database, so
    // that a change of the demo cannot leave them out unseen.
    void valoriNotevoli(const QString& importato) {
        db::Database db;
        ASSERT_TRUE(db.open(importato, db::Access::ReadOnly));
        auto valore = [&](const char* sql) {
            db::Statement st = db.prepare(QString::fromUtf8(sql));
            return st.next() ? st.value(1) : QVariant(QStringLiteral("(no row)"));
        };
        EXPECT_EQ(valore("SELECT CLIENTE FROM OFFERTE").toString(),
                  QString::fromUtf8(offerta::kCliente.data(), qsizetype(offerta::kCliente.size())));
        EXPECT_EQ(valore("SELECT ATTENZIONE FROM OFFERTE").toString(),
                  QStringLiteral("Ing. D'Angelo\nUfficio tecnico, 2° piano"));
        EXPECT_EQ(valore("SELECT NOTE FROM OFFERTE_RIGHE ORDER BY IDOFFERRIGHE LIMIT 1").toString(),
                  QStringLiteral("Offerta per la sala 2, piano terra.\nIl cliente chiede la marca 'Zeta'\n\n"
                                 "Consegna: vedi condizioni, punto 3."));
        EXPECT_TRUE(valore("SELECT NOTE FROM OFFERTE_RIGHE ORDER BY IDOFFERRIGHE DESC LIMIT 1").isNull());
        const QVariant vuoto =
            valore("SELECT GLOSSARIO FROM [OFFERTE GLOSSARIO] WHERE DESCR = 'Manuale d''uso'");
        EXPECT_FALSE(vuoto.isNull());
        EXPECT_EQ(vuoto.toString(), QString());
        EXPECT_TRUE(
            valore("SELECT GLOSSARIO FROM [OFFERTE GLOSSARIO] WHERE DESCR = 'Voce senza testo'").isNull());
        EXPECT_EQ(valore("SELECT PREZZO FROM EXTRA_PREZZI WHERE DESCR = 'Collaudo in fabbrica'").toDouble(),
                  12.3456);
        EXPECT_EQ(valore("SELECT SUP_PANNELLI FROM OFFERTE_RIGHE ORDER BY IDOFFERRIGHE LIMIT 1").toDouble(),
                  0.1234567890123);
        EXPECT_EQ(valore("SELECT ML_OMEGA FROM OFFERTE_RIGHE ORDER BY IDOFFERRIGHE LIMIT 1").toDouble(),
                  1e-7);
        EXPECT_EQ(valore("SELECT ORE_UTA FROM OFFERTE_RIGHE ORDER BY IDOFFERRIGHE DESC LIMIT 1").toDouble(),
                  3.141592653589793);
        EXPECT_EQ(valore("SELECT COUNT(*) FROM OFFERTA_SEZIONI").toInt(), 22);
    }

    QTemporaryDir dir_;
    Archivio sorgente_;
    ScopedRecordingNotifier notes_;
    ScopedFixedClock clock_{QDateTime(QDate(2031, 5, 6), QTime(10, 0))};
};

} // namespace

TEST_F(RoundTrip, TheDemoOfferComesBackEqualUnderNewKeys) {
    ASSERT_TRUE(sorgente_.offer->EsportaOfferta(txp()));
    const QString importato = importaInVuoto(txp(), QStringLiteral("importato.mdb"));
    ASSERT_FALSE(importato.isEmpty());
    confronta(importato, txp());
    valoriNotevoli(importato);
}

// The archive's one entry, read as the cloud store reads it, imports the same.
TEST_F(RoundTrip, TheDemoOfferComesBackEqualThroughItsArchive) {
    ASSERT_TRUE(sorgente_.offer->EsportaOfferta(txp(), {}, false));
    const ZipReadResult zip = ReadZipFile(PercorsoArchivioEsportazione(txp()));
    ASSERT_TRUE(zip.ok()) << zip.message.toStdString();
    EXPECT_EQ(zip.entry.name, QFileInfo(txp()).fileName());
    ASSERT_TRUE(QDir().mkpath(path("estratto")));
    const QString file = path(QStringLiteral("estratto/") + zip.entry.name);
    ASSERT_TRUE(zantest::writeAll(file, zip.entry.bytes));
    const QString importato = importaInVuoto(file, QStringLiteral("importatoZip.mdb"));
    ASSERT_FALSE(importato.isEmpty());
    confronta(importato, file);
    valoriNotevoli(importato);
}

// Values as the program or an older one may have stored them, each case on
// the demo offer: the offer date NULL (an offer imported from an older
// file), empty (the program saves a date it could not read as an empty
// text) or with a time of day; memos and texts with Windows line breaks,
// quotes next to line breaks, lines that look like tags, nothing but quotes
// or line breaks; doubles and whole numbers at their limits, currency at
// four decimals. Each comes back as it was stored.
TEST_F(RoundTrip, StoredValuesAtTheEdgesComeBackAsTheyWere) {
    const char* const casi[] = {
        "UPDATE OFFERTE SET DataOfferta = NULL",
        "UPDATE OFFERTE SET DataOfferta = ''",
        "UPDATE OFFERTE SET DataOfferta = '2019-12-31 10:30:00'",
        "UPDATE OFFERTE_RIGHE SET NOTE = 'riga 1''' || char(13, 10) || '''riga 2' || char(13, 10) "
        "WHERE IDOFFERRIGHE = 57",
        "UPDATE OFFERTE_RIGHE SET NOTE = '''' WHERE IDOFFERRIGHE = 57",
        "UPDATE OFFERTE_RIGHE SET NOTE = '''''' WHERE IDOFFERRIGHE = 57",
        "UPDATE OFFERTE_RIGHE SET NOTE = char(10) WHERE IDOFFERRIGHE = 57",
        "UPDATE OFFERTE_RIGHE SET NOTE = char(10) || '''' || char(10) WHERE IDOFFERRIGHE = 58",
        "UPDATE \"OFFERTE GLOSSARIO\" SET GLOSSARIO = '[MEMO=NOTE]' || char(10) || '[IDVALUE = 1]'",
        "UPDATE OFFERTE_RIGHE SET RIFERIMENTO = '[MACCHINA = 58]' || char(10) || '[TABLE = OFFERTE]', "
        "VALIDITA = ''',''' || char(10) WHERE IDOFFERRIGHE = 57",
        "UPDATE OFFERTE_RIGHE SET cambio = 4.9406564584124654e-324, Velgas = 1.7976931348623157e308, "
        "Moltiplicatore = -2.2250738585072014e-308, IDValuta = 9223372036854775807, "
        "Portata = -9223372036854775807 WHERE IDOFFERRIGHE = 57",
        "UPDATE EXTRA_PREZZI SET PREZZO = -922337203685.4775",
    };
    int n = 0;
    for (const char* sql : casi) {
        SCOPED_TRACE(sql);
        {
            db::Database db;
            ASSERT_TRUE(db.open(path("demo.mdb"), db::Access::ReadWrite));
            ASSERT_TRUE(db.exec(QString::fromUtf8(sql))) << db.lastError().message.toStdString();
        }
        ASSERT_TRUE(sorgente_.offer->EsportaOfferta(txp()));
        const QString importato = importaInVuoto(txp(), QStringLiteral("bordi%1.mdb").arg(++n));
        ASSERT_FALSE(importato.isEmpty());
        confronta(importato, txp());
        // Back to the demo as it is.
        sorgente_.chiudi();
        ASSERT_TRUE(QFile::remove(path("demo.mdb")));
        ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/offerteDemo.mdb")), path("demo.mdb")));
        ASSERT_TRUE(QFile::setPermissions(path("demo.mdb"), QFile::ReadOwner | QFile::WriteOwner));
        apriDemo();
    }
}
