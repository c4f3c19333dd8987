/*
 * Draws a psychrometric chart, dry-bulb temperature across and humidity ratio upwards, and lays
 * the states of an air treatment over it as marks joined by coloured segments. A grid draw reads
 * the states from the cell text and adds logo and legend; a window draw takes them from an
 * external list and adds neither. DrawChart first sets the area's edges and the vertical scale, on
 * which the coordinate mapping depends. Heights are passed as u, 500 units per g/kg. Texts are
 * recorded with their boxes as they are written, so that the state labels, drawn after the scales,
 * can look for a free place.
 */
#include "airprops/charts/MollierControl.h"

#include "foundation/pictures/Dib.h"
#include "foundation/text/Language.h"
#include "foundation/util/Text.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/ShippedFiles.h"

#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

namespace {

// Goes to the gas property calls; SaturationX works with kTotalKPa instead, so a change of
// pressure concerns both.
constexpr double kPressure = 1.013;
// Total pressure of the saturation formula, in single precision as the
// chart has always used it.
constexpr double kTotalKPa = double(101.325f);
// Upper bound of points read from a cell text: a count beyond it is a
// corrupt text, not a treatment.
constexpr int kMaxCellPoints = 10000;

// One folder for all the controls of the process, read each time a logo is drawn.
QString g_bitmapFolder;

QString printText(int id) {
    QString out;
    thePrintTextTable.GetText(id, out);
    return out;
}

// Cuts towards zero, not down: 23.47 gives 23.4 and -3.27 gives -3.2.
double trunc1(double t) {
    return std::trunc(t * 10.0) / 10.0;
}

} // namespace

CGXMollierControl::CGXMollierControl(zan::grid::GridParam* grid) : m_grid(grid) {
    m_buffer.reserve(kBufferSize);
}

void CGXMollierControl::SetBitmapFolder(const QString& folder) {
    g_bitmapFolder = folder;
}
QString CGXMollierControl::BitmapFolder() {
    return g_bitmapFolder;
}

// One blue, joined state at 20 °C and 50 % labelled "E" gives "1;20.00;50.00;0;0;E;". ParsePoints
// reads the five fields in this order.
QString CGXMollierControl::FormatPoints(const PuntiDiagramma& points) {
    QString text = QString::number(qsizetype(points.size())) + u';';
    for (const pnt& p : points) {
        text += QString::number(p.temperature, 'f', 2) + u';' + QString::number(p.relativeHumidity, 'f', 2) +
                u';' + QString::number(p.series ? 1 : 0) + u';' + QString::number(p.interrompi ? 1 : 0) +
                u';' + p.label + u';';
    }
    return text;
}

// Only an empty text gives false. A count of 0 or less gives true with an empty list, and the
// chart is then drawn without states.
bool CGXMollierControl::ParsePoints(const QString& value, PuntiDiagramma& points) {
    points.clear();
    if (value.isEmpty()) return false;
    int pos = 0;
    const QString sep = QStringLiteral(";");
    const int count = std::clamp(zan::LeadingInt(zan::ReadToken(value, pos, sep)), 0, kMaxCellPoints);
    points.reserve(size_t(count));
    for (int i = 0; i < count; ++i) {
        pnt p;
        p.temperature = zan::ReadToken(value, pos, sep).trimmed().toDouble();
        p.relativeHumidity = zan::ReadToken(value, pos, sep).trimmed().toDouble();
        p.series = zan::LeadingInt(zan::ReadToken(value, pos, sep)) != 0;
        p.interrompi = zan::LeadingInt(zan::ReadToken(value, pos, sep)) != 0;
        p.label = zan::ReadToken(value, pos, sep);
        points.push_back(p);
    }
    return true;
}

// Works once per external list: the link to it is dropped after writing, so a second call returns
// an empty text until a list is set again. When the list is already gone, the cell is left
// untouched.
QString CGXMollierControl::FormatCellValue() {
    const auto points = m_external.lock();
    if (!points) return {};
    const QString text = FormatPoints(*points);
    if (m_grid) m_grid->SetValue(m_row, m_col, text);
    m_external.reset();
    return text;
}

// Linear between the side margins; the tens cancel out. On a range of -20 to 50 °C, 15 °C falls
// halfway. Temperatures outside the range are not clamped and land in the margins, which the scale
// labels make use of.
double CGXMollierControl::X(double t) const {
    return m_left + m_marginL +
           (10.0 * t - 10.0 * m_tmin) / (10.0 * (m_tmax - m_tmin)) *
               (m_right - m_left - m_marginL - m_marginR);
}

// u = 0 lies m_marginV above the bottom of the area and u = m_U the same distance under its top.
// Divides by m_U, so ComputeScale must have run.
double CGXMollierControl::Y(double u) const {
    return m_bottom - (m_bottom - m_top - 2.0 * m_marginV) * u / m_U - m_marginV;
}

QPoint CGXMollierControl::P(double t, double u) const {
    return QPoint(int(std::lround(X(t))), int(std::lround(Y(u))));
}

