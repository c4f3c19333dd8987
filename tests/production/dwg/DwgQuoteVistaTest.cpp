// The dimensions of the unit as a whole in each view: the rows of a one-line
// unit and of a unit with a return line on the upper deck, the base line,
// the offsets of the panel dimension layer, the units that get none, and
// the section labels of the main elevation on the screen.
#include "casing/BaseFrame.h"
#include "foundation/config/BrandConfiguration.h"
#include "platform/ui/Notifier.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

using namespace zan;
using dwgprova::Disegno;

namespace {

// One linear dimension as its measured points give it back: vertical or
// horizontal, from a to b at the abscissa (vertical) or ordinate, and side.
struct Quota {
    bool verticale;
    double a, b, at;
    int lato;
    bool operator<(const Quota& q) const {
        return std::tie(verticale, at, a, b, lato) < std::tie(q.verticale, q.at, q.a, q.b, q.lato);
    }
    bool operator==(const Quota& q) const {
        return verticale == q.verticale && a == q.a && b == q.b && at == q.at && lato == q.lato;
    }
};

std::ostream& operator<<(std::ostream& os, const Quota& q) {
    return os << (q.verticale ? "V " : "H ") << q.a << ".." << q.b << " at " << q.at << " side " << q.lato;
}

Quota H(double a, double b, double y, int lato) {
    return {false, a, b, y, lato};
}
Quota V(double a, double b, double x, int lato) {
    return {true, a, b, x, lato};
}

// The dimensions on layer "quote", sorted.
std::vector<Quota> Quote(const Disegno& f) {
    std::vector<Quota> out;
    for (const auto& g : f.d.m_pGraphics->items()) {
        if (g->Kind() != CadGraphicKind::LinearDimension || g->Layer() != QLatin1String("quote")) continue;
        const auto& v = g->Vertices();
        // Vertices 2 and 3 are the measured points (raised by 100, or moved
        // right by 50), vertex 4 the dimension line.
        const bool vert = v[0].x == v[1].x && v[1].x == v[2].x && !(v[0].y == v[1].y && v[1].y == v[2].y);
        if (vert)
            out.push_back(V(v[1].y, v[2].y, v[1].x - 50, v[3].x == v[2].x + 50 ? 2 : 1));
        else
            out.push_back(H(v[1].x, v[2].x, v[1].y - 100, v[3].y == v[2].y - 100 ? 3 : 4));
    }
    std::sort(out.begin(), out.end());
    return out;
}

std::vector<Quota> Ordinate(std::vector<Quota> q) {
    std::sort(q.begin(), q.end());
    return q;
}

int Etichette(const Disegno& f) {
    int n = 0;
    for (const auto& g : f.d.m_pGraphics->items())
        n += g->Kind() == CadGraphicKind::LeaderDimension && g->Layer() == QLatin1String("SEZIONI");
    return n;
}

const QStringList kLayers{QStringLiteral("SEZIONI"), QStringLiteral("QUOTEPANNELLI")};
const QStringList kSenzaPannelli{QStringLiteral("SEZIONI")};

// A unit of four sections in one line (or with the first two on the upper
// deck as a return line), in modules of the given internal lengths.
struct Unita {
    Disegno f;
    COffer& o = f.offerta;
    double P = 0, D = 0, B = 0, HS = 0, HR = 0, Lu = 0, Hu = 0, We = 0;

