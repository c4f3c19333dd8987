// The DX evaporator page in the main window's section pane, offscreen: the
// palette button adds it with its page and controls page, the page
// calculates the coil typed in it with the coil library every test binds,
// its list rules, its face-velocity warning, the page scrolling in the pane,
// a page shown with a section it does not own, and the pictures a sales
// engineer looks at (written to the folder ZAN_SCREENSHOTS names).
#include "sections/coils/views/BatteriaEvapView.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/coils/BatteriaEvapSect.h"
#include "sections/framework/SectionTypes.h"
#include "tests/support/TestSupport.h"
#include "tests/ui/FrameFixture.h"
#include "ui/views/MainFrame.h"
#include "ui/views/SectionPalette.h"
#include "ui/views/WorkspaceBar.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using namespace zan;

namespace {

class EvapPage : public zantest::ShownFrameFixture {
protected:
    void SetUp() override {
        ShownFrameFixture::SetUp();
        if (HasFatalFailure()) return;
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
    }
    void TearDown() override {
        CTabFormView::SetCartellaStrisce(QString());
        ShownFrameFixture::TearDown();
        CBatteriaEvapSect::SetUsoInterno(0);
    }
    // The palette's DX button (1148) appends the coil; its view shown.
    CTabFormView* aggiungi() {
        CSelSectionView* palette = frame->m_wndWorkspace1->findChild<CSelSectionView*>();
        if (!palette || !palette->Button(1148)) return nullptr;
        palette->Button(1148)->click();
        QApplication::processEvents();
        const int n = offer().GetNumSezioni();
        if (n == 0 || offer().GetSezione(n - 1)->IdSezione != SezBatteriaEvap) return nullptr;
        SendMessage(msg::ShowSectionView, WParam(n - 1), 0);
        QApplication::processEvents();
        return frame->m_arViews[size_t(n - 1)];
    }
    static CBatteriaEvapView* pagina(CTabFormView* v) {
        return dynamic_cast<CBatteriaEvapView*>(v->GetVista(0));
    }
    template <class W> static W* ctl(CBatteriaEvapView* p, int id) {
        return qobject_cast<W*>(p->Control(id));
    }
    static void scrivi(CBatteriaEvapView* p, int id, const char* testo) {
        auto* e = ctl<QLineEdit>(p, id);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(testo));
    }
    static void scegli(CBatteriaEvapView* p, int id, int indice) {
        auto* l = ctl<QComboBox>(p, id);
        l->setCurrentIndex(indice);
        Q_EMIT l->activated(indice);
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

// Button 1148 adds the evaporator with its page and its controls page (the
// companion 99 of the kind's row): the page calculates the coil typed in it,
// tells the main frame (1036), and the unit prices it.
TEST_F(EvapPage, ThePaletteAddsItAndThePageCalculatesIt) {
    CTabFormView* v = aggiungi();
    ASSERT_NE(v, nullptr) << said().toStdString();
    CBatteriaEvapView* p = pagina(v);
    ASSERT_NE(p, nullptr);
    CBatteriaEvapSect* b = p->Evaporatore();
    ASSERT_NE(b, nullptr);
    // The controls page follows, with its two texts.
    ASSERT_GE(v->GetNumViste(), 2);
    CPaginaSezione* regolazione = v->GetVista(1);
    ASSERT_NE(regolazione, nullptr);
    EXPECT_TRUE(regolazione->IsPaginaRegolazione());
    ASSERT_NE(regolazione->findChild<QLabel*>(QStringLiteral("ctl1083")), nullptr);
    ASSERT_NE(regolazione->findChild<QLabel*>(QStringLiteral("ctl1084")), nullptr);

    // An ordinary user's defaults and alert.
    EXPECT_EQ(ctl<QLineEdit>(p, 1009)->text(), QStringLiteral("27"));
    EXPECT_EQ(ctl<QComboBox>(p, 1044)->currentText(), QStringLiteral("R410a"));
    EXPECT_EQ(ctl<QLabel>(p, 1153)->text(), ::theTextTable.Text(157020).trimmed());
    EXPECT_TRUE(ctl<QLabel>(p, 1153)->isVisibleTo(p));
    EXPECT_FALSE(ctl<QLineEdit>(p, 1013)->isVisibleTo(p)) << "the condensing side is internal use";

    // The face and air flow the unit's size gives the coil.
    b->Alt1 = 1200;
    b->Base1 = 1500;
    b->PortataAria = 10000;
    b->Valida = 1;
    // Counted on the way to the main frame, which redraws the unit and
    // refreshes the pane's caption.
    int avvisi = 0;
    Connection c = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam w, LParam l) {
        ++avvisi;
        return frame->RefreshUnitView(w, l);
    });
    scrivi(p, 1009, "27");
    scrivi(p, 1011, "50");
    scrivi(p, 1010, "14");
    scrivi(p, 1012, "7");
    program.messages->clear();
    QTest::mouseClick(ctl<QPushButton>(p, 1045), Qt::LeftButton);
    ASSERT_GT(b->Ranghi, 0) << said().toStdString();
    EXPECT_GT(avvisi, 0);
    EXPECT_TRUE(b->TipoBatt == GeomP3012 || b->TipoBatt == GeomP25);
    EXPECT_EQ(ctl<QComboBox>(p, 1014)->currentData().toInt(), b->TipoBatt);
    EXPECT_LE(b->Tgout, 14.3);
    EXPECT_GT(b->PortataLiq, 0);
    EXPECT_GT(b->PresEvap, 9);
    EXPECT_EQ(ctl<QLabel>(p, 1108)->text(), QString::asprintf("%.0f", b->PortataLiq));
    EXPECT_EQ(ctl<QLabel>(p, 1068)->text(), QString::asprintf("%.2f", std::round(b->Potenza / 8.6) / 100));
    EXPECT_EQ(ctl<QLabel>(p, 1046)->text(), b->Sigla);
    // The pane's caption gives the calculated coil's length, its depth and allowances.
    const int lunghezza = b->GetLunghezza();
    EXPECT_GT(lunghezza, b->Spessore);
    EXPECT_TRUE(frame->m_wndWorkspace->windowTitle().endsWith(
        QStringLiteral("%1 %2 mm").arg(::theTextTable.Text(90110)).arg(lunghezza)))
        << frame->m_wndWorkspace->windowTitle().toStdString();
    // The refrigerant flow's unit is said once, by the label beside it.
    EXPECT_FALSE(ctl<QLabel>(p, 1179)->text().contains(ctl<QLabel>(p, 1040)->text()))
        << ctl<QLabel>(p, 1179)->text().toStdString();
    // The unit prices it.
    offer().ResetPrezzo();
    EXPECT_GT(b->GetPrezzoComponente(), 0) << b->GetMotivoPrezzoBatteria().toStdString();
    foto(QStringLiteral("dx-calculated"));
    p->Scorrimento()->ensureWidgetVisible(p->Control(1109));
    foto(QStringLiteral("dx-calculated-results"));
    v->SetTabAttiva(1);
    foto(QStringLiteral("dx-controls-page"));
    v->SetTabAttiva(0);
}