// Humidity ratio in g/kg at the fraction phi of saturation, where the gas calls take per cent. A
// vapour pressure of 2.339 kPa gives 0.622 * 2.339 / 98.986 * 1000 = 14.7.
double CGXMollierControl::SaturationX(double t, double phi) const {
    const double ps = m_gas.GetSaturationPressure(t) * phi;
    return 0.622 * ps / (kTotalKPa - ps) * 1000.0;
}

void CGXMollierControl::ComputeScale() {
    // Below 35 °C the scale ends at the saturated humidity ratio of the hottest temperature, so
    // the saturation curve meets the top right corner; otherwise it ends at 14000 / 500 = 28 g/kg.
    m_U = m_tmax < 35.0 ? 500.0 * m_gas.GetHumidityRatio(m_tmax, 100.0, kPressure) : 14000.0;
}

void CGXMollierControl::Draw(zan::CDC& dc, const QRect& rect, int, int, const zan::grid::CellStyle& style,
                             const QString& value) {
    if (style.interior) dc.FillSolidRect(rect, *style.interior);
    if (rect.width() < 2 || rect.height() < 2) return;
    // The parsed list replaces that of the previous cell, so one control can serve many cells in
    // turn.
    if (!ParsePoints(value, m_internal)) return;
    DrawChart(dc, rect, m_internal, true);
}

void CGXMollierControl::DrawWindow(zan::CDC& dc, const QRect& client) {
    // The lock keeps the list alive during the draw. If its owner has released it, the chart
    // appears without states.
    const auto points = m_external.lock();
    DrawChart(dc, client, points ? *points : PuntiDiagramma{}, false);
}

void CGXMollierControl::DrawChart(zan::CDC& dc, const QRect& area, const PuntiDiagramma& points,
                                  bool withDecorations) {
    if (area.width() < 2 || area.height() < 2) return;
    m_left = area.left();
    m_top = area.top();
    m_right = area.left() + area.width();
    m_bottom = area.top() + area.height();
    ComputeScale();
    // DrawMarker avoids whatever these two lists hold, so leftovers of an earlier draw would push
    // labels away from empty places.
    m_texts.clear();
    m_marks.clear();

    dc.SaveDC();
    const bool antialias = dc.isValid() && dc.painter()->testRenderHint(QPainter::Antialiasing);
    if (dc.isValid()) dc.painter()->setRenderHint(QPainter::Antialiasing, true);
    dc.SetBkColor(Qt::white);
    dc.SetTextColor(Qt::black);
    dc.SetBkMode(zan::TRANSPARENT);
    dc.SelectStockNullBrush();

    // The axes come first for more than looks: DrawAxes sets m_slope, which DrawEnthalpyLines
    // needs.
    DrawAxes(dc);
    DrawSaturation(dc);
    DrawDryBulbLines(dc);
    for (int i = 1; i <= 5; ++i)
        DrawRelativeHumidity(dc, 0.1 * i);
    for (int i = 6; i <= 9; ++i)
        DrawRelativeHumidity(dc, 0.1 * i);
    DrawScaleLabels(dc);
    DrawHumidityRatioLines(dc);
    DrawEnthalpyLines(dc);
    // The states follow the scales so that their labels can avoid the texts recorded by then.
    DrawPoints(dc, points);
    if (withDecorations) {
        DrawLogo(dc);
        DrawLegend(dc);
    }

    if (dc.isValid()) dc.painter()->setRenderHint(QPainter::Antialiasing, antialias);
    dc.RestoreDC(-1);
}

// Gives the place a text would take with the context's current font and alignment, so both must be
// set before the call. With TA_CENTER a text 30 wide at x = 100 starts at 85. An invalid context
// gives an empty box.
QRectF CGXMollierControl::TextBox(const zan::CDC& dc, int x, int y, const QString& text) {
    if (!dc.isValid()) return {};
    const QFontMetricsF fm(dc.painter()->font(), dc.painter()->device());
    const double w = fm.horizontalAdvance(text);
    double left = x, top = y;
    // The masks cut out the horizontal and the vertical field, which are compared whole: the bits
    // of TA_CENTER include that of TA_RIGHT, so testing single bits would confuse them.
    const unsigned h = dc.GetTextAlign() & 6u;
    if (h == zan::TA_CENTER)
        left -= w / 2;
    else if (h == zan::TA_RIGHT)
        left -= w;
    const unsigned v = dc.GetTextAlign() & 24u;
    if (v == zan::TA_BOTTOM)
        top -= fm.height();
    else if (v == zan::TA_BASELINE)
        top -= fm.ascent();
    return QRectF(left, top, w, fm.height());
}

// The box is measured with the alignment in force, just before the same settings draw the text. A
// text sent straight to the context would be invisible to the search in DrawMarker.
void CGXMollierControl::Text(zan::CDC& dc, int x, int y, const QString& text, TextKind kind) {
    if (text.isEmpty()) return;
    m_texts.push_back({text, TextBox(dc, x, y, text), kind});
    dc.TextOut(x, y, text);
}

