// The tab view of a heat-recovery section and its damper page, offscreen,
// on the test kind in a unit: the exchanger page the kind registers (or
// none), the damper page on the section's own three dampers with their
// captions, the messages the view answers, a page that cannot be made, a
// change in a damper grid and the page's hints doing what the damper rules
// say, product line 2's lock and the registration with the section views.
// Pictures at 96 and 144 dpi go to the folder ZAN_SCREENSHOTS names;
// ZAN_WINDOW_SECONDS keeps each window shown that many seconds.
#include "sections/recovery/views/RecupTabView.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/recovery/SerrandeSect.h"
#include "sections/recovery/views/RecupSerrandeTab.h"
#include "tests/sections/recovery/RecuperatoreProva.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <type_traits>
#include <vector>

namespace zan {
void RegistraViste_recovery(CRegistroViste& registro);
} // namespace zan

using namespace zan;

namespace {

QString T(int id) {
    return theTextTable.Text(id);
}

// An exchanger page that keeps what it receives.
class PaginaScambiatore : public CPaginaSezione, public IPaginaScambiatore {
public:
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override {
        ricevuti.emplace_back(code, wParam, lParam);
        return 5;
    }
    void DoDataExchange(bool salva) override { scambi.push_back(salva); }
    std::vector<std::tuple<unsigned, WParam, LParam>> ricevuti;
    std::vector<bool> scambi;
};

// The adiabatic plate: type 22, its kind answers 31.
class ProvaAdiabatica : public zantest::RecuperatoreProva {
public:
    ProvaAdiabatica() : RecuperatoreProva(22) {}
    int GetTipo() const override { return SezRecuperatoreAdiabatico; }
};

// A hint observer that keeps the hints it gets with their value.
class Osservatore : public CHintObserver {
public:
    Osservatore() : c_(updateHints().attach(this)) {}
    void OnUpdate(CHintObserver*, long hint, CHintObj* p) override {
        hints.emplace_back(hint, p ? p->m_nValue : -1);
    }
    std::vector<std::pair<long, int>> hints;

private:
    Connection c_;
};

class RecupTabViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetLineaProdotto(1);
        // The staged catalogue with the damper options of this test's fixture.
        ASSERT_TRUE(dir.isValid());
        const QDir archivi(zantest::stage("archivi"));
        for (const QString f : {"macchine.mdb", "prezzi.mdb", "language.mdb", "glossario.mdb"})
            ASSERT_TRUE(QFile::copy(archivi.filePath(f), dir.filePath(f))) << f.toStdString();
        const struct {
            const char* db;
            const char* script;
        } fixture[] = {{"macchine.mdb", "OpzioniSerrande.sql"}, {"language.mdb", "OpzioniSerrandeTesti.sql"}};
        for (const auto& f : fixture) {
            db::Database d;
            ASSERT_TRUE(d.open(dir.filePath(QString::fromLatin1(f.db)), db::Access::ReadWrite));
            const QByteArray sql = zantest::readAll(
                zantest::source(QStringLiteral("tests/sections/recovery/views/") + f.script));
            ASSERT_FALSE(sql.isEmpty());
            ASSERT_TRUE(d.execScript(QString::fromUtf8(sql))) << d.lastError().message.toStdString();
        }
        ASSERT_TRUE(macchine.open(dir.filePath("macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(prezzi.open(dir.filePath("prezzi.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi));
        text::SetArchiveFolder(dir.path());
        ::theTextTable.Open(QStringLiteral("English"), 0);
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
        o.TestMode = true;
        ripaint = messageBus().listen(msg::RefreshUnitView, [this](unsigned, WParam, LParam) {
            ++ridisegni;
            return 0;
        });
    }
    void TearDown() override {
        ::theTextTable.Close();
        text::SetArchiveFolder(QString());
        CTabFormView::SetCartellaStrisce(QString());
        theCatalogoSezioni().Svuota();
        SetLineaProdotto(1);
    }

