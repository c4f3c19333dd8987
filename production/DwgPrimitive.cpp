// The drawing primitives: CAD object records drawn by kind, the selection of
// the structure layers, its move and mirror, section rectangles, sheet parts
// placed by their bends; the current drawing's graphics and layers, the text
// of a property value and the box test of a picked area.
#include "casing/DrawingRecords.h"
#include "offer/Offer.h"
#include "production/DisegnoProduzione.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionRecords.h"

#include <algorithm>
#include <cmath>

namespace zan {

namespace {

const QString kPenStyle = QStringLiteral("PENSTYLE"), kPenScale = QStringLiteral("PENSCALE");

// A rectangle of attribute 2 is dashed at the usual scale.
void tratteggioRettangolo(CadGraphic* g, double attributo) {
    // The test is exact, so any other attribute leaves the rectangle's pen as the layer made it.
    if (attributo != 2) return;
    g->SetProperty(kPenStyle, QStringLiteral("DASHED"));
    g->SetProperty(kPenScale, 0.5);
}

// A missing property and one that is not a number both give false, so a graphic never marked
// counts as not having the value.
bool haValore(const CadGraphic& g, const char* nome, double valore) {
    const auto v = g.Property(QLatin1String(nome));
    if (!v) return false;
    const auto n = CadNumber(*v);
    return n && *n == valore;
}

} // namespace

// The list is built on the first call and then shared by reference; names are compared whole and
// with their case.
const std::vector<QString>& CDisegnoProduzione::LayerStruttura() {
    static const std::vector<QString> lista{
        QStringLiteral("ANGOLO"),        QStringLiteral("ANGOLI"),        QStringLiteral("PROFILI"),
        QStringLiteral("PROFILIOMEGA"),  QStringLiteral("OMEGA"),         QStringLiteral("QUOTE"),
        QStringLiteral("QUOTESECUTIVO"), QStringLiteral("QUOTEPANNELLI"), QStringLiteral("SEZIONI"),
        QStringLiteral("PANNELLIP"),     QStringLiteral("TESTOZan"),      QStringLiteral("FLANGES")};
    return lista;
}

// Draws one record shifted by (ox, oy). Null does not mean that nothing was drawn: an unknown
// layer and an unknown kind give it, but so do the dimension kinds, which draw and have no graphic
// to hand back.
CadGraphic* CDisegnoProduzione::DrawCadObject(const infoOggettiCad& r, double ox, double oy) {
    const QString nome = r.layer.isEmpty() ? QStringLiteral("int") : r.layer;
    const auto trovato = Riferimento(m_pLayers, "Layers")->Item(nome);
    if (!trovato) return nullptr;
    CadLayer* layer = *trovato;
    // x2 takes X2 as a position. The kinds that use X2 as a width or a height must go back to
    // r.X2, or the offset would be counted wrongly: with X1 = 100, X2 = 50 and ox = 10 a rectangle
    // runs from 110 to 160, while x2 is 60.
    const double x1 = r.X1 + ox, x2 = r.X2 + ox, y1 = r.Y1 + oy, y2 = r.Y2 + oy;
    const QString vuoto;
    CadGraphic* g = nullptr;
    switch (r.tipo) {
    case 1:
        g = layer->AddLine({x1, y1}, {x2, y2});
        // On a line, attribute 2 marks dashes and is never a pen width; other positive values are
        // the width. Only here can the record give its own dash scale.
        if (r.attributo == 2) {
            g->SetProperty(kPenStyle, QStringLiteral("DASHED"));
            g->SetProperty(kPenScale, r.scala > 0 ? r.scala : 0.5);
        } else if (r.attributo > 0) {
            g->SetProperty(QStringLiteral("PenWidth"), r.attributo);
        }
        break;
    case 2:
    case 9:
    case 17:
        // The second X of a rectangle is its width.
        g = layer->AddRectangle({x1, y1}, {x1 + r.X2, y2});
        tratteggioRettangolo(g, r.attributo);
        // For kind 9 the attribute also names the hatch, so 31 gives "ANSI31"; a 2 gives both
        // "ANSI2" and the dashed outline set above.
        if (r.tipo == 9) {
            g->SetProperty(QStringLiteral("BrushStyle"), QString::asprintf("ANSI%d", int(r.attributo)));
            g->SetProperty(QStringLiteral("BrushScale"), 150.0);
        } else if (r.tipo == 17) {
            g->SetProperty(QStringLiteral("BrushStyle"), QStringLiteral("NETWORK_GRID"));
            g->SetProperty(QStringLiteral("BrushScale"), 150.0);
        }
        break;
    case 3:
        g = layer->AddCircle({x1, y1}, {x2, y2});
        break;
    case 13:
        g = layer->AddSemicircle({x1, y1}, {x2, y2});
        break;
    case 8:
        // On the edge from the first point to the second, the further value
        // its width: a plate pack's turned square, a wheel's diagonal (width 0).
        g = layer->AddRectangleOnEdge({x1, y2}, {x2, y1}, r.parametro);
        break;
    case 10: {
        const double w = r.attributo;
        // The axis is raised by half the width: at Y1 = 100 with width 20 it runs at 110.
        g = AddDoppiaLinea(x1, y1 + w / 2, x2, y2 + w / 2, w, nome);
        g->SetProperty(QStringLiteral("$DLINECS"), std::int16_t(1));
        g->SetProperty(QStringLiteral("$DLINECE"), std::int16_t(1));
        break;
    }
    case 4:
        // The raw record values are compared, before the offset can round them. Anything not
        // exactly vertical gets a horizontal dimension; kinds 6 and 7 fix the direction
        // themselves.
        if (r.X1 == r.X2)
            AddQuotaVerticale(x1, y2, x2, y1, int(r.attributo), -1, nome);
        else
            AddQuotaOrizzontale(x1, y2, x2, y1, int(r.attributo), -1, nome, vuoto, vuoto);
        return nullptr;
    case 5:
        // The second X and the further value are heights here.
        AddQuotaVerticale(x1, y2, x1, y1, int(r.attributo), -1, nome);
        // X2 is a height, so it takes oy and not ox. With Y1 = 0, Y2 = 100, X2 = 40, a further
        // value of 60 and no offset, the three dimensions span 0 to 100, 0 to 40 and 60 to 100.
        AddQuotaVerticale(x1, r.X2 + oy, x1, y1, int(r.attributo), -1, nome);
        AddQuotaVerticale(x1, y2, x1, r.parametro + oy, int(r.attributo), -1, nome);
        return nullptr;
    case 6:
        AddQuotaVerticale(x1, y2, x2, y1, int(r.attributo), -1, nome);
        return nullptr;
    case 7:
        AddQuotaOrizzontale(x1, y2, x2, y1, int(r.attributo), -1, nome, vuoto, vuoto, 0, 0);
        return nullptr;
    case 11:
        AddQuotaRichiamo(x1, y2, x2, y1, r.testo, r.attributo, short(r.scala), nome);
        return nullptr;
    default:
        return nullptr;
    }
    // Only kinds that made a graphic get here; the others have already returned.
    SetPenColor(g, -3);
    return g;
}

// Replaces the current selection with the graphics that pass every filter: layer, mirror mark,
// section and area. topY must be the larger y, or nothing is selected.
void CDisegnoProduzione::SelectLayerGraphics(double leftX, double rightX, double topY, double bottomY,
                                             bool mirror, int idSection, bool textsOnly) {
    CadGraphics* gs = Riferimento(m_pGraphics, "Graphics");
    gs->ClearSelection();
    const auto& struttura = LayerStruttura();
    for (int i = 0; i < gs->Count(); ++i) {
        CadGraphic* g = Verifica(gs->Item(i), "Graphics.Item");
        const QString& layer = g->Layer();
        const bool preso = textsOnly ? layer == QLatin1String("TESTOZan")
                                     : std::any_of(struttura.begin(), struttura.end(),
                                                   [&](const QString& s) { return s == layer; });
        if (!preso) continue;
        // Graphics marked by an earlier mirror pass are left out, so that a second pass over an
        // overlapping area does not turn them back.
        if (mirror && haValore(*g, "Mirror", 1)) continue;
        // A graphic without IDSECTION passes for whichever section is asked; only one carrying a
        // different number is dropped.
        if (idSection != -1 && g->HasProperty(QStringLiteral("IDSECTION")) &&
            !haValore(*g, "IDSECTION", idSection))
            continue;
        double minX = 999999, minY = 999999, maxX = -100000, maxY = -1000000;
        const auto info = g->Property(QStringLiteral("Info"));
        const bool gruppo = info && VariantToString(*info) == QLatin1String("Gruppo");
        // A group is measured by its extents even when it has vertices of its own. Qt's top is the
        // smaller y of a rectangle with positive height, hence minY.
        if (gruppo || g->Vertices().empty()) {
            const QRectF e = Verifica(g->Extents(), "Graphic.Extents");
            minX = e.left();
            maxX = e.right();
            minY = e.top();
            maxY = e.bottom();
        } else {
            for (const CadVertex& v : g->Vertices()) {
                minX = std::min(minX, v.x);
                maxX = std::max(maxX, v.x);
                minY = std::min(minY, v.y);
                maxY = std::max(maxY, v.y);
            }
        }
        // The whole graphic must lie within the area; one that merely crosses its border stays
        // unselected.
        if (!IsBoxInside({minX, maxX, maxY, minY}, {leftX, rightX, topY, bottomY})) continue;
        // The mark is set on selection, not when the graphic is actually turned, so a pass with
        // mirror set changes the drawing's data even if no transform follows.
        if (mirror) g->SetProperty(QStringLiteral("Mirror"), std::int32_t(1));
        g->Select();
    }
}

// Nothing is converted: a value holding the number 5 gives an empty string, not "5".
QString VariantToString(const CadValue& v) {
    return std::holds_alternative<QString>(v) ? std::get<QString>(v) : QString();
}

// Both boxes are ordered left, right, top, bottom, with y growing upwards. Borders count as
// inside: in {0, 100, 50, 0} the box {10, 100, 50, 5} passes and {10, 101, 50, 5} does not.
bool IsBoxInside(const CadBox& box, const CadBox& outer) {
    auto dentroX = [&](double x) { return x >= outer[0] && x <= outer[1]; };
    auto dentroY = [&](double y) { return y >= outer[3] && y <= outer[2]; };
    return dentroX(box[0]) && dentroX(box[1]) && dentroY(box[2]) && dentroY(box[3]);
}

CadGraphics& CDisegnoProduzione::GetGraphics() {
    return Riferimento(m_pDoc, "Document")->Graphics();
}

// Gives null without a document, so a direct caller has to test the result.
CadLayers* CDisegnoProduzione::GetLayers() {
    return m_pDoc ? &m_pDoc->Layers() : nullptr;
}

// An unknown name gives null; no layer is created for it.
CadLayer* CDisegnoProduzione::GetLayer(const QString& name) {
    const auto l = Riferimento(GetLayers(), "Layers")->Item(name);
    return l ? *l : nullptr;
}

void CDisegnoProduzione::MoveSelection(double dx, double dy, CadSelection* selection) {
    CadSelection& sel = selection ? *selection : Riferimento(m_pDoc, "Document")->Selection();
    for (int i = 0; i < sel.Count(); ++i)
        Verifica(sel.Item(i), "Selection.Item")->Move(dx, dy, 0);
}

// Turns the selection about the middle of its common box, so the items swap places while the box
// stays put. The translation sits in the matrix's fourth row: between 100 and 300, x becomes 400 -
// x, and 120 lands on 280. The extents are read once, before any item moves.
void CDisegnoProduzione::MirrorSelection(bool leftRight) {
    CadSelection& sel = Riferimento(m_pDoc, "Document")->Selection();
    const QRectF box = Verifica(sel.Extents(), "Selection.Extents");
    CadMatrix m = CadIdentity();
    const double s = leftRight ? -1 : 1;
    m[0][0] = s;
    m[1][1] = -s;
    if (leftRight)
        m[3][0] = box.left() + box.right();
    else
        m[3][1] = box.top() + box.bottom();
    for (int i = 0; i < sel.Count(); ++i)
        Verifica(sel.Item(i), "Selection.Item")->Transform(m);
}

// Adds a box to the section's production rectangle, which grows over successive calls. The
// position is 1-based, and zero or less is ignored. A group's extents take precedence over the
// coordinates, and then the offset is not used either.
void CDisegnoProduzione::SetSectionRect(CadGraphic* group, int position, double x, double y, double x2,
                                        double y2, double ox, double oy) {
    COffer* o = Offerta();
    if (!o || position <= 0) return;
    CBaseSect* s = o->GetSezione(position - 1);
    if (!s) return;
    RettangoloDisegno r;
    if (group) {
        const QRectF e = Verifica(group->Extents(), "Graphic.Extents");
        r = {int(e.left()), int(e.top()), int(e.right()), int(e.bottom())};
        // Truncation can close a thin box: 10.2 and 10.8 both become 10, so the right side is
        // moved to 11 to keep some width.
        if (r.right == r.left) ++r.right;
        if (r.bottom == r.top) ++r.bottom;
    } else {
        r = {int(x + ox), int(y + oy), int((x2 == x ? x2 + 1 : x2) + ox), int((y2 == y ? y2 + 1 : y2) + oy)};
    }
    s->AdattaRettangoloDisegno(r, m_nVista);
    RettangoloDisegno& d = s->RettangoloProduzione;
    // The first box is copied, since a union with a rectangle of zeros would stretch it to the
    // drawing's origin.
    if (d.IsEmpty()) {
        d = r;
        return;
    }
    // The union of the two boxes.
    d.left = std::min(d.left, r.left);
    d.top = std::min(d.top, r.top);
    d.right = std::max(d.right, r.right);
    d.bottom = std::max(d.bottom, r.bottom);
}

// Returns the base moved right by c and down by e, two shifts worked out separately from the
// part's dimensions. A kind without a case leaves its axis unshifted. Too few dimensions throw
// before the graphic is moved.
QPointF CDisegnoProduzione::GetOrigineLamiera(QPointF base, CadGraphic* g, int firstKind, int secondKind,
                                              double t, const CQuotaLamiera& part) {
    const std::vector<double>& d = part.valori;
    auto servono = [&](size_t n) {
        if (d.size() < n)
            throw std::invalid_argument("the sheet part has " + std::to_string(d.size()) +
                                        " dimensions, its bends need " + std::to_string(n));
    };
    // Less the thickness for each given flange.
    auto meno = [&](std::initializer_list<size_t> flange) {
        // Only dimensions above zero cost a thickness, and they are read unchecked, so servono
        // must run first. With t = 2, d[2] = 30 and d[3] = 20, first kind 0 gives c = 50 - 4 = 46;
        // with d[3] = 0 it gives 28.
        double m = 0;
        for (size_t i : flange)
            if (d[i] > 0) m += t;
        return m;
    };
    double c = 0;
    switch (firstKind) {
    case 0:
        servono(4);
        c = d[3] + d[2] - meno({2, 3});
        break;
    case 1:
        servono(4);
        c = d[2] + d[0] + d[3] - meno({2, 3});
        break;
    case 3:
        servono(6);
        c = d[2] + d[0] + d[3] + d[4] + d[5] - meno({2, 3, 4, 5});
        break;
    default:
        break;
    }
    double e = 0;
    switch (secondKind) {
    case 0:
        servono(16);
        e = d[1] - (d[15] > 0 ? d[15] : 0);
        break;
    case 1:
        servono(8);
        // Here only thicknesses count, and only for a base above y = 0: with both flanges given, t
        // = 2 and y = 100, the result is 96.
        e = (d[6] > 0 && base.y() > 0 ? t : 0) + (d[7] > 0 && base.y() > 0 ? t : 0);
        break;
    case 2:
        servono(16);
        // This shift is usually negative and so raises the part: d[6] = 30, d[7] = 20, t = 2 and
        // no d[15] give e = -46, and y grows by 46.
        e = -d[6] - d[7] + meno({6, 7}) + (d[15] > 0 ? d[15] : 0);
        break;
    case 3:
        servono(17);
        e = d[8] + d[1] + d[9] - meno({8, 9}) - (d[16] > 0 ? d[16] : 0);
        break;
    default:
        break;
    }
    // The graphic gets the same shift as the returned point, so the two stay together.
    if (g) g->Move(c, -e, 0);
    return QPointF(base.x() + c, base.y() - e);
}

} // namespace zan
