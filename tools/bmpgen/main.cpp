// Draws the program's bitmaps into a folder: icon strips (square images side
// by side on a key colour that the program makes transparent) and the logo
// of the chart printouts. Every picture is drawn here from simple shapes.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

// The palette that the helpers and glyphs share. Shades are derived from it with darker() and
// lighter(), so a change here also shifts outlines and shadows made from that colour. None of
// these equals a key colour used in main; a fill that did would become transparent along with the
// background.
const QColor kInk(0x2B, 0x3A, 0x4A);
const QColor kBlue(0x2F, 0x6F, 0xB7);
const QColor kLightBlue(0xA9, 0xCB, 0xF0);
const QColor kGreen(0x2E, 0x9A, 0x47);
const QColor kRed(0xC8, 0x2A, 0x2A);
const QColor kYellow(0xF2, 0xC1, 0x3C);
const QColor kOrange(0xE8, 0x7D, 0x1E);
const QColor kPaper(0xFD, 0xFD, 0xFA);
const QColor kGrey(0x7A, 0x80, 0x88);
const QColor kSteel(0xB8, 0xC2, 0xCC);

// Traces the outline clockwise from the top left and cuts off the top right corner by f, 30% of
// the width: a sheet 10 wide loses a corner of 3 by 3. The two lines at the end draw the inner
// edges of the fold. Like the other helpers, it leaves its pen and brush set on the painter, so a
// caller must set its own before drawing on.
void sheet(QPainter& p, QRectF r, QColor fill = kPaper) {
    QPainterPath path;
    const qreal f = r.width() * 0.3;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - f, r.top());
    path.lineTo(r.right(), r.top() + f);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(fill);
    p.drawPath(path);
    p.drawLine(QPointF(r.right() - f, r.top()), QPointF(r.right() - f, r.top() + f));
    p.drawLine(QPointF(r.right() - f, r.top() + f), QPointF(r.right(), r.top() + f));
}

// Divides r into n equal rows and draws a line through the middle of each, with the odd ones 30%
// shorter so that they read as text. For r = (3, 5, 6, 6) and n = 3 the lines lie at y = 6, 8 and
// 10, and the middle one ends at x = 7.2 instead of 9. With n = 0 the loop does not run, so
// nothing is divided by zero.
void lines(QPainter& p, QRectF r, int n, QColor c = kGrey) {
    p.setPen(QPen(c, 0.9));
    for (int i = 0; i < n; ++i) {
        const qreal y = r.top() + (i + 0.5) * r.height() / n;
        p.drawLine(QPointF(r.left(), y), QPointF(r.right() - (i % 2) * r.width() * 0.3, y));
    }
}

// The whole box is painted steel first, then the left third is covered in light blue. The ellipse
// runs from 1.6 to 2.7 thirds, so it stays inside the right part. Everything is in proportion to
// r, which lets the glyphs and the application button use the box at different sizes.
void unitBox(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 0.9));
    p.setBrush(kSteel);
    p.drawRect(r);
    const qreal w = r.width() / 3;
    p.setBrush(kLightBlue);
    p.drawRect(QRectF(r.left(), r.top(), w, r.height()));
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(r.left() + w * 1.6, r.top() + r.height() * 0.2, w * 1.1, r.height() * 0.6));
    p.drawLine(QPointF(r.left() + w, r.top()), QPointF(r.left() + w, r.bottom()));
}

// The darker tab goes first: it reaches down to y = 5.5 and the front starts at y = 5, so the
// front hides the tab's lower edge and the two look joined.
void folder(QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kYellow.darker(115));
    p.drawRect(QRectF(1.5, 3.5, 6, 2));
    p.setBrush(kYellow);
    p.drawRect(QRectF(1.5, 5, 13, 8.5));
}

void cloud(QPainter& p, QColor fill) {
    QPainterPath c;
    c.addEllipse(QRectF(1.5, 6, 6, 6));
    c.addEllipse(QRectF(4.5, 3, 7, 7));
    c.addEllipse(QRectF(8.5, 6, 6, 6));
    c.addRect(QRectF(4.5, 8, 7, 4));
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(fill);
    p.drawPath(c.simplified());
}

// The points from and to must differ, because the direction is found by dividing by their
// distance. The tip lies 1.5 beyond to, so a caller has to leave that much room in the 16 x 16
// box.
void arrow(QPainter& p, QPointF from, QPointF to, QColor c) {
    p.setPen(QPen(c, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const qreal len = std::hypot(d.x(), d.y());
    // u is the unit vector along the arrow and n the one at right angles to it. The head is 3.5
    // long and 4 wide at its base. From (8, 8) to (14.5, 8), u is (1, 0) and n is (0, 1), so the
    // tip is at (16, 8) and the base corners are at (12.5, 10) and (12.5, 6).
    const QPointF u = d / len, n(-u.y(), u.x());
    QPolygonF head{to + u * 1.5, to - u * 2 + n * 2, to - u * 2 - n * 2};
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
}

// Sixteen points, 22.5 degrees apart, alternate between 72% of the radius and the full radius,
// which gives eight pointed teeth. The radii are relative to r, so the same shape serves the large
// gear of glyphOptions and the small one of glyphPrintSetup.
void gear(QPainter& p, QPointF c, qreal r, QColor fill) {
    QPainterPath g;
    for (int i = 0; i < 16; ++i) {
        const qreal a = i * M_PI / 8;
        const qreal rr = (i % 2) ? r : r * 0.72;
        const QPointF pt = c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
        if (i == 0)
            g.moveTo(pt);
        else
            g.lineTo(pt);
    }
    g.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, r * 0.3, r * 0.3);
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(fill);
    // The hole is subtracted from the path and not painted over, so whatever lies beneath shows
    // through it: the key colour in glyphOptions, the printer in glyphPrintSetup.
    p.drawPath(g.subtracted(hole));
}

void magnifier(QPainter& p, QPointF c, qreal r) {
    p.setPen(QPen(kInk, 1.6, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the lens. It starts at 0.7 r in both directions, about 0.99 r
    // from the centre and so practically on the rim, and the lens then covers the inner half of
    // its round cap.
    p.drawLine(c + QPointF(r * 0.7, r * 0.7), c + QPointF(r * 1.7, r * 1.7));
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(0xDD, 0xEE, 0xFF));
    p.drawEllipse(c, r, r);
}

// The order makes the paper seem to pass through: the sheet going in is drawn before the body,
// which hides its lower end, and the sheet coming out is drawn after it, over the body's lower
// edge.
void printer(QPainter& p) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(kGrey);
    p.drawRoundedRect(QRectF(1.5, 6, 13, 6), 1, 1);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4.5, 10, 7, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    p.drawEllipse(QRectF(12, 7.3, 1.4, 1.4));
}

// The size is in the painter's units, not in pixels of the image, so text grows with the scale
// that strip() sets: size 7 comes out 14 pixels high in a 32-pixel image. The fraction is dropped,
// so a size below 1 would give a pixel size of 0.
void letter(QPainter& p, QRectF r, const QString& text, QColor c, qreal size, bool bold = true) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(int(size));
    f.setBold(bold);
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, Qt::AlignCenter, text);
}

