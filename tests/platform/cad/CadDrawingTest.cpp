/*
 * Builds small drawings in memory and checks them at three stages: the entities, layers, blocks
 * and groups a CadDrawing holds, the picture the renderer paints, and the DXF file the writer
 * leaves on disk. Pictures are judged by counting dark pixels, mostly as ratios between sizes, so
 * that small differences in drawing do not matter. DXF files are read back into counts per layer
 * and kind and also go through a second reader. The last tests make the writer fail and look at
 * what remains in the folder.
 */
#include "platform/cad/CadDrawing.h"
#include "platform/cad/CadDxf.h"
#include "platform/cad/CadRenderer.h"
#include "tests/platform/cad/DxfLettura.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>
#include <csignal>
#include <gtest/gtest.h>
#include <limits>
#include <sys/resource.h>

using namespace zan;

namespace {

// A 100 x 20 block whose outline starts at (0, 0).
CadBlock Blocco() {
    CadBlock b;
    b.nome = QStringLiteral("B");
    CadEntity e;
    e.tipo = CadKind::Polyline;
    // Closed, so the side from (0, 20) back to (0, 0) needs no fifth point.
    e.chiusa = true;
    e.punti = {{0, 0}, {100, 0}, {100, 20}, {0, 20}};
    b.entita.push_back(e);
    return b;
}

// The kind is not set: a new CadEntity is a line by default. An empty layer is left for Add to
// replace with "int".
CadEntity Linea(double x1, double y1, double x2, double y2, const QString& layer) {
    CadEntity e;
    e.a = {x1, y1};
    e.b = {x2, y2};
    e.layer = layer;
    return e;
}

// Dark means a grey below 128 of 255, so the pale edge pixels of smoothed lines are not counted.
int PixelScuri(const QImage& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128) ++n;
    return n;
}

} // namespace

TEST(CadDrawing, ALayerIsMadeOnceAndAnEmptyNameIsInt) {
    CadDrawing d;
    const int a = d.Layer(QStringLiteral("SERRANDE"));
    EXPECT_EQ(d.Layer(QStringLiteral("SERRANDE")), a);
    const int i = d.Layer(QString());
    EXPECT_EQ(d.Layers()[size_t(i)], QStringLiteral("int"));
    EXPECT_EQ(d.Layer(QStringLiteral("int")), i);
    d.Add(Linea(0, 0, 1, 1, QString()));
    EXPECT_EQ(d.Entities()[0].layer, QStringLiteral("int"));
    d.Add(Linea(0, 0, 1, 1, QStringLiteral("QUOTE")));
    // Layer "0" is there from the start. Two names come from Layer and one from Add; asking again
    // for a known name, or for the empty one, adds nothing.
    EXPECT_EQ(d.Layers().size(), 4u) << "0, SERRANDE, int, QUOTE";
}

