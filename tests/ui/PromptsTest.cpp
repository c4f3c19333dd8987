// The offer-number prompt behind the offer's save and the password prompt.
#include "ui/views/Prompts.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/DialogRunner.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace zan {
namespace {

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
    dlg.m_strAtteso = QStringLiteral("ignored");
    dlg.m_verifica = [](const QString& t) { return t == QLatin1String("via check"); };
    dlg.EditPassword()->setText(QStringLiteral("ignored"));
    dlg.accept();
    EXPECT_NE(dlg.result(), int(QDialog::Accepted));
    dlg.EditPassword()->setText(QStringLiteral("via check"));
    dlg.accept();
    EXPECT_EQ(dlg.result(), int(QDialog::Accepted));
}

TEST(Prompts, TheOfferNumberPromptSetsTheNumberOrStopsTheSave) {
    ScopedRecordingNotifier messages;
    COffer offer;
    InstallChiediNumeroOfferta(offer);
    ASSERT_TRUE(offer.ChiediNumeroOfferta);
    QString typed = QStringLiteral("42");
    int shown = 0;
    ScopedDialogScript script([&](QDialog& d, const QString& name) {
        EXPECT_EQ(name, QStringLiteral("CDlgNumeroOfferta"));
        auto& dlg = static_cast<CDlgNumeroOfferta&>(d);
        EXPECT_EQ(dlg.EditNumero()->text(), QStringLiteral("7")) << "the proposed number preset";
        ++shown;
        dlg.EditNumero()->setText(typed);
        dlg.accept();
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
    typed = QStringLiteral("32767");
    EXPECT_TRUE(offer.ChiediNumeroOfferta(progr));
    EXPECT_EQ(progr, 32767);
    EXPECT_EQ(shown, 5);
}

} // namespace
} // namespace zan

namespace zantest {
namespace {

class PromptsOnProgram : public FrameFixture {};

// The prompt's caption and label on the program's texts.
TEST_F(PromptsOnProgram, TheOfferNumberPromptShowsItsTexts) {
    zan::CDlgNumeroOfferta dlg;
    EXPECT_EQ(dlg.windowTitle(), ::theTextTable.Text(12520));
    auto* etichetta = dlg.findChild<QLabel*>(QStringLiteral("1164"));
    ASSERT_NE(etichetta, nullptr);
    EXPECT_EQ(etichetta->text(), ::theTextTable.Text(28010));
    EXPECT_FALSE(etichetta->text().trimmed().isEmpty());
}

} // namespace
} // namespace zantest
