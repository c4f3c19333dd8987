// The details dialog of one machine of the regression test, offscreen, on a
// scratch copy of the staged results database: what it shows of the valid
// test and of a chosen test that differs (marks, coloured cells), the load
// question and its message to the main frame, the panel check's messages,
// and the section details its "I" buttons open. Pictures of both dialogs go
// to the folder in ZAN_PICS_DIR when it is set.
#include "reports/views/DlgTestDetails.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "reports/TestRun.h"
#include "reports/views/DlgTestSectionDetails.h"
#include "reports/views/ReportPreview.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class FakeTestDialog : public IDialogoTest {
public:
    void SetTestoProgresso(const QString&) override {}
    int IdProgetto() const override { return 101; }
    int IdUta() const override { return 1001; }
    QString PercorsoTest() const override { return {}; }
};

// Returns at once when ZAN_PICS_DIR is unset or empty, so a plain run writes no picture. The
// folder is created on demand, and the result of the save is ignored: a picture that cannot be
// written does not fail the test.
void Picture(QWidget& w, const char* name) {
    const QString dir = qEnvironmentVariable("ZAN_PICS_DIR");
    if (dir.isEmpty()) return;
    QDir().mkpath(dir);
    w.grab().save(QDir(dir).filePath(QLatin1String(name)));
}

// Member order matters here. Members are destroyed in reverse, so cmd_ goes before the data source
// it is connected to, and both go before dir_ removes the folder with the database file. ctx_
// holds plain pointers to fake_ and cmd_, which live as long as it does.
class DlgTestDetailsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        const QString path = QDir(dir_.path()).filePath(QLatin1String(kNomeDatabaseTest));
        ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/testDB.mdb")), path));
        // A copy made by QFile::copy takes over the permissions of its source. A read-only staged
        // file would give a read-only scratch copy, while ds_ is declared for reading and writing.
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        ASSERT_TRUE(OpenDataSource(path, ds_, {}, {}));
        ASSERT_TRUE(cmd_.OpenConnection(ds_));
        ctx_.idOfferta = 101;
        ctx_.idRigaOfferta = 1001;
        ctx_.dialogo = &fake_;
        ctx_.risultati = &cmd_;
        ctx_.company = 1;
    }
    // Finds a control by its object name, which is the decimal control id. A missing control is
    // reported with its id, but null is still returned, so a caller that dereferences it stops
    // there.
    template <class T> static T* child(QWidget& w, int id) {
        T* c = w.findChild<T*>(QString::number(id));
        EXPECT_NE(c, nullptr) << id;
        return c;
    }
    // findChildren searches the whole tree, so the parent check keeps the click to buttons placed
    // directly on the dialog. If no button matches, nothing happens and nothing is reported; the
    // caller's later expectations have to show it.
    static void click(QWidget& w, int id) {
        for (QPushButton* b : w.findChildren<QPushButton*>(QString::number(id)))
            if (b->parent() == &w) b->click();
    }

    QTemporaryDir dir_;
    CDataSource ds_{QStringLiteral("dsDlgTestDetails"), QLatin1String(kNomeDatabaseTest),
                    db::Access::ReadWrite};
    CDBOfferte cmd_;
    FakeTestDialog fake_;
    ContestoDettaglioTest ctx_;
};

