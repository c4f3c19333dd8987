// The steam humidifier's page on the staged demo catalogue, offscreen: the
// registration puts it in place of the option grid page of type 17; each
// variant shows its control group (pictures at 96 and 144 pixels per
// inch); the atomiser locks the separator and the chamber; a producer or
// network steam without air flow falls back to the provision; the network
// selection typed in the page; a gas supply takes no treated water.
#include "sections/humidifiers/views/UmidifVaporeView.h"

#include "airprops/treatment/views/DlgUmH2OPress.h"
#include "components/humidifier/HumidifierComponent.h"
#include "foundation/db/DataSource.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/humidifiers/UmidifVapore.h"
#include "tests/sections/framework/views/StagedPagesFixture.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>

namespace zan {
// Declared in zan and not inside the test's unnamed namespace, where the same line would declare a
// different function that nothing defines.
void RegistraViste_humidifiers(CRegistroViste& registro);
}

namespace zantest {
namespace {

using namespace zan;

// Each test starts from an offer of size 050 that holds one steam section, s, with its catalogue
// options loaded. A test opens one or more pages on that same section, so what one page leaves in
// the section is what the next one finds.
class UmidifVaporeViewTest : public StagedPagesFixture {
protected:
    void SetUp() override {
        StagedPagesFixture::SetUp();
        if (HasFatalFailure()) return;
        o.TestMode = true;
        o.IDMacchina = 9;
        o.Serie = 1;
        o.SpessorePannelli = 1;
        o.SetGrandezza(true, QStringLiteral("050"), 2.5, 750, 1050, 9, 600, 940);
        o.Portata = 5000;
        s = dynamic_cast<CUmidifVapore*>(o.AddSezione(SezUmidifVapore, -1));
        // A fatal failure in SetUp keeps the test body from running, so the tests use s without
        // checking it again.
        ASSERT_NE(s, nullptr);
        s->CaricaAccessoriCatalogo();
        o.UpdatePosizioniSezioni(false);
        s->SetMacchina(o.IDMacchina);
    }
    void TearDown() override {
        CTabFormView::SetCartellaStrisce(QString());
        StagedPagesFixture::TearDown();
    }
    // The page gets its section and type before InviaInitialUpdate, which fills the controls from
    // them. Fields of the section that a test changes later reach the edits only through an
    // exchange or a refresh, which is why some tests call DoDataExchange(false) themselves.
    CUmidifVaporeView* pagina(CTabFormView& v, int dpi) {
        const QString nome = s->NomeSezione;
        CPaginaSezione* p = v.AddVista(
            nome,
            [dpi]() -> CPaginaSezione* {
                auto* p = new CUmidifVaporeView;
                p->GetGriglia()->SetPixelPerPollice(dpi);
                return p;
            },
            &o, nome, false);
        if (!p) return nullptr;
        p->section = s;
        p->tipoSezione = SezUmidifVapore;
        p->InviaInitialUpdate();
        return dynamic_cast<CUmidifVaporeView*>(p);
    }
    // The variant chosen in the grid, as the user does.
    void variante(CUmidifVaporeView* p, int valore) {
        CSectionGrid* g = p->GetGriglia();
        // Setting the value in the grid is not enough: the message, with the row of option 78, is
        // what makes the page react to the choice. The tests look at the section and the controls
        // right after this call, so the page has to have handled the message by the time it
        // returns.
        g->SetValoreAccessorio(78, valore);
        SendMessage(p, msg::GridValueChanged, g->model().TrovaRiga(78), 1);
    }
    void foto(QWidget* w, const QString& nome) {
        w->resize(560, 620);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QDir(screenshotFolder()).filePath(nome + QStringLiteral(".png"))));
    }
    // Asks isHidden and not isVisible because most tests never show the page: in Qt a child of a
    // window that is not shown is not visible, even when nobody has hidden it. A control that does
    // not exist counts as not visible.
    static bool visibile(CUmidifVaporeView* p, int id) {
        return p->Control(id) && !p->Control(id)->isHidden();
    }

    COffer o;
    CUmidifVapore* s = nullptr;
};

