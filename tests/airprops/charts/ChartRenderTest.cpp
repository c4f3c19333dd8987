// Renders of both charts with plausible data, kept in the test folder of the
// build for inspection, and checks of what the renders must show.
#include "airprops/charts/ChartRender.h"
#include "airprops/charts/FanGraphControl.h"
#include "airprops/charts/MollierControl.h"
#include "airprops/gas/Gas.h"
#include "foundation/text/Language.h"
#include "platform/db/Database.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/grid/GridPrinter.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QImage>
#include <gtest/gtest.h>

namespace {

QString outDir() {
    const QString dir = QDir::currentPath() + QStringLiteral("/charts");
    QDir().mkpath(dir);
    return dir;
}

// The design weather of a place of the demo catalogue: summer dry bulb with
// its coincident wet bulb, winter dry bulb.
struct DesignWeather {
    double summerDry = 0, summerWet = 0, winterDry = 0;
};
DesignWeather designWeather(const QString& place) {
    DesignWeather w;
    zan::db::Database db;
    EXPECT_TRUE(db.open(zantest::stage("archivi/macchine.mdb"), zan::db::Access::ReadOnly));
    zan::db::Statement st = db.prepare(QStringLiteral("SELECT TDRYS, TWES, TDRYW FROM ASHRAE2017 WHERE NOME = ?"));
    st.bind(1, place);
    EXPECT_TRUE(st.next()) << place.toStdString() << " is not in the demo catalogue";
    if (st.hasRow())
        w = {st.toDouble(1), st.toDouble(2), st.toDouble(3)};
    return w;
}

// Winter: outdoor air at the winter design temperature (80 % assumed, as the
// tables give no winter humidity) heated at constant humidity ratio to 22 °C,
// then steam-humidified to 45 %.
PuntiDiagramma winterTreatment(const DesignWeather& w) {
    const CGas gas;
    const double x = gas.GetHumidityRatio(w.winterDry, 80, 1.013);
    const double rhHeated = gas.GetRelativeHumidity(22, x, 1.013);
    return {{w.winterDry, 80, true, false, "E"}, {22, rhHeated, true, false, ""}, {22, 45, true, false, "S"}};
}

// Summer: outdoor air at the summer design state cooled and dehumidified by
// the coil to 14 °C / 95 %.
PuntiDiagramma summerTreatment(const DesignWeather& w) {
    const CGas gas;
    const double x = gas.GetHumidityRatioFromWetBulb(w.summerWet, w.summerDry, 1.013);
    const double rh = gas.GetRelativeHumidity(w.summerDry, x, 1.013);
    return {{w.summerDry, rh, true, false, "E"}, {14, 95, true, false, "S"}};
}

// A fan at three speeds with its system curve, absorbed power and operating point.
std::vector<linea> fanCurves() {
    std::vector<linea> curves;
    const double speeds[] = {1200, 1500, 1800};
    for (double n : speeds) {
        linea c;
        c.kind = 0;
        c.value = n;
        c.labelPlace = 1;
        c.colour = 0x800000;
        const double k = n / 1800.0;
        for (int i = 0; i <= 20; ++i) {
            const double q = (2000 + 700.0 * i) * k;
            const double p = (1400 - 0.0000055 * (q / k) * (q / k)) * k * k;
            if (p < 500 * k * k)
                break; // the end of the stable range
            c.points.push_back({q, p});
        }
        c.lowestFlow = c.points.front().x;
        c.highestFlow = c.points.back().x;
        curves.push_back(c);
    }
    linea system;
    system.kind = 1;
    system.labelFlag = false;
    system.colour = 0xff0000;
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
    power.colour = 0x008000;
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
    op.colour = 0x0000ff;
    op.points.push_back({10000, 900});
    op.lowestFlow = op.highestFlow = 10000;
    curves.push_back(op);
    return curves;
}

bool isRed(QRgb c) { return qRed(c) > 200 && qGreen(c) < 90 && qBlue(c) < 90; }

int redPixelsNear(const QImage& img, QPoint p, int radius) {
    int n = 0;
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            const QPoint q = p + QPoint(dx, dy);
            if (img.rect().contains(q) && isRed(img.pixel(q)))
                ++n;
        }
    return n;
}

} // namespace

