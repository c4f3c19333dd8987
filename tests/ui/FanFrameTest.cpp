// The fan in the window of the program's own start, as a new user meets it:
// the palette's fan drawn with its symbol and its state mark, dragged along
// the unit (the drag asks its move code), given a plenum in front by the
// check when its twin arrangement asks for one, its SFP in the property pane
// and its page still the option grid.
#include "casing/ErpData.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/views/VentilView.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/views/SectionPages.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/PaletteUnit.h"
#include "ui/views/MainFrame.h"
#include "ui/views/PropsPane.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/ZanView.h"

#include <QApplication>
#include <QDockWidget>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// Palette buttons: absolute filter, fan, plenum, inspection section.
constexpr int kAssoluto = 1084, kVentilatore = 1094, kPlenum = 1155, kIspezione = 1098;

class FanFrame : public PaletteFrameFixture {
public:
    std::vector<int> tipi() const {
        std::vector<int> t;
        for (const CBaseSect* s : offer().ListaSezioni)
            t.push_back(s->IdSezione);
        return t;
    }
    // The sections from the palette's buttons.
    void aggiungi(std::initializer_list<int> buttons) {
        ASSERT_NE(palette(), nullptr);
        for (int b : buttons)
            clicca(b);
    }
    // The size wizard (050).
    void dimensiona() {
        auto* palette = frame->m_wndWorkspace1->findChild<CSelSectionView*>();
        ASSERT_NE(palette, nullptr);
        ScopedDialogScript script(
            [](QDialog& d, const QString&) { return AnswerSizeWizard(d, QStringLiteral("5000"), 2); });
        QTest::mouseClick(palette->WizardButton(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(offer().IDMacchina, demo::kMacchina050) << said().toStdString();
    }
    QPoint centro(int index) const {
        const QRect r = offer().GetSezione(index)->RettSimbolo.normalized();
        return r.center() - QPoint(view()->horizontalScrollBar()->value(), 0);
    }
    void trascina(int da, int a) {
        CZanView* v = view();
        v->viewport()->repaint();
        const QPoint p = centro(da), q = centro(a);
        QTest::mousePress(v->viewport(), Qt::LeftButton, {}, p);
        QMouseEvent move(QEvent::MouseMove, q, v->viewport()->mapToGlobal(q), Qt::NoButton, Qt::LeftButton,
                         {});
        QCoreApplication::sendEvent(v->viewport(), &move);
        QTest::mouseRelease(v->viewport(), Qt::LeftButton, {}, q);
        QApplication::processEvents();
    }
    // The Ecodesign group's rows of the property pane, "name=value".
    QStringList righeErP() const {
        QStringList out;
        auto* pane = qobject_cast<CWorkspacePropsBar*>(frame->m_wndProps->widget());
        if (!pane) return out;
        QTreeWidget* list = pane->List();
        for (int g = 0; g < list->topLevelItemCount(); ++g) {
            const QTreeWidgetItem* group = list->topLevelItem(g);
            if (group->text(0) != theTextTable.Text(911079)) continue;
            for (int i = 0; i < group->childCount(); ++i)
                out << group->child(i)->text(0) + u'=' + group->child(i)->text(1);
        }
        return out;
    }
};

TEST_F(FanFrame, ThePalettesFanIsDrawnDraggedCheckedAndShowsItsSfp) {
    // The absolute filter has its inspection section in front (without it
    // the filter is not valid, and the fan's line has no drop to select for).
    aggiungi({kPlenum, kIspezione, kAssoluto, kVentilatore});
    CVentMandata* v = fan();
    ASSERT_NE(v, nullptr) << "the fan kind, not a base section";
    ASSERT_EQ(indice(SezVentilatore), 3) << ::testing::PrintToString(tipi());
    ASSERT_LT(size_t(indice(SezVentilatore)), frame->m_arViews.size());
    EXPECT_EQ(frame->m_arViews[size_t(indice(SezVentilatore))]->GetLabel(0), v->GetNomeSezione(0));

    // Drawn with its symbol; its state mark red until a fan is chosen (the
    // unit has no size yet), green once the size wizard's recalculation has
    // had the selection take one.
    QImage simbolo = grab(v->RettSimbolo.normalized());
    int disegnati = 0;
    for (int y = 0; y < simbolo.height(); ++y)
        for (int x = 0; x < simbolo.width(); ++x)
            disegnati += simbolo.pixelColor(x, y).lightness() < 200;
    EXPECT_GT(disegnati, 50) << "the fan's picture in its box";
    ASSERT_FALSE(v->IsValida());
    auto [verdi, rossi] = marca(*v);
    EXPECT_GT(rossi, 10);
    EXPECT_EQ(verdi, 0);
    dimensiona();
    ASSERT_EQ(fan(), v);
    ASSERT_TRUE(v->IsVentilatoreScelto()) << said().toStdString();
    ASSERT_TRUE(v->IsValida()) << said().toStdString();
    std::tie(verdi, rossi) = marca(*v);
    EXPECT_GT(verdi, 10) << "a chosen fan's mark";
    EXPECT_EQ(rossi, 0);

    // In line (one fan) it asks for no plenum in front; as twin fans side by
    // side it gets one from the check, and in line again it gives it back.
    frame->OnCheckispez(0);
    const std::vector<int> inLinea = tipi();
    ASSERT_NE(inLinea[size_t(indice(SezVentilatore)) - 1], SezPlenum) << ::testing::PrintToString(inLinea);
    v->SetValoreAccessorio(opzvent::Gemellare, 581);
    frame->OnCheckispez(0);
    ASSERT_GE(indice(SezVentilatore), 1);
    EXPECT_EQ(offer().GetSezione(indice(SezVentilatore) - 1)->IdSezione, SezPlenum) << "a plenum in front";
    const auto plenum = [](const std::vector<int>& t) {
        return std::count(t.begin(), t.end(), int(SezPlenum));
    };
    EXPECT_EQ(plenum(tipi()), plenum(inLinea) + 1) << ::testing::PrintToString(tipi());
    v->SetValoreAccessorio(opzvent::Gemellare, opzvent::UnVentilatore);
    frame->OnCheckispez(0);
    EXPECT_EQ(tipi(), inLinea);

    // A COMEFRI housed fan has move code 0 just before the unit's last
    // section, else 1: dragged before the filter (its outlet plenum follows
    // it), its code changes and the drag tells the fan views so.
    ASSERT_EQ(indice(SezVentilatore), offer().GetNumSezioni() - 2) << ::testing::PrintToString(tipi());
    EXPECT_EQ(v->GetMoveTest(), v->GetCodicePosizione());
    EXPECT_EQ(v->GetMoveTest(), 0);
    struct Hints : CHintObserver {
        int fan = 0;
        void OnUpdate(CHintObserver*, long h, CHintObj*) override { fan += h == hint::FanSectionsChanged; }
    } hints;
    {
        const Connection c = updateHints().attach(&hints);
        trascina(indice(SezVentilatore), 1);
    }
    ASSERT_EQ(indice(SezVentilatore), 1) << ::testing::PrintToString(tipi());
    ASSERT_EQ(tipi().back(), SezFiltroAssoluto);
    EXPECT_EQ(v->GetMoveTest(), 1);
    EXPECT_EQ(v->GetMoveTest(), v->GetCodicePosizione());
    EXPECT_GT(hints.fan, 0);

    // The property pane shows the unit's internal SFP, which the fan's input
    // power gives, as the model computes it. The filter kinds do not size
    // their banks yet: the reference filter is a bank of 2.5 m2.
    offer().CreaFiltroErP = [](int tipo) { return std::make_unique<BancoRiferimento>(tipo); };
    frame->RecalcUnit();
    ASSERT_TRUE(offer().IsSezioniCalcolate());
    offer().ECO = 1;
    frame->OnUpdateProperties();
    const double f7 = offer().GetPerditaFiltroMandataErP();
    ASSERT_GT(f7, 0);
    const double sfp = offer().CalcolaDatiErP(f7, 0);
    EXPECT_GT(offer().DatiErP[6], 0) << "the fan's input power";
    EXPECT_NEAR(sfp, f7 / offer().DatiErP[5], 1e-9);
    EXPECT_GT(sfp, 100);
    EXPECT_LT(sfp, 400);
    EXPECT_TRUE(
        righeErP().contains(theTextTable.Text(911147) + u'=' + QString::asprintf("%.2f W/(m³/s)", sfp)))
        << righeErP().join(u'\n').toStdString();

    // Its page is the fan selection.
    SendMessage(msg::ShowSectionView, WParam(indice(SezVentilatore)), 0);
    QApplication::processEvents();
    CTabFormView* pagina = frame->m_arViews[size_t(indice(SezVentilatore))];
    ASSERT_NE(pagina, nullptr);
    EXPECT_NE(dynamic_cast<CVentilView*>(pagina->GetVista(0)), nullptr);
    EXPECT_TRUE(unscripted.isEmpty()) << unscripted.join(u',').toStdString();
}

} // namespace
} // namespace zantest
