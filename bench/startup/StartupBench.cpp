// Start-up to the ready state (everything before the frame step), warm: the
// brand configuration, the profile, the folders, the databases, the version
// check, the start-up tables and the UI settings, on a copy of the staged
// program folder with private configuration, data and home folders.
#include "app/ZanApp.h"
#include "app/views/StartupDialogs.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "platform/ui/Notifier.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace zan;

namespace {

void BM_StartupToReady(benchmark::State& state) {
    zanbench::StagedProgram program;
    if (!program.ok()) {
        state.SkipWithError("the staged program folder is not built");
        return;
    }
    ScopedRecordingNotifier rec;
    for (auto _ : state) {
        CZanStartup app(program.folder(), {});
        InstallStartupDialogs(app);
        app.m_strProgramFile = zanbench::stage(QStringLiteral("zan"));
        // The coil calculation library of the staged program, beside its own files.
        app.m_components.bindCoilComponent = [](const QString&, QString& reason) {
            return BindCoilComponent(zanbench::stage(QString()), reason);
        };
        if (!app.InitInstance()) {
            state.SkipWithError(qPrintable(app.m_strLastError));
            break;
        }
        state.PauseTiming();
        app.ExitInstance();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartupToReady)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QApplication>(argc, argv);
}