TEST_F(UmidifVaporeViewTest, TheRegistrationPutsThePageInPlaceOfTheOptionGrid) {
    CRegistroViste r;
    RegistraViste_humidifiers(r);
    // The page that CreaPagina makes belongs to the caller, so it is held in a unique_ptr.
    std::unique_ptr<CPaginaSezione> p(r.CreaPagina(SezUmidifVapore));
    EXPECT_NE(dynamic_cast<CUmidifVaporeView*>(p.get()), nullptr);
}

TEST_F(UmidifVaporeViewTest, EachVariantShowsItsControlGroup) {
    CTabFormView::SetCartellaStrisce(stage("disegni/tabs"));
    struct Caso {
        int variante;
        const char* nome;
        std::vector<int> visibili, nascosti;
    };
    const Caso casi[] = {
        {VaporePredisposizione, "provision", {1010, 1011, 1012, 1013, 1050}, {1080, 1032, 1033, 1014, 1015}},
        {VaporeRete, "network", {1080, 1195, 1032, 1196, 1199, 1033}, {1014, 1015, 1016, 1017, 1274, 1203}},
        {VaporeProduttore,
         "producer",
         {1080, 1195, 1032, 1196, 1198, 1202, 1015, 1197, 1014, 1200, 1016, 1201, 1017},
         {1033, 1199, 1274, 1203}},
        {VaporeAtomizzatore, "atomiser", {1080}, {1032, 1033, 1014, 1015, 1016, 1017}},
    };
    for (int dpi : {96, 144})
        for (const Caso& c : casi) {
            SCOPED_TRACE(std::string(c.nome) + " " + std::to_string(dpi));
            ScopedRecordingNotifier rec;
            CTabFormView v;
            CUmidifVaporeView* p = pagina(v, dpi);
            ASSERT_NE(p, nullptr);
            variante(p, c.variante);
            EXPECT_EQ(s->GetValoreAccessorio(78), c.variante);
            for (int id : c.visibili)
                EXPECT_TRUE(visibile(p, id)) << id;
            for (int id : c.nascosti)
                EXPECT_FALSE(visibile(p, id)) << id;
            EXPECT_FALSE(p->Control(1014)->isEnabled()) << "the control kind follows the model";
            foto(&v, QStringLiteral("steam-page-%1-%2").arg(QLatin1String(c.nome)).arg(dpi));
        }
}

TEST_F(UmidifVaporeViewTest, TheAtomiserLocksItsSeparatorAndChamber) {
    ScopedRecordingNotifier rec;
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    variante(p, VaporeAtomizzatore);
    // Choosing the atomiser must also write these two options into the section, not merely disable
    // their rows on the page. Going on to the network variant then shows that the humidifier type
    // follows each new choice and does not stay at the atomiser's 3.
    EXPECT_EQ(s->GetValoreAccessorio(201), 560);
    EXPECT_EQ(s->GetValoreAccessorio(269), 814);
    EXPECT_EQ(s->TipoUmidificatore, 3);
    variante(p, VaporeRete);
    EXPECT_EQ(s->TipoUmidificatore, 1);
}

TEST_F(UmidifVaporeViewTest, WithoutAirFlowAHumidifierFallsBackToTheProvision) {
    // The increase is the steam flow divided by the mass flow of the air, so without air there is
    // nothing to size a humidifier on.
    o.Portata = 0;
    for (int scelta : {VaporeProduttore, VaporeRete}) {
        SCOPED_TRACE(scelta);
        CTabFormView v;
        CUmidifVaporeView* p = pagina(v, 96);
        ASSERT_NE(p, nullptr);
        // An inlet other than the default, so that the return to 30 C and 10 % is seen as part of
        // the fallback. The edit is checked as well, because the page has to be refreshed along
        // with the section.
        s->TempIngresso = 12;
        s->UmRelIngresso = 40;
        variante(p, scelta);
        EXPECT_EQ(s->GetValoreAccessorio(78), VaporePredisposizione);
        EXPECT_DOUBLE_EQ(s->TempIngresso, 30);
        EXPECT_DOUBLE_EQ(s->UmRelIngresso, 10);
        EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1010))->text(), QStringLiteral("30.00"));
    }
}

