// The humidifier calculations on their own section (no unit): the
// adiabatic outlet from the increase (two bisections on the inlet's
// enthalpy, CalcUmidificazione, run before every pack and nozzle price and
// by the atomiser) and the steam outlet (CalcUmidificazioneIsoterma).
#include "sections/humidifiers/UmidifVapore.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zan;

void BM_CalcUmidificazione(benchmark::State& state) {
    CUmidifVapore s;
    s.TempIngresso = 30;
    s.UmRelIngresso = 10;
    s.DeltaX = 5;
    s.FattoreSicurezza = 10;
    for (auto _ : state) {
        const bool ok = s.CalcUmidificazione(true);
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(s.TempUscita);
    }
}
BENCHMARK(BM_CalcUmidificazione);

void BM_CalcUmidificazioneIsoterma(benchmark::State& state) {
    CUmidifVapore s;
    s.TempIngresso = 22;
    s.UmRelIngresso = 30;
    s.DeltaX = 4;
    for (auto _ : state) {
        const bool ok = s.CalcUmidificazioneIsoterma();
        benchmark::DoNotOptimize(ok);
        benchmark::DoNotOptimize(s.UmRelUscita);
    }
}
BENCHMARK(BM_CalcUmidificazioneIsoterma);

} // namespace
BENCHMARK_MAIN();
