// The water coil pages in the main window's section pane, offscreen: the
// cooling coil's tab view with its coil and check pages, the heating coil's
// coil page, the inputs and their rules, the page scrolling in the pane
// the frame first opens with, and the pictures a sales engineer looks at
// (written to the folder ZAN_SCREENSHOTS names).
#include "foundation/text/Language.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaSect.h"
#include "sections/coils/views/BatteriaBaseView.h"
#include "sections/coils/views/BatteriaTabView.h"
#include "sections/coils/views/BatteriaVerificaPage.h"
#include "sections/framework/views/BaseView.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/MainFrame.h"
#include "ui/views/WorkspaceBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// A stand-in for the check page: it records the messages it gets.
class PaginaVerificaProva : public CPaginaSezione {
public:
    LResult OnMessage(unsigned code, WParam, LParam) override {
        ricevuti.push_back(code);
        return 0;
    }
    std::vector<unsigned> ricevuti;
};

class CoilPages : public zantest::ShownFrameFixture {
protected:
    void SetUp() override {
        ShownFrameFixture::SetUp();
        if (HasFatalFailure()) return;
        preparaPagine();
    }
    void preparaPagine() {
        CBatteriaTabView::SetCreaPaginaVerifica([] { return new PaginaVerificaProva; });
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
    }
    void TearDown() override {
        CTabFormView::SetCartellaStrisce(QString());
        CBatteriaTabView::SetCreaPaginaVerifica(nullptr);
        ShownFrameFixture::TearDown();
        CBatteriaBaseView::SetUsoInterno(0);
    }
    // Appends a coil of the type and shows its view in the pane.
    CTabFormView* aggiungi(int tipo) {
        SendMessage(msg::InsertSection, WParam(0xFFFF0000u) | WParam(tipo), 0);
        const int n = offer().GetNumSezioni();
        if (n == 0 || offer().GetSezione(n - 1)->IdSezione != tipo) return nullptr;
        SendMessage(msg::ShowSectionView, WParam(n - 1), 0);
        QApplication::processEvents();
        return frame->m_arViews[size_t(n - 1)];
    }
    static CBatteriaBaseView* pagina(CTabFormView* v) {
        return dynamic_cast<CBatteriaBaseView*>(v->GetVista(0));
    }
    template <class W> static W* ctl(CBatteriaBaseView* p, int id) {
        return qobject_cast<W*>(p->Control(id));
    }
    // A cooling coil of the unit's size, typed in its page and calculated
    // with the coil library every test program binds.
    void calcolata(CBatteriaBaseView* p) {
        CBatteriaSect* b = p->Batteria();
        b->Alt1 = 1200;
        b->Base1 = 1500;
        b->PortataAria = 10000;
        b->Valida = 1;
        b->Tgin = 30;
        b->Umgin = 50;
        b->Tlin = 7;
        b->Tlout = 12;
        b->TipoPotenza = 3;
        b->ValoreRichiesto = 14;
        SendMessage(p, msg::FillView);
        QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
        ASSERT_GT(b->Ranghi, 0) << said().toStdString();
    }
    // The main window as seen, at 96 dpi and drawn at a scale of 1.5 (144 dpi).
    void foto(const QString& nome) {
        QApplication::processEvents();
        const QImage img = frame->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (folder.isEmpty()) return;
        img.save(QDir(folder).filePath(
            nome + QStringLiteral("-%1dpi.png").arg(frame->logicalDpiX() * frame->devicePixelRatio())));
        constexpr double kScala = 1.5;
        QImage grande(frame->size() * kScala, QImage::Format_ARGB32);
        grande.setDevicePixelRatio(kScala);
        grande.fill(Qt::white);
        frame->render(&grande);
        grande.save(QDir(folder).filePath(nome + QStringLiteral("-%1dpi.png").arg(96 * kScala)));
    }
};

// The frame of a user of the internal-use level (Options "Uso Interno",
// read as the frame is made).
class CoilPagesInterni : public CoilPages, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ASSERT_TRUE(program.start()) << said().toStdString();
        program.app->profile().WriteProfileInt(QStringLiteral("Options"), QStringLiteral("Uso Interno"),
                                               GetParam());
        ASSERT_TRUE(RunFrameStep(*program.app)) << said().toStdString();
        frame = FrameOfStep();
        ASSERT_NE(frame, nullptr);
        if (CSplashWindow* splash = CSplashWindow::Current()) splash->HideSplashScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(frame));
        program.messages->clear();
        preparaPagine();
    }
};

} // namespace

