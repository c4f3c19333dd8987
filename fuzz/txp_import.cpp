// Offer transfer files: each input is written as a file and imported into an
// offers database made from data/db/offerte.schema.sql (in the temporary
// folder), inside a transaction level that is rolled back afterwards, so
// every input meets the same empty database.
//
// Input: the first byte chooses how the rest becomes the file. Even: the rest
// is UTF-8 text written as UTF-16LE, the file's own encoding, so that the
// mutations work on the text; odd: the rest is the file's bytes as they are
// (the narrow reading, broken encodings).
//
// Checks besides the sanitizers: a refused import leaves every table empty
// and its transaction closed; an accepted one stores one offer under the key
// it returns, and every link column of every child table holds the key of a
// row the import stored (never a negative key, never a row of nothing).
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "fuzz/FuzzSupport.h"
#include "offer/Offer.h"
#include "offer/TransferFormat.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>

namespace {

// A link column of a child table and the table whose key it holds.
struct Legame {
    QString tabella, colonna, bersaglio, chiave;
};

zan::CDataSource* g_source = nullptr;
zan::CDBOfferte* g_offerte = nullptr;
zan::COffer* g_offer = nullptr;
QStringList g_tabelle;
std::vector<Legame> g_legami;
QString g_file;

QString q(const QString& nome) {
    return zan::db::Database::quoteIdentifier(nome);
}

qint64 conta(zan::db::Database& db, const QString& sql) {
    zan::db::Statement st = db.prepare(sql);
    zanfuzz::check(st.next(), "a check query gives no row", sql);
    return st.toInt64(1);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zanfuzz::ensureApplication(false);
    const QDir dir(zanfuzz::tempFolder());
    const char* offers[] = {"data/db/offerte.schema.sql"};
    zanfuzz::buildDatabase(dir.filePath(QStringLiteral("offerte.mdb")), offers, 1);
    g_file = dir.filePath(QStringLiteral("input.txp"));
    zan::SetLineaProdotto(1);
    g_source = new zan::CDataSource(QStringLiteral("dsOfferteFuzz"), QStringLiteral("offerte.mdb"),
                                    zan::db::Access::ReadWrite);
    g_offerte = new zan::CDBOfferte;
    zanfuzz::check(zan::OpenDataSource(dir.filePath(QStringLiteral("offerte.mdb")), *g_source, {}, {}) &&
                       g_offerte->OpenConnection(*g_source),
                   "cannot open the offers database");
    g_offer = new zan::COffer;
    g_offer->SetDatabases(g_offerte, nullptr, nullptr);
    g_offer->NomeUtente = QStringLiteral("fuzz");

    // Every table the import may write, and the link columns of the child
    // tables with the table each one names.
    zan::db::Database& db = g_offerte->Session();
    g_tabelle << QStringLiteral("OFFERTE");
    for (const auto& t : zan::txp::kTabelleFiglie) {
        const QString tabella = QString::fromLatin1(t.nome);
        g_tabelle << tabella;
        for (const QString& c : db.columnNames(tabella)) {
            const bool riga = c.compare(QLatin1String(t.colonnaRiga), Qt::CaseInsensitive) == 0;
            if (!riga && !zan::txp::IsColonnaLegame(c)) continue;
            if (db.columnNames(tabella).indexOf(c) == 0 && t.posizioneChiave == 1) continue; // its own key
            Legame l{tabella, c, {}, {}};
            if (riga || c.compare(QLatin1String("IDOFFERRIGHE"), Qt::CaseInsensitive) == 0)
                l.bersaglio = QStringLiteral("OFFERTE_RIGHE"), l.chiave = QStringLiteral("IDOFFERRIGHE");
            else if (c.compare(QLatin1String("IDSezOfferta"), Qt::CaseInsensitive) == 0)
                l.bersaglio = QStringLiteral("OFFERTA_SEZIONI"), l.chiave = QStringLiteral("IDSezOfferta");
            else
                l.bersaglio = QStringLiteral("OFFERTE"), l.chiave = QStringLiteral("IDOFFER");
            g_legami.push_back(l);
        }
    }
    zanfuzz::check(g_legami.size() > 20, "the child tables have too few link columns");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const QByteArray resto = zanfuzz::bytesOf(data + 1, size - 1);
    const QByteArray file = data[0] % 2 == 0 ? zan::txp::CodificaUtf16(QString::fromUtf8(resto)) : resto;
    {
        QFile f(g_file);
        zanfuzz::check(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(file) == file.size(),
                       "cannot write the input file");
    }
    zan::db::Database& db = g_offerte->Session();
    zanfuzz::check(db.begin(), "cannot open the outer transaction level");
    int vecchia = 0, nuova = 0, esito = 0;
    {
        zan::ScopedRecordingNotifier notes;
        esito = g_offer->ImportOfferta(g_file, vecchia, nuova, 7, 3);
    }
    zanfuzz::check(db.transactionDepth() == 1, "the import left its transaction level open");
    if (esito != 0) {
        zanfuzz::check(esito == -1 && nuova == -1, "a refused import gives a key");
        for (const QString& t : g_tabelle)
            zanfuzz::check(conta(db, QStringLiteral("SELECT COUNT(*) FROM ") + q(t)) == 0,
                           "a refused import stored rows", t);
    } else {
        zanfuzz::check(
            conta(db, QStringLiteral("SELECT COUNT(*) FROM OFFERTE")) == 1 &&
                conta(db, QStringLiteral("SELECT COUNT(*) FROM OFFERTE WHERE IDOFFER = %1").arg(nuova)) == 1,
            "the import stored another offer than the one it names");
        zanfuzz::check(conta(db, QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE")) > 0,
                       "an offer without units");
        for (const Legame& l : g_legami)
            zanfuzz::check(conta(db, QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 IS NULL OR %2 NOT IN "
                                                    "(SELECT %3 FROM %4)")
                                         .arg(q(l.tabella), q(l.colonna), q(l.chiave), q(l.bersaglio))) == 0,
                           "a stored link names no row of the import",
                           l.tabella + QLatin1Char('.') + l.colonna);
    }
    zanfuzz::check(db.rollback(), "cannot roll the import back");
    return 0;
}
