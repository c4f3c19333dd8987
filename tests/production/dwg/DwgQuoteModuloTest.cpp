// The dimensions of one module: the rows by the panel-dimension layer, the
// module chain and the upper chain, the panel divisions of a plan face, the
// length with its weight, the end allowances of the first execution mode,
// the compartment widths, the section elements and a module without sections.
#include "platform/ui/Notifier.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace zan;
using dwgprova::Disegno;
using dwgprova::Testo;

namespace {

// A dimension as its caller gave it: the two measured points and the side.
struct Misura {
    double x1, y1, x2, y2;
    int lato;
    bool operator==(const Misura& o) const {
        return std::tie(x1, y1, x2, y2, lato) == std::tie(o.x1, o.y1, o.x2, o.y2, o.lato);
    }
};

std::ostream& operator<<(std::ostream& os, const Misura& m) {
    return os << "(" << m.x1 << ", " << m.y1 << ") - (" << m.x2 << ", " << m.y2 << ") side " << m.lato;
}

// The horizontal dimensions measure between vertices 2 and 3 raised by 100,
// their line 100 below (side 3) or above; the vertical ones between the
// same vertices shifted by 50, the line to the right (side 2) or left. A
// vertical one keeps vertices 1 and 2 on one x.
bool verticale(const CadGraphic& g) {
    const auto& v = g.Vertices();
    return v[0].x == v[1].x && v[0].y != v[1].y;
}

void svuota(Disegno& f) {
    while (f.G().Count())
        f.G().Remove(0);
}

Misura misura(const CadGraphic& g, bool vert) {
    const auto& v = g.Vertices();
    if (vert) return {v[1].x - 50, v[1].y, v[2].x - 50, v[2].y, v[3].x == v[2].x + 50 ? 2 : 1};
    return {v[1].x, v[1].y - 100, v[2].x, v[2].y - 100, v[3].y == v[2].y - 100 ? 3 : 4};
}

// The linear dimensions on a layer, read as horizontal or vertical ones.
std::vector<Misura> quote(Disegno& f, const QString& layer, bool vert, const QString& prefisso = QString()) {
    std::vector<Misura> out;
    for (int i = 0; i < f.G().Count(); ++i) {
        const CadGraphic& g = **f.G().Item(i);
        if (g.Kind() != CadGraphicKind::LinearDimension || g.Layer() != layer || verticale(g) != vert)
            continue;
        if (!prefisso.isEmpty() && Testo(g, "$DIMPREFIX") != prefisso) continue;
        out.push_back(misura(g, vert));
    }
    return out;
}

// A heat exchanger that stands on its own base frame.
class Recuperatore : public zantest::Fissa {
public:
    Recuperatore() : Fissa(SezRecuperatoreStatico, 500) {}
    short GetTipoBasamento() override { return 1; }
};

const CadGraphic* quotaLunghezza(Disegno& f) {
    for (int i = 0; i < f.G().Count(); ++i)
        if (Testo(**f.G().Item(i), "$DIMPREFIX") == QLatin1String("L ")) return *f.G().Item(i);
    return nullptr;
}

// A unit of profile 40, wall allowance 50 (w = 25), pitch 120, base frame
// 100 and one module of two sections, 1000 long inside, weighing 350 kg.
struct Unita : Disegno {
    explicit Unita(const QStringList& layers = {QStringLiteral("QUOTEPANNELLI")})
        : Disegno(QStringLiteral("25.0"), layers) {
        d.m_bDisegnoVideo = false;
        offerta.Base = 1000;
        Sezione(500);
        Sezione(500);
        Numera();
        offerta.Moduli.resize(1);
        infoPannelliSezione& m = Modulo();
        m.Sezioni = {offerta.GetSezione(0), offerta.GetSezione(1)};
        m.LunghezzaInterna = 1000;
        m.BaseModulo = 800;
        m.AltezzaModulo = 1500;
        m.PesoModulo = 350.4;
    }
    // The sections belong to the unit and take their positions.
    void Numera() {
        for (int i = 0; i < offerta.GetNumSezioni(); ++i)
            offerta.GetSezione(i)->Offerta = &offerta;
        offerta.UpdatePosizioniSezioni();
    }
    infoPannelliSezione& Modulo(size_t i = 0) { return offerta.Moduli[i]; }
    // The module from x0 = 0, its internal length ending at 1000.
    void Quota(int vista, bool sopra = false, double base = 0, size_t i = 0) {
        d.QuotaModulo(1000, 1500, 0, Modulo(i), 0, vista, 0, 0, sopra, 0, 0, base);
    }
};

std::vector<Misura> catena(double y, int lato) {
    return {{0, y, 40, y, lato}, {40, y, 1040, y, lato}, {1040, y, 1080, y, lato}};
}

} // namespace

