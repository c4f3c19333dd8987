// Golden text dumps of the section pages: the captions of the demo units'
// sections, and the trace of messages and hints (numbers and arguments, in
// order) of a scripted run on each page, driven through the widgets.
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/SectionPages.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "tests/sections/ModelFixture.h"
#include "tests/sections/framework/PageFakes.h"
#include "tests/sections/framework/views/StagedPagesFixture.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

using namespace zan;
using zantest::ModelFixture;
using zantest::SezioneProva;

// ---- Captions --------------------------------------------------------------------------------------

namespace {

// A section whose weight is given.
class SezionePesata : public SezioneProva {
public:
    using SezioneProva::SezioneProva;
    // Replaces the weight calculation with a number from the table, so a caption can be tested
    // without building a section that really weighs that much.
    double GetPeso() override { return peso; }
    double peso = 0;
};

// One row of the caption table. A length or weight of 0 stands for a part that must be missing,
// and atteso is the complete caption, spaces included.
struct CasoDidascalia {
    const char* nome;
    int lunghezza;
    double peso;
    bool velocitaAlta;
    short base, altezza; // the unit's net passage, mm
    const char* atteso;
};

// 5000 m3/h through 940 x 600 mm is 2.46 m/s (limit of type 16: 4.0); without
// a net passage the face-velocity part is left out rather than showing an
// infinite figure.
constexpr CasoDidascalia kDidascalie[] = {
    {"name only", 0, 0, false, 940, 600, "Plenum "},
    {"length", 600, 0, false, 940, 600, "Plenum  Section length 600 mm"},
    {"weight", 0, 12.34, false, 940, 600, "Plenum  - Weight 12.3 kg"},
    {"length and weight", 600, 48.26, false, 940, 600, "Plenum  Section length 600 mm - Weight 48.3 kg"},
    {"face velocity", 600, 0, true, 940, 600,
     "Plenum  Section length 600 mm - Face velocity 2.46 m/s above the limit of 4.00 m/s"},
    {"face velocity without a net passage", 600, 0, true, 0, 600, "Plenum  Section length 600 mm"},
    {"face velocity without a net height", 600, 0, true, 940, 0, "Plenum  Section length 600 mm"},
};

} // namespace

TEST_F(ModelFixture, SectionCaptionPartsFollowWhatTheSectionHas) {
    // The folder has to be known before the table is opened, because the caption's words are
    // looked up in it.
    text::SetArchiveFolder(zantest::stage("archivi"));
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    for (const CasoDidascalia& c : kDidascalie) {
        SCOPED_TRACE(c.nome);
        COffer o;
        // The face velocity comes from these three figures: 5000 / 3600 = 1.389 m3/s through 0.94
        // x 0.6 = 0.564 m2 gives 2.46 m/s. A 0 on either side makes the area zero, and the part
        // must disappear.
        o.Base1 = c.base;
        o.Alt1 = c.altezza;
        o.Portata = 5000;
        SezionePesata s(16);
        s.Offerta = &o;
        s.NomeSezione = QStringLiteral("Plenum");
        s.Valida = true;
        s.Lunghezza = c.lunghezza;
        // The caption rounds the weight to one decimal: 12.34 becomes 12.3 and 48.26 becomes 48.3.
        s.peso = c.peso;
        // This flag decides whether the velocity part appears, not a comparison of the two
        // figures: 2.46 lies below 4.00 and the expected text still reports it.
        s.VelocitaAlta = c.velocitaAlta ? 1 : 0;
        EXPECT_EQ(TestoRiepilogo(&s).toStdString(), c.atteso);
    }
    // Table and folder are global to the test program, so they are put back for the tests that
    // follow.
    theTextTable.Close();
    text::SetArchiveFolder(QString());
}

