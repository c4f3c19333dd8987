// The rotary wheel's form offscreen, as the exchanger page of the recovery
// tab view on a wheel in the demo unit, selecting through the program's own
// component on the staged libwendrix: its controls with their ids, texts and
// decimal modes, the first selection of a new section, the season boxes,
// the efficiency kind, the effective diameter, the Jov line's rows and
// diameter controls, the filter locks, hints 10 and 4 (a stored choice
// beyond the new list), option 169's notice applied by the controls page on
// a real companion, the result grid's yellow ErP rows on both sides of
// 11 November 2017 and its widths in the profile at 96 and 144 dpi.
// Pictures of the form after a selection and of its damper page go to the
// folder ZAN_SCREENSHOTS names.
#include "sections/recovery/views/RecupRotativoView.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/recovery/rotary/RecupRotativoSect.h"
#include "sections/recovery/views/GridWndRec.h"
#include "sections/recovery/views/RecupSerrandeTab.h"
#include "sections/recovery/views/RecupTabView.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace zan {
// Declared here by hand because no included header is used for it; the first test calls it to fill
// the program's own page registry.
void RegistraViste_recovery(CRegistroViste& registro);
} // namespace zan

using namespace zan;

namespace {

// Owns everything the form borrows: the profile, the selection component and the page registry.
// The wheel itself belongs to the offer, so tests hold it by plain pointer. A test that builds a
// second wheel drops the view first and then removes the section.
class VistaRotativo : public zantest::RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before building on a half-made fixture.
        if (HasFatalFailure()) return;
        // The archive folder is set before the text table is opened, so that the table is looked
        // for among the staged archives.
        text::SetArchiveFolder(zantest::stage("archivi"));
        ::theTextTable.Open(QStringLiteral("English"), 0);
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
        // The profile lives in this temporary folder, so a folder that could not be made stops the
        // test before a path is built from it.
        ASSERT_TRUE(cartella.isValid());
        profilo = std::make_unique<Profile>(cartella.filePath(QStringLiteral("Zan.ini")));
        // The view class keeps this pointer statically, shared by its instances. It has to be set
        // before a page is made and cleared before the profile goes.
        CRecupRotativoView::SetProfilo(profilo.get());
        hx = std::make_unique<hxselect::CHxSelect>(
            hxselect::HxSettings{zantest::stage(QString()), zantest::stage(QStringLiteral("libwendrix.so"))});
        // The handler answers 0 and does nothing else. The connection is kept in a member so that
        // it lasts as long as the fixture rather than ending with SetUp.
        ridisegni = messageBus().listen(msg::RefreshUnitView, [](unsigned, WParam, LParam) { return 0; });
    }
    // Undoes SetUp from the view outwards, because what it clears is global or static state that
    // the next test would inherit.
    void TearDown() override {
        // The view goes first: closing the form writes its column widths, which needs the profile
        // still set.
        vista.reset();
        CRecupRotativoView::SetProfilo(nullptr);
        ::theTextTable.Close();
        text::SetArchiveFolder(QString());
        CTabFormView::SetCartellaStrisce(QString());
        // The product line is global. The Jov test sets it to 2, and an assertion that leaves that
        // test early would otherwise pass the value on.
        SetLineaProdotto(1);
        RecuperatoreFixture::TearDown();
    }

    // A new wheel at the unit's third place, in the unit's section list.
    CRecupRotativoSect* ruota() {
        auto r = std::make_unique<CRecupRotativoSect>();
        CRecupRotativoSect* s = r.get();
        s->Offerta = &offer_;
        s->Posizione = 3;
        s->CaricaAccessoriCatalogo();
        // Index 2 is the third place, counted from 0, and matches RemoveSezione(2) in the tests
        // that build several wheels. Ownership moves to the offer here; s stays usable because the
        // object itself does not move.
        EXPECT_TRUE(offer_.InsertSezione(2, std::move(r)));
        // The insertion shifts the later sections, so all are numbered again from 1: index 2 gets
        // Posizione 3 and the section after it 4.
        for (int i = 0; i < offer_.GetNumSezioni(); ++i)
            offer_.GetSezione(i)->Posizione = i + 1;
        s->SetMacchina(offer_.IDMacchina);
        // The brand configuration's largest pressure drop (the tests load none).
        s->DPIMPOSTATA = 200;
        // Passes a plain pointer to the fixture's component, so the selections of this wheel run
        // on the staged library.
        s->Selezione().SetComponente(hx.get());
        return s;
    }
    // The section's tab view; its exchanger page made at `dpi` (0: the screen's).
    CRecupRotativoView* pagina(CRecupRotativoSect* s, int dpi = 96) {
        // A fresh registry for each page, so that a second call with another dpi does not find the
        // earlier factory.
        registro = CPagineScambiatore();
        // dpi is captured by value because the factory is stored and runs after this statement.
        // The scale is set inside the factory, before the tab view gets the page, since the column
        // widths depend on it.
        registro.Registra(SezRecuperatoreRotativo, [dpi]() -> CPaginaSezione* {
            auto* p = new CRecupRotativoView;
            p->GrigliaRisultati()->SetPixelPerPollice(dpi);
            return p;
        });
        vista = std::make_unique<CRecupTabView>();
        // Points the tab view at the fixture's registry, and must come before InitialUpdate for
        // the test's factory to be the one used.
        vista->pagine = &registro;
        vista->resize(900, 900);
        EXPECT_TRUE(vista->InitialUpdate(s, &offer_));
        // Page 0 is the exchanger page. The cast gives null if another kind of page was made,
        // which is why the tests assert on p before using it.
        return dynamic_cast<CRecupRotativoView*>(vista->GetVista(0));
    }
    // A missing id or a control of another class is reported with its id, but null is still
    // returned, and a caller that dereferences it at once will crash.
    template <class W> static W* ctl(CRecupRotativoView* p, int id) {
        W* w = qobject_cast<W*>(p->Control(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    // Picks the entry by its stored data, not its position. Qt does not emit activated for a
    // change made in code, so it is emitted by hand to reach the form as a user's choice would.
    // Data that is not in the list gives index -1, an empty choice.
    static void scegliDato(QComboBox* c, int dato) {
        c->setCurrentIndex(c->findData(dato));
        Q_EMIT c->activated(c->currentIndex());
    }
    // The user chooses a value in the option grid.
    static void scegli(CRecupRotativoView* p, int opzione, int v) {
        CSectionGridModel& m = p->GrigliaAccessori()->model();
        const int riga = m.TrovaRiga(opzione);
        // Row 0 is the header, so 0 means the option has no row. The assertion leaves this helper
        // only; the calling test goes on.
        ASSERT_GT(riga, 0) << opzione;
        // Three steps stand for one edit: the text goes into the cell, the row is applied, and the
        // form is told which row changed. Without the message the form would not react to the new
        // value.
        m.grid().SetValue(riga, CSectionGridModel::ColValore, QString::number(v));
        m.ApplicaRiga(riga, true);
        SendMessage(p, msg::GridValueChanged, WParam(riga), 1);
    }
    // An option without a row also reads as not locked.
    static bool bloccata(CRecupRotativoView* p, int opzione) {
        const CSectionGridModel& m = p->GrigliaAccessori()->model();
        const int riga = m.TrovaRiga(opzione);
        return riga > 0 && m.IsBloccata(riga);
    }
    // The row of the result grid that is ticked (0 none).
    static int rigaSpuntata(CRecupRotativoView* p) {
        // Column 1 holds the tick as the text "1". The search starts at row 1, below the header,
        // and returns the first ticked row, so 0 is free to mean none.
        const grid::GridParam& g = p->GrigliaRisultati()->param();
        for (int r = 1; r <= g.rowCount(); ++r)
            if (g.value(r, 1) == QLatin1String("1")) return r;
        return 0;
    }
    // Shows the widget, waits until it is on screen and grabs it. The picture must not be null
    // even when no folder is named; the variable decides only whether it is saved.
    void foto(QWidget* w, const QString& nome) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        // The name carries the scale: a pixel ratio of 1.5 gives 96 * 1.5 = 144, so "rotary-form"
        // is saved as rotary-form-144dpi.png.
        img.save(QDir(folder).filePath(
            QStringLiteral("%1-%2dpi.png").arg(nome).arg(qRound(96 * w->devicePixelRatioF()))));
    }

    // Members are destroyed in reverse order, so the view, declared after the folder, the profile,
    // the component and the registry, goes before what it uses.
    QTemporaryDir cartella;
    std::unique_ptr<Profile> profilo;
    std::unique_ptr<hxselect::CHxSelect> hx;
    CPagineScambiatore registro;
    std::unique_ptr<CRecupTabView> vista;
    Connection ridisegni;
};

TEST_F(VistaRotativo, TheTabViewShowsTheFormWhoseFirstSelectionChoosesTheCheapestWheel) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(vista->GetLabel(0), ::theTextTable.Text(10415));
    // The program's registry makes the same page for type 23.
    CRegistroViste viste;
    // Registering the views must also fill the shared page registry; without an entry for the
    // type, Trova gives null and the next assertion stops the test.
    RegistraViste_recovery(viste);
    const CPagineScambiatore::Crea* crea = CPagineScambiatore::Istanza().Trova(SezRecuperatoreRotativo);
    ASSERT_NE(crea, nullptr);
    std::unique_ptr<CPaginaSezione> altra((*crea)());
    EXPECT_NE(dynamic_cast<CRecupRotativoView*>(altra.get()), nullptr);

    // Texts, decimal modes and styles of the controls.
    EXPECT_EQ(ctl<QLabel>(p, 1069)->text(), ::theTextTable.Text(14580));
    EXPECT_EQ(ctl<QCheckBox>(p, 1190)->text(), ::theTextTable.Text(155590));
    EXPECT_EQ(ctl<QPushButton>(p, 1045)->text(), ::theTextTable.Text(10450));
    // The flow label and the model header in the wheel's own wording.
    EXPECT_EQ(ctl<QLabel>(p, 1072)->text(), QStringLiteral("Flow (m³/h)"));
    EXPECT_EQ(p->GrigliaRisultati()->param().value(0, 2), QStringLiteral("Model"));
    for (int id : {1011, 1012, 1013, 1016, 1490, 1491, 1492, 1493})
        EXPECT_TRUE(ctl<controls::CEditHNum>(p, id)->m_bAllowDecimal) << id;
    for (int id : {1009, 1010, 1017, 1032, 1383})
        EXPECT_FALSE(ctl<controls::CEditHNum>(p, id)->m_bAllowDecimal) << id;
    EXPECT_EQ(ctl<controls::CLabel>(p, 1069)->TextColor(), QColor(255, 255, 0));
    EXPECT_EQ(ctl<controls::CLabel>(p, 1063)->TextColor(), QColor(255, 0, 0));
    EXPECT_EQ(ctl<QComboBox>(p, 1265)->count(), 2);
    EXPECT_EQ(ctl<QComboBox>(p, 1268)->count(), 3);
    // The profile is new and empty here, so nothing grants internal use; the next test writes the
    // entries that show these controls.
    for (int id : {1382, 1383, 1384})
        EXPECT_TRUE(p->Control(id)->isHidden()) << "not for a user without internal use";

    // A new section: winter alone, the exhaust filter off and locked, the first selection applied.
    EXPECT_EQ(s->CALCOLOINVERNO, 1);
    EXPECT_EQ(s->CALCOLOESTATE, 0);
    EXPECT_EQ(s->GetValoreAccessorio(207), 576);
    EXPECT_TRUE(bloccata(p, 207));
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    ASSERT_GT(g.rowCount(), 0) << "the demo unit's wheels";
    EXPECT_EQ(rigaSpuntata(p), 1);
    // POSIZIONE is a candidate number, not a grid row. Column 8 carries that number, so the two
    // agree although the rows are sorted by price.
    EXPECT_EQ(s->POSIZIONE, g.value(1, 8).toInt());
    // -1 marks a wheel without a result; the hint 10 test sees it come back when the choice is
    // forgotten.
    EXPECT_NE(s->Risultato.rVALIDO, -1);
    EXPECT_EQ(ctl<QLineEdit>(p, 1009)->text().toDouble(), s->PORTESTERNA);
    // The cheapest first.
    for (int r = 2; r <= g.rowCount(); ++r)
        EXPECT_LE(s->Selezione().RigheGriglia()[size_t(r - 2)].prezzo,
                  s->Selezione().RigheGriglia()[size_t(r - 1)].prezzo);

    // Ticking another row sends 1042 with its candidate: the section takes it.
    if (g.rowCount() >= 2) {
        // Read before the tick, so that the expected number does not depend on what the tick does
        // to the grid.
        const int candidato = g.value(2, 8).toInt();
        EXPECT_TRUE(p->GrigliaRisultati()->OnClickedButtonRowCol(2, 1));
        EXPECT_EQ(s->POSIZIONE, candidato);
        EXPECT_EQ(rigaSpuntata(p), 2);
        EXPECT_EQ(p->GrigliaRisultati()->RigaSpuntata(), candidato);
        EXPECT_FALSE(p->GrigliaRisultati()->OnClickedButtonRowCol(1, 2)) << "another column changes nothing";
        EXPECT_EQ(s->POSIZIONE, candidato);
        // The user's tick on row 1's box takes the same road.
        grid::GridTableModel* m = p->GrigliaRisultati()->gridModel();
        // The Qt model leaves out the header row and column: index (0, 0) is grid row 1, column 1.
        EXPECT_TRUE(m->setData(m->index(0, 0), Qt::Checked, Qt::CheckStateRole));
        EXPECT_EQ(s->POSIZIONE, g.value(1, 8).toInt());
        EXPECT_EQ(rigaSpuntata(p), 1);
    }

    // Enter moves the focus to the following control.
    vista->show();
    // Keyboard focus needs a window that is really on screen, so the form is shown before Enter is
    // tried.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vista.get()));
    QWidget* e = p->Control(1009);
    e->setFocus();
    QApplication::processEvents();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), e);
    // The keypad's Enter as well.
    e = QApplication::focusWidget();
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_NE(QApplication::focusWidget(), e);
}

