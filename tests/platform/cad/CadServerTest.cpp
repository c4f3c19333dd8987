// The drawing server's calls: results and errors, geometry, selection,
// blocks and views.
#include "platform/cad/CadServer.h"
#include "platform/cad/CadKeys.h"
#include "tests/platform/cad/DxfLettura.h"

#include <QTemporaryDir>
#include <cmath>
#include <gtest/gtest.h>

using namespace zan;

namespace {

// The assertion comes first because the result is dereferenced right after it; on a failed call
// the error text is printed instead. ASSERT_TRUE returns only from this helper, so the calling
// test goes on with its next check. Drawing Y grows upwards, so the rectangle's top() holds its
// lowest Y.
void ExpectRect(const CadResult<QRectF>& r, QRectF atteso, const char* cosa) {
    ASSERT_TRUE(r) << cosa << ": " << r.error().toStdString();
    EXPECT_NEAR(r->left(), atteso.left(), 1e-9) << cosa;
    EXPECT_NEAR(r->top(), atteso.top(), 1e-9) << cosa;
    EXPECT_NEAR(r->width(), atteso.width(), 1e-9) << cosa;
    EXPECT_NEAR(r->height(), atteso.height(), 1e-9) << cosa;
}

// A drawing with a block "B": a 100 x 20 outline whose base point is its
// lower-left corner (10, 10).
struct Fixture {
    // Must be declared before d: members are initialised in declaration order, and d's initialiser
    // already calls app.Drawings(). The plain pointer d is meant to be used only while app lives.
    CadApplication app;
    CadDoc* d = app.Drawings().Add(QStringLiteral("prova"));

    Fixture() {
        d->Layers().Add(QStringLiteral("PROFILI"));
        // The outline is drawn inside a group because a block is made from a group's members; a
        // single line is refused as a source.
        CadGraphic* g = *d->Graphics().Add();
        g->Graphics().AddRectangle({10, 10}, {110, 30});
        // A non-fatal check, since googletest's ASSERT macros return from the function and cannot
        // be used in a constructor.
        EXPECT_TRUE(d->Blocks().Add(QStringLiteral("B"), g, {10, 10}));
        // Removing the source group leaves the drawing with no graphics, so the tests can count
        // from 0 and compare the drawing's extents with those of what they add. The block must
        // keep its contents without the group.
        g->Remove();
    }
};

// Stands in for a window: a fixed 200 x 100 pixel surface that counts how often it is asked to
// repaint.
class Target : public CadViewTarget {
public:
    QSize size{200, 100};
    int repaints = 0;
    QSize DeviceSize() const override { return size; }
    void Repaint() override { ++repaints; }
};

} // namespace

// Runs the refused calls on one drawing, then checks that each left an error text and that the
// drawing still holds only what was put there on purpose.
TEST(CadServer, AFailingCallReturnsAnErrorTextAndChangesNothing) {
    Fixture f;
    CadDoc& d = *f.d;
    CadGraphic* line = d.Graphics().AddLine(0, 0, 10, 0);
    struct Case {
        const char* cosa;
        QString errore;
    };
    // The initialisers run from top to bottom while the array is built, so the calls have been
    // made before the first check. The row for a name in use asks for "b" while the block is "B",
    // which shows that block names clash regardless of case. Its group is added on the spot and
    // stays in the drawing.
    const Case casi[] = {
        {"layer by a missing name", d.Layers().Item(QStringLiteral("NESSUNO")).error()},
        {"layer by index", d.Layers().Item(9).error()},
        {"block by a missing name", d.Blocks().Item(QStringLiteral("X")).error()},
        {"insert of a missing block", d.Graphics().InsertBlock(QStringLiteral("X"), 0, 0, 0).error()},
        {"insert scaled by 0", d.Graphics().InsertBlock(QStringLiteral("B"), 0, 0, 0, 0, 1).error()},
        {"graphic by index", d.Graphics().Item(5).error()},
        {"remove by index", d.Graphics().Remove(-1).error()},
        {"kind key", d.Graphics().Add(QStringLiteral("TCW99Spline")).error()},
        {"graphic property", line->Property(QStringLiteral("$DIMTXT")).error()},
        {"put on a missing layer", line->SetLayer(QStringLiteral("NESSUNO")).error()},
        {"explode a line", line->Explode().error()},
        {"block from a line", d.Blocks().Add(QStringLiteral("C"), line, {}).error()},
        {"block name in use", d.Blocks().Add(QStringLiteral("b"), *d.Graphics().Add(), {}).error()},
        {"group of nothing", d.Selection().MakeGroup(QStringLiteral("g")).error()},
        {"selection extents", d.Selection().Extents().error()},
        {"drawing property", d.Property(QStringLiteral("Colore")).error()},
        {"file version", d.SetProperty(QStringLiteral("AutoCADVersion"), QStringLiteral("AC1018")).error()},
        {"tile mode", d.SetProperty(QStringLiteral("TileMode"), std::int16_t(3)).error()},
        {"application property", f.app.Property(QStringLiteral("Zoom")).error()},
        {"paper colour", f.app.SetProperty(QStringLiteral("PaperColor"), QStringLiteral("rosso")).error()},
        {"save dialog without a runner",
         f.app.SaveFileDialog(QStringLiteral("a"), QStringLiteral("*.dxf")).error()},
        {"drawing by index", f.app.Drawings().Item(3).error()},
        {"drawing by path", f.app.Drawings().Item(QStringLiteral("/tmp/none.dxf")).error()},
        {"open a missing file", f.app.Drawings().Open(QStringLiteral("/nonexistent/a.dxf")).error()},
        {"view on nothing", d.Views().Add(nullptr).error()},
        {"save as another format", d.SaveAs(QStringLiteral("/tmp/a.pdf")).error()},
    };
    for (const Case& c : casi)
        EXPECT_FALSE(c.errore.isEmpty()) << c.cosa;
    // The indexes 0 and 2 are row positions in the table: the missing layer and the missing block.
    // A row put in ahead of them shifts both checks.
    EXPECT_TRUE(casi[0].errore.contains(QStringLiteral("NESSUNO")));
    EXPECT_TRUE(casi[2].errore.contains(QStringLiteral("\"X\"")));
    // Nothing was added by the failing calls: the line and the empty group of the block-name case.
    EXPECT_EQ(d.Graphics().Count(), 2);
    // The refused SetLayer must leave the line on the layer it had.
    EXPECT_EQ(line->Layer(), QStringLiteral("0"));
    // Only the fixture's "B": neither "C" nor the second "b" was made.
    EXPECT_EQ(d.Blocks().Count(), 1);
    // Opening the missing file must not leave a half-made drawing in the list.
    EXPECT_EQ(f.app.Drawings().Count(), 1);
}