void CGXMollierControl::DrawAxes(zan::CDC& dc) {
    dc.SelectPen(Qt::black, 1);
    dc.MoveTo(P(m_tmin, 0));
    dc.LineTo(P(m_tmax, 0));
    dc.LineTo(P(m_tmax, m_U));
    // The slanted line from 2 g/kg at the cold end to the top of the scale at 28 °C is the one on
    // which the enthalpy lines start.
    dc.MoveTo(P(m_tmin, 1000));
    dc.LineTo(P(28, m_U));
    // Pixels down per pixel right, so the value is negative for this rising line.
    m_slope = (Y(m_U) - Y(1000)) / (X(28) - X(m_tmin));
}

namespace {

// The samples of a curve less than a pixel from the last one kept add
// nothing to the drawing but size to a printed file (the saturation curve
// is sampled every hundredth of a degree): they are left out; the first and
// the last sample always stay.
std::vector<QPointF> thinned(const QPointF* points, size_t count) {
    std::vector<QPointF> out;
    out.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        // The distance is measured from the last sample kept, so small steps add up: with samples
        // 0.4 px apart on a straight line, every third one stays.
        if (!out.empty() && i + 1 < count) {
            const QPointF d = points[i] - out.back();
            if (d.x() * d.x() + d.y() * d.y() < 1.0) continue;
        }
        out.push_back(points[i]);
    }
    return out;
}

// The corners of a sampled line: the samples within a twentieth of a pixel
// of the line through their neighbours kept are left out (Douglas-Peucker).
std::vector<QPointF> corners(const std::vector<QPointF>& points) {
    const size_t n = points.size();
    if (n < 3) return points;
    std::vector<char> keep(n, 0);
    keep[0] = keep[n - 1] = 1;
    // Spans still to be tested are kept in a list instead of recursive calls, so a long line does
    // not deepen the call stack.
    std::vector<std::pair<size_t, size_t>> spans{{0, n - 1}};
    constexpr double kTolerance = 0.05;
    while (!spans.empty()) {
        const auto [a, b] = spans.back();
        spans.pop_back();
        const QPointF d = points[b] - points[a];
        const double length = std::hypot(d.x(), d.y());
        // Starting below zero means that a span with no sample inside is not split again, which
        // ends the loop.
        double worst = -1;
        size_t at = a;
        for (size_t i = a + 1; i < b; ++i) {
            const QPointF v = points[i] - points[a];
            // The cross product over the chord's length is the distance from the chord. For a
            // chord from (0, 0) to (10, 0), a sample at (5, 0.04) is dropped, while one at (5,
            // 0.2) stays and splits the span. When both ends coincide, the distance to that point
            // is used.
            const double off =
                length > 0 ? std::fabs(d.x() * v.y() - d.y() * v.x()) / length : std::hypot(v.x(), v.y());
            if (off > worst) {
                worst = off;
                at = i;
            }
        }
        if (worst > kTolerance) {
            keep[at] = 1;
            spans.push_back({a, at});
            spans.push_back({at, b});
        }
    }
    std::vector<QPointF> out;
    for (size_t i = 0; i < n; ++i)
        if (keep[i]) out.push_back(points[i]);
    return out;
}

} // namespace

// Takes the first count samples of m_buffer as a start point followed by three points per cubic
// segment. The samples serve as control points too, so only every third one is sure to lie on the
// curve; close sampling keeps the difference small.
void CGXMollierControl::DrawBezier(zan::CDC& dc, int count) {
    if (!dc.isValid() || count < 4) return;
    // The path goes directly to the painter, past the context's own coordinates, so the shift of
    // its origin is added by hand.
    const QPointF offset(dc.LPtoDP(QPoint(0, 0)));
    std::vector<QPointF> points = thinned(m_buffer.data(), size_t(count));
    // Thinning changes the count, and segments need 3k + 1 points: 12 samples get the last one
    // repeated once to make 13.
    while (points.size() < 4 || (points.size() - 1) % 3 != 0)
        points.push_back(points.back());
    QPainterPath path(points[0] + offset);
    for (size_t i = 1; i + 2 < points.size(); i += 3)
        path.cubicTo(points[i] + offset, points[i + 1] + offset, points[i + 2] + offset);
    QPainter* p = dc.painter();
    const QBrush brush = p->brush();
    // drawPath would fill the open curve with the current brush, as if it were closed.
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
    p->setBrush(brush);
}

void CGXMollierControl::DrawPolylineF(zan::CDC& dc, const std::vector<QPointF>& points) {
    if (!dc.isValid() || points.size() < 2) return;
    const QPointF offset(dc.LPtoDP(QPoint(0, 0)));
    // Nearly straight lines shrink to a few corners here. Unlike in DrawBezier the points are
    // joined by straight segments, so no particular count is needed.
    const std::vector<QPointF> kept = corners(points);
    QPainterPath path(kept.front() + offset);
    for (size_t i = 1; i < kept.size(); ++i)
        path.lineTo(kept[i] + offset);
    QPainter* p = dc.painter();
    const QBrush brush = p->brush();
    p->setBrush(Qt::NoBrush);
    p->drawPath(path);
    p->setBrush(brush);
}

