// A new unit with a plate exchanger built in the program's window: mixing
// box, panel filter, plate exchanger and supply fan from the palette, the
// size wizard at 5000 m3/h, then the exchanger chosen in its form and the
// fan in its page, as a user does it.
#include "offer/Offer.h"
#include "platform/grid/views/GridTableView.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/fans/VentilSelezione.h"
#include "sections/fans/views/VentilView.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/TabFormView.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/views/RecupSerrandeTab.h"
#include "sections/recovery/views/RecupStaticoView.h"
#include "tests/ui/PaletteUnit.h"
#include "ui/views/MainFrame.h"

#include <QApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>

#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// Palette buttons: mixing box, panel filter, plate exchanger, fan.
constexpr int kMiscela = 1089, kFiltro = 1092, kPiastra = 1097, kVentilatore = 1094;

class PlateUnitFrame : public PaletteFrameFixture {
public:
    CRecupStaticoSect* piastra() const {
        const int i = indice(SezRecuperatoreStatico);
        return i < 0 ? nullptr : dynamic_cast<CRecupStaticoSect*>(offer().GetSezione(i));
    }
    // The first page of the section's tabs, shown in the section pane.
    template <class Pagina> Pagina* pagina(int tipo) {
        const int i = indice(tipo);
        if (i < 0) return nullptr;
        SendMessage(msg::ShowSectionView, WParam(i), 0);
        QApplication::processEvents();
        if (size_t(i) >= frame->m_arViews.size() || !frame->m_arViews[size_t(i)]) return nullptr;
        return dynamic_cast<Pagina*>(frame->m_arViews[size_t(i)]->GetVista(0));
    }
    // The exchanger chosen in its form: the cheapest one the selection
    // applies. Side by side in the unit's passage the recirculation damper
    // under the pack leaves it no room: the unit has none.
    void scegliPiastra() {
        CRecupStaticoSect* p = piastra();
        ASSERT_NE(p, nullptr);
        auto* vista = pagina<CRecupStaticoView>(SezRecuperatoreStatico);
        ASSERT_NE(vista, nullptr);
        if (CSerrandeSect* r = p->GetSerranda(2))
            r->SetValoreAccessorio(opzserr::Ricircolo, opzserr::RicircoloNo);
        p->SetDimensioniMax(0);
        vista->OnCalcola();
        QApplication::processEvents();
        ASSERT_GE(p->POS, 0) << said().toStdString();
    }
    // The fan's "Seleziona", then a tick on the first row of its results.
    void scegliVentilatore() {
        auto* v = pagina<CVentilView>(SezVentilatore);
        ASSERT_NE(v, nullptr);
        v->Scorrimento()->ensureWidgetVisible(v->Control(ctlvent::Seleziona));
        QTest::mouseClick(qobject_cast<QPushButton*>(v->Control(ctlvent::Seleziona)), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_GE(v->Selezione()->griglia.rowCount(), 1) << said().toStdString();
        v->Scorrimento()->ensureWidgetVisible(v->Control(ctlvent::Risultati));
        grid::GridTableView* g = v->GrigliaRisultati();
        const QModelIndex i = g->gridModel()->index(0, 0);
        g->scrollTo(i);
        QStyleOptionViewItem opt;
        opt.initFrom(g);
        opt.rect = g->visualRect(i);
        opt.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
        opt.text = i.data().toString();
        const QRect box = g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &opt, g);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, box.center());
        QApplication::processEvents();
    }
    // What the dialog bar's size box reads for the unit as it is now.
    QString dimensioni() {
        COffer& o = offer();
        return QStringLiteral("%1x%2x%3 mm")
            .arg(o.GetLarghezzaUta())
            .arg(o.CalcAltezzaMacchina())
            .arg(o.CalcLunghezzaMacchina());
    }
};

// The chosen exchanger gives its section its length and height: the unit's
// sizes in the dialog bar follow at once. The fan chosen after it leaves the
// exchanger chosen and valid.
TEST_F(PlateUnitFrame, TheChosenExchangerSizesTheUnitAndTheFanLeavesItValid) {
    build({kMiscela, kFiltro, kPiastra, kVentilatore});
    CRecupStaticoSect* p = piastra();
    ASSERT_NE(p, nullptr);
    const int prima = p->GetLunghezza();

    scegliPiastra();
    ASSERT_TRUE(p->IsValida()) << said().toStdString();
    EXPECT_GT(p->GetLunghezza(), prima) << "the pack sets the section's length";
    const QString attese = dimensioni();
    EXPECT_EQ(frame->DialogBarText(1160).toStdString(), attese.toStdString());

    CVentMandata* f = fan();
    ASSERT_NE(f, nullptr);
    scegliVentilatore();
    ASSERT_TRUE(f->IsValida()) << said().toStdString();
    EXPECT_GE(p->POS, 0);
    EXPECT_TRUE(p->PressioniOk) << "pressure difference " << p->DiffPressioni << " over "
                                << p->Risultato.rDPAMMISSIBILE;
    EXPECT_TRUE(p->IsValida());
    EXPECT_EQ(frame->DialogBarText(1160).toStdString(), dimensioni().toStdString());
}

// The exchanger's damper page in a section pane lower than its three grids:
// each grid keeps the height of its rows (none is squeezed out of sight) and
// the page scrolls to the last one.
TEST_F(PlateUnitFrame, TheDamperPageScrollsRatherThanCuttingItsGrids) {
    build({kMiscela, kFiltro, kPiastra, kVentilatore});
    ASSERT_NE(pagina<CRecupStaticoView>(SezRecuperatoreStatico), nullptr);
    CTabFormView* schede = frame->m_arViews[size_t(indice(SezRecuperatoreStatico))];
    CRecupSerrandeTab* serrande = nullptr;
    for (int k = 0; k < schede->GetNumViste() && !serrande; ++k)
        if ((serrande = qobject_cast<CRecupSerrandeTab*>(schede->GetVista(k)))) schede->SetTabAttiva(k);
    ASSERT_NE(serrande, nullptr);
    // The walk's screen: the section pane under the unit view is some 320
    // pixels high.
    frame->resize(1600, 960);
    QApplication::processEvents();
    ASSERT_LT(serrande->height(), serrande->Griglia(1)->height() + serrande->Griglia(3)->height());
    // Each grid shows all its rows: the next one starts below it.
    for (int n = 1; n <= 3; ++n) {
        CSectionGrid* g = serrande->Griglia(n);
        int righe = g->horizontalHeader()->height();
        for (int r = 0; r < g->gridModel()->rowCount(); ++r)
            if (!g->isRowHidden(r)) righe += g->rowHeight(r);
        EXPECT_GE(g->height(), righe) << "grid " << n;
        if (n < 3) {
            EXPECT_GE(serrande->Griglia(n + 1)->y(), g->y() + g->height()) << "grid " << n << " cut";
        }
    }
    auto* scroll = serrande->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    scroll->ensureWidgetVisible(serrande->Griglia(3));
    QApplication::processEvents();
    EXPECT_TRUE(serrande->Griglia(3)->visibleRegion().boundingRect().height() >=
                serrande->Griglia(3)->height() - 1);
}

} // namespace
} // namespace zantest
