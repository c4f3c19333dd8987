#pragma once
// The evaluator's table source on one SQLite database, always read-only.
#include "airprops/formula/FormulaTables.h"
#include "platform/db/Database.h"

#include <QHash>

class CFormulaDbTables : public IFormulaTableSource {
public:
    CFormulaDbTables() = default;
    // Opens the file read-only for the given product line.
    bool Open(const QString& path, int productLine);
    // Uses an open connection when it is read-only; otherwise opens its file
    // again read-only.
    bool Attach(const zan::db::Database& db, int productLine);
    bool IsOpen() const { return db_.isOpen(); }
    const zan::db::Database& database() const { return db_; }

    QString CacheKey() const override { return key_; }
    QString FindTable(const QString& name) override;
    QStringList Columns(const QString& table) override;
    bool Select(const QString& sql, const std::vector<FormulaCell>& binds, int maxRows,
                std::vector<FormulaRow>* rows, QString* error) override;

private:
    void reset(int productLine);

    zan::db::Database db_;
    QString key_;
    QStringList tables_;
    bool tablesLoaded_ = false;
    QHash<QString, QStringList> columns_;
};