TEST(CadServer, NamesAndKeysAreAcceptedAsTheCallersSpellThem) {
    Fixture f;
    CadDoc& d = *f.d;
    EXPECT_TRUE(d.Layers().Item(QStringLiteral("profili")));
    // Adding a name that exists in another spelling hands back the same layer object, compared
    // here by address, instead of making a second one.
    EXPECT_EQ(d.Layers().Add(QStringLiteral("Profili")), *d.Layers().Item(QStringLiteral("PROFILI")));
    // An empty key is valid and makes a group, the same kind as Add() without an argument. Other
    // keys must be known ones; an unknown key gives an error.
    const std::pair<const char*, CadGraphicKind> chiavi[] = {
        {"", CadGraphicKind::Group},
        {"TCW25DimLin", CadGraphicKind::LinearDimension},
        {"TCW25DimLead", CadGraphicKind::LeaderDimension},
        {"TCW25DblLine", CadGraphicKind::DoubleLine}};
    for (const auto& [k, kind] : chiavi) {
        const auto g = d.Graphics().Add(QLatin1String(k));
        ASSERT_TRUE(g) << k;
        EXPECT_EQ((*g)->Kind(), kind) << k;
    }
    // The number behind the kind is checked, not only its name, so reordering the enumeration
    // breaks this test.
    EXPECT_EQ(int(d.Graphics().AddText(QStringLiteral("t"), {}, 10)->Kind()), 6);
    EXPECT_TRUE(d.SetProperty(QStringLiteral("AutoCADVersion"), QStringLiteral("AC1015")));
    EXPECT_EQ(std::get<QString>(*d.Property(QStringLiteral("AutoCADVersion"))), QStringLiteral("AC1015"));
    // The cast picks the 16-bit alternative of the value type. Reading it back with std::get of
    // the same type would throw if the property came back in another type.
    EXPECT_TRUE(d.SetProperty(QStringLiteral("TileMode"), std::int16_t(0)));
    EXPECT_EQ(std::get<std::int16_t>(*d.Property(QStringLiteral("TileMode"))), 0);
}

TEST(CadServer, ApplicationPropertiesOptionsVersionAndSaveRequest) {
    struct Case {
        const char* versione;
        int major;
    };
    // The major version is the number before the dot: "16.2" gives 16, "9" without a dot gives 9,
    // and an empty text gives 0 rather than an error.
    for (const Case& c : {Case{"25.0", 25}, Case{"16.2", 16}, Case{"9", 9}, Case{"", 0}})
        EXPECT_EQ(CadApplication(QLatin1String(c.versione)).MajorVersion(), c.major) << c.versione;

    CadApplication app;
    ASSERT_TRUE(app.SetProperty(QStringLiteral("PaperColor"), std::int32_t(0x102030)));
    // The highest of the three bytes is red: 0x102030 splits into red 0x10, green 0x20 and blue
    // 0x30, and reads back as the same number.
    EXPECT_EQ(app.PaperColour(), QColor(0x10, 0x20, 0x30));
    EXPECT_EQ(std::get<std::int32_t>(*app.Property(QStringLiteral("PaperColor"))), 0x102030);
    ASSERT_TRUE(app.SetProperty(QStringLiteral("$BACKGROUNDRENDER"), std::int16_t(1)));
    EXPECT_EQ(std::get<std::int16_t>(*app.Property(QStringLiteral("$BACKGROUNDRENDER"))), 1);

    app.SetOption(QStringLiteral("DXF_Export"), QStringLiteral("IsAcad2000"), QStringLiteral("1"));
    // Section and key are both found whatever their case; an option that was not set comes back as
    // no value.
    EXPECT_EQ(app.Option(QStringLiteral("dxf_export"), QStringLiteral("ISACAD2000")), QStringLiteral("1"));
    EXPECT_FALSE(app.Option(QStringLiteral("DXF_Export"), QStringLiteral("IsAcad14")));

    QString chiesto;
    // The hook takes the place of a real dialog. It joins its two arguments with a bar, so a
    // single comparison later proves that both arrived and in which order.
    app.SetSaveFileHook([&](const QString& nome, const QString& filtro) {
        chiesto = nome + QLatin1Char('|') + filtro;
        return QStringLiteral("/tmp/scelto.dxf");
    });
    EXPECT_EQ(*app.SaveFileDialog(QStringLiteral("unita"), QStringLiteral("DXF (*.dxf)")),
              QStringLiteral("/tmp/scelto.dxf"));
    EXPECT_EQ(chiesto, QStringLiteral("unita|DXF (*.dxf)"));
}