    // A unit of a supply fan, the recovery section and a return fan; the
    // fans' deck flags as given, the exchanger at the return split.
    template <class S = zantest::RecuperatoreProva>
    S* unita(int tipo, bool mandataAlta = false, bool mandataPiano = false) {
        auto fan = [](bool ripresa, bool alto, bool piano) {
            auto s = std::make_unique<CBaseSect>();
            s->IdSezione = SezVentilatore;
            s->VentilatoreRipresa = ripresa ? 1 : 0;
            s->OnTop = alto ? 1 : 0;
            s->FlagLivello = piano ? 1 : 0;
            return s;
        };
        std::unique_ptr<S> r;
        if constexpr (std::is_same_v<S, zantest::RecuperatoreProva>)
            r = std::make_unique<S>(tipo);
        else
            r = std::make_unique<S>();
        S* out = r.get();
        EXPECT_TRUE(o.InsertSezione(0, fan(false, mandataAlta, mandataPiano)));
        EXPECT_TRUE(o.InsertSezione(1, std::move(r)));
        EXPECT_TRUE(o.InsertSezione(2, fan(true, false, false)));
        for (int i = 0; i < 3; ++i)
            o.GetSezione(i)->Posizione = i + 1;
        o.PosRipresa = 1;
        out->Offerta = &o;
        return out;
    }

    // The tab view of the section with the exchanger pages of `registro`,
    // its damper grids at `dpi`.
    std::unique_ptr<CRecupTabView> vista(CBaseSect* s, const CPagineScambiatore& registro, int dpi = 96) {
        auto v = std::make_unique<CRecupTabView>();
        v->pagine = &registro;
        v->creaPaginaSerrande = [dpi]() -> CPaginaSezione* {
            auto* p = new CRecupSerrandeTab;
            for (int n = 1; n <= 3; ++n)
                p->Griglia(n)->SetPixelPerPollice(dpi);
            return p;
        };
        ok = v->InitialUpdate(s, &o);
        return v;
    }
    static CPagineScambiatore conScambiatore(int tipo) {
        CPagineScambiatore r;
        r.Registra(tipo, [] { return new PaginaScambiatore; });
        return r;
    }

    void foto(QWidget* w, const QString& nome) {
        w->resize(420, 640);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        // Kept on the screen a while when asked (a look at the real window).
        if (const int s = qEnvironmentVariableIntValue("ZAN_WINDOW_SECONDS")) QTest::qWait(s * 1000);
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (!folder.isEmpty()) img.save(QDir(folder).filePath(nome + QStringLiteral(".png")));
    }

    // The value shown for an option in grid n.
    static int valore(CRecupSerrandeTab& p, int n, int opzione) {
        const CSectionGridModel& m = p.Griglia(n)->model();
        const int riga = m.TrovaRiga(opzione);
        return riga ? m.GetValoreCella(riga, CSectionGridModel::ColValore) : -99;
    }
    // The user chooses a value in grid n: the row is applied (the damper's
    // picture update first) and the grid tells the page.
    static void scegli(CRecupSerrandeTab& p, int n, int opzione, int v) {
        CSectionGridModel& m = p.Griglia(n)->model();
        const int riga = m.TrovaRiga(opzione);
        ASSERT_GT(riga, 0) << opzione;
        m.grid().SetValue(riga, CSectionGridModel::ColValore, QString::number(v));
        m.ApplicaRiga(riga, true);
        SendMessage(&p, msg::GridValueChanged, WParam(riga), 1);
    }

    QTemporaryDir dir;
    db::Database macchine, prezzi;
    COffer o;
    Connection ripaint;
    int ridisegni = 0;
    bool ok = false;
};

} // namespace

