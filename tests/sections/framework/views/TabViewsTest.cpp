// The section tab views offscreen: switching and refusing tabs, the image
// strip, the mixing-box tab view with its pages, and the section-view factory.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionPages.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/framework/views/TabFormView.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/PageFakes.h"
#include "tests/sections/framework/views/VistaRegistrata.h"
#include "tests/support/TestSupport.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zan;
using zantest::GrigliaProva;
using zantest::SezioneProva;

namespace {

// A page that records the messages it gets, in one trace shared by the pages.
class PaginaTraccia : public CPaginaSezione {
public:
    // The trace is borrowed, not owned. Each test declares its list before the view, so the list
    // outlives the pages that write to it.
    PaginaTraccia(QStringList* traccia, QString nome, bool regolazione = false)
        : traccia_(traccia), nome_(std::move(nome)), regolazione_(regolazione) {}
    // One entry is the code, a blank and the page's name, such as "1144 box". The two parameters
    // are dropped and the base class is not called, so a traced page does nothing else on a
    // message.
    LResult OnMessage(unsigned code, WParam, LParam) override {
        traccia_->push_back(QStringLiteral("%1 %2").arg(code).arg(nome_));
        return 0;
    }
    // Set through the constructor's last argument. The tab view lets the user into a page that
    // answers true only when the unit's REGOLAZIONE allows it.
    bool IsPaginaRegolazione() const override { return regolazione_; }

private:
    QStringList* traccia_;
    QString nome_;
    bool regolazione_;
};

// The point is in the bar's own coordinates, as QTest::mouseClick on the bar expects.
QPoint centro(QTabBar* bar, int i) {
    return bar->tabRect(i).center();
}

// Gives each test the English texts and the folder of the tab strips. All three settings are
// global to the process, so they are undone after each test and none reaches the next one.
class TabViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder comes before Open, which is given only a language and no path. TearDown goes
        // the other way round: it closes the table first and clears the folder after.
        text::SetArchiveFolder(zantest::stage("archivi"));
        theTextTable.Open(QStringLiteral("English"), 0);
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
    }
    void TearDown() override {
        theTextTable.Close();
        text::SetArchiveFolder(QString());
        CTabFormView::SetCartellaStrisce(QString());
    }
};

} // namespace