TEST(CadDrawing, ABlockIsPlacedByItsAlignmentAndScaledToTheAskedSize) {
    struct Case {
        CadAllineamentoH h;
        CadAllineamentoV v;
        double w, hh; // asked size, -1 none
        // Y grows upwards in the drawing, so the rectangle's top() is its lowest y.
        QRectF atteso;
    };
    // The point (500, 300) is the block's corner or centre named by the alignment. Right puts the
    // left edge at 500 - 100 = 400, centre gives 450 and 290, and top gives 300 - 20 = 280.
    // Scaling comes before placing: at 300 x 10, right and top give 500 - 300 = 200 and 300 - 10 =
    // 290. In the last case a width of 0 turns off the whole scaling, the height of 10 included.
    const Case casi[] = {
        {CadAllineamentoH::Sinistra, CadAllineamentoV::Basso, -1, -1, QRectF(500, 300, 100, 20)},
        {CadAllineamentoH::Destra, CadAllineamentoV::Basso, -1, -1, QRectF(400, 300, 100, 20)},
        {CadAllineamentoH::Centro, CadAllineamentoV::Centro, -1, -1, QRectF(450, 290, 100, 20)},
        {CadAllineamentoH::Sinistra, CadAllineamentoV::Alto, -1, -1, QRectF(500, 280, 100, 20)},
        {CadAllineamentoH::Sinistra, CadAllineamentoV::Basso, 300, 10, QRectF(500, 300, 300, 10)},
        {CadAllineamentoH::Destra, CadAllineamentoV::Alto, 300, 10, QRectF(200, 290, 300, 10)},
        {CadAllineamentoH::Sinistra, CadAllineamentoV::Basso, 0, 10, QRectF(500, 300, 100, 20)},
    };
    for (const Case& c : casi) {
        CadDrawing d;
        d.DefineBlock(Blocco());
        const auto r =
            d.InsertBlock(QStringLiteral("B"), 500, 300, c.h, c.v, QStringLiteral("SERRANDE"), c.w, c.hh);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, c.atteso) << int(c.h) << " " << int(c.v) << " " << c.w;
        ASSERT_EQ(d.Entities().size(), 1u);
        // Measured again from the stored insertion, so that the returned rectangle and what is
        // really drawn cannot drift apart.
        const auto ext = d.EntityExtents(d.Entities()[0]);
        ASSERT_TRUE(ext);
        EXPECT_NEAR(ext->left(), c.atteso.left(), 1e-9);
        EXPECT_NEAR(ext->top(), c.atteso.top(), 1e-9);
        EXPECT_NEAR(ext->width(), c.atteso.width(), 1e-9);
    }
}

TEST(CadDrawing, AMissingOrEmptyBlockInsertsNothing) {
    CadDrawing d;
    EXPECT_FALSE(
        d.InsertBlock(QStringLiteral("B"), 0, 0, CadAllineamentoH::Sinistra, CadAllineamentoV::Basso, {}));
    // A block that is defined but has no entities is refused like an unknown one, and no insertion
    // stays behind.
    d.DefineBlock(CadBlock{QStringLiteral("vuoto"), {}});
    EXPECT_FALSE(d.InsertBlock(QStringLiteral("vuoto"), 0, 0, CadAllineamentoH::Sinistra,
                               CadAllineamentoV::Basso, {}));
    EXPECT_TRUE(d.Entities().empty());
}

TEST(CadDrawing, GroupsHoldTheirEntitiesAndIgnoreUnknownIndices) {
    CadDrawing d;
    const int g = d.NewGroup();
    const int e = d.Add(Linea(0, 0, 10, 0, {}));
    d.AddToGroup(g, e);
    // Entity 7 and, below, group 5 do not exist; both calls must leave the one group as it was.
    d.AddToGroup(g, 7);
    d.AddToGroup(5, e);
    ASSERT_EQ(d.Groups().size(), 1u);
    EXPECT_EQ(d.Groups()[0], std::vector<int>{e});
}

TEST(CadRenderer, DrawsAPictureAndRefusesAnEmptyDrawing) {
    QTemporaryDir dir;
    CadDrawing vuoto;
    EXPECT_FALSE(SaveCadPng(vuoto, dir.filePath(QStringLiteral("vuoto.png")), QSize(200, 100)));

    CadDrawing d;
    d.DefineBlock(Blocco());
    d.Add(Linea(0, 0, 1000, 0, {}));
    CadEntity tratt = Linea(0, 500, 1000, 500, {});
    tratt.stileLinea = QStringLiteral("DASHED");
    d.Add(tratt);
    CadEntity h;
    h.tipo = CadKind::Hatch;
    h.pattern = QStringLiteral("ANSI31");
    h.punti = {{100, 100}, {400, 100}, {400, 400}, {100, 400}};
    d.Add(h);
    d.InsertBlock(QStringLiteral("B"), 600, 100, CadAllineamentoH::Sinistra, CadAllineamentoV::Basso, {});
    const QString png = dir.filePath(QStringLiteral("d.png"));
    ASSERT_TRUE(SaveCadPng(d, png, QSize(400, 200)));
    QImage img(png);
    ASSERT_FALSE(img.isNull());
    EXPECT_EQ(img.size(), QSize(400, 200));
    EXPECT_GT(PixelScuri(img), 400);
    // The hatched square (x 100 to 400, y 100 to 400) lands at about x 122
    // to 180, y 114 to 172 of the picture and is filled.
    EXPECT_GT(PixelScuri(img.copy(125, 118, 50, 50)), 50);
}

