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
#include "sections/framework/views/SectionPages.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "tests/sections/framework/PageFakes.h"
#include "tests/sections/framework/views/StagedPagesFixture.h"
#include "tests/sections/framework/views/VistaRegistrata.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zan;
using zantest::SezioneProva;

namespace {

// Each test gets a fresh fixture and with it a new offer. The sections and views are locals of the
// test body, so they are gone before the offer they point to.
class GridPages : public zantest::StagedPagesFixture {
protected:
    void TearDown() override {
        // The strip folder is a static setting of the view class. Without this reset the folder
        // set by the picture test would still apply to views of later tests.
        CTabFormView::SetCartellaStrisce(QString());
        StagedPagesFixture::TearDown();
    }
    // Shows the view and, with ZAN_SCREENSHOTS set to a folder, writes its picture there.
    void foto(QWidget* w, const QString& nome, int altezza = 420) {
        w->resize(480, altezza);
        w->show();
        // A fatal assertion in a helper leaves the helper, not the test that called it, so the
        // caller goes on with its own checks after a failure here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        // The layouts follow changed texts (a warning of two lines) on their posted requests.
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        // Without the variable the view is still shown, grabbed and checked for an empty image;
        // just the file is left out. The tests therefore depend on the showing done here even when
        // nobody wants pictures.
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (!folder.isEmpty()) img.save(QDir(folder).filePath(nome + QStringLiteral(".png")));
    }
    COffer o;
};

// The cast is unchecked, so the page at this index must derive from CBaseGrid. Tests that care
// about the exact page class check it with a dynamic_cast first.
CSectionGrid* griglia(CTabFormView& v, int page = 0) {
    return static_cast<CBaseGrid*>(v.GetVista(page))->GetGriglia();
}

} // namespace

TEST_F(GridPages, PlenumOfType24ShowsTheRowsOfType16WithTheLockLocked) {
    for (int tipo : {16, 24}) {
        SCOPED_TRACE(tipo);
        SezioneProva plenum(tipo);
        plenum.Offerta = &o;
        // Declared after the section, so the view is destroyed first and its page does not outlive
        // the section it shows. The other tests keep the same order.
        std::unique_ptr<CTabFormView> v(zantest::VistaRegistrata(&plenum, &o));
        ASSERT_NE(v, nullptr);
        ASSERT_NE(dynamic_cast<CPlenumView*>(v->GetVista(0)), nullptr);
        CSectionGridModel& m = griglia(*v)->model();
        EXPECT_EQ(m.grid().rowCount(), 6) << "the options of type 16";
        // Type 24 shows the rows of type 16, but the section must still carry its own number once
        // the page is built.
        EXPECT_EQ(plenum.IdSezione, tipo) << "type restored";
        const int riga = m.TrovaRiga(210);
        // Row 0 is the caption of the grid, so an option that is present has a row of at least 1.
        ASSERT_GT(riga, 0);
        EXPECT_EQ(m.IsBloccata(riga), tipo == 24);
        foto(v.get(), QStringLiteral("plenum%1").arg(tipo));
    }
}

TEST_F(GridPages, FilterPageTicksItsCheckBoxAndRaisesTheForcedWarning) {
    SezioneProva filtro(10);
    filtro.Offerta = &o;
    filtro.avviso = true;
    std::unique_ptr<CTabFormView> v(zantest::VistaRegistrata(&filtro, &o));
    ASSERT_NE(v, nullptr);
    auto* page = static_cast<CBaseGrid*>(v->GetVista(0));
    auto* check = qobject_cast<QCheckBox*>(page->Control(1099));
    ASSERT_NE(check, nullptr);
    foto(v.get(), QStringLiteral("filter10"));
    // Read after foto has shown the view: a Qt child that nobody has shown or hidden explicitly
    // counts as hidden until its parent appears.
    EXPECT_FALSE(check->isHidden());
    EXPECT_FALSE(check->text().isEmpty());
    EXPECT_TRUE(page->Control(1083)->isHidden());
    // A changed option: warning 47850 while the forced flag is set.
    CSectionGrid* g = griglia(*v);
    ASSERT_GT(g->model().grid().rowCount(), 0);
    // The row goes in the first argument, here row 1, which is why the grid must have a row. The
    // page answers within the call, so the results can be read without running the event loop.
    SendMessage(page, msg::GridValueChanged, 1, 1);
    EXPECT_EQ(filtro.IdMessaggio, 47850);
    EXPECT_FALSE(qobject_cast<QLabel*>(page->Control(1149))->text().isEmpty());
    foto(v.get(), QStringLiteral("filter10-warning"));
}