TEST_F(VistaRotativo, TheSeasonBoxesTheEfficiencyKindAndTheDiameterThroughTheirControls) {
    // Written before the page is made, so the form finds them as it is built. With these two
    // entries the diameter controls, hidden in the previous test, can be used below.
    profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 10);
    profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), 4);
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    auto* inverno = ctl<QCheckBox>(p, 1190);
    auto* estate = ctl<QCheckBox>(p, 1191);
    // Clearing "Inverno" while it is the ticked box: ticked again, no selection.
    s->Risultato.rMODELLO = QStringLiteral("marker");
    inverno->click();
    EXPECT_TRUE(inverno->isChecked());
    EXPECT_EQ(s->CALCOLOINVERNO, 1);
    EXPECT_EQ(s->Risultato.rMODELLO, QStringLiteral("marker"));
    // Ticking "Estate" clears "Inverno" and selects for summer.
    estate->click();
    // The two boxes exclude each other, and the section's two flags must follow them: after this
    // click summer is 1 and winter 0.
    EXPECT_FALSE(inverno->isChecked());
    EXPECT_EQ(s->CALCOLOESTATE, 1);
    EXPECT_EQ(s->CALCOLOINVERNO, 0);
    EXPECT_NE(s->Risultato.rMODELLO, QStringLiteral("marker"));
    EXPECT_TRUE(s->IsCalcoloEstate());

    // Kind 3 disables 1032 and forces 73, also after typing and leaving the field.
    auto* rendimento = ctl<controls::CEditHNum>(p, 1032);
    scegliDato(ctl<QComboBox>(p, 1268), 1);
    EXPECT_TRUE(rendimento->isEnabled());
    scegliDato(ctl<QComboBox>(p, 1268), 3);
    EXPECT_FALSE(rendimento->isEnabled());
    EXPECT_EQ(s->RENDIMENTO, 73);
    EXPECT_EQ(rendimento->text(), QStringLiteral("73"));
    // setText does not emit editingFinished, so leaving the field is played by hand. The 55 must
    // be thrown away in both the section and the edit, because kind 3 dictates 73.
    rendimento->setText(QStringLiteral("55"));
    Q_EMIT rendimento->editingFinished();
    EXPECT_EQ(s->RENDIMENTO, 73);
    EXPECT_EQ(rendimento->text(), QStringLiteral("73"));
    // An emptied edit stores 0 at once.
    scegliDato(ctl<QComboBox>(p, 1268), 1);
    rendimento->setFocus();
    rendimento->selectAll();
    // The key goes through the edit as real typing and no editingFinished is sent, so the 0 has to
    // be stored by the text change itself.
    QTest::keyClick(rendimento, Qt::Key_Delete);
    EXPECT_EQ(s->RENDIMENTO, 0);

    // The diameter controls for internal use; clearing the box stores and shows 0.
    auto* diametro = ctl<controls::CEditHNum>(p, 1383);
    auto* effettivo = ctl<QCheckBox>(p, 1384);
    EXPECT_FALSE(effettivo->isHidden());
    effettivo->click();
    EXPECT_EQ(s->DIAMEFF, 1);
    EXPECT_TRUE(diametro->isEnabled());
    // The 1500 is typed but not confirmed; clearing the box must discard it in the section as well
    // as on screen.
    diametro->setText(QStringLiteral("1500"));
    effettivo->click();
    EXPECT_EQ(s->DIAMEFF, 0);
    EXPECT_EQ(s->DIAMRUOTA, 0);
    EXPECT_EQ(diametro->text(), QStringLiteral("0"));
    EXPECT_FALSE(diametro->isEnabled());
}

