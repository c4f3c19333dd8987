// libcalcdll through its calls, loaded by path as the program loads it: one
// rating (rows, circuits and water flow given), a selection that chooses the
// rows for a capacity and the circuits under a maximum drop, a steam coil, an
// evaporator, the price entry and the run-around pair (calls 6, 7 and 11).
#include "bench/support/BenchPaths.h"
#include "components/calcdll/CalcDll.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <dlfcn.h>
#include <map>
#include <string>
#include <vector>

namespace {

// Entry points of the library as plain function pointers. The signatures here must match the
// library's by hand: dlsym returns an untyped address, so the compiler cannot notice a difference.
struct Api {
    int (*calcola)(const double*, CalcDllValore*, unsigned char*) = nullptr;
    int (*coppia)(const double*) = nullptr;
    int (*risultatiCoppia)(double*, CalcDllValore*) = nullptr;
    int (*estateCoppia)(double*, CalcDllValore*) = nullptr;
    int (*percorso)(const char*) = nullptr;
    double (*prezzo)(const double*, CalcDllValore*, unsigned char*) = nullptr;
    void (*libera)(char*) = nullptr;
};

// The first caller loads the library; later calls return the same table, because a local static is
// initialised once. The handle is not closed, which keeps the pointers valid until the process
// ends. A library that cannot be loaded aborts the whole run, as no benchmark here could do its
// work without it.
const Api& Libreria() {
    static const Api api = [] {
        Api a;
        void* h = dlopen(zanbench::stage("libcalcdll.so").toStdString().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!h) std::abort();
        a.calcola = reinterpret_cast<decltype(a.calcola)>(dlsym(h, "calcdll_2"));
        a.coppia = reinterpret_cast<decltype(a.coppia)>(dlsym(h, "calcdll_6"));
        a.risultatiCoppia = reinterpret_cast<decltype(a.risultatiCoppia)>(dlsym(h, "calcdll_7"));
        a.estateCoppia = reinterpret_cast<decltype(a.estateCoppia)>(dlsym(h, "calcdll_11"));
        a.percorso = reinterpret_cast<decltype(a.percorso)>(dlsym(h, "SetPricePath"));
        a.prezzo = reinterpret_cast<decltype(a.prezzo)>(dlsym(h, "GetPriceDBMCoilExt"));
        a.libera = reinterpret_cast<decltype(a.libera)>(dlsym(h, "calcdll_libera_testo"));
        return a;
    }();
    return api;
}

// Turns a sparse list of slot and value into the flat array the call takes. Slots not listed stay
// 0: {{16, 2.5}} gives 100 numbers with only q[16] set. Keys must lie in 0 to 99, since the index
// is not checked.
std::vector<double> Richiesta(const std::map<int, double>& valori) {
    std::vector<double> q(100, 0.0);
    for (const auto& [i, v] : valori)
        q[size_t(i)] = v;
    return q;
}

// Timed loop shared by the single-coil benchmarks. Resetting the slots and freeing the texts
// happen inside the loop, so they count towards the measured time.
void Chiama(benchmark::State& state, const std::vector<double>& q) {
    std::vector<CalcDllValore> v(100);
    unsigned char errore[12] = {};
    for (auto _ : state) {
        // Resets every slot before each call. Without this, a slot the call leaves alone could
        // still hold tag 8 and a text freed in the previous round, which would then be freed
        // twice.
        for (CalcDllValore& x : v)
            x = {}, x.tag = 10, x.codice = std::int32_t(0x80020004u);
        if (Libreria().calcola(q.data(), v.data(), errore) != 1) state.SkipWithError("the call failed");
        // Tag 8 marks a slot whose text came from the library, so the library's own function
        // releases it; otherwise memory would grow with each iteration.
        for (CalcDllValore& x : v)
            if (x.tag == 8) Libreria().libera(x.testo);
        benchmark::DoNotOptimize(v.data());
    }
}

// Common request of the three benchmarks below that start from it. Each takes a copy and adds its
// own slots, so this map stays unchanged.
const std::map<int, double> kRaffreddamento = {{0, 94},    {1, 30}, {2, 50}, {5, 9000}, {16, 2.5}, {18, 1000},
                                               {19, 1000}, {26, 7}, {45, 1}, {50, 11},  {59, 1},   {60, 1}};

void BM_Rating(benchmark::State& state) {
    auto q = kRaffreddamento;
    // Sets slots 14, 17 and 29, which the two selection benchmarks leave at 0.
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
    // Same request as BM_RowsAndCircuits except for slot 77, so the difference between the two
    // times is the cost of that setting.
    q[21] = 60, q[27] = 12, q[32] = 50, q[77] = 2;
    Chiama(state, Richiesta(q));
}
BENCHMARK(BM_RowsAndCircuitsFine)->Unit(benchmark::kMicrosecond);

// Written out in full instead of starting from kRaffreddamento, so slot 26, set there, stays 0
// here. The order of the entries does not matter, but a slot listed twice would keep its first
// value.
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
    // The price entry numbers its slots differently from the rating call: the 2.5 that goes into
    // slot 16 there stands in slot 18 here. Requests cannot be shared between the two.
    q[0] = 94, q[1] = 1, q[2] = 0.12, q[4] = 0.4, q[5] = 11, q[6] = q[8] = q[10] = q[12] = 6, q[7] = 1,
    q[9] = 6;
    q[11] = q[13] = q[14] = q[15] = 1, q[16] = 1000, q[17] = 1000, q[18] = 2.5, q[19] = 9, q[20] = 4,
    q[21] = 180;
    q[22] = 1.0001, q[23] = 1, q[90] = 1;
    std::vector<CalcDllValore> v(100);
    std::vector<unsigned char> lavoro(1200);
    for (auto _ : state) {
        // Set again in every iteration, so the time covers both the path and the price call. The
        // string is declared outside the loop, which keeps the pointer valid throughout.
        Libreria().percorso(cartella.c_str());
        // Written as a negated comparison so that a NaN result counts as a failure too.
        if (!(Libreria().prezzo(q.data(), v.data(), lavoro.data()) > 0)) state.SkipWithError("no price");
    }
}
BENCHMARK(BM_Price)->Unit(benchmark::kMicrosecond);

