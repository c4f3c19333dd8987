#pragma once
// The one checked conversion of a stored value to the number its reader
// keeps (short, int, 64-bit or double).
//
// A stored value is null, a whole number (qint64 or int), a real (double) or
// a text, read in the C locale with surrounding blanks ignored. Read as a
// whole number, a real is truncated toward zero (or rounded, for the readers
// that round). A value the reader's type cannot hold, and a real that is not
// finite, is DataOverflow: the target keeps what it held and the caller
// treats the row as not loaded, never as a number near the stored one. A
// text that is no number reads as 0, as it always has.
#include "platform/db/Database.h"

#include <QString>
#include <QVariant>

namespace zan::db {

enum class Rounding { TowardZero, Nearest };

// Ok (out set), IsNull (out unchanged) or DataOverflow (out unchanged).
template <class T>
ColumnStatus convertStored(const QVariant& stored, T& out, Rounding rounding = Rounding::TowardZero);

extern template ColumnStatus convertStored<short>(const QVariant&, short&, Rounding);
extern template ColumnStatus convertStored<int>(const QVariant&, int&, Rounding);
extern template ColumnStatus convertStored<qint64>(const QVariant&, qint64&, Rounding);
extern template ColumnStatus convertStored<double>(const QVariant&, double&, Rounding);

// The error record of an overflow: sets it as the thread's error object
// (platform/db/ErrorInfo.h) and returns kDataOverflow.
HResult reportOverflow(const QString& column, const QVariant& stored);

// The stored value as a person reads it in a message ("1e+19").
QString storedText(const QVariant& stored);

// What the plain getters of a row reader (Statement, Recordset) give: the
// checked value, or 0 for a null, a missing column or an overflow (whose
// error the reader's read() has recorded).
template <class T, class Reader> T readOrZero(const Reader& reader, int column, bool* isNull) {
    T v{};
    const ColumnStatus status = reader.read(column, v);
    if (isNull) *isNull = status == ColumnStatus::IsNull || status == ColumnStatus::BadColumn;
    return status == ColumnStatus::Ok ? v : T{};
}

} // namespace zan::db
