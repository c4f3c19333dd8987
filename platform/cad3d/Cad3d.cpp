/*
 * Keeps CAD part and assembly documents as lists of text statements and turns them into
 * parameters, shapes and files. An edit formats a statement, and addLine parses it, applies it to
 * the model and adds it to the text and the journal. Document objects are light handles on shared
 * DocumentData, so several handles can see the same edits, and closing the document ends them all.
 * Application::Impl holds the open documents and a separate cache of models read from disk, which
 * serves references between files. Reading calls evaluate the model first, and geometry calls then
 * build it, in that order. Save ties the steps together: evaluate, write the text, keep or write
 * the STEP file, refresh the cache, write the journal.
 */
#include "platform/cad3d/Cad3d.h"

#include "platform/cad3d/Model.h"
#include "platform/cad3d/StepKeep.h"
#include "platform/cad3d/StepWrite.h"
#include "platform/fileio/AtomicFile.h"

#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <Bnd_Box.hxx>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>
#include <cmath>
#include <map>

namespace zan::solid {

using namespace detail;

Error::Error(const QString& text) : std::runtime_error(text.toStdString()) {}

// ---- Matrix ----

Matrix::Matrix() {
    SetToIdentity();
}

void Matrix::SetToIdentity() {
    // The values run row by row, so the translation sits at indices 3, 7 and 11.
    m_ = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
}

// Overwrites the three translation cells and leaves any rotation already in the matrix.
void Matrix::SetTranslation(Vec3 t) {
    m_[3] = t.x;
    m_[7] = t.y;
    m_[11] = t.z;
}

// Builds the axis-angle rotation matrix, angle in radians, about an axis through the centre, and
// replaces whatever the matrix held. A quarter turn about Z with centre (1, 0, 0) takes the centre
// to (0, 1, 0), so the translation becomes (1, -1, 0) and the centre stays where it was.
void Matrix::SetToRotation(double angle, Vec3 axis, Vec3 centre) {
    const double len = std::sqrt(axis.x * axis.x + axis.y * axis.y + axis.z * axis.z);
    // Written as !(len > 0) so that a NaN length is refused along with zero.
    if (!(len > 0) || !std::isfinite(angle))
        throw Error(QStringLiteral("a rotation needs a finite angle and an axis"));
    const double x = axis.x / len, y = axis.y / len, z = axis.z / len;
    double c = std::cos(angle), s = std::sin(angle);
    // The cosine of a quarter turn comes out near 6e-17 rather than 0; rounding such remains to
    // zero keeps right-angled placements exact, in later products and in the text.
    auto snap = [](double v) { return std::abs(v) < 1e-15 ? 0.0 : v; };
    c = snap(c);
    s = snap(s);
    const double t = 1 - c;
    const double r[9] = {t * x * x + c,     t * x * y - s * z, t * x * z + s * y,
                         t * x * y + s * z, t * y * y + c,     t * y * z - s * x,
                         t * x * z - s * y, t * y * z + s * x, t * z * z + c};
    // The reset also clears the translation, which Apply(centre) below relies on: it must return
    // the rotated centre alone.
    SetToIdentity();
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m_[size_t(i * 4 + j)] = snap(r[i * 3 + j]);
    // p' = R (p - c) + c
    const Vec3 rc = Apply(centre);
    m_[3] = centre.x - rc.x;
    m_[7] = centre.y - rc.y;
    m_[11] = centre.z - rc.z;
}

// Puts m on the left of the product, so m acts after the transform already held. A shift by (1, 0,
// 0) followed by a quarter turn about Z takes the origin to (1, 0, 0) and then to (0, 1, 0).
void Matrix::TransformBy(const Matrix& m) {
    // The product is gathered apart because the old cells are read until the end; this also lets a
    // matrix be transformed by itself.
    std::array<double, 16> r{};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            double v = 0;
            for (int k = 0; k < 4; ++k)
                v += m.m_[size_t(i * 4 + k)] * m_[size_t(k * 4 + j)];
            r[size_t(i * 4 + j)] = v;
        }
    m_ = r;
}

// Treats the matrix as affine: the fourth row is not read and there is no division by it.
Vec3 Matrix::Apply(Vec3 p) const {
    return {m_[0] * p.x + m_[1] * p.y + m_[2] * p.z + m_[3], m_[4] * p.x + m_[5] * p.y + m_[6] * p.z + m_[7],
            m_[8] * p.x + m_[9] * p.y + m_[10] * p.z + m_[11]};
}

Vec3 Matrix::Translation() const {
    return {m_[3], m_[7], m_[11]};
}