TEST_F(CoilPages, CoolingCoilOpensItsTabViewWithCoilAndCheckPages) {
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr) << said().toStdString();
    auto* tab = dynamic_cast<CBatteriaTabView*>(v);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(v->GetNumViste(), 3) << "the coil page, the check page and the controls page";
    EXPECT_EQ(v->GetLabel(0), ::theTextTable.Text(10220).trimmed());
    EXPECT_EQ(v->GetLabel(1), ::theTextTable.Text(99310).trimmed()) << "before the first refill";
    EXPECT_EQ(v->GetTabAttiva(), 0);
    EXPECT_FALSE(v->Barra()->tabIcon(0).isNull());
    EXPECT_FALSE(v->Barra()->tabIcon(1).isNull());
    CBatteriaBaseView* p = pagina(v);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->IsInizializzato());
    EXPECT_TRUE(p->InVistaConVerifica());
    auto* verifica = static_cast<PaginaVerificaProva*>(v->GetVista(1));
    EXPECT_EQ(verifica->section, offer().GetSezione(offer().GetNumSezioni() - 1));

    // The pane's caption names the coil; the page answers 1145 with 0.
    EXPECT_TRUE(frame->m_wndWorkspace->windowTitle().startsWith(::theTextTable.Text(10220).trimmed()))
        << frame->m_wndWorkspace->windowTitle().toStdString();
    EXPECT_EQ(SendMessage(p, msg::TabPageActivate), 0);
    // 1144 reaches the check page as 1034; the caption of the check page follows CALCOLOPOST.
    verifica->ricevuti.clear();
    EXPECT_EQ(SendMessage(v, msg::TabPageLeave), -1);
    ASSERT_EQ(verifica->ricevuti.size(), 1u);
    EXPECT_EQ(verifica->ricevuti[0], msg::ViewHidden);
    offer().CALCOLOPOST = 0;
    SendMessage(v, msg::FillView);
    EXPECT_EQ(v->GetLabel(1), ::theTextTable.Text(99300).trimmed());
    offer().CALCOLOPOST = 1;
    SendMessage(v, msg::FillView);
    EXPECT_EQ(v->GetLabel(1), ::theTextTable.Text(99310).trimmed());
    // Switching to the check page and back.
    QTest::mouseClick(v->Barra(), Qt::LeftButton, {}, v->Barra()->tabRect(1).center());
    EXPECT_EQ(v->GetTabAttiva(), 1);
    QTest::mouseClick(v->Barra(), Qt::LeftButton, {}, v->Barra()->tabRect(0).center());
    EXPECT_EQ(v->GetTabAttiva(), 0);
    foto(QStringLiteral("coil-cooling-tabview"));
}

TEST_F(CoilPages, ACheckPageThatCannotBeMadeIsTriedAgainOnEveryRefill) {
    CBatteriaTabView::SetCreaPaginaVerifica([]() -> CPaginaSezione* { return nullptr; });
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->GetNumViste(), 2) << "the coil page and the controls page";
    EXPECT_TRUE(said().contains(QStringLiteral("Unable to create tabview 2"))) << said().toStdString();
    CBatteriaTabView::SetCreaPaginaVerifica([] { return new PaginaVerificaProva; });
    SendMessage(v, msg::FillView);
    ASSERT_EQ(v->GetNumViste(), 3);
    EXPECT_EQ(v->GetLabel(2), ::theTextTable.Text(10238).trimmed()) << "after the controls page";
}