// A text grows and shrinks with the lines: drawn at 4 times the scale it
// covers about 16 times the pixels, at a quarter about a sixteenth.
TEST(CadRenderer, ATextFollowsTheDrawingsScale) {
    // The two lines pin the drawing's extents to 4000 x 2000, the same 2:1 shape as each picture,
    // so the scale follows the picture's width alone. The text, 200 high, is then about 20 pixels
    // high in the smallest picture.
    CadDrawing d;
    d.Add(Linea(0, 0, 4000, 0, {}));
    d.Add(Linea(0, 2000, 4000, 2000, {}));
    CadEntity t;
    t.tipo = CadKind::Text;
    t.a = {500, 900};
    t.testo = QStringLiteral("Cliente Offerta");
    t.altezzaTesto = 200;
    d.Add(t);
    const auto testo = [&](QSize size) {
        QImage img(size, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        EXPECT_TRUE(RenderCad(d, p, QRectF(QPointF(0, 0), size)));
        p.end();
        // The text's band, between the two lines.
        return PixelScuri(img.copy(0, size.height() / 8, size.width(), size.height() * 3 / 4));
    };
    // Each size is 4 times the one before, so the text's area should grow about 16 times. Asking
    // for 8 leaves room for thin strokes that fall below the dark threshold in the small picture,
    // yet a text of fixed size would fail.
    const int piccolo = testo(QSize(400, 200)), medio = testo(QSize(1600, 800)),
              grande = testo(QSize(6400, 3200));
    ASSERT_GT(piccolo, 0);
    EXPECT_GT(medio, 8 * piccolo);
    EXPECT_GT(grande, 8 * medio);
}

// A dimension's figure stands at the dimension's text height, so it grows
// with the drawing as its lines do (printed at a printer's resolution it
// would otherwise shrink to nothing); a vertical one reads along its line.
TEST(CadRenderer, ADimensionFigureFollowsTheDrawingsScale) {
    for (const bool verticale : {false, true}) {
        SCOPED_TRACE(verticale);
        CadDrawing d;
        d.Add(Linea(0, 0, 4000, 0, {}));
        d.Add(Linea(0, 2000, 4000, 2000, {}));
        CadEntity q;
        q.tipo = CadKind::Dimension;
        q.verticale = verticale;
        q.a = {1000, 500};
        q.b = verticale ? CadPoint{1000, 1500} : CadPoint{3000, 500};
        // The third point gives the place of the dimension's line: y 1000 for the horizontal one,
        // x 2000 for the vertical one. The point (2000, 1000) serves both.
        q.c = verticale ? CadPoint{2000, 1000} : CadPoint{2000, 1000};
        q.altezzaTesto = 200;
        d.Add(q);
        const auto scuri = [&](QSize size) {
            QImage img(size, QImage::Format_RGB32);
            img.fill(Qt::white);
            QPainter p(&img);
            EXPECT_TRUE(RenderCad(d, p, QRectF(QPointF(0, 0), size)));
            p.end();
            return PixelScuri(img);
        };
        // The width grows from 400 to 3200, 8 times. If the figure kept its size, the count would
        // grow about 8 times at most, with the lines; the 16 asked below needs the figure to grow
        // too.
        const int piccolo = scuri(QSize(400, 200)), grande = scuri(QSize(3200, 1600));
        ASSERT_GT(piccolo, 0);
        // Lines grow 8 times, the figure's area 64 times.
        EXPECT_GT(grande, 16 * piccolo);
    }
}

TEST(CadDxf, WhatIsWrittenReadsBackPerLayerAndKind) {
    QTemporaryDir dir;
    CadDrawing d;
    d.DefineBlock(Blocco());
    d.Add(Linea(0, 0, 1000, 0, QStringLiteral("SERRANDE")));
    d.Add(Linea(0, 0, 0, 800, QStringLiteral("SERRANDE")));
    CadEntity q;
    q.tipo = CadKind::Dimension;
    q.a = {0, 0};
    q.b = {1000, 0};
    q.c = {0, -100};
    q.layer = QStringLiteral("QUOTE");
    d.Add(q);
    CadEntity h;
    h.tipo = CadKind::Hatch;
    h.pattern = QStringLiteral("ANSI31");
    h.scalaPattern = 150;
    h.punti = {{100, 100}, {400, 100}, {400, 400}, {100, 400}};
    h.layer = QStringLiteral("BACINELLE");
    d.Add(h);
    CadEntity t;
    t.tipo = CadKind::Text;
    t.a = {0, 900};
    t.b = {300, 950};
    t.testo = QStringLiteral("Sezione 1");
    // No layer is set, so this text is counted under "int" below.
    d.Add(t);
    d.InsertBlock(QStringLiteral("B"), 600, 100, CadAllineamentoH::Sinistra, CadAllineamentoV::Basso,
                  QStringLiteral("0"));
    const QString path = dir.filePath(QStringLiteral("d.dxf"));
    QString err;
    ASSERT_TRUE(WriteDxf(d, path, &err)) << err.toStdString();

    test::ConteggioDxf c;
    ASSERT_TRUE(test::LeggiDxf(path, c));
    EXPECT_EQ(test::AuditEzdxf({path}), QString());
    EXPECT_EQ(c.perLayer["SERRANDE"], 2);
    // The extra parentheses keep the macro from splitting its argument at the comma inside the
    // braces.
    EXPECT_EQ((c.perTipo[{"SERRANDE", "LINE"}]), 2);
    EXPECT_EQ((c.perTipo[{"QUOTE", "DIMENSION"}]), 1);
    EXPECT_EQ((c.perTipo[{"BACINELLE", "HATCH"}]), 1);
    EXPECT_EQ((c.perTipo[{"int", "TEXT"}]), 1);
    EXPECT_EQ((c.perTipo[{"0", "INSERT"}]), 1);
    EXPECT_EQ(c.inserimenti["B"], 1);
    EXPECT_EQ(c.nelBlocco["B"], 1);
    EXPECT_EQ(c.testi, std::vector<std::string>{"Sezione 1"});
    for (const char* l : {"0", "SERRANDE", "QUOTE", "BACINELLE", "int"})
        EXPECT_NE(std::find(c.layers.begin(), c.layers.end(), l), c.layers.end()) << l;
}

TEST(CadDxf, ATextKeepsToOneLineAndEscapesWhatIsNotAscii) {
    QTemporaryDir dir;
    CadDrawing d;
    CadEntity t;
    t.tipo = CadKind::Text;
    t.a = {0, 0};
    t.b = {300, 50};
    // DXF is read as pairs of lines, a code and its value. A raw line break in the text would
    // shift the pairs, and "0 EOF" would land on a line of its own. Each break character becomes
    // one space, so the \r\n gives the two spaces expected below.
    t.testo = QStringLiteral("Umidit\u00E0\nx\r\n0 EOF");
    t.layer = QStringLiteral("QUOTE");
    d.Add(t);
    d.Add(Linea(0, 0, 10, 0, QStringLiteral("QUOTE")));
    const QString path = dir.filePath(QStringLiteral("t.dxf"));
    ASSERT_TRUE(WriteDxf(d, path));
    test::ConteggioDxf c;
    ASSERT_TRUE(test::LeggiDxf(path, c));
    EXPECT_EQ(test::AuditEzdxf({path}), QString());
    EXPECT_EQ(c.testi, std::vector<std::string>{"Umidit\\U+00E0 x  0 EOF"});
    EXPECT_EQ(c.perLayer["QUOTE"], 2) << "the line after the text is read too";
}

// A text's first parameter is its height (the drain-pan outlet text asks
// 30 mm in a box over 100 mm high); without one its box gives the height.
TEST(CadDxf, ATextTakesItsHeightFromItsFirstParameter) {
    QTemporaryDir dir;
    CadDrawing d;
    CadEntity t;
    t.tipo = CadKind::Text;
    t.a = {0, 0};
    // The box is 200 high and the expected height is 160, so a text takes 0.8 of its box when it
    // has no height of its own.
    t.b = {300, 200};
    t.testo = QStringLiteral("a");
    d.Add(t);
    // The same entity is added again with a height; the first one must keep its 160, so the
    // drawing may not share it.
    t.parametro1 = 30;
    d.Add(t);
    const QString path = dir.filePath(QStringLiteral("h.dxf"));
    ASSERT_TRUE(WriteDxf(d, path));
    test::ConteggioDxf c;
    ASSERT_TRUE(test::LeggiDxf(path, c));
    EXPECT_EQ(test::AuditEzdxf({path}), QString());
    EXPECT_EQ(c.altezzeTesti, (std::vector<double>{160, 30}));
}

TEST(CadDxf, ACoordinateThatIsNotFiniteWritesNoFile) {
    QTemporaryDir dir;
    CadDrawing d;
    d.Add(Linea(0, 0, std::numeric_limits<double>::quiet_NaN(), 0, {}));
    const QString path = dir.filePath(QStringLiteral("d.dxf"));
    QString err;
    EXPECT_FALSE(WriteDxf(d, path, &err));
    EXPECT_FALSE(err.isEmpty());
    EXPECT_FALSE(QFile::exists(path));
    // The folder must be empty: neither the target nor a half-written helper file may remain.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 0) << "no temporary file left";
}

TEST(CadDxf, AFolderThatCannotBeWrittenIsAFailure) {
    CadDrawing d;
    d.Add(Linea(0, 0, 1, 0, {}));
    QString err;
    EXPECT_FALSE(WriteDxf(d, QStringLiteral("/nonexistent-folder/d.dxf"), &err));
    EXPECT_FALSE(err.isEmpty());
}

TEST(CadDxf, AWriteCutShortLeavesTheOldFileInPlace) {
    QTemporaryDir dir;
    CadDrawing d;
    // Enough to pass the limit of 64 * 1024 = 65536 bytes: even at 40 bytes a line entity, 2000 of
    // them take 80000. With fewer, the write could succeed and the test would show nothing.
    for (int i = 0; i < 2000; ++i)
        d.Add(Linea(0, i, 1000, i, {}));
    const QString path = dir.filePath(QStringLiteral("d.dxf"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("previous");
    }
    // A full disk, as a limit on the size of a file this process may write.
    const auto vecchio = std::signal(SIGXFSZ, SIG_IGN);
    // With SIGXFSZ ignored, a write beyond the limit returns an error; by default the signal would
    // end the whole test process.
    rlimit prima{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &prima), 0);
    rlimit poco = prima;
    // The soft limit alone is lowered. An ordinary process cannot raise its hard limit again, so
    // lowering that would bind the tests that follow.
    poco.rlim_cur = 64 * 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &poco), 0);
    QString err;
    const bool scritto = WriteDxf(d, path, &err);
    // Restored before anything is checked, since the limit holds for each file the process writes,
    // a test report included.
    setrlimit(RLIMIT_FSIZE, &prima);
    std::signal(SIGXFSZ, vecchio);
    EXPECT_FALSE(scritto);
    EXPECT_FALSE(err.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("previous"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1) << "no temporary file left";
}