TEST_F(TabViewFixture, SwitchingTabsSendsOneLeaveAndOneActivate) {
    COffer o;
    // With 0 the unit has no controls, so the third tab is refused until the test sets this to 1.
    o.REGOLAZIONE = 0;
    QStringList t;
    CTabFormView v;
    // Index -1 stands for the active page. Without pages there is none, hence null; once tabs
    // exist it gives the same page as index 0.
    EXPECT_EQ(v.GetVista(-1), nullptr);
    v.AddVista(
        "Box", [&] { return new PaginaTraccia(&t, "box"); }, &o, "Box", true);
    // The tooltip is 100 characters long on purpose: the view keeps 79 of them, which is checked
    // below.
    v.AddVista(
        "Check", [&] { return new PaginaTraccia(&t, "check"); }, &o, QString(100, 'x'), false);
    v.AddVista(
        "Controls", [&] { return new PaginaTraccia(&t, "controls", true); }, &o, "Controls", false);
    // A factory that returns null adds no tab. The view therefore stays at three pages, and index
    // 3 is out of range in the checks that follow.
    EXPECT_EQ(v.AddVista(
                  "None", [] { return nullptr; }, &o, "", false),
              nullptr);
    v.resize(400, 300);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
    // The last argument of AddVista decides this: true runs the page's initial update at once,
    // false leaves the page uninitialised even after the window is shown.
    EXPECT_TRUE(v.GetVista(0)->IsInizializzata());
    EXPECT_FALSE(v.GetVista(1)->IsInizializzata()) << "added without the initial update";
    EXPECT_EQ(v.GetVista(3), nullptr);
    EXPECT_EQ(v.GetVista(-1), v.GetVista(0));
    EXPECT_EQ(v.GetTooltip(1).size(), 79);
    // Adding the pages and showing the window is no tab change, so neither 1144 nor 1145 has been
    // sent.
    EXPECT_TRUE(t.isEmpty()) << t.join(", ").toStdString();

    // A user's switch sends 1144 to the page being left and then 1145 to the page entered. The
    // trace is shared by the pages so that this order can be checked.
    QTest::mouseClick(v.Barra(), Qt::LeftButton, {}, centro(v.Barra(), 1));
    EXPECT_EQ(v.GetTabAttiva(), 1);
    EXPECT_EQ(t, QStringList({"1144 box", "1145 check"}));

    // The controls tab of a unit without controls: refused, the page left still got 1144.
    t.clear();
    // The page left is told before the target is examined. A refused switch thus leaves a 1144
    // without a 1145, and the click and the arrow key each add one.
    QTest::mouseClick(v.Barra(), Qt::LeftButton, {}, centro(v.Barra(), 2));
    EXPECT_EQ(v.GetTabAttiva(), 1);
    QTest::keyClick(v.Barra(), Qt::Key_Right);
    EXPECT_EQ(v.GetTabAttiva(), 1);
    EXPECT_EQ(t, QStringList({"1144 check", "1144 check"}));

    t.clear();
    o.REGOLAZIONE = 1;
    // The same key press now gets through, because REGOLAZIONE is read at each attempt and not
    // when the tab is added.
    QTest::keyClick(v.Barra(), Qt::Key_Right);
    EXPECT_EQ(v.GetTabAttiva(), 2);
    EXPECT_EQ(t, QStringList({"1144 check", "1145 controls"}));

    // Clicking the active tab is no change; out-of-range indices do nothing.
    t.clear();
    QTest::mouseClick(v.Barra(), Qt::LeftButton, {}, centro(v.Barra(), 2));
    v.SetTabAttiva(3);
    v.SetTabAttiva(-2);
    EXPECT_EQ(v.GetTabAttiva(), 2);
    EXPECT_TRUE(t.isEmpty()) << t.join(", ").toStdString();
    // A change made by code sends only the 1145 to the new page. The controls page that is left
    // gets no 1144, unlike on a click or a key press.
    v.SetTabAttiva(0);
    EXPECT_EQ(t, QStringList({"1145 box"}));
}

TEST_F(TabViewFixture, SetupTabCutsTheStripIntoTabImages) {
    QStringList t;
    CTabFormView v;
    // The factory captures the loop variable by reference, so AddVista has to call it before it
    // returns. A view that kept the factory for later would read a name that is gone.
    for (const char* n : {"a", "b", "c"})
        v.AddVista(
            n, [&] { return new PaginaTraccia(&t, n); }, nullptr, n, false);
    EXPECT_TRUE(v.SetupTab(107, 16, QColor(0, 255, 0)));
    for (int i = 0; i < 3; ++i) {
        // Asking for 16 by 16 gives one tab's share of the strip. Its corner pixel has the key
        // colour in the strip, so it must come out with alpha 0.
        const QImage img = v.Barra()->tabIcon(i).pixmap(16, 16).toImage();
        ASSERT_FALSE(img.isNull()) << i;
        EXPECT_EQ(qAlpha(img.pixel(0, 0)), 0) << "the green key colour is transparent";
    }
    // No strip goes with this number, and SetupTab reports that by returning false.
    EXPECT_FALSE(v.SetupTab(9999, 16, QColor(0, 255, 0)));
}

// ---- Mixing boxes ---------------------------------------------------------------------------------