TEST_F(GridPages, HumidifierPageRunsTheOutletCalculation) {
    SezioneProva umid(18);
    umid.Offerta = &o;
    std::unique_ptr<CTabFormView> v(zantest::VistaRegistrata(&umid, &o));
    ASSERT_NE(v, nullptr);
    // The dynamic_cast checks that the factory picked the humidifier's own page class for type 18
    // and not just some grid page.
    auto* page = dynamic_cast<CUmidificatoriView*>(v->GetVista(0));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Control(1099), nullptr) << "dialog 310";
    CSectionGridModel& m = griglia(*v)->model();
    // The water circuit, make-up water and separator (66, 70, 249), the pack
    // (118) and the separator material (68).
    EXPECT_EQ(m.grid().rowCount(), 5);
    // Option 66 to 190 while option 70 is 190 does not apply; 70 to 179 with 66 = 179 neither:
    // 66 = 179 (default) and the new value 190 on option 70 sets 70 to 191.
    griglia(*v)->SetValoreAccessorio(70, 190);
    // The value was put into the grid by code, so the message that tells the page about it is sent
    // by hand. Its handling turns the 190 into 191 and brings the count in uscite to 1.
    SendMessage(page, msg::GridValueChanged, m.TrovaRiga(70), 1);
    EXPECT_EQ(umid.GetValoreAccessorio(70), 191);
    EXPECT_EQ(umid.uscite, 1);
    // The button repeats the calculation with no option changed, so the count goes from 1 to 2.
    QTest::mouseClick(qobject_cast<QWidget*>(page->Control(1080)), Qt::LeftButton);
    EXPECT_EQ(umid.uscite, 2);
    foto(v.get(), QStringLiteral("humidifier18"));
}

TEST_F(GridPages, ControlsPageShowsTheCoilsTexts) {
    // Set before the view is built, so that its pages are created with the controls already in
    // place: the coil's page at index 0 and the controls page at index 1.
    o.REGOLAZIONE = 1;
    SezioneProva coil(SezBatteriaEvap);
    coil.Offerta = &o;
    coil.testo1 = QStringLiteral("Valve model: VX 3-way DN 25");
    coil.testo2 = QStringLiteral("Room sensor pressure drop: 12 kPa");
    std::unique_ptr<CTabFormView> v(zantest::VistaRegistrata(&coil, &o));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->GetNumViste(), 2);
    auto* controls = dynamic_cast<CRegolazioneTabView*>(v->GetVista(1));
    ASSERT_NE(controls, nullptr);
    v->SetTabAttiva(1);
    foto(v.get(), QStringLiteral("controls99"));
    EXPECT_TRUE(controls->IsInizializzato());
    EXPECT_EQ(griglia(*v, 1)->model().grid().rowCount(), 2);
    // The controls companion has no valid length: the edit stays empty, not "-1".
    EXPECT_EQ(coil.Gemella->GetLunghezza(), -1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(controls->Control(1009))->text(), QString());
}

TEST_F(GridPages, CaptionLeavesOutWhatTheSectionHasNot) {
    SezioneProva s(16);
    s.Offerta = &o;
    const QString t = TestoRiepilogo(&s);
    // The name is followed by a space even when no other part comes after it.
    EXPECT_TRUE(t.startsWith(s.GetNomeSezione(0) + QLatin1Char(' '))) << t.toStdString();
    EXPECT_FALSE(t.contains(QStringLiteral("inf"))) << t.toStdString();
    EXPECT_EQ(TestoRiepilogo(nullptr), QString());
    QLabel target;
    SezioneProva filtro(10);
    filtro.Offerta = &o;
    std::unique_ptr<CTabFormView> v(zantest::VistaRegistrata(&filtro, &o));
    // The label travels as a pointer inside the first argument, and the page writes the caption
    // into it. The return value of 1 says the message was handled; it is not the text.
    EXPECT_EQ(SendMessage(v->GetVista(0), msg::SectionCaption, reinterpret_cast<WParam>(&target)), 1);
    EXPECT_EQ(target.text(), TestoRiepilogo(&filtro));
}

// ---- Pictures of every page at 96 and 120 pixels per inch ----------------------------------------

