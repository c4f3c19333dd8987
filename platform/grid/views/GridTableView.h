#pragma once
// The interactive face of a grid: a Qt table model over a GridParam and a
// QTableView that shows its spans, sizes and styles. Grid row 0 is the
// horizontal header and column 0 the vertical header; data cell (r, c) is
// model index (r - 1, c - 1).
#include "platform/grid/GridModel.h"

#include <QAbstractTableModel>
#include <QTableView>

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

private:
    QVariant styleData(int row, int col, int role) const;
    GridParam* grid_;
    bool readOnly_ = false;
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

Q_SIGNALS:
    // A double click on a cell or header, in grid numbers (headers are row or column 0).
    void gridDoubleClicked(int row, int col);

private:
    GridTableModel* model_;
};

} // namespace zan::grid
