// A housed demo fan with its belt drive in a demo unit: its price items
// built with their queries (the fan price list, every article code), and
// the sound of both sides with their corrections.
#include "bench/support/BenchDatabases.h"
#include "bench/support/BenchPaths.h"
#include "components/coilcalc/CalcDllComponent.h"
#include "offer/DemoUnit.h"
#include "offer/Offer.h"
#include "offer/Prezzi.h"
#include "sections/fans/VentFixture.h"
#include "sections/fans/VentMandata.h"
#include "sections/framework/SectionCatalogue.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

struct Banco {
    zanbench::DemoCatalogue demo;
    COffer offerta;
    CVentMandata* fan = nullptr;
    QString motivo;

    explicit Banco(int n) {
        SetLineaProdotto(1);
        if (!demo.ok) {
            motivo = QStringLiteral("the demo catalogue cannot be built");
            return;
        }
        CPrezzi::SetDatabases(demo.prezzi, demo.macchine);
        offerta.TestMode = true;
        // The coils of the demo unit are calculated by the staged coil component.
        QString perche;
        if (auto coil = coilcalc::CCalcDllComponent::Carica(zanbench::stage(QString()), perche))
            coilcalc::SetCoilComponent(std::move(coil));
        if (!BuildDemoUnit(offerta, VentiDemo()[size_t(n)].taglia, 7, &motivo)) return;
        for (int j = 0; j < offerta.GetNumSezioni() && !fan; ++j)
            fan = dynamic_cast<CVentMandata*>(offerta.GetSezione(j));
        if (fan && !ApplicaVentDemo(*fan, n, &motivo)) fan = nullptr;
        if (!fan && motivo.isEmpty()) motivo = QStringLiteral("the demo unit has no fan section");
        offerta.ComponentiStruttura[4].Codice = QStringLiteral("5-1-1-1");
    }
    ~Banco() { CPrezzi::SetDatabases(std::nullopt, std::nullopt); }
};

void BM_PrezziVentilatore(benchmark::State& state) {
    Banco b(int(state.range(0)));
    if (!b.fan) {
        state.SkipWithError(qPrintable(b.motivo));
        return;
    }
    for (auto _ : state) {
        b.fan->BuildPrezzi();
        benchmark::DoNotOptimize(b.fan->Prezzi.data());
    }
}
// 0: a housed fan with its belt drive; 2: a plug fan.
BENCHMARK(BM_PrezziVentilatore)->Arg(0)->Arg(2)->Unit(benchmark::kMicrosecond);

void BM_RumoreVentilatore(benchmark::State& state) {
    Banco b(0);
    if (!b.fan) {
        state.SkipWithError(qPrintable(b.motivo));
        return;
    }
    for (auto _ : state) {
        b.fan->LoadAttenuazione(0, 0);
        b.fan->LoadAttenuazione(1, 0);
        benchmark::DoNotOptimize(b.fan->spettroVentilatore.data());
    }
}
BENCHMARK(BM_RumoreVentilatore)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