// Covers the lower right quarter of the box, from 8 to 15.5 both ways. It is opaque, so it must be
// drawn after the picture it marks.
void badge(QPainter& p, QColor c, const QString& text) {
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawEllipse(QRectF(8, 8, 7.5, 7.5));
    letter(p, QRectF(8, 8, 7.5, 7.5), text, Qt::white, 7);
}

// ---- The glyphs, one 16 x 16 box each; the name picks the drawing, and a
// drawing that serves several names tells them apart by the name.

void glyphNew(QPainter& p, const std::string&) {
    sheet(p, QRectF(2.5, 1.5, 10, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(kYellow);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Ten points, 36 degrees apart, alternate between the outer radius 3.6 and the inner 1.6,
        // which makes a five-pointed star. Since y grows downwards, starting at -90 degrees puts
        // the first point at the top, at (11.5, 7.9).
        const qreal a = -M_PI / 2 + i * M_PI / 5, rr = (i % 2) ? 1.6 : 3.6;
        star << QPointF(11.5 + std::cos(a) * rr, 11.5 + std::sin(a) * rr);
    }
    p.drawPolygon(star);
}

void glyphNewUnit(QPainter& p, const std::string&) {
    unitBox(p, QRectF(1.5, 4.5, 13, 7));
    badge(p, kGreen, QStringLiteral("+"));
}

void glyphOpen(QPainter& p, const std::string&) {
    folder(p);
    arrow(p, QPointF(8, 11), QPointF(12, 3.5), kBlue);
}

void glyphSave(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.2, 1.2);
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(kSteel);
    p.drawRect(QRectF(4, 9, 8, 5.5));
}

void glyphPrint(QPainter& p, const std::string&) {
    printer(p);
}

void glyphPreview(QPainter& p, const std::string&) {
    sheet(p, QRectF(1.5, 1.5, 10, 13));
    lines(p, QRectF(3, 5, 6, 6), 3);
    magnifier(p, QPointF(9.5, 9.5), 3);
}

void glyphPreviewAll(QPainter& p, const std::string&) {
    sheet(p, QRectF(3.5, 0.5, 9, 11));
    sheet(p, QRectF(1.5, 2.5, 9, 12));
    // The lens comes last because its fill is opaque and has to lie over both sheets.
    magnifier(p, QPointF(9.5, 9.5), 3);
}

void glyphPrintAll(QPainter& p, const std::string&) {
    printer(p);
    badge(p, kBlue, QStringLiteral("A"));
}

void glyphPrice(QPainter& p, const std::string&) {
    p.setPen(QPen(kOrange.darker(140), 0.9));
    p.setBrush(kYellow);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    letter(p, QRectF(1.5, 1.5, 13, 13), QStringLiteral("\u20AC"), kOrange.darker(160), 10);
}

void glyphSize(QPainter& p, const std::string&) {
    unitBox(p, QRectF(3, 5, 10, 6));
    // Each pair of arrows starts from the middle, x = 8, and runs outwards, so together they look
    // like one dimension line with a head at both ends. The tips reach x = 0 and x = 16, the full
    // width of the box.
    arrow(p, QPointF(8, 3), QPointF(14.5, 3), kRed);
    arrow(p, QPointF(8, 3), QPointF(1.5, 3), kRed);
    arrow(p, QPointF(8, 13), QPointF(14.5, 13), kRed);
    arrow(p, QPointF(8, 13), QPointF(1.5, 13), kRed);
}

// "unit" and "machine", the machine standing on a base line.
void glyphUnit(QPainter& p, const std::string& name) {
    unitBox(p, QRectF(1.5, 4.5, 13, 7));
    // Any name other than "machine" gets the plain unit, so a further table entry pointing here
    // needs a branch of its own to look different.
    if (name == "machine") {
        p.setPen(QPen(kInk, 0.8));
        p.drawLine(QPointF(3, 13.5), QPointF(13, 13.5));
    }
}

void glyphSections(QPainter& p, const std::string&) {
    for (int i = 0; i < 3; ++i) {
        p.setPen(QPen(kInk, 0.7));
        p.setBrush(i == 1 ? kLightBlue : kSteel);
        // A step of 4.5 with a width of 4 leaves a gap of 0.5 between the sections: they start at
        // x = 1.5, 6 and 10.5, and the last one ends at 14.5.
        p.drawRect(QRectF(1.5 + i * 4.5, 5.5, 4, 6));
    }
}

