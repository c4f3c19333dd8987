// Renders of both charts with plausible data, kept in the test folder of the
// build for inspection, and checks of what the renders show: curves, points
// and axes in their colours at the pixels their scales give, and nothing in
// a curve's colour where no curve goes. Rendered pixels vary with the fonts
// and the antialiasing, so colours are compared with a tolerance near the
// computed place, and text is not compared.
#include "airprops/charts/ChartRender.h"
#include "airprops/charts/FanGraphControl.h"
#include "airprops/charts/MollierControl.h"
#include "airprops/gas/Gas.h"
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/grid/GridPrinter.h"
#include "tests/support/DemoCatalogue.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <cmath>
#include <functional>
#include <gtest/gtest.h>

namespace {

QString outDir() {
    const QString dir = QDir::currentPath() + QStringLiteral("/charts");
    QDir().mkpath(dir);
    return dir;
}

constexpr double kBar = 1.013;

// The design weather of a place of the demo catalogue: summer dry bulb with
// its coincident wet bulb, winter dry bulb.
struct DesignWeather {
    double summerDry = 0, summerWet = 0, winterDry = 0;
};
DesignWeather designWeather(std::string_view name) {
    const QString place = QString::fromLatin1(name.data(), qsizetype(name.size()));
    DesignWeather w;
    zan::db::Database db;
    EXPECT_TRUE(db.open(zantest::stage("archivi/macchine.mdb"), zan::db::Access::ReadOnly));
    zan::db::Statement st =
        db.prepare(QStringLiteral("SELECT TDRYS, TWES, TDRYW FROM ASHRAE2017 WHERE COUNTRY = ?"));
    st.bind(1, place);
    EXPECT_TRUE(st.next()) << place.toStdString() << " is not in the demo catalogue";
    if (st.hasRow()) w = {st.toDouble(1), st.toDouble(2), st.toDouble(3)};
    return w;
}

// Winter: outdoor air at the winter design temperature (80 % assumed, as the
// tables give no winter humidity) heated at constant humidity ratio to 22 °C,
// then steam-humidified to 45 %.
PuntiDiagramma winterTreatment(const DesignWeather& w) {
    const CGas gas;
    const double x = gas.GetHumidityRatio(w.winterDry, 80, kBar);
    const double rhHeated = gas.GetRelativeHumidity(22, x, kBar);
    return {{w.winterDry, 80, true, false, "E"}, {22, rhHeated, true, false, ""}, {22, 45, true, false, "S"}};
}

// Summer: outdoor air at the summer design state cooled and dehumidified by
// the coil to 14 °C / 95 %.
PuntiDiagramma summerTreatment(const DesignWeather& w) {
    const CGas gas;
    const double x = gas.GetHumidityRatioFromWetBulb(w.summerWet, w.summerDry, kBar);
    const double rh = gas.GetRelativeHumidity(w.summerDry, x, kBar);
    return {{w.summerDry, rh, true, false, "E"}, {14, 95, true, false, "S"}};
}

// The states of a unit on the user's walk: a steam humidifier and an
// evaporative pack on the supply line (red), a summer cooling coil (blue)
// ending in the supply state "S" at 11.1 g/kg, and a winter heating coil
// whose outlet lies on the bottom of the scale (0 %), also marked "S".
PuntiDiagramma walkTreatment() {
    const CGas gas;
    const double rhSupply = gas.GetRelativeHumidity(18.2, 11.1, kBar);
    return {{20, 15, true, false, ""},  {20, 45, true, false, ""},     // steam
            {30, 10, true, false, ""},  {18.4, 54.8, true, false, ""}, // pack
            {32, 40, false, false, ""}, {18.2, rhSupply, false, false, "S"},
            {-5, 80, true, true, ""},   {43, 0, true, false, "S"}};
}

// A heat-recovery section in both seasons: outdoor "E", return "R", the
// exchanger's outlet (sensible only) and the mixing "M" of outlet and return
// air in equal flows.
PuntiDiagramma recoveryTreatment() {
    const CGas gas;
    auto rh = [&](double t, double x) { return gas.GetRelativeHumidity(t, x, kBar); };
    const double xWinterOut = gas.GetHumidityRatio(-5, 80, kBar),
                 xWinterRet = gas.GetHumidityRatio(20, 50, kBar);
    const double xSummerOut = gas.GetHumidityRatio(32, 50, kBar),
                 xSummerRet = gas.GetHumidityRatio(26, 50, kBar);
    return {{-5, 80, true, false, "E"},
            {20, 50, true, false, "R"},
            {12, rh(12, xWinterOut), true, false, ""},
            {16, rh(16, (xWinterOut + xWinterRet) / 2), true, false, "M"},
            {32, 50, false, true, "E"},
            {26, 50, false, false, "R"},
            {28, rh(28, xSummerOut), false, false, ""},
            {27, rh(27, (xSummerOut + xSummerRet) / 2), false, false, "M"}};
}

// The fan's curves: three speeds (kind 0, navy), the system curve (blue),
// the absorbed power (green) and the operating point (red). Colours are
// colour references: red in the low byte.
constexpr unsigned kNavyRef = 0x800000, kBlueRef = 0xff0000, kGreenRef = 0x008000, kRedRef = 0x0000ff;
constexpr double kOperatingFlow = 10000, kOperatingPressure = 900;

std::vector<linea> fanCurves() {
    std::vector<linea> curves;
    const double speeds[] = {1200, 1500, 1800};
    for (double n : speeds) {
        linea c;
        c.kind = 0;
        c.value = n;
        c.labelPlace = 1;
        c.colour = kNavyRef;
        const double k = n / 1800.0;
        for (int i = 0; i <= 20; ++i) {
            const double q = (2000 + 700.0 * i) * k;
            const double p = (1400 - 0.0000055 * (q / k) * (q / k)) * k * k;
            if (p < 500 * k * k) break; // the end of the stable range
            c.points.push_back({q, p});
        }
        c.lowestFlow = c.points.front().x;
        c.highestFlow = c.points.back().x;
        curves.push_back(c);
    }
    linea system;
    system.kind = 1;
    system.labelFlag = false;
    system.colour = kBlueRef;
    for (int i = 1; i <= 14; ++i) {
        const double q = 1000.0 * i;
        system.points.push_back({q, 900.0 * (q / 10000.0) * (q / 10000.0)});
    }
    system.lowestFlow = 1000;
    system.highestFlow = 14000;
    curves.push_back(system);
    linea power;
    power.kind = 3;
    power.value = 3.4;
    power.labelPlace = 0;
    power.colour = kGreenRef;
    for (int i = 0; i <= 12; ++i) {
        const double q = 3000 + 800.0 * i;
        power.points.push_back({q, 150 + 0.025 * q});
    }
    power.lowestFlow = 3000;
    power.highestFlow = 12600;
    curves.push_back(power);
    linea op;
    op.kind = 5;
    op.labelFlag = false;
    op.colour = kRedRef;
    op.points.push_back({kOperatingFlow, kOperatingPressure});
    op.lowestFlow = op.highestFlow = kOperatingFlow;
    curves.push_back(op);
    return curves;
}

QColor fromColourRef(unsigned c) {
    return QColor(int(c & 0xff), int((c >> 8) & 0xff), int((c >> 16) & 0xff));
}

// Colour tests with a tolerance (antialiased edges blend with the white ground).
int distance(QRgb c, const QColor& want) {
    return std::abs(qRed(c) - want.red()) + std::abs(qGreen(c) - want.green()) +
           std::abs(qBlue(c) - want.blue());
}
bool isRed(QRgb c) {
    return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90;
}
bool isDark(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c) < 300;
}
bool isFrame(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c) < 3 * 170;
} // darker than the grey grid
bool isInk(QRgb c) {
    return qRed(c) + qGreen(c) + qBlue(c) < 3 * 235;
} // anything but the white ground
bool isBluish(QRgb c) {
    return qBlue(c) > qRed(c) + 60 && qBlue(c) > qGreen(c) + 60;
}

