// Module frames of the production drawing: corner and profile blocks, frame
// profiles, omega profiles, the opening symbols, and the face sheets.
#include "casing/ModuleRecords.h"
#include "platform/ui/Notifier.h"
#include "sections/framework/SectionCatalogue.h"
#include "tests/production/dwg/DisegnoProva.h"

#include <QRectF>
#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

using namespace zan;
using dwgprova::Disegno;

namespace {

// A drawing with the shipped block library and the layers of the frames.
struct Telaio : ::testing::Test {
    Disegno p{
        QStringLiteral("16.0"),
        {"Struttura", "profili", "PROFILIOMEGA", "int", "ANGOLI", "PANNELLIP", "QUOTEPANNELLI", "OMEGA"}};
    ScopedRecordingNotifier notifier;
    // The product line is shared by the whole program. This initialiser reads it before SetUp
    // changes it, and TearDown puts it back so that later tests don't inherit it.
    int linea = GetLineaProdotto();
    infoPannelliSezione m;

    void SetUp() override {
        SetLineaProdotto(1);
        ContestoDisegno& c = p.d.Contesto();
        c.cartellaProgramma = zantest::source(QStringLiteral("data/templates"));
        // Chooses the library file and the layer by the start of the block's name. Any other name
        // finds nothing.
        c.trovaBlocco = [](const QString& b) -> std::optional<ContestoDisegno::RigaBlocco> {
            const QString file = QStringLiteral("BlocchiEsecutivo.dwg");
            if (b.startsWith(QLatin1String("ANG"))) return ContestoDisegno::RigaBlocco{file, "ANGOLI"};
            if (b.startsWith(QLatin1String("AL"))) return ContestoDisegno::RigaBlocco{file, "PROFILI"};
            if (b.startsWith(QLatin1String("SQUARCIO"))) return ContestoDisegno::RigaBlocco{file, "int"};
            return std::nullopt;
        };
        m.LunghezzaInterna = 2000;
        m.AltezzaModulo = 1000;
    }
    void TearDown() override { SetLineaProdotto(linea); }