void glyphOffer(QPainter& p, const std::string&) {
    sheet(p, QRectF(2.5, 1.5, 11, 13));
    lines(p, QRectF(4, 5, 7, 8), 4, kBlue);
}

void glyphDelete(QPainter& p, const std::string&) {
    unitBox(p, QRectF(1.5, 2.5, 11, 6));
    p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(8, 9), QPointF(14, 15));
    p.drawLine(QPointF(14, 9), QPointF(8, 15));
}

void glyphCheck(QPainter& p, const std::string&) {
    unitBox(p, QRectF(1.5, 2.5, 11, 6));
    p.setPen(QPen(kGreen, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolyline(QPolygonF{QPointF(7, 11.5), QPointF(9.5, 14), QPointF(14.5, 8.5)});
}

void glyphInspect(QPainter& p, const std::string&) {
    unitBox(p, QRectF(1.5, 2.5, 11, 6));
    magnifier(p, QPointF(9.5, 10.5), 2.8);
}

void glyphAir(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    QPainterPath curve;
    curve.moveTo(2.5, 13.5);
    curve.cubicTo(7, 12.5, 10, 8, 12, 2.5);
    p.setPen(QPen(kBlue, 1.3));
    // The brush has to be cleared here, because drawPath also fills an open path and would colour
    // the area between the curve and its chord.
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    p.setPen(QPen(kRed, 1.2));
    p.drawLine(QPointF(4, 9), QPointF(11, 11));
}

// "bom" and "list": a list with orange or blue bullets.
void glyphList(QPainter& p, const std::string& name) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(2.5, 1.5, 11, 13));
    for (int i = 0; i < 4; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(name == "bom" ? kOrange : kBlue);
        // The bullets are 1.6 high and 2.7 apart, starting at y = 3.5. The text lines use the same
        // step from 4.3, which is 3.5 plus half a bullet, so each line meets the middle of its
        // bullet.
        p.drawRect(QRectF(4, 3.5 + i * 2.7, 1.6, 1.6));
        p.setPen(QPen(kGrey, 0.9));
        p.drawLine(QPointF(6.8, 4.3 + i * 2.7), QPointF(12, 4.3 + i * 2.7));
    }
}

