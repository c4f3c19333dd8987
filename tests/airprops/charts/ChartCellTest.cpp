// Cell texts and drawing rules of the two chart cells.
#include "airprops/charts/ChartRender.h"
#include "airprops/charts/FanGraphControl.h"
#include "airprops/charts/MollierControl.h"
#include "platform/gdi/DeviceContext.h"

#include "tests/support/CommaLocale.h"
#include <QImage>
#include <QLocale>
#include <QPainter>
#include <clocale>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

// A process locale with a decimal comma must not change machine texts.
// The C library's locale (zantest::CommaLocale) and Qt's default locale both
// write decimal commas for the lifetime of the object.
class CommaLocale {
public:
    CommaLocale() { QLocale::setDefault(QLocale(QLocale::Italian)); }
    ~CommaLocale() { QLocale::setDefault(QLocale::c()); }

private:
    zantest::CommaLocale c_;
};

int countColour(const QImage& img, QRgb wanted, int tolerance = 40) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QRgb c = img.pixel(x, y);
            if (std::abs(qRed(c) - qRed(wanted)) < tolerance &&
                std::abs(qGreen(c) - qGreen(wanted)) < tolerance &&
                std::abs(qBlue(c) - qBlue(wanted)) < tolerance)
                ++n;
        }
    return n;
}

QImage drawMollier(const QString& value, QSize size = {800, 560}) {
    CGXMollierControl chart;
    return zan::RenderChartImage(size,
                                 [&](zan::CDC& dc, const QRect& r) { chart.Draw(dc, r, 1, 1, {}, value); });
}

} // namespace

TEST(MollierCell, PointTextIsCLocaleAndReadsBack) {
    CommaLocale comma;
    const PuntiDiagramma points{{-5.256, 80, true, false, "E"}, {22.5, 12.345, false, true, ""}};
    const QString text = CGXMollierControl::FormatPoints(points);
    EXPECT_EQ(text, "2;-5.26;80.00;1;0;E;22.50;12.35;0;1;;");
    PuntiDiagramma back;
    ASSERT_TRUE(CGXMollierControl::ParsePoints(text, back));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_DOUBLE_EQ(back[0].temperature, -5.26);
    EXPECT_TRUE(back[0].series);
    EXPECT_EQ(back[0].label, "E");
    EXPECT_TRUE(back[1].interrompi);
    EXPECT_FALSE(back[1].series);

    // Points the count promises but the text lacks read as zeros.
    ASSERT_TRUE(CGXMollierControl::ParsePoints("3;10.00;50.00;1;0;E;", back));
    ASSERT_EQ(back.size(), 3u);
    EXPECT_EQ(back[2].temperature, 0);
    EXPECT_TRUE(back[2].label.isEmpty());
    EXPECT_FALSE(CGXMollierControl::ParsePoints("", back));
}

TEST(MollierCell, FormatCellValueStoresTheTextAndForgetsTheList) {
    zan::grid::GridParam grid(3, 3);
    CGXMollierControl chart(&grid);
    auto points = std::make_shared<const PuntiDiagramma>(PuntiDiagramma{{20, 50, true, false, "S"}});
    chart.SetExternalPoints(points);
    chart.SetCurrentCell(2, 3);
    EXPECT_EQ(chart.FormatCellValue(), "1;20.00;50.00;1;0;S;");
    EXPECT_EQ(grid.value(2, 3), "1;20.00;50.00;1;0;S;");
    EXPECT_FALSE(chart.HasExternalPoints());
    EXPECT_EQ(chart.FormatCellValue(), "");

    // A list that went away with its owner is not drawn.
    auto gone = std::make_shared<const PuntiDiagramma>(PuntiDiagramma{{20, 50, true, false, "S"}});
    chart.SetExternalPoints(gone);
    gone.reset();
    EXPECT_FALSE(chart.HasExternalPoints());
    EXPECT_EQ(chart.FormatCellValue(), "");
}

