// The multizone section's tab view in the main window's section pane,
// offscreen: the section inserted by its type gets its five pages on its
// own data and its four coils, the section's warning reaches its first
// page, the outlets edit exchanges the section's number, a page that cannot
// be made ends the set-up, and the section tab container forwards the
// section-view messages to its first page. The pictures a sales engineer
// looks at are written to the folder ZAN_SCREENSHOTS names.
#include "sections/multizone/views/MultizonaTabView.h"

#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/views/BatteriaBaseView.h"
#include "sections/coils/views/BatteriaCondView.h"
#include "sections/coils/views/BatteriaEvapView.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/multizone/MultizonaSect.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/FrameFixture.h"
#include "tests/ui/StoredUnitFixture.h"
#include "ui/views/MainFrame.h"
#include "ui/views/WorkspaceBar.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <tuple>
#include <vector>

using namespace zan;

namespace {

// A page that keeps the messages it receives.
class PaginaRegistrata : public CPaginaSezione {
public:
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override {
        ricevuti.emplace_back(code, wParam, lParam);
        return code == msg::SectionCaption ? 7 : 3;
    }
    std::vector<std::tuple<unsigned, WParam, LParam>> ricevuti;
};

// A window inside a page that keeps the messages it receives.
class FinestraRegistrata : public QWidget, public CMessageTarget {
public:
    explicit FinestraRegistrata(QWidget* parent) : QWidget(parent) {}
    LResult OnMessage(unsigned code, WParam wParam, LParam lParam) override {
        ricevuti.emplace_back(code, wParam, lParam);
        return 0;
    }
    std::vector<std::tuple<unsigned, WParam, LParam>> ricevuti;
};

class MultizonaPagine : public zantest::ShownFrameFixture {
protected:
    void SetUp() override {
        ShownFrameFixture::SetUp();
        if (HasFatalFailure()) return;
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
    }
    void TearDown() override {
        CTabFormView::SetCartellaStrisce(QString());
        ShownFrameFixture::TearDown();
    }
    // The multizone section appended by its type, its view shown.
    CMultizonaTabView* aggiungi() {
        SendMessage(msg::InsertSection, WParam(SezMultizona), 0);
        QApplication::processEvents();
        const int n = offer().GetNumSezioni();
        if (n == 0 || offer().GetSezione(n - 1)->IdSezione != SezMultizona) return nullptr;
        SendMessage(msg::ShowSectionView, WParam(n - 1), 0);
        QApplication::processEvents();
        return dynamic_cast<CMultizonaTabView*>(frame->m_arViews[size_t(n - 1)]);
    }
    CMultizonaSect* multizona() const {
        const int n = offer().GetNumSezioni();
        return n ? dynamic_cast<CMultizonaSect*>(offer().GetSezione(n - 1)) : nullptr;
    }
    void foto(const QString& nome) {
        QApplication::processEvents();
        const QImage img = frame->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        img.save(QDir(folder).filePath(nome + QStringLiteral("-96dpi.png")));
        constexpr double kScala = 1.5;
        QImage grande(frame->size() * kScala, QImage::Format_ARGB32);
        grande.setDevicePixelRatio(kScala);
        grande.fill(Qt::white);
        frame->render(&grande);
        grande.save(QDir(folder).filePath(nome + QStringLiteral("-144dpi.png")));
    }
};

} // namespace

// Five pages, each on its section: the multizone's own page, the water
// heating coil (made a heating coil), the water cooling coil (made a
// cooling coil), the steam coil and the DX evaporator.
TEST_F(MultizonaPagine, TheTabViewHasAPageForTheSectionAndEachCoil) {
    CMultizonaTabView* v = aggiungi();
    ASSERT_NE(v, nullptr) << said().toStdString();
    CMultizonaSect* m = multizona();
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(v->GetNumViste(), 5);
    EXPECT_EQ(v->GetTabAttiva(), 0);
    const struct {
        int testo;
        CBaseSect* sezione;
        bool tipoGiusto;
    } pagine[] = {
        {13010, m, dynamic_cast<CMultizonaTab1*>(v->GetVista(0)) != nullptr},
        {13020, &m->BatteriaCaldo, dynamic_cast<CBatteriaBaseView*>(v->GetVista(1)) != nullptr},
        {1157030, &m->BatteriaFreddo, dynamic_cast<CBatteriaBaseView*>(v->GetVista(2)) != nullptr},
        {13040, &m->BatteriaCond, dynamic_cast<CBatteriaCondView*>(v->GetVista(3)) != nullptr},
        {13050, &m->BatteriaEvap, dynamic_cast<CBatteriaEvapView*>(v->GetVista(4)) != nullptr},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(v->GetLabel(i), theTextTable.Text(pagine[i].testo).trimmed());
        EXPECT_FALSE(v->GetLabel(i).isEmpty());
        EXPECT_EQ(v->GetVista(i)->section, pagine[i].sezione);
        EXPECT_TRUE(pagine[i].tipoGiusto);
        EXPECT_TRUE(v->GetVista(i)->IsInizializzata());
    }
    EXPECT_TRUE(m->BatteriaCaldo.IsRiscaldamento());
    EXPECT_EQ(m->BatteriaCaldo.IdSezione, SezBatteriaCalda);
    EXPECT_TRUE(m->BatteriaFreddo.IsRaffreddamento());
    EXPECT_EQ(m->VistaMultizona, v);
    // The own page: its option grid and the outlets.
    auto* p = dynamic_cast<CMultizonaTab1*>(v->GetVista(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->GetGriglia()->model().grid().rowCount(), m->GetNumAccessori());
    EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1009))->text(), QStringLiteral("2"));
    EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1151))->text(), theTextTable.Text(13000));
    foto(QStringLiteral("multizone-page"));
    for (int i = 1; i < 5; ++i) {
        v->SetTabAttiva(i);
        foto(QStringLiteral("multizone-page%1").arg(i));
    }
    // The three-deck layout draws its own symbol.
    ASSERT_TRUE(m->SetValoreAccessorio(opzmz::Disposizione, opzmz::TreZone));
    EXPECT_EQ(m->NomeSimbolo(), QStringLiteral("multizona3.emf"));
    SendMessage(msg::RefreshUnitView);
    v->SetTabAttiva(0);
    foto(QStringLiteral("multizone-three-decks"));
}