void CGXMollierControl::DrawSaturation(zan::CDC& dc) {
    QPen pen(Qt::black, 2);
    // A flat cap stops at the end point, where the other caps would reach past it by half the
    // pen's width.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    dc.SelectPen(pen);
    m_buffer.clear();
    const float step = 0.01f;
    // Runs up to 10 °C past the range so that the curve can reach the top of the scale; passing
    // the top or filling the buffer ends it earlier.
    for (float t = float(m_tmin); t <= float(m_tmax + 10.0) && m_buffer.size() < size_t(kBufferSize);
         t += step) {
        const double xs = SaturationX(t);
        double tt = trunc1(t);
        double u = std::trunc(500.0 * xs);
        // On this scale the curve ends in the corner of the chart, and clamping keeps the last
        // samples from running over it.
        if (m_tmax < 35.0) {
            tt = std::min(tt, m_tmax);
            u = std::min(u, m_U);
        }
        m_buffer.push_back(PF(tt, u));
        // Tested after the sample is stored, so the curve reaches the top edge and does not stop
        // one step short.
        if (xs > m_U / 500.0) break;
    }
    const int n = int(m_buffer.size());
    // Cut back to 3k + 1 samples for DrawBezier: 1002 become 1000. Fewer than four draw nothing.
    const int count = n < 4 ? 0 : n - (n - 1) % 3;
    DrawBezier(dc, count);
    m_lastSaturation.clear();
    for (int i = 0; i < count; ++i)
        m_lastSaturation.push_back(m_buffer[size_t(i)].toPoint());
}

void CGXMollierControl::DrawDryBulbLines(zan::CDC& dc) {
    // Half-degree steps are used only when the stretch from m_tmin to 0.5 °C is at least 100 px
    // wide; a smaller chart goes by 5 °C.
    const double step = X(0.5) - X(m_tmin) < 100.0 ? 5.0 : 0.5;
    double last = -1e9;
    // The small addition keeps the last step when the division comes out just under a whole
    // number; 70 °C in steps of 5 gives 14, hence 15 positions.
    const int steps = int(std::floor((m_tmax - m_tmin) / step + 1e-9));
    for (int i = 0; i <= steps; ++i) {
        const double t = m_tmin + i * step;
        const double pos = X(t);
        // Positions closer than 10 px to the last one accepted are passed over. At 4 px per half
        // degree, 0, 1.5, 3 and 4.5 °C are accepted, and of these only 0 and 3 are drawn.
        if (pos - last < 10.0) continue;
        last = pos;
        // The line stops on the saturation curve, or at the top of the scale where that curve is
        // higher.
        const double u = std::min(500.0 * SaturationX(t), m_U);
        const double whole = std::round(t);
        if (std::fabs(t - whole) > 1e-9) continue; // half degrees only hold the spacing
        if (std::fmod(std::fabs(whole), 5.0) == 0.0) {
            dc.SelectPen(Qt::black, 1);
            dc.MoveTo(P(t, u));
            dc.LineTo(P(t, -2));
        } else {
            dc.SelectPen(QColor(128, 128, 128), 1);
            dc.MoveTo(P(t, u));
            dc.LineTo(P(t, 0));
        }
    }
}

void CGXMollierControl::DrawRelativeHumidity(zan::CDC& dc, double phi) {
    dc.SelectPen(QColor(0, 0, 128), 1);
    m_buffer.clear();
    const float step = 0.05f;
    for (float t = float(m_tmin); t <= float(m_tmax + 0.5) && m_buffer.size() < size_t(kBufferSize);
         t += step) {
        const double x = SaturationX(t, phi);
        double u = 500.0 * x;
        if (m_tmax < 35.0) u = std::min(u, m_U);
        // The loop goes half a degree past the range and the excess is clamped, so the curve ends
        // exactly on the right edge in spite of the rounding of the float steps.
        m_buffer.push_back(PF(std::min(double(t), m_tmax), u));
        if (x > m_U / 500.0) break;
    }
    if (m_buffer.empty()) return;
    // The curve's samples before the padding: where it crosses a height.
    const std::vector<QPointF> curve = m_buffer;
    auto crossing = [&curve](double y) {
        // Screen y falls as the curve rises, so the crossing is the first pair going from below
        // the height to it or above. Between (100, 50) and (104, 40), a height of 45 gives x =
        // 102. A curve that does not get there answers with its last x.
        for (size_t i = 1; i < curve.size(); ++i)
            if (curve[i].y() <= y && curve[i - 1].y() > y) {
                const QPointF a = curve[i - 1], b = curve[i];
                return a.x() + (a.y() - y) / (a.y() - b.y()) * (b.x() - a.x());
            }
        return curve.back().x();
    };
    // The last sample is repeated until the count is 3k + 1, so the end of the curve is kept
    // instead of being cut off.
    while ((m_buffer.size() - 1) % 3 != 0)
        m_buffer.push_back(m_buffer.back());
    DrawBezier(dc, int(m_buffer.size()));

    const int percent = int(std::lround(phi * 100.0));
    // Labels go to the lines from 10 to 50 % and to 80 %; the others are left bare.
    if (percent > 50 && percent != 80) return;
    const QString label = QString::number(percent) + u'%';
    // The drier the line, the further right its label: 10 % stands 2 °C before the end of the
    // range and 50 % stands 6 °C before it.
    const double tl = m_tmax - 1.0 - 10.0 * phi;
    const double xl = m_gas.GetHumidityRatio(tl, 100.0 * phi, kPressure);
    dc.SelectFont(QStringLiteral("Arial"), 7);
    dc.SetBkMode(zan::OPAQUE);
    if (500.0 * xl > m_U) {
        // The curve leaves the top of the chart before the label's place:
        // the label goes inside, a line's height under the top (clear of
        // the enthalpy labels along it), right of where the curve passes
        // the label's top (the curve leans right as it rises, so it stays
        // left of the label).
        dc.SetTextAlign(zan::TA_LEFT | zan::TA_TOP);
        // The height depends on the font chosen above, so the font has to be selected before this
        // measurement.
        const double height = TextBox(dc, 0, 0, label).height();
        const int top = int(std::lround(Y(m_U) + 2 + height));
        Text(dc, int(std::lround(crossing(top))) + 2, top, label, TextKind::RelativeHumidity);
    } else {
        dc.SetTextAlign(zan::TA_LEFT | zan::TA_BOTTOM);
        QPoint at = P(tl, 500.0 * xl);
        // A label too wide for the room before the right end of the chart
        // moves left, so as not to run into the humidity-ratio scale.
        const double over = TextBox(dc, at.x(), at.y(), label).right() - X(m_tmax);
        if (over > 0) at.rx() -= int(std::ceil(over));
        Text(dc, at.x(), at.y(), label, TextKind::RelativeHumidity);
    }
    dc.SetBkMode(zan::TRANSPARENT);
}

