// The plate exchanger's form offscreen, as the exchanger page of the
// recovery tab view on a plate in the demo unit: its controls with their
// ids, texts, styles and decimal modes, the makers and the humidifier
// controls by variant and product line, the first values of a new section
// and of a loaded one, the season boxes, the efficiency rule and its edit,
// the usage combo, the maker combo and its option locks, the humidifier
// efficiency, option 86 refused on a unit with the installation flag, the
// filters of a tall exchanger, hints 5, 4 and 10, and the result grid's
// widths in the profile at 96 and 144 dpi. Pictures of the form, the
// adiabatic form and the damper page go to the folder ZAN_SCREENSHOTS names.
#include "sections/recovery/views/RecupStaticoView.h"
#include "components/hxselect/CHxSelect.h"
#include "foundation/controls/views/DAOCombo.h"
#include "foundation/controls/views/EditH.h"
#include "foundation/controls/views/Label.h"
#include "foundation/text/Language.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Clock.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/plate/RecupStaticoSect.h"
#include "sections/recovery/views/GridWndRec.h"
#include "sections/recovery/views/RecupSerrandeTab.h"
#include "sections/recovery/views/RecupTabView.h"
#include "tests/sections/recovery/RecuperatoreFixture.h"
#include "tests/sections/recovery/plate/selezione/SelezioneStaticoFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace zan {
// Declared here by hand, so the signature and the namespace must stay those of the definition; a
// difference shows up as an unresolved symbol when linking, not as a compile error.
void RegistraViste_recovery(CRegistroViste& registro);
} // namespace zan

using namespace zan;

namespace {

// The staged plate library registered in a class registry of a temporary
// folder, named by ZAN_CLASS_REGISTRY while the object lives.
class RegistroProvvisorio {
public:
    // The initialiser of variabile_ calls percorso(), which reads dir_, so dir_ has to be
    // constructed already. Members are built in the order they are declared, which makes the order
    // of the private fields below part of how this constructor works.
    RegistroProvvisorio() : variabile_("ZAN_CLASS_REGISTRY", percorso().toUtf8()) {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The child gets the registry's path explicitly in its own environment, so the tool
        // registers into the temporary file whatever the parent process had set before.
        env.insert(QStringLiteral("ZAN_CLASS_REGISTRY"), percorso());
        p.setProcessEnvironment(env);
        p.start(zantest::tool(QStringLiteral("hxsel")), {QStringLiteral("register")});
        // A failed start or a run longer than 60 seconds makes waitForFinished return false and
        // the rest is skipped; the exit code has a meaning only after a normal exit, hence the
        // order of the three conditions. A constructor cannot use a fatal assertion, so the
        // outcome is kept and SetUp asserts it.
        registrato_ = p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    }
    QString percorso() const { return dir_.filePath(QStringLiteral("Classes.reg")); }
    bool registrato() const { return registrato_; }

private:
    // Must stay ahead of variabile_: the path is built from this folder during construction, and
    // on destruction the variable goes first, so it does not outlive the folder it points into.
    QTemporaryDir dir_;
    zantest::ScopedEnvVar variabile_;
    bool registrato_ = false;
};

// A test puts a plate into the unit with piastra(), opens the form on it with pagina() and then
// works the controls by id. To go on with another section it resets vista first and then removes
// the section at index 2, because the form stands on that section.
class VistaStatico : public zantest::RecuperatoreFixture {
protected:
    void SetUp() override {
        RecuperatoreFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone; without this check
        // the staging below would run on a unit that was not built.
        if (HasFatalFailure()) return;
        text::SetArchiveFolder(zantest::stage("archivi"));
        ::theTextTable.Open(QStringLiteral("English"), 0);
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
        ASSERT_TRUE(cartella.isValid());
        profilo = std::make_unique<Profile>(cartella.filePath(QStringLiteral("Zan.ini")));
        // The view class receives a bare pointer to a profile the fixture owns. Whenever profilo
        // is replaced, SetProfilo has to be called again before a form is opened, and TearDown
        // clears the pointer.
        CRecupStaticoView::SetProfilo(profilo.get());
        registroClassi = std::make_unique<RegistroProvvisorio>();
        ASSERT_TRUE(registroClassi->registrato()) << "the staged plate library in a class registry";
        // The real selection component on the staged library, made after the registration has
        // proved good. Sections made without imposed sizes use it; the others use the scripted
        // finto.
        hx = std::make_unique<hxselect::CHxSelect>(
            hxselect::HxSettings{zantest::stage(QString()), zantest::stage(QStringLiteral("libostrel.so"))});
        // Counts the repaint requests sent over the message bus. A test compares the count before
        // and after an action, since the start of the form may already have raised it.
        ridisegni = messageBus().listen(msg::RefreshUnitView, [this](unsigned, WParam, LParam) {
            ++ridisegnate;
            return 0;
        });
    }
    void TearDown() override {
        // The form goes first: closing it writes the column widths to the profile, and it refers
        // to the section and to the page registry. Clearing the profile pointer or releasing the
        // component before this would take them from under a live form.
        vista.reset();
        hx.reset();
        registroClassi.reset();
        CRecupStaticoView::SetProfilo(nullptr);
        ::theTextTable.Close();
        text::SetArchiveFolder(QString());
        CTabFormView::SetCartellaStrisce(QString());
        // The product line is set outside the fixture and some tests switch it to 2; putting 1
        // back keeps the next test from starting in the wrong line.
        SetLineaProdotto(1);
        RecuperatoreFixture::TearDown();
    }

