/*
 * Serves the formula evaluator from one read-only SQLite database: table names, column names and
 * the rows of a statement. Open() or Attach() comes first, since both end in a reset that builds
 * the cache key and forgets the names of the previous file. Names are read on demand and kept
 * until then, while Select() runs its statement afresh on each call.
 */
#include "airprops/formula/FormulaDbTables.h"

#include <QFileInfo>

namespace {

// Falls back on the overall description when the records give no text; the result is empty when
// the layer holds no error.
QString takeLayerError() {
    QString text;
    if (auto info = zan::db::takeErrorInfo()) {
        for (const zan::db::ErrorRecord& r : info->records) {
            if (!text.isEmpty()) text += QLatin1String("; ");
            text += r.description;
        }
        if (text.isEmpty()) text = info->description;
    }
    return text;
}

FormulaCell toCell(const QVariant& v) {
    // Comes before the type switch because a null value can still carry a type such as Int and
    // would turn into 0.
    if (v.isNull() || !v.isValid()) return FormulaCell();
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
        return FormulaCell::ofInteger(v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return FormulaCell::ofReal(v.toDouble());
    default:
        return FormulaCell::ofText(v.toString());
    }
}

QVariant toVariant(const FormulaCell& c) {
    switch (c.kind) {
    case FormulaCell::Integer:
        return QVariant(c.integer);
    case FormulaCell::Real:
        return QVariant(c.real);
    case FormulaCell::Text:
        return QVariant(c.text);
    case FormulaCell::Null:
        break;
    }
    return QVariant();
}

} // namespace

void CFormulaDbTables::reset(int productLine) {
    // The product line is part of the key, so rows cached for one line are not taken for another
    // on the same file.
    key_ = QFileInfo(db_.path()).absoluteFilePath() + QStringLiteral("#line") + QString::number(productLine);
    tables_.clear();
    tablesLoaded_ = false;
    columns_.clear();
}

bool CFormulaDbTables::Open(const QString& path, int productLine) {
    db_.close();
    const bool ok = db_.open(path, zan::db::Access::ReadOnly);
    // Runs after a failed open too, so no names of the previous file stay behind.
    reset(productLine);
    return ok;
}

bool CFormulaDbTables::Attach(const zan::db::Database& db, int productLine) {
    if (db.isOpen() && db.isReadOnly()) {
        db_ = db;
        reset(productLine);
        return true;
    }
    return Open(db.path(), productLine);
}

QString CFormulaDbTables::FindTable(const QString& name) {
    if (!db_.isOpen()) return QString();
    if (!tablesLoaded_) {
        tables_ = db_.tableNames();
        tablesLoaded_ = true;
    }
    for (const QString& t : tables_) {
        if (t.compare(name, Qt::CaseInsensitive) == 0) return t;
    }
    return QString();
}

QStringList CFormulaDbTables::Columns(const QString& table) {
    // Keyed by the exact spelling, so pass the name as FindTable() returns it.
    auto it = columns_.constFind(table);
    if (it != columns_.constEnd()) return *it;
    const QStringList cols = db_.columnNames(table);
    columns_.insert(table, cols);
    return cols;
}

bool CFormulaDbTables::Select(const QString& sql, const std::vector<FormulaCell>& binds, int maxRows,
                              std::vector<FormulaRow>* rows, QString* error) {
    rows->clear();
    if (!db_.isOpen()) {
        if (error) *error = QStringLiteral("database not open");
        return false;
    }
    zan::db::Statement st = db_.prepare(sql);
    if (!st.isValid()) {
        if (error) *error = takeLayerError();
        return false;
    }
    for (std::size_t i = 0; i < binds.size(); ++i) {
        if (!st.bind(int(i) + 1, toVariant(binds[i]))) {
            if (error) *error = takeLayerError();
            return false;
        }
    }
    const int columns = st.columnCount();
    // The limit is tested before next(): with maxRows 1 the statement is stepped once. A negative
    // maxRows means no limit.
    while ((maxRows < 0 || int(rows->size()) < maxRows) && st.next()) {
        FormulaRow row;
        row.reserve(std::size_t(columns));
        for (int c = 1; c <= columns; ++c)
            row.push_back(toCell(st.value(c)));
        rows->push_back(std::move(row));
    }
    // next() returns false both after the last row and on a fault; rows read before a fault are
    // dropped, so no partial result is handed out.
    if (st.failed()) {
        if (error) *error = takeLayerError();
        rows->clear();
        return false;
    }
    return true;
}