// Every section of every demo unit, as the section pane shows it above the
// view: the program has both text tables open, and a section's name is its
// print text.
TEST_F(ModelFixture, CaptionsOfTheDemoUnits) {
    text::SetArchiveFolder(zantest::stage("archivi"));
    ASSERT_TRUE(theTextTable.Open(QStringLiteral("English"), 0));
    ASSERT_TRUE(thePrintTextTable.Open(QStringLiteral("English"), 0));
    QString out;
    for (const DemoUnitForma& f : DemoUnitForme()) {
        COffer o;
        o.TestMode = true;
        QString error;
        ASSERT_TRUE(f.build(o, zantest::demo::kTaglio050, &error)) << f.nome << error.toStdString();
        // The unit is calculated before its captions are read, so the dump shows the sections with
        // their computed figures.
        ComputeDemoFigure(o);
        out += QStringLiteral("unit %1\n").arg(QString::fromUtf8(f.nome));
        for (int i = 0; i < o.GetNumSezioni(); ++i) {
            CBaseSect* s = o.GetSezione(i);
            // The caption is filled in last: each arg() replaces the lowest marker left in the
            // whole string, so a percent sign with a digit in an earlier text would be taken for
            // one.
            out += QStringLiteral("%1 type %2 | %3\n")
                       .arg(s->Posizione)
                       .arg(s->IdSezione)
                       .arg(TestoRiepilogo(s));
        }
    }
    // Checked apart from the golden file, so an infinite figure fails even if the file contains it
    // too.
    EXPECT_FALSE(out.contains(QStringLiteral("inf")));
    EXPECT_TRUE(
        zantest::matchesGolden(out.toUtf8(), "tests/sections/framework/views/golden/section_captions.txt"));
    thePrintTextTable.Close();
    theTextTable.Close();
    text::SetArchiveFolder(QString());
}

// ---- Traces of scripted runs -----------------------------------------------------------------------

namespace {

// Records, in one list, the messages sent by code (to the main window and
// the frame), the update hints of all views and the messages the pages get.
class Traccia : public CHintObserver {
public:
    Traccia() {
        // One listener for each code from 1024 to 1399; a message outside that range leaves no
        // line. The callbacks hold the address of this object, so it must stay where it was built.
        for (unsigned c = 1024; c < 1400; ++c)
            bus_.push_back(messageBus().listen(c, [this, c](unsigned, WParam w, LParam l) {
                righe << QStringLiteral("  main window %1 %2 %3").arg(c).arg(w).arg(l);
                // Nothing behind the bus does the main window's work here; these listeners just
                // record and answer 0.
                return LResult(0);
            }));
        hints_ = updateHints().attach(this);
    }
    void OnUpdate(CHintObserver*, long hint, CHintObj* p) override {
        QString r = QStringLiteral("  hint %1").arg(hint);
        // The fan hint is tried first because it is also a CHintObj and would otherwise be written
        // with its plain value alone. A hint without payload leaves just its number.
        if (auto* v = dynamic_cast<CVentHint*>(p))
            r += QStringLiteral(" fan %1 %2 %3").arg(v->m_bRipresa).arg(v->m_bSecond).arg(v->m_bValue);
        else if (p)
            r += QStringLiteral(" %1").arg(p->m_nValue);
        righe << r;
    }
    void passo(const QString& testo) { righe << testo; }

    // Declared before the connections, so it is destroyed after them and is still there while they
    // are being taken down.
    QStringList righe;

private:
    std::vector<Connection> bus_;
    Connection hints_;
};

// A page that notes the messages it gets before it handles them.
template <class P> class Registrata : public P {
public:
    Registrata(Traccia* t, QString nome) : t_(t), nome_(std::move(nome)) {}
    LResult OnMessage(unsigned code, WParam w, LParam l) override {
        // Written before the base class acts, so that whatever the handling sends or broadcasts
        // appears below the message that caused it.
        t_->righe << QStringLiteral("  page %1 %2 %3 %4").arg(nome_).arg(code).arg(w).arg(l);
        return P::OnMessage(code, w, l);
    }

private:
    Traccia* t_;
    QString nome_;
};

// Chooses a value of an option in the page's grid, as the user does: a click
// on the row opens its list, the value is picked.
void scegli(Traccia& t, CSectionGrid* g, int opzione, int valore) {
    t.passo(QStringLiteral("choose %1 = %2").arg(opzione).arg(valore));
    const int riga = g->model().TrovaRiga(opzione);
    ASSERT_GT(riga, 0) << opzione;
    // TrovaRiga counts the caption as row 0, while the item model starts at the first option: grid
    // row 1 is model row 0.
    const QModelIndex i = g->gridModel()->index(riga - 1, 0);
    // An option below the visible part would have its rectangle outside the viewport, and the
    // click would miss it.
    g->scrollTo(i);
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(i).center());
    QComboBox* box = nullptr; // the list now open; earlier ones may still wait for deletion
    for (QComboBox* c : g->findChildren<QComboBox*>(QStringLiteral("gridDropList")))
        if (c->isVisible()) box = c;
    ASSERT_NE(box, nullptr) << opzione;
    // The list stores its values as text, so the number is converted before the search. A value
    // the option does not offer gives -1 and fails on the next line.
    const int k = box->findData(QString::number(valore));
    ASSERT_GE(k, 0) << opzione << "=" << valore << " of " << box->count();
    box->setCurrentIndex(k);
    // Setting the index by code does not emit activated, which Qt keeps for a choice by the user,
    // so the signal is raised by hand.
    Q_EMIT box->activated(k);
    // Lets posted work of this choice finish, so its trace lines do not slip under the next step.
    QApplication::processEvents();
}