namespace {

// A section as the unit gives it: a name, a valid length and its offer.
void dimensiona(SezioneProva& s, COffer& o, const QString& nome, int lunghezza) {
    // The section keeps a plain pointer to the offer, so the offer must outlive it. A length of 0
    // is passed for the sub-sections and the controls section.
    s.Offerta = &o;
    s.NomeSezione = nome;
    s.Valida = true;
    s.Lunghezza = lunghezza;
}

// An option grid page whose grid is set up for dpi.
template <class P> CTabFormView::CreaPagina pagina(int dpi) {
    // The resolution is captured by value because the returned function runs after this one has
    // ended. The grid gets it before the page joins the view, so the first layout already uses it.
    return [dpi]() -> CPaginaSezione* {
        auto* p = new P;
        p->GetGriglia()->SetPixelPerPollice(dpi);
        return p;
    };
}

// Adds a page of S as the main window does: section, type, initial update.
CPaginaSezione* aggiungiPagina(CTabFormView& v, CBaseSect* S, const QString& label,
                               const CTabFormView::CreaPagina& crea, COffer* o) {
    CPaginaSezione* p = v.AddVista(label, crea, o, label, false);
    if (!p) return nullptr;
    // Section and type go in before the initial update, so that the page finds them when it sets
    // itself up.
    p->section = S;
    p->tipoSezione = S->IdSezione;
    p->InviaInitialUpdate();
    return p;
}

// The rows of the page's grid are 20 high and its caption 40 at 96 pixels per
// inch, 21 and 43 at 120.
void altezzeRighe(CSectionGrid* g, int dpi) {
    ASSERT_NE(g, nullptr);
    ASSERT_GT(g->param().rowCount(), 0);
    // The sizes do not grow in proportion to the resolution: 20 times 120/96 would be 25, yet a
    // row is 21, and the caption is 43 and not 50. A resolution other than 96 is compared with the
    // figures for 120, so a third one needs its own numbers here.
    EXPECT_EQ(g->param().rowHeight(0), dpi == 96 ? 40 : 43) << dpi;
    EXPECT_EQ(g->param().rowHeight(1), dpi == 96 ? 20 : 21) << dpi;
    EXPECT_EQ(g->width(), dpi == 96 ? 401 : 437) << "fixed at its columns, not stretched";
}

} // namespace