// True when a pixel within `radius` of p passes the test.
bool anyNear(const QImage& img, QPointF p, int radius, const std::function<bool(QRgb)>& test) {
    const QPoint c(int(std::lround(p.x())), int(std::lround(p.y())));
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = c + QPoint(dx, dy);
            if (img.rect().contains(q) && test(img.pixel(q))) return true;
        }
    return false;
}
bool colourNear(const QImage& img, QPointF p, const QColor& want, int radius = 2, int tolerance = 90) {
    return anyNear(img, p, radius, [&](QRgb c) { return distance(c, want) <= tolerance; });
}
// The share of the pixels of a straight run that pass the test.
double shareAlong(const QImage& img, QPointF from, QPointF to, const std::function<bool(QRgb)>& test) {
    const int n = std::max(1, int(std::lround(std::hypot(to.x() - from.x(), to.y() - from.y()))));
    int hits = 0;
    for (int i = 0; i <= n; ++i) {
        const QPointF p = from + (to - from) * (double(i) / n);
        hits += anyNear(img, p, 1, test) ? 1 : 0;
    }
    return double(hits) / (n + 1);
}
double segmentDistance(QPointF p, QPointF a, QPointF b) {
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + ab * t);
    return std::hypot(d.x(), d.y());
}

// The fan chart's layout: the plot frame lies inside the area's margins;
// the flow axis runs from 20 pixels right of the frame's left side to its
// right side, the value axis from the frame's bottom up to its top, on the
// axis ends the chart computed (logarithms on logarithmic axes).
struct FanLayout {
    QRectF plot;
    CGXFanGraphControl::Axes axes;
    bool log = false;

