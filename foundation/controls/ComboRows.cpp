/*
 * Runs a query and keeps its whole result in memory as typed values, with a cursor over the rows.
 * Run asks SQLite for the declared type of the columns, turns each field into a ColumnValue
 * through ValueOf and TypeOf, and stores the rows only after the statement has ended without
 * failure. The cursor then stands on no row, so Column gives a default value until MoveFirst is
 * called. Rows count from 0 and columns from 1.
 */
#include "foundation/controls/ComboRows.h"

#include <sqlite3.h>

#include <limits>

namespace zan::controls {

// The tests look for parts of the upper-cased type name and the first hit wins, so their order
// matters: SMALLINT and BIGINT both contain INT and must be tested before it.
ColumnType ComboRows::TypeOf(const QString& declaredType, const QVariant& value) {
    const QString t = declaredType.toUpper();
    if (t.contains(QLatin1String("DATE")) || t.contains(QLatin1String("TIME"))) return ColumnType::DateTime;
    // Money and binary columns have no text of their own in the list.
    if (t.contains(QLatin1String("CURRENCY")) || t.contains(QLatin1String("MONEY")) ||
        t.contains(QLatin1String("BLOB")))
        return ColumnType::Other;
    if (t.contains(QLatin1String("SMALLINT")) || t.contains(QLatin1String("SHORT"))) return ColumnType::Int16;
    if (t.contains(QLatin1String("BIGINT"))) return ColumnType::Int64;
    if (t.contains(QLatin1String("INT")) || t.contains(QLatin1String("LONG")) ||
        t.contains(QLatin1String("BOOL")) || t.contains(QLatin1String("BIT")))
        return ColumnType::Int32;
    // FLOAT4 has to be caught here, since the FLOA test below would make it Float64.
    if (t.contains(QLatin1String("SINGLE")) || t == QLatin1String("FLOAT4")) return ColumnType::Float32;
    if (t.contains(QLatin1String("REAL")) || t.contains(QLatin1String("FLOA")) ||
        t.contains(QLatin1String("DOUB")) || t.contains(QLatin1String("NUMERIC")) ||
        t.contains(QLatin1String("DECIMAL")))
        return ColumnType::Float64;
    if (t.contains(QLatin1String("CHAR")) || t.contains(QLatin1String("TEXT")) ||
        t.contains(QLatin1String("CLOB")) || t.contains(QLatin1String("MEMO")))
        return ColumnType::WideText;
    // No declared type (an expression such as MAX(x)): the stored value decides.
    switch (value.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::ULongLong:
    case QMetaType::UInt: {
        const qint64 v = value.toLongLong();
        // The choice is made per value: 3000000000 exceeds 2147483647 and becomes Int64, while 5
        // in the same column becomes Int32.
        return v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()
                   ? ColumnType::Int32
                   : ColumnType::Int64;
    }
    case QMetaType::Double:
        return ColumnType::Float64;
    case QMetaType::QString:
        return ColumnType::WideText;
    default:
        return ColumnType::Other;
    }
}

ColumnValue ComboRows::ValueOf(const QString& declaredType, const db::Field& field) {
    ColumnValue v;
    v.type = TypeOf(declaredType, field.value);
    // A null keeps its column type and the default contents, so FormatColumnValue later writes a
    // null INTEGER as "0" and a null REAL as "0.00".
    v.isNull = field.isNull();
    if (v.isNull) return v;
    switch (v.type) {
    case ColumnType::Int16:
    case ColumnType::Int32:
    case ColumnType::Int64:
        v.integer = field.value.toLongLong();
        break;
    case ColumnType::Float32:
    case ColumnType::Float64:
        v.real = field.value.toDouble();
        break;
    case ColumnType::NarrowText:
    case ColumnType::WideText:
        v.text = field.value.toString();
        break;
    case ColumnType::DateTime: {
        // Stored as ISO text ("YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS").
        const QString s = field.value.toString().trimmed();
        QDateTime dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!dt.isValid()) dt = QDateTime::fromString(s, QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
        // A date alone gets midnight as its time. Text in none of the three layouts ends as an
        // invalid stamp, which is then marked null.
        if (!dt.isValid()) dt = QDateTime(QDate::fromString(s, QStringLiteral("yyyy-MM-dd")), QTime(0, 0));
        v.stamp = dt;
        v.isNull = !dt.isValid();
        break;
    }
    case ColumnType::Other:
        v.text = field.value.toString();
        break;
    }
    return v;
}

db::HResult ComboRows::Run(const db::Database& session, const QString& sql, const QVariantList& params) {
    Clear();
    db::Statement st = session.prepare(sql);
    if (!st.isValid()) return session.lastError().isError() ? session.lastError().hr : db::kFail;
    if (!st.bindAll(params)) return st.result() < 0 ? st.result() : db::kInvalidArg;

    const int n = st.columnCount();
    QStringList declared;
    for (int c = 1; c <= n; ++c) {
        // SQLite counts columns from 0, the statement wrapper from 1. An expression has no
        // declared type and gives a null pointer, stored as an empty string so that TypeOf goes by
        // the value.
        const char* d = sqlite3_column_decltype(st.handle(), c - 1);
        declared << (d ? QString::fromUtf8(d) : QString());
    }
    std::vector<std::vector<ColumnValue>> rows;
    while (st.next()) {
        std::vector<ColumnValue> row;
        row.reserve(static_cast<size_t>(n));
        for (int c = 1; c <= n; ++c)
            row.push_back(ValueOf(declared[c - 1], st.field(c)));
        rows.push_back(std::move(row));
    }
    // The loop ends in the same way after the last row and after an error, so failed() must tell
    // them apart. On an error the rows read so far go away with the local vector.
    if (st.failed()) return st.result() < 0 ? st.result() : db::kFail;
    m_rows = std::move(rows);
    m_nColumns = n;
    // A SELECT that finds nothing still has a rowset; a statement without result columns has none.
    m_bRowset = n > 0;
    return db::kOk;
}

void ComboRows::Clear() {
    m_rows.clear();
    m_nColumns = 0;
    m_nCurrent = -1;
    m_bRowset = false;
}

bool ComboRows::MoveFirst() {
    m_nCurrent = m_rows.empty() ? -1 : 0;
    return OnRow();
}

bool ComboRows::MoveNext() {
    // At the end the cursor stays on the last row.
    if (m_nCurrent < 0 || m_nCurrent + 1 >= RowCount()) return false;
    ++m_nCurrent;
    return true;
}

ColumnValue ComboRows::Column(int column) const {
    if (!OnRow() || column < 1 || column > m_nColumns) return {};
    return m_rows[static_cast<size_t>(m_nCurrent)][static_cast<size_t>(column - 1)];
}

} // namespace zan::controls
