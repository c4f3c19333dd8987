// The drawing server's files: the native drawing read back exactly, the DXF
// byte-exact against its golden file and opened by two other readers, and
// block libraries read defensively.
#include "platform/cad/CadDxfRead.h"
#include "platform/cad/CadKeys.h"
#include "platform/cad/CadRenderer.h"
#include "platform/cad/CadServer.h"
#include "tests/platform/cad/DxfLettura.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <tuple>

using namespace zan;

namespace {

using Flags = std::array<bool, 6>;
// Six flags for one vertex, handed to AddVertex. F sets none. M, L and E all set the second and
// the fourth; M adds the fifth, E adds the sixth, and L adds nothing. The dimensions and the
// leader below take their vertices in the order F, M, M, L, E, F.
constexpr Flags F{}, M{false, true, false, true, true, false}, L{false, true, false, true, false, false},
    E{false, true, false, true, false, true};

void StileQuota(CadGraphic& q, double altezza) {
    // The text height is 1.2 times the argument: 40 gives 48, the value the header, the style and
    // the block text are checked against in the last test. The explicit integer widths matter,
    // because a property keeps its type and the native file stores it.
    q.SetProperty(QStringLiteral("$DIMTXT"), 1.2 * altezza);
    q.SetProperty(QStringLiteral("$DIMTIH"), std::int32_t(0));
    q.SetProperty(QStringLiteral("$DIMTOH"), std::int32_t(0));
    q.SetProperty(QStringLiteral("TextFont"), QStringLiteral("Arial"));
    q.SetProperty(QStringLiteral("$DIMASZ"), 16.0);
    q.SetProperty(QStringLiteral("$DIMGAP"), 5.0);
    q.SetProperty(QStringLiteral("$DIMTAD"), std::int16_t(1));
    q.SetProperty(QStringLiteral("$DIMPOST"), QStringLiteral(" "));
    q.SetProperty(QStringLiteral("PenColor"), std::int32_t(-3));
}

// A small unit drawing: a frame with a corner block at each corner, a
// circle, a double line, a text, a horizontal and a vertical dimension and a
// leader, on coloured layers, with a group and section properties.
void Disegna(CadDoc& d) {
    d.Layers().Add(QStringLiteral("PROFILI"))->colour = 1;
    d.Layers().Add(QStringLiteral("quote"))->colour = 3;
    d.Layers().Add(QStringLiteral("TESTI"))->colour = 5;
    d.Layers().Add(QStringLiteral("NASCOSTO"))->SetVisible(false);
    // A graphic used as scaffolding: its three shapes become the block, and it is then removed.
    // The block keeps its own contents, as later tests count three shapes in it.
    CadGraphic* g = *d.Graphics().Add();
    g->Graphics().AddRectangle({0, 0}, {80, 80});
    g->Graphics().AddLine(0, 0, 80, 80);
    g->Graphics().AddCircle({20, 20}, {30, 20});
    EXPECT_TRUE(d.Blocks().Add(QStringLiteral("ANGOLO"), g, {0, 0}));
    g->Remove();
    // Position and rotation of each corner. The turns make the 80 x 80 block lie inside the frame
    // each time: turned by 90 degrees at (2000, 0), for instance, it covers x 1920 to 2000 and y 0
    // to 80.
    const double angoli[4][3] = {{0, 0, 0}, {2000, 0, M_PI / 2}, {2000, 1000, M_PI}, {0, 1000, -M_PI / 2}};
    for (const auto& a : angoli) {
        CadGraphic* ins = *d.Graphics().InsertBlock(QStringLiteral("ANGOLO"), a[0], a[1], 0, 1, 1, 1, a[2]);
        ins->SetLayer(QStringLiteral("PROFILI"));
        ins->SetProperty(QStringLiteral("IDSECTION"), std::int32_t(1));
    }
    CadLayer* profili = *d.Layers().Item(QStringLiteral("PROFILI"));
    profili->AddRectangle({0, 0}, {2000, 1000});
    CadGraphic* tratt = profili->AddLine({1000, 0}, {1000, 1000});
    tratt->SetProperty(QStringLiteral("PENSTYLE"), QStringLiteral("DASHED"));
    tratt->SetProperty(QStringLiteral("PENSCALE"), 0.5);
    profili->AddCircle({1500, 500}, {1500, 700});
    CadGraphic* dl = *d.Graphics().Add(QStringLiteral("TCW25DblLine"));
    dl->SetProperty(QStringLiteral("$DLINEWID"), 40.0);
    dl->SetProperty(QStringLiteral("$DLINEALG"), std::int16_t(0));
    dl->AddVertex(200, 500, 0);
    dl->AddVertex(800, 500, 0);
    dl->SetProperty(QStringLiteral("PenColor"), std::int32_t(-3));
    dl->SetLayer(QStringLiteral("PROFILI"));
    (*d.Layers().Item(QStringLiteral("TESTI")))->AddText(QStringLiteral("Sezione 1"), {100, 1100}, 50);
    (*d.Layers().Item(QStringLiteral("NASCOSTO")))->AddLine({0, -500}, {2000, -500});

    // Horizontal dimension from (0, 0) to (2000, 0), side 3; vertical from (2000, 0) to (2000, 1000), side 2.
    CadGraphic* h = *d.Graphics().Add(QStringLiteral("TCW25DimLin"));
    StileQuota(*h, 40);
    h->SetLayer(QStringLiteral("quote"));
    // The two M vertices are the measured points, x 0 and 2000 at y 100. The L vertex gives the
    // place of the dimension's line, here y 0.
    for (const auto& [x, y, f] : {std::tuple{2000.0, 100.0, F},
                                  {0.0, 100.0, M},
                                  {2000.0, 100.0, M},
                                  {2000.0, 0.0, L},
                                  {2000.0, 100.0, E},
                                  {2000.0, 100.0, F}})
        h->AddVertex(x, y, 0, f);
    CadGraphic* v = *d.Graphics().Add(QStringLiteral("TCW25DimLin"));
    StileQuota(*v, 40);
    v->SetLayer(QStringLiteral("quote"));
    // Here the measured points lie at x 2050, and L puts the line at x 2100, which is the right
    // edge of the whole drawing's extents in a later test.
    for (const auto& [x, y, f] : {std::tuple{2050.0, 1000.0, F},
                                  {2050.0, 0.0, M},
                                  {2050.0, 1000.0, M},
                                  {2100.0, 1000.0, L},
                                  {2050.0, 0.0, E},
                                  {2050.0, 0.0, F}})
        v->AddVertex(x, y, 0, f);
    CadGraphic* r = *d.Graphics().Add(QStringLiteral("TCW25DimLead"));
    StileQuota(*r, 40);
    r->SetLayer(QStringLiteral("quote"));
    // Six vertices go in, but the LEADER entity in the DXF is expected to have three.
    for (const auto& [x, y, f] : {std::tuple{1300.0, 875.0, F},
                                  {1300.0, 875.0, M},
                                  {1000.0, 575.0, M},
                                  {1000.0, 875.0, L},
                                  {1300.0, 875.0, E},
                                  {1300.0, 875.0, F}})
        r->AddVertex(x, y, 0, f);
    r->SetProperty(QStringLiteral("$DIMVALUE"), QStringLiteral("Filtro F7"));
    r->SetProperty(QStringLiteral("Info"), QStringLiteral("Filtro F7"));
}

} // namespace