    FanLayout(const CGXFanGraphControl& chart, const QRect& area)
        : axes(chart.ComputeAxes()), log(chart.m_bLogarithmic) {
        plot = QRectF(QPointF(area.left() + chart.m_nLeftMargin, area.top() + chart.m_nTopMargin),
                      QPointF(area.left() + area.width() - chart.m_nRightMargin,
                              area.top() + area.height() - chart.m_nBottomMargin));
    }
    double x(double flow) const {
        const double f = log ? std::log(flow) : flow;
        return plot.left() + 20 + (f - axes.flo) / (axes.fhi - axes.flo) * (plot.width() - 20);
    }
    double y(double value) const {
        const double v = log ? std::log(value) : value;
        return plot.bottom() - (v - axes.vlo) / (axes.vhi - axes.vlo) * plot.height();
    }
    QPointF at(const CDPoint& p) const { return {x(p.x), y(std::max(p.y, log ? 100.0 : 0.0))}; }
};

// The chart's curves are where the layout puts them: every drawn point of a
// curve in its colour, the operating point a red disc on its place.
void expectCurvesInPlace(const QImage& img, const FanLayout& layout, const std::vector<linea>& curves) {
    for (const linea& c : curves) {
        const QColor colour = fromColourRef(c.colour);
        if (c.points.size() == 1) {
            const QPointF p = layout.at(c.points[0]);
            for (int dy = -3; dy <= 3; ++dy)
                for (int dx = -3; dx <= 3; ++dx) {
                    if (dx * dx + dy * dy > 9) continue;
                    const QPoint q(int(std::lround(p.x())) + dx, int(std::lround(p.y())) + dy);
                    EXPECT_LE(distance(img.pixel(q), colour), 60)
                        << "the disc of the operating point at " << p.x() << ", " << p.y();
                }
            EXPECT_FALSE(colourNear(img, p + QPointF(9, 0), colour, 1, 60)) << "the disc is 11 pixels wide";
            EXPECT_FALSE(colourNear(img, p - QPointF(0, 9), colour, 1, 60)) << "the disc is 11 pixels wide";
            continue;
        }
        // The speed curves are 2 pixels wide; the thin curves blend more
        // with the ground, the blue one down to a pale blue.
        std::function<bool(QRgb)> inColour = [&](QRgb rgb) {
            return distance(rgb, colour) <= (c.kind == 0 ? 90 : 150);
        };
        if (c.colour == kBlueRef) inColour = isBluish;
        int found = 0;
        for (const CDPoint& p : c.points)
            if (anyNear(img, layout.at(p), 2, inColour)) ++found;
        // A point may lie under a later curve where the two cross.
        EXPECT_GE(found, int(c.points.size()) - 1) << "curve " << c.value << " of kind " << c.kind;
    }
}

