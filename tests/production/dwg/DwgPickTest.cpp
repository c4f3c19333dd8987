// Picking a module and a panel on the unit views: a table of points per view
// kind and panel, the fan panels at the unit's ends, and the pick of the
// centre of every panel of the modules as the composition draws them,
// through the bound view's window.
#include "casing/ModuleRecords.h"
#include "casing/PanelRecords.h"
#include "sections/fans/VentMandata.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace dwgprova;
using Passo = CDisegnoProduzione::PassoComposizione;

class Schermo : public CadViewTarget {
public:
    QSize DeviceSize() const override { return {800, 600}; }
    void Repaint() override {}
};

struct Scelta : Disegno {
    Schermo schermo;
    std::vector<Passo> telai;
    Scelta()
        : Disegno(QStringLiteral("25.0"),
                  {QStringLiteral("int"), QStringLiteral("Struttura"), QStringLiteral("profili"),
                   QStringLiteral("QUOTEPANNELLI"), QStringLiteral("OMEGA")}) {
        offerta.Base = 1000;
        offerta.Altezza = 1200;
        d.m_osservaComposizione = [this](const Passo& p) {
            if (p.cosa == 'F') telai.push_back(p);
        };
    }
    double P() const { return offerta.GetProfiloSerie(-1); }
    double Hx() const { return offerta.GetAltezzaEsterna(99); }
    // The drawing length and height of face k of a module.
    static double Lungo(const infoPannelliSezione& m, int k) {
        return k == 0 || k == 2 ? m.BaseModulo : m.LunghezzaInterna;
    }
    double Alto(const infoPannelliSezione& m, int k) const {
        return k <= 3 ? m.AltezzaModulo - 2 * P() : m.BaseModulo;
    }
    // A module of that length at x (on the upper deck when sopra, one deck
    // gap above the lower one), as wide as the unit, every face with two
    // panels side by side 20 apart.
    infoPannelliSezione& Modulo(double x, double lunghezza, bool sopra = false) {
        infoPannelliSezione m;
        m.PosX = x;
        m.LunghezzaInterna = lunghezza;
        m.AltezzaModulo = 1200;
        m.BaseModulo = offerta.GetBaseEsterna(99);
        m.OnTopModulo = sopra;
        m.PosZ = sopra ? Hx() + 2 * P() : 0;
        for (int k = 0; k < 6; ++k) {
            const double l = Lungo(m, k), h = Alto(m, k);
            svilPann a, b;
            a.lucex = b.lucex = l / 2 - 10;
            a.lucey = b.lucey = h;
            b.posx = l / 2 + 10;
            a.nome = QStringLiteral("P%1-0").arg(k);
            b.nome = QStringLiteral("P%1-1").arg(k);
            m.GetParete(k)->Sviluppi = {a, b};
        }
        offerta.Moduli.push_back(std::move(m));
        return offerta.Moduli.back();
    }
    // The pick of a point given from the first module's inner corner.
    std::unique_ptr<svilPann> Pick(double px, double py, int k) {
        return d.PickPannelloDisegno(QPointF(px + P(), py + P()), k);
    }
    void Lega() {
        d.m_pView = *d.m_pDoc->Views().Add(&schermo);
        ASSERT_TRUE(d.m_pView->ZoomExtents().ok());
    }
};

// Sections moved on top: a lower and an upper section after those there.
void SezioniSopra(Scelta& f) {
    f.offerta.RipresaAffiancata = 1;
    f.Sezione(1000);
    f.Sezione(1000)->OnTop = 1;
    f.offerta.UpdatePosizioniSezioni();
    ASSERT_TRUE(f.offerta.HasSezioniSopra());
}

// Two lower modules (1000 and 1200 long) and one upper module (900) of a
// unit with sections moved on top.
void TreModuli(Scelta& f) {
    SezioniSopra(f);
    f.Modulo(0, 1000);
    f.Modulo(1080, 1200);
    f.Modulo(0, 900, true);
}

