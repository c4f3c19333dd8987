// The rotary wheel in the started program's window, as a user goes: the
// palette's wheel, the size wizard (ZHA 100 at 5000 m3/h both ways), the
// wheel's tab view on its form with the damper page, the form's selection
// ticking the cheapest row and applying its wheel, the wheel's symbol in
// the unit view and the property pane's figures. A picture of the main
// window with the wheel goes to the folder ZAN_SCREENSHOTS names (run with
// QT_SCALE_FACTOR=1.5 for 144 dpi).
#include "offer/Offer.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/views/GridWndRec.h"
#include "sections/recovery/views/RecupRotativoView.h"
#include "sections/recovery/views/RecupSerrandeTab.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/SizeWizardScript.h"
#include "ui/views/MainFrame.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/ZanView.h"

#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// The program's component looks for the wheel library beside the program;
// the test binary runs from its own folder, so it is pointed at the staged one.
class RuotaFinestra : public zantest::ShownFrameFixture {
public:
    void SetUp() override {
        qputenv("ZAN_WENDRIX_LIBRARY", zantest::stage(QStringLiteral("libwendrix.so")).toUtf8());
        ShownFrameFixture::SetUp();
    }

    // The palette's wheel in a new unit, then the size wizard; the wheel.
    CRecupRotativoSect* ruotaDimensionata() {
        auto* palette = frame->m_wndWorkspace1->findChild<CSelSectionView*>();
        if (!palette) return nullptr;
        palette->OnInitialUpdate();
        QTest::mouseClick(palette->Button(1159), Qt::LeftButton);
        QApplication::processEvents();
        ScopedDialogScript script([](QDialog& d, const QString&) {
            return zantest::AnswerSizeWizard(d, QStringLiteral("5000"), 3);
        });
        QTest::mouseClick(palette->WizardButton(), Qt::LeftButton);
        QApplication::processEvents();
        const int n = offer().GetNumSezioni();
        return n > 0 ? dynamic_cast<CRecupRotativoSect*>(offer().GetSezione(n - 1)) : nullptr;
    }
    // The wheel's tab view shown; its form.
    CRecupRotativoView* forma(CTabFormView** tab = nullptr) {
        const int n = offer().GetNumSezioni();
        SendMessage(msg::ShowSectionView, WParam(n - 1), 0);
        QApplication::processEvents();
        CTabFormView* v = frame->m_arViews[size_t(n - 1)];
        if (tab) *tab = v;
        return v ? dynamic_cast<CRecupRotativoView*>(v->GetVista(0)) : nullptr;
    }
    void seleziona(CRecupRotativoView* p) {
        QTest::mouseClick(qobject_cast<QPushButton*>(p->Control(1045)), Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(RuotaFinestra, APaletteWheelOpensItsFormWhichSelectsAWheel) {
    CRecupRotativoSect* s = ruotaDimensionata();
    ASSERT_EQ(offer().IDMacchina, zantest::demo::kMacchina100) << said().toStdString();
    // The section factory makes the wheel once the kind registers type 23
    // from its folder; a build without that registration has no wheel to show.
    if (!s) GTEST_SKIP() << "the section factory makes no rotary wheel for type 23 in this build";
    CTabFormView* v = nullptr;
    CRecupRotativoView* p = forma(&v);
    ASSERT_NE(v, nullptr);
    // The wheel's form, its dampers and, with the controls companion, its controls page.
    ASSERT_EQ(v->GetNumViste(), s->Gemella ? 3 : 2);
    ASSERT_NE(p, nullptr) << "the exchanger page is the wheel's form";
    EXPECT_NE(dynamic_cast<CRecupSerrandeTab*>(v->GetVista(1)), nullptr);
    // "Seleziona": the rows cheapest first, the first ticked and its wheel applied.
    seleziona(p);
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    ASSERT_GT(g.rowCount(), 0) << said().toStdString();
    const std::vector<RigaGrigliaRotativo>& righe = s->Selezione().RigheGriglia();
    ASSERT_EQ(int(righe.size()), g.rowCount());
    for (size_t r = 1; r < righe.size(); ++r)
        EXPECT_LE(righe[r - 1].prezzo, righe[r].prezzo) << "row " << r + 1;
    EXPECT_EQ(g.value(1, CGXGridWndRec::kColSpunta), QStringLiteral("1")) << "the cheapest row is ticked";
    for (int r = 2; r <= g.rowCount(); ++r)
        EXPECT_EQ(g.value(r, CGXGridWndRec::kColSpunta), QStringLiteral("0")) << "row " << r;
    EXPECT_EQ(s->POSIZIONE, righe.front().candidato);
    EXPECT_FALSE(s->Risultato.rMODELLO.trimmed().isEmpty());
    EXPECT_TRUE(s->IsValida());
    const QString prima = s->Risultato.rMODELLO;
    // Again: the same wheel for the same duty, still ticked.
    seleziona(p);
    EXPECT_EQ(s->Risultato.rMODELLO, prima);
    EXPECT_EQ(p->GrigliaRisultati()->param().value(1, CGXGridWndRec::kColSpunta), QStringLiteral("1"));
    EXPECT_EQ(said().toStdString(), "") << "no box on a plain selection";

    const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        QApplication::processEvents();
        const QImage img = frame->grab().toImage();
        ASSERT_FALSE(img.isNull());
        img.save(QDir(folder).filePath(
            QStringLiteral("rotary-window-%1dpi.png").arg(qRound(96 * frame->devicePixelRatioF()))));
        if (auto* zv = frame->findChild<CZanView*>())
            zv->grab().save(QDir(folder).filePath(
                QStringLiteral("rotary-unit-%1dpi.png").arg(qRound(96 * frame->devicePixelRatioF()))));
    }
}

// The wheel alone (arrangement 449), selected: in the unit view its symbol
// spans the row and the upper deck above it, as wide as its picture makes it.
TEST_F(RuotaFinestra, TheWheelsSymbolSpansBothDecksOfTheUnitView) {
    CRecupRotativoSect* s = ruotaDimensionata();
    if (!s) GTEST_SKIP() << "the section factory makes no rotary wheel for type 23 in this build";
    CRecupRotativoView* p = forma();
    ASSERT_NE(p, nullptr);
    seleziona(p);
    ASSERT_EQ(s->GetValoreAccessorio(167), 449);
    auto* zv = frame->findChild<CZanView*>();
    ASSERT_NE(zv, nullptr);
    zv->viewport()->repaint();
    QApplication::processEvents();
    const QRect r = s->RettSimbolo.normalized();
    const double scala = ScreenDpi() / 96.0;
    // The row is 100 px high at 96 dpi and the upper deck 89 px above it.
    EXPECT_GE(r.height(), int(180 * scala)) << r.width() << " x " << r.height();
    EXPECT_GE(r.width(), int(80 * scala)) << r.width() << " x " << r.height();
    EXPECT_LE(r.width(), r.height()) << "the picture stands upright";
}

} // namespace
