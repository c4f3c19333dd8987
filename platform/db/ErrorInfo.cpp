/*
 * Converts SQLite result codes to the layer's 32-bit results and texts, and keeps at most one
 * error object per thread. The two report functions build a complete object with one record and
 * replace whatever the thread held, while addErrorRecord extends the object already there. The
 * object stays until it is taken, cleared or replaced.
 */
#include "platform/db/ErrorInfo.h"

#include <sqlite3.h>

namespace zan::db {

namespace {
thread_local std::optional<ErrorInfo> tError;
}

// Only OK and DONE give non-negative results; other codes, SQLITE_ROW included, turn negative.
// SQLITE_BUSY (5) gives 0x80470005.
HResult hresultFromSqlite(int extendedCode) {
    if (extendedCode == SQLITE_OK) return kOk;
    if (extendedCode == SQLITE_DONE) return kEndOfRowset;
    return static_cast<HResult>(0x80470000u | (static_cast<unsigned>(extendedCode) & 0xFFFFu));
}

QString resultCodeMessage(HResult hr) {
    // Compared as unsigned because failing results are negative. On a match the low half is the
    // SQLite code: 0x80470005 gives the text of code 5.
    if ((static_cast<quint32>(hr) & 0xFFFF0000u) == 0x80470000u) {
        const int code = static_cast<int>(static_cast<quint32>(hr) & 0xFFFFu);
        return QString::fromUtf8(sqlite3_errstr(code));
    }
    switch (hr) {
    case kOk:
        return QStringLiteral("The operation completed successfully.");
    case kFalse:
        return QStringLiteral("False.");
    case kEndOfRowset:
        return QStringLiteral("Reached the end of the rowset.");
    case kFail:
        return QStringLiteral("Unspecified error");
    case kInvalidArg:
        return QStringLiteral("The parameter is incorrect.");
    case kNotOpen:
        return QStringLiteral("Operation is not allowed when the object is closed.");
    case kBadArguments:
        return QStringLiteral("Arguments are of the wrong type, are out of acceptable range, or are in "
                              "conflict with one another.");
    case kNoCurrentRecord:
        return QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. Requested "
                              "operation requires a current record.");
    case kNoSuchItem:
        return QStringLiteral(
            "Item cannot be found in the collection corresponding to the requested name or ordinal.");
    case kDataOverflow:
        return QStringLiteral("Conversion failed because the data value overflowed the type used.");
    default:
        break;
    }
    return QStringLiteral("Unknown error 0x%1").arg(static_cast<quint32>(hr), 8, 16, QLatin1Char('0'));
}

void setErrorInfo(const ErrorInfo& info) {
    tError = info;
}

void addErrorRecord(const ErrorRecord& record) {
    // The first record lends a new object its description and source; later records leave both
    // alone.
    if (!tError) {
        tError = ErrorInfo{};
        tError->description = record.description;
        tError->source = record.source;
    }
    tError->hasRecords = true;
    tError->records.append(record);
}

std::optional<ErrorInfo> takeErrorInfo() {
    std::optional<ErrorInfo> out;
    // Swapping with an empty optional empties the thread's slot; moving from it would leave it
    // engaged.
    out.swap(tError);
    return out;
}

bool hasErrorInfo() {
    return tError.has_value();
}

void clearErrorInfo() {
    tError.reset();
}

HResult reportSqliteError(int extendedCode, const QString& message, const QString& source) {
    ErrorRecord r;
    r.hr = hresultFromSqlite(extendedCode);
    // OK and DONE map to results that failed() takes for success, so these are forced negative.
    // nativeError still keeps the code as given.
    if (r.hr >= 0) r.hr = kFail;
    r.description = message;
    r.source = source;
    r.nativeError = extendedCode;
    r.sqlState =
        QStringLiteral("%1 (%2)").arg(extendedCode).arg(QString::fromUtf8(sqlite3_errstr(extendedCode)));
    ErrorInfo info;
    info.description = message;
    info.source = source;
    info.records.append(r);
    tError = info;
    return r.hr;
}

// hr is stored and returned unchecked; nativeError stays 0 and sqlState empty, as no SQLite code
// is involved.
HResult reportError(HResult hr, const QString& message, const QString& source) {
    ErrorRecord r;
    r.hr = hr;
    r.description = message;
    r.source = source;
    ErrorInfo info;
    info.description = message;
    info.source = source;
    info.records.append(r);
    tError = info;
    return hr;
}

} // namespace zan::db
