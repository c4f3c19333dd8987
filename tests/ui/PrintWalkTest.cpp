// The complete-offer print walking a saved offer of three demo units
// through the main frame: the report it builds for the preview, against a
// stored dump.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "reports/PrnGridView.h"
#include "reports/ReportDump.h"
#include "reports/views/ReportPreview.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/SavedDemoOffer.h"
#include "ui/StartWizard.h"
#include "ui/ZanDoc.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PrintOptions.h"

#include <QCheckBox>
#include <QDialog>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

class PrintWalk : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        auto& app = *program.app;
        offer().SetDatabases(&app.m_dbOfferte, &app.m_dbTemplateEdition, &app.m_dbOfferteTest);
        offer().TestMode = true;
        frame->m_startWizard = [](CMainFrame&, bool) { return int(StartAnnullato); };
        SetReportDialogRunner([](QDialog& dialog, const QString& name) { return RunDialog(dialog, name); });
        QString why;
        ASSERT_TRUE(SalvaOffertaDemo(offer(), 3, &why)) << why.toStdString() << said().toStdString();
    }
    QString said() { return program.messages->texts().join(u'\n'); }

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

    ScopedFixedClock clock_{QDateTime(QDate(2026, 3, 9), QTime(10, 30))};
};

TEST_F(PrintWalk, TheCompleteOfferOfThreeUnitsPrintsAsStored) {
    const QByteArray dump = previewDump();
    ASSERT_FALSE(dump.isEmpty()) << "no preview";
    EXPECT_TRUE(matchesGolden(dump, QStringLiteral("tests/ui/golden/print-walk-3-units.txt")));
}

} // namespace
} // namespace zantest
