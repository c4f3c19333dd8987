#pragma once
// What the main frame's print commands do with the report view: make and
// set it up, let the offer fill it unit by unit (a complete offer with a
// page break after each unit and the price summary at the end), then
// print it. The preview is the window layer's (reports/views).
#include "reports/PrnGridView.h"

#include <functional>
#include <memory>

namespace zan {

class IWaitProgress;

struct ReportJob {
    // Units of a complete offer: selectUnit makes unit i (from 0) the
    // offer's current unit; false skips it. One unit: the current one.
    int units = 1;
    std::function<bool(int index)> selectUnit;
    bool wholeOffer = false;   // a complete offer (its pages kept unit after unit)
    bool priceSummary = false; // the price summary after the last unit
    QString printerName;       // empty: the print dialog; the PDF printer: the offer's PDF
    int modo = 0;              // the offer's report build mode for one unit (0 print, 1 preview)
    IWaitProgress* wait = nullptr;
};

class CReportDriver {
public:
    // Makes the view on the offer and fills it (steps 1 to 3 of a print command).
    static std::unique_ptr<CPrnGridView> Build(COffer& offer, const ReportJob& job,
                                               ReportSettings settings = ReportSettings::FromProfile());
    // Builds and prints (step 4); the PDF written on the PDF printer, or empty.
    static bool Print(COffer& offer, const ReportJob& job, QString* pdfPath = nullptr,
                      ReportSettings settings = ReportSettings::FromProfile());
};

} // namespace zan
