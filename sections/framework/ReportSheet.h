#pragma once
// The report as the sections see it when they append their data sheets:
// the report print view implements IStampaReport; CStampaGriglia is the
// plain one over a grid (pages of at most 53 rows), which the headless
// report and the tests use.
#include "foundation/grid/CoreGrid.h"

#include <functional>

namespace zan {

inline constexpr int kRighePagina = 53; // rows of a report page

// Copies the sheet's rows below the last row of `to`, widening it to the
// sheet's columns: row heights, cells with their own styles, covered blocks
// (shifted). Of a covered block only its first cell is copied, and a block
// that spans every column is copied from its first row only. `cella` sees
// each copied cell (sheet row and column, row in `to`) before it is stored.
// Answers the number of rows added.
using CopiaCella = std::function<void(int riga, int colonna, int rigaReport, grid::Cell& cella)>;
int AccodaRighe(grid::GridParam& to, const CCoreGrid& sheet, const CopiaCella& cella = {});

class IStampaReport {
public:
    virtual ~IStampaReport() = default;
    virtual int GetRowCount() const = 0;
    // Appends the sheet's rows; a new page starts before them when the page
    // would exceed 53 rows.
    virtual void AppendGriglia(const CCoreGrid& sheet) = 0;
    // The running row total of the report (rows added beside the grid rows).
    virtual int& RigheCorrenti() = 0;
    virtual int GetRowHeight(int row) const = 0;
    virtual void SetRowHeight(int row, int height) = 0;
    // The height the row's text needs (its height is not changed).
    virtual int AltezzaTesto(int row) const = 0;
    virtual void NuovaPagina() = 0;
};

class CStampaGriglia : public IStampaReport {
public:
    CStampaGriglia();
    CCoreGrid& griglia() { return grid_; }
    int GetRowCount() const override { return grid_.GetRowCount(); }
    void AppendGriglia(const CCoreGrid& sheet) override;
    int& RigheCorrenti() override { return righe_; }
    int GetRowHeight(int row) const override { return grid_.GetRowHeight(row); }
    void SetRowHeight(int row, int height) override { grid_.SetRowHeight(row, height); }
    // One default row height per text line of the row's tallest cell.
    int AltezzaTesto(int row) const override;
    void NuovaPagina() override;

private:
    CCoreGrid grid_;
    int righe_ = 0;
    int inizioPagina_ = 1; // the first row of the current page
};

} // namespace zan
