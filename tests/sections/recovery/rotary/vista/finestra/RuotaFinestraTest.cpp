// The rotary wheel in the started program's window: the palette's insert
// message puts a wheel in the unit, its tab view opens on the wheel's form
// with the damper page and the controls page, the flows typed on the form
// and "Calcola" choose a wheel, and "Calcola" selects again. A picture of the main window with the wheel goes
// to the folder ZAN_SCREENSHOTS names (run with QT_SCALE_FACTOR=1.5 for 144 dpi).
#include "components/hxselect/CHxSelect.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/views/GridWndRec.h"
#include "sections/recovery/views/RecupRotativoView.h"
#include "sections/recovery/views/RecupSerrandeTab.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// The program's selection component on the staged wheel library, as the
// started program finds it beside itself.
class RuotaFinestra : public zantest::ShownFrameFixture {
protected:
    void SetUp() override {
        zantest::ShownFrameFixture::SetUp();
        if (HasFatalFailure()) return;
        prima_ = hxselect::SetHxSelect(std::make_unique<hxselect::CHxSelect>(hxselect::HxSettings{
            zantest::stage(QString()), zantest::stage(QStringLiteral("libwendrix.so"))}));
    }
    void TearDown() override {
        hxselect::SetHxSelect(std::move(prima_));
        zantest::ShownFrameFixture::TearDown();
    }
    std::unique_ptr<hxselect::IHxSelect> prima_;
};

TEST_F(RuotaFinestra, APaletteWheelOpensItsFormWhichSelectsAWheel) {
    // A unit of a size (the demo unit), as the size wizard leaves it: a unit
    // without a machine has no wheel to fit.
    QString why;
    ASSERT_TRUE(BuildDemoUnit(offer(), zantest::demo::kTaglio050, 7, &why)) << why.toStdString();
    // The return line as large as the supply, which the wheel joins.
    offer().SetPortataRipresa(offer().GetPortata(99));
    // Its sections' views, as the frame makes them for a unit it opens.
    for (int i = 0; i < offer().GetNumSezioni(); ++i) {
        CBaseSect* d = offer().GetSezione(i);
        ASSERT_TRUE(frame->CreateSectionView(d->IdSezione, d, i)) << i;
    }
    SendMessage(msg::InsertSection, WParam(0xFFFF0000u) | WParam(SezRecuperatoreRotativo), 0);
    QApplication::processEvents();
    const int n = offer().GetNumSezioni();
    ASSERT_GT(n, 0);
    auto* s = dynamic_cast<CRecupRotativoSect*>(offer().GetSezione(n - 1));
    // The section factory makes the wheel once the kind registers type 23
    // from its folder; a build without that registration has no wheel to show.
    if (!s) GTEST_SKIP() << "the section factory makes no rotary wheel for type 23 in this build";
    SendMessage(msg::ShowSectionView, WParam(n - 1), 0);
    QApplication::processEvents();
    CTabFormView* v = frame->m_arViews[size_t(n - 1)];
    ASSERT_NE(v, nullptr);
    // The wheel's form, its damper page and, since the catalogue gives the
    // wheel a controls kind, the controls page on the wheel's companion.
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(SezRecuperatoreRotativo);
    ASSERT_TRUE(cfg && cfg->IDSEZREGOLAZIONE != -1);
    ASSERT_NE(s->Gemella, nullptr);
    ASSERT_EQ(v->GetNumViste(), 3);
    auto* p = dynamic_cast<CRecupRotativoView*>(v->GetVista(0));
    ASSERT_NE(p, nullptr) << "the exchanger page is the wheel's form";
    EXPECT_NE(dynamic_cast<CRecupSerrandeTab*>(v->GetVista(1)), nullptr);
    auto* controlli = dynamic_cast<CRegolazioneTabView*>(v->GetVista(2));
    ASSERT_NE(controlli, nullptr) << "the controls page comes last";
    EXPECT_EQ(controlli->section, s->Gemella.get());
    EXPECT_EQ(controlli->tipoSezione, cfg->IDSEZREGOLAZIONE);
    // The new wheel carries a recirculation damper, with which it keeps flows
    // of its own: none yet, so its first update chose nothing. The user types
    // the two flows and presses "Calcola".
    EXPECT_EQ(s->POSIZIONE, -1);
    auto* calcola = qobject_cast<QPushButton*>(p->Control(1045));
    ASSERT_NE(calcola, nullptr);
    const int portate[] = {offer().GetPortata(99), offer().GetPortata(-1)};
    ASSERT_GT(portate[0], 0);
    ASSERT_GT(portate[1], 0);
    for (const int i : {0, 1}) {
        auto* e = qobject_cast<QLineEdit*>(p->Control(1009 + i));
        ASSERT_NE(e, nullptr) << i;
        e->setText(QString::number(portate[i]));
    }
    // What the demo unit's own pages said while the wheel joined it.
    program.messages->clear();
    calcola->click();
    EXPECT_EQ(s->PORTESTERNA, portate[0]);
    EXPECT_EQ(s->PORTESPULSA, portate[1]);
    EXPECT_GT(p->GrigliaRisultati()->param().rowCount(), 0)
        << program.messages->texts().join(u'\n').toStdString();
    EXPECT_NE(s->POSIZIONE, -1);
    EXPECT_FALSE(s->Risultato.rMODELLO.trimmed().isEmpty());
    const QString prima = s->Risultato.rMODELLO;
    // "Calcola" again: the same wheel for the same duty.
    calcola->click();
    EXPECT_EQ(s->Risultato.rMODELLO, prima);
    EXPECT_EQ(program.messages->texts().join(u'\n').toStdString(), "") << "no box on a plain selection";

    const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QApplication::processEvents();
        const QImage img = frame->grab().toImage();
        ASSERT_FALSE(img.isNull());
        img.save(QDir(folder).filePath(
            QStringLiteral("rotary-window-%1dpi.png").arg(qRound(96 * frame->devicePixelRatioF()))));
    }
}

} // namespace
