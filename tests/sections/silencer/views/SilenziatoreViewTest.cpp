// The silencer's page on the staged demo catalogue, offscreen: the
// registration puts it in place of the option grid page of type 20; a new
// splitter length shows its length at once, resets the unit's list price
// and tells the fan views, another option only resets the price. Pictures
// before and after the change at 96 and 144 pixels per inch.
#include "sections/silencer/views/SilenziatoreView.h"
#include "foundation/util/Numbers.h"
#include "offer/Offer.h"
#include "platform/ui/Hints.h"
#include "platform/ui/MessageBus.h"
#include "platform/ui/MessageCodes.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/framework/views/SectionViewFactory.h"
#include "sections/silencer/Silenziatore.h"
#include "tests/sections/framework/views/StagedPagesFixture.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace zan {
// Declared inside zan so that it names the same function as the registration's definition; in
// another namespace the call below would not link.
void RegistraViste_silencer(CRegistroViste& registro);
}

namespace zantest {
namespace {

using namespace zan;

// Counts the fan-recalculation hints.
class Ascolto : public CHintObserver {
public:
    // Listens from construction on. The counter is declared before the connection and so is
    // already zero when the first hint can arrive.
    Ascolto() : c_(updateHints().attach(this)) {}
    void OnUpdate(CHintObserver*, long hint, CHintObj*) override {
        if (hint == hint::RecalcFan) ++ventilatori;
    }
    int ventilatori = 0;

private:
    Connection c_;
};

// Each test starts with a unit of size 050 at 5000 m3/h that holds one silencer. The pagina helper
// then builds the silencer's page inside a tab form, at the pixel density asked for, the way the
// tests need it.
class SilenziatoreView : public StagedPagesFixture {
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
        s = dynamic_cast<CSilenziatore*>(o.AddSezione(SezSilenziatore, -1));
        // The cast gives null both when no section was added and when it has another type, so this
        // one check covers both.
        ASSERT_NE(s, nullptr);
        s->CaricaAccessoriCatalogo();
        o.UpdatePosizioniSezioni(false);
        s->SetMacchina(o.IDMacchina);
    }
    void TearDown() override {
        // The strip folder is a static setting of the class, so it is reset here and does not
        // carry over into the next test.
        CTabFormView::SetCartellaStrisce(QString());
        StagedPagesFixture::TearDown();
    }
    CSilenziatoreView* pagina(CTabFormView& v, int dpi) {
        const QString nome = s->NomeSezione;
        CPaginaSezione* p = v.AddVista(
            nome,
            [dpi]() -> CPaginaSezione* {
                // The density is set while the page is being created, before the initial update,
                // so the grid is laid out with it from the start.
                auto* p = new CSilenziatoreView;
                p->GetGriglia()->SetPixelPerPollice(dpi);
                return p;
            },
            &o, nome, false);
        if (!p) return nullptr;
        // Section and type are assigned before the initial update is sent, so that the update
        // already finds the silencer it has to show.
        p->section = s;
        p->tipoSezione = SezSilenziatore;
        p->InviaInitialUpdate();
        return dynamic_cast<CSilenziatoreView*>(p);
    }
    void foto(QWidget* w, const QString& nome) {
        w->resize(480, 420);
        w->show();
        // Waits until the window is shown, and then lets pending events run, so that the picture
        // is not taken before the page is painted.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        EXPECT_TRUE(img.save(QDir(screenshotFolder()).filePath(nome + QStringLiteral(".png"))));
    }
    COffer o;
    CSilenziatore* s = nullptr;
};

TEST_F(SilenziatoreView, TheRegistrationPutsThePageInPlaceOfTheOptionGrid) {
    CRegistroViste r;
    RegistraViste_silencer(r);
    std::unique_ptr<CPaginaSezione> p(r.CreaPagina(SezSilenziatore));
    EXPECT_NE(dynamic_cast<CSilenziatoreView*>(p.get()), nullptr);
}

TEST_F(SilenziatoreView, ANewSplitterLengthShowsAtOnceAndResetsThePrice) {
    CTabFormView::SetCartellaStrisce(stage("disegni/tabs"));
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        // The pass before ended with 226 and 228 chosen. Both options and the copied row go back
        // to the 750 mm galvanised state, or the second density would start from the changed
        // section.
        s->SetValoreAccessorio(83, 224);
        s->SetValoreAccessorio(84, 227);
        s->ApplicaLunghezzaSetti(224);
        CTabFormView v;
        CSilenziatoreView* p = pagina(v, dpi);
        ASSERT_NE(p, nullptr);
        CSectionGrid* g = p->GetGriglia();
        auto* lunghezza = qobject_cast<QLineEdit*>(p->Control(1009));
        ASSERT_NE(lunghezza, nullptr);
        EXPECT_EQ(g->model().grid().rowCount(), 3) << "length, material, execution";
        EXPECT_EQ(lunghezza->text(), QStringLiteral("850"));
        foto(&v, QStringLiteral("silencer-page-750-%1").arg(dpi));

        // Created after the page is built, so hints sent during the building are not counted, and
        // anew in each pass, so the count starts from zero.
        Ascolto ascolto;
        // Another option: the price is reset, nothing else.
        o.PREZZO_LISTINO = DoubleToCurrency(1000);
        g->SetValoreAccessorio(84, 228);
        // The grid already holds the new value when the message is sent; the page is only told
        // which row changed. The row is looked up by option number and does not depend on the
        // order of the rows.
        SendMessage(p, msg::GridValueChanged, g->model().TrovaRiga(84), 1);
        EXPECT_EQ(o.PREZZO_LISTINO, COleCurrency());
        EXPECT_EQ(s->IdPerdite, 205);
        EXPECT_EQ(ascolto.ventilatori, 0);
        EXPECT_EQ(lunghezza->text(), QStringLiteral("850"));

        // The 1500 mm splitters: their length and rows at once, the fan views
        // told, and the pane's caption (rewritten on each repaint) follows.
        QStringList didascalie;
        // Records the caption at the moment of each repaint. Only the last one is checked below,
        // since an earlier repaint may still show the old length.
        Connection c = messageBus().listen(msg::RefreshUnitView, [&](unsigned, WParam, LParam) {
            didascalie << TestoRiepilogo(s);
            return 1;
        });
        // The change of material has already emptied the price, so it is filled again to make the
        // second reset visible.
        o.PREZZO_LISTINO = DoubleToCurrency(1000);
        g->SetValoreAccessorio(83, 226);
        SendMessage(p, msg::GridValueChanged, g->model().TrovaRiga(83), 1);
        ASSERT_FALSE(didascalie.isEmpty()) << "the pane is repainted";
        EXPECT_TRUE(didascalie.last().contains(QStringLiteral(" 1600 mm")))
            << didascalie.last().toStdString();
        EXPECT_EQ(s->GetValoreAccessorio(83), 226);
        EXPECT_EQ(s->IdPerdite, 203);
        // ApplicaLunghezzaSetti alone would leave 1500 here. The page ends with the length of the
        // whole section in the field, 1500 + 100.
        EXPECT_EQ(s->Lunghezza, 1600) << "the field keeps the section's length";
        EXPECT_EQ(lunghezza->text(), QStringLiteral("1600"));
        EXPECT_EQ(o.PREZZO_LISTINO, COleCurrency());
        // Exactly one hint in total: none from the material and one from the length, so the fan
        // views are not made to recalculate twice.
        EXPECT_EQ(ascolto.ventilatori, 1);
        foto(&v, QStringLiteral("silencer-page-1500-%1").arg(dpi));
    }
}

} // namespace
} // namespace zantest
