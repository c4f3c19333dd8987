// The template commands of the main window: a unit saved as a template with
// its picture, deleted again, a refused save, and their enabling rules.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"

#include <QAction>
#include <QDialog>
#include <QFile>

#include <gtest/gtest.h>

using namespace zan;
using zantest::FrameFixture;
namespace demo = zantest::demo;

namespace {

class TemplateCommands : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(program.app->m_dbTemplateEdition.IsOpen());
        frame->m_templateSheet = [](CMainFrame& f) {
            f.Offer()->NuovaOfferta = true;
            return true;
        };
        QString why;
        ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
        doc->SetModifiedFlag(true);
    }
    bool enabled(int id) {
        frame->Commands().UpdateAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    int count(const QString& sql) {
        CDBOfferte& db = program.app->m_dbTemplateEdition;
        if (!db.OpenQuery(sql) || !db.HasRow()) return -1;
        const int n = db.GetInt(1);
        db.CloseQuery();
        return n;
    }
    int unitRows(int idRiga) {
        return count(
            QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE WHERE IDOFFERRIGHE = %1").arg(idRiga));
    }
    QString said() { return program.messages->texts().join(u'\n'); }
};

TEST_F(TemplateCommands, ASavedTemplateHasItsRowAndPictureAndDeletingItRemovesBoth) {
    EXPECT_FALSE(enabled(32967));
    EXPECT_FALSE(enabled(32968));
    EXPECT_TRUE(enabled(32959));
    frame->Commands().Execute(32959);
    const int idRiga = offer().IDOfferRighe;
    ASSERT_GT(idRiga, 0) << said().toStdString();
    EXPECT_TRUE(offer().ModoTemplate);
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(unitRows(idRiga), 1);
    const QString picture = frame->TemplatePicture(idRiga);
    EXPECT_TRUE(QFile::exists(picture)) << picture.toStdString();
    EXPECT_TRUE(enabled(32967));
    EXPECT_TRUE(enabled(32968));
    EXPECT_FALSE(enabled(32774)) << "no size selection in template mode";

    program.messages->scriptAnswer(IDNO);
    frame->Commands().Execute(32968);
    EXPECT_EQ(unitRows(idRiga), 1);
    EXPECT_TRUE(program.messages->texts().last().startsWith(theTextTable.Text(25130) + u'\n'));

    // The only unit of the template offer: the offer is reloaded, empty, and
    // template mode stays on.
    program.messages->scriptAnswer(IDYES);
    frame->Commands().Execute(32968);
    EXPECT_EQ(unitRows(idRiga), 0);
    EXPECT_FALSE(QFile::exists(picture));
    EXPECT_TRUE(offer().ModoTemplate);
    EXPECT_EQ(offer().GetNumSezioni(), 0);
}

TEST_F(TemplateCommands, ARefusedTemplateSaveIsReportedAndChangesNothing) {
    const int rows = count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE"));
    const int offers = count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE"));
    // The template database refuses every write, as a read-only file does.
    ASSERT_TRUE(program.app->m_dbTemplateEdition.ExecuteSql(QStringLiteral("PRAGMA query_only = 1")));
    frame->Commands().Execute(32959);
    program.app->m_dbTemplateEdition.ExecuteSql(QStringLiteral("PRAGMA query_only = 0"));
    ASSERT_FALSE(theTextTable.Text(220400).isEmpty());
    EXPECT_EQ(program.messages->texts().count(theTextTable.Text(220400)), 1) << said().toStdString();
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE_RIGHE")), rows);
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM OFFERTE")), offers);
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(offer().GetNumSezioni(), 12);
}

TEST_F(TemplateCommands, ARefusedTemplateDeleteIsReportedAndKeepsTheUnit) {
    frame->Commands().Execute(32959);
    const int idRiga = offer().IDOfferRighe;
    ASSERT_GT(idRiga, 0) << said().toStdString();
    ASSERT_TRUE(program.app->m_dbTemplateEdition.ExecuteSql(QStringLiteral("PRAGMA query_only = 1")));
    program.messages->scriptAnswer(IDYES);
    frame->Commands().Execute(32968);
    program.app->m_dbTemplateEdition.ExecuteSql(QStringLiteral("PRAGMA query_only = 0"));
    EXPECT_EQ(program.messages->texts().count(theTextTable.Text(220401)), 1) << said().toStdString();
    EXPECT_EQ(unitRows(idRiga), 1);
    EXPECT_EQ(offer().IDOfferRighe, idRiga);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
    EXPECT_TRUE(QFile::exists(frame->TemplatePicture(idRiga)));
}

TEST_F(TemplateCommands, ACancelledTemplateOpenLeavesTemplateModeOff) {
    ScopedDialogScript script([](QDialog&, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("SelOfferDlg"));
        return int(QDialog::Rejected);
    });
    frame->Commands().Execute(32966);
    EXPECT_FALSE(offer().ModoTemplate);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
}

} // namespace