// A water coil with the controls companion the unit's factory makes: its
// tab view shows the controls page on the companion after its own pages,
// the check page keeps its place and caption, and a check page made on a
// later refill joins a view that already has the controls page. The
// controls page shows the coil's valve texts once the unit has controls.
TEST_F(CoilPages, AWaterCoilsViewShowsItsControlsPageOnTheRealCompanion) {
    struct Caso {
        int tipo;
        bool verificaSubito; // the check page can be made when the view opens
        int controlli;       // the controls page's index once every page is made
        const char* foto;
    };
    for (const Caso& c : {Caso{SezBatteriaFredda, true, 2, "coil-cooling-controls"},
                          Caso{SezBatteriaFredda, false, 1, nullptr},
                          Caso{SezBatteriaCalda, true, 1, "coil-heating-controls"}}) {
        SCOPED_TRACE(testing::Message() << c.tipo << (c.verificaSubito ? "" : ", check page made later"));
        offer().REGOLAZIONE = 1;
        if (!c.verificaSubito)
            CBatteriaTabView::SetCreaPaginaVerifica([]() -> CPaginaSezione* { return nullptr; });
        CTabFormView* v = aggiungi(c.tipo);
        ASSERT_NE(v, nullptr) << said().toStdString();
        CBaseSect* s = offer().GetSezione(offer().GetNumSezioni() - 1);
        ASSERT_NE(s->Gemella, nullptr) << "the factory made the companion";
        const int pagine = c.tipo == SezBatteriaFredda ? 3 : 2;
        ASSERT_EQ(v->GetNumViste(), c.verificaSubito ? pagine : pagine - 1);
        auto* controlli = dynamic_cast<CRegolazioneTabView*>(v->GetVista(c.controlli));
        ASSERT_NE(controlli, nullptr);
        EXPECT_EQ(controlli->section, s->Gemella.get());
        EXPECT_EQ(v->GetLabel(c.controlli), ::theTextTable.Text(29900));
        auto* tab = dynamic_cast<CBatteriaTabView*>(v);
        EXPECT_EQ(tab != nullptr, c.tipo == SezBatteriaFredda);
        if (tab) {
            if (!c.verificaSubito) {
                EXPECT_EQ(tab->IndiceVerifica(), -1) << "the controls page is no check page";
                CBatteriaTabView::SetCreaPaginaVerifica([] { return new PaginaVerificaProva; });
            }
            offer().CALCOLOPOST = 0;
            SendMessage(v, msg::FillView);
            ASSERT_EQ(v->GetNumViste(), pagine) << "the missing check page is made on the refill";
            const int verifica = c.verificaSubito ? 1 : 2;
            EXPECT_EQ(tab->IndiceVerifica(), verifica);
            EXPECT_NE(dynamic_cast<PaginaVerificaProva*>(v->GetVista(verifica)), nullptr);
            EXPECT_EQ(v->GetLabel(verifica), ::theTextTable.Text(c.verificaSubito ? 99300 : 10238).trimmed());
            EXPECT_EQ(v->GetLabel(c.controlli), ::theTextTable.Text(29900))
                << "the controls page keeps its caption";
            auto* check = static_cast<PaginaVerificaProva*>(v->GetVista(verifica));
            check->ricevuti.clear();
            SendMessage(v, msg::TabPageLeave);
            EXPECT_EQ(check->ricevuti, std::vector<unsigned>{msg::ViewHidden});
        }
        auto* coil = dynamic_cast<CBatteriaSect*>(s);
        ASSERT_NE(coil, nullptr);
        coil->TestoValvola = QStringLiteral("Valve VX 3-way DN 25");
        coil->TestoPerditaValvola = QStringLiteral("Valve pressure drop 12.5 kPa");
        updateHints().UpdateAllViews(nullptr, hint::ControlsChanged);
        EXPECT_FALSE(controlli->Control(1083)->isHidden());
        EXPECT_EQ(qobject_cast<QLabel*>(controlli->Control(1083))->text(), coil->TestoValvola);
        EXPECT_EQ(qobject_cast<QLabel*>(controlli->Control(1084))->text(), coil->TestoPerditaValvola);
        if (c.foto) {
            v->SetTabAttiva(c.controlli);
            foto(QString::fromLatin1(c.foto));
        }
    }
}

TEST_F(CoilPages, HeatingCoilShowsItsCoilPageWithSmoothTubes) {
    CTabFormView* v = aggiungi(SezBatteriaCalda);
    ASSERT_NE(v, nullptr) << said().toStdString();
    EXPECT_EQ(dynamic_cast<CBatteriaTabView*>(v), nullptr) << "a plain tab view";
    ASSERT_EQ(v->GetNumViste(), 2) << "the coil page and the controls page";
    EXPECT_EQ(v->GetLabel(0), offer().GetSezione(offer().GetNumSezioni() - 1)->GetNomeSezione(0));
    EXPECT_TRUE(frame->m_wndWorkspace->windowTitle().startsWith(::theTextTable.Text(10230).trimmed()))
        << "the caption names the coil";
    CBatteriaBaseView* p = pagina(v);
    ASSERT_NE(p, nullptr);
    auto* b = p->Batteria();
    ASSERT_NE(b, nullptr);
    auto* liscio = ctl<QCheckBox>(p, 1228);
    ASSERT_NE(liscio, nullptr);
    EXPECT_FALSE(liscio->isHidden()) << "heating coils only";
    EXPECT_FALSE(p->Control(1161)->isEnabled()) << "no droplet eliminator on a heating coil";
    ctl<QComboBox>(p, 1015)->setCurrentIndex(3);
    b->Ranghi = 3;
    liscio->click();
    EXPECT_TRUE(b->TUBOLISCIO);
    EXPECT_FALSE(p->Control(1015)->isEnabled());
    EXPECT_FALSE(p->Control(1027)->isEnabled());
    EXPECT_DOUBLE_EQ(b->PassoAlette, 2.5);
    EXPECT_EQ(ctl<QComboBox>(p, 1015)->currentIndex(), 1);
    EXPECT_EQ(b->TipoAletta, 0);
    EXPECT_EQ(b->Ranghi, 0);
    foto(QStringLiteral("coil-heating-smooth"));
}

