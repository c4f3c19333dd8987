/*
 * Keeps drawings in memory as trees of graphics and lets callers build, select, transform, group,
 * explode, view and save them. Each collection owns its graphics; take and adopt move that
 * ownership, while callers and the selection hold plain pointers, so a graphic that is destroyed
 * or changes document must first be forgotten by the selection. Failures come back as CadStatus or
 * CadResult values. For DXF, Flatten turns the tree into a list of simple entities, while the .tcw
 * format is written from the tree itself.
 */
#include "platform/cad/CadServer.h"

#include "platform/cad/CadDxf.h"
#include "platform/cad/CadDxfRead.h"
#include "platform/cad/CadKeys.h"
#include "platform/cad/CadNative.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace zan {

std::optional<double> CadNumber(const CadValue& v) {
    if (const auto* d = std::get_if<double>(&v)) return *d;
    if (const auto* i = std::get_if<std::int16_t>(&v)) return double(*i);
    if (const auto* i = std::get_if<std::int32_t>(&v)) return double(*i);
    bool ok = false;
    const double d = std::get<QString>(v).toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

// Matrices act on row vectors, so a translation sits in row 3 and of two maps the one applied
// first stands on the left.
CadMatrix CadIdentity() {
    CadMatrix m{};
    for (int i = 0; i < 4; ++i)
        m[size_t(i)][size_t(i)] = 1;
    return m;
}

namespace {

constexpr int kMaxBlockDepth = 16;

// QRectF::united passes over a rectangle whose width and height are both 0, which is just what a
// single point gives; taking the least and greatest edges by hand keeps such points in the
// extents.
QRectF unione(const std::optional<QRectF>& r, const QRectF& s) {
    if (!r) return s;
    return QRectF(QPointF(std::min(r->left(), s.left()), std::min(r->top(), s.top())),
                  QPointF(std::max(r->right(), s.right()), std::max(r->bottom(), s.bottom())));
}

// Sorting the coordinates keeps width and height from going negative, whichever corners are
// passed; two equal corners give a point.
QRectF box(double x1, double y1, double x2, double y2) {
    return QRectF(QPointF(std::min(x1, x2), std::min(y1, y2)), QPointF(std::max(x1, x2), std::max(y1, y2)));
}

// The box of a rectangle's corners carried through a 2 x 2 map and a translation.
QRectF boxMappato(const QRectF& r, double a, double b, double c, double d, double tx, double ty) {
    // All four corners are needed because a rotation changes which of them are extreme. A 2 x 1
    // box at the origin turned a quarter left (a 0, b 1, c -1, d 0) spans -1 to 0 in X and 0 to 2
    // in Y.
    std::optional<QRectF> out;
    for (const QPointF& k : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()}) {
        const double x = k.x() * a + k.y() * c + tx, y = k.x() * b + k.y() * d + ty;
        out = unione(out, box(x, y, x, y));
    }
    return *out;
}

// The linear part of an insertion, as a row-vector map: (x, y) -> (x a + y c, x b + y d).
struct Lineare {
    double a, b, c, d;
};
// Scales first, then rotates. With sx 2 and a quarter turn, the point (1, 0) goes to (0, 2).
// Extents, Transform and Explode all read an insertion through this one map, so they must stay in
// agreement with it.
Lineare lineareInserimento(const CadGraphic& g) {
    const double co = std::cos(g.rotation), si = std::sin(g.rotation);
    return {g.sx * co, g.sx * si, -g.sy * si, g.sy * co};
}

// A property that is absent and one whose text is not a number look the same to the caller, who
// then falls back on a default.
std::optional<double> numero(const CadGraphic& g, const char* nome) {
    const auto v = g.Property(QLatin1String(nome));
    return v ? CadNumber(*v) : std::nullopt;
}

// A numeric property is turned into text, so a prefix stored as 2.5 reads "2.5"; an absent one
// reads as empty.
QString testoProp(const CadGraphic& g, const char* nome) {
    const auto v = g.Property(QLatin1String(nome));
    if (!v) return QString();
    if (const auto* s = std::get_if<QString>(&*v)) return *s;
    const auto n = CadNumber(*v);
    return n ? QString::number(*n) : QString();
}

// Whether a linear dimension measures along Y: its dimension line point
// (vertex 4) lies beside the second measured point (vertex 3) in X, not
// above or below it; when neither, the larger span of the measured points
// decides.
bool quotaVerticale(const std::vector<CadVertex>& v) {
    // Needs at least four vertices, which the caller checks. With measured points (0, 0) and (100,
    // 20), a line point at (100, 60) gives horizontal and one at (150, 20) vertical; at (150, 60)
    // the spans decide, 20 against 100, so horizontal.
    const CadVertex &p = v[1], &q = v[2], &l = v[3];
    if (l.x == q.x && l.y != q.y) return false;
    if (l.y == q.y && l.x != q.x) return true;
    return std::abs(q.y - p.y) > std::abs(q.x - p.x);
}

// An arc's angles, the finish one past the start (equal ones: a whole turn).
std::pair<double, double> angoliArco(const CadGraphic& g) {
    const double s = numero(g, "M_StartAngle").value_or(0);
    double f = numero(g, "M_FinishAngle").value_or(2 * M_PI);
    // From 270 to 90 degrees becomes 270 to 450, the half turn through 0. Infinite angles must not
    // enter the loop, which would never end for them.
    if (std::isfinite(s) && std::isfinite(f))
        while (f <= s)
            f += 2 * M_PI;
    return {s, f};
}

// Points of an arc at most 10 degrees apart; or, for its extents, its two
// ends and the quadrant points it passes.
std::vector<QPointF> puntiArco(const CadGraphic& g, bool quadranti = false) {
    std::vector<QPointF> out;
    // An arc without a centre, or with angles that are not finite, yields no points; callers test
    // the size before using them.
    if (g.Vertices().empty()) return out;
    const QPointF c(g.Vertices()[0].x, g.Vertices()[0].y);
    const auto [s, f] = angoliArco(g);
    if (!std::isfinite(s) || !std::isfinite(f)) return out;
    auto su = [&](double a) { return c + g.radius * QPointF(std::cos(a), std::sin(a)); };
    // 95 degrees needs 9.5 steps, so it is cut into 10 of 9.5 degrees, giving 11 points.
    const int n = std::max(1, int(std::ceil((f - s) / (M_PI / 18))));
    for (int i = 0; i <= (quadranti ? 1 : n); ++i)
        out.push_back(su(quadranti ? (i ? f : s) : s + (f - s) * i / n));
    // Begins at the first quarter turn not before the start: an arc from 30 to 200 degrees adds 90
    // and 180. These points come after the two ends, because Transform takes the ends from places
    // 0 and 1.
    if (quadranti)
        for (double a = std::ceil(s / (M_PI / 2)) * (M_PI / 2); a < f; a += M_PI / 2)
            out.push_back(su(a));
    return out;
}

} // namespace

// ---- CadGraphics -----------------------------------------------------------

CadResult<CadGraphic*> CadGraphics::Item(int index) const {
    if (index < 0 || index >= Count())
        return CadResult<CadGraphic*>::Fail(
            QStringLiteral("No graphic at index %1 (the collection holds %2)").arg(index).arg(Count()));
    return m_items[size_t(index)].get();
}

// Takes ownership and sets the parent link that Index, Remove, Copy and Explode depend on. A
// position outside the collection appends. The returned pointer stays valid while the vector
// grows, since only the owning pointers are moved.
CadGraphic* CadGraphics::adopt(std::unique_ptr<CadGraphic> g, int at) {
    g->m_parent = this;
    CadGraphic* p = g.get();
    if (at < 0 || at > Count())
        m_items.push_back(std::move(g));
    else
        m_items.insert(m_items.begin() + at, std::move(g));
    return p;
}