TEST_F(UmidifVaporeViewTest, TheNetworkSelectionShowsTheIncreaseOfTheSteamTyped) {
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    variante(p, VaporeRete);
    auto* portata = qobject_cast<QLineEdit*>(p->Control(1032));
    portata->setText(QStringLiteral("24"));
    QTest::mouseClick(qobject_cast<QPushButton*>(p->Control(1080)), Qt::LeftButton);
    EXPECT_DOUBLE_EQ(s->PortataVapore, 24);
    // 24 kg/h of steam x 1000 / 6000 kg/h of air = 4.00 g/kg, where 6000 kg/h is the offer's 5000
    // m3/h at 1.2 kg/m3.
    EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1033))->text(), QStringLiteral("4.00"));
    EXPECT_GT(s->NumeroLance, 0);
    EXPECT_TRUE(s->CalcoloOk);
    EXPECT_EQ(s->IdMessaggio, 10525);
}

TEST_F(UmidifVaporeViewTest, AGasSupplyTakesNoTreatedWater) {
    ScopedRecordingNotifier rec;
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    variante(p, VaporeProduttore);
    auto* acqua = qobject_cast<QComboBox*>(p->Control(1017));
    auto* alimentazione = qobject_cast<QComboBox*>(p->Control(1016));
    // The entries are looked up by the data they carry and not by position, so the test does not
    // depend on their order. Treated water is chosen first and confirmed in the section; only then
    // can the change to gas be seen to take it back.
    acqua->setCurrentIndex(acqua->findData(1));
    p->OnSelAcqua();
    EXPECT_EQ(s->TipoAcqua, 1);
    alimentazione->setCurrentIndex(alimentazione->findData(1));
    p->OnSelAlimentazione();
    EXPECT_EQ(s->TipoAlimentazione, 1);
    EXPECT_EQ(s->TipoAcqua, 0);
    // The combo has to follow as well: if it still showed treated water, the next exchange from
    // the page could bring the choice back into the section.
    EXPECT_EQ(acqua->currentData().toInt(), 0);
}

TEST_F(UmidifVaporeViewTest, TheInformationAndWarningLabelsAreDarkRedAndBold) {
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    for (int id : {1149, 1245}) {
        SCOPED_TRACE(id);
        auto* l = qobject_cast<QLabel*>(p->Control(id));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        EXPECT_TRUE(l->font().bold());
    }
}

// The maker's component answering "CONTACT CAREL" only.
class SoloContatto : public humidifier::IHumidifierComponent {
public:
    bool Bind(const QString&) override { return true; }
    // Reports one model on the first pass and none on any other, so the contact answer is all that
    // a search can find.
    int SearchModels(const humidifier::SearchInput& in) override {
        return in[humidifier::search::InFirstPass] != 0 ? 1 : 0;
    }
    // Answers only for index 0, in step with the single model that SearchModels counts; a return
    // of 0 means there is no data for the index asked.
    int GetModelData(humidifier::ModelData& d) override {
        if (d[0].toInt() != 0) return 0;
        d[humidifier::search::DataCode] = QStringLiteral("CONTACT CAREL");
        d[humidifier::search::DataProducers] = 1.0;
        d[humidifier::search::DataSkip] = 0.0;
        return 1;
    }
    void SizeAtomiser(const humidifier::AtomiserInput&, humidifier::AtomiserOutput& out, double*) override {
        humidifier::Preset(out);
    }
};

TEST_F(UmidifVaporeViewTest, ACONTACTCARELAnswerLeavesTheModelListEmpty) {
    // The component is global to the program. The call that installs the stub returns the one it
    // replaces, which is kept here and moved back at the end.
    auto precedente = humidifier::SetHumidifierComponent(std::make_unique<SoloContatto>());
    ScopedRecordingNotifier rec;
    {
        // The inner block ends the life of the view before the earlier component is put back, so
        // the page never works with two different components.
        CTabFormView v;
        CUmidifVaporeView* p = pagina(v, 96);
        ASSERT_NE(p, nullptr);
        variante(p, VaporeProduttore);
        qobject_cast<QLineEdit*>(p->Control(1032))->setText(QStringLiteral("24"));
        QTest::mouseClick(qobject_cast<QPushButton*>(p->Control(1080)), Qt::LeftButton);
        EXPECT_EQ(qobject_cast<QComboBox*>(p->Control(1015))->count(), 0);
        EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1245))->text(), theTextTable.Text(30165));
        EXPECT_FALSE(s->Valida);
        foto(&v, QStringLiteral("steam-page-contact-96"));
    }
    humidifier::SetHumidifierComponent(std::move(precedente));
}

