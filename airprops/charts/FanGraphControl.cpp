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

QColor fromColorRef(unsigned c) {
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

double R(double x) {
    return zan::RoundTo(x, 0);
}

} // namespace

CGXFanGraphControl::CGXFanGraphControl(zan::grid::GridParam* grid)
    : m_nLeftMargin(50), m_nBottomMargin(50), m_nTopMargin(30), m_nRightMargin(grid ? 30 : 10),
      m_bLogarithmic(grid != nullptr), m_grid(grid) {}

void CGXFanGraphControl::AddCurve(const linea& curve) {
    if (!curve.points.empty()) m_curves.push_back(curve);
}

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

bool CGXFanGraphControl::ParseCellValue(const QString& value) {
    m_curves.clear();
    if (value.isEmpty()) return false;
    int pos = 0;
    const QString sep = QStringLiteral(";");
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
        c.colour = unsigned(integer());
        c.kind = integer();
        c.first = integer() != 0;
        c.labelFlag = integer() != 0;
        c.labelPlace = integer();
        c.text = next();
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
    if (style.interior) dc.FillSolidRect(rect, *style.interior);
    if (!ParseCellValue(value)) return;
    dc.SaveDC();
    DrawChart(dc, rect);
    dc.RestoreDC(-1);
}

void CGXFanGraphControl::DrawWindow(zan::CDC& dc, const QRect& client) {
    if (!m_strPicture.isEmpty()) {
        zan::CEMF picture;
        if (picture.Load(m_strPicture)) {
            const int shift = picture.GetWidth(&dc) / 10;
            picture.Draw(dc, client.adjusted(shift, 0, -shift, 0));
        }
        return;
    }
    dc.SaveDC();
    DrawChart(dc, client);
    dc.RestoreDC(-1);
}

