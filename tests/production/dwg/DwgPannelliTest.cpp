// The wall panels of a module face: the omega block's name, the omegas and
// joint lines of the boundary pass, the panel dimension chains with their
// marks, links and closing dimensions.
#include "casing/ModuleRecords.h"
#include "platform/cad/CadDxfRead.h"
#include "platform/profile/Profile.h"
#include "platform/ui/Notifier.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <tuple>

using namespace zan;
using dwgprova::Disegno;
using dwgprova::Numero;

namespace {

struct Quota {
    double x1, x2, h;
    int lato;
    bool operator==(const Quota&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Quota& q) {
    return os << "{" << q.x1 << "," << q.x2 << "," << q.h << "," << q.lato << "}";
}

struct Linea {
    double x1, y1, x2, y2;
    QString layer;
    bool operator==(const Linea&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Linea& l) {
    return os << "{" << l.x1 << "," << l.y1 << "," << l.x2 << "," << l.y2 << "," << l.layer.toStdString()
              << "}";
}

// Element of a wall's division list.
struct El {
    double a = 0, b = 0, s = 0, t = 0;
    bool bordo = false, linea = false;
    int tipo = 0, link1 = -1;
    bool marcato = false;
};

// A unit of profile size 40 (unit and module), a module 2000 long, 1000
// high and 800 wide, the omega block "OM4025" in the drawing (a point at
// its base, so that every anchor keeps the insertion point) and a profile
// for "PANNELLIPAR".
struct Pannelli {
    QTemporaryDir dir;
    Disegno f;
    infoPannelliSezione M;
    std::unique_ptr<Profile> profilo;
    ScopedRecordingNotifier notifier;