namespace {
// A type-8 box, its first (28) and second (8) sub-sections in a unit with
// supply 10000 and return 9000 m3/h.
struct Unita8 {
    // The three sections point to each other and to the offer inside the same object. A copy would
    // still point into the original, so the tests pass the struct by reference.
    Unita8() {
        o.Portata = 10000;
        o.Portatarip = 9000;
        o.MacchinaOnTop = true; // the unit has a return line: -1 reads its flow
        box.prima = &f;
        box.seconda = &s;
        f.madre = &box;
        s.madre = &box;
        for (SezioneProva* x : {&box, &f, &s})
            x->Offerta = &o;
        // These flows decide the later checks: fresh air is 9000 - 3000 = 6000 and exhaust is
        // 10000 - 4000 = 6000, so the unit starts balanced. The first sub-section's 1000 takes no
        // part in it.
        box.portata = 3000;
        s.portata = 4000;
        f.portata = 1000;
        box.Lunghezza = 1200;
    }
    // Declared before the sections, so it is destroyed after them; they hold pointers to it.
    COffer o;
    // The type comes first, then pairs of option and starting value. Option 41 starts at 93 in all
    // three sections, which makes a later move to 229 visible.
    SezioneProva box{8, {{36, 1}, {37, 1}, {38, 1}, {39, 1}, {41, 93}}};
    SezioneProva f{28, {{41, 93}, {43, 1}, {126, 1}}};
    SezioneProva s{8, {{36, 1}, {38, 1}, {39, 1}, {41, 93}}};
};

// A mixing-box page that notes the type its section carries at initial
// update and takes a scripted grid over its section.
class PaginaCamera : public CBaseGridRT {
public:
    void OnInitialUpdate() override {
        // The grid needs the section, which the page does not have yet when it is constructed, so
        // it is built here. The list joins the options of all three sections, so one page class
        // serves each of them.
        griglia_ = std::make_unique<GrigliaProva>(section, std::vector<int>{36, 37, 38, 39, 41, 43, 126});
        SetGriglia(griglia_.get());
        // Noted before the base class runs, so it is the type that the tab view gave the section
        // for this update.
        tipoIniziale = section->IdSezione;
        CBaseGridRT::OnInitialUpdate();
    }
    int tipoIniziale = 0;
    // The page owns the grid. SetGriglia receives only the bare pointer.
    std::unique_ptr<GrigliaProva> griglia_;
};

// The caller owns the view returned. The page factory must be in place before InitialUpdate, which
// creates the pages. It captures the view's address, so the view must stay where it is.
CCameraMiscelaView* vistaCamera(Unita8& u) {
    auto* v = new CCameraMiscelaView;
    v->creaPagina = [v]() -> CPaginaSezione* {
        auto* p = new PaginaCamera;
        p->vistaTab = v;
        return p;
    };
    return v;
}
} // namespace

