// The recovery coil pair's page in the main window's section pane,
// offscreen: a one-section pair calculated from its page, a two-section
// pair calculated from either page, the role rules, the geometry and rows,
// the catalogue coils of product line 2, the liquid drop in red, the maker-99
// lists, the typed minimum efficiency and air flow, the page scrolling in
// the pane the frame first opens with, and the pictures a sales engineer
// looks at (written to the folder ZAN_SCREENSHOTS names).
#include "sections/coils/views/BatteriaRecuperoView.h"
#include "components/coilcalc/CoilBlocks.h"
#include "components/coilcalc/CoilComponent.h"
#include "foundation/config/BrandConfiguration.h"
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/coils/BatteriaRecuperoCalcolo.h"
#include "sections/coils/BatteriaRecuperoSect.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/SectionTypes.h"
#include "tests/sections/coils/RichiesteCoppiaRegistrate.h"
#include "tests/support/DemoCatalogue.h"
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
#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <tuple>

using namespace zan;
using zantest::RichiesteRegistrate;

namespace {

class PairPage : public zantest::ShownFrameFixture {
protected:
    void SetUp() override {
        ShownFrameFixture::SetUp();
        if (HasFatalFailure()) return;
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
        // No minimum efficiency: the coils' rows are the page's (the unit's
        // Ecodesign flag asks the pair for 68 %).
        offer().ECO = 0;
    }
    void TearDown() override {
        CTabFormView::SetCartellaStrisce(QString());
        ShownFrameFixture::TearDown();
        SetLineaProdotto(1);
    }
    // Appends a pair section and shows its page in the pane.
    CBatteriaRecuperoView* aggiungi() {
        SendMessage(msg::InsertSection, WParam(0xFFFF0000u) | WParam(SezBatteriaRecupero), 0);
        const int n = offer().GetNumSezioni();
        if (n == 0 || offer().GetSezione(n - 1)->IdSezione != SezBatteriaRecupero) return nullptr;
        return mostra(n - 1);
    }
    CBatteriaRecuperoView* mostra(int indice) {
        SendMessage(msg::ShowSectionView, WParam(indice), 0);
        QApplication::processEvents();
        CTabFormView* v = frame->m_arViews[size_t(indice)];
        return v ? dynamic_cast<CBatteriaRecuperoView*>(v->GetVista(0)) : nullptr;
    }
    template <class W> static W* ctl(CBatteriaRecuperoView* p, int id) {
        return qobject_cast<W*>(p->Control(id));
    }
    static void scegli(CBatteriaRecuperoView* p, int id, int indice) {
        auto* l = ctl<QComboBox>(p, id);
        ASSERT_GE(indice, 0) << id;
        l->setCurrentIndex(indice);
        Q_EMIT l->activated(indice);
    }
    static void ruolo(CBatteriaRecuperoView* p, int r) {
        scegli(p, 11910, ctl<QComboBox>(p, 11910)->findData(r));
    }
    static void scrivi(CBatteriaRecuperoView* p, int id, const char* testo) {
        auto* e = ctl<QLineEdit>(p, id);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, QString::fromLatin1(testo));
    }
    // The unit's face and flows for the pair: 1340 x 840 at 8000 m3/h.
    static void faccia(CBatteriaRecuperoSect* b) {
        b->Valida = 1;
        b->Base1 = 1340;
        b->Alt1 = 840;
        b->PortataAria = 8000;
        b->BaseRec = 1340;
        b->AltezzaRec = 840;
        b->PortataRec = 8000;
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

// A one-section pair of role 0 calculated from its page: both coils' results
// in their labels, the pair valid, the page scrolling in the pane.
TEST_F(PairPage, AOneSectionPairCalculatesFromItsPage) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr) << said().toStdString();
    CBatteriaRecuperoSect* b = p->Recupero();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(p->IsInizializzato());
    // A new pair has no role: the calculation waits for one.
    EXPECT_EQ(ctl<QComboBox>(p, 11910)->currentData().toInt(), 2);
    EXPECT_FALSE(p->Control(10450)->isEnabled());
    EXPECT_EQ(ctl<QComboBox>(p, 11920)->count(), 11);
    EXPECT_EQ(ctl<QComboBox>(p, 1161)->currentData().toInt(), 0);
    EXPECT_FALSE(p->Control(1161)->isEnabled());
    ruolo(p, 0);
    EXPECT_EQ(b->TipoRecupero, 0);
    EXPECT_TRUE(p->Control(10450)->isEnabled());
    EXPECT_EQ(ctl<QLabel>(p, 10630)->text(), ::theTextTable.Text(147880).trimmed());
    EXPECT_EQ(ctl<QLabel>(p, 10430)->text(), ::theTextTable.Text(147890).trimmed());
    EXPECT_DOUBLE_EQ(b->Tgin, offer().TEMPINVESTERNA);
    EXPECT_DOUBLE_EQ(b->TginRec, 20);
    faccia(b);
    b->Umgin = 80;
    SendMessage(p, msg::FillView);
    program.messages->clear();
    QTest::mouseClick(ctl<QPushButton>(p, 10450), Qt::LeftButton);
    ASSERT_EQ(b->CalcoloValido, 1) << said().toStdString() << " "
                                   << ctl<QLabel>(p, 10500)->text().toStdString() << " "
                                   << b->Messaggi.toStdString() << " " << b->Velgas;
    EXPECT_GT(b->Efficienza, 0.3);
    EXPECT_TRUE(ctl<QLabel>(p, 10460)->text().startsWith(QLatin1String("H: "))) << b->Sigla.toStdString();
    EXPECT_EQ(ctl<QLabel>(p, 11080)->text(), QString::asprintf("%.0f", b->PortataLiq));
    EXPECT_EQ(ctl<QLabel>(p, 10680)->text(), QString::asprintf("%.2f", b->PotenzaRecupero / 860));
    EXPECT_EQ(ctl<QLabel>(p, 10681)->text(),
              QString::asprintf("%.1f/%.1f", std::round(b->Efficienza * 1000) / 10,
                                std::round(b->GetEfficienzaRecupero() * 10) / 10));
    EXPECT_EQ(ctl<QLabel>(p, 10610)->text(), QString::asprintf("%.1f", std::round(b->TgoutRec * 100) / 100));
    // The circuits row: this coil's calculated circuits beside the other's.
    auto* circuiti = ctl<QLabel>(p, 10581);
    ASSERT_NE(circuiti, nullptr);
    EXPECT_GT(b->NCircuiti, 0);
    EXPECT_EQ(circuiti->text(), QString::number(b->NCircuiti));
    EXPECT_FALSE(ctl<QLabel>(p, 10580)->text().isEmpty());
    EXPECT_TRUE(circuiti->isVisible());
    EXPECT_EQ(circuiti->geometry().top(), ctl<QLabel>(p, 1149)->geometry().top()) << "in the row of 1149";
    EXPECT_LT(circuiti->geometry().left(), ctl<QLabel>(p, 10580)->geometry().left());
    EXPECT_GT(b->TgoutRec, b->TginRec - 20) << "the return air cooled, not frozen";
    EXPECT_LT(b->TgoutRec, b->TginRec);
    EXPECT_GT(b->Tgout, b->Tgin);
    // The form scrolls inside the pane the frame opens with.
    QScrollArea* s = p->Scorrimento();
    ASSERT_NE(s, nullptr);
    EXPECT_GT(s->widget()->sizeHint().height(), 0);
    EXPECT_TRUE(s->verticalScrollBar()->maximum() > 0 || s->widget()->height() <= s->viewport()->height());
    foto(QStringLiteral("recovery-one-section"));
    s->ensureWidgetVisible(p->Control(11090));
    foto(QStringLiteral("recovery-one-section-results"));
}