void mostra(QWidget& v) {
    v.resize(480, 520);
    v.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&v));
}

class PageTraces : public zantest::StagedPagesFixture {
protected:
    // A section placed in the unit at the next position (the unit owns it).
    template <class S = SezioneProva> S* inserisci(int tipo, std::map<int, int> valori = {}) {
        auto s = std::make_unique<S>(tipo, std::move(valori));
        // The plain pointer is taken before the section is moved into the unit; it stays valid for
        // as long as the unit keeps the section.
        S* p = s.get();
        p->NomeSezione = QStringLiteral("Type %1").arg(tipo);
        p->Valida = true;
        p->Lunghezza = 600;
        p->Offerta = &o;
        // A fatal assertion cannot be used in a function that returns a value, hence EXPECT.
        EXPECT_TRUE(o.InsertSezione(o.GetNumSezioni(), std::move(s)));
        // Positions count from 1 and insertion indexes from 0: the first section goes in at index
        // 0 and gets position 1.
        p->SetPosizione(o.GetNumSezioni());
        return p;
    }
    // The tab view of S with one recorded page of kind P, set up as the main window does.
    template <class P> P* pagina(CTabFormView& v, CBaseSect* S, const QString& nome) {
        // The function captures by reference, so it has to run inside AddVista, as it does when
        // the new page is returned from there.
        auto* p = static_cast<P*>(v.AddVista(
            nome, [&] { return new Registrata<P>(&t, nome); }, &o, nome, false));
        p->section = S;
        p->tipoSezione = S->IdSezione;
        p->InviaInitialUpdate();
        return p;
    }
    void hint(long h, CHintObj* payload = nullptr) {
        // Noted before the broadcast, so the step stands above the hint line and the messages it
        // sets off.
        t.passo(QStringLiteral("hint %1 to all views").arg(h));
        updateHints().UpdateAllViews(nullptr, h, payload);
    }

    COffer o;
    Traccia t;
};

} // namespace