    // A new plate at the unit's third place, in the unit's section list.
    CRecupStaticoSect* piastra(bool adiabatico = false, bool misureImposte = false) {
        auto r = std::make_unique<CRecupStaticoSect>();
        // The bare pointer is taken before the move below hands the section to the unit. The
        // caller gets it for access and must not delete it; it ends with RemoveSezione or with the
        // unit.
        CRecupStaticoSect* s = r.get();
        if (adiabatico) s->SetAdiabatico();
        s->Offerta = &offer_;
        s->Posizione = 3;
        s->CaricaAccessoriCatalogo();
        EXPECT_TRUE(offer_.InsertSezione(2, std::move(r)));
        // Places count from 1 while the list counts from 0: the new plate at index 2 gets place 3,
        // and a section pushed back to index 3 gets place 4. Without the renumbering two sections
        // could carry the same place.
        for (int i = 0; i < offer_.GetNumSezioni(); ++i)
            offer_.GetSezione(i)->Posizione = i + 1;
        s->SetMacchina(offer_.IDMacchina);
        // The brand configuration's largest pressure drop (the tests load none).
        s->DPMAX = 200;
        // Imposed sizes: the small demo unit leaves the pack at most 600 mm
        // (100 mm beside its recirculation damper), which no series fits
        // for the unit's flow.
        if (misureImposte) {
            s->LATOEFFETTIVO = s->LENEFFETTIVA = 1;
            s->LATOMAX = 1200;
            s->LUNGHEZZAMAX = 2400;
            // Value 236 of option 89 is the pack without bypass, 237 the one with it; the choice
            // decides which of a side's two measures applies.
            s->Accessori[89].valore = 236;
        }
        // Imposed sizes go together with the scripted component, so a test that counts runs in
        // finto.ingressi must pass misureImposte as true; otherwise the real library runs and
        // finto records nothing. The cast gives both arms of the conditional one pointer type.
        s->Selezione().SetComponente(misureImposte ? static_cast<hxselect::IHxSelect*>(&finto) : hx.get());
        return s;
    }
    // The section's tab view; its exchanger page made at `dpi`.
    CRecupStaticoView* pagina(CRecupStaticoSect* s, int dpi = 96) {
        // Starts from an empty registry at each call, so the factory of an earlier call, with its
        // own dpi, cannot serve the new form.
        registro = CPagineScambiatore();
        // The factory captures dpi by value because it is kept in the registry as a callable of
        // its own. It returns a new page whose resolution is set before the page is handed over,
        // so the column widths are scaled with the right factor from their first use.
        registro.Registra(SezRecuperatoreStatico, [dpi]() -> CPaginaSezione* {
            auto* p = new CRecupStaticoView;
            p->GrigliaRisultati()->SetPixelPerPollice(dpi);
            return p;
        });
        vista = std::make_unique<CRecupTabView>();
        // Set before InitialUpdate, so the pages come from the fixture's registry and not from the
        // program's. The view keeps the address, so registro has to outlive vista, which the order
        // of the fields provides.
        vista->pagine = &registro;
        vista->resize(1040, 980);
        EXPECT_TRUE(vista->InitialUpdate(s, &offer_));
        // Page 0 is the exchanger and page 1 the dampers. The result is null when page 0 is of
        // another type, which is why the tests assert the pointer before they use it.
        return dynamic_cast<CRecupStaticoView*>(vista->GetVista(0));
    }
    template <class W> static W* ctl(CRecupStaticoView* p, int id) {
        W* w = qobject_cast<W*>(p->Control(id));
        // Records a missing control, or one of another type, under its id. The failure is not
        // fatal and the null pointer is still returned to the caller.
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    static void scegliDato(QComboBox* c, int dato) {
        c->setCurrentIndex(c->findData(dato));
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand; without it the form's handler would not run.
        Q_EMIT c->activated(c->currentIndex());
    }
    static void scegliIndice(QComboBox* c, int i) {
        c->setCurrentIndex(i);
        Q_EMIT c->activated(i);
    }
    // The user chooses a value in the option grid.
    static void scegli(CRecupStaticoView* p, int opzione, int v) {
        CSectionGridModel& m = p->GrigliaAccessori()->model();
        const int riga = m.TrovaRiga(opzione);
        // Row 0 holds the headers, so a found option has a row above 0. The assertion leaves this
        // helper alone; the calling test continues and meets the unchanged value in its next
        // check.
        ASSERT_GT(riga, 0) << opzione;
        m.grid().SetValue(riga, CSectionGridModel::ColValore, QString::number(v));
        // The steps follow an edit in the grid: the text goes into the cell, the model applies the
        // row to the section, and the message then tells the form, which may refuse the value or
        // set other options. Sending the message first would let the form judge the old value.
        m.ApplicaRiga(riga, true);
        SendMessage(p, msg::GridValueChanged, WParam(riga), 1);
    }
    static bool bloccata(CRecupStaticoView* p, int opzione) {
        const CSectionGridModel& m = p->GrigliaAccessori()->model();
        const int riga = m.TrovaRiga(opzione);
        // Also false for an option that has no row, so a negative check does not prove that the
        // option is in the grid.
        return riga > 0 && m.IsBloccata(riga);
    }
    void foto(QWidget* w, const QString& nome) {
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        // The picture is taken and checked in every run, so the form is really painted; the file
        // is written only when a folder is named.
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        QDir().mkpath(folder);
        // The name carries the effective resolution: at a device pixel ratio of 1 plate-form
        // becomes plate-form-96dpi.png, at 1.5 it becomes plate-form-144dpi.png, so runs at two
        // scales do not overwrite each other.
        img.save(QDir(folder).filePath(
            QStringLiteral("%1-%2dpi.png").arg(nome).arg(qRound(96 * w->devicePixelRatioF()))));
    }

    QTemporaryDir cartella;
    std::unique_ptr<Profile> profilo;
    std::unique_ptr<RegistroProvvisorio> registroClassi;
    // Four exchangers of the first maker, the dearest first; the second of
    // them, the cheapest, below the Ecodesign limits.
    zantest::PiastreScriptate finto = [] {
        zantest::PiastreScriptate f;
        f.conteggi = {4};
        // The prices are 4100, 2500, 3200 and 2900, so a list sorted by price reads PX 1000, PX
        // 1200, PX 1100, PX 0900. The order of the answer and the order of the grid differ on
        // purpose: a row number mistaken for a result index would show up.
        f.risultati = {{sposta(zantest::Piastra(1, 900, 1000, 4100, 1, 120, QStringLiteral("PX 0900")), 12),
                        sposta(zantest::Piastra(1, 1000, 1100, 2500, 1, 110, QStringLiteral("PX 1000")), -15),
                        sposta(zantest::Piastra(1, 1100, 1200, 3200, 1, 100, QStringLiteral("PX 1100")), 14),
                        sposta(zantest::Piastra(1, 1200, 1300, 2900, 1, 90, QStringLiteral("PX 1200")), 16)}};
        return f;
    }();
    // The efficiencies of a result moved by `punti` points.
    static zantest::RispostaPiastra sposta(zantest::RispostaPiastra r, double punti) {
        // The same shift is applied to the five figures together, so they stay consistent with one
        // another. The argument is a copy, so the scripted plate passed in is not changed.
        for (std::size_t k : {22u, 58u, 59u, 86u, 88u})
            r.out[k] += punti;
        return r;
    }
    std::unique_ptr<hxselect::CHxSelect> hx;
    CPagineScambiatore registro;
    // Declared after registro and the component, so it is destroyed before them even when TearDown
    // is not reached.
    std::unique_ptr<CRecupTabView> vista;
    Connection ridisegni;
    // Keeps the texts of the message boxes, so a test can look for a warning or prove that none
    // came; tests clear it just before the step they examine.
    ScopedRecordingNotifier scatole;
    int ridisegnate = 0;
};

TEST_F(VistaStatico, TheTabViewShowsThePlateFormWithItsControls) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra();
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(vista->GetLabel(0), ::theTextTable.Text(10410));
    EXPECT_EQ(vista->GetLabel(1), ::theTextTable.Text(15050));
    // The program's registry makes the same page for type 22.
    CRegistroViste viste;
    RegistraViste_recovery(viste);
    const CPagineScambiatore::Crea* crea = CPagineScambiatore::Istanza().Trova(SezRecuperatoreStatico);
    ASSERT_NE(crea, nullptr);
    // The factory returns a bare pointer whose owner is the caller, so the page is taken into a
    // unique_ptr at once.
    std::unique_ptr<CPaginaSezione> altra((*crea)());
    EXPECT_NE(dynamic_cast<CRecupStaticoView*>(altra.get()), nullptr);