TEST_F(CoilPages, InputsFollowTheirRules) {
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    CBatteriaSect* b = p->Batteria();
    ASSERT_NE(b, nullptr);
    // An edit refuses a text that is not a number; a change leaves the coil not calculated, once.
    int avvisi = 0;
    Connection c = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
        ++avvisi;
        return 1;
    });
    b->Ranghi = 4;
    auto* tgin = ctl<QLineEdit>(p, 1009);
    tgin->setFocus();
    tgin->selectAll();
    QTest::keyClicks(tgin, QStringLiteral("x"));
    EXPECT_NE(tgin->text(), QStringLiteral("x"));
    QTest::keyClicks(tgin, QStringLiteral("30.5"));
    EXPECT_EQ(b->Ranghi, 0);
    EXPECT_EQ(avvisi, 1);
    QTest::keyClicks(tgin, QStringLiteral("1"));
    EXPECT_EQ(avvisi, 1) << "already not calculated";
    p->DoDataExchange(true);
    EXPECT_DOUBLE_EQ(b->Tgin, 30.51);

    // The automatic selection hides the geometry choices; the manual one shows them.
    auto* tipoSel = ctl<QComboBox>(p, 1020);
    EXPECT_TRUE(p->Control(1014)->isHidden());
    tipoSel->setCurrentIndex(0);
    Q_EMIT tipoSel->activated(0);
    EXPECT_EQ(b->TIPOSELEZIONE, 0);
    for (int id : {1014, 1015, 1016, 1027, 10191})
        EXPECT_FALSE(p->Control(id)->isHidden()) << id;

    // Geometry P25: its lists; 5 mm with aluminium takes the 0.20 fin.
    auto* geom = ctl<QComboBox>(p, 1014);
    geom->setCurrentIndex(geom->findData(int(GeomP25)));
    Q_EMIT geom->activated(geom->currentIndex());
    EXPECT_EQ(ctl<QComboBox>(p, 1016)->count(), 2);
    EXPECT_EQ(ctl<QComboBox>(p, 1027)->count(), 4);
    auto* passo = ctl<QComboBox>(p, 1015);
    passo->setCurrentIndex(4);
    Q_EMIT passo->activated(4);
    EXPECT_EQ(ctl<QComboBox>(p, 1027)->currentIndex(), 3);
    EXPECT_EQ(b->SelAletta, 200);
    EXPECT_EQ(b->TipoAl, 1);
    EXPECT_EQ(b->TipoBatt, GeomP25);

    // The calculate button is red with white text; the warnings are dark red.
    auto* calcola = ctl<QPushButton>(p, 1045);
    const QImage img = calcola->grab().toImage();
    const QColor centro = img.pixelColor(img.width() / 2, 2);
    EXPECT_GT(centro.red(), 150);
    EXPECT_LT(centro.green(), 80);
    EXPECT_EQ(ctl<QLabel>(p, 1152)->palette().color(QPalette::WindowText), QColor(128, 0, 0));
    EXPECT_TRUE(ctl<QLabel>(p, 1152)->font().bold());
}

TEST_F(CoilPages, FaceVelocityWarningShowsOnTheCoilPage) {
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    CBatteriaSect* b = p->Batteria();
    b->Separatore = 0;
    b->Velgas = 2.8;
    b->Ranghi = 4;
    b->Potenza = 21500;
    b->Tgout = 13.2;
    b->Sigla = QStringLiteral("P40 4R 24T(960) 1200A p.a.2.5 12C");
    b->IdAvvisoCalcolo = 0;
    SendMessage(v, msg::FillView);
    EXPECT_EQ(b->IdMessaggio, 102750);
    EXPECT_EQ(ctl<QLabel>(p, 1152)->text(), ::theTextTable.Text(102750).trimmed());
    EXPECT_EQ(ctl<QLabel>(p, 1046)->text(), b->Sigla);
    EXPECT_EQ(ctl<QLabel>(p, 1068)->text(), QStringLiteral("25.00"));
    foto(QStringLiteral("coil-cooling-warning102750"));
}

// The frame opens at 900 x 580 with the pane in its lower half: the coil
// page scrolls there and keeps every control at its size.
TEST_F(CoilPages, TheCoilPageScrollsInTheSmallPane) {
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    QApplication::processEvents();
    QScrollArea* s = p->Scorrimento();
    ASSERT_NE(s, nullptr);
    QWidget* modulo = s->widget();
    EXPECT_LT(s->viewport()->height(), modulo->sizeHint().height()) << "the pane is smaller than the form";
    EXPECT_GT(s->verticalScrollBar()->maximum(), 0);
    EXPECT_GE(modulo->height(), modulo->minimumSizeHint().height()) << "nothing squeezed";
    EXPECT_GE(modulo->width(), modulo->minimumSizeHint().width());
    // The warning line stays on top; the last result is reached by scrolling.
    EXPECT_LT(ctl<QLabel>(p, 1152)->y(), s->viewport()->height());
    s->ensureWidgetVisible(p->Control(1107));
    EXPECT_GT(s->verticalScrollBar()->value(), 0);
}