TEST_F(DlgTestDetailsTest, AChosenTestThatDiffersShowsItsMarksAndColouredCells) {
    CDlgTestDetails dlg(ctx_, cmd_);
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Dettaglio test per confronto"));
    auto* combo = child<QComboBox>(dlg, 10205);
    // Fatal, because index 1 is chosen further down and has to exist.
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentText(), QStringLiteral("2026-12-02 17:40:00"));
    // The valid test on both sides: every mark "OK", nothing coloured.
    auto* sezioni = child<QTableWidget>(dlg, 10214);
    // Field 1009 keeps the valid test's figure and 1013 shows the chosen test's. They agree until
    // another entry is picked, after which 1013 alone is expected to read 11980.25.
    EXPECT_EQ(child<QLineEdit>(dlg, 1009)->text(), QStringLiteral("12034.75"));
    EXPECT_EQ(child<QLineEdit>(dlg, 1013)->text(), QStringLiteral("12034.75"));
    for (int id : {10206, 10207, 10208, 10209, 10210, 10212, 10213, 10216, 10217, 10218})
        EXPECT_EQ(child<QLabel>(dlg, id)->text(), QStringLiteral("OK")) << id;
    ASSERT_EQ(sezioni->rowCount(), 7);
    EXPECT_EQ(sezioni->item(0, 2)->background().color(), QColor(Qt::white));
    // Every column 40 pixels at 96 dpi, scaled with the screen.
    EXPECT_EQ(sezioni->columnWidth(5), qRound(40.0 * dlg.logicalDpiX() / 96.0));
    EXPECT_EQ(sezioni->horizontalHeaderItem(2)->text(), QStringLiteral("Prezzo V"));

    // The earlier test, chosen in the combo.
    combo->setCurrentIndex(1);
    EXPECT_EQ(child<QLineEdit>(dlg, 1013)->text(), QStringLiteral("11980.25"));
    EXPECT_EQ(child<QLineEdit>(dlg, 1030)->text(), QStringLiteral("2.4.0"));
    EXPECT_EQ(child<QLineEdit>(dlg, 1010)->text(), QStringLiteral("2.4.1"));
    // The figures fit the fields above: 11980.25 against 12034.75 is -54.5 / 12034.75 = -0.45 %,
    // which shows as -0.5 % with one decimal.
    EXPECT_EQ(child<QLabel>(dlg, 10206)->text(), QStringLiteral("-0.5 %"));
    EXPECT_EQ(child<QLabel>(dlg, 10207)->text(), QStringLiteral("-0.5 %"));
    EXPECT_EQ(child<QLabel>(dlg, 10208)->text(), QStringLiteral("OK"));
    EXPECT_EQ(child<QLabel>(dlg, 10209)->text(), QStringLiteral("-0.6 %"));
    // The colour belongs to a cell, not to its row: in row 0 column 2 is coloured while columns 3
    // and 6 stay white.
    const QColor diverso(255, 192, 128);
    EXPECT_EQ(sezioni->item(0, 2)->text(), QStringLiteral("820.4"));
    EXPECT_EQ(sezioni->item(0, 2)->background().color(), diverso);
    EXPECT_EQ(sezioni->item(0, 3)->background().color(), QColor(Qt::white));
    EXPECT_EQ(sezioni->item(4, 6)->background().color(), diverso); // the coil's weight
    EXPECT_EQ(sezioni->item(0, 6)->background().color(), QColor(Qt::white));
    auto* tempi = child<QTableWidget>(dlg, 10211);
    EXPECT_EQ(tempi->item(0, 3)->background().color(), diverso);
    EXPECT_EQ(child<QTableWidget>(dlg, 10215)->item(0, 1)->text(), QStringLiteral("N.A."));
    dlg.resize(1180, 760);
    dlg.show();
    // Lets the pending layout and paint events run, so that the picture shows the dialog at its
    // new size. The checks above need no visible window.
    QApplication::processEvents();
    Picture(dlg, "details-marks.png");
}

TEST_F(DlgTestDetailsTest, LoadAsksThenAsksTheFrameToOpenTheMachine) {
    CDlgTestDetails dlg(ctx_, cmd_);
    LParam ricevuto = 0;
    int volte = 0;
    Connection c = messageBus().listen(msg::OpenTestDatabase, [&](unsigned, WParam w, LParam l) -> LResult {
        EXPECT_EQ(w, 0);
        ricevuto = l;
        ++volte;
        return -1;
    });
    ScopedRecordingNotifier rec;
    // The answer is scripted before the click because the question is answered inside it. IDNO
    // must leave the message unsent, which the count of 0 shows.
    rec->scriptAnswer(IDNO);
    click(dlg, 3);
    EXPECT_EQ(volte, 0);
    rec->scriptAnswer(IDYES);
    click(dlg, 3);
    EXPECT_EQ(volte, 1);
    // The message carries the address of the IDialogoTest interface as a number. The cast to the
    // interface comes first, so the value compared is the interface pointer and not that of the
    // derived object.
    EXPECT_EQ(ricevuto, LParam(static_cast<IDialogoTest*>(&fake_)));
    // Both clicks asked, the refused one too. The second text joins the two ids of the context as
    // 101-1001.
    ASSERT_EQ(rec->texts().size(), 2);
    EXPECT_EQ(rec->texts()[1], QStringLiteral("Si desidera caricare l'offerta di TEST N.101-1001 ?"));
}