// Hands ownership to the caller: letting the result go destroys the graphic. It returns null when
// the graphic is not directly in this collection, and members of inner groups are not searched.
// The graphic still belongs to its document until rehome changes that.
std::unique_ptr<CadGraphic> CadGraphics::take(CadGraphic* g) {
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == g; });
    if (it == m_items.end()) return nullptr;
    std::unique_ptr<CadGraphic> out = std::move(*it);
    m_items.erase(it);
    out->m_parent = nullptr;
    return out;
}

// The kind is resolved before anything is created, so an unknown key leaves the collection as it
// was.
CadResult<CadGraphic*> CadGraphics::Add(const QString& kindKey) {
    const auto kind = CadKindFromKey(kindKey);
    if (!kind)
        return CadResult<CadGraphic*>::Fail(QStringLiteral("Unknown kind of graphic \"%1\"").arg(kindKey));
    return adopt(std::unique_ptr<CadGraphic>(new CadGraphic(m_doc, *kind)));
}

CadGraphic* CadGraphics::AddLine(double x1, double y1, double x2, double y2) {
    CadGraphic* g = adopt(std::unique_ptr<CadGraphic>(new CadGraphic(m_doc, CadGraphicKind::Line)));
    g->AddVertex(x1, y1, 0);
    g->AddVertex(x2, y2, 0);
    return g;
}

CadGraphic* CadGraphics::AddCircle(QPointF centre, QPointF point) {
    CadGraphic* g = adopt(std::unique_ptr<CadGraphic>(new CadGraphic(m_doc, CadGraphicKind::Circle)));
    g->AddVertex(centre.x(), centre.y(), 0);
    // The point only fixes the radius and is not stored: centre (0, 0) and point (3, 4) give 5.
    g->radius = std::hypot(point.x() - centre.x(), point.y() - centre.y());
    return g;
}

CadGraphic* CadGraphics::AddRectangle(QPointF a, QPointF b) {
    CadGraphic* g = adopt(std::unique_ptr<CadGraphic>(new CadGraphic(m_doc, CadGraphicKind::Polyline)));
    // The flag supplies the fourth side, so the first corner is not repeated as a fifth vertex.
    g->closed = true;
    g->AddVertex(a.x(), a.y(), 0);
    g->AddVertex(b.x(), a.y(), 0);
    g->AddVertex(b.x(), b.y(), 0);
    g->AddVertex(a.x(), b.y(), 0);
    return g;
}

CadGraphic* CadGraphics::AddText(const QString& text, QPointF at, double height) {
    CadGraphic* g = adopt(std::unique_ptr<CadGraphic>(new CadGraphic(m_doc, CadGraphicKind::Text)));
    // The point is the lower left corner of the text; Extents grows right and up from it.
    g->AddVertex(at.x(), at.y(), 0);
    g->text = text;
    g->height = height;
    return g;
}

CadResult<CadGraphic*> CadGraphics::InsertBlock(const QString& name, double x, double y, double z, double sx,
                                                double sy, double sz, double rotation) {
    if (!m_doc->Blocks().Item(name)) return CadResult<CadGraphic*>::Fail(m_doc->Blocks().Item(name).error());
    // A scale of 0 would flatten the block onto a line and leave no direction to read a rotation
    // from. Negative scales pass: they mirror.
    if (!std::isfinite(sx) || !std::isfinite(sy) || sx == 0 || sy == 0)
        return CadResult<CadGraphic*>::Fail(QStringLiteral("An insertion of block \"%1\" needs scales "
                                                           "that are finite and not 0")
                                                .arg(name));
    CadGraphic* g = adopt(std::unique_ptr<CadGraphic>(new CadGraphic(m_doc, CadGraphicKind::Insert)));
    // The insertion refers to its block by name, and the block is looked up again at each use.
    g->block = name;
    g->AddVertex(x, y, z);
    g->sx = sx;
    g->sy = sy;
    g->sz = sz;
    g->rotation = rotation;
    return g;
}

CadStatus CadGraphics::AddExisting(CadGraphic* g) {
    if (!g || !g->m_parent) return CadStatus::Fail(QStringLiteral("No graphic to add"));
    // Walks from this collection's owner up through the enclosing groups. Were the graphic one of
    // them, it would end up owning itself and hang from no drawing.
    for (const CadGraphic* o = m_owner; o; o = o->m_parent ? o->m_parent->m_owner : nullptr)
        if (o == g) return CadStatus::Fail(QStringLiteral("A group cannot be put inside itself"));
    // The graphic is moved, not copied: it leaves its old collection before joining this one, and
    // goes to the end even when both are the same.
    std::unique_ptr<CadGraphic> p = g->m_parent->take(g);
    if (p->m_doc != m_doc) p->rehome(m_doc);
    adopt(std::move(p));
    return CadStatus::Ok();
}

CadStatus CadGraphics::Remove(int index) {
    const auto g = Item(index);
    if (!g) return CadStatus::Fail(g.error());
    return (*g)->Remove();
}

// Reaches the direct members only; a group is selected as one graphic and its members are not
// marked.
void CadGraphics::SelectAll() {
    for (const auto& g : m_items)
        g->Select(true);
}

void CadGraphics::ClearSelection() {
    for (const auto& g : m_items)
        g->Select(false);
}

// Graphics with nothing to measure, such as an empty group, are passed over; the call fails only
// when none could be measured.
CadResult<QRectF> CadGraphics::Extents() const {
    std::optional<QRectF> r;
    for (const auto& g : m_items)
        if (const auto e = g->Extents()) r = unione(r, *e);
    if (!r) return CadResult<QRectF>::Fail(QStringLiteral("Nothing to measure"));
    return *r;
}

// ---- CadGraphic ------------------------------------------------------------

CadGraphic::CadGraphic(CadDoc* doc, CadGraphicKind kind)
    : m_doc(doc), m_kind(kind), m_children(new CadGraphics(doc, this)) {}

// The selection holds plain pointers, so a graphic has to be struck from it before its memory
// goes.
CadGraphic::~CadGraphic() {
    if (m_doc) m_doc->forget(this);
}

int CadGraphic::Index() const {
    if (!m_parent) return -1;
    for (int i = 0; i < m_parent->Count(); ++i)
        if (m_parent->m_items[size_t(i)].get() == this) return i;
    return -1;
}

CadStatus CadGraphic::SetLayer(const QString& name) {
    const auto l = m_doc->Layers().Item(name);
    if (!l) return CadStatus::Fail(l.error());
    // Stores the layer's own spelling: asking for "WALLS" when the layer is "Walls" stores
    // "Walls". An unknown name leaves the graphic where it was.
    m_layer = (*l)->Name();
    return CadStatus::Ok();
}

CadResult<CadValue> CadGraphic::Property(const QString& name) const {
    // Stored properties are looked at first, so one stored under a computed name hides the
    // computed value.
    for (const auto& [n, v] : m_props)
        if (n.compare(name, Qt::CaseInsensitive) == 0) return v;
    // Read-only properties the graphic's data gives: its kind, and a line's length.
    if (name.compare(QLatin1String("M_ObjectType"), Qt::CaseInsensitive) == 0)
        return CadValue(CadKindText(m_kind));
    // Measured in space, not in the plane: from (0, 0, 0) to (1, 2, 2) is 3.
    if (name.compare(QLatin1String("M_Length"), Qt::CaseInsensitive) == 0 && m_kind == CadGraphicKind::Line &&
        m_vertices.size() >= 2)
        return CadValue(std::hypot(m_vertices[1].x - m_vertices[0].x, m_vertices[1].y - m_vertices[0].y,
                                   m_vertices[1].z - m_vertices[0].z));
    return CadResult<CadValue>::Fail(QStringLiteral("The graphic has no property \"%1\"").arg(name));
}

bool CadGraphic::HasProperty(const QString& name) const {
    return Property(name).ok();
}

// An existing property keeps its place and its first spelling and only changes value; a new one
// goes to the end. The list therefore stays in the order in which names were first set.
void CadGraphic::SetProperty(const QString& name, CadValue value) {
    for (auto& [n, v] : m_props)
        if (n.compare(name, Qt::CaseInsensitive) == 0) {
            v = std::move(value);
            return;
        }
    m_props.emplace_back(name, std::move(value));
}