TEST(CadFiles, TheNativeFileReadsBackExactly) {
    QTemporaryDir dir;
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    Disegna(*d);
    // Values that only an exact number form keeps, every type, flags, a nested group.
    CadGraphic* g = *d->Graphics().Add();
    g->SetProperty(QStringLiteral("Info"), QStringLiteral("Gruppo"));
    g->SetProperty(QStringLiteral("IDSECTION"), std::int32_t(-7));
    CadGraphic* dentro = *g->Graphics().Add();
    // 0.1 + 0.2 is 0.30000000000000004 and needs 17 significant digits to come back as the same
    // double; 1e-300 would become 0 in a fixed-point form.
    CadGraphic* l = dentro->Graphics().AddLine(0.1 + 0.2, 1.0 / 3, 1e-300, -123456789.123456789);
    l->SetProperty(QStringLiteral("$DIMTAD"), std::int16_t(-32768));
    // A letter outside ASCII, quotation marks and a line break each need care in a text format.
    l->SetProperty(QStringLiteral("Testo"), QStringLiteral("Umidit\u00E0 \"x\"\n"));
    l->AddVertex(5, 6, 7, {true, false, true, false, false, true});
    l->SetState(3);

    const QString a = dir.filePath(QStringLiteral("a.tcw")), b = dir.filePath(QStringLiteral("b.tcw"));
    ASSERT_TRUE(d->SaveAs(a));
    const auto letto = app.Drawings().Open(a);
    ASSERT_TRUE(letto) << letto.error().toStdString();
    // Saving what was read and comparing the bytes catches a loss that the single checks below do
    // not look for. It also shows that saving renames the drawing, as it is then found under b.
    ASSERT_TRUE((*letto)->SaveAs(b));
    EXPECT_EQ(*app.Drawings().Item(b), *letto);
    EXPECT_EQ(zantest::readAll(a), zantest::readAll(b)) << "a second save writes the same bytes";

    // The group was added last, so it is the last top-level graphic; the line sits two levels
    // further down.
    const CadGraphic* g2 = (*letto)->Graphics().items().back().get();
    const CadGraphic* l2 = g2->Graphics().items()[0]->Graphics().items()[0].get();
    EXPECT_EQ(l2->Vertices(), l->Vertices());
    // std::get throws when the stored type differs, so this checks that the value is still 16 bits
    // wide and was not widened to 32.
    EXPECT_EQ(std::get<std::int16_t>(*l2->Property(QStringLiteral("$DIMTAD"))), -32768);
    EXPECT_EQ(std::get<QString>(*l2->Property(QStringLiteral("Testo"))),
              QStringLiteral("Umidit\u00E0 \"x\"\n"));
    EXPECT_EQ(std::get<std::int32_t>(*g2->Property(QStringLiteral("IDSECTION"))), -7);
    EXPECT_EQ(l2->State(), 3);
    EXPECT_FALSE((*(*letto)->Layers().Item(QStringLiteral("NASCOSTO")))->Visible());
    EXPECT_EQ((*(*letto)->Layers().Item(QStringLiteral("PROFILI")))->colour, 1);
    EXPECT_EQ((*(*letto)->Blocks().Item(QStringLiteral("ANGOLO")))->Graphics().Count(), 3);
}

