// The drawing server: adding 10,000 primitives to a drawing, each on its
// layer with a property as the drawing code sets them (target below 50 ms),
// and saving a drawing of 20,000 entities as DXF (target below 300 ms).
#include "bench/support/BenchMain.h"
#include "platform/cad/CadServer.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

// Lines, rectangles, circles and texts in turn, over four layers.
void Primitive(CadDoc& d, CadLayer* const layers[4], int i) {
    CadLayer* l = layers[i % 4];
    const double x = (i % 100) * 50.0, y = (i / 100) * 50.0;
    CadGraphic* g = nullptr;
    switch (i % 4) {
    case 0:
        g = l->AddLine({x, y}, {x + 40, y});
        break;
    case 1:
        g = l->AddRectangle({x, y}, {x + 40, y + 30});
        break;
    case 2:
        g = l->AddCircle({x + 20, y + 20}, {x + 30, y + 20});
        break;
    default:
        g = l->AddText(QStringLiteral("T%1").arg(i), {x, y}, 10);
        break;
    }
    g->SetProperty(QStringLiteral("IDSECTION"), std::int32_t(i % 12 + 1));
}

void Riempi(CadDoc& d, int n) {
    CadLayer* layers[4] = {d.Layers().Add(QStringLiteral("PROFILI")), d.Layers().Add(QStringLiteral("quote")),
                           d.Layers().Add(QStringLiteral("SEZIONI")),
                           d.Layers().Add(QStringLiteral("TESTI"))};
    for (int i = 0; i < n; ++i)
        Primitive(d, layers, i);
}

void BM_Aggiungi10000Primitive(benchmark::State& state) {
    for (auto _ : state) {
        CadDoc d;
        Riempi(d, 10000);
        benchmark::DoNotOptimize(d.Graphics().Count());
    }
}
BENCHMARK(BM_Aggiungi10000Primitive)->Unit(benchmark::kMillisecond);

void BM_SalvaDxf20000Entita(benchmark::State& state) {
    QTemporaryDir dir;
    CadDoc d;
    Riempi(d, 20000);
    const QString path = dir.filePath(QStringLiteral("grande.dxf"));
    for (auto _ : state) {
        const auto r = d.SaveAs(path);
        if (!r) state.SkipWithError(r.error().toStdString().c_str());
    }
}
BENCHMARK(BM_SalvaDxf20000Entita)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QCoreApplication>(argc, argv);
}
