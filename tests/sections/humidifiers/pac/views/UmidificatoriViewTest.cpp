// The pack and nozzle humidifiers' page (dialog 310) on the staged demo
// catalogue, offscreen: the inlet typed and the outlet computed through
// button 1080, shown in the read-only edits; an outlet that cannot be made
// leaves the section not calculated and says so (text 30240); the treatment
// button without the unit's treatment calculation changes nothing; the
// hint rules for the splash guard and the pump warning. Pictures at 96 and
// 144 pixels per inch.
#include "foundation/config/BrandConfiguration.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/humidifiers/UmidifPacco.h"
#include "sections/humidifiers/UmidifUgelli.h"
#include "tests/sections/framework/views/StagedPagesFixture.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace zantest {
namespace {

using namespace zan;

// Each test gets its own offer with size 050 (net passage 600 mm high, 940 mm wide) and an air
// flow of 5000. A test first puts a section in the offer with aggiungi, then opens the page on it
// with pagina. The order matters, because pagina reads the section's name and type and fills the
// page from it.
class UmidificatoriView : public StagedPagesFixture {
protected:
    // The base class's fatal assertions only leave the base SetUp, so HasFatalFailure has to be
    // asked here before the offer is built on a stage that is not there.
    void SetUp() override {
        StagedPagesFixture::SetUp();
        if (HasFatalFailure()) return;
        // The brand numbers are global and outlive the test. A default of -1 stands for a key that
        // was absent, so TearDown can tell removing the key from restoring a value; this holds as
        // long as a configured value is not negative.
        checkPrima_ = ::theConfigNumbers.value(kCheck, -1);
        ::theConfigNumbers[kCheck] = 0;
        o.TestMode = true;
        o.IDMacchina = 9;
        o.Serie = 1;
        o.SpessorePannelli = 1;
        o.SetGrandezza(true, QStringLiteral("050"), 2.5, 750, 1050, 9, 600, 940);
        o.Portata = 5000;
    }
    void TearDown() override {
        if (checkPrima_ < 0)
            ::theConfigNumbers.remove(kCheck);
        else
            ::theConfigNumbers[kCheck] = checkPrima_;
        // The strip folder is set through a static call by the tests that take pictures, so it
        // would carry over to the next test if it were not reset here.
        CTabFormView::SetCartellaStrisce(QString());
        StagedPagesFixture::TearDown();
    }
    // A helper that returns a value cannot use the ASSERT macros, which return void. It therefore
    // records the failure with EXPECT and hands back nullptr, which the caller has to assert on.
    // An option the section refuses is also a recorded failure, but the section is still returned.
    CUmidificatore* aggiungi(int tipo, std::vector<std::pair<int, int>> opzioni) {
        auto* s = dynamic_cast<CUmidificatore*>(o.AddSezione(unsigned(tipo), -1));
        EXPECT_NE(s, nullptr);
        if (!s) return nullptr;
        s->CaricaAccessoriCatalogo();
        for (const auto& [opt, val] : opzioni)
            EXPECT_TRUE(s->SetValoreAccessorio(opt, val));
        o.UpdatePosizioniSezioni(false);
        s->SetMacchina(o.IDMacchina);
        return s;
    }
    // Opens the page the way the tab view does, through a factory. The resolution is set inside
    // the factory and the section is attached before InviaInitialUpdate, so the first filling of
    // the controls already has both. The result is null when no page was made or when it is of
    // another class.
    CUmidificatoriView* pagina(CTabFormView& v, CUmidificatore* s, int dpi) {
        const QString nome = s->NomeSezione;
        CPaginaSezione* p = v.AddVista(
            nome,
            [dpi]() -> CPaginaSezione* {
                auto* p = new zan::CUmidificatoriView;
                p->GetGriglia()->SetPixelPerPollice(dpi);
                return p;
            },
            &o, nome, false);
        if (!p) return nullptr;
        p->section = s;
        p->tipoSezione = s->IdSezione;
        p->InviaInitialUpdate();
        return dynamic_cast<zan::CUmidificatoriView*>(p);
    }
    static QLineEdit* edit(zan::CUmidificatoriView* p, int id) {
        return qobject_cast<QLineEdit*>(p->Control(id));
    }
    // The grab waits until the window is exposed and the pending events are handled, so layout and
    // painting are done before the picture is taken. An assertion that fails here ends only this
    // helper; the calling test goes on.
    void foto(QWidget* w, const QString& nome) {
        w->resize(560, 460);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QDir(screenshotFolder()).filePath(nome + QStringLiteral(".png"))));
    }
    static inline const QString kCheck = QStringLiteral("CHECKUMIDIFICAZIONEUGELLI");
    double checkPrima_ = -1;
    COffer o;
};