TEST(CadServer, ExtentsFollowAnInsertionAndAMoveAtOnce) {
    struct Case {
        double x, y, sx, sy, rot;
        QRectF atteso;
    };
    // The block's base point (10, 10) lands on the insertion point, so the outline covers 0 to 100
    // by 0 to 20 from there. Scales 2 and 3 make it 200 x 60. An X scale of -1 turns 0 to 100 into
    // -100 to 0, hence 900 to 1000. A quarter turn sends the corner (100, 20) to (-20, 100), so X
    // runs from -20 to 0 and Y from 0 to 100.
    const Case casi[] = {
        {1000, 500, 1, 1, 0, QRectF(1000, 500, 100, 20)},
        {1000, 500, 2, 3, 0, QRectF(1000, 500, 200, 60)},
        {1000, 500, -1, 1, 0, QRectF(900, 500, 100, 20)},
        {0, 0, 1, 1, M_PI / 2, QRectF(-20, 0, 20, 100)},
    };
    for (const Case& c : casi) {
        Fixture f;
        const auto g = f.d->Graphics().InsertBlock(QStringLiteral("B"), c.x, c.y, 0, c.sx, c.sy, 1, c.rot);
        ASSERT_TRUE(g);
        ExpectRect((*g)->Extents(), c.atteso, "inserted");
        (*g)->Move(5, -7);
        // Asked again straight after the move, with no update in between, so extents kept from
        // before the move would fail here.
        ExpectRect((*g)->Extents(), c.atteso.translated(5, -7), "moved");
        ExpectRect(f.d->Graphics().Extents(), c.atteso.translated(5, -7), "drawing");
    }
}

// Mirror left-right about the centre of a selection from X 100 to 300, as a
// 4 x 4 transformation: X 100 goes to 300 and 300 to 100.
TEST(CadServer, TransformationMirrorsScalesAndMovesEachKind) {
    // The shift sits in the fourth row, so points are multiplied as row vectors: new X = -X + 400.
    // X 150 therefore goes to 250.
    CadMatrix specchio = CadIdentity();
    specchio[0][0] = -1;
    specchio[3][0] = 400;
    // Doubles about the drawing's origin, not about the graphic. A circle centred at X 100 with
    // radius 10 moves to centre 200 and radius 20, so it spans 180 to 220.
    CadMatrix doppio = CadIdentity();
    doppio[0][0] = doppio[1][1] = 2;
    struct Case {
        const char* cosa;
        CadMatrix m;
        // Builds the graphic in the drawing it is given, which lets the table exist before any
        // fixture does; the loop then gives each row a drawing of its own.
        std::function<CadGraphic*(CadDoc&)> fai;
        QRectF atteso;
    };
    const Case casi[] = {
        {"line mirrored", specchio, [](CadDoc& d) { return d.Graphics().AddLine(100, 0, 300, 50); },
         QRectF(100, 0, 200, 50)},
        {"circle doubled", doppio,
         [](CadDoc& d) {
             return d.Graphics().AddCircle({100, 0}, {110, 0});
         },
         QRectF(180, -20, 40, 40)},
        {"insert mirrored", specchio,
         [](CadDoc& d) { return *d.Graphics().InsertBlock(QStringLiteral("B"), 100, 0, 0); },
         QRectF(200, 0, 100, 20)},
        {"insert doubled", doppio,
         [](CadDoc& d) { return *d.Graphics().InsertBlock(QStringLiteral("B"), 100, 0, 0); },
         QRectF(200, 0, 200, 40)},
        {"group mirrored", specchio,
         [](CadDoc& d) {
             CadGraphic* g = *d.Graphics().Add();
             g->Graphics().AddLine(100, 0, 150, 0);
             g->Graphics().AddLine(150, 0, 150, 10);
             return g;
         },
         QRectF(250, 0, 50, 10)},
    };
    for (const Case& c : casi) {
        Fixture f;
        CadGraphic* g = c.fai(*f.d);
        g->Transform(c.m);
        ExpectRect(g->Extents(), c.atteso, c.cosa);
    }
    // The mirrored line's ends swap sides; the mirrored insertion keeps its size, its Y scale negative.
    Fixture f;
    CadGraphic* l = f.d->Graphics().AddLine(100, 0, 300, 50);
    l->Transform(specchio);
    EXPECT_EQ(l->Vertices()[0].x, 300);
    EXPECT_EQ(l->Vertices()[1].x, 100);
    CadGraphic* ins = *f.d->Graphics().InsertBlock(QStringLiteral("B"), 100, 0, 0);
    ins->Transform(specchio);
    EXPECT_NEAR(std::abs(ins->sx), 1, 1e-12);
    // A product of -1 means that exactly one of the two scales is negative, which is what makes
    // the insertion a mirror image; a half turn would give +1.
    EXPECT_NEAR(ins->sx * ins->sy, -1, 1e-12);
    CadGraphic* t = f.d->Graphics().AddText(QStringLiteral("A"), {0, 0}, 40);
    t->Scale(0.5, 0.5);
    EXPECT_DOUBLE_EQ(t->height, 20);
}

