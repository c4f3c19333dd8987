// The offer-number prompt behind the offer's save, the order-number dialog
// of a new stored bill and the password prompt.
#include "ui/views/Prompts.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/db/DBCmd.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Clock.h"
#include "platform/ui/Notifier.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/DialogRunner.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zan {
namespace {

// Runs the password, offer-number and order-number prompts without a user: a test fills the edits,
// calls accept() itself and reads result(), which stays off Accepted when the dialog refuses. A
// recording notifier collects the messages, so lists are cleared between cases and then counted.
// The offer-number prompt is reached through the offer's own callback, with a dialog script acting
// as the user. The order-number dialog is tried with a substitute lookup, with no session and with
// a real data source. The last two tests use the frame fixture to compare captions with the text
// table.
TEST(Prompts, ThePasswordMustMatchExactlyAndAWrongOneKeepsThePromptOpen) {
    ScopedRecordingNotifier messages;
    struct Case {
        const char* atteso;
        const char* digitato;
        bool accettato;
    } cases[] = {
        {"Abc-1", "Abc-1", true}, {"Abc-1", "abc-1", false}, {"Abc-1", "Abc-1 ", false},
        {"", "", true},           {"", "x", false},
    };
    for (const Case& c : cases) {
        messages->clear();
        CDlgPassword dlg;
        EXPECT_EQ(dlg.EditPassword()->echoMode(), QLineEdit::Password);
        dlg.m_strAtteso = QString::fromLatin1(c.atteso);
        dlg.EditPassword()->setText(QString::fromLatin1(c.digitato));
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accettato) << c.atteso << " / " << c.digitato;
        EXPECT_EQ(messages->texts().size(), c.accettato ? 0 : 1);
        EXPECT_EQ(dlg.EditPassword()->text(), QString::fromLatin1(c.digitato)) << "the typed text stays";
    }
    // A check in place of the expected text.
    CDlgPassword dlg;
    // The expected text equals what is typed first, so the refusal below shows that m_verifica
    // decides alone once it is set.
    dlg.m_strAtteso = QStringLiteral("ignored");
    dlg.m_verifica = [](const QString& t) { return t == QLatin1String("via check"); };
    dlg.EditPassword()->setText(QStringLiteral("ignored"));
    dlg.accept();
    EXPECT_NE(dlg.result(), int(QDialog::Accepted));
    dlg.EditPassword()->setText(QStringLiteral("via check"));
    // Same dialog as the refused attempt: a refusal must leave it usable for another try.
    dlg.accept();
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
}

TEST(Prompts, TheOfferNumberPromptSetsTheNumberOrStopsTheSave) {
    ScopedRecordingNotifier messages;
    COffer offer;
    // Fills the offer's ChiediNumeroOfferta callback; the calls below go through it, hence the
    // ASSERT that it is set.
    InstallChiediNumeroOfferta(offer);
    ASSERT_TRUE(offer.ChiediNumeroOfferta);
    // Captured by reference in the script, so assigning a new text here changes what the next
    // prompt receives.
    QString typed = QStringLiteral("42");
    int shown = 0;
    ScopedDialogScript script([&](QDialog& d, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("CDlgNumeroOfferta"));
        auto& dlg = static_cast<CDlgNumeroOfferta&>(d);
        // Holds on each of the five calls because progr is 7 before each: it is reset after the
        // accepted 42, and a refused prompt leaves it untouched.
        EXPECT_EQ(dlg.EditNumero()->text(), QStringLiteral("7")) << "the proposed number preset";
        ++shown;
        dlg.EditNumero()->setText(typed);
        dlg.accept();
        // A refused accept() leaves the result at its initial value, so returning it ends the
        // prompt as a cancel and the callback answers false.
        return dlg.result();
    });
    short progr = 7;
    EXPECT_TRUE(offer.ChiediNumeroOfferta(progr));
    EXPECT_EQ(progr, 42);
    typed = QStringLiteral("4-2"); // no number: the prompt stays open, the script then gives up
    progr = 7;
    EXPECT_FALSE(offer.ChiediNumeroOfferta(progr));
    EXPECT_EQ(progr, 7);
    EXPECT_EQ(messages->texts().size(), 1);
    // Beyond what an offer number can hold: refused by the prompt with its
    // message, never an OK that then saves nothing.
    for (const char* fuori : {"99999", "-1"}) {
        messages->clear();
        typed = QString::fromLatin1(fuori);
        EXPECT_FALSE(offer.ChiediNumeroOfferta(progr)) << fuori;
        EXPECT_EQ(progr, 7);
        EXPECT_EQ(messages->texts(), QStringList{theTextTable.Text(26494)}) << fuori;
    }
    // The largest value a 16-bit short holds, and still accepted; 99999 above would not fit into
    // progr.
    typed = QStringLiteral("32767");
    EXPECT_TRUE(offer.ChiediNumeroOfferta(progr));
    EXPECT_EQ(progr, 32767);
    // One prompt for 42, one for 4-2, two for the out-of-range texts and one for 32767.
    EXPECT_EQ(shown, 5);
}

