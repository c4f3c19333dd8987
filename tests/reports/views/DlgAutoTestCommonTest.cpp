// The regression test dialog offscreen, on a scratch results database and a
// copy of the demo test offers, with a stand-in run that stores given
// figures: the kinds of run and the document checks they preset, a negative
// run with the differing cells coloured (and its picture), and closing the
// program after a run.
#include "reports/views/DlgAutoTestCommon.h"
#include "platform/profile/Profile.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "reports/TestJudgement.h"
#include "reports/views/ReportPreview.h"
#include "tests/reports/testjudge/TestJudgementFixture.h"

#include <QCheckBox>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using namespace zan;
using zantest::Macchina;

namespace {

// Every test gets its own results database with one stored test, its own copy of the offers and
// its own folders. A test hands apri a script that plays the user, and registers run beforehand
// where the dialog is to start a run. Controls are looked up by their number as object name, so a
// changed number makes findChild return null and the script crash.
class DialogoTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed ASSERT here ends SetUp, and gtest then skips the test body, so no script runs
        // on a half-built fixture.
        ASSERT_TRUE(db_.ok());
        ASSERT_TRUE(offerte_.isValid());
        ASSERT_TRUE(QFile::copy(zantest::stage(QStringLiteral("archivi/TEST/offertetest.mdb")),
                                offerte_.filePath(QStringLiteral("offertetest.mdb"))));
        // QFile::copy carries the source's permissions over, so a read-only original would give a
        // copy that cannot be written.
        QFile::setPermissions(offerte_.filePath(QStringLiteral("offertetest.mdb")),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        profile_.WriteProfileString(QStringLiteral("Path"), QStringLiteral("OFFERTETESTPATH"),
                                    offerte_.path());
        // v_ is the test that the dialog offers as the valid one. Its early date puts it below
        // later tests in the list of previous tests.
        v_ = db_.test(zantest::macchineValide(), true, QStringLiteral("2026-12-01 10:00:00"));
        ASSERT_GT(v_, 0);
        ctx_.profile = &profile_;
        ctx_.company = 1;
        ctx_.cartellaDocumenti = db_.folder();
        // The client's results folder (".\\archivi\\TEST\\RISULTATI\\") lies below it.
        ctx_.cartellaProgramma = programma_.path();
        ctx_.utente = QStringLiteral("collaudo");
    }
    // The runner is global and captures locals of apri by reference. Left in place, it would point
    // at a dead stack frame for the next dialog.
    void TearDown() override { SetReportDialogRunner({}); }

    // Runs the dialog with a script.
    void apri(const std::function<void(QDialog&)>& script) {
        // Takes the place of the modal loop: the script runs to its end on the built dialog, then
        // the dialog counts as rejected. An ASSERT that fails inside a script leaves just that
        // lambda, so the checks after apri still run.
        SetReportDialogRunner([&](QDialog& d, const QString& nome) {
            EXPECT_EQ(nome, QStringLiteral("DlgAutoTestCommon"));
            d.resize(1400, 640);
            script(d);
            return int(QDialog::Rejected);
        });
        ApriDialogoTest(ctx_, nullptr);
    }
    // The stand-in run: stores these figures as a new test.
    Connection run(const std::vector<Macchina>& figure) {
        // The figures are captured by copy, because callers pass temporaries that are gone before
        // the message arrives.
        return messageBus().listen(msg::RunTest, [this, figure](unsigned, WParam, LParam l) -> LResult {
            // The message carries a pointer to the caller's structure, and both ids are returned
            // by writing into it.
            auto* info = reinterpret_cast<infoTestRun*>(l);
            ++runs_;
            CRisultatiTest r(db_.cmd());
            // -1 stands for no test: the valid id is looked up when a check was asked for, and a
            // new test is stored when saving was asked for.
            info->m_nIdTestValido = info->m_bVerifica ? r.IdTestValidoPerIdCliente(QStringLiteral("72")) : -1;
            info->m_nIdTest = info->m_bSalvaTest ? db_.test(figure) : -1;
            return 1;
        });
    }
    static QCheckBox* chk(QDialog& d, int id) { return d.findChild<QCheckBox*>(QString::number(id)); }
    // Looks for QAbstractButton so that it serves push buttons and check boxes alike. Unlike
    // setChecked it sends the clicked signal, and it does nothing on a disabled button.
    static void click(QDialog& d, int id) { d.findChild<QAbstractButton*>(QString::number(id))->click(); }

