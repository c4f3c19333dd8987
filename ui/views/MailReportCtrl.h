#pragma once
// The report grid the bill-of-materials view lists its rows in, grouped by
// one column. Rows dated on the same calendar day fall into one group of the
// date columns (7 and 8), captioned "column: date".
#include <QList>
#include <QStringList>
#include <QTreeView>
#include <QVariant>

class QStandardItemModel;

namespace zan {

class CMailReportCtrl : public QTreeView {
    Q_OBJECT
public:
    using Row = QList<QVariant>;
    static constexpr int kDateColumns[] = {7, 8};

    explicit CMailReportCtrl(QWidget* parent = nullptr);
    ~CMailReportCtrl() override;

    void SetColumns(const QStringList& names);
    void AddRow(const Row& row);
    void RemoveAllRows();
    // Groups the rows by a column (-1: no grouping) and rebuilds the tree.
    void GroupBy(int column);
    int GroupColumn() const { return m_groupColumn; }

    // 0 when the two rows belong to one group of the column; otherwise the
    // sign of their order.
    virtual int CompareGroup(const Row& row1, const Row& row2, int column) const;
    // The caption of the group of an item of the column.
    virtual QString GetGroupName(int column, const QVariant& item) const;

    // The group captions shown, in order (for the bill-of-materials view and
    // the tests).
    QStringList GroupNames() const;
    QStandardItemModel* Model() const { return m_model; }

private:
    void rebuild();

    QStandardItemModel* m_model;
    QStringList m_columns;
    QList<Row> m_rows;
    int m_groupColumn = -1;
};

} // namespace zan
