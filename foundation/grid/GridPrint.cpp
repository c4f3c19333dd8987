/*
 * Prints a grid without a dialog, either into a PDF file or on an installed printer. PrintGridOn
 * sets up one GridPrinter and picks the route by the printer name. Each failure shows a message
 * and returns the result with ok still false, so a caller need not report it again.
 */
#include "foundation/grid/GridPrint.h"

#include "platform/gdi/Printing.h"
#include "platform/ui/Notifier.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace zan {

void InitGridForPrint(grid::GridParam& g) {
    grid::PrintProperties& p = g.print();
    p.printColHeaders = false;
    p.printRowHeaders = false;
    p.printHorzLines = false;
    p.printVertLines = false;
    p.printFrame = true;
}

GridPrintResult PrintGridOn(grid::GridParam& g, const QString& printerName, const PdfNameInput& pdfName,
                            const grid::PrintHooks& hooks) {
    GridPrintResult res;
    grid::GridPrinter printer(g, {}, hooks);
    // pdfName is used on this route only; for other printers it has no effect.
    if (printerName == thePdfPrinterName) {
        const PdfTarget target = BuildPdfTarget(pdfName);
        if (!target.ok) {
            MessageBox(target.error, {}, MsgButtons::Ok, MsgIcon::Error);
            return res;
        }
        QString error;
        if (!printer.PrintPdf(target.filePath, &error)) {
            MessageBox(error, {}, MsgButtons::Ok, MsgIcon::Error);
            return res;
        }
        res.ok = true;
        res.pdfPath = target.filePath;
        return res;
    }
    // An empty name gives a null info and so ends in the message below; it does not fall back to
    // the default printer.
    const QPrinterInfo info = printerName.isEmpty() ? QPrinterInfo() : QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) {
        MessageBox(QStringLiteral("Unable to print on %1").arg(printerName));
        return res;
    }
    QPrinter device(info, QPrinter::HighResolution);
    // Puts the origin at the corner of the paper instead of the printable area.
    device.setFullPage(true);
    QString error;
    if (!printer.PrintTo(device, DcKind::Printer, &error)) {
        MessageBox(error, {}, MsgButtons::Ok, MsgIcon::Error);
        return res;
    }
    res.ok = true;
    return res;
}

} // namespace zan
