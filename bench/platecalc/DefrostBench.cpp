// DefrostBP as a client calls it, through the virtual table of an object made
// by the loaded library's class factory: a flat-plate pack (family A) and a
// series-3 pack of size 9 (family C), both in winter with frost, so that the
// by-pass search runs its trials.
#include "PiastreObject.h"

#include <benchmark/benchmark.h>

using namespace ostrel;

namespace {

void RunDefrost(benchmark::State& state, SHORT series, SHORT model, SHORT pitch) {
    IPiastre* p = NewPiastreObject();
    if (p == nullptr) {
        state.SkipWithError("no Piastre object");
        return;
    }
    p->put_SerieScelta(series);
    p->put_ModelloScelto(model);
    p->put_CodiceDelPassoScelto(pitch);
    p->put_ModoCalcolo(1);
    p->put_GruppoCommerciale(1);
    p->put_PressioneAtmosferica(1013.25);
    p->put_TempInAriaRinnovo(-25.0);
    p->put_UmidRelRinnovoIN(80.0);
    p->put_TempInAriaEspulsa(22.0);
    p->put_UmidRelEspulsaIn(60.0);
    double qbp = 0.0;
    for (auto _ : state) {
        p->DefrostBP(500.0, 1500.0, 1500.0, &qbp);
        benchmark::DoNotOptimize(qbp);
    }
    state.counters["Qbp"] = qbp;
    p->Release();
}

void BM_DefrostBPFamilyA(benchmark::State& state) {
    RunDefrost(state, 1, 5, 3);
}
BENCHMARK(BM_DefrostBPFamilyA);

void BM_DefrostBPFamilyC(benchmark::State& state) {
    RunDefrost(state, 3, 9, 1);
}
BENCHMARK(BM_DefrostBPFamilyC);

} // namespace
