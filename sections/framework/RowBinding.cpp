/*
 * Gives one by-name view of a stored row, whether it comes from a live recordset or a hash of
 * values. The rs_ pointer selects the source in each lookup, and fail() keeps the first refused
 * value for the loader.
 */
#include "sections/framework/RowBinding.h"

#include <QLocale>

namespace zan {

namespace {
QString key(const char* column) {
    return QString::fromLatin1(column).toLower();
}
} // namespace

StoredRow::StoredRow(const db::Recordset& rs) : rs_(&rs) {}

StoredRow::StoredRow(const QVariantHash& values) {
    // Names are lowered on entry and again on lookup, so "Tipo" and "TIPO" find the same value.
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        values_.insert(it.key().toLower(), it.value());
}

bool StoredRow::has(const char* column) const {
    return rs_ ? rs_->fieldNumber(QString::fromLatin1(column)) > 0 : values_.contains(key(column));
}

bool StoredRow::isNull(const char* column) const {
    const QVariant v = value(column);
    // An absent column counts as null too.
    return !v.isValid() || v.isNull();
}

QVariant StoredRow::value(const char* column) const {
    if (rs_) {
        const int n = rs_->fieldNumber(QString::fromLatin1(column));
        return n > 0 ? rs_->value(n) : QVariant();
    }
    return values_.value(key(column));
}

QString StoredRow::text(const char* column) const {
    if (rs_) return rs_->toText(rs_->fieldNumber(QString::fromLatin1(column)));
    const QVariant v = value(column);
    // Fifteen digits hide binary rounding: 0.1 + 0.2 reads "0.3".
    if (v.typeId() == QMetaType::Double) return QLocale::c().toString(v.toDouble(), 'g', 15);
    return v.toString();
}

void StoredRow::fail(const char* column, const QVariant& v) {
    if (failed()) return;
    failedColumn_ = QString::fromLatin1(column);
    failedValue_ = v;
}

} // namespace zan