// Writes the upper three rows, twelve numbers; the fourth row is left out, so a matrix with
// anything but 0 0 0 1 there would lose it.
QString Matrix::ToText() const {
    QStringList parts;
    for (int i = 0; i < 12; ++i)
        parts << Num(m_[size_t(i)]);
    return parts.join(QLatin1Char(' '));
}

// Takes the values unchecked, in the same row order; AddOccurrence tests a placement for finite
// numbers before using it.
Matrix Matrix::FromValues(const std::array<double, 16>& values) {
    Matrix m;
    m.m_ = values;
    return m;
}

// ---- Application internals ----

class DocumentData {
public:
    std::shared_ptr<Model> m;
    // Cleared by Close. Handles may outlive the closing, and model() uses this flag to refuse
    // them.
    bool open = true;
    QStringList journal; // lines not yet written
};

namespace {

QByteArray digestOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha1);
}

// Gives a path relative to the document's folder when the file lies in or below it, and the path
// unchanged otherwise. For a document in /a/b, /a/b/c/p becomes c/p, while /a/d/p would need ".."
// and stays absolute.
QString relativeTo(const QString& docPath, const QString& path) {
    const QDir dir = QFileInfo(docPath).absoluteDir();
    const QString rel = dir.relativeFilePath(path);
    return rel.startsWith(QLatin1String("..")) ? path : rel;
}

// Statements are one per line with quoted values, so a line break inside a value would split the
// statement when the saved text is read back. Breaks become blanks and double quotes become single
// ones.
QString clean(QString s) {
    s.replace(QLatin1Char('"'), QLatin1Char('\''));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

Vec3 vec(const gp_Vec& v) {
    return {v.X(), v.Y(), v.Z()};
}

double dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
Vec3 cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector comes back unchanged instead of being divided by zero; NewSketch tests for that to
// reject a face without a normal.
Vec3 unit(Vec3 a) {
    const double l = std::sqrt(dot(a, a));
    return l > 0 ? Vec3{a.x / l, a.y / l, a.z / l} : a;
}

// Twelve numbers come first, in the order origin, x axis, y axis, normal; then each circle as
// centre and radius and each box as two corners. The order is part of the statement's format and
// must match what reads it.
QString frameText(const Sketch& s) {
    QStringList p;
    for (const Vec3& v : {s.origin, s.xAxis, s.yAxis, s.normal})
        p << Num(v.x) << Num(v.y) << Num(v.z);
    for (const auto& c : s.circles)
        p << QStringLiteral("circle") << Num(c.cx) << Num(c.cy) << Num(c.r);
    for (const auto& b : s.boxes)
        p << QStringLiteral("box") << Num(b.x1) << Num(b.y1) << Num(b.x2) << Num(b.y2);
    return p.join(QLatin1Char(' '));
}

} // namespace

struct Application::Impl {
    std::vector<std::shared_ptr<DocumentData>> docs;
    // Weak, so being active does not keep a closed document's data alive.
    std::weak_ptr<DocumentData> active;
    std::map<QString, bool> switches;
    QStringList session;
    QString sessionPath;
    struct Cached {
        QByteArray digest;
        std::shared_ptr<Model> model;
        QByteArray key; // modelKey's, once asked for
    };
    // Keyed by absolute path. These models are apart from those of open documents: Open parses its
    // own and Save stores a copy, so unsaved edits never show up in assemblies that refer to the
    // file.
    std::map<QString, Cached> cache;
    // Holding paths rather than a counter makes a document saved twice count once.
    QSet<QString> savedParts, savedAssemblies; // distinct documents saved

    // Lines recorded before a session path is set stay in memory only; they are not written to the
    // file later.
    void sessionLine(const QString& line) {
        session << line;
        if (!sessionPath.isEmpty()) {
            QFile f(sessionPath);
            if (f.open(QIODevice::Append)) f.write((line + QLatin1Char('\n')).toUtf8());
        }
    }

    // The model of a document file, parsed once per content.
    std::shared_ptr<Model> load(const QString& path) {
        const QString abs = QFileInfo(path).absoluteFilePath();
        QFile f(abs);
        if (!f.open(QIODevice::ReadOnly))
            throw Error(QStringLiteral("missing or unreadable file: %1").arg(abs));
        // The file is read on every call, since only its content tells whether the cached model
        // still holds; a hit saves the parsing. The caller then shares the cached model, with any
        // evaluation or build already done on it.
        const QByteArray bytes = f.readAll();
        const QByteArray digest = digestOf(bytes);
        auto it = cache.find(abs);
        if (it != cache.end() && it->second.digest == digest) return it->second.model;
        auto m = Parse(abs, bytes);
        // Replacing the whole entry also drops the key, which belonged to the old text.
        cache[abs] = {digest, m, {}};
        return m;
    }