CadStatus CadGraphic::AddProperty(const QString& name, CadValue value) {
    if (name.isEmpty()) return CadStatus::Fail(QStringLiteral("A property needs a name"));
    // Computed names count as existing, so "M_ObjectType" cannot be added, though SetProperty
    // would store it.
    if (HasProperty(name)) return CadStatus::Fail(QStringLiteral("The property \"%1\" exists").arg(name));
    m_props.emplace_back(name, std::move(value));
    return CadStatus::Ok();
}

void CadGraphic::AddVertex(double x, double y, double z, std::array<bool, 6> flags) {
    m_vertices.push_back({x, y, z, flags});
}

// Keeps the graphic's flag and the document's list in step. Selecting twice adds it once, and the
// list stays in the order of selection.
void CadGraphic::Select(bool on) {
    auto& sel = m_doc->m_selection.m_items;
    const auto it = std::find(sel.begin(), sel.end(), this);
    m_selected = on;
    if (on && it == sel.end()) sel.push_back(this);
    if (!on && it != sel.end()) sel.erase(it);
}

CadResult<QRectF> CadGraphic::Extents() const {
    auto nulla = [] { return CadResult<QRectF>::Fail(QStringLiteral("The graphic has nothing to measure")); };
    switch (m_kind) {
    case CadGraphicKind::Group:
        if (const auto r = m_children->Extents()) return *r;
        return nulla();
    case CadGraphicKind::Circle:
        if (m_vertices.empty()) return nulla();
        return QRectF(m_vertices[0].x - radius, m_vertices[0].y - radius, 2 * radius, 2 * radius);
    case CadGraphicKind::Arc: {
        std::optional<QRectF> r;
        // The two ends alone would miss the bulge: an arc from 30 to 200 degrees reaches its top
        // at 90 and its leftmost point at 180.
        for (const QPointF& p : puntiArco(*this, true))
            r = unione(r, box(p.x(), p.y(), p.x(), p.y()));
        if (!r) return nulla();
        return *r;
    }
    case CadGraphicKind::Text: {
        // The box starts at the vertex: "abcd" at height 10 measures 24 x 10.
        if (m_vertices.empty()) return nulla();
        // An estimate from the usual sans font's mean advance (0.6 of the height).
        return QRectF(m_vertices[0].x, m_vertices[0].y, 0.6 * height * double(text.size()), height);
    }
    case CadGraphicKind::Insert: {
        if (m_vertices.empty()) return nulla();
        const auto b = m_doc->Blocks().Item(block);
        if (!b) return CadResult<QRectF>::Fail(b.error());
        // A library's block may insert itself, directly or through others.
        static thread_local int profondita = 0;
        // The count runs through the nested calls on the blocks' collections. An insertion refused
        // here is simply passed over by the collection above it, so the outer levels still measure
        // what else they hold.
        if (profondita >= kMaxBlockDepth)
            return CadResult<QRectF>::Fail(QStringLiteral("Blocks nested too deep in \"%1\"").arg(block));
        ++profondita;
        const auto e = (*b)->Graphics().Extents();
        // Has to come back down before any return below, or later measurements on this thread
        // would begin too deep.
        --profondita;
        if (!e) return nulla();
        const QPointF base = (*b)->BasePoint();
        const Lineare l = lineareInserimento(*this);
        // The base point is brought to the origin first, then the box is scaled, rotated and
        // placed. The result encloses the turned box, so it can be larger than the content itself.
        return boxMappato(e->translated(-base), l.a, l.b, l.c, l.d, m_vertices[0].x, m_vertices[0].y);
    }
    case CadGraphicKind::DoubleLine: {
        if (m_vertices.size() < 2) return nulla();
        // An entity serves only to carry the two points and the width to the outline function, so
        // that the extents match what the renderer draws.
        CadEntity e;
        e.a = {m_vertices[0].x, m_vertices[0].y};
        e.b = {m_vertices[1].x, m_vertices[1].y};
        e.larghezza = numero(*this, "$DLINEWID").value_or(0);
        const auto c = ContornoDoppiaLinea(e);
        // With no outline, the box of the segment between the two points stands in for it.
        if (!c) return box(e.a.x, e.a.y, e.b.x, e.b.y);
        std::optional<QRectF> r;
        for (const CadPoint& p : *c)
            r = unione(r, box(p.x, p.y, p.x, p.y));
        return *r;
    }
    case CadGraphicKind::Line:
    case CadGraphicKind::Polyline:
    case CadGraphicKind::LinearDimension:
    case CadGraphicKind::LeaderDimension: {
        // For dimensions every vertex counts, but not the figure or text drawn beside them.
        std::optional<QRectF> r;
        for (const CadVertex& v : m_vertices)
            r = unione(r, box(v.x, v.y, v.x, v.y));
        if (!r) return nulla();
        return *r;
    }
    }
    return nulla();
}

void CadGraphic::Move(double dx, double dy, double dz) {
    CadMatrix m = CadIdentity();
    m[3] = {dx, dy, dz, 1};
    Transform(m);
}

// Scales about the drawing's origin, not about the graphic: a circle centred at (10, 0) scaled by
// 2 moves to (20, 0) and doubles its radius.
void CadGraphic::Scale(double sx_, double sy_, double sz_) {
    CadMatrix m = CadIdentity();
    m[0][0] = sx_;
    m[1][1] = sy_;
    m[2][2] = sz_;
    Transform(m);
}

void CadGraphic::Transform(const CadMatrix& m) {
    // An arc's ends go with the map; its angles are read from them again.
    std::vector<QPointF> estremi;
    // The ends have to be computed now, from the old centre, radius and angles, because all of
    // these change below.
    if (m_kind == CadGraphicKind::Arc) {
        const auto p = puntiArco(*this, true);
        if (p.size() >= 2) estremi = {p[0], p[1]};
        for (QPointF& q : estremi)
            q = QPointF(q.x() * m[0][0] + q.y() * m[1][0] + m[3][0],
                        q.x() * m[0][1] + q.y() * m[1][1] + m[3][1]);
    }
    for (CadVertex& v : m_vertices) {
        // Each new coordinate depends on all three old ones, so they are saved before the first is
        // overwritten.
        const double x = v.x, y = v.y, z = v.z;
        v.x = x * m[0][0] + y * m[1][0] + z * m[2][0] + m[3][0];
        v.y = x * m[0][1] + y * m[1][1] + z * m[2][1] + m[3][1];
        v.z = x * m[0][2] + y * m[1][2] + z * m[2][2] + m[3][2];
    }
    const double det = m[0][0] * m[1][1] - m[0][1] * m[1][0];
    // The square root of the area factor: scales 2 and 8 give 16 and so 4. An uneven map cannot
    // keep a circle round, and this radius at least changes its area in the right measure.
    const double lin = std::sqrt(std::abs(det)); // how lengths change in the plane
    switch (m_kind) {
    case CadGraphicKind::Group:
        // Members are changed in place, and inner groups pass the map on in turn.
        for (const auto& g : m_children->m_items)
            g->Transform(m);
        break;
    case CadGraphicKind::Circle:
        radius *= lin;
        break;
    case CadGraphicKind::Arc:
        radius *= lin;
        if (estremi.size() == 2 && !m_vertices.empty()) {
            // A mirror turns the arc round: its finish becomes its start.
            const auto [s, f] = angoliArco(*this);
            // The properties still hold the old angles here, so this asks whether the arc was a
            // whole turn. Its ends then coincide, and rounding could make them a sliver apart;
            // writing equal angles keeps it whole, as angoliArco reads them.
            const bool intero = std::abs(f - s - 2 * M_PI) < 1e-12;
            // Mirrored in the X axis, an arc from 0 to 90 degrees has its ends at 0 and -90;
            // swapped, it runs from -90 to 0, still counter-clockwise.
            if (det < 0) std::swap(estremi[0], estremi[1]);
            // The vertex has already been moved, so the angles are taken about the new centre.
            const QPointF c(m_vertices[0].x, m_vertices[0].y);
            const double ns = std::atan2(estremi[0].y() - c.y(), estremi[0].x() - c.x());
            const double nf = std::atan2(estremi[1].y() - c.y(), estremi[1].x() - c.x());
            SetProperty(QStringLiteral("M_StartAngle"), ns);
            SetProperty(QStringLiteral("M_FinishAngle"), intero ? ns : nf);
        }
        break;
    case CadGraphicKind::Text:
        height *= lin;
        break;
    case CadGraphicKind::DoubleLine:
        // A width is rewritten only where one is stored; without it the graphic gains no property.
        if (const auto w = numero(*this, "$DLINEWID")) SetProperty(QStringLiteral("$DLINEWID"), *w * lin);
        break;
    case CadGraphicKind::Insert: {
        // The insertion's own map followed by this one, taken apart again
        // into a rotation and two scales (the second negative once mirrored).
        const Lineare l = lineareInserimento(*this);
        // The two rows are where the block's X and Y directions end up after both maps. The
        // translation is left out because the insertion's vertex has already taken it.
        const double r0x = l.a * m[0][0] + l.b * m[1][0], r0y = l.a * m[0][1] + l.b * m[1][1];
        const double r1x = l.c * m[0][0] + l.d * m[1][0], r1y = l.c * m[0][1] + l.d * m[1][1];
        const double nx = std::hypot(r0x, r0y);
        if (nx > 0) {
            rotation = std::atan2(r0y, r0x);
            sx = nx;
            // Dividing the determinant by the first scale keeps the area and the mirroring, while
            // a skew is lost. Scaling a plain insertion by (-1, 1) gives rotation pi, sx 1 and sy
            // -1, which together send (x, y) to (-x, y).
            sy = (r0x * r1y - r0y * r1x) / nx;
        }
        break;
    }
    // The remaining kinds are wholly described by their vertices.
    default:
        break;
    }
}

