// The flat development of a sheet-metal part: the outline's corners for
// flanges and insets, the hole series for each pitch rule and condition, a
// drawn part (one closed outline, every hole inside it, the overall sizes of
// its values) and the parts that cannot be drawn.
#include "casing/ModuleRecords.h"
#include "platform/db/Database.h"
#include "platform/ui/Notifier.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/production/dwg/DisegnoProva.h"
#include "tests/sections/ModelFixture.h"

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace dwgprova;
using Riga = CDisegnoProduzione::RigaForo;

// Builds a part's value list from index and value pairs, leaving the rest 0, which the outline
// reads as "not there". Each index must be below n, since the write is not range checked; a case
// that passes n = 15 cannot set the side insets at 15 to 18.
std::vector<double> Valori(std::initializer_list<std::pair<int, double>> dati, size_t n = 19) {
    std::vector<double> v(n, 0.0);
    for (auto [i, x] : dati)
        v[size_t(i)] = x;
    return v;
}

// Takes the smallest box around the corners. It starts from the first point rather than from 0, so
// an outline that lies wholly away from the origin is still measured right; the list must not be
// empty.
QRectF Box(const std::vector<QPointF>& p) {
    double x0 = p.front().x(), x1 = x0, y0 = p.front().y(), y1 = y0;
    for (const QPointF& q : p) {
        x0 = std::min(x0, q.x()), x1 = std::max(x1, q.x());
        y0 = std::min(y0, q.y()), y1 = std::max(y1, q.y());
    }
    return QRectF(x0, y0, x1 - x0, y1 - y0);
}

// Corners are compared in order, running right along the top from (0, 0), down, and back along the
// bottom, with Y negative downwards. Value 0 is the width, 1 the height, and a flange adds its
// length less the allowance B: flanges 22 and 32 with B = 2 add 20 and 30, so the corners fall at
// X 20, 1020 and 1050.
TEST(ContornoSviluppo, CornersOfFlangesAndInsets) {
    const double B = 2;
    struct Caso {
        const char* nome;
        std::vector<double> v;
        std::vector<QPointF> atteso;
    } casi[] = {
        {"base only", Valori({{0, 1000}, {1, 500}}), {{0, 0}, {1000, 0}, {1000, -500}, {0, -500}, {0, 0}}},
        {"left and right flanges",
         Valori({{0, 1000}, {1, 500}, {2, 22}, {5, 32}}),
         {{0, 0}, {20, 0}, {1020, 0}, {1050, 0}, {1050, -500}, {1020, -500}, {20, -500}, {0, -500}, {0, 0}}},
        {"top flange with insets",
         Valori({{0, 1000}, {1, 500}, {6, 42}, {10, 100}, {11, 50}}),
         {{0, 0}, {100, 0}, {100, 40}, {950, 40}, {950, 0}, {1000, 0}, {1000, -500}, {0, -500}, {0, 0}}},
        {"left flange inset from top and bottom",
         Valori({{0, 1000}, {1, 500}, {2, 32}, {15, 40}, {16, 60}}),
         {{0, 0}, {30, 0}, {30, 40}, {1030, 40}, {1030, -460}, {30, -460}, {30, -400}, {0, -400}, {0, 0}}},
        {"flange as long as the allowance adds no corner",
         Valori({{0, 1000}, {1, 500}, {9, 2}}),
         {{0, 0}, {1000, 0}, {1000, -500}, {0, -500}, {0, 0}}},
        {"a negative inset counts as absent",
         Valori({{0, 1000}, {1, 500}, {12, -30}}),
         {{0, 0}, {1000, 0}, {1000, -500}, {0, -500}, {0, 0}}},
        {"15 values: the side insets are absent",
         Valori({{0, 800}, {1, 300}, {8, 27}}, 15),
         {{0, 0}, {800, 0}, {800, -300}, {800, -325}, {0, -325}, {0, -300}, {0, 0}}},
    };
    // In the inset left flange the origin is the flange's own top corner, not the body's. The body
    // top therefore lies at +40, its bottom at 40 - 500 = -460, and the flange ends 60 above that,
    // at -400.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(CDisegnoProduzione::ContornoSviluppo(c.v, B), c.atteso);
    }
}