// The page's rules on its lists: P3012 takes only the 0.6 mm walls, a wide
// pitch takes thick fins, an input change leaves the coil not calculated
// once, and an ordinary user's target of 12 C becomes 13.5 C.
TEST_F(EvapPage, InputsFollowTheirRules) {
    CTabFormView* v = aggiungi();
    ASSERT_NE(v, nullptr);
    CBatteriaEvapView* p = pagina(v);
    CBatteriaEvapSect* b = p->Evaporatore();
    scegli(p, 1047, ctl<QComboBox>(p, 1047)->findData(0));
    EXPECT_TRUE(ctl<QComboBox>(p, 1014)->isVisibleTo(p));
    scegli(p, 1016, 0);
    EXPECT_EQ(ctl<QComboBox>(p, 1016)->currentIndex(), 2);
    scegli(p, 1016, 4);
    EXPECT_EQ(ctl<QComboBox>(p, 1016)->currentIndex(), 5);
    // P25, aluminium 0.10 mm at 5.0 mm: aluminium 0.20 mm.
    scegli(p, 1014, ctl<QComboBox>(p, 1014)->findData(GeomP25));
    ASSERT_EQ(ctl<QComboBox>(p, 1016)->count(), 1);
    scegli(p, 1027, 0);
    scegli(p, 1015, 4);
    EXPECT_EQ(ctl<QComboBox>(p, 1027)->currentIndex(), 3);
    EXPECT_EQ(b->SelAletta, 200);
    EXPECT_EQ(b->TipoAl, 1);

    b->Ranghi = 4;
    int avvisi = 0;
    Connection c = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
        ++avvisi;
        return 1;
    });
    scrivi(p, 1009, "28");
    EXPECT_EQ(b->Ranghi, 0);
    const int dopoPrimo = avvisi;
    EXPECT_GT(dopoPrimo, 0);
    scrivi(p, 1009, "29");
    EXPECT_EQ(avvisi, dopoPrimo) << "a second change sends nothing more";

    scegli(p, 1029, 2);
    scrivi(p, 1010, "12");
    Q_EMIT ctl<QLineEdit>(p, 1010)->editingFinished();
    EXPECT_EQ(b->ValoreRichiestoEvap, 13.5);
    EXPECT_EQ(ctl<QLineEdit>(p, 1010)->text(), QStringLiteral("13.5"));

    // Automatic selection: the geometry, pitch, tube and frame lists go.
    scegli(p, 1047, ctl<QComboBox>(p, 1047)->findData(1));
    EXPECT_FALSE(ctl<QComboBox>(p, 1014)->isVisibleTo(p));
    EXPECT_FALSE(ctl<QComboBox>(p, 1016)->isVisibleTo(p));
    EXPECT_FALSE(ctl<QComboBox>(p, 10191)->isVisibleTo(p));
    EXPECT_FALSE(ctl<QComboBox>(p, 1027)->isVisibleTo(p)) << "line 1 chooses the fin itself";
}