    zantest::RisultatiScratch db_;
    QTemporaryDir offerte_, programma_;
    // Without a final slash; comparisons with the dialog's own folder box add it.
    QString risultati() const { return programma_.filePath(QStringLiteral("archivi/TEST/RISULTATI")); }
    zantest::ScopedConfigHome home_;
    // Must stay below home_, since members are built in order of declaration and the path comes
    // from home_.
    Profile profile_{home_.path() + QStringLiteral("/zan.ini")};
    ContestoDialogoTest ctx_;
    // Messages pile up here until clear(), so a script clears them before a step whose exact
    // messages it compares.
    ScopedRecordingNotifier notes_;
    int v_ = -1, runs_ = 0;
};

TEST_F(DialogoTest, KindsOfRunPresetTheDocumentChecks) {
    apri([&](QDialog& d) {
        EXPECT_TRUE(notes_->texts().isEmpty()) << notes_->texts().join(u'\n').toStdString();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Calcolo automatico progetti"));
        EXPECT_TRUE(chk(d, 10199)->isChecked());
        EXPECT_FALSE(chk(d, 10197)->isEnabled()); // no offer loaded
        EXPECT_FALSE(d.findChild<QPushButton*>(QStringLiteral("10202"))->isEnabled());
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("10208"))->text().toInt(), v_);
        EXPECT_EQ(QDir::fromNativeSeparators(d.findChild<QLineEdit*>(QStringLiteral("1009"))->text()),
                  offerte_.path());
        EXPECT_EQ(d.findChild<QTableWidget*>(QStringLiteral("10203"))->rowCount(), 3);
        // Writes the nine boxes in the order of the list, x for ticked or - for not, then e for
        // enabled or d for disabled. "xe -d -e" at the start means 10196 ticked, 10197 unticked
        // and disabled, 10199 unticked but enabled.
        auto stato = [&] {
            QString s;
            for (int id : {10196, 10197, 10199, 10184, 10185, 10186, 10200, 10187, 10193})
                s += QLatin1String(chk(d, id)->isChecked() ? "x" : "-") +
                     QLatin1String(chk(d, id)->isEnabled() ? "e " : "d ");
            return s.trimmed();
        };
        // Ticked beforehand so that the last state shows 10199 clearing it, while 10196 and 10197
        // leave it ticked.
        chk(d, 10193)->setChecked(true);
        click(d, 10196);
        EXPECT_EQ(stato(), QStringLiteral("xe -d -e -e xe xe xe xe xe"));
        // A click on a disabled box would be ignored and the state would stay that of 10196.
        chk(d, 10197)->setEnabled(true); // as with a saved offer
        click(d, 10197);
        EXPECT_EQ(stato(), QStringLiteral("-e xe -e -d xd xd xd xe xe"));
        // Besides clearing the six document boxes, this has to enable again the four that 10197
        // had locked.
        click(d, 10199);
        EXPECT_EQ(stato(), QStringLiteral("-e -e xe -e -e -e -e -e -e"));
        // Clicked twice: the first click locks 10191 and 10196, the second must release them.
        click(d, 10195);
        EXPECT_FALSE(d.findChild<QLineEdit*>(QStringLiteral("10191"))->isEnabled());
        EXPECT_FALSE(chk(d, 10196)->isEnabled());
        click(d, 10195);
        EXPECT_TRUE(d.findChild<QLineEdit*>(QStringLiteral("10191"))->isEnabled());
    });
}