TEST_F(UmidificatoriView, TypedInletGivesTheOutletThroughTheCalculateButton) {
    CTabFormView::SetCartellaStrisce(stage("disegni/tabs"));
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        // Both resolutions share the fixture's offer, so the section of the first pass is removed
        // before the second adds its own.
        o.RemoveAllSezioni();
        CUmidificatore* s = aggiungi(SezUmidifPacco, {{118, 309}, {66, 180}});
        ASSERT_NE(s, nullptr);
        CTabFormView v;
        zan::CUmidificatoriView* p = pagina(v, s, dpi);
        ASSERT_NE(p, nullptr);
        for (int id : {1010, 1011, 1012, 1013})
            ASSERT_NE(edit(p, id), nullptr) << id;
        EXPECT_FALSE(edit(p, 1012)->isEnabled());
        EXPECT_FALSE(edit(p, 1013)->isEnabled());
        EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1183))->text(), QStringLiteral("Inlet conditions"));
        EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1184))->text(), QStringLiteral("Outlet conditions"));
        EXPECT_TRUE(qobject_cast<QCheckBox*>(p->Control(1211))->isHidden());
        EXPECT_EQ(edit(p, 1010)->text(), QStringLiteral("30")) << "the section's default inlet";

        // Setting the text of the edits is only half of the input: the click on 1080 has to carry
        // both values into the section and then compute from them. The values differ from the
        // default inlet, so a click that read nothing would show up.
        edit(p, 1010)->setText(QStringLiteral("28"));
        edit(p, 1011)->setText(QStringLiteral("20"));
        QTest::mouseClick(qobject_cast<QWidget*>(p->Control(1080)), Qt::LeftButton);
        EXPECT_DOUBLE_EQ(s->TempIngresso, 28);
        EXPECT_DOUBLE_EQ(s->UmRelIngresso, 20);
        EXPECT_EQ(s->CalcoloOk, 1);
        EXPECT_GT(s->UmRelUscita, 20);
        EXPECT_LT(s->TempUscita, 28);
        // The expected text comes from the section's own figure through FormatNumber, so the check
        // pins the two decimals and the link between page and section, not particular outlet
        // digits.
        EXPECT_EQ(edit(p, 1012)->text(), FormatNumber(s->TempUscita, 2));
        EXPECT_EQ(edit(p, 1013)->text(), FormatNumber(s->UmRelUscita, 2));
        EXPECT_TRUE(s->IsValida());
        foto(&v, QStringLiteral("humidifier-pack-page-%1").arg(dpi));
    }
}

TEST_F(UmidificatoriView, AnOutletThatCannotBeMadeLeavesTheSectionNotCalculated) {
    CUmidificatore* s = aggiungi(SezUmidifPacco, {{118, 308}});
    ASSERT_NE(s, nullptr);
    // Set to calculated beforehand, so that the 0 expected after the click can only come from the
    // failed calculation.
    s->CalcoloOk = 1;
    CTabFormView v;
    zan::CUmidificatoriView* p = pagina(v, s, 96);
    ASSERT_NE(p, nullptr);
    ScopedRecordingNotifier avvisi;
    const double uscita = s->TempUscita;
    edit(p, 1010)->setText(QStringLiteral("-12"));
    QTest::mouseClick(qobject_cast<QWidget*>(p->Control(1080)), Qt::LeftButton);
    EXPECT_EQ(s->CalcoloOk, 0);
    EXPECT_FALSE(s->IsValida());
    EXPECT_EQ(s->TempUscita, uscita) << "the outlet is left as it was";
    ASSERT_EQ(avvisi->texts().size(), 1);
    EXPECT_EQ(avvisi->texts()[0], theTextTable.Text(30240));

    // Text that is not a number keeps the section's inlet.
    edit(p, 1010)->setText(QStringLiteral("abc"));
    // With true the exchange goes from the page to the section, with false the other way. The -12
    // still found here shows two things: the unreadable text was dropped, and the earlier click
    // had stored the inlet although it could make no outlet.
    p->DoDataExchange(true);
    EXPECT_DOUBLE_EQ(s->TempIngresso, -12);
}

TEST_F(UmidificatoriView, TreatmentButtonWithoutTheUnitsTreatmentChangesNothing) {
    CUmidificatore* s = aggiungi(SezUmidifUgelli, {{71, 192}});
    ASSERT_NE(s, nullptr);
    s->CalcoloOk = 1;
    // With 0 the unit has no treatment result to offer, so the button must leave the default inlet
    // of 30 C and 10 % alone. It still withdraws the calculated state, which the click on 1080
    // then gives back.
    o.CALCOLATRATTAMENTI = 0;
    CTabFormView v;
    zan::CUmidificatoriView* p = pagina(v, s, 96);
    ASSERT_NE(p, nullptr);
    QTest::mouseClick(qobject_cast<QWidget*>(p->Control(1144)), Qt::LeftButton);
    EXPECT_EQ(s->CalcoloOk, 0);
    EXPECT_DOUBLE_EQ(s->TempIngresso, 30);
    EXPECT_DOUBLE_EQ(s->UmRelIngresso, 10);
    EXPECT_FALSE(s->IsValida()) << "until the outlet is computed";
    QTest::mouseClick(qobject_cast<QWidget*>(p->Control(1080)), Qt::LeftButton);
    EXPECT_TRUE(s->IsValida());
    // 0.55 is the saturation efficiency of the set to waste (option 71 = 192); with the pump (193)
    // it would be 0.70.
    EXPECT_DOUBLE_EQ(s->RendimentoSaturazione, 0.55);
}