    // The key of the model a document file stands for: its text (includes
    // expanded) and, in order, the paths and keys of the files it references.
    QByteArray modelKey(const QString& path, int depth = 0) {
        // An empty key means that no key could be made. keyOf hands it up through all levels, so
        // one branch nested too deep leaves the top document without a key.
        if (depth > 64) return {}; // the STEP writer refuses such nesting
        const QString abs = QFileInfo(path).absoluteFilePath();
        // Must come before the entry is looked at: load creates it, or replaces it when the file
        // has changed. The reference taken next survives the recursion because inserting into a
        // std::map does not move other entries.
        auto m = load(abs);
        auto& cached = cache[abs];
        if (!cached.key.isEmpty()) return cached.key;
        const QByteArray key = keyOf(m->lines.join(QLatin1Char('\n')).toUtf8(), *m, depth);
        // A part's key stands while its text does; an assembly's follows the
        // files below it, which may change under an unchanged text.
        if (!key.isEmpty() && cached.model == m && m->occurrences.empty()) cached.key = key;
        return key;
    }

    // Hashes the text and then the path and key of each occurrence's file, so a change in a part
    // several levels down alters the key of every assembly above it. A file placed twice is hashed
    // twice, in occurrence order.
    QByteArray keyOf(const QByteArray& text, const Model& m, int depth) {
        QCryptographicHash h(QCryptographicHash::Sha1);
        h.addData(QByteArrayLiteral("zan-step 1\n"));
        h.addData(text);
        for (const auto& o : m.occurrences) {
            const QByteArray ref = modelKey(o.file, depth + 1);
            if (ref.isEmpty()) return {};
            h.addData(QByteArrayLiteral("\nref "));
            h.addData(o.file.toUtf8());
            h.addData(QByteArrayLiteral(" "));
            h.addData(ref);
        }
        return h.result().toHex();
    }

    // Returns a lookup for a parameter of a named occurrence: it loads the occurrence's file,
    // evaluates it and reads its scope. Evaluating a subassembly makes a resolver of its own, so
    // lookups can go down several levels. The lambda holds the assembly by reference and must not
    // outlive it; evaluate uses it within one call.
    Resolver resolverFor(Model& assembly) {
        return [this, &assembly](const QString& name, const QString& occ, const Origin& at) {
            for (const auto& o : assembly.occurrences)
                if (o.name == occ) {
                    auto ref = load(o.file);
                    evaluate(*ref);
                    const auto v = ref->scope.find(name);
                    if (v == ref->scope.end())
                        throw Error(at.where() +
                                    QStringLiteral(": %1 has no parameter \"%2\"").arg(o.file, name));
                    return v->second;
                }
            throw Error(at.where() + QStringLiteral(": unknown occurrence \"%1\"").arg(occ));
        };
    }

    void evaluate(Model& m) {
        if (m.kind == DocumentKind::Assembly) {
            // Checked for all occurrences up front, so that a missing file is reported even when
            // no expression refers to it. Only direct references are tested here.
            for (const auto& o : m.occurrences)
                if (!QFileInfo::exists(o.file))
                    throw Error(QStringLiteral("%1: the referenced file %2 is missing").arg(m.path, o.file));
            Evaluate(m, resolverFor(m));
        } else {
            Evaluate(m, {});
        }
    }

    // True when `file` is `target` or contains it.
    bool contains(const QString& file, const QString& target, int depth = 0) {
        if (QFileInfo(file).absoluteFilePath() == QFileInfo(target).absoluteFilePath()) return true;
        // Nesting beyond 64 levels counts as a cycle, so the caller refuses the reference and the
        // recursion ends even if the files on disk already form a loop.
        if (depth > 64) return true;
        auto m = load(file);
        if (m->kind != DocumentKind::Assembly) return false;
        // References to missing files are passed over, as they cannot lead to the target.
        for (const auto& o : m->occurrences)
            if (QFileInfo::exists(o.file) && contains(o.file, target, depth + 1)) return true;
        return false;
    }

    // Supplies the STEP writer with the models of referenced files. Parts come evaluated and
    // built; assemblies have no shapes of their own to build here and come evaluated only.
    StepSource source(Model& m) {
        StepSource s;
        s.load = [this](const QString& path) {
            auto ref = load(path);
            evaluate(*ref);
            if (ref->kind == DocumentKind::Part) Build(*ref);
            return ref;
        };
        return s;
    }
};

// ---- Document ----