// The blocks share one unit and one trace. Each adds its section after those of the blocks before
// it, so adding, dropping or reordering steps changes the golden text.
TEST_F(PageTraces, ScriptedRunOnEachPage) {
    o.REGOLAZIONE = 1;
    {
        t.passo(QStringLiteral("== plenum 16"));
        SezioneProva* plenum = inserisci(16);
        CTabFormView v;
        auto* p = pagina<CPlenumView>(v, plenum, QStringLiteral("plenum"));
        mostra(v);
        scegli(t, p->GetGriglia(), 850, 852);
        scegli(t, p->GetGriglia(), 210, 882);
        plenum->ispezione = true;
        // The flag was set directly on the section, so the page learns of it through this hint.
        // Option 210 was chosen earlier, while its row was still open.
        hint(hint::PlenumRefresh1123);
        EXPECT_TRUE(p->GetGriglia()->model().IsBloccata(p->GetGriglia()->model().TrovaRiga(210)));
        hint(hint::PlenumRefresh);
    }
    {
        t.passo(QStringLiteral("== filter 10"));
        SezioneProva* filtro = inserisci(10);
        CTabFormView v;
        auto* p = pagina<CBaseGrid>(v, filtro, QStringLiteral("filter"));
        mostra(v);
        scegli(t, p->GetGriglia(), 212, 623);
        scegli(t, p->GetGriglia(), 5, 806);
        // Set after two choices, so the trace contains changes without the warning as well as the
        // one that raises it.
        filtro->avviso = true;
        scegli(t, p->GetGriglia(), 1, 2);
        EXPECT_EQ(filtro->IdMessaggio, 47850);
        t.passo(QStringLiteral("  label: ") + qobject_cast<QLabel*>(p->Control(1149))->text());
        hint(hint::BeforeRecalcOrSave);
    }
    {
        t.passo(QStringLiteral("== humidifier 18"));
        SezioneProva* umid = inserisci(18);
        CTabFormView v;
        auto* p = pagina<CUmidificatoriView>(v, umid, QStringLiteral("humidifier"));
        mostra(v);
        scegli(t, p->GetGriglia(), 70, 190);
        EXPECT_EQ(umid->GetValoreAccessorio(70), 191);
        scegli(t, p->GetGriglia(), 249, 775);
        // One calculation for each of the two choices.
        EXPECT_EQ(umid->uscite, 2);
    }
    {
        t.passo(QStringLiteral("== controls of a rotary wheel (23) with option 169 = 455"));
        SezioneProva* ruota = inserisci(23, {{169, 455}});
        // The controls section is a local and is not placed in the unit; it reaches the wheel
        // through proprietario.
        SezioneProva regolazione(99);
        regolazione.Offerta = &o;
        regolazione.proprietario = ruota;
        CTabFormView v;
        auto* p = pagina<CRegolazioneTabView>(v, &regolazione, QStringLiteral("controls"));
        mostra(v);
        scegli(t, p->GetGriglia(), 245, 746);
        EXPECT_EQ(regolazione.GetValoreAccessorio(242), 737);
        // The wheel hears of the option the user chose, but not of option 242, which the page set
        // to 737 by itself.
        EXPECT_EQ(ruota->cambiati, (std::vector<std::pair<int, int>>{{245, 746}}));
        // Changed behind the page's back, with no message. The hint below must make it read the
        // wheel again, which moves option 242 from 737 to 736.
        ruota->Accessori[169].valore = 454;
        hint(hint::SectionsLoaded);
        EXPECT_EQ(regolazione.GetValoreAccessorio(242), 736);
    }
    {
        t.passo(QStringLiteral("== mixing box 8 with both sub-sections"));
        o.Portata = 10000;
        o.Portatarip = 9000;
        o.MacchinaOnTop = true;
        SezioneProva* box = inserisci(8);
        SezioneProva f(28), s(8);
        for (SezioneProva* x : {&f, &s}) {
            x->Offerta = &o;
            x->madre = box;
        }
        box->prima = &f;
        box->seconda = &s;
        box->portata = 3000;
        f.portata = 1000;
        s.portata = 4000;
        CCameraMiscelaView v;
        int n = 0;
        // The counter names the pages in the order they are created, box1 to box3, so the trace
        // tells which one got a message.
        v.creaPagina = [&]() -> CPaginaSezione* {
            auto* p = new Registrata<CBaseGridRT>(&t, QStringLiteral("box%1").arg(++n));
            p->vistaTab = &v;
            return p;
        };
        t.passo(QStringLiteral("initial update"));
        ASSERT_TRUE(v.InitialUpdate(box, &o));
        mostra(v);
        auto* p1 = static_cast<CBaseGridRT*>(v.GetVista(0));
        scegli(t, p1->GetGriglia(), 37, 535);
        EXPECT_EQ(box->GetValoreAccessorio(125), 533);
        scegli(t, p1->GetGriglia(), 41, 229);
        // With the vertical execution off the chosen 229 is not kept and the option falls back to
        // 93. Once 1163 is ticked below, the same option must read 229.
        EXPECT_EQ(box->GetValoreAccessorio(41), 93) << "vertical execution off";
        t.passo(QStringLiteral("tick 1163"));
        // A check box reacts to clicks on its mark and text, and its middle may lie beyond both,
        // so the click goes near the left edge.
        QTest::mouseClick(p1->Control(1163), Qt::LeftButton, {}, QPoint(6, p1->Control(1163)->height() / 2));
        EXPECT_EQ(box->GetValoreAccessorio(41), 229);
        t.passo(QStringLiteral("tab 2"));
        QTest::mouseClick(v.Barra(), Qt::LeftButton, {}, v.Barra()->tabRect(1).center());
        auto* p2 = static_cast<CBaseGridRT*>(v.GetVista(1));
        scegli(t, p2->GetGriglia(), 43, 538);
        t.passo(QStringLiteral("tab 3, flow typed 4000x"));
        QTest::mouseClick(v.Barra(), Qt::LeftButton, {}, v.Barra()->tabRect(2).center());
        auto* flow = qobject_cast<QLineEdit*>(static_cast<CBaseGridRT*>(v.GetVista(2))->Control(1010));
        // The selection lets the first key replace the old text. The keys then arrive one by one,
        // and the closing x must not spoil the flow of 4000.
        flow->selectAll();
        QTest::keyClicks(flow, "4000x");
        EXPECT_DOUBLE_EQ(s.portata, 4000);
        hint(hint::UnitRecalculated);
        // The label may have several lines; joined with slashes it stays one line of the trace.
        t.passo(QStringLiteral("  label: ") + qobject_cast<QLabel*>(p1->Control(1149))
                                                  ->text()
                                                  .replace(QLatin1Char('\n'), QStringLiteral(" / ")));
    }
    // Compared once at the end, so a difference in an early block does not keep the later ones
    // from running.
    EXPECT_TRUE(zantest::matchesGolden((t.righe.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                                       "tests/sections/framework/views/golden/page_traces.txt"));
}