// All flanges and insets are set at once, each with a different length, so a flange left out or
// counted on the wrong axis changes a sum. Values 2 to 5 widen the part and 6 to 9 heighten it.
TEST(ContornoSviluppo, EveryFlangeClosesAndGivesTheDevelopedSizes) {
    const double B = 3;
    const auto v = Valori({{0, 1200},
                           {1, 600},
                           {2, 25},
                           {3, 30},
                           {4, 35},
                           {5, 40},
                           {6, 45},
                           {7, 50},
                           {8, 55},
                           {9, 60},
                           {10, 70},
                           {11, 80},
                           {12, 90},
                           {13, 100},
                           {14, 4},
                           {15, 20},
                           {16, 30},
                           {17, 40},
                           {18, 50}});
    const auto p = CDisegnoProduzione::ContornoSviluppo(v, B);
    // The start point is repeated as the last one, so the list closes by itself.
    EXPECT_EQ(p.back(), QPointF(0, 0));
    const QRectF r = Box(p);
    // 1200 + 130 - 12 = 1318 wide, and below 600 + 210 - 12 = 798 high. The insets only shorten
    // flange edges and must not enter either size.
    EXPECT_DOUBLE_EQ(r.width(), 1200 + 25 + 30 + 35 + 40 - 4 * B);
    EXPECT_DOUBLE_EQ(r.height(), 600 + 45 + 50 + 55 + 60 - 4 * B);
    // Fourteen values are one too few: index 14 has to exist, while the side insets after it may
    // be missing, as the case with 15 values shows.
    EXPECT_THROW(CDisegnoProduzione::ContornoSviluppo(std::vector<double>(14, 100.0), B),
                 std::invalid_argument);
}