TEST(CadFiles, ANativeFileOfAnotherVersionOrMalformedIsRefused) {
    QTemporaryDir dir;
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    Disegna(*d);
    const QString buono = dir.filePath(QStringLiteral("buono.tcw"));
    ASSERT_TRUE(d->SaveAs(buono));
    const QByteArray testo = zantest::readAll(buono);
    struct Case {
        const char* cosa;
        QByteArray contenuto;
        const char* errore;
    };
    QByteArray v2 = testo, tipo = testo, strato = testo;
    // Each replacement leaves the text unchanged if its pattern is not found. The case would then
    // open normally and fail the test, so a change in the file's layout shows up here.
    v2.replace("\"version\": 1", "\"version\": 2");
    tipo.replace("\"i16\"", "\"i64\"");
    // Renames the layer's own entry and not the graphics' references to it, which then point at a
    // layer that does not exist.
    strato.replace("\"name\": \"quote\"", "\"name\": \"QUOTE2\"");
    const Case casi[] = {
        {"another version", v2, "version 2"},
        {"a value of an unknown type", tipo, "wrong type"},
        {"a graphic on a missing layer", strato, "quote"},
        {"not ours", QByteArray("{\"format\": \"altro\"}"), "not a drawing of this program"},
        {"not JSON", QByteArray("AC1015\n0\nSECTION"), "not a drawing of this program"},
        {"cut short", testo.left(testo.size() / 2), "not a drawing of this program"},
    };
    for (const Case& c : casi) {
        const QString p = dir.filePath(QStringLiteral("x.tcw"));
        ASSERT_TRUE(zantest::writeAll(p, c.contenuto));
        const auto r = app.Drawings().Open(p);
        ASSERT_FALSE(r) << c.cosa;
        EXPECT_TRUE(r.error().contains(QLatin1String(c.errore))) << c.cosa << ": " << r.error().toStdString();
        // Just the drawing made at the start is open: a refused file must not leave a half-read
        // drawing in the list.
        EXPECT_EQ(app.Drawings().Count(), 1) << c.cosa;
    }
    // A coordinate that is not finite is not written, and the old file stays.
    d->Graphics().AddLine(0, 0, std::numeric_limits<double>::infinity(), 0);
    // A failed save may not touch the good file of the same name, so the new content cannot be
    // written straight over it.
    EXPECT_FALSE(d->SaveAs(buono));
    EXPECT_EQ(zantest::readAll(buono), testo);
    // The two files are buono.tcw and x.tcw, which each case writes anew.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file left";
}

TEST(CadFiles, TheDxfMatchesItsGoldenFileAndOpensInTwoReaders) {
    QTemporaryDir dir;
    CadApplication app;
    // Sets all four version switches, with IsAcad2000 alone on, so the export does not depend on
    // their defaults.
    for (const char* k : {"IsAcad14", "IsAcad2000", "IsAcad2004", "IsAcad2007"})
        app.SetOption(CadExportSection(), QLatin1String(k),
                      QLatin1String(k) == QLatin1String("IsAcad2000") ? "1" : "0");
    CadDoc* d = app.Drawings().Add();
    Disegna(*d);
    ASSERT_TRUE(d->SetProperty(QStringLiteral("AutoCADVersion"), QStringLiteral("AC1015")));
    const QString path = dir.filePath(QStringLiteral("unita.dxf"));
    const auto scritto = d->SaveAs(path);
    ASSERT_TRUE(scritto) << scritto.error().toStdString();
    EXPECT_EQ(d->FullName(), path);
    const QByteArray bytes = zantest::readAll(path);
    EXPECT_TRUE(bytes.contains("AC1015"));
    EXPECT_TRUE(zantest::matchesGolden(bytes, QStringLiteral("tests/platform/cad/golden/unita.dxf")));

    test::ConteggioDxf c;
    ASSERT_TRUE(test::LeggiDxf(path, c));
    EXPECT_EQ((c.perTipo[{"PROFILI", "INSERT"}]), 4);
    EXPECT_EQ(c.inserimenti["ANGOLO"], 4);
    EXPECT_EQ(c.nelBlocco["ANGOLO"], 3);
    EXPECT_EQ((c.perTipo[{"PROFILI", "POLYLINE"}]), 2) << "the frame and the double line";
    EXPECT_EQ((c.perTipo[{"PROFILI", "CIRCLE"}]), 1);
    EXPECT_EQ((c.perTipo[{"quote", "DIMENSION"}]), 2);
    EXPECT_EQ((c.perTipo[{"quote", "LEADER"}]), 1);
    EXPECT_EQ(c.verticiLeader, std::vector<int>{3});
    EXPECT_EQ((c.perTipo[{"TESTI", "TEXT"}]), 1);
    // The leader's text is counted beside the plain one. The dimensions' measures are not in this
    // list; they are texts inside the blocks *D1 and *D2.
    EXPECT_EQ(c.testi, (std::vector<std::string>{"Sezione 1", "Filtro F7"}));
    // The dimensions ask for Arial, and the file's text style is expected to name Liberation Sans,
    // a font with the same character widths.
    EXPECT_EQ(c.fontStili, std::vector<std::string>{"LiberationSans-Regular.ttf"});
    EXPECT_EQ(c.coloriLayer["PROFILI"], 1);
    EXPECT_EQ(c.coloriLayer["quote"], 3);
    EXPECT_LT(c.coloriLayer["NASCOSTO"], 0) << "a hidden layer is written off";
    // The horizontal dimension measures (0, 100) to (2000, 100) along X, the vertical one along Y.
    ASSERT_EQ(c.quote.size(), 2u);
    EXPECT_EQ(c.quote[0].dpx1, 0);
    EXPECT_EQ(c.quote[0].dpx2, 2000);
    EXPECT_EQ(c.quote[0].angle, 0);
    EXPECT_EQ(c.quote[1].angle, 90);
    // Each has its geometry block: two extension lines, its line, two arrows of two lines, its measure.
    EXPECT_EQ(c.nelBlocco["*D1"], 8);
    EXPECT_EQ(c.nelBlocco["*D2"], 8);
    EXPECT_EQ(test::AuditEzdxf({path}), QString());
}

