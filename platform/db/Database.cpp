/*
 * Opens SQLite files, runs statements on them and nests transactions, reporting failures through
 * result codes and error objects instead of exceptions. Database and Statement share one
 * Connection, which holds the SQLite handle, the cache of prepared statements, the last error and
 * the open transaction levels. Text goes through prepare(), parameters are bound, next() or exec()
 * steps the statement, and its release puts it back in the cache. A failed statement inside a
 * transaction rolls back the innermost level and blocks it until commit() or rollback() ends it.
 * The data-link functions at the end only find out which database file a link names.
 */
#include "platform/db/Database.h"

#include "platform/db/StoredNumber.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTextStream>
#include <cstring>
#include <mutex>
#include <sqlite3.h>
#include <vector>

namespace zan::db {

// One open SQLite connection and its transaction levels.
class Connection {
public:
    // Runs once the last Database copy and the last Statement let go of the connection. The cached
    // statements have no other owner, so they are finalised here, before the handle is closed.
    ~Connection() {
        for (sqlite3_stmt* st : std::as_const(idle))
            sqlite3_finalize(st);
        if (db) sqlite3_close_v2(db); // waits for statements still alive
    }

    // Prepared statements kept for reuse, by their text; a statement in use
    // is out of the cache. The price jobs of a unit read one connection from
    // several threads: the cache is taken and given back under a lock.
    sqlite3_stmt* takeIdle(const QString& sql) {
        // take() removes the entry, so two users never hold the same sqlite3_stmt. An unknown text
        // gives a null pointer, which prepare() reads as "compile it".
        const std::lock_guard<std::mutex> lock(idleMutex);
        return idle.take(sql);
    }
    void giveBack(const QString& sql, sqlite3_stmt* st) {
        const std::lock_guard<std::mutex> lock(idleMutex);
        // The cache keeps one statement per text. If two with the same SQL were in use at once,
        // the first one given back is kept and the second finalised.
        if (idle.size() >= kMaxIdle || idle.contains(sql)) {
            sqlite3_finalize(st);
            return;
        }
        // Reset ends the run and frees its read lock, which an idle statement would otherwise go
        // on holding. Clearing the bindings makes the parameters NULL for the next user, so no
        // value leaks from one use to another.
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        idle.insert(sql, st);
    }
    static constexpr int kMaxIdle = 64;
    QHash<QString, sqlite3_stmt*> idle;
    std::mutex idleMutex;

    QString source() const { return QStringLiteral("SQLite: %1").arg(QFileInfo(path).fileName()); }

    void clearError() { lastError = Error{}; }

    // Records a failure of this connection and makes it the thread's error
    // object. Inside a transaction the innermost level is rolled back.
    HResult fail(int rc, const QString& sql, const QString& message = {}) {
        // SQLite keeps the primary code in the low byte of the extended one. With rc 19
        // (constraint) and an extended code of 2067 (unique constraint), 2067 & 0xFF is 19, so the
        // more precise 2067 is kept. If the low bytes differ, the handle's code belongs to another
        // call and rc is used.
        const int ext = db ? sqlite3_extended_errcode(db) : rc;
        const int code = (ext & 0xFF) == (rc & 0xFF) ? ext : rc;
        lastError.code = code;
        // The message has to be copied before abandonLevel() below, whose ROLLBACK TO would
        // replace the handle's error text.
        lastError.message = message.isEmpty() && db ? QString::fromUtf8(sqlite3_errmsg(db)) : message;
        lastError.sql = sql;
        lastError.hr = reportSqliteError(code, lastError.message, source());
        abandonLevel();
        return lastError.hr;
    }

    // Records an error that has no SQLite code and leaves the transaction levels alone. A failed
    // lookup can therefore be reported without costing the caller the open transaction;
    // failStatement() is the variant that also rolls back.
    HResult failLayer(HResult hr, const QString& message, const QString& sql) {
        lastError = Error{hr, 0, message, sql};
        reportError(hr, message, source());
        return hr;
    }

    // A statement refused by the layer itself (before SQLite ran it) fails
    // like one SQLite refused: inside a transaction the level goes back.
    HResult failStatement(HResult hr, const QString& message, const QString& sql) {
        failLayer(hr, message, sql);
        abandonLevel();
        return hr;
    }

