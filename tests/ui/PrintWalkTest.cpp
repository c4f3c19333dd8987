// The complete-offer print and the machine walk over a saved offer of three
// demo units through the main frame: the units are loaded without section
// views, the report built for the preview is the stored one, and the frame
// is left on the last unit with its views.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDump.h"
#include "reports/views/ReportPreview.h"
#include "tests/ui/SavedDemoOffer.h"
#include "tests/ui/StoredUnitFixture.h"
#include "ui/StartWizard.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PrintOptions.h"

#include <QCheckBox>
#include <QDialog>

#include <vector>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

class PrintWalk : public StoredUnitFixture {
public:
    void SetUp() override {
        StoredUnitFixture::SetUp();
        if (HasFatalFailure()) return;
        frame->m_startWizard = [](CMainFrame&, bool) { return int(StartAnnullato); };
        SetReportDialogRunner([](QDialog& dialog, const QString& name) { return RunDialog(dialog, name); });
        QString why;
        ASSERT_TRUE(SalvaOffertaDemo(offer(), 3, &why)) << why.toStdString() << said().toStdString();
    }

    // The complete offer's preview with prices and the price summary; the
    // dump of the report it shows (picture paths without the program's folder).
    QByteArray previewDump() {
        QString dump;
        ScopedDialogScript script([&](QDialog& d, const QString& name) {
            if (auto* options = qobject_cast<CDlgStampaTutti*>(&d)) {
                options->Control<QCheckBox>(1170)->setChecked(true);
                options->Control<QCheckBox>(1171)->click();
                return int(QDialog::Accepted);
            }
            if (name == QStringLiteral("ReportPreview")) {
                visteAllaStampa = viste;
                CPrnGridView& view = static_cast<CReportPreview&>(d).View();
                dump = DumpReportGrid(*view.Report().GetParam()) + view.DumpPrintedPages();
                return int(QDialog::Rejected);
            }
            ADD_FAILURE() << "unexpected dialog " << name.toStdString();
            return int(QDialog::Rejected);
        });
        EXPECT_TRUE(frame->PrintAll(true)) << said().toStdString();
        dump.replace(program.programFolder(), QStringLiteral("<program>"));
        return dump.toUtf8();
    }

    // The frame's unit: the offer's last, with a view per section.
    void expectLastUnitWithItsViews() {
        EXPECT_EQ(offer().IDOfferRighe, offer().RigheOfferta.back().idOfferRighe);
        ASSERT_GT(offer().GetNumSezioni(), 0);
        ASSERT_EQ(frame->m_arViews.size(), size_t(offer().GetNumSezioni()));
        for (int i = 0; i < offer().GetNumSezioni(); ++i)
            EXPECT_EQ(frame->m_arViews[size_t(i)]->section, offer().GetSezione(i)) << "view " << i;
        EXPECT_TRUE(offer().HasPrezzo()) << "priced as the walk priced it";
    }

    int visteAllaStampa = -1; // the section views made when the report was shown
    ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 9), QTime(10, 30))};
};

TEST_F(PrintWalk, TheCompleteOfferLoadsItsUnitsWithoutViewsAndPrintsAsStored) {
    const QByteArray dump = previewDump();
    ASSERT_FALSE(dump.isEmpty()) << "no preview";
    EXPECT_TRUE(matchesGolden(dump, QStringLiteral("tests/ui/golden/print-walk-3-units.txt")));
    EXPECT_EQ(visteAllaStampa, 0) << "no section view while the units are walked";
    // Only the unit the frame is left on has its views again.
    EXPECT_EQ(viste, offer().GetNumSezioni());
    expectLastUnitWithItsViews();
}

TEST_F(PrintWalk, TheMachineWalkLoadsAndChecksItsUnitsWithoutViews) {
    std::vector<int> visteAlDisegno;
    std::vector<size_t> vistePresenti;
    frame->m_saveProductionDrawing = [&](CMainFrame& f, int) {
        visteAlDisegno.push_back(viste);
        vistePresenti.push_back(f.m_arViews.size());
        return true;
    };
    ASSERT_TRUE(frame->ExportAllMachines(0)) << frame->m_strExportStop.toStdString() << said().toStdString();
    EXPECT_EQ(visteAlDisegno, std::vector<int>(3, 0));
    EXPECT_EQ(vistePresenti, std::vector<size_t>(3, 0));
    expectLastUnitWithItsViews();
}

} // namespace
} // namespace zantest
