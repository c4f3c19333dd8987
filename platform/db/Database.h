#pragma once
// Database access over SQLite: connections, prepared statements read by
// 1-based column number (with a null status) or by name, table-name checks,
// transactions with nested savepoints.
//
// SQL conventions (the databases were designed for Access; every statement of
// the program follows these):
// - Values never go into SQL text: every value is a bound parameter ("?").
// - Identifiers that come from data (table names, language names) are checked
//   against the database's own table list (Database::checkedTable) and quoted.
// - Booleans are stored as 0/1 and tested with "<> 0" (never TRUE or -1).
// - "DELETE FROM t" (no "DELETE *"); plain "SELECT" or "SELECT DISTINCT"
//   (no DISTINCTROW).
// - Dates and times are ISO text "YYYY-MM-DD HH:MM:SS" and compare as text.
// - LIKE uses % and _ as wildcards (never * and ?).
// - Code and key text columns are declared COLLATE NOCASE, so that = and
//   ORDER BY compare them without case as Access did.
// - Table and column names with blanks are quoted with [] or "".
#include "platform/db/ErrorInfo.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <memory>
#include <optional>

struct sqlite3;
struct sqlite3_stmt;

namespace zan::db {

class Connection;
class Statement;

enum class Access {
    ReadOnly,  // catalogue databases: the file is never written
    ReadWrite, // the file must exist
    Create,    // read-write, created when missing (builders and tests)
};

// Status of one column of the current row.
enum class ColumnStatus {
    Ok,
    IsNull,
    BadColumn,    // no such column (or no current row)
    DataOverflow, // a stored number that the reader's type cannot hold (platform/db/StoredNumber.h)
};

struct Field {
    QVariant value; // null QVariant when the status is not Ok
    ColumnStatus status = ColumnStatus::BadColumn;
    bool isNull() const { return status != ColumnStatus::Ok; }
};

// A connection to one SQLite file. Copies share the connection (a copy is a
// session on the same data source); the file is closed with the last copy.
// A connection and its copies serve one thread at a time: a worker thread
// opens a connection of its own.
class Database {
public:
    Database();
    ~Database();
    Database(const Database&);
    Database& operator=(const Database&);
    Database(Database&&) noexcept;
    Database& operator=(Database&&) noexcept;

    // Opens the file. A missing file (unless Create), a file that is not a
    // database, or a file that cannot be read gives false with the error in
    // lastError() and in the thread's error information.
    bool open(const QString& path, Access access = Access::ReadOnly);
    void close(); // this copy lets go of the connection
    bool isOpen() const;
    bool isReadOnly() const;
    QString path() const;

    // Milliseconds a statement waits for a lock held by another process
    // before it fails with a "database is locked" error (default 2000).
    void setBusyTimeout(int milliseconds);
    static constexpr int kDefaultBusyTimeoutMs = 2000;

    // Prepares one statement; an invalid Statement (and a reported error) on
    // failure.
    Statement prepare(const QString& sql) const;
    // Prepares, binds the parameters by position and runs one statement to
    // its end.
    bool exec(const QString& sql, const QVariantList& params = {});
    // Runs a script of several statements without parameters (schema
    // scripts). Inside a transaction a failure rolls the level back.
    bool execScript(const QString& sql);
    // Runs an INSERT and gives the rowid of the new row (the generated key
    // of an INTEGER PRIMARY KEY column), or nothing on failure.
    std::optional<qint64> insert(const QString& sql, const QVariantList& params = {});

    // Attaches another database file under a schema name (a plain
    // identifier). The attached file is writable when this connection was
    // opened read-write. The file must exist.
    bool attach(const QString& path, const QString& schema);
    // Refuses, from now on, every statement that would change the main file
    // of this connection (rows, tables, indexes, views, triggers): a
    // read-write connection on a catalogue database whose attached databases
    // take the writes. A refused statement fails as an authorisation error.
    void protectMainDatabase();

    qint64 lastInsertRowId() const;
    int changes() const; // rows changed by the last statement

    // Tables and views of the database (sqlite_master), as stored.
    QStringList tableNames() const;
    // Case-insensitive check against tableNames().
    bool hasTable(const QString& name) const;
    // The quoted identifier of an existing table (its stored spelling), or
    // nothing and a reported error when the database holds no such table.
    std::optional<QString> checkedTable(const QString& name) const;
    // Column names of a table in their order; empty when there is no table.
    QStringList columnNames(const QString& table) const;
    bool hasColumn(const QString& table, const QString& column) const;
    // "name" with inner double quotes doubled.
    static QString quoteIdentifier(const QString& name);