// Two sections, one per air stream: the return coil's page hands its coil to
// the outdoor coil's page, which calculates the pair; both show it.
TEST_F(PairPage, ATwoSectionPairCalculatesFromEitherPage) {
    CBatteriaRecuperoView* h = aggiungi();
    ASSERT_NE(h, nullptr);
    ruolo(h, 0);
    faccia(h->Recupero());
    const int posH = offer().GetNumSezioni() - 1;
    CBatteriaRecuperoView* c = aggiungi();
    ASSERT_NE(c, nullptr);
    ASSERT_NE(c, h);
    CBatteriaRecuperoSect* bh = h->Recupero();
    CBatteriaRecuperoSect* bc = c->Recupero();
    ASSERT_EQ(bc->TrovaPartner(), bh);
    ruolo(c, 1);
    faccia(bc);
    EXPECT_DOUBLE_EQ(bc->Tgin, 20);
    EXPECT_EQ(ctl<QLabel>(c, 10630)->text(), ::theTextTable.Text(147890).trimmed());
    EXPECT_TRUE(c->Control(1161)->isEnabled()) << "the return coil takes the separator";
    EXPECT_FALSE(c->Control(10290)->isEnabled()) << "row 2 is the partner's";
    // The return coil's calculate: the outdoor coil's page calculates the pair.
    SendMessage(c, msg::FillView);
    QTest::mouseClick(ctl<QPushButton>(c, 10450), Qt::LeftButton);
    ASSERT_EQ(bh->CalcoloValido, 1) << said().toStdString() << " "
                                    << ctl<QLabel>(c, 10500)->text().toStdString();
    EXPECT_EQ(bc->CalcoloValido, 1);
    EXPECT_GT(bh->Efficienza, 0.3);
    EXPECT_TRUE(ctl<QLabel>(c, 10460)->text().startsWith(QLatin1String("C: ")));
    EXPECT_EQ(ctl<QLabel>(c, 10681)->text().section(QLatin1Char('/'), 0, 0),
              QString::asprintf("%.1f", std::round(bc->EfficienzaPartner * 1000) / 10));
    foto(QStringLiteral("recovery-two-sections-return"));
    // From the outdoor coil's page.
    bh->CalcoloValido = bc->CalcoloValido = 0;
    CBatteriaRecuperoView* h2 = mostra(posH);
    ASSERT_EQ(h2, h);
    QTest::mouseClick(ctl<QPushButton>(h, 10450), Qt::LeftButton);
    EXPECT_EQ(bh->CalcoloValido, 1);
    EXPECT_EQ(bc->CalcoloValido, 1);
    EXPECT_TRUE(ctl<QLabel>(h, 10461)->text().startsWith(QLatin1String("C: ")));
    // Each page's circuits row: its own coil's circuits, then the partner's.
    ASSERT_GT(bh->NCircuiti, 0);
    ASSERT_GT(bc->NCircuiti, 0);
    for (auto [pagina, proprio, altro] : {std::tuple{h, bh, bc}, std::tuple{c, bc, bh}}) {
        ASSERT_NE(ctl<QLabel>(pagina, 10581), nullptr);
        EXPECT_EQ(ctl<QLabel>(pagina, 10581)->text(), QString::number(proprio->NCircuiti));
        EXPECT_EQ(ctl<QLabel>(pagina, 10580)->text(), QString::number(altro->NCircuiti));
    }
    foto(QStringLiteral("recovery-two-sections-outdoor"));

    // Two inlets within 5 K: refused in the status text, nothing calculated.
    bc->Tgin = bh->Tgin + 3;
    SendMessage(c, msg::FillView);
    SendMessage(h, msg::FillView);
    QTest::mouseClick(ctl<QPushButton>(h, 10450), Qt::LeftButton);
    EXPECT_EQ(bh->CalcoloValido, 0);
    EXPECT_EQ(ctl<QLabel>(h, 10500)->text(), ::theTextTable.Text(166980).trimmed());
}

