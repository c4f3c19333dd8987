// DefrostBP as a client calls it, through the virtual table of an object made
// by the loaded library's class factory: a flat-plate pack (family A) and a
// series-3 pack of size 9 (family C), both in winter with frost, so that the
// by-pass search runs its trials.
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

// A new object of the loaded library, or null.
IPiastre* NewObject() {
    void* handle = dlopen(StagedLibrary().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::fprintf(stderr, "cannot load %s\n", StagedLibrary().c_str());
        return nullptr;
    }
    auto get = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, "DllGetClassObject"));
    IClassFactory* factory = nullptr;
    if (get == nullptr || get(CLSID_Piastre, IID_IClassFactory, reinterpret_cast<void**>(&factory)) != S_OK) {
        return nullptr;
    }
    IPiastre* p = nullptr;
    factory->CreateInstance(nullptr, IID_IPiastre, reinterpret_cast<void**>(&p));
    factory->Release();
    return p;
}

void RunDefrost(benchmark::State& state, SHORT series, SHORT model, SHORT pitch) {
    IPiastre* p = NewObject();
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
