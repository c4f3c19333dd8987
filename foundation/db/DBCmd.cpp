/*
 * Binds one session and one reusable query to a data source and reports failed statements to the
 * user. OpenConnection has to succeed first: it sets m_bOpen, which the query, statement and
 * transaction methods test before they touch the session. It also registers the object with the
 * data source, so that closing the source calls ReleaseSession here and later calls are refused.
 * Error codes that are not negative are replaced by kFail on the way to DumpOleDbErrors, which
 * shows nothing for a success code.
 */
#include "foundation/db/DBCmd.h"

#include "foundation/db/OleDbErrors.h"

#include <limits>

namespace zan {

CDBCmdBase::CDBCmdBase() = default;

CDBCmdBase::~CDBCmdBase() {
    m_query.close();
    --m_nOpenCount;
    if (m_dataSource) m_dataSource->Detach(this);
}

// Called from CDataSource::Close, which has already emptied its list, so there is no Detach here.
// Clearing m_dataSource keeps the destructor from calling into a data source that may be gone by
// then.
void CDBCmdBase::ReleaseSession() {
    m_query.close();
    m_session.close();
    m_dataSource = nullptr;
    m_bOpen = false;
}

bool CDBCmdBase::OpenConnection(CDataSource& dataSource) {
    if (!dataSource.IsOpen()) {
        db::reportError(db::kNotOpen,
                        QStringLiteral("The data source %1 (%2) is not open.")
                            .arg(dataSource.Name(), dataSource.FileName()),
                        QStringLiteral("SQLite"));
        ShowOleDbErrorRecords(db::kNotOpen);
        return false;
    }
    // Leaving the old source first matters: if it stayed registered there, closing that source
    // would release the session opened on the new one. Reopening on the same source skips this,
    // and Attach ignores the duplicate.
    if (m_dataSource && m_dataSource != &dataSource) m_dataSource->Detach(this);
    m_query.close();
    m_session = dataSource.Database();
    m_dataSource = &dataSource;
    dataSource.Attach(this);
    ++m_nOpenCount;
    m_bOpen = true;
    return true;
}

bool CDBCmdBase::OpenQuery(const QString& sql, const QVariantList& params) {
    if (!m_bOpen) return false;
    m_query.close();
    if (!m_query.open(m_session, sql, params)) {
        DumpOleDbErrors(m_query.lastResult() < 0 ? m_query.lastResult() : db::kFail);
        return false;
    }
    return true;
}

bool CDBCmdBase::MoveNext() {
    if (!m_bOpen || !m_query.hasRow()) return false;
    return m_query.moveNext();
}

bool CDBCmdBase::ExecuteSql(const QString& sql, const QVariantList& params) {
    if (!m_bOpen) return false;
    if (!m_session.exec(sql, params)) {
        DumpOleDbErrors(m_session.lastError().hr < 0 ? m_session.lastError().hr : db::kFail);
        return false;
    }
    return true;
}

int CDBCmdBase::InsertAndGetMaxId(const QString& insert, const QString& table, const QString& column,
                                  const QVariantList& params) {
    if (!m_bOpen) return -1;
    // Any failure rolls the caller's transaction level back, also one found
    // before or after the insert ran (no such table or column, no row made,
    // no id to read): the caller cannot commit half of its work.
    auto fail = [this](db::HResult hr) {
        m_session.abandonTransactionLevel();
        DumpOleDbErrors(hr < 0 ? hr : db::kFail);
        return -1;
    };
    const auto quotedTable = m_session.checkedTable(table);
    if (!quotedTable) return fail(m_session.lastError().hr);
    if (!m_session.hasColumn(table, column)) {
        db::reportError(db::kNoSuchItem, QStringLiteral("The table %1 has no column %2.").arg(table, column),
                        QStringLiteral("SQLite"));
        return fail(db::kNoSuchItem);
    }
    if (!m_session.exec(insert, params)) return fail(m_session.lastError().hr);
    // An INSERT can succeed without making a row, for example INSERT OR IGNORE on a conflict. The
    // last rowid would then still be that of an earlier insert, and the wrong id would be
    // returned.
    if (m_session.changes() < 1) {
        db::reportError(db::kFail, QStringLiteral("The statement inserted no row."),
                        QStringLiteral("SQLite"));
        return fail(db::kFail);
    }
    // The row the insert made, by its rowid on this connection: right even
    // when other writers share the database.
    db::Statement st =
        m_session.prepare(QStringLiteral("SELECT ") + db::Database::quoteIdentifier(column) +
                          QStringLiteral(" FROM ") + *quotedTable + QStringLiteral(" WHERE rowid = ?"));
    if (!st.isValid() || !st.bind(1, m_session.lastInsertRowId())) return fail(m_session.lastError().hr);
    // No row can mean a failed step or an empty result. Only the second needs an error raised
    // here; the first already has its own result code.
    if (!st.next())
        return fail(st.failed() ? st.result()
                                : db::reportError(db::kFail, QStringLiteral("The new row was not found."),
                                                  QStringLiteral("SQLite")));
    bool null = false;
    const qint64 id = st.toInt64(1, &null);
    // The id is read as 64 bits and checked before it is narrowed: 3000000000 is above 2147483647,
    // so it ends in -1 and not in a wrapped number.
    if (null || id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        return fail(db::reportError(db::kFail,
                                    QStringLiteral("The new row has no 32-bit id in %1.").arg(column),
                                    QStringLiteral("SQLite")));
    return int(id);
}

bool CDBCmdBase::BeginTransaction() {
    if (!m_bOpen) return false;
    if (!m_session.begin()) {
        DumpOleDbErrors(m_session.lastError().hr < 0 ? m_session.lastError().hr : db::kFail);
        return false;
    }
    return true;
}

bool CDBCmdBase::Commit() {
    if (!m_bOpen) return false;
    if (!m_session.commit()) {
        DumpOleDbErrors(m_session.lastError().hr < 0 ? m_session.lastError().hr : db::kFail);
        return false;
    }
    return true;
}

bool CDBCmdBase::Abort() {
    // Unlike BeginTransaction and Commit, a failed rollback shows no box; the caller has only the
    // return value.
    return m_bOpen && m_session.rollback();
}

} // namespace zan