const QString kNumeroLungo = QStringLiteral("Il numero di commessa può avere solo quattro caratteri");

// Types into an edit as a user does: what it holds is removed, then the keys.
void digita(QLineEdit* edit, const char* testo) {
    // Real key events pass through the edit's input filtering, which setText() would bypass. An
    // empty text just leaves the edit cleared.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, QString::fromLatin1(testo));
}

TEST(Prompts, TheOrderNumberDialogsCodeFollowsTheEdits) {
    ScopedRecordingNotifier messages;
    // Must stand before the dialog is built, since its constructor takes the preset year from the
    // clock; otherwise 2026 would hold for one year only.
    ScopedFixedClock clock(QDateTime(QDate(2026, 5, 4), QTime(9, 0)));
    COffer offer;
    CDlgNumOrdine dlg(offer, nullptr);
    dlg.show();
    EXPECT_EQ(dlg.m_nAnno, 2026);
    EXPECT_EQ(dlg.EditAnno()->text(), QStringLiteral("2026"));
    EXPECT_EQ(dlg.EditCodice()->text(), offer.FormatNumeroOrdine(0, 0, 2026));
    // An empty edit counts as 0. 9999 and 10000 sit on either side of the four-digit limit.
    struct Caso {
        const char* numero;
        const char* anno;
        int attesoNumero, attesoAnno;
        bool lungo;
    } casi[] = {
        {"7", "2026", 7, 2026, false},   {"9999", "2026", 9999, 2026, false},
        {"", "2026", 0, 2026, false},    {"12", "", 12, 0, false},
        {"12", "2025", 12, 2025, false}, {"10000", "2026", 10000, 2026, true},
    };
    for (const Caso& c : casi) {
        messages->clear();
        // As typed: the year first, then the number.
        digita(dlg.EditAnno(), c.anno);
        digita(dlg.EditNumero(), c.numero);
        // The member follows the edit even past the limit: 10000 is stored as typed, and the
        // message is the only sign that it is too long.
        EXPECT_EQ(dlg.m_nNumero, c.attesoNumero) << c.numero;
        EXPECT_EQ(dlg.m_nAnno, c.attesoAnno) << c.anno;
        EXPECT_EQ(messages->texts().contains(kNumeroLungo), c.lungo) << c.numero;
        if (!c.lungo) {
            EXPECT_EQ(dlg.EditCodice()->text(), offer.FormatNumeroOrdine(c.attesoNumero, 0, c.attesoAnno))
                << c.numero << " " << c.anno;
        }
        EXPECT_EQ(dlg.EditNumero()->text(), QString::fromLatin1(c.numero)) << "the typed text stays";
    }
    // The controls box recomputes the code too.
    dlg.EditNumero()->setText(QStringLiteral("42"));
    // The box starts unticked, so one click ticks it and the second argument of the code goes from
    // 0 to 1.
    dlg.CheckQuadri()->click();
    EXPECT_EQ(dlg.EditCodice()->text(), offer.FormatNumeroOrdine(42, 1, dlg.m_nAnno));
    // Letters do not get in.
    digita(dlg.EditNumero(), "4a2");
    EXPECT_EQ(dlg.EditNumero()->text(), QStringLiteral("42"));
}

TEST(Prompts, TheOrderNumberDialogsOkChecksTheNumberAndAnEarlierBill) {
    ScopedRecordingNotifier messages;
    COffer offer;
    // A risposta of 0 means no question is expected, so no answer is scripted; sostituisci is the
    // id the dialog must hand back, empty unless the user said Yes.
    struct Caso {
        const char* nome;
        const char* numero;
        bool cercaRiesce;
        std::optional<int> trovata;
        int risposta; // to the replace question
        bool accettato;
        std::optional<int> sostituisci;
        int messaggi;
    } casi[] = {
        {"four digits, no bill", "9999", true, {}, 0, true, {}, 0},
        {"five digits", "10000", true, {}, 0, false, {}, 1},
        {"lookup fails", "7", false, {}, 0, false, {}, 1},
        {"earlier bill, No", "7", true, 31, IDNO, false, {}, 1},
        {"earlier bill, Yes", "7", true, 31, IDYES, true, 31, 1},
    };
    for (const Caso& c : casi) {
        messages->clear();
        CDlgNumOrdine dlg(offer, nullptr);
        int cercate = 0;
        QString codiceCercato;
        // Takes the place of the database lookup: the return value says whether the search ran, id
        // whether a bill was found. It refers to locals of this round, so it must not be called
        // after the round ends.
        dlg.m_cerca = [&](const QString& codice, std::optional<int>& id) {
            ++cercate;
            codiceCercato = codice;
            id = c.trovata;
            return c.cercaRiesce;
        };
        dlg.EditNumero()->setText(QString::fromLatin1(c.numero));
        // Scripted before accept(), because the question is asked and answered inside that call.
        if (c.risposta) messages->scriptAnswer(c.risposta);
        dlg.accept();
        EXPECT_EQ(dlg.result() == QDialog::Accepted, c.accettato) << c.nome;
        EXPECT_EQ(dlg.DistintaDaSostituire(), c.sostituisci) << c.nome;
        EXPECT_EQ(int(messages->texts().size()), c.messaggi) << c.nome;
        // Five digits are refused before any search; the other cases search exactly once.
        EXPECT_EQ(cercate, std::string(c.nome) == "five digits" ? 0 : 1) << c.nome;
        if (cercate) {
            EXPECT_EQ(codiceCercato, dlg.EditCodice()->text()) << c.nome;
        }
        if (std::string(c.nome) == "five digits") {
            EXPECT_EQ(messages->texts().front(), kNumeroLungo);
        }
        if (c.trovata) {
            EXPECT_EQ(messages->messages().front().buttons, MsgButtons::YesNo) << c.nome;
        }
    }
    // Without a session the lookup cannot run: the dialog says so and stays.
    messages->clear();
    CDlgNumOrdine senza(offer, nullptr);
    senza.accept();
    EXPECT_NE(senza.result(), int(QDialog::Accepted));
    ASSERT_EQ(messages->texts().size(), 1);
    EXPECT_TRUE(messages->texts().front().startsWith(QStringLiteral("Impossibile effettuare verifica")));
}

