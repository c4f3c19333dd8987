#include "reports/views/VentGraphPrint.h"

#include "platform/gdi/Printing.h"
#include "platform/ui/Notifier.h"
#include "platform/ui/WaitProgress.h"
#include "reports/VentGraphReport.h"
#include "reports/views/ReportPreview.h"

#include <QPrinterInfo>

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
    if (request.kind == 1)
        report.m_strPrinterName = thePdfPrinterName;
    else if (request.kind == 2)
        report.m_strPrinterName = QPrinterInfo::defaultPrinterName();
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
    if (request.kind == 2 && report.m_strPrinterName.isEmpty()) {
        MessageBox(QStringLiteral("Unable to print on %1").arg(QString()));
        return false;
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