// The exchanger page first, the damper page second on the section's own
// dampers: captions, rows and links, for the plate, the adiabatic plate and
// the wheel (whose captions are turned round), at 96 and 144 dpi.
TEST_F(RecupTabViewTest, TheExchangerPageThenTheDamperPageOnTheSectionsDampers) {
    struct Caso {
        const char* nome;
        int tipo;
        bool adiabatico;
        int etichetta;
        int titoli[3];
    };
    const Caso casi[] = {
        {"plate", 22, false, 10410, {15001, 15015, 15021}},
        {"adiabatic-plate", 22, true, 10409, {15001, 15015, 15021}},
        {"wheel", 23, false, 10415, {15021, 15015, 15001}},
    };
    for (const Caso& c : casi)
        for (int dpi : {96, 144}) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(dpi));
            while (o.GetNumSezioni() > 0)
                o.RemoveSezione(0);
            CRecuperatoreSect* r =
                c.adiabatico ? static_cast<CRecuperatoreSect*>(unita<ProvaAdiabatica>(22)) : unita(c.tipo);
            const CPagineScambiatore registro = conScambiatore(c.tipo);
            auto v = vista(r, registro, dpi);
            ASSERT_TRUE(ok);
            ASSERT_EQ(v->GetNumViste(), 2);
            EXPECT_EQ(v->GetLabel(0), T(c.etichetta));
            EXPECT_EQ(v->GetLabel(1), T(15050));
            EXPECT_FALSE(T(15050).isEmpty());
            EXPECT_EQ(v->GetTabAttiva(), 0);
            ASSERT_NE(dynamic_cast<PaginaScambiatore*>(v->GetVista(0)), nullptr);
            EXPECT_EQ(v->GetVista(0)->section, r);
            EXPECT_TRUE(v->GetVista(0)->IsInizializzata());

            CRecupSerrandeTab* p = v->PaginaSerrande();
            ASSERT_NE(p, nullptr);
            EXPECT_EQ(p, v->GetVista(1));
            EXPECT_EQ(p->section, r);
            EXPECT_TRUE(p->IsInizializzata());
            const int righe[3] = {6, 4, 6};
            for (int n = 1; n <= 3; ++n) {
                SCOPED_TRACE(n);
                CSerrandeSect* d = r->Serrande.Serranda(n);
                EXPECT_EQ(p->Griglia(n)->section(), d);
                EXPECT_EQ(d->GrigliaSerranda, p->Griglia(n));
                EXPECT_EQ(d->Offerta, &o);
                EXPECT_EQ(d->IdSezione, n == 2 ? 30 : 27);
                EXPECT_EQ(p->Griglia(n)->model().grid().rowCount(), righe[n - 1]);
                EXPECT_EQ(p->Griglia(n)->model().GetTestoCella(0, 1), T(c.titoli[n - 1]));
                EXPECT_EQ(p->Control(n == 1 ? 1004 : n == 2 ? 1006 : 1008), p->Griglia(n));
            }
            EXPECT_EQ(r->Serrande.Serranda(1)->CodicePosizione, 3);
            EXPECT_EQ(r->Serrande.Serranda(3)->CodicePosizione, 2);
            EXPECT_EQ(valore(*p, 1, 197), 540) << "the catalogue's default";
            v->SetTabAttiva(1);
            foto(v.get(), QStringLiteral("recovery-dampers-%1-%2dpi").arg(QLatin1String(c.nome)).arg(dpi));
        }
}