// The section's warning reaches the first page: a machine the section is
// not made for shows warning 30040 highlighted there.
TEST_F(MultizonaPagine, TheSectionsWarningReachesItsFirstPage) {
    CMultizonaTabView* v = aggiungi();
    ASSERT_NE(v, nullptr) << said().toStdString();
    CMultizonaSect* m = multizona();
    auto* p = dynamic_cast<CMultizonaTab1*>(v->GetVista(0));
    ASSERT_NE(p, nullptr);
    m->SetMacchina(CMultizonaSect::kMacchinaMassima + 2);
    EXPECT_FALSE(m->IsValida());
    EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1062))->text(),
              theTextTable.Text(CMultizonaSect::kAvvisoMacchina));
    EXPECT_TRUE(p->IsEvidenziato());
    foto(QStringLiteral("multizone-warning"));
}

// The outlets edit: a whole number from 0 up is taken, anything else
// shows the section's number again; hint 3 saves, hint 4 fills.
TEST_F(MultizonaPagine, TheOutletsEditExchangesTheSectionsNumber) {
    CMultizonaTabView* v = aggiungi();
    ASSERT_NE(v, nullptr) << said().toStdString();
    CMultizonaSect* m = multizona();
    auto* p = dynamic_cast<CMultizonaTab1*>(v->GetVista(0));
    auto* e = qobject_cast<QLineEdit*>(p->Control(1009));
    ASSERT_TRUE(p && e);
    const struct {
        const char* testo;
        int partenze;
    } casi[] = {{"4", 4}, {"0", 0}, {"x", 0}, {"", 0}, {"7", 7}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.testo);
        e->setText(QString::fromLatin1(c.testo));
        v->DoDataExchange(true);
        EXPECT_EQ(m->NPartenze, c.partenze);
        EXPECT_EQ(e->text(), QString::number(c.partenze));
    }
    e->setText(QStringLiteral("3"));
    p->OnUpdate(nullptr, hint::BeforeRecalcOrSave, nullptr);
    EXPECT_EQ(m->NPartenze, 3);
    m->NPartenze = 5;
    p->OnUpdate(nullptr, hint::UnitRecalculated, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral("5"));
}

// A page that cannot be made: "Unable to create tabview", the pages made
// stay; without its first page the view is not made.
TEST_F(MultizonaPagine, APageThatCannotBeMadeEndsTheSetUp) {
    for (int manca : {0, 2}) {
        SCOPED_TRACE(manca);
        CMultizonaSect m;
        m.Offerta = &offer();
        CMultizonaTabView v;
        const auto crea = v.creaPagina;
        v.creaPagina = [&](int i) { return i == manca ? nullptr : crea(i); };
        program.messages->clear();
        EXPECT_EQ(v.InitialUpdate(&m, &offer()), manca != 0);
        EXPECT_EQ(v.GetNumViste(), manca);
        EXPECT_TRUE(program.messages->texts().contains(QStringLiteral("Unable to create tabview")));
    }
}

