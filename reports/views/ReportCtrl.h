#pragma once
// The report grid of the report views: rows of cells shown as a tree grouped
// by one or more columns (each level a caption row "header: value" that
// folds), with a background colour per row and check-box columns. Rows fall
// into groups by the group comparison; groups follow each other in its order,
// and the rows of a group keep the order they were added in.
#include <QColor>
#include <QList>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QTreeView>
#include <QVariant>

class QStandardItem;
class QStandardItemModel;

namespace zan {

class CReportCtrl : public QTreeView {
    Q_OBJECT
public:
    using Row = QList<QVariant>;

    explicit CReportCtrl(QWidget* parent = nullptr);
    ~CReportCtrl() override;

    void SetColumns(const QStringList& names);
    const QStringList& Columns() const { return m_columns; }
    // Adds one row (an invalid colour: the view's own background).
    void AddRow(const Row& row, const QColor& background = {});
    // Replaces every row at once (one rebuild).
    void SetRows(const QList<Row>& rows, const QList<QColor>& backgrounds = {});
    void RemoveAllRows();
    int RowCount() const { return int(m_rows.size()); }
    // Groups the rows by a column (-1: no grouping) and rebuilds the tree.
    void GroupBy(int column);
    // Groups by several columns, outermost first.
    void GroupBy(const QList<int>& columns);
    int GroupColumn() const { return m_groupColumns.isEmpty() ? -1 : m_groupColumns.front(); }
    const QList<int>& GroupColumns() const { return m_groupColumns; }

    // Columns whose cells are check boxes (a true value checks them).
    void SetCheckColumns(const QList<int>& columns);
    // Hidden columns and widths stay across rebuilds.
    void SetColumnHidden(int column, bool hidden);
    void SetColumnWidth(int column, int width);
    bool ColumnHidden(int column) const { return m_hidden.contains(column); }
    int ColumnWidthOf(int column) const { return m_widths.value(column, -1); }

    // 0 when the two rows belong to one group of the column; otherwise the
    // sign of their order.
    virtual int CompareGroup(const Row& row1, const Row& row2, int column) const;
    // The caption of the group of an item of the column: "header: value".
    virtual QString GetGroupName(int column, const QVariant& item) const;

    // The outermost group captions shown, in order.
    QStringList GroupNames() const;
    // The tree as it is shown, top to bottom: caption lines (with their
    // level, 0 outermost) and item lines (the index of the added row).
    struct Line {
        int level = 0;
        bool group = false;
        QString caption; // group lines
        int row = -1;    // item lines
    };
    const QList<Line>& Lines() const { return m_lines; }
    const Row& RowAt(int index) const { return m_rows.at(index); }
    QColor BackgroundAt(int index) const { return m_backgrounds.value(index); }
    bool IsCheckColumn(int column) const { return m_checks.contains(column); }
    // The text an item cell shows.
    virtual QVariant DisplayValue(int column, const QVariant& value) const;

    // The model's column of a row column: the model's first column holds
    // the tree and the group captions, the row's columns follow it.
    static int ModelColumn(int column) { return column + 1; }
    QStandardItemModel* Model() const { return m_model; }

private:
    void rebuild();
    QList<QStandardItem*> itemsOf(const Row& row, const QColor& background) const;

    QStandardItemModel* m_model;
    QStringList m_columns;
    QList<Row> m_rows;
    QList<QColor> m_backgrounds;
    QList<int> m_groupColumns;
    QSet<int> m_checks;
    QSet<int> m_hidden;
    QMap<int, int> m_widths;
    QList<Line> m_lines;
};

} // namespace zan