    // Returns the matching graphics in the order they were drawn, which the tests rely on when
    // they use indexes. Case is ignored in the layer name.
    std::vector<CadGraphic*> Su(const QString& layer, CadGraphicKind kind) {
        std::vector<CadGraphic*> v;
        for (int i = 0; i < p.G().Count(); ++i) {
            CadGraphic* g = *p.G().Item(i);
            if (g->Layer().compare(layer, Qt::CaseInsensitive) == 0 && g->Kind() == kind) v.push_back(g);
        }
        return v;
    }
    void Svuota() {
        // The assertion returns from this helper at the first failed removal, which would
        // otherwise keep the loop running forever.
        while (p.G().Count() > 0)
            ASSERT_TRUE(p.G().Remove(p.G().Count() - 1));
    }
    // The graphic must have extents, since the result is read without a check.
    static QRectF Box(const CadGraphic* g) { return *g->Extents(); }
    // The first vertex becomes the top left corner and the second the bottom right, without
    // sorting them. Comparing two of these therefore also checks the direction in which the line
    // was drawn, and left() is the x of its first point.
    static QRectF Segmento(const CadGraphic* g) {
        const auto& v = g->Vertices();
        return QRectF(QPointF(v.at(0).x, v.at(0).y), QPointF(v.at(1).x, v.at(1).y));
    }
};

// The size in the block names comes from the module's own profile when it is set and from the
// unit's 40 otherwise. Series 2 and 5 take the profile block ending in R, series 1 the plain one.
// Each corner gets two insertions, first the corner block and then the profile block, hence eight.
TEST_F(Telaio, CornerAndProfileBlocksSitAtTheFourCornersWithTheirMirrors) {
    struct Caso {
        int serie;
        double proprio; // the module's own profile size (-1 the unit's, 40)
        const char *angolo, *profilo;
    } casi[] = {{1, -1, "ANG40", "AL4025"},
                {1, 60, "ANG60", "AL6045"},
                {5, 60, "ANG60", "AL6045R"},
                {2, -1, "ANG40", "AL4025R"}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.profilo);
        Svuota();
        p.offerta.Serie = short(c.serie);
        m.OffsetTelaio = c.proprio;
        const double t = c.proprio > 0 ? c.proprio : 40;
        p.d.DrawModuleFrame(2000, 1000, 0, m, 0, 1, false, true, true, false, 0, 0);
        const auto blocchi = Su(QStringLiteral("Struttura"), CadGraphicKind::Insert);
        ASSERT_EQ(blocchi.size(), 8u) << notifier->texts().join('\n').toStdString();
        // The corners in drawing order: origin, far x, far x and y, far y. With t = 40 the far
        // blocks begin at 2020 and the outer length ends at 2080, which leaves t + 20 = 60 for the
        // block.
        const QPointF punti[] = {
            {0, 0}, {2000 + t - 20, 0}, {2000 + t - 20, 1000 + t - 20}, {0, 1000 + t - 20}};
        for (int i = 0; i < 8; ++i) {
            const CadGraphic* g = blocchi[size_t(i)];
            EXPECT_EQ(g->block, QLatin1String(i % 2 ? c.profilo : c.angolo)) << i;
            EXPECT_NEAR(Box(g).left(), punti[i / 2].x(), 1e-6) << i;
            EXPECT_NEAR(Box(g).top(), punti[i / 2].y(), 1e-6) << i;
            const int angolo = i / 2;
            // Corners 1 and 3 are mirrored along one axis, which makes the product of the scales
            // negative. Corner 2 is turned by half a turn instead, and its sign doesn't matter.
            EXPECT_EQ(g->sx * g->sy < 0, angolo == 1 || angolo == 3) << "mirrored " << i;
            if (angolo == 2) {
                EXPECT_NEAR(std::abs(g->rotation), std::numbers::pi, 1e-9) << i;
            }
        }
        // The four frame profiles between the corners.
        const auto profili = Su(QStringLiteral("profili"), CadGraphicKind::DoubleLine);
        ASSERT_EQ(profili.size(), 4u);
        // Centre lines of the far and near uprights, then of the near and far horizontals. They
        // run between the corner blocks: with t = 40 the first stands at x = 2060 and goes from y
        // 60 to 1020. The line's width equals t, so it covers the whole profile.
        const QRectF attesi[] = {{QPointF(2000 + 1.5 * t, t + 20), QPointF(2000 + 1.5 * t, 1000 + t - 20)},
                                 {QPointF(t / 2, t + 20), QPointF(t / 2, 1000 + t - 20)},
                                 {QPointF(t + 20, t / 2), QPointF(2000 + t - 20, t / 2)},
                                 {QPointF(t + 20, 1000 + 1.5 * t), QPointF(2000 + t - 20, 1000 + 1.5 * t)}};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Segmento(profili[size_t(i)]), attesi[i]) << i;
            EXPECT_EQ(dwgprova::Numero(*profili[size_t(i)], "$DLINEWID"), t);
        }
    }
    EXPECT_TRUE(notifier->texts().isEmpty()) << notifier->texts().join('\n').toStdString();
}

TEST_F(Telaio, WithoutBlocksNothingButTheOpeningsAndOmegasIsDrawn) {
    // The first flag leaves out blocks and frame profiles, the third the omega profiles. The
    // module has no openings either, so the drawing stays empty.
    p.d.DrawModuleFrame(2000, 1000, 0, m, 0, 1, true, true, true, false, 0, 0);
    EXPECT_EQ(p.G().Count(), 0);
}