TEST_F(DlgTestDetailsTest, ThePanelCheckShowsEachTextInItsOwnBox) {
    COffer offerta;
    // One module with six walls, of which index 0 alone has a panel. That makes the current
    // machine's total 1, and no text is expected for a sixth face.
    offerta.Moduli.resize(1);
    offerta.Moduli[0].Pareti.resize(6);
    offerta.Moduli[0].Pareti[0].Sviluppi.resize(1);
    ctx_.offerta = &offerta;
    CDlgTestDetails dlg(ctx_, cmd_);
    ScopedRecordingNotifier rec;
    click(dlg, 6);
    // Module 1: the inlet face's panel is not empty, faces 2 to 5 have none;
    // then the totals (1 against 10).
    const QStringList attesi = {
        QStringLiteral("Numero pannelli totale o empty diversi in modulo 1 su faccia 1"),
        QStringLiteral("Numero pannelli totale o empty diversi in modulo 1 su faccia 2"),
        QStringLiteral("Numero pannelli totale o empty diversi in modulo 1 su faccia 3"),
        QStringLiteral("Numero pannelli totale o empty diversi in modulo 1 su faccia 4"),
        QStringLiteral("Numero pannelli totale o empty diversi in modulo 1 su faccia 5"),
        QStringLiteral("Numero pannelli totale diversi. Macchina corrente:1 test valido:10"),
    };
    // Comparing the whole list fixes the order of the boxes and their number as well as their
    // wording.
    EXPECT_EQ(rec->texts(), attesi);

    // No machine in the program: it has no panels, which the totals tell.
    ctx_.offerta = nullptr;
    // A second dialog is built after the context has changed, and rec2 starts empty, so the six
    // texts recorded above do not mix with its single one.
    CDlgTestDetails senza(ctx_, cmd_);
    ScopedRecordingNotifier rec2;
    click(senza, 6);
    EXPECT_EQ(rec2->texts(), QStringList{QStringLiteral(
                                 "Numero pannelli totale diversi. Macchina corrente:0 test valido:10")});
}

TEST_F(DlgTestDetailsTest, ASectionsButtonOpensItsStoredDetails) {
    CDlgTestDetails dlg(ctx_, cmd_);
    auto* sezioni = child<QTableWidget>(dlg, 10214);
    // Row 4 is the coil's row and column 0 holds the button. qobject_cast gives null when the cell
    // has no widget or one of another type, which the next line turns into a fatal failure.
    auto* pulsante = qobject_cast<QPushButton*>(sezioni->cellWidget(4, 0));
    ASSERT_NE(pulsante, nullptr);
    EXPECT_EQ(pulsante->text(), QStringLiteral("I"));
    QStringList visti;
    // The runner takes the place of the modal loop, so the open dialog is examined inside the call
    // while its fields are filled.
    SetReportDialogRunner([&](QDialog& d, const QString& name) {
        visti << name;
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Dettaglio sezione"));
        EXPECT_EQ(child<QLineEdit>(d, 10090)->text(), QStringLiteral("Batteria fredda"));
        EXPECT_EQ(child<QLineEdit>(d, 10110)->text(), QStringLiteral("Rame/alluminio"));
        EXPECT_EQ(child<QLineEdit>(d, 10276)->text(), QStringLiteral("5000.00"));
        EXPECT_EQ(child<QLineEdit>(d, 10291)->text(), QStringLiteral("3162.25"));
        EXPECT_EQ(child<QLineEdit>(d, 10236)->text(), QString());
        EXPECT_EQ(child<QLineEdit>(d, 10292)->text(), QString());
        d.show();
        QApplication::processEvents();
        Picture(d, "section-details.png");
        return int(QDialog::Rejected);
    });
    pulsante->click();
    // The runner refers to the local visti and must be cleared before the test returns, or a later
    // dialog would call into a dead stack frame.
    SetReportDialogRunner({});
    // Shows that the runner was entered exactly once. Without it, the checks inside the lambda
    // could be skipped unnoticed.
    EXPECT_EQ(visti, QStringList{QStringLiteral("TestSectionDetails")});
}

} // namespace