namespace {

// Refuses both an empty handle and one whose document has been closed.
Model& model(const std::shared_ptr<DocumentData>& d) {
    if (!d || !d->open) throw Error(QStringLiteral("the document is closed"));
    return *d->m;
}

void addLine(DocumentData& d, const QString& line, const QString& journal) {
    Model& m = *d.m;
    const Statement s = ParseLine(line, Origin{m.path, int(m.lines.size()) + 1});
    Apply(m, s);
    m.lines << s.raw;
    d.journal << journal;
}

void requirePart(const Model& m, const char* call) {
    if (m.kind != DocumentKind::Part)
        throw Error(QStringLiteral("%1: %2 needs a part").arg(m.path, QLatin1String(call)));
}
void requireAssembly(const Model& m, const char* call) {
    if (m.kind != DocumentKind::Assembly)
        throw Error(QStringLiteral("%1: %2 needs an assembly").arg(m.path, QLatin1String(call)));
}

} // namespace

QString Document::FullFileName() const {
    return model(d_).path;
}

DocumentKind Document::Kind() const {
    return model(d_).kind;
}

// Takes a plain number with an optional mm or cm, not a formula, and only for a name defined as a
// parameter. "2.5 cm" loses its unit, is trimmed to 2.5 and multiplied by 10, and is stored as 25;
// a number without a unit is taken as millimetres.
void Document::SetParameterExpression(const QString& name, const QString& expression) {
    Model& m = model(d_);
    requirePart(m, "SetParameterExpression");
    bool isParam = false;
    for (const auto& def : m.definitions)
        isParam = isParam || (def.isParam && def.name == name);
    if (!isParam) throw Error(QStringLiteral("%1: unknown parameter \"%2\"").arg(m.path, name));
    QString t = expression.trimmed();
    double scale = 1;
    if (t.endsWith(QLatin1String("mm")))
        t.chop(2);
    else if (t.endsWith(QLatin1String("cm"))) {
        t.chop(2);
        scale = 10;
    }
    bool ok = false;
    const double v = t.trimmed().toDouble(&ok) * scale;
    if (!ok || !std::isfinite(v))
        throw Error(
            QStringLiteral("%1: parameter %2: \"%3\" is not a finite length").arg(m.path, name, expression));
    const QString line = QStringLiteral("set %1 %2").arg(name, Num(v));
    addLine(*d_, line, line);
}

// Evaluates first, so a value set since the last evaluation is looked up in its turn. The name may
// be anything in the scope, not just a declared parameter.
double Document::Parameter(const QString& name) const {
    Model& m = model(d_);
    app_->d_->evaluate(m);
    const auto it = m.scope.find(name);
    if (it == m.scope.end()) throw Error(QStringLiteral("%1: unknown parameter \"%2\"").arg(m.path, name));
    return it->second;
}

void Document::SetFeatureSuppressed(const QString& name, bool suppressed) {
    Model& m = model(d_);
    bool found = false;
    for (const auto& f : m.features)
        found = found || f.first == name;
    if (!found) throw Error(QStringLiteral("%1: unknown feature \"%2\"").arg(m.path, name));
    const QString line =
        QStringLiteral("suppress %1 %2").arg(name, suppressed ? QStringLiteral("1") : QStringLiteral("0"));
    addLine(*d_, line, line);
}

bool Document::HasPropertySet(const QString& set) const {
    for (const auto& p : model(d_).propertySets)
        if (p.first == set) return true;
    return false;
}

void Document::SetProperty(const QString& set, int number, const QString& value) {
    Model& m = model(d_);
    // Property sets are not created on the fly: the set must already be in the model.
    if (!HasPropertySet(set)) throw Error(QStringLiteral("%1: unknown property set \"%2\"").arg(m.path, set));
    const QString line =
        QStringLiteral("property %1 %2 %3").arg(Quote(clean(set))).arg(number).arg(Quote(clean(value)));
    addLine(*d_, line, line);
}

void Document::SetMass(double kg) {
    Model& m = model(d_);
    if (!std::isfinite(kg)) throw Error(QStringLiteral("%1: the mass is not a finite number").arg(m.path));
    const QString line = QStringLiteral("mass %1").arg(Num(kg));
    addLine(*d_, line, line);
}