void CGXMollierControl::DrawScaleLabels(zan::CDC& dc) {
    dc.SelectFont(QStringLiteral("Arial"), 7);
    dc.SetTextColor(Qt::black);
    const int labelTop = int(std::lround(m_bottom)) - 17;
    dc.SetTextAlign(zan::TA_CENTER | zan::TA_TOP);
    for (int t = int(std::ceil(m_tmin)); t <= int(std::floor(m_tmax)); ++t) {
        // The remainder of a negative multiple of five is 0 as well, so -15 gets its label like
        // 15.
        if (t % 5 != 0) continue;
        Text(dc, int(std::lround(X(t))), labelTop, QString::number(t), TextKind::DryBulbScale);
    }
    // The title sits between the last two temperature labels when they leave
    // room for it, else just above the axis at its right end.
    const QString tbs = QStringLiteral("TBS (°C)");
    // With 5 °C spanning 60 px and both sample labels 12 px wide, 60 - 12 - 6 - 4 leaves 38 px for
    // the title.
    const int room = int(X(m_tmax) - X(m_tmax - 5)) - dc.GetTextExtent(QStringLiteral("45")).width() -
                     dc.GetTextExtent(QStringLiteral("50")).width() / 2 - 4;
    if (dc.GetTextExtent(tbs).width() <= room) {
        Text(dc, int(std::lround(X(m_tmax - 2.5))), labelTop, tbs, TextKind::Title);
    } else {
        dc.SetTextAlign(zan::TA_RIGHT | zan::TA_BOTTOM);
        dc.SetBkMode(zan::OPAQUE);
        Text(dc, int(std::lround(X(m_tmax))) - 3, int(std::lround(Y(0))) - 2, tbs, TextKind::Title);
        dc.SetBkMode(zan::TRANSPARENT);
    }

    // A humidity-ratio label stands with its digits centred on the height
    // of its value, where its line ends, so that the scale reads true at
    // every size and resolution. The label of 0 g/kg goes up as far as it
    // must to stay clear of the temperature labels under the axis.
    dc.SetTextAlign(zan::TA_LEFT | zan::TA_BASELINE);
    const double digits =
        dc.isValid() ? QFontMetricsF(dc.painter()->font(), dc.painter()->device()).capHeight() : 0;
    const int xLabel = int(std::lround(X(m_tmax + 0.5)));
    // Only texts recorded up to here can lift a label; the humidity labels are not tested against
    // each other, as the 20 px spacing keeps them apart.
    const size_t scaleTexts = m_texts.size();
    double lastY = 1e9;
    int widest = 0;
    for (int x = 0; 500.0 * x <= m_U + 1e-9; x += 2) {
        const double y = Y(500.0 * x);
        if (std::fabs(lastY - y) < 20.0) continue;
        lastY = y;
        const QString text = QString::number(x);
        widest = std::max(widest, dc.GetTextExtent(text).width());
        // For a value at y = 200 and capitals 8 px high the baseline is 204, so the digits reach
        // from 196 to 204.
        int base = int(std::lround(y + digits / 2.0));
        const QRectF box = TextBox(dc, xLabel, base, text);
        double lift = 0;
        // The box is shrunk by a pixel so that mere touching does not count. A box ending at 305
        // over a text starting at 298 is lifted by 8, and the largest lift wins.
        for (size_t i = 0; i < scaleTexts; ++i)
            if (box.adjusted(1, 1, -1, -1).intersects(m_texts[i].box))
                lift = std::max(lift, box.bottom() - m_texts[i].box.top() + 1);
        base -= int(std::ceil(lift));
        Text(dc, xLabel, base, text, TextKind::HumidityScale);
    }
    // "X (g/Kg)" runs upwards beside the humidity-ratio labels.
    if (dc.isValid()) {
        QPainter* p = dc.painter();
        p->save();
        // Translation and rotation act on the painter itself, so the point is first converted from
        // logical coordinates.
        const QPoint mid = dc.LPtoDP(QPoint(xLabel + widest + 4, int(std::lround(Y(m_U / 2.0)))));
        p->translate(mid);
        p->rotate(-90);
        p->setPen(Qt::black);
        const QString title = QStringLiteral("X (g/Kg)");
        const QFontMetricsF fm(p->font(), p->device());
        // After the quarter turn the text's own x axis points up the page: minus half its width
        // centres it in height, and the ascent puts the top of the letters at the chosen point.
        p->drawText(QPointF(-fm.horizontalAdvance(title) / 2.0, fm.ascent()), title);
        p->restore();
        const QPoint at(xLabel + widest + 4, int(std::lround(Y(m_U / 2.0))));
        const double w = fm.horizontalAdvance(title);
        // Recorded by hand because Text cannot draw rotated; width and height change places, since
        // the title runs upwards.
        m_texts.push_back({title, QRectF(at.x(), at.y() - w / 2.0, fm.height(), w), TextKind::Title});
    }

    // The enthalpy title ends at 25 °C, clear of the labels along the top.
    dc.SetTextAlign(zan::TA_RIGHT | zan::TA_BOTTOM);
    Text(dc, int(std::lround(X(25))), int(std::lround(Y(m_U))) - 2, QStringLiteral("h (Kcal/Kg)"),
         TextKind::Title);
}