TEST_F(VistaRotativo, ASeasonResetsTheUnitsPriceAfterItsSelectionAnOptionBefore) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    // The main window prices the unit again when the chosen wheel tells it.
    Connection finestra = messageBus().listen(msg::RefreshUnitView, [this](unsigned, WParam, LParam) {
        offer_.PREZZO_LISTINO = DoubleToCurrency(1234.0);
        return 1;
    });
    // A season resets the price after its selection and wipes the 1234 again; an option resets it
    // before, so the 1234 stays. "Estate" has to come first: "Inverno" starts ticked, and clicking
    // the ticked box selects nothing.
    struct Caso {
        const char* cosa;
        std::function<void()> fai;
        bool prezzo; // a price after the run
    } casi[] = {
        {"Estate", [p] { ctl<QCheckBox>(p, 1191)->click(); }, false},
        {"Inverno", [p] { ctl<QCheckBox>(p, 1190)->click(); }, false},
        {"option 171", [p] { scegli(p, 171, 458); }, true},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.cosa);
        // Both traces of the previous case are wiped: the empty price, and -1 as the choice, which
        // a selection that ran must have replaced.
        offer_.PREZZO_LISTINO = COleCurrency();
        s->POSIZIONE = -1;
        c.fai();
        ASSERT_NE(s->POSIZIONE, -1) << "the selection ran";
        EXPECT_EQ(offer_.HasPrezzo(), c.prezzo);
    }
}

