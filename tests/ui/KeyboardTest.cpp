// The keyboard alone: every offer, unit, template, print and drawing command
// of the main window is on a menu or a shortcut, and every dialog they open
// can be walked with Tab, has its OK as the default button and closes with
// Escape.
#include "app/ZanApp.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/profile/Profile.h"
#include "sections/framework/BaseSect.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/ZanDoc.h"
#include "ui/views/CommandTable.h"
#include "ui/views/ControlsSheet.h"
#include "ui/views/DamperSheet.h"
#include "ui/views/DialogRunner.h"
#include "ui/views/MainFrame.h"
#include "ui/views/StartWizard.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// A frame created at an internal-use level and product line.
class KeyboardFrame : public ::testing::Test {
public:
    void make(int usoInterno, int line) {
        ASSERT_TRUE(program.start()) << program.messages->texts().join(u'\n').toStdString();
        program.app->m_nProductLine = line;
        program.app->profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"),
                                               usoInterno);
        doc = std::make_unique<CZanDoc>();
        ASSERT_TRUE(doc->OnNewDocument(program.app->OfferSettings()));
        frame = std::make_unique<CMainFrame>(*program.app, *doc);
        ASSERT_TRUE(frame->LoadFrame());
    }
    void TearDown() override {
        frame.reset();
        doc.reset();
    }
    // The command ids the menus hold (submenus included) with a text.
    QSet<int> inMenus() const {
        QSet<int> ids;
        for (QMenu* menu : frame->menuBar()->findChildren<QMenu*>())
            for (QAction* a : menu->actions())
                if (!a->isSeparator() && !a->menu() && a->data().isValid() && !a->text().trimmed().isEmpty())
                    ids << a->data().toInt();
        return ids;
    }
    StartedProgram program;
    QStringList unscripted;
    ScopedDialogScript dialogs{FailUnscriptedDialogs(unscripted)};
    std::unique_ptr<CZanDoc> doc;
    std::unique_ptr<CMainFrame> frame;
};

TEST_F(KeyboardFrame, EveryCommandIsOnAMenuOrAShortcut) {
    struct Case {
        int usoInterno, line;
        std::vector<int> commands;
    } cases[] = {
        {0, 1, {32773, 32774, 32775, 32776, 32777, 32778, 32780, 32822, 32823, 32828, 32831,
                32832, 32833, 32834, 32835, 32838, 32839, 32853, 32880, 32893, 32895, 57607}},
        {1, 1, {32825, 32899}},
        {10, 1, {32825, 32899, 32852, 32849, 32850}},
        {10, 2, {32852, 32965, 32967, 32966, 32959, 32968}},
    };
    for (const Case& c : cases) {
        make(c.usoInterno, c.line);
        const QSet<int> menus = inMenus();
        for (int id : c.commands) {
            QAction* a = frame->Commands().Action(id);
            EXPECT_TRUE(menus.contains(id) || !a->shortcut().isEmpty())
                << id << " at internal use " << c.usoInterno << ", line " << c.line;
        }
        TearDown();
        program.app->ExitInstance();
        program.app.reset();
    }
}