TEST(CadServer, ExplodeAndCopyGiveIndependentGraphicsInPlace) {
    Fixture f;
    CadDoc& d = *f.d;
    // Takes index 0, so that the insertion stands at index 1 and its place can be told from the
    // start of the list.
    d.Graphics().AddLine(0, 0, 1, 0);
    CadGraphic* ins = *d.Graphics().InsertBlock(QStringLiteral("B"), 1000, 500, 0, 2, 1, 1, 0);
    ins->SetLayer(QStringLiteral("PROFILI"));
    // The insertion gives way to its parts, and the pointer ins is not used after this call. The
    // count of 2 further down is the line and the one rectangle.
    const auto parti = ins->Explode();
    ASSERT_TRUE(parti);
    ASSERT_EQ(parti->size(), 1u);
    const CadGraphic* p = (*parti)[0];
    EXPECT_EQ(p->Index(), 1) << "where the insertion stood";
    EXPECT_EQ(p->Layer(), QStringLiteral("PROFILI"))
        << "what the block drew on 0 takes the insertion's layer";
    // The insertion's scales, 2 across and 1 up, are worked into the part itself: 100 x 20 becomes
    // 200 x 20.
    ExpectRect(p->Extents(), QRectF(1000, 500, 200, 20), "exploded insertion");
    EXPECT_EQ(d.Graphics().Count(), 2);

    CadGraphic* g = *d.Graphics().Add();
    g->SetProperty(QStringLiteral("Info"), QStringLiteral("Gruppo"));
    g->Graphics().AddLine(0, 0, 10, 0)->SetProperty(QStringLiteral("IDSECTION"), std::int32_t(3));
    // A deep copy: the steps below move the copy and change a property on its inner line, then
    // check that the original group's position and its inner line's value 3 are untouched.
    CadGraphic* copia = g->Copy();
    copia->Move(100, 0);
    copia->Graphics().items()[0]->SetProperty(QStringLiteral("IDSECTION"), std::int32_t(4));
    ExpectRect(g->Extents(), QRectF(0, 0, 10, 0), "original");
    ExpectRect(copia->Extents(), QRectF(100, 0, 10, 0), "copy");
    EXPECT_EQ(std::get<std::int32_t>(*g->Graphics().items()[0]->Property(QStringLiteral("IDSECTION"))), 3);
    EXPECT_EQ(std::get<QString>(*copia->Property(QStringLiteral("info"))), QStringLiteral("Gruppo"));

    const auto membri = g->Explode();
    ASSERT_TRUE(membri);
    ASSERT_EQ(membri->size(), 1u);
    // The group stood at index 2, after the line and the exploded part, and its member takes that
    // place over.
    EXPECT_EQ((*membri)[0]->Index(), 2);
    EXPECT_EQ(d.Graphics().Count(), 4) << "line, exploded part, member, copy";
}

TEST(CadServer, SelectionMakesANamedGroupAndForgetsWhatIsRemoved) {
    Fixture f;
    CadDoc& d = *f.d;
    CadGraphic* a = d.Graphics().AddLine(0, 0, 100, 0);
    CadGraphic* b = d.Graphics().AddLine(0, 0, 0, 50);
    // Placed far from the other two, so that the selection's extents would reach X 600 if the
    // removed line still counted.
    CadGraphic* c = d.Graphics().AddLine(500, 500, 600, 500);
    d.Graphics().SelectAll();
    EXPECT_EQ(d.Selection().Count(), 3);
    c->Remove();
    EXPECT_EQ(d.Selection().Count(), 2) << "a removed graphic leaves the selection";
    ExpectRect(d.Selection().Extents(), QRectF(0, 0, 100, 50), "selection");
    const auto g = d.Selection().MakeGroup(QStringLiteral("dblline001000"));
    ASSERT_TRUE(g);
    // The group's name is kept in its text field.
    EXPECT_EQ((*g)->text, QStringLiteral("dblline001000"));
    EXPECT_EQ((*g)->Graphics().Count(), 2);
    EXPECT_EQ(d.Graphics().Count(), 1) << "the members moved into the group";
    EXPECT_EQ(d.Selection().Count(), 0);
    // Both sides of the selection are cleared: the drawing's list and the flag on the graphic. The
    // pointers a and b stay valid, since the lines themselves move into the group.
    EXPECT_FALSE(a->Selected());
    EXPECT_EQ(b->Doc(), &d);

    // A block made of the group, drawn about a base point, placed elsewhere.
    const auto blk = d.Blocks().Add(QStringLiteral("ANGOLO"), *g, {0, 0});
    ASSERT_TRUE(blk);
    EXPECT_EQ((*blk)->Graphics().Count(), 2);
    const auto ins = d.Graphics().InsertBlock(QStringLiteral("angolo"), 300, 300, 0);
    ASSERT_TRUE(ins);
    // With the base point at (0, 0), the two lines reach 100 across and 50 up from the insertion
    // point (300, 300).
    ExpectRect((*ins)->Extents(), QRectF(300, 300, 100, 50), "block of the group");
}