// Both pages made offscreen: the time of the whole tab view, without the pane.
TEST_F(CoilPages, TabViewWithBothPagesIsQuickToMake) {
    CBatteriaSect b;
    b.SetTipoBatteria(SezBatteriaFredda);
    b.Offerta = &offer();
    QElapsedTimer t;
    t.start();
    constexpr int kGiri = 5;
    for (int i = 0; i < kGiri; ++i) {
        CBatteriaTabView v;
        ASSERT_TRUE(v.InitialUpdate(&b, &offer()));
        ASSERT_EQ(v.GetNumViste(), 2);
    }
    std::printf("coil tab view with both pages: %.1f ms\n", double(t.elapsed()) / kGiri);
}

// Typing the inputs and pressing calculate rates the coil with the coil
// library every test program binds, the coil's check page beside it: the
// automatic selection (1200 mm high: P3012) and a direct calculation of a
// P40 coil. The coil is calculated at the inputs typed, the geometry list,
// result labels and model code show it and the unit view is told.
TEST_F(CoilPages, CalculateRatesTheCoilTypedInThePage) {
    struct Caso {
        bool automatica;
        int geometria; // chosen in the page (direct), or expected (automatic)
    };
    // Automatic: P3012 and P40 both fit 1200 mm; P40, its circuits searched,
    // is the cheaper.
    for (const Caso& caso : {Caso{true, GeomP40}, Caso{false, GeomP40}}) {
        SCOPED_TRACE(caso.automatica ? "automatic" : "direct");
        CBatteriaTabView::SetCreaPaginaVerifica([] { return new CBatteriaVerificaPage; });
        CTabFormView* v = aggiungi(SezBatteriaFredda);
        ASSERT_NE(v, nullptr);
        ASSERT_NE(dynamic_cast<CBatteriaVerificaPage*>(v->GetVista(1)), nullptr);
        CBatteriaBaseView* p = pagina(v);
        CBatteriaSect* b = p->Batteria();
        ASSERT_NE(b, nullptr);
        // The face and air flow the unit's size gives the coil.
        b->Alt1 = 1200;
        b->Base1 = 1500;
        b->PortataAria = 10000;
        b->Valida = 1;
        int avvisi = 0;
        Connection c = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
            ++avvisi;
            return 1;
        });
        const auto scrivi = [&](int id, const char* testo) {
            auto* e = ctl<QLineEdit>(p, id);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QString::fromLatin1(testo));
        };
        const auto scegli = [&](int id, int indice) {
            auto* l = ctl<QComboBox>(p, id);
            l->setCurrentIndex(indice);
            Q_EMIT l->activated(indice);
        };
        scrivi(1009, "30");
        scrivi(1011, "50");
        scrivi(1010, "14");
        scrivi(1012, "7");
        scrivi(1013, "12");
        scegli(1029, 2); // an air outlet target
        if (!caso.automatica) {
            scegli(1020, ctl<QComboBox>(p, 1020)->findData(0));
            scegli(1014, ctl<QComboBox>(p, 1014)->findData(caso.geometria));
        }
        program.messages->clear();
        QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
        EXPECT_GT(b->Ranghi, 0) << said().toStdString();
        EXPECT_TRUE(said().isEmpty()) << said().toStdString();
        EXPECT_GT(avvisi, 0);
        EXPECT_DOUBLE_EQ(b->Tgin, 30);
        EXPECT_DOUBLE_EQ(b->Umgin, 50);
        EXPECT_DOUBLE_EQ(b->Tlin, 7);
        EXPECT_DOUBLE_EQ(b->Tlout, 12);
        EXPECT_EQ(b->TipoPotenza, 3);
        EXPECT_DOUBLE_EQ(b->ValoreRichiesto, 14);
        EXPECT_EQ(b->TipoBatt, caso.geometria);
        EXPECT_EQ(ctl<QComboBox>(p, 1014)->currentData().toInt(), caso.geometria);
        EXPECT_GT(b->Potenza, 0);
        EXPECT_LE(b->Tgout, 14.3);
        EXPECT_FALSE(b->Sigla.isEmpty());
        EXPECT_EQ(ctl<QLabel>(p, 1046)->text(), b->Sigla);
        EXPECT_EQ(ctl<QLabel>(p, 1068)->text(),
                  QString::asprintf("%.2f", std::round(b->Potenza / 8.6) / 100));
        EXPECT_EQ(ctl<QLabel>(p, 1052)->text(), QString::asprintf("%.1f", std::round(b->Tgout * 100) / 100));
    }
}