TEST_F(DialogoTest, NegativeRunColoursTheDifferingCells) {
    // One figure is changed in each machine, so each row of the grid should show one coloured
    // cell: the price in R1C4, the length in R2C6, the weight in R3C5, each in its own colour.
    auto figure = zantest::macchineValide();
    figure[0].prezzo = 13238.23;
    figure[1].lunghezza = 4000;
    figure[2].peso = 730;
    const Connection c = run(figure);
    apri([&](QDialog& d) {
        chk(d, 10195)->setChecked(true);
        chk(d, 10198)->setChecked(true);
        click(d, 1);
        // The run is finished when click returns, so its results can be read straight away.
        EXPECT_EQ(runs_, 1);
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("10204"))->text(),
                  QStringLiteral("Sono state riscontrate differenze. Risultato test: NEGATIVO"));
        // The time taken varies, so just the unit is compared.
        EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("10219"))->text().endsWith(QStringLiteral(" sec")));
        auto* grid = d.findChild<QTableWidget*>(QStringLiteral("10203"));
        QStringList colorate;
        // Collects by row and then by column, with positions counted from 1. Any extra coloured
        // cell lengthens the list and fails the comparison.
        for (int r = 0; r < grid->rowCount(); ++r)
            for (int col = 0; col < grid->columnCount(); ++col)
                if (grid->item(r, col)->background().style() != Qt::NoBrush)
                    colorate << QStringLiteral("R%1C%2 %3")
                                    .arg(r + 1)
                                    .arg(col + 1)
                                    .arg(grid->item(r, col)->background().color().name());
        EXPECT_EQ(colorate, (QStringList{QStringLiteral("R1C4 #ff8000"), QStringLiteral("R2C6 #ffc080"),
                                         QStringLiteral("R3C5 #ffc0c0")}));
        // The new test is the current row of the previous tests.
        auto* prec = d.findChild<QTableWidget*>(QStringLiteral("10206"));
        ASSERT_EQ(prec->rowCount(), 2);
        EXPECT_EQ(prec->currentRow(), 0);
        // Row 0 is the new, differing test in red; row 1 is the valid one from SetUp in green.
        EXPECT_EQ(prec->item(0, 1)->background().color(), QColor(255, 0, 0));
        EXPECT_EQ(prec->item(1, 1)->background().color(), QColor(0, 255, 0));
        // On screen too: the selection of the current row does not hide the colour.
        d.show();
        // visualItemRect gives viewport coordinates, so the viewport is grabbed and not the whole
        // table. The pixel lies 3 left of the cell's right edge, at mid height; a selection
        // painted over it would change its colour.
        const QImage schermo = prec->viewport()->grab().toImage();
        const QRect cella = prec->visualItemRect(prec->item(0, 1));
        EXPECT_EQ(QColor(schermo.pixel(cella.right() - 3, cella.center().y())), QColor(255, 0, 0));
        d.grab().save(zantest::screenshotFolder() + QStringLiteral("/dlg_autotest_negativo.png"));
        d.hide();
    });
    EXPECT_EQ(db_.rows(QStringLiteral("SELECT COUNT(*) FROM [LOG F9]")), QStringLiteral("1"));
}

TEST_F(DialogoTest, CloseAfterTheRunClosesTheProgramWithoutAsking) {
    const Connection c = run(zantest::macchineValide());
    int chiusure = 0;
    // Counts the request in place of closing. TearDown does not reset this hook, so the test does
    // it below, before chiusure goes out of scope.
    SetChiusuraProgramma([&](QWidget*) { ++chiusure; });
    apri([&](QDialog& d) {
        chk(d, 10195)->setChecked(true);
        chk(d, 10198)->setChecked(true);
        chk(d, 10207)->setChecked(true);
        EXPECT_EQ(chk(d, 10207)->text(), QStringLiteral("Chiudi il programma al termine del test"));
        click(d, 1);
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("10204"))->text(),
                  QStringLiteral("Non sono state riscontrate differenze. Risultato test: POSITIVO"));
    });
    SetChiusuraProgramma({});
    EXPECT_EQ(chiusure, 1);
    // No message at all means that no confirmation was asked for either.
    EXPECT_TRUE(notes_->texts().isEmpty());
}

