#include "reports/views/VentGraphPrint.h"

#include "platform/gdi/Printing.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/WaitProgress.h"
#include "reports/VentGraphReport.h"
#include "reports/views/ReportPreview.h"

namespace zan {

bool PrintVentGraph(const CDlgVentGraph::PrintRequest& request, COffer* offer, QString* pdfPath) {
    ReportSettings settings = ReportSettings::FromProfile();
    if (!request.settings.reportFolder.isEmpty()) settings.reportFolder = request.settings.reportFolder;
    if (!request.settings.documentsFolder.isEmpty()) settings.docFolder = request.settings.documentsFolder;
    settings.userName = request.userName;
    CStampaVentGraphRpt report(request.section, settings, request.settings.productLine);
    report.SetOffer(offer);
    report.OnInitialUpdate();
    report.ClearReport();
    // The PDF printer for kind 1; kind 2 leaves the printer to the print
    // dialog, which offers the current printer.
    if (request.kind == 1) report.m_strPrinterName = thePdfPrinterName;
    // The fan-chart layout is the report's only one: without it nothing prints.
    if (!report.LoadLayout(report.m_strCover1)) {
        MessageBox(QStringLiteral("Unable to open %1").arg(report.m_strCover1));
        return false;
    }
    std::unique_ptr<IStatusProgress> progress = MakeStatusProgress();
    report.StartReport(offer, progress.get());
    if (request.kind == 3) {
        ShowPrintPreview(report);
        return true;
    }
    const bool ok = report.Print();
    if (ok && pdfPath) *pdfPath = report.LastPdf();
    return ok;
}

void InstallVentGraphPrint(CDlgVentGraph& dialog, COffer* offer) {
    dialog.SetPrintHandler([offer](const CDlgVentGraph::PrintRequest& request, QString* pdfPath) {
        return PrintVentGraph(request, offer, pdfPath);
    });
}

} // namespace zan
