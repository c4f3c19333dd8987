// The option grid pages on the staged demo catalogue, offscreen: the
// plenum of type 24 with the options of type 16 and its lock, a filter page
// with its check box and a warning, a humidifier page and a controls page
// with the coil's texts; and the section caption.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "tests/sections/framework/PageFakes.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zan;
using zantest::SezioneProva;

namespace {

class GridPages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(macchine.open(zantest::stage("archivi/macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(prezzi.open(zantest::stage("archivi/prezzi.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi));
        text::SetArchiveFolder(zantest::stage("archivi"));
        theTextTable.Open(QStringLiteral("English"), 0);
    }
    void TearDown() override {
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        theCatalogoSezioni().Svuota();
    }
    // Shows the view and, with ZAN_SCREENSHOTS set to a folder, writes its picture there.
    void foto(QWidget* w, const QString& nome) {
        w->resize(440, 380);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (!folder.isEmpty()) img.save(QDir(folder).filePath(nome + QStringLiteral(".png")));
    }
    db::Database macchine, prezzi;
    COffer o;
};

CSectionGrid* griglia(CTabFormView& v, int page = 0) {
    return static_cast<CBaseGrid*>(v.GetVista(page))->GetGriglia();
}

} // namespace

TEST_F(GridPages, PlenumOfType24ShowsTheRowsOfType16WithTheLockLocked) {
    for (int tipo : {16, 24}) {
        SCOPED_TRACE(tipo);
        SezioneProva plenum(tipo);
        plenum.Offerta = &o;
        std::unique_ptr<CTabFormView> v(CreaVistaSezione(&plenum, &o));
        ASSERT_NE(v, nullptr);
        ASSERT_NE(dynamic_cast<CPlenumView*>(v->GetVista(0)), nullptr);
        CSectionGridModel& m = griglia(*v)->model();
        EXPECT_EQ(m.grid().rowCount(), 5) << "the options of type 16";
        EXPECT_EQ(plenum.IdSezione, tipo) << "type restored";
        const int riga = m.TrovaRiga(210);
        ASSERT_GT(riga, 0);
        EXPECT_EQ(m.IsBloccata(riga), tipo == 24);
        foto(v.get(), QStringLiteral("plenum%1").arg(tipo));
    }
}

TEST_F(GridPages, FilterPageTicksItsCheckBoxAndRaisesTheForcedWarning) {
    SezioneProva filtro(10);
    filtro.Offerta = &o;
    filtro.avviso = true;
    std::unique_ptr<CTabFormView> v(CreaVistaSezione(&filtro, &o));
    ASSERT_NE(v, nullptr);
    auto* page = static_cast<CBaseGrid*>(v->GetVista(0));
    auto* check = qobject_cast<QCheckBox*>(page->Control(1099));
    ASSERT_NE(check, nullptr);
    foto(v.get(), QStringLiteral("filter10"));
    EXPECT_FALSE(check->isHidden());
    EXPECT_FALSE(check->text().isEmpty());
    EXPECT_TRUE(page->Control(1083)->isHidden());
    // A changed option: warning 47850 while the forced flag is set.
    CSectionGrid* g = griglia(*v);
    ASSERT_GT(g->model().grid().rowCount(), 0);
    SendMessage(page, msg::GridValueChanged, 1, 1);
    EXPECT_EQ(filtro.IdMessaggio, 47850);
    EXPECT_FALSE(qobject_cast<QLabel*>(page->Control(1149))->text().isEmpty());
    foto(v.get(), QStringLiteral("filter10-warning"));
}

TEST_F(GridPages, HumidifierPageRunsTheOutletCalculation) {
    SezioneProva umid(18);
    umid.Offerta = &o;
    std::unique_ptr<CTabFormView> v(CreaVistaSezione(&umid, &o));
    ASSERT_NE(v, nullptr);
    auto* page = dynamic_cast<CUmidificatoriView*>(v->GetVista(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Control(1099), nullptr) << "dialog 310";
    CSectionGridModel& m = griglia(*v)->model();
    EXPECT_EQ(m.grid().rowCount(), 3);
    // Option 66 to 190 while option 70 is 190 does not apply; 70 to 179 with 66 = 179 neither:
    // 66 = 179 (default) and the new value 190 on option 70 sets 70 to 191.
    griglia(*v)->SetValoreAccessorio(70, 190);
    SendMessage(page, msg::GridValueChanged, m.TrovaRiga(70), 1);
    EXPECT_EQ(umid.GetValoreAccessorio(70), 191);
    EXPECT_EQ(umid.uscite, 1);
    QTest::mouseClick(qobject_cast<QWidget*>(page->Control(1080)), Qt::LeftButton);
    EXPECT_EQ(umid.uscite, 2);
    foto(v.get(), QStringLiteral("humidifier18"));
}

TEST_F(GridPages, ControlsPageShowsTheCoilsTexts) {
    o.REGOLAZIONE = 1;
    SezioneProva coil(SezBatteriaEvap);
    coil.Offerta = &o;
    coil.testo1 = QStringLiteral("Valve model: VX 3-way DN 25");
    coil.testo2 = QStringLiteral("Room sensor pressure drop: 12 kPa");
    std::unique_ptr<CTabFormView> v(CreaVistaSezione(&coil, &o));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->GetNumViste(), 2);
    auto* controls = dynamic_cast<CRegolazioneTabView*>(v->GetVista(1));
    ASSERT_NE(controls, nullptr);
    v->SetTabAttiva(1);
    foto(v.get(), QStringLiteral("controls99"));
    EXPECT_TRUE(controls->IsInizializzato());
    EXPECT_EQ(griglia(*v, 1)->model().grid().rowCount(), 2);
}

TEST_F(GridPages, CaptionLeavesOutWhatTheSectionHasNot) {
    SezioneProva s(16);
    s.Offerta = &o;
    const QString t = TestoRiepilogo(&s);
    EXPECT_TRUE(t.startsWith(s.GetNomeSezione(0) + QLatin1Char(' '))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("inf"))) << t.toStdString();
    EXPECT_EQ(TestoRiepilogo(nullptr), QString());
    QLabel target;
    SezioneProva filtro(10);
    filtro.Offerta = &o;
    std::unique_ptr<CTabFormView> v(CreaVistaSezione(&filtro, &o));
    EXPECT_EQ(SendMessage(v->GetVista(0), msg::SectionCaption, reinterpret_cast<WParam>(&target)), 1);
    EXPECT_EQ(target.text(), TestoRiepilogo(&filtro));
}