TEST(CadServer, AViewMapsDevicePointsAndRepaintsWhenOn) {
    Fixture f;
    CadDoc& d = *f.d;
    d.Graphics().AddRectangle({0, 0}, {1000, 200});
    Target t;
    const auto v = d.Views().Add(&t);
    ASSERT_TRUE(v);
    CadView& view = **v;
    // Views belong to the drawing they were added to; another drawing starts with none.
    EXPECT_FALSE(CadDoc().Views().Count());
    // The width decides the fit: 1000 units on 200 pixels is 5 units a pixel, so 100 pixels of
    // height show 500 units, centred on the rectangle's middle at Y 100.
    ASSERT_TRUE(view.ZoomExtents());
    // 1000 units across 200 pixels, the height following: Y from -150 to 350.
    struct Case {
        QPointF device, drawing;
    };
    for (const Case& c :
         {Case{{0, 0}, {0, 350}}, Case{{200, 100}, {1000, -150}}, Case{{100, 50}, {500, 100}}}) {
        // Device Y grows downwards and drawing Y upwards, so the device's origin maps to the
        // highest Y, 350. The way back must give the pixel started from.
        const QPointF p = view.DeviceToDrawing(c.device);
        EXPECT_NEAR(p.x(), c.drawing.x(), 1e-9);
        EXPECT_NEAR(p.y(), c.drawing.y(), 1e-9);
        const QPointF back = view.DrawingToDevice(p);
        EXPECT_NEAR(back.x(), c.device.x(), 1e-9);
        EXPECT_NEAR(back.y(), c.device.y(), 1e-9);
    }
    ASSERT_TRUE(view.Zoom(2));
    EXPECT_NEAR(view.Extents().width(), 500, 1e-9);
    // The zoom factor is the camera's, against the last fit to the extents:
    // setting it again does not multiply what was set before.
    for (const double k : {4.0 / 3, 16.0 / 9, 2.0, 0.75, 1.0}) {
        // The visible width is the fitted 1000 divided by the factor: 2 shows 500 units, 0.75
        // about 1333, and 1 is the plain fit again.
        ASSERT_TRUE(view.Zoom(k));
        EXPECT_NEAR(view.ZoomFactor(), k, 1e-12);
        EXPECT_NEAR(view.Extents().width(), 1000 / k, 1e-9) << k;
    }
    ASSERT_TRUE(view.Zoom(2));
    view.Pan(100, 0);
    // Pan counts in drawing units, not pixels: the centre goes from 500 to 600. At this zoom 100
    // pixels would be 250 units.
    EXPECT_NEAR(view.Extents().center().x(), 600, 1e-9);
    EXPECT_FALSE(view.Zoom(0));
    d.Update();
    // A count of 1 also shows that the zooms and the pan before it did not repaint by themselves;
    // the repaint comes with Update.
    EXPECT_EQ(t.repaints, 1);
    view.on = false;
    d.Update();
    EXPECT_EQ(t.repaints, 1) << "a view switched off is not repainted";
    // The view is still switched off here, yet Reset fits it and sets its zoom factor back to 1.
    d.Reset();
    EXPECT_NEAR(view.Extents().width(), 1000, 1e-9) << "reset fits the drawing again";
    EXPECT_EQ(view.ZoomFactor(), 1.0);
    EXPECT_EQ(d.Graphics().Count(), 1) << "and the graphics stay";
    view.Detach();
    // A detached view can still be called, but fitting it fails because it no longer has a
    // surface.
    EXPECT_FALSE(view.ZoomExtents());

    CadDoc vuoto;
    EXPECT_FALSE((*vuoto.Views().Add(&t))->ZoomExtents()) << "an empty drawing has no extents";
}