void CGXMollierControl::DrawHumidityRatioLines(zan::CDC& dc) {
    bool firstTick = true;
    for (int i = 0;; ++i) {
        const double x = 1.0 + 0.5 * i;
        if (x > m_U / 500.0 + 1e-9) break;
        // Multiples of one half are exact in binary, so comparing the remainder with 0 is reliable
        // here.
        if (std::fmod(x, 2.0) == 0.0) {
            // The dew point is the temperature at which this humidity ratio saturates, so the line
            // starts on the saturation curve, or at the left edge where that lies further left.
            double td = std::max(m_gas.GetDewPoint(x, kPressure), m_tmin);
            td = trunc1(td);
            dc.SelectPen(Qt::black, 1);
            dc.MoveTo(P(td, 500.0 * x));
            dc.LineTo(P(m_tmax + 0.3, 500.0 * x));
        } else {
            const double at = firstTick ? 0.5 : x;
            firstTick = false;
            dc.SelectPen(QColor(128, 128, 128), 1);
            const QPoint c = P(m_tmax, 500.0 * at);
            dc.MoveTo(QPoint(c.x() - 2, c.y()));
            dc.LineTo(QPoint(c.x() + 2, c.y()));
        }
    }
}

void CGXMollierControl::DrawEnthalpyLines(zan::CDC& dc) {
    const double scaleX0 = X(m_tmin);
    const double scaleY0 = Y(1000);
    // Humidity ratio of air at temperature t holding h kcal/kg: the enthalpy is taken to J/kg, 10
    // becoming 41850, then to a relative humidity and from that to g/kg. At constant enthalpy
    // warmer air is drier, so the result falls as t rises.
    auto xh = [this](double h, double t) {
        return m_gas.GetHumidityRatio(t, m_gas.GetRelativeHumidityFromEnthalpy(4185.0 * h, t, kPressure),
                                      kPressure);
    };
    dc.SelectFont(QStringLiteral("Arial"), 7);
    for (int hi = int(m_tmin) - 20; hi <= int(m_tmax); ++hi) {
        const double h = hi;
        QPen pen(QColor(218, 171, 165), (hi % 2 == 0) ? 1 : 0);
        dc.SelectPen(pen);

        // The line starts where it crosses the enthalpy scale line, and not
        // above the top of the scale.
        double t = m_tmin - 4.0;
        int guard = 0;
        // Steps to the right until the point is level with the slanted scale line or under it on
        // the screen. The guard is shared with the next loop and bounds both.
        while (t < m_tmax && guard++ < 100000) {
            const double px = X(t), py = Y(500.0 * xh(h, t));
            if (py >= scaleY0 + m_slope * (px - scaleX0)) break;
            t += 0.1;
        }
        while (t < m_tmax && 500.0 * xh(h, t) > m_U && guard++ < 100000)
            t += 0.1;
        if (t < m_tmin) t = m_tmin;
        const double x0 = xh(h, t);
        if (x0 <= 0.0 || t >= m_tmax) continue; // below the chart, or it never enters it
        const double u0 = std::min(500.0 * x0, m_U);
        // Only even values whose line starts inside the plot are labelled; one that begins at the
        // left edge or at the top stays without a number.
        if (hi % 2 == 0 && t > m_tmin && 500.0 * x0 < m_U) {
            dc.SetTextAlign(zan::TA_RIGHT | zan::TA_BOTTOM);
            const QPoint at = P(t - 0.3, u0);
            Text(dc, at.x(), at.y(), QString::number(hi), TextKind::Enthalpy);
        }
        std::vector<QPointF> line{PF(t, u0)};
        bool aboveScale = false;
        // The line ends at the right edge, on the axis once the humidity ratio turns negative, or
        // at a sample above the scale.
        for (double tt = t + 0.1;; tt += 0.1) {
            if (tt > m_tmax) {
                const double x = xh(h, m_tmax);
                if (500.0 * x > m_U) {
                    aboveScale = true;
                    break;
                }
                line.push_back(PF(m_tmax, std::max(0.0, 500.0 * x)));
                break;
            }
            const double x = xh(h, tt);
            if (x < 0.0) {
                line.push_back(PF(tt, 0));
                break;
            }
            if (500.0 * x > m_U) {
                aboveScale = true;
                break;
            }
            line.push_back(PF(tt, 500.0 * x));
        }
        // A line that met the top of the scale is dropped whole, not drawn in part.
        if (!aboveScale) DrawPolylineF(dc, line);
    }
}