// Choosing a model whose producer row the catalogue lacks leaves the
// section invalid; the steam outlet alone does not make it valid again.
TEST_F(UmidifVaporeViewTest, AModelWithoutItsProducerRowStaysInvalid) {
    ScopedRecordingNotifier rec;
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    variante(p, VaporeProduttore);
    // An inlet and an increase that do give an outlet: 22 C at 30 % holds about 4.9 g/kg, and 4
    // g/kg more brings it to roughly 54 %. The refusal expected below can then only come from the
    // missing producer row.
    s->TempIngresso = 22;
    s->UmRelIngresso = 30;
    s->DeltaX = 4;
    infoproduttore m;
    m.Codice = QStringLiteral("UE007YL001");
    m.NumeroProduttori = 1;
    m.Portata = 7; // no producer of 7 kg/h
    m.CodiceLancia = QStringLiteral("DP080");
    // The model list is filled by hand instead of by a search, and IdProduttore points at its only
    // entry. Valida starts at 1 so that the choice itself must turn it off.
    s->Modelli = {m};
    s->IdProduttore = 0;
    s->Valida = 1;
    p->OnSelModello();
    EXPECT_FALSE(s->Valida);
    EXPECT_EQ(s->IdMessaggio, 30170);
}

// Product line 2: the machine's producer rows in combo 1274.
TEST_F(UmidifVaporeViewTest, LineTwoProducerRowsTheirIncreaseAndTheSelectedRow) {
    struct Linea1 {
        ~Linea1() { SetLineaProdotto(1); }
    } ripristino;
    // The line has to be set before the producers are loaded and before the page is built, because
    // both depend on it: the rows come from the line's producers and the page shows combo 1274 for
    // them.
    SetLineaProdotto(2);
    s->CaricaProduttori(o.IDMacchina); // as the machine step of line 2 does
    ASSERT_EQ(s->Produttori.size(), 2u);
    ScopedRecordingNotifier rec;
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    variante(p, VaporeProduttore);
    auto* righe = qobject_cast<QComboBox*>(p->Control(1274));
    ASSERT_EQ(righe->count(), 2);
    EXPECT_TRUE(visibile(p, 1274));
    righe->setCurrentIndex(1);
    p->OnSelProduttore();
    EXPECT_DOUBLE_EQ(s->PortataVapore, 35);
    EXPECT_DOUBLE_EQ(s->DeltaXProduttore, 5.83) << "35 kg/h x 1000 / 6000 kg/h of air, 2 decimals";
    EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1203))->text(), QStringLiteral(" -  5.83 g/kg"));
    // A recalculation refills the rows and selects the chosen one.
    righe->setCurrentIndex(0);
    s->PosProduttoreModelInfo = 1;
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated);
    EXPECT_EQ(righe->count(), 2);
    EXPECT_EQ(righe->currentIndex(), 1);
    foto(&v, QStringLiteral("steam-page-line2-96"));
}

// The atomiser dialog answered as a user does: the increase typed, then OK.
void AccettaAtomizzatore(double dx) {
    // Must be called before the action that opens the dialog. The dialog runs its own event loop
    // and holds up the caller until it closes, so the answer is queued first and is carried out by
    // that loop once the dialog is the active modal widget.
    QTimer::singleShot(0, [dx] {
        auto* d = qobject_cast<CDlgUmH2OPress*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        qobject_cast<QLineEdit*>(d->Control(1011))->setText(QString::number(dx));
        // Called by hand because setText does not send the signal that Qt keeps for text edited by
        // the user.
        d->OnDxChanged();
        // Control 1 is the OK button; the click closes the dialog and lets the waiting selection
        // go on.
        qobject_cast<QPushButton*>(d->Control(1))->click();
    });
}