    // After a failed statement: the innermost transaction level goes back to
    // its savepoint and is marked failed.
    void abandonLevel() {
        if (levels.empty()) return;
        // Some errors, such as a full disk, can make SQLite roll back the whole transaction. No
        // savepoint is left then, so every level is marked failed and the outer ones cannot carry
        // on as if their work still existed.
        if (sqlite3_get_autocommit(db)) { // SQLite ended the transaction itself
            for (auto&& f : levels)
                f = true;
            return;
        }
        if (levels.back()) return;
        // begin() names the savepoint after the level it opens, so the current size gives the
        // innermost name: with two levels open this is zan_sp_2. ROLLBACK TO undoes the work but
        // keeps the savepoint, which rollback() releases later.
        const QByteArray sp = "ROLLBACK TO zan_sp_" + QByteArray::number(int(levels.size()));
        sqlite3_exec(db, sp.constData(), nullptr, nullptr, nullptr);
        levels.back() = true;
    }

    // Refuses statements in a level that was rolled back.
    bool refuses(const QString& sql) {
        // Only the innermost level counts. Once a failed inner level is ended, the outer one
        // accepts statements again unless it is marked itself.
        if (levels.empty() || !levels.back()) return false;
        failLayer(kFail,
                  QStringLiteral("The transaction was rolled back after a failed statement; "
                                 "end it before running further statements."),
                  sql);
        return true;
    }

    // For transaction control only. A failure is recorded, but the marks of the open levels stay
    // as they were, and the caller decides what happens to them.
    bool run(const char* sql) {
        char* msg = nullptr;
        const int rc = sqlite3_exec(db, sql, nullptr, nullptr, &msg);
        QString text = msg ? QString::fromUtf8(msg) : QString();
        sqlite3_free(msg);
        if (rc != SQLITE_OK) {
            const auto saved = levels;
            levels.clear(); // transaction control must not recurse into abandonLevel
            fail(rc, QString::fromUtf8(sql), text);
            levels = saved;
            return false;
        }
        return true;
    }