// No pixel in any curve's colour outside the plot frame.
void expectNothingOutside(const QImage& img, const QRectF& plot, const std::vector<linea>& curves,
                          const char* what) {
    const QRectF inside = plot.adjusted(-2, -2, 2, 2);
    int outside = 0;
    QPoint first;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            if (inside.contains(QPointF(x, y))) continue;
            const QRgb rgb = img.pixel(x, y);
            for (const linea& c : curves)
                if (distance(rgb, fromColourRef(c.colour)) <= 60) {
                    if (outside++ == 0) first = QPoint(x, y);
                    break;
                }
        }
    EXPECT_EQ(outside, 0) << what << ": the first at " << first.x() << ", " << first.y();
}

} // namespace

TEST(MollierRender, WinterAndSummerTreatmentsAsPngAndPdf) {
    // The legend's print texts.
    zan::text::SetArchiveFolder(zantest::stage("archivi"));
    thePrintTextTable.Open(QStringLiteral("English"), 0);
    const QSize size(1000, 700);
    const CGas gas;
    struct Case {
        const char* name;
        PuntiDiagramma points;
    };
    const DesignWeather weather = designWeather(zantest::demo::kMilano.nome);
    const Case cases[] = {{"mollier-winter", winterTreatment(weather)},
                          {"mollier-summer", summerTreatment(weather)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CGXMollierControl chart;
        const QString value = CGXMollierControl::FormatPoints(c.points);
        auto draw = [&](zan::CDC& dc, const QRect& r) { chart.Draw(dc, r, 1, 1, {}, value); };
        const QImage image = zan::RenderChartImage(size, draw);
        ASSERT_TRUE(image.save(outDir() + "/" + c.name + ".png"));
        auto at = [&](double t, double gramsPerKg) { return QPointF(chart.X(t), chart.Y(500 * gramsPerKg)); };
        // The scale spans the picture: dry bulb left to right, humidity ratio
        // bottom to top, inside the area.
        EXPECT_GE(chart.X(chart.tmin()), 0.0);
        EXPECT_LE(chart.X(chart.tmax()), size.width());
        EXPECT_GT(chart.X(chart.tmax()) - chart.X(chart.tmin()), 0.8 * size.width());
        EXPECT_LE(chart.Y(0), size.height());
        EXPECT_GE(chart.Y(chart.ScaleU()), 0.0);
        EXPECT_GT(chart.Y(0) - chart.Y(chart.ScaleU()), 0.8 * size.height());
        auto state = [&](const pnt& p) {
            return at(p.temperature, gas.GetHumidityRatio(p.temperature, p.relativeHumidity, kBar));
        };

        // The process line runs between its end points; the labelled points
        // carry a dark marker; nothing else on the chart is red.
        std::vector<QPointF> ends;
        for (const pnt& p : c.points)
            ends.push_back(state(p));
        for (size_t i = 1; i < ends.size(); ++i) {
            EXPECT_GT(shareAlong(image, ends[i - 1] + (ends[i] - ends[i - 1]) * 0.1,
                                 ends[i] - (ends[i] - ends[i - 1]) * 0.1, isRed),
                      0.95)
                << "segment " << i;
        }
        for (size_t i = 0; i < c.points.size(); ++i)
            if (!c.points[i].label.isEmpty()) {
                EXPECT_TRUE(anyNear(image, ends[i], 2, isDark))
                    << "marker of " << c.points[i].label.toStdString();
            }
        int strayRed = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (!isRed(image.pixel(x, y))) continue;
                double d = 1e9;
                for (size_t i = 1; i < ends.size(); ++i)
                    d = std::min(d, segmentDistance(QPointF(x, y), ends[i - 1], ends[i]));
                strayRed += d > 3 ? 1 : 0;
            }
        EXPECT_EQ(strayRed, 0) << "red pixels away from the process line";

        // The saturation curve (black, heavy) where the gas gives saturation,
        // and the 50 % curve (blue) where the gas gives half of it.
        for (double t : {-10.0, 0.0, 10.0, 20.0, 30.0})
            EXPECT_TRUE(anyNear(image, at(t, gas.GetHumidityRatio(t, 100, kBar)), 2, isDark))
                << "saturation at " << t;
        for (double t : {20.0, 30.0, 40.0})
            EXPECT_TRUE(anyNear(image, at(t, gas.GetHumidityRatio(t, 50, kBar)), 2, isBluish))
                << "50 % at " << t;
        // Axes where the scale says: dry-bulb lines rise from the bottom at
        // their temperatures, humidity-ratio lines cross the dry part of the
        // chart at their values; halfway between two dry-bulb lines of the
        // dry part the ground shows.
        for (double t : {0.0, 15.0, 30.0, 45.0})
            EXPECT_GT(shareAlong(image, at(t, 0.2), at(t, 1.8), isInk), 0.95) << "dry-bulb line " << t;
        for (double x : {2.0, 6.0, 10.0})
            EXPECT_GT(shareAlong(image, at(38, x), at(48, x), isInk), 0.95) << "humidity-ratio line " << x;
        EXPECT_FALSE(anyNear(image, at(47.5, 1.0), 0, isInk)) << "between the lines of 47 and 48 degrees";

        QString error;
        EXPECT_TRUE(
            zan::SaveChartPdf(outDir() + "/" + c.name + ".pdf", size, draw, QPageLayout::Landscape, &error))
            << error.toStdString();
    }
    thePrintTextTable.Close();
    zan::text::SetArchiveFolder(QString());
}