TEST_F(GridPages, PicturesOfEveryPageAt96And120PixelsPerInch) {
    CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
    // The resolution is given to each grid by code, so both sets of pictures come from one run
    // whatever the screen has.
    for (int dpi : {96, 120}) {
        SCOPED_TRACE(dpi);
        const QString d = QString::number(dpi);
        o.REGOLAZIONE = 1;
        for (int tipo : {16, 24}) {
            SezioneProva plenum(tipo);
            dimensiona(plenum, o, QStringLiteral("Plenum"), 600);
            CTabFormView v;
            auto* p = static_cast<CPlenumView*>(
                aggiungiPagina(v, &plenum, plenum.NomeSezione, pagina<CPlenumView>(dpi), &o));
            altezzeRighe(p->GetGriglia(), dpi);
            EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1009))->text(), "600");
            foto(&v, QStringLiteral("page-plenum%1-%2").arg(tipo).arg(d));
        }
        {
            SezioneProva filtro(10);
            dimensiona(filtro, o, QStringLiteral("Bag filter"), 450);
            filtro.avviso = true;
            CTabFormView v;
            auto* p = static_cast<CBaseGrid*>(
                aggiungiPagina(v, &filtro, filtro.NomeSezione, pagina<CBaseGrid>(dpi), &o));
            altezzeRighe(p->GetGriglia(), dpi);
            // click() toggles the box and emits its signals as a user's click would. The
            // changed-option message follows separately, and that one is checked for the warning.
            qobject_cast<QCheckBox*>(p->Control(1099))->click();
            SendMessage(p, msg::GridValueChanged, 1, 1);
            EXPECT_EQ(filtro.IdMessaggio, 47850);
            foto(&v, QStringLiteral("page-filter10-") + d);
        }
        {
            SezioneProva umid(18);
            dimensiona(umid, o, QStringLiteral("Pack humidifier"), 900);
            CTabFormView v;
            auto* p = static_cast<CUmidificatoriView*>(
                aggiungiPagina(v, &umid, umid.NomeSezione, pagina<CUmidificatoriView>(dpi), &o));
            altezzeRighe(p->GetGriglia(), dpi);
            foto(&v, QStringLiteral("page-humidifier18-") + d);
        }
        {
            SezioneProva coil(SezBatteriaEvap);
            dimensiona(coil, o, QStringLiteral("Cooling coil"), 300);
            coil.testo1 = QStringLiteral("Valve model: VX 3-way DN 25");
            coil.testo2 = QStringLiteral("Room sensor pressure drop: 12 kPa");
            const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(coil.IdSezione);
            ASSERT_NE(cfg, nullptr);
            // The controls section below is built with this number as its type, so a coil type
            // without a controls section has to stop the test here.
            ASSERT_NE(cfg->IDSEZREGOLAZIONE, -1);
            CTabFormView v;
            // The coil's page goes in first just to take index 0, so that the controls page
            // becomes tab 1 as in the program's own view. Its grid is not set up for dpi and not
            // measured.
            aggiungiPagina(
                v, &coil, coil.NomeSezione, [] { return new CBaseGrid; }, &o);
            // The controls section points to the coil that owns it.
            SezioneProva regolazione(cfg->IDSEZREGOLAZIONE);
            dimensiona(regolazione, o, QStringLiteral("Controls"), 0);
            regolazione.proprietario = &coil;
            auto* p = static_cast<CRegolazioneTabView*>(aggiungiPagina(
                v, &regolazione, QStringLiteral("Controls"), pagina<CRegolazioneTabView>(dpi), &o));
            v.SetTabAttiva(1);
            altezzeRighe(p->GetGriglia(), dpi);
            EXPECT_FALSE(p->Control(1083)->isHidden());
            // The controls section has no text of its own here; the page has to fetch it from the
            // coil through proprietario.
            EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1083))->text(), coil.testo1);
            foto(&v, QStringLiteral("page-controls-") + d);
        }
        // The mixing boxes: 6 alone, 7 with its first sub-section, 8 with both, the
        // vertical execution on and the flows not adding up.
        for (int tipo : {6, 7, 8}) {
            // The mixing boxes get their own unit, so their flows and the vertical execution do
            // not touch the offer shared by the other pages.
            COffer u;
            u.Portata = 10000;
            u.Portatarip = 9000;
            u.MacchinaOnTop = true;
            u.EsecuzioneVerticale = true;
            // The first sub-section is of type 28 under a box of type 8, and of type 8 under a box
            // of type 7. For type 6 both f and s exist but stay unlinked.
            SezioneProva box(tipo), f(tipo == 8 ? 28 : 8), s(8);
            dimensiona(box, u, QStringLiteral("Mixing box"), 1200);
            dimensiona(f, u, QStringLiteral("Exhaust"), 0);
            dimensiona(s, u, QStringLiteral("Mixing"), 0);
            // With both sub-sections linked the flows give 2500 + 1000 + 4000 = 7500, which
            // matches neither the 10000 nor the 9000 of the unit.
            box.portata = 2500;
            f.portata = 1000;
            s.portata = 4000;
            if (tipo != 6) {
                // The link is set in both directions: the box leads to its pages' sections, and
                // madre leads back from a sub-section to the box.
                box.prima = &f;
                f.madre = &box;
            }
            if (tipo == 8) {
                box.seconda = &s;
                s.madre = &box;
            }
            CCameraMiscelaView v;
            // Must be set before InitialUpdate, which creates the pages through it. The view is
            // captured by reference, which holds because the function is stored in that same view.
            v.creaPagina = [&v, dpi]() -> CPaginaSezione* {
                auto* p = new CBaseGridRT;
                p->vistaTab = &v;
                p->GetGriglia()->SetPixelPerPollice(dpi);
                return p;
            };
            ASSERT_TRUE(v.InitialUpdate(&box, &u));
            // One page for the box and one for each linked sub-section.
            ASSERT_EQ(v.GetNumViste(), tipo == 6 ? 1 : tipo == 7 ? 2 : 3);
            v.resize(480, 520);
            v.show();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
            // Sent once, after the view is on screen and before the pictures, so each page is
            // photographed with its reaction to a recalculation.
            updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
            for (int i = 0; i < v.GetNumViste(); ++i) {
                // The picture is taken of the whole tab view, so the page has to be the active one
                // to appear in it.
                v.SetTabAttiva(i);
                auto* p = static_cast<CBaseGridRT*>(v.GetVista(i));
                altezzeRighe(p->GetGriglia(), dpi);
                foto(&v, QStringLiteral("page-mixing%1-page%2-%3").arg(tipo).arg(i + 1).arg(d), 520);
            }
            if (tipo == 8) {
                EXPECT_NE(box.TestoInfo.indexOf(QStringLiteral("6500")), -1) << box.TestoInfo.toStdString();
                EXPECT_FALSE(static_cast<CBaseGridRT*>(v.GetVista(0))->Control(1163)->isHidden());
            }
        }
    }
}
