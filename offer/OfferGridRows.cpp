// The row writers the sections use for the price-detail and report grids.
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"

namespace zan {

// Writes the label to column 3 and the value to column 13, or 18 for kind 2.
void COffer::SetRigaGriglia(CCoreGrid& grid, const QString& label, const QString& value, bool bold, int row,
                            int kind) {
    const int valueCol = kind == 2 ? 18 : 13;
    // Only a bold row makes the grid longer. A caller that writes a plain row has to see to it
    // that the row is there.
    if (bold && grid.GetRowCount() < row) grid.SetRowCount(row);
    grid.SetValueRange(row, 3, label);
    grid.SetValueRange(row, valueCol, value);
    if (bold) {
        grid::CellStyle s;
        s.fontWeight = 700;
        s.fontSize = 8;
        grid.SetStyleRange(row, 3, row, 3, s);
        grid.SetStyleRange(row, valueCol, row, valueCol, s);
    }
}

// The value is shown with two decimals, and the label is the text stored under idTesto.
void COffer::SetRigaGrigliaValore(CCoreGrid& grid, int idTesto, double value, bool bold, int row, int kind) {
    QString label;
    theTextTable.GetText(idTesto, label);
    SetRigaGriglia(grid, label, FormatNumber(value, 2), bold, row, kind);
}

// Like SetRigaGrigliaValore, but for a value that is already text and goes into the grid as given.
void COffer::SetRigaGrigliaTesto(CCoreGrid& grid, int idTesto, const QString& value, bool bold, int row,
                                 int kind) {
    QString label;
    theTextTable.GetText(idTesto, label);
    grid.SetValueRange(row, 3, label);
    SetRigaGriglia(grid, label, value, bold, row, kind);
}

} // namespace zan