// With no exchanger page registered for its type the tab view shows the
// section's option grid page first, then the damper page; a section of
// these types that is no heat-recovery section has no dampers and shows
// its option grid page alone.
TEST_F(RecupTabViewTest, WithoutAnExchangerPageTheOptionGridPageComesFirst) {
    CRecuperatoreSect* r = unita(22);
    const CPagineScambiatore vuoto;
    auto v = vista(r, vuoto);
    ASSERT_TRUE(ok);
    ASSERT_EQ(v->GetNumViste(), 2);
    EXPECT_EQ(v->GetLabel(0), T(10410));
    EXPECT_NE(dynamic_cast<CBaseGrid*>(v->GetVista(0)), nullptr);
    EXPECT_EQ(v->GetVista(0)->section, r);
    EXPECT_EQ(v->GetLabel(1), T(15050));
    ASSERT_NE(v->PaginaSerrande(), nullptr);
    EXPECT_EQ(v->PaginaSerrande()->Griglia(1)->section(), r->Serrande.Serranda(1));
    // Its data exchange is the option grid page's: the section's values into the grid.
    auto* g = dynamic_cast<CBaseGrid*>(v->GetVista(0));
    ASSERT_NE(g, nullptr);
    const CSectionGridModel& m = g->GetGriglia()->model();
    ASSERT_GT(m.grid().rowCount(), 0) << "the plate's options";
    const int opzione = m.GetValoreCella(1, CSectionGridModel::ColAccessorio);
    r->Accessori[opzione].valore = 999999;
    v->DoDataExchange(false);
    EXPECT_EQ(m.GetValoreCella(1, CSectionGridModel::ColValore), 999999);
    v->SetTabAttiva(1);
    foto(v.get(), QStringLiteral("recovery-dampers-beside-the-option-grid"));

    CBaseSect altra;
    altra.IdSezione = SezRecuperatoreRotativo;
    altra.Offerta = &o;
    ScopedRecordingNotifier rec;
    auto w = vista(&altra, vuoto);
    ASSERT_TRUE(ok);
    ASSERT_EQ(w->GetNumViste(), 1);
    EXPECT_EQ(w->GetLabel(0), T(10415));
    EXPECT_NE(dynamic_cast<CBaseGrid*>(w->GetVista(0)), nullptr);
    EXPECT_EQ(w->PaginaSerrande(), nullptr);
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join(u'|').toStdString();
}

// A page that cannot be made: the box, and the view keeps what it has.
TEST_F(RecupTabViewTest, APageThatCannotBeMadeEndsTheSetUp) {
    CRecuperatoreSect* r = unita(22);
    {
        // The damper page fails: the exchanger page stays.
        ScopedRecordingNotifier rec;
        const CPagineScambiatore registro = conScambiatore(22);
        auto v = std::make_unique<CRecupTabView>();
        v->pagine = &registro;
        v->creaPaginaSerrande = [] { return nullptr; };
        EXPECT_TRUE(v->InitialUpdate(r, &o));
        EXPECT_EQ(v->GetNumViste(), 1);
        EXPECT_EQ(v->PaginaSerrande(), nullptr);
        EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("Unable to create tabview")});
    }
    // The exchanger page fails: nothing more is made.
    ScopedRecordingNotifier rec;
    CPagineScambiatore fallisce;
    fallisce.Registra(22, [] { return nullptr; });
    auto v = vista(r, fallisce);
    EXPECT_FALSE(ok);
    EXPECT_EQ(v->GetNumViste(), 0);
    EXPECT_EQ(rec->texts(), QStringList{QStringLiteral("Unable to create tabview")});
}

// 1041 goes to the first page as (0, 1) and is answered 0; 1049 writes the
// section's caption and answers 1; 1035 reaches every window inside and
// is answered -1; the data exchange is the first page's.
TEST_F(RecupTabViewTest, TheViewsMessagesAndDataExchange) {
    CRecuperatoreSect* r = unita(22);
    const CPagineScambiatore registro = conScambiatore(22);
    auto v = vista(r, registro);
    ASSERT_TRUE(ok);
    auto* prima = dynamic_cast<PaginaScambiatore*>(v->GetVista(0));
    ASSERT_NE(prima, nullptr);
    prima->ricevuti.clear();
    EXPECT_EQ(SendMessage(v.get(), msg::SectionToView, 7, 0), 0);
    ASSERT_EQ(prima->ricevuti.size(), 1u);
    EXPECT_EQ(prima->ricevuti[0], std::make_tuple(msg::SectionToView, WParam(0), LParam(1)));

    QLabel caption;
    EXPECT_EQ(SendMessage(v.get(), msg::SectionCaption, WParam(&caption), 0), 1);
    EXPECT_EQ(caption.text(), TestoRiepilogo(r));

    prima->ricevuti.clear();
    EXPECT_EQ(SendMessage(v.get(), msg::FillView, 0, 0), -1);
    EXPECT_EQ(prima->ricevuti.size(), 1u);

    v->DoDataExchange(true);
    v->DoDataExchange(false);
    EXPECT_EQ(prima->scambi, (std::vector<bool>{true, false}));
}