// The pair's calculation gives the section its depth: the unit's length and
// the dialog bar's sizes follow it at once, and the unit's recalculation
// keeps the pair calculated.
TEST_F(PairPage, TheUnitsSizesFollowThePairsCalculation) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    // The unit's size; the pair without a role yet is left by the unit's
    // recalculation.
    ASSERT_TRUE(offer().SetMacchina(zantest::demo::kMacchina100, 99, 99));
    frame->RecalcUnit();
    ASSERT_EQ(b->CalcoloValido, 0);
    ruolo(p, 0);
    faccia(b);
    b->Umgin = 80;
    SendMessage(p, msg::FillView);
    const int sezione = b->GetLunghezza(), unita = offer().GetLunghezzaUta();
    const auto barra = [&] { return frame->DialogBarText(1160); };
    ASSERT_TRUE(barra().endsWith(QStringLiteral("x%1 mm").arg(unita))) << barra().toStdString();
    QTest::mouseClick(ctl<QPushButton>(p, 10450), Qt::LeftButton);
    ASSERT_EQ(b->CalcoloValido, 1) << said().toStdString();
    EXPECT_GT(b->GetLunghezza(), sezione);
    EXPECT_EQ(offer().GetLunghezzaUta(), unita + b->GetLunghezza() - sezione);
    EXPECT_TRUE(barra().endsWith(QStringLiteral("x%1 mm").arg(offer().GetLunghezzaUta())))
        << barra().toStdString();
}