CGXFanGraphControl::Axes CGXFanGraphControl::ComputeAxes() const {
    double fmin = 1e9, fmax = 0, vmax = 0;
    for (const linea& c : m_curves) {
        if (c.lowestFlow > 0) fmin = std::min(fmin, c.lowestFlow);
        fmax = std::max(fmax, c.highestFlow);
        for (const CDPoint& p : c.points)
            vmax = std::max(vmax, p.y);
    }
    Axes a;
    if (m_bLogarithmic) {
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
    a.valid = std::isfinite(a.flo) && std::isfinite(a.fhi) && std::isfinite(a.vlo) && std::isfinite(a.vhi) &&
              a.fhi > a.flo && a.vhi > a.vlo;
    return a;
}

void CGXFanGraphControl::DrawChart(zan::CDC& dc, const QRect& area) {
    m_rpm = m_kw = m_db = QPoint();
    m_written.clear();
    m_leaders = 0;
    const int L = area.left(), T = area.top(), Rr = area.left() + area.width(),
              B = area.top() + area.height();
    const double W = Rr - L - m_nLeftMargin - m_nRightMargin - 20;
    const double H = B - T - m_nTopMargin - m_nBottomMargin;
    if (W <= 0 || H <= 0) return;
    const Axes ax = ComputeAxes();
    const bool log = m_bLogarithmic;
    auto fx = [&](double f) {
        return L + m_nLeftMargin + 20 + ((log ? std::log(f) : f) - ax.flo) * W / (ax.fhi - ax.flo);
    };
    auto vy = [&](double v) {
        return T + m_nTopMargin + H - ((log ? std::log(v) : v) - ax.vlo) * H / (ax.vhi - ax.vlo);
    };
    auto ipt = [](double x, double y) { return QPoint(int(std::lround(x)), int(std::lround(y))); };

    const int plotL = L + m_nLeftMargin, plotT = T + m_nTopMargin, plotR = Rr - m_nRightMargin,
              plotB = B - m_nBottomMargin;
    const QColor grey(192, 192, 192);
    if (dc.isValid()) dc.painter()->setRenderHint(QPainter::Antialiasing, true);
    dc.SetBkColor(Qt::white);
    dc.SetTextColor(Qt::black);

    // Frame, in the context's current pen.
    dc.MoveTo(QPoint(plotL, plotT));
    dc.LineTo(QPoint(plotR, plotT));
    dc.LineTo(QPoint(plotR, plotB));
    dc.LineTo(QPoint(plotL, plotB));
    dc.LineTo(QPoint(plotL, plotT));
    if (!ax.valid) return;

    dc.SelectFont(QStringLiteral("Arial"), 8);
    dc.SetBkMode(zan::TRANSPARENT);
    if (!log) {
        dc.SelectPen(grey, 1);
        const double dx = W / m_nFlowDivisions, dy = H / m_nValueDivisions;
        for (double x = plotL + 20; x < plotR; x += dx) {
            dc.MoveTo(ipt(x, plotT));
            dc.LineTo(ipt(x, plotB));
        }
        for (double y = plotT + dy; y < plotB; y += dy) {
            dc.MoveTo(ipt(plotL - 6, y));
            dc.LineTo(ipt(plotR, y));
        }
    }

    // Flow labels.
    dc.SetTextAlign(zan::TA_CENTER | zan::TA_TOP);
    if (log) {
        const double endDecade = std::log10(std::exp(ax.fhi));
        bool done = false;
        for (int p = 3; p < endDecade && !done; ++p) {
            for (int i = 1; i <= 9; ++i) {
                const double f = i * std::pow(10.0, p);
                if (std::log(f) > ax.fhi) {
                    done = true;
                    break;
                }
                if (std::log(f) < ax.flo) continue;
                const double x = fx(f);
                dc.SelectPen(grey, 1);
                dc.MoveTo(ipt(x, plotT));
                dc.LineTo(ipt(x, plotB));
                dc.TextOut(int(std::lround(x)), plotB + 5, QString::number(f / 1000.0, 'f', 0));
            }
        }
    } else {
        const double dx = W / m_nFlowDivisions;
        int k = 0;
        for (double x = plotL + 20; x < plotR; x += dx, ++k) {
            const double f = R(((ax.fhi - ax.flo) / m_nFlowDivisions * k + ax.flo) / 1000.0);
            dc.TextOut(int(std::lround(x)), plotB + 5, QString::number(f, 'f', 0));
        }
    }

    // Value labels.
    dc.SetTextAlign(zan::TA_RIGHT | zan::TA_TOP);
    const int textH = dc.GetTextExtent(QStringLiteral("0")).height();
    auto valueLabel = [&](double y, const QString& text) {
        dc.TextOut(plotL - 10, int(std::lround(y - textH / 2.0)), text);
    };
    std::optional<double> lastY;
    if (log) {
        for (int p = 2; p <= 3; ++p) {
            bool done = false;
            for (int i = 1; i <= 9; ++i) {
                const double v = i * std::pow(10.0, p);
                if (std::log(v) > ax.vhi) {
                    done = true;
                    break;
                }
                const double y = vy(v);
                if (y >= plotT && y <= plotB) {
                    dc.SelectPen(grey, 1);
                    dc.MoveTo(ipt(plotL - 6, y));
                    dc.LineTo(ipt(plotR, y));
                }
                if (lastY && std::fabs(*lastY - y) < 15) continue;
                lastY = y;
                valueLabel(y, QString::number(v, 'f', 0));
            }
            if (done) break;
        }
    } else {
        const double dy = H / m_nValueDivisions;
        for (int k = 1;; ++k) {
            const double y = plotT + H - k * dy;
            if (y < plotT - 0.5) break;
            if (lastY && std::fabs(*lastY - y) < 15) continue;
            lastY = y;
            valueLabel(y, QString::number((ax.vhi - ax.vlo) / m_nValueDivisions * k + ax.vlo, 'f', 0));
        }
    }

    // Curves and their labels.
    dc.SetBkMode(zan::OPAQUE);
    // The last label placed (a plain flag and point: GCC's optimiser sees an
    // optional<QPoint> as possibly uninitialised here).
    bool hasLastLabel = false;
    QPoint lastLabel;
    int previousKind = -1;
    bool rpmFixed = false, kwFixed = false;
    const double vStart = log ? 100.0 : 0.0;
    for (const linea& c : m_curves) {
        if (c.kind != previousKind) hasLastLabel = false;
        previousKind = c.kind;
        const QColor colour = fromColorRef(c.colour);
        std::vector<QPoint> drawn;
        if (c.points.size() == 1) {
            const CDPoint& p = c.points.front();
            if (p.x <= 0 || p.y <= 0) continue;
            const QPoint at = ipt(fx(p.x), vy(std::max(p.y, vStart)));
            dc.SelectPen(colour, 1);
            const QBrush old = dc.SelectBrush(QBrush(colour));
            dc.Ellipse(QRect(at.x() - 5, at.y() - 5, 11, 11));
            dc.SelectBrush(old);
            drawn.push_back(at);
        } else {
            for (size_t i = 0; i < c.points.size() && i < size_t(kMaxDrawnPoints); ++i) {
                const CDPoint& p = c.points[i];
                if (p.x <= 0 || p.y <= 0) continue;
                drawn.push_back(ipt(fx(p.x), vy(std::max(p.y, vStart))));
            }
            QPen pen(colour, c.kind == 0 ? 2 : 0);
            pen.setJoinStyle(Qt::RoundJoin);
            dc.SelectPen(pen);
            dc.Polyline(drawn);
        }
        if (!c.labelFlag || drawn.empty()) continue;

        const QString text = c.kind == 2 ? zan::FormatNumber(R(c.value), 0) : zan::FormatNumber(c.value, 1);
        const QSize ext = dc.GetTextExtent(text);
        QPoint anchor; // the label's reference point
        unsigned align = zan::TA_LEFT | zan::TA_TOP;
        QPoint leaderFrom, leaderTo;
        bool leader = false;
        if (c.labelPlace == 0) {
            anchor = QPoint(drawn.front().x() - 5, drawn.front().y() - 4 - ext.height() / 2);
            align = zan::TA_RIGHT | zan::TA_TOP;
        } else if (c.labelPlace == 1) {
            const QPoint end = drawn.back();
            if (c.kind == 0) {
                leader = true;
                leaderFrom = end;
                leaderTo = QPoint(end.x() + 25, end.y());
                anchor = QPoint(leaderTo.x(), end.y() - ext.height() / 2);
            } else {
                anchor = QPoint(end.x(), end.y() - ext.height() / 2);
            }
        } else {
            // Centred on the curve, at the height of its middle point.
            const QPoint mid = drawn[drawn.size() / 2];
            anchor = QPoint((drawn.front().x() + drawn.back().x()) / 2, mid.y() - ext.height() / 2);
            align = zan::TA_CENTER | zan::TA_TOP;
        }
        if (anchor.y() < plotT) anchor.setY(std::max(T, plotT - ext.height() - 2)); // into the top margin
        if (hasLastLabel && std::abs(lastLabel.y() - anchor.y()) < 15 &&
            std::abs(lastLabel.x() - anchor.x()) < 30)
            continue;
        lastLabel = anchor;
        hasLastLabel = true;
        if (leader) {
            dc.SelectPen(colour, 1);
            dc.MoveTo(leaderFrom);
            dc.LineTo(leaderTo);
            ++m_leaders;
            if (!rpmFixed) {
                m_rpm = leaderTo;
                rpmFixed = true;
            }
        }
        dc.SetTextAlign(align);
        dc.SetTextColor(colour);
        dc.TextOut(anchor.x(), anchor.y(), text);
        dc.SetTextColor(Qt::black);
        m_written << text;
        if (c.kind == 3 && !kwFixed) {
            m_kw = anchor;
            kwFixed = true;
        }
        if (c.kind == 4) m_db = anchor;
    }

    // Unit labels.
    dc.SetBkMode(zan::TRANSPARENT);
    dc.SetTextColor(Qt::black);
    dc.SetTextAlign(zan::TA_LEFT | zan::TA_TOP);
    dc.TextOut(L + 5, T + m_nTopMargin / 2 - textH / 2, QStringLiteral("P. Tot. [Pa]"));
    if (!m_rpm.isNull()) dc.TextOut(m_rpm.x() - 25, m_rpm.y() + 10, QStringLiteral("[RPM]"));
    if (!m_kw.isNull()) {
        dc.SetTextAlign(zan::TA_RIGHT | zan::TA_TOP);
        dc.TextOut(m_kw.x() - 10, m_kw.y() + textH, QStringLiteral("[kW]"));
    }
    dc.SetTextAlign(zan::TA_RIGHT | zan::TA_TOP);
    dc.TextOut(plotR, B - 25, QStringLiteral("Qx1000 [m3/h]"));
    if (!m_db.isNull()) {
        dc.SetTextAlign(zan::TA_LEFT | zan::TA_TOP);
        dc.TextOut(m_db.x(), m_db.y() + 10, QStringLiteral("[dB]"));
    }
}
