/*
 * Paints a drawing through QPainter. RenderCad builds one transform that scales, centres and flips
 * Y, then hands the entities in their order to disegna, which draws by kind and calls itself for
 * the content of an inserted block. The factor scala, target units per drawing unit, travels
 * along, so that a size meant for the screen is divided by it to become a drawing size. SaveCadPng
 * runs the same path over a white image with a margin.
 */
#include "platform/cad/CadRenderer.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <cmath>

namespace zan {

namespace {

QPointF pt(const CadPoint& p) {
    return QPointF(p.x, p.y);
}

// A cosmetic pen ignores the painter's transform, so the width is scaled by hand: 0.5 at scala 4
// gives 2 pixels, while at scala 1 it would give 0.5 and is raised to 1.
QPen penna(const CadEntity& e, double scala) {
    QPen pen(Qt::black);
    pen.setCosmetic(true);
    // Line widths are millimetres of the drawing; at least one pixel.
    pen.setWidthF(std::max(1.0, e.spessoreLinea * scala));
    if (e.stileLinea == QLatin1String("DASHED")) {
        // Qt counts dash lengths in pen widths: a scalaLinea of 1 gives 12 widths drawn and 6 left
        // blank.
        const double s = std::max(1.0, e.scalaLinea * 12.0);
        pen.setDashPattern({s, s / 2});
    }
    return pen;
}

Qt::BrushStyle stilePattern(const QString& pattern) {
    if (pattern == QLatin1String("NETWORK_GRID")) return Qt::CrossPattern;
    if (pattern == QLatin1String("ANSI31")) return Qt::BDiagPattern;
    if (pattern == QLatin1String("ANSI32")) return Qt::FDiagPattern;
    return Qt::DiagCrossPattern;
}

// Text drawn upright in drawing units, whatever the painter's Y flip;
// turned a quarter left when asked (the figure of a vertical dimension).
void testo(QPainter& p, const QRectF& box, const QString& t, int flags, double altezza, bool girato = false) {
    // Written as a negated comparison so that a NaN height is turned away along with zero and
    // negative ones.
    if (t.isEmpty() || !(altezza > 0)) return;
    p.save();
    const QPointF c = box.center();
    p.translate(c);
    // The second flip, made about the box's centre, cancels the painter's own; without it the
    // glyphs would come out mirrored. The box is symmetric about that centre and keeps its place.
    p.scale(1, -1);
    if (girato) p.rotate(-90);
    QFont f(QStringLiteral("Liberation Sans"));
    // The pixel size is a whole number of drawing units here: 2.4 becomes 2, and 0.3 is raised to
    // 1 because a font cannot have size 0.
    f.setPixelSize(std::max(1, int(std::lround(altezza))));
    p.setFont(f);
    const QRectF r(-box.width() / 2, -box.height() / 2, box.width(), box.height());
    // The callers' boxes are estimates from the character count, so text wider than its box must
    // still be drawn whole.
    p.drawText(r, flags | Qt::TextDontClip, t);
    p.restore();
}

// Hiding a layer also hides the whole content of the insertions that lie on it, whatever layers
// that content uses.
void disegna(const CadDrawing& d, QPainter& p, const CadEntity& e, double scala, int profondita) {
    if (!d.LayerVisible(e.layer)) return;
    p.setPen(penna(e, scala));
    p.setBrush(Qt::NoBrush);
    switch (e.tipo) {
    case CadKind::Circle:
        p.drawEllipse(pt(e.a), e.raggio, e.raggio);
        break;
    case CadKind::Leader: {
        if (e.punti.size() < 2) break;
        for (size_t i = 0; i + 1 < e.punti.size(); ++i)
            p.drawLine(pt(e.punti[i]), pt(e.punti[i + 1]));
        // A filled arrow head at the first point.
        const QPointF a = pt(e.punti[0]), b = pt(e.punti[1]);
        const double len = std::hypot(b.x() - a.x(), b.y() - a.y());
        if (len > 0) {
            // Dividing by len makes dir as long as the head itself: with a text height of 50 at
            // scala 1 the head is 25 long and about 8.3 to each side. Coincident points have no
            // direction, hence the test before.
            const double k = std::max(10 / scala, e.altezzaTesto / 2) / len;
            const QPointF dir((b.x() - a.x()) * k, (b.y() - a.y()) * k), n(-dir.y() / 3, dir.x() / 3);
            p.setBrush(Qt::black);
            p.drawPolygon(QPolygonF({a, a + dir + n, a + dir - n}));
            p.setBrush(Qt::NoBrush);
        }
        const double h = std::max(e.altezzaTesto > 0 ? e.altezzaTesto : 25.0, 8 / scala);
        const QPointF t = pt(e.punti.back());
        testo(p, QRectF(t.x(), t.y(), h * 0.6 * double(e.testo.size()), h), e.testo,
              Qt::AlignLeft | Qt::AlignVCenter, h);
        break;
    }
    case CadKind::Line:
        p.drawLine(pt(e.a), pt(e.b));
        break;
    case CadKind::Polyline:
    case CadKind::Hatch: {
        QPolygonF poly;
        for (const CadPoint& q : e.punti)
            poly << pt(q);
        if (e.tipo == CadKind::Hatch) {
            QBrush b(Qt::black, stilePattern(e.pattern));
            // The painter's scale reaches the brush as well; the inverse scale cancels it, so
            // hatch lines keep their spacing on the device at any zoom.
            b.setTransform(QTransform::fromScale(1 / scala, 1 / scala));
            p.setBrush(b);
            p.drawPolygon(poly);
        } else if (e.chiusa) {
            p.drawPolygon(poly);
        } else {
            p.drawPolyline(poly);
        }
        break;
    }
    case CadKind::DoubleLine: {
        const auto c = ContornoDoppiaLinea(e);
        if (!c) break;
        // Corners 0 and 1 are the ends of one side, 3 and 2 those of the other, so the last two
        // lines close the ends.
        const QPointF a1((*c)[0].x, (*c)[0].y), b1((*c)[1].x, (*c)[1].y);
        const QPointF b2((*c)[2].x, (*c)[2].y), a2((*c)[3].x, (*c)[3].y);
        p.drawLine(a1, b1);
        p.drawLine(a2, b2);
        p.drawLine(a1, a2);
        p.drawLine(b1, b2);
        break;
    }
    case CadKind::Dimension: {
        QPointF d1, d2;
        double misura;
        // Only one coordinate of c counts: X for a vertical dimension, Y for a horizontal one.
        // With a (0, 0), b (100, 20) and c (50, 40), the horizontal line runs from (0, 40) to
        // (100, 40) and measures 100.
        if (e.verticale) {
            d1 = QPointF(e.c.x, e.a.y);
            d2 = QPointF(e.c.x, e.b.y);
            misura = std::abs(e.b.y - e.a.y);
        } else {
            d1 = QPointF(e.a.x, e.c.y);
            d2 = QPointF(e.b.x, e.c.y);
            misura = std::abs(e.b.x - e.a.x);
        }
        p.drawLine(pt(e.a), d1);
        p.drawLine(pt(e.b), d2);
        p.drawLine(d1, d2);
        const double tick = 4 / scala;
        for (const QPointF& q : {d1, d2})
            p.drawLine(q + QPointF(-tick, -tick), q + QPointF(tick, tick));
        // The figure stands at the dimension's own text height (a drawing
        // size, so it prints and zooms with the drawing), above its line,
        // turned along a vertical one; at least a legible size on screen.
        const double h = e.altezzaTesto > 0 ? std::max(e.altezzaTesto, 1 / scala) : 10 / scala;
        const QString cifra = QString::number(std::lround(misura));
        const double largo = h * (0.65 * double(cifra.size()) + 0.5);
        const QPointF m = (d1 + d2) / 2;
        if (e.verticale) {
            // Turned, the box's width runs along the line.
            const QRectF box(m.x() - h * 0.1 - h * 1.2 / 2 - largo / 2, m.y() - h * 0.6, largo, h * 1.2);
            // The turned box is 1.2 h across X, from 1.3 h to 0.1 h left of the line, which leaves
            // the same gap as above a horizontal one.
            testo(p, box, cifra, Qt::AlignHCenter | Qt::AlignBottom, h, true);
        } else {
            const QRectF box(m.x() - largo / 2, m.y() + h * 0.1, largo, h * 1.2);
            testo(p, box, cifra, Qt::AlignHCenter | Qt::AlignBottom, h);
        }
        break;
    }
    case CadKind::Text: {
        const QRectF box = QRectF(pt(e.a), pt(e.b)).normalized();
        // Its first parameter, when given, is its height; else the box gives it.
        const double h = e.altezzaTesto > 0 ? e.altezzaTesto
                         : e.parametro1 > 0 ? double(e.parametro1)
                                            : box.height() * 0.8;
        testo(p, box, e.testo, Qt::AlignCenter, std::max(h, 8 / scala));
        break;
    }
    case CadKind::Insert: {
        const CadBlock* b = d.FindBlock(e.blocco);
        // A block that inserts itself would recurse without end; insertions met at depth 9 are no
        // longer followed.
        if (!b || profondita > 8) break;
        p.save();
        // The painter applies these to a point in reverse: scaled first, then rotated, then moved
        // to the insertion point.
        p.translate(e.a.x, e.a.y);
        p.rotate(e.rotazione * 180.0 / M_PI);
        p.scale(e.scalaX, e.scalaY);
        // Pen widths and least sizes inside the block must count its scale too: scala 2 with
        // scales 3 and -1 gives 6.
        const double s = scala * std::max(std::abs(e.scalaX), std::abs(e.scalaY));
        for (const CadEntity& f : b->entita)
            disegna(d, p, f, s, profondita + 1);
        p.restore();
        break;
    }
    }
}

} // namespace

bool RenderCad(const CadDrawing& d, QPainter& p, const QRectF& target) {
    const auto ext = d.Extents();
    if (!ext || !(target.width() > 0) || !(target.height() > 0)) return false;
    // A single horizontal line has extents of height 0; the floor keeps the divisions below
    // finite.
    const double w = std::max(ext->width(), 1e-6), h = std::max(ext->height(), 1e-6);
    const double scala = std::min(target.width() / w, target.height() / h);
    if (!std::isfinite(scala) || !(scala > 0)) return false;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Centre the extents in the target, Y upwards.
    const double ox = target.left() + (target.width() - w * scala) / 2;
    // This is where the lowest Y lands, since Y is flipped: in a target 100 high from 0, a drawing
    // 60 high has its bottom at 80 and its top at 20.
    const double oy = target.top() + (target.height() + h * scala) / 2;
    p.translate(ox, oy);
    p.scale(scala, -scala);
    // QRectF's top is its smallest Y, here the drawing's lower edge, so the lower left corner goes
    // to the origin.
    p.translate(-ext->left(), -ext->top());
    for (const CadEntity& e : d.Entities())
        disegna(d, p, e, scala, 0);
    p.restore();
    return true;
}

bool SaveCadPng(const CadDrawing& d, const QString& path, QSize size) {
    if (size.isEmpty()) return false;
    QImage img(size, QImage::Format_RGB32);
    img.fill(Qt::white);
    bool ok;
    {
        // The inner scope ends the painter before the image is saved.
        QPainter p(&img);
        // Four hundredths of the shorter side on every edge: 1000 x 500 leaves 20 pixels, and a
        // target of 960 x 460.
        const double m = std::min(size.width(), size.height()) * 0.04;
        ok = RenderCad(d, p, QRectF(m, m, size.width() - 2 * m, size.height() - 2 * m));
    }
    return ok && img.save(path, "PNG");
}

} // namespace zan
