#pragma once
// A readable text dump of a report grid: its size, forced page breaks, each
// row with its height and the cells that hold a value or a cell type, and
// the covered blocks. Numbers in the C locale; one line per item, so that
// the dump of a report compares line by line with a stored one.
#include "platform/grid/GridModel.h"

#include <QString>

namespace zan {

// A cell value on one line: backslash, line breaks, tabs and double quotes
// escaped, the whole in double quotes.
QString DumpQuoted(const QString& value);

// The dump of the grid's rows, values, covered blocks and forced breaks.
QString DumpReportGrid(const grid::GridParam& grid);

} // namespace zan
