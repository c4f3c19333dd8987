// libcalcdll through its calls, loaded by path as the program loads it: one
// rating (rows, circuits and water flow given), a selection that chooses the
// rows for a capacity and the circuits under a maximum drop, a steam coil, an
// evaporator and the price entry.
#include "bench/support/BenchPaths.h"
#include "components/calcdll/CalcDll.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <string>
#include <vector>

namespace {

struct Api {
    int (*calcola)(const double*, CalcDllValore*, unsigned char*) = nullptr;
    int (*percorso)(const char*) = nullptr;
    double (*prezzo)(const double*, CalcDllValore*, unsigned char*) = nullptr;
    void (*libera)(char*) = nullptr;
};

const Api& Libreria() {
    static const Api api = [] {
        Api a;
        void* h = dlopen(zanbench::stage("libcalcdll.so").toStdString().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) std::abort();
        a.calcola = reinterpret_cast<decltype(a.calcola)>(dlsym(h, "calcdll_2"));
        a.percorso = reinterpret_cast<decltype(a.percorso)>(dlsym(h, "SetPricePath"));
        a.prezzo = reinterpret_cast<decltype(a.prezzo)>(dlsym(h, "GetPriceDBMCoilExt"));
        a.libera = reinterpret_cast<decltype(a.libera)>(dlsym(h, "calcdll_libera_testo"));
        return a;
    }();
    return api;
}

std::vector<double> Richiesta(const std::map<int, double>& valori) {
    std::vector<double> q(100, 0.0);
    for (const auto& [i, v] : valori)
        q[size_t(i)] = v;
    return q;
}

void Chiama(benchmark::State& state, const std::vector<double>& q) {
    std::vector<CalcDllValore> v(100);
    unsigned char errore[12] = {};
    for (auto _ : state) {
        for (CalcDllValore& x : v)
            x = {}, x.tag = 10, x.codice = std::int32_t(0x80020004u);
        if (Libreria().calcola(q.data(), v.data(), errore) != 1) state.SkipWithError("the call failed");
        for (CalcDllValore& x : v)
            if (x.tag == 8) Libreria().libera(x.testo);
        benchmark::DoNotOptimize(v.data());
    }
}

const std::map<int, double> kRaffreddamento = {{0, 94},    {1, 30}, {2, 50}, {5, 9000}, {16, 2.5}, {18, 1000},
                                               {19, 1000}, {26, 7}, {45, 1}, {50, 11},  {59, 1},   {60, 1}};

void BM_Rating(benchmark::State& state) {
    auto q = kRaffreddamento;
    q[14] = 4, q[17] = 10, q[29] = 10000;
    Chiama(state, Richiesta(q));
}
BENCHMARK(BM_Rating)->Unit(benchmark::kMicrosecond);

void BM_RowsAndCircuits(benchmark::State& state) {
    auto q = kRaffreddamento;
    q[21] = 60, q[27] = 12, q[32] = 50;
    Chiama(state, Richiesta(q));
}
BENCHMARK(BM_RowsAndCircuits)->Unit(benchmark::kMicrosecond);

void BM_RowsAndCircuitsFine(benchmark::State& state) {
    auto q = kRaffreddamento;
    q[21] = 60, q[27] = 12, q[32] = 50, q[77] = 2;
    Chiama(state, Richiesta(q));
}
BENCHMARK(BM_RowsAndCircuitsFine)->Unit(benchmark::kMicrosecond);

void BM_Steam(benchmark::State& state) {
    Chiama(state, Richiesta({{0, 94},
                             {1, -5},
                             {2, 80},
                             {5, 9000},
                             {14, 2},
                             {16, 2.5},
                             {18, 1000},
                             {19, 1000},
                             {53, 6},
                             {45, 9},
                             {64, 4},
                             {50, 11},
                             {59, 3},
                             {60, 1}}));
}
BENCHMARK(BM_Steam)->Unit(benchmark::kMicrosecond);

void BM_Evaporator(benchmark::State& state) {
    Chiama(state, Richiesta({{0, 2},
                             {1, 30},
                             {2, 50},
                             {5, 9000},
                             {14, 4},
                             {16, 2.5},
                             {18, 1000},
                             {19, 990},
                             {45, 16},
                             {54, 45},
                             {56, 7},
                             {57, 2},
                             {58, 5},
                             {50, 11},
                             {59, 2},
                             {60, 1}}));
}
BENCHMARK(BM_Evaporator)->Unit(benchmark::kMicrosecond);

void BM_Price(benchmark::State& state) {
    const std::string cartella = zanbench::stage("DBM DLL PREZZI").toStdString();
    std::vector<double> q(100, 0.0);
    q[0] = 94, q[1] = 1, q[2] = 0.12, q[4] = 0.4, q[5] = 11, q[6] = q[8] = q[10] = q[12] = 6, q[7] = 1,
    q[9] = 6;
    q[11] = q[13] = q[14] = q[15] = 1, q[16] = 1000, q[17] = 1000, q[18] = 2.5, q[19] = 9, q[20] = 4,
    q[21] = 180;
    q[22] = 1.0001, q[23] = 1, q[90] = 1;
    std::vector<CalcDllValore> v(100);
    std::vector<unsigned char> lavoro(1200);
    for (auto _ : state) {
        Libreria().percorso(cartella.c_str());
        if (!(Libreria().prezzo(q.data(), v.data(), lavoro.data()) > 0)) state.SkipWithError("no price");
    }
}
BENCHMARK(BM_Price)->Unit(benchmark::kMicrosecond);

} // namespace
BENCHMARK_MAIN();