TEST(DwgQuoteModulo, RowsMoveByThePanelDimensionLayerAndTheScreenFlags) {
    struct Caso {
        const char* nome;
        int stato; // 0 layer shown, 1 hidden, 2 missing
        bool video, nascoste;
        int ripresa;
        double X;
    };
    // X = Q D - (100 + 2 D) - 200 with D = 120.
    const Caso casi[] = {
        {"layer shown", 0, false, false, -1, -540},
        {"layer hidden: one pitch", 1, false, false, -1, -420},
        {"layer missing: two pitches", 2, false, false, -1, -300},
        {"on screen", 0, true, false, -1, -340},
        {"on screen with a return split", 0, true, false, 1, -740},
        {"dimensions hidden: one pitch up", 0, false, true, -1, -420},
        {"dimensions hidden on screen", 0, true, true, -1, -420},
    };
    for (const Caso& c : casi) {
        Unita f(c.stato == 2 ? QStringList{} : QStringList{QStringLiteral("QUOTEPANNELLI")});
        if (c.stato == 1) (*f.d.m_pLayers->Item(QStringLiteral("QUOTEPANNELLI")))->SetVisible(false);
        f.d.m_bDisegnoVideo = c.video;
        f.d.m_bQuoteNascoste = c.nascoste;
        f.offerta.PosRipresa = c.ripresa;
        f.Quota(1, false, 1000);
        const auto q = quote(f, QStringLiteral("quote"), false);
        ASSERT_EQ(q.size(), 4u) << c.nome;
        const auto attesa = catena(1000 + c.X, 3);
        EXPECT_EQ(std::vector<Misura>(q.begin(), q.begin() + 3), attesa) << c.nome;
        EXPECT_EQ(q[3], (Misura{0, 1000 + c.X - 120, 1080, 1000 + c.X - 120, 3}))
            << c.nome << ": the length row";
        EXPECT_DOUBLE_EQ(f.d.m_dLineaBaseQuote, c.X - 100) << c.nome;
    }
}

TEST(DwgQuoteModulo, UpperChainAndOverallLengthAboveTheModule) {
    struct Caso {
        const char* nome;
        double sporgenza;
        bool ignora;
        double y; // 2 P + h + D (+ the projection + D)
    };
    const Caso casi[] = {
        {"no projection", 0, false, 1700},
        {"a projection of 200", 200, false, 2020},
        {"a projection that counts 0", 200, true, 1700},
    };
    for (const Caso& c : casi) {
        Unita f;
        f.offerta.GetSezione(1)->SporgenzaSopra = c.sporgenza;
        f.offerta.GetSezione(1)->IgnoraSporgenzaSopra = c.ignora;
        f.Quota(1, true);
        const auto q = quote(f, QStringLiteral("quote"), false);
        ASSERT_EQ(q.size(), 8u) << c.nome;
        const auto sopra = catena(c.y, 4);
        EXPECT_EQ(std::vector<Misura>(q.begin() + 3, q.begin() + 6), sopra) << c.nome;
        EXPECT_EQ(q[6], (Misura{0, c.y + 120, 1080, c.y + 120, 4})) << c.nome << ": the overall length";
    }
}