    // Each module: internal length and upper-deck flag.
    Unita(bool ripresaSopra, std::vector<std::pair<double, bool>> moduli, bool conPannelli = true)
        : f(QStringLiteral("25.0"), conPannelli ? kLayers : kSenzaPannelli) {
        o.Altezza = 1000;
        o.Base = 1200;
        o.AltezzaRip = 800;
        o.Baserip = 1200;
        const int lunghezze[] = {500, 800, 1000, 600};
        std::vector<CBaseSect*> sezioni;
        for (int i = 0; i < 4; ++i) {
            CBaseSect* s = f.Sezione(lunghezze[i]);
            s->OnTop = ripresaSopra && i < 2;
            sezioni.push_back(s);
        }
        o.IDMacchina = 1;
        o.UpdatePosizioniSezioni();
        o.CalcLunghezzaMacchina();
        P = o.GetProfiloSerie(-1);
        D = o.PassoQuote;
        B = o.GetAltezzaBasamento(0);
        HS = o.GetAltezzaDouble(99) + o.GetSpessorePareti(-1);
        HR = o.GetAltezzaDouble(-1) + o.GetSpessorePareti(-1);
        Lu = o.GetLunghezzaUta();
        Hu = o.AltezzaMacchina = int(HS);
        We = o.GetBaseEsterna(99);
        size_t k = 0;
        for (const auto& [lunghezza, sopra] : moduli) {
            infoPannelliSezione m;
            m.LunghezzaInterna = lunghezza;
            m.OnTopModulo = sopra;
            m.AltezzaModulo = sopra ? HR : HS;
            m.BaseModulo = We;
            if (k < sezioni.size()) m.Sezioni.push_back(sezioni[k++]);
            o.Moduli.push_back(m);
        }
        // The rest of the sections belong to the last module.
        while (k < sezioni.size())
            o.Moduli.back().Sezioni.push_back(sezioni[k++]);
    }
};

} // namespace

TEST(DwgQuoteVista, EachViewKindOfAOneLineUnit) {
    struct Caso {
        const char* nome;
        short vista;
        double x0;
    };
    const Caso casi[] = {
        {"end view 0 at the origin", 0, 0}, {"main elevation", 1, 0}, {"end view 2 beside the first", 2, 900},
        {"back elevation", 3, 0},           {"plan", 4, 0},           {"plan from below", 5, 0}};
    for (const Caso& c : casi) {
        Unita u(false, {{1200, false}, {1600, false}});
        u.o.GetSezione(-1)->FlangiaUscita = 50;
        u.o.Moduli[0].SporgenzaLaterale = 30;
        u.f.d.m_dLineaBaseQuote = 12345;
        u.f.d.QuotaVista(c.x0, 0, c.vista);
        const double P = u.P, D = u.D, B = u.B, HS = u.HS, Lu = u.Lu;
        const double EF = 50;
        std::vector<Quota> atteso;
        double base = 12345;
        if (c.vista == 1 || c.vista == 3) {
            // No split on the screen: the base line moves up by 200.
            base = -3 * D - B - 400 + 200;
            const double x = EF + Lu; // xa + xb
            atteso = {H(0, Lu, base - D, 3), V(P, HS - P, x + D, 2), V(0, HS, x + 2 * D, 2),
                      V(-B, 0, x + 2 * D, 2), V(-B, HS, x + 3 * D, 2)};
        } else if (c.vista == 0) {
            const double x = 30 + u.We + 2 * P;
            atteso = {V(P, HS - P, x + D, 2), V(0, HS, x + 2 * D, 2), V(-B, 0, x + 2 * D, 2),
                      V(-B, HS, x + 3 * D, 2)};
        } else if (c.vista == 4 || c.vista == 5) {
            base = -3 * D - B - 400;
            const double xr = EF + Lu, r = D - EF, W = u.We;
            atteso = {V(P, P + W, xr + D - r, 2), V(P, P + W, -2 * D, 1), V(0, W + 2 * P, xr + 2 * D - r, 2)};
        }
        EXPECT_EQ(Quote(u.f), Ordinate(atteso)) << c.nome;
        EXPECT_EQ(u.f.d.m_dLineaBaseQuote, base) << c.nome;
    }
}