// Shows the dialog, walks its focus chain with Tab (a control that keeps
// Tab for itself is left with Ctrl+Tab), checks the default button and
// closes it with Escape.
int WalkByKeys(QDialog& d, const QString& name, QStringList& walked) {
    walked << name;
    d.show();
    d.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&d)) << name.toStdString();
    QWidget* start = QApplication::focusWidget();
    EXPECT_NE(start, nullptr) << name.toStdString() << ": nothing has the focus";
    if (!start) return QDialog::Rejected;
    // The default button is the dialog's OK.
    QPushButton* def = nullptr;
    for (QPushButton* b : d.findChildren<QPushButton*>())
        if (b->isDefault() || (b->autoDefault() && b->hasFocus())) def = b;
    if (auto* box = d.findChild<QDialogButtonBox*>()) {
        if (QPushButton* ok = box->button(QDialogButtonBox::Ok)) {
            EXPECT_EQ(def, ok) << name.toStdString() << ": OK is not the default button";
        }
    } else {
        EXPECT_NE(def, nullptr) << name.toStdString() << ": no default button";
    }
    // Tab goes round the dialog and comes back.
    QSet<QWidget*> seen{start};
    bool back = false;
    for (int i = 0; i < 300 && !back; ++i) {
        QWidget* before = QApplication::focusWidget();
        QTest::keyClick(before, Qt::Key_Tab);
        if (QApplication::focusWidget() == before) QTest::keyClick(before, Qt::Key_Tab, Qt::ControlModifier);
        QWidget* now = QApplication::focusWidget();
        EXPECT_NE(now, before) << name.toStdString() << ": Tab stays on "
                               << (before ? before->objectName().toStdString() : "-");
        if (!now || now == before) break;
        EXPECT_EQ(now->window(), &d) << name.toStdString();
        back = now == start || seen.contains(now);
        seen << now;
    }
    EXPECT_TRUE(back) << name.toStdString() << ": Tab does not come round";
    EXPECT_GE(seen.size(), 2) << name.toStdString();
    if (def) {
        EXPECT_TRUE(seen.contains(def)) << name.toStdString() << ": Tab never reaches OK";
    }
    // Escape closes it as Cancel.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(d.isVisible()) << name.toStdString() << ": Escape does not close it";
    EXPECT_EQ(d.result(), int(QDialog::Rejected)) << name.toStdString();
    return QDialog::Rejected;
}

class KeyboardDialogs : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        offer().TestMode = true;
        QString why;
        // The seven-section demo unit has a mixing box for the damper sheet.
        ASSERT_TRUE(BuildDemoUnit(offer(), demo::kTaglio050, 7, &why)) << why.toStdString();
        offer().GetPrice(false);
        // Saved, so that print all has a unit row.
        doc->m_saveSheet = [](CZanDoc&, int) { return true; };
        frame->OnSaveOffer();
        ASSERT_NE(offer().IDOffer, -1);
        frame->show();
    }
};

TEST_F(KeyboardDialogs, EveryDialogIsWalkedWithTabHasItsDefaultAndClosesWithEscape) {
    QStringList walked;
    ScopedDialogScript script([&](QDialog& d, const QString& name) { return WalkByKeys(d, name, walked); });
    // Through the commands: the price dialog, the glossary, the import, the
    // print sheet, print all's options and the offer list.
    for (int id : {32778, 32835, 32839, 32823, 32831}) {
        frame->Commands().UpdateAll();
        EXPECT_TRUE(frame->Commands().Execute(id)) << id;
    }
    doc->SetModifiedFlag(false);
    program.messages->scriptAnswer(IDNO);
    EXPECT_TRUE(frame->Commands().Execute(32775));
    // The controls, the damper and the start wizard's sheets.
    RunControlsSheet(*doc, ContestoRegolazione(1), frame.get());
    CBaseSect* box = nullptr;
    for (CBaseSect* s : offer().ListaSezioni)
        if (s->IdSezione == 6 && !box) box = s;
    ASSERT_NE(box, nullptr);
    bool lunghezza = false;
    RunDamperSheet(*box, *box, nullptr, nullptr, lunghezza, frame.get());
    EseguiStartWizard(*doc, ContestoStartDalProgramma(*program.app), false);
    for (const char* name :
         {"CDlgPrezziSheet", "CDlgSelGlossario", "ImportOfferta", "InfoOfferSheet", "CDlgStampaTutti",
          "SelOfferDlg", "CDlgRegolazioneSheet", "CDlgDimSerrandeSheet", "StartWizard"})
        EXPECT_TRUE(walked.contains(QString::fromLatin1(name)))
            << name << " not reached: " << walked.join(u',').toStdString();
}

} // namespace
} // namespace zantest
