// One propagation of a moved omega around a transport module of the
// twelve-section demo unit, its modules prepared as the production drawing
// prepares them (target below 1 ms). The first side-wall post whose move
// reaches another wall is moved by 50 mm and back again in turn, the caller
// moving the post itself as the form does. Building the unit is not timed.
#include "bench/support/BenchDemoUnit.h"
#include "bench/support/BenchMain.h"
#include "bench/support/BenchPaths.h"
#include "offer/Offer.h"
#include "platform/ui/Notifier.h"
#include "production/ModuleDrawingRecords.h"
#include "production/OmegaAdiacenti.h"
#include "sections/framework/BaseSect.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

using namespace zan;

namespace {

void BM_SpostaOmegaAdiacenti(benchmark::State& state) {
    QString why;
    auto o = zanbench::UnitaDodiciSezioniModuli(&why);
    if (!o) return state.SkipWithError(qPrintable(QStringLiteral("demo unit not built: ") + why));
    ScopedRecordingNotifier silenzio;
    int modulo = -1, indice = -1;
    double d = 50;
    for (int m = 0; m < int(o->Moduli.size()) && modulo < 0; ++m) {
        auto& lista = o->Moduli[size_t(m)].Pareti[1].Omega;
        for (int k = 0; k < lista.GetSize() && modulo < 0; ++k) {
            if (lista[k].ORIZZONTALE) continue;
            if (!SpostaOmegaAdiacenti(*o, m, 1, k, d, 0, true).spostati.empty()) {
                modulo = m, indice = k;
                lista[k].POSXOMEGA += d;
                d = -d;
            }
        }
    }
    if (modulo < 0) return state.SkipWithError("no side-wall post meets another wall");
    infoOmega& post = o->Moduli[size_t(modulo)].Pareti[1].Omega[indice];
    size_t spostati = 0;
    for (auto _ : state) {
        spostati = SpostaOmegaAdiacenti(*o, modulo, 1, indice, d, 0, true).spostati.size();
        post.POSXOMEGA += d;
        d = -d;
    }
    state.counters["moved"] = double(spostati);
}
BENCHMARK(BM_SpostaOmegaAdiacenti)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return zanbench::EseguiBenchmark<QGuiApplication>(argc, argv);
}