TEST(DwgQuoteModulo, PanelDivisionsOfThePlanFace) {
    struct Pannello {
        double posy, y;
        bool vuoto, lamiera;
    };
    struct Caso {
        const char* nome;
        std::vector<Pannello> pannelli;
        std::vector<Misura> attese; // x at the middle of each panel: 0 + 500
    };
    const Caso casi[] = {
        {"two panels across the width",
         {{0, 400, false, false}, {400, 400, false, false}},
         {{500, 40, 500, 440, 1}, {500, 440, 500, 840, 1}}},
        {"short of the width: the closing dimension",
         {{0, 400, false, false}},
         {{500, 40, 500, 440, 1}, {500, 440, 500, 840, 1}}},
        {"all removed: only the closing dimension",
         {{0, 400, true, false}, {400, 400, true, false}},
         {{40, 120, 40, 840, 1}}},
        {"a sheet-only panel gets none",
         {{0, 400, false, true}, {400, 400, false, false}},
         {{500, 40, 500, 840, 1}}},
    };
    for (const Caso& c : casi) {
        Unita f;
        f.Modulo().BaseModulo = 800;
        for (const Pannello& p : c.pannelli) {
            svilPann s;
            s.posx = 0;
            s.x = 1000;
            s.posy = p.posy;
            s.y = p.y;
            s.bEmpty = p.vuoto;
            s.bSoloLamiera = p.lamiera;
            f.Modulo().GetParete(4)->Sviluppi.push_back(s);
        }
        f.Quota(4);
        EXPECT_EQ(quote(f, QStringLiteral("QUOTEPANNELLI"), true), c.attese) << c.nome;
    }
}

TEST(DwgQuoteModulo, WeightOnlyInTheElevations) {
    for (int vista = 0; vista <= 5; ++vista) {
        Unita f;
        f.Quota(vista);
        const CadGraphic* q = quotaLunghezza(f);
        ASSERT_NE(q, nullptr) << "view " << vista;
        EXPECT_EQ(Testo(*q, "$DIMSUFFIX"),
                  vista == 1 || vista == 3 ? QStringLiteral(" \n(kg 350)") : QString())
            << "view " << vista;
    }
}

TEST(DwgQuoteModulo, FirstExecutionModeAllowancesAtTheModuleJoints) {
    // Three modules of one section each; w = 25 where a module meets another.
    Unita f;
    f.offerta.ESECUZIONE = 1;
    f.Sezione(500);
    f.Numera();
    f.offerta.ListaDivisioni = {0, 1};
    f.offerta.Moduli.resize(3);
    for (size_t i = 0; i < 3; ++i) {
        f.Modulo(i).Sezioni = {f.offerta.GetSezione(int(i))};
        f.Modulo(i).LunghezzaInterna = 1000;
    }
    struct Caso {
        const char* nome;
        size_t modulo;
        double da, a; // x0 + s - w to x1 + 2w + L + R - e
    };
    const Caso casi[] = {
        {"first: no start allowance", 0, -25, 1105},
        {"middle: both", 1, 0, 1105},
        {"last: no end allowance", 2, 0, 1130},
    };
    for (const Caso& c : casi) {
        svuota(f);
        f.Quota(1, true, 0, c.modulo);
        const auto l = quote(f, QStringLiteral("quote"), false, QStringLiteral("L "));
        ASSERT_EQ(l.size(), 1u) << c.nome;
        EXPECT_EQ(l[0].x1, c.da) << c.nome;
        EXPECT_EQ(l[0].x2, c.a) << c.nome;
        // The overall length above: x0 - w to x1 + 2 P + w - e.
        const auto q = quote(f, QStringLiteral("quote"), false);
        EXPECT_EQ(q[6].x1, -25) << c.nome;
        EXPECT_EQ(q[6].x2, c.modulo == 2 ? 1105 : 1080) << c.nome;
    }
}

