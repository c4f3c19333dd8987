#pragma once
// Sorting the rows of a grid by one column (the header double click of the
// sortable grid window). Values that read as numbers compare as numbers and
// come before texts; texts compare without case; empty cells come first.
// Equal keys keep their order. Whole cells move, values with their styles;
// rows before `firstRow` (the header) stay.
#include "platform/grid/GridModel.h"

namespace zan {

// False (and nothing changed) when the column is outside the grid or memory
// runs out ("Not enough memory" is shown).
bool SortGridRows(grid::GridParam& grid, int column, int firstRow = 1);

// The order the sort uses: negative, zero or positive.
int CompareSortValues(const QString& a, const QString& b);

} // namespace zan
