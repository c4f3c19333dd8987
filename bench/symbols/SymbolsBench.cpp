// Section symbols and data sheets: the symbols of a 12-section demo unit
// drawn into a 1600 x 400 image, and a data sheet of 100 token rows filled
// by a section, on the demo catalogue built from data/db/ in a temporary
// folder and the staged pictures and texts.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "foundation/grid/CoreGrid.h"
#include "foundation/text/Language.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "platform/db/Database.h"
#include "platform/gdi/DeviceContext.h"
#include "sections/framework/BaseSect.h"
#include "sections/framework/SectionCatalogue.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

struct World {
    zanbench::DemoCatalogue catalogo;
    zanbench::StagedCoilComponent batterie;
    bool ok = false;

    World() {
        ok = catalogo.ok;
        theCartellaDisegni() = zanbench::stage(QStringLiteral("disegni")) + QLatin1Char('/');
        text::SetArchiveFolder(zanbench::stage(QStringLiteral("archivi")));
        ok = ok && thePrintTextTable.Open(QStringLiteral("English"), 0);
    }
};

World& world() {
    static World w;
    return w;
}

void BM_DrawSymbols12Sections(benchmark::State& state) {
    COffer offer;
    offer.TestMode = true;
    QString why;
    if (!world().ok || !BuildDemoUnit(offer, 2, 12, &why)) {
        state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
        return;
    }
    QImage img(1600, 400, QImage::Format_RGB32);
    for (auto _ : state) {
        img.fill(Qt::white);
        CImageDC dc(&img);
        const QRect r = DisegnaSimboliUnita(offer, &dc, 40, 150, 250, true);
        benchmark::DoNotOptimize(r);
    }
    // The symbols were drawn: their frames and contents ink the row band.
    int inked = 0;
    for (int y = 150; y < 250; ++y)
        for (int x = 0; x < img.width(); ++x)
            inked += img.pixel(x, y) != qRgb(255, 255, 255);
    if (inked < 2000) state.SkipWithError("no symbols drawn");
}
BENCHMARK(BM_DrawSymbols12Sections)->Unit(benchmark::kMillisecond);

// 100 rows: a label and a value token each (half of the values vanish with
// their rows), and a title row.
void BM_FillDataSheet100Rows(benchmark::State& state) {
    if (!world().ok) {
        state.SkipWithError("texts not opened");
        return;
    }
    CBaseSectGrid section(SezFiltroCella);
    section.Posizione = 3;
    const int labels[] = {70000, 70010, 70020, 70050, 70060, 70730};
    for (auto _ : state) {
        state.PauseTiming();
        CCoreGrid sheet;
        sheet.SetParam(std::make_unique<grid::GridParam>(100, 40));
        sheet.SetValueRange(1, 1, QStringLiteral("/t0"));
        for (int r = 2; r <= 100; ++r) {
            sheet.SetValueRange(r, 1, QStringLiteral("/n/d%1").arg(labels[r % 6]));
            sheet.SetValueRange(r, 21, r % 2 ? QStringLiteral("/n/d0") : QStringLiteral("/n/v%1").arg(r));
        }
        state.ResumeTiming();
        section.FillGriglia(&sheet);
        benchmark::DoNotOptimize(sheet.GetRowCount());
    }
}
BENCHMARK(BM_FillDataSheet100Rows)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