// In the elevations (views 1 and 0) this line has no corner blocks and four outline lines. In the
// plans (4 and 5) it has two corner blocks on one side and two lines. latoispezione decides the
// side: 1 puts them at y = 0, 0 at y = 1000 + t.
TEST_F(Telaio, ProductLineTwoHasCornersOnlyInThePlansAndOutlineLines) {
    SetLineaProdotto(2);
    p.offerta.Serie = 1;
    const double t = p.offerta.GetProfiloSerie(-1);
    struct Caso {
        int vista, ispezione;
        std::vector<QPointF> angoli;
        size_t linee;
    } casi[] = {
        {1, 1, {}, 4},
        {0, 1, {}, 4},
        {4, 1, {{0, 0}, {2000 + t - 15, 0}}, 2},
        {5, 0, {{2000 + t - 15, 1000 + t}, {0, 1000 + t}}, 2},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.vista);
        Svuota();
        p.offerta.latoispezione = c.ispezione;
        p.d.DrawModuleFrame(2000, 1000, 0, m, 0, c.vista, false, true, true, false, 0, 0);
        const auto blocchi = Su(QStringLiteral("Struttura"), CadGraphicKind::Insert);
        ASSERT_EQ(blocchi.size(), c.angoli.size()) << notifier->texts().join('\n').toStdString();
        for (size_t i = 0; i < blocchi.size(); ++i) {
            // The size is printed without decimals, so a profile of 40 asks for ANG40QZA.
            EXPECT_EQ(blocchi[i]->block, QString::asprintf("ANG%.0fQZA", t));
            EXPECT_NEAR(Box(blocchi[i]).left(), c.angoli[i].x(), 1e-6);
            EXPECT_NEAR(Box(blocchi[i]).top(), c.angoli[i].y(), 1e-6);
        }
        // The elevations also have latoispezione 1 but no blocks, so the list has to be tested
        // before it is indexed.
        if (c.ispezione == 1 && !blocchi.empty()) {
            EXPECT_LT(blocchi[1]->sx * blocchi[1]->sy, 0);
        }
        // On the far side the order is reversed. The block at the far x comes first, turned by
        // half a turn, and the one at x = 0 follows, mirrored.
        if (c.ispezione == 0) {
            EXPECT_NEAR(std::abs(blocchi[0]->rotation), std::numbers::pi, 1e-9);
            EXPECT_LT(blocchi[1]->sx * blocchi[1]->sy, 0) << "mirrored top to bottom";
        }
        const auto linee = Su(QStringLiteral("profili"), CadGraphicKind::Line);
        ASSERT_EQ(linee.size(), c.linee);
        // The two outer edges come first and run over the full height. The inner edges, one
        // profile further in, follow in the elevations alone.
        EXPECT_EQ(Segmento(linee[0]), QRectF(QPointF(2000 + 2 * t, 0), QPointF(2000 + 2 * t, 1000 + 2 * t)));
        EXPECT_EQ(Segmento(linee[1]), QRectF(QPointF(0, 0), QPointF(0, 1000 + 2 * t)));
        if (c.linee == 4) {
            EXPECT_EQ(Segmento(linee[2]), QRectF(QPointF(2000 + t, t), QPointF(2000 + t, 1000 + t)));
            EXPECT_EQ(Segmento(linee[3]), QRectF(QPointF(t, t), QPointF(t, 1000 + t)));
        }
        const auto doppie = Su(QStringLiteral("profili"), CadGraphicKind::DoubleLine);
        ASSERT_EQ(doppie.size(), 2u);
        EXPECT_EQ(Segmento(doppie[0]), QRectF(QPointF(0, t / 2), QPointF(2000 + 2 * t, t / 2)));
        EXPECT_EQ(Segmento(doppie[1]),
                  QRectF(QPointF(0, 1000 + 1.5 * t), QPointF(2000 + 2 * t, 1000 + 1.5 * t)));
    }
    // No frame at all for a module without length.
    Svuota();
    // The length passed in decides: the module itself still has 2000, and nothing is drawn.
    p.d.DrawModuleFrame(0, 1000, 0, m, 0, 4, false, true, true, false, 0, 0);
    EXPECT_EQ(p.G().Count(), 0);
}

