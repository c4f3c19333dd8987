#pragma once
// CPrezzi: a read-only query on the prices database (mode 1) or the
// machines database (any other mode) of the current product line, read by
// 1-based column number. Values go in as bound parameters.
#include "foundation/util/Currency.h"
#include "platform/db/Database.h"
#include "platform/db/ErrorInfo.h"

#include <QString>
#include <QVariantList>
#include <optional>

namespace zan {

class CPrezzi {
public:
    CPrezzi() = default;
    virtual ~CPrezzi() = default;
    CPrezzi(const CPrezzi&) = delete;
    CPrezzi& operator=(const CPrezzi&) = delete;

    // Closes the previous query, runs this one and moves to its first row.
    // True also when no row comes back; false (with the error records shown)
    // when the query cannot run or the database is not open.
    bool Open(const QString& sql, int mode, const QVariantList& params = {});
    void Close();
    // kOk with a row, kEndOfRowset without.
    db::HResult MoveFirst();
    db::HResult MoveNext();
    bool HasRow() const;

    double GetDouble(int column) const;
    COleCurrency GetCurrency(int column) const;
    qint32 GetLong(int column) const;
    qint16 GetShort(int column) const;
    // Empty for a column the rowset does not have.
    QString GetString(int column) const;

    // The database a mode reads (the product line's edition). Tests and the
    // application may name the databases; by default the application data
    // sources are used.
    static const db::Database* DatabasePer(int mode);
    static void SetDatabases(std::optional<db::Database> prezzi, std::optional<db::Database> macchine);
    // Connections of the calling thread alone, in place of the shared ones
    // (a connection serves one thread at a time): a unit priced on a worker
    // thread reads its price list through them. Empty values drop them.
    static void SetDatabasesThread(std::optional<db::Database> prezzi, std::optional<db::Database> macchine);
    // The calling thread's own connection of a mode; null when it has none.
    static const db::Database* DatabaseThread(int mode);

private:
    std::optional<db::Statement> stmt_;
    bool first_ = false;
};

} // namespace zan