// A two-section pair calculated by the model, with no page's button: the
// unit's recalculation (hint 4) and the pane showing a page draw the pair's
// stored figures on both pages, the return coil's efficiency its partner's.
TEST_F(PairPage, BothPagesShowAPairTheModelCalculated) {
    CBatteriaRecuperoView* h = aggiungi();
    ASSERT_NE(h, nullptr);
    ruolo(h, 0);
    faccia(h->Recupero());
    const int posH = offer().GetNumSezioni() - 1;
    CBatteriaRecuperoView* c = aggiungi();
    ASSERT_NE(c, nullptr);
    const int posC = offer().GetNumSezioni() - 1;
    ruolo(c, 1);
    faccia(c->Recupero());
    CBatteriaRecuperoSect* bh = h->Recupero();
    CBatteriaRecuperoSect* bc = c->Recupero();
    const auto calcola = [&](double tgin) {
        bh->Tgin = tgin;
        QStringList motivi;
        ASSERT_TRUE(CalcolaCoppieDellUnita(offer(), &motivi)) << motivi.join(QLatin1Char('\n')).toStdString();
        ASSERT_EQ(bh->CalcoloValido, 1);
        ASSERT_EQ(bc->CalcoloValido, 1);
        ASSERT_GT(bh->Efficienza, 0.3);
    };
    const auto mostrati = [&](CBatteriaRecuperoView* p, const char* come) {
        CBatteriaRecuperoSect* b = p->Recupero();
        const double e = b == bc ? b->EfficienzaPartner : b->Efficienza;
        EXPECT_GT(e, 0.3) << come;
        EXPECT_EQ(ctl<QLabel>(p, 10681)->text(),
                  QString::asprintf("%.1f/%.1f", std::round(e * 1000) / 10,
                                    std::round(b->GetEfficienzaRecupero() * 10) / 10))
            << come;
        EXPECT_EQ(ctl<QLabel>(p, 11120)->text(), QString::asprintf("%.2f", std::round(b->Tlout * 100) / 100))
            << come;
        EXPECT_EQ(ctl<QLabel>(p, 10130)->text(), QString::asprintf("%.2f", std::round(b->Tlin * 100) / 100))
            << come;
        EXPECT_EQ(ctl<QLabel>(p, 10520)->text(), QString::asprintf("%.1f", std::round(b->Tgout * 100) / 100))
            << come;
        EXPECT_EQ(ctl<QLabel>(p, 11080)->text(), QString::asprintf("%.0f", b->PortataLiq)) << come;
    };
    // The unit recalculated: the frame tells every view.
    calcola(-5);
    CHintObj valore(1);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &valore);
    mostrati(h, "hint 4, outdoor coil");
    mostrati(c, "hint 4, return coil");
    // Calculated again by the model and only shown in the pane.
    calcola(-10);
    EXPECT_EQ(mostra(posH), h);
    mostrati(h, "shown, outdoor coil");
    EXPECT_EQ(mostra(posC), c);
    mostrati(c, "shown, return coil");
    EXPECT_NE(ctl<QLabel>(c, 11120)->text(), QStringLiteral("0.00"));
    // The partner's option flags reaching the return coil's page.
    for (int id : {10681, 11120, 10520, 11080})
        ctl<QLabel>(c, id)->clear();
    CBattRecHint opzioni = HintOpzioni(*bh);
    updateHints().UpdateAllViews(nullptr, kHintCoppiaOpzioni, &opzioni);
    mostrati(c, "hint 1125, return coil");
}

// A one-section pair the unit calculated (hint 4 fills the page) shows its
// second coil's air drop and circuits as the page's own calculation does;
// blank while that coil is not calculated.
TEST_F(PairPage, AOneSectionPairTheModelCalculatedShowsItsSecondCoil) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    ruolo(p, 0);
    faccia(b);
    b->Umgin = 80;
    SendMessage(p, msg::FillView);
    const std::array<int, 4> ids{10760, 10580, 10610, 11470};
    const auto testi = [&] {
        QStringList v;
        for (int id : ids)
            v << ctl<QLabel>(p, id)->text();
        return v.join(QLatin1Char('|')).toStdString();
    };
    EXPECT_EQ(testi(), "|||");
    QStringList motivi;
    ASSERT_TRUE(CalcolaCoppieDellUnita(offer(), &motivi)) << motivi.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(b->CalcoloValido, 1);
    CHintObj valore(1);
    updateHints().UpdateAllViews(nullptr, hint::UnitRecalculated, &valore);
    const std::string modello = testi();
    EXPECT_EQ(ctl<QLabel>(p, 10760)->text(), QString::asprintf("%.1f", b->DpAirStdRec));
    EXPECT_GT(ctl<QLabel>(p, 10580)->text().toInt(), 0) << modello;
    // The page's own calculation of the same pair.
    for (int id : ids)
        ctl<QLabel>(p, id)->clear();
    QTest::mouseClick(ctl<QPushButton>(p, 10450), Qt::LeftButton);
    ASSERT_EQ(b->CalcoloValido, 1) << said().toStdString();
    EXPECT_EQ(testi(), modello);
}

