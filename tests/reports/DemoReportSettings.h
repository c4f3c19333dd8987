#pragma once
// The report settings and the job the demo-offer tests print with: the staged report,
// picture and program folders, the documents in the test's own folder.

#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "reports/ReportDriver.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/TestSupport.h"

#include <QString>
#include <gtest/gtest.h>

#include <functional>

namespace zantest {

inline zan::ReportSettings DemoReportSettings(const QString& docFolder) {
    zan::ReportSettings s;
    s.reportFolder = zan::theCartellaReport();
    s.pictureFolder = stage(QStringLiteral("bmp")) + QLatin1Char('/');
    s.docFolder = docFolder + QLatin1Char('/');
    s.installationFolder = stage(QString()) + QLatin1Char('/');
    s.userName = QStringLiteral("demo");
    s.version = QStringLiteral("5.2");
    return s;
}

// The whole demo offer of three units, with or without prices: each unit is
// built as its row is selected; `built` hears of each one built.
inline zan::ReportJob DemoOfferJob(zan::COffer& o, bool prezzi, std::function<void()> built = {}) {
    o.TestMode = true;
    o.StampaPrezzi = prezzi ? 1 : 0;
    o.StampaRiepilogo = prezzi ? 1 : 0;
    zan::ReportJob job;
    job.units = int(zan::DemoOffertaRighe().size());
    job.wholeOffer = true;
    job.priceSummary = prezzi;
    job.selectUnit = [&o, built](int i) {
        QString why;
        const bool ok = zan::BuildDemoOffertaUnita(o, i, 3, &why);
        EXPECT_TRUE(ok) << i << ": " << why.toStdString();
        if (ok && built) built();
        return ok;
    };
    return job;
}

} // namespace zantest