// The rows of dark ink in one column between two heights: the centre of the
// first run met walking down from `from`, or -1.
double inkCentreDown(const QImage& img, int x, int from, int to, const std::function<bool(QRgb)>& ink) {
    int first = -1, last = -1;
    for (int y = std::max(0, from); y <= std::min(img.height() - 1, to); ++y) {
        if (ink(img.pixel(x, y))) {
            if (first < 0) first = y;
            last = y;
        } else if (first >= 0) {
            break;
        }
    }
    return first < 0 ? -1 : (first + last) / 2.0;
}

// The vertical centre of the ink inside a box (the digits of a label).
double inkCentreIn(const QImage& img, const QRectF& box) {
    int top = -1, bottom = -1;
    const QRect r = box.toAlignedRect().intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (isDark(img.pixel(x, y))) {
                if (top < 0) top = y;
                bottom = y;
                break;
            }
    return top < 0 ? -1 : (top + bottom) / 2.0;
}

// What a reader takes from the humidity-ratio labels for a height: the
// height set between the two nearest labels, each read at its ink's centre.
double readByLabels(const std::vector<std::pair<double, double>>& labels, double y) {
    // labels: (ink centre, value), from the bottom up.
    for (size_t i = 1; i < labels.size(); ++i)
        if (y >= labels[i].first || i + 1 == labels.size()) {
            const auto& [y0, v0] = labels[i - 1];
            const auto& [y1, v1] = labels[i];
            return v0 + (y - y0) / (y1 - y0) * (v1 - v0);
        }
    return -1;
}