TEST(CadFiles, SaveRequestsByExtensionAndOptions) {
    QTemporaryDir dir;
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    d->Graphics().AddLine(0, 0, 100, 0);
    // A DWG request writes the DXF beside it.
    const auto dwg = d->SaveAs(dir.filePath(QStringLiteral("a.dwg")));
    ASSERT_TRUE(dwg);
    // The result is the path really written, which can differ from the one asked for; a caller has
    // to use it to find the file.
    EXPECT_EQ(*dwg, dir.filePath(QStringLiteral("a.dxf")));
    EXPECT_TRUE(QFile::exists(*dwg));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("a.dwg"))));
    EXPECT_EQ(test::AuditEzdxf({*dwg}), QString());

    // This switch is refused when on: the error names it and no file appears.
    app.SetOption(CadExportSection(), QStringLiteral("IsAcad2004"), QStringLiteral("1"));
    const auto altra = d->SaveAs(dir.filePath(QStringLiteral("b.dxf")));
    EXPECT_FALSE(altra);
    EXPECT_TRUE(altra.error().contains(QStringLiteral("IsAcad2004")));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("b.dxf"))));
    // Switched off again, so that the failures below come from the missing folder and not from
    // this option. The two extensions cover both the DXF and the native writer.
    app.SetOption(CadExportSection(), QStringLiteral("IsAcad2004"), QStringLiteral("0"));

    for (const char* p : {"/nonexistent-folder/c.dxf", "/nonexistent-folder/c.tcw"}) {
        const auto r = d->SaveAs(QLatin1String(p));
        EXPECT_FALSE(r) << p;
        EXPECT_FALSE(r.error().isEmpty()) << p;
    }
}

TEST(CadFiles, ADxfLibraryIsReadBackWithItsBlocksAndLayers) {
    QTemporaryDir dir;
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    Disegna(*d);
    const QString path = dir.filePath(QStringLiteral("libreria.dxf"));
    ASSERT_TRUE(d->SaveAs(path));
    const auto letto = app.Drawings().Open(path);
    ASSERT_TRUE(letto) << letto.error().toStdString();
    // The first star opens the result, the second follows the pointer to the drawing, which the
    // application holds.
    CadDoc& l = **letto;
    // Written again from what was read, it still opens in the other reader.
    const QString ancora = dir.filePath(QStringLiteral("ancora.dxf"));
    ASSERT_TRUE(l.SaveAs(ancora));
    EXPECT_EQ(test::AuditEzdxf({ancora}), QString());
    const auto b = l.Blocks().Item(QStringLiteral("ANGOLO"));
    ASSERT_TRUE(b);
    EXPECT_EQ((*b)->Graphics().Count(), 3);
    EXPECT_EQ((*l.Layers().Item(QStringLiteral("PROFILI")))->colour, 1);
    EXPECT_FALSE((*l.Layers().Item(QStringLiteral("NASCOSTO")))->Visible());
    // What was drawn comes back at its place: the frame, the corners and the dimensions.
    const auto ext = l.Graphics().Extents();
    ASSERT_TRUE(ext);
    // The rectangle's top is the lowest y, so -500 is the line on the hidden layer: extents count
    // hidden graphics too.
    EXPECT_NEAR(ext->left(), 0, 1e-6);
    EXPECT_NEAR(ext->right(), 2100, 1e-6) << "the vertical dimension's line";
    EXPECT_NEAR(ext->top(), -500, 1e-6) << "the hidden layer's line";
    std::vector<double> rotazioni;
    int quote = 0;
    for (const auto& g : l.Graphics().items()) {
        if (g->Kind() == CadGraphicKind::Insert) rotazioni.push_back(g->rotation);
        quote += g->Kind() == CadGraphicKind::LinearDimension;
    }
    ASSERT_EQ(rotazioni.size(), 4u);
    // Angles are compared modulo a full turn, as a reader may give -90 degrees back as 270. In
    // that case 3π/2 + π/2 = 2π, whose remainder is 0. The insertions must also come back in the
    // order they were drawn.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_NEAR(std::remainder(rotazioni[i] - (i == 3 ? -M_PI / 2 : M_PI / 2 * double(i)), 2 * M_PI), 0,
                    1e-9)
            << i;
    EXPECT_EQ(quote, 2);
}

namespace {

// A DXF of its entity section only, as a user's library may be.
QByteArray DxfEntita(const QByteArray& entita) {
    // There are no header and no layer table, so layers have to be made from the names the
    // entities carry.
    return "0\nSECTION\n2\nENTITIES\n" + entita + "0\nENDSEC\n0\nEOF\n";
}
// A line from (0, 0) to (x2, 5). The coordinate is passed as text, so that "nan" or "1e999" can be
// put into the file.
QByteArray Linea(const char* x2) {
    return QByteArray("0\nLINE\n8\nPROFILI\n10\n0\n20\n0\n11\n") + x2 + "\n21\n5\n";
}

} // namespace