    // Texts, decimal modes and styles of the controls.
    EXPECT_EQ(ctl<QLabel>(p, 1069)->text(), ::theTextTable.Text(10410));
    EXPECT_EQ(ctl<QLabel>(p, 1071)->text(), ::theTextTable.Text(14500));
    EXPECT_EQ(ctl<QLabel>(p, 1078)->text(), QStringLiteral("Supply pressure (Pa)"));
    EXPECT_EQ(ctl<QLabel>(p, 1076)->text(), QStringLiteral("Max. height (mm)"));
    EXPECT_EQ(ctl<QCheckBox>(p, 1496)->text(), QStringLiteral("Effective height"));
    EXPECT_EQ(ctl<QPushButton>(p, 1045)->text(), ::theTextTable.Text(10450));
    for (int id : {1011, 1012, 1019, 1020, 1490, 1491, 1492, 1493})
        EXPECT_TRUE(ctl<controls::CEditHNum>(p, id)->m_bAllowDecimal) << id;
    for (int id : {1009, 1010, 1017, 1032, 1497, 1262, 1263, 1261, 1260})
        EXPECT_FALSE(ctl<controls::CEditHNum>(p, id)->m_bAllowDecimal) << id;
    EXPECT_EQ(ctl<controls::CLabel>(p, 1069)->TextColor(), QColor(255, 255, 0));
    for (int id : {1063, 1256})
        EXPECT_EQ(ctl<controls::CLabel>(p, id)->TextColor(), QColor(255, 0, 0)) << id;
    // Combos: four usages, three makers in line 1, five efficiency rules.
    EXPECT_EQ(ctl<QComboBox>(p, 1255)->count(), 4);
    auto* ditta = ctl<QComboBox>(p, 1265);
    ASSERT_EQ(ditta->count(), 3);
    // The item data are the makers' numbers, which have a gap: the second item is maker 3 and the
    // third is maker 4. Index and number must not be exchanged.
    EXPECT_EQ(ditta->itemData(1).toInt(), 3);
    EXPECT_EQ(ditta->itemText(2), QStringLiteral("ERI"));
    auto* regole = ctl<QComboBox>(p, 1268);
    ASSERT_EQ(regole->count(), 5);
    EXPECT_EQ(regole->itemText(4), ::theTextTable.Text(18687));
    // The plain exchanger has no humidifier; the side block is for internal use.
    for (int id : {1497, 1545, 1466, 1296, 1160})
        EXPECT_TRUE(p->Control(id)->isHidden()) << id;
    for (int id : {1075, 1076, 1192, 1496, 1261, 1260, 1267, 1269, 1080})
        EXPECT_TRUE(p->Control(id)->isHidden()) << id;
    for (int id : {1015, 1026, 1018, 1021, 1022, 1013})
        EXPECT_TRUE(p->Control(id)->isHidden()) << id;
    // The selection button waits for the unit's first recalculation.
    EXPECT_FALSE(p->Control(1045)->isEnabled());
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
    EXPECT_TRUE(p->Control(1045)->isEnabled());

    // A new section: winter alone, rule 5 (the constructor's) with 73 % and
    // its edit disabled, the exhaust filter off and locked.
    EXPECT_EQ(s->CALCOLOINVERNO, 1);
    EXPECT_EQ(s->CALCOLOESTATE, 0);
    EXPECT_EQ(s->TIPOREND, 5);
    EXPECT_EQ(s->MINREND, 73);
    EXPECT_EQ(ctl<QLineEdit>(p, 1032)->text(), QStringLiteral("73"));
    EXPECT_FALSE(p->Control(1032)->isEnabled());
    EXPECT_EQ(s->GetValoreAccessorio(206), 572);
    EXPECT_TRUE(bloccata(p, 206));
    EXPECT_FALSE(s->ConFiltroRecEsp);
    EXPECT_EQ(s->GetValoreAccessorio(248), 757);
    EXPECT_TRUE(bloccata(p, 248));

    // Enter moves the focus to the following control.
    vista->show();
    // Keyboard focus needs a window that is really on the screen, so the test waits for the
    // exposure and then lets the pending events run before it sends the key.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(vista.get()));
    QWidget* e = p->Control(1009);
    e->setFocus();
    QApplication::processEvents();
    QTest::keyClick(e, Qt::Key_Return);
    EXPECT_NE(QApplication::focusWidget(), e);
}

TEST_F(VistaStatico, TheMakersAndTheHumidifierByVariantAndProductLine) {
    struct Caso {
        int linea;
        bool adiabatico;
        int makers;
        bool dittaVisibile, umidificatore;
        int tab;
    } casi[] = {
        {1, false, 3, true, false, 10410},
        {1, true, 3, true, true, 10409},
        {2, false, 2, true, false, 10410},
        {2, true, 1, false, true, 10409},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << "line " << c.linea << " adiabatic " << c.adiabatico);
        SetLineaProdotto(c.linea);
        CRecupStaticoSect* s = piastra(c.adiabatico);
        CRecupStaticoView* p = pagina(s);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(vista->GetLabel(0), ::theTextTable.Text(c.tab));
        EXPECT_EQ(ctl<QComboBox>(p, 1265)->count(), c.makers);
        EXPECT_EQ(!p->Control(1265)->isHidden(), c.dittaVisibile);
        for (int id : {1497, 1545, 1466, 1296, 1160})
            EXPECT_EQ(!p->Control(id)->isHidden(), c.umidificatore) << id;
        if (c.adiabatico) {
            EXPECT_EQ(s->GetValoreAccessorio(87), 233);
            // The adiabatic variant depends on option 87 standing at 233, so the value is both set
            // and locked against a change in the grid.
            EXPECT_TRUE(bloccata(p, 87));
        }
        // The form is closed before its section is removed, since it was opened on it. Index 2 is
        // the third place, where the next piastra() inserts again.
        vista.reset();
        offer_.RemoveSezione(2);
    }
}

TEST_F(VistaStatico, TheSecondProductLineShowsTheSidesDisabledWithoutTheirComboAndHidesTheOptionsByLevel) {
    struct Caso {
        int ff;
        bool lati, accessori;
    } casi[] = {{2, false, false}, {3, true, true}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ff);
        SetLineaProdotto(2);
        // Written before the form is opened, so the new form starts with this level. At 2 the
        // sides, the usage combo and the option rows are hidden, at 3 they appear.
        profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), c.ff);
        CRecupStaticoSect* s = piastra();
        CRecupStaticoView* p = pagina(s);
        ASSERT_NE(p, nullptr);
        for (int id : {1075, 1076, 1192, 1496, 1261, 1260})
            EXPECT_EQ(!p->Control(id)->isHidden(), c.lati) << id;
        // Disabled in both cases, also where they are visible: in this product line the sides are
        // shown for information.
        for (int id : {1261, 1260, 1192, 1496})
            EXPECT_FALSE(p->Control(id)->isEnabled()) << id;
        for (int id : {1269, 1080})
            EXPECT_TRUE(p->Control(id)->isHidden()) << id;
        EXPECT_GT(ctl<QComboBox>(p, 1269)->count(), 0) << "the list is loaded all the same";
        EXPECT_EQ(!p->Control(1255)->isHidden(), c.accessori);
        CSectionGrid* g = p->GrigliaAccessori();
        int mostrate = 0;
        for (int r = 0; r < g->param().rowCount(); ++r)
            mostrate += !g->isRowHidden(r);
        EXPECT_EQ(mostrate > 0, c.accessori);
        vista.reset();
        offer_.RemoveSezione(2);
    }
}