TEST(MollierRender, WinterAndSummerTreatmentsAsPngAndPdf) {
    // The legend's print texts.
    zan::text::SetArchiveFolder(zantest::stage("archivi"));
    thePrintTextTable.Open(QStringLiteral("English"), 0);
    const QSize size(1000, 700);
    const CGas gas;
    struct Case { const char* name; PuntiDiagramma points; };
    // The design weather of Milano from the demo catalogue.
    const DesignWeather milano = designWeather(QStringLiteral("Milano"));
    const Case cases[] = {{"mollier-winter", winterTreatment(milano)}, {"mollier-summer", summerTreatment(milano)}};
    for (const Case& c : cases) {
        CGXMollierControl chart;
        const QString value = CGXMollierControl::FormatPoints(c.points);
        auto draw = [&](zan::CDC& dc, const QRect& r) { chart.Draw(dc, r, 1, 1, {}, value); };
        const QImage image = zan::RenderChartImage(size, draw);
        ASSERT_TRUE(image.save(outDir() + "/" + c.name + ".png"));
        // The process line runs between its end points: red pixels at the
        // middle of each segment.
        for (size_t i = 1; i < c.points.size(); ++i) {
            const pnt& a = c.points[i - 1];
            const pnt& b = c.points[i];
            const double ua = 500 * gas.GetHumidityRatio(a.temperature, a.relativeHumidity, 1.013);
            const double ub = 500 * gas.GetHumidityRatio(b.temperature, b.relativeHumidity, 1.013);
            const QPoint mid((int(chart.X(a.temperature)) + int(chart.X(b.temperature))) / 2,
                             (int(chart.Y(ua)) + int(chart.Y(ub))) / 2);
            EXPECT_GT(redPixelsNear(image, mid, 2), 0) << c.name << " segment " << i;
        }
        QString error;
        EXPECT_TRUE(zan::SaveChartPdf(outDir() + "/" + c.name + ".pdf", size, draw, QPageLayout::Landscape, &error))
            << error.toStdString();
    }
    thePrintTextTable.Close();
    zan::text::SetArchiveFolder(QString());
}

TEST(FanRender, CurvesWithOperatingPointAsPngAndPdf) {
    for (bool logarithmic : {false, true}) {
        CGXFanGraphControl chart;
        chart.m_bLogarithmic = logarithmic;
        for (const linea& c : fanCurves())
            chart.AddCurve(c);
        auto draw = [&](zan::CDC& dc, const QRect& r) { chart.DrawChart(dc, r); };
        const QString name = logarithmic ? "fan-log" : "fan-linear";
        const QImage image = zan::RenderChartImage(QSize(800, 560), draw);
        ASSERT_TRUE(image.save(outDir() + "/" + name + ".png"));
        QString error;
        EXPECT_TRUE(zan::SaveChartPdf(outDir() + "/" + name + ".pdf", QSize(800, 560), draw, QPageLayout::Landscape,
                                      &error));
        EXPECT_EQ(chart.LeaderLines(), 3);
        EXPECT_FALSE(chart.RpmLabelPlace().isNull());
        EXPECT_FALSE(chart.KwLabelPlace().isNull());
    }
}

TEST(ChartCellsInAReportGrid, DrawThroughTheGridPrinter) {
    // The legend's print texts, as in a printed report.
    zan::text::SetArchiveFolder(zantest::stage("archivi"));
    thePrintTextTable.Open(QStringLiteral("English"), 0);
    zan::grid::GridParam grid(2, 1);
    auto mollier = std::make_shared<CGXMollierControl>(&grid);
    auto fan = std::make_shared<CGXFanGraphControl>(&grid);
    grid.RegisterControl(CGXMollierControl::kControlId, mollier);
    grid.RegisterControl(CGXFanGraphControl::kControlId, fan);
    grid.SetColWidth(1, 680);
    grid.SetRowHeight(1, 460);
    grid.SetRowHeight(2, 420);
    zan::grid::CellStyle chartStyle;
    chartStyle.control = CGXMollierControl::kControlId;
    grid.SetStyle(1, 1, chartStyle);
    chartStyle.control = CGXFanGraphControl::kControlId;
    grid.SetStyle(2, 1, chartStyle);

    // The report copies the charts into their cells' texts.
    auto points = std::make_shared<const PuntiDiagramma>(summerTreatment(designWeather(QStringLiteral("Milano"))));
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
    int red = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x)
            red += isRed(page.pixel(x, y)) ? 1 : 0;
    EXPECT_GT(red, 100); // the process line and the system curve
    EXPECT_EQ(fan->Curves().size(), fanCurves().size()); // rebuilt from the cell text
    thePrintTextTable.Close();
    zan::text::SetArchiveFolder(QString());
}
