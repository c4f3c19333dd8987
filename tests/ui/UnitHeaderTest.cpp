// The unit's summary in the dialog bar follows the unit: an option that
// makes a section longer makes the unit longer there at once.
#include "sections/framework/SectionGrid.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/ui/PaletteUnit.h"

namespace zantest {
namespace {

using namespace zan;

using UnitHeader = PaletteFrameFixture;

TEST_F(UnitHeader, AnOptionThatLengthensASectionLengthensTheUnitInTheSummary) {
    build({1088, 1096, 1155}); // steam humidifier, silencer, plenum
    const int at = indice(SezSilenziatore);
    ASSERT_GE(at, 0);
    CBaseSect* silenziatore = offer().GetSezione(at);
    frame->RecalcUnit();
    const QString prima = frame->DialogBarText(1160);
    const int lunghezzaPrima = silenziatore->GetLunghezza();
    ASSERT_TRUE(prima.endsWith(QStringLiteral("x%1 mm").arg(offer().GetLunghezzaUta())))
        << prima.toStdString();

    // The user picks the 1500 mm splitters in the silencer's page.
    auto* page = dynamic_cast<CBaseGrid*>(frame->m_arViews[size_t(at)]->GetVista(0));
    ASSERT_NE(page, nullptr);
    CSectionGridModel& m = page->GetGriglia()->model();
    const int row = m.TrovaRiga(83);
    ASSERT_GT(row, 0);
    page->GetGriglia()->SetValoreAccessorio(83, 226);
    m.OnSceltaLista(row, CSectionGridModel::ColValore);
    QApplication::processEvents();
    const int crescita = silenziatore->GetLunghezza() - lunghezzaPrima;
    ASSERT_GT(crescita, 0) << "the splitters make the silencer longer";

    const QString dopo = frame->DialogBarText(1160);
    EXPECT_NE(dopo, prima);
    EXPECT_TRUE(dopo.endsWith(QStringLiteral("x%1 mm").arg(offer().GetLunghezzaUta()))) << dopo.toStdString();
    EXPECT_EQ(offer().GetLunghezzaUta(), prima.section(u'x', 2).chopped(3).toInt() + crescita);
}

} // namespace
} // namespace zantest