// The sign of the pitch picks the rule. A negative pitch is an upper limit: the gaps are evened
// out so that the last hole falls on the end, 600 at most 250 giving 3 gaps of 200. A positive
// pitch is kept as it is and the series stops before passing the end, 450 by 200 giving 0, 200 and
// 400. The direction comes from the end point, not from the sign.
TEST(SerieFori, PitchRules) {
    struct Caso {
        const char* nome;
        QPointF fine;
        double passo;
        bool lungoY;
        std::vector<double> posizioni; // along the series, from the start at 0
    } casi[] = {
        {"largest pitch 300 over 1000: 4 gaps of 250", {1000, 0}, -300, false, {0, 250, 500, 750, 1000}},
        {"fixed pitch 300 over 1000: 4 holes", {1000, 0}, 300, false, {0, 300, 600, 900}},
        {"no pitch: one hole", {1000, 0}, 0, false, {0}},
        {"largest pitch along Y downwards", {0, -600}, -250, true, {0, -200, -400, -600}},
        {"fixed pitch towards a smaller X", {-450, 0}, 200, false, {0, -200, -400}},
        {"pitch longer than the series", {100, 0}, 300, false, {0}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const auto f = CDisegnoProduzione::SerieFori({0, 0}, c.fine, c.passo, c.lungoY, true, 8, 0);
        std::vector<double> pos;
        for (const auto& h : f)
            pos.push_back(c.lungoY ? h.centro.y() : h.centro.x());
        // The count is asserted first because the loop indexes the expected list with the
        // positions found; a longer series would read past its end.
        ASSERT_EQ(pos.size(), c.posizioni.size());
        for (size_t i = 0; i < pos.size(); ++i)
            EXPECT_NEAR(pos[i], c.posizioni[i], 1e-9) << i;
    }
}

// A drawing with the holes of the rows given for every part code.
struct Sviluppo : ::testing::Test {
    ScopedRecordingNotifier messaggi;
    Disegno f;
    // Read again at each draw through the hook set in SetUp, so a test changes the holes by
    // assigning this before it draws.
    std::vector<Riga> righe;
    bool queryFallita = false;
    void SetUp() override {
        // Stands in for the database query and ignores the part code. An empty list means a part
        // without holes, while nullopt means the query failed; the drawing treats the two
        // differently.
        f.d.m_righeForiLamiera = [this](const QString&) -> std::optional<std::vector<Riga>> {
            if (queryFallita) return std::nullopt;
            return righe;
        };
    }
    // With the default thickness of 1 and value 14 left at 0, the drawing takes 2 off each flange;
    // the size checks below count on that.
    static CQuotaLamiera Parte(const QString& codice, std::vector<double> v, double spessore = 1) {
        CQuotaLamiera p;
        p.codice = codice;
        p.valori = std::move(v);
        p.spessore = spessore;
        p.formulaMateriale = QStringLiteral("1");
        return p;
    }
    // A row for a series along X: the end takes the same Y as the start. The numbers are text
    // because rows hold expressions that are evaluated when the part is drawn. An empty condition
    // means the row applies.
    static Riga Foro(QString x, QString y, QString passo, QString fineX, int tipo = 1, QString cond = {}) {
        Riga r;
        r.x = x;
        r.y = y;
        r.passo = passo;
        r.misura = QStringLiteral("10");
        r.numero = QStringLiteral("1");
        r.fineX = fineX;
        r.fineY = y;
        r.tipo = tipo;
        r.altezza = QStringLiteral("6");
        r.condizione = cond;
        return r;
    }
    // The pointers belong to the document. Drawing another part replaces its graphics, so fetch
    // the list again after each draw.
    std::vector<const CadGraphic*> SuLayer(const QString& layer) {
        std::vector<const CadGraphic*> g;
        for (int i = 0; i < f.G().Count(); ++i)
            if ((*f.G().Item(i))->Layer() == layer) g.push_back(*f.G().Item(i));
        return g;
    }
};

// From 50 to 1050 a fixed pitch of 300 gives holes at 50, 350, 650 and 950, while a largest pitch
// of 300 gives 4 gaps of 250 and so 5 holes. Kinds 1 and 2 are cut and kind 3 is passed over.
TEST_F(Sviluppo, HoleRowsWithConditionsPitchesAndKinds) {
    struct Caso {
        const char* nome;
        Riga riga;
        int attesi;
    } casi[] = {
        {"fixed pitch", Foro("50", "30", "300", "1050"), 4},
        {"largest pitch", Foro("50", "30", "-300", "1050"), 5},
        {"no pitch", Foro("500", "250", "0", ""), 1},
        {"condition true", Foro("500", "250", "0", "", 1, "1"), 1},
        {"condition 0 adds nothing", Foro("500", "250", "0", "", 1, "0"), 0},
        {"a slot", Foro("500", "250", "0", "", 2), 1},
        {"another kind is not cut", Foro("500", "250", "0", "", 3), 0},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        righe = {c.riga};
        ASSERT_TRUE(f.d.DisegnaSviluppoLamiera(Parte("P1", Valori({{0, 1100}, {1, 500}}))));
        // The count is that of this row alone, since each draw clears what the previous case left.
        EXPECT_EQ(SuLayer(CDisegnoProduzione::kLayerFori).size(), size_t(c.attesi));
    }
    // A false condition and a kind that is not cut are normal data, so neither may raise a
    // message.
    EXPECT_TRUE(messaggi->texts().isEmpty()) << messaggi->texts().join(u'\n').toStdString();
}

TEST_F(Sviluppo, OneClosedOutlineWithEveryHoleInsideAndTheDevelopedSizes) {
    // The first run is 900 long, an exact multiple of the largest pitch 300, yet 5 holes are
    // expected below and not 4: the rule still adds a gap.
    righe = {Foro("50", "30", "-300", "950"), Foro("500", "250", "0", "", 2)};
    righe[1].direzione = 1;
    f.G().AddLine(0, 0, 5000, 5000); // what was drawn before goes
    const auto v = Valori({{0, 1000}, {1, 500}, {2, 21}, {3, 31}, {5, 41}, {6, 51}, {8, 61}, {10, 100}});
    ASSERT_TRUE(f.d.DisegnaSviluppoLamiera(Parte("P2", v)));
    const auto contorno = SuLayer(CDisegnoProduzione::kLayerSviluppo);
    ASSERT_EQ(contorno.size(), 1u);
    EXPECT_EQ(contorno[0]->Kind(), CadGraphicKind::Polyline);
    EXPECT_TRUE(contorno[0]->closed);
    const QRectF r = *contorno[0]->Extents();
    // The allowance comes off once for each flange present: 1093 - 6 = 1087 across and 612 - 4 =
    // 608 in height. Value 10 is an inset and does not count.
    EXPECT_DOUBLE_EQ(r.width(), 1000 + 21 + 31 + 41 - 3 * 2.0);
    EXPECT_DOUBLE_EQ(r.height(), 500 + 51 + 61 - 2 * 2.0);
    const auto fori = SuLayer(CDisegnoProduzione::kLayerFori);
    EXPECT_EQ(fori.size(), 5u + 1u);
    // The whole extents of the hole must lie inside, not just its centre.
    for (const CadGraphic* h : fori)
        EXPECT_TRUE(r.contains(*h->Extents())) << DumpGrafica(*h).toStdString();
    // One outline and six holes make 7, so the line added above is gone and nothing else was drawn
    // with the part.
    EXPECT_EQ(f.G().Count(), 7) << "the earlier drawing is gone";
    EXPECT_EQ(f.offerta.TipoDisegnoCorrente, 99);
}

// A part is refused before the old drawing is touched. In the last case the first row is good and
// only the second fails, so every row has to be evaluated before anything is cleared or added.
TEST_F(Sviluppo, PartsThatCannotBeDrawnAreToldAndLeaveTheDrawing) {
    struct Caso {
        const char* nome;
        CQuotaLamiera parte;
        std::vector<Riga> righe;
        const char* messaggio;
    } casi[] = {
        {"fewer than 15 values", Parte("CORTA", std::vector<double>(14, 100.0)), {}, "CORTA"},
        {"no code", Parte("  ", Valori({{0, 1000}, {1, 500}})), {}, "no code"},
        {"a condition that does not evaluate",
         Parte("COND", Valori({{0, 1000}, {1, 500}})),
         {Foro("50", "30", "0", ""), Foro("50", "30", "0", "", 1, "@NONESISTE")},
         "COND"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Gives the drawing something to lose; on an empty one a wrongful clearing would not show
        // in the count.
        f.G().AddLine(0, 0, 10, 10);
        const int prima = f.G().Count();
        righe = c.righe;
        EXPECT_FALSE(f.d.DisegnaSviluppoLamiera(c.parte));
        EXPECT_EQ(f.G().Count(), prima);
        ASSERT_FALSE(messaggi->texts().isEmpty());
        // Messages pile up over the cases, so only the last one belongs to this case.
        EXPECT_TRUE(messaggi->texts().last().contains(QLatin1String(c.messaggio)))
            << messaggi->texts().last().toStdString();
    }
}

// Unlike a condition that does not evaluate, a failed query does not refuse the part: the draw
// succeeds with the outline alone and one message naming the code.
TEST_F(Sviluppo, AFailedHolesQueryLeavesTheOutline) {
    queryFallita = true;
    ASSERT_TRUE(f.d.DisegnaSviluppoLamiera(Parte("P3", Valori({{0, 1000}, {1, 500}}))));
    EXPECT_EQ(SuLayer(CDisegnoProduzione::kLayerSviluppo).size(), 1u);
    EXPECT_TRUE(SuLayer(CDisegnoProduzione::kLayerFori).empty());
    ASSERT_EQ(messaggi->texts().size(), 1);
    EXPECT_TRUE(messaggi->texts()[0].contains(QLatin1String("P3")));
}

TEST_F(Sviluppo, ItemDataPicksThePart) {
    // The unit's list as the pane loads it: the formulas give the values.
    auto parte = [](const char* codice, const char* w, const char* h) {
        // The values start at zero, so a width of 100 or 200 can only come from evaluating the
        // formulas before the outline is made.
        CQuotaLamiera p = Parte(QLatin1String(codice), Valori({}));
        p.formule[0] = QLatin1String(w);
        p.formule[1] = QLatin1String(h);
        p.formule[14] = QStringLiteral("1");
        return p;
    };
    f.offerta.Lamiere = {parte("UNO", "100", "50"), parte("DUE", "200", "80")};
    zantest::Fissa* s = f.Sezione(1000);
    s->Lamiere = {Parte("SEZ", Valori({{0, 300}, {1, 40}}))};
    struct Caso {
        long dati;
        double larghezza;
        short corrente;
    } casi[] = {{11001, 200, 1}, {13000, 100, 0}, {(1L << 16) + 20001, 200, 1}, {0, 300, -1}};
    // 11001 and 13000 pick indices 1 and 0 of the unit's list, and 20001 picks index 1 there
    // whatever the high word holds. Small low words address a section instead: the high word is
    // the section and the low word its part, so 0 is the first part of the first section.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dati);
        f.d.DrawSviluppoLamiera(c.dati);
        const auto contorno = SuLayer(CDisegnoProduzione::kLayerSviluppo);
        ASSERT_EQ(contorno.size(), 1u) << messaggi->texts().join(u'\n').toStdString();
        EXPECT_DOUBLE_EQ(contorno[0]->Extents()->width(), c.larghezza);
        // -1 marks the case that picks from a section, where the unit's own index is not checked.
        if (c.corrente >= 0) {
            EXPECT_EQ(f.offerta.LamieraCorrente, c.corrente);
        }
    }
    // The section keeps its own current part, apart from the unit's.
    EXPECT_EQ(s->LamieraCorrente, 0);
    // A section or a part that is not there draws nothing.
    for (long dati : {(1L << 16) + 0, 1L, 11002L}) {
        f.G().AddLine(0, 0, 1, 1);
        const int prima = f.G().Count();
        f.d.DrawSviluppoLamiera(dati);
        EXPECT_EQ(f.G().Count(), prima) << dati;
    }
    f.offerta.Lamiere.clear();
    f.d.DrawSviluppoLamiera(11000);
    EXPECT_EQ(messaggi->texts().last(), QStringLiteral("Unable to find detail for the selected metal sheet"));
}

TEST_F(Sviluppo, GoldenDumpOfTwoParts) {
    QByteArray dump;
    struct Caso {
        CQuotaLamiera parte;
        std::vector<Riga> righe;
    } casi[] = {
        {Parte("COPRIBATT", Valori({{0, 900}, {1, 560}, {2, 20}, {3, 20}, {14, 2}})),
         {Foro("50", "30", "150", "850")}},
        {Parte("TRAVERSOTETTO", Valori({{0, 1400}, {1, 100}, {6, 20}, {8, 20}, {10, 40}, {11, 40}, {14, 1}}),
               1.5),
         {Foro("40", "50", "-300", "1360"), Foro("700", "50", "0", "", 2)}},
    };
    // Each part is dumped before the next draw replaces it. The dump follows the order of the
    // graphics, so a change in drawing order alone also breaks the comparison.
    for (const Caso& c : casi) {
        righe = c.righe;
        ASSERT_TRUE(f.d.DisegnaSviluppoLamiera(c.parte));
        dump += "# " + c.parte.codice.toUtf8() + "\n";
        for (int i = 0; i < f.G().Count(); ++i)
            dump += DumpGrafica(**f.G().Item(i)).toUtf8();
    }
    EXPECT_TRUE(
        zantest::matchesGolden(dump, QStringLiteral("tests/production/dwg/golden/sviluppo_lamiera.txt")));
}

TEST_F(Sviluppo, TheShippedRowsReadByTheBoundCodeAndDrawInsideTheirParts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString mdb = QDir(dir.path()).filePath(QStringLiteral("macchine.mdb"));
    QString errore;
    ASSERT_TRUE(zantest::buildDatabase(mdb,
                                       {QStringLiteral("data/db/macchine.schema.sql"),
                                        QStringLiteral("data/db/macchine-forilamiere56.seed.sql")},
                                       &errore))
        << errore.toStdString();
    db::Database macchine;
    ASSERT_TRUE(macchine.open(mdb));
    const auto copri = CDisegnoProduzione::LeggiForiLamiera(macchine, QStringLiteral("COPRIBATT"));
    ASSERT_TRUE(copri);
    ASSERT_EQ(copri->size(), 1u);
    EXPECT_EQ((*copri)[0].passo, QStringLiteral("150"));
    EXPECT_EQ((*copri)[0].fineX, QStringLiteral("-50"));
    EXPECT_EQ((*copri)[0].tipo, 1);
    // The code is a value, never a piece of the statement.
    EXPECT_EQ(CDisegnoProduzione::LeggiForiLamiera(macchine, QStringLiteral("X' OR '1'='1"))->size(), 0u);
    // A database that is not open gives nullopt, while a code without rows gives an empty list;
    // the drawing needs that difference to report a failed query.
    EXPECT_EQ(CDisegnoProduzione::LeggiForiLamiera(db::Database(), QStringLiteral("COPRIBATT")),
              std::nullopt);

    // Replaces the hook of SetUp and holds the local database by reference, so nothing may be
    // drawn through it once this test body ends.
    f.d.m_righeForiLamiera = [&](const QString& c) {
        return CDisegnoProduzione::LeggiForiLamiera(macchine, c);
    };
    struct Caso {
        CQuotaLamiera parte;
        double base; // the current module's width the conditions read
        size_t fori;
    } casi[] = {
        {Parte("COPRIBATT", Valori({{0, 900}, {1, 560}, {2, 20}, {3, 20}, {14, 2}})), 1000, 6},
        {Parte("TRAVERSOTETTO", Valori({{0, 1400}, {1, 100}, {6, 20}, {8, 20}, {14, 1}})), 1320, 6 + 1},
        {Parte("TRAVERSOTETTO", Valori({{0, 1000}, {1, 100}, {6, 20}, {8, 20}, {14, 1}})), 920, 5},
        {Parte("SUPPBATT", Valori({{0, 1100}, {1, 80}, {6, 30}, {7, 30}, {14, 2}})), 1200, 1},
        {Parte("TELAIOSERR", Valori({{0, 1100}, {1, 150}, {2, 25}, {3, 25}, {14, 2}})), 1200, 5},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.parte.codice.toStdString() + " " + std::to_string(c.base));
        // A fresh single module is made for each case and selected before drawing, because the
        // rows' conditions read its width. The same part code gives 7 holes at 1320 and 5 at 920.
        f.offerta.Moduli.assign(1, {});
        f.offerta.Moduli[0].BaseModulo = c.base;
        f.offerta.ModuloCorrente = 0;
        ASSERT_TRUE(f.d.DisegnaSviluppoLamiera(c.parte)) << messaggi->texts().join(u'\n').toStdString();
        const auto contorno = SuLayer(CDisegnoProduzione::kLayerSviluppo);
        ASSERT_EQ(contorno.size(), 1u);
        const QRectF r = *contorno[0]->Extents();
        const auto fori = SuLayer(CDisegnoProduzione::kLayerFori);
        EXPECT_EQ(fori.size(), c.fori);
        for (const CadGraphic* h : fori)
            EXPECT_TRUE(r.contains(*h->Extents())) << DumpGrafica(*h).toStdString();
    }
    // Silence here shows that every condition read for these parts could be evaluated.
    EXPECT_TRUE(messaggi->texts().isEmpty()) << messaggi->texts().join(u'\n').toStdString();
}