TEST(Prompts, TheOrderNumberDialogShowsTheDatabaseErrorOfAFailedLookup) {
    // A session on the machines database alone, which holds no stored
    // bills: the refused lookup shows its error record, then the dialog's
    // text, and the dialog stays open.
    CDataSource ds{QStringLiteral("dsPromptOrdine"), QStringLiteral("macchine.mdb"), db::Access::ReadOnly};
    ASSERT_TRUE(OpenDataSource(zantest::stage(QStringLiteral("archivi/macchine.mdb")), ds, {}, {}));
    CDBMacchine cmd;
    ASSERT_TRUE(cmd.OpenConnection(ds));
    ScopedRecordingNotifier messages;
    COffer offer;
    // No m_cerca is set here, so the dialog runs its own lookup on this session.
    CDlgNumOrdine dlg(offer, &cmd);
    dlg.accept();
    EXPECT_NE(dlg.result(), int(QDialog::Accepted));
    // Stops the test before the two indexed reads below if a message is absent.
    ASSERT_EQ(messages->texts().size(), 2) << messages->texts().join(u'\n').toStdString();
    EXPECT_TRUE(messages->texts()[0].contains(QStringLiteral("DISTINTE_BASI")))
        << messages->texts()[0].toStdString();
    EXPECT_TRUE(messages->texts()[1].startsWith(QStringLiteral("Impossibile effettuare verifica")));
    ds.Close();
}

} // namespace
} // namespace zan

namespace zantest {
namespace {

// Adds nothing to the frame fixture; it only gives these tests a suite name.
class PromptsOnProgram : public FrameFixture {};

// The prompt's caption and label on the program's texts.
TEST_F(PromptsOnProgram, TheOfferNumberPromptShowsItsTexts) {
    zan::CDlgNumeroOfferta dlg;
    EXPECT_EQ(dlg.windowTitle(), ::theTextTable.Text(12520));
    auto* etichetta = dlg.findChild<QLabel*>(QStringLiteral("1164"));
    ASSERT_NE(etichetta, nullptr);
    EXPECT_EQ(etichetta->text(), ::theTextTable.Text(28010));
    // Needed beside the comparison above, which would also pass if the table's text were blank.
    EXPECT_FALSE(etichetta->text().trimmed().isEmpty());
}

// The order-number dialog on the program's texts, and its picture.
TEST_F(PromptsOnProgram, TheOrderNumberDialogShowsItsTexts) {
    zan::COffer offer;
    zan::CDlgNumOrdine dlg(offer, nullptr);
    EXPECT_EQ(dlg.windowTitle(), ::theTextTable.Text(60141));
    EXPECT_FALSE(dlg.windowTitle().trimmed().isEmpty());
    EXPECT_FALSE(dlg.CheckQuadri()->text().trimmed().isEmpty());
    dlg.show();
    dlg.EditNumero()->selectAll();
    QTest::keyClicks(dlg.EditNumero(), QStringLiteral("7"));
    // No fixed clock here, so the year is read from the dialog.
    EXPECT_EQ(dlg.EditCodice()->text(), offer.FormatNumeroOrdine(7, 0, dlg.m_nAnno));
    const QImage shot = dlg.grab().toImage();
    // Ratio 1 gives 96 and ratio 1.5 gives 144, so pictures taken at different scalings get
    // separate file names.
    const int dpi = qRound(96 * shot.devicePixelRatio());
    EXPECT_TRUE(
        shot.save(QDir(screenshotFolder()).filePath(QStringLiteral("ordine-dialog-%1dpi.png").arg(dpi))));
}

} // namespace
} // namespace zantest