// A variant sized, then another chosen: the page and the section keep
// nothing of the first (outlet, flow, increase, producers, lances) until
// the new one is sized. The atomiser at 20 C / 20 % with 4 g/kg is sized
// (10.04 C / 90.27 %) yet not valid: its outlet is beyond the 90 % maximum.
TEST_F(UmidifVaporeViewTest, AnotherVariantKeepsNoFiguresOfTheOneBefore) {
    // The machine database handle is global, so the destructor sets it back to an empty one
    // however the test ends.
    struct Ripristino {
        ~Ripristino() { zan::dsMacchine.Database() = db::Database(); }
    } ripristino;
    zan::dsMacchine.Database() = macchine; // the atomiser dialog's chamber sizes
    struct Caso {
        int da, a;
        int avviso; // what the page says after the change
    };
    const Caso casi[] = {
        {VaporeRete, VaporeProduttore, 10520},
        {VaporeProduttore, VaporeRete, 30240},
        {VaporeAtomizzatore, VaporeProduttore, 10520},
        {VaporeAtomizzatore, VaporeRete, 30240},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::to_string(c.da) + " -> " + std::to_string(c.a));
        ScopedRecordingNotifier rec;
        CTabFormView v;
        CUmidifVaporeView* p = pagina(v, 96);
        ASSERT_NE(p, nullptr);
        // The section goes through all the cases, so every pass sets the same inlet again and
        // writes it to the edits, which were filled when the page was built.
        s->TempIngresso = 20;
        s->UmRelIngresso = 20;
        p->DoDataExchange(false);
        s->Valida = 0; // as a selection that failed leaves it
        variante(p, c.da);
        if (c.da == VaporeAtomizzatore) {
            // Queued before OnSeleziona, which for the atomiser opens the dialog and returns only
            // when it is closed.
            AccettaAtomizzatore(4);
            p->OnSeleziona();
            EXPECT_TRUE(s->CalcoloOk);
            EXPECT_DOUBLE_EQ(s->PortataVapore, s->PortataAtomizzatore);
            // Atomised water takes its heat of evaporation from the air, about 2.5 K for each
            // g/kg, so 4 g/kg brings 20 C down to about 10 C. Steam adds the same moisture almost
            // without cooling, which is why the other variants reach only 47.34 % from the same
            // inlet.
            EXPECT_DOUBLE_EQ(s->TempUscita, 10.04);
            EXPECT_DOUBLE_EQ(s->UmRelUscita, 90.27);
            EXPECT_FALSE(s->IsValida());
            EXPECT_EQ(s->TestoInfo,
                      theTextTable.Text(30155).replace(QStringLiteral("(V1)"), QStringLiteral("90")));
        } else {
            qobject_cast<QLineEdit*>(p->Control(1032))->setText(QStringLiteral("24"));
            p->OnSeleziona();
            EXPECT_TRUE(s->IsValida());
            EXPECT_DOUBLE_EQ(s->UmRelUscita, 47.34) << "20 C / 20 % with 4 g/kg of steam";
            if (c.da == VaporeProduttore) {
                EXPECT_EQ(s->NumeroProduttori, 1);
            }
        }
        // No message box may have come up while sizing the first variant; otherwise the figures
        // cleared below might never have been there.
        ASSERT_TRUE(rec->texts().isEmpty()) << rec->texts().join(u'|').toStdString();
        variante(p, c.a);
        // An outlet equal to the inlet, 20 C and 20 %, is how a section that has not been sized
        // yet appears, both in its fields and on the page.
        EXPECT_DOUBLE_EQ(s->TempUscita, 20);
        EXPECT_DOUBLE_EQ(s->UmRelUscita, 20);
        EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1012))->text(), QStringLiteral("20.00"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1013))->text(), QStringLiteral("20.00"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1032))->text(), QStringLiteral("0.00"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1033))->text(), QStringLiteral("0.00"));
        EXPECT_EQ(s->NumeroProduttori, 0);
        EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1202))->text(), QString());
        EXPECT_EQ(qobject_cast<QComboBox*>(p->Control(1015))->count(), 0);
        EXPECT_EQ(s->NumeroLance, 0);
        EXPECT_EQ(s->NumeroLanceProduttore, 0);
        EXPECT_FALSE(s->IsValida()) << "not sized yet";
        // The message depends on the variant chosen last and not on the one left: 10520 for a
        // producer, 30240 for network steam, whether a sized atomiser or another variant came
        // before.
        EXPECT_EQ(s->IdMessaggio, c.avviso);
        if (c.da == VaporeAtomizzatore && c.a == VaporeProduttore)
            foto(&v, QStringLiteral("steam-page-atomiser-then-producer-96"));
    }
}

