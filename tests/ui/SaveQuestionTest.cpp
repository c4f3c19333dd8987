// Every way out of the offer being edited asks the document's save question
// for a priced unit, once, and goes on or stops by the answer; a unit the
// question is not for is left without asking.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/SectionEditFixture.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PriceDialog.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

namespace zantest {
namespace {

using namespace zan;

class SaveQuestionFixture : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        offer().TestMode = true;
        frame->EnsureOfferDatabases();
        QString why;
        ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 5, &why)) << why.toStdString();
        offer().GetPrice(false);
        ASSERT_TRUE(offer().HasPrezzo()) << offer().MotivoPrezzo.toStdString();
        doc->SetModifiedFlag(true);
        frame->show();
        frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        program.messages->clear();
    }

    // How many times the save question was asked.
    int questions() { return program.messages->texts().count(testoSchermo(47830)); }
    // A key as the user presses it, to the widget with the focus.
    void key(Qt::Key k, Qt::KeyboardModifiers m) {
        if (!frame->isActiveWindow()) {
            frame->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
        }
        QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : frame.get();
        QTest::keyClick(to, k, m);
        QApplication::processEvents();
    }
    // The dialogs a way out went on to (each cancelled).
    QStringList dialogsShown;
    ScopedDialogScript script{[this](QDialog&, const QString& name) {
        dialogsShown << name;
        return int(QDialog::Rejected);
    }};
};

// A way out of the offer, and what shows that it went on.
struct WayOut {
    const char* name;
    std::function<void(SaveQuestionFixture&)> take;
    std::function<bool(SaveQuestionFixture&)> wentOn;
};

void PrintTo(const WayOut& way, std::ostream* os) {
    *os << way.name;
}

bool windowClosed(SaveQuestionFixture& f) {
    return !f.frame->isVisible();
}

const WayOut kWaysOut[] = {
    // The window manager's close button closes the window itself.
    {"CloseButton", [](SaveQuestionFixture& f) { f.frame->windowHandle()->close(); }, windowClosed},
    {"Esci", [](SaveQuestionFixture& f) { f.frame->Commands().Action(57665)->trigger(); }, windowClosed},
    {"CtrlQ", [](SaveQuestionFixture& f) { f.key(Qt::Key_Q, Qt::ControlModifier); }, windowClosed},
    {"CtrlN", [](SaveQuestionFixture& f) { f.key(Qt::Key_N, Qt::ControlModifier); },
     [](SaveQuestionFixture& f) { return f.offer().GetNumSezioni() == 0; }},
    {"CtrlO", [](SaveQuestionFixture& f) { f.key(Qt::Key_O, Qt::ControlModifier); },
     [](SaveQuestionFixture& f) { return f.dialogsShown == QStringList{QStringLiteral("SelOfferDlg")}; }},
    {"OpenTemplate", [](SaveQuestionFixture& f) { f.frame->Commands().Action(32966)->trigger(); },
     [](SaveQuestionFixture& f) { return f.dialogsShown == QStringList{QStringLiteral("SelOfferDlg")}; }},
    {"NewTemplate", [](SaveQuestionFixture& f) { f.frame->Commands().Action(32965)->trigger(); },
     [](SaveQuestionFixture& f) { return f.offer().GetNumSezioni() == 0 && f.offer().ModoTemplate; }},
    // The desktop's logout: the session asks first, then the program is
    // told to quit, which closes its windows.
    {"Logout",
     [](SaveQuestionFixture& f) {
         if (f.frame->OnQueryEndSession(true)) QApplication::closeAllWindows();
     },
     windowClosed},
};

class SaveQuestionOnExit : public SaveQuestionFixture, public ::testing::WithParamInterface<WayOut> {};

TEST_P(SaveQuestionOnExit, AsksOnceForAPricedUnitAndStopsOnCancel) {
    const WayOut& way = GetParam();
    program.messages->scriptAnswer(IDCANCEL);
    way.take(*this);
    EXPECT_EQ(questions(), 1);
    EXPECT_FALSE(way.wentOn(*this));
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(offer().GetNumSezioni(), 5);
    EXPECT_TRUE(dialogsShown.isEmpty());

    // Asked again the next time, and No goes on without saving.
    program.messages->scriptAnswer(IDNO);
    way.take(*this);
    EXPECT_EQ(questions(), 2);
    EXPECT_TRUE(way.wentOn(*this));
    // The program's quit that follows a closed window closes what is left
    // open: it does not ask again.
    if (!frame->isVisible()) {
        QApplication::closeAllWindows();
        EXPECT_EQ(questions(), 2);
    }
    EXPECT_EQ(offer().IDOffer, -1) << "nothing was saved";
    EXPECT_EQ(program.messages->messages().size(), 2u) << program.messages->texts().join(u'\n').toStdString();
}

TEST_P(SaveQuestionOnExit, IsNotAskedForAUnitWithoutPrice) {
    const WayOut& way = GetParam();
    // A change after the price drops it: the unit is not priced.
    offer().ResetPrezzo();
    way.take(*this);
    EXPECT_EQ(questions(), 0) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_TRUE(way.wentOn(*this));
}

INSTANTIATE_TEST_SUITE_P(EveryWayOut, SaveQuestionOnExit, ::testing::ValuesIn(kWaysOut),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return info.param.name; });