TEST_F(VistaRotativo, TheJovLineShowsThreeOptionRowsAndTheDiameterByUserLevel) {
    // Two user levels on either side of the limit: at 2 the extra option rows and the diameter
    // controls are hidden, at 3 both are shown.
    struct Caso {
        int ff;
        bool diametro;
    } casi[] = {{2, false}, {3, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ff);
        // Line and level are set before the wheel and its page, so that both are made under them.
        SetLineaProdotto(2);
        profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), c.ff);
        CRecupRotativoSect* s = ruota();
        CRecupRotativoView* p = pagina(s);
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->Control(1265)->isHidden()) << "one maker in the Jov line";
        CSectionGrid* g = p->GrigliaAccessori();
        const int righe = g->param().rowCount();
        // With three rows or fewer there would be nothing to hide, and the loop below would prove
        // nothing.
        ASSERT_GT(righe, 3);
        // isRowHidden counts from 0 without the header: at level 2 rows 0, 1 and 2 stay visible
        // and row 3 onwards is hidden; at level 3 none is.
        for (int r = 0; r < righe; ++r)
            EXPECT_EQ(g->isRowHidden(r), c.ff <= 2 && r >= 3) << r;
        for (int id : {1382, 1383, 1384}) {
            EXPECT_EQ(!p->Control(id)->isHidden(), c.diametro) << id;
            if (c.diametro) {
                EXPECT_FALSE(p->Control(id)->isEnabled()) << id;
            }
        }
        // The view refers to the section, so it is dropped before the section is removed. The next
        // round then starts again with a free third place.
        vista.reset();
        offer_.RemoveSezione(2);
        SetLineaProdotto(1);
    }
}

