// The production drawing of a stacked unit with a mixing box at the split:
// the return line on top.
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDxfRead.h"
#include "platform/cad/CadServer.h"
#include "platform/ui/Notifier.h"
#include "production/BlocchiVentilatore.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionTypes.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using namespace zan;

namespace {

class DwgSovrapposta : public zantest::DrawingFixture {
protected:
    void SetUp() override {
        zantest::DrawingFixture::SetUp();
        // The drawing's block table and the title block's accessory rows.
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-dwg54.seed.sql"));
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-cartiglio55.seed.sql"));
        ASSERT_TRUE(theTabelleAvvio().Carica(avvio_, 1));
        ASSERT_TRUE(tmp_.isValid());
        QString e;
        o_.TestMode = true;
        ASSERT_TRUE(BuildDemoUnitSovrapposta(o_, 1, &e)) << e.toStdString();
        ComputeDemoFigure(o_);
    }
    std::unique_ptr<CDisegnoProduzione> Disegnato(int vista, int codice = 0) {
        ContestoDisegno c;
        c.offerta = [this] { return &o_; };
        c.cartellaProgramma = zantest::source(QStringLiteral("data/templates"));
        c.cartellaTemporanea = tmp_.filePath(QStringLiteral("dwgtemp"));
        c.preparaUnita = ContestoDisegno::PreparazioneUnita();
        auto d = std::make_unique<CDisegnoProduzione>(std::move(c));
        d->m_bDisegnoVideo = false;
        d->OnRedraw(vista, codice, nullptr);
        return d;
    }
    ScopedRecordingNotifier note_;
    QTemporaryDir tmp_;
    COffer o_;
};

} // namespace

// A motor's block is as large as its frame size says (the shaft height in
// mm: "AM90-4" is a frame 90, 2.6 x 90 long and 2 x 90 high with its
// terminal box above), in the shipped library as drawn on the fly; the
// elevation's motor stands inside its fan section.
TEST_F(DwgSovrapposta, TheFanMotorIsAsLargeAsItsFrameAndStandsInItsSection) {
    CadDrawing definito;
    ASSERT_TRUE(DefinisciBloccoVentilatore(definito, QStringLiteral("AM90-4 LSX")));
    CadDoc libreria;
    ASSERT_TRUE(
        ReadDxfDrawing(libreria, zantest::source(QStringLiteral("data/templates/dwg/BlocchiSezioni.dxf"))));
    const auto spedito = libreria.Flatten().BlockExtents(QStringLiteral("AM90-4 LSX"));
    for (const auto& e : {definito.BlockExtents(QStringLiteral("AM90-4 LSX")), spedito}) {
        ASSERT_TRUE(e);
        EXPECT_NEAR(e->width(), 2.6 * 90 + 0.4 * 90, 1);
        EXPECT_LT(e->height(), 3 * 90);
    }
    auto d = Disegnato(1);
    ASSERT_TRUE(d->m_pDoc);
    // The fan: the lower deck's fourth section after the split.
    const CBaseSect* fan = o_.GetSezione(6);
    ASSERT_TRUE(fan && fan->GetTipo() == SezVentilatore);
    int motori = 0;
    for (int i = 0; i < d->m_pDoc->Graphics().Count(); ++i) {
        CadGraphic* g = *d->m_pDoc->Graphics().Item(i);
        if (g->Kind() != CadGraphicKind::Insert || !g->block.startsWith(QLatin1String("AM90"))) continue;
        ++motori;
        const auto e = g->Extents();
        ASSERT_TRUE(e);
        // Within the lower module's length and the lower deck.
        EXPECT_GE(e->left(), 0);
        EXPECT_LE(e->right(), o_.Moduli.back().LunghezzaInterna + 80);
        EXPECT_LT(e->height(), 3 * 90);
        EXPECT_LT(e->bottom(), 900);
    }
    EXPECT_EQ(motori, 1);
}