// The liquid temperature rules take their tube from one list with or
// without the page: for each geometry of the page a pair calculated by the
// model sends the component the tube the page's calculation sends.
TEST_F(PairPage, ThePageAndTheModelSendTheSameTube) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    ruolo(p, 0);
    scegli(p, 12170, ctl<QComboBox>(p, 12170)->findData(0));
    auto* registro = new RichiesteRegistrate(coilcalc::SetCoilComponent(nullptr));
    coilcalc::SetCoilComponent(std::unique_ptr<coilcalc::ICoilComponent>(registro));
    struct Caso {
        int geometria;
        double tlin; // the loop's last inlet temperature
    } casi[] = {{94, 200}, {94, 150}, {94, 20}, {2, 130}, {2, 110}, {2, 20}};
    // The tube material and wall of the request, and the tube entry taken.
    struct Tubo {
        double materiale, parete;
        int tipo;
        bool operator==(const Tubo&) const = default;
    };
    const auto tubo = [&]() -> Tubo {
        if (registro->richieste.empty()) return {-1, -1, b->TipoTubo};
        const coilcalc::RichiestaCoppia& r = registro->richieste.back();
        return {r[coilcalc::ricCoppia::MaterialeTuboA], r[coilcalc::ricCoppia::SpessoreTuboA], b->TipoTubo};
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.geometria << " at " << c.tlin);
        const int i = ctl<QComboBox>(p, 10140)->findData(c.geometria);
        ASSERT_GE(i, 0);
        scegli(p, 10140, i);
        scegli(p, 10160, 0);
        ASSERT_EQ(b->TipoTubo, 1);
        faccia(b);
        SendMessage(p, msg::FillView);
        registro->richieste.clear();
        b->Tlin = c.tlin;
        int testo = 0;
        OpzioniCalcoloRecupero o;
        o.testo = &testo;
        const EsitoCalcoloRecupero e = CalcolaCoppia(*b, nullptr, o);
        EXPECT_EQ(e, EsitoCalcoloRecupero::Calcolata) << testo << " " << said().toStdString();
        const Tubo modello = tubo();
        b->TipoTubo = 1;
        b->Tlin = c.tlin;
        SendMessage(p, msg::FillView);
        registro->richieste.clear();
        QTest::mouseClick(ctl<QPushButton>(p, 10450), Qt::LeftButton);
        const Tubo pagina = tubo();
        EXPECT_GE(pagina.materiale, 0) << "the page's calculation reached the component";
        EXPECT_EQ(modello.materiale, pagina.materiale);
        EXPECT_EQ(modello.parete, pagina.parete);
        EXPECT_EQ(modello.tipo, pagina.tipo);
        // The entry the rules took is an entry of the page's list.
        EXPECT_EQ(ctl<QComboBox>(p, 10160)->currentIndex(), b->TipoTubo - 1);
    }
    coilcalc::SetCoilComponent(registro->Restituisci());
}

// A pair made without its page takes the fins its page would show it: for
// the fin entries of both coils the model's request (no fin items stored)
// sends the component the fins of the page's request.
TEST_F(PairPage, ThePageAndTheModelSendTheSameFins) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    ruolo(p, 0);
    scegli(p, 12170, ctl<QComboBox>(p, 12170)->findData(0));
    auto* registro = new RichiesteRegistrate(coilcalc::SetCoilComponent(nullptr));
    coilcalc::SetCoilComponent(std::unique_ptr<coilcalc::ICoilComponent>(registro));
    namespace q = coilcalc::ricCoppia;
    struct Caso {
        int geometria, aletta, alettaRec;
    } casi[] = {{94, 0, 0}, {94, 1, 3}, {2, 2, 1}, {94, 4, 6}};
    // Coil A's fin material and thickness, then coil B's.
    using Alette = std::array<double, 4>;
    const auto alette = [&]() -> Alette {
        if (registro->richieste.empty()) return {-1, -1, -1, -1};
        const coilcalc::RichiestaCoppia& r = registro->richieste.back();
        return {r[q::MaterialeAletteA], r[q::SpessoreAletteA], r[q::MaterialeAletteA + q::kScartoB],
                r[q::SpessoreAletteA + q::kScartoB]};
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.geometria << " fins " << c.aletta << ", " << c.alettaRec);
        for (int id : {10140, 10180}) {
            const int i = ctl<QComboBox>(p, id)->findData(c.geometria);
            ASSERT_GE(i, 0);
            scegli(p, id, i);
        }
        scegli(p, 10270, c.aletta);
        scegli(p, 10280, c.alettaRec);
        faccia(b);
        SendMessage(p, msg::FillView);
        registro->richieste.clear();
        QTest::mouseClick(ctl<QPushButton>(p, 10450), Qt::LeftButton);
        ASSERT_EQ(b->CalcoloValido, 1) << said().toStdString();
        const Alette pagina = alette();
        EXPECT_GT(pagina[1], 0);
        // The same coil as a pair made without its page: no fin items.
        b->TipoAl = b->SelAletta = -1;
        b->SELALETTAREC = 0xFFFFFFFFu;
        registro->richieste.clear();
        QStringList motivi;
        EXPECT_TRUE(CalcolaCoppieDellUnita(offer(), &motivi)) << motivi.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(alette(), pagina);
        EXPECT_EQ(b->TipoAletta, ctl<QComboBox>(p, 10270)->currentIndex());
        EXPECT_EQ(b->SELALETTAREC, ctl<QComboBox>(p, 10280)->currentData().toUInt());
    }
    coilcalc::SetCoilComponent(registro->Restituisci());
}

