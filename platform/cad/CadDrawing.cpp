/*
 * Builds and measures a drawing held in memory: callers append entities, each tied to a layer by
 * name, and ask for bounding boxes. Entities refer to blocks by name and groups refer to entities
 * by index, so a block's content is looked up each time an insertion is measured. Measuring goes
 * from the whole drawing to each entity and, for an insertion, on to its block's own entities.
 * Boxes are QRectF with Y upwards, so top() is the lowest Y and bottom() the highest.
 */
#include "platform/cad/CadDrawing.h"

#include <algorithm>
#include <cmath>

namespace zan {

std::optional<std::array<CadPoint, 4>> ContornoDoppiaLinea(const CadEntity& e) {
    const double dx = e.b.x - e.a.x, dy = e.b.y - e.a.y;
    const double len = std::hypot(dx, dy);
    // Written as a negation so that a NaN length is refused too, before the divisions by len.
    if (!(len > 0)) return std::nullopt;
    // Half the width along the left-hand normal: from (0,0) to (100,0) with width 10 it is (0,5),
    // giving corners (0,5), (100,5), (100,-5), (0,-5).
    const double nx = -dy / len * e.larghezza / 2, ny = dx / len * e.larghezza / 2;
    return std::array<CadPoint, 4>{CadPoint{e.a.x + nx, e.a.y + ny}, CadPoint{e.b.x + nx, e.b.y + ny},
                                   CadPoint{e.b.x - nx, e.b.y - ny}, CadPoint{e.a.x - nx, e.a.y - ny}};
}

namespace {

// The union of two extents; unlike QRectF::united it keeps extents of no
// width or height (a point, an upright line).
QRectF unisci(const std::optional<QRectF>& r, const QRectF& s) {
    if (!r) return s;
    const double l = std::min(r->left(), s.left()), t = std::min(r->top(), s.top());
    const double rr = std::max(r->right(), s.right()), b = std::max(r->bottom(), s.bottom());
    return QRectF(QPointF(l, t), QPointF(rr, b));
}

QRectF daPunti(const CadPoint& a, const CadPoint& b) {
    return QRectF(QPointF(std::min(a.x, b.x), std::min(a.y, b.y)),
                  QPointF(std::max(a.x, b.x), std::max(a.y, b.y)));
}

} // namespace

// Layer "0", which DXF expects in a drawing, holds index 0 before anything is added.
CadDrawing::CadDrawing() {
    m_layers.push_back(QStringLiteral("0"));
}

// Layers are only ever appended, so an index once returned stays valid.
int CadDrawing::Layer(const QString& nome) {
    const QString n = nome.isEmpty() ? QStringLiteral("int") : nome;
    for (size_t i = 0; i < m_layers.size(); ++i)
        if (m_layers[i] == n) return int(i);
    m_layers.push_back(n);
    return int(m_layers.size()) - 1;
}

// A colour can be set for a name that has no layer yet; neither setting nor reading it makes the
// layer.
std::optional<int> CadDrawing::LayerColour(const QString& nome) const {
    const auto it = m_coloriLayer.find(nome);
    if (it == m_coloriLayer.end()) return std::nullopt;
    return it->second;
}

void CadDrawing::SetLayerVisible(const QString& nome, bool visibile) {
    if (visibile)
        m_nascosti.erase(nome);
    else
        m_nascosti.insert(nome);
}

int CadDrawing::Add(CadEntity e) {
    // Stores the name Layer() settled on, so an entity with an empty layer name ends up on "int".
    e.layer = m_layers[size_t(Layer(e.layer))];
    m_entita.push_back(std::move(e));
    return int(m_entita.size()) - 1;
}

int CadDrawing::NewGroup() {
    m_gruppi.emplace_back();
    return int(m_gruppi.size()) - 1;
}

// An index out of range is ignored silently; the same entity added twice is listed twice.
void CadDrawing::AddToGroup(int gruppo, int entita) {
    if (gruppo < 0 || size_t(gruppo) >= m_gruppi.size() || entita < 0 || size_t(entita) >= m_entita.size())
        return;
    m_gruppi[size_t(gruppo)].push_back(entita);
}

// Defining a name again replaces its content, and insertions already placed then show the new
// block at their old scale.
void CadDrawing::DefineBlock(const CadBlock& b) {
    m_blocchi[b.nome] = b;
}

const CadBlock* CadDrawing::FindBlock(const QString& nome) const {
    const auto it = m_blocchi.find(nome);
    return it == m_blocchi.end() ? nullptr : &it->second;
}

std::optional<QRectF> CadDrawing::BlockExtents(const QString& nome) const {
    const CadBlock* b = FindBlock(nome);
    if (!b) return std::nullopt;
    std::optional<QRectF> r;
    for (const CadEntity& e : b->entita) {
        // The skip also keeps this method and EntityExtents, which calls it for insertions, from
        // recursing without end.
        if (e.tipo == CadKind::Insert) continue; // blocks hold no insertions
        if (const auto s = EntityExtents(e)) r = unisci(r, *s);
    }
    return r;
}

std::optional<QRectF> CadDrawing::InsertBlock(const QString& nome, double x, double y, CadAllineamentoH h,
                                              CadAllineamentoV v, const QString& layer, double larghezza,
                                              double altezza) {
    const auto ext = BlockExtents(nome);
    // Both sizes become divisors below, so a block that is flat in either direction is refused.
    if (!ext || ext->width() <= 0 || ext->height() <= 0) return std::nullopt;
    CadEntity e;
    e.tipo = CadKind::Insert;
    e.blocco = nome;
    e.layer = layer;
    // With only one size given, both scales stay 1.
    if (larghezza > 0 && altezza > 0) {
        e.scalaX = larghezza / ext->width();
        e.scalaY = altezza / ext->height();
    }
    const double w = ext->width() * e.scalaX, hh = ext->height() * e.scalaY;
    // Sinistra and Basso need no shift. Example: extents from -10 to 10 in X, asked width 40,
    // Centro at x = 100: scale 2, left = 80, and a.x = 80 + 20 = 100.
    double left = x;
    if (h == CadAllineamentoH::Destra) left = x - w;
    if (h == CadAllineamentoH::Centro) left = x - w / 2;
    double bottom = y;
    if (v == CadAllineamentoV::Alto) bottom = y - hh;
    if (v == CadAllineamentoV::Centro) bottom = y - hh / 2;
    // The block's base point goes where its lower-left corner lands there.
    e.a = {left - ext->left() * e.scalaX, bottom - ext->top() * e.scalaY};
    Add(e);
    return QRectF(left, bottom, w, hh);
}

std::optional<QRectF> CadDrawing::EntityExtents(const CadEntity& e) const {
    switch (e.tipo) {
    case CadKind::Line:
    case CadKind::Text:
        return daPunti(e.a, e.b);
    case CadKind::DoubleLine: {
        QRectF r = daPunti(e.a, e.b);
        return r.adjusted(0, -std::abs(e.larghezza) / 2, 0, std::abs(e.larghezza) / 2);
    }
    case CadKind::Dimension:
        return unisci(daPunti(e.a, e.b), daPunti(e.c, e.c));
    case CadKind::Circle:
        return QRectF(e.a.x - e.raggio, e.a.y - e.raggio, 2 * e.raggio, 2 * e.raggio);
    case CadKind::Polyline:
    case CadKind::Leader:
    case CadKind::Hatch: {
        // Stays empty when the entity has no points, so it adds nothing to a larger box.
        std::optional<QRectF> r;
        for (const CadPoint& p : e.punti)
            r = unisci(r, daPunti(p, p));
        return r;
    }
    case CadKind::Insert: {
        const auto b = BlockExtents(e.blocco);
        if (!b) return std::nullopt;
        // A mirrored insertion (a negative scale) covers the same box the other way.
        if (e.rotazione == 0)
            return QRectF(e.a.x + b->left() * e.scalaX, e.a.y + b->top() * e.scalaY, b->width() * e.scalaX,
                          b->height() * e.scalaY)
                .normalized();
        // Rotated: the box of the block's four corners placed.
        const double c = std::cos(e.rotazione), s = std::sin(e.rotazione);
        std::optional<QRectF> r;
        // Scaled first, then turned about a: a 20 by 10 block with its corner at its base point,
        // placed at (100,100) and turned a quarter, covers X 90 to 100 and Y 100 to 120.
        for (const QPointF& k : {b->topLeft(), b->topRight(), b->bottomLeft(), b->bottomRight()}) {
            const double x = k.x() * e.scalaX, y = k.y() * e.scalaY;
            const CadPoint p{e.a.x + x * c - y * s, e.a.y + x * s + y * c};
            r = unisci(r, daPunti(p, p));
        }
        return r;
    }
    }
    return std::nullopt;
}

// Entities on hidden layers count too; an insertion whose block is missing does not.
std::optional<QRectF> CadDrawing::Extents() const {
    std::optional<QRectF> r;
    for (const CadEntity& e : m_entita)
        if (const auto s = EntityExtents(e)) r = unisci(r, *s);
    return r;
}

} // namespace zan