// The DXF of a part as a cutting program reads it: the closed outline's
// flags and the entities of each layer.
struct LetturaSviluppo : test::ConteggioDxf {
    std::vector<int> flagPolilinee;
    // The base class is called first to keep its counts. Polylines inside block definitions are
    // left out, so only those placed in the drawing itself are checked for closing.
    void addPolyline(const DL_PolylineData& d) override {
        test::ConteggioDxf::addPolyline(d);
        if (!inBlocco()) flagPolilinee.push_back(d.flags);
    }
};

TEST_F(Sviluppo, ThePartsDxfPassesTheAuditWithItsClosedOutlineAndHoles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A negative end is counted back from the far side of the part, as in the shipped rows. Taken
    // as a plain coordinate, the run from 50 to -50 would be 100 long and give 2 holes, not 5.
    righe = {Foro("50", "30", "-300", "-50"), Foro("500", "250", "0", "", 2)};
    ASSERT_TRUE(
        f.d.DisegnaSviluppoLamiera(Parte("P4", Valori({{0, 1000}, {1, 500}, {2, 22}, {6, 32}, {10, 80}}))));
    const QString file = QDir(dir.path()).filePath(QStringLiteral("P4.dxf"));
    ASSERT_TRUE(f.d.m_pDoc->SaveAs(file));
    EXPECT_EQ(test::AuditEzdxf({file}), QString());
    LetturaSviluppo l;
    ASSERT_TRUE(test::LeggiDxf(file, l));
    const std::string contorno = CDisegnoProduzione::kLayerSviluppo.toStdString(),
                      fori = CDisegnoProduzione::kLayerFori.toStdString();
    EXPECT_EQ(l.perLayer[contorno], 1);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((l.perTipo[{fori, "CIRCLE"}]), 5);
    EXPECT_EQ((l.perTipo[{fori, "POLYLINE"}]), 1) << "the slot";
    // The outline and the slot are the two polylines. Bit 1 of the DXF polyline flags means
    // closed, and the other bits may vary, so only that bit is tested.
    ASSERT_EQ(l.flagPolilinee.size(), 2u);
    for (int flag : l.flagPolilinee)
        EXPECT_TRUE(flag & 1) << "closed";
}

} // namespace