TEST_F(VistaStatico, ANewFormStartsFromTheEcodesignLimitALoadedOneKeepsItsOwn) {
    struct Caso {
        int eco;
        QDate oggi;
        double atteso;
    } casi[] = {{0, QDate(2025, 3, 1), 50}, {1, QDate(2017, 11, 10), 67}, {1, QDate(2025, 3, 1), 80}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message()
                     << "eco " << c.eco << " " << c.oggi.toString(Qt::ISODate).toStdString());
        // The limit depends on the day, so the clock is fixed before the form is opened: with
        // ecodesign on, 10 November 2017 gives 67 and 1 March 2025 gives 80; with it off the form
        // starts from 50 on that same March day.
        ScopedFixedClock orologio(QDateTime(c.oggi, QTime(9, 0)));
        offer_.ECO = c.eco;
        CRecupStaticoSect* s = piastra();
        // Rule 2 leaves the efficiency free, where the constructor's rule 5 would force 73. The 12
        // matches none of the expected limits, so the check proves that the form replaced it.
        s->TIPOREND = 2;
        s->MINREND = 12;
        CRecupStaticoView* p = pagina(s);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(s->MINREND, c.atteso);
        EXPECT_EQ(ctl<QLineEdit>(p, 1032)->text(), QString::number(c.atteso));
        vista.reset();
        offer_.RemoveSezione(2);
    }
    // Rule 5 shows 73 with the edit disabled.
    offer_.ECO = 1;
    CRecupStaticoSect* s = piastra();
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(s->TIPOREND, 5);
    EXPECT_EQ(s->MINREND, 73);
    EXPECT_FALSE(p->Control(1032)->isEnabled());
    vista.reset();
    // A loaded Hoval section with its choice, summer and an exhaust filter keeps them all.
    s->POS = 1;
    s->COSTRUTTORE = 3;
    s->TIPOREND = 1;
    s->MINREND = 61;
    s->CALCOLOINVERNO = 0;
    s->CALCOLOESTATE = 1;
    s->Accessori[206].valore = 571;
    s->ConFiltroRecEsp = true;
    offer_.ECO = 0;
    p = pagina(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(s->MINREND, 61);
    EXPECT_EQ(s->CALCOLOESTATE, 1);
    EXPECT_EQ(s->GetValoreAccessorio(206), 571);
    EXPECT_TRUE(s->ConFiltroRecEsp);
    EXPECT_EQ(controls::CDAOCombo::GetSelectedId(ctl<QComboBox>(p, 1265)), 3);
    EXPECT_TRUE(ctl<QCheckBox>(p, 1191)->isChecked());
    EXPECT_FALSE(ctl<QCheckBox>(p, 1190)->isChecked());
    EXPECT_TRUE(bloccata(p, 123)) << "Hoval's locks";
}

TEST_F(VistaStatico, AFormReopenedOnASectionWhoseSelectionFoundNothingKeepsItsInputs) {
    offer_.ECO = 0;
    finto.conteggi = {0};
    // One scripted answer with an empty list, so a run takes place and finds nothing. The section
    // is left with POS at -1 like a new one, and POS alone cannot tell the form that the user has
    // already worked here.
    finto.risultati = {{}};
    CRecupStaticoSect* s = piastra(false, true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    scegliDato(ctl<QComboBox>(p, 1265), 3);
    ctl<QCheckBox>(p, 1191)->click();
    ASSERT_EQ(s->COSTRUTTORE, 3);
    ASSERT_EQ(s->CALCOLOESTATE, 1);
    ASSERT_EQ(s->POS, -1) << "no exchanger found";
    // Written straight into the section; it differs from the 50 a new form would set with
    // ecodesign off, so a reset on reopening would be noticed.
    s->MINREND = 61;
    vista.reset();
    // The number of runs before the reopening; an unchanged size afterwards means that the
    // component was not called.
    const size_t corse = finto.ingressi.size();
    p = pagina(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(s->COSTRUTTORE, 3);
    EXPECT_EQ(s->CALCOLOESTATE, 1);
    EXPECT_EQ(s->CALCOLOINVERNO, 0);
    EXPECT_EQ(s->MINREND, 61);
    EXPECT_EQ(controls::CDAOCombo::GetSelectedId(ctl<QComboBox>(p, 1265)), 3);
    EXPECT_EQ(finto.ingressi.size(), corse) << "no run for a section the user has already worked on";
}

TEST_F(VistaStatico, TheSeasonBoxesTheEfficiencyRuleAndItsEditThroughTheirControls) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra();
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    auto* inverno = ctl<QCheckBox>(p, 1190);
    auto* estate = ctl<QCheckBox>(p, 1191);
    // Clearing "Inverno" while it is the ticked box: ticked again.
    inverno->click();
    EXPECT_TRUE(inverno->isChecked());
    EXPECT_EQ(s->CALCOLOINVERNO, 1);
    // Ticking "Estate" clears "Inverno".
    estate->click();
    EXPECT_FALSE(inverno->isChecked());
    EXPECT_EQ(s->CALCOLOESTATE, 1);
    EXPECT_EQ(s->CALCOLOINVERNO, 0);
    // Rule 5 disables 1032 and forces 73, also after typing and leaving the field.
    auto* rendimento = ctl<controls::CEditHNum>(p, 1032);
    auto* regole = ctl<QComboBox>(p, 1268);
    scegliDato(regole, 1);
    EXPECT_TRUE(rendimento->isEnabled());
    scegliDato(regole, 5);
    EXPECT_FALSE(rendimento->isEnabled());
    EXPECT_EQ(s->MINREND, 73);
    EXPECT_EQ(rendimento->text(), QStringLiteral("73"));
    rendimento->setText(QStringLiteral("55"));
    // setText alone does not count as finished editing, so the signal that leaving the field would
    // send is emitted by hand.
    Q_EMIT rendimento->editingFinished();
    EXPECT_EQ(s->MINREND, 73);
    EXPECT_EQ(rendimento->text(), QStringLiteral("73"));
    // An emptied edit stores 0 at once, not the previous value.
    scegliDato(regole, 2);
    EXPECT_TRUE(rendimento->isEnabled());
    rendimento->setFocus();
    rendimento->selectAll();
    // A real key press is used because it makes Qt emit textEdited, which setText does not.
    QTest::keyClick(rendimento, Qt::Key_Delete);
    EXPECT_EQ(s->MINREND, 0);
    // The ERI maker keeps rule 3 or 4.
    scegliDato(ctl<QComboBox>(p, 1265), 4);
    EXPECT_EQ(s->COSTRUTTORE, 4);
    EXPECT_EQ(s->TIPOREND, 4);
    EXPECT_EQ(controls::CDAOCombo::GetSelectedId(regole), 4);
    EXPECT_EQ(ctl<QLabel>(p, 1076)->text(), QStringLiteral("Pack height (mm)"));
    scegliDato(regole, 3);
    EXPECT_EQ(s->TIPOREND, 3);
    scegliDato(regole, 1);
    EXPECT_EQ(s->TIPOREND, 4);
}

TEST_F(VistaStatico, TheUsageAndTheMakerSetTheirOptionsInTheGrid) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra();
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    auto* utilizzo = ctl<QComboBox>(p, 1255);
    // The usage is stored as the combo's index, so this choice goes by place and not by item data.
    // Usage 3 moves options 87 and 179 to 233 and 489, and usage 0 takes them back to 232 and 484.
    scegliIndice(utilizzo, 3);
    EXPECT_EQ(s->UTILIZZO, 3);
    EXPECT_EQ(s->GetValoreAccessorio(88), 235);
    EXPECT_EQ(s->GetValoreAccessorio(87), 233);
    EXPECT_EQ(s->GetValoreAccessorio(179), 489);
    scegliIndice(utilizzo, 0);
    EXPECT_EQ(s->GetValoreAccessorio(87), 232);
    EXPECT_EQ(s->GetValoreAccessorio(179), 484);
    // Hoval locks its options and the rule combo; back to Ombrivex they open again.
    auto* ditta = ctl<QComboBox>(p, 1265);
    scegliDato(ditta, 3);
    EXPECT_EQ(s->COSTRUTTORE, 3);
    for (int o : {123, 179, 205, 266, 267, 268})
        EXPECT_TRUE(bloccata(p, o)) << o;
    EXPECT_EQ(s->GetValoreAccessorio(123), 319);
    EXPECT_FALSE(p->Control(1268)->isEnabled());
    // The combo is disabled, so the form itself has to put in the rule this maker works with; the
    // user has no way to correct it.
    EXPECT_EQ(s->TIPOREND, 1);
    scegliDato(ditta, 1);
    EXPECT_TRUE(p->Control(1268)->isEnabled());
    for (int o : {123, 179, 205})
        EXPECT_FALSE(bloccata(p, o)) << o;
    // Option 205 with Hoval is put back and does not select; with Ombrivex 88 follows.
    scegliDato(ditta, 3);
    // The value is written and applied before the form hears of it, so with maker 3 the form has
    // to undo it: 568 goes in and 567 is read back. The same step with maker 1 below keeps 568.
    scegli(p, 205, 568);
    EXPECT_EQ(s->GetValoreAccessorio(205), 567);
    scegliDato(ditta, 1);
    scegli(p, 205, 568);
    EXPECT_EQ(s->GetValoreAccessorio(205), 568);
    EXPECT_EQ(s->GetValoreAccessorio(88), 235);
}