TEST_F(DialogoTest, ValidatingTheTestJustRunArchivesItsDocumentsAndComparesItsPdf) {
    const Connection c = run(zantest::macchineValide());
    const QString docs = db_.folder() + QStringLiteral("/TEST/CL1/OFFERID101/PDF/");
    ASSERT_TRUE(QDir().mkpath(docs));
    const QString pdf = docs + QStringLiteral("collaudoADettaglioPrezzi101-1001-0.PDF");
    // Creates an empty file, closed again when the temporary goes. The content is irrelevant, as
    // no comparison program is really started.
    QFile(pdf).open(QIODevice::WriteOnly);
    QStringList avvii;
    // Flattens each start into one list, program first and then its arguments, so one start with
    // two files gives three entries.
    SetAvvioProgramma([&](const QString& p, const QStringList& a) {
        avvii << p << a;
        return true;
    });
    apri([&](QDialog& d) {
        EXPECT_EQ(QDir::fromNativeSeparators(d.findChild<QLineEdit*>(QStringLiteral("1010"))->text()),
                  risultati() + u'/');
        chk(d, 10198)->setChecked(true);
        click(d, 1);
        // Drops what the run reported, so the count below covers the validation question alone.
        notes_->clear();
        d.findChild<QLineEdit*>(QStringLiteral("10211"))->setText(QStringLiteral("collaudo"));
        // The answer has to be queued first, because the question is asked during the click.
        notes_->scriptAnswer(IDYES);
        click(d, 10210);
        EXPECT_EQ(notes_->texts().size(), 1);
        // After validation the box of the valid test holds the id just stored, which also names
        // the archive folder: id 7 would give TEST7.
        const int nuovo = d.findChild<QLineEdit*>(QStringLiteral("10208"))->text().toInt();
        EXPECT_GT(nuovo, v_);
        EXPECT_TRUE(QFileInfo::exists(
            risultati() +
            QStringLiteral("/TEST%1/OFFERID101/PDF/collaudoADettaglioPrezzi101-1001-0.PDF").arg(nuovo)));
        // The price comparison of a machine: without a row, told; with one, a run and the program.
        auto* grid = d.findChild<QTableWidget*>(QStringLiteral("10203"));
        // Makes sure no cell is current, whatever the run left behind.
        grid->setCurrentCell(-1, -1);
        notes_->clear();
        click(d, 10212);
        EXPECT_EQ(notes_->texts(),
                  QStringList{QStringLiteral(
                      "The selection of a machine is necessary for the comparison of the prices.")});
        grid->setCurrentCell(0, 2);
        click(d, 10212);
        // The button itself sets up the run: it ticks 10186 and fills in the number of the machine
        // in the chosen row, the 1001 that also occurs in the PDF's name.
        EXPECT_TRUE(chk(d, 10186)->isChecked());
        EXPECT_EQ(d.findChild<QLineEdit*>(QStringLiteral("10192"))->text(), QStringLiteral("1001"));
    });
    SetAvvioProgramma({});
    // One run from button 1 and one from the price comparison; the refused click without a row
    // adds none.
    EXPECT_EQ(runs_, 2);
    // Stops here if the count is wrong, since the lines below index the list.
    ASSERT_EQ(avvii.size(), 3);
    EXPECT_EQ(avvii[0], programma_.path() + QStringLiteral("/PDFCOMPARE/pdfcompare"));
    EXPECT_EQ(avvii[1], pdf);
    EXPECT_TRUE(avvii[2].startsWith(risultati() + QStringLiteral("/TEST")));
}

TEST_F(DialogoTest, RunThatIsNotJudgedShowsNoEarlierVerdict) {
    auto figure = zantest::macchineValide();
    figure[0].prezzo = 13238.23;
    const Connection c = run(figure);
    apri([&](QDialog& d) {
        chk(d, 10195)->setChecked(true);
        chk(d, 10198)->setChecked(true);
        click(d, 1);
        auto* esito = d.findChild<QLabel*>(QStringLiteral("10204"));
        // Without a negative verdict first, the checks after the second run would prove nothing.
        ASSERT_EQ(esito->text(), TestoNegativo());
        // The current machine's run is not judged: neither the verdict nor the colours stay.
        click(d, 10196);
        click(d, 1);
        EXPECT_EQ(runs_, 2);
        EXPECT_EQ(esito->text(), QStringLiteral("Test is running ..."));
        auto* grid = d.findChild<QTableWidget*>(QStringLiteral("10203"));
        // Column 3 counted from 0 is the price cell that the first run coloured.
        EXPECT_EQ(grid->item(0, 3)->background().style(), Qt::NoBrush);
    });
}

