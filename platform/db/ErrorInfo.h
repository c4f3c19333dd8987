#pragma once
// Result codes and the thread's error information of the database layer.
//
// Results keep the 32-bit result-code convention the callers were written
// against: 0 success, positive informational (1 false, end of rows),
// negative failure. A failing SQLite call maps to 0x8047xxxx with SQLite's
// extended result code in the low 16 bits.
//
// Every failure of the layer leaves one error object on the calling thread
// (like the COM error object): a list of records with the result code,
// SQLite's message, the source and the extended code. The reporting code
// takes it (and so clears it) to show it.
#include <QList>
#include <QString>
#include <optional>

namespace zan::db {

using HResult = qint32;

constexpr HResult kOk = 0;
constexpr HResult kFalse = 1;
constexpr HResult kEndOfRowset = 0x00040EC6;
constexpr HResult kFail = static_cast<HResult>(0x80004005u);            // unspecified error
constexpr HResult kInvalidArg = static_cast<HResult>(0x80070057u);      // invalid argument
constexpr HResult kNotOpen = static_cast<HResult>(0x800A0E78u);         // object is closed
constexpr HResult kBadArguments = static_cast<HResult>(0x800A0BB9u);    // wrong or conflicting arguments
constexpr HResult kNoCurrentRecord = static_cast<HResult>(0x800A0BCDu); // BOF or EOF
constexpr HResult kNoSuchItem = static_cast<HResult>(0x800A0CC1u);      // name or ordinal not found
constexpr HResult kSqliteBase = static_cast<HResult>(0x80470000u);
constexpr HResult kDataOverflow = static_cast<HResult>(0x80040E57u); // a stored number out of range

inline bool failed(HResult hr) {
    return hr < 0;
}
inline bool succeeded(HResult hr) {
    return hr >= 0;
}
HResult hresultFromSqlite(int extendedCode);
// The system's short text for a result code ("Unspecified error", ...).
QString resultCodeMessage(HResult hr);

// The last error of a connection.
struct Error {
    HResult hr = kOk;
    int code = 0;    // SQLite extended result code, 0 when not from SQLite
    QString message; // SQLite's message or the layer's own
    QString sql;     // the statement, when there was one
    bool isError() const { return hr < 0; }
};

struct ErrorRecord {
    HResult hr = kFail;
    QString description;
    QString source;
    QString sqlState;    // empty: the record has no SQL error information
    int nativeError = 0; // SQLite extended result code
};

struct ErrorInfo {
    QString description; // the object's own description (first record's)
    QString source;
    bool hasRecords = true; // false: a plain error object without records
    QList<ErrorRecord> records;
};

// Replaces the calling thread's error object.
void setErrorInfo(const ErrorInfo& info);
// Appends a record to the thread's error object (creating it).
void addErrorRecord(const ErrorRecord& record);
// Takes the thread's error object; nothing when there is none.
std::optional<ErrorInfo> takeErrorInfo();
bool hasErrorInfo();
void clearErrorInfo();

// Builds the record of a SQLite failure and sets it as the thread's error
// object; returns its result code.
HResult reportSqliteError(int extendedCode, const QString& message, const QString& source);
// Sets a layer error (no SQLite code) as the thread's error object.
HResult reportError(HResult hr, const QString& message, const QString& source);

} // namespace zan::db