// Returns the first planar face within the tolerance, in the order the shapes are explored, which
// need not be the nearest one. The number is the face's place in that order and has nothing to do
// with the numbers 1 to 6 that Face takes.
FaceRef Document::LocateFace(Vec3 point, double tolerance) const {
    Model& m = model(d_);
    requirePart(m, "LocateFace");
    app_->d_->evaluate(m);
    Build(m);
    const TopoDS_Shape vertex = BRepBuilderAPI_MakeVertex(gp_Pnt(point.x, point.y, point.z)).Shape();
    int number = 0;
    for (const auto& o : m.out)
        for (TopExp_Explorer ex(o.shape, TopAbs_FACE); ex.More(); ex.Next()) {
            const TopoDS_Face face = TopoDS::Face(ex.Current());
            // Counted before any test, so a face keeps its number whatever the point and
            // tolerance: if a cylinder comes first and a plane second, the plane is face 2.
            ++number;
            BRepAdaptor_Surface surf(face);
            if (surf.GetType() != GeomAbs_Plane) continue;
            // The point's distance to the face's plane and to its bounding
            // box are at most its distance to the face: faces out of reach
            // by either are passed without the dear exact distance.
            if (surf.Plane().Distance(gp_Pnt(point.x, point.y, point.z)) > tolerance) continue;
            Bnd_Box faceBox;
            BRepBndLib::Add(face, faceBox);
            // Without this margin a point just outside the box, yet within the tolerance, would be
            // dropped.
            faceBox.Enlarge(tolerance);
            if (faceBox.IsOut(gp_Pnt(point.x, point.y, point.z))) continue;
            BRepExtrema_DistShapeShape dist(vertex, face);
            if (!dist.IsDone() || dist.Value() > tolerance) continue;
            const gp_Pln pln = surf.Plane();
            gp_Dir n = pln.Axis().Direction();
            // The surface knows nothing of the side the material is on; a reversed face needs its
            // normal turned to point out of the solid.
            if (face.Orientation() == TopAbs_REVERSED) n.Reverse();
            FaceRef f;
            f.number = number;
            // This is the reference point of the plane, not the point asked for, and it may lie
            // outside the face. NewSketch needs just some point on the plane.
            f.origin = vec(gp_Vec(pln.Location().XYZ()));
            f.normal = {n.X(), n.Y(), n.Z()};
            d_->journal << QStringLiteral("locateface %1 %2 %3 %4 -> %5")
                               .arg(Num(point.x), Num(point.y), Num(point.z), Num(tolerance))
                               .arg(number);
            return f;
        }
    throw Error(QStringLiteral("%1: no planar face within %2 mm of (%3, %4, %5)")
                    .arg(m.path, Num(tolerance), Num(point.x), Num(point.y), Num(point.z)));
}

// Describes the sides of the part's bounding box, not faces of its shape. The numbers go X low, X
// high, Y low, Y high, then Z high before Z low. For a part from (0, 0, 0) to (10, 20, 5), face 5
// has origin (5, 10, 5) and normal (0, 0, 1).
FaceRef Document::Face(int number) const {
    Model& m = model(d_);
    requirePart(m, "Face");
    app_->d_->evaluate(m);
    Build(m);
    Bnd_Box box;
    for (const auto& o : m.out)
        BRepBndLib::AddOptimal(o.shape, box, false, false);
    // The box is void when the part has no shapes, and Get would then have no bounds to give.
    if (number < 1 || number > 6 || box.IsVoid())
        throw Error(QStringLiteral("%1: the part has no face %2").arg(m.path).arg(number));
    double x0, y0, z0, x1, y1, z1;
    box.Get(x0, y0, z0, x1, y1, z1);
    const Vec3 c{(x0 + x1) / 2, (y0 + y1) / 2, (z0 + z1) / 2};
    FaceRef f;
    f.number = number;
    switch (number) {
    case 1:
        f.origin = {x0, c.y, c.z}, f.normal = {-1, 0, 0};
        break;
    case 2:
        f.origin = {x1, c.y, c.z}, f.normal = {1, 0, 0};
        break;
    case 3:
        f.origin = {c.x, y0, c.z}, f.normal = {0, -1, 0};
        break;
    case 4:
        f.origin = {c.x, y1, c.z}, f.normal = {0, 1, 0};
        break;
    case 5:
        f.origin = {c.x, c.y, z1}, f.normal = {0, 0, 1};
        break;
    default:
        f.origin = {c.x, c.y, z0}, f.normal = {0, 0, -1};
        break;
    }
    d_->journal << QStringLiteral("face %1").arg(number);
    return f;
}