TEST_F(TabViewFixture, MixingBoxType8ShowsThreePagesUnderTheirTypes) {
    Unita8 u;
    // Must be set before InitialUpdate, since the first page reads the flag there to tick its
    // check box.
    u.o.EsecuzioneVerticale = true;
    std::unique_ptr<CCameraMiscelaView> v(vistaCamera(u));
    QElapsedTimer timer;
    timer.start();
    ASSERT_TRUE(v->InitialUpdate(&u.box, &u.o));
    // Nanoseconds to microseconds. The time is only printed; no limit is checked, so a slow
    // machine does not fail the test.
    const qint64 us = timer.nsecsElapsed() / 1000;
    v->resize(440, 420);
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    std::cout << "type-8 mixing-box tab view with three pages: " << us << " us\n";
    ASSERT_EQ(v->GetNumViste(), 3);
    EXPECT_EQ(v->GetLabel(0), "Three-damper box");
    EXPECT_EQ(v->GetLabel(1), "Recirculation");
    EXPECT_EQ(v->GetLabel(2), "Mixing box");
    // The cast needs no check at run time because the factory above makes only PaginaCamera pages.
    auto* p1 = static_cast<PaginaCamera*>(v->GetVista(0));
    auto* p2 = static_cast<PaginaCamera*>(v->GetVista(1));
    auto* p3 = static_cast<PaginaCamera*>(v->GetVista(2));
    EXPECT_EQ(p1->tipoIniziale, 8);
    EXPECT_EQ(p2->tipoIniziale, 28);
    EXPECT_EQ(p3->tipoIniziale, 8);
    EXPECT_EQ(u.f.IdSezione, 28) << "types restored";
    EXPECT_EQ(p2->section, &u.f);
    EXPECT_EQ(p3->section, &u.s);
    EXPECT_FALSE(v->Barra()->tabIcon(0).isNull());

    // The unit's flag checks the box at initial update (page 3 is not there yet).
    auto* check = qobject_cast<QCheckBox*>(p1->Control(1163));
    ASSERT_NE(check, nullptr);
    EXPECT_FALSE(check->isHidden());
    EXPECT_TRUE(check->isChecked());
    EXPECT_TRUE(p2->Control(1163)->isHidden());
    EXPECT_EQ(u.box.GetValoreAccessorio(41), 229);
    EXPECT_EQ(u.s.GetValoreAccessorio(41), 93);
    // Switched off and on again: 41 moves on the first and the third page.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_FALSE(u.o.EsecuzioneVerticale);
    EXPECT_EQ(u.box.GetValoreAccessorio(41), 93);
    // The click lands 6 pixels from the left edge, on the box or its text. A QCheckBox wider than
    // its label ignores clicks in the empty part, where the centre may lie.
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_TRUE(u.o.EsecuzioneVerticale);
    EXPECT_EQ(u.box.GetValoreAccessorio(41), 229);
    // Now the third page exists, so its section follows too. The first sub-section keeps 93
    // throughout, although it also has option 41.
    EXPECT_EQ(u.s.GetValoreAccessorio(41), 229);
    EXPECT_EQ(u.f.GetValoreAccessorio(41), 93);
    QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(6, check->height() / 2));
    EXPECT_FALSE(u.o.EsecuzioneVerticale);
    EXPECT_EQ(u.box.GetValoreAccessorio(41), 93);
    EXPECT_EQ(u.s.GetValoreAccessorio(41), 93);

    EXPECT_EQ(qobject_cast<QLineEdit*>(p1->Control(1009))->text(), "1200");
    EXPECT_EQ(qobject_cast<QLabel*>(p1->Control(1083))->text(), "Air flow");

    // Typing a flow: taken when it is a number, kept and marked otherwise.
    auto* flow = qobject_cast<QLineEdit*>(p3->Control(1010));
    ASSERT_NE(flow, nullptr);
    flow->clear();
    QTest::keyClicks(flow, "5000");
    EXPECT_DOUBLE_EQ(u.s.portata, 5000);
    // The field now reads "5000x", which is no number: the section keeps the last good flow, 5000,
    // and the page is marked.
    QTest::keyClicks(flow, "x");
    EXPECT_DOUBLE_EQ(u.s.portata, 5000);
    EXPECT_TRUE(p3->IsPortataErrata());

    // The flow check after hint 4: A = 10000 - 5000 differs from R = 9000 - 3000.
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
    auto* label = qobject_cast<QLabel*>(p1->Control(1149));
    EXPECT_EQ(label->text(), "Exhaust flow 5000 differs from the fresh-air flow 6000");
    EXPECT_TRUE(p1->IsEvidenziato());
    // Back to 10000 - 4000 = 6000 against 9000 - 3000 = 6000. The flows agree, so the next hint
    // takes the warning away.
    flow->setText("4000");
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
    EXPECT_EQ(u.box.IdMessaggio, 0);
    EXPECT_EQ(label->text().trimmed(), "") << "warning id 0";
}

TEST_F(TabViewFixture, APageThatCannotBeCreatedStopsTheTabView) {
    ScopedRecordingNotifier notes;
    Unita8 u;
    CCameraMiscelaView v;
    int n = 0;
    // The first call gives a page and the second gives null. The page already added stays,
    // InitialUpdate returns false and the user is told once.
    v.creaPagina = [&]() -> CPaginaSezione* { return n++ == 0 ? new CBaseGridRT : nullptr; };
    EXPECT_FALSE(v.InitialUpdate(&u.box, &u.o));
    EXPECT_EQ(v.GetNumViste(), 1);
    EXPECT_EQ(notes->texts(), QStringList({"Unable to create tabview"}));
}