TEST(MollierRender, LabelsReadTheStatesAndKeepClearAt96And144Dpi) {
    // The legend's print texts and the logo, as in a printed report.
    zan::text::SetArchiveFolder(zantest::stage("archivi"));
    thePrintTextTable.Open(QStringLiteral("English"), 0);
    CGXMollierControl::SetBitmapFolder(zantest::stage("bmp"));
    const CGas gas;
    struct Area {
        const char* name;
        QSize size;
    };
    struct Treatment {
        const char* name;
        PuntiDiagramma points;
    };
    const Area areas[] = {{"window", {1000, 660}}, {"cell", {680, 460}}};
    const Treatment treatments[] = {{"walk", walkTreatment()}, {"recovery", recoveryTreatment()}};
    using Kind = CGXMollierControl::TextKind;
    for (int dpi : {96, 144})
        for (const Area& area : areas)
            for (const Treatment& treatment : treatments) {
                const std::string name =
                    std::string("mollier-") + treatment.name + "-" + area.name + "-" + std::to_string(dpi);
                SCOPED_TRACE(name);
                CGXMollierControl chart;
                const QString value = CGXMollierControl::FormatPoints(treatment.points);
                QImage image(area.size, QImage::Format_RGB32);
                image.fill(Qt::white);
                {
                    zan::CImageDC dc(&image, dpi);
                    chart.Draw(dc, QRect(QPoint(0, 0), area.size), 1, 1, {}, value);
                }
                ASSERT_TRUE(image.save(outDir() + "/" + QString::fromStdString(name) + ".png"));

                // The humidity-ratio labels, read at their ink's centre.
                std::vector<std::pair<double, double>> labels;
                for (const auto& t : chart.LastTexts())
                    if (t.kind == Kind::HumidityScale)
                        labels.push_back({inkCentreIn(image, t.box), t.text.toDouble()});
                ASSERT_GE(labels.size(), 5u);
                // States at known humidity ratios: saturation at 10, 20 and
                // 27 °C on the curve's own ink (20 °C at 101325 Pa: 14.7
                // g/kg), and the summer supply state "S" at 11.1 g/kg on its
                // marker.
                EXPECT_NEAR(gas.GetHumidityRatio(20, 100, kBar), 14.7, 0.1);
                struct Known {
                    double t, x;
                    bool marker;
                };
                std::vector<Known> known;
                for (double t : {10.0, 20.0, 27.0})
                    known.push_back({t, gas.GetHumidityRatio(t, 100, kBar), false});
                if (treatment.points[5].label == u"S") known.push_back({18.2, 11.1, true});
                for (const Known& k : known) {
                    const double expected = chart.Y(500 * k.x);
                    const int column = int(std::lround(chart.X(k.t)));
                    // The marker is black; the saturation curve is the
                    // first dark ink under the supersaturated part.
                    auto black = [](QRgb c) { return qRed(c) + qGreen(c) + qBlue(c) < 90; };
                    const double ink =
                        k.marker ? inkCentreDown(image, column, int(expected) - 6, int(expected) + 6, black)
                                 : inkCentreDown(image, column, int(expected) - 8, int(expected) + 8, isDark);
                    ASSERT_GE(ink, 0) << "no ink at " << k.t << " °C";
                    // The curve's samples sit on tenths of a degree, so its
                    // ink stands up to a tenth of a degree's rise higher.
                    const double perGram = chart.Y(0) - chart.Y(500);
                    EXPECT_NEAR(ink, expected, std::max(2.0, 0.25 * perGram))
                        << "the state is drawn at its height, " << k.t << " °C";
                    EXPECT_NEAR(readByLabels(labels, expected), k.x, 0.15)
                        << "the scale's height read on the humidity-ratio labels at " << k.t << " °C";
                    EXPECT_NEAR(readByLabels(labels, ink), k.x, 0.3)
                        << "the ink read on the humidity-ratio labels at " << k.t << " °C";
                }

                // Marks and curve labels inside the plot; no text over another.
                const QRectF plot = chart.PlotArea().adjusted(-1, -1, 1, 1);
                const auto& texts = chart.LastTexts();
                const QRectF drawing = QRectF(QPointF(0, 0), QSizeF(area.size)).adjusted(-1, -1, 1, 1);
                for (const auto& t : texts) {
                    EXPECT_TRUE(drawing.contains(t.box))
                        << t.text.toStdString() << " leaves the drawing area";
                    if (t.kind != Kind::Marker && t.kind != Kind::RelativeHumidity) continue;
                    EXPECT_TRUE(plot.contains(t.box)) << t.text.toStdString() << " at " << t.box.x() << ", "
                                                      << t.box.y() << " outside the plot";
                }
                for (size_t i = 0; i < texts.size(); ++i)
                    for (size_t j = i + 1; j < texts.size(); ++j) {
                        const QRectF a = texts[i].box.adjusted(1, 1, -1, -1),
                                     b = texts[j].box.adjusted(1, 1, -1, -1);
                        EXPECT_FALSE(a.intersects(b))
                            << texts[i].text.toStdString() << " over " << texts[j].text.toStdString();
                    }
            }
    CGXMollierControl::SetBitmapFolder(QString());
    thePrintTextTable.Close();
    zan::text::SetArchiveFolder(QString());
}