// Derives a right-handed frame on the face's plane. Only the journal records it; the document's
// text changes when the sketch is used for a cut.
Sketch Document::NewSketch(FaceRef face, int workAxis, int workPoint) const {
    Model& m = model(d_);
    requirePart(m, "NewSketch");
    if (workAxis < 1 || workAxis > 3)
        throw Error(QStringLiteral("%1: work axis %2 is not 1, 2 or 3").arg(m.path).arg(workAxis));
    if (workPoint != 1)
        throw Error(QStringLiteral("%1: work point %2 is not 1 (the origin)").arg(m.path).arg(workPoint));
    const Vec3 n = unit(face.normal);
    if (dot(n, n) == 0) throw Error(QStringLiteral("%1: face %2 has no normal").arg(m.path).arg(face.number));
    Sketch s;
    s.face = face;
    s.workAxis = workAxis;
    s.workPoint = workPoint;
    // The origin projected onto the face's plane.
    const double h = dot(face.origin, n);
    // With face origin (5, 10, 5) and normal (0, 0, 1), h is 5 and the sketch origin is (0, 0, 5).
    s.origin = {n.x * h, n.y * h, n.z * h};
    const Vec3 a = workAxis == 1 ? Vec3{1, 0, 0} : workAxis == 2 ? Vec3{0, 1, 0} : Vec3{0, 0, 1};
    const double an = dot(a, n);
    // Removes the part of the work axis along the normal, leaving its direction within the plane.
    Vec3 x{a.x - an * n.x, a.y - an * n.y, a.z - an * n.z};
    // The work axis is parallel to the normal and leaves nothing in the plane. For axis 1 on a
    // face with normal (1, 0, 0) this gives x = (0, 0, -1), and the y axis becomes (0, 1, 0).
    if (dot(x, x) < 1e-12) x = cross(Vec3{0, 1, 0}, n);
    // Work axis 2 on a face with normal (0, 1, 0) ends here, since the projection and the cross
    // product are both zero; X lies in that plane and serves instead.
    if (dot(x, x) < 1e-12) // the face is normal to Y as well as to the axis: cannot happen for a unit normal
        x = Vec3{1, 0, 0};
    s.xAxis = unit(x);
    s.yAxis = unit(cross(n, s.xAxis));
    s.normal = n;
    d_->journal
        << QStringLiteral("sketch face %1 axis %2 point %3").arg(face.number).arg(workAxis).arg(workPoint);
    return s;
}

void Document::CutThroughAll(const Sketch& sketch) {
    Model& m = model(d_);
    requirePart(m, "CutThroughAll");
    // The whole frame goes into the statement, so the cut no longer depends on a face number that
    // later edits could shift.
    const QString line = QStringLiteral("cutthrough ") + frameText(sketch);
    addLine(*d_, line, line);
}

void Document::CutByDistance(const Sketch& sketch, double depth) {
    Model& m = model(d_);
    requirePart(m, "CutByDistance");
    if (!std::isfinite(depth) || !(depth > 0))
        throw Error(
            QStringLiteral("%1: the cut depth %2 is not a positive finite number").arg(m.path).arg(depth));
    const QString line = QStringLiteral("cutdepth %1 ").arg(Num(depth)) + frameText(sketch);
    addLine(*d_, line, line);
}

int Document::OccurrenceCount() const {
    return int(model(d_).occurrences.size());
}

namespace {
// Indices count from 1, so index 1 is element 0.
const OccurrenceDef& occurrence(const Model& m, int index) {
    if (index < 1 || index > int(m.occurrences.size()))
        throw Error(QStringLiteral("%1: no occurrence %2").arg(m.path).arg(index));
    return m.occurrences[size_t(index - 1)];
}
// Lists each file once, in order of first use. Occurrences of files A, B and A give three
// occurrences but two references, and reference 2 is B.
QStringList references(const Model& m) {
    QStringList refs;
    for (const auto& o : m.occurrences)
        if (!refs.contains(o.file)) refs << o.file;
    return refs;
}
} // namespace

QString Document::OccurrenceName(int index) const {
    return occurrence(model(d_), index).name;
}

QString Document::OccurrenceFile(int index) const {
    return occurrence(model(d_), index).file;
}

QString Document::CheckedReference(const QString& fullPath) const {
    const Model& m = model(d_);
    const QString abs = QDir::cleanPath(QFileInfo(fullPath).absoluteFilePath());
    if (!QFileInfo(abs).isFile()) throw Error(QStringLiteral("%1: the file %2 is missing").arg(m.path, abs));
    // The walk reads files from disk, so unsaved edits in other open documents are not seen by
    // this test.
    if (app_->d_->contains(abs, m.path))
        throw Error(QStringLiteral("%1: %2 would make the assembly contain itself").arg(m.path, abs));
    return abs;
}