TEST(CadServer, LayerFiguresAndVisibility) {
    Fixture f;
    CadLayer* l = *f.d->Layers().Item(QStringLiteral("PROFILI"));
    struct Case {
        CadGraphic* g;
        CadGraphicKind kind;
        QRectF atteso;
    };
    // The rectangle's corners may come in either order. The circle's second point lies on its rim,
    // so (3, 4) gives radius 5. The two letters of the text at height 10 are reckoned as 12 wide.
    const Case casi[] = {
        {l->AddLine({0, 0}, {10, 5}), CadGraphicKind::Line, QRectF(0, 0, 10, 5)},
        {l->AddRectangle({10, 20}, {0, 0}), CadGraphicKind::Polyline, QRectF(0, 0, 10, 20)},
        {l->AddCircle({0, 0}, {3, 4}), CadGraphicKind::Circle, QRectF(-5, -5, 10, 10)},
        {l->AddText(QStringLiteral("AB"), {0, 0}, 10, {1, 0, 0, 0}), CadGraphicKind::Text,
         QRectF(0, 0, 12, 10)},
    };
    for (const Case& c : casi) {
        EXPECT_EQ(c.g->Kind(), c.kind);
        EXPECT_EQ(c.g->Layer(), QStringLiteral("PROFILI"));
        ExpectRect(c.g->Extents(), c.atteso, "figure");
    }
    // The last argument of AddText ends up in numbered properties, held as doubles. Here the 1 is
    // stored as Option1, while the 0 after it leaves no Option2 at all.
    EXPECT_DOUBLE_EQ(std::get<double>(*casi[3].g->Property(QStringLiteral("Option1"))), 1);
    EXPECT_FALSE(casi[3].g->HasProperty(QStringLiteral("Option2")));
    l->SetVisible(false);
    const CadDrawing flat = f.d->Flatten();
    EXPECT_FALSE(flat.LayerVisible(QStringLiteral("PROFILI")));
    // Hiding a layer does not drop its graphics from the flattened drawing: the four figures are
    // still there, and only the layer says that it is hidden.
    EXPECT_EQ(flat.Entities().size(), 4u);
}

TEST(CadServer, PropertiesKeepTheirTypeAndOrder) {
    CadDoc d;
    CadGraphic* q = *d.Graphics().Add(QStringLiteral("TCW25DimLin"));
    // The value's C++ type is part of what is stored, so the literals are written or cast to the
    // exact type wanted: double, 16-bit, 32-bit or text.
    q->SetProperty(QStringLiteral("$DIMTXT"), 48.0);
    q->SetProperty(QStringLiteral("$DIMTAD"), std::int16_t(1));
    q->SetProperty(QStringLiteral("PenColor"), std::int32_t(-3));
    q->SetProperty(QStringLiteral("$DIMPOST"), QStringLiteral(" "));
    q->SetProperty(QStringLiteral("$dimtxt"), 36.0); // replaces value 0, keeps its place
    ASSERT_EQ(q->Properties().size(), 4u);
    // Setting "$dimtxt" replaced the value but kept the first spelling of the name, and the count
    // stayed at 4.
    EXPECT_EQ(q->Properties()[0].first, QStringLiteral("$DIMTXT"));
    EXPECT_DOUBLE_EQ(std::get<double>(q->Properties()[0].second), 36.0);
    EXPECT_TRUE(std::holds_alternative<std::int16_t>(*q->Property(QStringLiteral("$DIMTAD"))));
    EXPECT_TRUE(std::holds_alternative<std::int32_t>(*q->Property(QStringLiteral("PenColor"))));
    // Unlike SetProperty, AddProperty refuses a name that is already there and does not replace
    // its value.
    EXPECT_FALSE(q->AddProperty(QStringLiteral("$DIMTAD"), std::int16_t(0)));
    EXPECT_TRUE(q->AddProperty(QStringLiteral("Info"), QStringLiteral("x")));
    q->AddVertex(1, 2, 0, {false, true, false, true, true, false});
    EXPECT_EQ(q->Vertices()[0].flags, (std::array<bool, 6>{false, true, false, true, true, false}));
}

TEST(CadServer, AGraphicNamesItsKindAndALineItsLength) {
    Fixture f;
    CadGraphics& gs = f.d->Graphics();
    struct Case {
        CadGraphic* g;
        const char* kind;
    };
    const Case casi[] = {
        {gs.AddLine(0, 0, 3, 4), "Line"},
        {gs.AddRectangle({0, 0}, {1, 1}), "Polyline"},
        {gs.AddCircle({0, 0}, {1, 0}), "Circle"},
        {gs.AddText(QStringLiteral("t"), {0, 0}, 10), "Text"},
        {*gs.InsertBlock(QStringLiteral("B"), 0, 0, 0), "Block insertion"},
        {*gs.Add(), "Group"},
        {*gs.Add(QStringLiteral("TCW25DimLin")), "Linear dimension"},
        {*gs.Add(QStringLiteral("TCW25DimLead")), "Leader dimension"},
        {*gs.Add(QStringLiteral("TCW25DblLine")), "Double line"},
    };
    for (const Case& c : casi) {
        // The kind's name is answered on request, as is the length below; neither is kept among
        // the stored properties, whose list stays empty at the end of the test.
        const auto k = c.g->Property(QStringLiteral("M_ObjectType"));
        ASSERT_TRUE(k) << c.kind << ": " << k.error().toStdString();
        EXPECT_EQ(std::get<QString>(*k), QLatin1String(c.kind));
    }
    // The distance from (0, 0) to (3, 4); moving the line afterwards must not change it.
    EXPECT_DOUBLE_EQ(std::get<double>(*casi[0].g->Property(QStringLiteral("M_Length"))), 5);
    casi[0].g->Move(10, 10);
    EXPECT_DOUBLE_EQ(std::get<double>(*casi[0].g->Property(QStringLiteral("M_Length"))), 5);
    EXPECT_FALSE(casi[2].g->Property(QStringLiteral("M_Length"))) << "only a line has a length";
    EXPECT_TRUE(casi[0].g->Properties().empty()) << "nothing stored, so nothing saved";
}