// A deep copy, members included, that has no parent and is not selected. It belongs to whoever
// holds the pointer until a collection adopts it.
std::unique_ptr<CadGraphic> CadGraphic::clone(CadDoc* doc) const {
    std::unique_ptr<CadGraphic> c(new CadGraphic(doc, m_kind));
    c->m_layer = m_layer;
    c->m_props = m_props;
    c->m_vertices = m_vertices;
    c->m_state = m_state;
    c->text = text;
    c->height = height;
    c->radius = radius;
    c->closed = closed;
    c->block = block;
    c->sx = sx;
    c->sy = sy;
    c->sz = sz;
    c->rotation = rotation;
    for (const auto& g : m_children->m_items)
        c->m_children->adopt(g->clone(doc));
    return c;
}

void CadGraphic::rehome(CadDoc* doc) {
    // Must happen while m_doc is still the old document, whose selection may hold this graphic.
    if (m_doc) m_doc->forget(this);
    m_selected = false;
    m_doc = doc;
    m_children->m_doc = doc;
    // A layer name unknown to the new document would leave the graphic on no layer; "0" is created
    // with every document.
    if (!doc->Layers().Item(m_layer)) m_layer = QStringLiteral("0");
    for (const auto& c : m_children->m_items)
        c->rehome(doc);
}

CadGraphic* CadGraphic::Copy() {
    if (!m_parent) return nullptr;
    // The copy goes to the end of the same collection and lies exactly over the original.
    return m_parent->adopt(clone(m_doc));
}

CadResult<std::vector<CadGraphic*>> CadGraphic::Explode() {
    using R = CadResult<std::vector<CadGraphic*>>;
    if (!m_parent) return R::Fail(QStringLiteral("The graphic is in no drawing"));
    CadGraphics* dove = m_parent;
    // The parts go in right behind the graphic, in order, and close up when it is removed. A group
    // at index 2 with three members places them at 3, 4 and 5, and they end at 2, 3 and 4.
    int at = Index();
    std::vector<CadGraphic*> out;
    if (m_kind == CadGraphicKind::Group) {
        // take shortens the list, so the first member is fetched again each time instead of
        // iterating.
        while (!m_children->m_items.empty()) {
            std::unique_ptr<CadGraphic> g = m_children->take(m_children->m_items.front().get());
            out.push_back(dove->adopt(std::move(g), ++at));
        }
    } else if (m_kind == CadGraphicKind::Insert) {
        const auto b = m_doc->Blocks().Item(block);
        if (!b) return R::Fail(b.error());
        const Lineare l = lineareInserimento(*this);
        const QPointF base = (*b)->BasePoint();
        const CadVertex p = m_vertices.empty() ? CadVertex{} : m_vertices[0];
        CadMatrix a = CadIdentity();
        // First map: the block's base point goes to the origin, about which the insertion scales
        // and rotates.
        a[3] = {-base.x(), -base.y(), 0, 1};
        CadMatrix t = CadIdentity();
        // Second map: the insertion's linear part as two rows, the Z scale, and the insertion
        // point as translation.
        t[0] = {l.a, l.b, 0, 0};
        t[1] = {l.c, l.d, 0, 0};
        t[2] = {0, 0, sz, 0};
        t[3] = {p.x, p.y, p.z, 1};
        for (const auto& g : (*b)->Graphics().items()) {
            // The block keeps its own graphics, since other insertions may still refer to it.
            std::unique_ptr<CadGraphic> c = g->clone(m_doc);
            c->Transform(a);
            c->Transform(t);
            // What the block draws on layer "0" takes the insertion's layer.
            if (c->m_layer == QLatin1String("0")) c->m_layer = m_layer;
            out.push_back(dove->adopt(std::move(c), ++at));
        }
    } else {
        return R::Fail(QStringLiteral("Only a group or a block insertion can be exploded"));
    }
    // This destroys the object whose method is running. From here on only locals may be used,
    // which is why the collection and the result were put in them.
    dove->take(this).reset();
    return out;
}

CadStatus CadGraphic::Remove() {
    if (!m_parent) return CadStatus::Fail(QStringLiteral("The graphic is in no drawing"));
    // Destroys this graphic, so no member may be read afterwards, and the caller's pointer to it
    // is no longer valid.
    m_parent->take(this).reset();
    return CadStatus::Ok();
}

// ---- CadLayer, CadLayers ---------------------------------------------------

void CadLayer::SetVisible(bool on) {
    m_visible = on;
}

// A layer holds no graphics of its own. Its Add methods put them in the document's main collection
// and this stamps the name on them, without the lookup SetLayer makes, since the layer is its own
// proof that the name exists.
CadGraphic* CadLayer::onLayer(CadGraphic* g) {
    g->m_layer = m_name;
    return g;
}

CadGraphic* CadLayer::AddLine(QPointF a, QPointF b) {
    return onLayer(m_doc->Graphics().AddLine(a.x(), a.y(), b.x(), b.y()));
}

CadGraphic* CadLayer::AddRectangle(QPointF a, QPointF b) {
    return onLayer(m_doc->Graphics().AddRectangle(a, b));
}

CadGraphic* CadLayer::AddCircle(QPointF centre, QPointF point) {
    return onLayer(m_doc->Graphics().AddCircle(centre, point));
}

CadGraphic* CadLayer::AddText(const QString& text, QPointF at, double height, std::array<double, 4> options) {
    CadGraphic* g = onLayer(m_doc->Graphics().AddText(text, at, height));
    // Only options other than 0 are stored: {0, 2, 0, 0} sets "Option2" alone.
    for (int i = 0; i < 4; ++i)
        if (options[size_t(i)] != 0)
            g->SetProperty(QStringLiteral("Option%1").arg(i + 1), options[size_t(i)]);
    return g;
}

namespace {

// Angles are radians, counter-clockwise. The finish may be the smaller number, because angoliArco
// adds whole turns when it reads them.
CadGraphic* arcoSu(CadGraphic* g, QPointF centre, double radius, double start, double finish) {
    g->AddVertex(centre.x(), centre.y(), 0);
    g->radius = radius;
    g->SetProperty(QStringLiteral("M_StartAngle"), start);
    g->SetProperty(QStringLiteral("M_FinishAngle"), finish);
    return g;
}

} // namespace