TEST(DwgPick, PointsPerViewKindAndPanel) {
    struct Caso {
        const char* nome;
        int vista;
        double px, py; // from the inner corner; py above the deck gap when sopra
        bool sopra;
        int modulo, pannello;
    };
    // Module 0 spans 0..1080 along the walk, module 1 1080..2360; the
    // panels of a face stand at 0 and half its length + 10.
    const std::vector<Caso> casi = {
        {"elevation, first panel of module 0", 1, 100, 100, false, 0, 0},
        {"elevation, second panel of module 0", 1, 600, 100, false, 0, 1},
        {"elevation, between the panels of module 0", 1, 500, 100, false, 0, -1},
        {"elevation, first panel of module 1", 1, 1080 + 100, 500, false, 1, 0},
        {"elevation, second panel of module 1", 1, 1080 + 700, 500, false, 1, 1},
        {"elevation, past the last lower module", 1, 2370, 100, false, -1, -1},
        {"elevation, below the unit", 1, 100, -100, false, -1, -1},
        {"elevation, upper deck", 1, 100, 100, true, 2, 0},
        {"elevation, upper deck past its module", 1, 990, 100, true, -1, -1},
        {"far elevation, module 1", 3, 1080 + 700, 500, false, 1, 1},
        {"plan, module 1", 4, 1080 + 100, 100, false, 1, 0},
        {"plan, above the module's width", 4, 100, 1500, false, -1, -1},
        {"lower plan, module 0", 5, 600, 100, false, 0, 1},
        {"start view, module 0", 0, 100, 100, false, 0, 0},
        // The end view walks from the last lower module (the last module
        // stands on the upper deck).
        {"end view, last lower module", 2, 100, 100, false, 1, 0},
        {"end view, its second panel", 2, 700, 100, false, 1, 1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Scelta f;
        TreModuli(f);
        const double gap = c.sopra ? f.Hx() + 2 * f.P() : 0;
        const auto s = f.Pick(c.px, c.py + gap, c.vista);
        EXPECT_EQ(f.d.m_nModuloSelezionato, c.modulo);
        EXPECT_EQ(f.offerta.PannelloSelezionato, c.pannello);
        ASSERT_EQ(s != nullptr, c.pannello >= 0);
        if (s) {
            EXPECT_EQ(s->nome, QStringLiteral("P%1-%2").arg(c.vista).arg(c.pannello));
        }
    }
}

TEST(DwgPick, TechnicalCompartmentAloneAndNoView) {
    Scelta f;
    f.Modulo(0, 1000);
    f.Modulo(1080, 1400).IsVanoTecnico = 1;
    f.offerta.VanoTecnico = 1;
    f.offerta.NumModuliVanoTecnico = 1;
    // The ordinary range leaves the compartment out.
    EXPECT_EQ(f.Pick(1080 + 100, 100, 1), nullptr);
    EXPECT_EQ(f.d.m_nModuloSelezionato, -1);
    // Shown alone, it is the first module of the walk.
    f.offerta.SoloVanoTecnico = true;
    EXPECT_NE(f.Pick(100, 100, 1), nullptr);
    EXPECT_EQ(f.d.m_nModuloSelezionato, 1);
    EXPECT_EQ(f.offerta.PannelloSelezionato, 0);
    // Without a bound view the window pick gives nothing and leaves the selection.
    EXPECT_EQ(f.d.PickPannello(QPointF(10, 10), 1), nullptr);
    EXPECT_EQ(f.d.m_nModuloSelezionato, 1);
}

// The end view's upper deck looks at module 0 only: a unit without modules
// gives nothing.
TEST(DwgPick, EndViewUpperDeckWithoutModules) {
    Scelta f;
    SezioniSopra(f);
    ASSERT_TRUE(f.offerta.Moduli.empty());
    EXPECT_EQ(f.Pick(100, f.Hx() + 2 * f.P() + 100, 2), nullptr);
    EXPECT_EQ(f.d.m_nModuloSelezionato, -1);
    EXPECT_EQ(f.offerta.PannelloSelezionato, -1);
}

TEST(DwgPick, FanPanelsAtTheUnitEnds) {
    struct Caso {
        const char* nome;
        int vista;
        bool alta, sopra;
        int pannello;
    };
    const std::vector<Caso> casi = {
        {"start view, fan below", 0, false, false, -2},
        {"start view, fan in the upper position", 0, true, false, -1},
        {"end view upper deck, fan in the upper position", 2, true, true, -3},
        {"end view upper deck, fan below", 2, false, true, -1},
        {"elevation", 1, false, false, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Scelta f;
        auto v = std::make_unique<CVentMandata>();
        v->PosizioneAlta = c.alta;
        ASSERT_EQ(v->GetTipo(), 21);
        f.offerta.InsertSezione(0, std::move(v));
        SezioniSopra(f);
        // Module 0 on the deck of the point, its faces without panels: the
        // point hits the module and no panel.
        f.Modulo(0, 1000, c.sopra);
        f.Modulo(1080, 1200);
        for (int k = 0; k < 6; ++k)
            f.offerta.Moduli[0].GetParete(k)->Sviluppi.clear();
        const double gap = c.sopra ? f.Hx() + 2 * f.P() : 0;
        EXPECT_EQ(f.Pick(100, 100 + gap, c.vista), nullptr);
        EXPECT_EQ(f.offerta.PannelloSelezionato, c.pannello);
    }
}

// The upper line of a stacked unit runs back from the unit's end: the
// module starts at the unit's length less the walk, shifted by a return
// section longer than the module to its junction side, and its panels are
// taken mirrored along the module.
TEST(DwgPick, UpperLineOfAStackedUnit) {
    struct Caso {
        const char* nome;
        unsigned char giunzione;
        double px; // from the unit's length
        int modulo, pannello;
    };
    // The upper module 1000 long: its start 1080 before the unit's length,
    // on side 1 less 1002 + 80, on side 2 more 998 + 80.
    const std::vector<Caso> casi = {
        {"near the module's start: its mirrored second panel", 0, -1080 + 100, 1, 1},
        {"near the module's end: the first panel", 0, -1080 + 600, 1, 0},
        {"before the module's start", 0, -1100, -1, -1},
        {"junction side 1", 1, -1080 - 1082 + 100, 1, 1},
        {"junction side 2", 2, -1080 + 1078 + 100, 1, 1},
        {"junction side 2, at the unshifted start", 2, -1080 + 50, -1, -1},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        Scelta f;
        f.offerta.Verticale = true;
        f.Sezione(1000);
        f.Sezione(1500, 8);
        f.offerta.PosRipresa = 1;
        f.Modulo(0, 1000).Sezioni = {f.offerta.GetSezione(0)};
        infoPannelliSezione& m = f.Modulo(0, 1000, true);
        m.Sezioni = {f.offerta.GetSezione(0)};
        m.PrimaPos = m.UltimaPos = 1;
        m.LatoGiunzione = c.giunzione;
        const auto s = f.Pick(f.offerta.GetLunghezzaUta() + c.px, f.Hx() + 2 * f.P() + 100, 1);
        EXPECT_EQ(f.d.m_nModuloSelezionato, c.modulo);
        EXPECT_EQ(f.offerta.PannelloSelezionato, c.pannello);
        EXPECT_EQ(s != nullptr, c.pannello >= 0);
    }
}

// The centre of every panel of the modules the composition frames in each
// view kind, through the window of a zoomed and panned view, finds that
// module and panel.
TEST(DwgPick, CentreOfEveryDrawnPanelFindsIt) {
    struct Caso {
        const char* nome;
        bool sopra; // an upper module on a unit with sections moved on top
    };
    for (const Caso& c : {Caso{"one deck", false}, Caso{"upper deck", true}}) {
        for (int k = 0; k < 6; ++k) {
            SCOPED_TRACE(testing::Message() << c.nome << ", view " << k);
            Scelta f;
            // One section a module; the upper one on top.
            f.offerta.RipresaAffiancata = 1;
            const std::vector<double> lunghezze = {1000, 1200, 800};
            for (double l : lunghezze)
                f.Sezione(int(l));
            if (c.sopra) f.Sezione(900)->OnTop = 1;
            f.offerta.UpdatePosizioniSezioni();
            double x = 0;
            for (short i = 0; i < short(lunghezze.size()); ++i) {
                f.Modulo(x, lunghezze[size_t(i)]).Sezioni = {f.offerta.GetSezione(i)};
                f.offerta.Moduli.back().PrimaPos = f.offerta.Moduli.back().UltimaPos = short(i + 1);
                x += lunghezze[size_t(i)] + 2 * f.P();
            }
            if (c.sopra) {
                f.Modulo(0, 900, true).Sezioni = {f.offerta.GetSezione(3)};
                f.offerta.Moduli.back().PrimaPos = f.offerta.Moduli.back().UltimaPos = 4;
            }
            f.d.DrawUnitView(k, 0, false, 0, 0, 0);
            f.Lega();
            ASSERT_TRUE(f.d.m_pView->Zoom(2).ok());
            f.d.m_pView->Pan(150, -80);
            const double t = f.P();
            int provati = 0;
            for (const Passo& telaio : f.telai) {
                const infoPannelliSezione& m = f.offerta.Moduli[size_t(telaio.modulo)];
                // Plans of the upper deck are drawn apart from the elevation's deck gap.
                if (m.OnTopModulo && k >= 4) continue;
                const auto& pannelli = m.GetParete(k)->Sviluppi;
                for (size_t h = 0; h < pannelli.size(); ++h) {
                    const svilPann& s = pannelli[h];
                    // Inside the drawn frame: its lower-left outer corner plus the profile.
                    const QPointF centro(telaio.a + t + s.posx + s.lucex / 2,
                                         telaio.y + t + s.posy + s.lucey / 2);
                    const QPointF finestra = f.d.m_pView->DrawingToDevice(centro);
                    const auto scelto = f.d.PickPannello(finestra, k);
                    EXPECT_EQ(f.d.m_nModuloSelezionato, telaio.modulo) << h;
                    EXPECT_EQ(f.offerta.PannelloSelezionato, int(h));
                    ASSERT_NE(scelto, nullptr);
                    EXPECT_EQ(scelto->nome, s.nome);
                    ++provati;
                }
            }
            EXPECT_GT(provati, 0);
            // Right of every drawn module: none.
            f.d.PickPannello(f.d.m_pView->DrawingToDevice(QPointF(4000, 300)), k);
            EXPECT_EQ(f.d.m_nModuloSelezionato, -1);
            EXPECT_EQ(f.offerta.PannelloSelezionato, -1);
        }
    }
}

} // namespace
