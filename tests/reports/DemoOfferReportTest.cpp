// The demo offer printed as a whole: the report grid of its three units as
// the technical offer (no prices) and as the priced offer (prices and the
// price summary), with its pages, breaks and page footers, against stored
// dumps; and the PDF the PDF printer writes of it.
#include "foundation/text/Language.h"
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "platform/gdi/Printing.h"
#include "platform/ui/Clock.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDriver.h"
#include "reports/ReportDump.h"
#include "sections/framework/BaseSect.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class DemoOfferPrint : public zantest::ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        ASSERT_TRUE(config_.ok);
        ASSERT_TRUE(docs_.isValid());
        cartellaReport_ = theCartellaReport();
        cartellaDisegni_ = theCartellaDisegni();
        theCartellaReport() = zantest::stage(QStringLiteral("rpt")) + QLatin1Char('/');
        theCartellaDisegni() = zantest::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        text::SetArchiveFolder(zantest::stage(QStringLiteral("archivi")));
        ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    }
    void TearDown() override {
        text::SetArchiveFolder(QString());
        theCartellaReport() = cartellaReport_;
        theCartellaDisegni() = cartellaDisegni_;
        ModelFixture::TearDown();
    }
    // The priced print shows the DataVersFix stamp in the footer, the
    // technical one the version.
    ReportSettings settings(bool dataVersFix) const {
        ReportSettings s;
        s.reportFolder = theCartellaReport();
        s.pictureFolder = zantest::stage(QStringLiteral("bmp")) + QLatin1Char('/');
        s.docFolder = docs_.path() + QLatin1Char('/');
        s.installationFolder = zantest::stage(QString()) + QLatin1Char('/');
        s.userName = QStringLiteral("demo");
        s.version = QStringLiteral("5.2");
        if (dataVersFix) s.dataVersFix = QStringLiteral("2026-03-01");
        return s;
    }
    // The demo offer of three units, every unit built as its row is loaded.
    std::unique_ptr<CPrnGridView> build(bool prezzi) {
        o_.TestMode = true;
        o_.StampaPrezzi = prezzi ? 1 : 0;
        o_.StampaRiepilogo = prezzi ? 1 : 0;
        ReportJob job;
        job.units = int(DemoOffertaRighe().size());
        job.wholeOffer = true;
        job.priceSummary = prezzi;
        job.selectUnit = [this](int i) {
            QString why;
            const bool ok = BuildDemoOffertaUnita(o_, i, 3, &why);
            EXPECT_TRUE(ok) << i << ": " << why.toStdString();
            return ok;
        };
        return CReportDriver::Build(o_, job, settings(prezzi));
    }
    // The grid dump, then the printed pages; picture paths without the
    // build's folder.
    QByteArray dump(CPrnGridView& view) {
        QString d = DumpReportGrid(*view.Report().GetParam()) + view.DumpPrintedPages();
        d.replace(zantest::stage(QString()), QStringLiteral("<stage>/"));
        return d.toUtf8();
    }

    zantest::ShippedConfiguration config_;
    ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 9), QTime(10, 30))};
    QTemporaryDir docs_;
    QString cartellaReport_, cartellaDisegni_;
    COffer o_;
};

TEST_F(DemoOfferPrint, TechnicalOfferGolden) {
    auto view = build(false);
    EXPECT_TRUE(
        zantest::matchesGolden(dump(*view), QStringLiteral("tests/reports/golden/demo-technical.txt")));
}

TEST_F(DemoOfferPrint, PricedOfferGolden) {
    auto view = build(true);
    EXPECT_TRUE(zantest::matchesGolden(dump(*view), QStringLiteral("tests/reports/golden/demo-priced.txt")));
}

} // namespace
