// A stored unit: the demo unit is saved once into an offers database made
// from data/db/offerte.schema.sql; each input then writes values into its
// rows (and adds rows) inside a savepoint, loads the offer, the unit and its
// sections, computes the unit's figures, and rolls the changes back.
//
// Input: a list of operations read with FuzzedDataProvider: a table, a row
// (by its place in the table), a column (by number) and a value (null, an
// integer, a real number, a text, or a small integer such as a key or a
// type id), or a row added.
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "fuzz/FuzzSupport.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

struct Table {
    QString name;
    QStringList columns;
};

const char* const kTables[] = {"OFFERTE",           "OFFERTE_RIGHE",     "OFFERTA_SEZIONI",
                               "SEZIONE_ACCESSORI", "OFFERTE GLOSSARIO", "EXTRA_PREZZI",
                               "EXTRA_GIUNZIONI",   "EXTRA_ISPEZIONI",   "OFFERTE_REGOLAZIONE"};

std::vector<Table> g_tables;
zan::db::Database* g_macchine = nullptr;
zan::db::Database* g_prezzi = nullptr;
zan::CDataSource* g_source = nullptr;
zan::CDBOfferte* g_offerte = nullptr;
int g_idOffer = -1;

QString quoted(const QString& name) {
    return QLatin1Char('"') + name + QLatin1Char('"');
}

QVariant fuzzedValue(FuzzedDataProvider& in) {
    switch (in.ConsumeIntegralInRange(0, 5)) {
    case 0:
        return QVariant();
    case 1:
        return qint64(in.ConsumeIntegral<qint32>());
    case 2:
        return in.ConsumeFloatingPoint<double>();
    case 3:
        return QString::fromUtf8(in.ConsumeRandomLengthString(40));
    case 4:
        return qint64(in.ConsumeIntegralInRange(-2, 40));
    default:
        return qint64(in.ConsumeIntegralInRange(0, 1000)) * (in.ConsumeBool() ? 1 : -1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    zanfuzz::ensureApplication(false);
    const QDir dir(zanfuzz::tempFolder());
    const char* machines[] = {"data/db/macchine.schema.sql", "data/db/macchine.seed.sql"};
    const char* prices[] = {"data/db/prezzi.schema.sql", "data/db/prezzi.seed.sql"};
    const char* offers[] = {"data/db/offerte.schema.sql"};
    zanfuzz::buildDatabase(dir.filePath(QStringLiteral("macchine.mdb")), machines, 2);
    zanfuzz::buildDatabase(dir.filePath(QStringLiteral("prezzi.mdb")), prices, 2);
    zanfuzz::buildDatabase(dir.filePath(QStringLiteral("offerte.mdb")), offers, 1);
    zan::SetLineaProdotto(1);
    g_macchine = new zan::db::Database;
    g_prezzi = new zan::db::Database;
    zanfuzz::check(
        g_macchine->open(dir.filePath(QStringLiteral("macchine.mdb")), zan::db::Access::ReadOnly) &&
            g_prezzi->open(dir.filePath(QStringLiteral("prezzi.mdb")), zan::db::Access::ReadOnly),
        "cannot open the catalogue");
    QString error;
    zanfuzz::check(zan::theCatalogoSezioni().Carica(*g_macchine, *g_prezzi, &error),
                   "cannot load the catalogue", error);
    zan::CPrezzi::SetDatabases(*g_prezzi, *g_macchine);
    g_source = new zan::CDataSource(QStringLiteral("dsOfferteFuzz"), QStringLiteral("offerte.mdb"),
                                    zan::db::Access::ReadWrite);
    g_offerte = new zan::CDBOfferte;
    zanfuzz::check(zan::OpenDataSource(dir.filePath(QStringLiteral("offerte.mdb")), *g_source, {}, {}) &&
                       g_offerte->OpenConnection(*g_source),
                   "cannot open the offers database");
    zan::ScopedRecordingNotifier notes;
    zan::COffer demo;
    demo.SetDatabases(g_offerte, nullptr, nullptr);
    demo.TestMode = true;
    zanfuzz::check(zan::BuildDemoUnit(demo, 2, 7, &error), "cannot build the demo unit", error);
    demo.PrezziExtra.push_back({QStringLiteral("Transport"), zan::COleCurrency(350, 2500)});
    demo.VociGlossario.push_back(
        {QStringLiteral("Spare filters"), zan::COleCurrency(12, 7500), 5, 2, QStringLiteral("text")});
    zanfuzz::check(demo.SaveOfferta(), "cannot save the demo unit");
    g_idOffer = demo.IDOffer;
    zan::db::Database& db = g_offerte->Session();
    for (const char* t : kTables) {
        Table table{QString::fromLatin1(t), {}};
        zan::db::Statement st = db.prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table.name)));
        while (st.next())
            table.columns << st.toText(2);
        zanfuzz::check(!table.columns.isEmpty(), "a table has no columns", table.name);
        g_tables.push_back(table);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // At most 24 operations are read; a longer input only costs time.
    if (size > 2048) return 0;
    FuzzedDataProvider in(data, size);
    zan::db::Database& db = g_offerte->Session();
    zanfuzz::check(db.exec(QStringLiteral("SAVEPOINT fuzz")), "cannot open a savepoint");
    for (int ops = 0; ops < 24 && in.remaining_bytes() > 0; ++ops) {
        const Table& t = g_tables[in.ConsumeIntegralInRange<size_t>(0, g_tables.size() - 1)];
        if (in.ConsumeIntegralInRange(0, 7) == 0) {
            // A row added with the default values (and a key SQLite gives, where it can).
            db.exec(QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(t.name)));
            continue;
        }
        const int row = in.ConsumeIntegralInRange(0, 8);
        const QString& column = t.columns[in.ConsumeIntegralInRange<qsizetype>(0, t.columns.size() - 1)];
        db.exec(QStringLiteral("UPDATE %1 SET %2 = ? WHERE rowid = (SELECT rowid FROM %1 LIMIT 1 OFFSET %3)")
                    .arg(quoted(t.name), quoted(column), QString::number(row)),
                {fuzzedValue(in)});
    }
    {
        zan::ScopedRecordingNotifier notes;
        zan::COffer offer;
        offer.SetDatabases(g_offerte, nullptr, nullptr);
        offer.TestMode = true;
        // What the program does with a loaded unit: its sections' lengths,
        // weights, drops, hours and prices.
        if (offer.LoadOfferta(g_idOffer, -1, true) && offer.LoadSezioniRiga()) zan::ComputeDemoFigure(offer);
    }
    zanfuzz::check(db.exec(QStringLiteral("ROLLBACK TO fuzz")) && db.exec(QStringLiteral("RELEASE fuzz")),
                   "cannot roll the changes back");
    return 0;
}