TEST(DwgQuoteModulo, CompartmentWidthsOnlyAtTheWidestCompartmentModule) {
    Unita f;
    f.offerta.VanoTecnico = 1;
    f.offerta.NumModuliVanoTecnico = 2;
    f.offerta.Moduli.resize(3);
    f.Modulo(1).Sezioni = f.Modulo(2).Sezioni = {f.offerta.GetSezione(1)};
    f.Modulo(1).BaseModulo = 600;
    f.Modulo(2).BaseModulo = 800;
    // Connection side 2: the compartment from the width with walls (1050),
    // 2 L + 800 wide; the span T = unit length 0 + no flange + 2 D.
    f.Quota(4, false, 0, 1);
    EXPECT_TRUE(quote(f, QStringLiteral("quote"), true).empty()) << "the narrower module";
    svuota(f);
    f.Quota(4, false, 0, 2);
    std::vector<Misura> verticali;
    for (const Misura& m : quote(f, QStringLiteral("quote"), true))
        if (m.lato == 2) verticali.push_back(m);
    const std::vector<Misura> attese{{120, 1050, 120, 1090, 2},
                                     {120, 1090, 120, 1890, 2},
                                     {120, 1890, 120, 1930, 2},
                                     {240, 1050, 240, 1930, 2}};
    EXPECT_EQ(verticali, attese);
}

TEST(DwgQuoteModulo, SectionElementsInTheFrontView) {
    struct Caso {
        const char* nome;
        int vista;
        bool flag, sopra;
        std::vector<Misura> attese; // at the length row -660 + 2 D
    };
    const Caso casi[] = {
        {"lower sections",
         1,
         true,
         false,
         {{0, -420, 100, -420, 3}, {100, -420, 300, -420, 3}, {300, -420, 600, -420, 3}}},
        {"an upper-deck section above",
         1,
         true,
         true,
         {{0, -420, 100, -420, 3}, {100, -420, 300, -420, 3}, {300, -420, 600, -420, 4}}},
        {"flag clear", 1, false, false, {}},
        {"another view", 3, true, false, {}},
    };
    for (const Caso& c : casi) {
        Unita f;
        f.d.m_bLavoro = c.flag;
        f.offerta.GetSezione(0)->PosizioniElementi = {100, 300};
        f.offerta.GetSezione(1)->PosizioniElementi = {600};
        f.offerta.GetSezione(1)->OnTop = c.sopra;
        f.Quota(c.vista);
        const auto q = quote(f, QStringLiteral("quote"), false);
        ASSERT_GE(q.size(), 4u) << c.nome;
        EXPECT_EQ(std::vector<Misura>(q.begin() + 4, q.end()), c.attese) << c.nome;
    }
}

TEST(DwgQuoteModulo, AModuleWithoutSectionsEndsAfterItsChain) {
    ScopedRecordingNotifier rec;
    Unita f;
    f.Modulo().Sezioni.clear();
    f.Quota(1);
    EXPECT_EQ(quote(f, QStringLiteral("quote"), false), catena(-540, 3))
        << "the chain before the error stays";
    EXPECT_TRUE(rec->texts().isEmpty());
}

