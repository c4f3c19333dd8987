#include "ui/views/MailReportCtrl.h"

#include <QDateTime>
#include <QLocale>
#include <QStandardItemModel>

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
} // namespace

CMailReportCtrl::CMailReportCtrl(QWidget* parent) : QTreeView(parent), m_model(new QStandardItemModel(this)) {
    setModel(m_model);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
}

CMailReportCtrl::~CMailReportCtrl() = default;

void CMailReportCtrl::SetColumns(const QStringList& names) {
    m_columns = names;
    rebuild();
}
void CMailReportCtrl::AddRow(const Row& row) {
    m_rows << row;
    rebuild();
}
void CMailReportCtrl::RemoveAllRows() {
    m_rows.clear();
    rebuild();
}
void CMailReportCtrl::GroupBy(int column) {
    m_groupColumn = column;
    rebuild();
}

int CMailReportCtrl::CompareGroup(const Row& row1, const Row& row2, int column) const {
    const QVariant a = cell(row1, column), b = cell(row2, column);
    if (isDateColumn(column)) {
        const QDate da = dayOf(a), db = dayOf(b);
        return da == db ? 0 : (da < db ? -1 : 1);
    }
    const int order = QVariant::compare(a, b) == QPartialOrdering::Less      ? -1
                      : QVariant::compare(a, b) == QPartialOrdering::Greater ? 1
                                                                             : 0;
    if (order != 0 || a == b) return order;
    return a.toString().compare(b.toString());
}

QString CMailReportCtrl::GetGroupName(int column, const QVariant& item) const {
    const QString name = column >= 0 && column < m_columns.size() ? m_columns.at(column) : QString();
    const QString value =
        isDateColumn(column) ? QLocale().toString(dayOf(item), QLocale::ShortFormat) : item.toString();
    return QStringLiteral("%1: %2").arg(name, value);
}

QStringList CMailReportCtrl::GroupNames() const {
    QStringList names;
    if (m_groupColumn < 0) return names;
    for (int i = 0; i < m_model->rowCount(); ++i)
        names << m_model->item(i, 0)->text();
    return names;
}

void CMailReportCtrl::rebuild() {
    m_model->clear();
    m_model->setHorizontalHeaderLabels(m_columns);
    auto itemsOf = [this](const Row& row) {
        QList<QStandardItem*> items;
        for (int c = 0; c < std::max<qsizetype>(m_columns.size(), row.size()); ++c) {
            auto* item = new QStandardItem;
            const QVariant v = cell(row, c);
            item->setData(isDateColumn(c) && v.isValid()
                              ? QVariant(QLocale().toString(v.toDateTime(), QLocale::ShortFormat))
                              : v,
                          Qt::DisplayRole);
            item->setEditable(false);
            items << item;
        }
        return items;
    };
    if (m_groupColumn < 0) {
        for (const Row& row : m_rows)
            m_model->appendRow(itemsOf(row));
        return;
    }
    // Groups in the order of their first row after sorting by the group
    // comparison.
    QList<Row> sorted = m_rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [this](const Row& a, const Row& b) { return CompareGroup(a, b, m_groupColumn) < 0; });
    QStandardItem* group = nullptr;
    const Row* first = nullptr;
    for (const Row& row : sorted) {
        if (!first || CompareGroup(*first, row, m_groupColumn) != 0) {
            first = &row;
            group = new QStandardItem(GetGroupName(m_groupColumn, cell(row, m_groupColumn)));
            group->setEditable(false);
            m_model->appendRow(group);
        }
        group->appendRow(itemsOf(row));
    }
    expandAll();
}

} // namespace zan