TEST_F(VistaRotativo, NoFilterOnEitherSideLocksTheFilterOptionsUntilOneChangesAgain) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(s->GetValoreAccessorio(207), 576);
    // The exhaust side already has no filter (207 at 576), so choosing none here too leaves the
    // wheel without any filter, which is what locks the dependent options.
    scegli(p, 171, 551);
    // Each pair is an option and the value it must be forced to; 0 means that only the lock is
    // checked, as for 172.
    for (const auto& [o, v] : {std::pair{172, 0}, {174, 468}, {203, 564}}) {
        EXPECT_TRUE(bloccata(p, o)) << o;
        if (v) {
            EXPECT_EQ(s->GetValoreAccessorio(o), v) << o;
        }
    }
    // One side with a filter again is enough to release the locks.
    scegli(p, 171, 458);
    for (int o : {172, 174, 203})
        EXPECT_FALSE(bloccata(p, o)) << o;
}

TEST_F(VistaRotativo, TheArrangementTellsTheFormItselfWhereTheFansStand) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    ASSERT_TRUE(bloccata(p, 207)) << "a new wheel starts without its exhaust filter";
    // The demo unit has no return fan (nor any fan on the upper deck).
    for (int i = 0; i < offer_.GetNumSezioni(); ++i) {
        const CBaseSect* f = offer_.GetSezione(i);
        ASSERT_FALSE(f->IdSezione == SezVentilatore && (f->VentilatoreRipresa || f->OnTop)) << i;
    }
    // Stacked: the form's own hints 1112 and 1111 open both filter options again.
    scegli(p, 167, 539);
    EXPECT_FALSE(bloccata(p, 207));
    EXPECT_FALSE(bloccata(p, 171));
    // In line: the exhaust side reads "none"; with no return fan hint 1112
    // leaves the option open to be chosen.
    scegli(p, 167, 449);
    // The value goes back to 576 while the row stays open, unlike a new wheel, where the same
    // value comes with a lock.
    EXPECT_EQ(s->GetValoreAccessorio(207), 576);
    EXPECT_FALSE(bloccata(p, 207));
}

TEST_F(VistaRotativo, HintTenForgetsTheWheelAndSelectsAgainOnlyWithValueOne) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    ASSERT_GT(p->GrigliaRisultati()->param().rowCount(), 0);
    // The hint's object carries a number. With 2 the form empties its list and forgets the choice;
    // with 1 it also selects again.
    CHintObj altro(2);
    updateHints().UpdateAllViews(nullptr, hint::SizeWizardOptions, &altro);
    EXPECT_EQ(s->POSIZIONE, -1);
    EXPECT_EQ(s->Risultato.rVALIDO, -1);
    EXPECT_EQ(p->GrigliaRisultati()->param().rowCount(), 0);
    CHintObj uno(1);
    updateHints().UpdateAllViews(nullptr, hint::SizeWizardOptions, &uno);
    EXPECT_GT(p->GrigliaRisultati()->param().rowCount(), 0);
    EXPECT_EQ(rigaSpuntata(p), 1);
    EXPECT_NE(s->POSIZIONE, -1);
}