void glyphExcel(QPainter& p, const std::string&) {
    p.setPen(QPen(kGreen.darker(130), 0.8));
    p.setBrush(kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    // The square is 13 wide and 3.25 is a quarter of that, so three lines each way give four rows
    // and four columns.
    for (int i = 1; i < 4; ++i) {
        p.drawLine(QPointF(1.5, 1.5 + i * 3.25), QPointF(14.5, 1.5 + i * 3.25));
        p.drawLine(QPointF(1.5 + i * 3.25, 1.5), QPointF(1.5 + i * 3.25, 14.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(kGreen);
    // The green header row is painted last, so that it covers the parts of the column lines that
    // cross it.
    p.drawRect(QRectF(1.5, 1.5, 13, 3.25));
}

void glyphDump(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSteel);
    p.drawRect(QRectF(3, 4, 10, 8));
    p.setBrush(kLightBlue);
    p.drawEllipse(QRectF(3, 2, 10, 4));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. Starting
    // at 180 degrees and spanning 180 therefore draws the lower half of the ellipse: here the
    // rounded bottom of a cylinder, and on the next line a ring around its middle.
    p.drawArc(QRectF(3, 10, 10, 4), 180 * 16, 180 * 16);
    p.drawArc(QRectF(3, 6.5, 10, 4), 180 * 16, 180 * 16);
}

// "cad" (white on dark blue) and "drawing" (blue on paper): a box in perspective.
void glyphDrawing(QPainter& p, const std::string& name) {
    p.setPen(QPen(kInk, 0.8));
    // The name is tested twice, for the background here and for the line colour below. The two
    // must change together, or the box could end up in a colour that does not show on its
    // background.
    p.setBrush(name == "cad" ? QColor(0x1F, 0x4E, 0x8C) : kPaper);
    p.drawRect(QRectF(1.5, 1.5, 13, 13));
    const QColor line = name == "cad" ? QColor(Qt::white) : kBlue;
    p.setPen(QPen(line, 0.9));
    p.setBrush(Qt::NoBrush);
    // The front face is a plain rectangle, and the top face is added by shifting its upper edge by
    // (2, -2) and joining the ends. The right side face is left open.
    p.drawRect(QRectF(4, 5, 8, 6));
    p.drawLine(QPointF(4, 5), QPointF(6, 3));
    p.drawLine(QPointF(12, 5), QPointF(14, 3));
    p.drawLine(QPointF(6, 3), QPointF(14, 3));
}

void glyphSheet(QPainter& p, const std::string&) {
    QPolygonF plate{QPointF(1.5, 11), QPointF(6, 4), QPointF(14.5, 5), QPointF(10, 12.5)};
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSteel);
    p.drawPolygon(plate);
    p.setBrush(kPaper);
    p.drawEllipse(QRectF(6.5, 6.5, 2.5, 2.5));
}

void glyphLayers(QPainter& p, const std::string&) {
    // Runs from the lowest layer to the top one, because each layer is 6 high but only 3 below the
    // one above it and so has to be partly covered. The last pass, i = 0, draws the light blue
    // layer in full.
    for (int i = 2; i >= 0; --i) {
        QPolygonF layer{QPointF(8, 2 + i * 3), QPointF(14.5, 5 + i * 3), QPointF(8, 8 + i * 3),
                        QPointF(1.5, 5 + i * 3)};
        p.setPen(QPen(kInk, 0.7));
        p.setBrush(i == 0 ? kLightBlue : (i == 1 ? kSteel : kGrey));
        p.drawPolygon(layer);
    }
}

// "cloudup", "clouddown" and "cloudsync": the cloud with its arrows.
void glyphCloud(QPainter& p, const std::string& name) {
    cloud(p, kLightBlue);
    // The arrows are drawn after the cloud so that they lie on top of it. This one starts at y =
    // 15, below the cloud's lower edge at 12, and its tip ends at y = 7 inside it. A name that
    // matches none of the three tests leaves a bare cloud.
    if (name == "cloudup") arrow(p, QPointF(8, 15), QPointF(8, 8.5), kGreen);
    if (name == "clouddown") arrow(p, QPointF(8, 7), QPointF(8, 14), kBlue);
    if (name == "cloudsync") {
        arrow(p, QPointF(5, 14), QPointF(10.5, 14), kGreen);
        arrow(p, QPointF(11, 11.5), QPointF(5.5, 11.5), kBlue);
    }
}

// "template", "templatenew" and "templatesave": two sheets with a unit, and the badge.
void glyphTemplate(QPainter& p, const std::string& name) {
    // The rear sheet is drawn first and in light blue, so that the front sheet overlaps it and the
    // two stay distinct. The badge for the two variants follows last, on top of everything.
    sheet(p, QRectF(4.5, 0.5, 10, 12), kLightBlue);
    sheet(p, QRectF(1.5, 3.5, 10, 12));
    unitBox(p, QRectF(3, 7, 7, 4));
    if (name == "templatenew") badge(p, kGreen, QStringLiteral("+"));
    if (name == "templatesave") badge(p, kBlue, QStringLiteral("S"));
}

void glyphOptions(QPainter& p, const std::string&) {
    gear(p, QPointF(8, 8), 6.5, kSteel);
}

void glyphPrintSetup(QPainter& p, const std::string&) {
    printer(p);
    // The small gear is drawn over the printer's lower right corner and hides part of the body and
    // of the sheet coming out.
    gear(p, QPointF(12, 12), 3.6, kYellow);
}

// "about" (a white "?" on blue) and "info" (a blue "i" on light blue).
void glyphAbout(QPainter& p, const std::string& name) {
    p.setPen(QPen(kBlue.darker(130), 0.8));
    // Only "about" is tested here and in the text call below, so any other name sent to this
    // function gets the "i" picture.
    p.setBrush(name == "about" ? kBlue : kLightBlue);
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    letter(p, QRectF(1.5, 1.5, 13, 13), name == "about" ? QStringLiteral("?") : QStringLiteral("i"),
           name == "about" ? QColor(Qt::white) : kBlue.darker(140), 10);
}

void glyphExit(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(QColor(0x9C, 0x6B, 0x3F));
    p.drawRect(QRectF(2.5, 1.5, 7, 13));
    arrow(p, QPointF(7, 8), QPointF(14.5, 8), kRed);
}

void glyphArchive(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSteel);
    p.drawRect(QRectF(2.5, 1.5, 11, 6.3));
    p.drawRect(QRectF(2.5, 8.2, 11, 6.3));
    p.setBrush(kInk);
    p.drawRect(QRectF(6.5, 4, 3, 1));
    p.drawRect(QRectF(6.5, 10.7, 3, 1));
}

void glyphUser(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kLightBlue);
    p.drawEllipse(QRectF(5, 1.5, 6, 6));
    p.setBrush(kBlue);
    // The ellipse is 12 high and starts at y = 8.5, but a chord from 0 to 180 degrees keeps only
    // its upper half. The shoulders therefore end in a straight line at y = 14.5.
    p.drawChord(QRectF(2, 8.5, 12, 12), 0, 180 * 16);
}

void glyphRecalc(QPainter& p, const std::string&) {
    p.setPen(QPen(kGreen, 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Starts at 30 degrees and sweeps 250 anticlockwise, which leaves the circle open at the lower
    // right, between 280 degrees and 30.
    p.drawArc(QRectF(2.5, 2.5, 11, 11), 30 * 16, 250 * 16);
    // The arc starts at about (12.8, 5.3), and this arrow is laid over that point, heading
    // clockwise. It is only about 1.1 long, so the head covers nearly all of its shaft and it
    // looks like the end of the arc.
    arrow(p, QPointF(12.6, 4.9), QPointF(13.2, 5.8), kGreen);
    letter(p, QRectF(2.5, 2.5, 11, 11), QStringLiteral("\u20AC"), kOrange.darker(150), 7);
}

void glyphNumber(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kPaper);
    p.drawRoundedRect(QRectF(1.5, 2.5, 13, 11), 1.5, 1.5);
    letter(p, QRectF(1.5, 2.5, 13, 11), QStringLiteral("#"), kBlue, 10);
}

void glyphJunction(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSteel);
    p.drawRect(QRectF(1.5, 4.5, 6, 7));
    p.drawRect(QRectF(8.5, 4.5, 6, 7));
    p.setPen(QPen(kRed, 1.4));
    // The line runs down the gap between the two boxes, x = 7.5 to 8.5, and stands out 1.5 above
    // and below them.
    p.drawLine(QPointF(8, 3), QPointF(8, 13));
}

// The sheet-metal pane's pictures.

// "casing": a section, a casing with a coil's fins seen through its side.
void glyphCasing(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSteel);
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.setBrush(kPaper);
    p.drawRect(QRectF(4, 5.5, 8, 5));
    // The copper fins, and the coil's two connections out of the side.
    p.setPen(QPen(kOrange.darker(115), 1));
    // The fins stand at x = 5.5, 7.25, 9 and 10.75, inside the paper-coloured window that runs
    // from 4 to 12.
    for (int i = 0; i < 4; ++i)
        p.drawLine(QPointF(5.5 + i * 1.75, 6), QPointF(5.5 + i * 1.75, 10));
    p.drawLine(QPointF(14.5, 6.5), QPointF(15.5, 6.5));
    p.drawLine(QPointF(14.5, 9.5), QPointF(15.5, 9.5));
}

