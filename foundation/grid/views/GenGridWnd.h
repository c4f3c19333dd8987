#pragma once
// CGenGridWnd: the general grid window with the system's standard cell look
// (white, Arial 8, centred) that sorts its rows by a column when the user
// double-clicks the column's header. The section option grid and the wizard
// grids derive from it.
#include "platform/grid/views/GridTableView.h"

#include <memory>

namespace zan {

class CGenGridWnd : public grid::GridTableView {
    Q_OBJECT
public:
    explicit CGenGridWnd(QWidget* parent = nullptr);

    // The grid shown (owned by the window).
    grid::GridParam& param() { return *param_; }
    void SetParam(std::unique_ptr<grid::GridParam> param);

    virtual void OnInitialUpdate();
    // Header row and a column other than 0: sorts by that column. Always handled.
    virtual bool OnLButtonDblClkRowCol(int row, int col);
    // Sorts rows from m_nFirstSortRow by the column; false when it cannot.
    bool SortByColumn(int col);
    // The Find command: asks for a text and selects the next cell holding it.
    virtual void OnEditFind();
    // Selects the next cell after the current one whose value contains `text`
    // (without case), wrapping round; false when none does.
    bool FindText(const QString& text);

    static constexpr int kFindCommand = 57636;

protected:
    int m_nFirstSortRow = 1;

private:
    std::unique_ptr<grid::GridParam> param_;
};

} // namespace zan
