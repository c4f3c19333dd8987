// The humidifier water and pressure dialog driven offscreen on a scripted
// section and a fixture chamber table.
#include "airprops/treatment/views/DlgUmH2OPress.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A section whose calculations are scripted.
class ScriptedSection : public IUmidifVapore {
public:
    // The state shared by test and dialog: the dialog reads and writes it through Dati(), the
    // tests set it before opening and check it afterwards. It outlives each dialog, so values
    // carry over when a test opens a second one.
    CUmidifAtomizzatoreValori d;
    int airFlow = 10000;
    bool humidificationOk = true;
    int humidifications = 0;
    int sizings = 0;
    double efficiency = 0.85;
    bool sizingOk = true;

    CUmidifAtomizzatoreDati Dati() override { return CUmidifAtomizzatoreDati(d); }
    int GetPortataSezione() const override { return airFlow; }
    bool CalcUmidificazione(bool) override {
        ++humidifications;
        // Temperature and humidity both 0 stand for an inlet state that was not entered. The
        // outlet is zeroed before failing, so a test can tell this refusal from a calculation that
        // never ran.
        if (d.TempIngresso == 0 && d.UmRelIngresso == 0) {
            d.TempUscita = 0;
            d.UmRelUscita = 0;
            return false;
        }
        if (!humidificationOk) return false;
        d.TempUscita = 18.5;
        d.UmRelUscita = 61.25;
        return true;
    }
    void CalcAtomizzatore() override {
        ++sizings;
        d.CalcoloOk = 0;
        // Every result starts at -1 and stays so when the sizing fails. That is where the flow of
        // -1 in the failed-sizing test comes from.
        d.CalcoloAtomizzatore.fill(QVariant(-1.0));
        if (!sizingOk) return;
        d.CalcoloOk = 1;
        // A fraction, not a percentage: 0.70 is the 70% at which the note disappears.
        d.CalcoloAtomizzatore[0] = efficiency;
        // The decimals are deliberate test values: 99.6 is expected as a flow of 100, so cutting
        // off the decimals would fail, while 7.9 in the fifth place after the first is expected as
        // 7, so rounding would fail.
        d.CalcoloAtomizzatore[1] = 99.6;
        d.CalcoloAtomizzatore[5] = 7.9;
        d.CalcoloAtomizzatore[120] = QStringLiteral("UA0100HD4");
    }
};

class DlgUmH2OPressTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder must be set before the text tables are opened. TearDown goes the other way
        // and closes the tables before it clears the folder.
        zan::text::SetArchiveFolder(zantest::stage("archivi"));
        theTextTable.Open(QStringLiteral("English"), 0);
        thePrintTextTable.Open(QStringLiteral("English"), 0);
        ASSERT_TRUE(machines.open(tmp.path() + "/m.mdb", zan::db::Access::Create));
        ASSERT_TRUE(machines.execScript(
            "CREATE TABLE UMIDIFICATORI_HUMIFOG_DIMENSION (IDFOG INTEGER, DIMENSIONI TEXT, DIMENSIONIREALI "
            "INTEGER, ABILITA INTEGER);"
            "INSERT INTO UMIDIFICATORI_HUMIFOG_DIMENSION VALUES (1, '900', 950, 1), (2, '1200', 1250, 1), "
            "(3, '1500', 1550, 0);"));
        // Chamber 2 is an enabled row of the table above, so the dialog can select it. The inlet
        // state is not 0/0, so calculations succeed unless a test changes it.
        section.d.LenCamera = 2;
        section.d.DeltaX = 5;
        section.d.TempIngresso = 22;
        section.d.UmRelIngresso = 12;
    }
    void TearDown() override {
        theTextTable.Close();
        thePrintTextTable.Close();
        zan::text::SetArchiveFolder(QString());
    }

    // Can be called again within a test: it builds a new profile and dialog on the same section.
    // Section, database and profile are handed over before show(), since the tests expect filled
    // controls right after it. A failed ASSERT in here ends only this function, not the calling
    // test.
    void open(bool internalUse = false) {
        profile = std::make_unique<zan::Profile>(config.path() + "/p.ini");
        profile->WriteProfileInt("Options", "Uso interno", internalUse ? 1 : 0);
        dlg = std::make_unique<CDlgUmH2OPress>();
        dlg->m_pSezione = &section;
        dlg->SetMachinesDatabase(machines);
        dlg->SetProfile(profile.get());
        dlg->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dlg.get()));
    }
    // Gives null when the control is of another class. The callers use the pointer unchecked, so
    // an id has to belong to a line edit; labelText and click depend on the class of their control
    // in the same way.
    QLineEdit* edit(int id) { return qobject_cast<QLineEdit*>(dlg->Control(id)); }
    QString labelText(int id) { return qobject_cast<QLabel*>(dlg->Control(id))->text(); }
    void click(int id) { QTest::mouseClick(qobject_cast<QPushButton*>(dlg->Control(id)), Qt::LeftButton); }
    // Sends real key strokes, so the dialog reacts after each one. Delete empties the field, which
    // makes the dialog put back 5 fully selected, and the first key typed then replaces that 5.
    void typeDx(const QString& keys) {
        QLineEdit* dx = edit(1011);
        dx->setFocus();
        dx->selectAll();
        QTest::keyClick(dx, Qt::Key_Delete);
        QTest::keyClicks(dx, keys);
    }

    zantest::ScopedConfigHome config;
    QTemporaryDir tmp;
    zan::db::Database machines;
    ScriptedSection section;
    std::unique_ptr<zan::Profile> profile;
    // Declared after the section, database and profile it was given, so it is destroyed before
    // them.
    std::unique_ptr<CDlgUmH2OPress> dlg;
    // Records the messages so that tests can read them; with no one to answer, a real message box
    // would block the run.
    zan::ScopedRecordingNotifier rec;
};

} // namespace