// The registry of the types' views: the framework's pages, the option grid
// page for a type without one, a kind's view over the framework's, one
// kind per type.
TEST_F(TabViewFixture, RegistryGivesEachTypeItsView) {
    // The program's shared registry is only read here. The registrations below go to a local one,
    // so other tests do not see them.
    const CRegistroViste& programma = CRegistroViste::Istanza();
    std::unique_ptr<CPaginaSezione> plenum(programma.CreaPagina(24));
    EXPECT_NE(dynamic_cast<CPlenumView*>(plenum.get()), nullptr);
    std::unique_ptr<CPaginaSezione> giunzione(programma.CreaPagina(25));
    EXPECT_NE(dynamic_cast<CBaseGrid*>(giunzione.get()), nullptr) << "no page of its own: the option grid";
    std::unique_ptr<CTabFormView> box(programma.CreaContenitore(7, nullptr));
    EXPECT_NE(dynamic_cast<CCameraMiscelaView*>(box.get()), nullptr);
    std::unique_ptr<CTabFormView> semplice(programma.CreaContenitore(25, nullptr));
    EXPECT_EQ(dynamic_cast<IContenitorePagine*>(semplice.get()), nullptr);

    CRegistroViste r;
    int fatte = 0;
    // The first member makes a container and the second a page; one of them is enough. The counter
    // shows that registering creates nothing and that CreaPagina calls the factory once.
    const VistaDelTipo propria{nullptr, [&] {
                                   ++fatte;
                                   return new CBaseGridRT;
                               }};
    // The framework's view and a kind's view for the same type are kept apart, so type 16 accepts
    // one of each and refuses only the second kind.
    EXPECT_TRUE(r.RegistraBase(16, {nullptr, [] { return new CPlenumView; }}));
    EXPECT_TRUE(r.Registra(16, propria));
    EXPECT_FALSE(r.Registra(16, propria)) << "one kind per type";
    EXPECT_FALSE(r.Registra(30, propria)) << "no such kind";
    EXPECT_FALSE(r.Registra(17, {})) << "neither container nor page";
    std::unique_ptr<CPaginaSezione> p(r.CreaPagina(16));
    EXPECT_NE(dynamic_cast<CBaseGridRT*>(p.get()), nullptr) << "the kind's over the framework's";
    EXPECT_EQ(fatte, 1);
    // The refused registration left no entry behind.
    EXPECT_EQ(r.Trova(17), nullptr);
}

TEST_F(TabViewFixture, RegisteredViewsOfAnySection) {
    Unita8 u;
    std::unique_ptr<CTabFormView> box(zantest::VistaRegistrata(&u.box, &u.o));
    ASSERT_NE(box, nullptr);
    // Building the view also enters it in the section. The section does not own it; the unique_ptr
    // does.
    EXPECT_EQ(u.box.Vista, box.get());
    EXPECT_EQ(box->GetNumViste(), 3);
    EXPECT_NE(dynamic_cast<CBaseGridRT*>(box->GetVista(0)), nullptr);

    SezioneProva plenum(16);
    std::unique_ptr<CTabFormView> v(zantest::VistaRegistrata(&plenum, &u.o));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(plenum.Vista, v.get());
    ASSERT_EQ(v->GetNumViste(), 1);
    EXPECT_EQ(v->GetVista(0)->section, &plenum);
    EXPECT_TRUE(v->GetVista(0)->IsInizializzata());
    // Without a section there is no view: the result is null and not an empty container.
    EXPECT_EQ(zantest::VistaRegistrata(nullptr, &u.o), nullptr);
}

// The pages as a sales engineer sees them: the type-8 tab view with a flow
// warning and the vertical execution on. With ZAN_SCREENSHOTS set to a
// folder the pictures are written there to be looked at.
TEST_F(TabViewFixture, ScreenshotsOfTheMixingBoxPages) {
    Unita8 u;
    u.o.EsecuzioneVerticale = true;
    // Upsets the balance so that the warning shows: 9000 - 2500 = 6500 against 10000 - 4000 =
    // 6000.
    u.box.portata = 2500;
    std::unique_ptr<CCameraMiscelaView> v(vistaCamera(u));
    ASSERT_TRUE(v->InitialUpdate(&u.box, &u.o));
    v->resize(440, 360);
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
    const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
    for (int i = 0; i < v->GetNumViste(); ++i) {
        // Each page has to be the active one when the view is grabbed, or the picture would show
        // another. The folder must exist already, since QImage::save does not create it.
        v->SetTabAttiva(i);
        const QImage img = v->grab().toImage();
        ASSERT_FALSE(img.isNull());
        if (!folder.isEmpty())
            img.save(QDir(folder).filePath(QStringLiteral("mixing8_page%1.png").arg(i + 1)));
    }
}