TEST_F(Telaio, OmegaProfilesOfTheViewsWall) {
    // Wall 1 of the elevation: one along the face, one across, and the same as lines.
    auto omega = [](double a, double b, double s, bool lungo, bool linea) {
        infoOmega o;
        o.POSXOMEGA = a;
        o.POSYOMEGA = b;
        o.LUNGHEZZA = s;
        o.ORIZZONTALE = lungo;
        o.bordo = linea;
        return o;
    };
    infoPareteSezione& w = *m.GetParete(1);
    w.Omega.FindOrAdd(omega(100, 200, 500, true, false));
    w.Omega.FindOrAdd(omega(300, 0, 900, false, false));
    w.Omega.FindOrAdd(omega(100, 400, 600, true, true));
    w.Omega.FindOrAdd(omega(700, 10, 800, false, true));
    p.d.DrawModuleFrame(2000, 1000, 0, m, 50, 1, true, true, false, false, 0, 0);
    const double t = 40;
    const auto doppie = Su(QStringLiteral("PROFILIOMEGA"), CadGraphicKind::DoubleLine);
    ASSERT_EQ(doppie.size(), 2u);
    // The stored position is the profile's edge, so half a width is added to reach its axis. With
    // t = 40 the first runs from x 140 to 640 at y = 50 + 200 + 60 = 310, and the second stands at
    // x = 360 from y 90 to 990.
    EXPECT_EQ(Segmento(doppie[0]),
              QRectF(QPointF(t + 100, 50 + 200 + 1.5 * t), QPointF(t + 600, 50 + 200 + 1.5 * t)));
    EXPECT_EQ(Segmento(doppie[1]),
              QRectF(QPointF(t + 300 + t / 2, 50 + t), QPointF(t + 300 + t / 2, 50 + t + 900)));
    const auto linee = Su(QStringLiteral("PROFILIOMEGA"), CadGraphicKind::Line);
    ASSERT_EQ(linee.size(), 2u);
    // A border line is drawn on the stored position itself, without the half width: from (140,
    // 490) to (740, 490).
    EXPECT_EQ(Segmento(linee[0]), QRectF(QPointF(t + 100, 50 + 400 + t), QPointF(t + 700, 50 + 400 + t)));
    EXPECT_EQ(Segmento(linee[1]), QRectF(QPointF(t + 700, 50 + 10 + t), QPointF(t + 700, 50 + 10 + t + 800)));
    for (const CadGraphic* g : linee)
        EXPECT_EQ(dwgprova::Numero(*g, "PenColor"), -3);
    EXPECT_TRUE(Su(QStringLiteral("profili"), CadGraphicKind::Line).empty()) << "moved to the omega layer";

    // An upper-deck module of a stacked unit measures from its far end (not in the end views).
    Svuota();
    p.offerta.Verticale = true;
    m.OnTopModulo = 1;
    p.d.DrawModuleFrame(2000, 1000, 0, m, 50, 1, true, true, false, false, 0, 0);
    const auto rovescio = Su(QStringLiteral("PROFILIOMEGA"), CadGraphicKind::DoubleLine);
    ASSERT_EQ(rovescio.size(), 2u);
    // Measured from the far end, 100 and a length of 500 give a start at 2040 - 600 = 1440. The
    // upright's edge falls at 2040 - 300 = 1740 and its axis half a width before that, at 1720.
    EXPECT_EQ(Segmento(rovescio[0]).left(), t + 2000 - 100 - 500);
    EXPECT_EQ(Segmento(rovescio[1]).left(), 2000 - 300 + t / 2);
    Svuota();
    // With this set, the same upper module is measured from the near end again and the first
    // profile returns to x = 140.
    m.ConSezioneRipresa = 1;
    p.d.DrawModuleFrame(2000, 1000, 0, m, 50, 1, true, true, false, false, 0, 0);
    EXPECT_EQ(Segmento(Su(QStringLiteral("PROFILIOMEGA"), CadGraphicKind::DoubleLine)[0]).left(), t + 100);

    // Left out when asked, and in the plans of product line 2.
    Svuota();
    p.d.DrawModuleFrame(2000, 1000, 0, m, 50, 1, true, true, true, false, 0, 0);
    EXPECT_EQ(p.G().Count(), 0);
    SetLineaProdotto(2);
    *m.GetParete(4) = w;
    // Wall 4 has been given the omega profiles of wall 1 and the flag asks for them, so the empty
    // result is due to the product line.
    p.d.DrawModuleFrame(2000, 1000, 0, m, 50, 4, true, true, false, false, 0, 0);
    EXPECT_EQ(p.G().Count(), 0);
}