TEST_F(DlgUmH2OPressTest, OpensWithTextsChamberRowsAndWaterFlowFromDx) {
    open();
    EXPECT_EQ(dlg->windowTitle(), "Pressurised-water humidifier");
    EXPECT_EQ(qobject_cast<QPushButton*>(dlg->Control(3))->text(), "Calculate");
    EXPECT_EQ(qobject_cast<QPushButton*>(dlg->Control(3))->palette().color(QPalette::ButtonText),
              QColor(255, 0, 0));
    auto* chamber = qobject_cast<zan::controls::CDAOCombo*>(dlg->Control(1245));
    ASSERT_EQ(chamber->count(), 2); // the disabled row is not offered
    // The id comes from LenCamera, and the text 1200 is the DIMENSIONI of that row, not its
    // DIMENSIONIREALI of 1250.
    EXPECT_EQ(chamber->GetSelectedId(), 2);
    EXPECT_EQ(chamber->currentText(), "1200");
    auto* circuits = qobject_cast<QComboBox*>(dlg->Control(1236));
    EXPECT_EQ(circuits->count(), 4);
    EXPECT_EQ(circuits->currentText(), "4 circuits");
    // Q = 10000 m³/h and Dx = 5 g/kg: 60 kg/h.
    EXPECT_EQ(edit(1032)->text(), "60");
    // The flow is stored in the section on opening, without a click on Calculate.
    EXPECT_EQ(section.d.PortataVapore, 60);
    EXPECT_TRUE(dlg->Control(1012)->isHidden());
    EXPECT_TRUE(dlg->Control(1099)->isHidden());
}

TEST_F(DlgUmH2OPressTest, InternalUseProfileValueDecidesWhatTheUserMayChange) {
    const int userIds[] = {1009, 1010, 1011, 1236, 1237, 1245};
    const int internalIds[] = {1241, 1238, 1239, 1242, 1244};
    const int neverIds[] = {1032, 1013, 1014, 1033};
    for (bool internal : {false, true}) {
        open(internal);
        for (int id : userIds)
            EXPECT_TRUE(dlg->Control(id)->isEnabled()) << id;
        // Checked in both directions: disabled without the profile value and enabled with it.
        for (int id : internalIds)
            EXPECT_EQ(dlg->Control(id)->isEnabled(), internal) << id;
        for (int id : neverIds)
            EXPECT_FALSE(dlg->Control(id)->isEnabled()) << id;
    }
}

TEST_F(DlgUmH2OPressTest, TypingDx) {
    open();
    // A decimal point being typed changes nothing until the next digit.
    typeDx("2.");
    // At 10000 m³/h each g/kg gives 12 kg/h: 2 makes 24, and 2.5 makes 30 once the 5 is typed.
    EXPECT_EQ(section.d.DeltaX, 2);
    EXPECT_EQ(edit(1032)->text(), "24");
    QTest::keyClicks(edit(1011), "5");
    EXPECT_EQ(section.d.DeltaX, 2.5);
    EXPECT_EQ(edit(1032)->text(), "30");
    EXPECT_EQ(edit(1011)->text(), "2.5");

    // Clearing Dx restores 5, all selected, and the water flow follows.
    edit(1011)->selectAll();
    QTest::keyClick(edit(1011), Qt::Key_Backspace);
    EXPECT_EQ(edit(1011)->text(), "5");
    EXPECT_EQ(edit(1011)->selectedText(), "5");
    EXPECT_EQ(section.d.DeltaX, 5);
    EXPECT_EQ(edit(1032)->text(), "60");
    // An empty Dx is replaced without a word, unlike text that is no number, which brings a
    // message on Calculate.
    EXPECT_TRUE(rec->texts().isEmpty());
}