TEST(MollierCell, ScaleAndSaturationAtTheDefaultRange) {
    CGXMollierControl chart;
    QImage img = drawMollier("0;");
    (void)img;
    zan::RenderChartImage({800, 560},
                          [&](zan::CDC& dc, const QRect& r) { chart.Draw(dc, r, 1, 1, {}, "0;"); });
    EXPECT_EQ(chart.ScaleU(), 14000); // 28 g/kg
    // The saturation curve leaves the top of the chart near 30.5 °C.
    const QPoint last = chart.LastSaturation().back();
    EXPECT_NEAR(last.x(), chart.X(30.5), chart.X(31) - chart.X(30.5));
    EXPECT_LE(last.y(), chart.Y(14000) + 1);
    EXPECT_NEAR(chart.SaturationX(20), 14.7, 0.1);
    // The enthalpy scale line runs from 2 g/kg at tmin to 28 g/kg at 28 °C.
    EXPECT_NEAR(chart.EnthalpySlope(), (chart.Y(14000) - chart.Y(1000)) / (chart.X(28) - chart.X(-20)), 1e-9);
}

// A printed chart is drawn in logical units on a finer device: the curves
// must keep their course between logical pixels instead of climbing in
// steps of one logical pixel.
TEST(MollierCell, CurvesStaySmoothOnAFinerDevice) {
    const int scale = 6;
    const QSize logical(400, 280);
    QImage img(logical * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    CGXMollierControl chart;
    {
        QPainter painter(&img);
        painter.scale(scale, scale);
        zan::CDC dc(&painter, zan::DcKind::Pdf, 96);
        chart.Draw(dc, QRect(QPoint(0, 0), logical), 1, 1, {}, "0;");
    }
    auto isNavy = [](QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) > 90 && qBlue(c) < 170; };
    // The lower edge of the 10 % curve, column by column, from 25 to 45 °C.
    // Columns near a dry-bulb line (every whole degree) are left out: the
    // line covers the curve there.
    const double perDegree = chart.X(1) - chart.X(0);
    std::vector<int> edge;
    for (int x = int(chart.X(25) * scale); x <= int(chart.X(45) * scale); ++x) {
        const double t = (x / double(scale) - chart.X(0)) / perDegree;
        if (std::fabs(t - std::round(t)) * perDegree < 1.5) {
            edge.push_back(-1);
            continue;
        }
        int lowest = -1;
        for (int y = int(chart.Y(0) * scale) - 2; y > int(chart.Y(14000) * scale); --y)
            if (isNavy(img.pixel(x, y))) {
                lowest = y;
                break;
            }
        ASSERT_GE(lowest, 0) << x;
        edge.push_back(lowest);
    }
    // Steps of a logical pixel (6 device pixels) show as jumps of 3 to 12
    // between neighbouring columns; larger jumps are other lines covering
    // the curve.
    int steps = 0;
    for (size_t i = 1; i < edge.size(); ++i)
        if (edge[i] >= 0 && edge[i - 1] >= 0) {
            const int jump = std::abs(edge[i] - edge[i - 1]);
            steps += jump >= 3 && jump <= 12 ? 1 : 0;
        }
    EXPECT_EQ(steps, 0);
    std::erase(edge, -1);
    ASSERT_GT(edge.size(), 100u);
    EXPECT_GT(edge.front() - edge.back(), 50); // the curve rises across the range
}

TEST(MollierCell, EmptyTextOrTinyCellDrawsNothingNoPointsDrawsTheChart) {
    const int white = 800 * 560;
    EXPECT_EQ(countColour(drawMollier(""), qRgb(255, 255, 255), 1), white);
    EXPECT_EQ(countColour(drawMollier("0;", {1, 1}), qRgb(255, 255, 255), 1), 1);
    const QImage bare = drawMollier("0;");
    EXPECT_GT(countColour(bare, qRgb(0, 0, 128)), 1000);  // humidity curves
    EXPECT_EQ(countColour(bare, qRgb(255, 0, 0), 60), 0); // no process line
}