// A coil whose type has a controls companion gets the controls page; a unit
// without controls keeps its first page, and the labels 1083/1084 stay hidden.
TEST_F(TabViewFixture, FactoryAddsTheControlsPageOfACoilWithControls) {
    // Declared before the databases, so they are closed before the folder and its files are
    // deleted.
    QTemporaryDir dir;
    const QString m = QDir(dir.path()).filePath("macchine.mdb"), p = QDir(dir.path()).filePath("prezzi.mdb");
    // The scripts are listed with the schema first, because the seeds fill its tables.
    ASSERT_TRUE(zantest::buildDatabase(m, {"data/db/macchine.schema.sql", "data/db/macchine.seed.sql",
                                           "data/db/macchine-viste17.seed.sql"}));
    ASSERT_TRUE(zantest::buildDatabase(p, {"data/db/prezzi.schema.sql", "data/db/prezzi.seed.sql"}));
    db::Database macchine, prezzi;
    ASSERT_TRUE(macchine.open(m, db::Access::ReadOnly));
    ASSERT_TRUE(prezzi.open(p, db::Access::ReadOnly));
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi));

    COffer o;
    SezioneProva coil(SezBatteriaEvap);
    coil.Offerta = &o;
    std::unique_ptr<CTabFormView> v(zantest::VistaRegistrata(&coil, &o));
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->GetNumViste(), 2);
    // The test never sets the companion: building the view creates it. The coil owns it, and the
    // controls page works on it instead of on the coil.
    ASSERT_NE(coil.Gemella, nullptr);
    auto* controls = dynamic_cast<CRegolazioneTabView*>(v->GetVista(1));
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->section, coil.Gemella.get());
    EXPECT_EQ(v->GetLabel(1), "Controls");
    EXPECT_TRUE(controls->Control(1083)->isHidden());
    v->resize(440, 300);
    v->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(v.get()));
    QTest::mouseClick(v->Barra(), Qt::LeftButton, {}, v->Barra()->tabRect(1).center());
    EXPECT_EQ(v->GetTabAttiva(), 0) << "a unit without controls";
    o.REGOLAZIONE = 1;
    QTest::mouseClick(v->Barra(), Qt::LeftButton, {}, v->Barra()->tabRect(1).center());
    EXPECT_EQ(v->GetTabAttiva(), 1);
    // The catalogue is shared by the whole process, so it is emptied here for the tests that
    // follow.
    theCatalogoSezioni().Svuota();
}

// A box without sub-sections: one page, its label follows the deck change on hint 3.
TEST_F(TabViewFixture, SingleBoxLabelFollowsTheDeckChange) {
    COffer o;
    SezioneProva box(6);
    box.Offerta = &o;
    box.Posizione = 3;
    // The box at position 3 lies beyond the deck change at 2, which makes it "Return". Once the
    // change moves to 3, 3 is no longer beyond it and the label becomes "Supply".
    o.PosCambioPiano = 2;
    CCameraMiscelaView v;
    ASSERT_TRUE(v.InitialUpdate(&box, &o));
    ASSERT_EQ(v.GetNumViste(), 1);
    EXPECT_EQ(v.GetLabel(0), "Return");
    o.PosCambioPiano = 3;
    updateHints().UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
    EXPECT_EQ(v.GetLabel(0), "Supply") << "at most the deck-change index";
}

// The section pane asks the mixing-box tab view for its caption (1049): the box's, result 1.
TEST_F(TabViewFixture, MixingBoxTabViewWritesItsBoxsCaption) {
    COffer o;
    SezioneProva box(6);
    box.Offerta = &o;
    box.NomeSezione = QStringLiteral("Mixing box");
    box.Valida = true;
    box.Lunghezza = 490;
    CCameraMiscelaView v;
    ASSERT_TRUE(v.InitialUpdate(&box, &o));
    QLabel target;
    // The label to fill travels as a pointer in the first parameter. SendMessage returns after the
    // view has handled the message, so the text can be checked at once.
    EXPECT_EQ(SendMessage(&v, msg::SectionCaption, reinterpret_cast<WParam>(&target)), 1);
    EXPECT_EQ(target.text(), "Mixing box  Section length 490 mm");
}
