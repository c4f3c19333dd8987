// Each filter kind's page on a real filter of a unit built from the palette
// and sized by the wizard: the page shows the filter's values, a value
// chosen in its option grid goes into the filter and stays through the
// unit's recalculation and the check, and the filter keeps a laid-out bank
// and a drop (none for an invalid filter).
#include "foundation/config/BrandConfiguration.h"
#include "offer/Offer.h"
#include "sections/filters/Filtri.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/PaletteUnit.h"
#include "ui/views/MainFrame.h"
#include "ui/views/SectionPalette.h"

#include <QApplication>
#include <QDockWidget>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

namespace zantest {
namespace {

using namespace zan;

using FilterPages = PaletteFrameFixture;

TEST_F(FilterPages, EachKindsPageSetsItsRealFilter) {
    // The roll filter is offered by a brand that does not switch it off.
    ::theConfigNumbers[QStringLiteral("CHECKFILTROROTATIVO")] = 0;
    struct Caso {
        int tipo;
        int opzione, valore; // a value other than the kind's default
        bool valido;         // the demo unit takes the filter as it is
    };
    const Caso casi[] = {
        {SezFiltroCarbone, 17, 44, true}, // deeper carbon cells
        {SezFiltroCella, 1, 602, true},   // ePM10 50 % in place of coarse 60 %
        {SezFiltroTasca, 6, 494, true},   // F9 bags in place of F7
        {SezFiltroCellaTasca, 11, 753, true},
        {SezFiltroAssoluto, 13, 493, false}, // H14 in place of H13; it asks for an inspection section
        {SezFiltroRotativo, 19, 48, true},   // the provision only
    };
    build({1146, 1092, 1093, 1083, 1084, 1145, 1094});
    frame->OnCheckispez(0);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        const int at = indice(c.tipo);
        ASSERT_GE(at, 0);
        auto* filtro = dynamic_cast<CFiltri*>(offer().GetSezione(at));
        ASSERT_NE(filtro, nullptr) << "a real filter";
        auto* page = dynamic_cast<CBaseGrid*>(frame->m_arViews[size_t(at)]->GetVista(0));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->section, filtro);
        CSectionGridModel& m = page->GetGriglia()->model();
        const int row = m.TrovaRiga(c.opzione);
        ASSERT_GT(row, 0) << "the page shows option " << c.opzione;
        EXPECT_EQ(m.GetValoreCella(row, CSectionGridModel::ColValore),
                  filtro->GetValoreAccessorio(c.opzione));
        ASSERT_NE(filtro->GetValoreAccessorio(c.opzione), c.valore);
        EXPECT_EQ(filtro->IsValida(), c.valido) << filtro->IdMessaggio;
        offer().PreparaSezioni();
        const double perdita = filtro->GetPerditaCarico(0);

        page->GetGriglia()->SetValoreAccessorio(c.opzione, c.valore);
        m.OnSceltaLista(row, CSectionGridModel::ColValore);
        EXPECT_EQ(filtro->GetValoreAccessorio(c.opzione), c.valore);
        frame->RecalcUnit();
        // The unit's sections are brought into line as the price does it.
        offer().PreparaSezioni();
        EXPECT_EQ(m.GetValoreCella(row, CSectionGridModel::ColValore), c.valore)
            << "the page keeps the choice";
        EXPECT_EQ(filtro->IsValida(), c.valido) << filtro->IdMessaggio;
        const double dopo = filtro->GetPerditaCarico(0);
        EXPECT_TRUE(std::isfinite(dopo));
        if (c.valido) {
            EXPECT_GE(dopo, 0);
            // The roll filter's second choice is the provision only
            // (warning 47850): no bank, no drop.
            if (c.tipo != SezFiltroRotativo) {
                EXPECT_GT(filtro->AreaFiltrante, 0) << "the bank is laid out";
                EXPECT_GT(perdita, 0);
                EXPECT_GT(dopo, 0);
            }
        } else {
            EXPECT_EQ(dopo, -1) << "an invalid filter has no drop";
        }
        auto* lunghezza = qobject_cast<QLineEdit*>(page->Control(1009));
        ASSERT_NE(lunghezza, nullptr);
        EXPECT_EQ(lunghezza->text(), QString::number(filtro->Lunghezza));
    }
    EXPECT_TRUE(unscripted.isEmpty());
}

} // namespace
} // namespace zantest