TEST(MollierCell, SeriesChangeIsNotJoinedAndMixingJoinsItsReturnPoints) {
    // Supply in red, return in blue: the blue point after the red is not joined.
    const QImage split = drawMollier("2;10.00;50.00;1;0;;30.00;50.00;0;0;;");
    EXPECT_EQ(countColour(split, qRgb(255, 0, 0), 60), 0);
    EXPECT_EQ(countColour(split, qRgb(0, 0, 255), 60), 0);
    const QImage joined = drawMollier("2;10.00;50.00;0;0;;30.00;50.00;0;0;;");
    EXPECT_GT(countColour(joined, qRgb(0, 0, 255), 60), 100);

    // E and M in red with two red return points: segments from M to each R,
    // none from E to the second R.
    CGXMollierControl chart;
    const QString text = "4;-5.00;80.00;1;0;E;26.00;50.00;1;0;R;10.00;60.00;1;0;M;24.00;40.00;1;0;R;";
    const QImage img = zan::RenderChartImage(
        {800, 560}, [&](zan::CDC& dc, const QRect& r) { chart.Draw(dc, r, 1, 1, {}, text); });
    const CGas gas;
    auto at = [&](double t, double rh) {
        return QPointF(chart.X(t), chart.Y(500 * gas.GetHumidityRatio(t, rh, 1.013)));
    };
    auto redNear = [&](QPointF p) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx) {
                const QRgb c = img.pixel(int(p.x()) + dx, int(p.y()) + dy);
                if (qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90) return true;
            }
        return false;
    };
    const QPointF m = at(10, 60);
    EXPECT_TRUE(redNear((m + at(26, 50)) / 2));
    EXPECT_TRUE(redNear((m + at(24, 40)) / 2));
    EXPECT_TRUE(redNear((at(-5, 80) + m) / 2));
    EXPECT_FALSE(redNear((at(-5, 80) + at(26, 50)) / 2));
}

TEST(FanCell, TextKeepsTheFormatsInEveryLocaleAndReadsBack) {
    CommaLocale comma;
    zan::grid::GridParam grid(2, 2);
    CGXFanGraphControl chart(&grid);
    linea c;
    c.value = 1450.5;
    c.lowestFlow = 2500.25;
    c.highestFlow = 9000;
    c.kind = 0;
    c.labelPlace = 1;
    c.text = "n";
    c.points = {{2500.25, 800}, {9000, 300.125}};
    chart.AddCurve(c);
    chart.AddCurve(linea{}); // no points: ignored
    chart.SetCurrentCell(1, 2);
    const QString text = chart.FormatCellValue();
    EXPECT_EQ(text, "1;1450.50;2500.250000;9000.00;8388608;0;1;1;1;n;2;2500.25;800.00;9000.00;300.13;;1");
    EXPECT_EQ(grid.value(1, 2), text);

    CGXFanGraphControl window;
    EXPECT_FALSE(window.m_bLogarithmic);
    ASSERT_TRUE(window.ParseCellValue(text));
    EXPECT_TRUE(window.m_bLogarithmic);
    ASSERT_EQ(window.Curves().size(), 1u);
    EXPECT_EQ(window.Curves()[0].colour, 0x800000u);
    EXPECT_EQ(window.Curves()[0].points[1].y, 300.13);
    EXPECT_EQ(window.Curves()[0].text, "n");
    EXPECT_FALSE(window.ParseCellValue("0;;1"));
    EXPECT_FALSE(window.ParseCellValue(""));
}