// A flat plate with two holes in r, its thickness shown below and to the right.
void plate(QPainter& p, QRectF r) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSteel.darker(115));
    p.drawRect(r.translated(1, 1));
    p.setBrush(kSteel);
    p.drawRect(r);
    p.setBrush(kPaper);
    // The holes are 3 across, 1.5 in from the left and right edges, and centred in height. For r =
    // (1.5, 4.5, 12, 7) they span x = 3 to 6 and 9 to 12. In a plate narrower than 9 they would
    // overlap. They are painted in the paper colour, not cut out, so they do not become
    // transparent.
    const qreal d = 3, y = r.center().y() - d / 2;
    p.drawEllipse(QRectF(r.left() + 1.5, y, d, d));
    p.drawEllipse(QRectF(r.right() - 1.5 - d, y, d, d));
}

// "plate": a flat sheet part; "plateflag": the same with a warning triangle.
void glyphPlate(QPainter& p, const std::string& name) {
    if (name == "plateflag") {
        // The plate sits 3 higher than in the plain picture, to make room for the triangle at the
        // lower right.
        plate(p, QRectF(1.5, 1.5, 12, 7));
        QPolygonF warn{QPointF(11.5, 6.5), QPointF(15.5, 14.5), QPointF(7.5, 14.5)};
        p.setPen(QPen(kOrange.darker(140), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(kYellow);
        p.drawPolygon(warn);
        p.setPen(QPen(kInk, 1.2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(11.5, 9.3), QPointF(11.5, 11.7));
        // A point drawn with a round-capped pen becomes a dot as wide as the pen, here 1.2. It is
        // the dot of the exclamation mark whose stroke is the line above.
        p.drawPoint(QPointF(11.5, 13.3));
        return;
    }
    plate(p, QRectF(1.5, 4.5, 12, 7));
}

// "folderopen": the folder with its front tilted open.
void glyphFolderOpen(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kYellow.darker(115));
    p.drawPolygon(QPolygonF{QPointF(1.5, 3.5), QPointF(6.5, 3.5), QPointF(7.5, 5), QPointF(13.5, 5),
                            QPointF(13.5, 7.5), QPointF(1.5, 7.5)});
    // The parts go from back to front: the back with its tab, the inside, the paper, and last the
    // front, a parallelogram with its upper edge shifted 2 to the right. That front hides the
    // lower part of the paper, which makes the folder look open.
    p.drawRect(QRectF(1.5, 5, 12, 8.5));
    p.setBrush(kPaper);
    p.drawRect(QRectF(3, 6, 9, 4));
    p.setBrush(kYellow);
    p.drawPolygon(QPolygonF{QPointF(3.5, 8), QPointF(15.5, 8), QPointF(13.5, 13.5), QPointF(1.5, 13.5)});
}

// "face": a panel's face, a framed square.
void glyphFace(QPainter& p, const std::string&) {
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kBlue);
    p.drawRect(QRectF(2, 2, 12, 12));
    p.setBrush(kLightBlue);
    p.drawRect(QRectF(4, 4, 8, 8));
}

// "bent": a sheet bent into an L, seen end on with its depth.
void glyphBent(QPainter& p, const std::string&) {
    const QPointF depth(3, -3);
    // The corners run clockwise on screen from the top left, and the faces below pick them by
    // index: 0 to 1 is the top of the upright, 1 to 2 its inner side, 2 to 3 the top of the foot
    // and 3 to 4 the foot's end. Adding or moving a corner means renumbering those faces.
    const QPolygonF profile{QPointF(2, 4),     QPointF(4, 4),     QPointF(4, 11.5),
                            QPointF(11, 11.5), QPointF(11, 13.5), QPointF(2, 13.5)};
    p.setPen(QPen(kInk, 0.8, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    // The top of the upright flange and the top of the foot, going back.
    p.setBrush(kSteel.lighter(112));
    p.drawPolygon(QPolygonF{profile[0], profile[0] + depth, profile[1] + depth, profile[1]});
    p.drawPolygon(QPolygonF{profile[2], profile[2] + depth, profile[3] + depth, profile[3]});
    // The outer face of the foot's edge.
    p.setBrush(kSteel.darker(118));
    p.drawPolygon(QPolygonF{profile[3], profile[3] + depth, profile[4] + depth, profile[4]});
    // The inner side of the upright flange, in the same darker shade as the foot's end, so that
    // the two faces turned to the right match.
    p.drawPolygon(QPolygonF{profile[1], profile[1] + depth, profile[2] + depth, profile[2]});
    p.setBrush(kSteel);
    // The front profile comes last, so that its outline lies over the edges it shares with the
    // receding faces.
    p.drawPolygon(profile);
}

// A name without a drawing of its own: a plain steel square.
void glyphUnknown(QPainter& p, const std::string&) {
    // Serves as the fallback of glyph(). A misspelt name in one of the lists in main shows up as
    // this square in the finished bitmap, and not as an error.
    p.setPen(QPen(kInk, 0.8));
    p.setBrush(kSteel);
    p.drawRect(QRectF(3.5, 3.5, 9, 9));
}

using Glyph = void (*)(QPainter&, const std::string&);

// The table is built once, on the first call, and callers get a reference to that one instance.
// Several names may share a function, which then receives the name and tells them apart. A new
// picture needs its function and an entry here, and if either name in a shared pair changes, the
// comparison inside that function has to change too.
const std::map<std::string, Glyph>& glyphs() {
    static const std::map<std::string, Glyph> table{
        {"new", glyphNew},
        {"newunit", glyphNewUnit},
        {"open", glyphOpen},
        {"save", glyphSave},
        {"print", glyphPrint},
        {"preview", glyphPreview},
        {"previewall", glyphPreviewAll},
        {"printall", glyphPrintAll},
        {"price", glyphPrice},
        {"size", glyphSize},
        {"unit", glyphUnit},
        {"machine", glyphUnit},
        {"sections", glyphSections},
        {"offer", glyphOffer},
        {"delete", glyphDelete},
        {"check", glyphCheck},
        {"inspect", glyphInspect},
        {"air", glyphAir},
        {"bom", glyphList},
        {"list", glyphList},
        {"excel", glyphExcel},
        {"dump", glyphDump},
        {"cad", glyphDrawing},
        {"drawing", glyphDrawing},
        {"sheet", glyphSheet},
        {"layers", glyphLayers},
        {"cloudup", glyphCloud},
        {"clouddown", glyphCloud},
        {"cloudsync", glyphCloud},
        {"template", glyphTemplate},
        {"templatenew", glyphTemplate},
        {"templatesave", glyphTemplate},
        {"options", glyphOptions},
        {"printsetup", glyphPrintSetup},
        {"about", glyphAbout},
        {"info", glyphAbout},
        {"exit", glyphExit},
        {"archive", glyphArchive},
        {"user", glyphUser},
        {"recalc", glyphRecalc},
        {"number", glyphNumber},
        {"junction", glyphJunction},
        {"casing", glyphCasing},
        {"plate", glyphPlate},
        {"plateflag", glyphPlate},
        {"folderopen", glyphFolderOpen},
        {"face", glyphFace},
        {"bent", glyphBent},
    };
    return table;
}

// One glyph in a 16 x 16 box.
void glyph(QPainter& p, const std::string& name) {
    // An unknown name still draws something, so its place in the strip stays filled and the images
    // after it keep their positions.
    const auto it = glyphs().find(name);
    (it != glyphs().end() ? it->second : glyphUnknown)(p, name);
}

// Image i occupies the pixels from i * size to (i + 1) * size, so the order of the names sets the
// index of each picture, and a name may be repeated to fill several positions. An empty list gives
// a null image, which cannot be saved.
QImage strip(const std::vector<std::string>& names, int size, QColor key) {
    QImage image(int(names.size()) * size, size, QImage::Format_RGB32);
    // The format has no alpha channel, so the background is the key colour itself. It must be
    // filled in before anything is drawn, because antialiased edges are blended with what is
    // already there.
    image.fill(key);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    for (size_t i = 0; i < names.size(); ++i) {
        // Saving and restoring around each glyph keeps the shift and scale from adding up and
        // stops pens, brushes and fonts from carrying over into the next picture.
        p.save();
        // The shift comes before the scale, so it counts in image pixels: at size 32 the third
        // glyph starts at x = 64. The other way round, the shift would be doubled as well. No
        // clipping is set, so a glyph that draws beyond its 16 units runs into its neighbour.
        p.translate(qreal(i) * size, 0);
        p.scale(size / 16.0, size / 16.0);
        glyph(p, names[i]);
        p.restore();
    }
    return image;
}

// The positions follow from the height, and the width only limits the text. At 240 x 64 the blue
// square has sides of 56 and the curve goes from (12, 50) to (50, 12).
QImage logo(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawRoundedRect(QRectF(4, 4, height - 8, height - 8), 8, 8);
    QPainterPath curve;
    curve.moveTo(12, height - 14);
    curve.cubicTo(height * 0.45, height - 18, height * 0.6, height * 0.5, height - 14, 12);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // Integer arithmetic drops the fraction: a height of 64 gives 28 pixels here and 11 for the
    // second line of text.
    f.setPixelSize(height * 45 / 100);
    p.setFont(f);
    p.setPen(kInk);
    // The name is aligned to the bottom of a box ending at 62% of the height, and the line below
    // to the top of one starting at 64%. The two therefore stay close together whatever the font
    // sizes are.
    p.drawText(QRectF(height + 6, 0, width - height - 6, height * 0.62), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Tavio"));
    f.setBold(false);
    f.setPixelSize(height * 18 / 100);
    // The painter keeps its own copy of the font, so changes to f take effect only after setFont
    // is called again.
    p.setFont(f);
    p.setPen(kGrey);
    p.drawText(QRectF(height + 8, height * 0.64, width - height - 8, height * 0.3),
               Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Air handling units"));
    return image;
}

// An energy class label of the report: an arrow in the class colour with
// the letter, the suffix below it ("N", "H"), and a sun for the summer class.
QImage energyClass(const QString& letter, const QString& suffix, bool summer) {
    // The keys are the complete set of letters this function accepts, since at() further down
    // throws for any other. A new class needs its colour here as well as its letter in the loop in
    // main.
    static const std::map<QString, QColor> colours{
        {QStringLiteral("A+"), QColor(0x00, 0x8C, 0x3A)}, {QStringLiteral("A"), QColor(0x3C, 0xAA, 0x3C)},
        {QStringLiteral("B"), QColor(0x9B, 0xC8, 0x3C)},  {QStringLiteral("C"), QColor(0xF0, 0xD2, 0x1E)},
        {QStringLiteral("D"), QColor(0xF0, 0x96, 0x1E)},  {QStringLiteral("E"), QColor(0xDC, 0x32, 0x1E)}};
    const int w = 150, h = 50;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // This local path hides the helper function of the same name for the rest of the function. The
    // straight part of the body ends 30 short of the right edge, and the point lies at half the
    // height.
    QPainterPath arrow;
    arrow.moveTo(2, 4);
    arrow.lineTo(w - 30, 4);
    arrow.lineTo(w - 4, h / 2.0);
    arrow.lineTo(w - 30, h - 4);
    arrow.lineTo(2, h - 4);
    arrow.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(colours.at(letter));
    p.drawPath(arrow);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(30);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRectF(10, 2, 70, h - 4), Qt::AlignLeft | Qt::AlignVCenter, letter);
    if (!suffix.isEmpty()) {
        f.setPixelSize(18);
        p.setFont(f);
        p.drawText(QRectF(70, 2, 40, h - 4), Qt::AlignLeft | Qt::AlignVCenter, suffix);
    }
    if (summer) {
        // The sun's centre is at (108, 25). The rays run from 9 to 13 out and the disc has a
        // radius of 7, which leaves a narrow gap between them. The eight rays are 45 degrees
        // apart.
        const QPointF c(w - 42, h / 2.0);
        p.setPen(QPen(kYellow, 2));
        for (int i = 0; i < 8; ++i) {
            const double a = i * M_PI / 4;
            p.drawLine(c + QPointF(9 * std::cos(a), 9 * std::sin(a)),
                       c + QPointF(13 * std::cos(a), 13 * std::sin(a)));
        }
        p.setPen(Qt::NoPen);
        p.setBrush(kYellow);
        p.drawEllipse(c, 7, 7);
    }
    return image;
}

// The cross-section of a casing profile with its panel: the profile (size
// mm wide), the panel of the given thickness, a thermal break ("TT") and a
// reinforcement ("R") where the series has them, and the figures below.
QImage profile(int size, int panel, bool thermalBreak, bool reinforced, const QString& caption) {
    const int w = 200, h = 150;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = 1.1; // pixels per mm
    // px and py are the top left corner of the profile, and side and t are the millimetres turned
    // into pixels: 40 mm becomes 44 pixels and 63 mm becomes 69.3. The gaps and wall thicknesses
    // below are fixed pixel counts and do not follow the scale.
    const qreal px = 30, py = 12, side = size * s, t = panel * s;
    // The panels on two sides of the profile, insulation between sheets.
    p.setPen(QPen(kInk, 1));
    p.setBrush(kLightBlue);
    // One panel runs to the right of the profile and the other downwards from it, both set 4
    // pixels in from its outer faces. The lower one stops 30 pixels above the bottom edge, which
    // keeps the caption's strip free.
    p.drawRect(QRectF(px + side, py + 4, w - px - side - 10, t));
    p.drawRect(QRectF(px + 4, py + side, t, h - py - side - 30));
    p.setBrush(kYellow.lighter(140));
    // The insulation is inset by 2 pixels on each side, hence the 4 taken off its thickness. The
    // light blue left around it stands for the sheets.
    p.drawRect(QRectF(px + side + 2, py + 6, w - px - side - 14, t - 4));
    p.drawRect(QRectF(px + 6, py + side + 2, t - 4, h - py - side - 34));
    // The hollow aluminium profile.
    p.setBrush(kSteel);
    p.drawRect(QRectF(px, py, side, side));
    p.setBrush(Qt::white);
    // The wall is 5 pixels thick, so side has to be more than 10 for a hollow to remain. The
    // smallest size used in main gives 44.
    p.drawRect(QRectF(px + 5, py + 5, side - 10, side - 10));
    if (reinforced) {
        p.setPen(QPen(kInk, 2));
        // The reinforcement is a cross between the corners of the hollow, so its ends use the same
        // 5-pixel inset as the white square.
        p.drawLine(QPointF(px + 5, py + 5), QPointF(px + side - 5, py + side - 5));
        p.drawLine(QPointF(px + side - 5, py + 5), QPointF(px + 5, py + side - 5));
    }
    if (thermalBreak) {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The two breaks are 4 pixels wide and as deep as the wall. They bridge it in the middle
        // of the top and of the left side, the two sides without a panel.
        p.drawRect(QRectF(px + side / 2 - 2, py, 4, 5));
        p.drawRect(QRectF(px, py + side / 2 - 2, 5, 4));
    }
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(12);
    p.setFont(f);
    p.setPen(kInk);
    p.drawText(QRectF(0, h - 22, w, 20), Qt::AlignCenter, caption);
    return image;
}

} // namespace

int main(int argc, char** argv) {
    // Drawing text needs the application object, so it is created before any picture. It also
    // takes the options meant for Qt out of argc and argv, so the check that follows sees only
    // what is left.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zan_bmpgen <folder>\n");
        return 2;
    }
    // The folder must already exist, because saving an image does not create directories. Files of
    // the same names in it are overwritten.
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const QColor silver(0xC0, 0xC0, 0xC0), magenta(0xFF, 0x00, 0xFF);
    using Names = std::vector<std::string>;
    // The shared small-image list (also the status panes' icons: 11, 13, 14, 3).
    // 19 to 24 belong to the sheet-metal pane's tree alone: a section, a flat
    // part, an open folder, a face, a part flagged, a bent part.
    const Names shared{"unit",       "sections", "options",   "offer", "price",    "archive", "options",
                       "preview",    "exit",     "about",     "cad",   "info",     "bom",     "machine",
                       "user",       "drawing",  "recalc",    "air",   "template", "casing",  "plate",
                       "folderopen", "face",     "plateflag", "bent"};
    // The toolbars, one image a button in button order.
    const Names main{"new",        "newunit",  "open",    "save", "size", "price",  "preview", "print",
                     "previewall", "printall", "machine", "bom",  "air",  "recalc", "dump",    "about"};
    // The ribbon's image lists (indices as the ribbon's table gives them).
    const Names ribbonHome{"new",      "open",         "save",    "dump",    "printall", "excel",
                           "list",     "bom",          "layers",  "number",  "cad",      "sheet",
                           "template", "bom",          "preview", "drawing", "size",     "cloudsync",
                           "price",    "templatesave", "delete",  "user",    "info",     "delete",
                           "air",      "cloudup",      "sheet",   "machine", "clouddown"};
    // These 14 names are used for both a 16-pixel and a 32-pixel strip, so a change to the order
    // moves the images in both.
    const Names prices{"price", "list", "recalc", "dump", "excel", "excel",    "list",
                       "dump",  "bom",  "list",   "bom",  "dump",  "template", "bom"};
    const Names menu{"new",     "open",    "save",       "print", "preview",
                     "archive", "options", "printsetup", "exit",  "about"};
    // One output file: id goes into its name, names gives the pictures from left to right, size is
    // the side of each in pixels, and key is the background colour. The key is chosen per strip,
    // because the strips do not all use the same one.
    struct Strip {
        int id;
        Names names;
        int size;
        QColor key;
    };
    // Where a list appears at both 16 and 32, each size is drawn afresh from the shapes and not
    // enlarged, so lines and text stay sharp.
    const std::vector<Strip> strips{
        {311, shared, 16, silver},
        {315, shared, 16, silver},
        {128, main, 16, silver},
        {314, main, 16, silver},
        {322, {"template", "templatenew", "open", "templatesave", "delete"}, 16, silver},
        {321, {"excel", "dump", "list", "bom", "layers", "excel"}, 16, silver},
        {308, {"drawing", "cad", "sheet", "layers", "dump", "list", "print", "excel"}, 16, silver},
        {10136, {"cloudup", "clouddown", "cloudsync"}, 16, silver},
        {300, {"sections", "info"}, 16, magenta},
        {359, {"offer", "unit", "check", "options", "cloudsync"}, 16, magenta},
        {360, ribbonHome, 16, magenta},
        {361, ribbonHome, 32, magenta},
        {357, prices, 16, magenta},
        {356, prices, 32, magenta},
        {362, menu, 16, magenta},
        {363, menu, 32, magenta},
        {174, {"new"}, 16, silver},
        {175, {"delete"}, 16, silver},
        {10123, {"size", "size", "size"}, 16, QColor(0x00, 0xFF, 0x00)},
        // The start wizard's navigation: offer data, template.
        {335, {"offer", "template"}, 32, magenta},
    };
    for (const Strip& s : strips) {
        // The id 311, for example, gives bitmap311.bmp. The first file that fails ends the program
        // with 1, and the files written before it stay in place.
        const QString file = out.filePath(QStringLiteral("bitmap%1.bmp").arg(s.id));
        if (!strip(s.names, s.size, s.key).save(file, "BMP")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    // The application button.
    QImage app40(40, 40, QImage::Format_RGB32);
    app40.fill(magenta);
    {
        // The enclosing block ends the painter's life before the image is saved, so all drawing is
        // finished by then.
        QPainter p(&app40);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlue);
        p.drawEllipse(QRectF(1, 1, 38, 38));
        // The circle above was drawn in pixels; from here on the units are those of the 16 x 16
        // box, 2.5 pixels each. The shift follows the scale, so 0.5 moves the box down by 1.25
        // pixels, and the box covers x = 7.5 to 32.5 and y = 15 to 27.5.
        p.scale(40 / 16.0, 40 / 16.0);
        p.translate(0, 0.5);
        unitBox(p, QRectF(3, 5.5, 10, 5));
    }
    if (!app40.save(out.filePath(QStringLiteral("bitmap355.bmp")), "BMP")) return 1;
    if (!logo(240, 64).save(out.filePath(QStringLiteral("logoprnPSICRO.bmp")), "BMP")) return 1;
    // The report's energy classes: class letter, suffix ("N" class 2, "H"
    // class 3), and the summer ones ending "Sum".
    for (const char* letter : {"A+", "A", "B", "C", "D", "E"})
        for (const char* suffix : {"", "N", "H"})
            for (const bool summer : {false, true}) {
                // Letter "A+", suffix "N" and the summer form give "A+NSum.bmp". Six letters,
                // three suffixes and two forms make 36 files.
                const QString name = QString::fromLatin1(letter) + QLatin1String(suffix) +
                                     (summer ? QStringLiteral("Sum.bmp") : QStringLiteral(".bmp"));
                if (!energyClass(QString::fromLatin1(letter), QString::fromLatin1(suffix), summer)
                         .save(out.filePath(name), "BMP"))
                    return 1;
            }
    // The casing profiles of the report: profile size, half the wall
    // allowance, "TT" for a thermal break, "R" for a reinforced profile.
    for (const int size : {40, 60})
        for (const int half : {25, 42, 46, 63})
            for (const bool tt : {false, true})
                for (const bool r : {false, true}) {
                    const QString tail = QLatin1String(tt ? "TT" : "") + QLatin1String(r ? "R" : "");
                    // The two numbers follow each other without a separator: size 40, half 25 with
                    // both extras gives "PROFILO-4025TTR.bmp". All combinations together make 32
                    // files.
                    const QString name = QStringLiteral("PROFILO-%1%2%3.bmp").arg(size).arg(half).arg(tail);
                    const QString caption =
                        QStringLiteral("%1 mm / %2 mm %3").arg(size).arg(half).arg(tail).trimmed();
                    // The caption is trimmed above because an empty tail would leave a blank at
                    // its end and push the centred text slightly to the left.
                    if (!profile(size, half, tt, r, caption).save(out.filePath(name), "BMP")) return 1;
                }
    // Product line 2 has one profile.
    if (!out.mkpath(QStringLiteral("Jov")) ||
        !profile(50, 50, true, false, QStringLiteral("50 mm / 50 mm"))
             .save(out.filePath(QStringLiteral("Jov/PROFILO-Jov.bmp")), "BMP"))
        return 1;
    // Reached only when every bitmap was written; a failed save returns 1 and a missing folder
    // argument returns 2.
    return 0;
}