void CGXMollierControl::DrawMarker(zan::CDC& dc, double t, double x, const QString& label, double pointSize) {
    const double u = 500.0 * x;
    // The mark is sized in chart units, half a degree by 0.32 g/kg, so it grows with the chart.
    const QPoint a = P(t - 0.2, u + 80), b = P(t + 0.3, u - 80);
    const QRect mark = QRect(a, b).normalized();
    dc.FillSolidRect(mark, Qt::black);
    // Recorded before the search for a place, so the tests below have to leave out the mark of
    // this very point.
    m_marks.push_back(mark);
    dc.SelectFont(QStringLiteral("Arial"), pointSize);
    dc.SetTextColor(Qt::black);

    // The label goes 0.4 g/kg under its point. Where that would leave the
    // plot (a state near the bottom of the scale) or fall on another text
    // or mark, it goes above the point, then right or left of it, then
    // to one of its corners; each place is kept inside the plot from left
    // to right.
    const QRectF plot = PlotArea();
    const double half = TextBox(dc, 0, 0, label).height() / 2.0;
    struct Place {
        QPoint at;
        unsigned align;
    };
    const QPoint below = P(t, u - 200), above = P(t, u + 200);
    const int mid = int(std::lround(Y(u) - half));
    const Place places[] = {{below, zan::TA_CENTER | zan::TA_TOP},
                            {above, zan::TA_CENTER | zan::TA_BOTTOM},
                            {QPoint(mark.right() + 4, mid), zan::TA_LEFT | zan::TA_TOP},
                            {QPoint(mark.left() - 4, mid), zan::TA_RIGHT | zan::TA_TOP},
                            {QPoint(mark.left() - 2, above.y()), zan::TA_RIGHT | zan::TA_BOTTOM},
                            {QPoint(mark.right() + 2, above.y()), zan::TA_LEFT | zan::TA_BOTTOM},
                            {QPoint(mark.left() - 2, below.y()), zan::TA_RIGHT | zan::TA_TOP},
                            {QPoint(mark.right() + 2, below.y()), zan::TA_LEFT | zan::TA_TOP}};
    // Setting the alignment is part of the measurement, as TextBox reads it from the context. A
    // box reaching 10 px past the right end moves 10 px left; height is not corrected here but
    // judged by the two tests that follow.
    auto fitted = [&](const Place& p, QRectF& box) {
        dc.SetTextAlign(p.align);
        box = TextBox(dc, p.at.x(), p.at.y(), label);
        double dx = 0;
        if (box.left() < plot.left())
            dx = plot.left() - box.left();
        else if (box.right() > plot.right())
            dx = plot.right() - box.right();
        box.translate(dx, 0);
        return Place{QPoint(p.at.x() + int(std::lround(dx)), p.at.y()), p.align};
    };
    auto inside = [&](const QRectF& box) { return box.top() >= plot.top() && box.bottom() <= plot.bottom(); };
    auto clear = [&](const QRectF& box) {
        if (!inside(box)) return false;
        const QRectF inner = box.adjusted(1, 1, -1, -1);
        for (const DrawnText& other : m_texts)
            if (inner.intersects(other.box)) return false;
        for (const QRect& other : m_marks)
            if (other != mark && inner.intersects(QRectF(other))) return false;
        return true;
    };
    auto pick = [&](const std::function<bool(const QRectF&)>& accept) -> std::optional<Place> {
        for (const Place& p : places) {
            QRectF box;
            const Place at = fitted(p, box);
            if (accept(box)) return at;
        }
        return std::nullopt;
    };
    QRectF first;
    // Takes the first place that is free, else the first inside the plot, else the one below the
    // point. The arguments of value_or are evaluated in any case, so the context is left with the
    // alignment of some other candidate and must be given the chosen one again.
    const Place chosen = pick(clear).value_or(pick(inside).value_or(fitted(places[0], first)));
    dc.SetTextAlign(chosen.align);
    Text(dc, chosen.at.x(), chosen.at.y(), label, TextKind::Marker);
}

