/*
 * Prints or previews the grid held in grid_ from a widget that stays hidden and mainly serves as
 * an owner for dialogs. OnCommand leads to OnFilePrint or OnFilePrintPreview, and both give up
 * when the grid has no parameters yet. A printer name set beforehand selects the path without a
 * dialog.
 */
#include "foundation/grid/views/CustGridView.h"

#include "platform/ui/Notifier.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace zan {

CCustGridView::CCustGridView(QWidget* mainWindow) : QWidget(mainWindow) {
    setWindowTitle(QStringLiteral("Tavio Report"));
    resize(0, 0);
    hide();
}

void CCustGridView::InitForPrint() {
    grid_.OnGridInitialUpdate();
    if (grid_.GetParam()) InitGridForPrint(*grid_.GetParam());
}

bool CCustGridView::OnCommand(int id) {
    if (id == kPrintCommand) return OnFilePrint();
    if (id == kPrintPreviewCommand) {
        OnFilePrintPreview();
        return true;
    }
    return false;
}

bool CCustGridView::OnFilePrint() {
    // Cleared before any return, so after a cancelled, failed or dialog print lastPdfPath() does
    // not still name an earlier file.
    lastPdf_.clear();
    grid::GridParam* g = grid_.GetParam();
    if (!g) return false;
    if (!m_strPrinterName.isEmpty()) {
        const GridPrintResult r = PrintGridOn(*g, m_strPrinterName, pdfName_);
        lastPdf_ = r.pdfPath;
        return r.ok;
    }
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted) return false;
    grid::GridPrinter gp(*g);
    QString error;
    if (!gp.PrintTo(printer, DcKind::Printer, &error)) {
        MessageBox(error, {}, MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    return true;
}

void CCustGridView::OnFilePrintPreview() {
    grid::GridParam* g = grid_.GetParam();
    if (!g) return;
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, parentWidget());
    // Qt asks for the pages again whenever the preview changes, such as a new page size, so each
    // request gets its own GridPrinter.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, [g](QPrinter* p) {
        grid::GridPrinter gp(*g);
        gp.PrintTo(*p, DcKind::Printer, nullptr);
    });
    preview.exec();
}

} // namespace zan