TEST(FanRender, CurvesWithOperatingPointAsPngAndPdf) {
    const QSize size(800, 560);
    for (bool logarithmic : {false, true}) {
        SCOPED_TRACE(logarithmic ? "logarithmic" : "linear");
        CGXFanGraphControl chart;
        chart.m_bLogarithmic = logarithmic;
        for (const linea& c : fanCurves())
            chart.AddCurve(c);
        auto draw = [&](zan::CDC& dc, const QRect& r) { chart.DrawChart(dc, r); };
        const QString name = logarithmic ? "fan-log" : "fan-linear";
        const QImage image = zan::RenderChartImage(size, draw);
        ASSERT_TRUE(image.save(outDir() + "/" + name + ".png"));
        QString error;
        EXPECT_TRUE(
            zan::SaveChartPdf(outDir() + "/" + name + ".pdf", size, draw, QPageLayout::Landscape, &error));
        EXPECT_EQ(chart.LeaderLines(), 3);
        EXPECT_FALSE(chart.RpmLabelPlace().isNull());
        EXPECT_FALSE(chart.KwLabelPlace().isNull());

        const FanLayout layout(chart, QRect(QPoint(0, 0), size));
        ASSERT_TRUE(layout.axes.valid);
        // The frame of the plot.
        const QRectF& p = layout.plot;
        EXPECT_GT(shareAlong(image, p.topLeft(), p.topRight(), isFrame), 0.95);
        EXPECT_GT(shareAlong(image, p.topLeft(), p.bottomLeft(), isFrame), 0.95);
        EXPECT_GT(shareAlong(image, p.bottomLeft(), p.bottomRight(), isFrame), 0.95);
        EXPECT_GT(shareAlong(image, p.topRight(), p.bottomRight(), isFrame), 0.95);
        // Grid lines where the scale puts them: at every thousand m3/h and
        // every hundred pascals of the logarithmic axes, at the divisions of
        // the linear ones.
        std::vector<double> xs, ys;
        if (logarithmic) {
            for (double f = 1000; f <= 10000; f += 1000)
                if (std::log(f) >= layout.axes.flo) xs.push_back(layout.x(f));
            for (double v = 200; v <= 1000; v += 100)
                ys.push_back(layout.y(v));
        } else {
            for (int k = 0; k < chart.m_nFlowDivisions; ++k)
                xs.push_back(p.left() + 20 + k * (p.width() - 20) / chart.m_nFlowDivisions);
            for (int k = 1; k < chart.m_nValueDivisions; ++k)
                ys.push_back(p.top() + k * p.height() / chart.m_nValueDivisions);
        }
        for (double x : xs)
            EXPECT_GT(shareAlong(image, QPointF(x, p.top() + 2), QPointF(x, p.bottom() - 2), isInk), 0.95)
                << "x " << x;
        for (double y : ys)
            EXPECT_GT(shareAlong(image, QPointF(p.left() - 5, y), QPointF(p.right() - 2, y), isInk), 0.95)
                << "y " << y;
        // The curves and the operating point on their places.
        expectCurvesInPlace(image, layout, chart.Curves());
        const QPointF op = layout.at({kOperatingFlow, kOperatingPressure});
        EXPECT_TRUE(isRed(image.pixel(op.toPoint())));

        // Without their labels the curves leave nothing outside the plot.
        CGXFanGraphControl unlabelled;
        unlabelled.m_bLogarithmic = logarithmic;
        for (linea c : fanCurves()) {
            c.labelFlag = false;
            unlabelled.AddCurve(c);
        }
        const QImage bare =
            zan::RenderChartImage(size, [&](zan::CDC& dc, const QRect& r) { unlabelled.DrawChart(dc, r); });
        expectNothingOutside(bare, layout.plot, unlabelled.Curves(), "curves");
    }
}

namespace {
// A cell control that records the cell rectangle it is asked to draw into.
class RecordingCell : public zan::grid::CellControl {
public:
    explicit RecordingCell(std::shared_ptr<zan::grid::CellControl> inner) : inner_(std::move(inner)) {}
    void Draw(zan::CDC& dc, const QRect& rect, int row, int col, const zan::grid::CellStyle& style,
              const QString& value) override {
        rect_ = rect;
        inner_->Draw(dc, rect, row, col, style, value);
    }
    QRect rect_;

private:
    std::shared_ptr<zan::grid::CellControl> inner_;
};
} // namespace