TEST_F(DialogoTest, NumberBoxesThatAreNotNumbersStopTheRunAndTheComparison) {
    const Connection c = run(zantest::macchineValide());
    apri([&](QDialog& d) {
        chk(d, 10195)->setChecked(true);
        chk(d, 10198)->setChecked(true);
        // 10208 and 10191 take whole numbers, so "1.5" is refused there; 10189 and 10190 take
        // decimals and have their own message.
        struct Case {
            int id;
            const char* testo;
            const char* messaggio;
        } casi[] = {
            {10208, "", "Inserire un numero intero."},    {10208, "3a", "Inserire un numero intero."},
            {10191, "1.5", "Inserire un numero intero."}, {10189, "due", "Inserire un numero."},
            {10190, "", "Inserire un numero."},
        };
        for (const Case& k : casi) {
            auto* e = d.findChild<QLineEdit*>(QString::number(k.id));
            const QString prima = e->text();
            e->setText(QLatin1String(k.testo));
            notes_->clear();
            click(d, 1);
            EXPECT_EQ(notes_->texts(), QStringList{QString::fromUtf8(k.messaggio)}) << k.id << " " << k.testo;
            // Puts the good value back, so that the next case fails through its own box and not
            // this one.
            e->setText(prima);
        }
        EXPECT_EQ(runs_, 0);
        // The comparison of a chosen test reads the valid test's box too.
        auto* prec = d.findChild<QTableWidget*>(QStringLiteral("10206"));
        // A test is chosen, so the empty box is the one thing that can stop the comparison.
        prec->setCurrentCell(0, 0);
        d.findChild<QLineEdit*>(QStringLiteral("10208"))->setText(QString());
        notes_->clear();
        click(d, 10205);
        EXPECT_EQ(notes_->texts(), QStringList{QStringLiteral("Inserire un numero intero.")});
        EXPECT_TRUE(d.findChild<QLabel*>(QStringLiteral("10204"))->text().isEmpty());
        // Decimal commas are numbers.
        d.findChild<QLineEdit*>(QStringLiteral("10208"))->setText(QString::number(v_));
        d.findChild<QLineEdit*>(QStringLiteral("10189"))->setText(QStringLiteral("2,25"));
        notes_->clear();
        click(d, 1);
        EXPECT_EQ(runs_, 1);
    });
    // The refused attempts leave no log row; the one run that went through leaves one.
    EXPECT_EQ(db_.rows(QStringLiteral("SELECT COUNT(*) FROM [LOG F9]")), QStringLiteral("1"));
}

TEST_F(DialogoTest, ChosenTestStaysCurrentThroughItsComparison) {
    auto figure = zantest::macchineValide();
    figure[1].peso = 650;
    const int t = db_.test(figure, false, QStringLiteral("2026-12-02 10:00:00"));
    ASSERT_GT(t, v_);
    apri([&](QDialog& d) {
        // Column positions and widths are measured below, so the dialog has to be laid out first.
        d.show();
        auto* prec = d.findChild<QTableWidget*>(QStringLiteral("10206"));
        ASSERT_EQ(prec->rowCount(), 2);
        // Every column of the previous tests is in view, IDTEST too.
        EXPECT_LE(prec->columnViewportPosition(4) + prec->columnWidth(4), prec->viewport()->width());
        prec->setCurrentCell(0, 0);
        click(d, 10205);
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("10204"))->text(), TestoNegativo());
        // The validation button acts on the current row, so a comparison that moved it would make
        // the next click ask about another test.
        EXPECT_EQ(prec->currentRow(), 0);
        notes_->scriptAnswer(IDNO);
        click(d, 10210);
        // The id in the question shows which test would be made valid. The list holds this one
        // text, so the comparison itself reported nothing.
        EXPECT_EQ(notes_->texts(),
                  QStringList{QStringLiteral("Si vuole rendere VALIDO il test %1 ?").arg(t)});
        EXPECT_EQ(prec->currentRow(), 0);
        d.hide();
    });
}

} // namespace
