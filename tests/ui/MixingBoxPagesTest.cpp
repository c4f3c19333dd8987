// The mixing boxes' tab view on real boxes, built through the frame: one
// page per box and linked box under the type whose options it shows, their
// labels, lengths and flows; the option rules across the linked boxes; the
// stacked-unit switch of the three-damper box; the flow check.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/SectionPages.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/mixing/CamereMiscela.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/SectionEditFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace zantest {
namespace {

using namespace zan;

// The helpers take the box under test to be section 0: build inserts it first and view reads the
// first view slot. A test that needs a second box in that place must therefore delete the unit's
// sections before it calls build again.
class MixingBoxPages : public SectionEditFixture {
public:
    // A sized unit with the box of the type at the front, a filter behind.
    CCamereMiscela* build(int tipo) {
        // Machine and flows are set before the insertions, and the recalculation comes last, once
        // the unit is complete. A test that inserts a box without these steps gets pages with an
        // empty length.
        offer().IDMacchina = demo::kMacchina050;
        offer().SetPortataMandata(10000);
        offer().SetPortataRipresa(9000);
        insert(tipo);
        insert(SezFiltroCella);
        frame->RecalcUnit();
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a method that returns a pointer. Callers check the result instead: it is null
        // when section 0 is no mixing box.
        EXPECT_TRUE(inStep());
        return dynamic_cast<CCamereMiscela*>(offer().GetSezione(0));
    }
    // The slot is read without a size check, so at least one section must be in the unit; a view
    // of another kind gives null.
    CCameraMiscelaView* view() const { return dynamic_cast<CCameraMiscelaView*>(frame->m_arViews[0]); }
    CBaseGridRT* page(int i) const {
        return view() ? dynamic_cast<CBaseGridRT*>(view()->GetVista(i)) : nullptr;
    }
    // The user chooses a value in the page's option grid.
    static void scegli(CBaseGridRT* p, int opzione, int valore) {
        // The value is stored first and the list choice reported after it, as the option rules
        // answer to the choice. The option may then hold another value than the one passed in:
        // Sopra chosen on the two-damper box ends as Fronte. The assertion on the row leaves only
        // this helper, so the calling test goes on.
        CSectionGridModel& m = p->GetGriglia()->model();
        const int row = m.TrovaRiga(opzione);
        ASSERT_GT(row, 0) << "option " << opzione;
        p->GetGriglia()->SetValoreAccessorio(opzione, valore);
        m.OnSceltaLista(row, CSectionGridModel::ColValore);
    }
    static QString campo(const CBaseGridRT* p, int id) {
        auto* e = qobject_cast<QLineEdit*>(p->Control(id));
        return e ? e->text() : QStringLiteral("<none>");
    }
};

TEST_F(MixingBoxPages, EachBoxAndLinkedBoxHasItsPageUnderTheTypeItShows) {
    struct Pagina {
        int testo, tipo; // label, type whose options the page shows
        int camera;      // 1 the box, 2 Camera2, 3 Camera3
    };
    // The number of entries in pagine is also the number of views expected, and their order is the
    // tab order.
    struct Caso {
        int tipo;
        std::vector<Pagina> pagine;
    };
    const Caso casi[] = {
        {SezCameraMiscela, {{15010, SezCameraMiscela, 1}}},
        {SezCameraMiscela2, {{15000, SezCameraMiscela, 1}, {15040, SezCameraMiscela3, 2}}},
        {SezCameraMiscela3,
         {{15020, SezCameraMiscela3, 1}, {15015, SezCameraRicircolo, 2}, {15000, SezCameraMiscela3, 3}}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        // Deleting from the last index down keeps the remaining indices valid: with two sections
        // the messages carry 1, then 0. In the first round the unit is empty and the loop does
        // nothing.
        for (int n = offer().GetNumSezioni(); n > 0; --n)
            SendMessage(msg::DeleteSection, WParam(n - 1));
        ASSERT_EQ(offer().GetNumSezioni(), 0);
        CCamereMiscela* box = build(c.tipo);
        ASSERT_NE(box, nullptr);
        ASSERT_NE(view(), nullptr);
        ASSERT_EQ(view()->GetNumViste(), int(c.pagine.size()));
        for (int i = 0; i < int(c.pagine.size()); ++i) {
            SCOPED_TRACE(i);
            const Pagina& e = c.pagine[size_t(i)];
            CBaseGridRT* p = page(i);
            ASSERT_NE(p, nullptr);
            // GetCamera counts from 1, the box itself, while pages count from 0.
            CCamereMiscela* shown = box->GetCamera(e.camera);
            EXPECT_EQ(view()->GetLabel(i), testoSchermo(e.testo));
            EXPECT_EQ(p->section, shown);
            // The page's type may differ from the box's: the two-damper box shows its first page
            // with the options of SezCameraMiscela, yet its own IdSezione must still be
            // SezCameraMiscela2 afterwards.
            EXPECT_EQ(p->tipoSezione, e.tipo);
            EXPECT_EQ(shown->Offerta, &offer());
            EXPECT_EQ(shown->IdSezione, e.camera == 1 ? c.tipo : shown->IdSezione) << "the type is restored";
            EXPECT_GT(p->GetGriglia()->model().grid().rowCount(), 0) << "the grid shows the type's options";
            // Every page shows the length of the box it is part of: a linked
            // box has no length of its own.
            EXPECT_EQ(campo(p, 1009), QString::number(box->Lunghezza));
            // Twelve digits must match the page's own format; with the default six, a flow such as
            // 1234.567 would be cut to 1234.57.
            EXPECT_EQ(campo(p, 1010), QString::number(shown->Portata, 'g', 12));
            EXPECT_GT(shown->Portata, 0) << "a sized unit gives every box its flow";
            // isHidden tells whether the control itself was hidden, so the check also holds on
            // pages behind the current tab, where isVisible would be false in any case.
            EXPECT_EQ(!p->Control(1163)->isHidden(), c.tipo == SezCameraMiscela3 && i == 0);
            for (int id : {1082, 1083})
                EXPECT_FALSE(qobject_cast<QLabel*>(p->Control(id))->text().trimmed().isEmpty()) << id;
        }
        // 1049: the pane's caption is the box's.
        QLabel caption;
        // The message is handled before SendMessage returns, so a label on the stack can be passed
        // by address and read right after.
        EXPECT_EQ(SendMessage(view(), msg::SectionCaption, WParam(&caption), 0), 1);
        EXPECT_TRUE(caption.text().startsWith(box->NomeSezione)) << caption.text().toStdString();
    }
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

TEST_F(MixingBoxPages, ASingleDamperBoxBehindTheReturnSplitIsTheReturnBox) {
    ASSERT_NE(build(SezCameraMiscela3), nullptr);
    insert(SezCameraMiscela);
    frame->RecalcUnit();
    ASSERT_TRUE(inStep());
    // The positions are brought up to date first, because the split index PosRipresa is compared
    // with the new box's index just below.
    offer().UpdatePosizioniSezioni(false);
    ASSERT_GE(offer().PosRipresa, 0);
    const int at = offer().GetNumSezioni() - 1;
    ASSERT_GT(at, offer().PosRipresa);
    auto* v = dynamic_cast<CCameraMiscelaView*>(frame->m_arViews[size_t(at)]);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetLabel(0), testoSchermo(15025));
    // The box moved in front of the split is the supply box after hint 3.
    offer().GetSezione(at)->Posizione = offer().PosRipresa;
    // The new position was assigned straight to the section, so the view works out its label again
    // only on this hint. A position equal to PosRipresa is the limit case and still counts as in
    // front of the split.
    updateHints().UpdateAllViews(nullptr, hint::BeforeRecalcOrSave);
    EXPECT_EQ(v->GetLabel(0), testoSchermo(15010));
}

TEST_F(MixingBoxPages, ABoxOfAUnitNotSizedYetShowsNoLength) {
    insert(SezCameraMiscela3);
    ASSERT_NE(view(), nullptr);
    ASSERT_EQ(view()->GetNumViste(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(campo(page(i), 1009), QString()) << i;
}

TEST_F(MixingBoxPages, TheRulesCoupleTheBoxWithItsLinkedBoxes) {
    {
        SCOPED_TRACE("two-damper box");
        // Each page takes the option ids of the type it shows: page 0 shows SezCameraMiscela and
        // uses Posizione, page 1 shows SezCameraMiscela3 and uses PosizioneL.
        CCamereMiscela* box = build(SezCameraMiscela2);
        ASSERT_NE(box, nullptr);
        CCamereMiscela* ritorno = box->Camera2.get();
        ASSERT_NE(ritorno, nullptr);
        // The first clash depends on this start: the linked damper must already be on the roof
        // when the box's own is sent there.
        ASSERT_EQ(ritorno->GetValoreAccessorio(opzcam::PosizioneL), opzcam::SopraL);
        // Both dampers on the roof: the box's own goes back to the front.
        scegli(page(0), opzcam::Posizione, opzcam::Sopra);
        EXPECT_EQ(box->GetValoreAccessorio(opzcam::Posizione), opzcam::Fronte);
        // Both on the same side: the linked box's goes to the roof.
        scegli(page(0), opzcam::Posizione, opzcam::Lato);
        EXPECT_EQ(box->GetValoreAccessorio(opzcam::Posizione), opzcam::Lato);
        // LatoOppostoL clashes with the box's Lato. As in the first clash, the page being edited
        // gives way and the other box keeps its position.
        scegli(page(1), opzcam::PosizioneL, opzcam::LatoOppostoL);
        EXPECT_EQ(ritorno->GetValoreAccessorio(opzcam::PosizioneL), opzcam::SopraL);
        scegli(page(1), opzcam::PosizioneL, opzcam::FronteL);
        EXPECT_EQ(ritorno->GetValoreAccessorio(opzcam::PosizioneL), opzcam::FronteL);
        EXPECT_EQ(box->GetValoreAccessorio(opzcam::Posizione), opzcam::Lato) << "the box is left alone";
        // Emptied so that the next block's box becomes section 0 again; box and ritorno must not
        // be used after this.
        for (int n = offer().GetNumSezioni(); n > 0; --n)
            SendMessage(msg::DeleteSection, WParam(n - 1));
        ASSERT_EQ(offer().GetNumSezioni(), 0);
    }
    {
        SCOPED_TRACE("three-damper box");
        CCamereMiscela* box = build(SezCameraMiscela3);
        ASSERT_NE(box, nullptr);
        // An opening without blades takes no actuator.
        scegli(page(0), opzcam::ModelloSerrandaL, opzcam::AperturaL);
        // The choice of AperturaL alone moves the actuator option to 533; Camera3 has the same
        // option and keeps 327.
        EXPECT_EQ(box->GetValoreAccessorio(opzcam::ComandoL), 533);
        EXPECT_EQ(box->Camera3->GetValoreAccessorio(opzcam::ComandoL), 327) << "only the page's own box";
        // The recirculation damper fitted keeps its actuator.
        CCamereMiscela* ricircolo = box->Camera2.get();
        // 536 is refused and the option ends at 329.
        scegli(page(1), opzcam::ComandoRicircolo, 536);
        EXPECT_EQ(ricircolo->GetValoreAccessorio(opzcam::ComandoRicircolo), 329);
        EXPECT_EQ(ricircolo->IdSezione, SezCameraRicircolo);
    }
}

TEST_F(MixingBoxPages, TheStackedSwitchStacksTheUnitAndTurnsTheRoofDampersToTheFront) {
    CCamereMiscela* box = build(SezCameraMiscela3);
    ASSERT_NE(box, nullptr);
    ASSERT_FALSE(offer().Verticale);
    // Both dampers start on the roof, so the switch has one to turn on the box and one on Camera3.
    scegli(page(0), opzcam::PosizioneL, opzcam::SopraL);
    scegli(page(2), opzcam::PosizioneL, opzcam::SopraL);
    ASSERT_EQ(box->Camera3->GetValoreAccessorio(opzcam::PosizioneL), opzcam::SopraL);
    auto* check = qobject_cast<QCheckBox*>(page(0)->Control(1163));
    ASSERT_NE(check, nullptr);
    // click acts as the user does and emits clicked, which setChecked would not.
    check->click();
    EXPECT_TRUE(offer().Verticale) << "the box's geometry reads the unit's stacked flag";
    EXPECT_EQ(box->GetValoreAccessorio(opzcam::PosizioneL), opzcam::FronteL);
    EXPECT_EQ(box->Camera3->GetValoreAccessorio(opzcam::PosizioneL), opzcam::FronteL);
    // Stacked, the outdoor-air box's roof damper goes to the front when chosen.
    scegli(page(2), opzcam::PosizioneL, opzcam::SopraL);
    EXPECT_EQ(box->Camera3->GetValoreAccessorio(opzcam::PosizioneL), opzcam::FronteL);
    check->click();
    EXPECT_FALSE(offer().Verticale);
    EXPECT_EQ(box->GetValoreAccessorio(opzcam::PosizioneL), opzcam::SopraL);
    EXPECT_EQ(box->Camera3->GetValoreAccessorio(opzcam::PosizioneL), opzcam::SopraL);
    // Not stacked, a front damper chosen on the box goes back to the roof.
    scegli(page(0), opzcam::PosizioneL, opzcam::FronteL);
    // The reverse of the stacked rule: there SopraL turned into FronteL, here FronteL turns into
    // SopraL.
    EXPECT_EQ(box->GetValoreAccessorio(opzcam::PosizioneL), opzcam::SopraL);
}

TEST_F(MixingBoxPages, AStackedThreeDamperBoxReopensStackedWithItsLinkedBoxesOptions) {
    CCamereMiscela* box = build(SezCameraMiscela3);
    ASSERT_NE(box, nullptr);
    // Set to the roof so that the switch turns it: the FronteL found after loading is the turned
    // value as it was saved.
    scegli(page(2), opzcam::PosizioneL, opzcam::SopraL);
    qobject_cast<QCheckBox*>(page(0)->Control(1163))->click();
    ASSERT_TRUE(offer().Verticale);
    // 328 differs from the 329 this option shows in the rules test, so finding it again points to
    // the saved record.
    scegli(page(1), opzcam::ComandoRicircolo, 328);
    auto& app = *program.app;
    offer().SetDatabases(&app.m_dbOfferte, &app.m_dbTemplateEdition, &app.m_dbOfferteTest);
    offer().TestMode = true;
    ASSERT_TRUE(offer().SaveOfferta()) << messageTexts().join(u'\n').toStdString();
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
    // Both flags are cleared so that a stacked unit after the load can only come from the stored
    // offer.
    offer().Verticale = false;
    offer().EsecuzioneVerticale = false;

    ASSERT_TRUE(offer().LoadOfferta(idOffer, idRiga, true));
    // The sections are fetched anew after this call, and the pages must be bound to the loaded
    // boxes; pointers taken before the load are not used again.
    ASSERT_TRUE(frame->LoadInfoSezioni(nullptr)) << messageTexts().join(u'\n').toStdString();
    EXPECT_TRUE(offer().Verticale);
    auto* loaded = dynamic_cast<CCamereMiscela*>(offer().GetSezione(0));
    ASSERT_NE(loaded, nullptr);
    ASSERT_TRUE(loaded->Camera2 && loaded->Camera3);
    EXPECT_EQ(loaded->Camera3->GetValoreAccessorio(opzcam::PosizioneL), opzcam::FronteL);
    EXPECT_EQ(loaded->Camera2->GetValoreAccessorio(opzcam::ComandoRicircolo), 328);
    ASSERT_NE(page(0), nullptr);
    EXPECT_EQ(page(0)->section, loaded);
    EXPECT_EQ(page(2)->section, loaded->Camera3.get());
    auto* check = qobject_cast<QCheckBox*>(page(0)->Control(1163));
    EXPECT_TRUE(check->isChecked()) << "the reopened page shows the unit stacked";
    // This reads the cell the grid shows, not the option in the section, which was checked above.
    EXPECT_EQ(page(2)->GetGriglia()->model().GetValoreCella(
                  page(2)->GetGriglia()->model().TrovaRiga(opzcam::PosizioneL), CSectionGridModel::ColValore),
              opzcam::FronteL);
}

TEST_F(MixingBoxPages, TheThreeDamperBoxsFlowsMustAddUp) {
    CCamereMiscela* box = build(SezCameraMiscela3);
    ASSERT_NE(box, nullptr);
    auto* label = qobject_cast<QLabel*>(page(0)->Control(1149));
    // Selecting the text first makes the typed digits replace the old flow. Key events go the way
    // of real typing and emit textEdited, which setText does not.
    const auto flusso = [&](int pagina, int q) {
        auto* e = qobject_cast<QLineEdit*>(page(pagina)->Control(1010));
        e->selectAll();
        QTest::keyClicks(e, QString::number(q));
    };
    // Supply 10000, return 9000: outdoor 4000 and exhaust 3000 leave 6000
    // of each for the recirculation.
    flusso(2, 4000);
    flusso(0, 3000);
    flusso(1, 6000);
    // The typed flows are in the records before any recalculation.
    EXPECT_EQ(box->Portata, 3000);
    EXPECT_EQ(box->Camera3->Portata, 4000);
    frame->RecalcUnit();
    EXPECT_EQ(box->IdMessaggio, 0);
    EXPECT_FALSE(label->text().contains(QStringLiteral("6000"))) << label->text().toStdString();

    flusso(0, 3500);
    frame->RecalcUnit();
    // The outdoor side leaves 10000 - 4000 = 6000 for recirculation, the exhaust side 9000 - 3500
    // = 5500. The two no longer agree, and the message names both in this order.
    const QString atteso = testoSchermo(157393)
                               .replace(QStringLiteral("(V1)"), QStringLiteral("6000"))
                               .replace(QStringLiteral("(V2)"), QStringLiteral("5500"));
    EXPECT_TRUE(label->text().contains(atteso)) << label->text().toStdString();
    EXPECT_EQ(box->Portata, 3500) << "the recalculation keeps the typed flow";
}

} // namespace
} // namespace zantest

namespace zantest {
namespace {

class MixingBoxPagesLine2 : public MixingBoxPages {
public:
    void SetUp() override {
        MixingBoxPages::SetUp();
        // A fatal failure in the base SetUp returns only from that method; without this check the
        // next line could use an application that was not set up.
        if (HasFatalFailure()) return;
        program.app->m_nProductLine = 2;
        SetLineaProdotto(2);
    }
    void TearDown() override {
        SetLineaProdotto(1);
        MixingBoxPages::TearDown();
    }
};

TEST_F(MixingBoxPagesLine2, TheBoxesDamperKindIsLockedAndTheLengthHidden) {
    ASSERT_EQ(GetLineaProdotto(), 2);
    struct Caso {
        int tipo, pagina, opzione; // the page whose option is locked
    };
    // The locked option follows the type page 0 shows: ModelloSerranda for the two-damper box,
    // ModelloSerrandaL for the three-damper one.
    const Caso casi[] = {
        {SezCameraMiscela2, 0, opzcam::ModelloSerranda},
        {SezCameraMiscela3, 0, opzcam::ModelloSerrandaL},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.tipo);
        for (int n = offer().GetNumSezioni(); n > 0; --n)
            SendMessage(msg::DeleteSection, WParam(n - 1));
        insert(c.tipo);
        ASSERT_NE(view(), nullptr);
        CSectionGridModel& m = page(c.pagina)->GetGriglia()->model();
        const int row = m.TrovaRiga(c.opzione);
        ASSERT_GT(row, 0);
        EXPECT_TRUE(m.IsBloccata(row));
        // The lock concerns one option on one page, but the length field and its label 1082 must
        // be hidden on every page, linked boxes included.
        for (int p = 0; p < view()->GetNumViste(); ++p) {
            EXPECT_TRUE(page(p)->Control(1009)->isHidden()) << p;
            EXPECT_TRUE(page(p)->Control(1082)->isHidden()) << p;
        }
    }
}

} // namespace
} // namespace zantest