TEST_F(DlgUmH2OPressTest, TextThatIsNoNumberStopsTheReadingAtThatField) {
    open();
    // Fields are read in order and stored one by one, so 24 reaches the section before abc stops
    // the reading. Nothing is rolled back, and the calculation does not start.
    edit(1009)->setText("24");
    edit(1010)->setText("abc");
    click(3);
    ASSERT_EQ(rec->texts().size(), 1);
    EXPECT_EQ(rec->texts().front(), "Please enter a number.");
    EXPECT_EQ(section.d.TempIngresso, 24); // the field before is stored
    EXPECT_EQ(section.d.UmRelIngresso, 12);
    EXPECT_EQ(edit(1010)->text(), "12"); // the section's value is back
    EXPECT_EQ(section.humidifications, 0);
}

TEST_F(DlgUmH2OPressTest, CalculateStoresModelFlowResultAndNoteAtTheSeventyPercentBoundary) {
    struct Case {
        double efficiency;
        bool note;
    };
    // 0.69 and 0.70 lie on either side of the limit, which itself gives no note. The last case
    // checks that the note returns after two runs without one.
    const Case cases[] = {{0.69, true}, {0.70, false}, {0.85, false}, {0.65, true}};
    for (const Case& c : cases) {
        section.efficiency = c.efficiency;
        // Stale values, so that a run without a note has to clear both: 7 must become 0 and the
        // old text empty.
        section.d.TestoAvviso = "old";
        section.d.AvvisoRendimento = 7;
        open();
        click(3);
        EXPECT_EQ(section.d.PortataAtomizzatore, 100) << c.efficiency;
        EXPECT_EQ(section.d.ModelloAtomizzatore, "UA0100HD4");
        EXPECT_EQ(section.d.DatoPompa3, 7);
        EXPECT_EQ(section.d.AvvisoRendimento, c.note ? 1 : 0) << c.efficiency;
        EXPECT_EQ(section.d.TestoAvviso,
                  c.note ? "Atomiser efficiency below 70%: check the model chosen." : "");
        EXPECT_EQ(edit(1033)->text(), "100");
        EXPECT_EQ(labelText(1186), "UA0100HD4");
        EXPECT_EQ(labelText(1013), "18.5");
        EXPECT_EQ(labelText(1014), "61.25");
    }
}

TEST_F(DlgUmH2OPressTest, FailedSizingOnlyWritesTheControls) {
    section.sizingOk = false;
    open();
    click(3);
    EXPECT_EQ(section.sizings, 1);
    // The -1 left by the failed sizing is passed on as the flow, to the section as well as to the
    // field. The humidification ran before it, so the outlet values are still new.
    EXPECT_EQ(section.d.PortataAtomizzatore, -1);
    EXPECT_EQ(edit(1033)->text(), "-1");
    EXPECT_EQ(labelText(1013), "18.5"); // the outlet state was computed
}

TEST_F(DlgUmH2OPressTest, UnsetInletStateRefusesCalculateAndOk) {
    open();
    const QString before = labelText(1013);
    edit(1009)->setText("0");
    edit(1010)->setText("0");
    click(3);
    click(1);
    // One message for each button: OK runs the humidification too and is refused like Calculate.
    EXPECT_EQ(rec->texts(), QStringList({"The humidification cannot be calculated from the data entered.",
                                         "The humidification cannot be calculated from the data entered."}));
    EXPECT_EQ(section.d.TempUscita, 0);
    EXPECT_EQ(section.d.UmRelUscita, 0);
    EXPECT_EQ(section.sizings, 0);
    EXPECT_EQ(labelText(1013), before); // not written again
    EXPECT_TRUE(dlg->isVisible());      // OK keeps the dialog open
    // A rejected dialog also has the result 0, so it is the visibility above that shows the dialog
    // was not closed.
    EXPECT_EQ(dlg->result(), 0);
}

TEST_F(DlgUmH2OPressTest, OkStoresAndClosesCancelKeepsWhatCalculateStored) {
    open();
    auto* circuits = qobject_cast<QComboBox*>(dlg->Control(1236));
    // Index 1 is the second entry, two circuits, which OK must store as 2.
    circuits->setCurrentIndex(1);
    click(1);
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
    EXPECT_EQ(section.d.NumeroCircuiti, 2);

    // Below 70%, so the second calculation sets AvvisoRendimento to 1, a mark that the OK above at
    // 0.85 cannot have left. Finding it after Cancel shows that nothing is undone.
    section.efficiency = 0.6;
    open();
    click(3);
    click(2);
    EXPECT_EQ(dlg->result(), QDialog::Rejected);
    EXPECT_EQ(section.d.TempUscita, 18.5);
    EXPECT_EQ(section.d.ModelloAtomizzatore, "UA0100HD4");
    EXPECT_EQ(section.d.AvvisoRendimento, 1);
}

TEST_F(DlgUmH2OPressTest, EnterMovesToTheNextControlWithoutClosing) {
    open();
    edit(1009)->setFocus();
    // In a plain QDialog, Return can press the default button. Here it must only move the focus,
    // so the dialog stays open and no humidification is counted.
    QTest::keyClick(edit(1009), Qt::Key_Return);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_NE(QApplication::focusWidget(), edit(1009));
    EXPECT_EQ(section.humidifications, 0);
}