// A change in grid 1: choosing "no damper" takes the control away, a
// damper again gives it its actuator; grids 2 and 3 stay as they were.
// A recirculation damper taken away closes its control and makes the
// plate select again (hint 10, kind 1). Each change repaints the unit.
TEST_F(RecupTabViewTest, AChangeInADamperGridFollowsTheRules) {
    CRecuperatoreSect* r = unita(22);
    const CPagineScambiatore vuoto;
    auto v = vista(r, vuoto);
    ASSERT_TRUE(ok);
    CRecupSerrandeTab& p = *v->PaginaSerrande();
    CSerrandeSect& d1 = *r->Serrande.Serranda(1);
    const int d2prima = valore(p, 2, 158), d3prima = valore(p, 3, 157);
    Osservatore hints;

    scegli(p, 1, 197, 541);
    EXPECT_EQ(valore(p, 1, 157), 542);
    EXPECT_EQ(d1.GetValoreAccessorio(157), 542) << "into the damper's options";
    EXPECT_EQ(ridisegni, 1);
    scegli(p, 1, 197, 540);
    EXPECT_EQ(valore(p, 1, 157), 406);
    EXPECT_EQ(d1.GetValoreAccessorio(157), 406);
    EXPECT_EQ(ridisegni, 2);
    EXPECT_EQ(valore(p, 2, 158), d2prima);
    EXPECT_EQ(valore(p, 3, 157), d3prima);

    hints.hints.clear();
    scegli(p, 2, 121, 316);
    EXPECT_EQ(valore(p, 2, 158), 543);
    EXPECT_EQ(r->Serrande.Serranda(2)->GetValoreAccessorio(158), 543);
    EXPECT_NE(std::find(hints.hints.begin(), hints.hints.end(), std::make_pair(10L, 1)), hints.hints.end());
    foto(v.get(), QStringLiteral("recovery-dampers-after-changes"));
}

// A change that no rule answers (a path damper's material) still repaints
// the unit once: the damper's picture update asks for it.
TEST_F(RecupTabViewTest, AChangeNoRuleAnswersRepaintsTheUnitOnce) {
    CRecuperatoreSect* r = unita(22);
    const CPagineScambiatore vuoto;
    auto v = vista(r, vuoto);
    ASSERT_TRUE(ok);
    CRecupSerrandeTab& p = *v->PaginaSerrande();
    for (int n : {1, 3}) {
        SCOPED_TRACE(n);
        ridisegni = 0;
        const int prima = r->Serrande.Serranda(n)->GetValoreAccessorio(94);
        scegli(p, n, 94, prima == 253 ? 254 : 253);
        EXPECT_EQ(ridisegni, 1);
        EXPECT_FALSE(r->Serrande.Serranda(n)->FlagRidisegno);
    }
    // A change some rule answers repaints once too.
    ridisegni = 0;
    scegli(p, 1, 197, 541);
    EXPECT_EQ(ridisegni, 1);
}