// The section's default pair: two 8-row P40 coils of 1000 x 1000 mm at 2.5
// m/s, 25 % glycol, outdoor -5 C 80 %, exhaust 20 C 50 %, loop flow chosen,
// circuits under 80 kPa, the finest calculation kind.
std::vector<double> RichiestaCoppia(const std::map<int, double>& cambi) {
    std::map<int, double> r = {{3, 1},       {5, 1},   {77, 1},   {6, 25},    {7, 1},     {8, 80},
                               {51, 1.0001}, {53, 2},  {9, 9000}, {10, -5},   {11, 80},   {12, 1000},
                               {13, 1000},   {14, 8},  {16, 2.5}, {29, 94},   {30, 1},    {35, 11},
                               {19, 9000},   {20, 20}, {21, 50},  {22, 1000}, {23, 1000}, {24, 8},
                               {26, 2.5},    {39, 94}, {40, 1},   {45, 11}};
    // A change replaces a default or adds a slot: {14, 4} turns the 8 in slot 14 into 4, while
    // {61, 50} fills a slot that was 0. The array built below has 80 places, not 100, so keys must
    // stay under 80.
    for (const auto& [i, v] : cambi)
        r[i] = v;
    std::vector<double> q(80, 0.0);
    for (const auto& [i, v] : r)
        q[size_t(i)] = v;
    return q;
}

// Call 6 takes the request; calls 7 and 11 receive only a zero and the output slots, so they
// depend on call 6 having run just before. The order within an iteration must stay as it is.
void ChiamaCoppia(benchmark::State& state, const std::vector<double>& q, bool estate) {
    std::vector<CalcDllValore> v(200), e(200);
    for (auto _ : state) {
        for (std::vector<CalcDllValore>* b : {&v, &e})
            for (CalcDllValore& x : *b)
                x = {}, x.tag = 10, x.codice = std::int32_t(0x80020004u);
        const int codice = Libreria().coppia(q.data());
        // Three codes count as success here; any other one marks the benchmark as failed.
        if (codice != 0 && codice != 41100 && codice != 41120) state.SkipWithError("call 6 failed");
        double zero = 0;
        if (Libreria().risultatiCoppia(&zero, v.data()) != 1) state.SkipWithError("call 7 failed");
        // Call 11 is made only for the summer case. Otherwise e keeps its reset tag 10 and the
        // loop below frees nothing from it.
        if (estate && Libreria().estateCoppia(&zero, e.data()) != 1) state.SkipWithError("call 11 failed");
        for (std::vector<CalcDllValore>* b : {&v, &e})
            for (CalcDllValore& x : *b)
                if (x.tag == 8) Libreria().libera(x.testo);
        benchmark::DoNotOptimize(v.data());
    }
}

void BM_Pair(benchmark::State& state) {
    ChiamaCoppia(state, RichiestaCoppia({}), false);
}
BENCHMARK(BM_Pair)->Unit(benchmark::kMillisecond);

void BM_PairWithSummerCase(benchmark::State& state) {
    // Slots 60 and 71 to 74 come on top of the defaults. The extra time against BM_Pair includes
    // both their effect on call 6 and the additional call 11.
    ChiamaCoppia(state, RichiestaCoppia({{60, 1}, {71, 32}, {72, 40}, {73, 26}, {74, 50}}), true);
}
BENCHMARK(BM_PairWithSummerCase)->Unit(benchmark::kMillisecond);

void BM_PairMinimumEfficiency(benchmark::State& state) {
    // Lowers slots 14 and 24 from 8 to 4 and sets slot 61, which BM_Pair leaves at 0.
    ChiamaCoppia(state, RichiestaCoppia({{14, 4}, {24, 4}, {61, 50}}), false);
}
BENCHMARK(BM_PairMinimumEfficiency)->Unit(benchmark::kMillisecond);

} // namespace
BENCHMARK_MAIN();