    sqlite3* db = nullptr;
    QString path;
    bool readOnly = true;
    Error lastError;
    // Entry i belongs to savepoint zan_sp_(i+1). {false, true} means that the inner level was
    // rolled back while the outer one is still usable.
    std::vector<bool> levels; // one entry per open level: true once it failed
};

// ---------------------------------------------------------------- Database

Database::Database() = default;
Database::~Database() = default;
// A copy shares the Connection, and with it the transaction levels, the last error and the
// statement cache. Closing one copy only drops its own reference.
Database::Database(const Database&) = default;
Database& Database::operator=(const Database&) = default;
Database::Database(Database&&) noexcept = default;
Database& Database::operator=(Database&&) noexcept = default;

// The connection held before is let go first, even if the new open fails. c_ is set only on
// success, so an object whose open() failed counts as closed, while path() and lastError() still
// describe the attempt.
bool Database::open(const QString& path, Access access) {
    c_.reset();
    auto c = std::make_shared<Connection>();
    c->path = path;
    c->readOnly = access == Access::ReadOnly;
    int flags = SQLITE_OPEN_NOMUTEX;
    switch (access) {
    case Access::ReadOnly:
        flags |= SQLITE_OPEN_READONLY;
        break;
    case Access::ReadWrite:
        flags |= SQLITE_OPEN_READWRITE;
        break;
    case Access::Create:
        flags |= SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        break;
    }
    const QByteArray file = QFile::encodeName(path);
    int rc = sqlite3_open_v2(file.constData(), &c->db, flags, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_extended_result_codes(c->db, 1);
        sqlite3_busy_timeout(c->db, kDefaultBusyTimeoutMs);
        // SQLite opens lazily: reading the schema proves the file is a
        // database (and is readable) now rather than at the first query.
        rc = sqlite3_exec(c->db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    if (rc != SQLITE_OK) {
        // sqlite3_open_v2 normally gives a handle even when it fails, and that handle carries the
        // detailed message. It is null only when SQLite could not allocate it, and then the
        // general text for rc has to do.
        QString msg =
            c->db ? QString::fromUtf8(sqlite3_errmsg(c->db)) : QString::fromUtf8(sqlite3_errstr(rc));
        msg = QStringLiteral("%1: %2").arg(msg, path);
        c->fail(rc, {}, msg);
        // Keep the error readable through this object while it stays closed.
        openError_ = c->lastError;
        openPath_ = path;
        return false;
    }
    openError_ = Error{};
    openPath_.clear();
    c_ = std::move(c);
    return true;
}

// Statements still alive keep the connection, and so the file, open until the last of them is
// destroyed.
void Database::close() {
    c_.reset();
    openError_ = Error{};
    openPath_.clear();
}

bool Database::isOpen() const {
    return c_ && c_->db;
}
bool Database::isReadOnly() const {
    return c_ ? c_->readOnly : true;
}
QString Database::path() const {
    return c_ ? c_->path : openPath_;
}

void Database::setBusyTimeout(int milliseconds) {
    if (isOpen()) sqlite3_busy_timeout(c_->db, milliseconds);
}

// Clears the last error first, so read an earlier one before preparing anything else. Helpers such
// as hasTable() and columnNames() come through here too. An invalid Statement is returned on
// failure, and inside a transaction even a syntax error rolls the level back.
Statement Database::prepare(const QString& sql) const {
    if (!isOpen()) {
        reportError(kNotOpen, resultCodeMessage(kNotOpen), QStringLiteral("SQLite"));
        return {};
    }
    c_->clearError();
    if (c_->refuses(sql)) return {};
    // A cached text has already passed the checks below, so they are not repeated.
    if (sqlite3_stmt* cached = c_->takeIdle(sql)) return Statement(c_, cached, sql);
    const QByteArray text = sql.toUtf8();
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(c_->db, text.constData(), int(text.size()), &stmt, &tail);
    if (rc != SQLITE_OK) {
        c_->fail(rc, sql);
        return {};
    }
    if (tail) {
        // SQLite compiles only the first statement and points tail at what follows. "SELECT 1;"
        // leaves nothing and "SELECT 1;;" leaves ";", and both pass. "SELECT 1; SELECT 2" is
        // refused, since its second part would otherwise be dropped silently. A comment after the
        // semicolon is refused as well.
        const QByteArray rest = QByteArray(tail).trimmed();
        if (!rest.isEmpty() && rest != ";") {
            sqlite3_finalize(stmt);
            c_->failStatement(kInvalidArg, QStringLiteral("Only one statement may be run at a time."), sql);
            return {};
        }
    }
    if (!stmt) { // only blanks or a comment
        c_->failStatement(kInvalidArg, QStringLiteral("The statement text is empty."), sql);
        return {};
    }
    return Statement(c_, stmt, sql);
}

bool Database::exec(const QString& sql, const QVariantList& params) {
    Statement st = prepare(sql);
    if (!st.isValid()) return false;
    if (!st.bindAll(params)) return false;
    return st.exec();
}

bool Database::attach(const QString& path, const QString& schema) {
    if (!isOpen()) {
        reportError(kNotOpen, resultCodeMessage(kNotOpen), QStringLiteral("SQLite"));
        return false;
    }
    // ATTACH would create a missing file on a read-write connection.
    if (!QFileInfo(path).isFile()) {
        c_->failLayer(kFail, QStringLiteral("unable to open database: %1").arg(path),
                      QStringLiteral("ATTACH"));
        return false;
    }
    // The path is bound as a parameter and needs no quoting; the schema name goes into the text as
    // a quoted identifier.
    return exec(QStringLiteral("ATTACH DATABASE ? AS ") + quoteIdentifier(schema), {path});
}

namespace {

// Authoriser of a protected connection: no change to the main file.
int refuseMainChanges(void*, int action, const char*, const char*, const char* database, const char*) {
    // SQLite asks this while it compiles a statement, and a denial makes the compilation fail. The
    // listed actions are denied only when SQLite names "main" as their database, so temporary
    // tables and attached files stay writable.
    switch (action) {
    case SQLITE_INSERT:
    case SQLITE_UPDATE:
    case SQLITE_DELETE:
    case SQLITE_CREATE_INDEX:
    case SQLITE_CREATE_TABLE:
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_DROP_INDEX:
    case SQLITE_DROP_TABLE:
    case SQLITE_DROP_TRIGGER:
    case SQLITE_DROP_VIEW:
    case SQLITE_ALTER_TABLE:
    case SQLITE_REINDEX:
    case SQLITE_ANALYZE:
    case SQLITE_CREATE_VTABLE:
    case SQLITE_DROP_VTABLE:
        return database && std::strcmp(database, "main") == 0 ? SQLITE_DENY : SQLITE_OK;
    default:
        return SQLITE_OK;
    }
}

} // namespace

// Applies to the whole connection, so to the other Database copies that share it too. Nothing in
// this class takes the authoriser off again.
void Database::protectMainDatabase() {
    if (isOpen()) sqlite3_set_authorizer(c_->db, refuseMainChanges, nullptr);
}

// Unlike prepare(), this accepts several statements, but no parameters. SQLite stops at the first
// error: outside a transaction the statements before it stay in effect, inside one the level is
// rolled back. BEGIN or COMMIT within the script would not be counted in levels.
bool Database::execScript(const QString& sql) {
    if (!isOpen()) {
        reportError(kNotOpen, resultCodeMessage(kNotOpen), QStringLiteral("SQLite"));
        return false;
    }
    c_->clearError();
    if (c_->refuses(sql)) return false;
    char* msg = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_exec(c_->db, text.constData(), nullptr, nullptr, &msg);
    const QString m = msg ? QString::fromUtf8(msg) : QString();
    sqlite3_free(msg);
    if (rc != SQLITE_OK) {
        c_->fail(rc, sql, m);
        return false;
    }
    return true;
}

std::optional<qint64> Database::insert(const QString& sql, const QVariantList& params) {
    if (!exec(sql, params)) return std::nullopt;
    // INSERT OR IGNORE on an existing key succeeds with 0 changes. It counts as a failure here, so
    // inside a transaction the level is rolled back.
    if (changes() < 1) { // the rowid would be an older row's
        c_->failStatement(kFail, QStringLiteral("The statement inserted no row."), sql);
        return std::nullopt;
    }
    return lastInsertRowId();
}

qint64 Database::lastInsertRowId() const {
    return isOpen() ? sqlite3_last_insert_rowid(c_->db) : 0;
}
int Database::changes() const {
    return isOpen() ? sqlite3_changes(c_->db) : 0;
}

QStringList Database::tableNames() const {
    QStringList out;
    if (!isOpen()) return out;
    // "_" is a wildcard in LIKE, so it is escaped to match only names that really begin with
    // "sqlite_". Tables of attached files are not listed. In a failed transaction level prepare()
    // refuses the query and the list comes back empty.
    Statement st = prepare(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table','view') "
                                          "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name"));
    while (st.next())
        out << st.toText(1);
    return out;
}

bool Database::hasTable(const QString& name) const {
    for (const QString& t : tableNames())
        if (t.compare(name, Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Table names cannot be bound as parameters, so a name is matched against the schema and the
// stored spelling is returned, quoted for use in SQL. With a table stored as Clienti, " [clienti]
// " gives "Clienti" in double quotes.
std::optional<QString> Database::checkedTable(const QString& name) const {
    QString bare = name.trimmed();
    if (bare.size() >= 2 &&
        ((bare.startsWith(u'[') && bare.endsWith(u']')) || (bare.startsWith(u'"') && bare.endsWith(u'"'))))
        bare = bare.mid(1, bare.size() - 2);
    for (const QString& t : tableNames())
        if (t.compare(bare, Qt::CaseInsensitive) == 0) return quoteIdentifier(t);
    if (isOpen())
        c_->failLayer(kNoSuchItem, QStringLiteral("The database holds no table named '%1'.").arg(name), {});
    else
        reportError(kNotOpen, resultCodeMessage(kNotOpen), QStringLiteral("SQLite"));
    return std::nullopt;
}

QStringList Database::columnNames(const QString& table) const {
    QStringList out;
    const auto t = checkedTable(table);
    if (!t) return out;
    Statement st = prepare(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"));
    // pragma_table_info wants the bare stored name.
    QString bare = t->mid(1, t->size() - 2);
    // Undoes the doubling done by quoteIdentifier(): a table stored as a"b arrives as "a""b" and
    // is bound as a"b again.
    bare.replace(QStringLiteral("\"\""), QStringLiteral("\""));
    st.bind(1, bare);
    while (st.next())
        out << st.toText(1);
    return out;
}

bool Database::hasColumn(const QString& table, const QString& column) const {
    for (const QString& c : columnNames(table))
        if (c.compare(column, Qt::CaseInsensitive) == 0) return true;
    return false;
}

QString Database::quoteIdentifier(const QString& name) {
    QString q = name;
    q.replace(u'"', QStringLiteral("\"\""));
    return u'"' + q + u'"';
}

bool Database::begin() {
    if (!isOpen()) {
        reportError(kNotOpen, resultCodeMessage(kNotOpen), QStringLiteral("SQLite"));
        return false;
    }
    c_->clearError();
    if (c_->refuses(QStringLiteral("SAVEPOINT"))) return false;
    const int level = int(c_->levels.size()) + 1;
    if (level == 1) {
        // BEGIN IMMEDIATE takes the write lock at once, so a conflict with another writer shows
        // here and not in the middle of the work. A read-only connection cannot take that lock.
        if (!c_->run(c_->readOnly ? "BEGIN" : "BEGIN IMMEDIATE")) return false;
    }
    // Level 1 gets a savepoint as well, so abandonLevel() can undo its work while the transaction
    // itself stays open until the caller ends it.
    const QByteArray sp = "SAVEPOINT zan_sp_" + QByteArray::number(level);
    if (!c_->run(sp.constData())) {
        // Without this the transaction would stay open with no entry in levels, and neither
        // commit() nor rollback() could end it.
        if (level == 1) sqlite3_exec(c_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return false;
    }
    c_->levels.push_back(false);
    return true;
}

// Ends the innermost level whatever the outcome, so a caller must not follow a failed commit()
// with rollback(): that would end the next outer level. Only level 1 makes the work permanent; an
// inner commit merges it into the outer level.
bool Database::commit() {
    if (!isOpen() || c_->levels.empty()) {
        reportError(kFail, QStringLiteral("No transaction is open."), QStringLiteral("SQLite"));
        return false;
    }
    c_->clearError();
    const int level = int(c_->levels.size());
    if (c_->levels.back()) {
        // The level was rolled back after a failed statement.
        rollback();
        c_->failLayer(kFail, QStringLiteral("The transaction was rolled back after a failed statement."), {});
        return false;
    }
    bool ok;
    if (level == 1) {
        ok = c_->run("COMMIT");
        // A COMMIT that fails, for example because the file is busy, can leave the transaction
        // open. It is rolled back so that SQLite agrees with levels, which loses the entry just
        // below.
        if (!ok && !sqlite3_get_autocommit(c_->db))
            sqlite3_exec(c_->db, "ROLLBACK", nullptr, nullptr, nullptr);
    } else {
        const QByteArray sp = "RELEASE zan_sp_" + QByteArray::number(level);
        ok = c_->run(sp.constData());
    }
    c_->levels.pop_back();
    // The pop has to come first, so that abandonLevel() addresses the outer level. If releasing
    // zan_sp_2 fails, the work goes back to zan_sp_1, which also undoes the inner level, and the
    // outer level is marked failed.
    if (!ok && !c_->levels.empty()) c_->abandonLevel();
    return ok;
}

// Does not clear the last error, so the failure that led to the rollback can still be read
// afterwards.
bool Database::rollback() {
    if (!isOpen() || c_->levels.empty()) {
        reportError(kFail, QStringLiteral("No transaction is open."), QStringLiteral("SQLite"));
        return false;
    }
    const int level = int(c_->levels.size());
    c_->levels.pop_back();
    if (sqlite3_get_autocommit(c_->db)) // already ended by SQLite
        return true;
    if (level == 1) {
        sqlite3_exec(c_->db, "ROLLBACK", nullptr, nullptr, nullptr);
        return true;
    }
    // ROLLBACK TO keeps the savepoint on SQLite's stack; the RELEASE removes it, or the next
    // begin() at this level would stack a second one with the same name.
    const QByteArray sp =
        "ROLLBACK TO zan_sp_" + QByteArray::number(level) + "; RELEASE zan_sp_" + QByteArray::number(level);
    return sqlite3_exec(c_->db, sp.constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

void Database::abandonTransactionLevel() {
    if (isOpen()) c_->abandonLevel();
}

int Database::transactionDepth() const {
    return c_ ? int(c_->levels.size()) : 0;
}

bool Database::transactionFailed() const {
    return c_ && !c_->levels.empty() && c_->levels.back();
}

// The reference points at a live object that the next prepare(), begin() or commit() through any
// copy overwrites. Copy the Error to keep it.
const Error& Database::lastError() const {
    return c_ ? c_->lastError : openError_;
}

sqlite3* Database::handle() const {
    return c_ ? c_->db : nullptr;
}

// --------------------------------------------------------------- Statement

Statement::Statement() = default;

Statement::Statement(std::shared_ptr<Connection> c, sqlite3_stmt* stmt, QString sql)
    : c_(std::move(c)), stmt_(stmt), sql_(std::move(sql)) {}

Statement::~Statement() {
    release();
}

void Statement::release() {
    if (!stmt_) return;
    if (c_ && c_->db)
        c_->giveBack(sql_, stmt_);
    else
        sqlite3_finalize(stmt_);
    stmt_ = nullptr;
}

Statement::Statement(Statement&& o) noexcept
    : c_(std::move(o.c_)), stmt_(o.stmt_), sql_(std::move(o.sql_)), hasRow_(o.hasRow_), done_(o.done_),
      result_(o.result_) {
    o.stmt_ = nullptr;
    o.hasRow_ = false;
}

Statement& Statement::operator=(Statement&& o) noexcept {
    if (this != &o) {
        // The old statement must go back to its own connection's cache, under its own text, before
        // c_ and sql_ are replaced.
        release();
        c_ = std::move(o.c_);
        stmt_ = o.stmt_;
        sql_ = std::move(o.sql_);
        hasRow_ = o.hasRow_;
        done_ = o.done_;
        result_ = o.result_;
        o.stmt_ = nullptr;
        o.hasRow_ = false;
    }
    return *this;
}

bool Statement::isValid() const {
    return stmt_ != nullptr;
}
QString Statement::sql() const {
    return sql_;
}

HResult Statement::fail(int rc) {
    hasRow_ = false;
    // Keeps next() from stepping a failed statement again until reset() is called.
    done_ = true;
    // The step's own code is the precise one; reset to free the locks.
    sqlite3_reset(stmt_);
    result_ = c_->fail(rc, sql_);
    return result_;
}

// Positions count from 1. SQLite refuses to bind once a statement has been stepped, so call
// reset() before binding for another run.
bool Statement::bind(int position, const QVariant& value) {
    if (!stmt_) return false;
    int rc;
    // In Qt 6 a null QString inside a QVariant does not make the variant null, so it is stored as
    // empty text. Pass an invalid QVariant to store NULL.
    if (!value.isValid() || value.isNull()) {
        rc = sqlite3_bind_null(stmt_, position);
    } else {
        switch (value.typeId()) {
        case QMetaType::Bool:
            rc = sqlite3_bind_int(stmt_, position, value.toBool() ? 1 : 0);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::LongLong:
        case QMetaType::ULong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(stmt_, position, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt_, position, value.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray b = value.toByteArray();
            // SQLITE_TRANSIENT makes SQLite copy the bytes now, which is needed here and for the
            // texts below because the local array is gone before the statement runs.
            rc = sqlite3_bind_blob64(stmt_, position, b.constData(), sqlite3_uint64(b.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        case QMetaType::QDateTime: {
            const QByteArray t = value.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8();
            rc = sqlite3_bind_text64(stmt_, position, t.constData(), sqlite3_uint64(t.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case QMetaType::QDate: {
            const QByteArray t = value.toDate().toString(QStringLiteral("yyyy-MM-dd")).toUtf8();
            rc = sqlite3_bind_text64(stmt_, position, t.constData(), sqlite3_uint64(t.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        default: {
            const QByteArray t = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt_, position, t.constData(), sqlite3_uint64(t.size()),
                                     SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
    }
    if (rc != SQLITE_OK) {
        result_ = c_->fail(rc, sql_);
        return false;
    }
    return true;
}

bool Statement::bindNull(int position) {
    return bind(position, QVariant());
}

bool Statement::bindAll(const QVariantList& values) {
    if (!stmt_) return false;
    // Checked before anything is bound, since parameters left out would silently count as NULL.
    // SQLite gives the highest parameter number, so a statement using ?1 twice takes one value.
    if (values.size() != parameterCount()) {
        result_ = c_->failStatement(kInvalidArg,
                                    QStringLiteral("The statement takes %1 parameters, %2 were given.")
                                        .arg(parameterCount())
                                        .arg(values.size()),
                                    sql_);
        return false;
    }
    for (int i = 0; i < values.size(); ++i)
        if (!bind(i + 1, values[i])) return false;
    return true;
}

int Statement::parameterCount() const {
    return stmt_ ? sqlite3_bind_parameter_count(stmt_) : 0;
}

bool Statement::next() {
    // Stepping a finished statement again would make SQLite restart it, and an INSERT would add
    // its row twice. done_ prevents that until reset().
    if (!stmt_ || done_) {
        hasRow_ = false;
        return false;
    }
    // Checked only while no row is current, so a read already under way when another statement
    // fails is not cut off here.
    if (!hasRow_ && c_->refuses(sql_)) {
        done_ = true;
        result_ = c_->lastError.hr;
        return false;
    }
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) {
        hasRow_ = true;
        result_ = kOk;
        return true;
    }
    if (rc == SQLITE_DONE) {
        hasRow_ = false;
        done_ = true;
        result_ = kEndOfRowset;
        return false;
    }
    fail(rc);
    return false;
}

// Runs to the end and discards any rows. Called again without reset(), it does not run the
// statement but returns the outcome of the earlier run.
bool Statement::exec() {
    if (!stmt_) return false;
    while (next()) {
    }
    return !failed();
}

// The bindings survive, so a loop needs to bind only the values that change.
void Statement::reset() {
    if (stmt_) sqlite3_reset(stmt_);
    hasRow_ = false;
    done_ = false;
    result_ = kOk;
}

void Statement::clearBindings() {
    if (stmt_) sqlite3_clear_bindings(stmt_);
}

bool Statement::hasRow() const {
    return hasRow_;
}
// Only negative results are failures; kEndOfRowset has to stay non-negative, or every completed
// exec() would count as failed.
bool Statement::failed() const {
    return result_ < 0 || !stmt_;
}
HResult Statement::result() const {
    return stmt_ ? result_ : kNotOpen;
}

int Statement::columnCount() const {
    return stmt_ ? sqlite3_column_count(stmt_) : 0;
}

QString Statement::columnName(int column) const {
    if (!stmt_ || column < 1 || column > columnCount()) return {};
    return QString::fromUtf8(sqlite3_column_name(stmt_, column - 1));
}

// The first match wins when two columns share a name. No match gives 0, which checkColumn()
// rejects, so reading an unknown name yields the same empty Field as a bad number.
int Statement::columnNumber(const QString& name) const {
    const int n = columnCount();
    for (int i = 1; i <= n; ++i)
        if (columnName(i).compare(name, Qt::CaseInsensitive) == 0) return i;
    return 0;
}

// Must hold before any sqlite3_column_* call, whose result is undefined without a current row or
// with a column out of range.
bool Statement::checkColumn(int column) const {
    return stmt_ && hasRow_ && column >= 1 && column <= columnCount();
}

Field Statement::field(int column) const {
    Field f;
    if (!checkColumn(column)) return f;
    const int i = column - 1;
    // SQLite types each value, not the column, so the same column can yield a qint64 in one row
    // and a QString in the next.
    switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_NULL:
        f.status = ColumnStatus::IsNull;
        return f;
    case SQLITE_INTEGER:
        f.value = QVariant(qint64(sqlite3_column_int64(stmt_, i)));
        break;
    case SQLITE_FLOAT:
        f.value = QVariant(sqlite3_column_double(stmt_, i));
        break;
    case SQLITE_BLOB: {
        const char* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
        f.value = QVariant(QByteArray(p, sqlite3_column_bytes(stmt_, i)));
        break;
    }
    default: {
        const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
        f.value = QVariant(QString::fromUtf8(p, sqlite3_column_bytes(stmt_, i)));
        break;
    }
    }
    f.status = ColumnStatus::Ok;
    return f;
}

Field Statement::field(const QString& name) const {
    return field(columnNumber(name));
}

QVariant Statement::value(int column, bool* isNull) const {
    Field f = field(column);
    if (isNull) *isNull = f.isNull();
    return f.value;
}

QVariant Statement::value(const QString& name, bool* isNull) const {
    return value(columnNumber(name), isNull);
}

// Also true when there is no current row or the column does not exist; field() tells these apart
// by its status.
bool Statement::isNull(int column) const {
    return !checkColumn(column) || sqlite3_column_type(stmt_, column - 1) == SQLITE_NULL;
}

template <class T> ColumnStatus Statement::read(int column, T& out) const {
    // For a NULL, a missing row or a bad column the status is returned and out is left untouched.
    const Field f = field(column);
    if (f.status != ColumnStatus::Ok) return f.status;
    const ColumnStatus st = convertStored(f.value, out);
    if (st == ColumnStatus::DataOverflow) reportOverflow(columnName(column), f.value);
    return st;
}

// The template body exists only in this source, so a type used elsewhere needs an instantiation
// here to link.
template ColumnStatus Statement::read<short>(int, short&) const;
template ColumnStatus Statement::read<int>(int, int&) const;
template ColumnStatus Statement::read<qint64>(int, qint64&) const;
template ColumnStatus Statement::read<double>(int, double&) const;

int Statement::toInt(int column, bool* isNull) const {
    return readOrZero<int>(*this, column, isNull);
}

qint64 Statement::toInt64(int column, bool* isNull) const {
    return readOrZero<qint64>(*this, column, isNull);
}

double Statement::toDouble(int column, bool* isNull) const {
    return readOrZero<double>(*this, column, isNull);
}

QString Statement::toText(int column, bool* isNull) const {
    const bool null = this->isNull(column);
    if (isNull) *isNull = null;
    if (null) return {};
    // The text call converts a number to text if needed, and only after it does
    // sqlite3_column_bytes give the length of that text. The two calls must stay in this order.
    const char* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column - 1));
    return QString::fromUtf8(p, sqlite3_column_bytes(stmt_, column - 1));
}

QByteArray Statement::toBlob(int column, bool* isNull) const {
    const bool null = this->isNull(column);
    if (isNull) *isNull = null;
    if (null) return {};
    const char* p = static_cast<const char*>(sqlite3_column_blob(stmt_, column - 1));
    return QByteArray(p, sqlite3_column_bytes(stmt_, column - 1));
}

// ------------------------------------------------------------- Transaction

Transaction::Transaction(Database& db) : db_(db) {
    // If begin() fails, active_ stays false and the destructor does nothing. Otherwise it would
    // roll back an outer level that this object did not open.
    active_ = db_.begin();
}

Transaction::~Transaction() {
    if (active_) db_.rollback();
}

bool Transaction::commit() {
    if (!active_) return false;
    // Cleared before the call because Database::commit() ends the level even when it fails; a
    // rollback by the destructor would then hit the outer level.
    active_ = false;
    return db_.commit();
}

bool Transaction::rollback() {
    if (!active_) return false;
    active_ = false;
    return db_.rollback();
}

// --------------------------------------------------------------- data links

bool isDataLinkPath(const QString& path) {
    return path.contains(QLatin1String(".udl"), Qt::CaseSensitive);
}

// The first line that yields a path wins; blank lines, ";" comments and "[" headers are skipped.
std::optional<QString> readDataLink(const QString& udlPath) {
    QFile f(udlPath);
    if (!f.open(QIODevice::ReadOnly)) {
        reportError(kFail, QStringLiteral("Cannot read the data-link file %1.").arg(udlPath),
                    QStringLiteral("SQLite"));
        return std::nullopt;
    }
    QTextStream in(&f); // detects UTF-16 data-link files by their byte-order mark
    in.setAutoDetectUnicode(true);
    QString target;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.isEmpty() || line.startsWith(u';') || line.startsWith(u'[')) continue;
        const int at = line.indexOf(QLatin1String("Data Source="), 0, Qt::CaseInsensitive);
        if (at >= 0) {
            // 12 is the length of "Data Source=". From "Mode=Read;Data Source=dati\a.db;X=1" this
            // leaves "dati\a.db;X=1", and the cut at the semicolon gives "dati\a.db". A line
            // without any "=" is taken as a bare path.
            QString v = line.mid(at + 12);
            const int end = v.indexOf(u';');
            if (end >= 0) v.truncate(end);
            target = v.trimmed();
        } else if (!line.contains(u'=')) {
            target = line;
        }
        if (!target.isEmpty()) break;
    }
    if (target.size() >= 2 && target.startsWith(u'"') && target.endsWith(u'"'))
        target = target.mid(1, target.size() - 2);
    if (target.isEmpty()) {
        reportError(kFail, QStringLiteral("The data-link file %1 names no database.").arg(udlPath),
                    QStringLiteral("SQLite"));
        return std::nullopt;
    }
    target.replace(u'\\', u'/');
    // A relative path counts from the folder of the link file, not from the working directory:
    // "dati/a.db" in /x/y.udl gives /x/dati/a.db.
    if (QFileInfo(target).isRelative()) target = QFileInfo(udlPath).absoluteDir().filePath(target);
    return QDir::cleanPath(target);
}

} // namespace zan::db