// 2.8 m/s without a separator: warning 102750 on the page.
TEST_F(EvapPage, FaceVelocityWarningShowsOnThePage) {
    CTabFormView* v = aggiungi();
    ASSERT_NE(v, nullptr);
    CBatteriaEvapView* p = pagina(v);
    CBatteriaEvapSect* b = p->Evaporatore();
    b->Separatore = 0;
    b->Velgas = 2.8;
    b->Ranghi = 4;
    b->Potenza = 34400;
    b->Tgout = 13.5;
    b->PortataLiq = 785;
    b->DpLiq = 32.4;
    b->Sigla = QStringLiteral("BE P3012 4R 40T 1500x1200 2.5 14C");
    b->IdAvvisoCalcolo = 0;
    SendMessage(p, msg::FillView);
    EXPECT_EQ(b->IdMessaggio, 102750);
    EXPECT_EQ(ctl<QLabel>(p, 1152)->text(), ::theTextTable.Text(102750).trimmed());
    EXPECT_EQ(ctl<QLabel>(p, 1068)->text(), QStringLiteral("40.00"));
    foto(QStringLiteral("dx-warning102750"));
}

// A calculated coil at 3.1 m/s whose separator is taken away is no longer
// valid (102755): the last 1036 the frame gets already finds it so.
TEST_F(EvapPage, TakingTheSeparatorAwayAbove3MsTellsTheFrame) {
    CTabFormView* v = aggiungi();
    ASSERT_NE(v, nullptr);
    CBatteriaEvapView* p = pagina(v);
    CBatteriaEvapSect* b = p->Evaporatore();
    b->Separatore = 1;
    SendMessage(p, msg::FillView);
    b->Velgas = 3.1;
    b->Ranghi = 4;
    std::vector<int> ranghi;
    Connection c = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam w, LParam l) {
        ranghi.push_back(b->Ranghi);
        return frame->RefreshUnitView(w, l);
    });
    scegli(p, 1161, ctl<QComboBox>(p, 1161)->findData(0));
    EXPECT_EQ(b->Separatore, 0);
    EXPECT_EQ(b->IdMessaggio, 102755);
    EXPECT_EQ(b->Ranghi, 0);
    ASSERT_FALSE(ranghi.empty());
    EXPECT_EQ(ranghi.back(), 0);
}

// The frame's first pane is small: the page scrolls and clips nothing.
TEST_F(EvapPage, ThePageScrollsInTheSmallPane) {
    CTabFormView* v = aggiungi();
    ASSERT_NE(v, nullptr);
    CBatteriaEvapView* p = pagina(v);
    QApplication::processEvents();
    QScrollArea* s = p->Scorrimento();
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->widget()->sizeHint().height(), s->viewport()->height());
    EXPECT_GT(s->verticalScrollBar()->maximum(), 0);
}

// The multizone page shows an evaporator it does not own: set after the
// page is made, the page shows and calculates it.
TEST_F(EvapPage, APageWithASectionSetAfterItIsMade) {
    CBatteriaEvapSect propria;
    propria.Offerta = &offer();
    propria.Posizione = 0;
    propria.Tgin = 26;
    CBatteriaEvapView p;
    p.section = &propria;
    p.InviaInitialUpdate();
    EXPECT_EQ(ctl<QLineEdit>(&p, 1009)->text(), QStringLiteral("26"));
    scrivi(&p, 1009, "25");
    p.DoDataExchange(true);
    EXPECT_EQ(propria.Tgin, 25);
    p.section = nullptr;
    p.DoDataExchange(true); // no section: nothing exchanged
}