// The role rules: 0 and 1 exchange the rows' labels and the inlet air; 2
// leaves the calculation and the separator disabled without a drain pan.
TEST_F(PairPage, TheRoleSetsLabelsInletsAndControls) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    struct Caso {
        int ruolo;
        int etichetta1;
        bool calcola, separatore;
        int vasca;
        double tgin;
    } casi[] = {
        {0, 147880, true, false, 0, offer().TEMPINVESTERNA},
        {1, 147890, true, true, 1, 20},
        {2, 147890, false, false, 0, 20},
    };
    for (const Caso& k : casi) {
        ruolo(p, k.ruolo);
        EXPECT_EQ(b->TipoRecupero, k.ruolo);
        EXPECT_EQ(ctl<QLabel>(p, 10630)->text(), ::theTextTable.Text(k.etichetta1).trimmed()) << k.ruolo;
        EXPECT_EQ(p->Control(10450)->isEnabled(), k.calcola) << k.ruolo;
        EXPECT_EQ(p->Control(1161)->isEnabled(), k.separatore) << k.ruolo;
        EXPECT_EQ(b->CONVASCA, k.vasca) << k.ruolo;
        EXPECT_DOUBLE_EQ(b->Tgin, k.tgin) << k.ruolo;
        EXPECT_EQ(ctl<QLineEdit>(p, 10100)->text().toDouble(), k.tgin) << k.ruolo;
        EXPECT_EQ(b->ModoBatteria, k.ruolo == 0 ? 1 : 2);
    }
    // The same role shown again keeps what the section holds.
    b->Tgin = 18;
    SendMessage(p, msg::FillView);
    p->OnSelRuolo();
    EXPECT_DOUBLE_EQ(b->Tgin, 18);
}

// Geometry, pitch, tube, fin and rows lists write the section; a geometry
// change rebuilds its row's lists and the fin rule thickens the fin.
TEST_F(PairPage, GeometryAndRowsWriteTheSection) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    ruolo(p, 0);
    EXPECT_FALSE(p->Control(10140)->isVisibleTo(p)) << "line 1 selects the geometry by itself";
    scegli(p, 12170, ctl<QComboBox>(p, 12170)->findData(0));
    ASSERT_TRUE(p->Control(10140)->isVisibleTo(p)) << "a manual selection shows the geometry";
    scegli(p, 10140, ctl<QComboBox>(p, 10140)->findData(2));
    EXPECT_EQ(b->TipoBatt, 2);
    EXPECT_EQ(ctl<QComboBox>(p, 10160)->count(), 6) << "P3012 tubes";
    scegli(p, 10140, ctl<QComboBox>(p, 10140)->findData(94));
    EXPECT_EQ(ctl<QComboBox>(p, 10160)->count(), 11);
    EXPECT_EQ(ctl<QComboBox>(p, 10150)->count(), 10);
    // P40 aluminium at 5.0 mm (catalogue coil): aluminium 0.2 mm.
    scegli(p, 10270, 0);
    scegli(p, 10150, ctl<QComboBox>(p, 10150)->findText(QStringLiteral("5.0 mm")));
    EXPECT_EQ(ctl<QComboBox>(p, 10270)->currentIndex(), 4);
    EXPECT_DOUBLE_EQ(b->PassoAlette, 5);
    EXPECT_EQ(b->TipoAletta, 4);
    EXPECT_EQ(b->SelAletta, 200);
    EXPECT_EQ(b->TipoAl, 1);
    scegli(p, 11920, ctl<QComboBox>(p, 11920)->findText(QStringLiteral("10")));
    EXPECT_EQ(b->Ranghi, 10);
    EXPECT_EQ(b->CalcoloValido, 0);
    scegli(p, 14970, 7);
    EXPECT_EQ(b->TipoTuboRec, 8);
    EXPECT_EQ(b->SELTUBOREC, (2u << 16) | 600u);
    scegli(p, 10530, 2);
    EXPECT_EQ(b->telaioRec, 2);
    // A pitch the new geometry does not offer falls back to the list's first.
    scegli(p, 10150, ctl<QComboBox>(p, 10150)->findText(QStringLiteral("12.0 mm")));
    EXPECT_DOUBLE_EQ(b->PassoAlette, 12);
    scegli(p, 10140, ctl<QComboBox>(p, 10140)->findData(2));
    EXPECT_EQ(ctl<QComboBox>(p, 10150)->currentText(), QStringLiteral("2.0 mm"));
    EXPECT_DOUBLE_EQ(b->PassoAlette, 2);
}

