/*
 * Copies a recordset's current row into the members of an accessor and converts the stored values
 * on the way. BindToRecordset registers the accessor, and loadRow then goes through the table
 * supplied by the derived class. Each entry leads to an Assign overload, whose result becomes the
 * member's status.
 */
#include "foundation/db/AdoBinding.h"

#include "platform/db/StoredNumber.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace zan {

bool CADORecordBinding::BindToRecordset(db::Recordset& rs) {
    // A closed recordset is refused before anything is bound, so members and statuses stay as they
    // were.
    if (!rs.isOpen()) return false;
    rs.bind(this);
    return true;
}

void CADORecordBinding::loadRow(const db::Recordset& rs) {
    for (const Entry& e : GetADOBindingEntries()) {
        const db::Field f = rs.field(e.ordinal);
        db::ColumnStatus& st = e.status(*this);
        // The column's status is stored first, so for a null the member keeps the previous row's
        // value while the status already says so. Conversion may then replace Ok with
        // DataOverflow.
        st = f.status;
        if (f.status == db::ColumnStatus::Ok) {
            st = e.assign(*this, f.value, e.width);
            if (st == db::ColumnStatus::DataOverflow) db::reportOverflow(rs.fieldName(e.ordinal), f.value);
        }
    }
}

namespace {

double toNumber(const QVariant& v) {
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = QLocale::c().toDouble(v.toString().trimmed(), &ok);
        return ok ? d : 0.0;
    }
    return v.toDouble();
}

} // namespace

db::ColumnStatus CADORecordBinding::Assign(int& field, const QVariant& v, int) {
    return db::convertStored(v, field, db::Rounding::Nearest);
}

db::ColumnStatus CADORecordBinding::Assign(double& field, const QVariant& v, int) {
    return db::convertStored(v, field);
}

db::ColumnStatus CADORecordBinding::Assign(bool& field, const QVariant& v, int) {
    // Both -1 and 1 give true; text that is not a number counts as 0 and gives false.
    field = toNumber(v) != 0.0;
    return db::ColumnStatus::Ok;
}

db::ColumnStatus CADORecordBinding::Assign(COleCurrency& field, const QVariant& v, int) {
    if (v.typeId() == QMetaType::LongLong) {
        const qint64 units = v.toLongLong();
        // Dividing the limits avoids the overflow that multiplying units by Scale could cause.
        if (units > std::numeric_limits<qint64>::max() / COleCurrency::Scale ||
            units < std::numeric_limits<qint64>::min() / COleCurrency::Scale) {
            field = COleCurrency::Invalid();
            return db::ColumnStatus::DataOverflow;
        }
        field = COleCurrency(units, 0);
        return db::ColumnStatus::Ok;
    }
    if (v.typeId() == QMetaType::QString) {
        // Exact from the decimal text: units and up to four decimals.
        const QString t = v.toString().trimmed();
        static const QRegularExpression re(QStringLiteral("^([+-]?)(\\d*)(?:\\.(\\d*))?$"));
        const auto m = re.match(t);
        // The pattern also matches an empty text, a lone sign or a lone point, so at least one
        // digit is required.
        if (m.hasMatch() && (!m.captured(2).isEmpty() || !m.captured(3).isEmpty())) {
            const bool neg = m.captured(1) == QLatin1String("-");
            bool fits = true;
            const qint64 units = m.captured(2).isEmpty() ? 0 : m.captured(2).toLongLong(&fits);
            // "12.34567" gives "34567": f is 3456, and the fifth digit 7 raises it to 3457.
            QString frac = m.captured(3).left(5).leftJustified(5, u'0');
            qint64 f = frac.left(4).toLongLong();
            if (frac[4] >= u'5') ++f; // round the fifth decimal
            // The sign goes on both parts because zero units cannot carry it: "-0.5" becomes 0 and
            // -5000.
            const COleCurrency c(neg ? -units : units, neg ? -f : f);
            // Units beyond 64 bits, or beyond the currency's range.
            if (!fits || !c.IsValid()) {
                field = COleCurrency::Invalid();
                return db::ColumnStatus::DataOverflow;
            }
            field = c;
            return db::ColumnStatus::Ok;
        }
        // Unreadable text reports Ok, so readers must also test IsValid().
        field = COleCurrency::Invalid();
        return db::ColumnStatus::Ok;
    }
    const double d = v.toDouble();
    const double scaled = std::round(d * double(COleCurrency::Scale));
    // The bound lies just below the 64-bit limit, keeping the cast defined.
    if (!std::isfinite(scaled) || std::fabs(scaled) > 9.2e18) {
        field = COleCurrency::Invalid();
        return db::ColumnStatus::DataOverflow;
    }
    field = COleCurrency::FromRaw(static_cast<std::int64_t>(scaled));
    return db::ColumnStatus::Ok;
}

db::ColumnStatus CADORecordBinding::Assign(qint64& field, const QVariant& v, int) {
    return db::convertStored(v, field, db::Rounding::Nearest);
}

db::ColumnStatus CADORecordBinding::Assign(QString& field, const QVariant& v, int width) {
    // Fifteen digits hide binary noise: 0.30000000000000004 becomes "0.3".
    QString t = v.typeId() == QMetaType::Double ? QLocale::c().toString(v.toDouble(), 'g', 15) : v.toString();
    if (width > 0 && t.size() > width) t.truncate(width);
    field = t;
    return db::ColumnStatus::Ok;
}

} // namespace zan