// The block follows the proportions of the opening: 600 x 900 takes the upright one, 900 x 600 the
// flat one, and the nearly square 600 x 630 and 650 x 600 the square one. The scales stretch the
// block to the exact size, so 402 units of the upright block become 600.
TEST_F(Telaio, OpeningSymbolsFillTheOpeningWithTheBlockOfItsShape) {
    struct Caso {
        int w, h;
        const char* blocco;
        double sx, sy;
    } casi[] = {{600, 900, "SQUARCIO_RETT_X", 600 / 402.0, 900 / 1000.0},
                {600, 630, "SQUARCIO_QUAD", 600 / 1000.0, 630 / 1000.0},
                {900, 600, "SQUARCIO_RETT_Y", 900 / 1000.0, 600 / 402.0},
                {650, 600, "SQUARCIO_QUAD", 0.65, 0.6}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.blocco);
        Svuota();
        infoPannelliSezione mod;
        svilPann pn;
        pn.posx = 100;
        pn.posy = 50;
        pn.lucex = 800;
        pn.lucey = 1000;
        lavPann lv;
        lv.tipo = 2;
        lv.x = 30;
        lv.y = 20;
        lv.sx = c.w;
        lv.sy = c.h;
        pn.lavorazioni = {lv, lavPann{}}; // a machining of another kind is no opening
        mod.GetParete(1)->Sviluppi = {pn};
        p.d.DrawCutOuts(mod, 1000, 200, 1);
        // Drawing offset, profile, panel position and position in the panel add up: x = 1000 + 40
        // + 100 + 30 = 1170 and y = 200 + 40 + 50 + 20 = 310.
        const QRectF atteso(1000 + 40 + 100 + 30, 200 + 40 + 50 + 20, c.w, c.h);
        const auto simboli = Su(QStringLiteral("int"), CadGraphicKind::Insert);
        ASSERT_EQ(simboli.size(), 1u) << notifier->texts().join('\n').toStdString();
        EXPECT_EQ(simboli[0]->block, QLatin1String(c.blocco));
        EXPECT_NEAR(simboli[0]->sx, c.sx, 1e-9);
        EXPECT_NEAR(simboli[0]->sy, c.sy, 1e-9);
        const QRectF b = Box(simboli[0]);
        EXPECT_NEAR(b.left(), atteso.left(), 1e-6);
        EXPECT_NEAR(b.top(), atteso.top(), 1e-6);
        EXPECT_NEAR(b.width(), atteso.width(), 1e-6);
        EXPECT_NEAR(b.height(), atteso.height(), 1e-6);
        // Besides the symbol, each opening gets a rectangle with the same bounds.
        const auto rettangoli = Su(QStringLiteral("int"), CadGraphicKind::Polyline);
        ASSERT_EQ(rettangoli.size(), 1u);
        EXPECT_EQ(Box(rettangoli[0]), atteso);
    }
    // A panel that is itself an opening: its symbol over the whole panel.
    Svuota();
    infoPannelliSezione mod;
    svilPann pn;
    pn.posx = 100;
    pn.lucex = 700;
    pn.lucey = 700;
    // No machining is needed here, as the flag makes the whole panel the opening. It starts at 40
    // + 100 = 140 and keeps the panel's 700.
    pn.bEmpty = true;
    mod.GetParete(4)->Sviluppi = {pn};
    p.d.DrawCutOuts(mod, 0, 0, 4);
    const auto simboli = Su(QStringLiteral("int"), CadGraphicKind::Insert);
    ASSERT_EQ(simboli.size(), 1u);
    EXPECT_EQ(simboli[0]->block, QLatin1String("SQUARCIO_QUAD"));
    EXPECT_NEAR(Box(simboli[0]).left(), 140, 1e-6);
    EXPECT_NEAR(Box(simboli[0]).width(), 700, 1e-6);
}

// The elevation draws its openings, and so does the plan for module kinds 1 and 2. For kind 0 the
// plan draws them when soloTelaio is set and the module is neither too long (2000 passes, 2400
// doesn't) nor too high. The aperture flag overrides both limits, as the 3000 x 3000 row shows.
TEST_F(Telaio, CutOutsOfThePlanDependOnTheModuleKind) {
    svilPann pn;
    pn.lucex = pn.lucey = 500;
    pn.bEmpty = true;
    struct Caso {
        int vista, tipo;
        bool soloTelaio, aperture;
        double lunghezza, altezza;
        bool disegnati;
    } casi[] = {
        {1, 0, false, false, 3000, 1000, true}, {4, 1, false, false, 3000, 1000, true},
        {4, 2, false, false, 3000, 1000, true}, {4, 0, false, false, 2000, 1000, false},
        {4, 0, true, false, 2000, 1000, true},  {4, 0, true, false, 2400, 1000, false},
        {4, 0, true, false, 2000, 3000, false}, {4, 0, true, true, 3000, 3000, true},
        {4, 0, true, false, 2000, 2600, true},
    };
    // The height limit is inclusive: 2600 is still drawn, 3000 isn't.
    p.offerta.AltezzaMaxTrasporto = 2600;
    for (const Caso& c : casi) {
        SCOPED_TRACE(testing::Message() << c.vista << " " << c.tipo << " " << c.soloTelaio << " "
                                        << c.lunghezza << " " << c.altezza);
        Svuota();
        m.TipoModulo = c.tipo;
        // The limits are tested on the module's own sizes. The lengths passed to DrawModuleFrame
        // stay at 2000 and 1000 in every case.
        m.LunghezzaInterna = c.lunghezza;
        m.AltezzaModulo = c.altezza;
        m.GetParete(c.vista)->Sviluppi = {pn};
        p.d.DrawModuleFrame(2000, 1000, 0, m, 0, c.vista, true, c.soloTelaio, true, c.aperture, 0, 0);
        EXPECT_EQ(Su(QStringLiteral("int"), CadGraphicKind::Insert).size(), c.disegnati ? 1u : 0u);
    }
}

