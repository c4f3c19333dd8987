// The menu bar's entries reach what their texts name: each entry of the
// section list inserts the section kind it names, each entry of the machine
// menu runs its own command.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/ui/DemoUnitFrame.h"
#include "tests/ui/SectionEditFixture.h"
#include "ui/views/CommandTable.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>

namespace zantest {
namespace {

using namespace zan;

class MenuCommands : public SectionEditFixture {
public:
    QMenu* topMenu(int index) const { return frame->TopMenus().value(index); }
    // The entry of a menu whose text (mnemonic aside) is the screen text.
    QAction* entry(QMenu* menu, int textId) const {
        const QString wanted = testoSchermo(textId).trimmed();
        for (QAction* a : menu->actions())
            if (!a->isSeparator() && a->text().remove(u'&') == wanted) return a;
        return nullptr;
    }
};

TEST_F(MenuCommands, EachSectionListEntryInsertsTheKindItsTextNames) {
    struct Caso {
        int submenu, text, tipo;
    };
    const Caso casi[] = {
        {0, 10230, SezBatteriaCalda},
        {0, 10210, SezBatteriaCond},
        {0, 10240, SezBatteriaElettrica},
        {0, 10220, SezBatteriaFredda},
        {0, 10200, SezBatteriaEvap},
        {0, 10440, SezBatteriaRecupero},
        {1, 10290, SezFiltroCella},
        {1, 10300, SezFiltroCellaTasca},
        {1, 10310, SezFiltroTasca},
        {1, 10320, SezFiltroAssoluto},
        {1, 10280, SezFiltroCarbone},
        {1, 10330, SezFiltroRotativo},
        {2, 10370, SezUmidifPacco},
        {2, 10380, SezUmidifUgelli},
        {2, 10360, SezUmidifVapore},
        {3, 10250, SezCameraMiscela},
        {3, 10260, SezCameraMiscela2},
        {3, 10270, SezCameraMiscela3},
        {4, 10410, SezRecuperatoreStatico},
        {4, 10415, SezRecuperatoreRotativo},
        {5, 10350, SezPlenum},
        {5, 10390, SezSilenziatore},
        {5, 10400, SezVentilatore},
        {5, 10420, SezGiunzione},
        {5, 10430, SezIspezione},
    };
    QMenu* sezioni = topMenu(2);
    ASSERT_NE(sezioni, nullptr);
    for (const Caso& c : casi) {
        SCOPED_TRACE(testoSchermo(c.text).toStdString());
        QMenu* sub = sezioni->actions().value(c.submenu)->menu();
        ASSERT_NE(sub, nullptr);
        Q_EMIT sub->aboutToShow();
        QAction* a = entry(sub, c.text);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->isEnabled());
        const int prima = offer().GetNumSezioni();
        a->trigger();
        ASSERT_GT(offer().GetNumSezioni(), prima) << messageTexts().join(u'|').toStdString();
        EXPECT_EQ(offer().GetSezione(prima)->IdSezione, c.tipo);
        EXPECT_TRUE(inStep());
        // Taken out again: the next kind goes into a unit without a return split.
        SendMessage(msg::DeleteSection, prima, 0);
        ASSERT_EQ(offer().GetNumSezioni(), prima);
    }
}

// The entry of a menu by the text the user reads (mnemonic aside).
QAction* entryNamed(QMenu* menu, const QString& text) {
    for (QAction* a : menu->actions())
        if (!a->isSeparator() && a->text().remove(u'&') == text) return a;
    return nullptr;
}

using MachineMenu = DemoUnitFrameFixture;

// Each entry of the machine menu runs the command its text names: the
// dialog it opens, the question it asks or the file it writes.
TEST_F(MachineMenu, EachEntryRunsTheCommandItsTextNames) {
    // The size wizard wants the unit's sections in the section pane.
    for (int i = 0; i < offer().GetNumSezioni(); ++i)
        ASSERT_TRUE(frame->CreateSectionView(offer().GetSezione(i)->IdSezione, offer().GetSezione(i), i));
    frame->OnSaveOffer();
    ASSERT_NE(offer().IDOffer, -1);
    QTemporaryDir folder;
    program.app->profile().WriteProfileString(QStringLiteral("Path"), QStringLiteral("ExportPath"),
                                              folder.path());
    struct Caso {
        const char* testo;
        const char* dialogo; // the dialog it opens (cancelled), or nullptr
        int domanda;         // the question it asks (answered no), or 0
        bool esporta;        // writes the offer's transfer file
    };
    const Caso casi[] = {
        {"Selezione grandezza", "CSelAHUDlgSheet", 0, false},
        {"Calcolo prezzo", "CDlgPrezziSheet", 0, false},
        {"Stampa offerta completa", "CDlgStampaTutti", 0, false},
        {"Elimina macchina", nullptr, 25130, false},
        {"Esporta offerta", nullptr, 0, true},
        {"Importa offerta", "ImportOfferta", 0, false},
    };
    QMenu* macchina = frame->TopMenus().value(1);
    ASSERT_NE(macchina, nullptr);
    Q_EMIT macchina->aboutToShow();
    const QString file = offer().GetFileEsportazione();
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.testo);
        QAction* a = entryNamed(macchina, QString::fromUtf8(c.testo));
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->isEnabled());
        QStringList aperti;
        ScopedDialogScript script([&aperti](QDialog&, const QString& name) {
            aperti << name;
            return int(QDialog::Rejected);
        });
        program.messages->clear();
        program.messages->scriptAnswer(IDNO);
        QFile::remove(file);
        a->trigger();
        EXPECT_EQ(aperti.value(0), c.dialogo ? QString::fromLatin1(c.dialogo) : QString())
            << aperti.join(u',').toStdString();
        EXPECT_EQ(!program.messages->texts().isEmpty() &&
                      program.messages->texts().first().startsWith(testoSchermo(25130)),
                  c.domanda != 0)
            << said().toStdString();
        EXPECT_EQ(QFile::exists(file), c.esporta);
    }
    EXPECT_NE(offer().IDOfferRighe, -1) << "the unit is still there";
}

} // namespace
} // namespace zantest