TEST_F(VistaStatico, TheStackedArrangementIsRefusedWithTheInstallationFlagAndNoBypassWarns) {
    offer_.ECO = 1;
    CRecupStaticoSect* s = piastra();
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    offer_.RipresaAffiancata = 1;
    // A precondition: if the side-by-side return did not raise the flag, the refusal below would
    // have nothing to act on.
    ASSERT_TRUE(s->IsFlagInstallazione());
    scegli(p, 86, 231);
    EXPECT_EQ(s->GetValoreAccessorio(86), 230);
    // The refused value had already been written into the cell, so the section's value is not
    // enough; the cell has to be put back too, or the grid would show a choice the section does
    // not hold.
    EXPECT_EQ(p->GrigliaAccessori()->GetTestoCella(p->GrigliaAccessori()->model().TrovaRiga(86), 1).toInt(),
              230)
        << "the grid shows 230 again";
    EXPECT_FALSE(offer_.Verticale);
    offer_.RipresaAffiancata = 0;
    // The fan views hear nothing during the arrangement's hints; the unit's
    // forwarding is back afterwards (the selection's choice that follows
    // the hints tells them of the new exchanger). A fan refresh is kept in
    // the list of hints as -1, in the order it came.
    static constexpr long kVentilatori = -1;
    std::vector<long> ricevuti;
    // Fan refreshes and hints go into the same vector, which keeps their relative order; two
    // separate lists could not show whether a refresh fell between two hints.
    offer_.InoltroVentViews = [&ricevuti](bool, int, int) { ricevuti.push_back(kVentilatori); };
    struct Ascolto : CHintObserver {
        std::vector<long>* v;
        void OnUpdate(CHintObserver*, long h, CHintObj*) override { v->push_back(h); }
    } ascolto;
    ascolto.v = &ricevuti;
    Connection c = updateHints().attach(&ascolto);
    scegli(p, 86, 231);
    EXPECT_TRUE(offer_.Verticale);
    const auto disposizione = [](long h) {
        return h == 20 || h == 21 || h == 1111 || h == 1112 || h == 1113;
    };
    std::vector<long> arrangement;
    for (long h : ricevuti)
        if (disposizione(h)) arrangement.push_back(h);
    EXPECT_EQ(arrangement, (std::vector<long>{20, 21, 1112, 1111, 1113}));
    const auto prima = std::find_if(ricevuti.begin(), ricevuti.end(), disposizione);
    // Searching from the end and calling base() gives the position after the last arrangement
    // hint. For -1, 20, 21, 1112, 1111, 1113, -1 the range runs from index 1 up to, but not
    // including, index 6, so the two fan refreshes outside it are not counted.
    const auto ultima = std::find_if(ricevuti.rbegin(), ricevuti.rend(), disposizione).base();
    EXPECT_EQ(std::count(prima, ultima, kVentilatori), 0);
    ASSERT_TRUE(offer_.InoltroVentViews);
    const auto dopo = std::count(ricevuti.begin(), ricevuti.end(), kVentilatori);
    // Calls the forwarding directly: one more entry proves that it is the test's own function
    // again and not merely some function that is set.
    offer_.UpdateVentViewsEx(false, 1, 1);
    EXPECT_EQ(std::count(ricevuti.begin(), ricevuti.end(), kVentilatori), dopo + 1);
    // The function holds a reference to a vector local to this test, while the unit lives on into
    // TearDown; left in place, it could be called after the vector is gone.
    offer_.InoltroVentViews = nullptr;
    scegli(p, 86, 230);
    EXPECT_FALSE(offer_.Verticale);
    // No bypass under Ecodesign: the box with text 148061.
    scatole->clear();
    scegli(p, 89, 236);
    EXPECT_TRUE(scatole->texts().contains(::theTextTable.Text(148061)))
        << scatole->texts().join('|').toStdString();
}

TEST_F(VistaStatico, ATallExchangerTakesNoFilterOnEitherSide) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra();
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    for (double h : {900.0, 1400.0}) {
        SCOPED_TRACE(h);
        // The height is written into the chosen result directly, so the limit of 1300 mm can be
        // tried without an exchanger of that size: at 900 the filter value 394 stays, at 1400 it
        // becomes 550 and the other filter options are locked.
        s->Risultato.rALTEZZA = h;
        scegli(p, 152, 394);
        const bool alto = h > 1300;
        EXPECT_EQ(s->GetValoreAccessorio(152), alto ? 550 : 394);
        EXPECT_EQ(s->GetValoreAccessorio(206), 572);
        for (int o : {153, 154, 155, 156, 195, 202})
            EXPECT_EQ(bloccata(p, o), alto) << o;
    }
}

TEST_F(VistaStatico, AnEmptyHumidifierEfficiencyStoresZeroAndDropsTheResults) {
    CRecupStaticoSect* s = piastra(true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    auto* eff = ctl<controls::CEditHNum>(p, 1497);
    ASSERT_FALSE(eff->isHidden());
    eff->setText(QStringLiteral("70"));
    // setText does not emit textEdited, so the signal is sent by hand to make the form read the
    // field as typed text.
    Q_EMIT eff->textEdited(eff->text());
    EXPECT_EQ(s->EFFADIABATICO, 70);
    // Stands for a chosen exchanger, so that there is a result to drop when the efficiency
    // changes.
    s->POS = 0;
    const int prima = ridisegnate;
    eff->setFocus();
    eff->selectAll();
    QTest::keyClick(eff, Qt::Key_Delete);
    EXPECT_EQ(s->EFFADIABATICO, 0);
    EXPECT_EQ(eff->text(), QStringLiteral("0"));
    EXPECT_EQ(p->GrigliaRisultati()->param().rowCount(), 0);
    EXPECT_GT(ridisegnate, prima) << "the main window repaints";
    // Beyond 100 % the edit shows the 100 the section keeps, and a later
    // read-back of the form keeps it too.
    eff->setText(QStringLiteral("150"));
    Q_EMIT eff->textEdited(eff->text());
    EXPECT_EQ(s->EFFADIABATICO, 100);
    EXPECT_EQ(eff->text(), QStringLiteral("100"));
    // Copies the controls back into the section; were 150 still in the edit, this step would bring
    // it back after the limit had been applied.
    p->ControlliASezione();
    EXPECT_EQ(s->EFFADIABATICO, 100);
}

TEST_F(VistaStatico, HintFiveLocksTheAdiabaticOptionAndTheSideComboFollowsTheEffectiveHeight) {
    profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 10);
    profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), 4);
    CRecupStaticoSect* s = piastra(true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    for (int id : {1075, 1076, 1192, 1496, 1261, 1260, 1269, 1080})
        EXPECT_FALSE(p->Control(id)->isHidden()) << id;
    EXPECT_FALSE(p->Control(1269)->isEnabled()) << "no effective height yet";
    // The box allows the side combo: it stays disabled until the effective height is ticked, and
    // the refill after a load must not lose that state.
    ctl<QCheckBox>(p, 1496)->click();
    EXPECT_EQ(s->LATOEFFETTIVO, 1);
    EXPECT_TRUE(p->Control(1269)->isEnabled());
    s->Accessori[87].valore = 232;
    updateHints().UpdateAllViews(nullptr, hint::SectionsLoaded);
    EXPECT_TRUE(p->VistaRiempita());
    EXPECT_EQ(s->GetValoreAccessorio(87), 233);
    EXPECT_TRUE(p->Control(1269)->isEnabled());
    // The hint's number travels in an object that lives on the stack, which is enough because the
    // views are called before UpdateAllViews returns. Value 1 ends the state after a load, so
    // VistaRiempita turns from true to false.
    CHintObj uno(1);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &uno);
    EXPECT_FALSE(p->VistaRiempita()) << "the first hint 4 after a load reselects";
}