TEST(CadServer, AGraphicCopiedFromAnotherDrawingMovesIntoThisOne) {
    // A library drawing's block copied piece by piece into a container of
    // the current drawing, which then becomes a block of its own.
    CadApplication app;
    CadDoc* lib = app.Drawings().Add(QStringLiteral("libreria"));
    lib->Layers().Add(QStringLiteral("TELAIO"));
    CadBlockDef* b = *lib->Blocks().AddEmpty(QStringLiteral("B"), {0, 0});
    CadGraphic* linea = b->Graphics().AddLine(0, 0, 100, 0);
    ASSERT_TRUE(linea->SetLayer(QStringLiteral("TELAIO")));
    CadGraphic* gruppo = *b->Graphics().Add();
    gruppo->Graphics().AddCircle({0, 0}, {10, 0});
    // Selected in the library on purpose: the check further down that the current drawing has
    // nothing selected shows that the copy does not bring the selection along.
    gruppo->Select();

    CadDoc* d = app.Drawings().Add(QStringLiteral("corrente"));
    CadGraphic* contenitore = *d->Graphics().Add();
    for (int i = 0; i < 2; ++i) {
        // Item 0 is the plain line and item 1 the group, so both a single graphic and one with
        // members go across.
        CadGraphic* copia = (*b->Graphics().Item(i))->Copy();
        // AddExisting takes over the copy itself, not another duplicate, so the same pointer then
        // reports the new drawing as its own.
        ASSERT_TRUE(contenitore->Graphics().AddExisting(copia));
        EXPECT_EQ(copia->Doc(), d);
    }
    EXPECT_EQ(b->Graphics().Count(), 2) << "the library keeps its block";
    CadGraphic* presa = *contenitore->Graphics().Item(0);
    EXPECT_EQ(presa->Layer(), QStringLiteral("0")) << "a layer this drawing lacks";
    d->Layers().Add(QStringLiteral("TELAIO"));
    // SetLayer looks the name up in the drawing the graphic now belongs to, so it succeeds only
    // once that drawing has the layer.
    EXPECT_TRUE(presa->SetLayer(QStringLiteral("TELAIO")));
    CadGraphic* membro = *(*contenitore->Graphics().Item(1))->Graphics().Item(0);
    EXPECT_EQ(membro->Doc(), d) << "a group's members come along";
    EXPECT_EQ(d->Selection().Count(), 0);
    // Block names are separate for each drawing, so "B" is free here although the library has one.
    ASSERT_TRUE(d->Blocks().Add(QStringLiteral("B"), contenitore, {0, 0}));
    // Without the container only the insertion is left, and the extents below measure the new
    // block alone.
    contenitore->Remove();
    ASSERT_TRUE(d->Graphics().InsertBlock(QStringLiteral("B"), 0, 0, 0));
    // The line covers X 0 to 100 and the circle of radius 10 reaches from -10 to 10 both ways:
    // together X -10 to 100 and Y -10 to 10.
    ExpectRect(d->Graphics().Extents(), QRectF(-10, -10, 110, 20), "the block made of the copies");
    // The library's pointers must not be used after this. The same extents afterwards show that
    // the new block does not depend on the library's graphics.
    app.Drawings().Close(lib);
    ExpectRect(d->Graphics().Extents(), QRectF(-10, -10, 110, 20), "with the library closed");
}

TEST(CadServer, LayerArcFiguresOfTwoPoints) {
    Fixture f;
    CadLayer* l = *f.d->Layers().Item(QStringLiteral("PROFILI"));
    // A half circle on the diameter (0, 0)-(100, 0), counter-clockwise from the
    // first point: the lower half.
    CadGraphic* s = l->AddSemicircle({0, 0}, {100, 0});
    EXPECT_EQ(s->Kind(), CadGraphicKind::Arc);
    EXPECT_EQ(s->Layer(), QStringLiteral("PROFILI"));
    EXPECT_DOUBLE_EQ(s->radius, 50);
    ExpectRect(s->Extents(), QRectF(0, -50, 100, 50), "half circle");

    struct Case {
        QPointF a, b;
        double raggio;
        bool ok;
        QRectF atteso;
    };
    // Two points a chord of 100 apart need a radius of at least 50, so 50 passes and 49.9 is
    // refused. A NaN radius has its own row because every ordering comparison with it is false, so
    // a plain "smaller than half the chord" test would let it through.
    const Case casi[] = {
        // The shorter arc of radius 50 from (100, 0) to (0, 100) about the origin.
        {{100, 0}, {0, 100}, 100, true, QRectF(0, 0, 100, 100)},
        {{0, 0}, {100, 0}, 50, true, QRectF(0, -50, 100, 50)}, // a half circle, the centre on the chord
        {{0, 0}, {100, 0}, 49.9, false, {}},                   // shorter than half the chord
        {{5, 5}, {5, 5}, 10, false, {}},                       // no chord
        {{0, 0}, {100, 0}, std::nan(""), false, {}},
    };
    for (const Case& c : casi) {
        const auto g = l->AddArc(c.a, c.b, c.raggio);
        ASSERT_EQ(g.ok(), c.ok) << c.raggio;
        // A refused arc has no graphic to look at, so the loop moves on before the result is
        // dereferenced.
        if (!c.ok) {
            EXPECT_FALSE(g.error().isEmpty());
            continue;
        }
        EXPECT_EQ((*g)->Layer(), QStringLiteral("PROFILI"));
        ExpectRect((*g)->Extents(), c.atteso, "arc");
    }
    // The half circle and the two accepted arcs.
    EXPECT_EQ(f.d->Graphics().Count(), 3) << "a refused arc adds nothing";
}

