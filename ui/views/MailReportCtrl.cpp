#include "ui/views/MailReportCtrl.h"

#include <QDateTime>
#include <QLocale>

namespace zan {

namespace {
bool isDateColumn(int column) {
    for (int c : CMailReportCtrl::kDateColumns)
        if (c == column) return true;
    return false;
}
QVariant cell(const CMailReportCtrl::Row& row, int column) {
    return column >= 0 && column < row.size() ? row.at(column) : QVariant();
}
QDate dayOf(const QVariant& v) {
    if (v.typeId() == QMetaType::QDate) return v.toDate();
    return v.toDateTime().date();
}
// A date value: a date or a date and time (a text or a number is not one,
// so that a grid whose columns 7 and 8 hold no dates groups them by value).
bool isDate(const QVariant& v) {
    return v.typeId() == QMetaType::QDate || v.typeId() == QMetaType::QDateTime;
}
} // namespace

CMailReportCtrl::CMailReportCtrl(QWidget* parent) : CReportCtrl(parent) {}

CMailReportCtrl::~CMailReportCtrl() = default;

int CMailReportCtrl::CompareGroup(const Row& row1, const Row& row2, int column) const {
    const QVariant a = cell(row1, column), b = cell(row2, column);
    if (isDateColumn(column) && isDate(a) && isDate(b)) {
        const QDate da = dayOf(a), db = dayOf(b);
        return da == db ? 0 : (da < db ? -1 : 1);
    }
    return CReportCtrl::CompareGroup(row1, row2, column);
}

QString CMailReportCtrl::GetGroupName(int column, const QVariant& item) const {
    if (!isDateColumn(column) || !isDate(item)) return CReportCtrl::GetGroupName(column, item);
    const QString name = column >= 0 && column < Columns().size() ? Columns().at(column) : QString();
    return QStringLiteral("%1: %2").arg(name, QLocale().toString(dayOf(item), QLocale::ShortFormat));
}

QVariant CMailReportCtrl::DisplayValue(int column, const QVariant& value) const {
    if (isDateColumn(column) && isDate(value))
        return QLocale().toString(value.toDateTime(), QLocale::ShortFormat);
    return value;
}

} // namespace zan