// Hint 5 then hint 3 shows the values without laying the grids out again;
// the next hint 3 lays them out: each row's value goes into its damper's
// options, and a row locked meanwhile stays locked.
TEST_F(RecupTabViewTest, Hint5ThenHint3SkipsTheLayoutAndASecondHint3DoesIt) {
    CRecuperatoreSect* r = unita(22);
    const CPagineScambiatore vuoto;
    auto v = vista(r, vuoto);
    ASSERT_TRUE(ok);
    CRecupSerrandeTab& p = *v->PaginaSerrande();
    CSectionGridModel& m = p.Griglia(1)->model();
    const int riga = m.TrovaRiga(91);
    ASSERT_GT(riga, 0);
    m.BloccaAccessorio(91, 0);
    ASSERT_TRUE(m.IsBloccata(riga));
    CSerrandeSect& d1 = *r->Serrande.Serranda(1);

    d1.Accessori[92].valore = 244;
    updateHints().UpdateAllViews(nullptr, hint::SectionsLoaded);
    EXPECT_EQ(valore(p, 1, 92), 244) << "hint 5 shows the dampers' values";
    EXPECT_TRUE(p.SaltaFormattazione());
    // A value in the grid that its damper does not have yet.
    const int riga94 = m.TrovaRiga(94);
    ASSERT_GT(riga94, 0);
    ASSERT_EQ(d1.GetValoreAccessorio(94), 253);
    m.grid().SetValue(riga94, CSectionGridModel::ColValore, QStringLiteral("254"));
    updateHints().UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
    EXPECT_FALSE(p.SaltaFormattazione());
    EXPECT_EQ(d1.GetValoreAccessorio(94), 253) << "not laid out again";
    updateHints().UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
    EXPECT_EQ(d1.GetValoreAccessorio(94), 254) << "laid out again";
    EXPECT_TRUE(m.IsBloccata(m.TrovaRiga(91))) << "the lock stays";
    EXPECT_EQ(valore(p, 1, 92), 244);
    EXPECT_EQ(d1.GetValoreAccessorio(92), 244);
}

// Hint 3 comes before every recalculation and save: laying the rows out
// keeps what the rules and the product line set. In product line 2 the
// path dampers' choice stays locked and keeps the "no damper" an upper
// deck gave it; a rule's lock in grid 2 stays.
TEST_F(RecupTabViewTest, Hint3KeepsTheValuesAndLocksTheRulesSet) {
    struct Caso {
        int linea;
        int tipo;
    };
    for (const Caso c : {Caso{1, 22}, Caso{2, 23}}) {
        SCOPED_TRACE(c.linea);
        SetLineaProdotto(c.linea);
        while (o.GetNumSezioni() > 0)
            o.RemoveSezione(0);
        CRecuperatoreSect* r = unita(c.tipo);
        const CPagineScambiatore vuoto;
        auto v = vista(r, vuoto);
        ASSERT_TRUE(ok);
        CRecupSerrandeTab& p = *v->PaginaSerrande();
        CSerrandeSect& d1 = *r->Serrande.Serranda(1);
        // Damper 1 goes to the upper deck: the page's rule takes its damper away.
        d1.OnTop = 1;
        scegli(p, 1, 94, 254);
        ASSERT_EQ(d1.GetValoreAccessorio(197), 541);
        p.Griglia(2)->BloccaAccessorio(152, 0);

        for (int volta = 0; volta < 2; ++volta)
            updateHints().UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
        EXPECT_EQ(valore(p, 1, 197), 541);
        EXPECT_EQ(d1.GetValoreAccessorio(197), 541);
        EXPECT_EQ(d1.GetValoreAccessorio(157), 542);
        EXPECT_EQ(d1.GetValoreAccessorio(94), 254);
        const CSectionGridModel& m1 = p.Griglia(1)->model();
        EXPECT_EQ(m1.IsBloccata(m1.TrovaRiga(197)), c.linea == 2);
        const CSectionGridModel& m2 = p.Griglia(2)->model();
        EXPECT_TRUE(m2.IsBloccata(m2.TrovaRiga(152)));
    }
}