// The face sheets: which face the drawing asks for at which offset.
struct Fogli : Telaio {
    std::vector<std::pair<int, double>> facce;
    void SetUp() override {
        Telaio::SetUp();
        // The observer has to be in place before a sheet is drawn. It keeps the steps marked 'S',
        // each with its view and y offset, so the tests compare order and positions without
        // looking at the graphics.
        p.d.m_osservaComposizione = [this](const CDisegnoProduzione::PassoComposizione& passo) {
            if (passo.cosa == 'S') facce.emplace_back(passo.vista, passo.y);
        };
        p.offerta.AltezzaMacchina = 2000;
        p.offerta.Base = 1500;
    }
};

TEST_F(Fogli, ThePanelSheetSetsTheFacesSideBySide) {
    p.G().AddLine(0, 0, 10, 10);
    p.offerta.Verticale = false;
    p.d.OnDrawPanelSheet();
    const double b = p.offerta.GetBase(99);
    // Each face is set 300 beyond the one before: the machine height 2000 + 300 gives the step of
    // 2300 up to view 4. From view 4 to view 5 the step is the unit's base + 300, and twice that
    // for a stacked unit.
    const std::vector<std::pair<int, double>> attese{{0, 0},    {2, 2300}, {1, 4600},
                                                     {3, 6900}, {4, 9200}, {5, 9200 + b + 300}};
    EXPECT_EQ(facce, attese);
    EXPECT_TRUE(p.d.m_bFoglioPannelli);
    EXPECT_EQ(p.G().Count(), 0) << "the drawing cleared first";
    facce.clear();
    p.offerta.Verticale = true;
    p.d.OnDrawPanelSheet();
    EXPECT_EQ(facce.back(), std::make_pair(5, 9200 + 2 * (b + 300)));
}

// A selected module sets the step: index 1 is 2500 high, so 2500 + 300 = 2800. With -1 the unit's
// height gives 2300. The last step uses the width with walls, where the panel sheet uses the plain
// base.
TEST_F(Fogli, TheModuleSheetStepsByTheModuleOrTheUnitHeight) {
    p.offerta.Moduli.resize(2);
    p.offerta.Moduli[1].AltezzaModulo = 2500;
    const double hp = p.offerta.GetAltezzaConPareti(99), bp = p.offerta.GetBaseConPareti(99);
    struct Caso {
        short selezionato;
        int scambiate;
        std::vector<std::pair<int, double>> attese;
    } casi[] = {
        {1, 0, {{0, 0}, {2, 2800}, {1, 5600}, {3, 8400}, {4, 11200}, {5, 11200 + bp + 300}}},
        {-1, 0, {{0, 0}, {2, 2300}, {1, 4600}, {3, 6900}, {4, 9200}, {5, 9200 + bp + 300}}},
        {1, 1, {{0, 0}, {2, 2800}, {1, 5600}, {4, 5600 + 5000 + 1200 + 500}, {5, 12300 + bp + 300}}},
    };
    // The selected module must be higher than the unit with its walls, so that the two steps can't
    // be mistaken for each other.
    ASSERT_LT(hp, 2500);
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.selezionato);
        facce.clear();
        p.d.m_nModuloSelezionato = c.selezionato;
        p.offerta.VisteScambiate = c.scambiate;
        p.d.DrawFacciateModulo(0, 0);
        EXPECT_EQ(facce, c.attese);
        EXPECT_TRUE(p.d.m_bFoglioPannelli);
    }
    // The views are told while the offer shows the elevation, then it is restored.
    std::vector<std::pair<int, int>> avvisi;
    // Stores the offer's view at the moment of the call. Looking at it after the drawing would
    // show 3 again and miss the change to 1.
    p.d.m_avvisaViste = [&](int h) { avvisi.emplace_back(h, p.offerta.VistaCorrente); };
    p.offerta.VistaCorrente = 3;
    p.d.DrawFacciateModulo(0, 0);
    EXPECT_EQ(avvisi, (std::vector<std::pair<int, int>>{{1106, 1}}));
    EXPECT_EQ(p.offerta.VistaCorrente, 3);
    EXPECT_TRUE(notifier->texts().isEmpty()) << notifier->texts().join(QLatin1Char(10)).toStdString();
}

} // namespace
