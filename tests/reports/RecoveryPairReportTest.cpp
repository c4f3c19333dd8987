// The run-around recovery pair in the technical offer: the demo unit's pair
// of two sections (one coil in each air stream) and the same unit with the
// return-air section alone holding both coils. Each pair section's block of
// the report grid gives every figure under its label, both coils side by
// side, with its construction data; the blocks match a stored dump, and the
// PDF printer writes the offer (kept in ZAN_SCREENSHOTS when set).
#include "foundation/text/Language.h"
#include "offer/DemoOffer.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/gdi/Printing.h"
#include "platform/ui/Clock.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDriver.h"
#include "reports/ReportDump.h"
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "sections/coils/BatteriaRecuperoSect.h"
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

class RecoveryPairReport : public zantest::ReportFixture {
protected:
    void SetUp() override {
        ReportFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
        o_.SetDatabases(&offerte_, nullptr, nullptr);
        o_.TestMode = true;
        o_.StampaPrezzi = 0;
        QString why;
        ASSERT_TRUE(BuildDemoUnitRecupero(o_, 1, &why)) << why.toStdString();
        SetTestataDemoOfferta(o_, 1);
        o_.RIFERIMENTO = QStringLiteral("Recovery pair");
    }
    void TearDown() override {
        theTextTable.Close();
        ReportFixture::TearDown();
    }
    std::unique_ptr<CPrnGridView> build() {
        o_.CalcTrattamenti();
        o_.SetCaratteristichePannelli();
        o_.LoadComponentiStruttura();
        o_.GetPrice(false, {}, true);
        EXPECT_TRUE(o_.HasPrezzo()) << o_.MotivoPrezzo.toStdString();
        return CReportDriver::Build(o_, ReportJob{}, zantest::DemoReportSettings(docs_.path()));
    }
    // The pair sections' blocks of the report, each from its heading to the
    // next heading, one line a row with its cells' values; a row giving a
    // figure without its label fails.
    QString blocchi(CPrnGridView& view, int attesi) {
        grid::GridParam* g = view.Report().GetParam();
        EXPECT_TRUE(g);
        if (!g) return {};
        const QString costruttivi = thePrintTextTable.Text(38325);
        // A section's heading (the construction data's heading is the coil's).
        const auto titolo = [g, &costruttivi](int r) {
            const grid::Cell* c = g->cell(r, 1);
            return c && c->style && c->style->fontSize == 10 && c->style->fontWeight == 700 &&
                   g->value(r, 1) != costruttivi;
        };
        QString nome;
        for (CBaseSect* s : o_.ListaSezioni)
            if (s->IdSezione == SezBatteriaRecupero) nome = s->GetNomeSezione(0);
        QString out;
        int trovati = 0;
        for (int r = 1; r <= g->rowCount(); ++r) {
            if (g->value(r, 1) != nome || !titolo(r)) continue;
            ++trovati;
            int costruzione = 0;
            out += QStringLiteral("== block %1\n").arg(trovati);
            for (int k = r; k <= g->rowCount() && (k == r || !titolo(k)); ++k) {
                QString riga;
                for (int c = 1; c <= g->colCount(); ++c)
                    if (const QString v = g->value(k, c); !v.trimmed().isEmpty())
                        riga += QStringLiteral(" c%1 %2").arg(c).arg(DumpQuoted(v));
                if (riga.isEmpty()) continue;
                out += QString::number(k - r + 1) + QLatin1Char(':') + riga + QLatin1Char('\n');
                const bool valore = !g->value(k, 11).trimmed().isEmpty() ||
                                    !g->value(k, 21).trimmed().isEmpty() ||
                                    !g->value(k, 31).trimmed().isEmpty();
                EXPECT_FALSE(valore && g->value(k, 1).trimmed().isEmpty())
                    << "block " << trovati << " row " << k - r + 1 << riga.toStdString()
                    << ": a figure without its label";
                if (g->value(k, 1) == costruttivi) ++costruzione;
            }
            EXPECT_EQ(costruzione, 1) << "block " << trovati << ": its construction data once";
        }
        EXPECT_EQ(trovati, attesi);
        return out;
    }
    void pdf(CPrnGridView& view, const QString& nome) {
        view.m_strPrinterName = thePdfPrinterName;
        ASSERT_TRUE(view.Print());
        const QString pdf = view.LastPdf();
        ASSERT_TRUE(QFile::exists(pdf)) << pdf.toStdString();
        const QString keep = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (keep.isEmpty()) return;
        QDir().mkpath(keep);
        const QString to = QDir(keep).filePath(nome);
        QFile::remove(to);
        EXPECT_TRUE(QFile::copy(pdf, to));
    }
    COffer o_;
};

TEST_F(RecoveryPairReport, EachCoilOfAPairOfOneAndOfTwoSectionsPrintsItsFiguresUnderTheirLabels) {
    auto view = build();
    QString out = QStringLiteral("[two sections]\n") + blocchi(*view, 2);
    pdf(*view, QStringLiteral("recovery_pair-technical.pdf"));

    // The return-air section alone: its second coil is the outdoor coil.
    int esterna = -1;
    for (int i = 0; i < o_.GetNumSezioni(); ++i)
        if (auto* s = dynamic_cast<CBatteriaRecuperoSect*>(o_.GetSezione(i));
            s && s->TipoRecupero == CBatteriaRecuperoSect::kRuoloEsterna)
            esterna = i;
    ASSERT_GE(esterna, 0);
    o_.RemoveSezione(esterna);
    o_.UpdatePosizioniSezioni(false);
    QStringList motivi;
    ASSERT_TRUE(CalcolaCoppieDellUnita(o_, &motivi)) << motivi.join(QLatin1Char('\n')).toStdString();
    view = build();
    out += QStringLiteral("[one section]\n") + blocchi(*view, 1);
    pdf(*view, QStringLiteral("recovery_pair_one_section-technical.pdf"));
    EXPECT_TRUE(
        zantest::matchesGolden(out.toUtf8(), QStringLiteral("tests/reports/golden/recovery-pair.txt")));
}

} // namespace
