// The panel machining dialog, offscreen, on a wall panel of a demo unit:
// its texts and controls, an opening added through the fields and edited in
// the grid, a misfit refused, OK writing the kind back, cancel.
#include "production/views/DlgLavorazioni.h"
#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/BaseSect.h"
#include "tests/sections/ModelFixture.h"
#include "tests/support/DemoCatalogue.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

using namespace zan;
namespace demo = zantest::demo;

namespace {

using M = CLavorazioniModel;

// Each test gets a demo unit with one module and one 400 x 400 panel on wall 1, the same wall
// number the tests pass to the dialog.
class DlgLavorazioniTest : public zantest::ModelFixture {
protected:
    void SetUp() override {
        zantest::ModelFixture::SetUp();
        // A failed ASSERT in the base SetUp() returns from that function alone, so without this
        // check the code below would go on with a half-built fixture.
        if (HasFatalFailure()) return;
        offer_.SetDatabases(&offerte_, nullptr, nullptr);
        offer_.TestMode = true;
        ASSERT_TRUE(BuildDemoUnit(offer_, demo::kTaglio050, 6));
        // Replaces whatever modules the offer holds with a single blank one. The loop below then
        // gives it the unit's own section pointers, so a door width written through the module
        // reaches the offer's section.
        offer_.Moduli.assign(1, infoPannelliSezione());
        for (int i = 0; i < offer_.GetNumSezioni(); ++i)
            offer_.Moduli[0].Sezioni.push_back(offer_.GetSezione(i));
        svilPann p;
        p.lucex = p.lucey = 400;
        p.posx = 0;
        offer_.Moduli[0].Pareti[1].Sviluppi = {p};
    }
    // A reference into the module's own vector. The dialog edits this panel in place, so tests
    // read the results here without asking the dialog.
    svilPann& Pannello() { return offer_.Moduli[0].Pareti[1].Sviluppi[0]; }
    // A wrong id and a control of another type both give null and fail with the id in the message.
    template <class T> T* C(CDlgLavorazioni& d, int id) {
        T* w = qobject_cast<T*>(d.Controllo(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Fills in the fields and presses the add button, as a user would. The values are passed as
    // text so that a test can try a fraction such as 150.9. Whether the opening was accepted shows
    // in the panel's list, not in a return value.
    void Squarcio(CDlgLavorazioni& d, bool circolare, const char* x, const char* y, const char* dx,
                  const char* dy) {
        C<QRadioButton>(d, circolare ? M::kCircolare : M::kRettangolare)->setChecked(true);
        C<QLineEdit>(d, M::kPosX)->setText(QString::fromLatin1(x));
        C<QLineEdit>(d, M::kPosY)->setText(QString::fromLatin1(y));
        C<QLineEdit>(d, M::kDimX)->setText(QString::fromLatin1(dx));
        C<QLineEdit>(d, M::kDimY)->setText(QString::fromLatin1(dy));
        C<QPushButton>(d, M::kAggiungi)->click();
    }
    ScopedRecordingNotifier note_;
    COffer offer_;
};

TEST_F(DlgLavorazioniTest, TextsAndControlsAtStartUp) {
    // Set before the dialog is built, because the door radio and the enabled hinge box checked
    // below come from the panel's state at construction.
    Pannello().bDoor = 1;
    CDlgLavorazioni d(Pannello(), offer_.Moduli[0], 1);
    EXPECT_EQ(d.objectName(), QStringLiteral("10119"));
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Lavorazioni pannello - Pannello 400x400 mm"));
    EXPECT_EQ(C<QRadioButton>(d, M::kRettangolare)->text(), QStringLiteral("Rettangolare"));
    EXPECT_EQ(C<QRadioButton>(d, M::kPortinaAsportabile)->text(), QStringLiteral("Portina asportabile"));
    EXPECT_TRUE(C<QRadioButton>(d, M::kCircolare)->isChecked());
    EXPECT_TRUE(C<QRadioButton>(d, M::kPortina)->isChecked());
    EXPECT_TRUE(C<QCheckBox>(d, M::kCerniera)->isEnabled());
    EXPECT_TRUE(C<QCheckBox>(d, M::kCheckAggiungi)->isChecked());
    // isHidden() is used because this dialog is never shown: isVisible() would be false for every
    // control and prove nothing.
    EXPECT_TRUE(C<QCheckBox>(d, M::kCheckAggiungi)->isHidden());
    EXPECT_TRUE(C<QComboBox>(d, M::kSpessore)->isHidden());
    EXPECT_EQ(C<QComboBox>(d, M::kSpessore)->count(), 0);
    EXPECT_TRUE(C<QLineEdit>(d, M::kDimX)->isEnabled());
    EXPECT_EQ(d.Sezione(), offer_.Moduli[0].Sezioni[0]);
    // The plain-panel radio disables the hinge.
    C<QRadioButton>(d, M::kPannello)->click();
    EXPECT_FALSE(C<QCheckBox>(d, M::kCerniera)->isEnabled());
    // Clearing the add-opening box disables the shape and the edits.
    C<QCheckBox>(d, M::kCheckAggiungi)->click();
    EXPECT_FALSE(C<QLineEdit>(d, M::kPosY)->isEnabled());
    EXPECT_FALSE(C<QRadioButton>(d, M::kRettangolare)->isEnabled());
}

TEST_F(DlgLavorazioniTest, AddEditDeleteAndOkWriteThePanelBack) {
    CDlgLavorazioni d(Pannello(), offer_.Moduli[0], 1);
    // A circle is placed by its centre. With a diameter of 200, a centre at 100 just touches the
    // panel's edge, while 99 in the next call would reach 1 beyond it.
    Squarcio(d, true, "100", "100", "200", "200");
    Squarcio(d, true, "99", "100", "200", "200"); // a misfit: refused without a word
    // A rectangle is placed by its corner: 200 + 150 = 350 stays within 400. The 150.9 is cut to
    // 150, not rounded.
    Squarcio(d, false, "200", "200", "150.9", "100");
    ASSERT_EQ(Pannello().lavorazioni.size(), 2u);
    EXPECT_TRUE(note_->messages().empty());
    EXPECT_EQ(Pannello().lavorazioni[1].sx, 150);
    CDlgLavorazioni::CMyGridLavWnd* g = d.Griglia();
    ASSERT_EQ(g->gridModel()->rowCount(), 2);
    // An edit in the grid goes into the opening; a check box cleared makes it straight-sided.
    g->gridModel()->setData(g->gridModel()->index(0, 2), QStringLiteral("120"), Qt::EditRole);
    // Column 0 of the model holds the round-shape check box and column 2 the y position. Model
    // rows count from 0, so both edits go to the first opening.
    g->gridModel()->setData(g->gridModel()->index(0, 0), Qt::Unchecked, Qt::CheckStateRole);
    // Lets queued events run before the panel is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(Pannello().lavorazioni[0].y, 120);
    EXPECT_EQ(Pannello().lavorazioni[0].tipo, kSquarcioRettangolare);
    // Delete the current (second) row.
    g->SetCurrentCell(2, 1);
    C<QPushButton>(d, M::kElimina)->click();
    ASSERT_EQ(Pannello().lavorazioni.size(), 1u);
    EXPECT_EQ(g->gridModel()->rowCount(), 1);
    // A door on OK.
    C<QRadioButton>(d, M::kPortina)->click();
    C<QPushButton>(d, M::kOk)->click();
    EXPECT_EQ(d.result(), IDOK);
    EXPECT_EQ(Pannello().bDoor, 1);
    // OK also hands the door's width, the panel's 400, to the section the panel belongs to.
    EXPECT_EQ(offer_.Moduli[0].Sezioni[0]->LarghezzaPorta, 400);
}

TEST_F(DlgLavorazioniTest, TheHostCallbackShowsItModallyAndCancelKeepsTheKind) {
    CBaseSect* trovata = nullptr;
    // Mostra does not return until the dialog closes, so the clicks are queued beforehand and run
    // inside its event loop. The click on cancel is what ends that loop.
    QTimer::singleShot(0, [this] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<CDlgLavorazioni*>(w);
            // Other top-level widgets may exist in the test program, so anything that is not a
            // visible machining dialog is passed over.
            if (!d || !d->isVisible()) continue;
            Squarcio(*d, false, "0", "0", "100", "100");
            C<QRadioButton>(*d, M::kPortina)->click();
            C<QPushButton>(*d, M::kAnnulla)->click();
        }
    });
    EXPECT_EQ(CDlgLavorazioni::Mostra(Pannello(), offer_.Moduli[0], 1, trovata), IDCANCEL);
    EXPECT_EQ(trovata, offer_.Moduli[0].Sezioni[0]);
    // The door was selected before cancel, yet the panel stays plain: the kind is written on OK,
    // while an opening goes into the panel as soon as it is added. The section found is reported
    // on cancel too.
    EXPECT_EQ(Pannello().bDoor, 0);
    EXPECT_EQ(Pannello().lavorazioni.size(), 1u) << "the opening added stays";
}

// At its opening size the grid shows its five columns whole, without a scroll bar.
TEST_F(DlgLavorazioniTest, TheGridShowsEveryColumnWhole) {
    CDlgLavorazioni d(Pannello(), offer_.Moduli[0], 1);
    Squarcio(d, true, "100", "100", "200", "200");
    Squarcio(d, false, "0", "0", "50", "50");
    d.show();
    QCoreApplication::processEvents();
    CDlgLavorazioni::CMyGridLavWnd* g = d.Griglia();
    // Columns count from 0, so 4 is the fifth. Its left edge plus its width must not pass the
    // viewport. The dialog is shown and events are run first so that the layout has its real
    // widths.
    EXPECT_LE(g->columnViewportPosition(4) + g->columnWidth(4), g->viewport()->width());
    d.hide();
}

// After a delete the last row is current, so that a second delete removes it.
TEST_F(DlgLavorazioniTest, AfterADeleteTheLastRowIsCurrent) {
    CDlgLavorazioni d(Pannello(), offer_.Moduli[0], 1);
    for (const char* x : {"0", "100", "200"})
        Squarcio(d, false, x, "0", "50", "50");
    CDlgLavorazioni::CMyGridLavWnd* g = d.Griglia();
    // Row 1 is the first opening, x = 0. Deleting it leaves 100 and 200.
    g->SetCurrentCell(1, 1);
    C<QPushButton>(d, M::kElimina)->click();
    ASSERT_EQ(Pannello().lavorazioni.size(), 2u);
    EXPECT_EQ(Pannello().lavorazioni[0].x, 100);
    EXPECT_EQ(g->currentRow(), 2);
    // The dialog's model keeps its own current row, which must agree with the grid's for the next
    // delete to hit the right opening.
    EXPECT_EQ(d.modello().griglia().rigaCorrente, 2);
    // No cell is chosen again: row 2 is already current, so this removes 200 and leaves 100.
    C<QPushButton>(d, M::kElimina)->click();
    ASSERT_EQ(Pannello().lavorazioni.size(), 1u);
    EXPECT_EQ(Pannello().lavorazioni[0].x, 100);
}

} // namespace