// Typed inputs: the minimum efficiency of an Ecodesign unit held within the
// tier's minimum and 100; an air flow still being typed changes nothing,
// one that is no number keeps the flow and marks the field.
TEST_F(PairPage, TypedMinimumEfficiencyAndAirFlow) {
    offer().ECO = 1;
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    ruolo(p, 0);
    faccia(b);
    SendMessage(p, msg::FillView);
    const double minimo = offer().IsErP2016Valido() ? 68 : 63;
    ASSERT_TRUE(p->Control(10572)->isVisibleTo(p));
    // A value in range stays as typed; a corrected one shows whole.
    struct Caso {
        const char* testo;
        double atteso;
        const char* mostrato; // nullptr: the value, whole
    } casi[] = {{"0", minimo, nullptr},
                {"120", 100, nullptr},
                {"75", 75, nullptr},
                {"50", minimo, nullptr},
                {"75.5", 75.5, "75.5"}};
    for (const Caso& k : casi) {
        scrivi(p, 10572, k.testo);
        ctl<QLineEdit>(p, 10170)->setFocus();
        QApplication::processEvents();
        EXPECT_DOUBLE_EQ(b->EFFMIN, k.atteso) << k.testo;
        const QString mostrato =
            k.mostrato ? QString::fromLatin1(k.mostrato) : QString::asprintf("%.0f", k.atteso);
        EXPECT_EQ(ctl<QLineEdit>(p, 10572)->text(), mostrato) << k.testo;
        p->DoDataExchange(true);
        EXPECT_DOUBLE_EQ(b->EFFMIN, k.atteso) << k.testo << " read back";
    }
    scrivi(p, 14680, "1500");
    EXPECT_DOUBLE_EQ(b->PortataAria, 1500);
    EXPECT_EQ(b->CalcoloValido, 0);
    ctl<QLineEdit>(p, 14680)->setText(QStringLiteral("2500."));
    p->OnChangePortata(0);
    EXPECT_DOUBLE_EQ(b->PortataAria, 1500) << "still being typed";
    ctl<QLineEdit>(p, 10220)->setText(QStringLiteral("-"));
    p->OnChangePortata(1);
    EXPECT_DOUBLE_EQ(b->PortataRec, 8000) << "no number";
    EXPECT_TRUE(ctl<QLineEdit>(p, 10220)->property("errato").toBool());
    scrivi(p, 10170, "130");
    ctl<QLineEdit>(p, 10100)->setFocus();
    QApplication::processEvents();
    const double limite = GetConfigNumber(QStringLiteral("PERC_MAX_GLICOLE"));
    EXPECT_DOUBLE_EQ(b->PercGlicole, limite > 0 ? std::min(130.0, limite) : 100);
}

// The liquid drop above CIRCUITIDPMAX x (1 + PERCLIMITEDPMAXCOILREC / 100)
// is red, at the limit black, with circuits given never red.
TEST_F(PairPage, TheLiquidPressureDropAboveItsLimitIsRed) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    ruolo(p, 0);
    faccia(b);
    SendMessage(p, msg::FillView);
    QTest::mouseClick(ctl<QPushButton>(p, 10450), Qt::LeftButton);
    ASSERT_EQ(b->CalcoloValido, 1) << said().toStdString();
    const double limite = b->LimiteDpLiq();
    const auto colore = [&] { return ctl<QLabel>(p, 11090)->palette().color(QPalette::WindowText); };
    struct Caso {
        double dp;
        short circuiti;
        QColor atteso;
    } casi[] = {{limite, 0, Qt::black}, {limite + 0.5, 0, QColor(255, 0, 0)}, {limite + 0.5, 1, Qt::black}};
    for (const Caso& k : casi) {
        b->DpLiq = k.dp;
        b->TipoCircuiti = k.circuiti;
        p->MostraRisultatiPagina();
        EXPECT_EQ(colore(), k.atteso) << k.dp << " " << k.circuiti;
    }
    b->DpLiq = limite + 12;
    b->TipoCircuiti = 0;
    p->MostraRisultatiPagina();
    p->Scorrimento()->ensureWidgetVisible(p->Control(11090));
    foto(QStringLiteral("recovery-liquid-drop-red"));
}