// What each product line shows of the page: line 2 hides the spacer and the
// provision, shows the thermostat and frees the circuit kind, which line 1
// keeps at its pressure drop.
TEST_F(CoilPages, EachProductLineShowsItsControls) {
    struct Caso {
        int linea;
        bool circuiti, distanziale, termostato, predisposizione;
    };
    for (const Caso& c : {Caso{1, false, true, false, true}, Caso{2, true, false, true, false}}) {
        SCOPED_TRACE(c.linea);
        SetLineaProdotto(c.linea);
        CTabFormView* v = aggiungi(SezBatteriaFredda);
        ASSERT_NE(v, nullptr);
        CBatteriaBaseView* p = pagina(v);
        EXPECT_EQ(p->Control(1044)->isEnabled(), c.circuiti);
        EXPECT_EQ(!p->Control(1164)->isHidden(), c.distanziale);
        EXPECT_EQ(!p->Control(1162)->isHidden(), c.termostato);
        EXPECT_EQ(!p->Control(1227)->isHidden(), c.predisposizione);
    }
    SetLineaProdotto(1);
}

// The glycol percentage and the pressure drop or circuits take whole
// numbers; the temperatures, humidity and target take decimals.
TEST_F(CoilPages, EditsTakeDecimalsWhereTheyMeanThem) {
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    struct Caso {
        int id;
        const char* atteso;
    };
    for (const Caso& c : {Caso{1009, "12.5"}, Caso{1010, "12.5"}, Caso{1011, "12.5"}, Caso{1012, "12.5"},
                          Caso{1013, "12.5"}, Caso{1017, "125"}, Caso{1032, "125"}}) {
        auto* e = ctl<QLineEdit>(p, c.id);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QStringLiteral("12.5"));
        EXPECT_EQ(e->text(), QString::fromLatin1(c.atteso)) << c.id;
    }
}

// Hint 4 (unit recalculated) refreshes the page; in the automatic test it
// also rates the coil again. The test run (hint 1090) rates a cooling coil
// for 17 kW.
TEST_F(CoilPages, HintsOfTheAutomaticTestRateTheCoil) {
    CBatteriaTabView::SetCreaPaginaVerifica([] { return new CBatteriaVerificaPage; });
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    CBatteriaSect* b = p->Batteria();
    b->Alt1 = 1200;
    b->Base1 = 1500;
    b->PortataAria = 10000;
    b->Valida = 1;
    struct Caso {
        long hint;
        bool prova, calcolata;
        int tipoPotenza;
        double valore;
    };
    for (const Caso& c :
         {Caso{hint::UnitRecalculated, false, false, 3, 14}, Caso{hint::UnitRecalculated, true, true, 3, 14},
          Caso{hint::TestRun, false, false, 3, 14}, Caso{hint::TestRun, true, true, 2, 17}}) {
        SCOPED_TRACE(testing::Message() << c.hint << " " << c.prova);
        offer().TestMode = c.prova;
        b->TipoPotenza = 3;
        b->ValoreRichiesto = 14;
        SendMessage(v, msg::FillView);
        b->Ranghi = 0;
        p->Control(1045)->setEnabled(false);
        updateHints().UpdateAllViews(nullptr, c.hint);
        if (c.hint == hint::UnitRecalculated) {
            EXPECT_TRUE(p->Control(1045)->isEnabled());
        }
        EXPECT_EQ(b->Ranghi > 0, c.calcolata) << said().toStdString();
        EXPECT_EQ(b->TipoPotenza, c.tipoPotenza);
        EXPECT_DOUBLE_EQ(b->ValoreRichiesto, c.valore);
    }
    offer().TestMode = false;
}

namespace zan {
void RegistraViste_coils(CRegistroViste&);
}

// The coil kinds' registration: the cooling coil's tab view with the coil
// check page as its second page, the heating coil's coil page.
TEST_F(CoilPages, TheCoilViewsAreRegisteredWithTheirCheckPage) {
    CBatteriaTabView::SetCreaPaginaVerifica(nullptr);
    CRegistroViste registro;
    RegistraViste_coils(registro);
    CBatteriaSect b;
    b.SetTipoBatteria(SezBatteriaFredda);
    b.Offerta = &offer();
    std::unique_ptr<CTabFormView> v(registro.CreaContenitore(SezBatteriaFredda, nullptr));
    auto* tab = dynamic_cast<CBatteriaTabView*>(v.get());
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->InitialUpdate(&b, &offer()));
    ASSERT_EQ(v->GetNumViste(), 2);
    EXPECT_NE(dynamic_cast<CBatteriaBaseView*>(v->GetVista(0)), nullptr);
    EXPECT_NE(dynamic_cast<CBatteriaVerificaPage*>(v->GetVista(1)), nullptr);
    EXPECT_TRUE(said().isEmpty()) << said().toStdString();
    std::unique_ptr<CPaginaSezione> calda(registro.CreaPagina(SezBatteriaCalda));
    EXPECT_NE(dynamic_cast<CBatteriaBaseView*>(calda.get()), nullptr);
}

