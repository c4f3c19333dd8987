// The rotary wheel in the started program's window: the palette's insert
// message puts a wheel in the unit, its tab view opens on the wheel's form
// with the damper page, the form's first selection chooses a wheel, and
// "Calcola" selects again. A picture of the main window with the wheel goes
// to the folder ZAN_SCREENSHOTS names (run with QT_SCALE_FACTOR=1.5 for 144 dpi).
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/views/GridWndRec.h"
#include "sections/recovery/views/RecupRotativoView.h"
#include "sections/recovery/views/RecupSerrandeTab.h"
#include "tests/ui/FrameFixture.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class RuotaFinestra : public zantest::ShownFrameFixture {};

TEST_F(RuotaFinestra, APaletteWheelOpensItsFormWhichSelectsAWheel) {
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
    ASSERT_EQ(v->GetNumViste(), 2);
    auto* p = dynamic_cast<CRecupRotativoView*>(v->GetVista(0));
    ASSERT_NE(p, nullptr) << "the exchanger page is the wheel's form";
    EXPECT_NE(dynamic_cast<CRecupSerrandeTab*>(v->GetVista(1)), nullptr);
    // A new wheel selected on its form's first update, through the program's component.
    EXPECT_GT(p->GrigliaRisultati()->param().rowCount(), 0)
        << program.messages->texts().join(u'\n').toStdString();
    EXPECT_NE(s->POSIZIONE, -1);
    EXPECT_FALSE(s->Risultato.rMODELLO.trimmed().isEmpty());
    const QString prima = s->Risultato.rMODELLO;
    // "Calcola" again: the same wheel for the same duty.
    qobject_cast<QPushButton*>(p->Control(1045))->click();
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