using SaveQuestionAtLogout = SaveQuestionFixture;

TEST_F(SaveQuestionAtLogout, CancelKeepsTheSessionAndTheNextWayOutAsksAgain) {
    program.messages->scriptAnswer(IDCANCEL);
    EXPECT_FALSE(frame->OnQueryEndSession(true));
    EXPECT_EQ(questions(), 1);
    EXPECT_TRUE(frame->isVisible());
    program.messages->scriptAnswer(IDCANCEL);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(questions(), 2);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(SaveQuestionAtLogout, AChangeAfterTheAnswerIsAskedAboutAgain) {
    // No, but the logout does not happen (another program stopped it) and
    // the unit is changed: the next way out asks about the change.
    program.messages->scriptAnswer(IDNO);
    EXPECT_TRUE(frame->OnQueryEndSession(true));
    doc->UpdateAllViews(nullptr, hint::SectionDataChanged);
    program.messages->scriptAnswer(IDCANCEL);
    frame->close();
    EXPECT_EQ(questions(), 2);
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(SaveQuestionAtLogout, WithoutLeaveToAskTheSessionEndsWithoutTheQuestion) {
    EXPECT_TRUE(frame->OnQueryEndSession(false));
    QApplication::closeAllWindows();
    EXPECT_EQ(questions(), 0);
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(SaveQuestionAtLogout, ASessionThatGoesOnLeavesTheNextWayOutToAsk) {
    // The session saves without leave to ask (a checkpoint), or after a No
    // its end is cancelled elsewhere: the user goes on working, and the
    // next way out asks.
    for (bool mayAsk : {false, true}) {
        program.messages->clear();
        if (mayAsk) program.messages->scriptAnswer(IDNO);
        EXPECT_TRUE(frame->OnQueryEndSession(mayAsk));
        EXPECT_EQ(questions(), mayAsk ? 1 : 0);
        program.messages->scriptAnswer(IDCANCEL);
        key(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_EQ(questions(), mayAsk ? 2 : 1) << "may ask: " << mayAsk;
        EXPECT_TRUE(frame->isVisible());
    }
}

TEST_F(SaveQuestionAtLogout, YesSavesTheUnitBeforeTheSessionEnds) {
    doc->m_saveSheet = [](CZanDoc&, int) { return true; };
    program.messages->scriptAnswer(IDYES);
    EXPECT_TRUE(frame->OnQueryEndSession(true));
    EXPECT_NE(offer().IDOffer, -1) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_FALSE(doc->IsModified());
    QApplication::closeAllWindows();
    EXPECT_EQ(questions(), 1);
    EXPECT_FALSE(frame->isVisible());
}

using SaveQuestionAfterDelete = SaveQuestionFixture;

TEST_F(SaveQuestionAfterDelete, TheUnitThatTakesADeletedUnitsPlaceAsksNothing) {
    // Two stored units of one offer, the current one priced.
    doc->m_saveSheet = [](CZanDoc&, int) { return true; };
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << program.messages->texts().join(u'\n').toStdString();
    offer().NuovaOfferta = false;
    offer().NuovaRiga = true;
    frame->OnSaveOffer();
    ASSERT_EQ(offer().RigheOfferta.size(), 2u);
    ASSERT_TRUE(offer().HasPrezzo());
    program.messages->clear();

    // Yes to the delete: the unit is gone, and nothing asks to save it.
    program.messages->scriptAnswer(IDYES);
    frame->OnDeleteMachine();
    EXPECT_EQ(questions(), 0) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_EQ(offer().IDOffer, idOffer);
    EXPECT_EQ(offer().RigheOfferta.size(), 1u);
    EXPECT_EQ(offer().GetNumSezioni(), 0) << "a new unit of the offer";
    EXPECT_EQ(offer().IDOfferRighe, -1);
}

using SaveQuestionAfterPriceEdit = SaveQuestionFixture;

TEST_F(SaveQuestionAfterPriceEdit, YesSavesWhatThePriceDialogChanged) {
    // A unit as it was opened or saved: nothing to save yet.
    doc->SetModifiedFlag(false);
    const int sections = offer().GetNumSezioni();
    // The price dialog confirmed with another exchange rate.
    {
        ScopedDialogScript price([](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("CDlgPrezziSheet"));
            static_cast<CDlgPrezziSheet&>(d).Page()->Control<QLineEdit>(1010)->setText(
                QStringLiteral("1.16"));
            return int(QDialog::Accepted);
        });
        frame->Commands().Execute(32778);
    }
    ASSERT_EQ(offer().GetNumSezioni(), sections) << "the check left the unit as it was";
    ASSERT_DOUBLE_EQ(offer().cambio, 1.16);
    ASSERT_TRUE(offer().HasPrezzo());

    // Yes on the way out saves it, rather than finding nothing to save.
    doc->m_saveSheet = [](CZanDoc&, int) { return true; };
    program.messages->scriptAnswer(IDYES);
    key(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(questions(), 1);
    EXPECT_FALSE(program.messages->texts().contains(testoSchermo(47840)))
        << program.messages->texts().join(u'\n').toStdString();
    EXPECT_NE(offer().IDOffer, -1) << "saved";
    EXPECT_FALSE(frame->isVisible());
}

} // namespace
} // namespace zantest
