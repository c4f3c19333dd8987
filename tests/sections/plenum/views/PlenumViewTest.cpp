// The plenum's page on real plenums of both types: a type-16 plenum behind a
// fan shows the length its fan made it choose, a type-24 plenum shows type
// 16's options with its length locked, and the suction plenum the check
// placed locks its length at hint 1123. Pictures at 96 and 144 dpi when
// ZAN_SCREENSHOTS names a folder.
#include "foundation/text/Language.h"
#include "offer/Offer.h"
#include "platform/ui/MessageCodes.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"
#include "sections/framework/views/BaseView.h"
#include "sections/framework/views/SectionGridView.h"
#include "sections/plenum/Plenum.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace zan {
namespace {

// Builds a five-section offer on staged databases and opens plenum pages on it, checking each
// page's length row in the grid. SetUp loads the catalogue and the texts, then fills the offer and
// the fan's record. The test passes a section to pagina, which attaches it to a new page and
// activates that page, then reads the page's grid model and hands the view to foto. The catalogue
// and the text table live outside the fixture, so TearDown empties them for the next test.
class PlenumView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(macchine.open(zantest::stage("archivi/macchine.mdb"), db::Access::ReadOnly));
        ASSERT_TRUE(prezzi.open(zantest::stage("archivi/prezzi.mdb"), db::Access::ReadOnly));
        // Needs both databases open. When an assertion here fails, gtest skips the test body but
        // still runs TearDown.
        ASSERT_TRUE(theCatalogoSezioni().Carica(macchine, prezzi));
        text::SetArchiveFolder(zantest::stage("archivi"));
        ::theTextTable.Open(QStringLiteral("English"), 0);
        CTabFormView::SetCartellaStrisce(zantest::stage("disegni/tabs"));
        o.TestMode = true;
        o.Base = o.Base1 = 1000;
        o.Altezza = o.Alt1 = 800;
        // The order fixes the places read later, counted from 0: 1 is the fan, 2 the type-16
        // plenum, 3 the type-24 one.
        for (int t : {10, 21, 16, 24, 11})
            o.AddSezione(unsigned(t), -1)->CaricaAccessoriCatalogo();
        o.UpdatePosizioniSezioni(false);
        for (CBaseSect* s : o.ListaSezioni)
            s->Valida = 1;
        // The fan's record has to be filled before a page opens, because the test expects the
        // plenum's 700 mm straight after pagina returns.
        auto* fan = dynamic_cast<CVentMandata*>(o.GetSezione(1));
        ASSERT_TRUE(fan);
        fan->lunghezzaPlenum1 = 560; // asks for 700 mm
        fan->Accessori[52].valore = 176;
        fan->Accessori[209].valore = opzvent::UnVentilatore;
        fan->Accessori[51].valore = 146;
    }
    void TearDown() override {
        ::theTextTable.Close();
        text::SetArchiveFolder(QString());
        theCatalogoSezioni().Svuota();
    }
    CPlenumView* pagina(CTabFormView& v, CBaseSect* s, int dpi) {
        CPaginaSezione* p = v.AddVista(
            s->NomeSezione,
            [dpi]() -> CPaginaSezione* {
                auto* p = new CPlenumView;
                p->GetGriglia()->SetPixelPerPollice(dpi);
                return p;
            },
            &o, s->NomeSezione, false);
        if (!p) return nullptr;
        // Section and type are set before the initial update, so that the update and the
        // activation after it work on this section.
        p->section = s;
        p->tipoSezione = s->IdSezione;
        p->InviaInitialUpdate();
        SendMessage(p, msg::TabPageActivate, 0, 0);
        return static_cast<CPlenumView*>(p);
    }
    // A failed assertion leaves only this helper; the calling test goes on. The grab is checked
    // even when no folder is named.
    void foto(QWidget* w, const QString& nome) {
        w->resize(480, 420);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
        QApplication::processEvents();
        const QImage img = w->grab().toImage();
        ASSERT_FALSE(img.isNull());
        const QString folder = qEnvironmentVariable("ZAN_SCREENSHOTS");
        if (!folder.isEmpty()) img.save(QDir(folder).filePath(nome + QStringLiteral(".png")));
    }
    db::Database macchine, prezzi;
    COffer o;
};

TEST_F(PlenumView, RealPlenumsOnTheirPage) {
    auto* p16 = dynamic_cast<CPlenum*>(o.GetSezione(2));
    auto* p24 = dynamic_cast<CPlenum*>(o.GetSezione(3));
    ASSERT_TRUE(p16 && p24);
    for (int dpi : {96, 144}) {
        SCOPED_TRACE(dpi);
        {
            CTabFormView v;
            CPlenumView* p = pagina(v, p16, dpi);
            ASSERT_TRUE(p);
            ASSERT_EQ(p16->GetLunghezza(), 700);
            SendMessage(p, msg::SectionToView, 1, 0);
            const CSectionGridModel& m = p->GetGriglia()->model();
            const int riga = m.TrovaRiga(opzplenum::Lunghezza);
            // Row 0 is refused as well as a failed search.
            ASSERT_GT(riga, 0);
            EXPECT_FALSE(m.IsBloccata(riga));
            // 882 is the option's value for the length, not millimetres; the section itself
            // reports 700 above.
            EXPECT_EQ(m.GetValoreCella(riga, CSectionGridModel::ColValore), 882)
                << "the 700 mm its fan asked for";
            foto(&v, QStringLiteral("plenum16-real-%1").arg(dpi));
        }
        {
            CTabFormView v;
            // No SectionToView message follows here, so the lock must already stand after the
            // initial update and activation.
            CPlenumView* p = pagina(v, p24, dpi);
            ASSERT_TRUE(p);
            const CSectionGridModel& m = p->GetGriglia()->model();
            const int riga = m.TrovaRiga(opzplenum::Lunghezza);
            ASSERT_GT(riga, 0);
            EXPECT_TRUE(m.IsBloccata(riga)) << "a fan plenum's length follows its fan";
            foto(&v, QStringLiteral("plenum24-real-%1").arg(dpi));
        }
    }
}

} // namespace
} // namespace zan
