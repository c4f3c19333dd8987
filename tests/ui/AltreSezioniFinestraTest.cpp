// A unit with a section of each of the smaller kinds (inlet and fan plenums,
// silencer, junction, inspection section, multizone section) and the
// controls companions of its sections, saved through the window and opened
// again there: every section gets its page, the controls page where it has a
// companion, and the unit view draws them all.
#include "foundation/grid/views/OfferWnd.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/ViewServices.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/TabFormView.h"
#include "sections/humidifiers/UmidifVapore.h"
#include "sections/humidifiers/views/UmidifVaporeView.h"
#include "sections/multizone/views/MultizonaTabView.h"
#include "sections/silencer/views/SilenziatoreView.h"
#include "tests/offer/ScopedConfigNumbers.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/CommandTable.h"
#include "ui/views/MainFrame.h"
#include "ui/views/OfferSelection.h"
#include "ui/views/ZanView.h"

#include <QAction>
#include <QImage>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>

namespace zantest {
namespace {

using namespace zan;

class AltreSezioniFinestra : public FrameFixture {
public:
    void SetUp() override {
        FrameFixture::SetUp();
        if (HasFatalFailure()) return;
        offer().TestMode = true;
        frame->EnsureOfferDatabases();
        doc->m_saveSheet = [](CZanDoc&, int) { return true; };
        drawings_ = theCartellaDisegni();
        theCartellaDisegni() = program.programFolder() + QStringLiteral("/disegni/");
    }
    void TearDown() override {
        theCartellaDisegni() = drawings_;
        FrameFixture::TearDown();
    }
    CBaseSect* inserisci(int tipo, int index) {
        CBaseSect* s = offer().AddSezione(unsigned(tipo), index);
        EXPECT_TRUE(s) << tipo;
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        offer().UpdatePosizioniSezioni(false);
        s->SetMacchina(offer().IDMacchina);
        return s;
    }
    int indiceDi(int tipo) const {
        for (int i = 0; i < offer().GetNumSezioni(); ++i)
            if (offer().GetSezione(i)->IdSezione == tipo) return i;
        return -1;
    }
    // Ctrl+O's command with the saved offer chosen in the list.
    void reopen(int idOffer) {
        ScopedDialogScript script([idOffer](QDialog& d, const QString& name) {
            EXPECT_EQ(name, QStringLiteral("SelOfferDlg"));
            auto& s = static_cast<CSelOfferDlg&>(d);
            const grid::GridParam& g = s.Griglia()->param();
            for (int r = 1; r <= g.rowCount(); ++r)
                if (g.value(r, 1).toInt() == idOffer) s.Griglia()->SetCurrentCell(r, 2);
            s.OnOK();
            return s.result();
        });
        frame->Commands().Action(32775)->trigger();
        ASSERT_EQ(offer().IDOffer, idOffer);
    }

private:
    QString drawings_;
};

TEST_F(AltreSezioniFinestra, TheReopenedUnitOpensEveryKindsPageAndDrawsIt) {
    // Inlet plenum, filters, heating coil, fan, silencer, outlet plenum and
    // the unit's controls; then the fan plenum, a junction, an inspection
    // section and a multizone section.
    QString why;
    ASSERT_TRUE(BuildDemoUnitSilenziatoreRegolazione(offer(), demo::kTaglio050, &why)) << why.toStdString();
    const int fan = indiceDi(SezVentilatore);
    ASSERT_GE(fan, 0);
    ASSERT_TRUE(inserisci(SezPlenumVuoto, fan + 1));
    ASSERT_TRUE(inserisci(SezGiunzione, 2));
    ASSERT_TRUE(inserisci(SezIspezione, 3));
    ASSERT_TRUE(inserisci(SezMultizona, 4));
    std::vector<int> tipi;
    for (CBaseSect* s : offer().ListaSezioni)
        tipi.push_back(s->IdSezione);
    for (int t : {SezPlenum, SezPlenumVuoto, SezSilenziatore, SezGiunzione, SezIspezione, SezMultizona})
        ASSERT_NE(std::find(tipi.begin(), tipi.end(), t), tipi.end()) << t;
    ASSERT_TRUE(offer().REGOLAZIONE);
    // One controls choice, as the controls sheet leaves it (a unit with
    // controls and no choice loses them on its load).
    offer().OpzioniRegolazione.push_back({3, 4, 5, QString()});

    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << program.messages->texts().join(u'\n').toStdString();
    program.messages->scriptAnswer(IDNO);
    frame->OnNewOffer();
    ASSERT_EQ(offer().GetNumSezioni(), 0);
    program.messages->clear();

    reopen(idOffer);
    std::vector<int> letti;
    for (CBaseSect* s : offer().ListaSezioni)
        letti.push_back(s->IdSezione);
    ASSERT_EQ(letti, tipi);
    EXPECT_TRUE(offer().REGOLAZIONE);
    ASSERT_EQ(frame->m_arViews.size(), tipi.size());
    // The page each kind opens in the section pane.
    const std::map<int, std::function<bool(CTabFormView*, CPaginaSezione*)>> pagine = {
        {SezPlenum,
         [](CTabFormView*, CPaginaSezione* p) { return dynamic_cast<CPlenumView*>(p) != nullptr; }},
        {SezPlenumVuoto,
         [](CTabFormView*, CPaginaSezione* p) { return dynamic_cast<CPlenumView*>(p) != nullptr; }},
        {SezSilenziatore,
         [](CTabFormView*, CPaginaSezione* p) { return dynamic_cast<CSilenziatoreView*>(p) != nullptr; }},
        {SezGiunzione,
         [](CTabFormView*, CPaginaSezione* p) { return dynamic_cast<CBaseGrid*>(p) != nullptr; }},
        {SezIspezione,
         [](CTabFormView*, CPaginaSezione* p) { return dynamic_cast<CBaseGrid*>(p) != nullptr; }},
        {SezMultizona,
         [](CTabFormView* v, CPaginaSezione* p) {
             return dynamic_cast<CMultizonaTabView*>(v) && dynamic_cast<CMultizonaTab1*>(p);
         }},
    };
    for (size_t i = 0; i < tipi.size(); ++i) {
        CBaseSect* s = offer().GetSezione(int(i));
        SCOPED_TRACE(s->IdSezione);
        CTabFormView* vista = frame->m_arViews[i];
        ASSERT_NE(vista, nullptr);
        EXPECT_EQ(vista->section, s);
        EXPECT_EQ(s->Vista, vista);
        CPaginaSezione* pagina = vista->GetVista(0);
        ASSERT_NE(pagina, nullptr);
        if (const auto p = pagine.find(s->IdSezione); p != pagine.end()) {
            EXPECT_TRUE(p->second(vista, pagina));
        }
        // A section with a controls companion shows the controls page last.
        if (s->Gemella) {
            bool controlli = false;
            for (int k = 1; k < vista->GetNumViste(); ++k)
                controlli = controlli || dynamic_cast<CRegolazioneTabView*>(vista->GetVista(k));
            EXPECT_TRUE(controlli);
        }
    }
    // The unit view draws every section: each shown one gets its box.
    CZanView view(*frame, *doc);
    view.resize(1600, 360);
    view.m_nDpi = 96;
    const QImage immagine = view.viewport()->grab().toImage();
    ASSERT_FALSE(immagine.isNull());
    if (const QString dir = qEnvironmentVariable("ZAN_SCREENSHOTS"); !dir.isEmpty())
        immagine.save(dir + QStringLiteral("/altre_sezioni_riaperta.png"));
    for (CBaseSect* s : offer().ListaSezioni) {
        SCOPED_TRACE(s->IdSezione);
        if (s->Lunghezza > 0 && s->Selezionabile) {
            EXPECT_GT(s->RettSimbolo.width(), 1);
        }
    }
    EXPECT_TRUE(program.messages->texts().isEmpty()) << program.messages->texts().join(u'\n').toStdString();
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

// The twelve-section unit's steam humidifier, sized as network steam, with
// an evaporative pack and a spray-nozzle humidifier (the brand's nozzle
// check off) after it: saved through the window and opened again, each
// humidifier comes back with its figures and its own page.
TEST_F(AltreSezioniFinestra, TheReopenedHumidifiersOpenTheirPages) {
    ScopedConfigNumbers config{{"CHECKUMIDIFICAZIONEUGELLI", 0}};
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
    const int vapore = indiceDi(SezUmidifVapore);
    ASSERT_GE(vapore, 0);
    auto* v = dynamic_cast<CUmidifVapore*>(offer().GetSezione(vapore));
    ASSERT_TRUE(v);
    ASSERT_TRUE(v->SetValoreAccessorio(78, VaporeRete));
    v->SetMacchina(offer().IDMacchina);
    v->DeltaX = 4;
    v->LeggiCondizioniIngresso();
    v->PortataVapore = v->GetPortataRichiesta();
    v->Seleziona();
    ASSERT_TRUE(v->CalcoloOk);
    ASSERT_TRUE(inserisci(SezUmidifPacco, vapore + 1));
    ASSERT_TRUE(inserisci(SezUmidifUgelli, vapore + 2));
    // Each adiabatic one from its inlet, as its page's treatment button does.
    for (CBaseSect* s : offer().ListaSezioni)
        if (s->IdSezione == SezUmidifPacco || s->IdSezione == SezUmidifUgelli) {
            auto* u = dynamic_cast<CUmidificatore*>(s);
            u->LeggiCondizioniIngresso();
            dynamic_cast<IServiziVista*>(s)->CalcolaUscita();
            ASSERT_TRUE(u->CalcoloOk) << s->IdSezione;
        }
    struct Figure {
        int tipo, lunghezza;
        double portata, uscita;
    };
    std::vector<Figure> salvate;
    for (CBaseSect* s : offer().ListaSezioni)
        if (auto* u = dynamic_cast<CUmidificatore*>(s))
            salvate.push_back({u->IdSezione, u->GetLunghezza(),
                               u->IdSezione == SezUmidifVapore ? v->PortataVapore : 0, u->UmRelUscita});
    ASSERT_EQ(salvate.size(), 3u);

    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << program.messages->texts().join(u'\n').toStdString();
    program.messages->scriptAnswer(IDNO);
    frame->OnNewOffer();
    program.messages->clear();
    reopen(idOffer);

    std::vector<Figure> lette;
    for (size_t i = 0; i < offer().ListaSezioni.size(); ++i) {
        auto* u = dynamic_cast<CUmidificatore*>(offer().ListaSezioni[i]);
        if (!u) continue;
        SCOPED_TRACE(u->IdSezione);
        const auto* vv = dynamic_cast<CUmidifVapore*>(u);
        lette.push_back({u->IdSezione, u->GetLunghezza(), vv ? vv->PortataVapore : 0, u->UmRelUscita});
        CTabFormView* vista = frame->m_arViews[i];
        ASSERT_NE(vista, nullptr);
        CPaginaSezione* pagina = vista->GetVista(0);
        if (u->IdSezione == SezUmidifVapore) {
            EXPECT_TRUE(dynamic_cast<CUmidifVaporeView*>(pagina));
        } else {
            EXPECT_TRUE(dynamic_cast<CUmidificatoriView*>(pagina));
        }
    }
    ASSERT_EQ(lette.size(), salvate.size());
    for (size_t i = 0; i < lette.size(); ++i) {
        SCOPED_TRACE(salvate[i].tipo);
        EXPECT_EQ(lette[i].tipo, salvate[i].tipo);
        EXPECT_EQ(lette[i].lunghezza, salvate[i].lunghezza);
        EXPECT_DOUBLE_EQ(lette[i].portata, salvate[i].portata);
        EXPECT_NEAR(lette[i].uscita, salvate[i].uscita, 1e-9);
    }
    EXPECT_TRUE(unscriptedDialogs.isEmpty());
}

// The rows a page greys out (a row a chosen value disables, an empty
// plenum's option 210) are greyed out again when the saved unit is opened:
// a loaded section's page shows the locks its values give, the same that
// applying its rows before a recalculation or a save gives.
TEST_F(AltreSezioniFinestra, TheReopenedPagesKeepTheirLockedRows) {
    QString why;
    ASSERT_TRUE(BuildDemoUnitDodiciSezioni(offer(), demo::kTaglio050, &why)) << why.toStdString();
    const int fan = indiceDi(SezVentilatore);
    ASSERT_GE(fan, 0);
    ASSERT_TRUE(inserisci(SezPlenumVuoto, fan + 1));
    // The steam humidifier without its inspection door (value 851 of option
    // 850): the door's option 856 is greyed out.
    const int vapore = indiceDi(SezUmidifVapore);
    ASSERT_GE(vapore, 0);
    ASSERT_TRUE(offer().GetSezione(vapore)->SetValoreAccessorio(850, 851));
    frame->OnSaveOffer();
    const int idOffer = offer().IDOffer;
    ASSERT_NE(idOffer, -1) << program.messages->texts().join(u'\n').toStdString();
    program.messages->scriptAnswer(IDNO);
    frame->OnNewOffer();
    program.messages->clear();
    reopen(idOffer);
    const auto bloccate = [](CSectionGrid* g) {
        std::set<int> out;
        for (int r = 1; r <= g->model().grid().rowCount(); ++r)
            if (g->model().IsBloccata(r)) out.insert(g->model().GetValoreCella(r, 2));
        return out;
    };
    int plenum = 0;
    for (size_t i = 0; i < offer().ListaSezioni.size(); ++i) {
        CBaseSect* s = offer().ListaSezioni[i];
        auto* pagina = dynamic_cast<CBaseGrid*>(frame->m_arViews[i]->GetVista(0));
        if (!pagina || !pagina->GetGriglia()) continue;
        SCOPED_TRACE(s->IdSezione);
        const std::set<int> letti = bloccate(pagina->GetGriglia());
        if (s->IdSezione == SezPlenum || s->IdSezione == SezPlenumVuoto) {
            ++plenum;
            // Option 856 ("Nessuno") is greyed out by value 851 of option 850.
            EXPECT_TRUE(letti.count(856));
            EXPECT_EQ(letti.count(210), s->IdSezione == SezPlenumVuoto ? 1u : 0u);
        }
        if (s->IdSezione == SezUmidifVapore) {
            EXPECT_TRUE(letti.count(856));
        }
        pagina->GetGriglia()->ApplicaRighe();
        EXPECT_EQ(letti, bloccate(pagina->GetGriglia()));
    }
    EXPECT_GE(plenum, 3);
}

} // namespace
} // namespace zantest