TEST(DwgQuoteVista, AReturnLineOnTheUpperDeck) {
    // One upper module above two lower ones; E shifts the height rows.
    for (const double E : {0.0, 30.0}) {
        Unita u(true, {{1240, true}, {1000, false}, {1500, false}});
        u.o.OffsetRigaAltezze = E;
        u.f.d.QuotaVista(0, 0, 1);
        ASSERT_TRUE(u.o.HasRipresa());
        const double P = u.P, D = u.D, B = u.B, HS = u.HS, HR = u.HR, Lu = u.Lu, Hu = u.Hu;
        const double HT = std::max(HR + HS, Hu);
        const double x = Lu; // xa + xb
        // The base line of a unit with more than one module on the screen.
        const double base = -3 * D - B - 400 + 200;
        const std::vector<Quota> atteso = {
            H(0, Lu, base - D, 3),
            // The upper length: the upper-deck modules in full.
            H(0, 1240 + 2 * P, 2 * P + Hu + 2 * D + 300, 4),
            V(HS, HT, x + 2 * D + E, 2),
            V(P, HS - P, x + D + E, 2),
            V(HS + P, Hu - P, x + D + E, 2),
            // The lower inner height again, beside the first at E = 0.
            V(P, HS - P, x + D, 2),
            V(0, HS, x + 2 * D + E, 2),
            V(-B, 0, x + 2 * D + E, 2),
            V(-B, HT, x + 3 * D + E, 2),
        };
        EXPECT_EQ(Quote(u.f), Ordinate(atteso)) << "E " << E;
    }
}