CadGraphic* CadLayer::AddSemicircle(QPointF a, QPointF b) {
    const QPointF c = (a + b) / 2;
    // The arc runs counter-clockwise from a to b, so it bulges to the right of that direction:
    // from (0, 0) to (10, 0) it passes through (5, -5).
    const double s = std::atan2(a.y() - c.y(), a.x() - c.x());
    return onLayer(arcoSu(CadNative::Make(m_doc->Graphics(), CadGraphicKind::Arc), c,
                          std::hypot(b.x() - a.x(), b.y() - a.y()) / 2, s, s + M_PI));
}

CadResult<CadGraphic*> CadLayer::AddArc(QPointF start, QPointF end, double radius) {
    const double corda = std::hypot(end.x() - start.x(), end.y() - start.y());
    // The chord can be at most the diameter; when it equals it, the arc is a semicircle.
    // Coincident points have no chord to stand the centre on.
    if (!std::isfinite(radius) || !std::isfinite(corda) || corda == 0 || radius < corda / 2)
        return CadResult<CadGraphic*>::Fail(
            QStringLiteral("An arc of radius %1 cannot join two points %2 apart").arg(radius).arg(corda));
    // The centre stands on the left of the chord, so that the arc counter-clockwise
    // from the start is the shorter one.
    const QPointF m = (start + end) / 2;
    // Distance from the chord's middle to the centre: radius 5 and chord 8 give 3. Rounding can
    // push the difference just below 0 for a semicircle, hence the floor.
    const double d = std::sqrt(std::max(0.0, radius * radius - corda * corda / 4));
    const QPointF n(-(end.y() - start.y()) / corda, (end.x() - start.x()) / corda);
    // From (0, 0) to (8, 0) with radius 5 the left normal is (0, 1) and the centre (4, 3), so the
    // arc passes below the chord, through (4, -2).
    const QPointF c = m + d * n;
    return onLayer(arcoSu(CadNative::Make(m_doc->Graphics(), CadGraphicKind::Arc), c, radius,
                          std::atan2(start.y() - c.y(), start.x() - c.x()),
                          std::atan2(end.y() - c.y(), end.x() - c.x())));
}

CadGraphic* CadLayer::AddRectangleOnEdge(QPointF a, QPointF b, double width) {
    CadGraphic* g = CadNative::Make(m_doc->Graphics(), CadGraphicKind::Polyline);
    g->AddVertex(a.x(), a.y(), 0);
    g->AddVertex(b.x(), b.y(), 0);
    const double lato = std::hypot(b.x() - a.x(), b.y() - a.y());
    // With no width, or with a and b the same, the result stays an open polyline of two points. A
    // negative width puts the rectangle on the left instead.
    if (width != 0 && lato > 0) {
        // The right-hand normal of a -> b, the width long.
        const QPointF n((b.y() - a.y()) / lato * width, -(b.x() - a.x()) / lato * width);
        // From (0, 0) to (10, 0) with width 2 the offset is (0, -2), and the rectangle lies below
        // the edge.
        g->AddVertex(b.x() + n.x(), b.y() + n.y(), 0);
        g->AddVertex(a.x() + n.x(), a.y() + n.y(), 0);
        g->closed = true;
    }
    return onLayer(g);
}

CadResult<CadLayer*> CadLayers::Item(const QString& name) const {
    for (const auto& l : m_items)
        if (l->Name().compare(name, Qt::CaseInsensitive) == 0) return l.get();
    return CadResult<CadLayer*>::Fail(QStringLiteral("The drawing has no layer \"%1\"").arg(name));
}

CadResult<CadLayer*> CadLayers::Item(int index) const {
    if (index < 0 || index >= Count())
        return CadResult<CadLayer*>::Fail(QStringLiteral("No layer at index %1").arg(index));
    return m_items[size_t(index)].get();
}

// Returns the existing layer unchanged when the name is known, ignoring the settings passed. This
// also keeps layer names unique whatever their case.
CadLayer* CadLayers::Add(const QString& name, const QString& settings) {
    if (const auto l = Item(name)) return *l;
    m_items.push_back(std::unique_ptr<CadLayer>(new CadLayer(m_doc, name)));
    m_items.back()->settings = settings;
    return m_items.back().get();
}

CadLayer* CadLayers::AddLike(const CadLayer& model) {
    // Tested before Add, which does not tell a new layer from an old one; the colour and
    // visibility of an existing layer must not be overwritten.
    if (const auto l = Item(model.Name())) return *l;
    CadLayer* l = Add(model.Name(), model.settings);
    l->colour = model.colour;
    l->SetVisible(model.Visible());
    return l;
}

// ---- CadSelection ----------------------------------------------------------

CadResult<CadGraphic*> CadSelection::Item(int index) const {
    if (index < 0 || index >= Count())
        return CadResult<CadGraphic*>::Fail(QStringLiteral("No selected graphic at index %1").arg(index));
    return m_items[size_t(index)];
}

CadResult<QRectF> CadSelection::Extents() const {
    std::optional<QRectF> r;
    for (const CadGraphic* g : m_items)
        if (const auto e = g->Extents()) r = unione(r, *e);
    if (!r) return CadResult<QRectF>::Fail(QStringLiteral("Nothing is selected"));
    return *r;
}

// Sets the flags directly: Select(false) would erase from the very list being walked.
void CadSelection::Clear() {
    for (CadGraphic* g : m_items)
        g->m_selected = false;
    m_items.clear();
}

CadResult<CadGraphic*> CadSelection::MakeGroup(const QString& name) {
    if (m_items.empty()) return CadResult<CadGraphic*>::Fail(QStringLiteral("Nothing is selected"));
    CadDoc* doc = m_items.front()->Doc();
    CadGraphic* gruppo = *doc->Graphics().Add();
    gruppo->text = name;
    // Clear empties the selection, so the members are copied first. They keep the order in which
    // they were selected.
    const std::vector<CadGraphic*> membri = m_items;
    Clear();
    for (CadGraphic* g : membri) {
        // A member whose group is selected too goes with it.
        bool dentro = false;
        // Climbs through all enclosing groups. If a group and a line inside it are both selected,
        // only the group is moved and the line stays in it.
        for (const CadGraphics* p = g->m_parent; p && p->m_owner; p = p->m_owner->m_parent)
            if (std::find(membri.begin(), membri.end(), p->m_owner) != membri.end()) dentro = true;
        // Members leave whichever collection held them, so a line from an unselected group is
        // drawn out of that group.
        if (!dentro) gruppo->m_children->adopt(g->m_parent->take(g));
    }
    return gruppo;
}

// ---- CadBlockDef, CadBlocks ------------------------------------------------

CadBlockDef::CadBlockDef(CadDoc* doc, QString name, QPointF base)
    : m_name(std::move(name)), m_base(base), m_graphics(new CadGraphics(doc, nullptr)) {}

CadResult<CadBlockDef*> CadBlocks::Item(const QString& name) const {
    for (const auto& b : m_items)
        if (b->Name().compare(name, Qt::CaseInsensitive) == 0) return b.get();
    return CadResult<CadBlockDef*>::Fail(QStringLiteral("The drawing has no block \"%1\"").arg(name));
}

CadResult<CadBlockDef*> CadBlocks::Item(int index) const {
    if (index < 0 || index >= Count())
        return CadResult<CadBlockDef*>::Fail(QStringLiteral("No block at index %1").arg(index));
    return m_items[size_t(index)].get();
}

CadResult<CadBlockDef*> CadBlocks::AddEmpty(const QString& name, QPointF base) {
    if (name.trimmed().isEmpty())
        return CadResult<CadBlockDef*>::Fail(QStringLiteral("A block needs a name"));
    // Item ignores case, so "Door" and "DOOR" cannot both exist; insertions look blocks up in the
    // same way.
    if (Item(name)) return CadResult<CadBlockDef*>::Fail(QStringLiteral("The block \"%1\" exists").arg(name));
    m_items.push_back(std::unique_ptr<CadBlockDef>(new CadBlockDef(m_doc, name, base)));
    return m_items.back().get();
}

