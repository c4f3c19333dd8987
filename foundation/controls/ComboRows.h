#pragma once
// The rows of the database combo's query, read once into memory, so that
// the combo can go back to its first row at any time and holds no lock on
// the database file while it is shown.
#include "foundation/controls/ComboText.h"
#include "platform/db/Database.h"

#include <QVariantList>
#include <vector>

namespace zan::controls {

class ComboRows {
public:
    // Prepares the SQL text on the session, binds the values and reads every
    // row. On failure the rows are empty and the result code says why (the
    // thread's error records hold the details).
    db::HResult Run(const db::Database& session, const QString& sql, const QVariantList& params);
    void Clear();

    bool HasRowset() const { return m_bRowset; }
    int RowCount() const { return static_cast<int>(m_rows.size()); }
    int ColumnCount() const { return m_nColumns; }

    // The cursor: true when it stands on a row. MoveNext past the last row
    // gives false and stays on it.
    bool MoveFirst();
    bool MoveNext();
    bool OnRow() const { return m_nCurrent >= 0 && m_nCurrent < RowCount(); }
    int CurrentRow() const { return m_nCurrent; }

    // A 1-based column of the current row; type Other for a bad column or no row.
    ColumnValue Column(int column) const;

    // The column type a declared SQL type and a stored value give.
    static ColumnType TypeOf(const QString& declaredType, const QVariant& value);
    static ColumnValue ValueOf(const QString& declaredType, const db::Field& field);

private:
    std::vector<std::vector<ColumnValue>> m_rows;
    int m_nColumns = 0;
    int m_nCurrent = -1;
    bool m_bRowset = false;
};

} // namespace zan::controls
