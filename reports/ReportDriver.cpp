/*
 * Runs a print command from the offer to the finished output. Build prepares an empty view and
 * resets the offer's price rows before the offer fills it; Print calls Build, prints the view and
 * discards it.
 */
#include "reports/ReportDriver.h"

#include "offer/Offer.h"

namespace zan {

std::unique_ptr<CPrnGridView> CReportDriver::Build(COffer& offer, const ReportJob& job,
                                                   ReportSettings settings) {
    auto view = std::make_unique<CPrnGridView>(std::move(settings));
    view->SetOffer(&offer);
    view->OnInitialUpdate();
    view->ClearReport();
    view->m_strPrinterName = job.printerName;
    view->m_printJob.wholeOffer = job.wholeOffer;
    // A unit of the regression test prints into its offer's test folder.
    view->m_printJob.testOutputFolder = offer.CartellaOutputTest;
    // A print run starts a fresh price summary.
    offer.RighePrezzo.clear();
    // Reset together with the list, as an old index would point into rows that are gone.
    offer.IndiceRigaPrezzo = -1;
    if (!job.wholeOffer) {
        offer.BuildReportStampa(view.get(), job.modo, job.wait);
        return view;
    }
    for (int i = 0; i < job.units; ++i) {
        // A skipped unit adds no page break either. Without selectUnit the offer's current unit is
        // not changed between rounds.
        if (job.selectUnit && !job.selectUnit(i)) continue;
        offer.BuildReportStampa(view.get(), 2, job.wait);
        view->AddPageBreak();
    }
    if (job.priceSummary) view->AddPriceSummary();
    return view;
}

bool CReportDriver::Print(COffer& offer, const ReportJob& job, QString* pdfPath, ReportSettings settings) {
    std::unique_ptr<CPrnGridView> view = Build(offer, job, std::move(settings));
    const bool ok = view->Print();
    if (pdfPath) *pdfPath = ok ? view->LastPdf() : QString();
    return ok;
}

} // namespace zan