CadResult<CadBlockDef*> CadBlocks::Add(const QString& name, const CadGraphic* group, QPointF base) {
    if (!group || group->Kind() != CadGraphicKind::Group)
        return CadResult<CadBlockDef*>::Fail(QStringLiteral("A block is made from a group"));
    auto b = AddEmpty(name, base);
    if (!b) return b;
    // Members are cloned, so the group stays in its drawing and later changes to it do not reach
    // the block.
    for (const auto& g : group->Graphics().items()) {
        // An insertion of the block itself would draw without end.
        if (g->Kind() == CadGraphicKind::Insert && g->block.compare(name, Qt::CaseInsensitive) == 0) continue;
        (*b)->m_graphics->adopt(g->clone(m_doc));
    }
    return b;
}

// ---- CadView, CadViews -----------------------------------------------------

CadStatus CadView::Attach(CadViewTarget* t) {
    if (!t) return CadStatus::Fail(QStringLiteral("No window or printer to attach the view to"));
    // Only the pointer is kept: the target must outlive the view's use of it.
    m_target = t;
    return CadStatus::Ok();
}

QSize CadView::DeviceSize() const {
    // An explicit size wins only when both sides are given. Without a target the result is
    // QSize(), whose sides are -1, and the callers' tests on the width catch it.
    if (width > 0 && height > 0) return QSize(width, height);
    return m_target ? m_target->DeviceSize() : QSize();
}

QRectF CadView::Extents() const {
    const QSize s = DeviceSize();
    // m_units is the width seen, in drawing units; the height follows from the device's shape: 200
    // units on 800 x 400 pixels see 100 in height.
    const double h = s.width() > 0 ? m_units * s.height() / s.width() : 0;
    return QRectF(m_centre.x() - m_units / 2, m_centre.y() - h / 2, m_units, h);
}

QPointF CadView::DeviceToDrawing(QPointF device) const {
    const QSize s = DeviceSize();
    if (s.width() <= 0) return m_centre;
    const double k = m_units / s.width();
    const QRectF e = Extents();
    // Device Y grows downwards, so it is counted from the box's largest Y, which QRectF calls
    // bottom. With 200 units on 800 x 400 around (0, 0), k is 0.25 and the device's corner is
    // (-100, 50).
    return QPointF(e.left() + (device.x() - left) * k, e.bottom() - (device.y() - top) * k);
}

// The inverse of DeviceToDrawing; a change to one has to be made in the other.
QPointF CadView::DrawingToDevice(QPointF p) const {
    const QSize s = DeviceSize();
    if (s.width() <= 0 || !(m_units > 0)) return QPointF();
    const double k = s.width() / m_units;
    const QRectF e = Extents();
    return QPointF(left + (p.x() - e.left()) * k, top + (e.bottom() - p.y()) * k);
}

CadStatus CadView::ZoomExtents() {
    const QSize s = DeviceSize();
    if (s.isEmpty()) return CadStatus::Fail(QStringLiteral("The view has no size"));
    const auto e = m_doc->Graphics().Extents();
    if (!e) return CadStatus::Fail(QStringLiteral("The drawing is empty"));
    m_centre = e->center();
    // The larger need decides: extents of 100 x 80 on 800 x 400 need 100 for the width and 160 for
    // the height, so 160. A single point gives 0, and the floor keeps Zoom and the conversions
    // from dividing by it.
    m_units = m_fit = std::max({e->width(), e->height() * s.width() / s.height(), 1e-6});
    m_zoom = 1;
    return CadStatus::Ok();
}

CadStatus CadView::Zoom(double factor) {
    if (!std::isfinite(factor) || !(factor > 0))
        return CadStatus::Fail(QStringLiteral("A zoom factor must be above 0"));
    m_zoom = factor;
    // The factor counts from the last fit, not from the current view: with a fit of 160, Zoom(2)
    // shows 80 units, and calling it again changes nothing.
    m_units = m_fit / factor;
    return CadStatus::Ok();
}

void CadView::Pan(double dx, double dy) {
    // Amounts are drawing units, and the centre moves, so the content shifts the other way on
    // screen.
    m_centre += QPointF(dx, dy);
}

void CadView::Repaint() {
    if (!on || !display || !m_target) return;
    // Counts only the repaints that are passed on to the target.
    ++m_repaints;
    m_target->Repaint();
}

CadResult<CadView*> CadViews::Add(CadViewTarget* t) {
    if (!t) return CadResult<CadView*>::Fail(QStringLiteral("No window or printer to show the view on"));
    m_items.push_back(std::unique_ptr<CadView>(new CadView(m_doc)));
    // The target was tested above, so this cannot fail and its status is not looked at.
    m_items.back()->Attach(t);
    return m_items.back().get();
}

CadResult<CadView*> CadViews::Item(int index) const {
    if (index < 0 || index >= Count())
        return CadResult<CadView*>::Fail(QStringLiteral("No view at index %1").arg(index));
    return m_items[size_t(index)].get();
}

// ---- CadDoc ----------------------------------------------------------------

CadDoc::CadDoc(CadApplication* app, QString fullName) : m_app(app), m_fullName(std::move(fullName)) {
    // Layer "0" is there from the start, since rehome falls back on it for graphics whose layer is
    // unknown.
    m_layers.Add(QStringLiteral("0"));
}

CadDoc::~CadDoc() {
    // The graphics go first, while the selection they leave is still there.
    m_selection.m_items.clear();
    m_graphics.m_items.clear();
    m_blocks.m_items.clear();
}

// Called for every graphic that is destroyed or changes document; it does nothing when the graphic
// is not selected.
void CadDoc::forget(CadGraphic* g) {
    auto& s = m_selection.m_items;
    s.erase(std::remove(s.begin(), s.end(), g), s.end());
}

CadResult<CadValue> CadDoc::Property(const QString& name) const {
    if (name.compare(QLatin1String("TileMode"), Qt::CaseInsensitive) == 0) return CadValue(m_tileMode);
    if (name.compare(QLatin1String("AutoCADVersion"), Qt::CaseInsensitive) == 0)
        return CadValue(CadDxfVersionKey());
    return CadResult<CadValue>::Fail(QStringLiteral("The drawing has no property \"%1\"").arg(name));
}

CadStatus CadDoc::SetProperty(const QString& name, const CadValue& v) {
    if (name.compare(QLatin1String("TileMode"), Qt::CaseInsensitive) == 0) {
        const auto n = CadNumber(v);
        // The number may also come as text: "1" is accepted, 0.5 is not.
        if (!n || (*n != 0 && *n != 1)) return CadStatus::Fail(QStringLiteral("TileMode is 0 or 1"));
        m_tileMode = std::int16_t(*n);
        return CadStatus::Ok();
    }
    if (name.compare(QLatin1String("AutoCADVersion"), Qt::CaseInsensitive) == 0) {
        const auto* s = std::get_if<QString>(&v);
        if (!s || !CadIsWrittenVersion(*s))
            return CadStatus::Fail(
                QStringLiteral("Only DXF 2000 (%1) drawings are written").arg(CadDxfVersionKey()));
        // Nothing is stored: the one accepted value is the version that Property already reports.
        return CadStatus::Ok();
    }
    return CadStatus::Fail(QStringLiteral("The drawing has no property \"%1\"").arg(name));
}

void CadDoc::Reset() {
    m_selection.Clear();
    // A view that cannot be fitted, as when the drawing is empty, keeps its centre and width.
    for (const auto& v : m_views.m_items)
        v->ZoomExtents();
}

void CadDoc::Update() {
    for (const auto& v : m_views.m_items)
        v->Repaint();
}