TEST_F(VistaRotativo, AStoredChoiceBeyondTheNewListFallsBackToTheFirstWheelWhileTheUnitLoads) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    ASSERT_GT(g.rowCount(), 0);
    // Stands for a choice saved when the list was longer; no candidate has this number, as the
    // fallback below shows.
    s->POSIZIONE = 999;
    // The two flags put the offer in the state of a load in progress, which the fallback needs.
    // The first is cleared once the hint has been handled.
    offer_.InCaricamento = true;
    offer_.SezioniCaricate = true;
    // The unit's load takes the choice back (also without windows), then tells the views.
    RiprendiSelezioneCaricata(*s);
    CHintObj ricalcolo(1);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &ricalcolo);
    offer_.InCaricamento = false;
    // The first candidate of the list, in whichever row the price put it.
    EXPECT_EQ(s->POSIZIONE, 0);
    // Candidate 0 need not be the cheapest, so its row is looked up by the tick instead of taken
    // as row 1.
    const int r = rigaSpuntata(p);
    ASSERT_GT(r, 0);
    EXPECT_EQ(g.value(r, 8).toInt(), 0);
    EXPECT_EQ(s->Risultato.rMODELLO, s->Selezione().Candidato(0)->rMODELLO);
}

TEST_F(VistaRotativo, TheDriveOptionReachesTheControlsPageOfARealCompanion) {
    // The shipped catalogue, whose wheel carries its controls companion.
    db::Database macchine, prezzi;
    const QDir archivi(zantest::stage("archivi"));
    ASSERT_TRUE(macchine.open(archivi.filePath("macchine.mdb"), db::Access::ReadOnly));
    ASSERT_TRUE(prezzi.open(archivi.filePath("prezzi.mdb"), db::Access::ReadOnly));
    // The catalogue is loaded before ruota so that the wheel and its companion are made from the
    // same data.
    ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi));
    const infoCfgSezione* cfg = theCatalogoSezioni().GetCfgSezione(SezRecuperatoreRotativo);
    ASSERT_NE(cfg, nullptr);
    // The id of the companion section handed to CreaGemella below; -1 would mean that the wheel
    // has none.
    ASSERT_NE(cfg->IDSEZREGOLAZIONE, -1);
    CRecupRotativoSect* s = ruota();
    s->CreaGemella(cfg->IDSEZREGOLAZIONE);
    ASSERT_TRUE(s->Gemella);
    CBaseSect* compagna = s->Gemella.get();
    compagna->Offerta = &offer_;
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    // The page is made without a tab view, so its section, its document and the initial update are
    // supplied by hand. It has to exist before the drive option changes, since it is what applies
    // the notice.
    CRegolazioneTabView regolazione;
    regolazione.section = compagna;
    regolazione.documento = &offer_;
    regolazione.InviaInitialUpdate();
    // 737 needs both the controls (1) and drive 455; taking away either one gives 736.
    struct Caso {
        int regolazione, valore, atteso;
    } casi[] = {{1, 455, 737}, {1, 454, 736}, {0, 455, 736}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "controls " << c.regolazione << ", drive " << c.valore);
        // Set before the option is chosen, because the choice is what triggers the notice.
        offer_.REGOLAZIONE = c.regolazione;
        scegli(p, 169, c.valore);
        EXPECT_EQ(compagna->GetValoreAccessorio(242), c.atteso);
    }
}

