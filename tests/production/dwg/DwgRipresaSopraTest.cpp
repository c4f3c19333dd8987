// The drawing of a unit whose return line runs on the upper deck into the
// mixing box at the split: every dimension and panel symbol of a view lies
// over the modules it measures.
#include "casing/ModuleRecords.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/cad/CadServer.h"
#include "platform/ui/Notifier.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/StartupTables.h"
#include "tests/production/DrawingScenarios.h"
#include "tests/support/TestSupport.h"

#include <QTemporaryDir>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;

namespace {

class RipresaSopra : public zantest::DrawingFixture {
protected:
    void SetUp() override {
        zantest::DrawingFixture::SetUp();
        // The drawing's block table: the omega blocks are drawn.
        aggiungiSeedMacchine(QStringLiteral("data/db/macchine-dwg54.seed.sql"));
        ASSERT_TRUE(theTabelleAvvio().Carica(avvio_, 1));
        o.TestMode = true;
        QString e;
        ASSERT_TRUE(BuildDemoUnitRipresaSopra(o, 1, &e)) << e.toStdString();
    }
    // One view as the batch save draws it.
    std::unique_ptr<CDisegnoProduzione> Disegnato(int vista) {
        ContestoDisegno c;
        c.offerta = [this] { return &o; };
        c.cartellaProgramma = zantest::source(QStringLiteral("data/templates"));
        c.cartellaTemporanea = tmp_.filePath(QStringLiteral("dwgtemp"));
        c.preparaUnita = ContestoDisegno::PreparazioneUnita();
        auto d = std::make_unique<CDisegnoProduzione>(std::move(c));
        d->m_bDisegnoVideo = false;
        d->OnRedraw(vista, 0, nullptr);
        return d;
    }
    // The modules' drawn extent along the unit, outer lengths.
    std::pair<double, double> Estensione() const {
        const double P = o.GetProfiloSerie(-1);
        double a = 1e9, b = -1e9;
        for (const infoPannelliSezione& m : o.Moduli) {
            a = std::min(a, m.PosX);
            b = std::max(b, m.PosX + m.LunghezzaInterna + 2 * P);
        }
        return {a, b};
    }
    static std::vector<CadGraphic*> Grafiche(CadDoc& doc) {
        std::vector<CadGraphic*> v;
        for (int i = 0; i < doc.Graphics().Count(); ++i)
            v.push_back(*doc.Graphics().Item(i));
        return v;
    }
    COffer o;
    ScopedRecordingNotifier note_;
    QTemporaryDir tmp_;
};

bool DiLayer(const CadGraphic& g, const char* layer) {
    return g.Layer().compare(QLatin1String(layer), Qt::CaseInsensitive) == 0;
}

} // namespace

// The plan's captions move alone: the panel chains and omega symbols stay
// over their modules' frames.
TEST_F(RipresaSopra, PlanPanelChainsAndOmegasStayOverTheModules) {
    auto d = Disegnato(4);
    ASSERT_NE(d->m_pDoc, nullptr);
    const auto [a, b] = Estensione();
    int quote = 0, omega = 0;
    for (CadGraphic* g : Grafiche(*d->m_pDoc)) {
        if (g->Kind() == CadGraphicKind::LinearDimension && DiLayer(*g, "QUOTEPANNELLI")) {
            const auto& p = g->Vertices();
            ASSERT_GE(p.size(), 3u);
            ++quote;
            for (size_t i : {1u, 2u})
                EXPECT_TRUE(p[i].x >= a - 1 && p[i].x <= b + 1) << "panel dimension point at x " << p[i].x;
        } else if (g->Kind() == CadGraphicKind::Insert && g->block.startsWith(QLatin1String("OM"))) {
            ++omega;
            const auto e = g->Extents();
            ASSERT_TRUE(e);
            EXPECT_TRUE(e->left() >= a - 1 && e->right() <= b + 1) << "omega at x " << e->left();
        }
    }
    EXPECT_GT(quote, 0);
    EXPECT_GT(omega, 0);
}

// The plan's width rows stand beside the unit's ends, within a few
// dimension pitches, not a deck's length away from them.
TEST_F(RipresaSopra, PlanWidthRowsStandBesideTheUnit) {
    auto d = Disegnato(4);
    ASSERT_NE(d->m_pDoc, nullptr);
    const auto [a, b] = Estensione();
    const double D = o.PassoQuote;
    int righe = 0;
    for (CadGraphic* g : Grafiche(*d->m_pDoc)) {
        if (g->Kind() != CadGraphicKind::LinearDimension || !DiLayer(*g, "quote")) continue;
        const auto& p = g->Vertices();
        ASSERT_GE(p.size(), 3u);
        if (p[1].x != p[2].x) continue;
        ++righe;
        EXPECT_TRUE(p[1].x >= a - 6 * D && p[1].x <= b + 6 * D) << "width row at x " << p[1].x;
    }
    EXPECT_GT(righe, 0);
}

// The unit's own rows in the elevation: the overall and upper lengths lie
// over the modules as drawn (the upper deck over the lower one, not ahead
// of it), and a height row reaches the top of the upper deck.
TEST_F(RipresaSopra, ElevationUnitRowsMeasureTheDrawnDecks) {
    auto d = Disegnato(1);
    ASSERT_NE(d->m_pDoc, nullptr);
    const auto [a, b] = Estensione();
    double cima = 0;
    for (const infoPannelliSezione& m : o.Moduli)
        cima = std::max(cima, m.PosZ + m.AltezzaModulo);
    ASSERT_GT(cima, o.AltezzaMacchina);
    bool complessiva = false, alCima = false;
    for (CadGraphic* g : Grafiche(*d->m_pDoc)) {
        if (g->Kind() != CadGraphicKind::LinearDimension || !DiLayer(*g, "quote")) continue;
        const auto& p = g->Vertices();
        ASSERT_GE(p.size(), 3u);
        if (p[1].y == p[2].y) {
            for (size_t i : {1u, 2u})
                EXPECT_TRUE(p[i].x >= a - 1 && p[i].x <= b + 1)
                    << "length row from " << p[1].x << " to " << p[2].x << " at y " << p[1].y;
            complessiva |= std::abs(p[1].x - a) < 1 && std::abs(p[2].x - b) < 1;
        } else {
            alCima |= std::abs(std::max(p[1].y, p[2].y) - cima) < 1;
        }
    }
    EXPECT_TRUE(complessiva) << "no overall length from " << a << " to " << b;
    EXPECT_TRUE(alCima) << "no height up to " << cima;
}