    // Transactions. The first begin() starts a transaction, each further one
    // a nested savepoint; commit() and rollback() end the innermost level.
    // A statement that fails inside a transaction rolls the innermost level
    // back at once and marks it failed: further statements in that level are
    // refused and its commit() rolls back and returns false.
    bool begin();
    bool commit();
    bool rollback();
    int transactionDepth() const;
    bool transactionFailed() const; // the innermost level was rolled back
    // After a failure found outside SQLite in a unit of work (a missing
    // table, an insert that made no row): the innermost level is rolled back
    // and marked failed, as after a failed statement. Nothing outside a
    // transaction.
    void abandonTransactionLevel();

    // The last error of this connection (code 0 when the last call went well).
    const Error& lastError() const;

    sqlite3* handle() const;
    Connection* connection() const { return c_.get(); }

private:
    friend class Statement;
    std::shared_ptr<Connection> c_;
    Error openError_; // why the last open() failed, while closed
    QString openPath_;
};

// A prepared statement and its current row. Values are bound by 1-based
// position; columns are read by 1-based number or by name.
class Statement {
public:
    Statement();
    ~Statement();
    Statement(Statement&&) noexcept;
    Statement& operator=(Statement&&) noexcept;
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool isValid() const;
    QString sql() const;

    // Binding by 1-based position. A null QVariant binds NULL; bool binds
    // 0/1; integers, doubles, texts and byte arrays bind as themselves.
    bool bind(int position, const QVariant& value);
    bool bindNull(int position);
    bool bindAll(const QVariantList& values); // positions 1..n
    int parameterCount() const;

    // Steps to the next row: true when a row is current; false at the end or
    // on error (failed() tells which).
    bool next();
    // Runs the statement to its end; true on success.
    bool exec();
    // Resets to run again with the same (or new) bindings.
    void reset();
    void clearBindings();

    bool hasRow() const;
    bool failed() const;
    HResult result() const; // of the last step

    int columnCount() const;
    QString columnName(int column) const; // 1-based
    // 1-based number of a column by name (case-insensitive), 0 when absent.
    int columnNumber(const QString& name) const;

    Field field(int column) const;
    Field field(const QString& name) const;
    QVariant value(int column, bool* isNull = nullptr) const;
    QVariant value(const QString& name, bool* isNull = nullptr) const;
    bool isNull(int column) const;
    // Typed reads; a NULL or missing column gives the default and sets *isNull.
    // Numbers go through the checked conversion (platform/db/StoredNumber.h):
    // a value the type cannot hold reads as 0 and leaves a kDataOverflow
    // error object; readers that must tell use read().
    int toInt(int column, bool* isNull = nullptr) const;
    qint64 toInt64(int column, bool* isNull = nullptr) const;
    double toDouble(int column, bool* isNull = nullptr) const;
    QString toText(int column, bool* isNull = nullptr) const;
    QByteArray toBlob(int column, bool* isNull = nullptr) const;
    // The checked read: Ok (out set), IsNull or BadColumn (out unchanged),
    // DataOverflow (out unchanged; the error object is set). T is short,
    // int, qint64 or double.
    template <class T> ColumnStatus read(int column, T& out) const;

    sqlite3_stmt* handle() const { return stmt_; }

private:
    friend class Database;
    Statement(std::shared_ptr<Connection> c, sqlite3_stmt* stmt, QString sql);
    bool checkColumn(int column) const;
    HResult fail(int rc);
    void release(); // back to the connection's cache of prepared statements

    std::shared_ptr<Connection> c_;
    sqlite3_stmt* stmt_ = nullptr;
    QString sql_;
    bool hasRow_ = false;
    bool done_ = false;
    HResult result_ = kOk;
};

// A transaction level for one scope: begins on construction, rolls back on
// destruction unless committed.
class Transaction {
public:
    explicit Transaction(Database& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

    bool isActive() const { return active_; }
    bool commit();
    bool rollback();

private:
    Database& db_;
    bool active_ = false;
};

// A path names a data-link file when it contains ".udl" (lower case, as the
// original data-link convention). The file holds the database path: either
// a line of its own or a "Data Source=..." item; ";" lines and "[...]"
// headers are skipped. A relative path is taken from the file's folder.
bool isDataLinkPath(const QString& path);
std::optional<QString> readDataLink(const QString& udlPath);

} // namespace zan::db