TEST(FanCell, AxesLabelsAndOperatingPoint) {
    CGXFanGraphControl chart;
    chart.m_bLogarithmic = true;
    linea low;
    low.value = 50;
    low.kind = 1;
    low.points = {{2000, 40}, {8000, 60}};
    low.lowestFlow = 2000;
    low.highestFlow = 8000;
    chart.AddCurve(low);
    // In logarithmic mode the value axis starts at 100, whatever the values.
    EXPECT_DOUBLE_EQ(chart.ComputeAxes().vlo, std::log(100.0));
    chart.m_bLogarithmic = false;
    const auto ax = chart.ComputeAxes();
    EXPECT_EQ(ax.flo, 1800);
    EXPECT_EQ(ax.fhi, 8200);
    EXPECT_EQ(ax.vhi, 200);

    // Two kind-0 curves labelled at their ends get leader lines and "[RPM]";
    // labels closer than 15 px and 30 px to the last one are left out.
    CGXFanGraphControl fan;
    for (double n : {1400.0, 1410.0, 1800.0}) {
        linea c;
        c.kind = 0;
        c.value = n;
        c.labelPlace = 1;
        const double k = n / 1800;
        c.points = {{3000 * k, 1000 * k * k}, {9000 * k, 500 * k * k}};
        c.lowestFlow = c.points.front().x;
        c.highestFlow = c.points.back().x;
        fan.AddCurve(c);
    }
    linea op;
    op.colour = 0x00ff00;
    op.labelFlag = false;
    op.points = {{6000, 700}};
    op.lowestFlow = op.highestFlow = 6000;
    fan.AddCurve(op);
    const QImage img =
        zan::RenderChartImage({800, 560}, [&](zan::CDC& dc, const QRect& r) { fan.DrawChart(dc, r); });
    EXPECT_EQ(fan.WrittenLabels(), QStringList({"1400", "1800"}));
    EXPECT_EQ(fan.LeaderLines(), 2);
    EXPECT_FALSE(fan.RpmLabelPlace().isNull());
    EXPECT_GT(countColour(img, qRgb(0, 255, 0), 30), 60); // the filled disc of the operating point

    // Too small an area draws nothing.
    const QImage tiny =
        zan::RenderChartImage({100, 60}, [&](zan::CDC& dc, const QRect& r) { fan.DrawChart(dc, r); });
    EXPECT_EQ(countColour(tiny, qRgb(255, 255, 255), 1), 100 * 60);
}

// The role decides how the chart is drawn: a report cell's chart has
// logarithmic axes and room for the speed labels right of the frame, a
// window's chart linear axes and a narrow right margin.
TEST(FanCell, TheRoleSetsTheAxesAndTheRoomRightOfTheFrame) {
    zan::grid::GridParam grid(1, 1);
    struct Role {
        const char* name;
        zan::grid::GridParam* grid;
        bool logarithmic;
        int roomRight; // pixels between the frame and the area's right side
    };
    const Role roles[] = {{"report cell", &grid, true, 30}, {"window", nullptr, false, 10}};
    const QSize size(800, 560);
    for (const Role& role : roles) {
        SCOPED_TRACE(role.name);
        CGXFanGraphControl chart(role.grid);
        linea c;
        c.kind = 1;
        c.labelFlag = false;
        c.points = {{2000, 300}, {9000, 1400}};
        c.lowestFlow = 2000;
        c.highestFlow = 9000;
        chart.AddCurve(c);
        const QImage img =
            zan::RenderChartImage(size, [&](zan::CDC& dc, const QRect& r) { chart.DrawChart(dc, r); });
        auto dark = [&](int x, int y) {
            const QRgb p = img.pixel(x, y);
            return qRed(p) + qGreen(p) + qBlue(p) < 3 * 170;
        };
        // The frame's right side: the first dark column from the right at mid-height.
        int frame = size.width() - 1;
        while (frame > 0 && !dark(frame, size.height() / 2) && !dark(frame - 1, size.height() / 2))
            --frame;
        EXPECT_NEAR(frame, size.width() - role.roomRight, 1);
        // Logarithmic axes put a grid line at 200 Pa where a logarithmic
        // scale from 100 Pa to the top value has it; its tick reaches left of
        // the frame.
        chart.m_bLogarithmic = true;
        const auto ax = chart.ComputeAxes();
        const double bottom = size.height() - chart.m_nBottomMargin;
        const double height = bottom - chart.m_nTopMargin;
        const int y200 = int(std::lround(bottom - (std::log(200.0) - ax.vlo) / (ax.vhi - ax.vlo) * height));
        const QRgb tick = img.pixel(chart.m_nLeftMargin - 3, y200);
        EXPECT_EQ(qRed(tick) < 235, role.logarithmic) << "the tick of 200 Pa";
    }
}
