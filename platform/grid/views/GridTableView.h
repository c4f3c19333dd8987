#pragma once
// The interactive face of a grid: a Qt table model over a GridParam and a
// QTableView that shows its spans, sizes and styles. Grid row 0 is the
// horizontal header and column 0 the vertical header; data cell (r, c) is
// model index (r - 1, c - 1).
#include "platform/grid/GridModel.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include <functional>

namespace zan::grid {

class GridTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit GridTableModel(GridParam* grid = nullptr, QObject* parent = nullptr);

    void setGrid(GridParam* grid);
    GridParam* grid() const { return grid_; }
    // Call after the grid changed behind the model's back.
    void refresh();
    void refreshCell(int row, int col);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    void setReadOnly(bool on) { readOnly_ = on; }

    // A per-cell style rule laid over the composed style of every data cell
    // whenever the view asks for it (grid row and column numbers).
    using StyleHook = std::function<void(int row, int col, CellStyle& style)>;
    void setStyleHook(StyleHook hook) { hook_ = std::move(hook); }
    // The composed style with the hook applied.
    CellStyle cellStyle(int row, int col) const;
    // The text a cell shows: a drop-down list cell the text of its key's
    // choice (its value when no choice has that key), a check-box cell its
    // choice text, any other cell its value.
    QString displayText(int row, int col) const;

Q_SIGNALS:
    // The user ticked or cleared a check-box cell (grid numbers).
    void checkBoxChanged(int row, int col);

private:
    QVariant styleData(int row, int col, int role) const;
    GridParam* grid_;
    bool readOnly_ = false;
    StyleHook hook_;
};

// Edits drop-down list cells with a combo box that commits as soon as a
// choice is made; other cells are edited as text.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCellDelegate(GridTableModel* model, QObject* parent = nullptr);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

Q_SIGNALS:
    // A choice of a drop-down list was written into the cell (grid numbers).
    void choiceMade(int row, int col);

private:
    GridTableModel* model_;
};

// The column header drawn with the style of its grid cell (row 0) where that
// cell has a style of its own: interior, text colour, font, alignment, borders.
class GridHeaderView : public QHeaderView {
    Q_OBJECT
public:
    GridHeaderView(GridTableModel* model, QWidget* parent = nullptr);

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

private:
    GridTableModel* model_;
};

class GridTableView : public QTableView {
    Q_OBJECT
public:
    explicit GridTableView(QWidget* parent = nullptr);

    void setGrid(GridParam* grid);
    GridParam* grid() const { return model_->grid(); }
    GridTableModel* gridModel() const { return model_; }
    // Shows the grid's current content, spans and sizes again.
    void Redraw();
    void SetReadOnly(bool on);

    // Current cell in grid numbers (0, 0 when none).
    int currentRow() const;
    int currentCol() const;
    void SetCurrentCell(int row, int col);
    void SelectRow(int row);

    GridCellDelegate* cellDelegate() const { return delegate_; }

Q_SIGNALS:
    // A double click on a cell or header, in grid numbers (headers are row or column 0).
    void gridDoubleClicked(int row, int col);
    // A choice was made in a drop-down list cell (grid numbers).
    void dropListChanged(int row, int col);
    // A check-box cell was ticked or cleared (grid numbers).
    void checkBoxChanged(int row, int col);

private:
    GridTableModel* model_;
    GridCellDelegate* delegate_;
};

} // namespace zan::grid
