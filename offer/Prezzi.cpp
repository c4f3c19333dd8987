/*
 * Runs one query at a time and reads its rows forward, with a way back to the first. Open takes a
 * connection from DatabasePer, binds the values, steps once and only then keeps the statement, so
 * after a failed Open the getters return their default values. The flag first_ tells MoveFirst
 * whether the statement still stands where Open left it.
 */
#include "offer/Prezzi.h"

#include "foundation/db/DataSource.h"
#include "foundation/db/OleDbErrors.h"
#include "sections/framework/SectionCatalogue.h"

#include <cmath>

namespace zan {

namespace {
std::optional<db::Database> g_prezzi, g_macchine;
thread_local std::optional<db::Database> t_prezzi, t_macchine;
} // namespace

void CPrezzi::SetDatabasesThread(std::optional<db::Database> prezzi, std::optional<db::Database> macchine) {
    t_prezzi = std::move(prezzi);
    t_macchine = std::move(macchine);
}

const db::Database* CPrezzi::DatabaseThread(int mode) {
    if (mode == 1) return t_prezzi ? &*t_prezzi : nullptr;
    return t_macchine ? &*t_macchine : nullptr;
}

void CPrezzi::SetDatabases(std::optional<db::Database> prezzi, std::optional<db::Database> macchine) {
    g_prezzi = std::move(prezzi);
    g_macchine = std::move(macchine);
}

const db::Database* CPrezzi::DatabasePer(int mode) {
    // The order of precedence is the thread's own connection, the shared one, then the data
    // source. A connection that was set wins even when it is closed: Open then fails instead of
    // falling back.
    if (const db::Database* propria = DatabaseThread(mode)) return propria;
    // The product line chooses only between the data sources; connections that were set serve both
    // lines.
    const bool jov = GetLineaProdotto() == 2;
    if (mode == 1) {
        if (g_prezzi) return &*g_prezzi;
        return &(jov ? dsPrezziJov : dsPrezzi).Database();
    }
    if (g_macchine) return &*g_macchine;
    return &(jov ? dsMacchineJov : dsMacchine).Database();
}

void CPrezzi::Close() {
    stmt_.reset();
    first_ = false;
}

bool CPrezzi::Open(const QString& sql, int mode, const QVariantList& params) {
    Close();
    const db::Database* dbase = DatabasePer(mode);
    if (!dbase || !dbase->isOpen()) {
        db::reportError(db::kNotOpen, QStringLiteral("The database is not open"), QStringLiteral("CPrezzi"));
        DumpOleDbErrors(db::kNotOpen);
        return false;
    }
    db::Statement st = dbase->prepare(sql);
    if (!st.isValid() || !st.bindAll(params)) {
        DumpOleDbErrors(db::kFail);
        return false;
    }
    st.next();
    if (st.failed()) {
        DumpOleDbErrors(st.result());
        return false;
    }
    stmt_.emplace(std::move(st));
    first_ = true;
    return true;
}

bool CPrezzi::HasRow() const {
    return stmt_ && stmt_->hasRow();
}

db::HResult CPrezzi::MoveFirst() {
    if (!stmt_) return db::kEndOfRowset;
    // Right after Open the row is already loaded and nothing runs again. After two MoveNext calls,
    // on row 3, the reset and one step lead back to row 1.
    if (!first_) {
        stmt_->reset();
        stmt_->next();
        first_ = true;
    }
    return stmt_->hasRow() ? db::kOk : db::kEndOfRowset;
}

db::HResult CPrezzi::MoveNext() {
    if (!stmt_ || !stmt_->hasRow()) return db::kEndOfRowset;
    // Cleared before the step, so MoveFirst also rewinds after the rows have run out.
    first_ = false;
    stmt_->next();
    return stmt_->hasRow() ? db::kOk : db::kEndOfRowset;
}

double CPrezzi::GetDouble(int column) const {
    return stmt_ ? stmt_->toDouble(column) : 0.0;
}

COleCurrency CPrezzi::GetCurrency(int column) const {
    if (!stmt_) return COleCurrency();
    // A price beyond the currency's range is invalid, not a wrapped amount.
    double v = 0;
    if (stmt_->read(column, v) == db::ColumnStatus::DataOverflow) return COleCurrency::Invalid();
    const double scaled = std::round(v * COleCurrency::Scale);
    // The negated comparison also refuses NaN, and the bound lies below the 64-bit limit of about
    // 9.223e18, so the cast cannot overflow.
    if (!(std::fabs(scaled) < 9.2e18)) return COleCurrency::Invalid();
    return COleCurrency::FromRaw(static_cast<std::int64_t>(scaled));
}

qint32 CPrezzi::GetLong(int column) const {
    return stmt_ ? stmt_->toInt(column) : 0;
}
qint16 CPrezzi::GetShort(int column) const {
    // Checked like GetLong: a value beyond 16 bits reads as 0 (never wrapped).
    short v = 0;
    return stmt_ && stmt_->read(column, v) == db::ColumnStatus::Ok ? v : 0;
}
QString CPrezzi::GetString(int column) const {
    if (!stmt_ || column < 1 || column > stmt_->columnCount()) return {};
    return stmt_->toText(column);
}

} // namespace zan