TEST(CadFiles, AMalformedLibraryIsRefusedOrReadInPart) {
    QTemporaryDir dir;
    // Eleven entities, one more than the limit of 10 used below.
    QByteArray molte;
    for (int i = 0; i < 11; ++i)
        molte += Linea("10");
    // Three entities of unknown kinds stand between two lines. The second line's end at x 20 shows
    // that the reader skipped exactly those records and found its place again.
    const QByteArray sconosciute = Linea("10") + "0\nSPLINE\n8\n0\n70\n8\n0\nELLIPSE\n8\n0\n10\n0\n20\n0\n" +
                                   "0\nSPLINE\n8\n0\n" + Linea("20");
    struct Case {
        const char* cosa;
        QByteArray contenuto;
        CadDxfLimits limiti;
        const char* errore; // none: read
    };
    // 1e999 is beyond the range of a double, about 1.8e308. In the two limit cases just one bound
    // is passed: eleven entities stay far below 64 MiB, and their 418 bytes exceed 100 while 11
    // stays below 1000.
    const Case casi[] = {
        {"a coordinate that is not a number", DxfEntita(Linea("10") + Linea("nan")), {}, "not finite"},
        {"an infinite coordinate", DxfEntita(Linea("1e999")), {}, "not finite"},
        {"more entities than allowed", DxfEntita(molte), {64LL * 1024 * 1024, 10}, "more than 10 entities"},
        {"a file too large", DxfEntita(molte), {100, 1000}, "too large"},
        {"unknown kinds", DxfEntita(sconosciute), {}, nullptr},
    };
    for (const Case& c : casi) {
        const QString p = dir.filePath(QStringLiteral("lib.dxf"));
        ASSERT_TRUE(zantest::writeAll(p, c.contenuto));
        CadDoc d;
        // Read into a drawing of its own, because this call takes the limits and reports what it
        // skipped.
        const auto r = ReadDxfDrawing(d, p, c.limiti);
        if (c.errore) {
            ASSERT_FALSE(r) << c.cosa;
            EXPECT_TRUE(r.error().contains(QLatin1String(c.errore)))
                << c.cosa << ": " << r.error().toStdString();
        } else {
            ASSERT_TRUE(r) << c.cosa << ": " << r.error().toStdString();
            EXPECT_EQ(r->entities, 2);
            EXPECT_EQ(r->skipped, (std::map<QString, int>{{QStringLiteral("SPLINE"), 2},
                                                          {QStringLiteral("ELLIPSE"), 1}}));
            ASSERT_EQ(d.Graphics().Count(), 2);
            EXPECT_EQ(d.Graphics().items()[1]->Vertices()[1].x, 20);
            EXPECT_EQ(d.Graphics().items()[1]->Layer(), QStringLiteral("PROFILI"));
        }
    }
    // A block that inserts itself is read; measuring it stops at a depth.
    {
        // Block A holds a line and an insertion of itself at (5, 5); the model inserts A once.
        const QByteArray ciclo = "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n8\n0\n2\nA\n70\n0\n10\n0\n20\n0\n" +
                                 Linea("10") + "0\nINSERT\n8\n0\n2\nA\n10\n5\n20\n5\n0\nENDBLK\n0\nENDSEC\n" +
                                 DxfEntita("0\nINSERT\n8\n0\n2\nA\n10\n0\n20\n0\n");
        const QString p = dir.filePath(QStringLiteral("ciclo.dxf"));
        ASSERT_TRUE(zantest::writeAll(p, ciclo));
        CadDoc d;
        ASSERT_TRUE(ReadDxfDrawing(d, p));
        ASSERT_EQ(d.Graphics().Count(), 1);
        const auto e = d.Graphics().items()[0]->Extents();
        ASSERT_TRUE(e) << e.error().toStdString();
        // Depth k moves the line by 5k, with k from 0 to 15: the far corner is at x 10 + 75 = 85
        // and y 5 + 75 = 80.
        EXPECT_EQ(*e, QRectF(0, 0, 85, 80)) << "the line (0, 0)-(10, 5) at 16 depths, each 5 further";
    }
    CadApplication app;
    const QString rotto = dir.filePath(QStringLiteral("rotto.dxf"));
    ASSERT_TRUE(zantest::writeAll(rotto, DxfEntita(Linea("nan"))));
    EXPECT_FALSE(app.Drawings().Open(rotto));
    EXPECT_EQ(app.Drawings().Count(), 0) << "a refused library opens no drawing";
}

TEST(CadFiles, TheFixtureDrawingRendersWithOurRendererWithoutItsHiddenLayer) {
    auto scuri = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += qGray(img.pixel(x, y)) < 128;
        return n;
    };
    CadDoc d;
    Disegna(d);
    const QString png = QDir(zantest::screenshotFolder()).filePath(QStringLiteral("cad-unita.png"));
    // Flatten turns the document into the plain drawing that the renderer takes; the hidden
    // layer's line is expected to be absent from the picture.
    ASSERT_TRUE(SaveCadPng(d.Flatten(), png, QSize(800, 450)));
    const QImage nascosto(png);
    ASSERT_FALSE(nascosto.isNull());
    EXPECT_GT(scuri(nascosto), 2000);
    (*d.Layers().Item(QStringLiteral("NASCOSTO")))->SetVisible(true);
    // The document is flattened again after the layer is shown, as the first flattened drawing was
    // made while it was hidden. The first picture stays in memory for the comparison.
    QTemporaryDir dir;
    ASSERT_TRUE(SaveCadPng(d.Flatten(), dir.filePath(QStringLiteral("v.png")), QSize(800, 450)));
    // The hidden line runs the frame's width: some 300 pixels more once shown.
    EXPECT_GT(scuri(QImage(dir.filePath(QStringLiteral("v.png")))) - scuri(nascosto), 250);
}