TEST_F(VistaRotativo, TheModelCellIsYellowBelowTheErPLimitOfTheDay) {
    // Set before the pages are made; without the Ecodesign flag no row would be yellow.
    offer_.ECO = 1;
    struct Caso {
        QDate oggi;
        double limite;
    } casi[] = {{QDate(2017, 11, 11), 73}, {QDate(2017, 11, 10), 67}};
    int gialle[2] = {0, 0};
    for (int k = 0; k < 2; ++k) {
        const Caso& c = casi[k];
        SCOPED_TRACE(c.oggi.toString(Qt::ISODate).toStdString());
        // The day is fixed before the page is made, since the rows are coloured against the limit
        // in force at that moment. The clock holds until the end of the round.
        ScopedFixedClock orologio(QDateTime(c.oggi, QTime(9, 0)));
        CRecupRotativoSect* s = ruota();
        CRecupRotativoView* p = pagina(s);
        ASSERT_NE(p, nullptr);
        const grid::GridParam& g = p->GrigliaRisultati()->param();
        ASSERT_GT(g.rowCount(), 0);
        for (int r = 1; r <= g.rowCount(); ++r) {
            // The value is rounded and then compared strictly: an efficiency of 70 is yellow
            // against 73 but not against 67, and exactly 73 stays uncoloured.
            const double eco = RoundTo(s->Selezione().RigheGriglia()[size_t(r - 1)].valori[20], 1);
            const bool gialla = g.composedStyle(r, 2).interior == QColor(255, 255, 0);
            EXPECT_EQ(gialla, eco < c.limite) << "row " << r << " eco " << eco;
            gialle[k] += gialla;
        }
        // The pictures are taken in the first round only; the second would overwrite them under
        // the same names.
        if (k == 0) {
            foto(vista.get(), QStringLiteral("rotary-form"));
            vista->SetTabAttiva(1);
            foto(vista.get(), QStringLiteral("rotary-dampers"));
        }
        vista.reset();
        offer_.RemoveSezione(2);
    }
    // Whatever lies below 67 also lies below 73, so with the same wheels the first count cannot be
    // the smaller.
    EXPECT_GE(gialle[0], gialle[1]) << "the 73 % limit colours at least the rows of the 67 % one";
}

TEST_F(VistaRotativo, TheResultGridsWidthsLiveInTheProfileAtEachScreensScale) {
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        // At 96 dpi the factor is 1 and the widths are 27, 50 and 124; at 144 it is 1.5, giving 41
        // (40.5 rounded up), 75 and 186.
        const double f = dpi / 96.0;
        // A file of its own for each scale, so that the first page finds no stored widths.
        // Replacing the profile destroys the old one, so the static pointer is renewed at once; no
        // view is open at this point.
        profilo = std::make_unique<Profile>(cartella.filePath(QStringLiteral("Zan%1.ini").arg(dpi)));
        CRecupRotativoView::SetProfilo(profilo.get());
        const QString sez = CRecupRotativoView::SezioneProfilo();
        CRecupRotativoSect* s = ruota();
        CRecupRotativoView* p = pagina(s, dpi);
        ASSERT_NE(p, nullptr);
        // No stored widths: 50 each, written with ZVER 1; the form's own widths over them.
        EXPECT_EQ(profilo->GetProfileInt(sez, QStringLiteral("ZVER"), 0), 1);
        EXPECT_EQ(profilo->GetProfileInt(sez, QStringLiteral("C4"), 0), qRound(50 * f));
        const grid::GridParam& g = p->GrigliaRisultati()->param();
        EXPECT_EQ(g.colWidth(1), qRound(27 * f));
        EXPECT_EQ(g.colWidth(2), qRound(124 * f));
        EXPECT_EQ(g.colWidth(20), qRound(50 * f));
        EXPECT_EQ(g.colWidth(4), qRound(50 * f));
        // Width 0 keeps a column out of sight but not empty: column 8 still supplies the candidate
        // numbers read in other tests.
        for (int c : {3, 8, 9})
            EXPECT_EQ(g.colWidth(c), 0) << c;
        for (int c : {6, 9, 13})
            EXPECT_TRUE(p->GrigliaRisultati()->IsColonnaNascosta(c)) << c;
        // Closing the form keeps the widths.
        vista.reset();
        EXPECT_EQ(profilo->GetProfileInt(sez, QStringLiteral("C2"), 0), qRound(124 * f));
        // The default of -1 tells a stored 0 from an entry that is missing.
        EXPECT_EQ(profilo->GetProfileInt(sez, QStringLiteral("C8"), -1), 0);
        // Stored widths come back as they are; column 11 never narrower than 50.
        profilo->WriteProfileInt(sez, QStringLiteral("C4"), 80);
        profilo->WriteProfileInt(sez, QStringLiteral("C11"), 40);
        p = pagina(s, dpi);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GrigliaRisultati()->param().colWidth(4), 80);
        EXPECT_EQ(p->GrigliaRisultati()->param().colWidth(11), qRound(50 * f));
        vista.reset();
        offer_.RemoveSezione(2);
    }
}