TEST_F(VistaStatico, TheResultGridsWidthsLiveInTheProfileAtEachScreensScale) {
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        const double f = dpi / 96.0;
        profilo = std::make_unique<Profile>(cartella.filePath(QStringLiteral("Zan%1.ini").arg(dpi)));
        // The assignment above has just deleted the previous profile, so the view class must be
        // given the new pointer before a form is opened or closed.
        CRecupStaticoView::SetProfilo(profilo.get());
        const QString sez = CRecupStaticoView::SezioneProfilo();
        EXPECT_EQ(sez, QStringLiteral("RecuperatoreStat"));
        CRecupStaticoSect* s = piastra();
        CRecupStaticoView* p = pagina(s, dpi);
        ASSERT_NE(p, nullptr);
        // No stored widths: 50 each, written with ZVER 1; the form's own widths over them.
        EXPECT_EQ(profilo->GetProfileInt(sez, QStringLiteral("ZVER"), 0), 1);
        const grid::GridParam& g = p->GrigliaRisultati()->param();
        EXPECT_EQ(g.colCount(), 20);
        EXPECT_EQ(g.value(0, 1), QStringLiteral("X"));
        EXPECT_EQ(g.value(0, 20), QStringLiteral("Eff. Eco."));
        EXPECT_EQ(g.value(0, 7), ::theTextTable.Text(14642));
        // The design width is scaled and rounded: 27 becomes 41 at 144 dpi (40.5 rounded up), 124
        // becomes 186 and 50 becomes 75.
        EXPECT_EQ(g.colWidth(1), qRound(27 * f));
        EXPECT_EQ(g.colWidth(2), qRound(124 * f));
        EXPECT_EQ(g.colWidth(20), qRound(50 * f));
        EXPECT_EQ(g.colWidth(4), qRound(50 * f));
        // A width of 0 does not empty a column: column 8 still holds the index of the row's
        // result, which other tests read from it.
        for (int c : {3, 8, 9})
            EXPECT_EQ(g.colWidth(c), 0) << c;
        for (int c : {6, 9, 13})
            EXPECT_TRUE(p->GrigliaRisultati()->IsColonnaNascosta(c)) << c;
        // Closing the form keeps the widths.
        vista.reset();
        EXPECT_EQ(profilo->GetProfileInt(sez, QStringLiteral("C2"), 0), qRound(124 * f));
        // Stored widths come back as they are; column 11 never narrower than 50.
        profilo->WriteProfileInt(sez, QStringLiteral("C4"), 60);
        profilo->WriteProfileInt(sez, QStringLiteral("C11"), 40);
        p = pagina(s, dpi);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->GrigliaRisultati()->param().colWidth(4), 60);
        EXPECT_EQ(p->GrigliaRisultati()->param().colWidth(11), qRound(50 * f));
        vista.reset();
        offer_.RemoveSezione(2);
    }
}

} // namespace