CadResult<QString> CadDoc::SaveAs(const QString& path) {
    // The extension alone picks the format, whatever its case.
    const QString ext = QFileInfo(path).suffix().toLower();
    if (ext == QLatin1String("tcw")) {
        const CadStatus s = CadNative::Write(*this, path);
        if (!s) return CadResult<QString>::Fail(s.error());
        // The document takes the new name only once the file is written, so a failed save leaves
        // the old one.
        m_fullName = QFileInfo(path).absoluteFilePath();
        return m_fullName;
    }
    if (ext != QLatin1String("dxf") && ext != QLatin1String("dwg"))
        return CadResult<QString>::Fail(
            QStringLiteral("A drawing is saved as .dxf, .dwg or .tcw, not as \"%1\"").arg(path));
    if (m_app)
        if (const CadStatus s = CadCheckExportOptions(*m_app); !s) return CadResult<QString>::Fail(s.error());
    // A DWG request writes the DXF beside it: the format another program opens.
    const QString dove =
        ext == QLatin1String("dwg") ? path.left(path.size() - 3) + QStringLiteral("dxf") : path;
    QString errore;
    if (!WriteDxf(Flatten(), dove, &errore)) return CadResult<QString>::Fail(errore);
    // After a request for "plan.dwg" the name kept and returned ends in "plan.dxf", the file
    // really written.
    m_fullName = QFileInfo(dove).absoluteFilePath();
    return m_fullName;
}

void CadDoc::Close() {
    // Destroys this document when the application holds it, so nothing of it may be used
    // afterwards. Without an application the call does nothing.
    if (m_app) m_app->Drawings().Close(this);
}

namespace {

// Gathers what all kinds share. A property that is missing, or a scale or width that is not above
// 0, leaves the entity's default in place.
CadEntity entita(const CadGraphic& g) {
    CadEntity e;
    e.layer = g.Layer();
    if (const auto c = numero(g, "PenColor")) e.colore = int(*c);
    if (testoProp(g, "PENSTYLE").compare(QLatin1String("DASHED"), Qt::CaseInsensitive) == 0)
        e.stileLinea = QStringLiteral("DASHED");
    if (const auto s = numero(g, "PENSCALE"); s && *s > 0) e.scalaLinea = *s;
    if (const auto w = numero(g, "PenWidth"); w && *w > 0) e.spessoreLinea = *w;
    return e;
}

CadPoint pt(const CadVertex& v) {
    return {v.x, v.y};
}

// Turns one graphic into entities, with two destinations. For the model they go into the drawing,
// and their indices are reported through gruppo; for a block they go into out, where groups
// dissolve into their members.
void appiattisci(const CadGraphic& g, CadDrawing& d, std::vector<CadEntity>& out, std::vector<int>* gruppo,
                 bool modello) {
    const auto& v = g.Vertices();
    CadEntity e = entita(g);
    switch (g.Kind()) {
    case CadGraphicKind::Group: {
        std::vector<int> membri;
        for (const auto& c : g.Graphics().items())
            appiattisci(*c, d, out, modello ? &membri : nullptr, modello);
        // Inner groups are registered first and then report their members outwards. A group
        // holding a line and an inner group of two gives one group of 2 and one of 3, and the
        // inner entities belong to both.
        if (modello && !membri.empty()) {
            const int n = d.NewGroup();
            for (int i : membri)
                d.AddToGroup(n, i);
        }
        if (gruppo) gruppo->insert(gruppo->end(), membri.begin(), membri.end());
        return;
    }
    case CadGraphicKind::Line:
        // Here and below, a graphic with too few vertices for its kind is left out without an
        // error.
        if (v.size() < 2) return;
        e.tipo = CadKind::Line;
        e.a = pt(v[0]);
        e.b = pt(v[1]);
        break;
    case CadGraphicKind::Polyline:
        if (v.size() < 2) return;
        e.tipo = CadKind::Polyline;
        for (const CadVertex& p : v)
            e.punti.push_back(pt(p));
        e.chiusa = g.closed;
        break;
    case CadGraphicKind::Arc:
        // The drawing model has no arcs: a polyline of short segments.
        e.tipo = CadKind::Polyline;
        for (const QPointF& p : puntiArco(g))
            e.punti.push_back({p.x(), p.y()});
        // No points come back when the centre is missing or an angle is not finite.
        if (e.punti.size() < 2) return;
        break;
    case CadGraphicKind::Circle:
        if (v.empty()) return;
        e.tipo = CadKind::Circle;
        e.a = pt(v[0]);
        e.raggio = g.radius;
        break;
    case CadGraphicKind::Text:
        if (v.empty() || g.text.isEmpty()) return;
        e.tipo = CadKind::Text;
        e.a = pt(v[0]);
        // The opposite corner of the same estimated box that Extents gives; the renderer centres
        // the text in it.
        e.b = {v[0].x + 0.6 * g.height * double(g.text.size()), v[0].y + g.height};
        e.altezzaTesto = g.height;
        e.testo = g.text;
        break;
    case CadGraphicKind::Insert:
        if (v.empty()) return;
        e.tipo = CadKind::Insert;
        // Named as the block is, whatever the case the caller spelt it in.
        if (const auto b = g.Doc()->Blocks().Item(g.block))
            e.blocco = (*b)->Name();
        else
            e.blocco = g.block;
        e.a = pt(v[0]);
        e.scalaX = g.sx;
        e.scalaY = g.sy;
        e.rotazione = g.rotation;
        break;
    case CadGraphicKind::LinearDimension: {
        // Vertices 2 and 3 are the measured points, vertex 4 a point of the dimension line.
        if (v.size() < 4) return;
        e.tipo = CadKind::Dimension;
        e.a = pt(v[1]);
        e.b = pt(v[2]);
        e.c = pt(v[3]);
        e.verticale = quotaVerticale(v);
        e.altezzaTesto = numero(g, "$DIMTXT").value_or(0);
        const QString pre = testoProp(g, "$DIMPREFIX"), suf = testoProp(g, "$DIMSUFFIX");
        // In DXF "<>" stands for the measured value, so prefix "L=" and suffix " cm" give "L=<>
        // cm".
        if (!pre.isEmpty() || !suf.isEmpty()) e.testo = pre + QStringLiteral("<>") + suf;
        break;
    }
    case CadGraphicKind::LeaderDimension: {
        // Arrow at vertex 3, through vertex 4, to the text at vertex 2.
        if (v.size() < 2) return;
        e.tipo = CadKind::Leader;
        // The entity wants the arrow's point first and the text's point last. With fewer than four
        // vertices they are taken in their own order.
        if (v.size() >= 4)
            e.punti = {pt(v[2]), pt(v[3]), pt(v[1])};
        else
            for (const CadVertex& p : v)
                e.punti.push_back(pt(p));
        e.testo = testoProp(g, "$DIMVALUE");
        e.altezzaTesto = numero(g, "$DIMTXT").value_or(0);
        break;
    }
    case CadGraphicKind::DoubleLine:
        if (v.size() < 2) return;
        e.tipo = CadKind::DoubleLine;
        e.a = pt(v[0]);
        e.b = pt(v[1]);
        e.larghezza = numero(g, "$DLINEWID").value_or(0);
        break;
    }
    if (modello) {
        // The index is handed back because group membership is recorded by index.
        const int i = d.Add(e);
        if (gruppo) gruppo->push_back(i);
    } else {
        out.push_back(e);
    }
}

// The first dimension's style stands for the drawing's.
const CadGraphic* primaQuota(const CadGraphics& gs) {
    // Searches in drawing order and goes down into groups as it meets them, but not into blocks.
    for (const auto& g : gs.items()) {
        if (g->Kind() == CadGraphicKind::LinearDimension || g->Kind() == CadGraphicKind::LeaderDimension)
            return g.get();
        if (g->Kind() == CadGraphicKind::Group)
            if (const CadGraphic* q = primaQuota(g->Graphics())) return q;
    }
    return nullptr;
}

} // namespace