TEST(CadServer, ALayerMadeLikeAnotherTakesItsSettingsOnce) {
    CadApplication app;
    CadDoc* lib = app.Drawings().Add(QStringLiteral("libreria"));
    CadLayer* modello = lib->Layers().Add(QStringLiteral("Telaio"), QStringLiteral("tratto"));
    modello->colour = 3;
    modello->SetVisible(false);
    CadDoc* d = app.Drawings().Add(QStringLiteral("corrente"));
    // Makes a separate layer in this drawing with the model's name, colour, visibility and
    // settings; later changes to the model do not reach it.
    CadLayer* l = d->Layers().AddLike(*modello);
    EXPECT_NE(l, modello);
    EXPECT_EQ(l->Name(), QStringLiteral("Telaio"));
    EXPECT_EQ(l->colour, 3);
    EXPECT_FALSE(l->Visible());
    EXPECT_EQ(l->settings, QStringLiteral("tratto"));
    // One of that name already there stays as it is.
    modello->colour = 5;
    // The name exists by now, so the layer already there is returned with its colour 3, although
    // the model has changed to 5.
    EXPECT_EQ(d->Layers().AddLike(*modello), l);
    EXPECT_EQ(l->colour, 3);
    // The layer a new drawing starts with, and "Telaio" once.
    EXPECT_EQ(d->Layers().Count(), 2);
}

TEST(CadServer, LayerRectangleOnAnEdge) {
    Fixture f;
    CadLayer* l = *f.d->Layers().Item(QStringLiteral("PROFILI"));
    struct Case {
        const char* cosa;
        QPointF a, b;
        double larghezza;
        std::vector<QPointF> vertici;
    };
    // The edge (0, 0) to (30, 40) is 50 long, so its direction is (0.6, 0.8) and its right-hand
    // normal (0.8, -0.6). Width 10 shifts both ends by (8, -6), giving (38, 34) and (8, -6). A
    // negative width shifts to the left instead. With no width, or no edge to take a direction
    // from, only the two given points remain.
    const Case casi[] = {
        {"rising edge, width on the right", {0, 0}, {30, 40}, 10, {{0, 0}, {30, 40}, {38, 34}, {8, -6}}},
        {"level edge, negative width: above", {0, 0}, {100, 0}, -20, {{0, 0}, {100, 0}, {100, 20}, {0, 20}}},
        {"width 0: the edge alone", {5, 5}, {50, 0}, 0, {{5, 5}, {50, 0}}},
        {"no edge: its point", {5, 5}, {5, 5}, 10, {{5, 5}, {5, 5}}},
    };
    for (const Case& c : casi) {
        CadGraphic* g = l->AddRectangleOnEdge(c.a, c.b, c.larghezza);
        EXPECT_EQ(g->Kind(), CadGraphicKind::Polyline) << c.cosa;
        EXPECT_EQ(g->Layer(), QStringLiteral("PROFILI")) << c.cosa;
        // Only the outline with four corners is closed; the two-point ones stay open.
        EXPECT_EQ(g->closed, c.vertici.size() == 4) << c.cosa;
        // Fatal on purpose: the loop below indexes the vertices by the expected count and would
        // read past the end of a shorter list.
        ASSERT_EQ(g->Vertices().size(), c.vertici.size()) << c.cosa;
        for (size_t i = 0; i < c.vertici.size(); ++i) {
            EXPECT_NEAR(g->Vertices()[i].x, c.vertici[i].x(), 1e-9) << c.cosa << " " << i;
            EXPECT_NEAR(g->Vertices()[i].y, c.vertici[i].y(), 1e-9) << c.cosa << " " << i;
        }
    }
    // The open and the degenerate outlines are sound DXF too.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lati.dxf"));
    // The file goes into a temporary directory that is deleted with dir at the end of the test, so
    // the audit has to run before that.
    ASSERT_TRUE(f.d->SaveAs(path));
    EXPECT_EQ(zan::test::AuditEzdxf({path}), QString());
}
