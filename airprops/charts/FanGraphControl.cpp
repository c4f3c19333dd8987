/*
 * Turns a list of fan curves into a chart and into a semicolon-separated cell text, and reads that
 * text back. A grid draw parses the cell text into the curve list, replacing what was there, and
 * then shares DrawChart with the window draw. DrawChart derives the plot box from the margins and
 * the axis ends from the curves, then draws frame, grid, scales, curves and unit labels in that
 * order. The unit labels come last because they are placed by the curve labels already written.
 * The positions and texts of the latest draw stay in members for callers to query.
 */
#include "airprops/charts/FanGraphControl.h"

#include "foundation/pictures/EMF.h"
#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"
#include "platform/gdi/DeviceContext.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// Bounds on what a cell text may ask for: beyond them the text is corrupt.
constexpr int kMaxCurves = 1000;
constexpr int kMaxCurvePoints = 100000;
constexpr int kMaxDrawnPoints = 60;

// Red is the low byte and blue the third, so 0x800000 gives red 0, green 0 and blue 128.
QColor fromColorRef(unsigned c) {
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

double R(double x) {
    return zan::RoundTo(x, 0);
}

QPoint ipt(double x, double y) {
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

// The plot of one draw in an area: the area's edges, the plot box inside
// the margins and the mapping of flows and values onto it.
struct Plot {
    int L = 0, T = 0, Rr = 0, B = 0;              // the area
    int left = 0, top = 0, right = 0, bottom = 0; // the plot box
    double W = 0, H = 0;                          // the plot's width and height
    CGXFanGraphControl::Axes ax;
    bool log = false;
    int flowDivisions = 6, valueDivisions = 6;

    // The lowest flow lies 20 px right of the box's left edge and the highest on its right edge.
    // With left 50, W 500 and linear axes from 0 to 10000, a flow of 5000 gives 50 + 20 + 250 =
    // 320. The axis ends are already logarithms when log is set, so only f is converted; it must
    // then be positive.
    double fx(double f) const {
        return left + 20 + ((log ? std::log(f) : f) - ax.flo) * W / (ax.fhi - ax.flo);
    }
    // Screen y grows downwards: vlo falls on the bottom of the box and vhi on its top.
    double vy(double v) const { return top + H - ((log ? std::log(v) : v) - ax.vlo) * H / (ax.vhi - ax.vlo); }
};

const QColor kGrey(192, 192, 192);

// The frame, in the context's current pen.
void drawFrame(zan::CDC& dc, const Plot& p) {
    dc.MoveTo(QPoint(p.left, p.top));
    dc.LineTo(QPoint(p.right, p.top));
    dc.LineTo(QPoint(p.right, p.bottom));
    dc.LineTo(QPoint(p.left, p.bottom));
    dc.LineTo(QPoint(p.left, p.top));
}

// The grid of linear axes.
void drawLinearGrid(zan::CDC& dc, const Plot& p) {
    dc.SelectPen(kGrey, 1);
    const double dx = p.W / p.flowDivisions, dy = p.H / p.valueDivisions;
    // The first line stands at the lowest flow, 20 px inside the box, and steps exactly as the
    // labels in drawFlowLabels do; the two loops must stay alike.
    for (double x = p.left + 20; x < p.right; x += dx) {
        dc.MoveTo(ipt(x, p.top));
        dc.LineTo(ipt(x, p.bottom));
    }
    for (double y = p.top + dy; y < p.bottom; y += dy) {
        dc.MoveTo(ipt(p.left - 6, y));
        dc.LineTo(ipt(p.right, y));
    }
}

// The flow labels below the plot (thousands of m3/h); on logarithmic axes
// each decade's steps with their grid lines.
void drawFlowLabels(zan::CDC& dc, const Plot& p) {
    dc.SetTextAlign(zan::TA_CENTER | zan::TA_TOP);
    if (p.log) {
        // The axis end is a natural logarithm and is turned back into a flow to count decades. An
        // end of 25000 gives 4.4, so e takes 3 and 4: 1000 to 9000, then 10000 and 20000, and
        // 30000 ends both loops.
        const double endDecade = std::log10(std::exp(p.ax.fhi));
        bool done = false;
        for (int e = 3; e < endDecade && !done; ++e) {
            for (int i = 1; i <= 9; ++i) {
                const double f = i * std::pow(10.0, e);
                if (std::log(f) > p.ax.fhi) {
                    done = true;
                    break;
                }
                // Steps before the start of the axis are skipped, not taken as the end, since the
                // flow still rises.
                if (std::log(f) < p.ax.flo) continue;
                const double x = p.fx(f);
                dc.SelectPen(kGrey, 1);
                dc.MoveTo(ipt(x, p.top));
                dc.LineTo(ipt(x, p.bottom));
                dc.TextOut(int(std::lround(x)), p.bottom + 5, QString::number(f / 1000.0, 'f', 0));
            }
        }
    } else {
        const double dx = p.W / p.flowDivisions;
        int k = 0;
        for (double x = p.left + 20; x < p.right; x += dx, ++k) {
            // Label k stands at k divisions of the range: from 0 to 12000 in 6 divisions, k = 2
            // reads 4.
            const double f = R(((p.ax.fhi - p.ax.flo) / p.flowDivisions * k + p.ax.flo) / 1000.0);
            dc.TextOut(int(std::lround(x)), p.bottom + 5, QString::number(f, 'f', 0));
        }
    }
}

// The value labels left of the plot, none closer than 15 pixels to the one
// before; on logarithmic axes each step with its grid line. Answers the
// text height the labels are centred by.
int drawValueLabels(zan::CDC& dc, const Plot& p) {
    dc.SetTextAlign(zan::TA_RIGHT | zan::TA_TOP);
    const int textH = dc.GetTextExtent(QStringLiteral("0")).height();
    auto valueLabel = [&](double y, const QString& text) {
        dc.TextOut(p.left - 10, int(std::lround(y - textH / 2.0)), text);
    };
    std::optional<double> lastY;
    if (p.log) {
        // Two decades are labelled, 100 to 900 and 1000 to 9000, matching the logarithmic axis
        // that starts at 100.
        for (int e = 2; e <= 3; ++e) {
            bool done = false;
            for (int i = 1; i <= 9; ++i) {
                const double v = i * std::pow(10.0, e);
                if (std::log(v) > p.ax.vhi) {
                    done = true;
                    break;
                }
                const double y = p.vy(v);
                // The grid line comes before the spacing test, so a crowded step loses its number
                // but keeps its line.
                if (y >= p.top && y <= p.bottom) {
                    dc.SelectPen(kGrey, 1);
                    dc.MoveTo(ipt(p.left - 6, y));
                    dc.LineTo(ipt(p.right, y));
                }
                // The distance is taken from the last label written, not from the last step: with
                // steps 8 px apart, every second one gets its number.
                if (lastY && std::fabs(*lastY - y) < 15) continue;
                lastY = y;
                valueLabel(y, QString::number(v, 'f', 0));
            }
            if (done) break;
        }
    } else {
        const double dy = p.H / p.valueDivisions;
        for (int k = 1;; ++k) {
            const double y = p.top + p.H - k * dy;
            // Half a pixel of tolerance keeps the label at the top of the axis when the sum of the
            // steps is rounded slightly past it.
            if (y < p.top - 0.5) break;
            if (lastY && std::fabs(*lastY - y) < 15) continue;
            lastY = y;
            valueLabel(y, QString::number((p.ax.vhi - p.ax.vlo) / p.valueDivisions * k + p.ax.vlo, 'f', 0));
        }
    }
    return textH;
}

// A curve: the operating point as a disc, any other as a polyline of its
// first points with a positive flow and value. Answers the points drawn.
std::vector<QPoint> drawCurve(zan::CDC& dc, const Plot& p, const linea& c) {
    // A logarithmic axis starts at 100, so smaller positive values are raised to it: 40 is drawn
    // on the bottom edge instead of below the plot.
    const double vStart = p.log ? 100.0 : 0.0;
    const QColor colour = fromColorRef(c.colour);
    std::vector<QPoint> drawn;
    if (c.points.size() == 1) {
        const CDPoint& pt = c.points.front();
        // An empty result tells drawCurves to write no label either.
        if (pt.x <= 0 || pt.y <= 0) return drawn;
        const QPoint at = ipt(p.fx(pt.x), p.vy(std::max(pt.y, vStart)));
        dc.SelectPen(colour, 1);
        const QBrush old = dc.SelectBrush(QBrush(colour));
        dc.Ellipse(QRect(at.x() - 5, at.y() - 5, 11, 11));
        dc.SelectBrush(old);
        drawn.push_back(at);
        return drawn;
    }
    // The limit counts the points of the list, including those skipped for a flow or value of 0 or
    // less.
    for (size_t i = 0; i < c.points.size() && i < size_t(kMaxDrawnPoints); ++i) {
        const CDPoint& pt = c.points[i];
        if (pt.x <= 0 || pt.y <= 0) continue;
        drawn.push_back(ipt(p.fx(pt.x), p.vy(std::max(pt.y, vStart))));
    }
    // In Qt a pen of width 0 is cosmetic: one device pixel wide at any scale.
    QPen pen(colour, c.kind == 0 ? 2 : 0);
    pen.setJoinStyle(Qt::RoundJoin);
    dc.SelectPen(pen);
    dc.Polyline(drawn);
    return drawn;
}

// Where a curve's label goes: its reference point and alignment, and the
// leader line of a speed curve's label at the curve's end.
struct CurveLabel {
    QPoint anchor;
    unsigned align = zan::TA_LEFT | zan::TA_TOP;
    bool leader = false;
    QPoint leaderFrom, leaderTo;
};

// Needs at least one drawn point, because it reads the first and the last; drawCurves checks that
// before the call. The anchor only has meaning together with the alignment: with TA_RIGHT the text
// ends there.
CurveLabel placeLabel(const Plot& p, const linea& c, const std::vector<QPoint>& drawn, const QSize& ext) {
    CurveLabel l;
    if (c.labelPlace == 0) {
        l.anchor = QPoint(drawn.front().x() - 5, drawn.front().y() - 4 - ext.height() / 2);
        l.align = zan::TA_RIGHT | zan::TA_TOP;
    } else if (c.labelPlace == 1) {
        const QPoint end = drawn.back();
        // With the curve ending at (400, 200) and a text 12 px high, the leader runs to (425, 200)
        // and the text starts at (425, 194), level with the line.
        if (c.kind == 0) {
            l.leader = true;
            l.leaderFrom = end;
            l.leaderTo = QPoint(end.x() + 25, end.y());
            l.anchor = QPoint(l.leaderTo.x(), end.y() - ext.height() / 2);
        } else {
            l.anchor = QPoint(end.x(), end.y() - ext.height() / 2);
        }
    } else {
        // Centred on the curve, at the height of its middle point.
        const QPoint mid = drawn[drawn.size() / 2];
        l.anchor = QPoint((drawn.front().x() + drawn.back().x()) / 2, mid.y() - ext.height() / 2);
        l.align = zan::TA_CENTER | zan::TA_TOP;
    }
    // With the plot box at 30, the area at 0 and a text 12 px high, the label moves to y = 16; it
    // does not go above the area.
    if (l.anchor.y() < p.top) l.anchor.setY(std::max(p.T, p.top - ext.height() - 2)); // into the top margin
    return l;
}

// What the curves' labels leave for the unit labels: the places of "[RPM]",
// "[kW]" and "[dB]" (null: none), the labels written and the leader lines.
struct CurveMarks {
    QPoint rpm, kw, db;
    QStringList written;
    int leaders = 0;
};

// The curves in list order and their labels; a label too near the last one
// of the same kind run is skipped.
CurveMarks drawCurves(zan::CDC& dc, const Plot& p, const std::vector<linea>& curves) {
    CurveMarks m;
    // Opaque text paints the background colour under the digits, so the curve does not run through
    // them.
    dc.SetBkMode(zan::OPAQUE);
    // The last label placed (a plain flag and point: GCC's optimiser sees an
    // optional<QPoint> as possibly uninitialised here).
    bool hasLastLabel = false;
    QPoint lastLabel;
    int previousKind = -1;
    bool rpmFixed = false, kwFixed = false;
    for (const linea& c : curves) {
        // The spacing test only compares neighbours of one kind. The kind is noted before the
        // skips below, so a curve without a label also ends the run.
        if (c.kind != previousKind) hasLastLabel = false;
        previousKind = c.kind;
        const std::vector<QPoint> drawn = drawCurve(dc, p, c);
        if (!c.labelFlag || drawn.empty()) continue;

        const QString text = c.kind == 2 ? zan::FormatNumber(R(c.value), 0) : zan::FormatNumber(c.value, 1);
        const QSize ext = dc.GetTextExtent(text);
        const CurveLabel l = placeLabel(p, c, drawn, ext);
        // Both distances must be small: labels 10 px apart in height but 40 px apart sideways are
        // both written. A skipped label gets no leader and does not become the reference for the
        // next one.
        if (hasLastLabel && std::abs(lastLabel.y() - l.anchor.y()) < 15 &&
            std::abs(lastLabel.x() - l.anchor.x()) < 30)
            continue;
        lastLabel = l.anchor;
        hasLastLabel = true;
        const QColor colour = fromColorRef(c.colour);
        if (l.leader) {
            dc.SelectPen(colour, 1);
            dc.MoveTo(l.leaderFrom);
            dc.LineTo(l.leaderTo);
            ++m.leaders;
            // The first leader places "[RPM]" and the first label of kind 3 places "[kW]"; for
            // kind 4 the last label written decides.
            if (!rpmFixed) {
                m.rpm = l.leaderTo;
                rpmFixed = true;
            }
        }
        dc.SetTextAlign(l.align);
        dc.SetTextColor(colour);
        dc.TextOut(l.anchor.x(), l.anchor.y(), text);
        dc.SetTextColor(Qt::black);
        m.written << text;
        if (c.kind == 3 && !kwFixed) {
            m.kw = l.anchor;
            kwFixed = true;
        }
        if (c.kind == 4) m.db = l.anchor;
    }
    return m;
}

// The unit labels of the axes and of the curves' quantities.
void drawUnitLabels(zan::CDC& dc, const Plot& p, const CurveMarks& m, int topMargin, int textH) {
    dc.SetBkMode(zan::TRANSPARENT);
    dc.SetTextColor(Qt::black);
    dc.SetTextAlign(zan::TA_LEFT | zan::TA_TOP);
    dc.TextOut(p.L + 5, p.T + topMargin / 2 - textH / 2, QStringLiteral("P. Tot. [Pa]"));
    // A QPoint is null at (0, 0), which here means that no such label was written. Taking 25 from
    // x undoes the length of the leader, so the unit starts under the curve's end.
    if (!m.rpm.isNull()) dc.TextOut(m.rpm.x() - 25, m.rpm.y() + 10, QStringLiteral("[RPM]"));
    if (!m.kw.isNull()) {
        dc.SetTextAlign(zan::TA_RIGHT | zan::TA_TOP);
        dc.TextOut(m.kw.x() - 10, m.kw.y() + textH, QStringLiteral("[kW]"));
    }
    dc.SetTextAlign(zan::TA_RIGHT | zan::TA_TOP);
    dc.TextOut(p.right, p.B - 25, QStringLiteral("Qx1000 [m3/h]"));
    if (!m.db.isNull()) {
        dc.SetTextAlign(zan::TA_LEFT | zan::TA_TOP);
        dc.TextOut(m.db.x(), m.db.y() + 10, QStringLiteral("[dB]"));
    }
}

} // namespace

// The grid is borrowed, not owned: FormatCellValue writes through this pointer, so the grid must
// still exist then.
CGXFanGraphControl::CGXFanGraphControl(zan::grid::GridParam* grid)
    : m_nLeftMargin(50), m_nBottomMargin(50), m_nTopMargin(30), m_nRightMargin(grid ? 30 : 10),
      m_bLogarithmic(grid != nullptr), m_grid(grid) {}

void CGXFanGraphControl::AddCurve(const linea& curve) {
    if (!curve.points.empty()) m_curves.push_back(curve);
}

// Writes the curve count, ten fields per curve followed by its x and y pairs, then an empty field
// and the axis kind. ParseCellValue relies on this order, so the two change together. No curves on
// logarithmic axes give "0;;1".
QString CGXFanGraphControl::FormatCellValue() {
    auto num = [](double v, int decimals) { return QString::number(v, 'f', decimals); };
    QString text = QString::number(qsizetype(m_curves.size())) + u';';
    for (const linea& c : m_curves) {
        // The lowest flow is written with six decimals (the "%2f" of the format).
        text += num(c.value, 2) + u';' + num(c.lowestFlow, 6) + u';' + num(c.highestFlow, 2) + u';' +
                QString::number(qint32(c.colour)) + u';' + QString::number(c.kind) + u';' +
                QString::number(c.first ? 1 : 0) + u';' + QString::number(c.labelFlag ? 1 : 0) + u';' +
                QString::number(c.labelPlace) + u';' + c.text + u';' +
                QString::number(qsizetype(c.points.size())) + u';';
        for (const CDPoint& p : c.points)
            text += num(p.x, 2) + u';' + num(p.y, 2) + u';';
    }
    text += u';';
    text += m_bLogarithmic ? u'1' : u'0';
    if (m_grid) m_grid->SetValue(m_row, m_col, text);
    return text;
}

// The list is emptied before any test, so a false return leaves no curves, while the axis kind
// stays as it was.
bool CGXFanGraphControl::ParseCellValue(const QString& value) {
    m_curves.clear();
    if (value.isEmpty()) return false;
    int pos = 0;
    const QString sep = QStringLiteral(";");
    // Each call takes one field and moves pos on, so the order of the statements below is the
    // format itself.
    auto next = [&] { return zan::ReadToken(value, pos, sep); };
    auto number = [&] { return next().trimmed().toDouble(); };
    auto integer = [&] { return zan::LeadingInt(next()); };
    const int count = integer();
    if (count <= 0) return false;
    for (int i = 0; i < std::min(count, kMaxCurves); ++i) {
        linea c;
        c.value = number();
        c.lowestFlow = number();
        c.highestFlow = number();
        // The colour was written as a signed number; the cast brings back the same bits when the
        // top one is set.
        c.colour = unsigned(integer());
        c.kind = integer();
        c.first = integer() != 0;
        c.labelFlag = integer() != 0;
        c.labelPlace = integer();
        c.text = next();
        // A negative count becomes 0, which makes AddCurve drop the curve.
        const int n = std::clamp(integer(), 0, kMaxCurvePoints);
        for (int k = 0; k < n; ++k) {
            CDPoint p;
            p.x = number();
            p.y = number();
            c.points.push_back(p);
        }
        AddCurve(c); // a curve without points is skipped
    }
    // The axis kind is the text's last field.
    const int lastSep = int(value.lastIndexOf(u';'));
    m_bLogarithmic = value.mid(lastSep + 1).trimmed().toDouble() != 0.0;
    return true;
}

void CGXFanGraphControl::Draw(zan::CDC& dc, const QRect& rect, int, int, const zan::grid::CellStyle& style,
                              const QString& value) {
    // Filled before parsing, so a cell with no chart still gets its background.
    if (style.interior) dc.FillSolidRect(rect, *style.interior);
    if (!ParseCellValue(value)) return;
    dc.SaveDC();
    DrawChart(dc, rect);
    dc.RestoreDC(-1);
}

void CGXFanGraphControl::DrawWindow(zan::CDC& dc, const QRect& client) {
    // Once a picture is named the curves are not drawn, even when the file does not load.
    if (!m_strPicture.isEmpty()) {
        zan::CEMF picture;
        if (picture.Load(m_strPicture)) {
            // A tenth of the picture's width is left free on either side: 60 px for a width of
            // 600.
            const int shift = picture.GetWidth(&dc) / 10;
            picture.Draw(dc, client.adjusted(shift, 0, -shift, 0));
        }
        return;
    }
    dc.SaveDC();
    DrawChart(dc, client);
    dc.RestoreDC(-1);
}

// Flow ends come from the curves' lowestFlow and highestFlow, the value end from their points.
// Linear ends are widened and rounded to hundreds: flows from 1530 to 9840 give 1300 to 10000, and
// a highest value of 640 gives 700.
CGXFanGraphControl::Axes CGXFanGraphControl::ComputeAxes() const {
    // With no positive lowest flow the start stays at 1e9, beyond any ordinary end, and the axes
    // come out invalid.
    double fmin = 1e9, fmax = 0, vmax = 0;
    for (const linea& c : m_curves) {
        if (c.lowestFlow > 0) fmin = std::min(fmin, c.lowestFlow);
        fmax = std::max(fmax, c.highestFlow);
        for (const CDPoint& p : c.points)
            vmax = std::max(vmax, p.y);
    }
    Axes a;
    if (m_bLogarithmic) {
        // The logarithmic start is the lowest flow itself, neither widened nor rounded.
        a.flo = std::log(fmin);
        a.fhi = std::log(100.0 * R((fmax + 200.0) / 100.0));
        a.vlo = std::log(100.0);
        a.vhi = std::log(100.0 * R((vmax + 100.0) / 100.0));
    } else {
        a.flo = std::max(0.0, 100.0 * R((fmin - 200.0) / 100.0));
        a.fhi = 100.0 * R((fmax + 200.0) / 100.0);
        a.vlo = 0;
        a.vhi = 100.0 * R((vmax + 100.0) / 100.0);
    }
    // fx and vy divide by these ranges, so DrawChart draws scales and curves only when this holds.
    a.valid = std::isfinite(a.flo) && std::isfinite(a.fhi) && std::isfinite(a.vlo) && std::isfinite(a.vhi) &&
              a.fhi > a.flo && a.vhi > a.vlo;
    return a;
}

void CGXFanGraphControl::DrawChart(zan::CDC& dc, const QRect& area) {
    // Cleared before the early returns, so a draw that stops short does not report the labels of
    // the one before.
    m_rpm = m_kw = m_db = QPoint();
    m_written.clear();
    m_leaders = 0;
    Plot p;
    p.L = area.left();
    p.T = area.top();
    // QRect::right() is one less than left plus width, so the edges are computed from the size.
    p.Rr = area.left() + area.width();
    p.B = area.top() + area.height();
    p.W = p.Rr - p.L - m_nLeftMargin - m_nRightMargin - 20;
    p.H = p.B - p.T - m_nTopMargin - m_nBottomMargin;
    if (p.W <= 0 || p.H <= 0) return;
    p.ax = ComputeAxes();
    p.log = m_bLogarithmic;
    p.flowDivisions = m_nFlowDivisions;
    p.valueDivisions = m_nValueDivisions;
    p.left = p.L + m_nLeftMargin;
    p.top = p.T + m_nTopMargin;
    p.right = p.Rr - m_nRightMargin;
    p.bottom = p.B - m_nBottomMargin;
    if (dc.isValid()) dc.painter()->setRenderHint(QPainter::Antialiasing, true);
    dc.SetBkColor(Qt::white);
    dc.SetTextColor(Qt::black);

    drawFrame(dc, p);
    // Without usable axes the chart is the bare frame.
    if (!p.ax.valid) return;
    dc.SelectFont(QStringLiteral("Arial"), 8);
    dc.SetBkMode(zan::TRANSPARENT);
    if (!p.log) drawLinearGrid(dc, p);
    drawFlowLabels(dc, p);
    const int textH = drawValueLabels(dc, p);
    CurveMarks marks = drawCurves(dc, p, m_curves);
    m_rpm = marks.rpm;
    m_kw = marks.kw;
    m_db = marks.db;
    m_written = std::move(marks.written);
    m_leaders = marks.leaders;
    drawUnitLabels(dc, p, marks, m_nTopMargin, textH);
}