namespace {

TEST_F(VistaStatico, TheFirstSelectionListsTheExchangersCheapestFirstWithTheErPRowsYellow) {
    ScopedFixedClock orologio(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    offer_.ECO = 1;
    CRecupStaticoSect* s = piastra(false, true);
    // A strict limit of its own: the first list shows rows below the ErP limit.
    s->TIPOREND = 1;
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    ASSERT_GT(g.rowCount(), 0) << "the demo unit's exchangers; end " << int(s->Selezione().Fine())
                               << " count " << s->Selezione().UltimoConteggio() << " flows " << s->PORTESTERNA
                               << "/" << s->PORTESPULSA << " sent " << s->Selezione().IngressiInviati().size()
                               << " " << scatole->texts().join('|').toStdString();
    const std::vector<RigaGrigliaStatico>& righe = s->Selezione().RigheGriglia();
    ASSERT_EQ(int(righe.size()), g.rowCount());
    EXPECT_EQ(g.value(1, 1), QStringLiteral("1")) << "the first row is the chosen one";
    // POS is the index of a result in the selection's list, not a row of the grid. The rows are
    // sorted by price, so the way from a row to its result goes through column 8.
    EXPECT_EQ(s->POS, g.value(1, 8).toInt());
    int gialle = 0;
    for (int r = 1; r <= g.rowCount(); ++r) {
        // Grid rows count from 1 because row 0 holds the headers; the selection's rows count from
        // 0.
        const RigaGrigliaStatico& riga = righe[size_t(r - 1)];
        gialle += riga.gialla;
        EXPECT_EQ(g.value(r, 2), riga.celle[2]);
        // The composed style is what the cell is finally painted with, so this compares the
        // visible colour with the flag, and the flag is then compared with the rule itself.
        const bool gialla = g.composedStyle(r, 2).interior == QColor(255, 255, 0);
        EXPECT_EQ(gialla, riga.gialla) << r;
        const SRecuResult* ris = s->Selezione().RisultatoLista(riga.risultato);
        ASSERT_NE(ris, nullptr);
        EXPECT_EQ(riga.gialla, s->Selezione().SottoLimiteErP(*ris)) << r;
        if (r > 1) {
            EXPECT_LE(righe[size_t(r - 2)].prezzo, riga.prezzo);
        }
    }
    EXPECT_EQ(gialle, 1) << "the exchanger below the limit alone";
    EXPECT_TRUE(righe[0].gialla) << "the cheapest is the one below the limit";
    // The Ecodesign warning of the chosen result under the grid, and the notes above the options.
    EXPECT_EQ(ctl<QLabel>(p, 1063)->text(), s->Selezione().AvvisoEcodesign());
    EXPECT_EQ(ctl<QLabel>(p, 1256)->text(), s->Selezione().Note());
    const SRecuResult* scelto = s->Selezione().RisultatoLista(s->POS);
    ASSERT_NE(scelto, nullptr);
    EXPECT_EQ(!ctl<QLabel>(p, 1063)->text().isEmpty(), s->Selezione().SottoLimiteErP(*scelto));
    EXPECT_EQ(ctl<QLabel>(p, 1013)->text(), s->RisultatoVerifica.Codice()) << "the hidden check figures";

    // Ticking another row sends 1042 with its result: the section takes it.
    if (g.rowCount() >= 2) {
        // Read before the click, so the expected index does not come from a grid that the click
        // may have changed.
        const int indice = g.value(2, 8).toInt();
        // Column 1 is the tick column. The click is accepted there and moves the tick as well as
        // the choice; a click in column 2 returns false and leaves POS as it is.
        EXPECT_TRUE(p->GrigliaRisultati()->OnClickedButtonRowCol(2, 1));
        EXPECT_EQ(s->POS, indice);
        EXPECT_EQ(g.value(2, 1), QStringLiteral("1"));
        EXPECT_EQ(g.value(1, 1), QStringLiteral("0"));
        EXPECT_FALSE(p->GrigliaRisultati()->OnClickedButtonRowCol(1, 2)) << "another column changes nothing";
        EXPECT_EQ(s->POS, indice);
    }
}

TEST_F(VistaStatico, EveryWordOfTheResultGridsHeadersFitsItsColumnAtEachScreensScale) {
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        profilo = std::make_unique<Profile>(cartella.filePath(QStringLiteral("Intestazioni%1.ini").arg(dpi)));
        CRecupStaticoView::SetProfilo(profilo.get());
        CRecupStaticoSect* s = piastra();
        CRecupStaticoView* p = pagina(s, dpi);
        ASSERT_NE(p, nullptr);
        CGXGridWndRec* g = p->GrigliaRisultati();
        QHeaderView* h = g->horizontalHeader();
        const int margine = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
        // Gives the first column with a word wider than the room between the header margins, or 0
        // when they all fit. Words are measured one by one since a header may wrap between them.
        // The header's sections count from 0, so column c is section c - 1; column 1 with its tick
        // is left out.
        const auto parolaTaglia = [&] {
            const QFontMetrics fm(h->font());
            for (int c = 2; c <= CRecupStaticoView::kColonne; ++c) {
                if (g->isColumnHidden(c - 1)) continue;
                for (const QString& w : g->param().value(0, c).split(u' ', Qt::SkipEmptyParts))
                    if (fm.horizontalAdvance(w) > h->sectionSize(c - 1) - margine) return c;
            }
            return 0;
        };
        EXPECT_EQ(parolaTaglia(), 0) << "column " << parolaTaglia();
        // The headers may be fitted by a smaller font; this bound keeps that from ending in text
        // too small to read.
        EXPECT_GE(h->font().pointSizeF(), 7);
        EXPECT_EQ(g->param().colWidth(7), qRound(50 * dpi / 96.0)) << "the widths stay as stored";
        // A column the user narrows further breaks its words instead of losing their ends.
        h->resizeSection(6, 24);
        EXPECT_TRUE(h->defaultAlignment() & Qt::TextWrapAnywhere);
        h->resizeSection(6, qRound(50 * dpi / 96.0));
        EXPECT_FALSE(h->defaultAlignment() & Qt::TextWrapAnywhere);
        vista.reset();
        offer_.RemoveSezione(2);
    }
}

TEST_F(VistaStatico, TheResultGridsCellsAreCentredVerdanaAndTheTickHeaderIsFramedGrey) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra(false, true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    ASSERT_GT(g.rowCount(), 0);
    // The model, a winter and a summer figure, the Ecodesign efficiency.
    for (int c : {2, 4, 7, 14, 19, 20}) {
        const grid::CellStyle st = g.composedStyle(1, c);
        EXPECT_EQ(st.hAlign, grid::HAlign::Center) << c;
        EXPECT_EQ(st.fontFace, QStringLiteral("Verdana")) << c;
    }
    const grid::CellStyle x = g.composedStyle(0, 1);
    EXPECT_EQ(x.fontSize, 9);
    EXPECT_EQ(x.fontWeight, 700);
    for (int lato = 0; lato < 4; ++lato) {
        // A border may be absent, so its presence is asserted before the colour is read through
        // the optional.
        ASSERT_TRUE(x.borders[size_t(lato)].has_value()) << lato;
        EXPECT_EQ(x.borders[size_t(lato)]->color, QColor(128, 128, 128)) << lato;
    }
}

TEST_F(VistaStatico, HintTenDropsTheChoiceAndSelectsAgainOnlyWithValueOne) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra(false, true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    ASSERT_GT(p->GrigliaRisultati()->param().rowCount(), 0);
    CHintObj zero(0), uno(1);
    // Value 0 drops the choice and empties the grid without a run; value 1 does start one. Both
    // are sent to the same form to show that the number alone makes the difference.
    updateHints().UpdateAllViews(nullptr, hint::SizeWizardOptions, &zero);
    EXPECT_EQ(s->POS, -1);
    EXPECT_EQ(p->GrigliaRisultati()->param().rowCount(), 0);
    updateHints().UpdateAllViews(nullptr, hint::SizeWizardOptions, &uno);
    EXPECT_GT(p->GrigliaRisultati()->param().rowCount(), 0);
    EXPECT_NE(s->POS, -1);
    // The dropped list does not come back with the next showing of the rows
    // (a machine step that only recolours them, a refill of the form).
    updateHints().UpdateAllViews(nullptr, hint::SizeWizardOptions, &zero);
    // With both marks of a changed unit cleared, the next step has no reason to select again and
    // goes the way that only shows the rows anew, which is where a dropped list could return.
    s->MacchinaCambiata = false;
    offer_.DimensioniModificate.fill(false);
    CHintObj due(2);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &due);
    EXPECT_EQ(p->GrigliaRisultati()->param().rowCount(), 0);
    EXPECT_EQ(s->POS, -1);
}

TEST_F(VistaStatico, AStoredChoiceBeyondTheNewListFallsBackToTheFirstExchangerAfterALoad) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra(false, true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    const int righe = p->GrigliaRisultati()->param().rowCount();
    ASSERT_GT(righe, 0);
    // An index past the end of the list: with four results it is 9. It stands for a stored choice
    // that the present list can no longer answer.
    s->POS = s->Selezione().NumeroRisultati() + 5;
    updateHints().UpdateAllViews(nullptr, hint::SectionsLoaded);
    CHintObj uno(1);
    // The order matters: the load marks the form as refilled, and the first recalculation with
    // value 1 then selects and has to resolve the stored index.
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &uno);
    EXPECT_FALSE(p->VistaRiempita());
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    ASSERT_GT(g.rowCount(), 0);
    EXPECT_EQ(s->POS, g.value(1, 8).toInt()) << "the first row's exchanger";
    EXPECT_EQ(g.value(1, 1), QStringLiteral("1"));
}

TEST_F(VistaStatico, TheFirstUnitRecalculationAfterALoadTellsTheFanPlacementsOnce) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra(false, true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    ASSERT_GE(s->POS, 0);
    struct Ascolto : CHintObserver {
        std::vector<long> visti;
        void OnUpdate(CHintObserver*, long h, CHintObj*) override { visti.push_back(h); }
    } ascolto;
    updateHints().UpdateAllViews(nullptr, hint::SectionsLoaded);
    // Attached after the load hint, so the counts below cover the recalculation alone.
    const Connection c = updateHints().attach(&ascolto);
    CHintObj uno(1);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &uno);
    EXPECT_FALSE(p->VistaRiempita());
    const auto conta = [&](long h) { return std::count(ascolto.visti.begin(), ascolto.visti.end(), h); };
    EXPECT_EQ(conta(hint::ReturnFanPlacement), 1);
    EXPECT_EQ(conta(hint::SupplyFanPlacement), 1);
    // Compares the positions of the two first occurrences; both exist, as the counts above require
    // one of each.
    EXPECT_LT(std::find(ascolto.visti.begin(), ascolto.visti.end(), hint::ReturnFanPlacement),
              std::find(ascolto.visti.begin(), ascolto.visti.end(), hint::SupplyFanPlacement))
        << "the exhaust side's first";
}

