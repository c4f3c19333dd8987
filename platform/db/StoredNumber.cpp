/*
 * Turns a stored database value into the number type its reader wants, and words the error when it
 * does not fit. The stored type decides the path: whole numbers and reals have separate range
 * checks, and a text goes to the check of whichever parse accepts it. A failed check returns
 * before the target is written.
 */
#include "platform/db/StoredNumber.h"

#include "platform/db/ErrorInfo.h"

#include <QLocale>
#include <cmath>
#include <limits>

namespace zan::db {

namespace {

// A whole number fits T.
template <class T> bool fits(qint64 v) {
    return v >= qint64(std::numeric_limits<T>::min()) && v <= qint64(std::numeric_limits<T>::max());
}

// A real, already truncated or rounded, fits T. The upper bound is tested as
// "below max + 1", which is exact in double for every T here (2^15, 2^31,
// 2^63); NaN fails both tests.
template <class T> bool fitsReal(double v) {
    return v >= double(std::numeric_limits<T>::min()) && v < double(std::numeric_limits<T>::max()) + 1.0;
}

template <class T> ColumnStatus fromReal(double x, T& out, Rounding rounding) {
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(x)) return ColumnStatus::DataOverflow;
        out = T(x);
        return ColumnStatus::Ok;
    } else {
        // The range check runs on the adjusted value, not the stored one: 32767.9 read as a short
        // truncates to 32767 and fits, while Nearest makes it 32768, an overflow.
        const double w = rounding == Rounding::Nearest ? std::round(x) : std::trunc(x);
        if (!fitsReal<T>(w)) return ColumnStatus::DataOverflow;
        out = T(w);
        return ColumnStatus::Ok;
    }
}

template <class T> ColumnStatus fromWhole(qint64 v, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        // Beyond 2^53 the value may round to a neighbouring double; that still counts as Ok.
        out = T(v);
        return ColumnStatus::Ok;
    } else {
        if (!fits<T>(v)) return ColumnStatus::DataOverflow;
        out = T(v);
        return ColumnStatus::Ok;
    }
}

} // namespace

template <class T> ColumnStatus convertStored(const QVariant& stored, T& out, Rounding rounding) {
    if (!stored.isValid() || stored.isNull()) return ColumnStatus::IsNull;
    switch (stored.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::Bool:
        return fromWhole(stored.toLongLong(), out);
    case QMetaType::Double:
    case QMetaType::Float:
        return fromReal(stored.toDouble(), out, rounding);
    default:
        break;
    }
    const QString text = stored.toString().trimmed();
    bool ok = false;
    // Whole first, since a double can lose digits: 9007199254740993 stays exact here but would be
    // 9007199254740992 as a real. A text such as "1e3" fails this parse and goes on to the next.
    const qint64 whole = QLocale::c().toLongLong(text, &ok);
    if (ok) return fromWhole(whole, out);
    const double real = QLocale::c().toDouble(text, &ok);
    if (ok) return fromReal(real, out, rounding);
    if (std::isinf(real)) return ColumnStatus::DataOverflow; // a number beyond any real
    out = T(0);                                              // a text that is no number
    return ColumnStatus::Ok;
}

// The template's body is visible only here, so another target type needs a line here and its
// extern twin in the header.
template ColumnStatus convertStored<short>(const QVariant&, short&, Rounding);
template ColumnStatus convertStored<int>(const QVariant&, int&, Rounding);
template ColumnStatus convertStored<qint64>(const QVariant&, qint64&, Rounding);
template ColumnStatus convertStored<double>(const QVariant&, double&, Rounding);

QString storedText(const QVariant& stored) {
    if (!stored.isValid() || stored.isNull()) return QStringLiteral("NULL");
    // 17 significant digits are enough to tell any two doubles apart.
    if (stored.typeId() == QMetaType::Double) return QLocale::c().toString(stored.toDouble(), 'g', 17);
    return stored.toString();
}

// Both values go into one arg() call, so a stored text that itself contains %2 is not filled in a
// second time.
HResult reportOverflow(const QString& column, const QVariant& stored) {
    return reportError(
        kDataOverflow,
        QStringLiteral("The stored value %1 of column %2 is out of range.").arg(storedText(stored), column),
        QStringLiteral("SQLite"));
}

} // namespace zan::db