TEST(DwgQuoteVista, OffsetsOfThePanelDimensionLayer) {
    // The upper length row sinks by D with "QUOTEPANNELLI" hidden and by 2D
    // without it; hidden dimensions keep it up. The base line rises by D
    // with the layer hidden.
    struct Caso {
        const char* nome;
        int layer; // 0 visible, 1 hidden, 2 missing
        bool nascoste;
        double giu, base;
    };
    const Caso casi[] = {{"visible", 0, false, 0, 0},
                         {"hidden", 1, false, 1, 1},
                         {"missing", 2, false, 2, 0},
                         {"missing, dimensions hidden", 2, true, 0, 1}};
    for (const Caso& c : casi) {
        Unita u(true, {{1240, true}, {1000, false}, {1500, false}}, c.layer != 2);
        if (c.layer == 1) (*u.f.d.m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")))->SetVisible(false);
        u.f.d.m_bQuoteNascoste = c.nascoste;
        u.f.d.m_bDisegnoVideo = false;
        u.f.d.QuotaVista(0, 0, 3);
        const double D = u.D;
        const auto q = Quote(u.f);
        const auto sopra =
            std::find_if(q.begin(), q.end(), [](const Quota& x) { return !x.verticale && x.lato == 4; });
        ASSERT_NE(sopra, q.end()) << c.nome;
        EXPECT_EQ(sopra->at, 2 * u.P + u.Hu + 2 * D - c.giu * D) << c.nome;
        EXPECT_EQ(u.f.d.m_dLineaBaseQuote, -3 * D - u.B - 400 + c.base * D) << c.nome;
    }
}

TEST(DwgQuoteVista, UnitsAndViewsWithoutUnitDimensions) {
    struct Caso {
        const char* nome;
        bool blocco;
        short selezionato;
    };
    const Caso casi[] = {{"panel calculation locked", true, -1}, {"one module selected", false, 0}};
    for (const Caso& c : casi) {
        Unita u(false, {{1200, false}, {1600, false}});
        u.o.BloccoPannelli = c.blocco;
        u.f.d.m_nModuloSelezionato = c.selezionato;
        u.f.d.m_dLineaBaseQuote = 777;
        for (short vista = 0; vista < 6; ++vista)
            u.f.d.QuotaVista(0, 0, vista);
        EXPECT_EQ(u.f.G().Count(), 0) << c.nome;
        EXPECT_EQ(u.f.d.m_dLineaBaseQuote, 777) << c.nome;
    }
}

TEST(DwgQuoteVista, AServerErrorEndsTheUnitDimensioningOfTheViewAndIsReported) {
    // The graphics of a drawing without the dimension layer "quote": the
    // first dimension fails at the server.
    ScopedRecordingNotifier rec;
    Unita u(false, {{1200, false}, {1600, false}});
    CadDoc* altro = u.f.d.m_pDocs->Add(QStringLiteral("senza quote"));
    u.f.d.m_pGraphics = &altro->Graphics();
    for (short vista : {1, 4}) {
        EXPECT_NO_THROW(u.f.d.QuotaVista(0, 0, vista)) << vista;
        EXPECT_LE(altro->Graphics().Count(), 1) << "nothing drawn after the failing dimension";
        while (altro->Graphics().Count())
            altro->Graphics().Remove(0);
    }
    EXPECT_EQ(rec->texts().size(), 2);
}

TEST(DwgQuoteVista, ASingleModuleHasNoOverallLengthNorScreenCorrection) {
    Unita u(false, {{3000, false}});
    u.f.d.m_bQuoteNascoste = true;
    u.f.d.QuotaVista(0, 0, 1);
    const double D = u.D;
    EXPECT_EQ(u.f.d.m_dLineaBaseQuote, -3 * D - u.B - 400);
    for (const Quota& q : Quote(u.f))
        EXPECT_TRUE(q.verticale) << q;
}

TEST(DwgQuoteVista, TheLargestDimensionRowBesideThePlan) {
    Unita u(false, {{1200, false}, {1600, false}});
    u.o.QuotaMassima = 2000;
    u.f.d.QuotaVista(0, 0, 4);
    const double M = u.o.GetMassimaQuota(), L = u.o.GetLarghezzaUta();
    ASSERT_NE(L, M);
    const double y0 = -int(M - L) / 2;
    const auto q = Quote(u.f);
    EXPECT_NE(std::find(q.begin(), q.end(), V(y0, y0 + M, u.Lu + 4 * u.D - u.D, 2)), q.end());
}

TEST(DwgQuoteVista, ThePlanUsesTheReturnWidthWhenTheOptionSaysSo) {
    // With "MODIFICABASEONTOP" 1 the upper rows of a unit with upper-level
    // sections take the outer width of the return part.
    for (const int opzione : {0, 1}) {
        theConfigNumbers.insert(QStringLiteral("MODIFICABASEONTOP"), opzione);
        Unita u(true, {{1240, true}, {1000, false}, {1500, false}});
        u.o.Baserip = 1600;
        theAltezzaDisegno = 5000;
        u.f.d.QuotaVista(0, 0, 5);
        const double Wb = opzione ? u.o.GetBaseEsterna(-1) : u.We;
        const double Wt = std::max(u.We, Wb), z = (u.We - Wb) / 2;
        const double e = u.D; // D + the upper length (no upper modules on the return side)
        const auto q = Quote(u.f);
        EXPECT_NE(std::find(q.begin(), q.end(), V(5000, 5000 + Wt - 2 * z + 2 * u.P, 2 * u.D + e, 2)),
                  q.end())
            << opzione;
        EXPECT_NE(std::find(q.begin(), q.end(), V(5000 + u.P, 5000 + u.P + Wt - 2 * z, u.D + e, 2)), q.end())
            << opzione;
    }
    theConfigNumbers.remove(QStringLiteral("MODIFICABASEONTOP"));
    theAltezzaDisegno = 0;
}

TEST(DwgQuoteVista, SectionLabelsOnlyInTheMainElevationOnTheScreen) {
    struct Caso {
        const char* nome;
        short vista;
        bool video;
        bool etichette;
    };
    const Caso casi[] = {{"main elevation, screen", 1, true, true},
                         {"main elevation, batch save", 1, false, false},
                         {"back elevation, screen", 3, true, false},
                         {"plan, screen", 4, true, false}};
    for (const Caso& c : casi) {
        Unita u(false, {{1200, false}, {1600, false}});
        u.f.d.m_bDisegnoVideo = c.video;
        u.f.d.QuotaVista(0, 0, c.vista);
        EXPECT_EQ(Etichette(u.f) > 0, c.etichette) << c.nome;
        // The main elevation numbers its sections also for a batch save (the
        // title block lists them), without drawing the labels.
        bool numerate = true;
        for (int i = 0; i < u.f.offerta.GetNumSezioni(); ++i)
            numerate = numerate && u.f.offerta.GetSezione(i)->IndiceEtichetta != -1;
        EXPECT_EQ(numerate, c.vista == 1) << c.nome;
        EXPECT_FALSE(u.f.d.m_bSoloNumeriEtichette) << c.nome;
    }
}

TEST(DwgQuoteVista, UpperLengthRowsOfAStackedUnit) {
    // Above the elevation: the split section with the last module's
    // profiles, then, with two upper modules, the lower-deck length.
    struct Caso {
        const char* nome;
        bool pannelliNascosti;
        short disposizione; // the mixing-box arrangement
        std::vector<Quota> (*atteso)(double g, double D);
    };
    const Caso casi[] = {
        {"both rows", false, 2,
         [](double g, double D) {
             return std::vector<Quota>{H(0, 1000 + 90, g, 4), H(0, 1280 + 1000, g + 2 * D, 4)};
         }},
        {"panel layer hidden", true, 2,
         [](double g, double D) {
             return std::vector<Quota>{H(0, 1000 + 90, g - D, 4), H(0, 1280 + 1000, g + D, 4)};
         }},
        {"arrangement 1: no split row", false, 1,
         [](double g, double D) { return std::vector<Quota>{H(0, 1280 + 1000, g + 2 * D, 4)}; }},
    };
    for (const Caso& c : casi) {
        Unita u(false, {{1200, true}, {900, true}, {700, false}});
        COffer& o = u.o;
        o.Verticale = true;
        o.PosRipresa = 2;
        o.ModoDivisioneMiscela = c.disposizione;
        // Only the projections in front of the split count.
        o.GetSezione(0)->SporgenzaSopra = 150;
        o.GetSezione(2)->SporgenzaSopra = 400;
        o.Moduli[0].LatoRipresa = 1;
        o.Moduli[0].PrimaPos = 1;
        o.Moduli[1].ConSezioneRipresa = 1;
        o.Moduli[1].PrimaPos = 3;
        o.Moduli[1].ProfiloIniziale = 60;
        o.Moduli[2].PrimaPos = 4;
        o.Moduli[2].ProfiloFinale = 50;
        if (c.pannelliNascosti) (*u.f.d.m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")))->SetVisible(false);
        u.f.d.QuotaVista(0, 0, 1);
        const double D = u.D, P = u.P;
        const double g = 2 * D + 2 * P + o.GetAltezzaEsterna(99) + o.GetSpessoreParetiDefault() +
                         o.GetAltezzaDouble(-1) + 150 + 300;
        std::vector<Quota> sopra;
        for (const Quota& q : Quote(u.f))
            if (!q.verticale && q.lato == 4) sopra.push_back(q);
        EXPECT_EQ(sopra, Ordinate(c.atteso(g, D))) << c.nome;
    }
}

TEST(DwgQuoteVista, ThePlanOfATurnedUnitShowsBothLinesWidths) {
    Unita u(false, {{1200, false}, {1600, false}});
    u.o.VisteScambiate = 1;
    u.o.Baserip = 900;
    u.f.d.QuotaVista(0, 300, 4);
    const double D = u.D, P = u.P, xr = u.Lu;
    const double Ws = u.o.GetBaseConPareti(99), Wr = u.o.GetBaseConPareti(-1);
    const std::vector<Quota> atteso = {V(300, 300 + Ws + Wr, xr + 3 * D, 2), V(300, 300 + Ws, xr + 2 * D, 2),
                                       V(300 + P, 300 + Ws - P, xr + D, 2),
                                       V(300 + Ws, 300 + Ws + Wr, xr + 2 * D, 2)};
    EXPECT_EQ(Quote(u.f), Ordinate(atteso));
}