TEST_F(VistaStatico, AnotherMakerReloadsItsSidesAndSelectsForThatMaker) {
    profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"), 10);
    profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("FF"), 4);
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra();
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    auto* lati = ctl<QComboBox>(p, 1269);
    struct Caso {
        // The numbers of each maker's first side. Maker 1 comes last, so the latest record sent,
        // read after the loop, is the one for that maker.
        int ditta, primo;
    } casi[] = {{3, 101}, {4, 201}, {1, 1}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ditta);
        scegliDato(ctl<QComboBox>(p, 1265), c.ditta);
        EXPECT_EQ(s->COSTRUTTORE, c.ditta);
        ASSERT_GT(lati->count(), 0);
        EXPECT_EQ(lati->itemData(0).toInt(), c.primo) << "the maker's rows in POSIZIONE order";
    }
    ASSERT_FALSE(s->Selezione().IngressiInviati().empty()) << "Ombrivex selected again";
    EXPECT_EQ(s->Selezione().IngressiInviati().back()[0], 23) << "product code of the first maker's plates";
    // Choosing a side writes its side (with or without bypass) into LATOMAX.
    ctl<QCheckBox>(p, 1496)->click();
    ASSERT_TRUE(lati->isEnabled());
    for (int bypass : {236, 237}) {
        // The same side is chosen twice with different bypass values: 236 must write LATO and 237
        // LATO_BYPASS. The option is set directly, so the combo's handler has to read it at the
        // moment of the choice.
        s->Accessori[89].valore = bypass;
        lati->setCurrentIndex(2);
        Q_EMIT lati->activated(2);
        // The side is found by the number stored in the item, not by the item's place in the
        // combo.
        const infoCfgRecuperoLato* l = s->Selezione().Lato(lati->itemData(2).toInt());
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(s->LATOMAX, bypass == 236 ? l->LATO : l->LATO_BYPASS);
    }
}

TEST_F(VistaStatico, AReopenedFormShowsTheRowsItsSelectionHoldsWithoutRunningAgain) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra(false, true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    const int righe = p->GrigliaRisultati()->param().rowCount();
    ASSERT_GT(righe, 0);
    // The last row is chosen because the first is the default; a form that fell back to its
    // default on reopening would be caught.
    ASSERT_TRUE(p->GrigliaRisultati()->OnClickedButtonRowCol(righe, 1));
    const int scelto = s->POS;
    vista.reset();
    const size_t corse = finto.ingressi.size();
    p = pagina(s);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(finto.ingressi.size(), corse) << "no new run for a section that holds its exchanger";
    const grid::GridParam& g = p->GrigliaRisultati()->param();
    EXPECT_EQ(g.rowCount(), righe);
    EXPECT_EQ(s->POS, scelto);
    EXPECT_EQ(g.value(righe, 1), QStringLiteral("1")) << "the chosen row ticked";
}

TEST_F(VistaStatico, HintTenSelectsAgainForEachMakerWithItsOwnRecord) {
    offer_.ECO = 0;
    struct Caso {
        int ditta, codice;
    } casi[] = {{3, 17}, {4, 20}, {1, 23}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.ditta);
        // The scripted plates carry the maker's number, so the script is replaced for each case
        // before the section is made; the answer then fits the maker the form asks for.
        finto.risultati = {
            {zantest::Piastra(c.ditta, 900, 1000, 2500), zantest::Piastra(c.ditta, 1000, 1100, 3100)}};
        finto.conteggi = {2};
        CRecupStaticoSect* s = piastra(false, true);
        CRecupStaticoView* p = pagina(s);
        ASSERT_NE(p, nullptr);
        scegliDato(ctl<QComboBox>(p, 1265), c.ditta);
        ASSERT_EQ(s->COSTRUTTORE, c.ditta);
        CHintObj zero(0), uno(1);
        updateHints().UpdateAllViews(nullptr, hint::SizeWizardOptions, &zero);
        EXPECT_EQ(s->POS, -1);
        EXPECT_EQ(p->GrigliaRisultati()->param().rowCount(), 0);
        // Taken after the drop, so a run caused by the choice of maker is not counted as the one
        // value 1 has to start.
        const size_t prima = finto.ingressi.size();
        updateHints().UpdateAllViews(nullptr, hint::SizeWizardOptions, &uno);
        ASSERT_GT(finto.ingressi.size(), prima) << "a new run";
        // The first figure of the last record sent tells which maker was asked for: 17 for maker
        // 3, 20 for maker 4 and 23 for maker 1.
        EXPECT_EQ(int(finto.ingressi.back()[0]), c.codice) << "the maker's product code";
        EXPECT_GT(p->GrigliaRisultati()->param().rowCount(), 0) << int(s->Selezione().Fine());
        vista.reset();
        offer_.RemoveSezione(2);
    }
}

TEST_F(VistaStatico, AMachineStepSelectsAgainOnlyWhenTheUnitChanged) {
    offer_.ECO = 0;
    CRecupStaticoSect* s = piastra(false, true);
    CRecupStaticoView* p = pagina(s);
    ASSERT_NE(p, nullptr);
    CHintObj due(2);
    s->MacchinaCambiata = false;
    // Clears what the start of the form may have left marked; otherwise the first step could
    // select again for an old change.
    offer_.DimensioniModificate.fill(false);
    size_t prima = finto.ingressi.size();
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &due);
    EXPECT_EQ(finto.ingressi.size(), prima) << "nothing changed: the rows are only recoloured";
    EXPECT_GT(p->GrigliaRisultati()->param().rowCount(), 0);
    // A single marked quantity is enough to make the same hint with the same value run the
    // selection again.
    offer_.DimensioniModificate[4] = true; // the supply flow
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &due);
    EXPECT_GT(finto.ingressi.size(), prima);
    offer_.DimensioniModificate.fill(false);
    // The fans' message: the pressure check without a box.
    scatole->clear();
    // The message is answered with 1, and the check must stay silent because it is started by the
    // fans and not by the user.
    EXPECT_EQ(SendMessage(p, msg::RecoveryRefresh, 0, 0), 1);
    EXPECT_TRUE(scatole->texts().isEmpty());
}

TEST_F(VistaStatico, PicturesOfTheFormTheAdiabaticFormAndTheDamperPage) {
    ScopedFixedClock orologio(QDateTime(QDate(2025, 3, 1), QTime(9, 0)));
    offer_.ECO = 1;
    // The widths follow the screen's own scale (run with QT_SCALE_FACTOR=1.5
    // for 144 dpi: the window scales the logical widths itself, so the grid
    // is given no pixels per inch of its own).
    const int dpi = 0;
    CRecupStaticoSect* s = piastra(false, true);
    // Rule 1 in place of the constructor's rule 5 lets the exchanger below the limit into the
    // list, so the warning under the grid has a text in the picture.
    s->TIPOREND = 1;
    CRecupStaticoView* p = pagina(s, dpi);
    ASSERT_NE(p, nullptr);
    ASSERT_GT(p->GrigliaRisultati()->param().rowCount(), 0);
    EXPECT_FALSE(ctl<QLabel>(p, 1063)->text().isEmpty()) << "the cheapest exchanger misses the limit";
    foto(vista.get(), QStringLiteral("plate-form"));
    // Page 1 of the same tab view, so the damper picture shows the section with the exchanger
    // chosen above.
    vista->SetTabAttiva(1);
    foto(vista.get(), QStringLiteral("plate-dampers"));
    vista.reset();
    offer_.RemoveSezione(2);
    CRecupStaticoSect* a = piastra(true, true);
    // Given before the form is opened, so the picture shows the humidifier with an efficiency in
    // its field.
    a->EFFADIABATICO = 80;
    p = pagina(a, dpi);
    ASSERT_NE(p, nullptr);
    foto(vista.get(), QStringLiteral("plate-adiabatic"));
}

} // namespace