// The increase (1033) is the selection's answer to the steam flow: it
// cannot be typed, and it looks so.
TEST_F(UmidifVaporeViewTest, TheIncreaseIsShownNotTyped) {
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    variante(p, VaporeRete);
    auto* dx = qobject_cast<QLineEdit*>(p->Control(1033));
    ASSERT_NE(dx, nullptr);
    EXPECT_TRUE(dx->isReadOnly());
    // A read-only edit takes the colour of the window as its background. The second comparison,
    // with the steam flow's edit, keeps the first from passing merely because a palette uses one
    // colour for both.
    EXPECT_EQ(dx->palette().color(QPalette::Base), dx->palette().color(QPalette::Window));
    EXPECT_NE(qobject_cast<QLineEdit*>(p->Control(1032))->palette().color(QPalette::Base),
              dx->palette().color(QPalette::Window))
        << "the steam flow is the input";
}

// What the section tells its view (message 1041) reaches the page through
// the section's tab view: a new variant refreshes the page's controls from
// the section, an outlet too humid shows the section's warning.
TEST_F(UmidifVaporeViewTest, TheSectionsMessagesReachItsPageThroughItsView) {
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    // Connects the section to the tab view, which passes its messages on to the page. The option
    // is set on the section below and not through the grid, so the refresh can only come by this
    // way.
    s->Vista = &v;
    auto* portata = qobject_cast<QLineEdit*>(p->Control(1032));
    ASSERT_NE(portata, nullptr);
    s->PortataVapore = 37.5;
    // Writing the field alone must not change the page; without this check the text expected after
    // the new variant would prove nothing.
    ASSERT_NE(portata->text(), QStringLiteral("37.50"));
    ASSERT_TRUE(s->SetValoreAccessorio(78, VaporeRete));
    EXPECT_EQ(portata->text(), QStringLiteral("37.50")) << "the controls refreshed";
    // 95 % is above the 90 % maximum. It is the call to IsValida that finds this, writes TestoInfo
    // and tells the view, so the label is right only after that call.
    s->UmRelUscita = 95;
    EXPECT_FALSE(s->IsValida());
    ASSERT_FALSE(s->TestoInfo.isEmpty());
    EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1149))->text(), s->TestoInfo) << "the warning shown";
    // The section belongs to the fixture and outlives the local view, so the pointer is taken back
    // before v is destroyed.
    s->Vista = nullptr;
}

// Sized again after an outlet too humid (the note the section gave the
// message line), the atomiser's page shows the section's warning again.
TEST_F(UmidifVaporeViewTest, AnAtomiserSizedAgainDropsTheEarlierNote) {
    struct Ripristino {
        ~Ripristino() { zan::dsMacchine.Database() = db::Database(); }
    } ripristino;
    zan::dsMacchine.Database() = macchine;
    ScopedRecordingNotifier rec;
    CTabFormView v;
    CUmidifVaporeView* p = pagina(v, 96);
    ASSERT_NE(p, nullptr);
    s->TempIngresso = 20;
    s->UmRelIngresso = 20;
    p->DoDataExchange(false);
    variante(p, VaporeAtomizzatore);
    // The first sizing with 4 g/kg ends at 90.27 % and leaves the note; the second, with 2 g/kg,
    // ends well below the maximum. Each selection opens its own dialog and therefore needs its own
    // queued answer.
    AccettaAtomizzatore(4);
    p->OnSeleziona();
    ASSERT_FALSE(s->IsValida()) << "90.27 % is beyond the 90 % maximum";
    SendMessage(p, msg::SectionToView, 1, 1); // as the section tells its view
    auto* riga = qobject_cast<QLabel*>(p->Control(1149));
    EXPECT_EQ(riga->text(), s->TestoInfo);
    AccettaAtomizzatore(2);
    p->OnSeleziona();
    EXPECT_TRUE(s->CalcoloOk);
    EXPECT_TRUE(s->IsValida());
    // The label has to change from the section's note to this text. If the page kept the earlier
    // note, it would go on warning about an outlet that is now valid.
    EXPECT_EQ(riga->text(), theTextTable.Text(47855));
    EXPECT_TRUE(rec->texts().isEmpty()) << rec->texts().join(u'|').toStdString();
}

} // namespace
} // namespace zantest