TEST(CadFiles, ABlockKeepsItsNestedInsertionsInTheDxf) {
    QTemporaryDir dir;
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    Disegna(*d);
    // A frame block holding two corners; two blocks inserting each other
    // cannot be drawn, and their insertions of each other are left out.
    CadBlockDef* telaio = *d->Blocks().AddEmpty(QStringLiteral("TELAIO"), {0, 0});
    telaio->Graphics().AddLine(0, 0, 500, 0);
    ASSERT_TRUE(telaio->Graphics().InsertBlock(QStringLiteral("ANGOLO"), 0, 0, 0));
    // The lower-case name finds the same block, so names match whatever their case; read back, the
    // insertion carries the name ANGOLO.
    ASSERT_TRUE(telaio->Graphics().InsertBlock(QStringLiteral("angolo"), 500, 0, 0, 1, 1, 1, M_PI / 2));
    CadBlockDef* x = *d->Blocks().AddEmpty(QStringLiteral("X"), {0, 0});
    CadBlockDef* y = *d->Blocks().AddEmpty(QStringLiteral("Y"), {0, 0});
    x->Graphics().AddLine(0, 0, 10, 0);
    y->Graphics().AddLine(0, 0, 0, 10);
    // Both insertions succeed, so a circle can exist in memory; it is the DXF writer that has to
    // break it, or writing would never end.
    ASSERT_TRUE(x->Graphics().InsertBlock(QStringLiteral("Y"), 0, 0, 0));
    ASSERT_TRUE(y->Graphics().InsertBlock(QStringLiteral("X"), 0, 0, 0));
    ASSERT_TRUE(d->Graphics().InsertBlock(QStringLiteral("TELAIO"), 0, 2000, 0));
    const QString path = dir.filePath(QStringLiteral("annidati.dxf"));
    ASSERT_TRUE(d->SaveAs(path));
    EXPECT_EQ(test::AuditEzdxf({path}), QString());

    const auto letto = app.Drawings().Open(path);
    ASSERT_TRUE(letto) << letto.error().toStdString();
    // Lists the names of the blocks inserted directly in the given block, in order.
    auto inserimenti = [&](const char* blocco) {
        std::vector<QString> out;
        for (const auto& g : (*(*letto)->Blocks().Item(QLatin1String(blocco)))->Graphics().items())
            if (g->Kind() == CadGraphicKind::Insert) out.push_back(g->block);
        return out;
    };
    EXPECT_EQ(inserimenti("TELAIO"),
              (std::vector<QString>{QStringLiteral("ANGOLO"), QStringLiteral("ANGOLO")}));
    // Both insertions of the circle are gone, not just the one that would close it, so the result
    // does not hang on which block is written first.
    EXPECT_TRUE(inserimenti("X").empty());
    EXPECT_TRUE(inserimenti("Y").empty());
    // The frame measures with its corners, as before saving.
    const auto ext = (*letto)->Graphics().items().back()->Extents();
    ASSERT_TRUE(ext) << ext.error().toStdString();
    // The insertion at y 2000 holds a 500 long line and two corners 80 high. The second corner, at
    // (500, 0) and turned by 90 degrees, covers x 420 to 500, so the whole is 500 wide and reaches
    // y 2080.
    EXPECT_NEAR(ext->left(), 0, 1e-6);
    EXPECT_NEAR(ext->right(), 500, 1e-6);
    EXPECT_NEAR(ext->top(), 2000, 1e-6);
    EXPECT_NEAR(ext->bottom(), 2080, 1e-6);
}