void Document::ReplaceOccurrenceFile(int index, const QString& fullPath) {
    Model& m = model(d_);
    // Called for its range check alone, before any file is looked at.
    occurrence(m, index);
    const QString abs = CheckedReference(fullPath);
    const QString rel = Quote(relativeTo(m.path, abs));
    // The same change has two spellings: "file" in the document's text and "replace" in the
    // journal.
    addLine(*d_, QStringLiteral("file %1 %2").arg(index).arg(rel),
            QStringLiteral("replace %1 %2").arg(index).arg(rel));
}

int Document::AddOccurrence(const QString& fullPath, const Matrix& placement) {
    Model& m = model(d_);
    requireAssembly(m, "AddOccurrence");
    for (double v : placement.Values())
        if (!std::isfinite(v))
            throw Error(QStringLiteral("%1: the placement of %2 is not finite").arg(m.path, fullPath));
    const QString abs = CheckedReference(fullPath);
    const QString line = QStringLiteral("add %1 %2").arg(Quote(relativeTo(m.path, abs)), placement.ToText());
    addLine(*d_, line, line);
    return int(m.occurrences.size());
}

int Document::FileReferenceCount() const {
    return int(references(model(d_)).size());
}

QString Document::FileReference(int index) const {
    const QStringList refs = references(model(d_));
    if (index < 1 || index > refs.size())
        throw Error(QStringLiteral("%1: no file reference %2").arg(model(d_).path).arg(index));
    return refs[index - 1];
}

void Document::ReplaceFileReference(int index, const QString& fullPath) {
    Model& m = model(d_);
    // Called only to reject an index out of range.
    FileReference(index);
    const QString abs = CheckedReference(fullPath);
    const QString line = QStringLiteral("reference %1 %2").arg(index).arg(Quote(relativeTo(m.path, abs)));
    addLine(*d_, line, line);
}

void Document::Update() {
    Model& m = model(d_);
    d_->journal << QStringLiteral("update");
    // Cleared by hand because the files an assembly refers to can change while its own lines do
    // not.
    m.evaluated = false;
    m.built = false;
    app_->d_->evaluate(m);
    if (m.kind == DocumentKind::Part) Build(m);
}

void Document::SetKey(const QString& key) {
    const QString line = QStringLiteral("key %1").arg(Quote(clean(key)));
    addLine(*d_, line, line);
}

