/*
 * Turns a STEP file into a shaded PNG picture without a 3D view: the file is read into an XCAF
 * document, its assembly tree is flattened into one list of coloured triangles in world
 * coordinates, and these are projected and painted from back to front. Scene collects the
 * triangles; RenderIsometric drives the reading, the projection and the writing. The tools of the
 * scene must be set before the walk, and the bounds of the visible triangles must be complete
 * before any point can be scaled to pixels.
 */
#include "platform/cad3d/Render.h"

#include "platform/cad3d/StepWrite.h"
#include "platform/fileio/AtomicFile.h"

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <algorithm>
#include <cmath>
#include <map>

namespace zan::solid {

namespace {

// A triangle in world coordinates. Its colour starts as the face's own and is replaced by the
// shaded one; depth is the mean distance of its corners along the eye direction, larger being
// nearer.
struct Tri {
    gp_Pnt p[3];
    QColor colour;
    double depth = 0;
};

struct Scene {
    Handle(XCAFDoc_ShapeTool) shapes;
    Handle(XCAFDoc_ColorTool) colours;
    // Keyed by the underlying TShape, which placed copies share, so a part used ten times is
    // meshed once.
    std::map<const void*, bool> meshed;
    std::vector<Tri> tris;

    // A surface colour wins over a generic one. Called for the solid and then for the face, with
    // the previous result as fallback, so the order is face, solid, label, grey.
    QColor colourOf(const TDF_Label& label, const TopoDS_Shape& sub, const QColor& fallback) {
        Quantity_Color c;
        if (colours->GetColor(sub, XCAFDoc_ColorSurf, c) || colours->GetColor(sub, XCAFDoc_ColorGen, c))
            return QColor::fromRgbF(float(c.Red()), float(c.Green()), float(c.Blue()));
        return fallback;
    }

    void part(const TDF_Label& label, const gp_Trsf& place) {
        const TopoDS_Shape shape = XCAFDoc_ShapeTool::GetShape(label);
        if (!meshed[shape.TShape().get()]) {
            // The deflection is absolute (1.0 in model units, as relative is false) and the angle
            // is 0.5 radians. The mesh is stored in the shape itself, where the face loop picks it
            // up.
            BRepMesh_IncrementalMesh(shape, 1.0, false, 0.5);
            meshed[shape.TShape().get()] = true;
        }
        QColor base(180, 180, 180);
        Quantity_Color c;
        if (colours->GetColor(label, XCAFDoc_ColorSurf, c) || colours->GetColor(label, XCAFDoc_ColorGen, c))
            base = QColor::fromRgbF(float(c.Red()), float(c.Green()), float(c.Blue()));
        // Only faces that belong to a solid are collected; loose faces and shells add no
        // triangles.
        for (TopExp_Explorer solid(shape, TopAbs_SOLID); solid.More(); solid.Next()) {
            const QColor colour = colourOf(label, solid.Current(), base);
            for (TopExp_Explorer ex(solid.Current(), TopAbs_FACE); ex.More(); ex.Next()) {
                const TopoDS_Face face = TopoDS::Face(ex.Current());
                const QColor fc = colourOf(label, face, colour);
                TopLoc_Location loc;
                const Handle(Poly_Triangulation) tri = BRep_Tool::Triangulation(face, loc);
                if (tri.IsNull()) continue;
                // Mesh nodes are in the face's local coordinates: the face's location applies
                // first, then the placement of the occurrence.
                const gp_Trsf t = place * loc.Transformation();
                const bool reversed = face.Orientation() == TopAbs_REVERSED;
                for (int i = 1; i <= tri->NbTriangles(); ++i) {
                    int a, b, d;
                    tri->Triangle(i).Get(a, b, d);
                    // A reversed face has its mesh wound the other way. Swapping two corners makes
                    // the normal point out of the solid, which the back face test in
                    // RenderIsometric relies on.
                    if (reversed) std::swap(b, d);
                    Tri out;
                    out.p[0] = tri->Node(a).Transformed(t);
                    out.p[1] = tri->Node(b).Transformed(t);
                    out.p[2] = tri->Node(d).Transformed(t);
                    out.colour = fc;
                    tris.push_back(out);
                }
            }
        }
    }