TEST(ChartCellsInAReportGrid, DrawThroughTheGridPrinter) {
    // The legend's print texts, as in a printed report.
    zan::text::SetArchiveFolder(zantest::stage("archivi"));
    thePrintTextTable.Open(QStringLiteral("English"), 0);
    zan::grid::GridParam grid(2, 1);
    auto mollier = std::make_shared<CGXMollierControl>(&grid);
    auto fan = std::make_shared<CGXFanGraphControl>(&grid);
    auto mollierCell = std::make_shared<RecordingCell>(mollier);
    auto fanCell = std::make_shared<RecordingCell>(fan);
    grid.RegisterControl(CGXMollierControl::kControlId, mollierCell);
    grid.RegisterControl(CGXFanGraphControl::kControlId, fanCell);
    grid.SetColWidth(1, 680);
    grid.SetRowHeight(1, 460);
    grid.SetRowHeight(2, 420);
    zan::grid::CellStyle chartStyle;
    chartStyle.control = CGXMollierControl::kControlId;
    grid.SetStyle(1, 1, chartStyle);
    chartStyle.control = CGXFanGraphControl::kControlId;
    grid.SetStyle(2, 1, chartStyle);

    // The report copies the charts into their cells' texts.
    const PuntiDiagramma summer = summerTreatment(designWeather(zantest::demo::kMilano.nome));
    auto points = std::make_shared<const PuntiDiagramma>(summer);
    mollier->SetExternalPoints(points);
    mollier->SetCurrentCell(1, 1);
    mollier->FormatCellValue();
    for (const linea& c : fanCurves())
        fan->AddCurve(c);
    fan->SetCurrentCell(2, 1);
    fan->FormatCellValue();
    fan->RemoveAllCurves();

    zan::grid::GridPrinter printer(grid);
    printer.Paginate();
    const QImage page = printer.RenderPage(0);
    ASSERT_FALSE(page.isNull());
    EXPECT_TRUE(page.save(outDir() + "/report-cells.png"));
    EXPECT_EQ(fan->Curves().size(), fanCurves().size()); // rebuilt from the cell text
    EXPECT_TRUE(fan->m_bLogarithmic) << "a cell's chart has logarithmic axes";

    // Each chart inside its cell, one above the other.
    const QRect top = mollierCell->rect_, bottom = fanCell->rect_;
    ASSERT_FALSE(top.isEmpty());
    ASSERT_FALSE(bottom.isEmpty());
    EXPECT_EQ(top.size(), QSize(680, 460));
    EXPECT_EQ(bottom.size(), QSize(680, 420));
    EXPECT_LE(top.bottom(), bottom.top());
    // The process line of the psychrometric chart where its scale puts it.
    const CGas gas;
    auto state = [&](const pnt& p) {
        return QPointF(mollier->X(p.temperature),
                       mollier->Y(500 * gas.GetHumidityRatio(p.temperature, p.relativeHumidity, kBar)));
    };
    const QPointF from = state(summer[0]), to = state(summer[1]);
    EXPECT_TRUE(top.contains(from.toPoint()) && top.contains(to.toPoint()));
    EXPECT_GT(shareAlong(page, from + (to - from) * 0.1, to - (to - from) * 0.1, isRed), 0.95);
    // The fan chart's curves and operating point where its axes put them.
    const FanLayout layout(*fan, bottom);
    ASSERT_TRUE(layout.axes.valid);
    expectCurvesInPlace(page, layout, fan->Curves());
    // Red only on the process line and the operating point.
    int strayRed = 0;
    const QPointF op = layout.at({kOperatingFlow, kOperatingPressure});
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            if (isRed(page.pixel(x, y)) && segmentDistance(QPointF(x, y), from, to) > 3 &&
                std::hypot(x - op.x(), y - op.y()) > 7)
                ++strayRed;
    EXPECT_EQ(strayRed, 0);
    thePrintTextTable.Close();
    zan::text::SetArchiveFolder(QString());
}

TEST(ChartPng, AFailedWriteKeepsTheOldFile) {
    using namespace zan;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    const ChartPainter blank = [](CDC&, const QRect&) {};
    ASSERT_TRUE(SaveChartPng(path, QSize(4, 4), blank));
    const QByteArray old = zantest::readAll(path);
    // Noise does not compress: the picture is far above the limit.
    const ChartPainter noisy = [](CDC& dc, const QRect& r) {
        unsigned v = 12345;
        for (int y = 0; y < r.height(); ++y)
            for (int x = 0; x < r.width(); ++x) {
                v = v * 1103515245u + 12345u;
                dc.FillSolidRect(QRect(x, y, 1, 1), QColor::fromRgb(v >> 8));
            }
    };
    {
        zantest::ScopedFileSizeLimit limit(4096);
        EXPECT_FALSE(SaveChartPng(path, QSize(200, 200), noisy));
    }
    EXPECT_EQ(zantest::readAll(path), old);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("chart.png")});
}
