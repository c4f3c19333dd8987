// The printed pages of the demo offer's mixing boxes and filters, as the
// customer reads them: each section's block gives its length, size, weight
// and pressure drop, and its long texts whole; the PDF printer writes the
// offer (kept in ZAN_SCREENSHOTS when set, to look at).
#include "foundation/text/Language.h"
#include "offer/DemoOffer.h"
#include "offer/Offer.h"
#include "platform/gdi/Printing.h"
#include "platform/ui/Clock.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDriver.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"
#include "tests/casing/ShippedConfiguration.h"
#include "tests/reports/DemoReportSettings.h"
#include "tests/reports/ReportFixture.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace zan;

namespace {

class BoxFilterReport : public zantest::ReportFixture {
protected:
    // The demo offer's report, every unit built as its row is printed;
    // what the box and filter kinds met on the way give.
    std::unique_ptr<CPrnGridView> build(bool prezzi) {
        const auto visti = [this] {
            for (CBaseSect* s : o_.ListaSezioni) {
                if (!isBoxOrFilter(s->IdSezione)) continue;
                const bool filtro = s->IdSezione >= SezFiltroCarbone;
                (filtro ? filtri_ : box_) << s->GetNomeSezione(0) << s->GetNomeSezione(1);
                const auto token = [s](int id) {
                    QString out;
                    s->GetDescrizioneTecnica(id, QString(), out);
                    return out;
                };
                if (s->IdSezione == SezCameraMiscela3)
                    for (int id : {4, 5, 6})
                        serrande_ << token(id).trimmed();
                if (filtro)
                    for (int id : {1, 2}) {
                        const QString testo = token(id), seguito = token(2222);
                        if (!seguito.isEmpty()) tagliati_.push_back({testo, seguito});
                    }
            }
        };
        return CReportDriver::Build(o_, zantest::DemoOfferJob(o_, prezzi, visti),
                                    zantest::DemoReportSettings(docs_.path()));
    }
    static bool isBoxOrFilter(int tipo) {
        return (tipo >= SezCameraMiscela && tipo <= SezCameraMiscela3) ||
               (tipo >= SezFiltroCarbone && tipo <= SezFiltroRotativo);
    }
    static bool isTitolo(const grid::GridParam& g, int r) {
        const grid::Cell* c = g.cell(r, 1);
        return c && c->style && c->style->fontWeight == 700;
    }
    // The value of the labelled row in the section block that starts at
    // row r; null when the block has no such row.
    static std::optional<QString> figura(const grid::GridParam& g, int r, int etichetta) {
        const QString testo = thePrintTextTable.Text(etichetta).trimmed();
        for (int k = r + 1; k <= g.rowCount() && !isTitolo(g, k); ++k)
            if (g.value(k, 1).trimmed() == testo) return g.value(k, 21).trimmed();
        return std::nullopt;
    }
    COffer o_;
    QSet<QString> filtri_, box_; // the kinds' block titles
    QStringList serrande_;
    std::vector<std::pair<QString, QString>> tagliati_; // a cut line and its rest
};

// Every filter block gives its length, size, weight and drop; a long line
// cut for the continuation goes on in the row below; then the PDF.
TEST_F(BoxFilterReport, EachFilterBlockGivesItsFiguresAndItsLongLinesWhole) {
    auto view = build(false);
    const grid::GridParam& g = *view->Report().GetParam();
    int blocchi = 0;
    for (int r = 1; r <= g.rowCount(); ++r) {
        // A block's title (the composition lists the same names in plain rows).
        if (!isTitolo(g, r) || !filtri_.contains(g.value(r, 1))) continue;
        ++blocchi;
        const std::string blocco = g.value(r, 1).toStdString() + " at row " + std::to_string(r);
        for (const int etichetta : {70000, 70010, 70020, 70060}) {
            const std::optional<QString> v = figura(g, r, etichetta);
            ASSERT_TRUE(v) << blocco << ": no row " << etichetta;
            EXPECT_FALSE(v->isEmpty()) << blocco << ": " << etichetta << " blank";
            EXPECT_FALSE(v->startsWith(QLatin1String("0 "))) << blocco << ": " << v->toStdString();
        }
    }
    EXPECT_GE(blocchi, 5) << "the panel and bag filters of the three units";

    ASSERT_FALSE(tagliati_.empty()) << "the demo's panel filters cut their cell line";
    for (const auto& [testo, seguito] : tagliati_) {
        int r = 1;
        while (r <= g.rowCount() && g.value(r, 21) != testo)
            ++r;
        ASSERT_LT(r, g.rowCount()) << testo.toStdString();
        EXPECT_EQ(g.value(r + 1, 21), seguito) << testo.toStdString();
    }

    view->m_strPrinterName = thePdfPrinterName;
    ASSERT_TRUE(view->Print());
    const QString pdf = view->LastPdf();
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    const QString keep = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        const QString to = QDir(keep).filePath(QStringLiteral("boxes_filters-technical.pdf"));
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(pdf, to));
    }
}

// The three-damper box of the stacked unit lists its three dampers.
TEST_F(BoxFilterReport, TheThreeDamperBoxListsItsDampers) {
    auto view = build(false);
    const grid::GridParam& g = *view->Report().GetParam();
    ASSERT_EQ(serrande_.size(), 3) << "one three-damper box in the demo offer";
    for (const QString& s : serrande_) {
        ASSERT_FALSE(s.isEmpty());
        int righe = 0;
        for (int r = 1; r <= g.rowCount(); ++r)
            righe += g.value(r, 1).trimmed() == s;
        EXPECT_EQ(righe, 1) << s.toStdString();
    }
}

// Every box block gives its weight and drop, as its length and size.
TEST_F(BoxFilterReport, EachBoxBlockGivesItsFigures) {
    auto view = build(false);
    const grid::GridParam& g = *view->Report().GetParam();
    int blocchi = 0;
    for (int r = 1; r <= g.rowCount(); ++r) {
        if (!isTitolo(g, r) || !box_.contains(g.value(r, 1))) continue;
        ++blocchi;
        for (const int etichetta : {70000, 70010, 70020, 70060})
            EXPECT_FALSE(figura(g, r, etichetta).value_or(QString()).isEmpty())
                << g.value(r, 1).toStdString() << " at row " << r << ": " << etichetta;
    }
    EXPECT_EQ(blocchi, 2);
}

} // namespace
