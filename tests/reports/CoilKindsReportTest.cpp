// The technical offer of the demo unit with a steam coil, a direct-expansion
// coil and an electric heater, as the customer reads it: each coil's block
// in the report grid gives every figure under its label; the PDF printer
// writes it (kept in ZAN_SCREENSHOTS when set, to look at).
#include "foundation/text/Language.h"
#include "offer/DemoOffer.h"
#include "offer/DemoUnit.h"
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

using namespace zan;

namespace {

class CoilKindsReport : public zantest::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        o_.SetDatabases(&offerte_, nullptr, nullptr);
        o_.TestMode = true;
        o_.StampaPrezzi = 0;
    }
    void TearDown() override {
        theTextTable.Close();
        ReportFixture::TearDown();
    }
    std::unique_ptr<CPrnGridView> build() {
        // One unit, the offer's current one, made as a demo offer's unit
        // row: its header, casing, structure and price.
        QString why;
        EXPECT_TRUE(BuildDemoUnitBatterie(o_, 1, &why)) << why.toStdString();
        SetTestataDemoOfferta(o_, 1);
        o_.RIFERIMENTO = QStringLiteral("Coil kinds");
        o_.CalcTrattamenti();
        o_.SetCaratteristichePannelli();
        o_.LoadComponentiStruttura();
        o_.GetPrice(false, {}, true);
        EXPECT_TRUE(o_.HasPrezzo()) << o_.MotivoPrezzo.toStdString();
        return CReportDriver::Build(o_, ReportJob{}, zantest::DemoReportSettings(docs_.path()));
    }
    COffer o_;
};

// From the steam coil's heading to the fan's, every row that gives a
// figure names it in its first cell; the evaporator's construction data
// follow its block; then the PDF.
TEST_F(CoilKindsReport, PrintsEachCoilsFiguresUnderTheirLabels) {
    auto view = build();
    grid::GridParam* g = view->Report().GetParam();
    ASSERT_TRUE(g);
    const auto riga = [g](const QString& testo, int da) {
        for (int r = da; r <= g->rowCount(); ++r)
            if (g->value(r, 1) == testo) return r;
        return -1;
    };
    const auto nome = [this](int tipo) {
        for (CBaseSect* s : o_.ListaSezioni)
            if (s->IdSezione == tipo) return s->GetNomeSezione(0);
        return QString();
    };
    const int vapore = riga(nome(SezBatteriaCond), 1);
    const int evaporatore = riga(nome(SezBatteriaEvap), vapore);
    const int resistenza = riga(nome(SezBatteriaElettrica), evaporatore);
    const int ventilatore = riga(nome(SezVentilatore), resistenza);
    ASSERT_GT(vapore, 0);
    ASSERT_GT(evaporatore, vapore);
    ASSERT_GT(resistenza, evaporatore);
    ASSERT_GT(ventilatore, resistenza);
    const int costruzione = riga(thePrintTextTable.Text(38325), evaporatore);
    EXPECT_TRUE(costruzione > evaporatore && costruzione < resistenza);
    int etichettate = 0;
    for (int r = vapore; r < ventilatore; ++r) {
        const bool valore = !g->value(r, 11).trimmed().isEmpty() || !g->value(r, 21).trimmed().isEmpty();
        if (!valore) continue;
        EXPECT_FALSE(g->value(r, 1).trimmed().isEmpty())
            << "row " << r << " gives " << g->value(r, 21).toStdString() << " without its label";
        ++etichettate;
    }
    EXPECT_GT(etichettate, 50) << "the three coils' figures";

    view->m_strPrinterName = thePdfPrinterName;
    ASSERT_TRUE(view->Print());
    const QString pdf = view->LastPdf();
    ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
    const QString keep = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (!keep.isEmpty()) {
        QDir().mkpath(keep);
        const QString to = QDir(keep).filePath(QStringLiteral("coil_kinds-technical.pdf"));
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(pdf, to));
    }
}

} // namespace
