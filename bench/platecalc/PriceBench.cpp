// PriceCalc as a client calls it, through the virtual table of an object of
// the staged library: a series-2 pack by list price with a by-pass and a
// damper, and a two-module series-3 exchanger by production cost.
#include "platecalc/comlite/Identifiers.h"
#include "platecalc/comlite/Piastre.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

using namespace ostrel;

namespace {

// The staged library beside the benchmark's build folder.
std::string StagedLibrary() {
    char exe[PATH_MAX] = {};
    const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
    std::string dir = n > 0 ? std::string(exe, static_cast<std::size_t>(n)) : std::string();
    dir = dir.substr(0, dir.find_last_of('/')); // benchmarks/
    dir = dir.substr(0, dir.find_last_of('/')); // the build folder
    return dir + "/stage/libostrel.so";
}

// One object for the whole program; the library stays loaded.
IPiastre* PriceObject() {
    static IPiastre* object = [] {
        IPiastre* p = nullptr;
        void* handle = dlopen(StagedLibrary().c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) {
            std::fprintf(stderr, "cannot load %s\n", StagedLibrary().c_str());
            return p;
        }
        auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
        IClassFactory* factory = nullptr;
        if (get == nullptr ||
            get(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) {
            return p;
        }
        factory->CreateInstance(nullptr, IID_IPiastre, reinterpret_cast<void**>(&p));
        factory->Release();
        return p;
    }();
    return object;
}

// Series, model, pitch, modules, by-pass kind, installation and length.
void RunPriceCalc(benchmark::State& state, SHORT serie, SHORT modello, SHORT passo, SHORT modules, SHORT bp,
                  double luExt) {
    IPiastre* p = PriceObject();
    if (p == nullptr) {
        state.SkipWithError("no Piastre object");
        return;
    }
    double price = 0.0;
    for (auto _ : state) {
        const HRESULT hr = p->PriceCalc(1, 1, serie, 0, modello, passo, 0, modules, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                        bp, 300.0, 1.0, 1.0, luExt, 0, 2, 1, 0.0, 1.0, &price);
        benchmark::DoNotOptimize(hr);
        benchmark::DoNotOptimize(price);
    }
}

void BM_PriceCalcListPrice(benchmark::State& state) {
    RunPriceCalc(state, 2, 4, 1, 1, 2, 1500.0);
}
BENCHMARK(BM_PriceCalcListPrice);

void BM_PriceCalcProductionCost(benchmark::State& state) {
    RunPriceCalc(state, 3, 9, 1, 2, 2, 2400.0);
}
BENCHMARK(BM_PriceCalcProductionCost);

} // namespace
