#pragma once
// CCoreGrid: the printable grid without a window that sections and reports
// fill from grid layout files. It owns one grid parameter object (none after
// construction); loading a layout replaces it.
#include "platform/grid/GridModel.h"
#include "platform/grid/LayoutFile.h"

#include <QString>
#include <memory>
#include <optional>

namespace zan {

class CCoreGrid {
public:
    CCoreGrid() = default;
    virtual ~CCoreGrid() = default;
    CCoreGrid(const CCoreGrid&) = delete;
    CCoreGrid& operator=(const CCoreGrid&) = delete;

    // The initial update after a parameter object was given: nothing beyond
    // the grid's own.
    virtual void OnGridInitialUpdate() {}

    // Loads report folder + layout name (found without regard to case). On
    // failure (empty name, missing or malformed file) the grid is unchanged
    // and `error` says why; nothing is shown.
    bool LoadLayout(const QString& reportFolder, const QString& layoutName, QString* error = nullptr);
    bool LoadLayoutFile(const QString& path, QString* error = nullptr);
    // Takes over a parameter object (null empties the grid).
    void SetParam(std::unique_ptr<grid::GridParam> param) { param_ = std::move(param); }
    grid::GridParam* GetParam() { return param_.get(); }
    const grid::GridParam* GetParam() const { return param_.get(); }
    bool hasParam() const { return param_ != nullptr; }
    // Writes the whole grid as a layout file.
    bool WriteLayout(const QString& path, QString* error = nullptr) const;

    // Undo recording and the "lay the screen out with printer metrics" option
    // of the layout: the sheets switch both off before they fill a layout.
    void SetUndoRecording(bool on) { undo_ = on; }
    bool undoRecording() const { return undo_; }
    void SetPrinterMetrics(bool on) { printerMetrics_ = on; }
    bool printerMetrics() const { return printerMetrics_; }

    // Cells by row and column; without a parameter object reads are empty
    // and writes fail.
    int GetRowCount() const { return param_ ? param_->rowCount() : 0; }
    int GetColCount() const { return param_ ? param_->colCount() : 0; }
    bool SetRowCount(int rows) { return param_ && param_->SetRowCount(rows); }
    bool SetColCount(int cols) { return param_ && param_->SetColCount(cols); }
    QString GetValueRowCol(int row, int col) const { return param_ ? param_->value(row, col) : QString(); }
    bool SetValueRange(int row, int col, const QString& value) {
        return param_ && param_->SetValue(row, col, value);
    }
    grid::CellStyle GetStyleRowCol(int row, int col) const {
        return param_ ? param_->style(row, col) : grid::CellStyle{};
    }
    bool SetStyleRange(int top, int left, int bottom, int right, const grid::CellStyle& style) {
        return param_ && param_->SetStyleRange(top, left, bottom, right, style);
    }
    bool SetCoveredCellsRowCol(int top, int left, int bottom, int right) {
        return param_ && param_->SetCovered(top, left, bottom, right);
    }
    std::optional<grid::CoveredRange> GetCoveredCellsRowCol(int row, int col) const {
        return param_ ? param_->coveredAt(row, col) : std::nullopt;
    }
    bool InsertRows(int before, int count) { return param_ && param_->InsertRows(before, count); }
    bool RemoveRows(int from, int to) { return param_ && param_->RemoveRows(from, to); }
    int GetRowHeight(int row) const { return param_ ? param_->rowHeight(row) : 0; }
    bool SetRowHeight(int row, int height) { return param_ && param_->SetRowHeight(row, height); }
    int GetColWidth(int col) const { return param_ ? param_->colWidth(col) : 0; }
    bool SetColWidth(int col, int width) { return param_ && param_->SetColWidth(col, width); }

private:
    std::unique_ptr<grid::GridParam> param_;
    bool undo_ = true;
    bool printerMetrics_ = true;
};

} // namespace zan