// Product line 2: the catalogue coils of the unit size by the row's kind,
// the unit-model list hidden, a chosen coil applied to its row.
TEST_F(PairPage, LineTwoChoosesCatalogueCoils) {
    SetLineaProdotto(2);
    offer().NumeroMacchina = 5;
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    EXPECT_EQ(ctl<QComboBox>(p, 10271)->count(), 0) << "no role, no catalogue";
    ruolo(p, 0);
    EXPECT_TRUE(p->Control(10271)->isVisibleTo(p));
    EXPECT_FALSE(p->Control(12680)->isVisibleTo(p));
    EXPECT_TRUE(p->Control(10140)->isVisibleTo(p)) << "line 2 shows the geometry";
    EXPECT_FALSE(p->Control(11920)->isEnabled());
    ASSERT_GT(ctl<QComboBox>(p, 10271)->count(), 0);
    ASSERT_GT(ctl<QComboBox>(p, 10272)->count(), 0);
    EXPECT_TRUE(ctl<QComboBox>(p, 10271)->itemText(0).endsWith(QLatin1String("AE")));
    EXPECT_TRUE(ctl<QComboBox>(p, 10272)->itemText(0).endsWith(QLatin1String("AR")));
    const int i = ctl<QComboBox>(p, 10271)->findText(QStringLiteral("JOV 025 REC8R-6C AE"));
    ASSERT_GE(i, 0);
    scegli(p, 10271, i);
    EXPECT_EQ(b->SELBATTABELLA, 4103);
    EXPECT_EQ(b->Ranghi, 8);
    EXPECT_EQ(b->NCMANDATA, 6);
    EXPECT_EQ(b->Base1, 700);
    EXPECT_EQ(ctl<QComboBox>(p, 11920)->currentText(), QStringLiteral("8"));
    EXPECT_EQ(ctl<QLineEdit>(p, 10810)->text(), QStringLiteral("700"));
    foto(QStringLiteral("recovery-line2-catalogue"));
}

// Maker 99: its geometries, pitches, frames, tubes and fins for both rows,
// with the defaults of a new coil, and the coil codes without prefix.
TEST_F(PairPage, MakerNinetyNineLists) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    ruolo(p, 0);
    b->marca = 99;
    p->RiempiListe99();
    p->DoDataExchange(false);
    for (int id : {10140, 10180})
        EXPECT_EQ(ctl<QComboBox>(p, id)->currentText(), QStringLiteral("3329S")) << id;
    EXPECT_EQ(ctl<QComboBox>(p, 10150)->currentText(), QStringLiteral("2.0 mm"));
    EXPECT_EQ(ctl<QComboBox>(p, 10191)->count(), 25);
    EXPECT_EQ(ctl<QComboBox>(p, 10191)->currentIndex(), 9);
    EXPECT_EQ(ctl<QComboBox>(p, 10160)->count(), 3);
    EXPECT_EQ(ctl<QComboBox>(p, 10270)->currentIndex(), 1);
    EXPECT_EQ(ctl<QComboBox>(p, 10480)->count(), 2);
    EXPECT_FALSE(p->Control(10540)->isVisibleTo(p));
    EXPECT_EQ(b->TipoBatt, 2);
    EXPECT_DOUBLE_EQ(b->PassoAlette, 2);
    EXPECT_EQ(b->telaioRec, 9);
    b->Sigla = QStringLiteral("3329S-6R");
    p->MostraRisultatiPagina();
    EXPECT_EQ(ctl<QLabel>(p, 10460)->text(), QStringLiteral("3329S-6R"));
    foto(QStringLiteral("recovery-maker99"));
}

// The return coil's edits tell the fan views alike: in a unit with an upper
// deck but no return split no fan is recalculated, whether the air flow or
// another input changed; without the upper deck both recalculate.
TEST_F(PairPage, AirFlowAndOtherInputsRefreshTheFansAlike) {
    CBatteriaRecuperoView* p = aggiungi();
    ASSERT_NE(p, nullptr);
    CBatteriaRecuperoSect* b = p->Recupero();
    ruolo(p, 1);
    faccia(b);
    SendMessage(p, msg::FillView);
    struct Conta : CHintObserver {
        int ventilatori = 0;
        void OnUpdate(CHintObserver*, long hint, CHintObj*) override {
            if (hint == hint::RecalcFan) ++ventilatori;
        }
    } conta;
    const Connection c = updateHints().attach(&conta);
    struct Caso {
        int sopra, attesi;
    } casi[] = {{1, 0}, {0, 1}};
    for (const Caso& k : casi) {
        b->OnTop = k.sopra;
        offer().UpdatePosizioniSezioni(false);
        ASSERT_EQ(offer().PosRipresa, -1);
        ASSERT_EQ(offer().GetPrimaPosSopra() != -1, k.sopra == 1);
        for (int id : {14680, 10570}) {
            conta.ventilatori = 0;
            scrivi(p, id, id == 14680 ? "7000" : "12");
            EXPECT_EQ(conta.ventilatori > 0 ? 1 : 0, k.attesi) << id << " upper deck " << k.sopra;
        }
    }
}