TEST_F(VistaRotativo, TheStackedLayoutSetsTheOuterDampersOnTheDamperPage) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    CRecupSerrandeTab* serrande = vista->PaginaSerrande();
    ASSERT_NE(serrande, nullptr);
    // Reads what the grid shows, not what the section stores; -99 stands for an option without a
    // row, which none of the expected values equals.
    auto mostrato = [serrande](int n, int opzione) {
        const CSectionGridModel& m = serrande->Griglia(n)->model();
        const int riga = m.TrovaRiga(opzione);
        return riga ? m.GetValoreCella(riga, CSectionGridModel::ColValore) : -99;
    };
    // The value is written straight into the section, past the option grid, so that the hint alone
    // has to bring the dampers into line.
    s->Accessori[167].valore = 539;
    updateHints().UpdateAllViews(nullptr, hint::DeckBeforeReturnSplit);
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(mostrato(n, 197), 541);
        EXPECT_EQ(mostrato(n, 157), 542);
        EXPECT_EQ(mostrato(n, 91), 243);
        EXPECT_EQ(mostrato(n, 92), 245);
        // The damper's own section is checked beside its grid, because a page could show a value
        // it had not stored.
        EXPECT_EQ(s->GetSerranda(n)->GetValoreAccessorio(197), 541);
        EXPECT_TRUE(s->GetSerranda(n)->OnTop);
    }
    // In line again: the dampers come back with their actuator.
    s->Accessori[167].valore = 449;
    updateHints().UpdateAllViews(nullptr, hint::DeckBeforeReturnSplit);
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(mostrato(n, 197), 540);
        EXPECT_EQ(mostrato(n, 157), 406);
        EXPECT_FALSE(s->GetSerranda(n)->OnTop);
    }
}

TEST_F(VistaRotativo, AMachineStepRecoloursTheRowsForTheEcodesignFlagWithoutSelectingAgain) {
    // A day well after the change of limit, so that 73 applies both to the colouring and to the
    // count made below.
    ScopedFixedClock orologio(QDateTime(QDate(2026, 12, 1), QTime(9, 0)));
    offer_.ECO = 0;
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    ASSERT_GT(g.rowCount(), 0);
    // Takes the grid by reference and counts anew on each call, so the same lambda serves before
    // and after the hint.
    auto gialle = [&g] {
        int n = 0;
        for (int r = 1; r <= g.rowCount(); ++r)
            n += g.composedStyle(r, 2).interior == QColor(255, 255, 0);
        return n;
    };
    EXPECT_EQ(gialle(), 0) << "no yellow without Ecodesign";
    // The expected number of yellow rows comes from the selection's own figures, and must be above
    // 0 or the later comparison would prove nothing.
    int sotto = 0;
    for (const RigaGrigliaRotativo& r : s->Selezione().RigheGriglia())
        sotto += RoundTo(r.valori[20], 1) < 73;
    ASSERT_GT(sotto, 0) << "the demo duty has wheels below the limit";
    offer_.ECO = 1;
    // Marks the step as one without a new machine; the form then colours the existing rows and
    // leaves the selection alone.
    s->MacchinaCambiata = false;
    s->Risultato.rMODELLO += QStringLiteral(" (chosen)"); // a new selection would overwrite it
    CHintObj passo(2);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &passo);
    EXPECT_EQ(gialle(), sotto);
    EXPECT_TRUE(s->Risultato.rMODELLO.endsWith(QStringLiteral(" (chosen)")));
    const auto* avvisi = qobject_cast<QLabel*>(p->Control(1063));
    ASSERT_NE(avvisi, nullptr);
    EXPECT_EQ(avvisi->text(), s->Selezione().TestoAvvisi());
}

TEST_F(VistaRotativo, TheUsersTickSurvivesARecolouringOfTheRows) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    ASSERT_GE(g.rowCount(), 2) << "the demo duty has several wheels";
    // Row 2 is used because row 1 is ticked by default: a recolouring that fell back to the
    // default would be noticed.
    const int candidato = g.value(2, 8).toInt();
    ASSERT_TRUE(p->GrigliaRisultati()->OnClickedButtonRowCol(2, 1));
    ASSERT_EQ(s->POSIZIONE, candidato);
    // A machine step without a new machine colours the rows again.
    s->MacchinaCambiata = false;
    CHintObj passo(2);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &passo);
    EXPECT_EQ(rigaSpuntata(p), 2);
    EXPECT_EQ(s->POSIZIONE, candidato);
}

TEST_F(VistaRotativo, AnotherMakerSelectsAgainForThatMaker) {
    CRecupRotativoSect* s = ruota();
    CRecupRotativoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(s->Ditta, 1);
    // The first field of the last input names the maker's rotor family, so it shows what the
    // component was really asked for and not just what the section stores.
    ASSERT_EQ(s->Selezione().UltimoIngresso()[0], hxselect::kRotoriOmbrivex);
    // 3 is the entry's data, which is also the number stored in Ditta, not its place in the list
    // of two.
    scegliDato(ctl<QComboBox>(p, 1265), 3);
    EXPECT_EQ(s->Ditta, 3);
    // The selection ran with the Hoval record.
    EXPECT_EQ(s->Selezione().UltimoIngresso()[0], hxselect::kRotoriHoval);
    EXPECT_NE(s->Selezione().Fine(), FineSelezione::ControlloFallito);
    // The box must still show the new maker afterwards, so the selection has not set it back.
    EXPECT_EQ(ctl<QComboBox>(p, 1265)->currentData().toInt(), 3);
}

} // namespace