void CGXMollierControl::DrawPoints(zan::CDC& dc, const PuntiDiagramma& points) {
    if (points.empty()) return;
    QPen red(QColor(255, 0, 0), 2), blue(QColor(0, 0, 255), 2);
    red.setCapStyle(Qt::RoundCap);
    blue.setCapStyle(Qt::RoundCap);
    auto xOf = [this](const pnt& p) {
        return m_gas.GetHumidityRatio(p.temperature, p.relativeHumidity, kPressure);
    };

    const pnt& first = points.front();
    const double x0 = xOf(first);
    if (!first.label.isEmpty()) DrawMarker(dc, first.temperature, x0, first.label, 10);
    dc.MoveTo(P(first.temperature, 500.0 * x0));
    bool lastSeries = first.series;
    for (size_t i = 1; i < points.size(); ++i) {
        const pnt& p = points[i];
        // Return points are drawn from their mixing point. Passing over them here leaves the pen
        // position and the last series alone, so the line runs on from the state before to the
        // state after.
        if (p.label == u"R") continue;
        dc.SelectPen(p.series ? red : blue);
        const double x = xOf(p);
        const QPoint at = P(p.temperature, 500.0 * x);
        // A change of series starts a new line even without the flag: for two blue states and two
        // red ones, the second and third are not joined.
        if (p.series != lastSeries || p.interrompi)
            dc.MoveTo(at);
        else
            dc.LineTo(at);
        lastSeries = p.series;
        if (!p.label.isEmpty()) {
            DrawMarker(dc, p.temperature, x, p.label, 12);
            // The next segment starts at the state itself, wherever drawing the marker left the
            // current position.
            dc.MoveTo(at);
        }
        if (p.label == u"M") {
            // The whole list is searched, so a return point may stand before or after its mixing
            // point. Each match of the same series gets its own segment, and the position goes
            // back to the mixing point every time.
            for (const pnt& r : points) {
                if (r.label != u"R" || r.series != p.series) continue;
                const double xr = xOf(r);
                dc.SelectPen(p.series ? red : blue);
                dc.LineTo(P(r.temperature, 500.0 * xr));
                DrawMarker(dc, r.temperature, xr, QStringLiteral("R"), 12);
                dc.MoveTo(at);
            }
        }
    }
}

double CGXMollierControl::LegendTop(zan::CDC& dc) {
    // The bottom of the first line: 28 g/kg, low enough for the line to
    // stay inside the drawing area.
    dc.SelectFont(QStringLiteral("Arial"), 10);
    // The larger y is the lower place. With 28 g/kg at y = 10 in an area starting at 0 and a text
    // 16 high, the first line's bottom is at 16.
    return std::max(Y(28 * 500.0), m_top + TextBox(dc, 0, 0, QStringLiteral("E")).height());
}

double CGXMollierControl::LegendStep(zan::CDC& dc) {
    // One line every 1 g/kg from 28 g/kg down, or a line's height apart
    // where the chart is too small for the text.
    dc.SelectFont(QStringLiteral("Arial"), 10);
    const double line = TextBox(dc, 0, 0, QStringLiteral("E")).height();
    // Where 1 g/kg spans only 9 px and the text is 16 high, the lines go 16 px apart.
    return std::max(Y(27 * 500.0) - Y(28 * 500.0), line);
}

void CGXMollierControl::DrawLogo(zan::CDC& dc) {
    const QString folder = zan::WithTrailingSlash(zan::NormalizeSeparators(g_bitmapFolder));
    const QString path = zan::ResolvePathNoCase(folder + QStringLiteral("logoprnPSICRO.bmp"));
    // Without a picture file, or with one that does not load, the chart is simply drawn without a
    // logo.
    if (path.isEmpty()) return;
    zan::CDib dib;
    if (!dib.Load(path)) return;
    // Spans -13 to 5 °C and 24 down to 20 g/kg, so it scales with the chart.
    QRect dest = QRect(P(-13, 24 * 500.0), P(5, 20 * 500.0)).normalized();
    // Under the legend when the legend's lines run below 24 g/kg.
    const int legendBottom = int(std::ceil(LegendTop(dc) + 3 * LegendStep(dc))) + 4;
    // The legend's last line ends three steps under the first: 16 + 3 * 16 + 4 puts the limit at
    // 68. Moving the top keeps the logo's size.
    if (dest.top() < legendBottom) dest.moveTop(legendBottom);
    dib.Draw(dc, &dest);
}

void CGXMollierControl::DrawLegend(zan::CDC& dc) {
    const double step = LegendStep(dc);
    dc.SelectFont(QStringLiteral("Arial"), 10);
    dc.SetTextColor(Qt::black);
    dc.SetTextAlign(zan::TA_LEFT | zan::TA_BOTTOM);
    struct Row {
        const char* prefix;
        int text;
    };
    // DrawLogo reckons with four rows; another row here needs another step there.
    const Row rows[] = {{"E: ", 21300}, {"M: ", 21320}, {"R: ", 21310}, {"S: ", 21325}};
    const double top = LegendTop(dc);
    int i = 0;
    for (const Row& r : rows) {
        // The height is the bottom of the row's text, in keeping with TA_BOTTOM and with what
        // LegendTop returns.
        const int y = int(std::lround(top + step * i++));
        Text(dc, int(std::lround(X(-20))), y, QString::fromLatin1(r.prefix) + printText(r.text),
             TextKind::Legend);
    }
}