// After a calculation the check page holds the coil's design flow as a
// fluid flow: its list shows the flow kind beside the flow.
TEST_F(CoilPages, TheCheckPageShowsTheDesignFlowAsAFlow) {
    CBatteriaTabView::SetCreaPaginaVerifica([] { return new CBatteriaVerificaPage; });
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    calcolata(p);
    CBatteriaSect* b = p->Batteria();
    auto* verifica = dynamic_cast<CBatteriaVerificaPage*>(v->GetVista(1));
    ASSERT_NE(verifica, nullptr);
    EXPECT_EQ(b->PORTATALIQVER, std::round(b->PortataLiq));
    EXPECT_EQ(b->PortataVerKg, 1);
    auto* tipo = qobject_cast<QComboBox*>(verifica->Control(1018));
    EXPECT_EQ(tipo->currentText(), ::theTextTable.Text(10585));
    EXPECT_EQ(qobject_cast<QLineEdit*>(verifica->Control(1034))->text(),
              QString::number(std::round(b->PortataLiq)));
}

// Hint 1062 (the unit's treatment data): a cooling coil is checked when the
// unit's cooling check is on, its outlet the unit's winter leaving air; a
// heating coil takes the chain's target and inlet and is calculated again.
TEST_F(CoilPages, TreatmentDataChecksOrRecalculatesTheCoil) {
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    calcolata(p);
    CBatteriaSect* b = p->Batteria();
    offer().TEMPUSCITAFREDDAVER = 20;
    offer().TEMPINVUSCITA = offer().UMINVUSCITA = -1;
    offer().VERIFICAFREDDA = 0;
    b->VERIFICA = 1;
    updateHints().UpdateAllViews(nullptr, hint::TreatmentData);
    EXPECT_EQ(b->VERIFICA, 0) << "the unit checks no cooling coil";
    EXPECT_EQ(offer().TEMPINVUSCITA, -1);
    offer().VERIFICAFREDDA = 1;
    updateHints().UpdateAllViews(nullptr, hint::TreatmentData);
    EXPECT_EQ(b->VERIFICA, 1) << said().toStdString();
    EXPECT_DOUBLE_EQ(b->TGINVER, 30);
    EXPECT_GT(b->POTENZAVER, 0);
    EXPECT_DOUBLE_EQ(offer().TEMPINVUSCITA, b->TGOUTVER);
    EXPECT_DOUBLE_EQ(offer().UMINVUSCITA, b->UMGOUTVER);
    EXPECT_DOUBLE_EQ(b->Tgin, 30) << "the design inlet kept";

    CTabFormView* vc = aggiungi(SezBatteriaCalda);
    ASSERT_NE(vc, nullptr);
    CBatteriaBaseView* pc = pagina(vc);
    CBatteriaSect* c = pc->Batteria();
    c->Alt1 = 1200;
    c->Base1 = 1500;
    c->PortataAria = 10000;
    c->Valida = 1;
    c->TipoPotenza = 3;
    c->ValoreRichiesto = 45;
    SendMessage(pc, msg::FillView);
    offer().CALCOLATRATTAMENTI = 1;
    offer().CALCOLOPOST = 1;
    offer().TEMPINVMISCELA = 5;
    offer().UMINVMISCELA = 60;
    offer().TEMPPOST = 28;
    offer().POTPOST = 0;
    updateHints().UpdateAllViews(nullptr, hint::TreatmentData);
    EXPECT_DOUBLE_EQ(c->ValoreRichiesto, 28) << "the post-heater's target of the chain";
    EXPECT_EQ(ctl<QLineEdit>(pc, 1010)->text(), QStringLiteral("28"));
    EXPECT_DOUBLE_EQ(c->Tgin, 5) << "the winter mixed air";
    EXPECT_GT(c->Ranghi, 0) << said().toStdString();
    EXPECT_DOUBLE_EQ(offer().TEMPINVUSCITA, c->Tgout);
    EXPECT_DOUBLE_EQ(offer().UMINVUSCITA, c->Umgout);
}

