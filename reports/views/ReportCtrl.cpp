/*
 * Keeps the added rows, colours and grouping as plain lists and builds the whole item model anew
 * from them whenever columns, rows, check columns or grouping change. rebuild sorts row indexes
 * with CompareGroup, opens a caption item wherever a level changes and hangs the cells made by
 * itemsOf below the innermost caption. Alongside it writes m_lines, a flat record of the same tree
 * from which GroupNames answers. Hidden columns and widths are kept apart and put back at the end
 * of each rebuild, because clearing the model drops its columns.
 */
#include "reports/views/ReportCtrl.h"

#include "reports/BillOfMaterials.h"

#include <QHeaderView>
#include <QStandardItemModel>

#include <QFont>

#include <algorithm>
#include <functional>
#include <numeric>

namespace zan {

namespace {
QVariant cell(const CReportCtrl::Row& row, int column) {
    return column >= 0 && column < row.size() ? row.at(column) : QVariant();
}
} // namespace

CReportCtrl::CReportCtrl(QWidget* parent) : QTreeView(parent), m_model(new QStandardItemModel(this)) {
    setModel(m_model);
    setRootIsDecorated(true);
    setUniformRowHeights(true);
    setAlternatingRowColors(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

CReportCtrl::~CReportCtrl() = default;

void CReportCtrl::SetColumns(const QStringList& names) {
    m_columns = names;
    rebuild();
}
void CReportCtrl::AddRow(const Row& row, const QColor& background) {
    m_rows << row;
    m_backgrounds << background;
    rebuild();
}
void CReportCtrl::SetRows(const QList<Row>& rows, const QList<QColor>& backgrounds) {
    m_rows = rows;
    m_backgrounds = backgrounds;
    // Keeps one colour per row: with three rows and one colour, two invalid ones are added, and
    // surplus colours are cut off.
    m_backgrounds.resize(m_rows.size());
    rebuild();
}
void CReportCtrl::RemoveAllRows() {
    m_rows.clear();
    m_backgrounds.clear();
    rebuild();
}
void CReportCtrl::GroupBy(int column) {
    GroupBy(column < 0 ? QList<int>{} : QList<int>{column});
}
void CReportCtrl::GroupBy(const QList<int>& columns) {
    m_groupColumns = columns;
    rebuild();
}
void CReportCtrl::SetCheckColumns(const QList<int>& columns) {
    m_checks = QSet<int>(columns.begin(), columns.end());
    rebuild();
}
void CReportCtrl::SetColumnHidden(int column, bool hidden) {
    if (hidden)
        m_hidden.insert(column);
    else
        m_hidden.remove(column);
    // The base class knows model columns only, so row column 4 is hidden as model column 5.
    QTreeView::setColumnHidden(ModelColumn(column), hidden);
}
void CReportCtrl::SetColumnWidth(int column, int width) {
    m_widths[column] = width;
    QTreeView::setColumnWidth(ModelColumn(column), width);
}

// Values are compared first. Where they have no order and are not equal either, their texts
// decide: a missing cell and an empty text both read as empty and so fall into one group. The sort
// and the caption breaks in rebuild both rely on this method, so an override must give a
// consistent order.
int CReportCtrl::CompareGroup(const Row& row1, const Row& row2, int column) const {
    const QVariant a = cell(row1, column), b = cell(row2, column);
    const QPartialOrdering o = QVariant::compare(a, b);
    const int order = o == QPartialOrdering::Less ? -1 : o == QPartialOrdering::Greater ? 1 : 0;
    if (order != 0 || a == b) return order;
    return a.toString().compare(b.toString());
}

QString CReportCtrl::GetGroupName(int column, const QVariant& item) const {
    const QString name = column >= 0 && column < m_columns.size() ? m_columns.at(column) : QString();
    return DidascaliaGruppo(name, item.toString());
}

QVariant CReportCtrl::DisplayValue(int, const QVariant& value) const {
    return value;
}

QStringList CReportCtrl::GroupNames() const {
    QStringList names;
    for (const Line& l : m_lines)
        if (l.group && l.level == 0) names << l.caption;
    return names;
}

// Gives the items of one model row; the model takes ownership when they are appended. The longer
// of headers and row sets the count: three headers and a row of five cells give six items with the
// tree column.
QList<QStandardItem*> CReportCtrl::itemsOf(const Row& row, const QColor& background) const {
    QList<QStandardItem*> items;
    items << new QStandardItem; // the tree column
    const qsizetype n = std::max<qsizetype>(m_columns.size(), row.size());
    for (int c = 0; c < n; ++c) {
        auto* item = new QStandardItem;
        const QVariant v = cell(row, c);
        if (m_checks.contains(c)) {
            item->setCheckable(true);
            item->setData(v.toBool() ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            // The box is painted from the check state alone; without this flag a click cannot
            // change it.
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        } else {
            item->setData(DisplayValue(c, v), Qt::DisplayRole);
        }
        items << item;
    }
    for (QStandardItem* item : items) {
        item->setEditable(false);
        if (background.isValid()) item->setBackground(background);
    }
    return items;
}

void CReportCtrl::rebuild() {
    m_model->clear();
    m_lines.clear();
    QStringList headers{QString()};
    headers << m_columns;
    m_model->setHorizontalHeaderLabels(headers);
    if (m_groupColumns.isEmpty()) {
        for (int r = 0; r < m_rows.size(); ++r) {
            m_model->appendRow(itemsOf(m_rows.at(r), m_backgrounds.value(r)));
            m_lines << Line{0, false, {}, r};
        }
    } else {
        // The rows in the order of the group comparison, level by level;
        // the sort is stable, so that a group keeps the added order.
        QList<int> order(m_rows.size());
        // Only indexes are sorted; m_rows stays put, so a Line's row remains the index the row was
        // added under.
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            for (int column : m_groupColumns) {
                const int c = CompareGroup(m_rows.at(a), m_rows.at(b), column);
                if (c != 0) return c < 0;
            }
            return false;
        });
        QList<QStandardItem*> open; // the open group of each level
        int previous = -1;
        for (int r : order) {
            const Row& row = m_rows.at(r);
            // The first level at which this row leaves the previous row's groups.
            int level = 0;
            // With two levels, going from (A, X) to (A, Y) stops at level 1: group A stays open
            // and one caption is added for Y. The first row has no predecessor and opens every
            // level; a row equal at both levels opens none.
            if (previous >= 0)
                while (level < m_groupColumns.size() &&
                       CompareGroup(m_rows.at(previous), row, m_groupColumns.at(level)) == 0)
                    ++level;
            open.resize(level);
            for (int l = level; l < m_groupColumns.size(); ++l) {
                const int column = m_groupColumns.at(l);
                auto* group = new QStandardItem(GetGroupName(column, cell(row, column)));
                group->setEditable(false);
                QFont f = group->font();
                f.setBold(true);
                group->setFont(f);
                // At this point open holds exactly l groups, so its last one is the parent for
                // level l.
                if (l == 0)
                    m_model->appendRow(group);
                else
                    open.back()->appendRow(group);
                open << group;
                m_lines << Line{l, true, group->text(), -1};
            }
            open.back()->appendRow(itemsOf(row, m_backgrounds.value(r)));
            m_lines << Line{int(m_groupColumns.size()), false, {}, r};
            previous = r;
        }
        // Captions across the whole width.
        std::function<void(const QModelIndex&)> span = [&](const QModelIndex& parent) {
            for (int i = 0; i < m_model->rowCount(parent); ++i) {
                const QModelIndex index = m_model->index(i, 0, parent);
                if (m_model->hasChildren(index)) {
                    setFirstColumnSpanned(i, parent, true);
                    span(index);
                }
            }
        };
        span(QModelIndex());
        // The new items start folded, so groups the user had closed come back open after a
        // rebuild.
        expandAll();
    }
    // The tree column only as wide as the indentation of the deepest level.
    QTreeView::setColumnWidth(0, indentation() * int(m_groupColumns.size() + 1));
    // The base calls leave m_hidden and m_widths untouched while they are being walked.
    for (int c : m_hidden)
        QTreeView::setColumnHidden(ModelColumn(c), true);
    for (auto it = m_widths.cbegin(); it != m_widths.cend(); ++it)
        QTreeView::setColumnWidth(ModelColumn(it.key()), it.value());
}

} // namespace zan