TEST(CadFiles, TextsAndNamesOutsideAsciiReadBackAsWritten) {
    QTemporaryDir dir;
    CadApplication app;
    // Our own file, with its escapes, and a user's file in the format's usual
    // single-byte code page.
    CadDoc* d = app.Drawings().Add();
    const QString testo = QStringLiteral("Umidità Ø 20 °C");
    CadLayer* quote = d->Layers().Add(QStringLiteral("QUOTE_Ø"));
    // A character beyond 16 bits, and an escape followed by a hex letter.
    const QString altro = QStringLiteral("\U0001F4D0 àA");
    // Added first, so it is the front graphic when read back, while the text shared with the
    // user's file is the last in both. In this text the letter A follows an escape of four hex
    // digits, and a reader that takes more digits would swallow it.
    quote->AddText(altro, {0, 100}, 25);
    quote->AddText(testo, {0, 0}, 25);
    const QString nostro = dir.filePath(QStringLiteral("nostro.dxf"));
    ASSERT_TRUE(d->SaveAs(nostro));
    const QString utente = dir.filePath(QStringLiteral("utente.dxf"));
    QFile f(utente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The bytes d8, e0 and b0 are Ø, à and ° in the Windows Western code page. The literal is
    // split before the C because a hex escape in C++ takes each hex digit that follows, and \xb0C
    // would be read as one number.
    f.write(DxfEntita("0\nTEXT\n8\nQUOTE_\xd8\n10\n0\n20\n0\n40\n25\n1\nUmidit\xe0 \xd8 20 \xb0"
                      "C\n"));
    // Closing flushes the text to disk before the file is opened by its name.
    f.close();
    const auto nostroLetto = app.Drawings().Open(nostro);
    ASSERT_TRUE(nostroLetto);
    EXPECT_EQ((*nostroLetto)->Graphics().items().front()->text, altro);
    for (const QString& p : {nostro, utente}) {
        const auto letto = app.Drawings().Open(p);
        ASSERT_TRUE(letto) << letto.error().toStdString();
        ASSERT_TRUE((*letto)->Layers().Item(QStringLiteral("QUOTE_Ø"))) << p.toStdString();
        const CadGraphic* t = (*letto)->Graphics().items().back().get();
        EXPECT_EQ(t->text, testo) << p.toStdString();
        EXPECT_EQ(t->Layer(), QStringLiteral("QUOTE_Ø")) << p.toStdString();
    }
}

TEST(CadFiles, AnArcIsReadAsAnArcWithItsAngles) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("arco.dxf"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // A quarter of radius 100 about (0, 0), from 0 to 90 degrees.
    f.write(DxfEntita("0\nARC\n8\nPROFILI\n10\n0\n20\n0\n40\n100\n50\n0\n51\n90\n"));
    f.close();
    CadApplication app;
    const auto letto = app.Drawings().Open(path);
    ASSERT_TRUE(letto) << letto.error().toStdString();
    ASSERT_EQ((*letto)->Graphics().Count(), 1);
    CadGraphic* a = (*letto)->Graphics().items().front().get();
    EXPECT_EQ(a->Kind(), CadGraphicKind::Arc);
    EXPECT_EQ(std::get<QString>(*a->Property(QStringLiteral("M_ObjectType"))), QStringLiteral("Arc"));
    // The file gives degrees and the property is in radians, so 90 becomes π/2.
    EXPECT_NEAR(*CadNumber(*a->Property(QStringLiteral("M_FinishAngle"))), M_PI / 2, 1e-12);
    struct Case {
        const char* cosa;
        std::function<void()> fai;
        QRectF atteso;
    };
    // The cases work on the same arc one after the other, so their order matters. The move puts
    // the centre at (10, 20). Mirroring moves it to (-10, 20) and makes the arc run from 90 to 180
    // degrees, over x -110 to -10. Starting from 0 again gives the upper half circle, x -110 to
    // 90, which is 200 wide.
    const Case casi[] = {
        {"as read", [] {}, QRectF(0, 0, 100, 100)},
        {"moved", [&] { a->Move(10, 20); }, QRectF(10, 20, 100, 100)},
        {"mirrored across Y", [&] { a->Scale(-1, 1); }, QRectF(-110, 20, 100, 100)},
        {"from 0 again", [&] { a->SetProperty(QStringLiteral("M_StartAngle"), 0.0); },
         QRectF(-110, 20, 200, 100)},
    };
    for (const Case& c : casi) {
        c.fai();
        const auto e = a->Extents();
        ASSERT_TRUE(e) << c.cosa;
        EXPECT_NEAR(e->left(), c.atteso.left(), 1e-9) << c.cosa;
        EXPECT_NEAR(e->top(), c.atteso.top(), 1e-9) << c.cosa;
        EXPECT_NEAR(e->right(), c.atteso.right(), 1e-9) << c.cosa;
        EXPECT_NEAR(e->bottom(), c.atteso.bottom(), 1e-9) << c.cosa;
    }
    // Saved, it comes back as it is, and its DXF opens in the other reader.
    const QString tcw = dir.filePath(QStringLiteral("arco.tcw")),
                  dxf = dir.filePath(QStringLiteral("arco2.dxf"));
    ASSERT_TRUE((*letto)->SaveAs(tcw));
    ASSERT_TRUE((*letto)->SaveAs(dxf));
    EXPECT_EQ(test::AuditEzdxf({dxf}), QString());
    const auto nativo = app.Drawings().Open(tcw);
    ASSERT_TRUE(nativo) << nativo.error().toStdString();
    const CadGraphic* b = (*nativo)->Graphics().items().front().get();
    EXPECT_EQ(b->Kind(), CadGraphicKind::Arc);
    // All properties must match those of the changed arc, so its new angles are stored and not the
    // ones first read.
    EXPECT_EQ(b->Properties(), a->Properties());
}

TEST(CadFiles, AHiddenLayerStaysHiddenWhateverItsColour) {
    QTemporaryDir dir;
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    // DXF marks a layer as off by a negative colour number. 0 has no negative, -5 is negative
    // already, and 256 lies outside the layer colours 1 to 255, so these need a valid colour
    // before the sign can mean anything. For 3 the colour itself must survive as well.
    for (const int colore : {0, 256, -5, 3}) {
        CadLayer* l = d->Layers().Add(QStringLiteral("L%1").arg(colore));
        l->colour = colore;
        l->SetVisible(false);
        l->AddLine({0, 0}, {10, 0});
    }
    const QString path = dir.filePath(QStringLiteral("colori.dxf"));
    ASSERT_TRUE(d->SaveAs(path));
    EXPECT_EQ(test::AuditEzdxf({path}), QString());
    const auto letto = app.Drawings().Open(path);
    ASSERT_TRUE(letto);
    for (const char* nome : {"L0", "L256", "L-5", "L3"}) {
        const auto l = (*letto)->Layers().Item(QLatin1String(nome));
        ASSERT_TRUE(l) << nome;
        EXPECT_FALSE((*l)->Visible()) << nome;
    }
    EXPECT_EQ((*(*letto)->Layers().Item(QStringLiteral("L3")))->colour, 3);
}

TEST(CadFiles, ADimensionInsideABlockOpensInTheOtherReader) {
    QTemporaryDir dir;
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    CadBlockDef* b = *d->Blocks().AddEmpty(QStringLiteral("QUOTATO"), {0, 0});
    b->Graphics().AddLine(0, 0, 500, 0);
    CadGraphic* q = *b->Graphics().Add(QStringLiteral("TCW25DimLin"));
    StileQuota(*q, 40);
    // The measured points are x 0 and 500 on the line itself, and the dimension's line is 100
    // below it.
    for (const auto& [x, y, fl] : {std::tuple{500.0, 0.0, F},
                                   {0.0, 0.0, M},
                                   {500.0, 0.0, M},
                                   {500.0, -100.0, L},
                                   {500.0, 0.0, E},
                                   {500.0, 0.0, F}})
        q->AddVertex(x, y, 0, fl);
    ASSERT_TRUE(d->Graphics().InsertBlock(QStringLiteral("QUOTATO"), 0, 0, 0));
    const QString path = dir.filePath(QStringLiteral("quotato.dxf"));
    ASSERT_TRUE(d->SaveAs(path));
    EXPECT_EQ(test::AuditEzdxf({path}), QString());
    // It names a block of its own geometry, as one in the model does.
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().split('\n');
    QByteArray blocco;
    // Lines alternate between code and value, hence the steps of 2. From each DIMENSION the inner
    // loop runs to the next code 0, where the next record starts, and picks code 2, the name of
    // the block with the dimension's geometry.
    for (qsizetype i = 0; i + 1 < righe.size(); i += 2)
        if (righe[i].trimmed() == "0" && righe[i + 1].trimmed() == "DIMENSION")
            for (qsizetype j = i + 2; j + 1 < righe.size() && righe[j].trimmed() != "0"; j += 2)
                if (righe[j].trimmed() == "2") blocco = righe[j + 1].trimmed();
    EXPECT_EQ(blocco, QByteArray("*D1"));
}

namespace {

// The group pairs of a DXF file, in order.
std::vector<std::pair<int, QByteArray>> Coppie(const QString& path) {
    const QList<QByteArray> righe = zantest::readAll(path).split('\n');
    std::vector<std::pair<int, QByteArray>> c;
    // The piece after the last line break has no partner and is left out.
    for (qsizetype i = 0; i + 1 < righe.size(); i += 2)
        c.emplace_back(righe[i].trimmed().toInt(), righe[i + 1].trimmed());
    return c;
}

// The values of one record (from its "0" pair to the next), by group code; a code met twice keeps its first.
std::map<int, QByteArray> Record(const std::vector<std::pair<int, QByteArray>>& c, size_t i) {
    std::map<int, QByteArray> r;
    for (size_t j = i + 1; j < c.size() && c[j].first != 0; ++j)
        r.emplace(c[j].first, c[j].second);
    return r;
}

} // namespace

// A reader that builds each dimension from its points and the drawing's
// dimension variables, instead of drawing its block, finds the style's values
// in the header too and the text point at the middle of the block's measure.
TEST(CadFiles, ADimensionRebuiltByAReaderMatchesItsBlock) {
    QTemporaryDir dir;
    CadApplication app;
    CadDoc* d = app.Drawings().Add();
    Disegna(*d);
    const QString path = dir.filePath(QStringLiteral("quote.dxf"));
    ASSERT_TRUE(d->SaveAs(path));
    const auto c = Coppie(path);

    std::map<QByteArray, QByteArray> header;
    // The header is the first section, so the first ENDSEC ends the search. A variable's name has
    // code 9 and its value is the pair after it; for a point this takes the first coordinate
    // alone.
    for (size_t i = 0; i + 1 < c.size() && c[i] != std::pair{0, QByteArray("ENDSEC")}; ++i)
        if (c[i].first == 9) header[c[i].second] = c[i + 1].second;
    std::map<int, QByteArray> stile;
    std::map<QByteArray, std::pair<double, double>> testoBlocco; // block name -> its text's point
    std::map<QByteArray, double> altezzaBlocco;
    std::vector<std::map<int, QByteArray>> quote;
    QByteArray blocco;
    for (size_t i = 0; i < c.size(); ++i) {
        if (c[i].first != 0) continue;
        const auto r = Record(c, i);
        if (c[i].second == "DIMSTYLE" && r.count(100)) stile = r;
        // Remembers which block the following records belong to, until ENDBLK. A TEXT inside a
        // block named *D and a number is a dimension's measure; texts elsewhere are passed over.
        if (c[i].second == "BLOCK") blocco = r.count(2) ? r.at(2) : QByteArray();
        if (c[i].second == "ENDBLK") blocco.clear();
        if (c[i].second == "TEXT" && blocco.startsWith("*D")) {
            testoBlocco[blocco] = {r.at(10).toDouble(), r.at(20).toDouble()};
            altezzaBlocco[blocco] = r.at(40).toDouble();
        }
        if (c[i].second == "DIMENSION") quote.push_back(r);
    }

    // Header variable, style record code, value (the fixture's dimensions: text 48, arrows 16, gap 5).
    for (const auto& [nome, codice, valore] : {std::tuple{"$DIMTXT", 140, 48.0},
                                               {"$DIMASZ", 41, 16.0},
                                               {"$DIMGAP", 147, 5.0},
                                               {"$DIMSCALE", 40, 1.0},
                                               {"$DIMTAD", 77, 1.0}}) {
        ASSERT_TRUE(header.count(nome)) << nome;
        EXPECT_DOUBLE_EQ(header[nome].toDouble(), valore) << nome;
        ASSERT_TRUE(stile.count(codice)) << nome;
        EXPECT_DOUBLE_EQ(stile[codice].toDouble(), valore) << nome;
    }
    EXPECT_EQ(header["$DIMSTYLE"], "Standard");
    EXPECT_EQ(header["$DIMTXSTY"], "Standard");
    EXPECT_EQ(header["$ACADVER"], "AC1015");

    // The horizontal dimension's text stands above its line, the vertical one's left of it.
    ASSERT_EQ(quote.size(), 2u);
    for (const auto& q : quote) {
        // Code 2 names the dimension's block and is the key that pairs it with the text point
        // collected above.
        const QByteArray b = q.at(2);
        ASSERT_TRUE(testoBlocco.count(b)) << b.constData();
        const auto [tx, ty] = testoBlocco[b];
        const double h = altezzaBlocco[b];
        const bool verticale = q.at(50).toDouble() == 90;
        EXPECT_EQ(h, 48);
        // The block's text is placed by the bottom middle of its letters, and the dimension's text
        // point is the centre, half a height further from the line: 48 / 2 = 24. For a vertical
        // text, "up" points to the left, so x gets smaller and y stays.
        EXPECT_DOUBLE_EQ(q.at(11).toDouble(), verticale ? tx - h / 2 : tx) << b.constData();
        EXPECT_DOUBLE_EQ(q.at(21).toDouble(), verticale ? ty : ty + h / 2) << b.constData();
        // A point on the dimension's line; the coordinate across the line is the one that counts.
        // The vertical line at x 2100 has its text point at 2100 - 5 = 2095 and its text centre at
        // 2095 - 24 = 2071.
        const double linea = verticale ? q.at(10).toDouble() : q.at(20).toDouble();
        EXPECT_DOUBLE_EQ(verticale ? linea - tx : ty - linea, 5.0) << "the gap, " << b.constData();
    }
    EXPECT_EQ(test::AuditEzdxf({path}), QString());
}
