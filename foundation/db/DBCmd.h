#pragma once
// Database command objects: a session on one data source with one reusable
// query (its current row read by 1-based column number, with a null status,
// or by name) and one-shot statements.
//
// Numbers are read through the checked conversion of platform/db
// (StoredNumber.h): GetInt and the like read an out-of-range value as 0 and
// leave the error object; Read() tells it apart.
//
// Values go in as bound parameters ("?" in the text, values in params).
// A statement on an object that was never opened fails quietly (false or
// -1); a statement that fails shows the error records (DumpOleDbErrors).
// Inside a transaction a failed statement rolls the innermost level back:
// the level is then refused further statements and its commit fails, so
// nothing is half-written (see platform/db/Database.h).
#include "foundation/db/DataSource.h"
#include "platform/db/Database.h"
#include "platform/db/Recordset.h"

#include <QString>
#include <QVariantList>

namespace zan {

class CDBCmdBase {
public:
    CDBCmdBase();
    virtual ~CDBCmdBase();
    CDBCmdBase(const CDBCmdBase&) = delete;
    CDBCmdBase& operator=(const CDBCmdBase&) = delete;

    // Opens a session on an open data source. Failure: the error records are
    // shown, false, nothing changed.
    virtual bool OpenConnection(CDataSource& dataSource);

    // Runs a query and moves to its first row. A result without rows is not
    // an error (true, and HasRow() is false). The previous result is closed.
    // The rows are read at once, so no lock is held on the file while the
    // caller walks them.
    bool OpenQuery(const QString& sql, const QVariantList& params = {});
    // INSERT, UPDATE and DELETE; the query's current row survives it.
    bool ExecuteSql(const QString& sql, const QVariantList& params = {});
    // Runs an INSERT and returns the id column of the row it made (the key
    // the insert generated, read inside the caller's transaction), or -1.
    // Table and column are checked against the database. Any failure inside
    // a transaction rolls its innermost level back (see above).
    int InsertAndGetMaxId(const QString& insert, const QString& table, const QString& column,
                          const QVariantList& params = {});

    // The query's current row.
    bool HasRow() const { return m_query.hasRow(); }
    bool IsEOF() const { return !m_query.hasRow(); }
    bool MoveNext(); // false at the end
    int GetColumnCount() const { return m_query.fieldCount(); }
    QString GetColumnName(int column) const { return m_query.fieldName(column); }
    int GetColumnNumber(const QString& name) const { return m_query.fieldNumber(name); }
    int GetRowCount() const { return m_query.recordCount(); }
    db::Field GetField(int column) const { return m_query.field(column); }
    db::Field GetField(const QString& name) const { return m_query.field(name); }
    QVariant GetValue(int column, bool* isNull = nullptr) const { return m_query.value(column, isNull); }
    int GetInt(int column, bool* isNull = nullptr) const { return m_query.toInt(column, isNull); }
    qint64 GetInt64(int column, bool* isNull = nullptr) const { return m_query.toInt64(column, isNull); }
    double GetDouble(int column, bool* isNull = nullptr) const { return m_query.toDouble(column, isNull); }
    QString GetText(int column, bool* isNull = nullptr) const { return m_query.toText(column, isNull); }
    // The checked read of a stored number (db::Recordset::read): Ok, IsNull,
    // BadColumn or DataOverflow (the value does not fit T; out unchanged).
    template <class T> db::ColumnStatus Read(int column, T& out) const { return m_query.read(column, out); }
    QByteArray GetBlob(int column, bool* isNull = nullptr) const {
        return m_query.value(column, isNull).toByteArray();
    }
    const db::Recordset& Rows() const { return m_query; }
    void CloseQuery() { m_query.close(); }

    // Transactions of the session (nested levels are savepoints).
    bool BeginTransaction();
    bool Commit();
    bool Abort();

    bool IsOpen() const { return m_bOpen; }
    int GetOpenCount() const { return m_nOpenCount; }
    db::Database& Session() { return m_session; }

private:
    friend class CDataSource;
    void ReleaseSession(); // the data source is being closed

    db::Database m_session;
    CDataSource* m_dataSource = nullptr;
    int m_nOpenCount = 0;
    db::Recordset m_query;
    bool m_bOpen = false;
};

// The kinds name the database a command object serves.
class CDBMacchine : public CDBCmdBase {};
class CDBOfferte : public CDBCmdBase {};
class CDBPrezzi : public CDBCmdBase {};
class CDBLanguage : public CDBCmdBase {};
class CDBGlossario : public CDBCmdBase {};

} // namespace zan