CadDrawing CadDoc::Flatten() const {
    CadDrawing d;
    // Every layer is carried over, even one that holds nothing.
    for (int i = 0; i < m_layers.Count(); ++i) {
        const CadLayer* l = *m_layers.Item(i);
        d.Layer(l->Name());
        d.SetLayerColour(l->Name(), l->colour);
        d.SetLayerVisible(l->Name(), l->Visible());
    }
    if (const CadGraphic* q = primaQuota(m_graphics)) {
        CadStileQuote s;
        // A value the dimension lacks keeps the style's own default.
        s.freccia = numero(*q, "$DIMASZ").value_or(s.freccia);
        s.distanza = numero(*q, "$DIMGAP").value_or(s.distanza);
        s.testo = numero(*q, "$DIMTXT").value_or(s.testo);
        d.SetStileQuote(s);
    }
    for (const auto& b : m_blocks.m_items) {
        CadBlock cb;
        cb.nome = b->Name();
        std::vector<CadEntity> ent;
        CadGraphics& gs = const_cast<CadBlockDef&>(*b).Graphics();
        for (const auto& g : gs.items())
            appiattisci(*g, d, ent, nullptr, false);
        // A block's entities are drawn about its base point.
        for (CadEntity& e : ent) {
            // With base (10, 5), a line from (10, 5) to (30, 5) becomes (0, 0) to (20, 0), so an
            // insertion puts the base on its point. For a nested insertion only its place is
            // shifted, not its scales or rotation.
            const double bx = b->BasePoint().x(), by = b->BasePoint().y();
            for (CadPoint* p : {&e.a, &e.b, &e.c}) {
                p->x -= bx;
                p->y -= by;
            }
            for (CadPoint& p : e.punti) {
                p.x -= bx;
                p.y -= by;
            }
        }
        cb.entita = std::move(ent);
        d.DefineBlock(cb);
    }
    // Only there to satisfy the call: in the model, entities go straight into the drawing and this
    // stays empty.
    std::vector<CadEntity> nessuno;
    for (const auto& g : m_graphics.items())
        appiattisci(*g, d, nessuno, nullptr, true);
    return d;
}

// ---- CadDrawings -----------------------------------------------------------

CadResult<CadDoc*> CadDrawings::Open(const QString& path) {
    const QFileInfo fi(path);
    if (!fi.isFile())
        return CadResult<CadDoc*>::Fail(QStringLiteral("The drawing %1 does not exist").arg(path));
    // The document joins the open drawings only after a full read; on a failure the unique_ptr
    // drops it, half-filled as it may be.
    auto d = std::make_unique<CadDoc>(m_app, fi.absoluteFilePath());
    const QString ext = fi.suffix().toLower();
    if (ext == QLatin1String("tcw")) {
        if (const CadStatus s = CadNative::Read(*d, path); !s) return CadResult<CadDoc*>::Fail(s.error());
    } else if (ext == QLatin1String("dxf")) {
        const auto r = ReadDxfDrawing(*d, path);
        if (!r) return CadResult<CadDoc*>::Fail(r.error());
    } else {
        return CadResult<CadDoc*>::Fail(
            QStringLiteral("A drawing is opened from .dxf or .tcw, not %1").arg(path));
    }
    m_items.push_back(std::move(d));
    return m_items.back().get();
}

// The name is only recorded; no file is read or created.
CadDoc* CadDrawings::Add(const QString& fullName) {
    m_items.push_back(std::make_unique<CadDoc>(m_app, fullName));
    return m_items.back().get();
}

CadResult<CadDoc*> CadDrawings::Item(int index) const {
    if (index < 0 || index >= Count())
        return CadResult<CadDoc*>::Fail(QStringLiteral("No drawing at index %1").arg(index));
    return m_items[size_t(index)].get();
}

CadResult<CadDoc*> CadDrawings::Item(const QString& path) const {
    // Both sides are made absolute and cleaned, so "plans/../a.dxf" finds "a.dxf" of the current
    // folder. Letter case has to match.
    const QString cercato = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    for (const auto& d : m_items)
        if (QDir::cleanPath(d->FullName()) == cercato) return d.get();
    return CadResult<CadDoc*>::Fail(QStringLiteral("The drawing %1 is not open").arg(path));
}

CadStatus CadDrawings::Close(CadDoc* d) {
    const auto it = std::find_if(m_items.begin(), m_items.end(), [&](const auto& p) { return p.get() == d; });
    if (it == m_items.end()) return CadStatus::Fail(QStringLiteral("The drawing is not open"));
    // Destroys the document with its graphics, layers and views without saving; all pointers to
    // them end here.
    m_items.erase(it);
    return CadStatus::Ok();
}

// ---- CadApplication --------------------------------------------------------

CadApplication::CadApplication(QString version) : m_version(std::move(version)) {}

int CadApplication::MajorVersion() const {
    // Reads the first two characters: "14.01" gives 14. Text that is no number gives 0.
    return m_version.left(2).toInt();
}

CadResult<CadValue> CadApplication::Property(const QString& name) const {
    // QColor::rgb carries the alpha in its top byte; masking it off leaves 0xRRGGBB, which also
    // stays positive in 32 bits.
    if (name.compare(QLatin1String("PaperColor"), Qt::CaseInsensitive) == 0)
        return CadValue(std::int32_t(m_paper.rgb() & 0xFFFFFF));
    if (name.compare(QLatin1String("BackgroundColor"), Qt::CaseInsensitive) == 0)
        return CadValue(std::int32_t(m_background.rgb() & 0xFFFFFF));
    if (name.compare(QLatin1String("$BACKGROUNDRENDER"), Qt::CaseInsensitive) == 0)
        return CadValue(m_backgroundRender);
    return CadResult<CadValue>::Fail(QStringLiteral("The application has no property \"%1\"").arg(name));
}

CadStatus CadApplication::SetProperty(const QString& name, const CadValue& v) {
    const auto n = CadNumber(v);
    const bool colore = name.compare(QLatin1String("PaperColor"), Qt::CaseInsensitive) == 0 ||
                        name.compare(QLatin1String("BackgroundColor"), Qt::CaseInsensitive) == 0;
    if (colore) {
        if (!n || *n < 0 || *n > 0xFFFFFF)
            return CadStatus::Fail(QStringLiteral("%1 takes a colour 0xRRGGBB").arg(name));
        // fromRgb ignores the alpha byte, which is 0 here, so the colour comes out opaque.
        const QColor c = QColor::fromRgb(QRgb(unsigned(*n)));
        (name.compare(QLatin1String("PaperColor"), Qt::CaseInsensitive) == 0 ? m_paper : m_background) = c;
        return CadStatus::Ok();
    }
    if (name.compare(QLatin1String("$BACKGROUNDRENDER"), Qt::CaseInsensitive) == 0) {
        if (!n) return CadStatus::Fail(QStringLiteral("$BACKGROUNDRENDER takes a number"));
        // A fraction is cut off: 1.9 is stored as 1.
        m_backgroundRender = std::int16_t(*n);
        return CadStatus::Ok();
    }
    return CadStatus::Fail(QStringLiteral("The application has no property \"%1\"").arg(name));
}

void CadApplication::SetOption(const QString& section, const QString& key, const QString& text) {
    // Section and key are kept in lower case, and Option has to fold them in the same way to find
    // them. Setting an option again replaces its text.
    m_options[{section.toLower(), key.toLower()}] = text;
}

std::optional<QString> CadApplication::Option(const QString& section, const QString& key) const {
    const auto it = m_options.find({section.toLower(), key.toLower()});
    if (it == m_options.end()) return std::nullopt;
    return it->second;
}

CadResult<QString> CadApplication::SaveFileDialog(const QString& name, const QString& filter) const {
    // The dialog itself is supplied from outside as a hook, whose answer is passed on as it is.
    if (!m_saveHook) return CadResult<QString>::Fail(QStringLiteral("No save dialog is available"));
    return m_saveHook(name, filter);
}

void CadApplication::Close() {
    // Destroys all open documents without saving them, while the colours and options of the
    // application stay.
    m_drawings.m_items.clear();
}

} // namespace zan