// What the internal-use level shows: the spacer length from 1 on (else the
// spacer takes 100 mm), the check page's target and its note from 10 on.
TEST_P(CoilPagesInterni, TheInternalUseLevelShowsItsControls) {
    const int uso = GetParam();
    CBatteriaTabView::SetCreaPaginaVerifica([] { return new CBatteriaVerificaPage; });
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    CBatteriaSect* b = p->Batteria();
    auto* lunghezza = ctl<QComboBox>(p, 1021);
    lunghezza->setCurrentIndex(2);
    auto* distanziale = ctl<QComboBox>(p, 1164);
    distanziale->setCurrentIndex(1);
    Q_EMIT distanziale->activated(1);
    EXPECT_EQ(!p->Control(1200)->isHidden(), uso != 0);
    EXPECT_EQ(!lunghezza->isHidden(), uso != 0);
    EXPECT_EQ(b->LENDISTANZIALE, uso != 0 ? 150 : 100);

    auto* verifica = dynamic_cast<CBatteriaVerificaPage*>(v->GetVista(1));
    ASSERT_NE(verifica, nullptr);
    EXPECT_EQ(!verifica->Control(1011)->isHidden(), uso >= 10);
    EXPECT_EQ(!verifica->Control(1029)->isHidden(), uso >= 10);
    // A rating inside the velocity range: the note of internal users.
    verifica->Modello().velocitaFluido = 1.2;
    verifica->DoDataExchange(false);
    EXPECT_EQ(qobject_cast<QLabel*>(verifica->Control(1499))->text(),
              uso >= 10 ? ::theTextTable.Text(157290) : QString());
}

INSTANTIATE_TEST_SUITE_P(Livelli, CoilPagesInterni, ::testing::Values(0, 5, 12));

// The cooling coil's pages after a geometry selection, as a sales engineer
// sees them in the section pane: the coil page with its model code and
// figures, then the check page with a hot-fluid check run.
TEST_F(CoilPages, CoolingCoilAfterAGeometrySelectionInThePane) {
    CBatteriaTabView::SetCreaPaginaVerifica([] { return new CBatteriaVerificaPage; });
    CTabFormView* v = aggiungi(SezBatteriaFredda);
    ASSERT_NE(v, nullptr);
    CBatteriaBaseView* p = pagina(v);
    calcolata(p);
    CBatteriaSect* b = p->Batteria();
    EXPECT_EQ(b->TipoBatt, GeomP40) << "1200 mm high: the cheaper of P3012 and P40";
    auto* sigla = ctl<QLabel>(p, 1046);
    EXPECT_EQ(sigla->text(), b->Sigla);
    EXPECT_GE(sigla->width(), sigla->fontMetrics().horizontalAdvance(b->Sigla)) << "the model code whole";
    for (int id : {1107, 1109, 1108, 1110, 1075, 1111, 1068, 1052, 1146, 1069, 1070, 1112})
        EXPECT_FALSE(ctl<QLabel>(p, id)->text().isEmpty()) << id;
    // The air side's flow and drop under the air heading, the fluid's under the fluid's.
    const auto titoloSopra = [&](int id) {
        int testo = -1, y = -1;
        for (QLabel* l : p->findChildren<QLabel*>()) {
            const int t = l->property("testo").toInt();
            if ((t == 47040 || t == 47075) && l->y() > p->Control(1205)->y() &&
                l->y() < p->Control(id)->y() && l->y() > y) {
                testo = t;
                y = l->y();
            }
        }
        return testo;
    };
    for (int id : {1052, 1110, 1111, 1075})
        EXPECT_EQ(titoloSopra(id), 47040) << id;
    for (int id : {1112, 1108, 1109, 1107})
        EXPECT_EQ(titoloSopra(id), 47075) << id;
    foto(QStringLiteral("coil-cooling-geometry"));
    p->Scorrimento()->ensureWidgetVisible(p->Control(1107));
    foto(QStringLiteral("coil-cooling-geometry-results"));

    QTest::mouseClick(v->Barra(), Qt::LeftButton, {}, v->Barra()->tabRect(1).center());
    ASSERT_EQ(v->GetTabAttiva(), 1);
    auto* verifica = dynamic_cast<CBatteriaVerificaPage*>(v->GetVista(1));
    ASSERT_NE(verifica, nullptr);
    b->TGINVER = 5;
    b->UMGINVER = 80;
    b->TLINVER = 50;
    verifica->DoDataExchange(false);
    QTest::mouseClick(verifica->Control(1045), Qt::LeftButton);
    EXPECT_TRUE(said().isEmpty()) << said().toStdString();
    EXPECT_EQ(qobject_cast<QLabel*>(verifica->Control(1046))->text(), b->Sigla);
    // The red button's caption clear of its frames and focus mark (4 pixels in).
    QWidget* calcola = verifica->Control(1045);
    const QFontMetrics fm = calcola->fontMetrics();
    EXPECT_GE(calcola->height() - 8, fm.height() + 4);
    EXPECT_GE(calcola->width() - 8, fm.horizontalAdvance(qobject_cast<QPushButton*>(calcola)->text()) + 8);
    foto(QStringLiteral("coil-cooling-geometry-check"));
    auto* scorrimento = verifica->findChild<QScrollArea*>();
    ASSERT_NE(scorrimento, nullptr);
    scorrimento->ensureWidgetVisible(verifica->Control(1055));
    foto(QStringLiteral("coil-cooling-geometry-check-results"));
}