// Hint 1113 on a plate unit whose supply fan's two flags differ: option 152
// unlocked in grid 2 and no recirculation damper.
TEST_F(RecupTabViewTest, APairingHintUnlocksTheFilterAndRunsTheRecirculationRule) {
    CRecuperatoreSect* r = unita(22, true, false);
    const CPagineScambiatore vuoto;
    auto v = vista(r, vuoto);
    ASSERT_TRUE(ok);
    CRecupSerrandeTab& p = *v->PaginaSerrande();
    CSectionGridModel& m = p.Griglia(2)->model();
    m.BloccaAccessorio(152, 0);
    ridisegni = 0;
    updateHints().UpdateAllViews(nullptr, hint::SectionPairing);
    EXPECT_FALSE(m.IsBloccata(m.TrovaRiga(152)));
    EXPECT_EQ(valore(p, 2, 121), 316);
    EXPECT_EQ(valore(p, 2, 158), 543);
    EXPECT_EQ(valore(p, 2, 120), 312);
    EXPECT_EQ(r->Serrande.Serranda(2)->GetValoreAccessorio(121), 316);
    EXPECT_GE(ridisegni, 1);
}

// The dampers forget the grids of a view that goes while the section
// stays; a view that outlives its section does not look at it.
TEST_F(RecupTabViewTest, TheDampersForgetTheGridsOfAViewThatGoes) {
    CRecuperatoreSect* r = unita(22);
    const CPagineScambiatore vuoto;
    {
        auto v = vista(r, vuoto);
        ASSERT_TRUE(ok);
        ASSERT_NE(r->Serrande.Serranda(1)->GrigliaSerranda, nullptr);
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(r->Serrande.Serranda(n)->GrigliaSerranda, nullptr) << n;
    auto v = vista(r, vuoto);
    ASSERT_TRUE(ok);
    o.RemoveSezione(1);
    v.reset();
}

// Product line 2 locks the damper choice of the two path dampers.
TEST_F(RecupTabViewTest, ProductLine2LocksTheDamperChoiceOfThePathDampers) {
    SetLineaProdotto(2);
    CRecuperatoreSect* r = unita(23);
    const CPagineScambiatore vuoto;
    auto v = vista(r, vuoto);
    ASSERT_TRUE(ok);
    CRecupSerrandeTab& p = *v->PaginaSerrande();
    for (int n = 1; n <= 3; ++n) {
        const CSectionGridModel& m = p.Griglia(n)->model();
        const int riga = m.TrovaRiga(197);
        if (n == 2) {
            EXPECT_EQ(riga, 0);
            continue;
        }
        ASSERT_GT(riga, 0);
        EXPECT_TRUE(m.IsBloccata(riga)) << n;
    }
}

// The recovery kinds' tab view is the container of the plate (both type
// ids) and of the wheel.
TEST(RecupRegistrazione, TheTabViewServesThePlateAndTheWheel) {
    CRegistroViste registro;
    RegistraViste_recovery(registro);
    for (int tipo : {22, 23, 31}) {
        std::unique_ptr<CTabFormView> v(registro.CreaContenitore(tipo, nullptr));
        EXPECT_NE(dynamic_cast<CRecupTabView*>(v.get()), nullptr) << tipo;
    }
    std::unique_ptr<CTabFormView> altro(registro.CreaContenitore(32, nullptr));
    EXPECT_EQ(dynamic_cast<CRecupTabView*>(altro.get()), nullptr);

    CPagineScambiatore pagine;
    EXPECT_TRUE(pagine.Registra(22, [] { return new PaginaScambiatore; }));
    EXPECT_FALSE(pagine.Registra(22, [] { return new PaginaScambiatore; })) << "one page per type";
    EXPECT_FALSE(pagine.Registra(27, [] { return new PaginaScambiatore; }));
    EXPECT_FALSE(pagine.Registra(23, nullptr));
    EXPECT_NE(pagine.Trova(22), nullptr);
    EXPECT_EQ(pagine.Trova(23), nullptr);
}