TEST_F(UmidificatoriView, RecalculationHintSetsOrClearsThePumpWarning) {
    CTabFormView::SetCartellaStrisce(stage("disegni/tabs"));
    struct Caso {
        int tipo;
        std::vector<std::pair<int, int>> opzioni;
        int avviso;
    };
    // Cleared is no message (0), as a unit recalculated without its views
    // holds it.
    const Caso casi[] = {{SezUmidifUgelli, {{71, 193}}, 103335},
                         {SezUmidifUgelli, {{71, 192}}, 0},
                         {SezUmidifPacco, {{118, 308}}, 0}};
    for (const Caso& c : casi) {
        o.RemoveAllSezioni();
        CUmidificatore* s = aggiungi(c.tipo, c.opzioni);
        ASSERT_NE(s, nullptr);
        // An arbitrary number that is neither 0 nor the pump notice, so both outcomes, setting and
        // clearing, are visible as a change.
        s->SetIdMessaggio(4711);
        CTabFormView v;
        zan::CUmidificatoriView* p = pagina(v, s, 96);
        ASSERT_NE(p, nullptr);
        p->OnUpdate(nullptr, hint::UnitRecalculated, nullptr);
        EXPECT_EQ(s->IdMessaggio, c.avviso) << c.tipo;
        if (c.avviso == 103335) foto(&v, QStringLiteral("humidifier-nozzle-page-96"));
    }
}

// The inlet taken from the treatment chain (button 1144, hint 1062) and the
// outlet made again after a load (hint 5): the section counts as calculated
// only when the outlet could be made; a failure says 30240, in a message box
// for the button, in the page's message line for the hints.
TEST_F(UmidificatoriView, ChainsInletAndReloadSayWhenNoOutletCanBeMade) {
    // One field carries both kinds of command: 1144 is clicked as a button, and any other value is
    // passed to OnUpdate as a hint. This works because the two hints used here have other numbers
    // than the button.
    struct Caso {
        const char* nome;
        double temperatura; // the unit's winter state, the chain's inlet
        int comando;        // 1144: the button; else the hint
        bool calcolata;
        int scatole; // message boxes
        bool inRiga; // 30240 in the message line
    };
    const Caso casi[] = {
        {"button, an inlet at -12 C", -12, 1144, false, 1, false},
        {"button, an inlet at 18 C", 18, 1144, true, 0, false},
        {"treatment hint, an inlet at -12 C", -12, hint::TreatmentData, false, 0, true},
        {"treatment hint, an inlet at 18 C", 18, hint::TreatmentData, true, 0, false},
        {"after a load, an inlet at -12 C", -12, hint::SectionsLoaded, false, 0, true},
        {"after a load, an inlet at 18 C", 18, hint::SectionsLoaded, true, 0, false},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        o.RemoveAllSezioni();
        CUmidificatore* s = aggiungi(SezUmidifPacco, {{118, 308}});
        ASSERT_NE(s, nullptr);
        // Unlike the test before, the unit now counts its treatments as calculated, so its winter
        // state below is a usable inlet for the button and for the treatment hint.
        o.CALCOLATRATTAMENTI = 1;
        o.TEMPINVMISCELA = c.temperatura;
        o.UMINVMISCELA = 30;
        CTabFormView v;
        zan::CUmidificatoriView* p = pagina(v, s, 96);
        ASSERT_NE(p, nullptr);
        s->CalcoloOk = 1;
        s->RendimentoSaturazione = 0.7;
        // The reload hint does not bring an inlet with it. The page was filled while the section
        // still had its default inlet, so the new one is written to the section and then to the
        // edits, to keep the two in agreement as after a real load.
        if (c.comando == hint::SectionsLoaded) {
            // The loaded section's inlet, on the page.
            s->TempIngresso = c.temperatura;
            s->UmRelIngresso = 30;
            p->DoDataExchange(false);
        }
        // Started only now, so that the count covers the command under test and nothing from
        // building the page.
        ScopedRecordingNotifier avvisi;
        if (c.comando == 1144)
            QTest::mouseClick(qobject_cast<QWidget*>(p->Control(1144)), Qt::LeftButton);
        else
            p->OnUpdate(nullptr, c.comando, nullptr);
        EXPECT_DOUBLE_EQ(s->TempIngresso, c.temperatura);
        EXPECT_EQ(s->CalcoloOk != 0, c.calcolata);
        EXPECT_EQ(int(avvisi->texts().size()), c.scatole);
        for (const QString& t : avvisi->texts())
            EXPECT_EQ(t, theTextTable.Text(30240));
        // Comparing the equality with the flag checks both directions in one line: the text must
        // be there for a failed hint, and must be absent after a success or when the button has
        // already said it in a box.
        EXPECT_EQ(qobject_cast<QLabel*>(p->Control(1149))->text() == theTextTable.Text(30240), c.inRiga);
    }
}

} // namespace
} // namespace zantest
