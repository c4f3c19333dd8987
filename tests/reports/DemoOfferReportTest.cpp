// The demo offer printed as a whole: the report grid of its three units as
// the technical offer (no prices) and as the priced offer (prices and the
// price summary), with its pages, breaks and page footers, against stored
// dumps; and the PDF the PDF printer writes of it.
#include "foundation/text/Language.h"
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Printing.h"
#include "platform/grid/GridPrinter.h"
#include "platform/ui/Clock.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDriver.h"
#include "reports/ReportDump.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/StartupTables.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/reports/DemoReportSettings.h"
#include "tests/reports/ReportFixture.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class DemoOfferPrint : public zantest::ReportFixture {
protected:
    // The priced print shows the DataVersFix stamp in the footer, the
    // technical one the version.
    ReportSettings settings(bool dataVersFix) const {
        ReportSettings s = zantest::DemoReportSettings(docs_.path());
        if (dataVersFix) s.dataVersFix = QStringLiteral("2026-03-01");
        return s;
    }
    // The demo offer of three units, every unit built as its row is loaded.
    std::unique_ptr<CPrnGridView> build(bool prezzi) {
        return CReportDriver::Build(o_, zantest::DemoOfferJob(o_, prezzi), settings(prezzi));
    }
    // The grid dump, then the printed pages; picture paths without the
    // build's folder.
    QByteArray dump(CPrnGridView& view) {
        QString d = DumpReportGrid(*view.Report().GetParam()) + view.DumpPrintedPages();
        d.replace(zantest::stage(QString()), QStringLiteral("<stage>/"));
        return d.toUtf8();
    }
    COffer o_;
};

// Every printed page holds something, and no page ends with a heading whose
// block goes on on the next page.
void ExpectPagesHoldTheirBlocks(CPrnGridView& view) {
    grid::GridParam& g = *view.Report().GetParam();
    grid::GridPrinter printer(g, {}, view.PrintHooks());
    const grid::Pagination p = printer.Paginate();
    for (const grid::Page& page : p.pages) {
        int last = 0;
        for (int r = page.firstRow; r <= page.lastRow; ++r)
            for (int c = 1; c <= g.colCount(); ++c)
                if (const grid::Cell* cell = g.cell(r, c); cell && !cell->value.isEmpty()) last = r;
        ASSERT_GT(last, 0) << "page " << page.number << " is empty";
        const grid::Cell* cell = g.cell(last, 1);
        const bool heading =
            cell && cell->style && cell->style->fontSize == 10 && cell->style->fontWeight == 700;
        // A heading before a forced break heads an empty block (the unit's
        // composition lists what the section kinds describe).
        const bool continues = last < g.rowCount() && !g.print().rowBreaks.count(page.lastRow + 1);
        EXPECT_FALSE(heading && continues)
            << "page " << page.number << " ends with the heading " << cell->value.toStdString();
    }
}

TEST_F(DemoOfferPrint, TechnicalOfferGolden) {
    auto view = build(false);
    ExpectPagesHoldTheirBlocks(*view);
    EXPECT_TRUE(
        zantest::matchesGolden(dump(*view), QStringLiteral("tests/reports/golden/demo-technical.txt")));
}

TEST_F(DemoOfferPrint, PricedOfferGolden) {
    auto view = build(true);
    ExpectPagesHoldTheirBlocks(*view);
    EXPECT_TRUE(zantest::matchesGolden(dump(*view), QStringLiteral("tests/reports/golden/demo-priced.txt")));
}

// The unit drawing of each unit, fitted into its cell, as it prints on the
// screen's resolution and on a PDF's: the same place on the page, inside
// the cell.
TEST_F(DemoOfferPrint, UnitDrawingsFitTheirCellAtEveryResolution) {
    auto view = build(false);
    ASSERT_EQ(view->UnitDrawings().size(), 3u);
    const QRect cell(100, 100, 680, 414);
    // The painted pixels' box, in layout pixels.
    auto painted = [&](const QString& name, int dpi) {
        const double k = dpi / 96.0;
        QImage img(int(1000 * k), int(700 * k), QImage::Format_RGB32);
        img.setDotsPerMeterX(int(dpi / 0.0254));
        img.setDotsPerMeterY(int(dpi / 0.0254));
        img.fill(Qt::white);
        {
            QPainter p(&img);
            p.scale(k, k);
            CDC dc(&p, DcKind::Image, 96);
            view->DrawUnitDrawing(dc, cell, name);
        }
        QRect box;
        for (int y = 0; y < img.height(); ++y) {
            const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
            for (int x = 0; x < img.width(); ++x)
                if (line[x] != qRgb(255, 255, 255)) box |= QRect(x, y, 1, 1);
        }
        return QRect(int(box.left() / k), int(box.top() / k), int(box.width() / k), int(box.height() / k));
    };
    for (const auto& [name, picture] : view->UnitDrawings()) {
        const QRect screen = painted(name, 96), pdf = painted(name, 600);
        EXPECT_FALSE(screen.isEmpty()) << name.toStdString();
        EXPECT_TRUE(cell.adjusted(-1, -1, 1, 1).contains(pdf)) << name.toStdString();
        EXPECT_LE(std::abs(screen.left() - pdf.left()) + std::abs(screen.right() - pdf.right()), 4)
            << name.toStdString();
        EXPECT_LE(std::abs(screen.top() - pdf.top()) + std::abs(screen.bottom() - pdf.bottom()), 4)
            << name.toStdString();
    }
}

} // namespace