// The tab view's own messages: 1035 to every window inside it, the pages
// and the windows on them (-1), 1041 as (0, 1) to the first page; and the section tab container's: 1041 and
// 1049 to the first page with their arguments, 0 without pages.
TEST_F(MultizonaPagine, TheTabViewsForwardTheSectionViewMessagesToTheFirstPage) {
    CMultizonaSect m;
    CMultizonaTabView v;
    std::vector<PaginaRegistrata*> pagine;
    v.creaPagina = [&](int) {
        pagine.push_back(new PaginaRegistrata);
        return pagine.back();
    };
    ASSERT_TRUE(v.InitialUpdate(&m, &offer()));
    ASSERT_EQ(pagine.size(), 5u);
    for (PaginaRegistrata* p : pagine)
        p->ricevuti.clear();
    auto* figlia = new FinestraRegistrata(pagine[2]);
    auto* nipote = new FinestraRegistrata(new QWidget(pagine[4]));
    EXPECT_EQ(SendMessage(&v, msg::FillView, 0, 9), -1);
    for (PaginaRegistrata* p : pagine)
        EXPECT_EQ(p->ricevuti, (std::vector<std::tuple<unsigned, WParam, LParam>>{{msg::FillView, 0, 0}}));
    for (FinestraRegistrata* f : {figlia, nipote})
        EXPECT_EQ(f->ricevuti, (std::vector<std::tuple<unsigned, WParam, LParam>>{{msg::FillView, 0, 0}}));
    pagine[0]->ricevuti.clear();
    SendMessage(&v, msg::SectionToView, 5, 0);
    EXPECT_EQ(pagine[0]->ricevuti,
              (std::vector<std::tuple<unsigned, WParam, LParam>>{{msg::SectionToView, 0, 1}}));

    CTabFormView contenitore;
    EXPECT_EQ(SendMessage(&contenitore, msg::SectionToView, 1, 2), 0);
    EXPECT_EQ(SendMessage(&contenitore, msg::SectionCaption, 1, 2), 0);
    auto* prima = new PaginaRegistrata;
    auto* seconda = new PaginaRegistrata;
    contenitore.AddVista(
        QStringLiteral("a"), [&] { return prima; }, nullptr, {}, false);
    contenitore.AddVista(
        QStringLiteral("b"), [&] { return seconda; }, nullptr, {}, false);
    contenitore.SetTabAttiva(1);
    seconda->ricevuti.clear();
    EXPECT_EQ(SendMessage(&contenitore, msg::SectionToView, 1, 2), 3);
    EXPECT_EQ(SendMessage(&contenitore, msg::SectionCaption, 4, 0), 7);
    EXPECT_EQ(prima->ricevuti, (std::vector<std::tuple<unsigned, WParam, LParam>>{
                                   {msg::SectionToView, 1, 2}, {msg::SectionCaption, 4, 0}}));
    EXPECT_TRUE(seconda->ricevuti.empty()) << "the active page is not the first";
}

// A saved unit with a multizone section reopened in the window: the tab
// view shows the stored outlets and layout and the coils as stored.
class MultizonaRiaperta : public zantest::StoredUnitFixture {
protected:
    void SetUp() override {
        StoredUnitFixture::SetUp();
        if (HasFatalFailure()) return;
        frame->m_makeContainer = nullptr; // the kinds' own views
    }
};

TEST_F(MultizonaRiaperta, AReopenedUnitShowsItsMultizoneSectionAsStored) {
    QString why;
    ASSERT_TRUE(BuildDemoUnit(offer(), zantest::demo::kTaglio050, 7, &why)) << why.toStdString();
    CBaseSect* s = offer().AddSezione(unsigned(SezMultizona), 3);
    ASSERT_NE(s, nullptr);
    s->CaricaAccessoriCatalogo();
    offer().UpdatePosizioniSezioni(false);
    s->SetMacchina(offer().IDMacchina);
    auto* m = dynamic_cast<CMultizonaSect*>(s);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->SetValoreAccessorio(opzmz::Disposizione, opzmz::TreZone));
    m->NPartenze = 4;
    m->BatteriaCaldo.Tgin = 3;
    m->BatteriaFreddo.Tgin = 29;
    ASSERT_TRUE(offer().SaveOfferta()) << said().toStdString();
    const int idOffer = offer().IDOffer, idRiga = offer().IDOfferRighe;
    ASSERT_TRUE(offer().LoadOfferta(idOffer, idRiga, true));
    ASSERT_TRUE(frame->LoadInfoSezioni(nullptr)) << said().toStdString();
    ASSERT_EQ(frame->m_arViews.size(), size_t(offer().GetNumSezioni()));
    auto* l = dynamic_cast<CMultizonaSect*>(offer().GetSezione(3));
    ASSERT_NE(l, nullptr);
    auto* v = dynamic_cast<CMultizonaTabView*>(frame->m_arViews[3]);
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->GetNumViste(), 5);
    auto* p = dynamic_cast<CMultizonaTab1*>(v->GetVista(0));
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(qobject_cast<QLineEdit*>(p->Control(1009))->text(), QStringLiteral("4"));
    EXPECT_EQ(l->GetValoreAccessorio(opzmz::Disposizione), opzmz::TreZone);
    EXPECT_EQ(p->GetGriglia()->model().GetValoreCella(1, CSectionGridModel::ColValore), opzmz::TreZone);
    for (auto [pagina, tgin] : {std::pair{1, 3}, std::pair{2, 29}}) {
        auto* b = dynamic_cast<CBatteriaBaseView*>(v->GetVista(pagina));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(qobject_cast<QLineEdit*>(b->Control(1009))->text(), QString::number(tgin)) << pagina;
    }
}
