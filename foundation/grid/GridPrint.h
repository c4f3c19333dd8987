#pragma once
// Printing a prepared grid on a named printer without a dialog. The PDF
// printer writes the file that BuildPdfTarget names.
#include "foundation/grid/PdfNaming.h"
#include "platform/grid/GridPrinter.h"

namespace zan {

struct GridPrintResult {
    bool ok = false;
    QString pdfPath; // the file written, for the PDF printer
};

// Applies the print settings of the grid print view: no column or row
// headers, no grid lines, a frame around the page.
void InitGridForPrint(grid::GridParam& grid);

// Prints on `printerName`. A printer that is not installed gives "Unable to
// print on %s"; a refused PDF name or a failed write gives its reason; both
// through the notifier, and nothing is printed.
GridPrintResult PrintGridOn(grid::GridParam& grid, const QString& printerName, const PdfNameInput& pdfName,
                            const grid::PrintHooks& hooks = {});

} // namespace zan