    explicit Pannelli(const QStringList& layers = {QStringLiteral("OMEGA"), QStringLiteral("QUOTEPANNELLI"),
                                                   QStringLiteral("profili")})
        : f(QStringLiteral("25.0"), layers) {
        f.offerta.SpessorePannelli = 1;
        M.LunghezzaInterna = 2000;
        M.AltezzaModulo = 1000;
        M.BaseModulo = 800;
        CadBlockDef* b = *f.d.m_pDoc->Blocks().AddEmpty(QStringLiteral("OM4025"), {0, 0});
        b->Graphics().AddLine(0, 0, 0, 0);
        f.d.Contesto().trovaBlocco = [](const QString& nome) -> std::optional<ContestoDisegno::RigaBlocco> {
            if (nome != QLatin1String("OM4025")) return std::nullopt;
            return ContestoDisegno::RigaBlocco{QStringLiteral("BlocchiEsecutivo.dwg"),
                                               QStringLiteral("OMEGA")};
        };
        profilo = std::make_unique<Profile>(dir.filePath(QStringLiteral("zan.ini")));
        f.d.Contesto().profile = profilo.get();
    }
    void PannelliPar(int v) {
        profilo->WriteProfileInt(QStringLiteral("Options"), QStringLiteral("PANNELLIPAR"), v);
    }
    void Aggiungi(int w, const El& e) {
        infoOmega o;
        o.POSXOMEGA = e.a;
        o.POSYOMEGA = e.b;
        o.LUNGHEZZA = e.s;
        o.offset = e.t;
        o.ORIZZONTALE = e.bordo;
        o.bordo = e.linea;
        o.TIPOPROFILO = e.tipo;
        o.pannelloPrima = e.link1;
        o.Marcato = e.marcato ? 1 : 0;
        M.GetParete(w)->Omega.FindOrAdd(o);
    }
    std::vector<Quota> Quote() {
        std::vector<Quota> r;
        for (const auto& g : f.G().items())
            if (g->Layer() == QLatin1String("QUOTEPANNELLI")) {
                const auto& v = g->Vertices();
                r.push_back({v[1].x, v[0].x, v[1].y - 100, v[3].y < v[2].y ? 3 : 4});
            }
        return r;
    }
    std::vector<QPointF> Omega() {
        std::vector<QPointF> r;
        for (const auto& g : f.G().items())
            if (g->Kind() == CadGraphicKind::Insert) {
                EXPECT_EQ(g->block, QStringLiteral("OM4025"));
                EXPECT_EQ(g->Layer(), QStringLiteral("OMEGA"));
                r.emplace_back(g->Vertices()[0].x, g->Vertices()[0].y);
            }
        return r;
    }
    std::vector<Linea> Linee() {
        std::vector<Linea> r;
        for (const auto& g : f.G().items())
            if (g->Kind() == CadGraphicKind::Line) {
                const auto& v = g->Vertices();
                EXPECT_EQ(Numero(*g, "PenColor"), -3);
                r.push_back({v[0].x, v[0].y, v[1].x, v[1].y, g->Layer()});
            }
        return r;
    }
};

} // namespace

TEST(DwgPannelli, OmegaBlockNames) {
    struct Caso {
        int profilo, spessore, serie, linea;
        const char* nome;
    } casi[] = {
        {60, 1, 4, 1, "OM6025"},    {60, 2, 4, 1, "OM6045"},      {60, 0, 5, 1, "OM6045"},
        {60, 1, 6, 1, "OM6025TT"},  {60, 2, 7, 1, "OM6045TT"},    {40, 2, 1, 1, "OM4025"},
        {50, 2, 4, 2, "OM5025QZA"}, {50, 1, 6, 2, "OM5025TTQZA"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CDisegnoProduzione::ComponiNomeBloccoOmega(c.profilo, c.spessore, c.serie, c.linea),
                  QLatin1String(c.nome))
            << c.nome;

    // From the unit: its profile size unless one is given, its thickness
    // code and series.
    Disegno f;
    f.offerta.Serie = 6;
    f.offerta.SpessorePannelli = 2;
    const QString linea2 = GetLineaProdotto() == 2 ? QStringLiteral("QZA") : QString();
    const QString unita = GetLineaProdotto() == 2 ? QStringLiteral("OM5025TT") : QStringLiteral("OM6045TT");
    EXPECT_EQ(f.d.NomeBloccoOmega(-1), unita + linea2);
    EXPECT_EQ(f.d.NomeBloccoOmega(40), QStringLiteral("OM4025TT") + linea2);
    EXPECT_EQ(CDisegnoProduzione::GetNomeBloccoOmega(0, 0, 60, 1, 6), QStringLiteral("OM6025TT") + linea2);
}

// Boundary pass on an end face in an elevation: an omega at the boundary
// element, a joint line across the line-flag one, nothing for the inner one.
TEST(DwgPannelli, BoundaryPassOmegasAndJointLines) {
    struct Caso {
        int pannelliPar;
        bool layerOmega;
        std::vector<Linea> linee;
    } casi[] = {
        {0, true, {{340, 355, 380, 355, QStringLiteral("OMEGA")}}},
        {1, true, {}},
        {0, false, {{340, 355, 380, 355, QStringLiteral("profili")}}},
    };
    for (const Caso& c : casi) {
        Pannelli t(c.layerOmega ? QStringList{QStringLiteral("OMEGA"), QStringLiteral("profili")}
                                : QStringList{QStringLiteral("profili")});
        t.PannelliPar(c.pannelliPar);
        t.Aggiungi(0, {.a = 0, .b = 100, .s = 500, .bordo = true});
        t.Aggiungi(0, {.a = 1000, .b = 300, .s = 500, .t = 200, .bordo = true, .linea = true});
        t.Aggiungi(0, {.a = 1500, .b = 300, .s = 500});
        t.f.d.DrawPannelliParete(0, 1, 100, t.M, 0, 10, 1, 0, 5);
        EXPECT_EQ(t.Linee(), c.linee) << c.pannelliPar << c.layerOmega;
        if (c.layerOmega) {
            EXPECT_EQ(t.Omega(), (std::vector<QPointF>{QPointF(100, 175)}));
            EXPECT_EQ(t.Quote().size(), 0u) << "the boundary pass draws no dimension";
        }
    }
}

TEST(DwgPannelli, EmptyFaceGetsOnlyItsClosingDimension) {
    for (const bool chiusa : {true, false}) {
        Pannelli t;
        t.M.OnTopModulo = 1;
        t.M.LatiChiusi[4] = chiusa;
        t.f.d.DrawPannelliParete(4, 1, 100, t.M, 0, 10, 1, 0, 0);
        EXPECT_EQ(t.f.G().Count(), 0);
        t.f.d.DrawPannelliParete(4, 0, 100, t.M, 0, 10, 1, 0, 0);
        EXPECT_EQ(t.Quote(), (chiusa ? std::vector<Quota>{{140, 2140, 1310, 4}} : std::vector<Quota>{}));
    }
}

// Roof face of an upper-deck module: a boundary element at 500 and an inner
// one at 1000. In the elevations the boundary gets no dimension and keeps the
// mark; in the plans it gets none either but moves the mark; the closing
// dimension runs in the elevations, and in the plans of a turned unit unless
// a further position setting is set.
TEST(DwgPannelli, RoofChainBoundariesMarksAndClosing) {
    struct Caso {
        int vista;
        bool girata;
        int extra;
        double y;
        std::vector<Quota> quote;
    } casi[] = {
        {1, false, -1, 10, {{140, 1140, 1310, 4}, {1180, 2140, 1310, 4}}},
        {3, false, -1, 10, {{140, 1140, 1310, 4}, {1180, 2140, 1310, 4}}},
        {4, false, -1, 10, {{640, 1140, 1360, 4}}},
        {4, true, -1, 10, {{640, 1140, 1360, 4}, {1180, 2140, 1360, 4}}},
        {5, true, 0, 10, {{640, 1140, 1360, 4}}},
    };
    for (const Caso& c : casi) {
        Pannelli t;
        t.M.OnTopModulo = 1;
        t.f.offerta.VisteScambiate = c.girata;
        t.f.offerta.PosizioneQuoteExtra2 = c.extra;
        t.Aggiungi(4, {.a = 500, .s = 500, .bordo = true});
        t.Aggiungi(4, {.a = 1000, .s = 500});
        t.f.d.DrawPannelliParete(4, 0, 100, t.M, 0, c.y, c.vista, 0, 0);
        EXPECT_EQ(t.Quote(), c.quote) << c.vista << c.girata;
        EXPECT_EQ(t.Omega(), (std::vector<QPointF>{QPointF(1120, 1010)})) << c.vista;
    }
}

TEST(DwgPannelli, LinkedElementGetsNoDimensionButMovesTheMark) {
    for (const bool marcato : {false, true}) {
        Pannelli t;
        t.Aggiungi(4, {.a = 300, .s = 500, .marcato = marcato});
        t.Aggiungi(4, {.a = 800, .s = 500, .link1 = 0});
        t.Aggiungi(4, {.a = 1200, .s = 500});
        t.f.d.DrawPannelliParete(4, 0, 100, t.M, 0, 0, 4, 0, 0);
        std::vector<Quota> attese{{140, 440, 1350, 4}};
        if (!marcato) attese.push_back({480, 940, 1350, 4});
        attese.push_back({980, 1340, 1350, 4});
        EXPECT_EQ(t.Quote(), attese) << marcato;
    }
}

// "PANNELLIPAR" leaves out the end faces' joint lines in the plans, not the
// inner joint lines of the roof.
TEST(DwgPannelli, InnerJointLinesAndPanelOption) {
    struct Caso {
        int faccia, pannelliPar;
        std::vector<Linea> linee;
    } casi[] = {
        {4, 0, {{740, 1000, 740, 960, QStringLiteral("OMEGA")}}},
        {4, 1, {{740, 1000, 740, 960, QStringLiteral("OMEGA")}}},
        {0, 0, {{100, 240, 140, 240, QStringLiteral("OMEGA")}}},
        {0, 1, {}},
    };
    for (const Caso& c : casi) {
        Pannelli t;
        t.PannelliPar(c.pannelliPar);
        t.Aggiungi(c.faccia, {.a = 600, .s = 1000, .linea = true});
        t.f.d.DrawPannelliParete(c.faccia, 0, 100, t.M, 0, 0, 4, 0, 0);
        EXPECT_EQ(t.Linee(), c.linee) << c.faccia << c.pannelliPar;
        EXPECT_TRUE(t.Omega().empty());
        if (c.faccia == 0) {
            EXPECT_TRUE(t.Quote().empty()) << "the end faces of the plans get no dimension";
        }
    }
}

// The closing dimension of the long faces in the plan: face 1 lowered by the
// mark allowance (twice with the allowance setting 1), face 3 at the far side.
TEST(DwgPannelli, PlanClosingDimensionOfTheLongFaces) {
    struct Caso {
        int faccia, impostazione;
        Quota quota;
    } casi[] = {
        {1, 0, {140, 2140, -10, 3}},
        {1, 1, {140, 2140, -20, 3}},
        {3, 1, {140, 2140, 880, 4}},
    };
    for (const Caso& c : casi) {
        Pannelli t;
        t.f.offerta.TolleranzaQuoteDisegno = 10;
        t.f.offerta.ImpostazioneTolleranza = c.impostazione;
        t.f.d.DrawPannelliParete(c.faccia, 0, 100, t.M, 0, 0, 4, 0, 0);
        EXPECT_EQ(t.Quote(), (std::vector<Quota>{c.quota})) << c.faccia << c.impostazione;
    }
}

// Every omega a unit can ask for (profile series 1 to 7, both thickness
// codes, both product lines) has its row in the shipped block table and its
// block in the shipped library.
TEST(DwgPannelli, EveryOmegaNameIsShipped) {
    const QString tabella = QString::fromUtf8(
        zantest::readAll(zantest::source(QStringLiteral("data/db/macchine-dwg54.seed.sql"))));
    CadDoc lib;
    ASSERT_TRUE(
        ReadDxfDrawing(lib, zantest::source(QStringLiteral("data/templates/dwg/BlocchiEsecutivo.dxf"))));
    for (int linea : {1, 2})
        for (int serie = 1; serie <= 7; ++serie)
            for (int spessore : {1, 2}) {
                const int profilo = serie <= 3 ? 40 : linea == 2 ? 50 : 60;
                const QString nome =
                    CDisegnoProduzione::ComponiNomeBloccoOmega(profilo, spessore, serie, linea);
                EXPECT_TRUE(
                    tabella.contains(QStringLiteral("'%1', 'BlocchiEsecutivo.dwg', 'OMEGA'").arg(nome)))
                    << nome.toStdString();
                EXPECT_TRUE(lib.Blocks().Item(nome)) << nome.toStdString();
            }
}

// A drawing without the panel dimension layer: the omegas before the failing
// dimension stay, the user is told, nothing is thrown.
TEST(DwgPannelli, MissingDimensionLayerIsToldAndEndsTheFaceOnly) {
    Pannelli t({QStringLiteral("OMEGA")});
    t.Aggiungi(4, {.a = 300, .s = 500});
    t.Aggiungi(4, {.a = 800, .s = 500});
    EXPECT_NO_THROW(t.f.d.DrawPannelliParete(4, 0, 100, t.M, 0, 0, 4, 0, 0));
    EXPECT_EQ(t.Omega(), (std::vector<QPointF>{QPointF(420, 1000)}));
    EXPECT_TRUE(t.Quote().empty());
    ASSERT_EQ(t.notifier->texts().size(), 1);
    EXPECT_TRUE(t.notifier->texts()[0].contains(QLatin1String("Error:")));
}

// The roof face of a lower-deck module holding the return split of a stacked
// unit, in the elevation: its panel chain is drawn while the module is not
// higher than the unit's panel height limit; a limit not set stands for the
// tallest transport module, so the chain is not lost.
TEST(DwgPannelli, RoofChainOfTheSplitModuleUpToTheHeightLimit) {
    struct Caso {
        int limite;
        bool verticale;
        bool quote;
    } casi[] = {
        {0, true, true},
        {1000, true, true},
        {999, true, false},
        {0, false, false},
    };
    for (const Caso& c : casi) {
        Pannelli t;
        t.f.offerta.Verticale = c.verticale;
        t.f.offerta.LimiteAltezzaPannelli = c.limite;
        t.M.ConSezioneRipresa = 1;
        t.Aggiungi(4, {.a = 300, .s = 500});
        t.f.d.DrawPannelliParete(4, 0, 100, t.M, 0, 0, 1, 0, 0);
        EXPECT_EQ(t.Omega(), (std::vector<QPointF>{QPointF(420, 1000)})) << c.limite;
        EXPECT_EQ(t.Quote(), (c.quote ? std::vector<Quota>{{140, 440, 1300, 4}, {480, 2140, 1300, 4}}
                                      : std::vector<Quota>{}))
            << c.limite << c.verticale;
    }
}

// The closing dimension of a face takes its height from the wall's last
// element that is not a panel boundary: here it stands level with that
// element's own dimension on the floor face.
TEST(DwgPannelli, ClosingDimensionTakesTheLastElementThatIsNoBoundary) {
    struct Caso {
        const char* nome;
        std::vector<El> elementi;
    } casi[] = {
        {"boundary last",
         {{.a = 300, .b = 100, .s = 500, .tipo = 1},
          {.a = 800, .b = 200, .s = 500, .bordo = true, .tipo = 1}}},
        {"joint line last",
         {{.a = 300, .b = 100, .s = 500, .tipo = 1},
          {.a = 800, .b = 300, .s = 500, .linea = true, .tipo = 1}}},
    };
    for (const Caso& c : casi) {
        Pannelli t;
        for (const El& e : c.elementi)
            t.Aggiungi(5, e);
        t.f.d.DrawPannelliParete(5, 0, 100, t.M, 0, 10, 1, 0, 0);
        const std::vector<Quota> q = t.Quote();
        ASSERT_GE(q.size(), 2u) << c.nome;
        EXPECT_EQ(q.back().x2, 2140) << c.nome;
        EXPECT_EQ(q.back().h, q[q.size() - 2].h) << c.nome;
    }
}

// A unit continued side by side: the roof's joint lines are drawn, but the
// elevation gives the roof no panel chain.
TEST(DwgPannelli, SideBySideUnitGetsNoRoofChainInTheElevation) {
    Pannelli t;
    t.f.offerta.PosSovrapposta = 1;
    t.f.offerta.Sovrapposta = false;
    ASSERT_TRUE(t.f.offerta.IsAffiancataDaPos());
    t.M.OnTopModulo = 1;
    t.Aggiungi(4, {.a = 600, .s = 1000, .linea = true});
    t.f.d.DrawPannelliParete(4, 0, 100, t.M, 0, 0, 1, 0, 0);
    EXPECT_EQ(t.Linee().size(), 1u);
    EXPECT_TRUE(t.Quote().empty());
}

// A module whose own profile size is below -1 takes the unit's omega.
TEST(DwgPannelli, ModuleProfileBelowMinusOneTakesTheUnitsOmega) {
    Pannelli t;
    t.M.OffsetTelaio = -2;
    t.M.OnTopModulo = 1;
    t.Aggiungi(4, {.a = 300, .s = 500});
    t.f.d.DrawPannelliParete(4, 0, 100, t.M, 0, 0, 1, 0, 0);
    EXPECT_EQ(t.Omega(), (std::vector<QPointF>{QPointF(420, 1000)}));
}

// The plan chain of a long face on the compartment's side moves past the
// compartment: four mark allowances beyond it, but never less than one
// dimension pitch, so that without an allowance it does not lie on the
// compartment's outer edge.
TEST(DwgPannelli, PlanChainPassesTheCompartmentWithAGap) {
    struct Caso {
        int faccia, lato;
        double tolleranza, quota;
    } casi[] = {
        // Compartment 600 wide, profiles 40: its outer edge at -680 (face
        // 1) or at 800 + 2 * 40 + 680 (face 3).
        {1, 1, 0, -680 - 120},
        {1, 1, 50, -50 - 680 - 200},
        {3, 0, 0, 880 + 680 + 120},
        {3, 0, 50, 880 + 680 + 200},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.faccia << " " << c.tolleranza);
        Pannelli t;
        t.f.offerta.TolleranzaQuoteDisegno = c.tolleranza;
        t.f.offerta.PassoQuote = 120;
        t.f.offerta.VanoTecnico = 2;
        t.f.offerta.latoattacchi = short(c.lato);
        infoPannelliSezione vano;
        vano.BaseModulo = 600;
        t.f.offerta.Moduli.push_back(vano);
        t.f.offerta.NumModuliVanoTecnico = 1;
        t.f.d.DrawPannelliParete(c.faccia, 0, 100, t.M, 0, 0, 4, 0, 0);
        const auto q = t.Quote();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_DOUBLE_EQ(q[0].h, c.quota);
    }
}
