// The offer and unit commands of the main window: save, open, new offer,
// new unit and delete unit, with their enabling rules.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/StartWizard.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"

#include <QAction>
#include <QDialog>

#include <gtest/gtest.h>

using namespace zan;
using zantest::FrameFixture;
namespace demo = zantest::demo;

namespace {

class OfferCommands : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        offer().TestMode = true;
        doc->m_saveSheet = [](CZanDoc&, int) { return true; };
        frame->m_startWizard = [](CMainFrame&, bool) { return int(StartAnnullato); };
        QString why;
        ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
        doc->SetModifiedFlag(true);
    }
    bool enabled(int id) {
        frame->Commands().UpdateAll();
        return frame->Commands().Action(id)->isEnabled();
    }
    bool saidOnce(const QString& text) { return program.messages->texts().count(text) == 1; }
};

TEST_F(OfferCommands, ASavedOfferReopensThroughTheOfferDialogWithItsUnit) {
    EXPECT_FALSE(enabled(32833)) << "no offer id yet";
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_FALSE(doc->IsModified());
    EXPECT_TRUE(enabled(32833));
    EXPECT_TRUE(enabled(32834));

    frame->OnNewOffer();
    EXPECT_EQ(offer().IDOffer, -1);
    EXPECT_EQ(offer().GetNumSezioni(), 0);

    // The dialog is accepted on its preselected row: the offer of message 1121.
    ScopedDialogScript script([&](QDialog&, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("SelOfferDlg"));
        return int(QDialog::Accepted);
    });
    EXPECT_EQ(messageBus().send(msg::OpenOfferById, WParam(idOffer), 0), 1);
    EXPECT_EQ(offer().IDOffer, idOffer);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
    EXPECT_EQ(frame->m_nOpenOfferId, -1) << "the preselection is reset afterwards";
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(OfferCommands, ARefusedSaveIsReportedAndKeepsTheUnitModified) {
    ASSERT_TRUE(program.app->m_dbOfferte.ExecuteSql(QStringLiteral("DROP TABLE OFFERTE_RIGHE"), {}));
    frame->OnSaveOffer();
    EXPECT_TRUE(saidOnce(QStringLiteral("The offer could not be saved.")))
        << program.messages->texts().join(u'\n').toStdString();
    EXPECT_TRUE(doc->IsModified());
    EXPECT_EQ(offer().GetNumSezioni(), 12);
}

TEST_F(OfferCommands, DeletingTheOnlyUnitAsksAboutItAndStartsANewOffer) {
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1);
    // No: nothing changes.
    program.messages->scriptAnswer(IDNO);
    frame->OnDeleteMachine();
    EXPECT_EQ(offer().IDOffer, idOffer);
    EXPECT_TRUE(program.messages->texts().last().startsWith(theTextTable.Text(25130) + u'\n'));
    EXPECT_TRUE(program.messages->texts().last().endsWith(QStringLiteral(" ?")));

    program.messages->scriptAnswer(IDYES);
    frame->OnDeleteMachine();
    EXPECT_EQ(offer().IDOffer, -1);
    EXPECT_TRUE(offer().RigheOfferta.empty());
    EXPECT_FALSE(enabled(32834));
}

TEST_F(OfferCommands, ARefusedDeleteIsReportedAndKeepsTheUnit) {
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1);
    ASSERT_TRUE(program.app->m_dbOfferte.ExecuteSql(QStringLiteral("DROP TABLE offerta_sezioni"), {}));
    program.messages->scriptAnswer(IDYES);
    frame->OnDeleteMachine();
    EXPECT_TRUE(saidOnce(QStringLiteral("The unit could not be deleted.")))
        << program.messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(offer().IDOffer, idOffer);
    EXPECT_EQ(offer().GetNumSezioni(), 12);
}

} // namespace