void Document::Save() {
    Model& m = model(d_);
    Application::Impl& app = *app_->d_;
    d_->journal << QStringLiteral("save");
    // Comes before any writing, so a model that fails to evaluate leaves the files on disk
    // untouched.
    app.evaluate(m);
    const bool first = !m.saved;
    QStringList lines = m.lines;
    // The marker goes into a copy of the lines. The model takes it over only after the write
    // succeeds, so a failed first save is still a first save when tried again.
    if (first) lines << QStringLiteral("saved");
    const QByteArray text = (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    QString why;
    // A file that holds the text already is left as it is.
    QFile current(m.path);
    // The sizes are compared first, which spares reading a file that cannot match.
    const bool same =
        current.open(QIODevice::ReadOnly) && current.size() == text.size() && current.readAll() == text;
    // Closed before the write, so that no handle is open on the file while it is being replaced.
    current.close();
    if (!same && !WriteFileAtomically(m.path, text, &why))
        throw Error(QStringLiteral("cannot write %1: %2").arg(m.path, why));
    m.saved = true;
    m.lines = lines;
    const QString base = QFileInfo(m.path).absoluteDir().filePath(QFileInfo(m.path).completeBaseName());
    // An unchanged model keeps the STEP file written from it.
    const QString stp = base + QStringLiteral(".stp");
    // The STEP file's name is part of the key, so the same text saved under another name gets a
    // different key.
    const QByteArray key = app.keyOf(QByteArray::number(qint64(text.size())) + ' ' +
                                         QFileInfo(stp).fileName().toUtf8() + '\n' + text,
                                     m, 0);
    // (A part is built only for a STEP file to write: the same key built
    // and wrote before.)
    KeepOrWriteStep(stp, key, [&] {
        if (m.kind == DocumentKind::Part) Build(m);
        WriteStep(m, stp, app.source(m));
    });
    // The document as saved serves the assemblies without being built again.
    app.cache[m.path] = {digestOf(text), std::make_shared<Model>(m), {}};
    // The journal: fresh for a document never saved, appended otherwise.
    const QString journalPath = base + QStringLiteral(".journal");
    QByteArray old;
    // A first save does not read an existing journal of the same name, and the write below
    // replaces it.
    if (!first) {
        QFile f(journalPath);
        if (f.open(QIODevice::ReadOnly)) old = f.readAll();
    }
    const QByteArray add = (d_->journal.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    if (!WriteFileAtomically(journalPath, old + add, &why))
        throw Error(QStringLiteral("cannot write %1: %2").arg(journalPath, why));
    // Cleared only after the write, so entries from a failed save go out with the next one.
    d_->journal.clear();
    (m.kind == DocumentKind::Part ? app.savedParts : app.savedAssemblies).insert(FullFileName());
}

void Document::Close(bool discardChanges) {
    Model& m = model(d_);
    Q_UNUSED(discardChanges);
    d_->journal << QStringLiteral("close");
    // The closing entries reach the disk only for a document that has been saved; the document's
    // text is not written here in either case.
    if (m.saved) {
        const QString journalPath =
            QFileInfo(m.path).absoluteDir().filePath(QFileInfo(m.path).completeBaseName()) +
            QStringLiteral(".journal");
        QFile f(journalPath);
        if (f.open(QIODevice::Append))
            f.write((d_->journal.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    }
    d_->journal.clear();
    // Set before the removal below, as other handles may still share the data and must find it
    // closed.
    d_->open = false;
    auto& docs = app_->d_->docs;
    docs.erase(std::remove(docs.begin(), docs.end(), d_), docs.end());
}

// Scans the text line by line without building a model, so it works even if other statements in
// the file are unusable. The last key statement wins, as SetKey appends and leaves older ones in
// place; an unreadable file gives an empty result.
QString ReadDocumentKey(const QString& fullPath) {
    QFile f(fullPath);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QString key;
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        try {
            const Statement s = ParseLine(lines[i], Origin{fullPath, i + 1});
            if (s.keyword == QLatin1String("key")) key = s.args.size() == 1 ? s.args[0].text : s.joined(0);
        } catch (const Error&) {
        }
    }
    return key;
}

// ---- Application ----

Application::Application() : d_(std::make_unique<Impl>()) {
    SilenceMessages();
}

Application::~Application() = default;

// A path that is already open returns a handle on the same data, unsaved edits included.
// Visibility only decides whether the document becomes the active one; an invisible document still
// counts as open.
Document Application::Open(const QString& fullPath, bool visible) {
    const QString abs = QDir::cleanPath(QFileInfo(fullPath).absoluteFilePath());
    for (const auto& d : d_->docs)
        if (d->m->path == abs) {
            if (visible) d_->active = d;
            return Document(this, d);
        }
    QFile f(abs);
    if (!f.open(QIODevice::ReadOnly)) throw Error(QStringLiteral("missing or unreadable file: %1").arg(abs));
    auto d = std::make_shared<DocumentData>();
    // Parsed afresh rather than taken from the cache, because edits to a cached model would leak
    // into the assemblies that use it.
    d->m = Parse(abs, f.readAll());
    d->journal << QStringLiteral("open %1").arg(Quote(QFileInfo(abs).fileName()));
    d_->docs.push_back(d);
    if (visible) d_->active = d;
    return Document(this, d);
}

Document Application::ActiveDocument() {
    auto d = d_->active.lock();
    // Another handle may keep the data alive after closing, so a successful lock is not enough.
    if (!d || !d->open) throw Error(QStringLiteral("no active document"));
    return Document(this, d);
}

int Application::OpenDocumentCount() const {
    return int(d_->docs.size());
}

void Application::CloseAll() {
    d_->sessionLine(QStringLiteral("closeall"));
    // Close removes the document from this very list, which ends the loop and rules out iterating
    // over it.
    while (!d_->docs.empty())
        Document(this, d_->docs.back()).Close(true);
}

void Application::SetSwitch(const QString& name, bool on) {
    d_->switches[name] = on;
    d_->sessionLine(QStringLiteral("switch %1 %2").arg(name, on ? QStringLiteral("1") : QStringLiteral("0")));
}

// A switch that was never set reads as off.
bool Application::Switch(const QString& name) const {
    const auto it = d_->switches.find(name);
    return it != d_->switches.end() && it->second;
}

// A transaction is just a pair of session journal entries; no edits are grouped or undone by it. A
// closed document throws before the entry is made.
void Application::StartTransaction(const Document& doc, const QString& name) {
    d_->sessionLine(QStringLiteral("transaction %1 %2")
                        .arg(Quote(clean(name)), Quote(QFileInfo(doc.FullFileName()).fileName())));
}

void Application::EndTransaction() {
    d_->sessionLine(QStringLiteral("endtransaction"));
}

void Application::SetSessionJournal(const QString& fullPath) {
    d_->sessionPath = fullPath;
}

QStringList Application::SessionJournal() const {
    return d_->session;
}

int Application::SavedParts() const {
    return int(d_->savedParts.size());
}

int Application::SavedAssemblies() const {
    return int(d_->savedAssemblies.size());
}

} // namespace zan::solid
