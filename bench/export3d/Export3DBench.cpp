// The 3D export of the twelve-section demo unit, its modules prepared as the
// production drawing prepares them, from the staged template library into a
// fresh project folder (target in Release: below 10 s), and a second export
// of the same unit into the same folder, which reuses the parts of the
// first (below 3 s), in the same process (whose engine has built the parts
// already) and as a fresh process would make it. Building the unit is not
// timed.
#include "bench/support/BenchDemoUnit.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "cad3d/Integrator.h"
#include "offer/Offer.h"
#include "platform/cad3d/Model.h"
#include "platform/ui/Notifier.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

// One export of the unit into the folder; the report of the build.
cad3d::BuildReport Esporta(COffer& o, const QString& progetto) {
    cad3d::C3DInventor e;
    e.Connect(nullptr);
    e.SetLibraryPath(zanbench::stage(QStringLiteral("3d/library")) + QLatin1Char('/'));
    e.SetProjectPath(progetto);
    e.BuildUnit(&o);
    return e.Report();
}

void Contatori(benchmark::State& state, const cad3d::BuildReport& r, const COffer& o) {
    state.counters["parts"] = double(r.parts);
    state.counters["assemblies"] = double(r.assemblies);
    state.counters["modules"] = double(o.Moduli.size());
    state.counters["code"] = double(r.code);
}

void BM_PrimaEsportazione(benchmark::State& state) {
    QString why;
    auto o = zanbench::UnitaDodiciSezioniModuli(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    cad3d::BuildReport r;
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir dir;
        const QString progetto = QDir(dir.path()).filePath(QStringLiteral("INVENTOR"));
        solid::detail::ClearShapeCache();
        state.ResumeTiming();
        r = Esporta(*o, progetto);
    }
    Contatori(state, r, *o);
}
BENCHMARK(BM_PrimaEsportazione)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SecondaEsportazione(benchmark::State& state) {
    QString why;
    auto o = zanbench::UnitaDodiciSezioniModuli(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    QTemporaryDir dir;
    const QString progetto = QDir(dir.path()).filePath(QStringLiteral("INVENTOR"));
    Esporta(*o, progetto);
    cad3d::BuildReport r;
    for (auto _ : state)
        r = Esporta(*o, progetto);
    Contatori(state, r, *o);
}
BENCHMARK(BM_SecondaEsportazione)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SecondaEsportazioneNuovoProcesso(benchmark::State& state) {
    QString why;
    auto o = zanbench::UnitaDodiciSezioniModuli(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    QTemporaryDir dir;
    const QString progetto = QDir(dir.path()).filePath(QStringLiteral("INVENTOR"));
    Esporta(*o, progetto);
    cad3d::BuildReport r;
    for (auto _ : state) {
        state.PauseTiming();
        solid::detail::ClearShapeCache();
        state.ResumeTiming();
        r = Esporta(*o, progetto);
    }
    Contatori(state, r, *o);
}
BENCHMARK(BM_SecondaEsportazioneNuovoProcesso)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
