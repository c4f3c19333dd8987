// What the section pane shows of a section of a sized unit: its page's tab
// labelled with the kind's name, the option grid's caption with the same
// name, the section length shown in a field that reads as a display and
// takes no typing, and the pane's caption.
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/SectionPages.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/SectionEditFixture.h"

#include <QLineEdit>
#include <QTest>

namespace zantest {
namespace {

using namespace zan;
using SectionPage = SectionEditFixture;

TEST_F(SectionPage, ThePageCarriesTheKindsNameAndShowsTheLengthItDoesNotRead) {
    struct Caso {
        int tipo, testoNome;
        bool griglia; // the kind has options in the demo range
    };
    const Caso casi[] = {
        {SezFiltroCella, 10290, true},
        {SezSilenziatore, 10390, false},
        {SezPlenum, 10350, true},
    };
    offer().IDMacchina = demo::kMacchina050;
    for (const Caso& c : casi)
        insert(c.tipo);
    frame->RecalcUnit();
    ASSERT_TRUE(inStep());
    CWorkspaceBar& pane = *frame->m_wndWorkspace;
    for (int i = 0; i < int(std::size(casi)); ++i) {
        const Caso& c = casi[i];
        SCOPED_TRACE(c.tipo);
        CBaseSect* s = offer().GetSezione(i);
        const QString nome = testoSchermo(c.testoNome);
        ASSERT_FALSE(nome.trimmed().isEmpty());
        CTabFormView* v = frame->m_arViews[size_t(i)];
        EXPECT_EQ(v->GetLabel(0), nome) << "the tab";
        auto* page = dynamic_cast<CPaginaGriglia*>(v->GetVista(0));
        ASSERT_NE(page, nullptr);

        auto* grid = qobject_cast<CSectionGrid*>(page->Control(1004));
        ASSERT_NE(grid, nullptr);
        if (c.griglia) {
            EXPECT_GT(grid->model().grid().rowCount(), 0);
            EXPECT_EQ(grid->GetTestoCella(0, 1), nome) << "the grid's caption";
        }

        auto* lunghezza = qobject_cast<QLineEdit*>(page->Control(1009));
        ASSERT_NE(lunghezza, nullptr);
        ASSERT_GT(s->GetLunghezza(), 0);
        EXPECT_EQ(lunghezza->text(), QString::number(s->GetLunghezza()));
        EXPECT_TRUE(lunghezza->isReadOnly());
        EXPECT_EQ(lunghezza->palette().color(QPalette::Base), lunghezza->palette().color(QPalette::Window))
            << "it reads as a display, not as an input";
        const int prima = s->GetLunghezza();
        QTest::keyClicks(lunghezza, QStringLiteral("99"));
        EXPECT_EQ(lunghezza->text(), QString::number(prima));
        frame->RecalcUnit();
        EXPECT_EQ(s->GetLunghezza(), prima) << "what is typed is not read back";

        SendMessage(msg::ShowSectionView, WParam(i), 0);
        EXPECT_TRUE(pane.windowTitle().startsWith(nome + QLatin1Char(' ')))
            << pane.windowTitle().toStdString();
        EXPECT_TRUE(pane.windowTitle().contains(QStringLiteral("%1 mm").arg(prima)))
            << pane.windowTitle().toStdString();
    }
}

} // namespace
} // namespace zantest