TEST(DwgQuoteModulo, RaisedModulesStandAboveTheUnit) {
    struct Caso {
        const char* nome;
        int vista;
        bool girata, impilataA;
        double sporgenzaLato, flangia2;
        bool disegnata;
        double X; // the chain row; the length row X + D
        int lato;
        double lineaBase; // 0: left as it was
    };
    const Caso casi[] = {
        {"upper deck, front view: 2 P + h + D", 1, false, false, 0, 0, true, 1700, 4, 0},
        {"upper deck, plan: P + h + D + 100", 4, false, false, 0, 0, true, 1760, 4, 0},
        {"upper deck, plan with side projection and flange", 4, false, false, 50, 30, true, 1840, 4, 0},
        {"upper deck, end view: not drawn", 0, false, false, 0, 0, false, 0, 0, 0},
        {"upper deck, end view of a turned unit: below", 0, true, false, 0, 0, true, -220, 3, 0},
        {"stacked return module: the base line follows", 1, false, true, 0, 0, true, 1700, 4, 1600},
    };
    for (const Caso& c : casi) {
        Unita f;
        f.offerta.VisteScambiate = c.girata;
        f.Modulo().SporgenzaLaterale = c.sporgenzaLato;
        f.offerta.GetSezione(0)->FlangiaLato2 = c.flangia2;
        if (c.impilataA) {
            f.offerta.Verticale = true;
            f.Modulo().LatoRipresa = 1;
        } else {
            f.Modulo().OnTopModulo = 1;
        }
        f.Quota(c.vista);
        const auto q = quote(f, QStringLiteral("quote"), false);
        EXPECT_DOUBLE_EQ(f.d.m_dLineaBaseQuote, c.lineaBase) << c.nome;
        if (!c.disegnata) {
            EXPECT_TRUE(q.empty()) << c.nome;
            continue;
        }
        ASSERT_EQ(q.size(), 4u) << c.nome;
        EXPECT_EQ(std::vector<Misura>(q.begin(), q.begin() + 3), catena(c.X, c.lato)) << c.nome;
        EXPECT_EQ(q[3], (Misura{0, c.X + 120, 1080, c.X + 120, c.lato})) << c.nome << ": the length row";
    }
}

TEST(DwgQuoteModulo, StackedSectionElementsMeasuredFromTheFarEnd) {
    Unita f;
    f.d.m_bLavoro = true;
    f.offerta.Verticale = true;
    f.offerta.PosRipresa = 2; // the first section (position 1) lies before it
    f.offerta.GetSezione(0)->PosizioniElementi = {100, 300};
    f.Quota(1);
    const auto q = quote(f, QStringLiteral("quote"), false);
    ASSERT_EQ(q.size(), 6u);
    // At the length row - 4 D, from the far end 0 + 1000 + 2 L back.
    const double y = -660 - 480;
    EXPECT_EQ(q[4], (Misura{1080, y, 980, y, 4}));
    EXPECT_EQ(q[5], (Misura{980, y, 780, y, 4}));
}

TEST(DwgQuoteModulo, ModuleLengthOfAUnitContinuedSideBySide) {
    Unita f;
    f.offerta.PosSovrapposta = 1; // side by side: the stacking switch clear
    f.Modulo().XDisegno = 2000;
    f.Quota(1);
    EXPECT_EQ(quote(f, QStringLiteral("quote"), false, QStringLiteral("L ")).size(), 0u);
    const auto v = quote(f, QStringLiteral("quote"), true, QStringLiteral("L "));
    // At x = 2 D + the module height, from the drawing abscissa over 2 P + the internal length.
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0], (Misura{1740, 2000, 1740, 3080, 2}));
    EXPECT_EQ(Testo(*quotaLunghezza(f), "$DIMSUFFIX"), QStringLiteral(" \n(kg 350)"));
}

TEST(DwgQuoteModulo, HeatRecoveryModuleLengthAboveWhenItsRowDiffers) {
    struct Caso {
        const char* nome;
        bool rialzataSplit; // upper deck, stacked, second slot with the split: its length row is the chain's
        size_t attese;      // "L " dimensions
    };
    const Caso casi[] = {
        {"lower module: the length row below, a second one above", false, 2},
        {"its length row already there", true, 1},
    };
    for (const Caso& c : casi) {
        Unita f;
        auto r = std::make_unique<Recuperatore>();
        CBaseSect* rec = r.get();
        f.offerta.InsertSezione(0, std::move(r));
        f.Numera();
        f.Modulo().Sezioni = {rec};
        if (c.rialzataSplit) {
            f.offerta.Verticale = true;
            f.Modulo().OnTopModulo = 1;
            f.Modulo().TipoModulo = 1;
            f.Modulo().ConSezioneRipresa = 1;
        }
        f.Quota(1);
        const auto l = quote(f, QStringLiteral("quote"), false, QStringLiteral("L "));
        ASSERT_EQ(l.size(), c.attese) << c.nome;
        EXPECT_EQ(l.back(), (Misura{0, 1700, 1080, 1700, 4})) << c.nome;
    }
}
