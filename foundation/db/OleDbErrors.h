#pragma once
// The message boxes that show the database layer's error records to the
// user (through the notifier). The records are those of the calling
// thread's error object (platform/db/ErrorInfo.h), filled with SQLite's
// message and extended result code.
#include "platform/db/ErrorInfo.h"

#include <QString>

namespace zan {

using HRESULT = db::HResult;

// Place named in every report of DumpOleDbErrors.
inline constexpr const char* kDbErrorFile = "Zan";
inline constexpr int kDbErrorLine = 4496;

// After a failed open: a header box for a non-zero code, then one box per
// error record ("OLE DB Error Message"). Returns the result of the reading.
HRESULT ShowOleDbErrorRecords(HRESULT hr);

// After a failed statement: nothing and 0 for a success code; otherwise one
// box per error record of the thread's error object (or one box for a plain
// error object). Returns the result code of the last step.
HRESULT DumpOleDbErrors(HRESULT hr);

// One record of an error object, and a plain error object.
HRESULT ShowErrorRecord(HRESULT hr, int index, const db::ErrorInfo& records, const QString& file, int line);
HRESULT ShowErrorInfo(HRESULT hr, const db::ErrorInfo& errorInfo, const QString& file, int line);

// The box of an error raised by a recordset: caption the error's source,
// text " Error: <code> Msg: <system message> Description: <description>".
// Takes the thread's error object; shows nothing without one.
void ShowRecordsetError(HRESULT hr);

} // namespace zan