    void walk(const TDF_Label& label, const gp_Trsf& place, int depth) {
        // Bounds the recursion; anything nested deeper is left out without an error.
        if (depth > 64) return;
        if (XCAFDoc_ShapeTool::IsAssembly(label)) {
            TDF_LabelSequence comps;
            XCAFDoc_ShapeTool::GetComponents(label, comps);
            for (int i = 1; i <= comps.Length(); ++i) {
                TDF_Label ref;
                if (!XCAFDoc_ShapeTool::GetReferredShape(comps.Value(i), ref)) continue;
                // The component's own location applies first, then that of its parents, so
                // placements add up down the tree.
                const gp_Trsf t = place * XCAFDoc_ShapeTool::GetLocation(comps.Value(i)).Transformation();
                walk(ref, t, depth + 1);
            }
        } else {
            part(label, place);
        }
    }
};

} // namespace

// Returns false on failure and puts the reason in why, which may be null.
bool RenderIsometric(const QString& stepPath, const QString& pngPath, int width, int height, QString* why) {
    auto failed = [why](const QString& text) {
        if (why) *why = text;
        return false;
    };
    detail::SilenceMessages();
    if (width < 16 || height < 16) return failed(QStringLiteral("the picture is too small"));
    if (!QFileInfo(stepPath).isFile())
        return failed(QStringLiteral("cannot read the STEP file %1").arg(stepPath));
    Handle(TDocStd_Document) doc;
    XCAFApp_Application::GetApplication()->NewDocument("MDTV-XCAF", doc);
    STEPCAFControl_Reader reader;
    reader.SetColorMode(true);
    reader.SetNameMode(true);
    if (reader.ReadFile(QFile::encodeName(stepPath).constData()) != IFSelect_RetDone || !reader.Transfer(doc))
        return failed(QStringLiteral("cannot read the STEP file %1").arg(stepPath));
    Scene scene;
    scene.shapes = XCAFDoc_DocumentTool::ShapeTool(doc->Main());
    scene.colours = XCAFDoc_DocumentTool::ColorTool(doc->Main());
    TDF_LabelSequence free;
    // Free shapes are those no other shape refers to, the roots of the tree; parts inside
    // assemblies are reached through walk.
    scene.shapes->GetFreeShapes(free);
    for (int i = 1; i <= free.Length(); ++i)
        scene.walk(free.Value(i), gp_Trsf(), 0);
    if (scene.tris.empty()) return failed(QStringLiteral("the STEP file %1 has no solids").arg(stepPath));

    // Seen from the front left above: x to the right and down, y to the left, z up.
    const gp_Vec eye = gp_Vec(-1, -1, 1).Normalized();
    const gp_Vec right = gp_Vec(1, -1, 0).Normalized();
    // The cross product gives (1, 1, 2) normalized, so z points up in the picture.
    const gp_Vec up = eye.Crossed(right).Normalized();
    const gp_Vec light = gp_Vec(-0.5, -1, 1.5).Normalized();
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    std::vector<Tri> visible;
    visible.reserve(scene.tris.size());
    for (auto& t : scene.tris) {
        const gp_Vec n = gp_Vec(t.p[0], t.p[1]).Crossed(gp_Vec(t.p[0], t.p[2]));
        // Drops slivers without a usable normal and triangles facing away. The bounds below
        // therefore cover only what is drawn.
        if (n.Magnitude() < 1e-12 || n.Dot(eye) <= 0) continue;
        // Brightness runs from 0.35 (turned from the light) to 1. A top face has a cosine of about
        // 0.80 and gets about 0.87.
        const double shade = 0.35 + 0.65 * std::max(0.0, n.Normalized().Dot(light));
        t.colour = QColor::fromRgbF(float(t.colour.redF() * shade), float(t.colour.greenF() * shade),
                                    float(t.colour.blueF() * shade));
        t.depth = 0;
        for (const gp_Pnt& p : t.p) {
            const gp_Vec v(p.XYZ());
            minX = std::min(minX, v.Dot(right));
            maxX = std::max(maxX, v.Dot(right));
            minY = std::min(minY, v.Dot(up));
            maxY = std::max(maxY, v.Dot(up));
            t.depth += v.Dot(eye) / 3;
        }
        visible.push_back(t);
    }
    // Far triangles come first so that nearer ones paint over them; equal depths keep the order
    // they were collected in.
    std::stable_sort(visible.begin(), visible.end(),
                     [](const Tri& a, const Tri& b) { return a.depth < b.depth; });
    const double margin = 0.05;
    // The tighter direction decides. For 800 x 600 pixels and an extent of 100 x 50 the scale is
    // min(7.2, 10.8) = 7.2, and the offsets are 40 and 120. The 1e-9 avoids a division by zero for
    // a flat extent.
    const double scale = std::min(width * (1 - 2 * margin) / std::max(maxX - minX, 1e-9),
                                  height * (1 - 2 * margin) / std::max(maxY - minY, 1e-9));
    const double ox = (width - (maxX - minX) * scale) / 2, oy = (height - (maxY - minY) * scale) / 2;

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing, true);
        for (const auto& t : visible) {
            QPolygonF poly;
            for (const gp_Pnt& p : t.p) {
                const gp_Vec v(p.XYZ());
                // Image rows count downwards, so the vertical coordinate is subtracted from the
                // height.
                poly << QPointF(ox + (v.Dot(right) - minX) * scale,
                                height - (oy + (v.Dot(up) - minY) * scale));
            }
            // The outline in the fill colour covers the thin seams antialiasing leaves between
            // neighbouring triangles.
            painter.setPen(QPen(t.colour, 0.7));
            painter.setBrush(t.colour);
            painter.drawPolygon(poly);
        }
    }
    // The PNG is encoded in memory first, so a failed encoding never touches pngPath.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG")) return failed(QStringLiteral("cannot make the PNG picture"));
    QString error;
    if (!WriteFileAtomically(pngPath, png, &error))
        return failed(QStringLiteral("cannot write %1: %2").arg(pngPath, error));
    return true;
}

} // namespace zan::solid
